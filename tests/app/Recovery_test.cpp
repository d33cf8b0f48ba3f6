// Input scripts that once broke the game, played from power-up: each runs
// without an ERROR line, keeps the ball on the field, and leaves a game that
// button 2 brings back to the menu and that can be played from there.
#include <string>
#include <vector>

#include "GameBoardFixture.h"
#include "LogCapture.h"

namespace apptest
{

class GameRecovery : public GameBoardTest
{
protected:
    void PlaysCleanAndRecovers(const std::string& rkScript)
    {
        InOwnProcess([this, rkScript] {
            std::vector<zvfront::ScriptEvent> aEvents;
            std::string kError;
            ASSERT_TRUE(zvfront::LoadScript(std::string(ZV_APP_SCRIPTS_DIR) + "/" + rkScript, aEvents, kError))
                << kError;
            PowerUpWithGame();
            zvtest::LogCapture kLog;
            PlayEvents(aEvents);
            ExpectGameRecoverable();
            EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
        });
    }

    // Plays the script; then the last tap has opened the level, and no press
    // was taken for a second one.
    void TapAfterTheScriptOpens(const std::string& rkScript, int iDialogID)
    {
        InOwnProcess([this, rkScript, iDialogID] {
            std::vector<zvfront::ScriptEvent> aEvents;
            std::string kError;
            ASSERT_TRUE(zvfront::LoadScript(std::string(ZV_APP_SCRIPTS_DIR) + "/" + rkScript, aEvents, kError))
                << kError;
            PowerUpWithGame();
            zvtest::LogCapture kLog;
            PlayEvents(aEvents);
            EXPECT_EQ(iDialogID, Gui().GetLevel()->GetDialogID()) << "the last tap did not open its level";
            EXPECT_EQ(std::string::npos, kLog.All().find("Detected consecutive")) << kLog.All();
            EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
            ExpectGameRecoverable();
        });
    }
};

// A finger lifted while button 2 switches the menu: the lift is never seen.
TEST_F(GameRecovery, FingerLiftedDuringTheMenuSwitchLosesNoTap)
{
    TapAfterTheScriptOpens("tap_lost_after_lift_during_switch.script", DLG_LEVEL_TUTORIAL);
}

// The same from a level's start screen.
TEST_F(GameRecovery, ThumbLiftedDuringTheSwitchFromALevelLosesNoTap)
{
    TapAfterTheScriptOpens("tap_lost_level1_thumb_lift.script", DLG_LEVEL_1);
}

// A tap on Level 1 and button 2 in the same step switch dialogs twice.
TEST_F(GameRecovery, LevelOneAndButtonTwoInTheSameStep)
{
    PlaysCleanAndRecovers("stuck_after_level1_and_button2.script");
}

// The board held upright for seconds: the ball gains more than its radius per
// step on its way down.
TEST_F(GameRecovery, BoardHeldUprightKeepsTheBallOnTheField)
{
    PlaysCleanAndRecovers("ball_leaves_field.script");
}

// Both buttons in one poll while the result overlay shows.
TEST_F(GameRecovery, BothButtonsOnTheOverlay)
{
    PlaysCleanAndRecovers("overlay_double_unload.script");
}

}  // namespace apptest
