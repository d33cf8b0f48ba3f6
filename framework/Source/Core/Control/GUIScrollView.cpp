/*
 * Implements a scrolling control. A clipping composite holds a scrolled container, and a
 * horizontal and a vertical scroll bar both move that container. Once the view holds its three
 * parts, objects added to it are routed into the container. AdjustScrollBars is the central layout
 * pass, run after size, content, focus or bar-side changes. It pins the bars to their edges, fits
 * the clipper and container, applies each bar's visibility policy until the layout settles,
 * recomputes the scroll ranges and brings the focused object into view. ScrollToObject moves both
 * bars in one jump, or with inertia above 1 in timer-driven steps through DoAnimate. Streaming
 * stores policies, inertia and borders, and rebinds the parts by child index.
 */
#include "GUIScrollView.h"

#include <cmath>
#include <new>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUIJoinedChild.h"
#include "GUIScrollBar.h"
#include "GUISlider.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "GUIValue.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIScrollView";
// Thickness given to both scroll bars when they are created in Init.
const float kvBarSize = 20.0f;
// Period handed to the timer registration that drives DoAnimate while a stepped scroll is running.
const unsigned int kuiAnimationPeriod = 25;
// Showing one bar can make the other one necessary; a third pass cannot
// change anything more, so the loop never runs longer.
const int kiMaxBarPasses = 3;

// Current slider value of a bar, or 0 when the bar or its slider is missing, so callers can do
// arithmetic without their own null checks.
int BarValue(const CGUIScrollBar* pkBar)
{
    return ((pkBar != nullptr) && (pkBar->GetSlider() != nullptr)) ? pkBar->GetSlider()->GetRange().GetValue() : 0;
}
} // namespace

// Builds no parts: the part pointers stay null until ReadFromStream binds them from the children
// it reads.
CGUIScrollView::CGUIScrollView()
    : CGUICompositeObject(), m_pkClipper(nullptr), m_pkHorScrollBar(nullptr), m_pkVerScrollBar(nullptr),
      m_eVerticalScrollBarPolicy(ALWAYS_VISIBLE), m_eHorizontalScrollBarPolicy(ALWAYS_VISIBLE),
      m_vScrollingInertia(1.0f), m_vViewportXBorder(0.0f), m_vViewportYBorder(0.0f), m_iHorScrollPos(0),
      m_iVerScrollPos(0), m_bIsVerticalScrollBarAtRight(true), m_bIsHorizontalScrollBarAtBottom(true),
      m_bAutoAdjustScrollViewLayout(true), m_bAutoAdjustContainerSize(true), m_bAnimationRunning(false)
{
    SetXMLTag("GUIScrollView");
}

// Unlike the default constructor, this one creates all parts through Init and starts with
// AUTOMATIC policies.
CGUIScrollView::CGUIScrollView(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                               const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_pkClipper(nullptr), m_pkHorScrollBar(nullptr),
      m_pkVerScrollBar(nullptr), m_eVerticalScrollBarPolicy(AUTOMATIC), m_eHorizontalScrollBarPolicy(AUTOMATIC),
      m_vScrollingInertia(1.0f), m_vViewportXBorder(0.0f), m_vViewportYBorder(0.0f), m_iHorScrollPos(-1),
      m_iVerScrollPos(-1), m_bIsVerticalScrollBarAtRight(true), m_bIsHorizontalScrollBarAtBottom(true),
      m_bAutoAdjustScrollViewLayout(true), m_bAutoAdjustContainerSize(true), m_bAnimationRunning(false)
{
    Init();
}

CGUIScrollView::CGUIScrollView(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID)
    : CGUIScrollView(pkParent, kRect.GetX1(), kRect.GetY1(), kRect.GetWidth(), kRect.GetHeight(), eID)
{
}

CGUIScrollView::~CGUIScrollView()
{
}

// Resets every setting to its default, then builds the parts in the order clipper, container,
// horizontal bar, vertical bar; ReadFromStream relies on the clipper and bars sitting at child
// indices 0, 1 and 2.
void CGUIScrollView::Init()
{
    m_eVerticalScrollBarPolicy = AUTOMATIC;
    m_eHorizontalScrollBarPolicy = AUTOMATIC;
    m_vScrollingInertia = 1.0f;
    m_vViewportXBorder = 0.0f;
    m_vViewportYBorder = 0.0f;
    m_bIsVerticalScrollBarAtRight = true;
    m_bIsHorizontalScrollBarAtBottom = true;
    m_bAutoAdjustScrollViewLayout = true;
    m_bAutoAdjustContainerSize = true;

    // A part that cannot be made ends the construction with an exception;
    // the parts made so far are children, which the composite deletes.
    CGUICompositeObject* pkClipper = HeldChild(
        new (std::nothrow) CGUICompositeObject(this, 0.0f, 0.0f, GetWidth(), GetHeight()), this);
    pkClipper->SetClickThrough(true, false);
    m_pkClipper = pkClipper;
    CGUICompositeObject* pkContainer = HeldChild(
        new (std::nothrow) CGUICompositeObject(m_pkClipper, 0.0f, 0.0f, GetWidth(), GetHeight()), m_pkClipper);
    pkContainer->SetClickThrough(true, false);

    // Both bars scroll pkContainer, so moving either one shifts the same content inside the
    // clipper.
    CGUIScrollBar* pkHor = HeldChild(
        new (std::nothrow) CGUIScrollBar(this, pkContainer, 1, CGUIRange::BASE_AT_MINIMUM,
                                         CGUICommonEnums::OR_HORIZONTAL),
        this);
    pkHor->SetHeight(kvBarSize);
    pkHor->SetWidth(GetWidth());
    pkHor->SetFocussable(false, false);
    m_pkHorScrollBar = pkHor;
    CGUIScrollBar* pkVer = HeldChild(
        new (std::nothrow) CGUIScrollBar(this, pkContainer, 1, CGUIRange::BASE_AT_MINIMUM,
                                         CGUICommonEnums::OR_VERTICAL),
        this);
    pkVer->SetHeight(GetHeight());
    pkVer->SetWidth(kvBarSize);
    pkVer->SetFocussable(false, false);
    m_pkVerScrollBar = pkVer;

    // Lays the parts out once before any content exists; the saved scroll positions are then set
    // to -1, the same start value the member initialisers use.
    AdjustScrollBars();
    m_iHorScrollPos = -1;
    m_iVerScrollPos = -1;
    SetPartTags();
}

// Reapplies the XML tags of the view and of each part that exists; ReadFromStream calls it again
// because it rebinds the parts after reading.
void CGUIScrollView::SetPartTags()
{
    SetXMLTag("GUIScrollView");
    if (m_pkClipper != nullptr)
    {
        m_pkClipper->SetXMLTag("GUIClippingContainer");
    }
    if (GetContainer() != nullptr)
    {
        GetContainer()->SetXMLTag("GUIScrolledContainer");
    }
    if (m_pkHorScrollBar != nullptr)
    {
        m_pkHorScrollBar->SetXMLTag("GUIHorizontalScrollBar");
    }
    if (m_pkVerScrollBar != nullptr)
    {
        m_pkVerScrollBar->SetXMLTag("GUIVerticalScrollBar");
    }
}

// The container is the clipper's first child; returns null when the clipper is missing or that
// child is not a composite.
CGUICompositeObject* CGUIScrollView::GetContainer() const
{
    if (m_pkClipper == nullptr)
    {
        return nullptr;
    }
    return dynamic_cast<CGUICompositeObject*>(m_pkClipper->GetChild(0));
}

// While the view has fewer than three children, objects go to the view itself. From three children
// on, every new object goes into the scrolled container. The layout is redone whether or not the
// add succeeded.
bool CGUIScrollView::AddObject(CGUIObject* pkObject)
{
    CGUICompositeObject* pkContainer = GetContainer();
    bool bResult = false;
    if ((pkContainer != nullptr) && (GetNumberOfChildren() > 2))
    {
        bResult = pkContainer->AddObject(pkObject);
    }
    else
    {
        bResult = CGUICompositeObject::AddObject(pkObject);
    }
    AdjustScrollBars();
    return bResult;
}

// Objects living in the container are removed from it. Any part, or any other direct child, is
// removed from the view itself, and a removed part's pointer is cleared first so later layout
// passes skip it.
void CGUIScrollView::RemoveObject(CGUIObject* pkObject)
{
    CGUICompositeObject* pkContainer = GetContainer();
    const bool bPart = (pkObject == m_pkClipper) || (pkObject == m_pkHorScrollBar) || (pkObject == m_pkVerScrollBar);
    if (!bPart && (pkContainer != nullptr) && (pkObject != nullptr) && (pkObject->GetParent() == pkContainer))
    {
        pkContainer->RemoveObject(pkObject);
    }
    else
    {
        if (pkObject == m_pkClipper)
        {
            m_pkClipper = nullptr;
        }
        if (pkObject == m_pkHorScrollBar)
        {
            m_pkHorScrollBar = nullptr;
        }
        if (pkObject == m_pkVerScrollBar)
        {
            m_pkVerScrollBar = nullptr;
        }
        CGUICompositeObject::RemoveObject(pkObject);
    }
    AdjustScrollBars();
}

void CGUIScrollView::SetWidth(const float& vWidth)
{
    // An unchanged width returns early, so an unchanged size costs no layout pass.
    if (vWidth == GetWidth())
    {
        return;
    }
    CGUICompositeObject::SetWidth(vWidth);
    AdjustScrollBars();
}

void CGUIScrollView::SetHeight(const float& vHeight)
{
    if (vHeight == GetHeight())
    {
        return;
    }
    CGUICompositeObject::SetHeight(vHeight);
    AdjustScrollBars();
}

// Relayouts before taking focus, so bar visibility and ranges are current when focus arrives.
void CGUIScrollView::GetFocus()
{
    AdjustScrollBars();
    CGUICompositeObject::GetFocus();
}

// Only stores the policy; it takes effect on the next AdjustScrollBars.
void CGUIScrollView::SetVerticalScrollbarPolicy(ScrollBarPolicy ePolicy)
{
    m_eVerticalScrollBarPolicy = ePolicy;
}

void CGUIScrollView::SetHorizontalScrollbarPolicy(ScrollBarPolicy ePolicy)
{
    m_eHorizontalScrollBarPolicy = ePolicy;
}

void CGUIScrollView::SetVerticalScrollBarAtRight(bool bAtRight)
{
    // A layout pass runs only when the side actually changes.
    if (bAtRight != m_bIsVerticalScrollBarAtRight)
    {
        m_bIsVerticalScrollBarAtRight = bAtRight;
        AdjustScrollBars();
    }
}

void CGUIScrollView::SetHorizontalScrollBarAtBottom(bool bAtBottom)
{
    if (bAtBottom != m_bIsHorizontalScrollBarAtBottom)
    {
        m_bIsHorizontalScrollBarAtBottom = bAtBottom;
        AdjustScrollBars();
    }
}

// False whenever the vertical bar is missing, whatever the stored flag says.
bool CGUIScrollView::IsVerticalScrollBarAtRight() const
{
    return (m_pkVerScrollBar != nullptr) && m_bIsVerticalScrollBarAtRight;
}

bool CGUIScrollView::IsHorizontalScrollBarAtBottom() const
{
    return (m_pkHorScrollBar != nullptr) && m_bIsHorizontalScrollBarAtBottom;
}

// Values below 1 are logged and ignored, keeping the old inertia. Exactly 1 makes ScrollToObject
// jump in one step.
void CGUIScrollView::SetScrollingInertia(float vInertia)
{
    if (vInertia >= 1.0f)
    {
        m_vScrollingInertia = vInertia;
        return;
    }
    CGUITrace::Log("WARNING: ",
                   Vok_String("CGUIScrollView::SetScrollingInertia  ") + Vok_String(vInertia, static_cast<unsigned char>(6)) +
                       " is not a legal value. Must be >= 1 \n",
                   kpcSource, Vok_String(__LINE__));
}

// Each border is checked on its own: a negative one is logged and leaves its old value, while the
// other may still be set. The borders shrink the area ScrollToObject treats as visible.
void CGUIScrollView::SetScrollingViewport(float vX, float vY)
{
    if (vX >= 0.0f)
    {
        m_vViewportXBorder = vX;
    }
    else
    {
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUIScrollView::SetScrollingViewport  vX=") + Vok_String(vX, static_cast<unsigned char>(6)) +
                           " is not a legal value. Must be >= 0 \n",
                       kpcSource, Vok_String(__LINE__));
    }
    if (vY >= 0.0f)
    {
        m_vViewportYBorder = vY;
    }
    else
    {
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUIScrollView::SetScrollingViewport  vY=") + Vok_String(vY, static_cast<unsigned char>(6)) +
                           " is not a legal value. Must be >= 0 \n",
                       kpcSource, Vok_String(__LINE__));
    }
}

// A missing bar stores -1; a bar without a slider stores 0 through BarValue.
void CGUIScrollView::SaveScrollPosition()
{
    m_iHorScrollPos = -1;
    m_iVerScrollPos = -1;
    if (m_pkHorScrollBar != nullptr)
    {
        m_iHorScrollPos = BarValue(m_pkHorScrollBar);
    }
    if (m_pkVerScrollBar != nullptr)
    {
        m_iVerScrollPos = BarValue(m_pkVerScrollBar);
    }
}

// Writes back the values stored by SaveScrollPosition to whichever bars exist.
void CGUIScrollView::RestoreScrollPosition()
{
    if (m_pkHorScrollBar != nullptr)
    {
        m_pkHorScrollBar->SetValue(CGUIValue(m_iHorScrollPos));
    }
    if (m_pkVerScrollBar != nullptr)
    {
        m_pkVerScrollBar->SetValue(CGUIValue(m_iVerScrollPos));
    }
}

// Moves the vertical value back by the bar's scroll speed, truncated to int. Returns true whether
// or not a bar exists; the coordinate arguments are ignored. The next three methods work the same
// way.
bool CGUIScrollView::DoScrollUp(const float&, const float&)
{
    if (m_pkVerScrollBar != nullptr)
    {
        m_pkVerScrollBar->SetValue(
            CGUIValue(BarValue(m_pkVerScrollBar) - static_cast<int>(m_pkVerScrollBar->GetScrollSpeed())));
    }
    return true;
}

bool CGUIScrollView::DoScrollDown(const float&, const float&)
{
    if (m_pkVerScrollBar != nullptr)
    {
        m_pkVerScrollBar->SetValue(
            CGUIValue(BarValue(m_pkVerScrollBar) + static_cast<int>(m_pkVerScrollBar->GetScrollSpeed())));
    }
    return true;
}

bool CGUIScrollView::DoScrollLeft(const float&, const float&)
{
    if (m_pkHorScrollBar != nullptr)
    {
        m_pkHorScrollBar->SetValue(
            CGUIValue(BarValue(m_pkHorScrollBar) - static_cast<int>(m_pkHorScrollBar->GetScrollSpeed())));
    }
    return true;
}

bool CGUIScrollView::DoScrollRight(const float&, const float&)
{
    if (m_pkHorScrollBar != nullptr)
    {
        m_pkHorScrollBar->SetValue(
            CGUIValue(BarValue(m_pkHorScrollBar) + static_cast<int>(m_pkHorScrollBar->GetScrollSpeed())));
    }
    return true;
}

void CGUIScrollView::StartScrollingAnimation()
{
    // The flag keeps the view from registering a second timer callback while one is running.
    if (!m_bAnimationRunning)
    {
        CGUIControlHelper::AddTimerCallback(kuiAnimationPeriod, this);
        m_bAnimationRunning = true;
    }
}

// Always unregisters and clears the flag, even if no animation was running.
void CGUIScrollView::StopScrollingAnimation()
{
    CGUIControlHelper::RemoveTimerCallback(this);
    m_bAnimationRunning = false;
}

// Each timer tick steps the scroll toward the currently focused object, then requests a redraw.
void CGUIScrollView::DoAnimate(const float&)
{
    ScrollToFocussedObject();
    InvalidateArea();
}

// Only a focused object inside this view is scrolled to; focus elsewhere leaves the bars alone.
void CGUIScrollView::ScrollToFocussedObject()
{
    CGUIObject* pkFocussed = CGUIComponentManager::GetInstance().GetEventHandler().GetFocussedObject();
    if ((pkFocussed != nullptr) && pkFocussed->IsDescendantOf(this))
    {
        ScrollToObject(pkFocussed);
    }
}

// Fits the clipper into the view minus the visible bars, whose positions AdjustScrollBars sets
// beforehand. Example: a 200x100 view with a 20-thick vertical bar at x 180 and a horizontal bar
// at y 80 gives a clipper at (0,0) of 180x80. With the vertical bar at the left instead, its right
// edge 20 becomes the clipper's x and the width becomes 180.
void CGUIScrollView::AdjustClipperSize()
{
    if (!m_bAutoAdjustScrollViewLayout || (m_pkClipper == nullptr))
    {
        return;
    }
    float vX = 0.0f;
    float vY = 0.0f;
    float vWidth = GetWidth() - vX;
    float vHeight = GetHeight() - vY;
    if ((m_pkVerScrollBar != nullptr) && !m_pkVerScrollBar->IsInvisible())
    {
        if (m_bIsVerticalScrollBarAtRight)
        {
            vWidth = m_pkVerScrollBar->GetRelXPos() - vX;
        }
        else
        {
            vX = m_pkVerScrollBar->GetRelXPosREdge();
            vWidth = GetWidth() - vX;
        }
    }
    if ((m_pkHorScrollBar != nullptr) && !m_pkHorScrollBar->IsInvisible())
    {
        if (m_bIsHorizontalScrollBarAtBottom)
        {
            vHeight = m_pkHorScrollBar->GetRelYPos() - vY;
        }
        else
        {
            vY = m_pkHorScrollBar->GetRelYPosBEdge();
            vHeight = GetHeight() - vY;
        }
    }
    // The position is always written, but the size change, container refit and redraw happen only
    // when the size differs. Negative sizes are clamped to 0.
    m_pkClipper->SetRelXPos(vX);
    m_pkClipper->SetRelYPos(vY);
    if ((vWidth != m_pkClipper->GetWidth()) || (vHeight != m_pkClipper->GetHeight()))
    {
        m_pkClipper->SetWidth((vWidth < 0.0f) ? 0.0f : vWidth);
        m_pkClipper->SetHeight((vHeight < 0.0f) ? 0.0f : vHeight);
        AdjustContainerSize();
        InvalidateArea();
    }
}

// Makes the container at least as large as the clipper and wide and tall enough for every visible
// child's right and bottom edge. Example: with a 180x80 clipper and a child at x 50 that is 300
// wide, the container becomes 350x80. It does nothing when auto-sizing is off.
void CGUIScrollView::AdjustContainerSize()
{
    CGUICompositeObject* pkContainer = GetContainer();
    if (!m_bAutoAdjustContainerSize || (pkContainer == nullptr) || (m_pkClipper == nullptr))
    {
        return;
    }
    float vWidth = m_pkClipper->GetWidth();
    float vHeight = m_pkClipper->GetHeight();
    const ObjectPtrList& rkChildren = pkContainer->GetChildObjectsList();
    for (ObjectPtrList::Iterator kIter = rkChildren.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const CGUIObject* pkChild = *kIter;
        if (pkChild->IsInvisible())
        {
            continue;
        }
        if (pkChild->GetRelXPosREdge() > vWidth)
        {
            vWidth = pkChild->GetRelXPosREdge();
        }
        if (pkChild->GetRelYPosBEdge() > vHeight)
        {
            vHeight = pkChild->GetRelYPosBEdge();
        }
    }
    pkContainer->SetWidth(vWidth);
    pkContainer->SetHeight(vHeight);
}

// Returns true only when the bar's visibility actually changed. AUTOMATIC hides the bar when the
// clipper's extent covers both the scrolled object's size and its far edge; with no scrolled
// object, AUTOMATIC keeps the current state. The caller must ensure m_pkClipper is not null.
bool CGUIScrollView::ApplyPolicy(CGUIScrollBar* pkBar, ScrollBarPolicy ePolicy, bool bVertical)
{
    if (pkBar == nullptr)
    {
        return false;
    }
    const bool bWasInvisible = pkBar->IsInvisible();
    bool bInvisible = bWasInvisible;
    if (ePolicy == ALWAYS_VISIBLE)
    {
        bInvisible = false;
    }
    else if (ePolicy == NEVER_VISIBLE)
    {
        bInvisible = true;
    }
    else if (pkBar->GetScrolledObject() != nullptr)
    {
        const CGUIObject* pkScrolled = pkBar->GetScrolledObject();
        if (bVertical)
        {
            const float vClip = m_pkClipper->GetHeight();
            // Example: a clipper 80 high over a container 300 high fails the test, so the vertical
            // bar is shown.
            bInvisible = (vClip >= pkScrolled->GetHeight()) && (vClip >= pkScrolled->GetRelYPosBEdge());
        }
        else
        {
            const float vClip = m_pkClipper->GetWidth();
            bInvisible = (vClip >= pkScrolled->GetWidth()) && (vClip >= pkScrolled->GetRelXPosREdge());
        }
    }
    if (bInvisible == bWasInvisible)
    {
        return false;
    }
    pkBar->SetInvisible(bInvisible);
    // Refits the clipper at once, so the second bar's test in the same pass sees the space this
    // bar freed or took.
    AdjustClipperSize();
    return true;
}

void CGUIScrollView::AdjustScrollBars()
{
    // Pins each bar to its chosen edge, e.g. a bottom bar 20 high in a 100-high view goes to y 80.
    if (m_bAutoAdjustScrollViewLayout)
    {
        if (m_pkHorScrollBar != nullptr)
        {
            m_pkHorScrollBar->SetRelYPos(m_bIsHorizontalScrollBarAtBottom
                                             ? GetHeight() - m_pkHorScrollBar->GetHeight()
                                             : 0.0f);
        }
        if (m_pkVerScrollBar != nullptr)
        {
            m_pkVerScrollBar->SetRelXPos(m_bIsVerticalScrollBarAtRight ? GetWidth() - m_pkVerScrollBar->GetWidth()
                                                                       : 0.0f);
        }
    }
    // Without a container there is nothing to size or scroll, so only the bar positions are
    // updated.
    CGUICompositeObject* pkContainer = GetContainer();
    if (pkContainer == nullptr)
    {
        return;
    }
    // The clipper and container are fitted before the policies run, because ApplyPolicy compares
    // their sizes.
    AdjustClipperSize();
    AdjustContainerSize();

    bool bChanged = false;
    int iPass = 0;
    do
    {
        bChanged = false;
        if (m_pkClipper != nullptr)
        {
            bChanged = ApplyPolicy(m_pkVerScrollBar, m_eVerticalScrollBarPolicy, true);
            bChanged = ApplyPolicy(m_pkHorScrollBar, m_eHorizontalScrollBarPolicy, false) || bChanged;
        }
        // Each bar is trimmed to the length left by the other visible bar. Example: in a 100-high
        // view with a visible bottom bar at y 80, the vertical bar ends at 80; with that bar at
        // the top, the vertical bar starts at its height of 20.
        if (m_bAutoAdjustScrollViewLayout)
        {
            if ((m_pkVerScrollBar != nullptr) && (m_pkVerScrollBar->GetScrolledObject() != nullptr))
            {
                float vStart = m_pkVerScrollBar->GetRelYPos();
                float vEnd = GetHeight();
                if ((m_pkHorScrollBar != nullptr) && !m_pkHorScrollBar->IsInvisible())
                {
                    if (m_bIsHorizontalScrollBarAtBottom)
                    {
                        vEnd = m_pkHorScrollBar->GetRelYPos();
                    }
                    else
                    {
                        vStart = m_pkHorScrollBar->GetHeight();
                    }
                }
                m_pkVerScrollBar->SetRelYPos(vStart);
                m_pkVerScrollBar->SetHeight(vEnd - vStart);
            }
            if ((m_pkHorScrollBar != nullptr) && (m_pkHorScrollBar->GetScrolledObject() != nullptr))
            {
                float vStart = m_pkHorScrollBar->GetRelXPos();
                float vEnd = GetWidth();
                if ((m_pkVerScrollBar != nullptr) && !m_pkVerScrollBar->IsInvisible())
                {
                    if (m_bIsVerticalScrollBarAtRight)
                    {
                        vEnd = m_pkVerScrollBar->GetRelXPos();
                    }
                    else
                    {
                        vStart = m_pkVerScrollBar->GetWidth();
                    }
                }
                m_pkHorScrollBar->SetRelXPos(vStart);
                m_pkHorScrollBar->SetWidth(vEnd - vStart);
            }
        }
        ++iPass;
    } while (bChanged && (m_pkHorScrollBar != nullptr) && (m_pkVerScrollBar != nullptr) &&
             (iPass < kiMaxBarPasses));

    // The container is never left smaller than the clipper. The bar ranges are then recomputed
    // from the clipper's extent, which is the visible length of the content.
    if (m_pkClipper != nullptr)
    {
        if (pkContainer->GetWidth() < m_pkClipper->GetWidth())
        {
            pkContainer->SetWidth(m_pkClipper->GetWidth());
        }
        if (pkContainer->GetHeight() < m_pkClipper->GetHeight())
        {
            pkContainer->SetHeight(m_pkClipper->GetHeight());
        }
        if ((m_pkVerScrollBar != nullptr) && (m_pkVerScrollBar->GetScrolledObject() != nullptr))
        {
            m_pkVerScrollBar->RecalculateScrollingRange(m_pkClipper->GetHeight());
        }
        if ((m_pkHorScrollBar != nullptr) && (m_pkHorScrollBar->GetScrolledObject() != nullptr))
        {
            m_pkHorScrollBar->RecalculateScrollingRange(m_pkClipper->GetWidth());
        }
    }
    // After any layout change, the focused object is brought back into view.
    ScrollToFocussedObject();
}

// Needs both bars and the clipper; otherwise it returns without touching the animation. A null
// object, or one outside this view, stops any running animation.
void CGUIScrollView::ScrollToObject(CGUIObject* pkObject)
{
    if ((m_pkHorScrollBar == nullptr) || (m_pkVerScrollBar == nullptr) || (m_pkClipper == nullptr))
    {
        return;
    }
    if ((pkObject == nullptr) || !pkObject->IsDescendantOf(this))
    {
        StopScrollingAnimation();
        return;
    }
    // The target area is the clipper's absolute rectangle shrunk on every side by the viewport
    // borders.
    CGUIRect kArea = m_pkClipper->GetAbsRect();
    kArea.Assign(kArea.GetX1() + m_vViewportXBorder, kArea.GetY1() + m_vViewportYBorder,
                 kArea.GetX2() - m_vViewportXBorder, kArea.GetY2() - m_vViewportYBorder);
    const CGUIRect kObject = pkObject->GetCurrentAbsRect();
    const bool bObjectEmpty = (kObject.GetWidth() <= 0.0f) || (kObject.GetHeight() <= 0.0f);
    const bool bAreaEmpty = (kArea.GetWidth() <= 0.0f) || (kArea.GetHeight() <= 0.0f);
    // A non-empty object lying fully inside a non-empty area needs no scrolling, so the animation
    // ends here.
    if (!bObjectEmpty && !bAreaEmpty && (kObject.GetX1() >= kArea.GetX1()) && (kObject.GetY1() >= kArea.GetY1()) &&
        (kObject.GetX1() < kArea.GetX2()) && (kObject.GetY1() < kArea.GetY2()) && (kObject.GetX2() <= kArea.GetX2()) &&
        (kObject.GetY2() <= kArea.GetY2()))
    {
        StopScrollingAnimation();
        return;
    }
    const bool bWider = kObject.GetWidth() > kArea.GetWidth();
    const bool bHigher = kObject.GetHeight() > kArea.GetHeight();
    // vLeft keeps only a negative gap (object starts left of the area) and vRight only a positive
    // overflow (object ends past the area). Example: area x 100..280 and object 300..340 give
    // vLeft 0 and vRight 60, so the horizontal value grows by 60.
    float vLeft = kObject.GetX1() - kArea.GetX1();
    vLeft = (vLeft < 0.0f) ? vLeft : 0.0f;
    float vRight = kObject.GetX2() - kArea.GetX2();
    vRight = (vRight > 0.0f) ? vRight : 0.0f;
    // An object wider than the area cannot fit, so both sides take the offset of its left edge,
    // aligning its left with the area's left.
    if (bWider)
    {
        vLeft = vRight = pkObject->GetAbsXPos() - kArea.GetX1();
    }
    float vTop = kObject.GetY1() - kArea.GetY1();
    vTop = (vTop < 0.0f) ? vTop : 0.0f;
    float vBottom = kObject.GetY2() - kArea.GetY2();
    vBottom = (vBottom > 0.0f) ? vBottom : 0.0f;
    if (bHigher)
    {
        vTop = vBottom = pkObject->GetAbsYPos() - kArea.GetY1();
    }
    // The larger correction wins on each axis; a tie takes the left or top value.
    float vDX = (std::fabs(vLeft) < std::fabs(vRight)) ? vRight : vLeft;
    float vDY = (std::fabs(vTop) < std::fabs(vBottom)) ? vBottom : vTop;

    const int iHor = BarValue(m_pkHorScrollBar);
    const int iVer = BarValue(m_pkVerScrollBar);
    // Inertia of 1 applies the whole shift at once, with no timer.
    if (m_vScrollingInertia <= 1.0f)
    {
        m_pkHorScrollBar->SetValue(CGUIValue(iHor + static_cast<int>(vDX)));
        m_pkVerScrollBar->SetValue(CGUIValue(iVer + static_cast<int>(vDY)));
        return;
    }
    // For stepping, an oversized object's offset comes from the same rectangle as the fit test,
    // not from GetAbsXPos or GetAbsYPos.
    if (bWider)
    {
        vDX = kObject.GetX1() - kArea.GetX1();
    }
    if (bHigher)
    {
        vDY = kObject.GetY1() - kArea.GetY1();
    }
    StartScrollingAnimation();
    // Each tick covers 1/inertia of the remaining distance, but at least one unit in the right
    // direction. Example: 60 with inertia 4 steps 15, while 3 with inertia 4 would give 0.75 and
    // becomes 1.
    float vStepX = vDX / m_vScrollingInertia;
    if ((vStepX != 0.0f) && (static_cast<int>(vStepX) == 0))
    {
        vStepX = (vDX < 0.0f) ? -1.0f : 1.0f;
    }
    float vStepY = vDY / m_vScrollingInertia;
    if ((vStepY != 0.0f) && (static_cast<int>(vStepY) == 0))
    {
        vStepY = (vDY < 0.0f) ? -1.0f : 1.0f;
    }
    const int iNewHor = iHor + static_cast<int>(vStepX);
    const int iNewVer = iVer + static_cast<int>(vStepY);
    bool bDoneX = true;
    bool bDoneY = true;
    // An axis is done when its remaining distance is within one range step, or when the bar
    // already sits at the limit the step would pass. A bar without a slider counts as done.
    if (m_pkHorScrollBar->GetSlider() != nullptr)
    {
        const CGUIRange& rkRange = m_pkHorScrollBar->GetRange();
        bDoneX = (std::fabs(vDX) <= static_cast<float>(rkRange.GetStepSize())) ||
                 ((iNewHor < rkRange.GetMinValue()) && (iHor == rkRange.GetMinValue())) ||
                 ((iNewHor > rkRange.GetMaxValue()) && (iHor == rkRange.GetMaxValue()));
    }
    if (m_pkVerScrollBar->GetSlider() != nullptr)
    {
        const CGUIRange& rkRange = m_pkVerScrollBar->GetRange();
        bDoneY = (std::fabs(vDY) <= static_cast<float>(rkRange.GetStepSize())) ||
                 ((iNewVer < rkRange.GetMinValue()) && (iVer == rkRange.GetMinValue())) ||
                 ((iNewVer > rkRange.GetMaxValue()) && (iVer == rkRange.GetMaxValue()));
    }
    // The timer stops once both axes are done, but this last step is still applied below.
    if (bDoneX && bDoneY)
    {
        StopScrollingAnimation();
    }
    m_pkHorScrollBar->SetValue(CGUIValue(iNewHor));
    m_pkVerScrollBar->SetValue(CGUIValue(iNewVer));
}

// Part pointers and numeric settings are reset first, so a part that is not found stays null
// instead of pointing at an old child.
void CGUIScrollView::ReadFromStream()
{
    m_pkClipper = nullptr;
    m_pkHorScrollBar = nullptr;
    m_pkVerScrollBar = nullptr;
    m_vScrollingInertia = 1.0f;
    m_vViewportXBorder = 0.0f;
    m_vViewportYBorder = 0.0f;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(SCROLLVIEW_CLASS_VERSION, SCROLLVIEW_CLASS_MIN_VERSION);
    // From version 3 on, the base object's data comes first and the view's fields sit between
    // GUIScrollView comment tags. Older streams have the view's fields first and the base data
    // after.
    if (uiVersion >= 3)
    {
        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIScrollView");
    }
    m_eVerticalScrollBarPolicy = static_cast<ScrollBarPolicy>(rkReader.ReadInt("VerticalScrollbarPolicy"));
    m_eHorizontalScrollBarPolicy = static_cast<ScrollBarPolicy>(rkReader.ReadInt("HorizontalScrollbarPolicy"));
    const float vInertia = rkReader.ReadFloat("ScrollingInertia");
    // Inertia below 1 is raised to 1 without a warning, unlike SetScrollingInertia.
    m_vScrollingInertia = (vInertia < 1.0f) ? 1.0f : vInertia;
    // Borders are stored as whole numbers, so fractional borders do not survive a write and read.
    m_vViewportXBorder = static_cast<float>(rkReader.ReadInt("ViewportXBorder"));
    m_vViewportYBorder = static_cast<float>(rkReader.ReadInt("ViewportYBorder"));
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("/GUIScrollView");
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
    }

    // Parts are found by child index: clipper at 0, horizontal bar at 1, vertical bar at 2. Each
    // missing one is logged and left null.
    m_pkClipper = dynamic_cast<CGUICompositeObject*>(GetChild(0));
    if (m_pkClipper != nullptr)
    {
        m_pkClipper->SetClickThrough(true, false);
    }
    else
    {
        CGUITrace::Log("ERROR: ", "CGUIScrollView::ReadFromStream(): Could not find Clipper. \n", kpcSource,
                       Vok_String(__LINE__));
    }
    CGUICompositeObject* pkContainer = GetContainer();
    if (pkContainer != nullptr)
    {
        pkContainer->SetClickThrough(true, false);
    }
    else
    {
        CGUITrace::Log("ERROR: ", "CGUIScrollView::ReadFromStream(): Could not find Container. \n", kpcSource,
                       Vok_String(__LINE__));
    }
    m_pkHorScrollBar = dynamic_cast<CGUIScrollBar*>(GetChild(1));
    if (m_pkHorScrollBar == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIScrollView::ReadFromStream(): Could not find horizontal ScrollBar. \n",
                       kpcSource, Vok_String(__LINE__));
    }
    m_pkVerScrollBar = dynamic_cast<CGUIScrollBar*>(GetChild(2));
    if (m_pkVerScrollBar == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIScrollView::ReadFromStream(): Could not find vertical ScrollBar. \n",
                       kpcSource, Vok_String(__LINE__));
    }
    // Each bar found is bound to the container found, the same scrolled object Init gives it.
    if (pkContainer != nullptr)
    {
        if (m_pkHorScrollBar != nullptr)
        {
            m_pkHorScrollBar->SetScrolledObject(pkContainer);
        }
        if (m_pkVerScrollBar != nullptr)
        {
            m_pkVerScrollBar->SetScrolledObject(pkContainer);
        }
    }
    // Tags and layout are redone for the rebound parts.
    SetPartTags();
    AdjustScrollBars();
}

// Writes the layout that version 3 and later reads: the header, the base data without its class
// ID, then the view's fields between comment tags. Borders are truncated to int.
void CGUIScrollView::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SCROLLVIEW, SCROLLVIEW_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIScrollView");
    rkWriter.WriteInt(m_eVerticalScrollBarPolicy, "VerticalScrollbarPolicy");
    rkWriter.WriteInt(m_eHorizontalScrollBarPolicy, "HorizontalScrollbarPolicy");
    rkWriter.WriteFloat(m_vScrollingInertia, "ScrollingInertia");
    rkWriter.WriteInt(static_cast<int>(m_vViewportXBorder), "ViewportXBorder");
    rkWriter.WriteInt(static_cast<int>(m_vViewportYBorder), "ViewportYBorder");
    rkWriter.WriteCommentTag("/GUIScrollView");
    WriteStreamingFooter(bWriteClassID);
}
