// A composite that slides itself within its parent so that its focussed
// descendant comes to rest on a focus centre point, easing there by a fraction
// of the remaining distance per timer period on each axis. Dragging inside it
// moves the focus to the neighbouring object each time the drag has covered a
// set distance, and the container then follows the new focus.
#ifndef GUICENTERFOCUSCONTAINER_H
#define GUICENTERFOCUSCONTAINER_H

#include "GUICompositeObject.h"
#include "SafeGUIObjectPtr.h"

class CGUICenterFocusContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned CENTERFOCUSCONTAINER_CLASS_VERSION = 3;
    static constexpr unsigned CENTERFOCUSCONTAINER_CLASS_MIN_VERSION = 2;

    CGUICenterFocusContainer();
    ~CGUICenterFocusContainer() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    // Takes a newly focussed descendant as the object to centre.
    void GetFocus() override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    // The focus centre in absolute coordinates: the parent's current position
    // plus the centre point.
    float GetFocusCenterCurrentAbsX() const;
    float GetFocusCenterCurrentAbsY() const;
    // Begins a drag: totals cleared, the stop-focus flag saved and set.
    void StartDrag(const float& vAbsX, const float& vAbsY);

    // Makes the object the one to centre and lets the container slide there.
    void SetCenterObject(CGUIObject* pkObject);
    CGUIObject* GetCenterObject() const { return m_pkCenterObject.get(); }
    // The divisors of the slide per period; 0 or less leaves an axis alone.
    void SetInertia(float vInertiaX, float vInertiaY)
    {
        m_vInertiaX = vInertiaX;
        m_vInertiaY = vInertiaY;
    }
    float GetInertiaX() const { return m_vInertiaX; }
    float GetInertiaY() const { return m_vInertiaY; }
    // Moves the container at once so that the centre object stands on the
    // focus centre (on the axes that have an inertia above 0).
    void JumpToCenterObject();
    float GetFocusCenterRelX() const { return m_vFocusCenterX; }
    float GetFocusCenterRelY() const { return m_vFocusCenterY; }
    // Relative to the parent's position.
    void SetFocusCenter(float vX, float vY)
    {
        m_vFocusCenterX = vX;
        m_vFocusCenterY = vY;
    }
    void SetCenterOnImmediateChildrenOnly(bool bOnly) { m_bCenterOnImmediateChildrenOnly = bOnly; }
    bool IsCenterOnImmediateChildrenOnly() const { return m_bCenterOnImmediateChildrenOnly; }
    // Pixels of drag per focus move along x and y; 0 switches an axis off.
    void SetDragSensitivity(unsigned int uiHorizontal, unsigned int uiVertical)
    {
        m_uiHorDragSensitivity = uiHorizontal;
        m_uiVertDragSensitivity = uiVertical;
    }
    unsigned int GetHorizontalDragSensitivity() const { return m_uiHorDragSensitivity; }
    unsigned int GetVerticalDragSensitivity() const { return m_uiVertDragSensitivity; }
    float GetTotalDragX() const { return m_vTotalDragX; }
    float GetTotalDragY() const { return m_vTotalDragY; }

private:
    CGUICenterFocusContainer(const CGUICenterFocusContainer&);
    CGUICenterFocusContainer& operator=(const CGUICenterFocusContainer&);

    void Init();
    void ReadOwnFields();
    // The distance from the centre object's middle to the focus centre.
    void DistanceToCenter(CGUIObject& rkCenter, float& rvDX, float& rvDY) const;

    CSafeGUIObjectPtr m_pkCenterObject;
    bool m_bCenterOnImmediateChildrenOnly;
    float m_vInertiaX;
    float m_vInertiaY;
    float m_vFocusCenterX;
    float m_vFocusCenterY;
    float m_vTotalDragX;
    float m_vTotalDragY;
    unsigned int m_uiVertDragSensitivity;
    unsigned int m_uiHorDragSensitivity;
    bool m_bStopFocusState;
    bool m_bDragging;
};

#endif
