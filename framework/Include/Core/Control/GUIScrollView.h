// A composite that shows a large scrolled container through a clipping
// composite and keeps a horizontal and a vertical scroll bar beside it: it
// sizes the clipper and the container, shows or hides the bars by policy,
// recomputes their ranges and scrolls to the focussed object, at once or
// approaching it step by step.
#ifndef GUISCROLLVIEW_H
#define GUISCROLLVIEW_H

#include "GUICompositeObject.h"

class CGUIScrollBar;

class CGUIScrollView : public CGUICompositeObject
{
public:
    static constexpr unsigned SCROLLVIEW_CLASS_VERSION = 3;
    static constexpr unsigned SCROLLVIEW_CLASS_MIN_VERSION = 2;

    enum ScrollBarPolicy : Vok_UByte
    {
        AUTOMATIC = 0,
        ALWAYS_VISIBLE = 1,
        NEVER_VISIBLE = 2
    };

    // No children: a streamed view brings them.
    CGUIScrollView();
    CGUIScrollView(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                   const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    CGUIScrollView(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIScrollView() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void GetFocus() override;
    bool DoScrollUp(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollDown(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollLeft(const float& vAbsX, const float& vAbsY) override;
    bool DoScrollRight(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    // Objects added after the clipper and the bars go into the container.
    bool AddObject(CGUIObject* pkObject) override;
    void RemoveObject(CGUIObject* pkObject) override;

    virtual void SetVerticalScrollbarPolicy(ScrollBarPolicy ePolicy);
    virtual void SetHorizontalScrollbarPolicy(ScrollBarPolicy ePolicy);
    virtual void AdjustScrollBars();
    virtual void ScrollToFocussedObject();
    virtual void ScrollToObject(CGUIObject* pkObject);
    virtual void SetScrollingInertia(float vInertia);
    virtual void SetScrollingViewport(float vX, float vY);
    // One step of the scroll-to animation.
    void DoAnimate(const float& vTimes = 1.0f) override;
    virtual CGUICompositeObject* GetContainer() const;
    virtual CGUICompositeObject* GetClipper() const { return m_pkClipper; }
    virtual void SaveScrollPosition();
    virtual void RestoreScrollPosition();
    virtual void SetVerticalScrollBarAtRight(bool bAtRight);
    virtual void SetHorizontalScrollBarAtBottom(bool bAtBottom);
    virtual bool IsVerticalScrollBarAtRight() const;
    virtual bool IsHorizontalScrollBarAtBottom() const;
    virtual void StartScrollingAnimation();
    virtual void StopScrollingAnimation();
    virtual void AdjustClipperSize();
    virtual void AdjustContainerSize();

    CGUIScrollBar* GetHorizontalScrollBar() const { return m_pkHorScrollBar; }
    CGUIScrollBar* GetVerticalScrollBar() const { return m_pkVerScrollBar; }
    ScrollBarPolicy GetVerticalScrollbarPolicy() const { return m_eVerticalScrollBarPolicy; }
    ScrollBarPolicy GetHorizontalScrollbarPolicy() const { return m_eHorizontalScrollBarPolicy; }
    float GetScrollingInertia() const { return m_vScrollingInertia; }
    bool IsScrollingAnimationRunning() const { return m_bAnimationRunning; }
    void SetAutoAdjustScrollViewLayout(bool bAuto) { m_bAutoAdjustScrollViewLayout = bAuto; }
    void SetAutoAdjustContainerSize(bool bAuto) { m_bAutoAdjustContainerSize = bAuto; }

protected:
    // Creates the clipper, the container and both bars.
    void Init();

    CGUICompositeObject* m_pkClipper;
    CGUIScrollBar* m_pkHorScrollBar;
    CGUIScrollBar* m_pkVerScrollBar;
    ScrollBarPolicy m_eVerticalScrollBarPolicy;
    ScrollBarPolicy m_eHorizontalScrollBarPolicy;
    float m_vScrollingInertia;
    float m_vViewportXBorder;
    float m_vViewportYBorder;
    int m_iHorScrollPos;
    int m_iVerScrollPos;
    bool m_bIsVerticalScrollBarAtRight;
    bool m_bIsHorizontalScrollBarAtBottom;
    bool m_bAutoAdjustScrollViewLayout;
    bool m_bAutoAdjustContainerSize;
    bool m_bAnimationRunning;

private:
    CGUIScrollView(const CGUIScrollView&);
    CGUIScrollView& operator=(const CGUIScrollView&);

    void SetPartTags();
    // Applies a bar's policy; true when its visibility changed.
    bool ApplyPolicy(CGUIScrollBar* pkBar, ScrollBarPolicy ePolicy, bool bVertical);
};

#endif
