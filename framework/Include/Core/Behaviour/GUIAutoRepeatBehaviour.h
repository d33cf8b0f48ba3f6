// Repeats clicks while the object is held: after an initial delay, one click
// per interval (switching to further phases' intervals as they come); the
// click that follows the release is consumed. With the long-click option the
// repetition starts at the long click and a short press gives no click.
#ifndef GUIAUTOREPEATBEHAVIOUR_H
#define GUIAUTOREPEATBEHAVIOUR_H

#include "GUIAnimatable.h"
#include "GUIBehaviourDecorator.h"
#include "Vok_TArray.h"

class CGUIAutoRepeatBehaviour : public CGUIBehaviourDecorator, public CGUIAnimatable
{
public:
    enum AutoRepeatState_t : Vok_UByte
    {
        ARS_IDLE = 0,
        ARS_DELAY = 1,
        ARS_REPEAT = 2
    };

    static constexpr unsigned AUTOREPEAT_BEHAVIOUR_CLASS_VERSION = 2;

    CGUIAutoRepeatBehaviour();
    CGUIAutoRepeatBehaviour(bool bUseLongClick, unsigned int uiInitialDelay, unsigned int uiInterval);

    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoLongClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonUp(const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void DoAnimate(const float& vTimes = 1.0f) override;
    void StartAnimation() override {}
    void StopAnimation() override {}

    // Repeats with this interval from now on.
    void EnterRepeatPhase(const unsigned int& uiInterval);
    // A further phase: from uiStartTime ms after the previous phase began,
    // clicks come every uiInterval ms.
    void AddAdditionalPhase(unsigned int uiStartTime, unsigned int uiInterval);
    unsigned int GetNumberOfAdditionalPhases() const { return m_uiNumAdditionalPhases; }

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    bool m_bUseLongClick;
    unsigned int m_uiInitialDelay;
    unsigned int m_uiInterval;
    AutoRepeatState_t m_eState;
    unsigned int m_uiNumAdditionalPhases;
    unsigned int m_uiCurrentPhase;
    unsigned int m_uiLastPhaseStart;
    Vok_TArray<unsigned int> m_aStartTimes;
    Vok_TArray<unsigned int> m_aIntervals;
    bool m_bIgnoreNextClick;
};

#endif
