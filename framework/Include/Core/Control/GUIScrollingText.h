// A text that moves its string through its visible area: a marquee for a
// single-line label that does not fit, or a vertical scroll for multi-line
// text. While it scrolls, the text area holds the whole string and moves, and
// the saved size and position describe the fixed window it is seen through;
// the timer moves it by a step every interval.
#ifndef GUISCROLLINGTEXT_H
#define GUISCROLLINGTEXT_H

#include "GUIAnimatable.h"
#include "GUIText.h"

class CGUIScrollingText : public CGUIText, public CGUIAnimatable
{
public:
    enum ScrollingCondition_t : Vok_UByte
    {
        SCROLL_ALWAYS = 0,
        SCROLL_FOCUSED = 1,
        SCROLL_CUT_TEXT_ALWAYS = 2,
        SCROLL_CUT_TEXT_FOCUSED = 3,
        SCROLL_MANUALLY = 4
    };

    // The constructors throw CGUIException, with what they made given back,
    // when the heap refuses any allocation of the making.
    CGUIScrollingText(const CGUIObject* pkParentObject, const TextResource_t& eTextID, const float& vXPos,
                      const float& vYPos, const bool& bSingleLine);
    CGUIScrollingText(const CGUIScrollingText& rkOther);
    // A copy of any text with the default scrolling settings.
    explicit CGUIScrollingText(const CGUIText& rkText);
    ~CGUIScrollingText() override;

    float GetTextWidth() const override;
    float GetTextHeight() const override;
    void SetTextWidth(const float& vWidth) override;
    void SetTextHeight(const float& vHeight) override;
    float GetRelXPos() const override;
    void SetRelXPos(const float& vXPos) override;
    float GetRelYPos() const override;
    void SetRelYPos(const float& vYPos) override;
    void AdaptText() override;
    void PreparePrint() override;
    void PrintText() override;
    float GetRequiredTextHeightForWidth(float vWidth) override;
    CGUIText* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    void SetAnimationMode(ScrollingCondition_t eCondition);
    ScrollingCondition_t GetAnimationMode() const { return m_eScrollingCondition; }
    void CheckScrollingCondition();
    void UpdateIsTextCut();
    void ResetTextPosition();
    void SetAnimationActiveInternal(bool bActive);
    bool IsScrollingTextCut() const { return m_bIsTextCut; }
    bool IsScrolling() const;
    void SetScrollVertical(bool bVertical);
    bool IsScrollVertical() const { return m_bScrollVertical; }
    void SetAnimationInterval(unsigned int uiInterval) { m_uiAnimationInterval = uiInterval; }
    unsigned int GetAnimationInterval() const { return m_uiAnimationInterval; }
    void SetAnimationStepSize(int iStep) { m_iAnimationStepSize = iStep; }
    int GetAnimationStepSize() const { return m_iAnimationStepSize; }
    // Switches scrolling on or off by hand.
    void SetAnimationActive(bool bActive) { SetAnimationActiveInternal(bActive); }

protected:
    static constexpr Vok_UInt SCROLLING_CLASS_VERSION = 2;
    static constexpr Vok_UInt SCROLLING_CLASS_MIN_VERSION = 0;

    void Init();
    // For a constructor: throws CGUIException when the heap refused an
    // allocation since Vok_GetFailedAllocs() was tFailed.
    void ThrowUnlessMadeWhole(size_t tFailed);
    // The height the text needs at a width (0: its own), measured on the
    // text area itself, whatever the window.
    float HeightForWidth(float vWidth);

    float m_vNonAnimatedTextSize;
    float m_vNonAnimatedTextPos;
    ScrollingCondition_t m_eScrollingCondition;
    bool m_bScrollVertical;
    unsigned int m_uiAnimationInterval;
    int m_iAnimationStepSize;
    bool m_bIsTextCut;
    bool m_bTextAttributesUpdated;
};

#endif
