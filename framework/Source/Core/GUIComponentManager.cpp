#include "GUIComponentManager.h"

#include "GUIClipboard.h"
#include "GUIFileSysWrap.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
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
    : m_pkStreamReaderStack(nullptr),
      m_pkStreamWriterStack(nullptr),
      m_pkClipboard(nullptr),
      m_pkFileSystem(nullptr),
      m_pkProperties(nullptr),
      m_pkResourceFileHandler(nullptr),
      m_pkTrace(nullptr)
{
}

// Stream reader and writer stacks

void CGUIComponentManager::SetStreamReaderStack(Vok_TArrayStack<CGUIStreamReader*>* pkStreamReaderStack)
{
    m_pkStreamReaderStack = pkStreamReaderStack;
}

Vok_TArrayStack<CGUIStreamReader*>* CGUIComponentManager::GetStreamReaderStack()
{
    return m_pkStreamReaderStack;
}

void CGUIComponentManager::SetStreamWriterStack(Vok_TArrayStack<CGUIStreamWriter*>* pkStreamWriterStack)
{
    m_pkStreamWriterStack = pkStreamWriterStack;
}

Vok_TArrayStack<CGUIStreamWriter*>* CGUIComponentManager::GetStreamWriterStack()
{
    return m_pkStreamWriterStack;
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

// Properties

void CGUIComponentManager::SetProperties(CGUIProperties* pkProperties)
{
    m_pkProperties = pkProperties;
}

CGUIProperties& CGUIComponentManager::GetProperties()
{
    if (m_pkProperties == nullptr)
    {
        CGUIProperties::CreateInstance();
    }
    return *m_pkProperties;
}

void CGUIComponentManager::DeleteProperties()
{
    CGUIProperties* pkProperties = m_pkProperties;
    m_pkProperties = nullptr;
    delete pkProperties;
}

bool CGUIComponentManager::HasProperties() const
{
    return m_pkProperties != nullptr;
}

// Resource file handler

void CGUIComponentManager::SetResourceFileHandler(CGUIResourceFileHandler* pkResourceFileHandler)
{
    m_pkResourceFileHandler = pkResourceFileHandler;
}

CGUIResourceFileHandler& CGUIComponentManager::GetResourceFileHandler()
{
    if (m_pkResourceFileHandler == nullptr)
    {
        CGUIResourceFileHandler::CreateInstance();
    }
    return *m_pkResourceFileHandler;
}

bool CGUIComponentManager::HasResourceFileHandler() const
{
    return m_pkResourceFileHandler != nullptr;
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

    CGUIProperties::DeleteInstance();
}
