/*
 * Holds the single root object of the user interface and drives its main loop. Construction
 * registers the root as the one instance and prepares focus traversal, text markers and the data
 * pool; a second construction throws, and GetInstance throws while none exists. Run repeats
 * RunOnce until Quit clears the shared running flag. Each pass takes an event, then lets the event
 * handler, mouse cursor, command handler, timer, data pool and graphics act in that order, and
 * finally works out how long the next pass may wait for input. Destruction removes the children
 * first, then shuts the components down and deletes them through the component manager.
 */
#include <new>
#include "GUI.h"

#include "GUIText.h"

#include "GUIAnimationHandler.h"
#include "GUIAutoPtr.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFakeMouseCursor.h"
#include "GUIFactoryManager.h"
#include "GUIFileSysWrap.h"
#include "GUIInputMedia.h"
#include "GUIProfiler.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GfxWrap.h"

// Source name passed to every trace message of this file.
static const char* const kpcSource = "framework/Source/Core/Control/GUI";

// Set by Init and cleared by the destructor; GetInstance reads it.
CGUI* CGUI::ms_pkInstance = nullptr;
// Volatile, so the test in Run reads it again on each pass and a Quit made during a pass ends the
// loop.
volatile bool CGUI::ms_bRunning = false;

CGUI::CGUI(const float& vX, const float& vY, const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUICompositeObject(nullptr, vX, vY, vWidth, vHeight, eID), m_uiDistance(0), m_kObjectToFocus(nullptr),
      m_uiMinDistance(0), m_pSameDistanceObjects(), m_uiIdleTime(0), m_pkMouseCursor(nullptr)
{
    Init();
}

void CGUI::Init()
{
    // Checked before any state is touched, so a failed second construction leaves the registered
    // instance as it was.
    if (ms_pkInstance != nullptr)
    {
        CGUITrace::Log("ERROR: ", "Trying to create a second instance of CGUI!\n", kpcSource, Vok_String(__LINE__));
        throw CGUIException();
    }
    m_pkMouseCursor = nullptr;
    CGUIObject::ResetFocusTraversal();
    CGUIText::SetHyphenString("-");
    CGUIText::SetEllipsisString("...");
    ms_bRunning = false;
    CGUIDataPool::Init();
    // The root becomes visible to GetInstance only after the rest of Init has run.
    ms_pkInstance = this;
}

CGUI::~CGUI()
{
    const CDestructionMark kMark(this);
    // Children are removed before any component below is shut down.
    RemoveAllChildren();
    // The root's own animations let go of it now, as those of every other
    // object do in its destructor: the animation handler goes with the other
    // components below, before the root's object part could tell it, and the
    // animations it stops then touch nothing of the dying root.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasAnimationHandler())
    {
        rkManager.GetAnimationHandler().NotifyOfDestruction(this);
    }
    ms_pkInstance = nullptr;
    // Without a root no loop runs: work handed in from now on does not try to
    // wake one.
    ms_bRunning = false;

    // Shutdown order is commands, graphics, resources, resource files, file system, data pool;
    // each Has check skips a component that was never created, and DeleteInstances frees them all
    // only afterwards.
    if (rkManager.HasCommandHandler())
    {
        rkManager.GetCommandHandler().DeInit();
    }
    if (rkManager.HasGfxWrap())
    {
        rkManager.GetGfxWrap().DeInit();
    }
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().DeInit();
    }
    if (rkManager.HasResourceFileHandler())
    {
        rkManager.GetResourceFileHandler().DeInit();
    }
    CGUIFileSysWrap::GetInstance().DeInit();
    CGUIDataPool::DeInit();
    rkManager.DeleteInstances();
    m_pSameDistanceObjects.RemoveAll();
}

CGUI& CGUI::GetInstance()
{
    if (ms_pkInstance == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUI::GetInstance: Assertion failed: NULL != ms_pkInstance\n", kpcSource,
                       Vok_String(__LINE__));
        throw CGUIException();
    }
    return *ms_pkInstance;
}

bool CGUI::Run()
{
    // Run sets the flag itself, so a Quit made before Run is called has no effect.
    ms_bRunning = true;
    while (ms_bRunning)
    {
        RunOnce();
    }
    // Returns the flag as read after the loop ended.
    return ms_bRunning;
}

bool CGUI::RunOnce()
{
    // The next pass's wait; the first pass does not wait.
    static unsigned int suiIdleTime = 0;

    // Set again on each pass, so a caller that drives RunOnce directly gets true back unless
    // something in this pass called Quit.
    ms_bRunning = true;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.GetProfiler().BeginLoop();

    // The pass owns the event and deletes it also when an exception leaves.
    CGUIAutoPtr<CGUIEvent> pkEvent(rkManager.GetInputMedia().GetEvent(suiIdleTime), false);
    // BeginProcess comes after GetEvent, so the wait for input falls outside the measured work.
    rkManager.GetProfiler().BeginProcess();
    // Reset at once: if a step below that is not wrapped in a try throws out of the pass, the next
    // pass does not wait.
    suiIdleTime = 0;

    CGUITimer& rkTimer = rkManager.GetTimer();
    // Start of the work; the idle budget computed at the end is shortened by the time the pass
    // used.
    const unsigned int uiStart = rkTimer.GetTime();

    try
    {
        rkManager.GetEventHandler().HandleEvent(pkEvent.get());
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "CGUI::RunOnce: Caught an exception during event handling.\n", kpcSource,
                       Vok_String(__LINE__));
    }

    if (m_pkMouseCursor != nullptr)
    {
        m_pkMouseCursor->Update();
    }

    // The command handler catches around each command itself.
    rkManager.GetCommandHandler().Process();

    try
    {
        rkManager.GetTimer().Process();
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "CGUI::RunOnce: Caught an exception during timer processing.\n", kpcSource,
                       Vok_String(__LINE__));
    }

    try
    {
        CGUIDataPool::ProcessNotifications();
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "CGUI::RunOnce: Caught an exception during DataPool processing.\n", kpcSource,
                       Vok_String(__LINE__));
    }

    try
    {
        rkManager.GetGfxWrap().RedrawGUI();
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "CGUI::RunOnce: An error occurred while redrawing the GUI.\n", kpcSource,
                       Vok_String(__LINE__));
    }

    rkManager.GetResourceManager().PrefetchNow();

    const unsigned int uiIdle = GetIdleTime();
    const unsigned int uiElapsed = rkManager.GetTimer().GetTime() - uiStart;
    // Example: idle 50 and elapsed 12 give a wait of 38, while elapsed 60 gives 0 instead of an
    // unsigned wrap. The unsigned difference above stays correct even if the timer wrapped during
    // the pass.
    suiIdleTime = (uiIdle < uiElapsed) ? 0 : (uiIdle - uiElapsed);

    rkManager.GetProfiler().EndLoop();
    return ms_bRunning;
}

void CGUI::Quit()
{
    // Only clears the flag: the pass in progress runs to its end, and Run stops before the next
    // one.
    ms_bRunning = false;
}

unsigned int CGUI::GetIdleTime() const
{
    // Pending notifications mean work is already waiting, so the next pass must not wait.
    if (CGUIDataPool::GetNumberOfPendingNotifications() != 0)
    {
        return 0;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The smallest of the timer, command and event waits wins; for example 100, 20 and 40 give 20.
    unsigned int uiIdle = rkManager.GetTimer().GetIdleTime();
    const unsigned int uiCommands = rkManager.GetCommandHandler().GetIdleTime();
    if (uiCommands < uiIdle)
    {
        uiIdle = uiCommands;
    }
    const unsigned int uiEvents = rkManager.GetEventHandler().GetIdleTime();
    if (uiEvents < uiIdle)
    {
        uiIdle = uiEvents;
    }
    return uiIdle;
}

CGUIObject* CGUI::LoadDialog(const Vok_String& kDialogName, bool& bUseSnapshot, GUIBitmapPlaneID_t& eBitmapPlaneID)
{
    (void)eBitmapPlaneID;
    // bUseSnapshot is always false and eBitmapPlaneID is left untouched.
    bUseSnapshot = false;
    CGUIStreamReader* pkReader = nullptr;
    CGUIObject* pkDialog = nullptr;
    try
    {
        CGUIFactoryManager& rkFactoryManager = CGUIComponentManager::GetInstance().GetFactoryManager();
        if (rkFactoryManager.GetDefaultStreamingMode() == FILE_TYPE_XML)
        {
            // With nothrow, a failed allocation yields null instead of throwing, and the check
            // below turns that into the exception caught further down.
            pkReader = new (std::nothrow) CGUIStreamReaderXML();
        }
        else
        {
            pkReader = new (std::nothrow) CGUIStreamReaderBinary();
        }
        if (pkReader == nullptr)
        {
            // The heap cannot hold the reader: the dialog cannot be read.
            throw CGUIException();
        }
        pkDialog = rkFactoryManager.LoadDialogFromFile(kDialogName);
    }
    catch (...)
    {
        // Any failure, including one from the factory, is logged and yields a null dialog.
        CGUITrace::Log("ERROR: ", Vok_String("could not load dialog '") + kDialogName + "'.\n", kpcSource,
                       Vok_String(__LINE__));
        pkDialog = nullptr;
    }
    // The reader is deleted on both paths, after the dialog has been read.
    delete pkReader;
    return pkDialog;
}

// The root ignores these notifications and API calls.
void CGUI::NotifyOfDestruction(const CGUIObject* /*pDestroyedObject*/)
{
}

void CGUI::DoCallAPI(const Vok_String& /*kAPI*/, const Vok_String& /*kParam*/)
{
}

bool CGUI::FocusAny()
{
    const bool bResult = CGUICompositeObject::FocusAny();
    if (!bResult)
    {
        // When no object in the tree takes focus, the event handler is told that focus is lost.
        CGUIComponentManager::GetInstance().GetEventHandler().FocusLost();
    }
    return bResult;
}

// The overridden neighbour of an object in a direction.
static ObjectHandle_t NeighborID(const CGUIObject& rkObject, CGUIObject::FourWayFocus_t eFocusDirection)
{
    switch (eFocusDirection)
    {
    case CGUIObject::FOCUS_LEFT:
        return rkObject.GetNeighborLeftID();
    case CGUIObject::FOCUS_RIGHT:
        return rkObject.GetNeighborRightID();
    case CGUIObject::FOCUS_UP:
        return rkObject.GetNeighborTopID();
    case CGUIObject::FOCUS_DOWN:
        return rkObject.GetNeighborBottomID();
    default:
        // Any other direction has no override.
        return NO_HANDLE;
    }
}

void CGUI::FourWayFocusNext(CGUIObject::FourWayFocus_t eFocusDirection)
{
    // Search state shared with FourWayNext: no candidate yet, the largest unsigned value as the
    // best distance, and no excluded objects. After a refusal, the loop at the end moves
    // m_uiDistance into m_uiMinDistance and records the refused object.
    m_uiDistance = 0xFFFFFFFFu;
    m_kObjectToFocus = nullptr;
    m_uiMinDistance = 0;
    m_pSameDistanceObjects.RemoveAll();

    CGUIEventHandler& rkEventHandler = CGUIComponentManager::GetInstance().GetEventHandler();
    CGUIObject* pkFocussed = rkEventHandler.GetFocussedObject();
    if (pkFocussed == nullptr)
    {
        // With nothing focussed there is no place to move from.
        return;
    }

    // Overridden neighbours. A chain that comes back to an object it passed
    // already (without passing the focussed object) is cut there.
    ObjectPtrList kVisited;
    const ObjectHandle_t eFirst = NeighborID(*pkFocussed, eFocusDirection);
    CGUIObject* pkNeighbor = (eFirst == NO_HANDLE) ? nullptr : GetObjectByID(eFirst, false);
    while (pkNeighbor != nullptr)
    {
        // A neighbour that accepts focus ends the search; one that refuses hands on to its own
        // neighbour in the same direction.
        if (pkNeighbor->RequestFocus())
        {
            return;
        }
        if (pkNeighbor == rkEventHandler.GetFocussedObject())
        {
            // Coming back round to the object that holds focus ends the search with focus
            // unchanged.
            return;
        }
        if (kVisited.Contains(pkNeighbor))
        {
            // For example, A to B to C to B: B is met twice, and the chain falls through to the
            // sector search.
            break;
        }
        kVisited.AddAtEnd(pkNeighbor);
        const ObjectHandle_t eNext = NeighborID(*pkNeighbor, eFocusDirection);
        pkNeighbor = (eNext == NO_HANDLE) ? nullptr : GetObjectByID(eNext, false);
    }

    // Sector search, inside the nearest stop-focus subtree when there is one.
    CGUIObject* pkStop = pkFocussed;
    // Walks up from the focussed object itself to the nearest ancestor marked stop-focus.
    while ((pkStop != nullptr) && !pkStop->IsStopFocus())
    {
        pkStop = pkStop->GetParent();
    }
    bool bFound = (pkStop != nullptr) ? pkStop->FourWayNext(eFocusDirection)
                                      : CGUICompositeObject::FourWayNext(eFocusDirection);
    // A candidate that refuses focus is added to the excluded list, its distance is kept in
    // m_uiMinDistance, and the search runs again; when no candidate is left, the loop ends.
    while (!bFound)
    {
        if (m_kObjectToFocus == nullptr)
        {
            return;
        }
        if (m_kObjectToFocus->RequestFocus())
        {
            return;
        }
        m_pSameDistanceObjects.Add(m_kObjectToFocus);
        m_kObjectToFocus = nullptr;
        m_uiMinDistance = m_uiDistance;
        m_uiDistance = 0xFFFFFFFFu;
        bFound = CGUICompositeObject::FourWayNext(eFocusDirection);
    }
}

bool CGUI::DoPostDraw()
{
    // The mouse cursor is drawn after the tree; without one nothing is drawn and false is
    // returned.
    if (m_pkMouseCursor != nullptr)
    {
        return m_pkMouseCursor->DoDraw();
    }
    return false;
}

const Vok_String& CGUI::GetVersionString()
{
    // Built on the first call that succeeds and kept from then on; a null pointer makes the next
    // call try again.
    static Vok_String* spkVersion = nullptr;
    if (spkVersion == nullptr)
    {
        // Comparing the failed-buffer count before and after shows whether any part of the
        // concatenation lost its memory.
        const unsigned uiFailedBuffers = Vok_String::GetFailedBuffers();
        spkVersion = new (std::nothrow) Vok_String(Vok_String(ZELVARAN_VERSION_MAJOR) + "." +
                                                   Vok_String(ZELVARAN_VERSION_MINOR) + "." + "XXXX");
        // A text that lost a part to the heap is not kept either.
        if (Vok_String::GetFailedBuffers() != uiFailedBuffers)
        {
            delete spkVersion;
            spkVersion = nullptr;
        }
    }
    // An exhausted heap: no text now, made whole at a later call.
    static const Vok_String skNone;
    return (spkVersion != nullptr) ? *spkVersion : skNone;
}

Vok_String CGUI::GetPlatformString()
{
    // Built anew on each call from fixed parts.
    return Vok_String("RZ/A2M") + ", " + "FreeRTOS" + ", " + "GCC";
}
