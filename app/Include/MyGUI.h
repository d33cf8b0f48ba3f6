// The application's GUI root: owns the game and the level, creates the
// board's hardware object, implements the application API of the dialogs and
// reacts to the game, the buttons and the hard-mode check box.
#ifndef MYGUI_H
#define MYGUI_H

#include "GUIObserver.h"
#include "Game.h"
#include "Hardware.h"
#include "SafeGUIObjectPtr.h"
#include "StreamRuntimeGUI.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

class CLevel;
class CGUICompositeObject;

class CMyGUI : public NStreamRuntime::CStreamRuntimeGUI,
               public CGUIObserver,
               public CHardwareObserver,
               public CGameObserver
{
public:
    CMyGUI(float vX, float vY, float vWidth, float vHeight, ObjectHandle_t eID);
    ~CMyGUI() override;

    void DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam) override;
    void OnNotification(const CGUIValue& kValue, const CGUIObject* pkUpdatedObject, unsigned int uiX,
                                unsigned int uiY) override;
    using CGUIObserver::OnNotification;
    void OnHardwareChange(int iButton) override;
    void OnGameStateChange(GameState_t eState) override;

    void SwitchDialog(Vok_String kDialogName);
    void InitLevel(ObjectHandle_t eDialogID, bool bInstantStart);

    CGame* GetGame() const { return m_pkGame; }
    CLevel* GetLevel() const { return m_pkCurrentLevel; }
    CHardware* GetHardware() const { return m_pkHardware; }
    bool IsOverlayRequested() const { return m_bOverlayRequested; }

private:
    // Waits on the GUI timer for the running dialog switch to end and then
    // starts the one asked for meanwhile.
    class CSwitchWaiter : public CGUIAnimatable
    {
    public:
        explicit CSwitchWaiter(CMyGUI& rkGUI) : m_rkGUI(rkGUI) {}
        void DoAnimate(const float& vTimes = 1.0f) override;

    private:
        CMyGUI& m_rkGUI;
    };

    // Runs right after the overlay dialog's load command.
    class COverlayArrivedCmd;

    // True from the queuing of a switch's transition command until its
    // transition has ended.
    bool IsSwitching() const;
    void StartWaitingSwitch();
    // bFresh: a new request of the game, not a repeat of a pending one.
    void ShowOverlay(const Vok_String& kParam, bool bFresh);
    void HideOverlay(const Vok_String& kParam);
    // The overlay dialog's load has run: one whose hide came while it was
    // loading is unloaded at once.
    void OverlayArrived();
    // The loaded overlay dialog; null while none is loaded or it is being unloaded.
    CGUIObject* Overlay();
    void ObserveHardModeCheckBox(bool bObserve);
    void SetTreeClickThrough(bool bClickThrough);
    void CollectAndSetClickThrough(CGUIObject* pkObject);

    CLevel* m_pkCurrentLevel;
    [[maybe_unused]] CGUICompositeObject* m_pkOverlayDialog;
    bool m_bOverlayRequested;
    CHardware* m_pkHardware;
    CGame* m_pkGame;
    // Set while a failed overlay load is known, so that it is not asked for again
    // on every pass.
    bool m_bOverlayFailed;
    unsigned int m_uiOverlayRepeats;
    // The hides that unload the overlay so far: a repeat of "showOverlay" made
    // before the last of them calls nothing.
    unsigned int m_uiOverlayHides;
    // A hide that unloads the overlay came while it was being loaded, and no
    // "showOverlay" after it: the overlay is unloaded when it arrives.
    bool m_bOverlayHiddenWhileLoading;
    // The overlay dialog whose unload is queued (null once it is gone): it is
    // not shown again and not unloaded twice.
    CSafeGUIObjectPtr m_pkOverlayUnloading;
    // A switch's transition command is queued and has not run yet.
    bool m_bSwitchQueued;
    // The switch asked for while another ran; it starts when that one ends.
    bool m_bSwitchWaiting;
    Vok_String m_kWaitingSwitch;
    CSwitchWaiter m_kSwitchWaiter;
    // The objects the game made click-through since the last loss or win;
    // an entry reads null once its object is destroyed.
    Vok_TListDoubleLinked<CSafeGUIObjectPtr> m_kMadeClickThrough;
};

#endif
