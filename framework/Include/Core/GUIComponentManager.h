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

#include "Vok_Types.h"
#include "Vok_TArrayStack.h"

class CGUIClipboard;
class CGUIFileSysWrap;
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

    // Stream reader and writer stacks: null until the reader or writer class
    // creates them; never deleted here.
    void SetStreamReaderStack(Vok_TArrayStack<CGUIStreamReader*>* pkStreamReaderStack);
    Vok_TArrayStack<CGUIStreamReader*>* GetStreamReaderStack();
    void SetStreamWriterStack(Vok_TArrayStack<CGUIStreamWriter*>* pkStreamWriterStack);
    Vok_TArrayStack<CGUIStreamWriter*>* GetStreamWriterStack();

    // Clipboard: created on first use.
    void SetClipboard(CGUIClipboard* pkClipboard);
    CGUIClipboard& GetClipboard();
    void DeleteClipboard();
    bool HasClipboard() const;

    // File system: nothing registers one here (the wrapper is reached through
    // CGUIFileSysWrap::GetInstance); a registered one is deleted by
    // DeleteInstances only.
    void SetFileSystem(CGUIFileSysWrap* pkFileSystem);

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

    // Trace: created on first use; the framework never deletes it.
    void SetTrace(CGUITrace* pkTrace);
    CGUITrace& GetTrace();
    bool HasTrace() const;

    // Deletes the framework's own singletons at shutdown.
    void DeleteInstances();

private:
    CGUIComponentManager();
    CGUIComponentManager(const CGUIComponentManager&);
    CGUIComponentManager& operator=(const CGUIComponentManager&);

    Vok_TArrayStack<CGUIStreamReader*>* m_pkStreamReaderStack;
    Vok_TArrayStack<CGUIStreamWriter*>* m_pkStreamWriterStack;
    CGUIClipboard* m_pkClipboard;
    CGUIFileSysWrap* m_pkFileSystem;
    CGUIProperties* m_pkProperties;
    CGUIResourceFileHandler* m_pkResourceFileHandler;
    CGUITrace* m_pkTrace;

    static CGUIComponentManager* ms_pkInstance;
};

#endif
