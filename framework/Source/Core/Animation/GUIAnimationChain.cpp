#include "GUIAnimationChain.h"

#include "GUIAnimationHandler.h"
#include "GUIComponentManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITimer.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Animation/GUIAnimationChain";

CGUITimer& Timer()
{
    return CGUIComponentManager::GetInstance().GetTimer();
}

CGUIAnimationHandler& Handler()
{
    return CGUIComponentManager::GetInstance().GetAnimationHandler();
}

void LogInvalidMode()
{
    CGUITrace::Log("ERROR: ", "invalid AnimationChain mode!\n", ckSourceFile, Vok_String(__LINE__));
}
} // namespace

CGUIAnimationChain::CGUIAnimationChain() : CGUIAnimationChain(CHAINED_ANIMATION, false)
{
}

CGUIAnimationChain::CGUIAnimationChain(AnimationChain_t eType, bool bCyclic)
    : CGUIAnimatable(), CGUIAnimationObserver(), CGUIStreamableObject(), m_kAnimationList(),
      m_kNextParallelAnimations(), m_eChainType(eType), m_uiStartTime(0),
      m_uiExpiredTime(0), m_uiOffsetSave(0), m_uiOffsetRemaining(0), m_uiCurrentStartOffset(0), m_bCyclic(bCyclic),
      m_uiID(0), m_bLastAnimationOfChain(false), m_uiNextIndex(0), m_pkStoppedLast(nullptr), m_bDestroying(false)
{
    Init();
}

void CGUIAnimationChain::Init()
{
    m_kXMLTag = "GUIAnimationChain";
    m_uiID = Handler().AddAnimationChain(this);
}

CGUIAnimationChain::~CGUIAnimationChain()
{
    m_bDestroying = true;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        Timer().RemoveAnimationCallback(this);
    }
    // The entries are let go first, so that the deletions below report to
    // nobody here.
    AnimationInfoList kEntries;
    AnimationInfo_t kEntry;
    while (m_kAnimationList.RemoveFront(kEntry))
    {
        kEntry.m_pkAnimation->RemoveAnimationObserver(this);
        kEntries.AddAtEnd(kEntry);
    }
    m_kNextParallelAnimations.RemoveAll();
    if (rkManager.HasAnimationHandler())
    {
        CGUIAnimationHandler& rkHandler = rkManager.GetAnimationHandler();
        while (kEntries.RemoveFront(kEntry))
        {
            rkHandler.RemoveAnimation(kEntry.m_pkAnimation);
        }
        rkHandler.NotifyOfDestruction(this);
    }
}

CGUIAnimation* CGUIAnimationChain::EntryAnimation(unsigned int uiIndex) const
{
    AnimationInfoList::Iterator kIter = m_kAnimationList.GetAt(uiIndex);
    return kIter.IsValid() ? (*kIter).m_pkAnimation : nullptr;
}

unsigned int CGUIAnimationChain::EntryOffset(unsigned int uiIndex) const
{
    AnimationInfoList::Iterator kIter = m_kAnimationList.GetAt(uiIndex);
    return kIter.IsValid() ? (*kIter).m_uiOffset : 0;
}

void CGUIAnimationChain::AddAnimation(CGUIAnimation* pkAnimation, unsigned int uiOffset)
{
    if (pkAnimation == nullptr)
    {
        return;
    }
    const AnimationInfo_t kEntry(pkAnimation, uiOffset);
    if (m_eChainType == CHAINED_ANIMATION)
    {
        m_kAnimationList.AddAtEnd(kEntry);
        m_uiNextIndex = 0;
    }
    else
    {
        AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin();
        while (kIter.IsValid() && ((*kIter).m_uiOffset <= uiOffset))
        {
            ++kIter;
        }
        if (kIter.IsValid())
        {
            m_kAnimationList.AddBefore(kEntry, kIter);
        }
        else
        {
            m_kAnimationList.AddAtEnd(kEntry);
        }
        unsigned int uiNext = 0;
        if (!IsAnimating() && NextStartOffset(m_uiCurrentStartOffset, uiNext))
        {
            CollectGroup(uiNext);
        }
    }
    pkAnimation->AddAnimationObserver(this);
}

unsigned int CGUIAnimationChain::GetDuration() const
{
    unsigned int uiDuration = 0;
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        const unsigned int uiEnd = (*kIter).m_uiOffset + (*kIter).m_pkAnimation->GetDuration();
        uiDuration = (uiEnd > uiDuration) ? uiEnd : uiDuration;
    }
    return uiDuration;
}

bool CGUIAnimationChain::IsAnimating() const
{
    if (CGUIComponentManager::GetInstance().HasTimer() && Timer().IsAnimating(this))
    {
        return true;
    }
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_pkAnimation->IsAnimating())
        {
            return true;
        }
    }
    return false;
}

bool CGUIAnimationChain::NextStartOffset(unsigned int uiCurrent, unsigned int& ruiNext) const
{
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_uiOffset > uiCurrent)
        {
            ruiNext = (*kIter).m_uiOffset;
            return true;
        }
    }
    if (!m_bCyclic)
    {
        return false;
    }
    // The one entry of a cyclic chain comes round to its own offset: the
    // current offset, unless the chain got down to that entry when the
    // entries of the current group went.
    if (m_kAnimationList.GetQuantity() == 1)
    {
        ruiNext = (*m_kAnimationList.GetBegin()).m_uiOffset;
        return true;
    }
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_uiOffset < uiCurrent)
        {
            ruiNext = (*kIter).m_uiOffset;
            return true;
        }
    }
    return false;
}

bool CGUIAnimationChain::CollectGroup(unsigned int uiOffset)
{
    AnimationInfoList::Iterator kFirst = m_kNextParallelAnimations.GetBegin();
    if (kFirst.IsValid() && ((*kFirst).m_uiOffset != uiOffset))
    {
        m_kNextParallelAnimations.RemoveAll();
    }
    bool bFound = false;
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if ((*kIter).m_uiOffset == uiOffset)
        {
            m_kNextParallelAnimations.AddUniqueAtEnd(*kIter);
            bFound = true;
        }
    }
    return bFound;
}

void CGUIAnimationChain::ResetAnimation()
{
    for (unsigned int i = 0; i < m_kAnimationList.GetQuantity(); ++i)
    {
        EntryAnimation(i)->StopAnimation();
    }
    if (m_eChainType != PARALLEL_ANIMATION)
    {
        return;
    }
    Timer().RemoveAnimationCallback(this);
    m_uiCurrentStartOffset = 0;
    m_bLastAnimationOfChain = false;
    m_kNextParallelAnimations.RemoveAll();
    if (!CollectGroup(0))
    {
        unsigned int uiNext = 0;
        if (NextStartOffset(0, uiNext))
        {
            m_uiCurrentStartOffset = uiNext;
            CollectGroup(uiNext);
        }
    }
}

void CGUIAnimationChain::WaitFor(unsigned int uiOffset)
{
    Timer().RemoveAnimationCallback(this);
    m_uiOffsetSave = Timer().GetTime();
    m_uiOffsetRemaining = uiOffset;
    Timer().AddAnimationCallback(uiOffset, this);
}

void CGUIAnimationChain::StartAnimation()
{
    if (m_kAnimationList.IsEmpty())
    {
        CGUITrace::Log("WARNING: ", "no animations contained in AnimationChain.\n", ckSourceFile,
                       Vok_String(__LINE__));
        return;
    }
    if (m_eChainType == CHAINED_ANIMATION)
    {
        // A chain that ran to its end, was stopped or still runs starts again
        // from its first entry.
        if (IsAnimating())
        {
            StopAnimation();
        }
        m_uiStartTime = Timer().GetTime();
        m_uiNextIndex = 0;
        m_pkStoppedLast = nullptr;
        if (EntryOffset(0) == 0)
        {
            StartNextAnimation();
        }
        else
        {
            WaitFor(EntryOffset(0));
        }
        return;
    }
    if (m_eChainType == PARALLEL_ANIMATION)
    {
        m_uiStartTime = Timer().GetTime();
        ResetAnimation();
        AnimationInfoList::Iterator kFirst = m_kNextParallelAnimations.GetBegin();
        if (kFirst.IsValid())
        {
            if ((*kFirst).m_uiOffset == 0)
            {
                StartNextAnimation();
            }
            else
            {
                WaitFor((*kFirst).m_uiOffset);
            }
        }
        return;
    }
    LogInvalidMode();
}

void CGUIAnimationChain::StartNextAnimation()
{
    if (m_eChainType == CHAINED_ANIMATION)
    {
        CGUIAnimation* pkAnimation = EntryAnimation(m_uiNextIndex);
        if (pkAnimation != nullptr)
        {
            ++m_uiNextIndex;
            pkAnimation->StartAnimation();
        }
        return;
    }
    if (m_eChainType == PARALLEL_ANIMATION)
    {
        // A copy: an animation deleted while the group starts leaves the group,
        // also one that the handler told of its stop deletes.
        AnimationInfoList kGroup(m_kNextParallelAnimations);
        AnimationInfo_t kEntry;
        while (kGroup.RemoveFront(kEntry))
        {
            if (m_kNextParallelAnimations.Contains(kEntry))
            {
                kEntry.m_pkAnimation->StopAnimation();
            }
            if (m_kNextParallelAnimations.Contains(kEntry))
            {
                kEntry.m_pkAnimation->StartAnimation();
            }
        }
        GetNextParallelAnimation();
        return;
    }
    LogInvalidMode();
}

void CGUIAnimationChain::GetNextParallelAnimation()
{
    unsigned int uiNext = 0;
    Timer().RemoveAnimationCallback(this);
    if (NextStartOffset(m_uiCurrentStartOffset, uiNext))
    {
        CollectGroup(uiNext);
        // A cyclic wrap, or the one entry of a cyclic chain again, waits for
        // the rest of the chain's duration, not for no time at all. A chain
        // whose duration shrank below the current offset when an entry went
        // is past the end of its cycle already and comes round at once.
        const unsigned int uiDuration = GetDuration();
        const unsigned int uiPeriod =
            (uiNext > m_uiCurrentStartOffset)
                ? (uiNext - m_uiCurrentStartOffset)
                : ((uiDuration > m_uiCurrentStartOffset) ? (uiDuration - m_uiCurrentStartOffset) : 0);
        Timer().AddAnimationCallback(uiPeriod, this);
        m_uiCurrentStartOffset = uiNext;
        return;
    }
    // After the last group the chain waits until its longest entry has ended,
    // so that the reset cuts short no animation of an earlier group that
    // outlasts the last one.
    m_bLastAnimationOfChain = true;
    const unsigned int uiEnd = GetDuration();
    Timer().AddAnimationCallback((uiEnd > m_uiCurrentStartOffset) ? (uiEnd - m_uiCurrentStartOffset) : 0, this);
}

void CGUIAnimationChain::DoAnimate(const float&)
{
    Timer().RemoveAnimationCallback(this);
    m_uiOffsetRemaining = 0;
    m_uiOffsetSave = 0;
    if (m_bLastAnimationOfChain)
    {
        // An animation of the chain whose final step falls into this timer
        // pass behind the chain would be cut short by the reset: the chain
        // waits until every one has ended.
        for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            if ((*kIter).m_pkAnimation->IsAnimating())
            {
                Timer().AddAnimationCallback(1, this);
                return;
            }
        }
        m_bLastAnimationOfChain = false;
        ResetAnimation();
        // A cyclic chain whose entries have all gone has nothing left to run:
        // it stops, as a start of an empty chain runs nothing.
        if (!m_bCyclic || m_kAnimationList.IsEmpty())
        {
            return;
        }
        m_uiStartTime = Timer().GetTime();
    }
    // A cyclic chained chain whose awaited last entry has gone ends the round
    // when that entry was due: the first entry starts then, as the entry after
    // a middle one that went while it was awaited starts when that one was due.
    if ((m_eChainType == CHAINED_ANIMATION) && m_bCyclic && !m_kAnimationList.IsEmpty() &&
        (m_uiNextIndex >= m_kAnimationList.GetQuantity()))
    {
        m_uiStartTime = Timer().GetTime();
        m_uiNextIndex = 0;
    }
    StartNextAnimation();
}

void CGUIAnimationChain::RemoveEntriesOf(CGUIAnimation* pkAnimation)
{
    unsigned int uiIndex = 0;
    for (AnimationInfoList::SafeIterator kIter = m_kAnimationList.GetBeginSafe();; ++kIter)
    {
        if (kIter.IsValid())
        {
            if ((*kIter).m_pkAnimation == pkAnimation)
            {
                m_kAnimationList.Remove(kIter);
                if (uiIndex < m_uiNextIndex)
                {
                    --m_uiNextIndex;
                }
            }
            else
            {
                ++uiIndex;
            }
        }
        if (!kIter.IsNextValid())
        {
            break;
        }
    }
    while (m_kNextParallelAnimations.Remove(AnimationInfo_t(pkAnimation, 0)))
    {
    }
}

void CGUIAnimationChain::OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation* pkAnimation)
{
    if (m_bDestroying)
    {
        return;
    }
    if (m_eChainType == PARALLEL_ANIMATION)
    {
        // The chain does not move on here when the next group is emptied: a
        // chain that waits for that group starts it, empty, at its offset and
        // schedules the group after it from there, and a chain that is
        // starting the group schedules the next one when that start ends. So
        // every group is stepped past once, and every later group starts at
        // its own offset.
        if (eStatus == CGUIAnimation::ANIMATION_DELETED)
        {
            RemoveEntriesOf(pkAnimation);
        }
        return;
    }
    const unsigned int uiCount = m_kAnimationList.GetQuantity();
    bool bCurrent = (m_uiNextIndex > 0) && (m_uiNextIndex < uiCount) &&
                    (EntryAnimation(m_uiNextIndex - 1) == pkAnimation);
    // The last entry of a cyclic chain, started by the chain, that stops
    // without finishing (a running animation that goes stops first) is
    // remembered until its next report. When that report is its deletion,
    // the round ends there as on a finish, and the chain comes round with the
    // entries left. A stop alone brings nothing round, and the chain's own
    // stop forgets the entry.
    const bool bLastStarted = m_bCyclic && (uiCount > 0) && (m_uiNextIndex == uiCount) &&
                              (EntryAnimation(uiCount - 1) == pkAnimation);
    const bool bStoppedLast = (m_pkStoppedLast == pkAnimation);
    if (bStoppedLast)
    {
        m_pkStoppedLast = nullptr;
    }
    if (bLastStarted && (eStatus == CGUIAnimation::ANIMATION_STOPPED))
    {
        m_pkStoppedLast = pkAnimation;
    }
    if (m_bCyclic && (eStatus == CGUIAnimation::ANIMATION_FINISHED) && (uiCount > 0) &&
        (EntryAnimation(uiCount - 1) == pkAnimation))
    {
        m_uiStartTime = Timer().GetTime();
        m_uiNextIndex = 0;
        bCurrent = true;
    }
    if (eStatus == CGUIAnimation::ANIMATION_DELETED)
    {
        if ((m_uiNextIndex < uiCount) && (EntryAnimation(m_uiNextIndex) == pkAnimation))
        {
            ++m_uiNextIndex;
        }
        RemoveEntriesOf(pkAnimation);
        if (bLastStarted && bStoppedLast && !m_kAnimationList.IsEmpty())
        {
            m_uiStartTime = Timer().GetTime();
            m_uiNextIndex = 0;
            bCurrent = true;
        }
    }
    const bool bEnded = (eStatus == CGUIAnimation::ANIMATION_STOPPED) ||
                        (eStatus == CGUIAnimation::ANIMATION_FINISHED) || (eStatus == CGUIAnimation::ANIMATION_DELETED);
    if (bCurrent && bEnded && (m_uiNextIndex < m_kAnimationList.GetQuantity()))
    {
        const unsigned int uiOffset = EntryOffset(m_uiNextIndex);
        if (uiOffset == 0)
        {
            StartNextAnimation();
        }
        else
        {
            WaitFor(uiOffset);
        }
    }
}

void CGUIAnimationChain::StopAnimation()
{
    m_uiStartTime = 0;
    m_uiOffsetSave = 0;
    m_uiOffsetRemaining = 0;
    m_uiExpiredTime = 0;
    // Stopping the current animation of a chained chain starts (or schedules)
    // the next one, which this walk then stops in its turn.
    for (unsigned int i = 0; i < m_kAnimationList.GetQuantity(); ++i)
    {
        EntryAnimation(i)->StopAnimation();
    }
    Timer().RemoveAnimationCallback(this);
    ResetAnimation();
    // A stopped chain has started no entry: none that goes afterwards counts
    // as its current entry, whose end would start the one after it, and none
    // as its last, whose deletion would bring it round. It stays stopped until
    // it is started again.
    m_uiNextIndex = 0;
    m_pkStoppedLast = nullptr;
}

void CGUIAnimationChain::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("AnimationChain");
    const int iVersion = rkReader.ReadInt(XMLTAG_CLASSVERSION);
    if (iVersion > static_cast<int>(ANIMATION_CHAIN_CLASS_VERSION))
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIAnimationChain::ReadFromStream: Incompatible class version! Current version "
                                  "is ") +
                           Vok_String(ANIMATION_CHAIN_CLASS_VERSION) + ", read version is " + Vok_String(iVersion) +
                           ".\n",
                       ckSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", rkReader.GetCurLine(), XMLTAG_CLASSVERSION, Vok_String(iVersion));
    }
    const int iType = rkReader.ReadInt("ChainType");
    m_uiID = static_cast<unsigned int>(rkReader.ReadInt("AnimationChainID"));
    m_uiStartTime = 0;
    if ((iType != PARALLEL_ANIMATION) && (iType != CHAINED_ANIMATION))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using CHAINED_ANIMATION as default",
                       ckSourceFile, Vok_String(__LINE__));
        m_eChainType = CHAINED_ANIMATION;
    }
    else
    {
        m_eChainType = static_cast<AnimationChain_t>(iType);
    }
    if (iVersion >= 2)
    {
        m_bCyclic = rkReader.ReadBool("CyclicAnimation");
    }
    const int iCount = rkReader.ReadInt("NofAnimations");
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter).m_pkAnimation->RemoveAnimationObserver(this);
    }
    m_kAnimationList.RemoveAll();
    m_kNextParallelAnimations.RemoveAll();
    m_uiNextIndex = 0;
    m_pkStoppedLast = nullptr;
    for (int i = 0; i < iCount; ++i)
    {
        rkReader.DeleteCommentTag("Animation");
        const int iAnimationID = rkReader.ReadInt(CGUIAnimation::XMLTAG_ANIMATIONID);
        const int iOffset = rkReader.ReadInt("AnimationOffset");
        rkReader.DeleteCommentTag("/Animation");
        AddAnimation(Handler().GetAnimation(static_cast<Vok_UInt>(iAnimationID)), static_cast<unsigned int>(iOffset));
    }
    rkReader.DeleteCommentTag("/AnimationChain");
    ResetAnimation();
}

void CGUIAnimationChain::WriteToStream(bool)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("AnimationChain");
    rkWriter.WriteInt(static_cast<int>(ANIMATION_CHAIN_CLASS_VERSION), XMLTAG_CLASSVERSION);
    rkWriter.WriteInt(m_eChainType, "ChainType");
    rkWriter.WriteInt(static_cast<int>(m_uiID), "AnimationChainID");
    rkWriter.WriteBool(m_bCyclic, "CyclicAnimation");
    rkWriter.WriteInt(static_cast<int>(m_kAnimationList.GetQuantity()), "NofAnimations");
    for (AnimationInfoList::Iterator kIter = m_kAnimationList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        rkWriter.WriteCommentTag("Animation");
        rkWriter.WriteInt(static_cast<int>((*kIter).m_pkAnimation->GetID()), CGUIAnimation::XMLTAG_ANIMATIONID);
        rkWriter.WriteInt(static_cast<int>((*kIter).m_uiOffset), "AnimationOffset");
        rkWriter.WriteCommentTag("/Animation");
    }
    rkWriter.WriteCommentTag("/AnimationChain");
}
