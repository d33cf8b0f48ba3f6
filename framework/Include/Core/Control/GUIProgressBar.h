// Shows the bar's value as the filled part of a bar rectangle, or, as an
// activity bar, as a pattern that moves along the bar on the timer. The filling
// is a foreground image (cut out, nine-patch scaled or tiled) or a rectangle in
// the foreground colour; a background image lies behind it.
#ifndef GUIPROGRESSBAR_H
#define GUIPROGRESSBAR_H

#include "GUIAbstractBar.h"
#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUIProgressBar : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    enum ProgressBarType_t : Vok_UByte
    {
        PBT_PROGRESSBAR_TYPE_NORMAL = 0,
        PBT_PROGRESSBAR_TYPE_ACTIVITY = 1
    };
    enum LoopMode_t : Vok_UByte
    {
        LM_LOOP_MODE = 0,
        LM_REVERTLOOP_MODE = 1,
        LM_FILL_UP = 2,
        LM_FILL_UP_TILE = 3
    };

    static constexpr unsigned PROGRESSBAR_CLASS_VERSION = 7;
    static constexpr unsigned PROGRESSBAR_CLASS_MIN_VERSION = 5;
    static constexpr Vok_UInt INDEX_FOREGROUND_COLOR = 0;

    CGUIProgressBar();
    ~CGUIProgressBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool Decrease() override;
    bool Increase() override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    virtual void DrawTypeNormalBar();
    virtual void DrawTypeActivityBar();

    void SetImages(ImageResource_t eForeground, ImageResource_t eBackground);
    void SetTypeOfProgressBar(ProgressBarType_t eType);
    ProgressBarType_t GetTypeOfProgressBar() const { return m_eProgressBarType; }
    void SetLoopMode(LoopMode_t eMode) { m_eLoopMode = eMode; }
    LoopMode_t GetLoopMode() const { return m_eLoopMode; }
    void SetVertical(bool bVertical)
    {
        m_eStyle = bVertical ? CGUICommonEnums::OR_VERTICAL : CGUICommonEnums::OR_HORIZONTAL;
    }
    bool IsVertical() const { return m_eStyle == CGUICommonEnums::OR_VERTICAL; }
    void SetBarRect(const CGUIRect& kRect)
    {
        m_vBarX = kRect.GetX1();
        m_vBarY = kRect.GetY1();
        m_vBarWidth = kRect.GetWidth();
        m_vBarHeight = kRect.GetHeight();
    }
    CGUIRect GetBarRect() const { return CGUIRect(m_vBarX, m_vBarY, m_vBarX + m_vBarWidth, m_vBarY + m_vBarHeight); }
    void SetBarXPos(float vX) { m_vBarX = vX; }
    void SetBarYPos(float vY) { m_vBarY = vY; }
    void SetBarWidth(float vWidth) { m_vBarWidth = vWidth; }
    void SetBarHeight(float vHeight) { m_vBarHeight = vHeight; }
    float GetBarXPos() const { return m_vBarX; }
    float GetBarYPos() const { return m_vBarY; }
    float GetBarWidth() const { return m_vBarWidth; }
    float GetBarHeight() const { return m_vBarHeight; }
    // The bar's length along its orientation, the one the whole range fills:
    // the bar height of a vertical bar, the bar width of any other.
    void SetFullRangeSize(float vSize)
    {
        if (IsVertical())
        {
            m_vBarHeight = vSize;
        }
        else
        {
            m_vBarWidth = vSize;
        }
    }
    float GetFullRangeSize() const { return IsVertical() ? m_vBarHeight : m_vBarWidth; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }
    Vok_UInt GetForegroundColor() const { return GetColorValue(INDEX_FOREGROUND_COLOR); }
    void SetForegroundColor(Vok_UInt uiColor) { SetColorProperty(INDEX_FOREGROUND_COLOR, uiColor); }
    void SetForegroundColor(GlobalProperty_t eProperty) { SetColorProperty(INDEX_FOREGROUND_COLOR, eProperty); }
    bool GetLoopDirection() const { return m_bLoopDirection; }

protected:
    // One step up (bInc) or down, wrapping or turning as the loop mode says.
    bool IncrementValue(bool bInc);
    void DeInit();

    ImageResource_t m_eBackgroundImage;
    ImageResource_t m_eForegroundImage;
    CGUICommonEnums::Orientation_t m_eStyle;
    float m_vBarX;
    float m_vBarY;
    float m_vBarWidth;
    float m_vBarHeight;
    ProgressBarType_t m_eProgressBarType;
    LoopMode_t m_eLoopMode;
    bool m_bLoopDirection;
    CGUINinePatch m_kNinePatch;

private:
    CGUIProgressBar(const CGUIProgressBar&);
    CGUIProgressBar& operator=(const CGUIProgressBar&);
};

#endif
