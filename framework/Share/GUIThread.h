// GUI threads of the platform layer. This system runs none; only the wait for a
// thread's shutdown is linked.
#ifndef GUITHREAD_H
#define GUITHREAD_H

class CGUIThread
{
public:
    // Waits 100 ms and returns.
    void WaitForShutdown();
};

#endif
