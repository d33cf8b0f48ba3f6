/*
 * A graphics wrapper that draws nothing: each shape, blit, refresh and drawn rectangle becomes a
 * text line, its name followed by its numbers, appended in call order for tests to compare. Images
 * are only sizes in a map keyed by ID, filled by AddImage or by the load operations, and the size
 * queries read that map. The foreground colour is kept packed in one word.
 */
#include "RecordingGfxWrap.h"

#include <cstdio>

#include "GUIComponentManager.h"
#include "GUIImageData.h"

namespace zvtest
{

RecordingGfxWrap::RecordingGfxWrap(unsigned int uiWidth, unsigned int uiHeight)
{
    m_uiScreenWidth = uiWidth;
    m_uiScreenHeight = uiHeight;
    m_kWrapperName = "Recording";
}

RecordingGfxWrap::~RecordingGfxWrap()
{
    // Deinitialises before unregistering, and clears the manager's wrapper only when it still
    // points here, so a wrapper registered later is left in place.
    DeInit();
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasGfxWrap() && (&rkManager.GetGfxWrap() == this))
    {
        rkManager.SetGfxWrap(nullptr);
    }
}

void RecordingGfxWrap::AddImage(ImageResource_t eID, unsigned int uiWidth, unsigned int uiHeight)
{
    // A second call for the same ID replaces the size.
    m_kImages[static_cast<int>(eID)] = std::make_pair(uiWidth, uiHeight);
}

std::vector<std::string> RecordingGfxWrap::CallsOf(const std::string& kPrefix) const
{
    std::vector<std::string> aResult;
    for (const std::string& rkCall : m_aCalls)
    {
        // A prefix match: "Blit" picks both Blit and BlitData lines, and an empty prefix picks
        // every line.
        if (rkCall.compare(0, kPrefix.size(), kPrefix) == 0)
        {
            aResult.push_back(rkCall);
        }
    }
    return aResult;
}

void RecordingGfxWrap::Record(const std::string& kName, std::initializer_list<float> avValues)
{
    std::string kLine = kName;
    for (float vValue : avValues)
    {
        char acBuffer[32];
        // %g gives up to six significant digits: 3.0 becomes "3", 10.5 "10.5" and 1234567
        // "1.23457e+06", so a line reads "FilledRect 0 0 10.5 3".
        std::snprintf(acBuffer, sizeof(acBuffer), " %g", static_cast<double>(vValue));
        kLine += acBuffer;
    }
    m_aCalls.push_back(kLine);
}

void RecordingGfxWrap::SetCliprect(const CGUIRect& NewClipRect)
{
    CGfxWrap::SetCliprect(NewClipRect);
}

bool RecordingGfxWrap::ImageExists(ImageResource_t eID)
{
    // Only legal IDs that AddImage or a load has registered exist.
    return IsLegalImageID(eID) && (m_kImages.count(static_cast<int>(eID)) != 0);
}

void RecordingGfxWrap::Line(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    Record("Line", {vX1, vY1, vX2, vY2});
}

void RecordingGfxWrap::Rect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    Record("Rect", {vX1, vY1, vX2, vY2});
}

void RecordingGfxWrap::FilledRect(const float& vX1, const float& vY1, const float& vX2, const float& vY2)
{
    Record("FilledRect", {vX1, vY1, vX2, vY2});
}

void RecordingGfxWrap::Ellipse(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                               const bool& bFilled)
{
    // Flags are recorded as 1 or 0 after the coordinates.
    Record("Ellipse", {vX1, vY1, vX2, vY2, bFilled ? 1.0f : 0.0f});
}

void RecordingGfxWrap::Arc(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                           const float& vStartAngle, const float& vEndAngle, const float& vRotationAngle,
                           const bool& bFilled)
{
    Record("Arc", {vX1, vY1, vX2, vY2, vStartAngle, vEndAngle, vRotationAngle, bFilled ? 1.0f : 0.0f});
}

void RecordingGfxWrap::Ring(const float& vX1, const float& vY1, const float& vX2, const float& vY2,
                            const float& vRingWidth, const float& vStartAngle, const float& vEndAngle,
                            const float& vRotationAngle, const bool& bFilled)
{
    Record("Ring",
           {vX1, vY1, vX2, vY2, vRingWidth, vStartAngle, vEndAngle, vRotationAngle, bFilled ? 1.0f : 0.0f});
}

bool RecordingGfxWrap::Refresh(RefreshCall_t eRefreshCallType)
{
    // The kind is recorded as its enum number; the refresh always reports success.
    Record("Refresh", {static_cast<float>(eRefreshCallType)});
    return true;
}

void RecordingGfxWrap::StartHandleDraw(const CGUIRect& crkClipRect)
{
    // The rectangle is recorded before the base class prepares drawing into it.
    Record("Draw", {crkClipRect.GetX1(), crkClipRect.GetY1(), crkClipRect.GetX2(), crkClipRect.GetY2()});
    CGfxWrap::StartHandleDraw(crkClipRect);
}

void RecordingGfxWrap::StartRedrawGUI()
{
    // Only the marker is recorded; the base class's redraw handling is not called.
    m_aCalls.push_back("StartRedraw");
}

void RecordingGfxWrap::EndRedrawGUI()
{
    m_aCalls.push_back("EndRedraw");
}

void RecordingGfxWrap::LoadImgImpl(const Vok_String& /*kPath*/, const ImageResource_t& eID)
{
    // Loading by path only registers a 1 by 1 image; the path is not read.
    AddImage(eID, 1, 1);
}

void RecordingGfxWrap::LoadImgImpl(void* /*pkMemory*/, const unsigned int& uiWidth, const unsigned int& uiHeight,
                                   const unsigned int& /*eImageType*/, const ImageResource_t& eID)
{
    AddImage(eID, uiWidth, uiHeight);
}

unsigned int RecordingGfxWrap::GetImageSize(const ImageResource_t& eID)
{
    // Two bytes per pixel: a 10 by 20 image gives 400, an unregistered ID 0.
    return GetImgWidthImpl(eID) * GetImgHeightImpl(eID) * 2;
}

unsigned int RecordingGfxWrap::GetImgWidthImpl(const ImageResource_t& eID) const
{
    const auto kIter = m_kImages.find(static_cast<int>(eID));
    // Unregistered IDs have width 0.
    return (kIter == m_kImages.end()) ? 0 : kIter->second.first;
}

unsigned int RecordingGfxWrap::GetImgHeightImpl(const ImageResource_t& eID) const
{
    const auto kIter = m_kImages.find(static_cast<int>(eID));
    return (kIter == m_kImages.end()) ? 0 : kIter->second.second;
}

void RecordingGfxWrap::BlitImgExtImpl(const ImageResource_t& eID, const unsigned int& uiAbsSrcX,
                                      const unsigned int& uiAbsSrcY, const unsigned int& uiSrcWidth,
                                      const unsigned int& uiSrcHeight, const float& vAbsDestX,
                                      const float& vAbsDestY, const float& vDestWidth, const float& vDestHeight,
                                      const unsigned char& ubAlpha, const float& /*vAngle*/,
                                      const float& /*vRotCenterX*/, const float& /*vRotCenterY*/)
{
    // Rotation angle and centre are not recorded, so rotated and unrotated blits give the same
    // line.
    Record("Blit", {static_cast<float>(eID), static_cast<float>(uiAbsSrcX), static_cast<float>(uiAbsSrcY),
                    static_cast<float>(uiSrcWidth), static_cast<float>(uiSrcHeight), vAbsDestX, vAbsDestY,
                    vDestWidth, vDestHeight, static_cast<float>(ubAlpha)});
}

void RecordingGfxWrap::BlitImgExtImpl(const CGUIImageData& kImageData, const float& vAbsX, const float& vAbsY)
{
    // Raw data is recorded by its size and position only, not its pixels.
    Record("BlitData", {static_cast<float>(kImageData.GetWidth()), static_cast<float>(kImageData.GetHeight()), vAbsX,
                        vAbsY});
}

void RecordingGfxWrap::SetForegroundColorImpl(const unsigned char& ubRed, const unsigned char& ubGreen,
                                              const unsigned char& ubBlue, const unsigned char& ubAlpha)
{
    // Packed as alpha, red, green, blue from the high byte down: alpha 255, red 1, green 2, blue 3
    // gives 0xFF010203.
    m_uiColor = (static_cast<unsigned int>(ubAlpha) << 24) | (static_cast<unsigned int>(ubRed) << 16) |
                (static_cast<unsigned int>(ubGreen) << 8) | static_cast<unsigned int>(ubBlue);
}

} // namespace zvtest
