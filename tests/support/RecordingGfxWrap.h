// Graphics wrapper for tests: it draws nothing and records every drawing call,
// refresh and drawn rectangle as one line of text, so tests compare what the
// framework asked for. Images are sizes registered by the test.
#ifndef RECORDINGGFXWRAP_H
#define RECORDINGGFXWRAP_H

#include <map>
#include <string>
#include <vector>

#include "GfxWrap.h"

namespace zvtest
{

class RecordingGfxWrap : public CGfxWrap
{
public:
    // Registers itself with the component manager; a screen of the size given.
    explicit RecordingGfxWrap(unsigned int uiWidth = 800, unsigned int uiHeight = 480);
    ~RecordingGfxWrap() override;

    // Makes the image of the ID "loaded" with the size given.
    void AddImage(ImageResource_t eID, unsigned int uiWidth, unsigned int uiHeight);

    // The recorded lines, in call order:
    //   "FilledRect x1 y1 x2 y2" (and Line, Rect, Ellipse, Arc, Ring likewise),
    //   "Blit id sx sy sw sh dx dy dw dh alpha",
    //   "BlitData width height x y" (raw image data),
    //   "Draw x1 y1 x2 y2" (a rectangle the tree is drawn into),
    //   "Refresh kind" (kind as its number), "StartRedraw", "EndRedraw".
    const std::vector<std::string>& Calls() const { return m_aCalls; }
    // The lines that begin with the prefix.
    std::vector<std::string> CallsOf(const std::string& kPrefix) const;
    void ClearCalls() { m_aCalls.clear(); }

    // The public drawing operations, which the recording slots below would
    // hide.
    using CGfxWrap::Arc;
    using CGfxWrap::Ellipse;
    using CGfxWrap::FilledRect;
    using CGfxWrap::Line;
    using CGfxWrap::Rect;
    using CGfxWrap::Ring;

    // Open to tests: the protected wrapper state they look at.
    using CGfxWrap::DeInit;
    using CGfxWrap::SetInvalidatedRect;
    bool IsCurrentlyRedrawing() const { return m_bCurrentlyRedrawing; }

    unsigned int GetVirtualScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetVirtualScreenHeight() override { return m_uiScreenHeight; }
    unsigned int GetPhysicalScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetPhysicalScreenHeight() override { return m_uiScreenHeight; }
    void SetCliprect(const CGUIRect& NewClipRect) override;
    bool ImageExists(ImageResource_t eID) override;

protected:
    void Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2) override;
    void Ellipse(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                         const bool& bFilled) override;
    void Arc(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                     const float& vStartAngle, const float& vEndAngle, const float& vRotationAngle,
                     const bool& bFilled) override;
    void Ring(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                      const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
                      const float& vRotationAngle, const bool& bFilled) override;
    bool Refresh(RefreshCall_t eRefreshCallType) override;
    void StartHandleDraw(const CGUIRect& crkClipRect) override;
    void StartRedrawGUI() override;
    void EndRedrawGUI() override;
    void LoadImgImpl(const Vok_String& kPath, const ImageResource_t& eID) override;
    void LoadImgImpl(void* pkMemory, const unsigned int& uiWidth, const unsigned int& uiHeight,
                             const unsigned int& eImageType, const ImageResource_t& eID) override;
    unsigned int GetImageSize(const ImageResource_t& eID) override;
    unsigned int GetImgWidthImpl(const ImageResource_t& eID) const override;
    unsigned int GetImgHeightImpl(const ImageResource_t& eID) const override;
    void BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiAbsSrcX,
                                const unsigned int& uiAbsSrcY, const unsigned int& uiSrcWidth,
                                const unsigned int& uiSrcHeight, const float& vAbsDestX, const float& vAbsDestY,
                                const float& vDestWidth, const float& vDestHeight, const unsigned char& ubAlpha,
                                const float& vAngle, const float& vRotCenterX, const float& vRotCenterY) override;
    void BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY) override;
    void SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                        const unsigned char& ubBlue, const unsigned char& ubAlpha) override;

    // Appends a line of the caller's own (for wrappers that record more).
    void AddCall(const std::string& kLine) { m_aCalls.push_back(kLine); }

private:
    void Record(const std::string& kName, std::initializer_list<float> avValues);

    std::vector<std::string> m_aCalls;
    std::map<int, std::pair<unsigned int, unsigned int>> m_kImages;
};

} // namespace zvtest

#endif
