/*
 * Sleeps a fixed 100 ms through Vok_Wait without checking any thread.
 */
#include "GUIThread.h"

#include "Vok_Time.h"

void CGUIThread::WaitForShutdown()
{
    Vok_Wait(100);
}
