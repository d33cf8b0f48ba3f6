// Buttons and accelerometer of the board for the game.
#include "Hardware.h"

#include "GUIComponentManager.h"
#include "GUITimer.h"
#include "bsp.h"

// m_iPollingRate (100) is the timer period that CHardwareRZA2M registers with. Both buttons start
// as released.
CHardware::CHardware()
    : m_pkObserver(nullptr), m_iPollingRate(100), m_iX(0), m_iY(0), m_iZ(0), m_bSw1State(false), m_bSw2State(false)
{
}

CHardware::~CHardware()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    // The manager's timer is checked before use, and the callback is removed only when it is
    // registered.
    if (kManager.HasTimer() && kManager.GetTimer().IsAnimating(this))
    {
        kManager.GetTimer().RemoveAnimationCallback(this);
    }
}

void CHardware::DoAnimate(const float&)
{
    bool* const apbStates[2] = {&m_bSw1State, &m_bSw2State};
    // Reports only the change from released to pressed: a held button reports once, and releasing
    // it arms the next report.
    for (int iButton = 1; iButton <= 2; ++iButton)
    {
        bool& rbState = *apbStates[iButton - 1];
        // Buttons are numbered 1 and 2 and passed on as floats.
        if (GetButtonData(static_cast<float>(iButton)))
        {
            if (!rbState)
            {
                rbState = true;
                if (m_pkObserver != nullptr)
                {
                    m_pkObserver->OnHardwareChange(iButton);
                }
            }
        }
        else
        {
            rbState = false;
        }
    }
}

CHardwareRZA2M::CHardwareRZA2M()
{
    // The base constructor has already set m_iPollingRate, so the period here is 100.
    CGUIComponentManager::GetInstance().GetTimer().AddAnimationCallback(static_cast<unsigned int>(m_iPollingRate),
                                                                        this);
    bsp_acc_init();
}

void CHardwareRZA2M::GetAccelerometerData(int& riX, int& riY, int& riZ)
{
    // The read fills a zeroed buffer: an accelerometer that does not answer
    // gives 0 on every axis (its error code tells nothing more).
    int16_t iX = 0;
    int16_t iY = 0;
    int16_t iZ = 0;
    (void)bsp_acc_get_acc(&iX, &iY, &iZ);
    riX = iX;
    riY = iY;
    riZ = iZ;
}

bool CHardwareRZA2M::GetButtonData(float vButton)
{
    r_gpio_port_pin_t uiPin = 0;
    // Only exactly 1.0 and 2.0 map to a pin; any other value reads as not pressed.
    if (vButton == 1.0f)
    {
        uiPin = BSP_BUTTON_1_PIN;
    }
    else if (vButton == 2.0f)
    {
        uiPin = BSP_BUTTON_2_PIN;
    }
    else
    {
        return false;
    }
    const e_r_drv_gpio_level_t eLevel = bsp_button_get_state(uiPin);
    // The default level and a low level both count as pressed.
    return eLevel == GPIO_LEVEL_SC_DEFAULT || eLevel == GPIO_LEVEL_LOW;
}
