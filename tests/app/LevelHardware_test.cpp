// The level's view of its dialog and the button poll of the hardware object.
#include "GameFixture.h"

namespace apptest
{

using LevelTest = GameFixture;

TEST_F(LevelTest, GenerateFindsTheLevelObjectsAndTheStartingPoint)
{
    CLevel kLevel;
    ASSERT_EQ(0, kLevel.GenerateLevel(DLG_LEVEL_TUTORIAL));
    EXPECT_EQ(m_pkBall, kLevel.GetBall());
    EXPECT_EQ(m_pkGoal, kLevel.GetGoal());
    EXPECT_EQ(m_pkObstacles, kLevel.GetObstacles());
    EXPECT_EQ(m_pkHoles, kLevel.GetCurrentHoles());
    // The starting point is the ball's place when the level is generated, (100, 100) in the
    // fixture.
    EXPECT_FLOAT_EQ(100.0f, kLevel.GetStartingPoint().m_vX);
    EXPECT_EQ(DLG_LEVEL_TUTORIAL, kLevel.GetDialogID());
}

TEST_F(LevelTest, GenerateForADialogThatIsNotThereLeavesTheLevelCleared)
{
    CLevel kLevel;
    ASSERT_EQ(0, kLevel.GenerateLevel(DLG_LEVEL_TUTORIAL));
    // The root has no Level 1 dialog, so generating it returns -1 and keeps nothing of the
    // tutorial level found before.
    EXPECT_EQ(-1, kLevel.GenerateLevel(DLG_LEVEL_1));
    EXPECT_EQ(NO_HANDLE, kLevel.GetDialogID());
    EXPECT_EQ(nullptr, kLevel.GetCurrentHoles());
    EXPECT_EQ(nullptr, kLevel.GetGoal());
}

TEST_F(LevelTest, HoleSetsSwitchTheirVisibility)
{
    // A second hole set, hidden at first.
    CGUICompositeObject* pkHard = new CGUICompositeObject(m_pkDialog, 0.0f, 0.0f, 800.0f, 480.0f, HOLES_HARD);
    pkHard->SetInvisible(true);
    CLevel kLevel;
    ASSERT_EQ(0, kLevel.GenerateLevel(DLG_LEVEL_TUTORIAL));
    // AddHoles returns the new set's index, or -1 for null, and the set that GenerateLevel found
    // is index 0.
    EXPECT_EQ(-1, kLevel.AddHoles(nullptr));
    EXPECT_EQ(1, kLevel.AddHoles(pkHard));
    // Activating index 1 shows that set and hides set 0.
    EXPECT_TRUE(kLevel.SetActiveHolesIndex(1, true));
    EXPECT_TRUE(m_pkHoles->IsInvisible());
    EXPECT_FALSE(pkHard->IsInvisible());
    EXPECT_EQ(pkHard, kLevel.GetCurrentHoles());
    zvtest::LogCapture kLog;
    // Index 2 does not exist: the call returns false, logs the error and leaves index 1 active.
    EXPECT_FALSE(kLevel.SetActiveHolesIndex(2, true));
    EXPECT_TRUE(kLog.Contains("CLevel.SetActiveHolesIndex: tried to activate invalid holes"));
    EXPECT_EQ(1, kLevel.GetActiveHolesIndex());
    EXPECT_TRUE(kLevel.SetActiveHolesIndex(1, true));  // the same set stays visible
    EXPECT_FALSE(pkHard->IsInvisible());
}

TEST_F(LevelTest, DestroyedDialogLeavesNoPointersBehind)
{
    CLevel kLevel;
    ASSERT_EQ(0, kLevel.GenerateLevel(DLG_LEVEL_TUTORIAL));
    // The level drops each pointer into the destroyed dialog, and its dialog ID falls back to
    // NO_HANDLE.
    delete m_pkDialog;
    m_pkDialog = nullptr;
    EXPECT_EQ(NO_HANDLE, kLevel.GetDialogID());
    EXPECT_EQ(nullptr, kLevel.GetBall());
    EXPECT_EQ(nullptr, kLevel.GetCurrentHoles());
    EXPECT_EQ(nullptr, kLevel.GetObstacles());
}

// A level built through its setters, without a dialog, hands back what was
// set; its objects still leave it when they are destroyed.
TEST_F(LevelTest, LevelBuiltThroughItsSettersHandsBackWhatWasSet)
{
    CGUICompositeObject* pkHard = new CGUICompositeObject(m_pkDialog, 0.0f, 0.0f, 800.0f, 480.0f, HOLES_HARD);
    pkHard->SetInvisible(true);
    CLevel kLevel;
    kLevel.SetStartingPoint(CGUIPoint(100.0f, 100.0f));
    kLevel.SetBall(m_pkBall);
    kLevel.SetGoal(m_pkGoal);
    kLevel.SetObstacles(m_pkObstacles);
    // Without GenerateLevel, the first set added takes index 0.
    EXPECT_EQ(0, kLevel.AddHoles(m_pkHoles));
    EXPECT_EQ(1, kLevel.AddHoles(pkHard));
    EXPECT_EQ(NO_HANDLE, kLevel.GetDialogID());
    EXPECT_EQ(m_pkBall, kLevel.GetBall());
    EXPECT_EQ(m_pkGoal, kLevel.GetGoal());
    EXPECT_EQ(m_pkObstacles, kLevel.GetObstacles());
    EXPECT_EQ(m_pkHoles, kLevel.GetCurrentHoles());
    EXPECT_TRUE(kLevel.SetActiveHolesIndex(1, true));
    EXPECT_TRUE(m_pkHoles->IsInvisible());
    EXPECT_FALSE(pkHard->IsInvisible());
    EXPECT_EQ(pkHard, kLevel.GetCurrentHoles());

    delete m_pkDialog;
    m_pkDialog = nullptr;
    EXPECT_EQ(nullptr, kLevel.GetBall());
    EXPECT_EQ(nullptr, kLevel.GetGoal());
    EXPECT_EQ(nullptr, kLevel.GetObstacles());
    EXPECT_EQ(nullptr, kLevel.GetCurrentHoles());
    // Activation still returns true when the set is gone, and no set becomes current.
    EXPECT_TRUE(kLevel.SetActiveHolesIndex(0, true)) << "a set that is gone is left alone";
    EXPECT_EQ(nullptr, kLevel.GetCurrentHoles());
}

class ButtonRecorder : public CHardwareObserver
{
public:
    // Records the button number of each change the hardware object reports.
    void OnHardwareChange(int iButton) override { m_aButtons.push_back(iButton); }
    std::vector<int> m_aButtons;
};

TEST_F(LevelTest, HeldButtonReportsOnceAndBothButtonsInOrder)
{
    ButtonRecorder kButtons;
    m_kHardware.SetObserver(&kButtons);
    m_kHardware.m_bButton1 = true;
    for (int i = 0; i < 10; ++i)
    {
        // Ten polls with button 1 held report it only once.
        m_kHardware.DoAnimate(1.0f);
    }
    EXPECT_EQ(std::vector<int>{1}, kButtons.m_aButtons);
    m_kHardware.m_bButton1 = false;
    // One poll with the button released lets the next press report again.
    m_kHardware.DoAnimate(1.0f);
    m_kHardware.m_bButton1 = true;
    m_kHardware.m_bButton2 = true;
    // When both buttons go down in the same poll, button 1 is reported before button 2.
    m_kHardware.DoAnimate(1.0f);
    EXPECT_EQ((std::vector<int>{1, 1, 2}), kButtons.m_aButtons);
}

}  // namespace apptest
