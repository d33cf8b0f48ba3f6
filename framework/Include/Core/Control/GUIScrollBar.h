// A composite of a slider and two arrow buttons that scrolls another object:
// it observes the slider's value and moves the scrolled object by each
// change, so that value v puts the object v pixels before its place at
// value 0. Holding an arrow button repeats its step on the timer.
#ifndef GUISCROLLBAR_H
#define GUISCROLLBAR_H

#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIObserver.h"
#include "GUIRange.h"

class CGUISlider;
class CGUIButton;

class CGUIScrollBar : public CGUICompositeObject, public CGUIObserver
{
public:
    static constexpr unsigned SCROLLBAR_CLASS_VERSION = 4;
    static constexpr unsigned SCROLLBAR_CLASS_MIN_VERSION = 1;

    // An empty bar; its children come from a stream.
    CGUIScrollBar();
    // A bar of 20 x 20 pixels at (0, 0) with its slider (range 0 to the step
    // size) and its two arrow buttons.
    CGUIScrollBar(CGUICompositeObject* pkParent, CGUIObject* pkScrolledObject, unsigned int uiStepSize,
                  CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
                  const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIScrollBar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // One more step for a held arrow button, which then stops repeating.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    // Starts repeating the step of the arrow button pressed.
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    void RemoveObject(CGUIObject* pkObject) override;
    // The slider's value changed: the scrolled object moves by the change.
    void OnNotification(const CGUIValue& kValue, const CGUIObject* pkObject, Vok_UInt uiX, Vok_UInt uiY) override;
    using CGUIObserver::OnNotification;
    // One repeat step of the held arrow button.
    void DoAnimate(const float& vTimes = 1.0f) override;

    void SetScrolledObject(CGUIObject* pkObject);
    CGUIObject* GetScrolledObject() const { return m_pkScrolledObject; }
    CGUISlider* GetSlider() const { return m_pkSlider; }
    CGUIButton* GetUpLeftButton() const { return m_pkUpLeftButton; }
    CGUIButton* GetDownRightButton() const { return m_pkDownRightButton; }
    // The slider's animation speed; 0 without a slider.
    unsigned int GetScrollSpeed() const;
    void SetScrollSpeed(unsigned int uiSpeed);
    unsigned int GetScrollInterval() const { return m_uiScrollInterval; }
    void SetScrollInterval(unsigned int uiInterval) { m_uiScrollInterval = uiInterval; }
    // The slider's range; logs an ERROR and throws CGUIException without one.
    const CGUIRange& GetRange() const;
    // The orientation of the slider (horizontal without one).
    CGUICommonEnums::Orientation_t GetOrientation() const;

    // Sets the range so that the scrolled object can be moved over a clipper
    // of the given size along the bar.
    void RecalculateScrollingRange(float vClipperSize);
    // Places the slider between the buttons (over the whole bar when a
    // button is hidden).
    void AdaptSliderSize();
    // Gives the knob the share of the track that the visible part has.
    void AdaptKnobSize();
    void HideButtons(const bool& bHide);

private:
    CGUIScrollBar(const CGUIScrollBar&);
    CGUIScrollBar& operator=(const CGUIScrollBar&);

    void Init();
    void CreateChildObjects(unsigned int uiStepSize, CGUIRange::Base_t eBase,
                            CGUICommonEnums::Orientation_t eOrientation);
    // Moves the slider one scroll-speed step towards the held button's end.
    void ScrollStep();
    bool IsArrowButton(const CGUIObject* pkObject) const;
    // Takes the slider found as child 0 after reading.
    void AttachSlider();

    unsigned int m_uiScrollInterval;
    bool m_bScrollDownRight;
    int m_iOldValue;
    CGUIObject* m_pkScrolledObject;
    CGUISlider* m_pkSlider;
    CGUIButton* m_pkUpLeftButton;
    CGUIButton* m_pkDownRightButton;
    ObjectHandle_t m_eScrolledObject;
    bool m_bAutoStretch;
};

#endif
