// A composite that places its children on a ring seen at a tilt: each child is
// scaled by its depth so that the front ones are larger, and the front ones are
// drawn on top. The ring turns by dragging, by the cursor keys, by Increase and
// Decrease and by data pool values; after a drag it coasts and then settles on
// the child at the front. In flow mode the ring is a bounded strip of a fixed
// number of slots that shows only the children near the selected one. The
// selected child's index is exchanged with the data pool.
#ifndef GUICAROUSEL_H
#define GUICAROUSEL_H

#include "GUICompositeObject.h"
#include "GUIRect.h"
#include "Vok_TList_doubleLinked.h"

class CGUICarousel : public CGUICompositeObject
{
public:
    static constexpr unsigned CAROUSEL_CLASS_VERSION = 4;
    static constexpr unsigned CAROUSEL_CLASS_MIN_VERSION = 2;

    // The size a child had when it was added, which the arrangement scales
    // from; x1, y1 hold its relative position at that time.
    struct sSizeStorage
    {
        CGUIObject* pObj;
        CGUIRect kRect;
        bool operator==(const sSizeStorage& rkOther) const { return pObj == rkOther.pObj; }
    };

    // One visible child with its depth value (the cosine of its angle).
    struct ZOrderEntry
    {
        CGUIObject* pkObject;
        float vScaleFactor;
        bool operator==(const ZOrderEntry& rkOther) const { return pkObject == rkOther.pkObject; }
    };

    CGUICarousel();
    ~CGUICarousel() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool Decrease() override;
    bool Increase() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool IsHighlightable() const override { return false; }
    bool SetValue(const CGUIValue& kValue) override;
    using CGUIObject::SetValue;
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    void DoAnimate(const float& vTimes = 1.0f) override;

    // Places, scales and orders the children on the ring.
    virtual void ArrangeChildren();

    // Degrees, clamped to [0, 180].
    void SetTiltAngle(float vDegrees);
    // Degrees.
    float GetTiltAngle() const;
    float GetDegreesPerChild() const;
    // Selects a child of this carousel (other than the selected one), reports
    // its index to the data pool and gives it the focus.
    void SetSelectedObject(CGUIObject* pkObject);
    // Every child is focussable exactly when it is the selected one.
    void EnforceFocusBehaviour();
    // Selects the child and turns the ring to it, the short way round.
    void RotateToObject(CGUIObject* pkObject);
    // Selects the child and turns the ring to it at once.
    void JumpToObject(CGUIObject* pkObject);

    void SetRadius(float vRadius);
    float GetRadius() const { return m_vRadius; }
    CGUIObject* GetSelectedObject() const;
    int GetSelectedIndex() const { return m_iCarouselItemIndex; }
    // The size recorded for the child at the index; false when it has none.
    bool GetOriginalSize(unsigned int uiIndex, float& rvWidth, float& rvHeight) const;
    void EnableFlowMode(bool bFlowMode);
    bool IsFlowMode() const { return m_bFlowMode; }
    void SetNumberOfFlowModeEntries(unsigned int uiEntries);
    unsigned int GetNumberOfFlowModeEntries() const { return m_uiNOFEntries; }
    void SetPerspectiveFactor(float vFactor);
    float GetPerspectiveFactor() const { return m_vPerspectiveFactor; }
    void SetVertical(bool bVertical);
    bool IsVertical() const { return m_bVertical; }
    void SetRotateByCursorKeys(bool bRotate) { m_bRotateByCursorKeys = bRotate; }
    bool IsRotateByCursorKeys() const { return m_bRotateByCursorKeys; }
    float GetRotationAngle() const { return m_vRotationAngle; }
    float GetTargetAngle() const { return m_vTargetAngle; }
    bool IsCoasting() const { return m_bKineticAnimation; }
    static void SetInvertInput(bool bInvert) { ms_bInvertInput = bInvert; }
    static bool IsInvertInput() { return ms_bInvertInput; }

private:
    CGUICarousel(const CGUICarousel&);
    CGUICarousel& operator=(const CGUICarousel&);

    // The record of a child; null when it has none.
    const sSizeStorage* FindSizeRecord(const CGUIObject* pkObject) const;
    // Selects the child drawn last (the front one), when there is one.
    void SelectFrontChild();
    // The selected index after Increase or Decrease.
    void StepSelection(int iIndex);

    Vok_TListDoubleLinked<sSizeStorage> m_OriginalSizes;
    float m_vRotationAngle;
    float m_vTargetAngle;
    float m_vTiltAngle;
    int m_iCarouselItemIndex;
    bool m_bRotateByCursorKeys;
    float m_vRadius;
    bool m_bDragging;
    float m_vPerspectiveFactor;
    bool m_bFlowMode;
    unsigned int m_uiNOFEntries;
    bool m_bKineticAnimation;
    float m_vDragSpeed;
    bool m_bVertical;

    static bool ms_bInvertInput;
};

#endif
