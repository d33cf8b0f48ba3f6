/*
 * Gives the GUI one place to find each framework component, through one instance made on the first
 * GetInstance call. Most slots have Set, Get and Has operations, and many have a Delete. Platform
 * wrappers must be registered with Set first, and their getters log and throw CGUIException when
 * empty. Most other getters make the component on first use through its class's CreateInstance,
 * which fills the slot. The graphics environment falls back to a null environment. Delete
 * operations delete through the stored pointer, so this class owns what was registered.
 */
#include "GUIComponentManager.h"

#include "FntWrap.h"

#include "GUIAnimationHandler.h"
#include "GUIClipboard.h"
#include "GUICommandHandler.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIInputMedia.h"
#include "GUITimer.h"
#include "GfxEnvNull.h"
#include "GfxWrap.h"
#include "SndWrap.h"
#include "Vok_Platform.h"
#include "Vok_String.h"
#include "GUIFileSysWrap.h"
#include "GUIGeneralResourceManager.h"
#include "GUIImageLoader.h"
#include "GUILocalisationHandler.h"
#include "GUIProfiler.h"
#include "GUIResourceManager.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"

// Created once by GetInstance with plain new, so a failed allocation throws instead of yielding
// null.
CGUIComponentManager* CGUIComponentManager::ms_pkInstance = nullptr;

CGUIComponentManager& CGUIComponentManager::GetInstance()
{
    if (ms_pkInstance == nullptr)
    {
        ms_pkInstance = new CGUIComponentManager();
    }
    return *ms_pkInstance;
}

// All slots start empty; a slot is filled only by a Set or by a getter that creates its component.
CGUIComponentManager::CGUIComponentManager()
    : m_pkGfxEnv(nullptr),
      m_pkGfxWrap(nullptr),
      m_pkFntWrap(nullptr),
      m_pkInputMedia(nullptr),
      m_pkSndWrap(nullptr),
      m_pkStreamReaderStack(nullptr),
      m_pkStreamWriterStack(nullptr),
      m_pkAnimationHandler(nullptr),
      m_pkClipboard(nullptr),
      m_pkCommandHandler(nullptr),
      m_pkEventHandler(nullptr),
      m_pkFactoryManager(nullptr),
      m_pkFileSystem(nullptr),
      m_pkGeneralResourceManager(nullptr),
      m_pkImageLoader(nullptr),
      m_pkLocalisationHandler(nullptr),
      m_pkProfiler(nullptr),
      m_pkProperties(nullptr),
      m_pkResourceFileHandler(nullptr),
      m_pkResourceManager(nullptr),
      m_pkTimer(nullptr),
      m_pkTrace(nullptr)
{
}

// The Delete operations of the slots below delete the object first and then
// clear the slot, so that what the object's destruction asks of the component
// (an object of the wrapper's invalidating itself) still finds it.

// A getter of a platform wrapper that the start-up did not register.
static void UnregisteredWrapper(const char* pcMessage, int iLine)
{
    // The line passed in is the caller's, so the log points at the failing getter.
    CGUITrace::Log("ERROR: ", pcMessage, "framework/Source/Core/GUIComponentManager", Vok_String(iLine));
    throw CGUIException();
}

// A component its getter makes on first use is unmade only when the heap is
// exhausted: the getter's caller cannot go on, so it is told as a getter of an
// unregistered wrapper is, not handed a reference through null.
#define ZV_MADE(pkMember, pcGetter)                                       \
    if ((pkMember) == nullptr)                                            \
    {                                                                     \
        UnregisteredWrapper(pcGetter ": Out of memory.\n", __LINE__);     \
    }

// The number of the line it is used on, as a text literal.
#define ZV_TEXT(x) #x
// Two levels are needed: the outer macro expands __LINE__ to its number before the inner one turns
// it into text. ZV_TEXT(__LINE__) alone would give the text __LINE__.
#define ZV_LINE_TEXT(x) ZV_TEXT(x)

// Display environment

void CGUIComponentManager::SetGfxEnv(CGfxEnv* pkGfxEnv)
{
    m_pkGfxEnv = pkGfxEnv;
}

CGfxEnv& CGUIComponentManager::GetGfxEnv()
{
    if (m_pkGfxEnv == nullptr)
    {
        // With no environment set, a CGfxEnvNull is made and kept, so this getter never reports an
        // error. DeleteGfxEnv later deletes it like a registered one.
        m_pkGfxEnv = new CGfxEnvNull();
    }
    return *m_pkGfxEnv;
}

void CGUIComponentManager::DeleteGfxEnv()
{
    // On an empty slot, deleting null does nothing.
    delete m_pkGfxEnv;
    m_pkGfxEnv = nullptr;
}

bool CGUIComponentManager::HasGfxEnv() const
{
    return m_pkGfxEnv != nullptr;
}

// Graphics wrapper

void CGUIComponentManager::SetGfxWrap(CGfxWrap* pkGfxWrap)
{
    m_pkGfxWrap = pkGfxWrap;
}

CGfxWrap& CGUIComponentManager::GetGfxWrap()
{
    if (m_pkGfxWrap == nullptr)
    {
        // There is no fallback here. The bitmap plane reaches this on every 2D distance and
        // projection-center call, so a graphics wrapper must be registered before any plane is
        // positioned.
        UnregisteredWrapper("CGUIComponentManager::GetGfxWrap: No graphics wrapper has been registered.\n", __LINE__);
    }
    return *m_pkGfxWrap;
}

void CGUIComponentManager::DeleteGfxWrap()
{
    delete m_pkGfxWrap;
    m_pkGfxWrap = nullptr;
}

bool CGUIComponentManager::HasGfxWrap() const
{
    return m_pkGfxWrap != nullptr;
}

// Font wrapper

void CGUIComponentManager::SetFntWrap(CFntWrap* pkFntWrap)
{
    m_pkFntWrap = pkFntWrap;
}

CFntWrap& CGUIComponentManager::GetFntWrap()
{
    if (m_pkFntWrap == nullptr)
    {
        // Same rule as GetGfxWrap: the font wrapper must be registered before first use.
        UnregisteredWrapper("CGUIComponentManager::GetFntWrap: No font wrapper has been registered.\n", __LINE__);
    }
    return *m_pkFntWrap;
}

bool CGUIComponentManager::HasFntWrap() const
{
    return m_pkFntWrap != nullptr;
}

void CGUIComponentManager::DeleteFntWrap()
{
    delete m_pkFntWrap;
    m_pkFntWrap = nullptr;
}

// Input media

void CGUIComponentManager::SetInputMedia(CGUIInputMedia* pkInputMedia)
{
    m_pkInputMedia = pkInputMedia;
}

CGUIInputMedia& CGUIComponentManager::GetInputMedia()
{
    if (m_pkInputMedia == nullptr)
    {
        // The command handler's Execute reaches this only while CGUI reports running.
        UnregisteredWrapper("CGUIComponentManager::GetInputMedia: No input media has been registered.\n", __LINE__);
    }
    return *m_pkInputMedia;
}

void CGUIComponentManager::DeleteInputMedia()
{
    delete m_pkInputMedia;
    m_pkInputMedia = nullptr;
}

bool CGUIComponentManager::HasInputMedia() const
{
    return m_pkInputMedia != nullptr;
}

// Sound wrapper

void CGUIComponentManager::SetSndWrap(CSndWrap* pkSndWrap)
{
    m_pkSndWrap = pkSndWrap;
}

CSndWrap& CGUIComponentManager::GetSndWrap()
{
    if (m_pkSndWrap == nullptr)
    {
        UnregisteredWrapper("CGUIComponentManager::GetSndWrap: No sound wrapper has been registered.\n", __LINE__);
    }
    return *m_pkSndWrap;
}

void CGUIComponentManager::DeleteSndWrap()
{
    delete m_pkSndWrap;
    m_pkSndWrap = nullptr;
}

bool CGUIComponentManager::HasSndWrap() const
{
    return m_pkSndWrap != nullptr;
}

// Stream reader and writer stacks

void CGUIComponentManager::SetStreamReaderStack(Vok_TArrayStack<CGUIStreamReader*>* pkStreamReaderStack)
{
    m_pkStreamReaderStack = pkStreamReaderStack;
}

Vok_TArrayStack<CGUIStreamReader*>* CGUIComponentManager::GetStreamReaderStack()
{
    // Returns the pointer as set. It is null until SetStreamReaderStack has run, since nothing is
    // made here.
    return m_pkStreamReaderStack;
}

void CGUIComponentManager::SetStreamWriterStack(Vok_TArrayStack<CGUIStreamWriter*>* pkStreamWriterStack)
{
    m_pkStreamWriterStack = pkStreamWriterStack;
}

Vok_TArrayStack<CGUIStreamWriter*>* CGUIComponentManager::GetStreamWriterStack()
{
    // Likewise null until SetStreamWriterStack has run.
    return m_pkStreamWriterStack;
}

// Animation handler

void CGUIComponentManager::SetAnimationHandler(CGUIAnimationHandler* pkAnimationHandler)
{
    m_pkAnimationHandler = pkAnimationHandler;
}

CGUIAnimationHandler& CGUIComponentManager::GetAnimationHandler()
{
    if (m_pkAnimationHandler == nullptr)
    {
        // CreateInstance fills the slot through the matching Set, as the clipboard's and the
        // command handler's do. If the slot is still empty afterwards, ZV_MADE logs and throws.
        CGUIAnimationHandler::CreateInstance();
        ZV_MADE(m_pkAnimationHandler, "CGUIComponentManager::GetAnimationHandler");
    }
    return *m_pkAnimationHandler;
}

void CGUIComponentManager::DeleteAnimationHandler()
{
    delete m_pkAnimationHandler;
    m_pkAnimationHandler = nullptr;
}

bool CGUIComponentManager::HasAnimationHandler() const
{
    return m_pkAnimationHandler != nullptr;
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
        // CGUIClipboard::CreateInstance acts only while HasClipboard is false, which is always the
        // case here.
        CGUIClipboard::CreateInstance();
        ZV_MADE(m_pkClipboard, "CGUIComponentManager::GetClipboard");
    }
    return *m_pkClipboard;
}

void CGUIComponentManager::DeleteClipboard()
{
    delete m_pkClipboard;
    m_pkClipboard = nullptr;
}

bool CGUIComponentManager::HasClipboard() const
{
    return m_pkClipboard != nullptr;
}

// Command handler

void CGUIComponentManager::SetCommandHandler(CGUICommandHandler* pkCommandHandler)
{
    m_pkCommandHandler = pkCommandHandler;
}

CGUICommandHandler& CGUIComponentManager::GetCommandHandler()
{
    if (m_pkCommandHandler == nullptr)
    {
        // If the new handler's semaphore could not be created, CreateInstance leaves the slot
        // empty and ZV_MADE throws here.
        CGUICommandHandler::CreateInstance();
        ZV_MADE(m_pkCommandHandler, "CGUIComponentManager::GetCommandHandler");
    }
    return *m_pkCommandHandler;
}

void CGUIComponentManager::DeleteCommandHandler()
{
    delete m_pkCommandHandler;
    m_pkCommandHandler = nullptr;
}

bool CGUIComponentManager::HasCommandHandler() const
{
    return m_pkCommandHandler != nullptr;
}

// Event handler

void CGUIComponentManager::SetEventHandler(CGUIEventHandler* pkEventHandler)
{
    m_pkEventHandler = pkEventHandler;
}

CGUIEventHandler& CGUIComponentManager::GetEventHandler()
{
    if (m_pkEventHandler == nullptr)
    {
        CGUIEventHandler::CreateInstance();
        ZV_MADE(m_pkEventHandler, "CGUIComponentManager::GetEventHandler");
    }
    return *m_pkEventHandler;
}

void CGUIComponentManager::DeleteEventHandler()
{
    delete m_pkEventHandler;
    m_pkEventHandler = nullptr;
}

bool CGUIComponentManager::HasEventHandler() const
{
    return m_pkEventHandler != nullptr;
}

// Factory manager

void CGUIComponentManager::SetFactoryManager(CGUIFactoryManager* pkFactoryManager)
{
    m_pkFactoryManager = pkFactoryManager;
}

CGUIFactoryManager& CGUIComponentManager::GetFactoryManager()
{
    if (m_pkFactoryManager == nullptr)
    {
        CGUIFactoryManager::CreateInstance();
        ZV_MADE(m_pkFactoryManager, "CGUIComponentManager::GetFactoryManager");
    }
    return *m_pkFactoryManager;
}

void CGUIComponentManager::DeleteFactoryManager()
{
    delete m_pkFactoryManager;
    m_pkFactoryManager = nullptr;
}

bool CGUIComponentManager::HasFactoryManager() const
{
    return m_pkFactoryManager != nullptr;
}

// File system

void CGUIComponentManager::SetFileSystem(CGUIFileSysWrap* pkFileSystem)
{
    // There is only a setter here; DeleteInstances deletes the registered file system.
    m_pkFileSystem = pkFileSystem;
}

// General resource manager

void CGUIComponentManager::SetGeneralResourceManager(CGUIGeneralResourceManager* pkGeneralResourceManager)
{
    m_pkGeneralResourceManager = pkGeneralResourceManager;
}

CGUIGeneralResourceManager& CGUIComponentManager::GetGeneralResourceManager()
{
    if (m_pkGeneralResourceManager == nullptr)
    {
        CGUIGeneralResourceManager::CreateInstance();
        ZV_MADE(m_pkGeneralResourceManager, "CGUIComponentManager::GetGeneralResourceManager");
    }
    return *m_pkGeneralResourceManager;
}

void CGUIComponentManager::DeleteGeneralResourceManager()
{
    delete m_pkGeneralResourceManager;
    m_pkGeneralResourceManager = nullptr;
}

bool CGUIComponentManager::HasGeneralResourceManager() const
{
    return m_pkGeneralResourceManager != nullptr;
}

// Image loader

void CGUIComponentManager::DeleteImageLoader()
{
    delete m_pkImageLoader;
    m_pkImageLoader = nullptr;
}

// Localisation handler

void CGUIComponentManager::SetLocalisationHandler(CGUILocalisationHandler* pkLocalisationHandler)
{
    m_pkLocalisationHandler = pkLocalisationHandler;
}

CGUILocalisationHandler& CGUIComponentManager::GetLocalisationHandler()
{
    if (m_pkLocalisationHandler == nullptr)
    {
        CGUILocalisationHandler::CreateInstance();
        ZV_MADE(m_pkLocalisationHandler, "CGUIComponentManager::GetLocalisationHandler");
    }
    return *m_pkLocalisationHandler;
}

void CGUIComponentManager::DeleteLocalisationHandler()
{
    delete m_pkLocalisationHandler;
    m_pkLocalisationHandler = nullptr;
}

bool CGUIComponentManager::HasLocalisationHandler() const
{
    return m_pkLocalisationHandler != nullptr;
}

// Profiler

void CGUIComponentManager::SetProfiler(CGUIProfiler* pkProfiler)
{
    m_pkProfiler = pkProfiler;
}

CGUIProfiler& CGUIComponentManager::GetProfiler()
{
    if (m_pkProfiler == nullptr)
    {
        CGUIProfiler::CreateInstance();
        ZV_MADE(m_pkProfiler, "CGUIComponentManager::GetProfiler");
    }
    return *m_pkProfiler;
}

void CGUIComponentManager::DeleteProfiler()
{
    delete m_pkProfiler;
    m_pkProfiler = nullptr;
}

bool CGUIComponentManager::HasProfiler() const
{
    return m_pkProfiler != nullptr;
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
        // Color property observers reach this whenever they name or release a property, so the
        // first of them makes the properties component if none is set.
        CGUIProperties::CreateInstance();
        ZV_MADE(m_pkProperties, "CGUIComponentManager::GetProperties");
    }
    return *m_pkProperties;
}

void CGUIComponentManager::DeleteProperties()
{
    delete m_pkProperties;
    m_pkProperties = nullptr;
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
        ZV_MADE(m_pkResourceFileHandler, "CGUIComponentManager::GetResourceFileHandler");
    }
    return *m_pkResourceFileHandler;
}

bool CGUIComponentManager::HasResourceFileHandler() const
{
    return m_pkResourceFileHandler != nullptr;
}

// Resource manager

void CGUIComponentManager::SetResourceManager(CGUIResourceManager* pkResourceManager)
{
    m_pkResourceManager = pkResourceManager;
}

CGUIResourceManager& CGUIComponentManager::GetResourceManager()
{
    if (m_pkResourceManager == nullptr)
    {
        CGUIResourceManager::CreateInstance();
        ZV_MADE(m_pkResourceManager, "CGUIComponentManager::GetResourceManager");
    }
    return *m_pkResourceManager;
}

void CGUIComponentManager::DeleteResourceManager()
{
    delete m_pkResourceManager;
    m_pkResourceManager = nullptr;
}

bool CGUIComponentManager::HasResourceManager() const
{
    return m_pkResourceManager != nullptr;
}

// Timer

void CGUIComponentManager::SetTimer(CGUITimer* pkTimer)
{
    m_pkTimer = pkTimer;
}

CGUITimer& CGUIComponentManager::GetTimer()
{
    if (m_pkTimer == nullptr)
    {
        // Execute and Process of the command handler read the time through this getter; the first
        // call makes the timer.
        CGUITimer::CreateInstance();
        ZV_MADE(m_pkTimer, "CGUIComponentManager::GetTimer");
    }
    return *m_pkTimer;
}

void CGUIComponentManager::DeleteTimer()
{
    delete m_pkTimer;
    m_pkTimer = nullptr;
}

bool CGUIComponentManager::HasTimer() const
{
    return m_pkTimer != nullptr;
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
        if (m_pkTrace == nullptr)
        {
            // No log to write the line to: it goes to the console whole, as
            // the log's console output would write it.
            Vok_PlatformStringOut("framework/Source/Core/GUIComponentManager(" ZV_LINE_TEXT(__LINE__)
                                  "): ERROR: CGUIComponentManager::GetTrace: Out of memory.\n");
            throw CGUIException();
        }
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
    // Each DeleteInstance clears its slot through the matching Delete, as the clipboard's and
    // command handler's do. A getter called afterwards therefore makes a fresh instance. The timer
    // goes last of these, after the command handler that reads it.
    CGUIAnimationHandler::DeleteInstance();
    CGUIClipboard::DeleteInstance();
    CGUICommandHandler::DeleteInstance();
    CGUIEventHandler::DeleteInstance();
    CGUIFactoryManager::DeleteInstance();

    // The file system is deleted directly through the slot. Clearing the slot afterwards keeps a
    // second DeleteInstances from deleting it again.
    delete m_pkFileSystem;

    m_pkFileSystem = nullptr;

    CGUILocalisationHandler::DeleteInstance();
    CGUIProperties::DeleteInstance();
    CGUIResourceManager::DeleteInstance();
    CGUITimer::DeleteInstance();
}
