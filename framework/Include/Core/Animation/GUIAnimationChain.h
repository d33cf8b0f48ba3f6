// Runs a group of animations of the animation handler one after another
// (each entry's offset is the pause after the previous one has ended) or on a
// common time line by start offsets, optionally over and over. The chain is
// its own timer client for the offsets and observes its animations.
#ifndef GUIANIMATIONCHAIN_H
#define GUIANIMATIONCHAIN_H

#include "GUIAnimatable.h"
#include "GUIAnimation.h"
#include "GUIAnimationObserver.h"
#include "GUIStreamableObject.h"
#include "Vok_TList_doubleLinked.h"

class CGUIAnimationChain : public CGUIAnimatable, public CGUIAnimationObserver, public CGUIStreamableObject
{
public:
    enum AnimationChain_t : Vok_UByte
    {
        PARALLEL_ANIMATION = 0,
        CHAINED_ANIMATION = 1
    };

    struct AnimationInfo_t
    {
        AnimationInfo_t() : m_pkAnimation(nullptr), m_uiOffset(0) {}
        AnimationInfo_t(CGUIAnimation* pkAnimation, unsigned int uiOffset)
            : m_pkAnimation(pkAnimation), m_uiOffset(uiOffset)
        {
        }
        bool operator==(const AnimationInfo_t& rkOther) const { return m_pkAnimation == rkOther.m_pkAnimation; }

        CGUIAnimation* m_pkAnimation;
        unsigned int m_uiOffset;
    };
    typedef Vok_TListDoubleLinked<AnimationInfo_t> AnimationInfoList;

    static constexpr unsigned ANIMATION_CHAIN_CLASS_VERSION = 2;

    // Chained, not cyclic, empty; registered with the handler.
    CGUIAnimationChain();
    CGUIAnimationChain(AnimationChain_t eType, bool bCyclic);
    // Removes (and so deletes) the entries' animations from the handler.
    ~CGUIAnimationChain() override;

    void DoAnimate(const float& vTimes = 1.0f) override;
    // Starts from the first entry; a chain that ran to its end or was stopped
    // starts again from its beginning.
    void StartAnimation() override;
    void StopAnimation() override;
    bool IsAnimating() const override;
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation* pkAnimation) override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    void AddAnimation(CGUIAnimation* pkAnimation, unsigned int uiOffset);
    // The largest offset + duration over the entries.
    unsigned int GetDuration() const;

    unsigned int GetID() const { return m_uiID; }
    void SetID(unsigned int uiID) { m_uiID = uiID; }
    AnimationChain_t GetChainType() const { return m_eChainType; }
    bool GetCyclicAnimation() const { return m_bCyclic; }
    void SetCyclicAnimation(bool bCyclic) { m_bCyclic = bCyclic; }
    unsigned int GetStartTime() const { return m_uiStartTime; }
    const AnimationInfoList& GetAnimations() const { return m_kAnimationList; }

private:
    void Init();
    void ResetAnimation();
    void StartNextAnimation();
    void GetNextParallelAnimation();
    // The first offset after uiCurrent (with the cyclic rules); false for none.
    bool NextStartOffset(unsigned int uiCurrent, unsigned int& ruiNext) const;
    bool CollectGroup(unsigned int uiOffset);
    void WaitFor(unsigned int uiOffset);
    void RemoveEntriesOf(CGUIAnimation* pkAnimation);

    CGUIAnimation* EntryAnimation(unsigned int uiIndex) const;
    unsigned int EntryOffset(unsigned int uiIndex) const;

    AnimationInfoList m_kAnimationList;
    AnimationInfoList m_kNextParallelAnimations;
    AnimationChain_t m_eChainType;
    unsigned int m_uiStartTime;
    unsigned int m_uiExpiredTime;
    unsigned int m_uiOffsetSave;
    unsigned int m_uiOffsetRemaining;
    unsigned int m_uiCurrentStartOffset;
    bool m_bCyclic;
    unsigned int m_uiID;
    bool m_bLastAnimationOfChain;
    // Chained mode: the entry to start next (past the end: none).
    unsigned int m_uiNextIndex;
    // Cyclic chained mode: the last entry's animation, started by the chain,
    // when it has stopped without finishing; its deletion then ends the round
    // as its finish would.
    CGUIAnimation* m_pkStoppedLast;
    bool m_bDestroying;
};

#endif
