#include "GUIEventHandler.h"

#include "GUI.h"
#include "GUIBehaviourDecorator.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/GUIEventHandler";

typedef bool (CGUIObject::*ObjectTest_t)() const;

// Offers one event operation along the parent chain: at each object that
// passes the test, first to its behaviour, then to the object, until one
// handles it. The cursor is the handler's own member, read afresh after every
// call: an object destroyed by its handler clears it and so ends the walk. An
// object whose destruction has begun (it, or a composite it lies in, is being
// destroyed) counts as gone already, with its behaviour: the walk ends there
// too, so that nothing its destruction sets off (a transition that ends and
// switches input on, say) hands it or its behaviour an event.
template <typename Operation>
bool Offer(CGUIObject*& rpkCursor, CGUIObject* pkStart, ObjectTest_t pTest, Operation tOperation)
{
    bool bHandled = false;
    rpkCursor = pkStart;
    while ((rpkCursor != nullptr) && !bHandled)
    {
        if (CGUIObject::IsBeingDestroyed(rpkCursor))
        {
            rpkCursor = nullptr;
            break;
        }
        if ((pTest == nullptr) || (rpkCursor->*pTest)())
        {
            CGUIBehaviourDecorator* pkBehaviour = rpkCursor->GetBehaviour();
            if (pkBehaviour != nullptr)
            {
                bHandled = tOperation(*pkBehaviour);
            }
            if ((rpkCursor != nullptr) && !bHandled)
            {
                bHandled = tOperation(*rpkCursor);
            }
        }
        if ((rpkCursor != nullptr) && !bHandled)
        {
            rpkCursor = rpkCursor->GetParent();
        }
    }
    return bHandled;
}

int Abs(int iValue)
{
    return (iValue < 0) ? -iValue : iValue;
}

void LogDebug(const char* pcMessage, int iLine)
{
    CGUITrace::Log("DEBUG: ", pcMessage, ckSourceFile, Vok_String(iLine));
}

// Marks the focus queue as being worked while it exists. When a focus handler
// throws, the change under way is abandoned with the requests still queued,
// so that the next focus change starts a fresh walk.
class CFocusQueueScope
{
public:
    CFocusQueueScope(bool& rbWorking, Vok_TListDoubleLinked<CGUIObject*>& rkQueue)
        : m_rbWorking(rbWorking), m_rkQueue(rkQueue)
    {
        m_rbWorking = true;
    }
    ~CFocusQueueScope()
    {
        m_rbWorking = false;
        m_rkQueue.RemoveAll();
    }

private:
    bool& m_rbWorking;
    Vok_TListDoubleLinked<CGUIObject*>& m_rkQueue;
};

// Clears the event being dispatched when dispatch ends, also by an exception.
class CCurrentEventScope
{
public:
    explicit CCurrentEventScope(CGUIEvent*& rpkEvent) : m_rpkEvent(rpkEvent) {}
    ~CCurrentEventScope() { m_rpkEvent = nullptr; }

private:
    CGUIEvent*& m_rpkEvent;
};
} // namespace

void CGUIEventHandler::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasEventHandler())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetEventHandler(CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIEventHandler(), tFailed));
    }
}

void CGUIEventHandler::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteEventHandler();
}

CGUIEventHandler::CGUIEventHandler()
    : m_pkFormerlyUnderMouseObject(nullptr), m_pkFocussedObject(nullptr), m_pkHighlightedObject(nullptr),
      m_pkPressedObject(nullptr), m_pkOriginallyPressedObject(nullptr), m_ePressedObjectID(NO_HANDLE),
      m_pkDraggedObject(nullptr), m_pkObjectUnderMousePointer(nullptr), m_bLeftButtonPressed(false),
      m_bRightButtonPressed(false), m_iOldMouseX(-1), m_iOldMouseY(-1), m_bMouseUsed(true),
      m_bDisableEventHandling(false), m_pkTempObject(nullptr), m_pkEvent(nullptr), m_uiScrollModifiers(CGUIEvent::GKM_SHIFT),
      m_pkTempFocussedObject(nullptr), m_pkFormerlyFocussedObject(nullptr), m_iDragStartX(-1), m_iDragStartY(-1),
      m_iDragThreshold(40), m_iCurXPos(-1), m_iCurYPos(-1), m_vCurXPos(-1.0f), m_vCurYPos(-1.0f),
      m_bHighlightingDisabled(false), m_bIsDragging(false), m_uiLastClickTime(0), m_uiDoubleClickTime(300),
      m_uiLastButtonDownTime(0), m_uiLongClickTime(1000), m_bLongClickGenerated(true), m_pkLastClickedObject(nullptr),
      m_bForceDoButtonUpToPressedObject(false), m_bIgnorePressedObjectRect(false), m_bDragAndClick(false),
      m_bWorkingFocusQueue(false)
{
}

CGUIEventHandler::~CGUIEventHandler()
{
    m_kModalDialogList.RemoveAll();
    m_kModalDialogExceptionList.RemoveAll();
    m_kListOfObjectsToFocus.RemoveAll();
}

unsigned int CGUIEventHandler::Now() const
{
    return CGUIComponentManager::GetInstance().GetTimer().GetTime();
}

CGUIObject* CGUIEventHandler::HitTest(float vX, float vY) const
{
    return CGUI::GetInstance().FindObject(vX, vY);
}

bool CGUIEventHandler::IsInsideDrawnRect(const CGUIObject* pkObject) const
{
    const CGUIRect kRect = pkObject->GetAbsRect();
    return kRect.IsInside(m_vCurXPos, m_vCurYPos);
}

// ---------------------------------------------------------------------------
// Dispatch

void CGUIEventHandler::HandleEvent(CGUIEvent* pkEvent)
{
    HandleFocus();
    if (m_bDisableEventHandling)
    {
        return;
    }
    if (!m_bLongClickGenerated && (m_bLeftButtonPressed || m_bRightButtonPressed))
    {
        HandleLongClick();
    }
    if (pkEvent == nullptr)
    {
        return;
    }

    m_iCurXPos = -1;
    m_iCurYPos = -1;
    m_vCurXPos = -1.0f;
    m_vCurYPos = -1.0f;
    if (pkEvent->GetEventSource() == CGUIEvent::ES_MOUSE)
    {
        const CGUIMouseEvent* pkMouseEvent = static_cast<const CGUIMouseEvent*>(pkEvent);
        m_iCurXPos = pkMouseEvent->m_iX;
        m_iCurYPos = pkMouseEvent->m_iY;
        m_vCurXPos = static_cast<float>(m_iCurXPos);
        m_vCurYPos = static_cast<float>(m_iCurYPos);
    }
    m_pkEvent = pkEvent;
    CCurrentEventScope kScope(m_pkEvent);

    const bool bHandled = Offer(m_pkTempObject, m_pkFocussedObject, nullptr,
                                [pkEvent](CGUIBehaviour& rkTarget) { return rkTarget.DoUserEvent(pkEvent); });
    if (bHandled)
    {
        return;
    }
    switch (pkEvent->GetType())
    {
    case ET_KEYDOWN:
        HandleKeyDown();
        break;
    case ET_KEYUP:
        HandleKeyUp();
        break;
    case ET_CHAR:
        HandleChar();
        break;
    case ET_MOUSEMOVE:
        HandleMouseMove();
        break;
    case ET_MOUSEWHEEL:
        HandleMouseWheel();
        break;
    case ET_RBUTTONUP:
        HandleButtonUp(false);
        break;
    case ET_LBUTTONUP:
        HandleButtonUp(true);
        break;
    case ET_RBUTTONDOWN:
        HandleButtonDown(false);
        break;
    case ET_LBUTTONDOWN:
        HandleButtonDown(true);
        break;
    default:
        break;
    }
}

void CGUIEventHandler::HandleFocus()
{
    if (m_pkFocussedObject == nullptr)
    {
        CGUI::GetInstance().FocusAny();
    }
}

void CGUIEventHandler::HandleLongClick()
{
    if ((Now() - m_uiLastButtonDownTime) < m_uiLongClickTime)
    {
        return;
    }
    m_bLongClickGenerated = true;
    if ((Abs(m_iDragStartX - m_iOldMouseX) >= m_iDragThreshold) ||
        (Abs(m_iDragStartY - m_iOldMouseY) >= m_iDragThreshold))
    {
        return;
    }
    const float vX = static_cast<float>(m_iOldMouseX);
    const float vY = static_cast<float>(m_iOldMouseY);
    m_pkObjectUnderMousePointer = HitTest(vX, vY);
    if (m_pkObjectUnderMousePointer == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleLongClick: ObjectUnderMousePointer is NULL (EVENT_LBUTTONLONGCLICK).\n",
                 __LINE__);
        return;
    }
    m_pkObjectUnderMousePointer->InvalidateArea();
    if ((m_pkObjectUnderMousePointer == m_pkPressedObject) && IsWithinModalDialogIfAny(m_pkPressedObject))
    {
        Offer(m_pkTempObject, m_pkPressedObject, &CGUIObject::IsClickable,
              [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoLongClick(vX, vY); });
    }
}

void CGUIEventHandler::HandleButtonDown(bool bLeft)
{
    const bool bButtonWasDown = m_bLeftButtonPressed || m_bRightButtonPressed;
    if (bLeft)
    {
        if (m_bLeftButtonPressed)
        {
            CGUITrace::Log("WARNING: ", "CGUIEventHandler: Detected consecutive ET_LBUTTONDOWN events. Discarding. \n",
                           ckSourceFile, Vok_String(__LINE__));
            return;
        }
        m_bLeftButtonPressed = true;
    }
    else
    {
        m_bRightButtonPressed = true;
    }
    if (!bButtonWasDown)
    {
        // With no button down, a pressed object is a key's (a key press is
        // held): the pointer press ends it, as a key down ends a pointer's,
        // so that this press, started on something that cannot be clicked,
        // neither shows the key's object pressed nor clicks it at its release.
        // The object the key pressed is forgotten also when the pointer had
        // left it and no object shows pressed.
        SetPressedObject(nullptr, true);
        m_pkOriginallyPressedObject = nullptr;
    }
    m_bMouseUsed = true;
    m_uiLastButtonDownTime = Now();
    m_bLongClickGenerated = false;
    m_iDragStartX = m_iCurXPos;
    m_iDragStartY = m_iCurYPos;

    if (m_pkPressedObject != nullptr)
    {
        m_pkPressedObject->InvalidateArea();
    }
    CGUIObject* pkResult = HitTest(m_vCurXPos, m_vCurYPos);
    m_pkObjectUnderMousePointer = pkResult;
    m_pkFormerlyUnderMouseObject = pkResult;

    if (!IsWithinModalDialogIfAny(pkResult))
    {
        SetPressedObject(nullptr, true);
    }
    else
    {
        SetDraggedObject(pkResult);
        if (pkResult->IsClickable())
        {
            SetPressedObject(pkResult, false);
            pkResult->RequestFocus();
        }
        // Focus handlers may have destroyed the object: the pointer under the
        // mouse is cleared then.
        const float vX = m_vCurXPos;
        const float vY = m_vCurYPos;
        Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsClickable,
              [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoButtonDown(vX, vY); });
    }
    m_iOldMouseX = m_iCurXPos;
    m_iOldMouseY = m_iCurYPos;
}

void CGUIEventHandler::HandleButtonUp(bool bLeft)
{
    // A release with no button down belongs to a press that was never seen:
    // an object shown pressed then is a key's, which it does not click.
    const bool bButtonWasDown = m_bLeftButtonPressed || m_bRightButtonPressed;
    if (bLeft)
    {
        m_bLeftButtonPressed = false;
    }
    else
    {
        m_bRightButtonPressed = false;
    }
    m_bMouseUsed = true;
    if (m_pkPressedObject != nullptr)
    {
        m_pkPressedObject->InvalidateArea();
    }

    const float vX = m_vCurXPos;
    const float vY = m_vCurYPos;
    m_pkObjectUnderMousePointer = HitTest(vX, vY);
    if (m_pkObjectUnderMousePointer == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleLButtonUp: ObjectUnderMousePointer is NULL (ET_LBUTTONUP).\n", __LINE__);
    }

    if (IsWithinModalDialogIfAny(m_pkObjectUnderMousePointer))
    {
        CGUIObject* pkStart = m_bForceDoButtonUpToPressedObject ? m_pkPressedObject : m_pkObjectUnderMousePointer;
        if (pkStart != nullptr)
        {
            Offer(m_pkTempObject, pkStart, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoButtonUp(vX, vY); });
        }
    }

    if (bButtonWasDown && (m_bDragAndClick || !m_bIsDragging) && (m_pkPressedObject != nullptr) &&
        IsWithinModalDialogIfAny(m_pkPressedObject) && m_pkPressedObject->IsClickable() &&
        (m_bIgnorePressedObjectRect || IsInsideDrawnRect(m_pkPressedObject)))
    {
        if (((Now() - m_uiLastClickTime) < m_uiDoubleClickTime) && (m_pkLastClickedObject == m_pkPressedObject))
        {
            Offer(m_pkTempObject, m_pkPressedObject, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoDoubleClick(vX, vY); });
        }
        if (m_pkPressedObject != nullptr)
        {
            m_pkLastClickedObject = m_pkPressedObject;
            m_uiLastClickTime = Now();
            Offer(m_pkTempObject, m_pkPressedObject, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoClick(vX, vY); });
        }
    }

    if (m_pkDraggedObject != nullptr)
    {
        Offer(m_pkTempObject, m_pkDraggedObject, nullptr,
              [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoDragEnd(vX, vY); });
        SetDraggedObject(nullptr);
    }

    m_bIsDragging = false;
    m_iDragStartX = -1;
    m_iDragStartY = -1;
    m_ePressedObjectID = (m_pkPressedObject != nullptr) ? m_pkPressedObject->GetID() : NO_HANDLE;
    SetPressedObject(nullptr, true);
    // With no object shown pressed (the pointer had left it) the call above
    // changes nothing: the press ends all the same, and the object it started
    // on is forgotten, so that the pointer coming back over it shows nothing
    // pressed and no later press that slides onto it clicks it.
    m_pkOriginallyPressedObject = nullptr;
}

void CGUIEventHandler::HandleMouseMove()
{
    m_bMouseUsed = true;
    const float vX = m_vCurXPos;
    const float vY = m_vCurYPos;
    m_pkObjectUnderMousePointer = HitTest(vX, vY);

    SetHighlightedObject(IsWithinModalDialogIfAny(m_pkObjectUnderMousePointer) ? m_pkObjectUnderMousePointer
                                                                               : nullptr);

    if (m_pkOriginallyPressedObject != nullptr)
    {
        if (IsInsideDrawnRect(m_pkOriginallyPressedObject))
        {
            SetPressedObject(m_pkOriginallyPressedObject, false);
        }
        else if (!m_bIgnorePressedObjectRect)
        {
            SetPressedObject(nullptr, false);
        }
    }

    if (m_pkObjectUnderMousePointer != m_pkFormerlyUnderMouseObject)
    {
        if (m_pkFormerlyUnderMouseObject != nullptr)
        {
            Offer(m_pkTempObject, m_pkFormerlyUnderMouseObject, &CGUIObject::IsHighlightable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoMouseLeave(vX, vY); });
        }
        if (m_pkObjectUnderMousePointer != nullptr)
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsHighlightable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoMouseEnter(vX, vY); });
        }
        m_pkFormerlyUnderMouseObject = m_pkObjectUnderMousePointer;
    }

    if (!m_bLeftButtonPressed && !m_bRightButtonPressed)
    {
        if ((m_pkObjectUnderMousePointer != nullptr) && IsWithinModalDialogIfAny(m_pkObjectUnderMousePointer))
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, nullptr,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoMouseMove(vX, vY); });
        }
    }
    else
    {
        if ((Abs(m_iDragStartX - m_iCurXPos) >= m_iDragThreshold) ||
            (Abs(m_iDragStartY - m_iCurYPos) >= m_iDragThreshold))
        {
            m_bIsDragging = true;
        }
        if ((m_pkDraggedObject != nullptr) && IsWithinModalDialogIfAny(m_pkDraggedObject))
        {
            const float vDeltaX = static_cast<float>(m_iCurXPos - m_iOldMouseX);
            const float vDeltaY = static_cast<float>(m_iCurYPos - m_iOldMouseY);
            Offer(m_pkTempObject, m_pkDraggedObject, &CGUIObject::IsDragable,
                  [vDeltaX, vDeltaY, vX, vY](CGUIBehaviour& rkTarget) {
                      return rkTarget.DoDrag(vDeltaX, vDeltaY, vX, vY);
                  });
        }
    }
    m_iOldMouseX = m_iCurXPos;
    m_iOldMouseY = m_iCurYPos;
}

void CGUIEventHandler::HandleMouseWheel()
{
    m_bMouseUsed = true;
    const float vX = m_vCurXPos;
    const float vY = m_vCurYPos;
    m_pkObjectUnderMousePointer = HitTest(vX, vY);
    if (m_pkObjectUnderMousePointer == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleMouseWheel: ObjectUnderMousePointer is NULL (ET_MOUSEWHEEL).\n", __LINE__);
        return;
    }
    if (!IsWithinModalDialogIfAny(m_pkObjectUnderMousePointer))
    {
        return;
    }
    const CGUIMouseEvent* pkMouseEvent = static_cast<const CGUIMouseEvent*>(m_pkEvent);
    const bool bSideways = (pkMouseEvent->GetModifiers() == m_uiScrollModifiers);
    if (pkMouseEvent->m_vWheelDelta > 0.0f)
    {
        if (bSideways)
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoScrollLeft(vX, vY); });
        }
        else
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoScrollUp(vX, vY); });
        }
    }
    else
    {
        if (bSideways)
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoScrollRight(vX, vY); });
        }
        else
        {
            Offer(m_pkTempObject, m_pkObjectUnderMousePointer, &CGUIObject::IsClickable,
                  [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoScrollDown(vX, vY); });
        }
    }
}

void CGUIEventHandler::HandleKeyDown()
{
    if ((m_pkPressedObject != nullptr) && !m_bLeftButtonPressed && !m_bRightButtonPressed)
    {
        m_pkPressedObject->InvalidateArea();
        m_ePressedObjectID = m_pkPressedObject->GetID();
        SetPressedObject(nullptr, true);
    }
    m_bMouseUsed = false;
    if (m_pkFocussedObject == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleKeyDown: Focussed object is NULL (ET_KEYDOWN).\n", __LINE__);
        return;
    }
    const CGUIKeyboardEvent* pkKeyEvent = static_cast<const CGUIKeyboardEvent*>(m_pkEvent);
    const GUIKeyIdentifier_t eKey = pkKeyEvent->m_eKeyIdentifier;
    const unsigned int uiModifiers = pkKeyEvent->GetModifiers();
    const bool bHandled =
        Offer(m_pkTempObject, m_pkFocussedObject, nullptr,
              [eKey, uiModifiers](CGUIBehaviour& rkTarget) { return rkTarget.DoKeyDown(eKey, uiModifiers); });
    if (bHandled)
    {
        return;
    }
    // A key press shows the focussed object pressed only with no button down:
    // a pointer press under way keeps its own pressed object, which only its
    // release ends, so that the key neither hands that release an object to
    // click nor leaves an object pressed after its own release.
    const bool bKeyPresses = !m_bLeftButtonPressed && !m_bRightButtonPressed;
    switch (eKey)
    {
    case GK_ACTION:
    case GK_SPACE:
        if (bKeyPresses)
        {
            SetPressedObject(m_pkFocussedObject, true);
            m_ePressedObjectID = (m_pkPressedObject != nullptr) ? m_pkPressedObject->GetID() : NO_HANDLE;
        }
        Offer(m_pkTempObject, m_pkFocussedObject, &CGUIObject::IsClickable,
              [](CGUIBehaviour& rkTarget) { return rkTarget.DoClick(-1.0f, -1.0f); });
        break;
    case GK_ESCAPE:
        if (bKeyPresses)
        {
            SetPressedObject(m_pkFocussedObject, true);
            m_ePressedObjectID = (m_pkPressedObject != nullptr) ? m_pkPressedObject->GetID() : NO_HANDLE;
        }
        break;
    case GK_DOWN:
        CGUI::GetInstance().FourWayFocusNext(CGUIObject::FOCUS_DOWN);
        break;
    case GK_UP:
        CGUI::GetInstance().FourWayFocusNext(CGUIObject::FOCUS_UP);
        break;
    case GK_LEFT:
        CGUI::GetInstance().FourWayFocusNext(CGUIObject::FOCUS_LEFT);
        break;
    case GK_RIGHT:
        CGUI::GetInstance().FourWayFocusNext(CGUIObject::FOCUS_RIGHT);
        break;
    case GK_PAGEDOWN:
        Offer(m_pkTempObject, m_pkFocussedObject, nullptr, [](CGUIBehaviour& rkTarget) { return rkTarget.Decrease(); });
        break;
    case GK_PAGEUP:
        Offer(m_pkTempObject, m_pkFocussedObject, nullptr, [](CGUIBehaviour& rkTarget) { return rkTarget.Increase(); });
        break;
    default:
        break;
    }
}

void CGUIEventHandler::HandleKeyUp()
{
    const CGUIKeyboardEvent* pkKeyEvent = static_cast<const CGUIKeyboardEvent*>(m_pkEvent);
    const GUIKeyIdentifier_t eKey = pkKeyEvent->m_eKeyIdentifier;
    if (((eKey == GK_ACTION) || (eKey == GK_ESCAPE) || (eKey == GK_SPACE)) && !m_bLeftButtonPressed &&
        !m_bRightButtonPressed)
    {
        if (m_pkPressedObject != nullptr)
        {
            m_pkPressedObject->InvalidateArea();
            m_ePressedObjectID = m_pkPressedObject->GetID();
            SetPressedObject(nullptr, true);
        }
        // With no object shown pressed (the pointer moved off it while the
        // key was held) the press ends all the same: the object the key
        // pressed is forgotten, as a pointer release forgets its own, so that
        // the pointer coming back over it shows nothing pressed and no later
        // press that slides onto it clicks it.
        m_pkOriginallyPressedObject = nullptr;
    }
    if (m_pkFocussedObject == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleKeyUp: Focussed object is NULL (ET_KEYUP).\n", __LINE__);
        return;
    }
    const unsigned int uiModifiers = pkKeyEvent->GetModifiers();
    Offer(m_pkTempObject, m_pkFocussedObject, nullptr,
          [eKey, uiModifiers](CGUIBehaviour& rkTarget) { return rkTarget.DoKeyUp(eKey, uiModifiers); });
}

void CGUIEventHandler::HandleChar()
{
    if (m_pkFocussedObject == nullptr)
    {
        LogDebug("CGUIEventHandler::HandleChar: Focussed object is NULL (ET_CHAR).\n", __LINE__);
        return;
    }
    const CGUIKeyboardEvent* pkKeyEvent = static_cast<const CGUIKeyboardEvent*>(m_pkEvent);
    const unsigned int uiKey = pkKeyEvent->m_uiKey;
    const GUIKeyIdentifier_t eKey = pkKeyEvent->m_eKeyIdentifier;
    const unsigned int uiModifiers = pkKeyEvent->GetModifiers();
    Offer(m_pkTempObject, m_pkFocussedObject, nullptr, [uiKey, eKey, uiModifiers](CGUIBehaviour& rkTarget) {
        return rkTarget.DoChar(uiKey, eKey, uiModifiers);
    });
}

unsigned int CGUIEventHandler::GetIdleTime() const
{
    if (m_bLongClickGenerated || (!m_bLeftButtonPressed && !m_bRightButtonPressed))
    {
        return 1000;
    }
    const unsigned int uiElapsed = Now() - m_uiLastButtonDownTime;
    if (uiElapsed >= m_uiLongClickTime)
    {
        return 0;
    }
    return m_uiLongClickTime - uiElapsed;
}

void CGUIEventHandler::GetLastMousePos(unsigned int& uiX, unsigned int& uiY) const
{
    uiX = static_cast<unsigned int>(m_iOldMouseX);
    uiY = static_cast<unsigned int>(m_iOldMouseY);
}

void CGUIEventHandler::GetDragStart(int& iX, int& iY) const
{
    iX = m_iDragStartX;
    iY = m_iDragStartY;
}

// ---------------------------------------------------------------------------
// Focus, press, drag, highlight

void CGUIEventHandler::SetFocussedObject(CGUIObject* pObj)
{
    if (pObj == m_pkFocussedObject)
    {
        return;
    }
    m_kListOfObjectsToFocus.AddAtEnd(pObj);
    if (m_bWorkingFocusQueue)
    {
        // An outer call is working the queue and takes this entry in turn.
        return;
    }
    CFocusQueueScope kScope(m_bWorkingFocusQueue, m_kListOfObjectsToFocus);
    // Each entry leaves the queue before it is applied, so that neither its
    // destruction by a focus handler nor the requests those handlers make
    // can lose or repeat an entry; requests made meanwhile are taken in the
    // same walk, in order.
    CGUIObject* pkEntry = nullptr;
    while (m_kListOfObjectsToFocus.RemoveFront(pkEntry))
    {
        CGUIObject* pkOld = m_pkFocussedObject;
        if (pkOld != nullptr)
        {
            pkOld->InvalidateArea();
        }
        m_pkFormerlyFocussedObject = pkOld;
        m_pkFocussedObject = pkEntry;
        WalkFocusChange(pkOld, false);
        // The new focus is read again: a handler may have destroyed it.
        if (m_pkFocussedObject != nullptr)
        {
            m_pkFocussedObject->InvalidateArea();
        }
        WalkFocusChange(m_pkFocussedObject, true);
    }
}

void CGUIEventHandler::WalkFocusChange(CGUIObject* pkStart, bool bGetFocus)
{
    m_pkTempFocussedObject = pkStart;
    while (m_pkTempFocussedObject != nullptr)
    {
        CGUIObject* pkObject = m_pkTempFocussedObject;
        // An object whose destruction has begun counts as gone already, with
        // its behaviour: neither is told, so that no focus change its
        // destruction sets off (a modal dialog released, say) reaches a
        // handler of it. The walk goes on above it, as the composites there
        // that stay have lost or got the focus all the same. Its parent is
        // still whole: a composite deletes its children before it goes, and
        // a child that leaves its parent early has its parent cleared.
        if (CGUIObject::IsBeingDestroyed(pkObject))
        {
            m_pkTempFocussedObject = pkObject->GetParent();
            continue;
        }
        CGUIBehaviourDecorator* pkBehaviour = pkObject->GetBehaviour();
        if (pkBehaviour != nullptr)
        {
            if (bGetFocus)
            {
                pkBehaviour->GetFocus();
            }
            else
            {
                pkBehaviour->LoseFocus();
            }
        }
        if (m_pkTempFocussedObject != pkObject)
        {
            break;
        }
        if (bGetFocus)
        {
            pkObject->GetFocus();
        }
        else
        {
            pkObject->LoseFocus();
        }
        if (m_pkTempFocussedObject != pkObject)
        {
            break;
        }
        m_pkTempFocussedObject = pkObject->GetParent();
    }
    m_pkTempFocussedObject = nullptr;
}

void CGUIEventHandler::SetPressedObject(CGUIObject* pObj, bool bOverwriteOriginal)
{
    if (pObj == m_pkPressedObject)
    {
        return;
    }
    if (m_pkPressedObject != nullptr)
    {
        m_pkPressedObject->InvalidateArea();
    }
    if (pObj != nullptr)
    {
        pObj->InvalidateArea();
    }
    if ((pObj != nullptr) || bOverwriteOriginal)
    {
        m_pkOriginallyPressedObject = pObj;
    }
    m_pkPressedObject = pObj;
}

void CGUIEventHandler::SetDraggedObject(CGUIObject* pObj)
{
    if (pObj == m_pkDraggedObject)
    {
        return;
    }
    if ((m_pkDraggedObject != nullptr) && !m_pkDraggedObject->IsCompositeObject())
    {
        m_pkDraggedObject->InvalidateArea();
    }
    CGUIObject* pkCandidate = pObj;
    while ((pkCandidate != nullptr) && !pkCandidate->IsDragable())
    {
        pkCandidate = pkCandidate->GetParent();
    }
    if ((pkCandidate != nullptr) && IsWithinModalDialogIfAny(pkCandidate))
    {
        m_pkDraggedObject = pkCandidate;
        pkCandidate->InvalidateArea();
    }
    else
    {
        m_pkDraggedObject = nullptr;
    }
}

void CGUIEventHandler::SetHighlightedObject(CGUIObject* pObj)
{
    if (m_bHighlightingDisabled)
    {
        m_pkHighlightedObject = nullptr;
        return;
    }
    if (pObj == m_pkHighlightedObject)
    {
        return;
    }
    if (m_pkHighlightedObject != nullptr)
    {
        m_pkHighlightedObject->InvalidateArea();
    }
    if ((pObj != nullptr) && pObj->IsHighlightable() && IsWithinModalDialogIfAny(pObj))
    {
        m_pkHighlightedObject = pObj;
        pObj->InvalidateArea();
    }
    else
    {
        m_pkHighlightedObject = nullptr;
    }
}

void CGUIEventHandler::SetHighlightingDisabled(bool bHighlightingDisabled)
{
    m_bHighlightingDisabled = bHighlightingDisabled;
    if (bHighlightingDisabled)
    {
        SetHighlightedObject(nullptr);
    }
}

void CGUIEventHandler::SetDisableEventHandling(bool bDisableEventHandling)
{
    const bool bWasDisabled = m_bDisableEventHandling;
    m_bDisableEventHandling = bDisableEventHandling;
    if (bDisableEventHandling)
    {
        return;
    }
    SetPressedObject(nullptr, false);
    if (!bWasDisabled)
    {
        // Dispatch was on already (transitions are not counted: the second of
        // two overlapping ones ends after the first switched it on): the press
        // under way goes on.
        return;
    }
    // A release that came while dispatch was off was never seen: the whole
    // press is dropped, so that the next press is not taken for a second one,
    // and the object it started on is forgotten, so that no pointer coming
    // back onto that object shows it pressed again or clicks it. Its drag
    // ends where the press was last seen, so that no object is left in the
    // middle of a drag.
    m_pkOriginallyPressedObject = nullptr;
    m_bLeftButtonPressed = false;
    m_bRightButtonPressed = false;
    m_bIsDragging = false;
    m_iDragStartX = -1;
    m_iDragStartY = -1;
    if (m_pkDraggedObject != nullptr)
    {
        const float vX = static_cast<float>(m_iOldMouseX);
        const float vY = static_cast<float>(m_iOldMouseY);
        Offer(m_pkTempObject, m_pkDraggedObject, nullptr,
              [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoDragEnd(vX, vY); });
        SetDraggedObject(nullptr);
    }
}

bool CGUIEventHandler::ExecuteClickHandler(CGUIObject* pkObject)
{
    if (pkObject == nullptr)
    {
        return false;
    }
    // Held safely: the click may destroy the object that was pressed before.
    CSafeGUIObjectPtr kPreviouslyPressed(m_pkPressedObject);
    m_pkPressedObject = pkObject;
    bool bHandled = false;
    if (pkObject->IsClickable())
    {
        const float vX = pkObject->GetAbsXPosCenter();
        const float vY = pkObject->GetAbsYPosCenter();
        bHandled = Offer(m_pkTempObject, pkObject, &CGUIObject::IsClickable,
                         [vX, vY](CGUIBehaviour& rkTarget) { return rkTarget.DoClick(vX, vY); });
    }
    m_pkPressedObject = kPreviouslyPressed.get();
    return bHandled;
}

// ---------------------------------------------------------------------------
// Modal dialogs

CGUICompositeObject* CGUIEventHandler::GetCurrentModalDialog() const
{
    if (m_kModalDialogList.IsEmpty())
    {
        return nullptr;
    }
    return *m_kModalDialogList.GetEnd();
}

bool CGUIEventHandler::IsObjModalDialog(const CGUIObject* pkObject) const
{
    for (Vok_TListDoubleLinked<CGUICompositeObject*>::Iterator kIter = m_kModalDialogList.GetBegin(); kIter.IsValid();
         ++kIter)
    {
        if (*kIter == pkObject)
        {
            return true;
        }
    }
    return false;
}

bool CGUIEventHandler::IsWithinModalDialogIfAny(const CGUIObject* pkObj) const
{
    if (pkObj == nullptr)
    {
        return false;
    }
    const CGUICompositeObject* pkModal = GetCurrentModalDialog();
    if (pkModal == nullptr)
    {
        return true;
    }
    if ((pkObj == pkModal) || pkObj->IsDescendantOf(pkModal))
    {
        return true;
    }
    for (Vok_TListDoubleLinked<const CGUICompositeObject*>::Iterator kIter = m_kModalDialogExceptionList.GetBegin();
         kIter.IsValid(); ++kIter)
    {
        const CGUICompositeObject* pkException = *kIter;
        if ((pkObj == pkException) || pkObj->IsDescendantOf(pkException))
        {
            return true;
        }
    }
    return false;
}

void CGUIEventHandler::SetModalDialog(CGUICompositeObject* pkModalDialog)
{
    if (pkModalDialog == nullptr)
    {
        LogDebug("CGUIEventHandler::SetModalDialog: If you want to release the modal dialog, use "
                 "CGUIEventHandler::ReleaseModalDialog().\n",
                 __LINE__);
        return;
    }
    m_kModalDialogList.Remove(pkModalDialog);
    m_kModalDialogList.AddAtEnd(pkModalDialog);

    if ((m_pkPressedObject != nullptr) && (m_pkPressedObject != pkModalDialog) &&
        !m_pkPressedObject->IsDescendantOf(pkModalDialog))
    {
        SetPressedObject(nullptr, true);
        LogDebug("CGUIEventHandler::SetModalDialog: Forced de-pressing of old object.\n", __LINE__);
    }
    if ((m_pkFocussedObject != nullptr) && (m_pkFocussedObject != pkModalDialog) &&
        !m_pkFocussedObject->IsDescendantOf(pkModalDialog))
    {
        if (!pkModalDialog->FocusAny())
        {
            FocusLost();
        }
    }
}

void CGUIEventHandler::ReleaseModalDialog(CGUICompositeObject* pModalDialog)
{
    if (!m_kModalDialogList.Remove(pModalDialog))
    {
        LogDebug("CGUIEventHandler::ReleaseModalDialog: Trying to release a non-modal dialog. The dialog that "
                 "should be released needs to be modal when calling this function.\n",
                 __LINE__);
        return;
    }
    CGUICompositeObject* pkCurrent = GetCurrentModalDialog();
    // A dialog whose destruction has begun (a composite that holds several
    // modal dialogs is being deleted) draws neither the focus nor the press
    // into it: its own destruction releases it in turn and applies the rules
    // to the dialog below then, so that the focus ends where it would had
    // the whole destruction happened at once.
    if ((pkCurrent == nullptr) || CGUIObject::IsBeingDestroyed(pkCurrent))
    {
        return;
    }
    SetModalDialog(pkCurrent);
    if ((m_pkFocussedObject != nullptr) && (m_pkFocussedObject != pkCurrent) &&
        !m_pkFocussedObject->IsDescendantOf(pkCurrent))
    {
        if (!pkCurrent->FocusAny())
        {
            FocusLost();
        }
    }
}

void CGUIEventHandler::AddModalDialogException(const CGUICompositeObject* pkException)
{
    if (pkException != nullptr)
    {
        m_kModalDialogExceptionList.AddUniqueAtEnd(pkException);
    }
}

void CGUIEventHandler::RemoveModalDialogException(const CGUICompositeObject* pkException)
{
    m_kModalDialogExceptionList.Remove(pkException);
}

// ---------------------------------------------------------------------------
// Destruction

void CGUIEventHandler::NotifyOfDestruction(CGUIObject* pObj)
{
    if (pObj == nullptr)
    {
        return;
    }
    if (m_pkHighlightedObject == pObj)
    {
        SetHighlightedObject(nullptr);
    }
    if (m_pkFocussedObject == pObj)
    {
        m_pkFocussedObject = nullptr;
        LogDebug("CGUIEventHandler::NotifyOfDestruction: The focus has been lost.\n", __LINE__);
    }
    if (m_pkFormerlyUnderMouseObject == pObj)
    {
        m_pkFormerlyUnderMouseObject = nullptr;
    }
    if (m_pkPressedObject == pObj)
    {
        SetPressedObject(nullptr, true);
    }
    if (m_pkObjectUnderMousePointer == pObj)
    {
        m_pkObjectUnderMousePointer = nullptr;
    }
    // The object is compared as a plain object: its composite part is gone
    // already when its destructor reports here.
    for (Vok_TListDoubleLinked<CGUICompositeObject*>::Iterator kIter = m_kModalDialogList.GetBegin(); kIter.IsValid();
         ++kIter)
    {
        CGUICompositeObject* pkModal = *kIter;
        if (static_cast<CGUIObject*>(pkModal) == pObj)
        {
            ReleaseModalDialog(pkModal);
            break;
        }
    }
    for (Vok_TListDoubleLinked<const CGUICompositeObject*>::Iterator kIter = m_kModalDialogExceptionList.GetBegin();
         kIter.IsValid(); ++kIter)
    {
        const CGUICompositeObject* pkException = *kIter;
        if (static_cast<const CGUIObject*>(pkException) == pObj)
        {
            RemoveModalDialogException(pkException);
            break;
        }
    }
    if (m_pkTempObject == pObj)
    {
        m_pkTempObject = nullptr;
    }
    if (m_pkFormerlyFocussedObject == pObj)
    {
        m_pkFormerlyFocussedObject = nullptr;
    }
    if (m_pkTempFocussedObject == pObj)
    {
        m_pkTempFocussedObject = nullptr;
    }
    if (m_pkDraggedObject == pObj)
    {
        SetDraggedObject(nullptr);
    }
    if (m_pkOriginallyPressedObject == pObj)
    {
        m_pkOriginallyPressedObject = nullptr;
    }
    if (m_pkLastClickedObject == pObj)
    {
        m_pkLastClickedObject = nullptr;
    }
    // A focus request still waiting for the object is dropped.
    while (m_kListOfObjectsToFocus.Remove(pObj))
    {
    }
}
