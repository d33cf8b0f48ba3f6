// The registry of all animations. Every animation registers itself when it is
// constructed and receives a numeric ID; the handler owns it from then on,
// deletes it when it is removed, and removes (or stops) the animations of a
// destroyed object. It also reads the animations file.
#ifndef GUIANIMATIONHANDLER_H
#define GUIANIMATIONHANDLER_H

#include "Vok_Types.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

class CGUIAnimation;
class CGUIAnimationChain;
class CGUIAnimationObserver;
class CGUIObject;

class CGUIAnimationHandler
{
public:
    enum DeletionPolicy_t : Vok_UByte
    {
        // The animations of a destroyed object are stopped and kept.
        DP_STOP = 0,
        // They are removed and deleted.
        DP_REMOVE = 1
    };

    typedef Vok_TListDoubleLinked<CGUIAnimation*> AnimationList;
    typedef Vok_TListDoubleLinked<CGUIAnimationChain*> AnimationChainList;

    // Makes the handler and registers it, unless one is registered.
    static void CreateInstance();
    // Has the component manager delete the handler.
    static void DeleteInstance();

    // Removes and deletes every animation, then every chain.
    ~CGUIAnimationHandler();
    void DeInit();

    // The first animation in registration order with that ID, or null.
    CGUIAnimation* GetAnimation(Vok_UInt uiID) const;
    // The first chain in registration order with that ID, or null.
    CGUIAnimationChain* GetAnimationChain(Vok_UInt uiID) const;

    // Start or stop the chain with that ID; an unknown ID does nothing.
    void StartAnimationChain(const Vok_UInt& uiID);
    void StopAnimationChain(const Vok_UInt& uiID);
    void StopAllAnimationChains();

    Vok_UInt GetDefaultStepTime() const { return m_uiDefaultStepTime; }
    void SetDefaultSteptime(Vok_UInt uiDefaultStepTime) { m_uiDefaultStepTime = uiDefaultStepTime; }
    DeletionPolicy_t GetDeletionPolicy() const { return m_eDeletionPolicy; }
    void SetDeletionPolicy(DeletionPolicy_t eDeletionPolicy) { m_eDeletionPolicy = eDeletionPolicy; }

    // Reads an animations file; true also after a streaming fault (what was
    // read stays registered). A file that cannot be opened throws.
    bool ReadAnimationsFromFile(const Vok_String& rkPath);
    // Reads the body of an animations file from the active stream reader.
    void ReadFromStream();

    // Called by the destructor of every object of the tree.
    void NotifyOfDestruction(CGUIObject* pkDeletedObject);
    // Called by the destructor of every animation: forgets it.
    void NotifyOfDestruction(CGUIAnimation* pkAnimation);
    // Called by the destructor of every chain: forgets it.
    void NotifyOfDestruction(CGUIAnimationChain* pkAnimationChain);
    // Called by the destructor of every animation observer.
    void NotifyOfDestruction(CGUIAnimationObserver* pkObserver);

    // Registers the animation under a fresh ID and returns it; 0 for null.
    Vok_UInt AddAnimation(CGUIAnimation* pkNewAnimation);
    void AssignNewId(CGUIAnimation* pkAnimation);
    // Registers the chain under a fresh ID and returns it.
    Vok_UInt AddAnimationChain(CGUIAnimationChain* pkAnimationChain);
    void AssignNewId(CGUIAnimationChain* pkAnimationChain);
    // Removes the animation and deletes it when it was registered.
    bool RemoveAnimation(CGUIAnimation* pkAnimation);
    void RemoveAllAnimations();
    void RemoveAllAnimations(CGUIObject* pkObject);
    // Removes the chain and deletes it (and so its animations) when it was
    // registered.
    bool RemoveAnimationChain(CGUIAnimationChain* pkAnimationChainToRemove);
    void RemoveAllAnimationChains();
    // Stops the object's animations and makes them forget the object.
    void StopAllAnimations(CGUIObject* pkObject);

    const AnimationList& GetAnimations() const { return m_kAnimations; }
    const AnimationChainList& GetAnimationChains() const { return m_kAnimationChains; }
    bool ObjHasAnimations(const CGUIObject* pkObject) const;

private:
    friend class CGUIComponentManager;

    CGUIAnimationHandler();
    CGUIAnimationHandler(const CGUIAnimationHandler&);
    CGUIAnimationHandler& operator=(const CGUIAnimationHandler&);

    Vok_UInt GenerateAnimationId() const;
    Vok_UInt GenerateAnimationChainId() const;
    void AddAnimationInternal(CGUIAnimation* pkNewAnimation);
    void AddAnimationChainInternal(CGUIAnimationChain* pkAnimationChain);
    // The animations of pkObject, which is being destroyed, forget it and are
    // then removed (bRemove) or stopped, so that their stop touches nothing of
    // it.
    void LetGoOfDestroyedObject(CGUIObject* pkObject, bool bRemove);

    AnimationList m_kAnimations;
    AnimationChainList m_kAnimationChains;
    DeletionPolicy_t m_eDeletionPolicy;
    Vok_UInt m_uiDefaultStepTime;
};

#endif
