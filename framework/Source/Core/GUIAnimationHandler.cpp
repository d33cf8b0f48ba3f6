/*
 * Keeps the program's single animation handler, held by the component manager, with two lists it
 * owns: animations and animation chains. Each listed item carries a nonzero ID that is unique
 * within its list. AddAnimation and AddAnimationChain give an item a fresh ID, while stream
 * loading keeps the ID read from the file and logs a clash. Removing an item deletes it, and
 * animations are stopped first. Destruction notices from objects, animations, chains and observers
 * drop the handler's pointers to the dying item.
 */
#include "GUIAnimationHandler.h"

#include "GUIAnimation.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationObserver.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"

namespace
{
// Source tag for the trace lines logged here.
const char* const ckSourceFile = "framework/Source/Core/GUIAnimationHandler";
} // namespace

// Creates the handler only if the component manager has none, so repeated calls keep the first
// one. The nothrow allocation can yield nullptr. The failed-allocation count read just before it
// is handed to KeptWhole together with the pointer.
void CGUIAnimationHandler::CreateInstance()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasAnimationHandler())
    {
        const size_t tFailed = Vok_GetFailedAllocs();
        rkManager.SetAnimationHandler(
            CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIAnimationHandler(), tFailed));
    }
}

// The component manager holds the instance, so deletion goes through it.
void CGUIAnimationHandler::DeleteInstance()
{
    CGUIComponentManager::GetInstance().DeleteAnimationHandler();
}

// New handlers delete the animations of a destroyed object (DP_REMOVE) rather than only stopping
// them. The default step time starts at 20.
CGUIAnimationHandler::CGUIAnimationHandler() : m_eDeletionPolicy(DP_REMOVE), m_uiDefaultStepTime(20)
{
}

CGUIAnimationHandler::~CGUIAnimationHandler()
{
    DeInit();
}

// Animations are cleared before chains, and each removal deletes the item.
void CGUIAnimationHandler::DeInit()
{
    RemoveAllAnimations();
    RemoveAllAnimationChains();
}

// Linear search that returns the first chain with this ID, or nullptr. Because IDs are unique, the
// first match is the only one.
CGUIAnimationChain* CGUIAnimationHandler::GetAnimationChain(Vok_UInt uiID) const
{
    for (AnimationChainList::Iterator kIter = m_kAnimationChains.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter)->GetID() == uiID)
        {
            return *kIter;
        }
    }
    return nullptr;
}

// An unknown ID is ignored without a message, both here and when stopping.
void CGUIAnimationHandler::StartAnimationChain(const Vok_UInt& uiID)
{
    CGUIAnimationChain* pkChain = GetAnimationChain(uiID);
    if (pkChain != nullptr)
    {
        pkChain->StartAnimation();
    }
}

void CGUIAnimationHandler::StopAnimationChain(const Vok_UInt& uiID)
{
    CGUIAnimationChain* pkChain = GetAnimationChain(uiID);
    if (pkChain != nullptr)
    {
        pkChain->StopAnimation();
    }
}

// Stops every chain but keeps all of them listed and owned.
void CGUIAnimationHandler::StopAllAnimationChains()
{
    for (AnimationChainList::Iterator kIter = m_kAnimationChains.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->StopAnimation();
    }
}

// Starts from the ID of the element GetEnd() yields and counts up to the first value that is
// nonzero and unused. Example: with chains 1, 2 and 5 where GetEnd() yields 5, it tries 5 (taken)
// and returns 6. If GetEnd() yields 2, it tries 2 and then 3, which is free. An empty list gives
// 1.
Vok_UInt CGUIAnimationHandler::GenerateAnimationChainId() const
{
    if (m_kAnimationChains.IsEmpty())
    {
        return 1;
    }
    Vok_UInt uiID = (*m_kAnimationChains.GetEnd())->GetID();
    while ((uiID == 0) || (GetAnimationChain(uiID) != nullptr))
    {
        ++uiID;
    }
    return uiID;
}

void CGUIAnimationHandler::AssignNewId(CGUIAnimationChain* pkAnimationChain)
{
    if (pkAnimationChain != nullptr)
    {
        pkAnimationChain->SetID(GenerateAnimationChainId());
    }
}

// Null returns 0, which no listed chain carries. Any ID the chain already had is replaced, so the
// returned ID is the one to use from then on.
Vok_UInt CGUIAnimationHandler::AddAnimationChain(CGUIAnimationChain* pkAnimationChain)
{
    if (pkAnimationChain == nullptr)
    {
        return 0;
    }
    AssignNewId(pkAnimationChain);
    AddAnimationChainInternal(pkAnimationChain);
    return pkAnimationChain->GetID();
}

// Adds the chain only when no listed chain has its ID. On a clash it logs, and the chain stays
// outside the list, so the handler will never delete it.
void CGUIAnimationHandler::AddAnimationChainInternal(CGUIAnimationChain* pkAnimationChain)
{
    if (GetAnimationChain(pkAnimationChain->GetID()) == nullptr)
    {
        m_kAnimationChains.AddAtEnd(pkAnimationChain);
        return;
    }
    Vok_String kMessage("CGUIAnimationHandler::AddAnimationChainInternal: The animation chain id ");
    kMessage += Vok_String(pkAnimationChain->GetID());
    kMessage += " already exists. The animation chain will not be added.\n";
    CGUITrace::Log("ERROR: ", kMessage, ckSourceFile, Vok_String(__LINE__));
}

// Deletes the chain only if it was listed, so a chain the handler never took stays with its owner.
// Returns false for null or an unlisted pointer.
bool CGUIAnimationHandler::RemoveAnimationChain(CGUIAnimationChain* pkAnimationChainToRemove)
{
    if ((pkAnimationChainToRemove == nullptr) || !m_kAnimationChains.Remove(pkAnimationChainToRemove))
    {
        return false;
    }
    delete pkAnimationChainToRemove;
    return true;
}

// The safe iterator lets the current chain be removed and deleted while stepping. Validity is
// checked before each use, and the loop ends when no next element exists, so an empty list does
// nothing.
void CGUIAnimationHandler::RemoveAllAnimationChains()
{
    for (AnimationChainList::SafeIterator kIter = m_kAnimationChains.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            RemoveAnimationChain(*kIter);
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

// For a chain already being destroyed, this drops every list entry for it without deleting it
// again. The loop ends once Remove finds no more entries.
void CGUIAnimationHandler::NotifyOfDestruction(CGUIAnimationChain* pkAnimationChain)
{
    while (m_kAnimationChains.Remove(pkAnimationChain))
    {
    }
}

// Same linear search as for chains, matched on the animation's m_uiID.
CGUIAnimation* CGUIAnimationHandler::GetAnimation(Vok_UInt uiID) const
{
    for (AnimationList::Iterator kIter = m_kAnimations.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter)->m_uiID == uiID)
        {
            return *kIter;
        }
    }
    return nullptr;
}

// Compares pointers only. Passing nullptr finds animations whose object was already cleared by a
// stop or a destruction notice.
bool CGUIAnimationHandler::ObjHasAnimations(const CGUIObject* pkObject) const
{
    for (AnimationList::Iterator kIter = m_kAnimations.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter)->m_pkAnimatedObject == pkObject)
        {
            return true;
        }
    }
    return false;
}

Vok_UInt CGUIAnimationHandler::GenerateAnimationId() const
{
    if (m_kAnimations.IsEmpty())
    {
        return 1;
    }
    Vok_UInt uiID = (*m_kAnimations.GetEnd())->m_uiID;
    // 0 means "not registered" and is never handed out.
    while ((uiID == 0) || (GetAnimation(uiID) != nullptr))
    {
        ++uiID;
    }
    return uiID;
}

void CGUIAnimationHandler::AssignNewId(CGUIAnimation* pkAnimation)
{
    if (pkAnimation != nullptr)
    {
        pkAnimation->m_uiID = GenerateAnimationId();
    }
}

// Renumbers the animation before listing it. If it is already listed, the lookup under the new ID
// finds the same pointer, so it stays listed once under that ID.
Vok_UInt CGUIAnimationHandler::AddAnimation(CGUIAnimation* pkNewAnimation)
{
    if (pkNewAnimation == nullptr)
    {
        return 0;
    }
    AssignNewId(pkNewAnimation);
    AddAnimationInternal(pkNewAnimation);
    return pkNewAnimation->m_uiID;
}

// Keeps the animation's own ID, as stream loading needs. The same pointer already listed is a
// no-op, a free ID adds it at the end, and a clash with another animation is logged and leaves it
// unlisted.
void CGUIAnimationHandler::AddAnimationInternal(CGUIAnimation* pkNewAnimation)
{
    CGUIAnimation* pkFound = GetAnimation(pkNewAnimation->m_uiID);
    if (pkFound == pkNewAnimation)
    {
        return;
    }
    if (pkFound == nullptr)
    {
        m_kAnimations.AddAtEnd(pkNewAnimation);
        return;
    }
    Vok_String kMessage("CGUIAnimationHandler::AddAnimationInternal: The animation id ");
    kMessage += Vok_String(pkNewAnimation->m_uiID);
    kMessage += " already exists. The animation will not be added.\n";
    CGUITrace::Log("ERROR: ", kMessage, ckSourceFile, Vok_String(__LINE__));
}

// Returns false and touches nothing for null or for an animation that is not in the list.
bool CGUIAnimationHandler::RemoveAnimation(CGUIAnimation* pkAnimation)
{
    if ((pkAnimation == nullptr) || !m_kAnimations.Remove(pkAnimation))
    {
        return false;
    }
    // A running animation stops while it is still its own kind: the
    // destructor sees only the base, and would skip what the kind does when
    // it stops (show or hide its object, queue a trigger's command).
    pkAnimation->StopAnimation();
    delete pkAnimation;
    return true;
}

// Same safe-iterator loop as for chains; each listed animation is stopped and deleted.
void CGUIAnimationHandler::RemoveAllAnimations()
{
    for (AnimationList::SafeIterator kIter = m_kAnimations.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            RemoveAnimation(*kIter);
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

// Removes and deletes only the animations whose object is pkObject; all others stay.
void CGUIAnimationHandler::RemoveAllAnimations(CGUIObject* pkObject)
{
    for (AnimationList::SafeIterator kIter = m_kAnimations.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid() && ((*kIter)->m_pkAnimatedObject == pkObject))
        {
            RemoveAnimation(*kIter);
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

// Stops the object's animations but keeps them listed. Each one that survives its stop is
// detached, so later per-object calls no longer match it.
void CGUIAnimationHandler::StopAllAnimations(CGUIObject* pkObject)
{
    for (AnimationList::SafeIterator kIter = m_kAnimations.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid() && ((*kIter)->m_pkAnimatedObject == pkObject))
        {
            CGUIAnimation* pkAnimation = *kIter;
            pkAnimation->StopAnimation();
            // Stopping may have removed (and deleted) the animation.
            if (kIter.IsValid())
            {
                pkAnimation->m_pkAnimatedObject = nullptr;
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

// With bRemove true, each matching animation is stopped and deleted through RemoveAnimation. With
// false, it is stopped but stays listed, detached from the object.
void CGUIAnimationHandler::LetGoOfDestroyedObject(CGUIObject* pkObject, bool bRemove)
{
    for (AnimationList::SafeIterator kIter = m_kAnimations.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid() && ((*kIter)->m_pkAnimatedObject == pkObject))
        {
            CGUIAnimation* pkAnimation = *kIter;
            pkAnimation->m_pkAnimatedObject = nullptr;
            if (bRemove)
            {
                RemoveAnimation(pkAnimation);
            }
            else
            {
                pkAnimation->StopAnimation();
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
}

void CGUIAnimationHandler::NotifyOfDestruction(CGUIObject* pkDeletedObject)
{
    // The object is being destroyed: its animations let go of it before they
    // stop, so that their stop touches nothing of it.
    switch (m_eDeletionPolicy)
    {
    case DP_STOP:
        LetGoOfDestroyedObject(pkDeletedObject, false);
        break;
    case DP_REMOVE:
        LetGoOfDestroyedObject(pkDeletedObject, true);
        break;
    // Any other policy value leaves the animations listed and still pointing at the object.
    default:
        break;
    }
}

// For an animation already being destroyed, this removes every list entry for it without stopping
// or deleting it.
void CGUIAnimationHandler::NotifyOfDestruction(CGUIAnimation* pkAnimation)
{
    while (m_kAnimations.Remove(pkAnimation))
    {
    }
}

// Removes every occurrence of the observer from each animation's observer list.
void CGUIAnimationHandler::NotifyOfDestruction(CGUIAnimationObserver* pkObserver)
{
    for (AnimationList::Iterator kIter = m_kAnimations.GetBegin(); kIter.IsValid(); ++kIter)
    {
        while ((*kIter)->m_kAnimationObserver.Remove(pkObserver))
        {
        }
    }
}

// Appends the reader's suffix first and then adds the prefix in front. So "menu" with both options
// on opens "animations_menu" followed by the suffix. Every path that returns gives true; failures
// are logged or rethrown, not reported by the value.
bool CGUIAnimationHandler::ReadAnimationsFromFile(const Vok_String& rkPath)
{
    Vok_String kPath(rkPath);
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    if (rkResources.GetPredictResourceFileExtension())
    {
        kPath += CGUIStreamReader::GetInstance().GetFileSuffix();
    }
    if (rkResources.GetAddResourceFilePrefix())
    {
        kPath = Vok_String("animations_") + kPath;
    }
    Vok_String kMessage("CGUIAnimationHandler::ReadAnimationsFromFile: Opening file '");
    kMessage += kPath;
    kMessage += "'.\n";
    CGUITrace::Log("DEBUG: ", kMessage, "", "");

    CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    Vok_File* pkFile = nullptr;
    CGUIStreamReader* pkReader = nullptr;
    try
    {
        pkFile = rkFiles.Open(kPath, CGUIResourceFileHandler::BUFFERING_DEFAULT);
        if (pkFile == nullptr)
        {
            Vok_String kError("CGUIAnimationHandler::ReadAnimationsFromFile: Could not load file '");
            kError += kPath;
            kError += "'.\n";
            CGUITrace::Log("ERROR: ", kError, ckSourceFile, Vok_String(__LINE__));
            // Nothing is open yet, so whichever handler catches this finds pkFile null and closes
            // nothing.
            throw CGUIException();
        }
        pkReader = &CGUIStreamReader::GetInstance();
        pkReader->SetStreamingFile(pkFile);
        ReadFromStream();
    }
    catch (CGUIStreamingException& rkException)
    {
        // A streaming error is logged with the path and then falls through to the normal cleanup,
        // so the method still returns true.
        rkException.SetStreamingFilePath(kPath);
        Vok_String kError("CGUIAnimationHandler::ReadAnimationsFromFile: Caught a streaming exception.");
        kError += rkException.Report();
        CGUITrace::Log("ERROR: ", kError, ckSourceFile, Vok_String(__LINE__));
    }
    catch (...)
    {
        // Any other exception resets the reader and closes the file before it is rethrown to the
        // caller.
        if (pkReader != nullptr)
        {
            pkReader->ResetStreamingFile();
        }
        if (pkFile != nullptr)
        {
            rkFiles.Close(pkFile);
        }
        CGUITrace::Log("ERROR: ", "CGUIAnimationHandler::ReadAnimationsFromFile: Error while streaming the animation file.",
                       ckSourceFile, Vok_String(__LINE__));
        throw;
    }
    if (pkReader != nullptr)
    {
        pkReader->ResetStreamingFile();
    }
    rkFiles.Close(pkFile);
    return true;
}

// Reads in file order: comment tag, header, animation count and records, chain count and records,
// then the closing tag. Each read expects the next item, so this order must match the file.
void CGUIAnimationHandler::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("Animations");
    rkReader.ReadStreamingFileHeader();
    const Vok_UInt uiAnimationCount = static_cast<Vok_UInt>(rkReader.ReadInt("AnimationCount"));
    CGUIFactoryManager& rkFactoryManager = CGUIComponentManager::GetInstance().GetFactoryManager();
    for (Vok_UInt uiAnimation = 0; uiAnimation < uiAnimationCount; ++uiAnimation)
    {
        // A null result is skipped, but the loop still runs AnimationCount times.
        CGUIAnimation* pkAnimation = rkFactoryManager.LoadAnimationFromStream();
        if (pkAnimation != nullptr)
        {
            // The ID comes from the file and is not regenerated, so a duplicate ID in the file is
            // logged and that animation is left out.
            AddAnimationInternal(pkAnimation);
        }
    }
    const Vok_UInt uiChainCount = static_cast<Vok_UInt>(rkReader.ReadInt("AnimationChainCount"));
    for (Vok_UInt uiChain = 0; uiChain < uiChainCount; ++uiChain)
    {
        // The chain registers itself; its record replaces the ID it was given.
        CGUIAnimationChain* pkChain = new CGUIAnimationChain();
        pkChain->ReadFromStream();
    }
    rkReader.DeleteCommentTag("/Animations");
}
