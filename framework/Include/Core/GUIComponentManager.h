// The registry of the framework's single components. All code reaches
// a component through the getter here; a lazily made component is created by its
// own class's CreateInstance, which registers it through the setter.
//
// One block per slot, in slot order: SetX stores the pointer (an earlier one is
// not deleted), GetX returns the registered object (applying the slot's rule when
// the slot is empty), DeleteX deletes it and clears the slot, HasX tells whether
// the slot is set.
#ifndef GUICOMPONENTMANAGER_H
#define GUICOMPONENTMANAGER_H

#include <cstddef>
#include <new>

#include "Vok_Memory.h"
#include "Vok_Types.h"
#include "Vok_TArrayStack.h"

class CFntWrap;
class CGfxEnv;
class CGfxWrap;
class CGUIAnimationHandler;
class CGUIClipboard;
class CGUICommandHandler;
class CGUIEventHandler;
class CGUIFactoryManager;
class CGUIFileSysWrap;
class CGUIGeneralResourceManager;
class CGUIImageLoader;
class CGUILocalisationHandler;
class CGUIProfiler;
class CGUIResourceManager;
class CGUIInputMedia;
class CGUITimer;
class CSndWrap;
class CGUIProperties;
class CGUIResourceFileHandler;
class CGUIStreamReader;
class CGUIStreamWriter;
class CGUITrace;

class CGUIComponentManager
{
public:
    // Creates the manager, all slots empty, on the first call. It is never
    // deleted.
    static CGUIComponentManager& GetInstance();

    // Display environment: without a registered one the getter creates and
    // registers a null environment.
    void SetGfxEnv(CGfxEnv* pkGfxEnv);
    CGfxEnv& GetGfxEnv();
    void DeleteGfxEnv();
    bool HasGfxEnv() const;

    // The four platform wrappers must be registered by the start-up: asking
    // for one that is not logs an ERROR and throws CGUIException.
    void SetGfxWrap(CGfxWrap* pkGfxWrap);
    CGfxWrap& GetGfxWrap();
    void DeleteGfxWrap();
    bool HasGfxWrap() const;

    void SetFntWrap(CFntWrap* pkFntWrap);
    CFntWrap& GetFntWrap();
    bool HasFntWrap() const;
    void DeleteFntWrap();

    void SetInputMedia(CGUIInputMedia* pkInputMedia);
    CGUIInputMedia& GetInputMedia();
    void DeleteInputMedia();
    bool HasInputMedia() const;

    void SetSndWrap(CSndWrap* pkSndWrap);
    CSndWrap& GetSndWrap();
    void DeleteSndWrap();
    bool HasSndWrap() const;

    // Stream reader and writer stacks: null until the reader or writer class
    // creates them; never deleted here.
    void SetStreamReaderStack(Vok_TArrayStack<CGUIStreamReader*>* pkStreamReaderStack);
    Vok_TArrayStack<CGUIStreamReader*>* GetStreamReaderStack();
    void SetStreamWriterStack(Vok_TArrayStack<CGUIStreamWriter*>* pkStreamWriterStack);
    Vok_TArrayStack<CGUIStreamWriter*>* GetStreamWriterStack();

    // Animation handler: created on first use.
    void SetAnimationHandler(CGUIAnimationHandler* pkAnimationHandler);
    CGUIAnimationHandler& GetAnimationHandler();
    void DeleteAnimationHandler();
    bool HasAnimationHandler() const;

    // Clipboard: created on first use.
    void SetClipboard(CGUIClipboard* pkClipboard);
    CGUIClipboard& GetClipboard();
    void DeleteClipboard();
    bool HasClipboard() const;

    // Command handler: created on first use.
    void SetCommandHandler(CGUICommandHandler* pkCommandHandler);
    CGUICommandHandler& GetCommandHandler();
    void DeleteCommandHandler();
    bool HasCommandHandler() const;

    // Event handler: created on first use.
    void SetEventHandler(CGUIEventHandler* pkEventHandler);
    CGUIEventHandler& GetEventHandler();
    void DeleteEventHandler();
    bool HasEventHandler() const;

    // Factory manager: created on first use.
    void SetFactoryManager(CGUIFactoryManager* pkFactoryManager);
    CGUIFactoryManager& GetFactoryManager();
    void DeleteFactoryManager();
    bool HasFactoryManager() const;

    // File system: nothing registers one here (the wrapper is reached through
    // CGUIFileSysWrap::GetInstance); a registered one is deleted by
    // DeleteInstances only.
    void SetFileSystem(CGUIFileSysWrap* pkFileSystem);

    // General resource manager: created on first use; deleted by the resource
    // manager's DeInit, not by DeleteInstances.
    void SetGeneralResourceManager(CGUIGeneralResourceManager* pkGeneralResourceManager);
    CGUIGeneralResourceManager& GetGeneralResourceManager();
    void DeleteGeneralResourceManager();
    bool HasGeneralResourceManager() const;

    // Image loader: nothing registers one here; the start-up deletes the slot
    // at shutdown.
    void DeleteImageLoader();

    // Localisation handler: created on first use.
    void SetLocalisationHandler(CGUILocalisationHandler* pkLocalisationHandler);
    CGUILocalisationHandler& GetLocalisationHandler();
    void DeleteLocalisationHandler();
    bool HasLocalisationHandler() const;

    // Profiler: created on first use (the graphics wrapper must be
    // registered); the framework never deletes it, DeleteProfiler is for tests.
    void SetProfiler(CGUIProfiler* pkProfiler);
    CGUIProfiler& GetProfiler();
    void DeleteProfiler();
    bool HasProfiler() const;

    // Properties: created on first use.
    void SetProperties(CGUIProperties* pkProperties);
    CGUIProperties& GetProperties();
    void DeleteProperties();
    bool HasProperties() const;

    // Resource file handler: created on first use; the framework never deletes
    // it.
    void SetResourceFileHandler(CGUIResourceFileHandler* pkResourceFileHandler);
    CGUIResourceFileHandler& GetResourceFileHandler();
    bool HasResourceFileHandler() const;

    // Resource manager: created on first use.
    void SetResourceManager(CGUIResourceManager* pkResourceManager);
    CGUIResourceManager& GetResourceManager();
    void DeleteResourceManager();
    bool HasResourceManager() const;

    // Timer: created on first use.
    void SetTimer(CGUITimer* pkTimer);
    CGUITimer& GetTimer();
    void DeleteTimer();
    bool HasTimer() const;

    // Trace: created on first use; the framework never deletes it.
    void SetTrace(CGUITrace* pkTrace);
    CGUITrace& GetTrace();
    bool HasTrace() const;

    // Deletes the framework's own singletons at shutdown.
    void DeleteInstances();

    // For a class's CreateInstance: the component it made with new
    // (std::nothrow), given Vok_GetFailedAllocs() from before the make. When
    // the heap refused any allocation of the make, the component lacks a part
    // or was not made: what was made is deleted again (a component that
    // registered itself unregisters in its destructor) and the result is null,
    // so that its getter reports the exhausted heap.
    template <class T>
    static T* KeptWhole(T* pkComponent, size_t tFailedAllocsBefore)
    {
        if (Vok_GetFailedAllocs() != tFailedAllocsBefore)
        {
            delete pkComponent;
            return nullptr;
        }
        return pkComponent;
    }

private:
    CGUIComponentManager();
    CGUIComponentManager(const CGUIComponentManager&);
    CGUIComponentManager& operator=(const CGUIComponentManager&);

    CGfxEnv* m_pkGfxEnv;
    CGfxWrap* m_pkGfxWrap;
    CFntWrap* m_pkFntWrap;
    CGUIInputMedia* m_pkInputMedia;
    CSndWrap* m_pkSndWrap;
    Vok_TArrayStack<CGUIStreamReader*>* m_pkStreamReaderStack;
    Vok_TArrayStack<CGUIStreamWriter*>* m_pkStreamWriterStack;
    CGUIAnimationHandler* m_pkAnimationHandler;
    CGUIClipboard* m_pkClipboard;
    CGUICommandHandler* m_pkCommandHandler;
    CGUIEventHandler* m_pkEventHandler;
    CGUIFactoryManager* m_pkFactoryManager;
    CGUIFileSysWrap* m_pkFileSystem;
    CGUIGeneralResourceManager* m_pkGeneralResourceManager;
    CGUIImageLoader* m_pkImageLoader;
    CGUILocalisationHandler* m_pkLocalisationHandler;
    CGUIProfiler* m_pkProfiler;
    CGUIProperties* m_pkProperties;
    CGUIResourceFileHandler* m_pkResourceFileHandler;
    CGUIResourceManager* m_pkResourceManager;
    CGUITimer* m_pkTimer;
    CGUITrace* m_pkTrace;

    static CGUIComponentManager* ms_pkInstance;
};

#endif
