/*
 * Implements the base of every GUI control: relative geometry plus a "visible" copy used for
 * invalidation, the parent link, state flags, alpha, neighbour handles, and an optional behaviour,
 * layouter and data-pool connector. Geometry setters go through ChangeGeometry so a layouter hears
 * which edge moved, while state setters drop the focus first and redraw through InvalidateArea,
 * which clips to the ancestors before telling the graphics wrapper. Focus traversal walks the tree
 * through FocusNext/FocusPrevious and their Down variants, sharing static fields that mark where a
 * run started and where it must stop. The four-way search leaves its best candidate in the CGUI
 * root. A stack of destruction marks lets code ask whether an object or one of its ancestors is
 * inside its destructor, and streaming writes and reads a versioned record.
 */
#include "GUIObject.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <new>
#include <typeinfo>

#include "GUI.h"
#include "DataPoolConnector.h"
#include "DataPoolEntry.h"
#include "GUIAnimationHandler.h"
#include "GUIBehaviourDecorator.h"
#include "GUIBitmapPlane.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIDataPool.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUILayoutHelper.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUITransitionBase.h"
#include "GfxWrap.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Control/GUIObject";

// Each call goes through the component manager; the destructor checks HasEventHandler/HasGfxWrap
// itself before touching these services.
CGUIEventHandler& EventHandler()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}

CGfxWrap& GfxWrap()
{
    return CGUIComponentManager::GetInstance().GetGfxWrap();
}

// Stores a new position or size in rvField; a change is told to the object's
// layouter, when it has one. A value that is no finite number is refused: a
// NaN never equals the stored value, so layouters that set it again on every
// change would lay out for ever.
void ChangeGeometry(float& rvField, float vValue, CGUILayouter* pkLayouter, CGUILayouter::eMovedEdges_t eEdge)
{
    // Setting XPos from 10 to 10 returns here, so the layouter is not restarted for a no-op; an
    // infinity is dropped the same way as a NaN.
    if (!std::isfinite(vValue) || (vValue == rvField))
    {
        return;
    }
    rvField = vValue;
    if (pkLayouter != nullptr)
    {
        pkLayouter->InitLayouter(eEdge);
    }
}

// A position or size given where the object has none yet (a constructor's
// rectangle, a record): a value that is no finite number counts as 0.
float FiniteOrZero(float vValue)
{
    return std::isfinite(vValue) ? vValue : 0.0f;
}
} // namespace

// The reader looks for these tag names, so renaming one stops existing records from loading.
const char* const CGUIObject::XMLTAG_CONTROLCLASSID = "ControlClassID";
const char* const CGUIObject::XMLTAG_OVERRIDDENNEIGHBORS = "OverriddenNeighbors";
const char* const CGUIObject::XMLTAG_XPOS = "XPos";
const char* const CGUIObject::XMLTAG_YPOS = "YPos";
const char* const CGUIObject::XMLTAG_WIDTH = "Width";
const char* const CGUIObject::XMLTAG_HEIGHT = "Height";
const char* const CGUIObject::XMLTAG_OBJECTID = "ObjectID";
const char* const CGUIObject::XMLTAG_FOCUSSABLE = "Focussable";
const char* const CGUIObject::XMLTAG_INVISIBLE = "Invisible";
const char* const CGUIObject::XMLTAG_GRAYEDOUT = "GrayedOut";
const char* const CGUIObject::XMLTAG_DISABLED = "Disabled";
const char* const CGUIObject::XMLTAG_CLICKTHROUGH = "ClickThrough";
const char* const CGUIObject::XMLTAG_ALPHA = "Alpha";

// Set by StartFocusTraversal to the nearest ancestor, or the object itself, that stops or cycles
// the focus; ContinueFocusTraversal ends a run there.
const CGUIObject* CGUIObject::ms_pkFocusTerminatingObj = nullptr;
// The first object a traversal run offered the focus to; TryFocus gives up when the run reaches it
// again, so a tree with nothing focussable cannot loop.
const CGUIObject* CGUIObject::ms_pkFirstRequestedObj = nullptr;
// Top of a stack of marks, one for each destructor running, linked through m_pkOuter.
const CGUIObject::CDestructionMark* CGUIObject::ms_pkDestructionMark = nullptr;

// The constructor pushes and the destructor pops; marks are locals of nested destructors, so they
// unwind in reverse order and the stack stays consistent.
CGUIObject::CDestructionMark::CDestructionMark(const CGUIObject* pkObject)
    : m_pkObject(pkObject), m_pkOuter(ms_pkDestructionMark)
{
    ms_pkDestructionMark = this;
}

CGUIObject::CDestructionMark::~CDestructionMark()
{
    ms_pkDestructionMark = m_pkOuter;
}

bool CGUIObject::IsBeingDestroyed(const CGUIObject* pkObject)
{
    // Outside every destruction the parent chain is not walked: the event
    // handler asks at every object it offers an event to.
    if (ms_pkDestructionMark == nullptr)
    {
        return false;
    }
    // Walks from the object up to the root, so a child of a dialog under destruction also counts
    // as going.
    for (const CGUIObject* pkPart = pkObject; pkPart != nullptr; pkPart = pkPart->m_pkParentObject)
    {
        if (IsInOwnDestruction(pkPart))
        {
            return true;
        }
    }
    return false;
}

// Only an exact match counts here; ancestors are handled by IsBeingDestroyed.
bool CGUIObject::IsInOwnDestruction(const CGUIObject* pkObject)
{
    for (const CDestructionMark* pkMark = ms_pkDestructionMark; pkMark != nullptr; pkMark = pkMark->m_pkOuter)
    {
        if (pkMark->m_pkObject == pkObject)
        {
            return true;
        }
    }
    return false;
}

CGUIObject::CGUIObject()
{
    // Unlike the other constructors, no area is invalidated afterwards.
    Init(nullptr, CGUIRect(0.0f, 0.0f, 0.0f, 0.0f), NO_HANDLE);
}

CGUIObject::CGUIObject(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const ObjectHandle_t& eID)
{
    // Width and height become the far corner and Init takes the difference again: x 10 with width
    // 30 gives X2 40, and then width 30.
    Init(pkParent, CGUIRect(vX, vY, vX + vWidth, vY + vHeight), eID);
    InvalidateArea();
}

CGUIObject::CGUIObject(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID)
{
    Init(pkParent, kRect, eID);
    InvalidateArea();
}

void CGUIObject::Init(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID)
{
    // A non-finite corner or size becomes 0.
    m_vXPosRel = FiniteOrZero(kRect.GetX1());
    m_vYPosRel = FiniteOrZero(kRect.GetY1());
    m_vWidth = FiniteOrZero(kRect.GetX2() - kRect.GetX1());
    m_vHeight = FiniteOrZero(kRect.GetY2() - kRect.GetY1());
    m_pkParentObject = nullptr;
    m_pkBehaviour = nullptr;
    m_pkLayouter = nullptr;
    m_eID = eID;
    m_eNeighborRightID = NO_HANDLE;
    m_eNeighborLeftID = NO_HANDLE;
    m_eNeighborBottomID = NO_HANDLE;
    m_eNeighborTopID = NO_HANDLE;
    // The visible copies start equal to the real geometry, so the first invalidation covers the
    // object's real place.
    m_vWidthVisible = m_vWidth;
    m_vHeightVisible = m_vHeight;
    m_vXPosRelVisible = m_vXPosRel;
    m_vYPosRelVisible = m_vYPosRel;
    m_vXPosAbsParent = 0.0f;
    m_vYPosAbsParent = 0.0f;
    m_bStopFocus = false;
    m_bClickThrough = false;
    m_bIsFocussable = true;
    m_bIsGrayedOut = false;
    m_bIsInvisible = false;
    m_bIsDisabled = false;
    m_bMarkedForInvalidation = false;
    m_bDrawSnapshot = false;
    m_uiBitmapID = 0;
    m_ubAlpha = 255;
    m_pkDataPoolConnector = nullptr;
    m_kXMLTag = "GUIObject";

    // Only an object with an ID registers with the data pool.
    NotifyOfCreation();
    if (pkParent != nullptr)
    {
        // Attached last, after every field has its starting value.
        pkParent->AddObject(this);
    }
}

CGUIObject::~CGUIObject()
{
    // From here to the end of the destructor, IsBeingDestroyed reports this object and every
    // descendant, including during the notifications below.
    const CDestructionMark kMark(this);
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();

    if (m_pkBehaviour != nullptr)
    {
        // The behaviour hears of the deletion first, while the object is still linked everywhere.
        m_pkBehaviour->OnDelete();
    }
    if (rkManager.HasEventHandler())
    {
        rkManager.GetEventHandler().NotifyOfDestruction(this);
    }
    if (CGUI::IsCreated())
    {
        CGUI& rkRoot = CGUI::GetInstance();
        // The root is not told of its own destruction.
        if (static_cast<CGUIObject*>(&rkRoot) != this)
        {
            rkRoot.NotifyOfDestruction(this);
        }
    }
    CSafeGUIObjectPtr::NotifyOfDestruction(this);
    CGUITransitionBase::NotifyOfDestruction(this);
    if (rkManager.HasTimer())
    {
        CGUITimer& rkTimer = rkManager.GetTimer();
        CGUIAnimatable* pkAnimatable = this;
        // Registrations are removed one at a time until the timer reports none left.
        while (rkTimer.IsAnimating(pkAnimatable))
        {
            rkTimer.RemoveAnimationCallback(pkAnimatable);
        }
    }
    if (rkManager.HasAnimationHandler())
    {
        rkManager.GetAnimationHandler().NotifyOfDestruction(this);
    }
    if (m_pkParentObject != nullptr)
    {
        m_pkParentObject->RemoveObject(this);
    }
    // Objects the graphics wrapper owns itself die after it has left the
    // component manager: with no wrapper there is nothing to redraw.
    if (rkManager.HasGfxWrap())
    {
        InvalidateArea();
    }
    if (m_pkBehaviour != nullptr)
    {
        // The behaviour is unlinked but not deleted; the layouter, below, is deleted.
        m_pkBehaviour->SetObject(nullptr);
    }
    if (m_pkLayouter != nullptr)
    {
        CGUILayouter* pkLayouter = m_pkLayouter;
        delete pkLayouter;
        m_pkLayouter = nullptr;
    }
    if (rkManager.HasGfxWrap())
    {
        // Any bitmap planes the wrapper keeps for this object are dropped.
        rkManager.GetGfxWrap().DeleteBitmapPlanes(this);
    }
    // Its base destructors undo every link to data pool entries.
    delete m_pkDataPoolConnector;
    m_pkDataPoolConnector = nullptr;
}

// ---------------------------------------------------------------------------
// Geometry

void CGUIObject::SetRelXPos(const float& vX)
{
    // Each of the four setters stores through ChangeGeometry, naming the edge that moved for the
    // layouter.
    ChangeGeometry(m_vXPosRel, vX, m_pkLayouter, CGUILayouter::CHANGED_RELXPOS);
}

void CGUIObject::SetRelYPos(const float& vY)
{
    ChangeGeometry(m_vYPosRel, vY, m_pkLayouter, CGUILayouter::CHANGED_RELYPOS);
}

void CGUIObject::SetWidth(const float& vWidth)
{
    ChangeGeometry(m_vWidth, vWidth, m_pkLayouter, CGUILayouter::CHANGED_WIDTH);
}

void CGUIObject::SetHeight(const float& vHeight)
{
    ChangeGeometry(m_vHeight, vHeight, m_pkLayouter, CGUILayouter::CHANGED_HEIGHT);
}

float CGUIObject::GetCurrentAbsXPos() const
{
    return CGUILayoutHelper::GetCurrentAbsXPos(this);
}

float CGUIObject::GetCurrentAbsYPos() const
{
    return CGUILayoutHelper::GetCurrentAbsYPos(this);
}

CGUIRect CGUIObject::GetCurrentAbsRect() const
{
    return CGUILayoutHelper::GetCurrentAbsRect(this);
}

// This is the gap between the object's right edge and the parent's width, in the parent's
// coordinates. For a parent 200 wide and an object at x 50 with width 100, it is 50; it turns
// negative when the object sticks out. Without a parent the result is 0.
float CGUIObject::GetDistanceRight() const
{
    if (m_pkParentObject == nullptr)
    {
        return 0.0f;
    }
    return m_pkParentObject->m_vWidth - (m_vXPosRel + m_vWidth);
}

// Same as GetDistanceRight, vertically.
float CGUIObject::GetDistanceBottom() const
{
    if (m_pkParentObject == nullptr)
    {
        return 0.0f;
    }
    return m_pkParentObject->m_vHeight - (m_vYPosRel + m_vHeight);
}

void CGUIObject::SetNeighborIDs(const ObjectHandle_t& eLeft, const ObjectHandle_t& eRight,
                                const ObjectHandle_t& eTop, const ObjectHandle_t& eBottom)
{
    m_eNeighborLeftID = eLeft;
    m_eNeighborRightID = eRight;
    m_eNeighborTopID = eTop;
    m_eNeighborBottomID = eBottom;
}

void CGUIObject::SetAlpha(unsigned char ubAlpha)
{
    // Redraws even when the alpha is unchanged.
    m_ubAlpha = ubAlpha;
    InvalidateArea();
}

// ---------------------------------------------------------------------------
// Tree

void CGUIObject::SetParent(CGUICompositeObject* pkParent)
{
    // Re-attaching to the current parent does nothing.
    if (pkParent == m_pkParentObject)
    {
        return;
    }
    // Refuses to become a child of its own direct parent.
    if ((pkParent != nullptr) && (pkParent->m_pkParentObject == this))
    {
        return;
    }
    if (pkParent != nullptr)
    {
        // Attaching goes through the new parent's AddObject; detaching goes straight to
        // SetParentInternal.
        pkParent->AddObject(this);
    }
    else
    {
        SetParentInternal(nullptr);
    }
}

void CGUIObject::SetParentInternal(CGUICompositeObject* pkParent)
{
    // The old area is invalidated while the object still sits there.
    InvalidateArea();
    if (m_pkParentObject != nullptr)
    {
        CGUICompositeObject* pkOldParent = m_pkParentObject;
        // The link is cleared before RemoveObject, so anything RemoveObject calls back on already
        // sees the object detached.
        m_pkParentObject = nullptr;
        pkOldParent->RemoveObject(this);
    }
    m_pkParentObject = pkParent;
    if (m_pkLayouter != nullptr)
    {
        // A full relayout fits the object to its new parent.
        m_pkLayouter->DoLayout(CGUILayouter::CHANGED_EDGE_ALL);
    }
    // Invalidates the area at the new place.
    InvalidateArea();
}

void CGUIObject::NotifyOfCreation()
{
    if (m_eID != NO_HANDLE)
    {
        CGUIDataPool::NotifyOfCreation(this);
    }
}

bool CGUIObject::IsDescendantOf(const CGUIObject* pAncestor) const
{
    // Only a composite can be an ancestor. The walk starts at the parent, so an object is not its
    // own descendant.
    if ((pAncestor == nullptr) || !pAncestor->IsCompositeObject())
    {
        return false;
    }
    for (const CGUIObject* pkObj = m_pkParentObject; pkObj != nullptr; pkObj = pkObj->m_pkParentObject)
    {
        if (pkObj == pAncestor)
        {
            return true;
        }
    }
    return false;
}

CGUIObject* CGUIObject::GetObjectByID(const ObjectHandle_t& eID, const bool& bOnlyVisible)
{
    // A composite searches its subtree. A leaf matches only its own ID, never NO_HANDLE, and
    // bOnlyVisible checks only its own flag.
    if (IsCompositeObject())
    {
        return static_cast<CGUICompositeObject*>(this)->GetObjectByID(eID, bOnlyVisible);
    }
    if ((eID != NO_HANDLE) && (eID == m_eID) && (!bOnlyVisible || !m_bIsInvisible))
    {
        return this;
    }
    return nullptr;
}

void CGUIObject::SetBehaviour(CGUIBehaviourDecorator* pkBehaviour)
{
    if (pkBehaviour == m_pkBehaviour)
    {
        return;
    }
    // The new behaviour is stored before the old one is unlinked. The old one is unlinked only
    // while it still points at this object, and is never deleted here.
    CGUIBehaviourDecorator* pkOld = m_pkBehaviour;
    m_pkBehaviour = pkBehaviour;
    if ((pkOld != nullptr) && (pkOld->GetAssociatedObject() == this))
    {
        pkOld->SetObject(nullptr);
    }
    if (pkBehaviour != nullptr)
    {
        pkBehaviour->SetObject(this);
    }
}

void CGUIObject::SetLayouter(CGUILayouter* pkLayouter)
{
    if (pkLayouter == m_pkLayouter)
    {
        return;
    }
    CGUILayouter* pkOld = m_pkLayouter;
    m_pkLayouter = pkLayouter;
    // A layouter taken from another object is re-associated first, so when that object's
    // SetLayouter(nullptr) runs, it finds its old layouter bound to this object and does not
    // delete it.
    if (pkLayouter != nullptr)
    {
        CGUIObject* pkPreviousObject = pkLayouter->GetAssociatedObject();
        pkLayouter->SetAssociatedObject(this);
        if ((pkPreviousObject != nullptr) && (pkPreviousObject != this))
        {
            pkPreviousObject->SetLayouter(nullptr);
        }
    }
    // The replaced layouter is deleted only while it is still bound to this object, that is, while
    // this object owns it.
    if ((pkOld != nullptr) && (pkOld->GetAssociatedObject() == this))
    {
        delete pkOld;
    }
}

void CGUIObject::RefreshLayout(CGUILayouter::eMovedEdges_t eMovedEdges)
{
    if (m_pkLayouter != nullptr)
    {
        m_pkLayouter->DoLayout(eMovedEdges);
    }
}

// ---------------------------------------------------------------------------
// State

bool CGUIObject::IsHighlightable() const
{
    // Checks only the object's own flags; IsClickable also looks at the ancestors and at a modal
    // dialog.
    return !m_bIsGrayedOut && !m_bIsInvisible && !m_bIsDisabled;
}

bool CGUIObject::IsCompositeObject() const
{
    return false;
}

bool CGUIObject::IsClickable() const
{
    if (m_bIsGrayedOut || m_bIsInvisible || m_bIsDisabled)
    {
        return false;
    }
    // Only an invisible ancestor blocks clicks; a grayed-out or disabled ancestor does not.
    for (const CGUIObject* pkObj = m_pkParentObject; pkObj != nullptr; pkObj = pkObj->m_pkParentObject)
    {
        if (pkObj->m_bIsInvisible)
        {
            return false;
        }
    }
    return EventHandler().IsWithinModalDialogIfAny(this);
}

bool CGUIObject::IsDragable() const
{
    return IsClickable();
}

bool CGUIObject::IsFocussable() const
{
    return IsClickable() && m_bIsFocussable;
}

bool CGUIObject::IsFocussed() const
{
    return EventHandler().GetFocussedObject() == this;
}

bool CGUIObject::IsHighlighted() const
{
    return EventHandler().GetHighlightedObject() == this;
}

bool CGUIObject::IsPressed() const
{
    return EventHandler().GetPressedObject() == this;
}

namespace
{
// Takes the focus away; false when a focus handler destroyed the object on the
// way, which the caller must then leave alone.
bool LoseFocusAndSurvive(CGUIObject* pkObject)
{
    // The destructor notifies CSafeGUIObjectPtr, so a null get() afterwards means a focus handler
    // destroyed the object.
    CSafeGUIObjectPtr kObject(pkObject);
    EventHandler().FocusLost();
    return kObject.get() != nullptr;
}
} // namespace

void CGUIObject::SetInvisible(const bool& bInvisible)
{
    if (bInvisible && !m_bIsInvisible)
    {
        CGUIObject* pkFocussed = EventHandler().GetFocussedObject();
        // The focus leaves first when it is on this object or inside this composite.
        if ((pkFocussed != nullptr) &&
            ((pkFocussed == this) || (IsCompositeObject() && pkFocussed->IsDescendantOf(this))) &&
            !LoseFocusAndSurvive(this))
        {
            return;
        }
    }
    // Checked after the focus step, since focus handlers may already have changed the flag.
    if (m_bIsInvisible == bInvisible)
    {
        return;
    }
    // Hiding: the first call redraws the old area and the second returns early because the object
    // is now invisible. Showing: the first returns early and the second draws.
    InvalidateArea();
    m_bIsInvisible = bInvisible;
    InvalidateArea();
    // The behaviour is told after the flag changes.
    if (m_pkBehaviour != nullptr)
    {
        if (bInvisible)
        {
            m_pkBehaviour->OnHide();
        }
        else
        {
            m_pkBehaviour->OnShow();
        }
    }
}

void CGUIObject::SetGrayedOut(const bool& bGrayOut)
{
    if (bGrayOut && !m_bIsGrayedOut && IsFocussed() && !LoseFocusAndSurvive(this))
    {
        return;
    }
    if (m_bIsGrayedOut == bGrayOut)
    {
        return;
    }
    // A highlight is taken away before the object grays out.
    if (bGrayOut && IsHighlighted())
    {
        EventHandler().SetHighlightedObject(nullptr);
    }
    m_bIsGrayedOut = bGrayOut;
    InvalidateArea();
}

void CGUIObject::SetDisabled(const bool& bDisabled)
{
    if (bDisabled && !m_bIsDisabled && IsFocussed() && !LoseFocusAndSurvive(this))
    {
        return;
    }
    // The flag is stored with no redraw of its own; only a highlighted object is redrawn, after
    // its highlight is cleared.
    if (bDisabled && IsHighlighted())
    {
        EventHandler().SetHighlightedObject(nullptr);
        InvalidateArea();
    }
    m_bIsDisabled = bDisabled;
}

void CGUIObject::SetFocussable(const bool& bFocussable)
{
    if (!bFocussable && m_bIsFocussable && IsFocussed() && !LoseFocusAndSurvive(this))
    {
        return;
    }
    m_bIsFocussable = bFocussable;
}

bool CGUIObject::RequestFocus()
{
    // An object whose destruction has begun neither takes the focus nor keeps
    // it from another: a focus search that a destruction sets off (a modal
    // dialog released) passes over what is going and ends on what stays.
    if (!IsFocussable() || IsBeingDestroyed(this))
    {
        return false;
    }
    CGUIEventHandler& rkHandler = EventHandler();
    CGUIObject* pkFocussed = rkHandler.GetFocussedObject();
    if (pkFocussed == this)
    {
        return true;
    }
    // The current holder may keep the focus through ClaimFocus, which asks up its parent chain; a
    // holder that is being destroyed is not asked.
    if ((pkFocussed != nullptr) && !IsBeingDestroyed(pkFocussed) && pkFocussed->ClaimFocus())
    {
        return false;
    }
    rkHandler.SetFocussedObject(this);
    return true;
}

bool CGUIObject::ClaimFocus()
{
    // The base hands the decision to the parent, so the focus passes unless a parent's override
    // claims it; a parentless object never claims it.
    if (m_pkParentObject == nullptr)
    {
        return false;
    }
    return m_pkParentObject->ClaimFocus();
}

bool CGUIObject::FocusAny()
{
    // A leaf has no children to search, so it only asks for itself.
    return RequestFocus();
}

bool CGUIObject::SetValue(const CGUIValue& kValue)
{
    // The data pool entries bound to the object observe its connector.
    NotifyValueObservers(kValue, 0, 0);
    // The base stores nothing and reports false.
    return false;
}

void CGUIObject::AddValueObserver(CGUIObserver* pkObserver)
{
    CDataPoolConnector* pkConnector = GetDataPoolConnector();
    if (pkConnector == nullptr)
    {
        // The connector is null when it could not be allocated; the caller learns of it through
        // the exception.
        throw CGUIException();
    }
    pkConnector->AddObserver(pkObserver);
    // A registration the heap could not record is not made: the caller is
    // told, as for a connector that could not be made.
    if ((pkObserver != nullptr) && !pkConnector->GetObserverList().Contains(pkObserver))
    {
        throw CGUIException();
    }
}

void CGUIObject::RemoveValueObserver(CGUIObserver* pkObserver)
{
    // Never creates a connector just to remove an observer.
    if (m_pkDataPoolConnector != nullptr)
    {
        m_pkDataPoolConnector->RemoveObserver(pkObserver);
    }
}

void CGUIObject::NotifyValueObservers(const CGUIValue& kValue, unsigned int uiX, unsigned int uiY)
{
    if (m_pkDataPoolConnector != nullptr)
    {
        m_pkDataPoolConnector->NotifyObservers(kValue, this, uiX, uiY);
    }
}

bool CGUIObject::SetValue(CDataPoolEntry& kEntry)
{
    // Only element (0, 0) of the entry is used.
    return SetValue(kEntry.Get(0, 0));
}

CDataPoolConnector* CGUIObject::GetDataPoolConnector()
{
    if (m_pkDataPoolConnector == nullptr)
    {
        // Null while the heap cannot hold it; a later call tries again.
        m_pkDataPoolConnector = new (std::nothrow) CDataPoolConnector(this);
    }
    return m_pkDataPoolConnector;
}

// ---------------------------------------------------------------------------
// Invalidation and drawing

bool CGUIObject::CalculateInvalidatedRect(CGUIRect& rRect) const
{
    // Returns true when nothing should be invalidated. The root itself always gets false without
    // clipping.
    const bool bRootExists = CGUI::IsCreated();
    const CGUIObject* pkRoot = bRootExists ? static_cast<const CGUIObject*>(&CGUI::GetInstance()) : nullptr;
    if (bRootExists && (pkRoot == this))
    {
        return false;
    }
    const CGUIObject* pkTop = this;
    // The rectangle is clipped by each ancestor in turn. An invisible ancestor ends with true.
    // Otherwise the result is true only when a root exists and the chain does not reach it, for
    // example for an object not yet attached. A button in a visible panel under the root is
    // clipped to both and returns false.
    for (const CGUIObject* pkObj = m_pkParentObject; pkObj != nullptr; pkObj = pkObj->m_pkParentObject)
    {
        rRect.InterSect(pkObj->GetAbsRect());
        if (pkObj->m_bIsInvisible)
        {
            return true;
        }
        pkTop = pkObj;
    }
    return bRootExists && (pkTop != pkRoot);
}

void CGUIObject::InvalidateArea()
{
    if (m_bIsInvisible)
    {
        return;
    }
    CGUIRect kRect = GetAbsRect();
    if (CalculateInvalidatedRect(kRect))
    {
        return;
    }
    // The mark makes UpdateInvalidation invalidate once more after it copies the geometry.
    m_bMarkedForInvalidation = true;
    GfxWrap().InvalidateRect(kRect);
}

void CGUIObject::UpdateInvalidation()
{
    if (m_pkParentObject != nullptr)
    {
        // The parent's absolute position is cached for the visible geometry; a parentless object
        // counts from 0, 0.
        m_vXPosAbsParent = m_pkParentObject->GetAbsXPos();
        m_vYPosAbsParent = m_pkParentObject->GetAbsYPos();
    }
    else
    {
        m_vXPosAbsParent = 0.0f;
        m_vYPosAbsParent = 0.0f;
    }
    m_vWidthVisible = m_vWidth;
    m_vHeightVisible = m_vHeight;
    m_vXPosRelVisible = m_vXPosRel;
    m_vYPosRelVisible = m_vYPosRel;
    if (m_bMarkedForInvalidation)
    {
        InvalidateArea();
        // The mark is cleared after the call, since InvalidateArea sets it again.
        m_bMarkedForInvalidation = false;
    }
}

CGUIObject* CGUIObject::FindObject(const float& vX, const float& vY)
{
    // Invisible and click-through objects are never hit, and an empty rectangle never matches; a
    // leaf returns only itself.
    if (m_bIsInvisible || m_bClickThrough)
    {
        return nullptr;
    }
    const CGUIRect kRect = GetAbsRect();
    if (!kRect.IsComprehensive())
    {
        return nullptr;
    }
    if (kRect.IsInside(vX, vY))
    {
        return this;
    }
    return nullptr;
}

void CGUIObject::HandleDraw(const CGUIRect& kClipRect)
{
    CGUIRect kRect = GetAbsRect();
    // The object is skipped when invisible, when its clipped rectangle is empty, or when that
    // rectangle misses the invalidated region.
    if (m_bIsInvisible)
    {
        return;
    }
    kRect.InterSect(kClipRect);
    if (!kRect.IsComprehensive())
    {
        return;
    }
    CGfxWrap& rkGfx = GfxWrap();
    if (!kRect.Overlaps(rkGfx.GetInvalidatedRect()))
    {
        return;
    }
    rkGfx.SetCliprect(kRect);
    // The global alpha is saved and restored around the draw, so this object's alpha does not
    // carry over to the objects drawn after it.
    const unsigned char ubSavedAlpha = rkGfx.GetGlobalAlpha();
    rkGfx.UpdateGlobalAlpha(m_ubAlpha);
    if (m_bDrawSnapshot)
    {
        DoDrawSnapshot();
    }
    else
    {
        DoDraw();
    }
    rkGfx.SetGlobalAlpha(ubSavedAlpha);
}

bool CGUIObject::DoDraw()
{
    // The base draws nothing and reports false.
    return false;
}

bool CGUIObject::DoDrawSnapshot()
{
    CGfxWrap& rkGfx = GfxWrap();
    // The foreground is set to white at the current global alpha before the plane is drawn.
    rkGfx.SetForegroundColorImpl(255, 255, 255, rkGfx.ApplyGlobalAlpha(255));
    rkGfx.GetBitmapPlane(m_uiBitmapID).DoDraw();
    return true;
}

bool CGUIObject::CreateBitmapPlane()
{
    // Returns false when a plane already exists. The plane takes the size at the time of this
    // call.
    if (m_uiBitmapID != 0)
    {
        return false;
    }
    m_uiBitmapID = GfxWrap().CreateBitmapPlane(*this, m_vWidth, m_vHeight);
    return true;
}

void CGUIObject::EnableSnapshotDrawing()
{
    m_bDrawSnapshot = true;
    CreateBitmapPlane();
}

void CGUIObject::DisableSnapshotDrawing(bool bDeleteSnapshot)
{
    m_bDrawSnapshot = false;
    // The plane is kept unless bDeleteSnapshot asks for it to go; ID 0 means none is held.
    if (bDeleteSnapshot && (m_uiBitmapID != 0))
    {
        GfxWrap().DeleteBitmapPlane(m_uiBitmapID);
        m_uiBitmapID = 0;
    }
}

CGUIBitmapPlane* CGUIObject::GetBitmapPlane() const
{
    return &GfxWrap().GetBitmapPlane(m_uiBitmapID);
}

void CGUIObject::RenderToBitmap(unsigned int uiBitmapID, float vXOffset, float vYOffset)
{
    const bool bWasInvisible = m_bIsInvisible;
    // The handler told of the show may delete the object: nothing is drawn
    // then, and nothing of it touched.
    const CSafeGUIObjectPtr kSelf(this);
    SetInvisible(false);
    if (kSelf.get() == nullptr)
    {
        return;
    }

    // Snapshot mode is switched off for the render, so the object draws itself and not its old
    // snapshot.
    const bool bDrawSnapshot = m_bDrawSnapshot;
    m_bDrawSnapshot = false;
    CGUICompositeObject* pkParent = m_pkParentObject;
    const float vXPos = m_vXPosRel;
    const float vYPos = m_vYPosRel;
    // Without a parent, the object's absolute position is the offset: offset (0, 0) draws at the
    // plane's origin.
    m_pkParentObject = nullptr;
    m_vXPosRel = vXOffset;
    m_vYPosRel = vYOffset;
    const bool bMarked = m_bMarkedForInvalidation;
    // The mark is held back so the temporary placement does not invalidate the screen.
    m_bMarkedForInvalidation = false;

    if (IsCompositeObject())
    {
        static_cast<CGUICompositeObject*>(this)->UpdateInvalidation();
    }
    else
    {
        UpdateInvalidation();
    }

    CGfxWrap& rkGfx = GfxWrap();
    // The current render target is saved and restored around the drawing; the clip is the whole
    // plane.
    const GUIBitmapPlaneID_t uiOldTarget = rkGfx.GetUsedRenderBitmapID();
    rkGfx.DrawToBitmap(uiBitmapID);
    CGUIBitmapPlane& rkPlane = rkGfx.GetBitmapPlane(uiBitmapID);
    HandleDraw(CGUIRect(0.0f, 0.0f, rkPlane.GetWidth(), rkPlane.GetHeight()));

    m_bDrawSnapshot = bDrawSnapshot;
    rkGfx.DrawToBitmap(uiOldTarget);

    // The real parent and position come back, and the visible geometry is brought up to date with
    // them.
    m_pkParentObject = pkParent;
    m_vXPosRel = vXPos;
    m_vYPosRel = vYPos;
    if (IsCompositeObject())
    {
        static_cast<CGUICompositeObject*>(this)->UpdateInvalidation();
    }
    else
    {
        UpdateInvalidation();
    }
    m_bMarkedForInvalidation = bMarked;
    // Hides the object again when it was hidden before the render.
    SetInvisible(bWasInvisible);
}

void CGUIObject::CreateSnapshot(unsigned int uiBackColor)
{
    CreateBitmapPlane();
    CGfxWrap& rkGfx = GfxWrap();
    const GUIBitmapPlaneID_t uiOldTarget = rkGfx.GetUsedRenderBitmapID();
    rkGfx.DrawToBitmap(m_uiBitmapID);
    // The colour is split into bytes: bits 16–23, 8–15 and 0–7 are passed first and the top byte
    // last, so 0x80FF0000 gives 255, 0, 0, 128.
    rkGfx.GetBitmapPlane(m_uiBitmapID)
        .Clear(static_cast<unsigned char>((uiBackColor >> 16) & 0xFF),
               static_cast<unsigned char>((uiBackColor >> 8) & 0xFF), static_cast<unsigned char>(uiBackColor & 0xFF),
               static_cast<unsigned char>((uiBackColor >> 24) & 0xFF));
    const CSafeGUIObjectPtr kSelf(this);
    RenderToBitmap(m_uiBitmapID, 0.0f, 0.0f);
    // An object that the show deleted took its plane with it, and the drawing
    // went back to the screen.
    if ((kSelf.get() != nullptr) || (uiOldTarget != rkGfx.GetUsedRenderBitmapID()))
    {
        rkGfx.DrawToBitmap(uiOldTarget);
    }
}

// ---------------------------------------------------------------------------
// Streaming

void CGUIObject::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_OBJECT, OBJECT_CLASS_VERSION);
    rkWriter.WriteCommentTag("GUIObject");
    // The field order must match ReadFromStream; alpha before the neighbour block is the order it
    // reads for versions above 5.
    rkWriter.WriteFloat(m_vXPosRel, XMLTAG_XPOS);
    rkWriter.WriteFloat(m_vYPosRel, XMLTAG_YPOS);
    rkWriter.WriteFloat(m_vWidth, XMLTAG_WIDTH);
    rkWriter.WriteFloat(m_vHeight, XMLTAG_HEIGHT);
    rkWriter.WriteObjectID(m_eID, XMLTAG_OBJECTID);
    rkWriter.WriteBool(m_bIsFocussable, XMLTAG_FOCUSSABLE);
    rkWriter.WriteBool(m_bIsInvisible, XMLTAG_INVISIBLE);
    rkWriter.WriteBool(m_bIsGrayedOut, XMLTAG_GRAYEDOUT);
    rkWriter.WriteBool(m_bIsDisabled, XMLTAG_DISABLED);
    rkWriter.WriteBool(m_bClickThrough, XMLTAG_CLICKTHROUGH);
    rkWriter.WriteUByte(m_ubAlpha, XMLTAG_ALPHA);
    // The four neighbour IDs are written only when at least one is set, behind a flag that says
    // whether they follow.
    const bool bOverridden = (m_eNeighborRightID != NO_HANDLE) || (m_eNeighborLeftID != NO_HANDLE) ||
                             (m_eNeighborTopID != NO_HANDLE) || (m_eNeighborBottomID != NO_HANDLE);
    rkWriter.WriteBool(bOverridden, XMLTAG_OVERRIDDENNEIGHBORS);
    if (bOverridden)
    {
        rkWriter.WriteObjectID(m_eNeighborRightID, "NeighborRight");
        rkWriter.WriteObjectID(m_eNeighborLeftID, "NeighborLeft");
        rkWriter.WriteObjectID(m_eNeighborTopID, "NeighborTop");
        rkWriter.WriteObjectID(m_eNeighborBottomID, "NeighborBottom");
    }
    rkWriter.WriteBehaviourToFile(m_pkBehaviour);
    rkWriter.WriteLayouterToFile(m_pkLayouter);
    rkWriter.WriteCommentTag("/GUIObject");
    WriteStreamingFooter(bWriteClassID);
}

void CGUIObject::ReadNeighbors()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // When the flag is false, the neighbour fields keep the values they already had.
    if (rkReader.ReadBool(XMLTAG_OVERRIDDENNEIGHBORS))
    {
        m_eNeighborRightID = rkReader.ReadObjectID("NeighborRight");
        m_eNeighborLeftID = rkReader.ReadObjectID("NeighborLeft");
        m_eNeighborTopID = rkReader.ReadObjectID("NeighborTop");
        m_eNeighborBottomID = rkReader.ReadObjectID("NeighborBottom");
    }
}

void CGUIObject::ReadFromStream()
{
    // The old behaviour is unlinked and the old layouter deleted before the new ones are read.
    if (m_pkBehaviour != nullptr)
    {
        m_pkBehaviour->SetObject(nullptr);
    }
    if (m_pkLayouter != nullptr)
    {
        CGUILayouter* pkLayouter = m_pkLayouter;
        delete pkLayouter;
        m_pkLayouter = nullptr;
    }

    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(OBJECT_CLASS_VERSION, OBJECT_CLASS_MIN_VERSION);
    if (uiVersion >= 4)
    {
        rkReader.DeleteCommentTag("GUIObject");
    }
    // A non-finite value becomes 0, and each visible copy takes the read value so the first redraw
    // uses it.
    m_vXPosRel = FiniteOrZero(rkReader.ReadFloat(XMLTAG_XPOS));
    m_vXPosRelVisible = m_vXPosRel;
    m_vYPosRel = FiniteOrZero(rkReader.ReadFloat(XMLTAG_YPOS));
    m_vYPosRelVisible = m_vYPosRel;
    m_vWidth = FiniteOrZero(rkReader.ReadFloat(XMLTAG_WIDTH));
    m_vWidthVisible = m_vWidth;
    m_vHeight = FiniteOrZero(rkReader.ReadFloat(XMLTAG_HEIGHT));
    m_vHeightVisible = m_vHeight;
    m_eID = rkReader.ReadObjectID(XMLTAG_OBJECTID);
    m_bIsFocussable = rkReader.ReadBool(XMLTAG_FOCUSSABLE);
    m_bIsInvisible = rkReader.ReadBool(XMLTAG_INVISIBLE);
    m_bIsGrayedOut = rkReader.ReadBool(XMLTAG_GRAYEDOUT);
    m_bIsDisabled = rkReader.ReadBool(XMLTAG_DISABLED);
    // Records before version 3 carry no click-through flag; the current value stays.
    if (uiVersion >= 3)
    {
        m_bClickThrough = rkReader.ReadBool(XMLTAG_CLICKTHROUGH);
    }

    // Versions 5 and below put the neighbours before alpha. Version 5 stores alpha as a byte,
    // versions 2–4 as an int cut to its low 8 bits (300 gives 44), and version 1 has none, so the
    // alpha stays.
    if (uiVersion <= 5)
    {
        ReadNeighbors();
        if (uiVersion >= 5)
        {
            m_ubAlpha = rkReader.ReadUByte(XMLTAG_ALPHA);
        }
        else if (uiVersion >= 2)
        {
            m_ubAlpha = static_cast<unsigned char>(rkReader.ReadInt(XMLTAG_ALPHA));
        }
    }
    else
    {
        m_ubAlpha = rkReader.ReadUByte(XMLTAG_ALPHA);
        ReadNeighbors();
    }
    CGUIFactoryManager& rkFactoryManager = CGUIComponentManager::GetInstance().GetFactoryManager();
    CGUIBehaviourDecorator* pkBehaviour = rkFactoryManager.LoadBehaviourFromStream();
    if (pkBehaviour != nullptr)
    {
        pkBehaviour->SetObject(this);
    }
    CGUILayouter* pkLayouter = rkFactoryManager.LoadLayouterFromStream();
    if (pkLayouter != nullptr)
    {
        pkLayouter->SetAssociatedObject(this);
        // A loaded layouter is bound and lays out the object at once, against the geometry just
        // read.
        pkLayouter->DoLayout(CGUILayouter::CHANGED_EDGE_ALL);
    }

    if (uiVersion >= 4)
    {
        rkReader.DeleteCommentTag("/GUIObject");
    }
    if (m_pkBehaviour != nullptr)
    {
        m_pkBehaviour->OnCreate();
    }
    InvalidateArea();
}

// ---------------------------------------------------------------------------
// Focus traversal

void CGUIObject::ResetFocusTraversal()
{
    // Clears both traversal markers.
    ms_pkFocusTerminatingObj = nullptr;
    ms_pkFirstRequestedObj = nullptr;
}

namespace
{
// The run-time type name of an object for the log, demangled.
Vok_String TypeName(const CGUIObject* pkObject)
{
    const char* pcName = typeid(*pkObject).name();
    if (*pcName == '*')
    {
        ++pcName;
    }
    int iStatus = 0;
    // __cxa_demangle allocates with malloc, hence std::free. On failure the raw name is used, and
    // free of a null pointer does nothing.
    char* pcDemangled = abi::__cxa_demangle(pcName, nullptr, nullptr, &iStatus);
    Vok_String kName((iStatus == 0) && (pcDemangled != nullptr) ? pcDemangled : pcName);
    std::free(pcDemangled);
    return kName;
}
} // namespace

CGUIObject::FocusTry_t CGUIObject::TryFocus(CGUIObject* pObj, const char* pcCaller)
{
    if (EventHandler().GetFocussedObject() == pObj)
    {
        // The object that already has the focus counts as refused, so the traversal moves on past
        // it.
        return FOCUS_TRY_REFUSED;
    }
    // The first candidate of a run is remembered; meeting it again means the run went all the way
    // round, and it gives up.
    if (ms_pkFirstRequestedObj == nullptr)
    {
        ms_pkFirstRequestedObj = pObj;
    }
    else if (ms_pkFirstRequestedObj == pObj)
    {
        return FOCUS_TRY_GIVE_UP;
    }
    Vok_String kMessage(pcCaller);
    kMessage += "Calling RequestFocus() on object #";
    kMessage += Vok_String(static_cast<Vok_Int>(pObj->GetID()));
    kMessage += " (";
    kMessage += TypeName(pObj);
    kMessage += ").\n";
    CGUITrace::Log("DEBUG: ", kMessage, ckSourceFile, Vok_String(__LINE__));
    return pObj->RequestFocus() ? FOCUS_TRY_TOOK : FOCUS_TRY_REFUSED;
}

const CGUIObject* CGUIObject::FindFocusTerminatingObject() const
{
    for (const CGUIObject* pkObj = this; (pkObj != nullptr) && (pkObj->m_pkParentObject != nullptr);
         pkObj = pkObj->m_pkParentObject)
    {
        if (pkObj->m_bStopFocus ||
            (pkObj->IsCompositeObject() && static_cast<const CGUICompositeObject*>(pkObj)->CanBeCyclicFocussed()))
        {
            return pkObj;
        }
    }
    return nullptr;
}

bool CGUIObject::StartFocusTraversal(bool bForward)
{
    const bool bComposite = IsCompositeObject();
    // A new run forgets the previous run's first candidate.
    ms_pkFirstRequestedObj = nullptr;

    CGUIEventHandler& rkHandler = EventHandler();
    CGUIObject* pkFocussed = rkHandler.GetFocussedObject();
    // Nothing is focussed, so the root picks any object.
    if (pkFocussed == nullptr)
    {
        return CGUI::GetInstance().FocusAny();
    }
    // Only the focussed object may start a run with default parameters; any other caller is logged
    // and refused.
    if (pkFocussed != this)
    {
        Vok_String kMessage(bComposite ? "CGUICompositeObject::" : "CGUIObject::");
        kMessage += bForward ? "FocusNext" : "FocusPrevious";
        kMessage += ": Warning, called with default parameters on unfocussed object. This offences against "
                    "our calling convention.\n";
        CGUITrace::Log("DEBUG: ", kMessage, ckSourceFile, Vok_String(__LINE__));
        return false;
    }
    // A parentless leaf has nowhere to go. It drops the focus when it can no longer hold it.
    if (!bComposite && (m_pkParentObject == nullptr))
    {
        if (!IsFocussable())
        {
            rkHandler.FocusLost();
        }
        return false;
    }
    ms_pkFocusTerminatingObj = FindFocusTerminatingObject();
    if (bComposite)
    {
        CGUICompositeObject* pkThis = static_cast<CGUICompositeObject*>(this);
        // A composite with children starts with its first child going forward or its last child
        // going back.
        if (pkThis->GetNumberOfChildren() != 0)
        {
            return bForward ? FocusNextDown() : FocusPreviousDown();
        }
        if (m_pkParentObject == nullptr)
        {
            if (!IsFocussable())
            {
                rkHandler.FocusLost();
            }
            return false;
        }
        // A childless composite that cycles the focus keeps it.
        if (pkThis->CanBeCyclicFocussed())
        {
            return false;
        }
    }
    if (m_bStopFocus)
    {
        return false;
    }
    // Otherwise the parent moves on past this object, with its subtree marked as done.
    return bForward ? m_pkParentObject->FocusNext(this, true) : m_pkParentObject->FocusPrevious(this, true);
}

bool CGUIObject::ContinueFocusTraversal(bool bForward)
{
    // The parent offers this object the focus as the next candidate.
    const FocusTry_t eTry = TryFocus(this, bForward ? "CGUIObject::FocusNext: " : "CGUIObject::FocusPrevious: ");
    if (eTry == FOCUS_TRY_TOOK)
    {
        return true;
    }
    // The run ends on give-up, at a parentless object, or at the terminating object when that
    // object stops the focus; otherwise the parent continues past this one.
    if ((eTry == FOCUS_TRY_GIVE_UP) || (m_pkParentObject == nullptr) ||
        ((ms_pkFocusTerminatingObj == this) && m_bStopFocus))
    {
        return false;
    }
    return bForward ? m_pkParentObject->FocusNext(this, true) : m_pkParentObject->FocusPrevious(this, true);
}

bool CGUIObject::EnterFocusTraversal(bool bForward)
{
    if (IsCompositeObject())
    {
        CGUICompositeObject* pkThis = static_cast<CGUICompositeObject*>(this);
        const unsigned int uiCount = pkThis->GetNumberOfChildren();
        if (uiCount != 0)
        {
            // A composite hands the run to its first child going forward, or its last child going
            // back.
            CGUIObject* pkChild = pkThis->GetChild(bForward ? 0 : uiCount - 1);
            return bForward ? pkChild->FocusNextDown() : pkChild->FocusPreviousDown();
        }
    }
    if (m_pkParentObject == nullptr)
    {
        return false;
    }
    const FocusTry_t eTry =
        TryFocus(this, bForward ? "CGUIObject::FocusNextDown: " : "CGUIObject::FocusPreviousDown: ");
    if (eTry == FOCUS_TRY_TOOK)
    {
        return true;
    }
    // A refusal passes the run on through the parent; give-up ends it.
    if (eTry == FOCUS_TRY_GIVE_UP)
    {
        return false;
    }
    return bForward ? m_pkParentObject->FocusNext(this, true) : m_pkParentObject->FocusPrevious(this, true);
}

bool CGUIObject::FocusNext(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    // A null reference with the subtree not done is a call with default parameters, which starts
    // from the focussed object; any other call continues an ongoing run.
    if ((pRefObj == nullptr) && !bSubTreeOfRefObjDone)
    {
        return StartFocusTraversal(true);
    }
    return ContinueFocusTraversal(true);
}

bool CGUIObject::FocusPrevious(CGUIObject* pRefObj, const bool& bSubTreeOfRefObjDone)
{
    if ((pRefObj == nullptr) && !bSubTreeOfRefObjDone)
    {
        return StartFocusTraversal(false);
    }
    return ContinueFocusTraversal(false);
}

bool CGUIObject::FocusNextDown()
{
    return EnterFocusTraversal(true);
}

bool CGUIObject::FocusPreviousDown()
{
    return EnterFocusTraversal(false);
}

// ---------------------------------------------------------------------------
// Four-way focus search

namespace
{
// Truncates toward zero; values beyond the 32-bit range take its limits and a
// NaN gives 0, so positions read from a file never make the conversion
// undefined.
Vok_Int TruncateToInt(float vValue)
{
    // Only a NaN is unequal to itself.
    if (!(vValue == vValue))
    {
        return 0;
    }
    if (vValue >= 2147483648.0f)
    {
        return INT32_MAX;
    }
    if (vValue <= -2147483648.0f)
    {
        return INT32_MIN;
    }
    return static_cast<Vok_Int>(vValue);
}

// Distance components of a candidate relative to the focussed object, from the
// centres of the drawn geometry: dx grows to the right, dy upwards.
void FourWayDelta(const CGUIObject* pkCandidate, const CGUIObject* pkFocussed, Vok_Int& iDX, Vok_Int& iDY)
{
    const float vCandX = pkCandidate->GetAbsXPosCenter();
    const float vCandY = pkCandidate->GetAbsYPosCenter();
    const float vFocX = pkFocussed->GetAbsXPosCenter();
    const float vFocY = pkFocussed->GetAbsYPosCenter();
    iDX = TruncateToInt(vCandX - vFocX);
    // The y difference is flipped so that a candidate above the focus gets a positive dy: focus
    // centre (100, 100) and candidate (130, 60) give dx 30, dy 40.
    iDY = TruncateToInt(vFocY - vCandY);
}
} // namespace

bool CGUIObject::IsInSector(FourWayFocus_t eFocusDirection) const
{
    CGUIObject* pkFocussed = EventHandler().GetFocussedObject();
    if (pkFocussed == nullptr)
    {
        // With no focus, the root's pending target is cleared.
        CGUI::GetInstance().m_kObjectToFocus = nullptr;
        return false;
    }
    Vok_Int iDX = 0;
    Vok_Int iDY = 0;
    FourWayDelta(this, pkFocussed, iDX, iDY);
    // Widened so that negating the most negative value stays defined.
    const int64_t lDX = iDX;
    const int64_t lDY = iDY;
    // The sectors are split by the diagonals, and dx 30, dy 40 falls in FOCUS_UP. Each diagonal
    // belongs to one sector: up-right to up, up-left to left, down-left to down, down-right to
    // right. The centre point (0, 0) falls in none.
    switch (eFocusDirection)
    {
    case FOCUS_LEFT:
        return (lDX < 0) && ((lDY > 0) ? (-lDX >= lDY) : (lDX < lDY));
    case FOCUS_RIGHT:
        return (lDX > 0) && ((lDY >= 0) ? (lDX > lDY) : (lDX >= -lDY));
    case FOCUS_UP:
        return (lDY > 0) && ((lDX > 0) ? (lDX <= lDY) : (-lDX < lDY));
    case FOCUS_DOWN:
        return (lDY < 0) && ((lDX >= 0) ? (-lDY > lDX) : (lDX >= lDY));
    default:
        return false;
    }
}

bool CGUIObject::FourWayNext(FourWayFocus_t eFocusDirection)
{
    CGUIObject* pkFocussed = EventHandler().GetFocussedObject();
    // A candidate must be another object, focussable and inside the sector.
    if ((pkFocussed == nullptr) || (pkFocussed == this) || !IsFocussable() || !IsInSector(eFocusDirection))
    {
        return false;
    }
    Vok_Int iDX = 0;
    Vok_Int iDY = 0;
    FourWayDelta(this, pkFocussed, iDX, iDY);
    // 32-bit arithmetic, compared as unsigned.
    const Vok_UInt uiDX = static_cast<Vok_UInt>(iDX);
    const Vok_UInt uiDY = static_cast<Vok_UInt>(iDY);
    // The squared distance: dx 30, dy 40 gives 2500.
    const Vok_UInt uiDistance = uiDY * uiDY + uiDX * uiDX;

    CGUI& rkRoot = CGUI::GetInstance();
    // Only distances between the root's minimum and its best so far count; an equal distance
    // passes too.
    if ((uiDistance > rkRoot.m_uiDistance) || (uiDistance < rkRoot.m_uiMinDistance))
    {
        return false;
    }
    // A candidate listed in m_pSameDistanceObjects is not taken. Any other becomes the root's
    // target, and its distance the new best.
    if (!rkRoot.m_pSameDistanceObjects.Contains(this))
    {
        rkRoot.m_kObjectToFocus = this;
        rkRoot.m_uiDistance = uiDistance;
    }
    // Always returns false; the choice is left in the root's m_kObjectToFocus.
    return false;
}
