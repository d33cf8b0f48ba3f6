// Input media for tests: events are queued by the test (or by another task)
// and handed out one per GetEvent, oldest first. A wait sleeps in steps of the
// sleep interval and ends early when an event is queued or StopIdle was
// called, as the board's input media does. Every wait is recorded.
#ifndef QUEUEINPUTMEDIA_H
#define QUEUEINPUTMEDIA_H

#include <deque>
#include <vector>

#include "GUIEvent.h"
#include "GUIInputMedia.h"
#include "Vok_Semaphore.h"

namespace zvtest
{

class QueueInputMedia : public CGUIInputMedia
{
public:
    // One GetEvent: the idle time asked for and the milliseconds it waited.
    struct Wait
    {
        unsigned int uiRequested;
        unsigned int uiWaited;
    };

    // Registers itself with the component manager.
    QueueInputMedia();
    ~QueueInputMedia() override;

    CGUIEvent* GetEvent(unsigned int uiIdleTime) override;

    // Takes the event; from any task.
    void AddEvent(CGUIEvent* pkEvent);
    // Mouse events at a point: left button down, up, and a move.
    void Press(int iX, int iY);
    void Release(int iX, int iY);
    void Move(int iX, int iY, bool bLeftButtonPressed);
    // A key pressed.
    void Key(GUIKeyIdentifier_t eKey);

    const std::vector<Wait>& Waits() const { return m_aWaits; }
    bool StopIdleFlag() const { return m_bStopIdle; }
    size_t Pending();

private:
    std::deque<CGUIEvent*> m_kQueue;
    std::vector<Wait> m_aWaits;
    Vok_Semaphore m_kLock;
};

} // namespace zvtest

#endif
