// An observer that counts the plain notifications it is sent.
#ifndef COUNTINGOBSERVER_H
#define COUNTINGOBSERVER_H

#include "GUIObserver.h"

namespace zvtest
{

class CountingObserver : public CGUIObserver
{
public:
    void OnNotification() override { ++m_iCount; }
    using CGUIObserver::OnNotification;
    int m_iCount = 0;
};

} // namespace zvtest

#endif
