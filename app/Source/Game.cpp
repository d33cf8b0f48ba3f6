// The maze game's physics and rules.
#include "Game.h"

#include <math.h>

#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GameIDs.h"
#include "Hardware.h"
#include "Level.h"
#include "Vok_String.h"

static const char* const kpcSource = "app/Source/Game";

// Obstacle edges within this many pixels of the contact point count as hit.
static const float cvEdgeLeeway = 5.0f;
// The share of a velocity component a bounce keeps, with its sign reversed: a component of 4
// becomes -2.
static const float cvBounce = 0.5f;
// The most parts a step's movement is split into.
static const int ciMaxMovementParts = 64;

// m_iSampleRate (25) is both the timer period that Start asks for and the factor that scales each
// step's acceleration.
CGame::CGame(CHardware* pkHardware)
    : m_vBallSize(0.0f),
      m_pkLevel(nullptr),
      m_pkField(nullptr),
      m_pkHardware(pkHardware),
      m_iSampleRate(25),
      m_vSmallestMovement(1.0f),
      m_pkObserver(nullptr),
      m_eGameState(GAME_PRESTART)
{
}

CGame::~CGame()
{
    // Stop comes first so the timer no longer calls DoAnimate on an object that is being
    // destroyed; only the field is deleted, and the hardware is left to whoever created it.
    Stop();
    delete m_pkField;
}

void CGame::Start()
{
    CGUITimer& kTimer = CGUIComponentManager::GetInstance().GetTimer();
    // Registers at most once, so a Start while the game is running (as Reset does) still leaves a
    // single callback.
    if (!kTimer.IsAnimating(this))
    {
        kTimer.AddAnimationCallback(static_cast<unsigned int>(m_iSampleRate), this);
    }
}

void CGame::Stop()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    // Stop also runs from the destructor, so the timer is used only when the manager still has
    // one.
    if (kManager.HasTimer() && kManager.GetTimer().IsAnimating(this))
    {
        kManager.GetTimer().RemoveAnimationCallback(this);
    }
}

void CGame::SetField(float vX1, float vY1, float vX2, float vY2)
{
    // The game owns the field rectangle, so a new field replaces and frees the old one.
    delete m_pkField;
    m_pkField = new CGUIRect(vX1, vY1, vX2, vY2);
}

void CGame::SetLevel(CLevel* pkLevel)
{
    m_pkLevel = pkLevel;
    m_pkGUIBall = pkLevel != nullptr ? pkLevel->GetBall() : nullptr;
    if (m_pkGUIBall.get() != nullptr)
    {
        // The width is set to the height so the ball is square, because every circle test uses
        // m_vBallSize / 2 as its radius.
        m_vBallSize = m_pkGUIBall->GetHeight();
        m_pkGUIBall->SetWidth(m_vBallSize);
    }
    // The state becomes PRESTART before Reset, so Reset only puts the ball back at the start and
    // does not start the timer.
    ChangeGameState(GAME_PRESTART);
    Reset();
}

void CGame::Reset()
{
    if (m_pkGUIBall.get() != nullptr)
    {
        m_pkGUIBall->SetAlpha(255);
    }
    m_kBallPos = m_pkLevel != nullptr ? m_pkLevel->GetStartingPoint() : CGUIPoint();
    m_kBallVelocity = CGUIPoint();
    // A restart after a loss, after a win or during play starts the timer again, but the state
    // becomes PLAYING only when there is an observer.
    if (m_eGameState != GAME_PRESTART)
    {
        Start();
        if (m_pkObserver != nullptr)
        {
            ChangeGameState(GAME_PLAYING);
        }
    }
}

void CGame::ChangeGameState(GameState_t eState)
{
    // The state is stored before the observer is called, so the observer sees the new state.
    m_eGameState = eState;
    if (m_pkObserver != nullptr)
    {
        m_pkObserver->OnGameStateChange(eState);
    }
}

float CGame::Distance(const CGUIPoint& rkP, const CGUIPoint& rkQ)
{
    const float vDY = rkQ.m_vY - rkP.m_vY;
    const float vDX = rkQ.m_vX - rkP.m_vX;
    return sqrtf(vDY * vDY + vDX * vDX);
}

float CGame::Clamp(float vValue, float vMin, float vMax)
{
    // Takes the smaller of the value and vMax, then the larger of that and vMin, so vMin wins when
    // the limits cross: Clamp(5, 3, 1) gives 3, and a NaN value also gives vMin.
    const float vUpper = vMax < vValue ? vMax : vValue;
    return vUpper >= vMin ? vUpper : vMin;
}

CGUIPoint CGame::ClampPoint(const CGUIPoint& rkP, const CGUIPoint& rkMin, const CGUIPoint& rkMax)
{
    return CGUIPoint(Clamp(rkP.m_vX, rkMin.m_vX, rkMax.m_vX), Clamp(rkP.m_vY, rkMin.m_vY, rkMax.m_vY));
}

CGUIPoint CGame::PointPlusPoint(const CGUIPoint& rkP, const CGUIPoint& rkQ)
{
    return CGUIPoint(rkP.m_vX + rkQ.m_vX, rkP.m_vY + rkQ.m_vY);
}

CGUIPoint CGame::PointMinusPoint(const CGUIPoint& rkP, const CGUIPoint& rkQ)
{
    return CGUIPoint(rkP.m_vX - rkQ.m_vX, rkP.m_vY - rkQ.m_vY);
}

CGUIPoint CGame::PointPlusValue(const CGUIPoint& rkP, float vValue)
{
    return CGUIPoint(rkP.m_vX + vValue, rkP.m_vY + vValue);
}

CGUIPoint CGame::PointTimesValue(const CGUIPoint& rkP, float vValue)
{
    return CGUIPoint(rkP.m_vX * vValue, rkP.m_vY * vValue);
}

CGUIPoint CGame::NegatePoint(const CGUIPoint& rkP)
{
    return CGUIPoint(-rkP.m_vX, -rkP.m_vY);
}

CGUIPoint CGame::ClosestPointToPointOnRect(const CGUIRect& rkRect, const CGUIPoint& rkP)
{
    // Clamps the point's offset from the centre into the half extents. For the rect (0,0)-(10,4)
    // and p (15,1): half (5,2), centre (5,2), offset (10,-1) clamps to (5,-1), result (10,1). A
    // point inside the rect comes back unchanged.
    const CGUIPoint kHalf((rkRect.GetX2() - rkRect.GetX1()) / 2.0f, (rkRect.GetY2() - rkRect.GetY1()) / 2.0f);
    const CGUIPoint kCentre(rkRect.GetX1() + kHalf.m_vX, rkRect.GetY1() + kHalf.m_vY);
    return PointPlusPoint(kCentre, ClampPoint(PointMinusPoint(rkP, kCentre), NegatePoint(kHalf), kHalf));
}

bool CGame::ValuesClose(float vA, float vB, float vLeeway)
{
    // Both halves test the same thing, |vA - vB| < vLeeway, with strict bounds: 10 and 14.9 are
    // close with a leeway of 5, but 10 and 15 are not.
    return (vB > vA - vLeeway && vB < vA + vLeeway) || (vA > vB - vLeeway && vA < vB + vLeeway);
}

void CGame::PushOutOfObstacle(CGUIObject* pkObstacle)
{
    // m_kBallPos is the ball's top-left corner, so the centre is that corner plus half the size.
    const float vHalfSize = m_vBallSize / 2.0f;
    const CGUIPoint kCentre = PointPlusValue(m_kBallPos, vHalfSize);
    const CGUIRect kRect = pkObstacle->GetCurrentAbsRect();
    CGUIPoint kClosest = ClosestPointToPointOnRect(kRect, kCentre);
    const float vDistance = Distance(kClosest, kCentre);
    if (vDistance > 0.0f)
    {
        // When the contact point lies within the radius, the centre is moved out along the line
        // from that point to exactly the radius: radius 5 and distance 3 give a factor of 5/3, so
        // the distance becomes 5.
        const float vFactor = (m_vBallSize * 0.5f) / vDistance;
        // A factor of 1 or less means the ball does not touch; the negated test also returns on
        // NaN, leaving both position and velocity unchanged.
        if (!(vFactor > 1.0f))
        {
            return;
        }
        m_kBallPos = PointMinusPoint(
            PointPlusPoint(kClosest, PointTimesValue(PointMinusPoint(kCentre, kClosest), vFactor)),
            CGUIPoint(vHalfSize, vHalfSize));
    }
    else
    {
        // The centre lies inside the obstacle: no direction to push along.
        // Leave through the nearest edge, the ball's edge on it.
        const float vToLeft = kCentre.m_vX - kRect.GetX1();
        const float vToRight = kRect.GetX2() - kCentre.m_vX;
        const float vToTop = kCentre.m_vY - kRect.GetY1();
        const float vToBottom = kRect.GetY2() - kCentre.m_vY;
        const float vMinX = vToLeft < vToRight ? vToLeft : vToRight;
        const float vMinY = vToTop < vToBottom ? vToTop : vToBottom;
        CGUIPoint kNewCentre = kCentre;
        // Ties go to a horizontal exit, and to the left or top edge. For example, a centre 2 from
        // the left, 8 from the right and 3 from the top leaves through the left edge, at x1 -
        // half.
        if (vMinX <= vMinY)
        {
            kClosest.m_vX = vToLeft <= vToRight ? kRect.GetX1() : kRect.GetX2();
            kNewCentre.m_vX = vToLeft <= vToRight ? kClosest.m_vX - vHalfSize : kClosest.m_vX + vHalfSize;
        }
        else
        {
            kClosest.m_vY = vToTop <= vToBottom ? kRect.GetY1() : kRect.GetY2();
            kNewCentre.m_vY = vToTop <= vToBottom ? kClosest.m_vY - vHalfSize : kClosest.m_vY + vHalfSize;
        }
        m_kBallPos = PointMinusPoint(kNewCentre, CGUIPoint(vHalfSize, vHalfSize));
    }

    const float vLeft = pkObstacle->GetAbsXPos();
    const float vTop = pkObstacle->GetAbsYPos();
    const float vRight = pkObstacle->GetAbsXPosREdge();
    const float vBottom = pkObstacle->GetAbsYPosBEdge();
    // Edges are judged at the contact point. A point near two edges (a corner) matches none of the
    // cases below, so the ball is only moved out and its velocity is kept.
    const bool bNearLeft = ValuesClose(kClosest.m_vX, vLeft, cvEdgeLeeway);
    const bool bNearRight = ValuesClose(kClosest.m_vX, vRight, cvEdgeLeeway);
    const bool bNearTop = ValuesClose(kClosest.m_vY, vTop, cvEdgeLeeway);
    const bool bNearBottom = ValuesClose(kClosest.m_vY, vBottom, cvEdgeLeeway);
    float& rvX = m_kBallVelocity.m_vX;
    float& rvY = m_kBallVelocity.m_vY;
    // A component bounces only when it points into the obstacle across the edge that was hit. A
    // ball already moving away keeps its velocity.
    if (bNearTop && rvY > 0.0f && !bNearLeft && !bNearRight)
    {
        rvY = -rvY * cvBounce;
    }
    else if (bNearLeft && rvX > 0.0f && !bNearTop && !bNearBottom)
    {
        rvX = -rvX * cvBounce;
    }
    else if (bNearRight && rvX < 0.0f && !bNearTop && !bNearBottom)
    {
        rvX = -rvX * cvBounce;
    }
    else if (bNearBottom && rvY < 0.0f && !bNearLeft && !bNearRight)
    {
        rvY = -rvY * cvBounce;
    }
}

int CGame::MovementParts() const
{
    const float vRadius = m_vBallSize / 2.0f;
    const float vSpeed = Distance(CGUIPoint(), m_kBallVelocity);
    // A ball of zero size, or one moving no further than its radius, moves in one part. Otherwise:
    // radius 5 and speed 12 give ceil(2.4) = 3 parts of 4 each, and the count is capped at 64.
    if (!(vRadius > 0.0f) || !(vSpeed > vRadius))
    {
        return 1;
    }
    // A speed far beyond any the maze's walls allow is cut, so that a step
    // stays short; it can then pass through walls as before.
    const float vParts = ceilf(vSpeed / vRadius);
    return vParts < static_cast<float>(ciMaxMovementParts) ? static_cast<int>(vParts) : ciMaxMovementParts;
}

// Only called when m_pkLevel is set. The loop walks a copy of the hole set's child list and stops
// at the first hit.
bool CGame::TestHoles(const CGUIPoint& rkCentre)
{
    CGUICompositeObject* pkHoles = m_pkLevel->GetCurrentHoles();
    if (pkHoles == nullptr)
    {
        return false;
    }
    const ObjectPtrList kHoles(pkHoles->GetChildObjectsList());
    CGUIObject* pkHole = nullptr;
    for (bool bMore = kHoles.GetFirst(pkHole); bMore; bMore = kHoles.GetNext(pkHole))
    {
        if (pkHole == nullptr)
        {
            continue;
        }
        const CGUIRect kRect = pkHole->GetCurrentAbsRect();
        const CGUIPoint kHoleCentre((kRect.GetX1() + kRect.GetX2()) / 2.0f, (kRect.GetY1() + kRect.GetY2()) / 2.0f);
        // A hit is a ball centre within half the hole's height of the hole's centre. The ball is
        // then set with its centre on the hole's, stopped, and drawn half transparent.
        if (Distance(rkCentre, kHoleCentre) < (kRect.GetY2() - kRect.GetY1()) / 2.0f)
        {
            m_kBallPos = PointMinusPoint(kHoleCentre, CGUIPoint(m_vBallSize / 2.0f, m_vBallSize / 2.0f));
            m_kBallVelocity = CGUIPoint();
            m_pkGUIBall->SetAlpha(128);
            // Without an observer the state stays as it is, but the step still ends as lost.
            if (m_pkObserver != nullptr)
            {
                ChangeGameState(GAME_LOST);
            }
            // A ball in a hole is lost: the step ends here, so it cannot also win.
            return true;
        }
    }
    return false;
}

void CGame::DoAnimate(const float& vTimes)
{
    if (m_pkHardware == nullptr)
    {
        CGUITrace::Log("INFO: ", "No hardware found, stopping the game\n", kpcSource, Vok_String(__LINE__));
        Stop();
        return;
    }
    int iX = 0;
    int iY = 0;
    int iZ = 0;
    m_pkHardware->GetAccelerometerData(iX, iY, iZ);
    const float vStep = vTimes * static_cast<float>(m_iSampleRate);
    // The integer division by 100 truncates toward zero, so readings from -99 to 99 add nothing.
    // iX 250 with vTimes 1 and a rate of 25 adds 2 * 25 / 5000 = 0.01; the Y axis is subtracted,
    // so its sign is reversed.
    m_kBallVelocity.m_vX += static_cast<float>(static_cast<float>(iX / 100) * vStep / 5000.0);
    m_kBallVelocity.m_vY -= static_cast<float>(static_cast<float>(iY / 100) * vStep / 5000.0);

    CGUIObject* pkBall = m_pkGUIBall.get();
    if (pkBall == nullptr)
    {
        CGUITrace::Log("INFO: ", "No ball found, stopping the game\n", kpcSource, Vok_String(__LINE__));
        Stop();
        return;
    }
    // The old position is taken from the drawn object rather than m_kBallPos. Moves below
    // m_vSmallestMovement therefore add up in m_kBallPos until the total passes it.
    const CGUIPoint kOldPos(pkBall->GetRelXPos(), pkBall->GetRelYPos());
    CGUICompositeObject* pkObstacles = m_pkLevel != nullptr ? m_pkLevel->GetObstacles() : nullptr;
    if (pkObstacles == nullptr)
    {
        // Without obstacles the whole velocity is applied in one move, however fast the ball is.
        m_kBallPos = PointPlusPoint(m_kBallPos, m_kBallVelocity);
    }
    else
    {
        // A ball that moved further than its radius between two tests could
        // come to lie with its centre past the middle of a wall and be pushed
        // out on the far side: the step's movement is split into parts of at
        // most the radius, each followed by the obstacle tests. The parts move
        // by the velocity as it is then, so a bounce slows the rest down.
        const ObjectPtrList kObstacles(pkObstacles->GetChildObjectsList());
        const int iParts = MovementParts();
        for (int iPart = 0; iPart < iParts; ++iPart)
        {
            m_kBallPos = PointPlusPoint(m_kBallPos, PointTimesValue(m_kBallVelocity, 1.0f / static_cast<float>(iParts)));
            CGUIObject* pkObstacle = nullptr;
            // Each obstacle pushes once per part, in list order. A push out of one obstacle is not
            // checked again against the obstacles before it.
            for (bool bMore = kObstacles.GetFirst(pkObstacle); bMore; bMore = kObstacles.GetNext(pkObstacle))
            {
                if (pkObstacle != nullptr)
                {
                    PushOutOfObstacle(pkObstacle);
                }
            }
        }
    }

    if (m_pkLevel != nullptr)
    {
        const float vHalfSize = m_vBallSize / 2.0f;
        const CGUIPoint kCentre = PointPlusValue(m_kBallPos, vHalfSize);
        if (!TestHoles(kCentre))
        {
            CGUIObject* pkGoal = m_pkLevel->GetGoal();
            if (pkGoal != nullptr)
            {
                const CGUIPoint kGoal(pkGoal->GetAbsXPosCenter(), pkGoal->GetAbsYPosCenter());
                // A win needs the goal's centre within the radius of the ball's centre. Nothing
                // here stops the timer; the game stops only when the observer calls Stop, as
                // CMyGUI does.
                if (Distance(kGoal, kCentre) < m_vBallSize * 0.5f && m_pkObserver != nullptr)
                {
                    ChangeGameState(GAME_WON);
                }
            }
        }
    }

    // Read again after the state changes above, so a ball destroyed during an observer call is not
    // used.
    pkBall = m_pkGUIBall.get();
    if (pkBall == nullptr || !(Distance(kOldPos, m_kBallPos) > m_vSmallestMovement))
    {
        return;
    }
    // Invalidated both before and after the move, so the old and the new area are both redrawn.
    pkBall->InvalidateArea();
    pkBall->SetRelXPos(m_kBallPos.m_vX);
    pkBall->SetRelYPos(m_kBallPos.m_vY);
    CGUIObject* pkShine = pkBall->GetObjectByID(BALLSHINE, false);
    if (pkShine != nullptr && m_pkField != nullptr)
    {
        // The field must have a positive width and height to divide by.
        const float vFieldWidth = m_pkField->GetX2() - m_pkField->GetX1();
        const float vFieldHeight = m_pkField->GetY2() - m_pkField->GetY1();
        if (vFieldWidth > 0.0f && vFieldHeight > 0.0f)
        {
            const float vW = pkShine->GetWidth();
            const float vH = pkShine->GetHeight();
            // The shine moves against the ball. With size 30, shine width 6 and field width 480, x
            // is 24 - 6 - (posX / 480) * (20 - 6): 18 at posX 0, 11 at 240, 4 at 480.
            pkShine->SetRelXPos(m_vBallSize / 1.25f - vW -
                                (m_kBallPos.m_vX / vFieldWidth) * (m_vBallSize / 1.5f - vW));
            pkShine->SetRelYPos(m_vBallSize / 1.25f - vH -
                                (m_kBallPos.m_vY / vFieldHeight) * (m_vBallSize / 1.5f - vH));
        }
    }
    pkBall->InvalidateArea();
}
