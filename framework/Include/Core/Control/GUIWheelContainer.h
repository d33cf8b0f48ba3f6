// A composite whose children, of any kind and size, form a row (or column)
// that the user drags. When the finger lifts the row snaps so that the
// selected child rests at a fixed snapping position; a drag further than the
// swipe distance moves the selection by one child. The row is cyclic (after the
// last child comes the first again) or bounded. The selected index is
// exchanged with the data pool.
#ifndef GUIWHEELCONTAINER_H
#define GUIWHEELCONTAINER_H

#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIEasing.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIPoint.h"
#include "GUISnapAnimation.h"

class CGUIWheelContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned WHEELCONTAINER_CLASS_VERSION = 2;
    static constexpr unsigned WHEELCONTAINER_CLASS_MIN_VERSION = 0;

    CGUIWheelContainer();
    ~CGUIWheelContainer() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    bool DoDraw() override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;

    // The operations the container appends, declared in the order of their
    // slots (the overrides of the animatable's operations take slots of the
    // container's own among them), public and protected mixed.

    // Brings the selection into the child list, puts the selected child at the
    // snapping position and lays the row out.
    virtual void AdaptWheel();
    virtual void ScrollTo(unsigned int uiIndex);
    virtual void ScrollToAnimated(unsigned int uiIndex);
    virtual unsigned int GetCurrentIndex() const { return m_uiCurrentNodeIndex; }
    void DoAnimate(const float& vTimes = 1.0f) override;

protected:
    virtual void AdjustNodesPosition();
    virtual void AdjustCurrentScrollPosAndNode();
    virtual void SetCurrentNode(unsigned int uiIndex);

public:
    // The selected index, as GetCurrentIndex.
    virtual unsigned int GetCurrentNode() const { return m_uiCurrentNodeIndex; }
    // The selected child's leading edge along the direction.
    virtual float GetCurrentScrollPosForCurrentDirection() const;
    bool IsAnimating() const override { return m_kSnap.IsRunning(); }

protected:
    virtual void SetCurrentScrollPosForCurrentDirection(float vPos);
    virtual void StartScrollingAnimation();
    // Removes the timer callback; an index reached while the row was snapping
    // is then reported.
    virtual void StopScrollingAnimation();

public:
    // Puts the row at a position (child 0's leading edge) and selects the
    // child found there.
    void SetScrollPosition(float vPosition);
    float GetScrollPosition() const { return m_vScrollPos; }
    CGUIObject* GetCurrentChild() const { return m_pkCurrentNode; }
    int GetAnimationTargetIndex() const { return m_iAniTargetNodeIndex; }

    void SetCyclic(bool bCyclic);
    bool IsCyclic() const { return m_bCyclic; }
    void SetDirection(CGUICommonEnums::Orientation_t eDirection);
    CGUICommonEnums::Orientation_t GetDirection() const { return m_eDirection; }
    void SetSnappingPosition(float vPosition);
    float GetSnappingPosition() const { return m_vTargetSnappingPos; }
    void SetMinimumDragDistance(float vDistance) { m_vMinimumDragDistance = vDistance; }
    float GetMinimumDragDistance() const { return m_vMinimumDragDistance; }
    void SetSwipeDistance(float vDistance) { m_vSwipeDistance = vDistance; }
    float GetSwipeDistance() const { return m_vSwipeDistance; }
    void SetCenterChildren(bool bCenter);
    bool GetCenterChildren() const { return m_bCenterChildren; }
    void SetBackgroundImage(ImageResource_t eImage);
    ImageResource_t GetBackgroundImage() const { return m_eBGImage; }
    void SetEasing(CGUIEasing::EasingType_t eType, float vDuration)
    {
        m_eEasingType = eType;
        m_vEasingDuration = vDuration;
    }
    CGUIEasing::EasingType_t GetEasingType() const { return m_eEasingType; }
    float GetEasingDuration() const { return m_vEasingDuration; }
    void SetNinePatch(const CGUINinePatch& kNinePatch) { m_kNinePatch = kNinePatch; }
    const CGUINinePatch& GetNinePatch() const { return m_kNinePatch; }

protected:
    // Size of a child along the direction, and of all children.
    float NodeSize(const CGUIObject* pkChild) const;
    float TotalSize() const;
    // Row position of child 0's leading edge when the child at the index lies
    // at the offset; each cycle counts one row length towards the left or top.
    float GetPositionForNodeIndex(int iIndex, int iCycle, float vOffset) const;
    // The exact inverse: the first child whose leading edge lies at or after
    // the origin, the cycle it belongs to and where its edge lies.
    void GetNodeIndexForPosition(float vPosition, int& riIndex, int& riCycle, float& rvOffset) const;

private:
    CGUIWheelContainer(const CGUIWheelContainer&);
    CGUIWheelContainer& operator=(const CGUIWheelContainer&);

    void Init();
    void DeInit();
    // Makes the child at the index the selected one; a change of index is
    // reported now or, while snapping, when the snap ends.
    void Select(unsigned int uiIndex);
    // Selects the child at a row position; a bounded row keeps a position
    // outside its children on its end child.
    void SelectAtPosition(float vPosition);

    CGUIObject* m_pkCurrentNode;
    unsigned int m_uiCurrentNodeIndex;
    float m_vCurrentScrollPosX;
    float m_vCurrentScrollPosY;
    int m_iAniStartNodeIndex;
    int m_iAniStartNodeCycle;
    float m_vAniStartScrollPos;
    int m_iAniTargetNodeIndex;
    int m_iAniTargetNodeCycle;
    float m_vAniTargetScrollPos;
    bool m_bCyclic;
    CGUISnapAnimation m_kSnap;
    unsigned int m_uiDragStarted;
    CGUIPoint m_kDragStart;
    float m_vDistance;
    ImageResource_t m_eBGImage;
    CGUICommonEnums::Orientation_t m_eDirection;
    CGUIEasing::EasingType_t m_eEasingType;
    float m_vEasingDuration;
    CGUINinePatch m_kNinePatch;
    float m_vTargetSnappingPos;
    float m_vMinimumDragDistance;
    float m_vSwipeDistance;
    float m_vScrollPos;
    bool m_bCenterChildren;
    bool m_bIndexPending;
};

#endif
