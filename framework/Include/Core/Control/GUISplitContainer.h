// Two child containers separated by a splitter handle, which can be dragged or
// double-clicked to centre it. A horizontal handle has container 1 above and
// container 2 below it; a vertical one container 1 left and container 2 right.
#ifndef GUISPLITCONTAINER_H
#define GUISPLITCONTAINER_H

#include "GUIColorPropertyObserver.h"
#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIImageResource.h"
#include "GUIRect.h"

// A composite that also observes its two colour slots; a colour change only repaints
// (OnColorPropertyChange calls InvalidateArea), it does not lay the containers out again.
class CGUISplitContainer : public CGUICompositeObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned SPLITCONTAINER_CLASS_VERSION = 2;
    static constexpr unsigned SPLITCONTAINER_CLASS_MIN_VERSION = 0;
    // Slots of the colour observer: SetHandleColor fills both, GetHandleColor and
    // GetHandleColorHighlighted read one each.
    static constexpr Vok_UInt INDEX_COLOR = 0;
    static constexpr Vok_UInt INDEX_COLORHIGHLIGHTED = 1;

    CGUISplitContainer();
    ~CGUISplitContainer() override;

    // Refuses a third child.
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoMouseEnter(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseLeave(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseMove(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoDoubleClick(const float& vAbsX, const float& vAbsY) override;
    bool DoPostDraw() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void OnColorPropertyChange() override { InvalidateArea(); }

    // The handle's centre line, clamped to [size / 2, length - size / 2].
    void SetHandlePosition(const float& vPosition);
    // From an absolute point (its y for a horizontal handle, x for a vertical).
    void SetHandlePosition(const float& vAbsX, const float& vAbsY);
    float GetHandlePosition() const { return m_vSplitterPosition; }
    void CenterSplitterHandle();
    void SetHandleImage(const ImageResource_t& eImage, const ImageResource_t& eImageHighlighted);
    ImageResource_t GetHandleImage() const { return m_eSplitterImage; }
    ImageResource_t GetHandleImageHighlighted() const { return m_eSplitterImageH; }
    // Takes effect at once: AdjustContainers runs right after the store. The size also bounds the
    // handle position; with size 10 on a length of 200 a position is kept within [5, 195], so 2
    // becomes 5.
    void SetHandleSize(const float& vSize)
    {
        m_vSplitterSize = vSize;
        AdjustContainers();
    }
    float GetHandleSize() const { return m_vSplitterSize; }
    // Like SetHandleSize, AdjustContainers runs at once after the new orientation is stored.
    void SetHandleOrientation(const CGUICommonEnums::Orientation_t& eOrientation)
    {
        m_eSplitterOrientation = eOrientation;
        AdjustContainers();
    }
    CGUICommonEnums::Orientation_t GetHandleOrientation() const { return m_eSplitterOrientation; }
    // Fixed colour values for the normal and highlighted handle, set in that order.
    void SetHandleColor(Vok_UInt uiColor, Vok_UInt uiColorHighlighted)
    {
        SetColorProperty(INDEX_COLOR, uiColor);
        SetColorProperty(INDEX_COLORHIGHLIGHTED, uiColorHighlighted);
    }
    // The same two slots bound to global properties instead of fixed values.
    void SetHandleColor(GlobalProperty_t eColor, GlobalProperty_t eColorHighlighted)
    {
        SetColorProperty(INDEX_COLOR, eColor);
        SetColorProperty(INDEX_COLORHIGHLIGHTED, eColorHighlighted);
    }
    Vok_UInt GetHandleColor() const { return GetColorValue(INDEX_COLOR); }
    Vok_UInt GetHandleColorHighlighted() const { return GetColorValue(INDEX_COLORHIGHLIGHTED); }
    // Only stored, with no new layout and no repaint; the value is the margin IsInsideHandle grows
    // the handle by for hit tests.
    void SetHandleEnlarge(const unsigned& uiEnlarge) { m_uiSplitterEnlarge = uiEnlarge; }
    unsigned GetHandleEnlarge() const { return m_uiSplitterEnlarge; }
    // Container 1 is above or left of the handle and container 2 below or right, as the
    // orientation decides.
    CGUIObject* GetContainer1() const { return m_pkContainer1; }
    CGUIObject* GetContainer2() const { return m_pkContainer2; }
    // The handle's rectangle relative to the container.
    const CGUIRect& GetHandleRect() const { return m_kSplitterRect; }

private:
    // Declared private so the container cannot be copied or assigned.
    CGUISplitContainer(const CGUISplitContainer&);
    CGUISplitContainer& operator=(const CGUISplitContainer&);

    void Init();
    void AdjustContainers();
    // Whether the point lies on the handle grown by the enlarge margin.
    bool IsInsideHandle(const float& vAbsX, const float& vAbsY) const;
    bool Hover(const float& vAbsX, const float& vAbsY);

    CGUICommonEnums::Orientation_t m_eSplitterOrientation;
    // The centre line of the handle along the axis the handle splits, relative to the container,
    // as SetHandlePosition keeps it.
    float m_vSplitterPosition;
    float m_vSplitterSize;
    ImageResource_t m_eSplitterImage;
    // The image for the highlighted handle; GetHandleImageHighlighted returns it.
    ImageResource_t m_eSplitterImageH;
    unsigned m_uiSplitterEnlarge;
    CGUIObject* m_pkContainer1;
    CGUIObject* m_pkContainer2;
    CGUIRect m_kSplitterRect;
    // Pointer state that is carried from one mouse handler to the next: whether the pointer is
    // over the grown handle, and whether a handle drag is running.
    bool m_bInsideHandle;
    bool m_bDragging;
};

#endif
