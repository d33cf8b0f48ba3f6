// A level dialog built in code for the game's tests: a root of 800 x 480 with a
// manual clock and a recording graphics wrapper, a dialog at (0, 0) holding
// the ball (with its shine), the goal, the obstacles container and the hole
// set, and a hardware object whose accelerometer and buttons the test sets.
#ifndef ZV_TESTS_APP_GAMEFIXTURE_H
#define ZV_TESTS_APP_GAMEFIXTURE_H

#include <gtest/gtest.h>

#include <memory>

#include "GUI.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "Game.h"
#include "GameIDs.h"
#include "Hardware.h"
#include "Level.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"

namespace apptest
{

class FakeHardware : public CHardware
{
public:
    void GetAccelerometerData(int& riX, int& riY, int& riZ) override
    {
        ++m_iReads;
        riX = m_bFails ? 0 : m_iAx;
        riY = m_bFails ? 0 : m_iAy;
        riZ = m_bFails ? 0 : 16384;
    }
    bool GetButtonData(float vButton) override { return vButton == 1.0f ? m_bButton1 : m_bButton2; }

    int m_iAx = 0;
    int m_iAy = 0;
    bool m_bFails = false;
    bool m_bButton1 = false;
    bool m_bButton2 = false;
    int m_iReads = 0;
};

class StateRecorder : public CGameObserver
{
public:
    void OnGameStateChange(GameState_t eState) override { m_aStates.push_back(eState); }
    std::vector<GameState_t> m_aStates;
};

class GameRoot : public CGUI
{
public:
    GameRoot() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

class GameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pkTimer = new zvtest::ManualTimer(0);
        CGUIComponentManager::GetInstance().SetTimer(m_pkTimer);
        m_pkGfx.reset(new zvtest::RecordingGfxWrap());
        m_pkRoot.reset(new GameRoot());
        m_pkDialog = new CGUICompositeObject(m_pkRoot.get(), 0.0f, 0.0f, 800.0f, 480.0f, DLG_LEVEL_TUTORIAL);
        m_pkBall = new CGUICompositeObject(m_pkDialog, 100.0f, 100.0f, 20.0f, 20.0f, BALL);
        m_pkShine = new CGUIObject(m_pkBall, 2.0f, 2.0f, 6.0f, 6.0f, BALLSHINE);
        m_pkObstacles = new CGUICompositeObject(m_pkDialog, 0.0f, 0.0f, 800.0f, 480.0f, OBSTACLES);
        m_pkHoles = new CGUICompositeObject(m_pkDialog, 0.0f, 0.0f, 800.0f, 480.0f, HOLES);
        m_pkGoal = new CGUIObject(m_pkDialog, 700.0f, 400.0f, 40.0f, 40.0f, GOAL);
        m_pkGame.reset(new CGame(&m_kHardware));
        m_pkGame->SetField(0.0f, 0.0f, 800.0f, 480.0f);
        m_pkGame->SetObserver(&m_kStates);
    }
    void TearDown() override
    {
        m_pkGame.reset();
        m_pkLevel.reset();
        m_pkRoot.reset();
        m_pkGfx.reset();
        CGUIComponentManager::GetInstance().DeleteTimer();
    }

    // Finds the level in the dialog and gives it to the game.
    void StartLevel()
    {
        m_pkLevel.reset(new CLevel());
        ASSERT_EQ(0, m_pkLevel->GenerateLevel(DLG_LEVEL_TUTORIAL));
        m_pkGame->SetLevel(m_pkLevel.get());
        m_kStates.m_aStates.clear();
    }

    CGUIObject* Wall(float vX, float vY, float vW, float vH)
    {
        return new CGUIObject(m_pkObstacles, vX, vY, vW, vH, NO_HANDLE);
    }

    zvtest::ManualTimer* m_pkTimer = nullptr;
    std::unique_ptr<zvtest::RecordingGfxWrap> m_pkGfx;
    std::unique_ptr<GameRoot> m_pkRoot;
    CGUICompositeObject* m_pkDialog = nullptr;
    CGUICompositeObject* m_pkBall = nullptr;
    CGUIObject* m_pkShine = nullptr;
    CGUICompositeObject* m_pkObstacles = nullptr;
    CGUICompositeObject* m_pkHoles = nullptr;
    CGUIObject* m_pkGoal = nullptr;
    FakeHardware m_kHardware;
    StateRecorder m_kStates;
    std::unique_ptr<CLevel> m_pkLevel;
    std::unique_ptr<CGame> m_pkGame;
};

}  // namespace apptest

#endif
