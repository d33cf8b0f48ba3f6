// One loaded video: the whole file in memory, the frame size and period and a
// table of where each frame's compressed data lies in the file.
#ifndef GUIVIDEODATA_H
#define GUIVIDEODATA_H

class CGUIVideoData
{
public:
    // One entry of the frame table: position (from the start of the data) and
    // length of a frame's compressed data.
    struct Frames_t
    {
        unsigned Offset;
        unsigned Size;
    };

    CGUIVideoData();
    ~CGUIVideoData();

    void SetWidth(const unsigned& uiWidth) { m_uiWidth = uiWidth; }
    void SetHeight(const unsigned& uiHeight) { m_uiHeight = uiHeight; }
    void SetBytesPerPixel(const unsigned char& ubBPP) { m_ubBPP = ubBPP; }
    void SetDataLength(const unsigned& uiLength) { m_uiDataLength = uiLength; }
    void SetMicroSecondsPerFrame(const unsigned& uiMicroSecondsPerFrame)
    {
        m_uiMicroSecondsPerFrame = uiMicroSecondsPerFrame;
    }
    void SetDeleteDataOnDestruction(bool bDeleteDataOnDestruction) { m_bDeleteData = bDeleteDataOnDestruction; }
    // Stores the pointer only; whether the record frees it follows the delete flag.
    void SetData(unsigned char* pubData) { m_pubData = pubData; }
    // Stores the count and replaces the table by one of that many (unset)
    // entries. A table that cannot be allocated leaves the count 0.
    void SetNumberOfFrames(const unsigned& uiNumberOfFrames);
    // Sets entry uiIndex when it is below the count.
    void SetFrameOffset(const unsigned& uiIndex, const unsigned& uiOffset, const unsigned& uiSize);
    // Sets the current frame when it is below the count.
    void SetCurrentFrame(const unsigned& uiFrame);

    unsigned GetWidth() const { return m_uiWidth; }
    unsigned GetHeight() const { return m_uiHeight; }
    unsigned char GetBytePerPixel() const { return m_ubBPP; }
    unsigned char* GetData() const { return m_pubData; }
    unsigned GetDataLength() const { return m_uiDataLength; }
    unsigned GetNumberOfFrames() const { return m_uiNumberOfFrames; }
    unsigned GetMicroSecondsPerFrame() const { return m_uiMicroSecondsPerFrame; }
    unsigned GetCurrentFrame() const { return m_uiCurrentFrame; }
    bool GetDeleteDataOnDestruction() const { return m_bDeleteData; }
    // The current frame's entry; 0 and 0 without a table.
    void GetFrameData(unsigned& Offset, unsigned& Size) const;

    // Deletes the data (as an array) and forgets it.
    void DeleteData();

private:
    CGUIVideoData(const CGUIVideoData&) = delete;
    CGUIVideoData& operator=(const CGUIVideoData&) = delete;

    unsigned m_uiWidth;
    unsigned m_uiHeight;
    unsigned char m_ubBPP;
    unsigned m_uiDataLength;
    unsigned m_uiNumberOfFrames;
    unsigned m_uiMicroSecondsPerFrame;
    unsigned m_uiCurrentFrame;
    Frames_t* m_pkFrameOffsets;
    unsigned char* m_pubData;
    bool m_bDeleteData;
};

#endif
