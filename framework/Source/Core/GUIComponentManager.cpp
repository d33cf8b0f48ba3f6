#include "GUIComponentManager.h"

#include "GUIClipboard.h"
#include "GUIFileSysWrap.h"
#include "GUITrace.h"

CGUIComponentManager* CGUIComponentManager::ms_pkInstance = nullptr;

CGUIComponentManager& CGUIComponentManager::GetInstance()
{
    if (ms_pkInstance == nullptr)
    {
        ms_pkInstance = new CGUIComponentManager();
    }
    return *ms_pkInstance;
}

CGUIComponentManager::CGUIComponentManager()
    : m_pkClipboard(nullptr),
      m_pkFileSystem(nullptr),
      m_pkTrace(nullptr)
{
}

// Clipboard

void CGUIComponentManager::SetClipboard(CGUIClipboard* pkClipboard)
{
    m_pkClipboard = pkClipboard;
}

CGUIClipboard& CGUIComponentManager::GetClipboard()
{
    if (m_pkClipboard == nullptr)
    {
        CGUIClipboard::CreateInstance();
    }
    return *m_pkClipboard;
}

void CGUIComponentManager::DeleteClipboard()
{
    CGUIClipboard* pkClipboard = m_pkClipboard;
    m_pkClipboard = nullptr;
    delete pkClipboard;
}

bool CGUIComponentManager::HasClipboard() const
{
    return m_pkClipboard != nullptr;
}

// File system

void CGUIComponentManager::SetFileSystem(CGUIFileSysWrap* pkFileSystem)
{
    m_pkFileSystem = pkFileSystem;
}

// Trace

void CGUIComponentManager::SetTrace(CGUITrace* pkTrace)
{
    m_pkTrace = pkTrace;
}

CGUITrace& CGUIComponentManager::GetTrace()
{
    if (m_pkTrace == nullptr)
    {
        CGUITrace::CreateInstance();
    }
    return *m_pkTrace;
}

bool CGUIComponentManager::HasTrace() const
{
    return m_pkTrace != nullptr;
}

// Shutdown

void CGUIComponentManager::DeleteInstances()
{
    CGUIClipboard::DeleteInstance();

    CGUIFileSysWrap* pkFileSystem = m_pkFileSystem;
    m_pkFileSystem = nullptr;
    delete pkFileSystem;

}
