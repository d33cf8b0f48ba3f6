// The eased snap of a scrolling control towards its resting place. While the
// snap runs, the control's timer callback comes at a fixed period, and each
// step takes the eased position between the snap's start and its target at the
// time passed on the snap's clock. The clock starts with the snap; the
// control's drag steps restart it as well, so a snap still running goes on from
// where the drag left the row.
#ifndef GUISNAPANIMATION_H
#define GUISNAPANIMATION_H

#include "GUIEasing.h"

class CGUIAnimatable;

class CGUISnapAnimation
{
public:
    // The period of the owner's timer callback while the snap runs, in ms.
    explicit CGUISnapAnimation(unsigned int uiPeriod);

    // Restarts the clock and, unless the snap runs already, the owner's timer
    // callback.
    void Start(CGUIAnimatable* pkOwner);
    // Ends the owner's timer callback; false when the snap was not running.
    bool Stop(CGUIAnimatable* pkOwner);
    bool IsRunning() const { return m_bRunning; }

    // The clock starts again now.
    void RestartClock();
    // When the clock last started, and the time passed on it since.
    unsigned int GetClockStart() const { return m_uiClockStart; }
    unsigned int Elapsed() const;

    // The position uiElapsed ms into a snap from vFrom to vTo that lasts
    // vDuration ms.
    static float Position(CGUIEasing::EasingType_t eType, unsigned int uiElapsed, float vFrom, float vTo,
                          float vDuration);
    // True once the duration in whole milliseconds is less than the time
    // passed; at once for a negative duration or one that is no number, never
    // for one beyond the clock's range.
    static bool IsOver(float vDuration, unsigned int uiElapsed);

private:
    unsigned int m_uiPeriod;
    unsigned int m_uiClockStart;
    bool m_bRunning;
};

#endif
