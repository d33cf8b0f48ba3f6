// Input scripts that once broke the game, played from power-up: each runs
// without an ERROR line, keeps the ball on the field, and leaves a game that
// button 2 brings back to the menu and that can be played from there; no press
// is discarded as a second one.
#include <string>
#include <vector>

#include "GameBoardFixture.h"
#include "LogCapture.h"

namespace apptest
{

class GameRecovery : public GameBoardTest
{
protected:
    // Plays the script; when iLevelOpened is not 0, its last tap has opened
    // that level.
    void PlaysCleanAndRecovers(const std::string& rkScript, int iLevelOpened = 0)
    {
        InOwnProcess([this, rkScript, iLevelOpened] {
            std::vector<zvfront::ScriptEvent> aEvents;
            std::string kError;
            ASSERT_TRUE(zvfront::LoadScript(std::string(ZV_APP_SCRIPTS_DIR) + "/" + rkScript, aEvents, kError))
                << kError;
            PowerUpWithGame();
            zvtest::LogCapture kLog;
            PlayEvents(aEvents);
            if (iLevelOpened != 0)
            {
                EXPECT_EQ(iLevelOpened, Gui().GetLevel()->GetDialogID()) << "the last tap did not open its level";
            }
            ExpectGameRecoverable();
            EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
            EXPECT_EQ(std::string::npos, kLog.All().find("Detected consecutive"))
                << "a press was taken for a second one";
        });
    }
};

// A finger lifted while button 2 switches the menu: the lift is never seen.
TEST_F(GameRecovery, FingerLiftedDuringTheMenuSwitchLosesNoTap)
{
    PlaysCleanAndRecovers("tap_lost_after_lift_during_switch.script", DLG_LEVEL_TUTORIAL);
}

// The same from a level's start screen.
TEST_F(GameRecovery, ThumbLiftedDuringTheSwitchFromALevelLosesNoTap)
{
    PlaysCleanAndRecovers("tap_lost_level1_thumb_lift.script", DLG_LEVEL_1);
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
