// The application's GUI root.
#include "MyGUI.h"

#include "DataPoolConnector.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUICompositeObject.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamReader.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GameIDs.h"
#include "Level.h"
#if __has_include("GUITransitionCmd.h")
#include "GUICallAPICmd.h"
#include "GUILoadDialogCmd.h"
#include "GUITransitionBase.h"
#include "GUITransitionCmd.h"
#define ZV_HAVE_COMMANDS 1
#endif

static const char* const kpcSource = "app/Source/MyGUI";

// How often a waiting dialog switch looks whether the running one has ended.
static const unsigned int cuiSwitchWaitPeriod = 10;

// Passes an overlay load may take before it counts as failed.
static const unsigned int cuiMaxOverlayRepeats = 50;

namespace
{
#ifdef ZV_HAVE_COMMANDS
bool QueueCommand(CGUICommand* pkCommand)
{
    return pkCommand != nullptr &&
           CGUIComponentManager::GetInstance().GetCommandHandler().Execute(CGUICommandPtr(pkCommand));
}

CGUICommand* NewCallAPI(const Vok_String& kAPI, const Vok_String& kParam)
{
    return new CGUICallAPICmd(kAPI, kParam);
}

// A repeat of "showOverlay" made while the overlay dialog is being loaded. A
// hide of the overlay that comes before it runs withdraws it: it then calls
// nothing, so that a result hidden in the pass that reported it does not come
// up over what followed.
class COverlayRepeatCmd : public CGUICallAPICmd
{
public:
    COverlayRepeatCmd(const Vok_String& kParam, const unsigned int& ruiHides)
        : CGUICallAPICmd("showOverlay", kParam), m_ruiHides(ruiHides), m_uiHidesWhenMade(ruiHides)
    {
    }
    void Do() override
    {
        if (m_ruiHides == m_uiHidesWhenMade)
        {
            CGUICallAPICmd::Do();
        }
    }

private:
    // The application's count of hides; the queue drops its commands before
    // the application goes.
    const unsigned int& m_ruiHides;
    unsigned int m_uiHidesWhenMade;
};
#endif

// Whether the resource image holds the dialog as a dialog switch loads it:
// the name with the stream form's suffix, or the name as it is. Asked without
// a line in the log.
bool HoldsDialog(const Vok_String& kName)
{
    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    return rkFiles.HasFile(kName + CGUIStreamReader::GetInstance().GetFileSuffix()) || rkFiles.HasFile(kName);
}

void SetVisible(CGUIObject* pkRoot, ObjectHandle_t eID, bool bVisible)
{
    CGUIObject* pkObject = pkRoot->GetObjectByID(eID, false);
    if (pkObject != nullptr)
    {
        pkObject->SetInvisible(!bVisible);
        pkObject->InvalidateArea();
    }
}
}  // namespace

#ifdef ZV_HAVE_COMMANDS
class CMyGUI::COverlayArrivedCmd : public CGUICommand
{
public:
    // The queue drops its commands before the application goes.
    explicit COverlayArrivedCmd(CMyGUI& rkGui) : CGUICommand(0, 0, true), m_rkGui(rkGui) {}
    void Do() override { m_rkGui.OverlayArrived(); }

private:
    CMyGUI& m_rkGui;
};
#endif

CMyGUI::CMyGUI(float vX, float vY, float vWidth, float vHeight, ObjectHandle_t eID)
    : NStreamRuntime::CStreamRuntimeGUI(vX, vY, vWidth, vHeight, eID),
      m_pkCurrentLevel(nullptr),
      m_pkOverlayDialog(nullptr),
      m_bOverlayRequested(false),
      m_pkHardware(nullptr),
      m_pkGame(nullptr),
      m_bOverlayFailed(false),
      m_uiOverlayRepeats(0),
      m_uiOverlayHides(0),
      m_bOverlayHiddenWhileLoading(false),
      m_bSwitchQueued(false),
      m_bSwitchWaiting(false),
      m_kSwitchWaiter(*this)
{
    m_pkCurrentLevel = new CLevel();
    m_pkHardware = new CHardwareRZA2M();
    if (m_pkHardware != nullptr)
    {
        m_pkHardware->SetObserver(this);
    }
    m_pkGame = new CGame(m_pkHardware);
    if (m_pkGame != nullptr)
    {
        m_pkGame->SetField(vX, vY, vX + vWidth, vY + vHeight);
        m_pkGame->SetObserver(this);
    }
}

CMyGUI::~CMyGUI()
{
    ObserveHardModeCheckBox(false);
    delete m_pkGame;
    m_pkGame = nullptr;
    delete m_pkCurrentLevel;
    m_pkCurrentLevel = nullptr;
    delete m_pkHardware;
    m_pkHardware = nullptr;
}

void CMyGUI::DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam)
{
    if (kAPI == Vok_String("showOverlay"))
    {
        ShowOverlay(kParam, false);
    }
    else if (kAPI == Vok_String("hideOverlay"))
    {
        HideOverlay(kParam);
    }
    else if (kAPI == Vok_String("switchDialog"))
    {
        SwitchDialog(kParam);
    }
    else if (kAPI == Vok_String("InitLevel"))
    {
        // The switch's transition command has run: its transition started.
        m_bSwitchQueued = false;
        if (kParam == Vok_String("Menu"))
        {
            ObserveHardModeCheckBox(false);
            if (m_pkGame != nullptr)
            {
                m_pkGame->Stop();
                // The game keeps nothing of the level the menu replaces.
                m_pkGame->SetLevel(nullptr);
            }
            if (m_pkCurrentLevel != nullptr)
            {
                m_pkCurrentLevel->ClearLevel();
                m_pkCurrentLevel->SetBall(nullptr);
            }
        }
        else if (kParam == Vok_String("Level_Tutorial"))
        {
            InitLevel(DLG_LEVEL_TUTORIAL, true);
        }
        else if (kParam == Vok_String("Level_1"))
        {
            InitLevel(DLG_LEVEL_1, false);
        }
    }
    else if (kAPI == Vok_String("Game"))
    {
        if (kParam == Vok_String("start") && m_pkCurrentLevel != nullptr && m_pkGame != nullptr &&
            m_pkCurrentLevel->GetDialogID() != NO_HANDLE)
        {
            CGUIObject* pkDialog = GetObjectByID(m_pkCurrentLevel->GetDialogID(), false);
            if (pkDialog != nullptr)
            {
                SetVisible(pkDialog, MENU, false);
                m_pkGame->Start();
            }
        }
    }
    else if (m_pkCurrentLevel != nullptr)
    {
        m_pkCurrentLevel->HandleCallAPI(kAPI, kParam);
    }
}

void CMyGUI::ShowOverlay(const Vok_String& kParam, bool bFresh)
{
    if (bFresh)
    {
        m_bOverlayFailed = false;
        m_uiOverlayRepeats = 0;
    }
    CGUIObject* pkOverlay = Overlay();
    if (pkOverlay == nullptr)
    {
        if (m_bOverlayFailed)
        {
            return;  // a repeat of a request that failed
        }
#ifdef ZV_HAVE_COMMANDS
        // A request after a hide is served: the overlay stays when it comes.
        m_bOverlayHiddenWhileLoading = false;
        if (m_bOverlayRequested)
        {
            if (++m_uiOverlayRepeats > cuiMaxOverlayRepeats)
            {
                CGUITrace::Log("ERROR: ", "CMyGUI::DoCallAPI: The overlay dialog could not be loaded.\n", kpcSource,
                               Vok_String(__LINE__));
                m_bOverlayFailed = true;
                m_bOverlayRequested = false;
                return;
            }
            QueueCommand(new COverlayRepeatCmd(kParam, m_uiOverlayHides));
        }
        else
        {
            m_bOverlayRequested = true;
            m_uiOverlayRepeats = 0;
            CGUICommand* pkLoad = new CGUILoadDialogCmd("Overlay", NO_HANDLE, NO_HANDLE);
            if (pkLoad != nullptr)
            {
                pkLoad->AddAdditionalCmd(CGUICommandPtr(new COverlayArrivedCmd(*this)), false);
                pkLoad->AddAdditionalCmd(CGUICommandPtr(new COverlayRepeatCmd(kParam, m_uiOverlayHides)), false);
            }
            QueueCommand(pkLoad);
        }
#endif
        return;
    }
    m_uiOverlayRepeats = 0;
    SetVisible(pkOverlay, VISUAL_GLASSPANE, true);
    if (kParam == Vok_String("won"))
    {
        SetVisible(pkOverlay, SCREEN_WIN, true);
    }
    else if (kParam == Vok_String("lost"))
    {
        SetVisible(pkOverlay, SCREEN_LOSE, true);
    }
    else if (kParam == Vok_String("info"))
    {
        SetVisible(pkOverlay, SCREEN_INFO, true);
    }
}

CGUIObject* CMyGUI::Overlay()
{
    CGUIObject* pkOverlay = GetObjectByID(DLG_OVERLAY, false);
    return pkOverlay != m_pkOverlayUnloading.get() ? pkOverlay : nullptr;
}

void CMyGUI::HideOverlay(const Vok_String& kParam)
{
    const bool bScreen =
        kParam == Vok_String("won") || kParam == Vok_String("lost") || kParam == Vok_String("info");
    if (!bScreen)
    {
        // The repeats of "showOverlay" still to run are withdrawn: what was
        // asked for before the hide does not come up after it.
        ++m_uiOverlayHides;
    }
    // Without an overlay in the tree there is nothing more to hide now. One
    // being loaded still comes, with no screen shown, and is then unloaded
    // unless a "showOverlay" came after this hide.
    CGUIObject* pkOverlay = Overlay();
    if (pkOverlay == nullptr)
    {
        if (!bScreen && m_bOverlayRequested)
        {
            m_bOverlayHiddenWhileLoading = true;
        }
        return;
    }
    if (kParam == Vok_String("won"))
    {
        SetVisible(pkOverlay, SCREEN_WIN, false);
    }
    else if (kParam == Vok_String("lost"))
    {
        SetVisible(pkOverlay, SCREEN_LOSE, false);
    }
    else if (kParam == Vok_String("info"))
    {
        SetVisible(pkOverlay, SCREEN_INFO, false);
    }
    else
    {
        m_bOverlayRequested = false;
#ifdef ZV_HAVE_COMMANDS
        if (QueueCommand(new CGUILoadDialogCmd("", NO_HANDLE, DLG_OVERLAY)))
        {
            m_pkOverlayUnloading = pkOverlay;
        }
#endif
    }
}

void CMyGUI::OverlayArrived()
{
    if (!m_bOverlayHiddenWhileLoading)
    {
        return;
    }
    m_bOverlayHiddenWhileLoading = false;
    if (Overlay() != nullptr)
    {
        HideOverlay("");
    }
    else
    {
        // A load that brought nothing: the hide withdrew its repeats, so the
        // request ends here and the next show loads afresh.
        m_bOverlayRequested = false;
    }
}

void CMyGUI::ObserveHardModeCheckBox(bool bObserve)
{
    CGUIObject* pkCheckBox = GetObjectByID(CHECKBOX_HARD_MODE, false);
    if (pkCheckBox == nullptr)
    {
        return;
    }
    CDataPoolConnector* pkConnector = pkCheckBox->GetDataPoolConnector();
    if (pkConnector == nullptr)
    {
        return;
    }
    if (bObserve)
    {
        pkConnector->AddObserver(this);
    }
    else
    {
        pkConnector->RemoveObserver(this);
    }
}

bool CMyGUI::IsSwitching() const
{
#ifdef ZV_HAVE_COMMANDS
    if (m_bSwitchQueued)
    {
        return true;
    }
    const ObjectPtrList& rkDialogs = GetChildObjectsList();
    for (ObjectPtrList::Iterator kIter = rkDialogs.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if (CGUITransitionBase::IsInTransition(*kIter))
        {
            return true;
        }
    }
#endif
    return false;
}

void CMyGUI::CSwitchWaiter::DoAnimate(const float&)
{
    m_rkGUI.StartWaitingSwitch();
}

void CMyGUI::StartWaitingSwitch()
{
    if (IsSwitching())
    {
        return;
    }
    CGUIComponentManager::GetInstance().GetTimer().RemoveAnimationCallback(&m_kSwitchWaiter);
    m_bSwitchWaiting = false;
    SwitchDialog(m_kWaitingSwitch);
}

void CMyGUI::SwitchDialog(Vok_String kDialogName)
{
    if (m_pkGame != nullptr)
    {
        m_pkGame->Stop();
    }
    DoCallAPI("hideOverlay", "");
    // One switch at a time: the dialogs of a switch that has not ended cannot
    // be the source of another (its transition would be refused and the new
    // dialog left behind the old ones). The switch asked for last waits for
    // the running one and replaces any that waited before it.
    if (m_bSwitchWaiting || IsSwitching())
    {
        m_kWaitingSwitch = kDialogName;
        m_bSwitchWaiting = true;
        CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
        if (!rkTimer.IsAnimating(&m_kSwitchWaiter))
        {
            rkTimer.AddAnimationCallback(cuiSwitchWaitPeriod, &m_kSwitchWaiter);
        }
        return;
    }
    ObjectHandle_t eSource = NO_HANDLE;
    if (m_pkCurrentLevel != nullptr)
    {
        eSource = m_pkCurrentLevel->GetDialogID();
        if (eSource == DLG_LEVEL_1)
        {
            ObserveHardModeCheckBox(false);
        }
    }
    if (eSource == NO_HANDLE && GetObjectByID(DLG_MENU, false) != nullptr)
    {
        eSource = DLG_MENU;
    }
    else if (eSource == NO_HANDLE || m_pkCurrentLevel != nullptr)
    {
        CGUITrace::Log("INFO: ", "Something went wrong when switching dialogs", kpcSource, Vok_String(__LINE__));
        CGUIObject* pkFirst = GetChild(0);
        eSource = pkFirst != nullptr ? pkFirst->GetID() : NO_HANDLE;
    }
#ifdef ZV_HAVE_COMMANDS
    CGUICommand* pkTransition =
        new CGUITransitionCmd(CGUITransitionCmd::BLEND_ONLY_SIMPLE, eSource, kDialogName, 10);
    if (pkTransition != nullptr)
    {
        pkTransition->AddAdditionalCmd(CGUICommandPtr(NewCallAPI("InitLevel", kDialogName)), false);
    }
    m_bSwitchQueued = QueueCommand(pkTransition);
#else
    (void)kDialogName;
#endif
}

void CMyGUI::InitLevel(ObjectHandle_t eDialogID, bool bInstantStart)
{
    if (m_pkCurrentLevel == nullptr)
    {
        return;
    }
    ObserveHardModeCheckBox(false);
    m_pkCurrentLevel->GenerateLevel(eDialogID);
    if (m_pkGame == nullptr)
    {
        return;
    }
    m_pkGame->SetLevel(m_pkCurrentLevel);
    if (bInstantStart)
    {
        m_pkGame->Start();
    }
    if (eDialogID == DLG_LEVEL_1 && m_pkCurrentLevel->GetDialogID() == DLG_LEVEL_1)
    {
        CGUIObject* pkDialog = m_pkCurrentLevel->GetDialog();
        CGUIObject* pkHardHoles = pkDialog->GetObjectByID(HOLES_HARD, false);
        m_pkCurrentLevel->AddHoles(dynamic_cast<CGUICompositeObject*>(pkHardHoles));
        CGUIObject* pkCheckBox = pkDialog->GetObjectByID(CHECKBOX_HARD_MODE, false);
        if (pkCheckBox != nullptr && pkCheckBox->GetDataPoolConnector() != nullptr)
        {
            pkCheckBox->GetDataPoolConnector()->AddObserver(this);
        }
    }
}

void CMyGUI::OnHardwareChange(int iButton)
{
    if (m_pkGame == nullptr)
    {
        return;
    }
    if (iButton == 1)
    {
        // Outside a level there is nothing to restart.
        if (m_pkCurrentLevel != nullptr && m_pkCurrentLevel->GetDialogID() != NO_HANDLE)
        {
            m_pkGame->Reset();
        }
    }
    else if (iButton == 2)
    {
        // Back to the menu where the resource image holds the game's menu; an
        // image of another set (the gallery) has none to go back to.
        if (!HoldsDialog("Menu"))
        {
            return;
        }
        m_pkGame->Stop();
        SwitchDialog("Menu");
    }
}

void CMyGUI::OnGameStateChange(GameState_t eState)
{
    if (eState == GAME_LOST || eState == GAME_WON)
    {
        if (m_pkGame != nullptr)
        {
            m_pkGame->Stop();
        }
        SetTreeClickThrough(false);
        ShowOverlay("info", true);
        ShowOverlay(eState == GAME_LOST ? "lost" : "won", false);
    }
    else if (eState == GAME_PLAYING)
    {
        SetTreeClickThrough(true);
        DoCallAPI("hideOverlay", "");
    }
}

void CMyGUI::OnNotification(const CGUIValue& kValue, const CGUIObject* pkUpdatedObject, unsigned int, unsigned int)
{
    if (pkUpdatedObject == nullptr || pkUpdatedObject->GetID() != CHECKBOX_HARD_MODE || m_pkCurrentLevel == nullptr)
    {
        return;
    }
    m_pkCurrentLevel->SetActiveHolesIndex(kValue == CGUIValue(true) ? 1 : 0, true);
}

void CMyGUI::SetTreeClickThrough(bool bClickThrough)
{
    if (bClickThrough)
    {
        // Every "playing" adds what it makes click-through to what the reports
        // before it made so (a restart while playing finds all of it so
        // already); the entries of destroyed objects go.
        Vok_TListDoubleLinked<CSafeGUIObjectPtr>::SafeIterator kIter = m_kMadeClickThrough.GetBeginSafe();
        for (; kIter.IsValid(); ++kIter)
        {
            if ((*kIter).get() == nullptr)
            {
                m_kMadeClickThrough.Remove(kIter);
            }
        }
        CollectAndSetClickThrough(this);
        return;
    }
    // Only what the game made click-through becomes clickable again; objects
    // the dialogs made click-through on purpose stay so.
    for (Vok_TListDoubleLinked<CSafeGUIObjectPtr>::Iterator kIter = m_kMadeClickThrough.GetBegin(); kIter.IsValid();
         ++kIter)
    {
        if ((*kIter).get() != nullptr)
        {
            (*kIter)->CGUIObject::SetClickThrough(false);
        }
    }
    m_kMadeClickThrough.RemoveAll();
}

void CMyGUI::CollectAndSetClickThrough(CGUIObject* pkObject)
{
    if (!pkObject->IsClickThrough())
    {
        m_kMadeClickThrough.AddAtEnd(CSafeGUIObjectPtr(pkObject));
        pkObject->CGUIObject::SetClickThrough(true);
    }
    if (pkObject->IsCompositeObject())
    {
        const ObjectPtrList& rkChildren = static_cast<CGUICompositeObject*>(pkObject)->GetChildObjectsList();
        for (ObjectPtrList::Iterator kIter = rkChildren.GetBegin(); kIter.IsValid(); ++kIter)
        {
            CollectAndSetClickThrough(*kIter);
        }
    }
}
