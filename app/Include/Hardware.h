// The game's view of the board: the two push buttons, polled every 100 ms on
// the GUI timer with each new press reported to an observer, and the
// accelerometer, read on request.
#ifndef HARDWARE_H
#define HARDWARE_H

#include "GUIAnimatable.h"

class CHardwareObserver
{
public:
    virtual ~CHardwareObserver() {}
    virtual void OnHardwareChange(int iButton) = 0;
};

class CHardware : public CGUIAnimatable
{
public:
    CHardware();
    ~CHardware() override;

    // Polls button 1, then button 2, and reports each new press.
    void DoAnimate(const float& vTimes = 1.0f) override;
    // The three raw axes; an axis the accelerometer did not deliver reads 0.
    virtual void GetAccelerometerData(int& riX, int& riY, int& riZ) = 0;
    // True while the button (1 or 2) is pressed.
    virtual bool GetButtonData(float vButton) = 0;

    void SetObserver(CHardwareObserver* pkObserver) { m_pkObserver = pkObserver; }
    int GetPollingRate() const { return m_iPollingRate; }
    void SetX(int iX) { m_iX = iX; }
    void SetY(int iY) { m_iY = iY; }
    void SetZ(int iZ) { m_iZ = iZ; }
    void SetSw1State(bool bState) { m_bSw1State = bState; }
    void SetSw2State(bool bState) { m_bSw2State = bState; }

protected:
    CHardwareObserver* m_pkObserver;
    int m_iPollingRate;
    int m_iX;
    int m_iY;
    int m_iZ;
    bool m_bSw1State;
    bool m_bSw2State;
};

// The board's buttons and accelerometer through the board support functions.
class CHardwareRZA2M : public CHardware
{
public:
    // Starts the 100 ms button poll and initialises the accelerometer.
    CHardwareRZA2M();
    void GetAccelerometerData(int& riX, int& riY, int& riZ) override;
    bool GetButtonData(float vButton) override;
};

#endif
