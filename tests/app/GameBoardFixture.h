// The maze game on the simulated board, for end-to-end tests: each scenario in
// a process of its own, the board powered up to the menu, the places of the
// game's controls, input scripts played as the front-ends play them, and the
// check that the game can always be brought back and played.
#ifndef ZV_TESTS_APP_GAMEBOARDFIXTURE_H
#define ZV_TESTS_APP_GAMEBOARDFIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "FirmwareFixture.h"
#include "GUICompositeObject.h"
#include "GUIRect.h"
#include "Game.h"
#include "InputScript.h"
#include "Level.h"
#include "MyGUI.h"

namespace apptest
{

// Colours and places of the game's dialogs.
constexpr uint32_t kMenuBackground = 0xFF14243C;
constexpr int kTutorialX = 400, kTutorialY = 270;  // the menu's Tutorial button
constexpr int kLevel1X = 400, kLevel1Y = 360;      // the menu's Level 1 button
constexpr int kHardModeX = 260, kHardModeY = 230;  // Level 1's hard-mode check box
constexpr int kStartX = 400, kStartY = 290;        // Level 1's Start button
constexpr int16_t kFlat = 16384;                   // 1 g on z

class GameBoardTest : public FirmwareFixture
{
protected:
    // Powers the board up lying flat and waits for the menu.
    void Boot()
    {
        ZvBoard_Tilt(0, 0, kFlat);
        PowerUpWithGame();
        RunFor(1500);
        ASSERT_NE(nullptr, Find(DLG_MENU)) << "the menu did not come up";
    }

    CMyGUI& Gui() { return dynamic_cast<CMyGUI&>(CGUI::GetInstance()); }
    GameState_t State() { return Gui().GetGame()->GetGameState(); }
    bool Visible(ObjectHandle_t eID)
    {
        CGUIObject* pkObject = Find(eID);
        return pkObject != nullptr && !pkObject->IsInvisible();
    }
    bool GameRuns() { return CGUI::IsCreated() && Gui().GetGame()->IsAnimating(); }

    // Runs until the tick, calling the check every 25 ms of board time.
    void RunChecking(uint64_t ulTick, const std::function<void()>& rkCheck)
    {
        while (ZvSim_Ticks64() < ulTick)
        {
            const uint64_t ulNext = ZvSim_Ticks64() + 25;
            zvfront::RunUntil(ulNext < ulTick ? ulNext : ulTick);
            rkCheck();
        }
    }

    // Plays the events of a script on the powered board as the headless
    // front-end does (shots are not taken), then 500 ms more, checking the ball
    // while a level plays.
    void PlayEvents(const std::vector<zvfront::ScriptEvent>& rkEvents)
    {
        const auto kCheck = [this] { ExpectBallInField(); };
        for (const zvfront::ScriptEvent& rkEvent : rkEvents)
        {
            RunChecking(rkEvent.ms, kCheck);
            if (rkEvent.action != zvfront::Action::Shot)
            {
                zvfront::ApplyEvent(rkEvent);
            }
        }
        RunChecking(ZvSim_Ticks64() + 500, kCheck);
    }

    // While the game runs, the ball's centre lies on the field and in no wall.
    void ExpectBallInField()
    {
        if (m_bBallLeftField || !GameRuns() || Gui().GetLevel()->GetBall() == nullptr)
        {
            return;
        }
        CLevel* pkLevel = Gui().GetLevel();
        CGUIObject* pkBall = pkLevel->GetBall();
        const float vHalf = pkBall->GetHeight() / 2.0f;
        const CGUIPoint kCentre(Gui().GetGame()->GetBallPos().m_vX + vHalf, Gui().GetGame()->GetBallPos().m_vY + vHalf);
        const uint64_t ulNow = ZvSim_Ticks64();
        m_bBallLeftField = true;  // one report is enough
        ASSERT_TRUE(kCentre.m_vX >= 0.0f && kCentre.m_vX <= 800.0f && kCentre.m_vY >= 0.0f && kCentre.m_vY <= 480.0f)
            << "at " << ulNow << " ms the ball's centre (" << kCentre.m_vX << ", " << kCentre.m_vY
            << ") is off the field";
        CGUICompositeObject* pkObstacles = pkLevel->GetObstacles();
        if (pkObstacles == nullptr)
        {
            return;
        }
        const ObjectPtrList& rkWalls = pkObstacles->GetChildObjectsList();
        for (ObjectPtrList::Iterator kIter = rkWalls.GetBegin(); kIter.IsValid(); ++kIter)
        {
            const CGUIRect kWall = (*kIter)->GetCurrentAbsRect();
            ASSERT_FALSE(kCentre.m_vX > kWall.GetX1() && kCentre.m_vX < kWall.GetX2() &&
                         kCentre.m_vY > kWall.GetY1() && kCentre.m_vY < kWall.GetY2())
                << "at " << ulNow << " ms the ball's centre (" << kCentre.m_vX << ", " << kCentre.m_vY
                << ") is inside the wall " << kWall.GetX1() << " " << kWall.GetY1() << " " << kWall.GetX2() << " "
                << kWall.GetY2();
        }
        m_bBallLeftField = false;
    }

    // Whatever came before: with the finger lifted, the board flat and both
    // buttons released, button 2 shows the menu within a second of board time,
    // and from there Tutorial starts its ball, and Level 1 opens and its Start
    // starts the game.
    void ExpectGameRecoverable()
    {
        ZvBoard_TouchUp();
        ZvBoard_SetButton(1, 0);
        ZvBoard_SetButton(2, 0);
        ZvBoard_Tilt(0, 0, kFlat);
        RunFor(300);
        ExpectButtonTwoShowsTheMenu();
        Tap(kTutorialX, kTutorialY);
        RunFor(300);
        EXPECT_EQ(DLG_LEVEL_TUTORIAL, Gui().GetLevel()->GetDialogID()) << "Tutorial did not open";
        EXPECT_TRUE(Visible(DLG_LEVEL_TUTORIAL));
        EXPECT_TRUE(GameRuns()) << "the tutorial's ball does not roll";
        ExpectButtonTwoShowsTheMenu();
        Tap(kLevel1X, kLevel1Y);
        RunFor(300);
        EXPECT_EQ(DLG_LEVEL_1, Gui().GetLevel()->GetDialogID()) << "Level 1 did not open";
        EXPECT_TRUE(Visible(MENU));
        Tap(kStartX, kStartY);
        EXPECT_FALSE(Visible(MENU)) << "Start did not start";
        EXPECT_TRUE(GameRuns()) << "Start did not start";
    }

    // Button 2 is pressed; within a second the panel shows the menu, the only
    // dialog left, and the level is cleared.
    void ExpectButtonTwoShowsTheMenu()
    {
        ZvBoard_SetButton(2, 1);
        RunFor(150);
        ZvBoard_SetButton(2, 0);
        RunFor(850);
        EXPECT_NE(nullptr, Find(DLG_MENU));
        EXPECT_EQ(1, Gui().GetNumberOfChildren()) << "dialogs other than the menu are left";
        EXPECT_EQ(NO_HANDLE, Gui().GetLevel()->GetDialogID());
        EXPECT_EQ(Rgb565(kMenuBackground), Pixel(20, 20)) << "the menu is not on the panel";
        EXPECT_FALSE(GameRuns());
    }

    bool m_bBallLeftField = false;
};

}  // namespace apptest

#endif
