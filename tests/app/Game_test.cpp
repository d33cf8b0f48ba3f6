// The game's physics and rules on a level built in code.
#include <cmath>

#include "GameFixture.h"
#include "GUITimer.h"

namespace apptest
{

class GameTest : public GameFixture
{
protected:
    // Runs one game tick by hand instead of through the timer: the root's invalidation is brought
    // up to date first, then vTimes is passed straight to DoAnimate, so the ball, shine and states
    // the checks read are those after the tick.
    void Step(float vTimes = 1.0f)
    {
        m_pkRoot->UpdateInvalidation();
        m_pkGame->DoAnimate(vTimes);
    }
    // True while the component manager's timer still animates this game; the tests use it to see
    // whether the game was started, kept or stopped.
    bool TimerRuns() { return CGUIComponentManager::GetInstance().GetTimer().IsAnimating(m_pkGame.get()); }
};

// Worked cases: 199 / 100 is 1 in integer division, and 1 * 25 / 5000 gives 0.005; -199 gives -1,
// not -2, so -0.005; 99 gives 0 and no speed at all; 1000 gives 10 and 0.05, and on y that becomes
// -0.05.
TEST_F(GameTest, AccelerationUsesWholeHundredsOfTheReading)
{
    struct Case
    {
        int ax;
        int ay;
        float vx;
        float vy;
    };
    // vx += (x / 100) * 25 / 5000; y accelerates toward the top.
    const Case cases[] = {
        {199, 0, 0.005f, 0.0f},   {100, 0, 0.005f, 0.0f}, {-199, 0, -0.005f, 0.0f},
        {99, -99, 0.0f, 0.0f},    {1000, 0, 0.05f, 0.0f}, {0, 1000, 0.0f, -0.05f},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh level, and the expected values assume the ball starts at rest, so
        // one Step holds exactly one tick of acceleration.
        StartLevel();
        m_kHardware.m_iAx = c.ax;
        m_kHardware.m_iAy = c.ay;
        Step();
        EXPECT_FLOAT_EQ(c.vx, m_pkGame->GetBallVelocity().m_vX) << c.ax;
        EXPECT_FLOAT_EQ(c.vy, m_pkGame->GetBallVelocity().m_vY) << c.ay;
    }
}

TEST_F(GameTest, BallBouncesOffTheTopOfAnObstacleAtHalfSpeed)
{
    Wall(50.0f, 130.0f, 200.0f, 20.0f);  // top edge at y 130
    StartLevel();
    m_pkGame->SetBallVelocity(CGUIPoint(0.0f, 4.0f));  // ball bottom 120 -> 124, then 128 ... overlaps at 132
    for (int i = 0; i < 3; ++i)
    {
        Step();
    }
    // The downward speed of 4 is reversed and halved to -2.
    EXPECT_FLOAT_EQ(-2.0f, m_pkGame->GetBallVelocity().m_vY);
    EXPECT_FLOAT_EQ(130.0f, m_pkGame->GetBallPos().m_vY + 20.0f);  // lower edge on the top edge
}

TEST_F(GameTest, HitNearACornerPushesOutWithoutBouncing)
{
    Wall(118.0f, 118.0f, 100.0f, 100.0f);  // corner just inside the ball's lower right
    StartLevel();
    m_pkGame->SetBallVelocity(CGUIPoint(1.0f, 1.0f));
    // One step moves the centre from (110, 110) to (111, 111), about 9.9 from the corner at (118,
    // 118), so the ball overlaps the corner by a fraction of a pixel.
    Step();
    EXPECT_FLOAT_EQ(1.0f, m_pkGame->GetBallVelocity().m_vX);
    EXPECT_FLOAT_EQ(1.0f, m_pkGame->GetBallVelocity().m_vY);
    const CGUIPoint kCentre(m_pkGame->GetBallPos().m_vX + 10.0f, m_pkGame->GetBallPos().m_vY + 10.0f);
    // The centre ends exactly one radius, 10, from the corner, while the velocity checked above is
    // unchanged.
    EXPECT_NEAR(10.0f, CGame::Distance(kCentre, CGUIPoint(118.0f, 118.0f)), 1e-3f);
}

TEST_F(GameTest, CentreInsideAWallLeavesThroughTheNearestEdge)
{
    // The ball's centre (110, 110) lies 3 pixels inside the wall's left edge.
    Wall(107.0f, 50.0f, 100.0f, 200.0f);
    StartLevel();
    Step();
    const CGUIPoint& kPos = m_pkGame->GetBallPos();
    ASSERT_TRUE(std::isfinite(kPos.m_vX) && std::isfinite(kPos.m_vY));
    // The left edge is 3 away, the top 60, the bottom 140 and the right 97, so x becomes 107 - 20
    // and the ball's right edge rests on the wall's left edge, while y stays at 100.
    EXPECT_FLOAT_EQ(107.0f - 20.0f, kPos.m_vX);
    EXPECT_FLOAT_EQ(100.0f, kPos.m_vY);
}

TEST_F(GameTest, FallIntoAHoleCentresTheBallAndEndsTheStepLost)
{
    new CGUIObject(m_pkHoles, 100.0f, 100.0f, 30.0f, 30.0f, NO_HANDLE);  // centre (115, 115)
    m_pkGoal->SetRelXPos(105.0f);  // the goal at the same place must not also win
    m_pkGoal->SetRelYPos(105.0f);
    StartLevel();
    Step();
    EXPECT_EQ(std::vector<GameState_t>{GAME_LOST}, m_kStates.m_aStates);
    // 105 is the hole's centre 115 minus the ball's half size 10, so the ball sits centred on the
    // hole.
    EXPECT_FLOAT_EQ(105.0f, m_pkGame->GetBallPos().m_vX);
    EXPECT_FLOAT_EQ(105.0f, m_pkGame->GetBallPos().m_vY);
    // The ball is left half transparent at alpha 128.
    EXPECT_EQ(128, m_pkBall->GetAlpha());
    EXPECT_FLOAT_EQ(0.0f, m_pkGame->GetBallVelocity().m_vX);
}

TEST_F(GameTest, ReachingTheGoalIsWon)
{
    m_pkGoal->SetRelXPos(95.0f);
    m_pkGoal->SetRelYPos(95.0f);  // goal centre (115, 115), ball centre (110, 110)
    StartLevel();
    // The centres, (110, 110) and (115, 115), are about 7 apart, and one step is enough for
    // GAME_WON.
    Step();
    EXPECT_EQ(std::vector<GameState_t>{GAME_WON}, m_kStates.m_aStates);
}

TEST_F(GameTest, LevelBuiltThroughItsSettersIsWonAtItsGoal)
{
    m_pkGoal->SetRelXPos(95.0f);
    m_pkGoal->SetRelYPos(95.0f);
    // The level is built through its setters instead of GenerateLevel, so these objects alone must
    // be enough for the win check.
    m_pkLevel.reset(new CLevel());
    m_pkLevel->SetStartingPoint(CGUIPoint(100.0f, 100.0f));
    m_pkLevel->SetBall(m_pkBall);
    m_pkLevel->SetGoal(m_pkGoal);
    m_pkLevel->SetObstacles(m_pkObstacles);
    m_pkLevel->AddHoles(m_pkHoles);
    m_pkGame->SetLevel(m_pkLevel.get());
    // Cleared as StartLevel does, so that only the step's state changes are compared.
    m_kStates.m_aStates.clear();
    Step();
    EXPECT_EQ(std::vector<GameState_t>{GAME_WON}, m_kStates.m_aStates);
}

TEST_F(GameTest, LevelWithoutHolesPlaysWithoutErrors)
{
    // With its ID cleared, GenerateLevel does not find the container, so the level has no hole set
    // at all.
    m_pkHoles->SetID(NO_HANDLE);
    StartLevel();
    EXPECT_EQ(nullptr, m_pkLevel->GetCurrentHoles());
    zvtest::LogCapture kLog;
    // A strong x tilt makes the ball roll during the five steps, so the hole and goal checks run
    // on a moving ball.
    m_kHardware.m_iAx = 4000;
    for (int i = 0; i < 5; ++i)
    {
        Step();
    }
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    EXPECT_GT(m_pkGame->GetBallPos().m_vX, 100.0f);
}

TEST_F(GameTest, MovementOfOnePixelIsKeptButNotDrawn)
{
    StartLevel();
    // At exactly one pixel per step the game's position moves, but the drawn object moves only
    // once the change since it was last drawn is more than one pixel.
    m_pkGame->SetBallVelocity(CGUIPoint(1.0f, 0.0f));
    Step();
    EXPECT_FLOAT_EQ(100.0f, m_pkBall->GetRelXPos());  // exactly 1.0: not drawn
    EXPECT_FLOAT_EQ(101.0f, m_pkGame->GetBallPos().m_vX);
    Step();
    EXPECT_FLOAT_EQ(102.0f, m_pkBall->GetRelXPos());  // both steps at once
}

TEST_F(GameTest, ShineMovesTowardTheCentreAsTheBallMovesRightAndDown)
{
    StartLevel();
    // One step takes the ball to (400, 240), half way across the 800 x 480 field on both axes.
    m_pkGame->SetBallVelocity(CGUIPoint(300.0f, 140.0f));
    Step();
    // size 20, shine 6: x = 16 - 6 - (400 / 800) * (13.333 - 6)
    EXPECT_NEAR(16.0f - 6.0f - 0.5f * (20.0f / 1.5f - 6.0f), m_pkShine->GetRelXPos(), 1e-4f);
    // y uses the same value because 240 / 480 is also 0.5.
    EXPECT_NEAR(16.0f - 6.0f - 0.5f * (20.0f / 1.5f - 6.0f), m_pkShine->GetRelYPos(), 1e-4f);
}

TEST_F(GameTest, ResetStartsTheGameOnlyAfterItWasPlayed)
{
    StartLevel();
    // Right after StartLevel, with no game played yet, Reset neither starts the timer nor reports
    // a state.
    m_pkGame->Reset();
    EXPECT_FALSE(TimerRuns());
    EXPECT_TRUE(m_kStates.m_aStates.empty());
    // Once the game has ended, Reset restarts it: the timer runs, GAME_PLAYING is reported and the
    // ball is back at full alpha 255.
    m_pkGame->ChangeGameState(GAME_LOST);
    m_pkGame->Reset();
    EXPECT_TRUE(TimerRuns());
    EXPECT_EQ(GAME_PLAYING, m_kStates.m_aStates.back());
    EXPECT_EQ(255, m_pkBall->GetAlpha());
}

TEST_F(GameTest, AFailingAccelerometerReadsZeroAndTheBallRollsOn)
{
    StartLevel();
    // Start puts the game on the timer, so the later TimerRuns check shows that the failing reads
    // do not stop it.
    m_pkGame->Start();
    m_kHardware.m_iAx = 4000;
    Step();
    // From here every read gives zero on all three axes.
    m_kHardware.m_bFails = true;
    zvtest::LogCapture kLog;
    const CGUIPoint kVelocity = m_pkGame->GetBallVelocity();
    const float vX = m_pkGame->GetBallPos().m_vX;
    for (int i = 0; i < 3; ++i)
    {
        Step();
    }
    EXPECT_TRUE(TimerRuns()) << "the game goes on";
    EXPECT_FLOAT_EQ(kVelocity.m_vX, m_pkGame->GetBallVelocity().m_vX) << "no acceleration";
    // With no acceleration the ball moves by the unchanged velocity on each of the three steps.
    EXPECT_FLOAT_EQ(vX + 3.0f * kVelocity.m_vX, m_pkGame->GetBallPos().m_vX);
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
}

TEST_F(GameTest, GameForgetsABallThatIsDestroyed)
{
    StartLevel();
    // Deleting the dialog destroys the ball, goal, obstacles and holes with it, as its children.
    delete m_pkDialog;
    m_pkDialog = nullptr;
    zvtest::LogCapture kLog;
    m_pkGame->Reset();  // touches no destroyed ball
    Step();
    EXPECT_TRUE(kLog.Contains("No ball found, stopping the game")) << kLog.All();
}

TEST_F(GameTest, NoHardwareStopsTheGame)
{
    // A game with no hardware object at all: the step logs the stop and takes the game off the
    // timer.
    CGame kGame(nullptr);
    kGame.Start();
    zvtest::LogCapture kLog;
    kGame.DoAnimate(1.0f);
    EXPECT_TRUE(kLog.Contains("No hardware found, stopping the game"));
    EXPECT_FALSE(CGUIComponentManager::GetInstance().GetTimer().IsAnimating(&kGame));
}

// The first level's maze: a 16-pixel frame and four inner walls, a ball of
// 28 pixels and no holes, so that the ball rolls for as long as it is tilted.
class GameMazeTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        m_pkBall->SetWidth(28.0f);
        m_pkBall->SetHeight(28.0f);
        // Each row is x, y, width and height. The first four make the 16-pixel frame, and the
        // inner walls leave their gap at alternate ends.
        const float aWalls[][4] = {{0, 0, 800, 16},    {0, 464, 800, 16},  {0, 0, 16, 480},
                                   {784, 0, 16, 480},  {150, 100, 24, 364}, {300, 16, 24, 320},
                                   {450, 150, 24, 314}, {600, 16, 24, 330}};
        for (const auto& rkWall : aWalls)
        {
            // The absolute rectangles are kept so that CentreOnTheField can check against them
            // without walking the obstacle children.
            m_aWalls.push_back(Wall(rkWall[0], rkWall[1], rkWall[2], rkWall[3])->GetCurrentAbsRect());
        }
    }

    // The ball's centre lies inside the frame and in no wall.
    ::testing::AssertionResult CentreOnTheField()
    {
        // 14 is half of the 28-pixel ball.
        const CGUIPoint kCentre(m_pkGame->GetBallPos().m_vX + 14.0f, m_pkGame->GetBallPos().m_vY + 14.0f);
        // 16, 784 and 464 are the inner edges of the frame.
        if (!(kCentre.m_vX >= 16.0f && kCentre.m_vX <= 784.0f && kCentre.m_vY >= 16.0f && kCentre.m_vY <= 464.0f))
        {
            return ::testing::AssertionFailure()
                   << "centre (" << kCentre.m_vX << ", " << kCentre.m_vY << ") outside the frame";
        }
        for (const CGUIRect& rkWall : m_aWalls)
        {
            // A strict inside test: a centre lying exactly on a wall's edge counts as on the
            // field.
            if (!(kCentre.m_vX <= rkWall.GetX1() || kCentre.m_vX >= rkWall.GetX2() || kCentre.m_vY <= rkWall.GetY1() ||
                  kCentre.m_vY >= rkWall.GetY2()))
            {
                return ::testing::AssertionFailure()
                       << "centre (" << kCentre.m_vX << ", " << kCentre.m_vY << ") in the wall " << rkWall.GetX1()
                       << " " << rkWall.GetY1() << " " << rkWall.GetX2() << " " << rkWall.GetY2();
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::vector<CGUIRect> m_aWalls;
};

TEST_F(GameMazeTest, TheBallStaysOnTheFieldWhateverTheTilt)
{
    // Starts in the open, against walls and in corners; tilts in every
    // direction up to full scale, each held for 10 s of 25 ms steps.
    const CGUIPoint aStarts[] = {{50, 50}, {16, 16}, {756, 436}, {400, 200}, {122, 300}, {174, 436}, {626, 340}};
    // From a moderate tilt up to 32767, the full signed 16-bit reading.
    const int aStrengths[] = {4000, 16500, 32767};
    const int aDirections[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (const CGUIPoint& rkStart : aStarts)
    {
        for (int iStrength : aStrengths)
        {
            for (const auto& rkDirection : aDirections)
            {
                m_pkBall->SetRelXPos(rkStart.m_vX);
                m_pkBall->SetRelYPos(rkStart.m_vY);
                // StartLevel after the move makes the ball's new place the level's starting point.
                StartLevel();
                m_kHardware.m_iAx = rkDirection[0] * iStrength;
                m_kHardware.m_iAy = rkDirection[1] * iStrength;
                for (int iStep = 0; iStep < 400; ++iStep)
                {
                    Step();
                    // ASSERT stops at the first failure, and the message gives the start, tilt and
                    // step needed to replay it.
                    ASSERT_TRUE(CentreOnTheField())
                        << "start (" << rkStart.m_vX << ", " << rkStart.m_vY << "), tilt (" << m_kHardware.m_iAx
                        << ", " << m_kHardware.m_iAy << "), step " << iStep;
                }
            }
        }
    }
}

TEST(GameGeometry, ClosestPointAndCloseValues)
{
    const CGUIRect kRect(10.0f, 20.0f, 30.0f, 60.0f);
    // A point inside the rectangle is its own closest point.
    const CGUIPoint kInside = CGame::ClosestPointToPointOnRect(kRect, CGUIPoint(15.0f, 25.0f));
    EXPECT_FLOAT_EQ(15.0f, kInside.m_vX);
    // A point above and to the left maps to the rectangle's corner at (10, 20).
    const CGUIPoint kLeftAbove = CGame::ClosestPointToPointOnRect(kRect, CGUIPoint(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(10.0f, kLeftAbove.m_vX);
    EXPECT_FLOAT_EQ(20.0f, kLeftAbove.m_vY);
    // The comparison is strict: a difference of 4.9 is within 5, and exactly 5 is not.
    EXPECT_TRUE(CGame::ValuesClose(10.0f, 14.9f, 5.0f));
    EXPECT_FALSE(CGame::ValuesClose(10.0f, 15.0f, 5.0f));
    // The value 5 clamped to the range 1 to 3 gives 3.
    EXPECT_FLOAT_EQ(3.0f, CGame::Clamp(5.0f, 1.0f, 3.0f));
    EXPECT_FLOAT_EQ(1.0f, CGame::Clamp(5.0f, 1.0f, 0.5f));  // a max below the min gives the min
}

}  // namespace apptest
