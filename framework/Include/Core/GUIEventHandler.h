// Turns raw input events into the object tree's event operations. It keeps the
// focussed, highlighted, pressed, dragged and under-pointer objects,
// synthesises clicks, double clicks, long clicks, drags and pointer enter and
// leave, moves the keyboard focus and confines pointer input to the current
// modal dialog. Every operation is offered to the start object's behaviour,
// then to the object, then up the parent chain until one handles it.
// GUI task only.
#ifndef GUIEVENTHANDLER_H
#define GUIEVENTHANDLER_H

#include "GUIEvent.h"
#include "GUIObjectHandleIDs.h"
#include "Vok_TList_doubleLinked.h"

class CGUIObject;
class CGUICompositeObject;

class CGUIEventHandler
{
public:
    // Makes the handler and registers it, unless one is registered.
    static void CreateInstance();
    // Has the component manager delete the handler.
    static void DeleteInstance();

    ~CGUIEventHandler();

    // Dispatches one event; null when the wait for input timed out (the focus
    // and the long click are still checked).
    void HandleEvent(CGUIEvent* pkEvent);
    // Milliseconds the main loop may wait: until the long click is due, else
    // 1000.
    unsigned int GetIdleTime() const;

    CGUIObject* GetFocussedObject() const { return m_pkFocussedObject; }
    CGUIObject* GetHighlightedObject() const { return m_pkHighlightedObject; }
    CGUIObject* GetPressedObject() const { return m_pkPressedObject; }
    CGUIObject* GetDraggedObject() const { return m_pkDraggedObject; }
    CGUIObject* GetObjectUnderMousePointer() const { return m_pkObjectUnderMousePointer; }
    CGUIObject* GetFormerlyFocussedObject() const { return m_pkFormerlyFocussedObject; }
    CGUIObject* GetFormerlyUnderMouseObject() const { return m_pkFormerlyUnderMouseObject; }
    bool MouseWasUsed() const { return m_bMouseUsed; }
    void SetMouseWasUsed(bool bMouseUsed) { m_bMouseUsed = bMouseUsed; }
    void GetLastMousePos(unsigned int& uiX, unsigned int& uiY) const;
    bool GetDisableEventHandling() const { return m_bDisableEventHandling; }
    CGUIEvent* GetCurrentEvent() const { return m_pkEvent; }
    int GetDragThreshold() const { return m_iDragThreshold; }
    void SetDragThreshold(int iDragThreshold) { m_iDragThreshold = iDragThreshold; }
    void GetDragStart(int& iX, int& iY) const;
    CGUICompositeObject* GetCurrentModalDialog() const;
    bool IsObjModalDialog(const CGUIObject* pkObject) const;

    unsigned int GetLongClickTime() const { return m_uiLongClickTime; }
    void SetLongClickTime(unsigned int uiLongClickTime) { m_uiLongClickTime = uiLongClickTime; }
    unsigned int GetDoubleClickTime() const { return m_uiDoubleClickTime; }
    void SetDoubleClickTime(unsigned int uiDoubleClickTime) { m_uiDoubleClickTime = uiDoubleClickTime; }
    unsigned int GetLastButtonDownTime() const { return m_uiLastButtonDownTime; }
    void SetScrollModifiers(unsigned int uiScrollModifiers) { m_uiScrollModifiers = uiScrollModifiers; }
    void SetHighlightingDisabled(bool bHighlightingDisabled);
    ObjectHandle_t GetPressedObjectID() const { return m_ePressedObjectID; }

    // Compatibility flags; nothing in the framework sets them.
    void SetForceDoButtonUpToPressedObject(bool bForce) { m_bForceDoButtonUpToPressedObject = bForce; }
    void SetIgnorePressedObjectRect(bool bIgnore) { m_bIgnorePressedObjectRect = bIgnore; }
    void SetDragAndClick(bool bDragAndClick) { m_bDragAndClick = bDragAndClick; }

    // Moves the focus; requests made while a change is under way are applied
    // after it, in request order.
    void SetFocussedObject(CGUIObject* pObj);
    void FocusLost() { SetFocussedObject(nullptr); }
    void SetHighlightedObject(CGUIObject* pObj);
    void SetPressedObject(CGUIObject* pObj, bool bOverwriteOriginal);
    void SetDraggedObject(CGUIObject* pObj);
    // Switching dispatch on lets the pressed object go. When dispatch really was
    // off, the whole press is dropped too (its release was never seen): the
    // object it started on is forgotten, button flags and drag state are reset,
    // and the dragged object is sent its drag end at the last position seen.
    void SetDisableEventHandling(bool bDisableEventHandling);
    // Simulates a click on the object at its centre; true when handled.
    bool ExecuteClickHandler(CGUIObject* pkObject);

    bool IsWithinModalDialogIfAny(const CGUIObject* pkObj) const;
    void SetModalDialog(CGUICompositeObject* pkModalDialog);
    void ReleaseModalDialog(CGUICompositeObject* pModalDialog);
    void AddModalDialogException(const CGUICompositeObject* pkException);
    void RemoveModalDialogException(const CGUICompositeObject* pkException);

    // Forgets every reference to a destroyed object.
    void NotifyOfDestruction(CGUIObject* pObj);

private:
    CGUIEventHandler();
    CGUIEventHandler(const CGUIEventHandler&);
    CGUIEventHandler& operator=(const CGUIEventHandler&);

    void HandleFocus();
    void HandleLongClick();
    void HandleButtonDown(bool bLeft);
    void HandleButtonUp(bool bLeft);
    void HandleMouseMove();
    void HandleMouseWheel();
    void HandleKeyDown();
    void HandleKeyUp();
    void HandleChar();
    bool IsInsideDrawnRect(const CGUIObject* pkObject) const;
    unsigned int Now() const;
    CGUIObject* HitTest(float vX, float vY) const;
    // Tells the object and its ancestors that they lost (or got) the focus;
    // the walk ends early when a handler destroys the object it stands on,
    // and passes over objects whose destruction has begun without telling
    // them.
    void WalkFocusChange(CGUIObject* pkStart, bool bGetFocus);

    CGUIObject* m_pkFormerlyUnderMouseObject;
    CGUIObject* m_pkFocussedObject;
    CGUIObject* m_pkHighlightedObject;
    CGUIObject* m_pkPressedObject;
    CGUIObject* m_pkOriginallyPressedObject;
    ObjectHandle_t m_ePressedObjectID;
    CGUIObject* m_pkDraggedObject;
    CGUIObject* m_pkObjectUnderMousePointer;
    Vok_TListDoubleLinked<CGUICompositeObject*> m_kModalDialogList;
    Vok_TListDoubleLinked<const CGUICompositeObject*> m_kModalDialogExceptionList;
    bool m_bLeftButtonPressed;
    bool m_bRightButtonPressed;
    int m_iOldMouseX;
    int m_iOldMouseY;
    bool m_bMouseUsed;
    bool m_bDisableEventHandling;
    CGUIObject* m_pkTempObject;
    CGUIEvent* m_pkEvent;
    unsigned int m_uiScrollModifiers;
    Vok_TListDoubleLinked<CGUIObject*> m_kListOfObjectsToFocus;
    CGUIObject* m_pkTempFocussedObject;
    CGUIObject* m_pkFormerlyFocussedObject;
    int m_iDragStartX;
    int m_iDragStartY;
    int m_iDragThreshold;
    int m_iCurXPos;
    int m_iCurYPos;
    float m_vCurXPos;
    float m_vCurYPos;
    bool m_bHighlightingDisabled;
    bool m_bIsDragging;
    unsigned int m_uiLastClickTime;
    unsigned int m_uiDoubleClickTime;
    unsigned int m_uiLastButtonDownTime;
    unsigned int m_uiLongClickTime;
    bool m_bLongClickGenerated;
    CGUIObject* m_pkLastClickedObject;
    bool m_bForceDoButtonUpToPressedObject;
    bool m_bIgnorePressedObjectRect;
    bool m_bDragAndClick;
    // A focus change is being worked off: later requests only queue.
    bool m_bWorkingFocusQueue;
};

#endif
