// The whole firmware on the simulated board with the game's resource image, on
// virtual time: start-up to the menu, a level opened by a tap, the ball rolled
// by tilting the board into the goal or into a hole, the result overlay, the
// two buttons and the way back to the menu. Pixels are read from the panel,
// the rest from the object tree.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameBoardFixture.h"
#include "GUIBaseButton.h"
#include "GUIBaseCheckBox.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUILoadDialogCmd.h"
#include "GUIPrimitiveButton.h"
#include "GUIText.h"
#include "GUITimer.h"
#include "LogCapture.h"
#include "PanelGolden.h"

namespace apptest
{

namespace
{
// Colours of the game's dialogs.
constexpr uint32_t kButtonFace = 0xFF2E6FD8;
constexpr uint32_t kFloor = 0xFF2F4F2F;
constexpr uint32_t kWonScreen = 0xFF208020;
constexpr uint32_t kLostScreen = 0xFFB02020;

std::string Utf8(const Vok_String& rkText)
{
    std::unique_ptr<char[]> pcText(rkText.ToASCII_Alloc());
    return pcText ? std::string(pcText.get()) : std::string();
}

// The texts the controls under pkObject show, in tree order.
void CollectTexts(CGUIObject* pkObject, std::vector<std::string>& raTexts)
{
    CGUIText* pkLabel = nullptr;
    if (CGUIPrimitiveButton* pkButton = dynamic_cast<CGUIPrimitiveButton*>(pkObject))
    {
        pkLabel = pkButton->GetLabel();
    }
    else if (CGUIBaseButton* pkBase = dynamic_cast<CGUIBaseButton*>(pkObject))
    {
        pkLabel = pkBase->GetLabel();
    }
    if (pkLabel != nullptr)
    {
        raTexts.push_back(Utf8(pkLabel->GetText()));
    }
    if (pkObject->IsCompositeObject())
    {
        const ObjectPtrList& rkChildren = static_cast<CGUICompositeObject*>(pkObject)->GetChildObjectsList();
        for (ObjectPtrList::Iterator kIter = rkChildren.GetBegin(); kIter.IsValid(); ++kIter)
        {
            CollectTexts(*kIter, raTexts);
        }
    }
}
// Presses a button in the GUI timer pass that reports the game's next result,
// or in the pass after it: a timer callback of its own, which the result
// re-times to run later in the same pass (the game's callback comes before it,
// as the game adds it again at every start) or in the next one, runs the
// button poll at once. Made while the game is stopped.
class ButtonOnTheResult : public CGameObserver, public CGUIAnimatable
{
public:
    ButtonOnTheResult(CMyGUI& rkGui, int iButton, bool bSamePass)
        : m_rkGui(rkGui), m_iButton(iButton), m_bSamePass(bSamePass)
    {
        rkGui.GetGame()->SetObserver(this);
        Timer().AddAnimationCallback(kIdlePeriod, this);
    }
    ~ButtonOnTheResult() override
    {
        if (CGUI::IsCreated())
        {
            m_rkGui.GetGame()->SetObserver(&m_rkGui);
            Timer().RemoveAnimationCallback(this);
        }
    }
    void OnGameStateChange(GameState_t eState) override
    {
        m_rkGui.OnGameStateChange(eState);
        if ((eState == GAME_WON || eState == GAME_LOST) && !m_bPressed)
        {
            m_bResultSeen = true;
            Timer().AddAnimationCallback(m_bSamePass ? 0 : 1, this);
        }
    }
    void DoAnimate(const float&) override
    {
        Timer().AddAnimationCallback(kIdlePeriod, this);
        if (!m_bResultSeen || m_bPressed)
        {
            return;
        }
        m_bPressed = true;
        ZvBoard_SetButton(m_iButton, 1);
        m_rkGui.GetHardware()->DoAnimate(1.0f);
    }
    bool Pressed() const { return m_bPressed; }

private:
    static constexpr unsigned kIdlePeriod = 3600000;
    static CGUITimer& Timer() { return CGUIComponentManager::GetInstance().GetTimer(); }

    CMyGUI& m_rkGui;
    int m_iButton;
    bool m_bSamePass;
    bool m_bResultSeen = false;
    bool m_bPressed = false;
};
}  // namespace

// Each scenario runs in a process of its own (FirmwareFixture::InOwnProcess).
class GameEndToEnd : public GameBoardTest
{
public:
    void StartUp();
    void Tutorial();
    void HardMode(bool bHardMode);
    void HardModeOff() { HardMode(false); }
    void HardModeOn() { HardMode(true); }
    void LostOverlayAndButtons();
    void OverlayHiddenWhileItLoads();
    void ResultAndButtonInOnePass(int iButton);
    void ResultAndButtonOneInOnePass() { ResultAndButtonInOnePass(1); }
    void ResultAndButtonTwoInOnePass() { ResultAndButtonInOnePass(2); }
    void LossAndButton(int iButton, bool bSamePass);
    void LossAndButtonOneInOnePass() { LossAndButton(1, true); }
    void LossAndButtonTwoInOnePass() { LossAndButton(2, true); }
    void LossAndButtonOneInTheNextPass() { LossAndButton(1, false); }
    void LossAndButtonTwoInTheNextPass() { LossAndButton(2, false); }
    void SecondRestart(bool bLevel1);
    void SecondRestartInTheTutorial() { SecondRestart(false); }
    void SecondRestartInLevel1() { SecondRestart(true); }
    void ButtonOneAfterTheLevelWentWithoutSwitch();
    void DemoFrames();

protected:
    std::vector<std::string> Texts(ObjectHandle_t eID)
    {
        std::vector<std::string> aTexts;
        if (CGUIObject* pkObject = Find(eID))
        {
            CollectTexts(pkObject, aTexts);
        }
        return aTexts;
    }
    // Runs until the game reports eState, at most ulMaxMs; false when it never did.
    bool RunUntilState(GameState_t eState, uint64_t ulMaxMs)
    {
        for (uint64_t ul = 0; ul < ulMaxMs && State() != eState; ul += 25)
        {
            RunFor(25);
        }
        return State() == eState;
    }
    // How many pixels of the rectangle differ from the colour.
    int PixelsOtherThan(uint32_t uiArgb, int iX1, int iY1, int iX2, int iY2)
    {
        int iCount = 0;
        for (int y = iY1; y < iY2; ++y)
        {
            for (int x = iX1; x < iX2; ++x)
            {
                iCount += Pixel(x, y) != Rgb565(uiArgb) ? 1 : 0;
            }
        }
        return iCount;
    }
    void OpenLevel1(bool bHardMode)
    {
        Tap(kLevel1X, kLevel1Y);
        RunFor(500);
        ASSERT_EQ(DLG_LEVEL_1, Gui().GetLevel()->GetDialogID());
        ASSERT_TRUE(Visible(MENU));
        if (bHardMode)
        {
            Tap(kHardModeX, kHardModeY);
        }
        Tap(kStartX, kStartY);
        ASSERT_FALSE(Visible(MENU));
    }
};

void GameEndToEnd::StartUp()
{
    testing::internal::CaptureStdout();
    Boot();
    const std::string kConsole = testing::internal::GetCapturedStdout();
    for (const char* pcLine :
         {"DEBUG: CMyGUI::Init: RESOURCE FILE ACTIVE!\n", "Opened file \"StreamRuntimeConfig.xml\".\n",
          "DEBUG: CGfxWrapGorv::Init OK!\n", "WARNING: |  SndWrapNull chosen  |\n",
          "DEBUG: CGUIInputRZA2M: Semaphore created\n", "Opening file 'Menu'.\n"})
    {
        EXPECT_NE(std::string::npos, kConsole.find(pcLine)) << pcLine << "\nin:\n" << kConsole;
    }
    EXPECT_EQ(kConsole.find("SndWrapNull chosen"), kConsole.rfind("SndWrapNull chosen"));
    EXPECT_EQ(std::string::npos, kConsole.find("ERROR")) << kConsole;

    // The title and the captions are the texts of their IDs, not their neighbours'.
    EXPECT_EQ((std::vector<std::string>{"Tilt Maze", "Tutorial", "Level 1"}), Texts(DLG_MENU));

    // On the panel: the background, the two button faces, and captions drawn
    // over the faces (not hidden under them).
    EXPECT_EQ(Rgb565(kMenuBackground), Pixel(20, 20));
    for (int iY : {kTutorialY, kLevel1Y})
    {
        EXPECT_EQ(Rgb565(kButtonFace), Pixel(310, iY)) << iY;
        EXPECT_GT(PixelsOtherThan(kButtonFace, 340, iY - 15, 460, iY + 15), 100) << "no caption at y " << iY;
    }
    EXPECT_GT(PixelsOtherThan(kMenuBackground, 300, 100, 500, 140), 100) << "no title";

    // Button 1 outside a level restarts nothing.
    PressButton(1);
    EXPECT_EQ(GAME_PRESTART, State());
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY));
    EXPECT_NE(nullptr, Find(DLG_MENU));
}

void GameEndToEnd::Tutorial()
{
    Boot();
    if (HasFatalFailure())
    {
        return;
    }
    Tap(kTutorialX, kTutorialY);
    RunFor(500);
    ASSERT_NE(nullptr, Find(DLG_LEVEL_TUTORIAL));
    EXPECT_EQ(nullptr, Find(DLG_LEVEL_1));
    EXPECT_EQ(nullptr, Find(DLG_MENU));
    EXPECT_EQ(DLG_LEVEL_TUTORIAL, Gui().GetLevel()->GetDialogID());
    EXPECT_EQ((std::vector<std::string>{"Roll the ball into the goal."}), Texts(DLG_LEVEL_TUTORIAL));
    EXPECT_EQ(GAME_PRESTART, State());  // the tutorial runs at once, without a state change

    // Flat: the ball stays. Tilted to the right: it rolls right, on the panel too.
    CGUIObject* pkBall = Find(BALL);
    ASSERT_NE(nullptr, pkBall);
    const float vStartX = pkBall->GetRelXPos();
    const float vStartY = pkBall->GetRelYPos();
    RunFor(500);
    EXPECT_FLOAT_EQ(vStartX, pkBall->GetRelXPos());
    const int iStartCentreX = static_cast<int>(vStartX) + 14;
    const int iCentreY = static_cast<int>(vStartY) + 14;
    EXPECT_NE(Rgb565(kFloor), Pixel(iStartCentreX, iCentreY)) << "the ball is not on the panel";

    ZvBoard_Tilt(4000, 0, kFlat);
    RunFor(1200);
    EXPECT_GT(pkBall->GetRelXPos(), vStartX + 30.0f);
    EXPECT_FLOAT_EQ(vStartY, pkBall->GetRelYPos());
    EXPECT_EQ(Rgb565(kFloor), Pixel(iStartCentreX, iCentreY)) << "the ball's old place was not redrawn";
    EXPECT_NE(Rgb565(kFloor), Pixel(static_cast<int>(pkBall->GetRelXPos()) + 14, iCentreY));

    ASSERT_TRUE(RunUntilState(GAME_WON, 5000));
    RunFor(300);
    // The won overlay: the won and information screens, never the lost one.
    EXPECT_TRUE(Visible(DLG_OVERLAY));
    EXPECT_TRUE(Visible(SCREEN_WIN));
    EXPECT_TRUE(Visible(SCREEN_INFO));
    EXPECT_FALSE(Visible(SCREEN_LOSE));
    EXPECT_EQ((std::vector<std::string>{"You reached the goal!"}), Texts(SCREEN_WIN));
    EXPECT_EQ(Rgb565(kWonScreen), Pixel(170, 160));

    PressButton(2);
    RunFor(500);
    EXPECT_NE(nullptr, Find(DLG_MENU));
    EXPECT_EQ(nullptr, Find(DLG_LEVEL_TUTORIAL));
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY));
    EXPECT_EQ(NO_HANDLE, Gui().GetLevel()->GetDialogID());
    EXPECT_EQ(Rgb565(kMenuBackground), Pixel(20, 20));
}

// The ball starts at x 50 and rolls straight down when the board tips toward
// the player: only the hard mode's set has a hole on that line.
void GameEndToEnd::HardMode(bool bHardMode)
{
    Boot();
    OpenLevel1(bHardMode);
    if (HasFatalFailure())
    {
        return;
    }
    EXPECT_EQ(bHardMode, Visible(HOLES_HARD));
    EXPECT_EQ(!bHardMode, Visible(HOLES));
    ASSERT_NE(nullptr, Gui().GetLevel()->GetCurrentHoles());
    EXPECT_EQ(bHardMode ? HOLES_HARD : HOLES, Gui().GetLevel()->GetCurrentHoles()->GetID());

    ZvBoard_Tilt(0, -4000, kFlat);
    RunFor(3000);
    // "Start" runs the game without a state change; only a fall reports one.
    EXPECT_EQ(bHardMode ? GAME_LOST : GAME_PRESTART, State());
    EXPECT_GT(Find(BALL)->GetRelYPos(), 150.0f);
}

void GameEndToEnd::LostOverlayAndButtons()
{
    Boot();
    OpenLevel1(true);
    if (HasFatalFailure())
    {
        return;
    }
    ZvBoard_Tilt(0, -4000, kFlat);
    ASSERT_TRUE(RunUntilState(GAME_LOST, 4000));
    RunFor(300);
    EXPECT_TRUE(Visible(SCREEN_LOSE));
    EXPECT_TRUE(Visible(SCREEN_INFO));
    EXPECT_FALSE(Visible(SCREEN_WIN));
    EXPECT_EQ((std::vector<std::string>{"You fell into a hole!"}), Texts(SCREEN_LOSE));
    EXPECT_EQ((std::vector<std::string>{"Button 1: play again    Button 2: menu"}), Texts(SCREEN_INFO));
    EXPECT_EQ(Rgb565(kLostScreen), Pixel(170, 160));
    EXPECT_EQ(128, static_cast<int>(Find(BALL)->GetAlpha()));
    // The ball lies centred on the hard mode's hole at (64, 250).
    EXPECT_FLOAT_EQ(64.0f - 14.0f, Find(BALL)->GetRelXPos());
    EXPECT_FLOAT_EQ(250.0f - 14.0f, Find(BALL)->GetRelYPos());

    // Button 1: the level again from its start, without the overlay.
    ZvBoard_Tilt(0, 0, kFlat);
    PressButton(1);
    RunFor(200);
    EXPECT_EQ(GAME_PLAYING, State());
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY));
    EXPECT_EQ(255, static_cast<int>(Find(BALL)->GetAlpha()));
    EXPECT_FLOAT_EQ(50.0f, Find(BALL)->GetRelYPos());
    EXPECT_EQ(DLG_LEVEL_1, Gui().GetLevel()->GetDialogID());

    // Button 2: back to the menu, and the menu works again.
    PressButton(2);
    RunFor(500);
    ASSERT_NE(nullptr, Find(DLG_MENU));
    EXPECT_EQ(nullptr, Find(DLG_LEVEL_1));
    Tap(kTutorialX, kTutorialY);
    RunFor(500);
    EXPECT_EQ(DLG_LEVEL_TUTORIAL, Gui().GetLevel()->GetDialogID());
}

// "hideOverlay" "" while the overlay is being loaded withdraws the repeats of
// the "showOverlay" calls before it: the dialog comes without their screens
// and is unloaded at once, and a request after the hide is served.
void GameEndToEnd::OverlayHiddenWhileItLoads()
{
    Boot();
    Gui().DoCallAPI("hideOverlay", "");
    EXPECT_FALSE(Gui().IsOverlayRequested());
    Gui().DoCallAPI("showOverlay", "info");
    Gui().DoCallAPI("showOverlay", "lost");
    Gui().DoCallAPI("hideOverlay", "");
    EXPECT_TRUE(Gui().IsOverlayRequested()) << "the load stands";
    bool bArrived = false;
    for (int i = 0; i < 60; ++i)
    {
        RunFor(5);
        bArrived = bArrived || Find(DLG_OVERLAY) != nullptr;
        EXPECT_FALSE(Visible(VISUAL_GLASSPANE)) << "at " << ZvSim_Ticks64() << " ms";
        EXPECT_FALSE(Visible(SCREEN_INFO));
        EXPECT_FALSE(Visible(SCREEN_LOSE));
        EXPECT_EQ(Rgb565(kMenuBackground), Pixel(20, 20)) << "the menu is dimmed";
    }
    EXPECT_TRUE(bArrived) << "the load was not made";
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY)) << "the hidden overlay is left loaded";
    EXPECT_EQ(1, Gui().GetNumberOfChildren());
    EXPECT_FALSE(Gui().IsOverlayRequested());

    // A request between the hide and the overlay's coming keeps it.
    Gui().DoCallAPI("showOverlay", "lost");
    Gui().DoCallAPI("hideOverlay", "");
    Gui().DoCallAPI("showOverlay", "info");
    RunFor(300);
    EXPECT_TRUE(Visible(VISUAL_GLASSPANE));
    EXPECT_TRUE(Visible(SCREEN_INFO));
    EXPECT_FALSE(Visible(SCREEN_LOSE));
    Gui().DoCallAPI("hideOverlay", "");
    RunFor(100);
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY));

    Gui().DoCallAPI("showOverlay", "lost");
    Gui().DoCallAPI("hideOverlay", "");
    Gui().DoCallAPI("showOverlay", "won");
    RunFor(300);
    EXPECT_TRUE(Visible(VISUAL_GLASSPANE));
    EXPECT_FALSE(Visible(SCREEN_LOSE));
    EXPECT_TRUE(Visible(SCREEN_WIN));
}

// The tutorial's goal is reached in the GUI timer pass whose button poll sees
// button 1 (play again) or button 2 (menu) pressed: the screen then shows
// what the game's state says, the restarted level or the menu, without the
// result screen that was being loaded.
void GameEndToEnd::ResultAndButtonInOnePass(int iButton)
{
    std::vector<zvfront::ScriptEvent> aEvents;
    std::string kError;
    const std::string kScript = "win_and_button" + std::to_string(iButton) + ".script";
    ASSERT_TRUE(zvfront::LoadScript(std::string(ZV_APP_SCRIPTS_DIR) + "/" + kScript, aEvents, kError)) << kError;
    PowerUpWithGame();
    zvtest::LogCapture kLog;
    bool bChecked = false;
    bool bAfterResult = false;
    for (const zvfront::ScriptEvent& rkEvent : aEvents)
    {
        // From the shot before the result on, the result screen never shows.
        while (bAfterResult && ZvSim_Ticks64() < rkEvent.ms)
        {
            RunFor(5);
            EXPECT_FALSE(Visible(VISUAL_GLASSPANE)) << "at " << ZvSim_Ticks64() << " ms";
            EXPECT_FALSE(Visible(SCREEN_WIN)) << "at " << ZvSim_Ticks64() << " ms";
        }
        zvfront::RunUntil(rkEvent.ms);
        if (rkEvent.action != zvfront::Action::Shot)
        {
            zvfront::ApplyEvent(rkEvent);
            continue;
        }
        bAfterResult = true;
        if (rkEvent.name == "after")
        {
            bChecked = true;
            // The overlay that was being loaded is gone again.
            EXPECT_EQ(nullptr, Find(DLG_OVERLAY)) << "the hidden overlay is left loaded";
            EXPECT_EQ(1, Gui().GetNumberOfChildren());
            EXPECT_FALSE(Gui().IsOverlayRequested());
            EXPECT_EQ(iButton == 1 ? GAME_PLAYING : GAME_PRESTART, State());
            EXPECT_EQ(iButton == 1 ? DLG_LEVEL_TUTORIAL : NO_HANDLE, Gui().GetLevel()->GetDialogID());
            EXPECT_FALSE(Visible(SCREEN_WIN)) << "the result screen is up";
            EXPECT_FALSE(Visible(SCREEN_INFO));
            EXPECT_FALSE(Visible(VISUAL_GLASSPANE));
            EXPECT_NE(Rgb565(kWonScreen), Pixel(170, 160));
            if (iButton == 2)
            {
                EXPECT_EQ(Rgb565(kMenuBackground), Pixel(20, 20)) << "the menu is dimmed";
            }
            break;
        }
    }
    EXPECT_TRUE(bChecked);
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    // The next result shows its screen, and button 1 takes it away.
    if (iButton == 2)
    {
        Tap(kTutorialX, kTutorialY);
    }
    ZvBoard_Tilt(4000, 0, kFlat);
    ASSERT_TRUE(RunUntilState(GAME_WON, 5000));
    RunFor(300);
    EXPECT_TRUE(Visible(SCREEN_WIN));
    EXPECT_TRUE(Visible(SCREEN_INFO));
    ZvBoard_Tilt(0, 0, kFlat);
    PressButton(1);
    EXPECT_EQ(GAME_PLAYING, State());
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY));
}

// Level 1 in hard mode is lost and button 1 (play again) or 2 (menu) is
// pressed in the GUI timer pass that reports the loss, or in the pass after
// it: the screen then shows the restarted level or the menu, and the overlay
// is not left in the tree. A loss in the same pass shows no result screen in
// between. The next loss shows its screen again.
void GameEndToEnd::LossAndButton(int iButton, bool bSamePass)
{
    Boot();
    if (HasFatalFailure())
    {
        return;
    }
    zvtest::LogCapture kLog;
    {
        ButtonOnTheResult kButton(Gui(), iButton, bSamePass);
        OpenLevel1(true);
        if (HasFatalFailure())
        {
            return;
        }
        ZvBoard_Tilt(0, -4000, kFlat);
        for (int i = 0; i < 800 && !kButton.Pressed(); ++i)
        {
            RunFor(5);
        }
        ASSERT_TRUE(kButton.Pressed()) << "the ball was not lost";
    }
    ZvBoard_Tilt(0, 0, kFlat);
    for (int i = 0; i < 100; ++i)
    {
        RunFor(5);
        if (i == 30)
        {
            ZvBoard_SetButton(iButton, 0);
        }
        if (bSamePass)
        {
            EXPECT_FALSE(Visible(VISUAL_GLASSPANE)) << "at " << ZvSim_Ticks64() << " ms";
            EXPECT_FALSE(Visible(SCREEN_LOSE)) << "at " << ZvSim_Ticks64() << " ms";
        }
    }
    EXPECT_EQ(iButton == 1 ? GAME_PLAYING : GAME_PRESTART, State());
    EXPECT_EQ(iButton == 1 ? DLG_LEVEL_1 : NO_HANDLE, Gui().GetLevel()->GetDialogID());
    EXPECT_FALSE(Visible(SCREEN_LOSE));
    EXPECT_EQ(nullptr, Find(DLG_OVERLAY)) << "the overlay is left loaded";
    EXPECT_EQ(1, Gui().GetNumberOfChildren());
    EXPECT_FALSE(Gui().IsOverlayRequested());
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();

    if (iButton == 2)
    {
        OpenLevel1(true);
    }
    ZvBoard_Tilt(0, -4000, kFlat);
    ASSERT_TRUE(RunUntilState(GAME_LOST, 5000));
    RunFor(300);
    EXPECT_TRUE(Visible(SCREEN_LOSE));
    EXPECT_TRUE(Visible(SCREEN_INFO));
}

// Win (or lose), button 1, button 1 again while the ball rolls, then win (or
// lose) again: the root and the level dialog take touches again, and what the
// level dialog makes click-through itself (its obstacles) stays so.
void GameEndToEnd::SecondRestart(bool bLevel1)
{
    Boot();
    const ObjectHandle_t eDialog = bLevel1 ? DLG_LEVEL_1 : DLG_LEVEL_TUTORIAL;
    const GameState_t eResult = bLevel1 ? GAME_LOST : GAME_WON;
    if (bLevel1)
    {
        OpenLevel1(true);
    }
    else
    {
        Tap(kTutorialX, kTutorialY);
    }
    if (HasFatalFailure())
    {
        return;
    }
    const auto kRoll = [bLevel1] {
        ZvBoard_Tilt(bLevel1 ? 0 : 4000, bLevel1 ? -4000 : 0, kFlat);
    };
    kRoll();
    ASSERT_TRUE(RunUntilState(eResult, 6000));
    ZvBoard_Tilt(0, 0, kFlat);
    PressButton(1);
    ASSERT_EQ(GAME_PLAYING, State());
    EXPECT_TRUE(Gui().IsClickThrough());
    PressButton(1);
    ASSERT_EQ(GAME_PLAYING, State()) << "the second restart";
    kRoll();
    ASSERT_TRUE(RunUntilState(eResult, 6000));
    RunFor(300);
    EXPECT_FALSE(Gui().IsClickThrough()) << "the root";
    ASSERT_NE(nullptr, Find(eDialog));
    EXPECT_FALSE(Find(eDialog)->IsClickThrough()) << "the level dialog";
    ASSERT_NE(nullptr, Find(OBSTACLES));
    EXPECT_TRUE(Find(OBSTACLES)->IsClickThrough()) << "the level dialog's own";
}

// Button 1 restarts only a level that is open. A level dialog that goes by
// another way than a dialog switch (here a load command of its own that puts
// the menu in its place) leaves the game with its result: button 1 then starts
// nothing and leaves the tree as it is.
void GameEndToEnd::ButtonOneAfterTheLevelWentWithoutSwitch()
{
    Boot();
    Tap(kTutorialX, kTutorialY);
    ZvBoard_Tilt(4000, 0, kFlat);
    ASSERT_TRUE(RunUntilState(GAME_WON, 6000));
    ZvBoard_Tilt(0, 0, kFlat);
    RunFor(300);
    Gui().DoCallAPI("hideOverlay", "");
    CGUIComponentManager::GetInstance().GetCommandHandler().Execute(
        CGUICommandPtr(new CGUILoadDialogCmd("Menu", NO_HANDLE, DLG_LEVEL_TUTORIAL)));
    RunFor(300);
    ASSERT_NE(nullptr, Find(DLG_MENU));
    ASSERT_EQ(NO_HANDLE, Gui().GetLevel()->GetDialogID());
    PressButton(1);
    EXPECT_EQ(GAME_WON, State());
    EXPECT_FALSE(GameRuns());
    EXPECT_FALSE(Gui().IsClickThrough());
    EXPECT_FALSE(Find(DLG_MENU)->IsClickThrough());
}

// The bundled demo, played as the headless front-end plays it: its key frames
// equal the golden frames kept under tests/app/golden.
void GameEndToEnd::DemoFrames()
{
    std::vector<zvfront::ScriptEvent> aEvents;
    std::string kError;
    ASSERT_TRUE(zvfront::LoadScript(ZV_DEMO_SCRIPT, aEvents, kError)) << kError;
    const std::set<std::string> kKept = {"01_menu", "02_tutorial", "04_won", "07_hard_mode", "09_lost"};
    std::set<std::string> kSeen;
    PowerUpWithGame();
    for (const zvfront::ScriptEvent& rkEvent : aEvents)
    {
        zvfront::RunUntil(rkEvent.ms);
        if (rkEvent.action != zvfront::Action::Shot)
        {
            zvfront::ApplyEvent(rkEvent);
        }
        else if (kKept.count(rkEvent.name) != 0)
        {
            kSeen.insert(rkEvent.name);
            EXPECT_TRUE(MatchesGolden(rkEvent.name, ZvBoard_ShownBuffer()));
        }
    }
    EXPECT_EQ(kKept, kSeen) << "the demo lost a kept shot";
}

TEST_F(GameEndToEnd, DemoShowsTheGoldenFrames)
{
    InOwnProcess(&GameEndToEnd::DemoFrames);
}

TEST_F(GameEndToEnd, StartsUpToTheMenuWithItsCaptions)
{
    InOwnProcess(&GameEndToEnd::StartUp);
}

TEST_F(GameEndToEnd, TutorialRollsRightIntoTheGoalAndButtonTwoReturnsToTheMenu)
{
    InOwnProcess(&GameEndToEnd::Tutorial);
}

TEST_F(GameEndToEnd, HardModeOffKeepsTheNormalHoles)
{
    InOwnProcess(&GameEndToEnd::HardModeOff);
}

TEST_F(GameEndToEnd, HardModeOnSwitchesToTheHardHoles)
{
    InOwnProcess(&GameEndToEnd::HardModeOn);
}

TEST_F(GameEndToEnd, AFallShowsTheLostOverlayButtonOneRestartsButtonTwoLeaves)
{
    InOwnProcess(&GameEndToEnd::LostOverlayAndButtons);
}

TEST_F(GameEndToEnd, OverlayHiddenWhileItLoadsShowsOnlyTheScreensAskedForLater)
{
    InOwnProcess(&GameEndToEnd::OverlayHiddenWhileItLoads);
}

TEST_F(GameEndToEnd, GoalAndButtonOneInOnePassShowTheRestartedLevel)
{
    InOwnProcess(&GameEndToEnd::ResultAndButtonOneInOnePass);
}

TEST_F(GameEndToEnd, GoalAndButtonTwoInOnePassShowTheMenu)
{
    InOwnProcess(&GameEndToEnd::ResultAndButtonTwoInOnePass);
}

TEST_F(GameEndToEnd, LossAndButtonOneInOnePassShowTheRestartedLevel)
{
    InOwnProcess(&GameEndToEnd::LossAndButtonOneInOnePass);
}

TEST_F(GameEndToEnd, LossAndButtonTwoInOnePassShowTheMenu)
{
    InOwnProcess(&GameEndToEnd::LossAndButtonTwoInOnePass);
}

TEST_F(GameEndToEnd, LossAndButtonOneInTheNextPassShowTheRestartedLevel)
{
    InOwnProcess(&GameEndToEnd::LossAndButtonOneInTheNextPass);
}

TEST_F(GameEndToEnd, LossAndButtonTwoInTheNextPassShowTheMenu)
{
    InOwnProcess(&GameEndToEnd::LossAndButtonTwoInTheNextPass);
}

TEST_F(GameEndToEnd, ASecondRestartLeavesTheTutorialClickableAfterTheNextWin)
{
    InOwnProcess(&GameEndToEnd::SecondRestartInTheTutorial);
}

TEST_F(GameEndToEnd, ASecondRestartLeavesLevelOneClickableAfterTheNextLoss)
{
    InOwnProcess(&GameEndToEnd::SecondRestartInLevel1);
}

TEST_F(GameEndToEnd, ButtonOneRestartsNothingOnceTheLevelWentWithoutASwitch)
{
    InOwnProcess(&GameEndToEnd::ButtonOneAfterTheLevelWentWithoutSwitch);
}

}  // namespace apptest
