// Test-side maker of small AVI files with Motion-JPEG frames: frames are
// encoded with the JPEG library; the file's headers, chunk order and counts can
// be bent to make the damaged and unusual files the tests need.
#ifndef AVIBUILDER_H
#define AVIBUILDER_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvtest
{

using AviBytes = std::vector<uint8_t>;

// A baseline JPEG of uiWidth x uiHeight from RGB samples (3 bytes a pixel).
// Without bHuffmanTables the file carries no Huffman tables, as Motion-JPEG
// frames usually do; the standard tables are meant.
AviBytes EncodeJpeg(uint32_t uiWidth, uint32_t uiHeight, const AviBytes& rkRGB, int iQuality = 95,
                    bool bHuffmanTables = true);
// A frame of one colour.
AviBytes SolidJpeg(uint32_t uiWidth, uint32_t uiHeight, uint8_t ubR, uint8_t ubG, uint8_t ubB,
                   bool bHuffmanTables = false);

class AviBuilder
{
public:
    AviBuilder(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMicroSecPerFrame);

    // The main header's frame count; by default the number of "00dc" chunks.
    AviBuilder& TotalFrames(uint32_t uiFrames);
    AviBuilder& StreamType(const std::string& kType);
    AviBuilder& Codec(const std::string& kCodec);
    // A JUNK chunk of that many bytes between the header list and the movie list.
    AviBuilder& Junk(uint32_t uiBytes);
    // A chunk of the movie list ("00dc" a frame, "01wb" audio, ...).
    AviBuilder& Chunk(const std::string& kId, const AviBytes& rkData);
    AviBuilder& Frame(const AviBytes& rkJpeg) { return Chunk("00dc", rkJpeg); }
    // Chunks between BeginRec and EndRec form a "LIST" "rec " list.
    AviBuilder& BeginRec();
    AviBuilder& EndRec();
    // Leaves out the index behind the movie list, so the file ends with the
    // last chunk.
    AviBuilder& NoIndex();

    AviBytes Build() const;

private:
    struct Item
    {
        std::string kId;
        AviBytes aData;
    };

    uint32_t m_uiWidth;
    uint32_t m_uiHeight;
    uint32_t m_uiMicroSecPerFrame;
    int64_t m_iTotalFrames;
    std::string m_kStreamType;
    std::string m_kCodec;
    uint32_t m_uiJunk;
    bool m_bIndex;
    // Movie list items; a "rec " list is an item whose id is "LIST" holding
    // the list's bytes.
    std::vector<Item> m_akItems;
    int m_iRecStart;
};

} // namespace zvtest

#endif
