// Animation chains on the manual clock: chained and parallel runs, cyclic
// restarts, starting again after the end or a stop, deleted members and
// objects, and the chain records of an animations file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../Command/DynamicsFixture.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationMoveInOut.h"
#include "GUIAnimationTrigger.h"
#include "GUICallAPICmd.h"

namespace
{

class ChainTest : public dynamicstest::DynamicsTest
{
protected:
    void SetUp() override
    {
        DynamicsTest::SetUp();
        m_pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10,
                                               static_cast<ObjectHandle_t>(3));
    }
    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    // A linear move of the object along x from 0 to 100, stepped every 10 ms.
    CGUIAnimationMove* Move(unsigned int uiDuration, CGUIObject* pkObject = nullptr)
    {
        return new CGUIAnimationMove((pkObject != nullptr) ? pkObject : m_pkObject, CGUIEasing::EASE_LINEAR,
                                     CGUIEasing::EASE_NONE, 0, 0, 100, 0, uiDuration, false, 10);
    }
    CGUIAnimationChain* Chain(CGUIAnimationChain::AnimationChain_t eType, bool bCyclic,
                              std::initializer_list<std::pair<CGUIAnimation*, unsigned int>> kEntries)
    {
        CGUIAnimationChain* pkChain = new CGUIAnimationChain(eType, bCyclic);
        for (const auto& rkEntry : kEntries)
        {
            pkChain->AddAnimation(rkEntry.first, rkEntry.second);
        }
        return pkChain;
    }

    kerneltest::RecObject* m_pkObject = nullptr;
};

TEST_F(ChainTest, AChainedChainStartsEachAnimationItsOffsetAfterThePreviousEnded)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 500}});
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating());
    RunFor(50, 10);
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 50.0f);
    RunFor(50, 10);
    EXPECT_FALSE(pkA->IsAnimating());
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 100.0f);
    RunFor(490, 10);
    EXPECT_FALSE(pkB->IsAnimating());
    EXPECT_TRUE(pkChain->IsAnimating()) << "waiting for B's offset";
    Pass(10);
    EXPECT_TRUE(pkB->IsAnimating()) << "500 ms after A stopped";
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 0.0f) << "B starts from its start value";
    RunFor(100, 10);
    EXPECT_FALSE(pkChain->IsAnimating());
}

TEST_F(ChainTest, AChainedChainRunToItsEndOrStoppedStartsAgainFromItsFirstEntry)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 0}});
    pkChain->StartAnimation();
    RunFor(200, 10);
    ASSERT_FALSE(pkChain->IsAnimating());

    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating()) << "after the end";
    EXPECT_FALSE(pkB->IsAnimating());
    RunFor(120, 10);
    EXPECT_TRUE(pkB->IsAnimating());

    pkChain->StopAnimation();
    EXPECT_FALSE(pkChain->IsAnimating());
    EXPECT_FALSE(pkA->IsAnimating());
    EXPECT_FALSE(pkB->IsAnimating());
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating()) << "after a stop";
    EXPECT_FALSE(pkB->IsAnimating());

    // Started while it runs, it begins again with its first entry.
    RunFor(120, 10);
    ASSERT_TRUE(pkB->IsAnimating());
    pkChain->StartAnimation();
    EXPECT_TRUE(pkA->IsAnimating());
    EXPECT_FALSE(pkB->IsAnimating());
}

TEST_F(ChainTest, ParallelGroupsStartAtTheirOffsetsAndTheChainResetsAfterTheLongestOfTheLast)
{
    struct Case
    {
        const char* pcName;
        unsigned int uiFirstOffset;
    };
    const Case akCases[] = {{"from 0", 0}, {"waits for its smallest offset", 300}};
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIAnimationMove* pkA = Move(100);
        kerneltest::RecObject* pkBObject =
            new kerneltest::RecObject("B", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkB = Move(300, pkBObject);
        CGUIAnimationMove* pkC = Move(100);
        const unsigned int uiO = rkCase.uiFirstOffset;
        // Added out of order: the list is kept sorted by offset.
        CGUIAnimationChain* pkChain =
            Chain(CGUIAnimationChain::PARALLEL_ANIMATION, false, {{pkB, uiO + 200}, {pkA, uiO}, {pkC, uiO + 200}});
        pkChain->StartAnimation();
        EXPECT_EQ(pkA->IsAnimating(), uiO == 0);
        if (uiO != 0)
        {
            RunFor(uiO - 10, 10);
            EXPECT_FALSE(pkA->IsAnimating());
            Pass(10);
            EXPECT_TRUE(pkA->IsAnimating());
        }
        RunFor(190, 10);
        EXPECT_FALSE(pkB->IsAnimating());
        Pass(10);
        EXPECT_TRUE(pkB->IsAnimating());
        EXPECT_TRUE(pkC->IsAnimating()) << "B and C together";
        RunFor(290, 10);
        EXPECT_TRUE(pkChain->IsAnimating()) << "waits for the longer of B and C";
        Pass(10);
        EXPECT_FLOAT_EQ(pkBObject->GetRelXPos(), 100.0f) << "B has made its last step";
        Pass(1);
        EXPECT_FALSE(pkChain->IsAnimating()) << "and the chain resets";
        RunFor(500, 10);
        EXPECT_FALSE(pkA->IsAnimating()) << "not cyclic: nothing more";
        EXPECT_FLOAT_EQ(pkBObject->GetRelXPos(), 100.0f);
        Animations().RemoveAnimationChain(pkChain);
    }
}

TEST_F(ChainTest, CyclicChainsBeginAgain)
{
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100);
    CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, true, {{pkA, 0}, {pkB, 0}});
    pkChain->StartAnimation();
    const unsigned int uiStart = m_pkTimer->GetTime();
    EXPECT_EQ(pkChain->GetStartTime(), uiStart);
    RunFor(100, 10);
    EXPECT_TRUE(pkB->IsAnimating());
    RunFor(100, 10);
    EXPECT_TRUE(pkA->IsAnimating()) << "the sequence begins again when the last finishes";
    EXPECT_FALSE(pkB->IsAnimating());
    EXPECT_EQ(pkChain->GetStartTime(), uiStart + 200);
    Animations().RemoveAnimationChain(pkChain);

    // Parallel: after the last group the chain starts its first group again.
    CGUIAnimationMove* pkP = Move(100);
    CGUIAnimationMove* pkQ = Move(100);
    pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkP, 0}, {pkQ, 50}});
    pkChain->StartAnimation();
    RunFor(50, 10);
    EXPECT_TRUE(pkQ->IsAnimating());
    RunFor(100, 10);
    EXPECT_TRUE(pkP->IsAnimating()) << "after the rest of the chain's 150 ms";
    Animations().RemoveAnimationChain(pkChain);

    // A cyclic parallel chain of one animation repeats it after its duration.
    CGUIAnimationMove* pkOnly = Move(100);
    pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkOnly, 0}});
    pkChain->StartAnimation();
    RunFor(100, 10);
    EXPECT_TRUE(pkOnly->IsAnimating());
    RunFor(50, 10);
    EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 50.0f) << "half-way through its second run";
}

TEST_F(ChainTest, DeletedMembersAndObjectsLeaveTheChainWhichGoesOn)
{
    kerneltest::RecObject* pkDoomed = new kerneltest::RecObject("Doomed", m_kJournal, m_pkRoot, 0, 0, 10, 10);
    CGUIAnimationMove* pkA = Move(100);
    CGUIAnimationMove* pkB = Move(100, pkDoomed);
    CGUIAnimationMove* pkC = Move(100);
    CGUIAnimationChain* pkChain =
        Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 0}, {pkC, 200}});
    pkChain->StartAnimation();
    Animations().RemoveAnimation(pkA);
    EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 2u);
    EXPECT_TRUE(pkB->IsAnimating()) << "the chain moves on to B";

    // The object of the running animation goes: its animation goes with it,
    // and C follows after its pause.
    delete pkDoomed;
    EXPECT_EQ(Animations().GetAnimations().GetQuantity(), 1u);
    EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 1u);
    RunFor(190, 10);
    EXPECT_FALSE(pkC->IsAnimating());
    Pass(10);
    EXPECT_TRUE(pkC->IsAnimating());

    // Deleting the chain deletes its animations.
    const unsigned int uiChainID = pkChain->GetID();
    EXPECT_TRUE(Animations().RemoveAnimationChain(pkChain));
    EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
    EXPECT_EQ(Animations().GetAnimationChain(uiChainID), nullptr);
    RunFor(200, 10);
}

// How the object of a running chain goes: by itself, or with the composite
// (a dialog) it lies in; under either deletion policy.
struct Destruction
{
    const char* pcName;
    bool bWithDialog;
    CGUIAnimationHandler::DeletionPolicy_t ePolicy;
};
const Destruction akDestructions[] = {
    {"the object, removing its animations", false, CGUIAnimationHandler::DP_REMOVE},
    {"its dialog, removing its animations", true, CGUIAnimationHandler::DP_REMOVE},
    {"the object, stopping its animations", false, CGUIAnimationHandler::DP_STOP},
    {"its dialog, stopping its animations", true, CGUIAnimationHandler::DP_STOP},
};

// A chain runs A and then B on one object. B was registered before A and
// names the object by ID only, which had no object when it was given, so B
// holds no pointer; A holds the object. The object is destroyed while A runs:
// A's stop reaches the chain, which starts B, which would find the dying
// object by ID. B does not start: it stays registered, stopped and without an
// object, and runs, and goes, without touching the freed object.
TEST_F(ChainTest, AnAnimationThatTheDestructionOfItsObjectStartsDoesNotStart)
{
    for (const Destruction& rkWay : akDestructions)
    {
        SCOPED_TRACE(rkWay.pcName);
        Animations().SetDeletionPolicy(rkWay.ePolicy);
        CGUIAnimationMove* pkB = Move(100);
        pkB->SetAnimatedObjectID(static_cast<ObjectHandle_t>(7));
        ASSERT_EQ(pkB->GetAnimatedObject(), nullptr) << "no object 7 yet";
        CGUICompositeObject* pkDialog =
            new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400, 400, static_cast<ObjectHandle_t>(20));
        kerneltest::RecObject* pkObject = new kerneltest::RecObject(
            "Object", m_kJournal, pkDialog, 0, 0, 10, 10, static_cast<ObjectHandle_t>(7));
        new kerneltest::RecBehaviour("Behaviour", m_kJournal, pkObject);
        CGUIAnimationMove* pkA = Move(100, pkObject);
        Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkA, 0}, {pkB, 0}})->StartAnimation();
        RunFor(50, 10);
        ASSERT_TRUE(pkA->IsAnimating());
        m_kJournal.clear();

        if (rkWay.bWithDialog)
        {
            delete pkDialog;
        }
        else
        {
            delete pkObject;
        }
        EXPECT_FALSE(pkB->IsAnimating()) << "not started on the dying object";
        EXPECT_EQ(pkB->GetAnimatedObject(), nullptr);
        EXPECT_EQ(Animations().GetAnimation(pkB->GetID()), pkB) << "still registered";
        for (const std::string& rkEntry : m_kJournal)
        {
            EXPECT_EQ(rkEntry.find("Behaviour.On"), (rkEntry == "Behaviour.OnDelete") ? 0u : std::string::npos)
                << rkEntry;
        }
        RunFor(200, 10);
        EXPECT_TRUE(Animations().RemoveAnimation(pkB));
        if (!rkWay.bWithDialog)
        {
            delete pkDialog;
        }
        Animations().RemoveAllAnimationChains();
        Animations().RemoveAllAnimations();
    }
}

// A chain runs A and B on object X and then C on a live object Y. A and B name
// X by ID and were made before X, as an animations file read before its dialog
// gives them, so they hold no pointer until they start. X, or its dialog, is
// deleted while A runs: A goes, the chain reaches B, whose start is refused on
// the dying object. B reports its stop, so the chain moves on to C (and a
// cyclic chain goes on cycling), and B, a trigger, queues its command. B is
// registered after A or before it; a B that holds X by pointer goes on as well.
TEST_F(ChainTest, AChainGoesOnPastAnEntryRefusedOnItsDyingObject)
{
    enum Order
    {
        B_AFTER_A,
        B_BEFORE_A,
        B_BY_POINTER
    };
    const struct
    {
        const char* pcName;
        Order eOrder;
        bool bWithDialog;
        bool bCyclic;
        bool bTrigger;
    } akCases[] = {
        {"B after A", B_AFTER_A, false, false, false},
        {"B before A", B_BEFORE_A, false, false, false},
        {"the whole dialog deleted", B_AFTER_A, true, false, false},
        {"B before A, the whole dialog deleted", B_BEFORE_A, true, false, false},
        {"a cyclic chain", B_BEFORE_A, false, true, false},
        {"B a trigger after A", B_AFTER_A, false, false, true},
        {"B a trigger before A, the whole dialog deleted", B_BEFORE_A, true, false, true},
        {"B holding X by pointer", B_BY_POINTER, false, false, false},
    };
    const ObjectHandle_t X = static_cast<ObjectHandle_t>(7);
    for (const CGUIAnimationHandler::DeletionPolicy_t ePolicy :
         {CGUIAnimationHandler::DP_REMOVE, CGUIAnimationHandler::DP_STOP})
    {
        for (const auto& rkCase : akCases)
        {
            SCOPED_TRACE(std::string(rkCase.pcName) +
                         ((ePolicy == CGUIAnimationHandler::DP_STOP) ? ", stopping" : ", removing"));
            Animations().SetDeletionPolicy(ePolicy);
            m_pkObject->SetRelXPos(0.0f);
            auto fnMakeB = [&rkCase]() -> CGUIAnimation* {
                if (rkCase.bTrigger)
                {
                    CGUIAnimation* pkTrigger =
                        new CGUIAnimationTrigger(CGUICommandPtr(new CGUICallAPICmd("Reached", "B")));
                    return pkTrigger;
                }
                return new CGUIAnimationMove(nullptr, CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_NONE, 0, 0, 100, 0,
                                             100, false, 10);
            };
            CGUIAnimation* pkB = (rkCase.eOrder == B_BEFORE_A) ? fnMakeB() : nullptr;
            CGUIAnimationMove* pkA = Move(100);
            pkA->SetAnimatedObjectID(X);
            if (pkB == nullptr)
            {
                pkB = fnMakeB();
            }
            if (rkCase.eOrder != B_BY_POINTER)
            {
                pkB->SetAnimatedObjectID(X);
                ASSERT_EQ(pkB->GetAnimatedObject(), nullptr) << "no object 7 yet";
            }
            const unsigned int uiB = pkB->GetID();
            CGUIAnimationMove* pkC = Move(100);
            kerneltest::RecComposite* pkDialog = new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0,
                                                                              400, 400, static_cast<ObjectHandle_t>(20));
            kerneltest::RecObject* pkX = new kerneltest::RecObject("X", m_kJournal, pkDialog, 0, 0, 10, 10, X);
            new kerneltest::RecBehaviour("XBehaviour", m_kJournal, pkX);
            if (rkCase.eOrder == B_BY_POINTER)
            {
                pkB->SetAnimatedObject(pkX);
            }
            CGUIAnimationChain* pkChain =
                Chain(CGUIAnimationChain::CHAINED_ANIMATION, rkCase.bCyclic, {{pkA, 0}, {pkB, 0}, {pkC, 0}});
            pkChain->StartAnimation();
            RunFor(50, 10);
            ASSERT_TRUE(pkA->IsAnimating());
            ASSERT_EQ(pkA->GetAnimatedObject(), pkX);
            m_kJournal.clear();

            if (rkCase.bWithDialog)
            {
                delete pkDialog;
            }
            else
            {
                delete pkX;
            }
            for (const std::string& rkEntry : m_kJournal)
            {
                EXPECT_EQ(rkEntry.find("XBehaviour.On"), (rkEntry == "XBehaviour.OnDelete") ? 0u : std::string::npos)
                    << rkEntry;
            }
            EXPECT_TRUE(pkC->IsAnimating()) << "the chain moved on past B";
            CGUIAnimation* pkLeftB = Animations().GetAnimation(uiB);
            if (pkLeftB != nullptr)
            {
                EXPECT_FALSE(pkLeftB->IsAnimating()) << "not started on the dying object";
                EXPECT_EQ(pkLeftB->GetAnimatedObject(), nullptr);
            }
            Pass(10);
            EXPECT_EQ(std::count(m_kJournal.begin(), m_kJournal.end(), "API Reached(B)"), rkCase.bTrigger ? 1 : 0)
                << "a trigger reached by the chain queues its command";
            RunFor(100, 10);
            EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 100.0f) << "C ran to its end";
            if (rkCase.bCyclic)
            {
                RunFor(10, 10);
                EXPECT_TRUE(pkChain->IsAnimating()) << "the cyclic chain began again";
                RunFor(400, 10);
                EXPECT_TRUE(pkChain->IsAnimating()) << "and goes on cycling";
            }
            if (!rkCase.bWithDialog)
            {
                delete pkDialog;
            }
            Animations().RemoveAllAnimationChains();
            Animations().RemoveAllAnimations();
            m_kJournal.clear();
        }
    }
}

// Deletes an object when the animation it observes is told of its stop.
class DeleteOnStop : public CGUIAnimationObserver
{
public:
    explicit DeleteOnStop(CGUIObject*& rpkObject) : m_rpkObject(rpkObject) {}
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
    {
        if ((eStatus == CGUIAnimation::ANIMATION_STOPPED) && (m_rpkObject != nullptr))
        {
            CGUIObject* pkObject = m_rpkObject;
            m_rpkObject = nullptr;
            delete pkObject;
        }
    }

    CGUIObject*& m_rpkObject;
};

// A parallel chain stops each animation of a group before it starts it again.
// B, of the second group, runs already when its group is due; a handler told
// of B's stop deletes B's object, or the dialog that holds it, and B goes with
// it: the chain starts nothing on the deleted animation and goes on.
TEST_F(ChainTest, AParallelGroupStartsNothingThatItsStopDeleted)
{
    for (const bool bDialog : {false, true})
    {
        SCOPED_TRACE(bDialog ? "the dialog deleted" : "the object deleted");
        CGUIObject* pkDialog = new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400, 400);
        CGUIObject* pkObject = new kerneltest::RecObject("B", m_kJournal, static_cast<CGUICompositeObject*>(pkDialog),
                                                         0, 0, 10, 10);
        CGUIAnimationMove* pkA = Move(100);
        CGUIAnimationMove* pkB = Move(1000, pkObject);
        const unsigned int uiB = pkB->GetID();
        DeleteOnStop kHandler(bDialog ? pkDialog : pkObject);
        CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, false, {{pkA, 0}, {pkB, 100}});
        pkChain->StartAnimation();
        pkB->StartAnimation();
        pkB->AddAnimationObserver(&kHandler);
        RunFor(100, 10);
        EXPECT_EQ(Animations().GetAnimation(uiB), nullptr) << "B went with its object";
        EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 1u);
        RunFor(200, 10);
        EXPECT_FALSE(pkChain->IsAnimating());
        if (!bDialog)
        {
            delete pkDialog;
        }
        Animations().RemoveAllAnimationChains();
    }
}

// Runs an action when the animation it observes is told of its stop.
class ActOnStop : public CGUIAnimationObserver
{
public:
    explicit ActOnStop(std::function<void()> fnAction) : m_fnAction(std::move(fnAction)) {}
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
    {
        if ((eStatus == CGUIAnimation::ANIMATION_STOPPED) && m_fnAction)
        {
            std::function<void()> fnAction;
            fnAction.swap(m_fnAction);
            fnAction();
        }
    }

    std::function<void()> m_fnAction;
};

// A parallel chain of A (offset 0, 1000 ms), B (offset 100) and C (offset 200,
// 100 ms), under the removing policy. B goes while its group starts: the
// handler told of B's stop (B runs already) deletes B's object or removes B by
// its ID, or B is a move in whose start shows its hidden object and the
// object's handler deletes it. Or B is removed while the chain waits for it,
// or stays. Each group starts at its offset and runs its length: C starts at
// 200 ms and runs its 100 ms, and A, which outlasts the last group, its whole
// second.
TEST_F(ChainTest, AnEntryThatGoesBeforeOrWhileItsGroupStartsLeavesTheOtherGroupsOnTime)
{
    enum Road
    {
        STOP_DELETES_OBJECT,
        SHOW_DELETES_OBJECT,
        STOP_REMOVES_BY_ID,
        REMOVED_WHILE_WAITING,
        STAYS
    };
    const struct
    {
        const char* pcName;
        Road eRoad;
    } akCases[] = {{"the handler of B's stop deletes its object", STOP_DELETES_OBJECT},
                   {"B a move in whose show deletes its object", SHOW_DELETES_OBJECT},
                   {"the handler of B's stop removes B by its ID", STOP_REMOVES_BY_ID},
                   {"B removed by its ID at 50 ms", REMOVED_WHILE_WAITING},
                   {"B stays", STAYS}};
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        m_pkObject->SetRelXPos(0.0f);
        kerneltest::RecObject* pkCObject = new kerneltest::RecObject("C", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIObject* pkBObject = new kerneltest::RecObject("B", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkA = Move(1000);
        CGUIAnimation* pkB = nullptr;
        if (rkCase.eRoad == SHOW_DELETES_OBJECT)
        {
            pkBObject->SetInvisible(true);
            kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("BBehaviour", m_kJournal, pkBObject);
            pkBehaviour->m_kRec.m_kActions["OnShow"] = [&pkBObject]() {
                delete pkBObject;
                pkBObject = nullptr;
            };
            pkB = new CGUIAnimationMoveInOut(pkBObject, CGUIAnimationMoveInOut::MOVE_TOP, CGUIEasing::EASE_NONE,
                                             CGUIEasing::EASE_LINEAR, false, 100, 10);
        }
        else
        {
            pkB = Move(100, pkBObject);
        }
        const unsigned int uiB = pkB->GetID();
        CGUIAnimationMove* pkC = Move(100, pkCObject);
        CGUIAnimationChain* pkChain =
            Chain(CGUIAnimationChain::PARALLEL_ANIMATION, false, {{pkA, 0}, {pkB, 100}, {pkC, 200}});
        ActOnStop kHandler([&]() {
            if (rkCase.eRoad == STOP_REMOVES_BY_ID)
            {
                Animations().RemoveAnimation(Animations().GetAnimation(uiB));
            }
            else
            {
                delete pkBObject;
                pkBObject = nullptr;
            }
        });
        pkChain->StartAnimation();
        if ((rkCase.eRoad == STOP_DELETES_OBJECT) || (rkCase.eRoad == STOP_REMOVES_BY_ID))
        {
            pkB->StartAnimation();
            pkB->AddAnimationObserver(&kHandler);
        }
        RunFor(50, 10);
        if (rkCase.eRoad == REMOVED_WHILE_WAITING)
        {
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiB)));
        }
        RunFor(50, 10);
        EXPECT_EQ(Animations().GetAnimation(uiB) == nullptr, rkCase.eRoad != STAYS);
        EXPECT_EQ(pkBObject == nullptr, (rkCase.eRoad == STOP_DELETES_OBJECT) || (rkCase.eRoad == SHOW_DELETES_OBJECT));
        RunFor(90, 10);
        EXPECT_FALSE(pkC->IsAnimating()) << "not before its offset";
        Pass(10);
        EXPECT_TRUE(pkC->IsAnimating()) << "C starts at 200 ms";
        RunFor(50, 10);
        EXPECT_FLOAT_EQ(pkCObject->GetRelXPos(), 50.0f);
        EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 25.0f);
        RunFor(850, 10);
        EXPECT_FLOAT_EQ(pkCObject->GetRelXPos(), 100.0f) << "C ran its length";
        EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 100.0f) << "A ran its length";
        EXPECT_FALSE(pkChain->IsAnimating()) << "and the chain has reset";
        delete pkBObject;
        delete pkCObject;
        Animations().RemoveAllAnimationChains();
        Animations().RemoveAllAnimations();
    }
}

// Records, on the test's clock from a given origin, when the animation it
// observes starts.
class StartTimes : public CGUIAnimationObserver
{
public:
    StartTimes(CGUITimer& rkTimer, unsigned int uiOrigin) : m_rkTimer(rkTimer), m_uiOrigin(uiOrigin) {}
    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
    {
        if (eStatus == CGUIAnimation::ANIMATION_RUNNING)
        {
            m_kTimes.push_back(m_rkTimer.GetTime() - m_uiOrigin);
        }
    }

    CGUITimer& m_rkTimer;
    unsigned int m_uiOrigin;
    std::vector<unsigned int> m_kTimes;
};

// uiFirst, then uiSecond and every uiCycle after it up to uiUntil.
std::vector<unsigned int> StartsAt(unsigned int uiFirst, unsigned int uiSecond, unsigned int uiCycle,
                                   unsigned int uiUntil)
{
    std::vector<unsigned int> kTimes{uiFirst};
    for (unsigned int uiTime = uiSecond; uiTime <= uiUntil; uiTime += uiCycle)
    {
        kTimes.push_back(uiTime);
    }
    return kTimes;
}

// A cyclic parallel chain of A (offset 0) and C (offset 500), or of A, B
// (offset 200) and C, each 100 ms long, under the removing policy, loses C:
// removed by its ID or deleted at 300 ms while the chain waits for C's group,
// or, C running already when its group is due at 500 ms, removed by its ID or
// deleted with its object by the handler of C's stop. The emptied group starts
// at 500 ms, past the end of the chain's cycle, which has shrunk to 100 or
// 300 ms: the chain comes round at the next pass (510 ms), and from then on
// every group starts at its own offset in each cycle of the new length.
TEST_F(ChainTest, ACyclicParallelChainWhoseLastGroupWasEmptiedComesRound)
{
    enum Road
    {
        REMOVED_BY_ID,
        DELETED,
        STOP_REMOVES_BY_ID,
        STOP_DELETES_OBJECT
    };
    const struct
    {
        const char* pcName;
        Road eRoad;
    } akRoads[] = {{"C removed by its ID at 300 ms", REMOVED_BY_ID},
                   {"C deleted at 300 ms", DELETED},
                   {"the handler of C's stop removes C by its ID", STOP_REMOVES_BY_ID},
                   {"the handler of C's stop deletes its object", STOP_DELETES_OBJECT}};
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const bool bThree : {false, true})
    {
        for (const auto& rkRoad : akRoads)
        {
            SCOPED_TRACE(std::string(rkRoad.pcName) + (bThree ? ", A, B and C" : ", A and C"));
            CGUIObject* pkCObject = new kerneltest::RecObject("C", m_kJournal, m_pkRoot, 0, 0, 10, 10);
            kerneltest::RecObject* pkBObject = new kerneltest::RecObject("B", m_kJournal, m_pkRoot, 0, 0, 10, 10);
            CGUIAnimationMove* pkA = Move(100);
            CGUIAnimationMove* pkB = Move(100, pkBObject);
            CGUIAnimationMove* pkC = Move(100, pkCObject);
            const unsigned int uiC = pkC->GetID();
            CGUIAnimationChain* pkChain =
                bThree ? Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkA, 0}, {pkB, 200}, {pkC, 500}})
                       : Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkA, 0}, {pkC, 500}});
            StartTimes kAStarts(*m_pkTimer, m_pkTimer->GetTime());
            StartTimes kBStarts(*m_pkTimer, m_pkTimer->GetTime());
            pkA->AddAnimationObserver(&kAStarts);
            pkB->AddAnimationObserver(&kBStarts);
            ActOnStop kHandler([&]() {
                if (rkRoad.eRoad == STOP_REMOVES_BY_ID)
                {
                    Animations().RemoveAnimation(Animations().GetAnimation(uiC));
                }
                else
                {
                    delete pkCObject;
                    pkCObject = nullptr;
                }
            });
            pkChain->StartAnimation();
            RunFor(300, 10);
            if (rkRoad.eRoad == REMOVED_BY_ID)
            {
                EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiC)));
            }
            else if (rkRoad.eRoad == DELETED)
            {
                delete pkC;
            }
            RunFor(150, 10);
            if ((rkRoad.eRoad == STOP_REMOVES_BY_ID) || (rkRoad.eRoad == STOP_DELETES_OBJECT))
            {
                pkC->StartAnimation();
                pkC->AddAnimationObserver(&kHandler);
            }
            RunFor(1550, 10);
            EXPECT_EQ(Animations().GetAnimation(uiC), nullptr);
            EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), bThree ? 2u : 1u);
            const unsigned int uiCycle = bThree ? 300 : 100;
            EXPECT_EQ(kAStarts.m_kTimes, StartsAt(0, 510, uiCycle, 2000));
            if (bThree)
            {
                EXPECT_EQ(kBStarts.m_kTimes, StartsAt(200, 710, uiCycle, 2000));
            }
            EXPECT_TRUE(pkChain->IsAnimating());
            delete pkCObject;
            delete pkBObject;
            Animations().RemoveAllAnimationChains();
            Animations().RemoveAllAnimations();
        }
    }
}

// A cyclic parallel chain of A (offset 300) and B (offset 600), both on one
// object, loses both: removed by their IDs or deleted at 100 ms while the
// chain waits for A's group, removed at 450 ms while it waits for B's, deleted
// with their object at 100 ms, or removed by the handler of A's stop while
// A's group starts (A runs already). With nothing left to run the chain stops,
// and no callback of it keeps the main loop from sleeping.
TEST_F(ChainTest, ACyclicParallelChainWithNoEntriesLeftStops)
{
    enum Road
    {
        REMOVED_BY_ID,
        DELETED,
        REMOVED_AFTER_A,
        OBJECT_DELETED,
        STOP_REMOVES_BY_ID
    };
    const struct
    {
        const char* pcName;
        Road eRoad;
    } akRoads[] = {{"removed by their IDs at 100 ms", REMOVED_BY_ID},
                   {"deleted at 100 ms", DELETED},
                   {"removed by their IDs at 450 ms, after A ran", REMOVED_AFTER_A},
                   {"deleted with their object at 100 ms", OBJECT_DELETED},
                   {"removed by the handler of A's stop as A's group starts", STOP_REMOVES_BY_ID}};
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const auto& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        CGUIObject* pkObject = new kerneltest::RecObject("AB", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkA = Move(100, pkObject);
        CGUIAnimationMove* pkB = Move(100, pkObject);
        const unsigned int uiA = pkA->GetID();
        const unsigned int uiB = pkB->GetID();
        CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkA, 300}, {pkB, 600}});
        auto fnRemoveBoth = [&]() {
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiA)));
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiB)));
        };
        ActOnStop kHandler(fnRemoveBoth);
        pkChain->StartAnimation();
        RunFor(100, 10);
        switch (rkRoad.eRoad)
        {
        case REMOVED_BY_ID:
            fnRemoveBoth();
            break;
        case DELETED:
            delete pkA;
            delete pkB;
            break;
        case OBJECT_DELETED:
            delete pkObject;
            pkObject = nullptr;
            break;
        case REMOVED_AFTER_A:
            RunFor(350, 10);
            EXPECT_FLOAT_EQ(pkObject->GetRelXPos(), 100.0f) << "A ran";
            fnRemoveBoth();
            break;
        case STOP_REMOVES_BY_ID:
            RunFor(150, 10);
            pkA->StartAnimation();
            pkA->AddAnimationObserver(&kHandler);
            break;
        }
        RunFor(1000, 10);
        EXPECT_TRUE(Animations().GetAnimations().IsEmpty());
        EXPECT_TRUE(pkChain->GetAnimations().IsEmpty());
        EXPECT_FALSE(pkChain->IsAnimating()) << "the chain stopped";
        EXPECT_EQ(Timer().GetIdleTime(), 1000u) << "no callback left";
        RunFor(1000, 10);
        EXPECT_FALSE(pkChain->IsAnimating());
        m_kLog.Clear();
        pkChain->StartAnimation();
        EXPECT_TRUE(m_kLog.Contains("WARNING: no animations contained in AnimationChain.\n")) << m_kLog.All();
        EXPECT_FALSE(pkChain->IsAnimating()) << "a start runs nothing";
        delete pkObject;
        Animations().RemoveAllAnimationChains();
    }
}

// A cyclic parallel chain waits for its smallest offset only when it starts:
// each round begins with the first group at once, so the chain runs in cycles
// of its duration less that offset. A (offset 300), B (400) and C (700), 100 ms
// each: duration 800, cycles of 500. C removed by its ID at 500 ms, while the
// chain waits for it: its emptied group starts at 700 ms, past the end of the
// shrunk cycle (duration 500), so the chain comes round at the next pass
// (710 ms) and from then on runs in cycles of 500 - 300 = 200 ms, every group
// its offset less 300 after the round's start.
TEST_F(ChainTest, ACyclicParallelChainRunsInCyclesOfItsDurationLessItsSmallestOffset)
{
    const struct
    {
        const char* pcName;
        bool bRemoveC;
        std::vector<unsigned int> kA, kB, kC;
    } akCases[] = {
        {"no removal", false, StartsAt(300, 800, 500, 2000), StartsAt(400, 900, 500, 2000),
         StartsAt(700, 1200, 500, 2000)},
        {"C removed by its ID at 500 ms", true, StartsAt(300, 710, 200, 2000), StartsAt(400, 810, 200, 2000),
         {}},
    };
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIAnimationMove* pkA = Move(100);
        CGUIAnimationMove* pkB = Move(100);
        CGUIAnimationMove* pkC = Move(100);
        const unsigned int uiC = pkC->GetID();
        CGUIAnimationChain* pkChain =
            Chain(CGUIAnimationChain::PARALLEL_ANIMATION, true, {{pkA, 300}, {pkB, 400}, {pkC, 700}});
        StartTimes kA(*m_pkTimer, m_pkTimer->GetTime());
        StartTimes kB(*m_pkTimer, m_pkTimer->GetTime());
        StartTimes kC(*m_pkTimer, m_pkTimer->GetTime());
        pkA->AddAnimationObserver(&kA);
        pkB->AddAnimationObserver(&kB);
        pkC->AddAnimationObserver(&kC);
        pkChain->StartAnimation();
        RunFor(500, 10);
        if (rkCase.bRemoveC)
        {
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiC)));
        }
        RunFor(1500, 10);
        EXPECT_EQ(kA.m_kTimes, rkCase.kA);
        EXPECT_EQ(kB.m_kTimes, rkCase.kB);
        EXPECT_EQ(kC.m_kTimes, rkCase.kC);
        Animations().RemoveAllAnimationChains();
    }
}

// A cyclic serial chain runs A, B and C, 100 ms each, each its offset after
// the previous one has ended: offsets 0, 200 and 500 start A at 0, B at 300 and
// C at 900 ms. C goes at 950 ms while it runs: removed by its ID through the
// handler, deleted, or deleted with its object. Its end there ends the round,
// as its finish would: A starts its offset after it (at 950 ms), B 200 ms after
// A has ended (1250 ms), and B, the last entry now, brings A round when it
// finishes: rounds of 400 ms. With A's offset 100, A waits 100 ms after each
// end: A at 100, B at 400, C at 1000, C goes at 1050, then A at 1150 and B at
// 1450 ms in rounds of 500 ms. C goes at 600 ms instead, while the chain waits
// for it: the wait ends the round when C was due (900 ms, with A's offset 100
// at 1000 ms), and A starts then, as the entry after a middle one that went
// while it was awaited starts when that one was due.
TEST_F(ChainTest, ACyclicSerialChainWhoseLastEntryGoesComesRound)
{
    enum Road
    {
        REMOVED_BY_ID,
        DELETED,
        OBJECT_DELETED
    };
    const struct
    {
        const char* pcName;
        Road eRoad;
        unsigned int uiFirstOffset;
        unsigned int uiRemoval;
        unsigned int uiRound;
        std::vector<unsigned int> kA, kB, kC;
    } akCases[] = {
        {"C removed by its ID while it runs", REMOVED_BY_ID, 0, 950, 950, StartsAt(0, 950, 400, 2500),
         StartsAt(300, 1250, 400, 2500), {900}},
        {"C deleted while it runs", DELETED, 0, 950, 950, StartsAt(0, 950, 400, 2500),
         StartsAt(300, 1250, 400, 2500), {900}},
        {"C deleted with its object while it runs", OBJECT_DELETED, 0, 950, 950, StartsAt(0, 950, 400, 2500),
         StartsAt(300, 1250, 400, 2500), {900}},
        {"C removed by its ID while it runs, A's offset 100", REMOVED_BY_ID, 100, 1050, 1050,
         StartsAt(100, 1150, 500, 2500), StartsAt(400, 1450, 500, 2500), {1000}},
        {"C removed by its ID while awaited", REMOVED_BY_ID, 0, 600, 900, StartsAt(0, 900, 400, 2500),
         StartsAt(300, 1200, 400, 2500), {}},
        {"C deleted while awaited", DELETED, 0, 600, 900, StartsAt(0, 900, 400, 2500),
         StartsAt(300, 1200, 400, 2500), {}},
        {"C deleted with its object while awaited", OBJECT_DELETED, 0, 600, 900, StartsAt(0, 900, 400, 2500),
         StartsAt(300, 1200, 400, 2500), {}},
        {"C removed by its ID while awaited, A's offset 100", REMOVED_BY_ID, 100, 600, 1000,
         StartsAt(100, 1000, 500, 2500), StartsAt(400, 1300, 500, 2500), {}},
    };
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIObject* pkCObject = new kerneltest::RecObject("C", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkA = Move(100);
        CGUIAnimationMove* pkB = Move(100);
        CGUIAnimationMove* pkC = Move(100, pkCObject);
        const unsigned int uiC = pkC->GetID();
        CGUIAnimationChain* pkChain = Chain(CGUIAnimationChain::CHAINED_ANIMATION, true,
                                            {{pkA, rkCase.uiFirstOffset}, {pkB, 200}, {pkC, 500}});
        const unsigned int uiOrigin = m_pkTimer->GetTime();
        StartTimes kA(*m_pkTimer, uiOrigin);
        StartTimes kB(*m_pkTimer, uiOrigin);
        StartTimes kC(*m_pkTimer, uiOrigin);
        pkA->AddAnimationObserver(&kA);
        pkB->AddAnimationObserver(&kB);
        pkC->AddAnimationObserver(&kC);
        pkChain->StartAnimation();
        RunFor(rkCase.uiRemoval, 10);
        ASSERT_EQ(pkC->IsAnimating(), rkCase.uiRound == rkCase.uiRemoval);
        switch (rkCase.eRoad)
        {
        case REMOVED_BY_ID:
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiC)));
            break;
        case DELETED:
            delete pkC;
            break;
        case OBJECT_DELETED:
            delete pkCObject;
            pkCObject = nullptr;
            break;
        }
        EXPECT_EQ(Animations().GetAnimation(uiC), nullptr);
        RunFor(rkCase.uiRound - rkCase.uiRemoval, 10);
        EXPECT_EQ(pkChain->GetStartTime(), uiOrigin + rkCase.uiRound) << "a cyclic restart";
        RunFor(2500 - rkCase.uiRound, 10);
        EXPECT_EQ(kA.m_kTimes, rkCase.kA);
        EXPECT_EQ(kB.m_kTimes, rkCase.kB);
        EXPECT_EQ(kC.m_kTimes, rkCase.kC);
        EXPECT_TRUE(pkChain->IsAnimating());
        delete pkCObject;
        Animations().RemoveAllAnimationChains();
    }
}

// A serial chain of A, B and C as above (offsets 0, 200 and 500, 100 ms each;
// A and C on one object, B on another) that loses entries otherwise. Not
// cyclic, C removed while it runs: the chain ends as one that ran to its end.
// Cyclic, B removed while it runs: C starts 500 ms after B's end (850 ms), and
// A and C go on cycling. Cyclic, all entries gone at 950 ms (with their
// objects, or by their IDs): the chain stops. Cyclic, stopped while C runs and
// C removed afterwards: the chain stays stopped. Cyclic or not, stopped while
// B runs (350 ms) or while the chain waits for C (450 ms), and B then removed
// by its ID, deleted, or deleted with its object: the chain stays stopped, and
// C does not start 500 ms after B went. A chain that stopped holds no timer
// callback, and one with entries left starts again from its first entry, at
// the times of a chain of the entries left (in the 600 ms after that start).
TEST_F(ChainTest, ASerialChainThatLosesEntriesGoesOnOrStopsCleanly)
{
    enum Loss
    {
        C_BY_ID,
        B_BY_ID,
        ALL_WITH_OBJECT,
        ALL_BY_ID,
        STOPPED_THEN_C_BY_ID,
        STOPPED_THEN_B_BY_ID,
        STOPPED_THEN_B_DELETED,
        STOPPED_THEN_B_WITH_OBJECT
    };
    const struct
    {
        const char* pcName;
        bool bCyclic;
        Loss eLoss;
        unsigned int uiAt;
        std::vector<unsigned int> kA, kB, kC;
        bool bRuns;
        // After a later start, from that start on.
        std::vector<unsigned int> kAAgain, kBAgain, kCAgain;
    } akCases[] = {
        {"not cyclic, C removed by its ID while it runs", false, C_BY_ID, 950, {0}, {300}, {900}, false, {0}, {300},
         {}},
        {"cyclic, B removed by its ID while it runs", true, B_BY_ID, 350, StartsAt(0, 950, 700, 2500), {300},
         StartsAt(850, 1550, 700, 2500), true, {}, {}, {}},
        {"cyclic, all deleted with their objects", true, ALL_WITH_OBJECT, 950, {0}, {300}, {900}, false, {}, {}, {}},
        {"cyclic, all removed by their IDs", true, ALL_BY_ID, 950, {0}, {300}, {900}, false, {}, {}, {}},
        {"cyclic, stopped while C runs, then C removed by its ID", true, STOPPED_THEN_C_BY_ID, 950, {0}, {300},
         {900}, false, {0, 400}, {300}, {}},
        {"not cyclic, stopped while B runs, then B removed by its ID", false, STOPPED_THEN_B_BY_ID, 350, {0}, {300},
         {}, false, {0}, {}, {600}},
        {"not cyclic, stopped while B runs, then B deleted", false, STOPPED_THEN_B_DELETED, 350, {0}, {300}, {},
         false, {0}, {}, {600}},
        {"not cyclic, stopped while B runs, then B deleted with its object", false, STOPPED_THEN_B_WITH_OBJECT, 350,
         {0}, {300}, {}, false, {0}, {}, {600}},
        {"cyclic, stopped while B runs, then B removed by its ID", true, STOPPED_THEN_B_BY_ID, 350, {0}, {300}, {},
         false, {0}, {}, {600}},
        {"cyclic, stopped while B runs, then B deleted", true, STOPPED_THEN_B_DELETED, 350, {0}, {300}, {}, false,
         {0}, {}, {600}},
        {"cyclic, stopped while B runs, then B deleted with its object", true, STOPPED_THEN_B_WITH_OBJECT, 350, {0},
         {300}, {}, false, {0}, {}, {600}},
        {"not cyclic, stopped while C is awaited, then B removed by its ID", false, STOPPED_THEN_B_BY_ID, 450, {0},
         {300}, {}, false, {0}, {}, {600}},
        {"cyclic, stopped while C is awaited, then B deleted with its object", true, STOPPED_THEN_B_WITH_OBJECT, 450,
         {0}, {300}, {}, false, {0}, {}, {600}},
    };
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_REMOVE);
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIObject* pkObject = new kerneltest::RecObject("AC", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIObject* pkBObject = new kerneltest::RecObject("B", m_kJournal, m_pkRoot, 0, 0, 10, 10);
        CGUIAnimationMove* pkA = Move(100, pkObject);
        CGUIAnimationMove* pkB = Move(100, pkBObject);
        CGUIAnimationMove* pkC = Move(100, pkObject);
        const unsigned int auiIDs[] = {pkA->GetID(), pkB->GetID(), pkC->GetID()};
        CGUIAnimationChain* pkChain =
            Chain(CGUIAnimationChain::CHAINED_ANIMATION, rkCase.bCyclic, {{pkA, 0}, {pkB, 200}, {pkC, 500}});
        const unsigned int uiOrigin = m_pkTimer->GetTime();
        StartTimes kA(*m_pkTimer, uiOrigin);
        StartTimes kB(*m_pkTimer, uiOrigin);
        StartTimes kC(*m_pkTimer, uiOrigin);
        pkA->AddAnimationObserver(&kA);
        pkB->AddAnimationObserver(&kB);
        pkC->AddAnimationObserver(&kC);
        pkChain->StartAnimation();
        RunFor(rkCase.uiAt, 10);
        auto fnRemove = [&](unsigned int uiID) {
            EXPECT_TRUE(Animations().RemoveAnimation(Animations().GetAnimation(uiID)));
        };
        switch (rkCase.eLoss)
        {
        case C_BY_ID:
            ASSERT_TRUE(pkC->IsAnimating());
            fnRemove(auiIDs[2]);
            break;
        case B_BY_ID:
            ASSERT_TRUE(pkB->IsAnimating());
            fnRemove(auiIDs[1]);
            break;
        case ALL_WITH_OBJECT:
            ASSERT_TRUE(pkC->IsAnimating());
            delete pkObject;
            pkObject = nullptr;
            delete pkBObject;
            pkBObject = nullptr;
            break;
        case ALL_BY_ID:
            ASSERT_TRUE(pkC->IsAnimating());
            for (const unsigned int uiID : auiIDs)
            {
                fnRemove(uiID);
            }
            break;
        case STOPPED_THEN_C_BY_ID:
            ASSERT_TRUE(pkC->IsAnimating());
            pkChain->StopAnimation();
            fnRemove(auiIDs[2]);
            break;
        case STOPPED_THEN_B_BY_ID:
        case STOPPED_THEN_B_DELETED:
        case STOPPED_THEN_B_WITH_OBJECT:
            ASSERT_EQ(pkB->IsAnimating(), rkCase.uiAt < 400);
            ASSERT_TRUE(pkChain->IsAnimating());
            pkChain->StopAnimation();
            ASSERT_FALSE(pkChain->IsAnimating());
            if (rkCase.eLoss == STOPPED_THEN_B_BY_ID)
            {
                fnRemove(auiIDs[1]);
            }
            else if (rkCase.eLoss == STOPPED_THEN_B_DELETED)
            {
                delete pkB;
            }
            else
            {
                delete pkBObject;
                pkBObject = nullptr;
            }
            EXPECT_EQ(Animations().GetAnimation(auiIDs[1]), nullptr);
            break;
        }
        RunFor(2500 - rkCase.uiAt, 10);
        EXPECT_EQ(kA.m_kTimes, rkCase.kA);
        EXPECT_EQ(kB.m_kTimes, rkCase.kB);
        EXPECT_EQ(kC.m_kTimes, rkCase.kC);
        EXPECT_EQ(pkChain->IsAnimating(), rkCase.bRuns);
        if (!rkCase.bRuns)
        {
            EXPECT_EQ(Timer().GetIdleTime(), 1000u) << "no callback left";
            m_kLog.Clear();
            pkChain->StartAnimation();
            if (pkChain->GetAnimations().IsEmpty())
            {
                EXPECT_TRUE(m_kLog.Contains("WARNING: no animations contained in AnimationChain.\n")) << m_kLog.All();
                EXPECT_FALSE(pkChain->IsAnimating()) << "a start runs nothing";
            }
            else
            {
                for (StartTimes* pkTimes : {&kA, &kB, &kC})
                {
                    pkTimes->m_kTimes.clear();
                    pkTimes->m_uiOrigin = m_pkTimer->GetTime();
                }
                pkChain->StartAnimation();
                RunFor(600, 10);
                EXPECT_EQ(kA.m_kTimes, rkCase.kAAgain) << "started again from its first entry";
                EXPECT_EQ(kB.m_kTimes, rkCase.kBAgain);
                EXPECT_EQ(kC.m_kTimes, rkCase.kCAgain);
            }
        }
        delete pkObject;
        delete pkBObject;
        Animations().RemoveAllAnimationChains();
    }
}

// A chain runs a move and then a move in of one hidden object; the move in
// comes after the move in the handler's list and holds the object by pointer
// or names it by ID. The object, or its dialog, is destroyed while the move
// runs: the move's stop reaches the chain, which would start the move in and
// have it show the dying object. Nothing shows it: its behaviour hears of no
// show, and the move in goes with the object (or stays stopped).
TEST_F(ChainTest, NothingTheDestructionOfAnObjectSetsOffShowsItOrMovesIt)
{
    for (const bool bByID : {false, true})
    {
        for (const Destruction& rkWay : akDestructions)
        {
            SCOPED_TRACE(std::string(rkWay.pcName) + (bByID ? ", the move in naming it by ID" : ""));
            Animations().SetDeletionPolicy(rkWay.ePolicy);
            CGUICompositeObject* pkDialog = new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400,
                                                                         400, static_cast<ObjectHandle_t>(20));
            kerneltest::RecObject* pkObject = new kerneltest::RecObject(
                "Object", m_kJournal, pkDialog, 30, 40, 10, 10, static_cast<ObjectHandle_t>(7));
            new kerneltest::RecBehaviour("Behaviour", m_kJournal, pkObject);
            pkObject->SetInvisible(true);
            CGUIAnimationMove* pkMove = Move(100, pkObject);
            CGUIAnimationMoveInOut* pkMoveIn =
                new CGUIAnimationMoveInOut(bByID ? nullptr : pkObject, CGUIAnimationMoveInOut::MOVE_TOP,
                                           CGUIEasing::EASE_NONE, CGUIEasing::EASE_LINEAR, false, 100, 10);
            if (bByID)
            {
                pkMoveIn->SetAnimatedObjectID(static_cast<ObjectHandle_t>(7));
            }
            const unsigned int uiMoveInID = pkMoveIn->GetID();
            Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{pkMove, 0}, {pkMoveIn, 0}})->StartAnimation();
            RunFor(50, 10);
            ASSERT_TRUE(pkMove->IsAnimating());
            m_kJournal.clear();

            if (rkWay.bWithDialog)
            {
                delete pkDialog;
            }
            else
            {
                delete pkObject;
            }
            for (const std::string& rkEntry : m_kJournal)
            {
                EXPECT_EQ(rkEntry.find("Behaviour.On"), (rkEntry == "Behaviour.OnDelete") ? 0u : std::string::npos)
                    << rkEntry;
            }
            CGUIAnimation* pkLeft = Animations().GetAnimation(uiMoveInID);
            EXPECT_EQ(pkLeft != nullptr, rkWay.ePolicy == CGUIAnimationHandler::DP_STOP);
            if (pkLeft != nullptr)
            {
                EXPECT_FALSE(pkLeft->IsAnimating());
                EXPECT_EQ(pkLeft->GetAnimatedObject(), nullptr);
            }
            RunFor(200, 10);
            if (!rkWay.bWithDialog)
            {
                delete pkDialog;
            }
            Animations().RemoveAllAnimationChains();
            Animations().RemoveAllAnimations();
        }
    }
}

// A dialog is deleted: its first child dies first, while a move of it runs in
// two chains. One chain goes on to a move in of the dialog's second child, the
// other to a move in of the dialog itself, both hidden. Every object of the
// dialog is being destroyed from the start of the dialog's destruction:
// nothing shows them, and the move ins do not start.
TEST_F(ChainTest, NothingADialogsDestructionSetsOffStartsAnAnimationOfAnObjectOfTheDialog)
{
    kerneltest::RecComposite* pkDialog =
        new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400, 400, static_cast<ObjectHandle_t>(20));
    kerneltest::RecObject* pkFirst = new kerneltest::RecObject("First", m_kJournal, pkDialog, 0, 0, 10, 10);
    kerneltest::RecObject* pkSecond = new kerneltest::RecObject("Second", m_kJournal, pkDialog, 50, 50, 10, 10);
    new kerneltest::RecBehaviour("SecondBehaviour", m_kJournal, pkSecond);
    new kerneltest::RecBehaviour("DialogBehaviour", m_kJournal, pkDialog);
    pkSecond->SetInvisible(true);
    pkDialog->SetInvisible(true);
    CGUIAnimationMoveInOut* pkShowSecond = new CGUIAnimationMoveInOut(
        pkSecond, CGUIAnimationMoveInOut::MOVE_TOP, CGUIEasing::EASE_NONE, CGUIEasing::EASE_LINEAR, false, 100, 10);
    CGUIAnimationMoveInOut* pkShowDialog = new CGUIAnimationMoveInOut(
        pkDialog, CGUIAnimationMoveInOut::MOVE_TOP, CGUIEasing::EASE_NONE, CGUIEasing::EASE_LINEAR, false, 100, 10);
    Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{Move(100, pkFirst), 0}, {pkShowSecond, 0}})
        ->StartAnimation();
    Chain(CGUIAnimationChain::CHAINED_ANIMATION, false, {{Move(100, pkFirst), 0}, {pkShowDialog, 0}})
        ->StartAnimation();
    RunFor(50, 10);
    m_kJournal.clear();

    delete pkDialog;
    for (const std::string& rkEntry : m_kJournal)
    {
        EXPECT_EQ(rkEntry.find("Behaviour.OnShow"), std::string::npos) << rkEntry;
    }
    for (CGUIAnimationHandler::AnimationList::Iterator kIter = Animations().GetAnimations().GetBegin();
         kIter.IsValid(); ++kIter)
    {
        EXPECT_FALSE((*kIter)->IsAnimating());
    }
    RunFor(200, 10);
}

// Reading a move in shows its object. The object's handler, told of the show,
// deletes the object or its dialog, and the removing policy deletes the move in
// being read with it: the file gives no such animation, reads on, and its chain
// holds only what is left.
TEST_F(ChainTest, AMoveInWhoseReadingShowDeletesItsObjectIsNotRead)
{
    AddFile("Anim.xml", [](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Animations", 1).Int("AnimationCount", 2);
        for (const int iID : {7, 8})
        {
            rkB.CommentTag("GUIAnimationMoveInOut").Int("AnimationClassID", -3).ClassVersion(3);
            rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", iID).Int("StepTime", 10);
            rkB.Int("Duration", 100).Int("AnimatedObject", (iID == 7) ? 5 : 3).Bool("DeleteAfterFinish", false);
            rkB.CommentTag("/GUIAnimation");
            rkB.CommentTag("GUIAnimationMoveInOut");
            rkB.CommentTag("EasingX").Int("EasingType", 1).CommentTag("/EasingX");
            rkB.CommentTag("EasingY").Int("EasingType", 0).CommentTag("/EasingY");
            rkB.Int("Direction", 2).Bool("MoveOutOfScreen", false).CommentTag("/GUIAnimationMoveInOut");
            rkB.CommentTag("/GUIAnimationMoveInOut");
        }
        rkB.Int("AnimationChainCount", 1);
        rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", 4);
        rkB.Bool("CyclicAnimation", false).Int("NofAnimations", 2);
        rkB.CommentTag("Animation").Int("AnimationID", 7).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("Animation").Int("AnimationID", 8).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
    });
    Serve();
    for (const bool bDialog : {false, true})
    {
        SCOPED_TRACE(bDialog ? "its dialog deleted" : "the object deleted");
        CGUIObject* pkDialog = new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400, 400);
        CGUIObject* pkObject = new kerneltest::RecObject("X", m_kJournal, static_cast<CGUICompositeObject*>(pkDialog),
                                                         20, 20, 10, 10, static_cast<ObjectHandle_t>(5));
        pkObject->SetInvisible(true);
        kerneltest::RecBehaviour* pkBehaviour = new kerneltest::RecBehaviour("XBehaviour", m_kJournal, pkObject);
        CGUIObject** ppkDoomed = bDialog ? &pkDialog : &pkObject;
        pkBehaviour->m_kRec.m_kActions["OnShow"] = [ppkDoomed]() {
            delete *ppkDoomed;
            *ppkDoomed = nullptr;
        };
        EXPECT_TRUE(Animations().ReadAnimationsFromFile(Vok_String("Anim.xml")));
        EXPECT_EQ(*ppkDoomed, nullptr) << "the reading's show deleted it";
        EXPECT_EQ(Animations().GetAnimation(7), nullptr);
        ASSERT_NE(Animations().GetAnimation(8), nullptr) << "the file reads on";
        CGUIAnimationChain* pkChain = Animations().GetAnimationChain(4);
        ASSERT_NE(pkChain, nullptr);
        EXPECT_EQ(pkChain->GetAnimations().GetQuantity(), 1u);
        pkChain->StartAnimation();
        RunFor(200, 10);
        EXPECT_FLOAT_EQ(m_pkObject->GetRelXPos(), 0.0f) << "the move in of object 3 came back to its place";
        if (!bDialog)
        {
            delete pkDialog;
        }
        Animations().RemoveAllAnimationChains();
        Animations().RemoveAllAnimations();
    }
}

TEST_F(ChainTest, AnEmptyChainWarnsAndDoesNothing)
{
    CGUIAnimationChain* pkChain = new CGUIAnimationChain();
    pkChain->StartAnimation();
    EXPECT_TRUE(m_kLog.Contains("WARNING: no animations contained in AnimationChain.\n")) << m_kLog.All();
    EXPECT_FALSE(pkChain->IsAnimating());
}

TEST_F(ChainTest, ChainRecordsSkipUnknownAnimationsAndFallBackToChainedForBadTypes)
{
    AddFile("Anim.xml", [](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
        rkB.CommentTag("GUIAnimationMove").Int("AnimationClassID", -1).ClassVersion(3);
        rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 7).Int("StepTime", 10);
        rkB.Int("Duration", 100).Int("AnimatedObject", 3).Bool("DeleteAfterFinish", false);
        rkB.CommentTag("/GUIAnimation");
        rkB.CommentTag("GUIAnimationMove");
        rkB.CommentTag("XPosition").Int("EasingType", 1).Float("StartPos", 0).Float("TargetPos", 100);
        rkB.CommentTag("/XPosition");
        rkB.CommentTag("YPosition").Int("EasingType", 0).Float("StartPos", 0).Float("TargetPos", 0);
        rkB.CommentTag("/YPosition");
        rkB.CommentTag("/GUIAnimationMove").CommentTag("/GUIAnimationMove");
        rkB.Int("AnimationChainCount", 1);
        rkB.CommentTag("AnimationChain").ClassVersion(1).Int("ChainType", 5).Int("AnimationChainID", 4);
        rkB.Int("NofAnimations", 2);
        rkB.CommentTag("Animation").Int("AnimationID", 99).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("Animation").Int("AnimationID", 7).Int("AnimationOffset", 30).CommentTag("/Animation");
        rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
    });
    Serve();
    EXPECT_TRUE(Animations().ReadAnimationsFromFile(Vok_String("Anim.xml")));
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIAnimationChain::ReadFromStream: Read invalid chain type. Using "
                                "CHAINED_ANIMATION as default"))
        << m_kLog.All();
    CGUIAnimationChain* pkChain = Animations().GetAnimationChain(4);
    ASSERT_NE(pkChain, nullptr);
    EXPECT_EQ(pkChain->GetChainType(), CGUIAnimationChain::CHAINED_ANIMATION);
    EXPECT_FALSE(pkChain->GetCyclicAnimation()) << "version 1 has no cyclic flag";
    ASSERT_EQ(pkChain->GetAnimations().GetQuantity(), 1u) << "ID 99 names no animation";
    EXPECT_EQ((*pkChain->GetAnimations().GetBegin()).m_uiOffset, 30u);
}

} // namespace
