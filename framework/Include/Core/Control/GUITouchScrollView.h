// A scroll view moved by dragging its content with the finger. On release it
// keeps scrolling with the measured speed, which an easing curve brings to
// zero, bounces off the ends of the range, and can snap the child closest to
// a destination line onto it and focus it.
#ifndef GUITOUCHSCROLLVIEW_H
#define GUITOUCHSCROLLVIEW_H

#include "GUICommonEnums.h"
#include "GUIEasing.h"
#include "GUIPoint.h"
#include "GUIScrollView.h"
#include "SafeGUIObjectPtr.h"

class CGUITouchScrollView : public CGUIScrollView
{
public:
    static constexpr unsigned TOUCHSCROLLVIEW_CLASS_VERSION = 5;
    static constexpr unsigned TOUCHSCROLLVIEW_CLASS_MIN_VERSION = 3;

    CGUITouchScrollView();
    CGUITouchScrollView(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                        const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUITouchScrollView() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void ScrollToFocussedObject() override;
    // Moves the bars so that the target's centre lies on the destination.
    void ScrollToObject(CGUIObject* pkObject) override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    // Stops the animation and focusses the active object.
    void StopScrollingAnimation() override;
    // Starts approaching the target, or takes it at once when it is there.
    virtual void ScrollToObjectAnimated(CGUIObject* pkObject);

    bool HasTargetPosition() const;
    bool HasTargetPositionInScrollDirection() const;
    bool HasTargetPositionInDragDirection() const;
    float GetAbsDestinationPosX() const;
    float GetAbsDestinationPosY() const;
    float CalcDistanceToObject(const CGUIObject* pkObject, float vX, float vY) const;
    CGUIObject* FindClosestObjectToPosition(const CGUICompositeObject* pkComposite, float vX, float vY) const;
    CGUIObject* GetValidScrollTarget(CGUIObject* pkObject);

    void SetKineticScrolling(bool bVertical, bool bHorizontal)
    {
        m_bKineticScrollingVertical = bVertical;
        m_bKineticScrollingHorizontal = bHorizontal;
    }
    void SetDestination(CGUICommonEnums::AxisAlignment_t eDirection, float vPosition)
    {
        m_eDestinationDirection = eDirection;
        m_vDestination = vPosition;
    }
    CGUICommonEnums::AxisAlignment_t GetDestinationDirection() const { return m_eDestinationDirection; }
    float GetDestinationPosition() const { return m_vDestination; }
    void SetBounceBackFactor(float vFactor) { m_vBounceBackFactor = vFactor; }
    float GetBounceBackFactor() const { return m_vBounceBackFactor; }
    void SetScrollToImmediateChildrenOnly(bool bOnly) { m_bScrollToImmediateChildrenOnly = bOnly; }
    bool ScrollsToImmediateChildrenOnly() const { return m_bScrollToImmediateChildrenOnly; }
    void SetActiveObjectDistanceFactor(float vFactor) { m_vActiveObjectDistanceFactor = vFactor; }
    CGUIObject* GetActiveObject() const { return m_pActiveObject; }
    bool HasKineticScrollingVertical() const { return m_bKineticScrollingVertical; }
    bool HasKineticScrollingHorizontal() const { return m_bKineticScrollingHorizontal; }
    void SetEasing(CGUIEasing::EasingType_t eType, float vDuration)
    {
        m_eEasingType = eType;
        m_vEasingDuration = vDuration;
    }
    float GetScrollSpeedX() const { return m_vScrollSpeedX; }
    float GetScrollSpeedY() const { return m_vScrollSpeedY; }

private:
    CGUITouchScrollView(const CGUITouchScrollView&);
    CGUITouchScrollView& operator=(const CGUITouchScrollView&);

    void InitTouch();
    static bool HasHorizontal(CGUICommonEnums::AxisAlignment_t eAxis);
    static bool HasVertical(CGUICommonEnums::AxisAlignment_t eAxis);
    unsigned int Now() const;
    // Stops the timer callback without focussing anything.
    void RemoveAnimation();

    CSafeGUIObjectPtr m_pActiveObject;
    unsigned int m_uiLastDrag;
    CGUIPoint m_kDragStart;
    float m_vScrollSpeedX;
    float m_vScrollSpeedY;
    float m_vBounceBackFactor;
    float m_vDestination;
    CGUICommonEnums::AxisAlignment_t m_eDestinationDirection;
    bool m_bScrollToImmediateChildrenOnly;
    bool m_bKineticScrollingVertical;
    bool m_bKineticScrollingHorizontal;
    CGUICommonEnums::AxisAlignment_t m_eScrollAnimationDirection;
    CGUICommonEnums::AxisAlignment_t m_eCurrentDragDirection;
    float m_vActiveObjectDistanceFactor;
    unsigned int m_uiDragTimeStamp;
    float m_vStartScrollSpeedX;
    float m_vStartScrollSpeedY;
    CGUIEasing::EasingType_t m_eEasingType;
    float m_vEasingDuration;
    bool m_bDragActive;
};

#endif
