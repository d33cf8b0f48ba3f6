// The physics and rules of the maze game: every 25 ms the accelerometer
// accelerates the ball, which bounces off the obstacles, falls into holes and
// wins at the goal.
#ifndef GAME_H
#define GAME_H

#include "GUIAnimatable.h"
#include "GUIPoint.h"
#include "GUIRect.h"
#include "GUISubject.h"
#include "SafeGUIObjectPtr.h"

class CHardware;
class CLevel;
class CGUIObject;

enum GameState_t : unsigned char
{
    GAME_PRESTART = 0,
    GAME_PLAYING = 1,
    GAME_LOST = 2,
    GAME_WON = 3
};

class CGameObserver
{
public:
    virtual ~CGameObserver() {}
    virtual void OnGameStateChange(GameState_t eState) = 0;
};

class CGame : public CGUIAnimatable, public CGUISubject
{
public:
    explicit CGame(CHardware* pkHardware);
    ~CGame() override;

    // One game step; vTimes is the elapsed time in timer periods.
    void DoAnimate(const float& vTimes = 1.0f) override;

    void Start();
    void Stop();
    void SetField(float vX1, float vY1, float vX2, float vY2);
    const CGUIRect* GetField() const { return m_pkField; }
    void SetSampleRate(int iSampleRate) { m_iSampleRate = iSampleRate; }
    int GetSampleRate() const { return m_iSampleRate; }
    GameState_t GetGameState() const { return m_eGameState; }
    void SetObserver(CGameObserver* pkObserver) { m_pkObserver = pkObserver; }
    // A new level (null: none); state GAME_PRESTART and the ball reset.
    void SetLevel(CLevel* pkLevel);
    void Reset();
    void ChangeGameState(GameState_t eState);
    const CGUIPoint& GetBallPos() const { return m_kBallPos; }
    const CGUIPoint& GetBallVelocity() const { return m_kBallVelocity; }
    void SetBallVelocity(const CGUIPoint& rkVelocity) { m_kBallVelocity = rkVelocity; }

    static float Distance(const CGUIPoint& rkP, const CGUIPoint& rkQ);
    static float Clamp(float vValue, float vMin, float vMax);
    static CGUIPoint ClampPoint(const CGUIPoint& rkP, const CGUIPoint& rkMin, const CGUIPoint& rkMax);
    static CGUIPoint PointPlusPoint(const CGUIPoint& rkP, const CGUIPoint& rkQ);
    static CGUIPoint PointMinusPoint(const CGUIPoint& rkP, const CGUIPoint& rkQ);
    static CGUIPoint PointPlusValue(const CGUIPoint& rkP, float vValue);
    static CGUIPoint PointTimesValue(const CGUIPoint& rkP, float vValue);
    static CGUIPoint NegatePoint(const CGUIPoint& rkP);
    static CGUIPoint ClosestPointToPointOnRect(const CGUIRect& rkRect, const CGUIPoint& rkP);
    static bool ValuesClose(float vA, float vB, float vLeeway);

private:
    CGame(const CGame&);
    CGame& operator=(const CGame&);

    void PushOutOfObstacle(CGUIObject* pkObstacle);
    // Into how many parts of at most the ball's radius the step's movement is
    // split between obstacle tests.
    int MovementParts() const;
    // True when the ball fell into a hole of the current set.
    bool TestHoles(const CGUIPoint& rkCentre);

    CGUIPoint m_kBallPos;
    CGUIPoint m_kBallVelocity;
    float m_vBallSize;
    CSafeGUIObjectPtr m_pkGUIBall;
    CLevel* m_pkLevel;
    CGUIRect* m_pkField;
    CHardware* m_pkHardware;
    int m_iSampleRate;
    float m_vSmallestMovement;
    CGameObserver* m_pkObserver;
    GameState_t m_eGameState;
};

#endif
