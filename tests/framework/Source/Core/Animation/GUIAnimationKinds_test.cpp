// The animation kinds, read from an animations file and run on the manual
// clock: the object's state at chosen times after the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../Command/DynamicsFixture.h"
#include "GUIAnimation.h"
#include "GUIAnimationBlinking.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationMoveInOut.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUILoadAnimationsCmd.h"

namespace
{

// A Part writes one piece of an animations file into a StreamBuilder. Cases, Record and Load nest
// Parts, so each kind supplies only its own fields and the surrounding file and base part are
// written once.
typedef std::function<void(zvtest::StreamBuilder&)> Part;

// One animation record (ID 5, object 3, 1000 ms, stepped every 10 ms): the
// kind's element name, class ID and version, the base part, then its own
// fields.
void Record(zvtest::StreamBuilder& rkB, const std::string& kElement, int iClassID, int iVersion, const Part& fnOwn,
            int iDuration = 1000)
{
    // The record is written in a fixed order: opening tag, class ID, the kind's version, then the
    // base GUIAnimation part with its own class version 2, then fnOwn's fields, then the closing
    // tag. ID 5 and object 3 written here are what the tests look up with GetAnimation(5) and hand
    // to each RecObject as its handle.
    rkB.CommentTag(kElement).Int("AnimationClassID", iClassID).ClassVersion(iVersion);
    rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 5).Int("StepTime", 10);
    // The default 1000 ms duration is why the state tables end at 1000. DeleteAfterFinish is
    // written false for every record built through Record.
    rkB.Int("Duration", iDuration).Int("AnimatedObject", 3).Bool("DeleteAfterFinish", false);
    rkB.CommentTag("/GUIAnimation");
    fnOwn(rkB);
    rkB.CommentTag("/" + kElement);
}

// Writes one easing block: the easing type, then the start and target under the given names. Move
// axes use the StartPos/TargetPos defaults; size axes pass StartValue/TargetValue.
void Axis(zvtest::StreamBuilder& rkB, const char* pcTag, int iEasing, float vStart, float vTarget,
          const char* pcStart = "StartPos", const char* pcTarget = "TargetPos")
{
    rkB.CommentTag(pcTag).Int("EasingType", iEasing).Float(pcStart, vStart).Float(pcTarget, vTarget);
    rkB.CommentTag(std::string("/") + pcTag);
}

// Expected state of object 3 at a time counted from StartAnimation, not from the previous state.
struct State
{
    unsigned int uiTime; // ms after the start
    float vX, vY, vWidth, vHeight;
    bool bVisible;
    int iAlpha;
};

// One loaded record, the geometry of the object it animates, and the states to check. The states
// must come in increasing time: the loop subtracts the previous time as unsigned, so a smaller
// time would wrap to a huge step.
struct Case
{
    const char* pcName;
    // The object is built with handle 3, matching the AnimatedObject 3 that Record writes.
    float avObject[4]; // x, y, width, height of object 3
    Part fnRecord;
    std::vector<State> akStates;
};

class AnimationKindsTest : public dynamicstest::DynamicsTest
{
protected:
    // The handler is fetched from the component manager on every call, not cached. Tests delete it
    // at shutdown or in TearDown and then reach it again, so a kept reference would dangle.
    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
    // Reads the animations file written by fnBody into the handler (each
    // file of a test under a name of its own).
    void Load(const Part& fnBody)
    {
        // The counter gives each load in one fixture a distinct name (Anims1, Anims2, ...). The
        // looping tests load many files in a single test.
        const std::string kName = "Anims" + std::to_string(++m_iFiles);
        AddFile(kName, fnBody);
        // The file is added and served before the handler reads it by name.
        Serve();
        Animations().ReadAnimationsFromFile(Vok_String(kName.c_str()));
    }

    // Starts at zero for each fixture instance, so the first file of a test is Anims1.
    int m_iFiles = 0;
};

TEST_F(AnimationKindsTest, EachKindSetsItsAttributesWithItsEasingAtTheTimesGiven)
{
    // Copied into plain ints so the record lambdas can capture them by value with [=].
    const int LINEAR = CGUIEasing::EASE_LINEAR;
    const int NONE = CGUIEasing::EASE_NONE;
    const Case akCases[] = {
        {"move (0, 0) to (100, 50), finished by a late step",
         {7, 9, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMove", -1, 3, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMove");
                 // Linear over 1000 ms: at 500 ms x = 100 * 0.5 = 50 and y = 50 * 0.5 = 25. The
                 // 1013 ms state lies past the duration and off the 10 ms step grid; the step that
                 // crosses the end leaves the exact targets 100 and 50.
                 Axis(rkC, "XPosition", LINEAR, 0, 100);
                 Axis(rkC, "YPosition", LINEAR, 0, 50);
                 rkC.CommentTag("/GUIAnimationMove");
             });
         },
         {{0, 0, 0, 10, 10, true, 255}, {500, 50, 25, 10, 10, true, 255}, {1013, 100, 50, 10, 10, true, 255}}},
        {"move without a y easing keeps y",
         {7, 9, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMove", -1, 3, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMove");
                 // Quadratic ease-in on x gives 100 * 0.5 * 0.5 = 25 at half time. With EASE_NONE,
                 // y keeps the object's own 9 rather than taking the written start 0.
                 Axis(rkC, "XPosition", CGUIEasing::EASE_IN_QUAD, 0, 100);
                 Axis(rkC, "YPosition", NONE, 0, 50);
                 rkC.CommentTag("/GUIAnimationMove");
             });
         },
         {{500, 25, 9, 10, 10, true, 255}, {1000, 100, 9, 10, 10, true, 255}}},
        {"size with a kept centre",
         {100, 0, 100, 20},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationSize", -2, 4, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationSize");
                 // Width runs 100 to 200 with the centre kept. The centre starts at 100 + 100 / 2
                 // = 150, so at 500 ms the width is 150 and x = 150 - 75 = 75; at the end x = 150
                 // - 100 = 50. Height has no easing and stays 20 despite the written 0 to 99.
                 Axis(rkC, "Width", LINEAR, 100, 200, "StartValue", "TargetValue");
                 Axis(rkC, "Height", NONE, 0, 99, "StartValue", "TargetValue");
                 rkC.Bool("KeepCenterPosition", true).CommentTag("/GUIAnimationSize");
             });
         },
         {{500, 75, 0, 150, 20, true, 255}, {1000, 50, 0, 200, 20, true, 255}}},
        {"move in from the top",
         {0, 100, 10, 40},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMoveInOut", -3, 3, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMoveInOut");
                 // No positions are written; they come from the object. Moving in from the top
                 // with a linear y, the 40-high object runs from y = -40 to its own y of 100, a
                 // span of 140. At 10 ms y = -40 + 140 * 10 / 1000 = -38.6; at 500 ms y = -40 + 70
                 // = 30.
                 rkC.CommentTag("EasingX").Int("EasingType", NONE).CommentTag("/EasingX");
                 rkC.CommentTag("EasingY").Int("EasingType", LINEAR).CommentTag("/EasingY");
                 rkC.Int("Direction", 0).Bool("MoveOutOfScreen", false).CommentTag("/GUIAnimationMoveInOut");
             });
         },
         {{10, 0, -40 + 1.4f, 10, 40, true, 255}, {500, 0, 30, 10, 40, true, 255}, {1000, 0, 100, 10, 40, true, 255}}},
        {"move out to the left hides the object at the end",
         {100, 0, 50, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMoveInOut", -3, 3, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMoveInOut");
                 // Moving out to the left, x runs from the object's 100 to -50, its width off the
                 // edge. At 500 ms x = 100 - 150 / 2 = 25. At the end the object is hidden because
                 // MoveOutOfScreen is set.
                 rkC.CommentTag("EasingX").Int("EasingType", LINEAR).CommentTag("/EasingX");
                 rkC.CommentTag("EasingY").Int("EasingType", NONE).CommentTag("/EasingY");
                 rkC.Int("Direction", 2).Bool("MoveOutOfScreen", true).CommentTag("/GUIAnimationMoveInOut");
             });
         },
         {{500, 25, 0, 50, 10, true, 255}, {1000, -50, 0, 50, 10, false, 255}}},
        {"blinking 300 on, 200 off",
         {0, 0, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationBlinking", -4, 2, [=](zvtest::StreamBuilder& rkC) {
                 // A 500 ms cycle: visible 0–300, hidden 300–500, and so on. That gives visible at
                 // 250, hidden at 350, visible at 500, hidden at 900 (800–1000), and visible again
                 // when the animation finishes at 1000.
                 rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 300).Int("OffTime", 200);
                 rkC.CommentTag("/GUIAnimationBlinking");
             });
         },
         {{250, 0, 0, 10, 10, true, 255}, {350, 0, 0, 10, 10, false, 255}, {500, 0, 0, 10, 10, true, 255},
          {900, 0, 0, 10, 10, false, 255}, {1000, 0, 0, 10, 10, true, 255}}},
        {"blinking without a cycle stays visible",
         {0, 0, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationBlinking", -4, 2, [=](zvtest::StreamBuilder& rkC) {
                 // With both phases zero there is no cycle to run, and the object stays visible
                 // from the first step to the end.
                 rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 0).Int("OffTime", 0);
                 rkC.CommentTag("/GUIAnimationBlinking");
             });
         },
         {{10, 0, 0, 10, 10, true, 255}, {20, 0, 0, 10, 10, true, 255}, {1000, 0, 0, 10, 10, true, 255}}},
        {"standard object without easings pins its start values",
         {1, 2, 3, 4},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationStdGUIObject", -5, 2, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationStdGUIObject");
                 // All five blocks are enabled with EASE_NONE. The object takes the start values
                 // (10, 20, 30, 40, alpha 128), not the 500 targets and not its own 1, 2, 3, 4,
                 // and keeps them to the end.
                 const char* const apcTags[] = {"XPosition", "YPosition", "Width", "Height", "Alpha"};
                 const float avStart[] = {10, 20, 30, 40, 128};
                 for (int i = 0; i < 5; ++i)
                 {
                     rkC.CommentTag(apcTags[i]).Bool("Enabled", true).Int("EasingType", NONE);
                     rkC.Float("StartValue", avStart[i]).Float("TargetValue", 500);
                     rkC.CommentTag(std::string("/") + apcTags[i]);
                 }
                 rkC.CommentTag("/GUIAnimationStdGUIObject");
             });
         },
         {{10, 10, 20, 30, 40, true, 128}, {1000, 10, 20, 30, 40, true, 128}}},
        {"attribute alpha through the low 8 bits",
         {0, 0, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationAttribute", -6, 1, [=](zvtest::StreamBuilder& rkC) {
                 // Linear 0 to 300, kept in the low 8 bits. At 500 ms the value is 150; at 990 ms
                 // it is 297, and 297 - 256 = 41; at 1000 ms it is 300, and 300 - 256 = 44.
                 rkC.CommentTag("GUIAnimationAttribute").Int("TargetAttribute", 4).Int("EasingType", LINEAR);
                 rkC.Float("StartValue", 0).Float("TargetValue", 300).CommentTag("/GUIAnimationAttribute");
             });
         },
         {{500, 0, 0, 10, 10, true, 150}, {990, 0, 0, 10, 10, true, 41}, {1000, 0, 0, 10, 10, true, 44}}},
        {"attribute alpha toward a target far beyond any integer",
         {0, 0, 10, 10},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationAttribute", -6, 1, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationAttribute").Int("TargetAttribute", 4).Int("EasingType", LINEAR);
                 // Already at 10 ms the linear value is 1e30 * 10 / 1000 = 1e28, and the expected
                 // alpha is 255, at 10 ms and at the end.
                 rkC.Float("StartValue", 0).Float("TargetValue", 1e30f).CommentTag("/GUIAnimationAttribute");
             });
         },
         {{10, 0, 0, 10, 10, true, 255}, {1000, 0, 0, 10, 10, true, 255}}},
        {"standard object from far beyond to far below every range",
         {1, 2, 3, 4},
         [=](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationStdGUIObject", -5, 2, [=](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationStdGUIObject");
                 const char* const apcTags[] = {"XPosition", "YPosition", "Width", "Height", "Alpha"};
                 for (int i = 0; i < 5; ++i)
                 {
                     rkC.CommentTag(apcTags[i]).Bool("Enabled", true).Int("EasingType", LINEAR);
                     // Every block runs linearly from 1e30 to -1e30. At the end the four float
                     // attributes read -1e30 and alpha reads 0.
                     rkC.Float("StartValue", 1e30f).Float("TargetValue", -1e30f);
                     rkC.CommentTag(std::string("/") + apcTags[i]);
                 }
                 rkC.CommentTag("/GUIAnimationStdGUIObject");
             });
         },
         {{1000, -1e30f, -1e30f, -1e30f, -1e30f, true, 0}}},
    };
    // Each case builds its own object, loads one file, starts animation 5, walks the states, then
    // deletes the object before the next case.
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        kerneltest::RecObject* pkObject =
            new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, rkCase.avObject[0], rkCase.avObject[1],
                                      rkCase.avObject[2], rkCase.avObject[3], static_cast<ObjectHandle_t>(3));
        // File layout: header, an animation count of 1, the case's record, and a chain count of 0
        // with the closing tag.
        Load([&](zvtest::StreamBuilder& rkB) {
            rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
            rkCase.fnRecord(rkB);
            rkB.Int("AnimationChainCount", 0).CommentTag("/Animations");
        });
        CGUIAnimation* pkAnimation = Animations().GetAnimation(5);
        // The fixture log is printed so a failed load shows what the reader reported.
        ASSERT_NE(pkAnimation, nullptr) << m_kLog.All();
        pkAnimation->StartAnimation();
        unsigned int uiNow = 0;
        for (const State& rkState : rkCase.akStates)
        {
            SCOPED_TRACE(rkState.uiTime);
            // State times are cumulative, so only the gap since the previous state is passed.
            Pass(rkState.uiTime - uiNow);
            uiNow = rkState.uiTime;
            EXPECT_FLOAT_EQ(pkObject->GetRelXPos(), rkState.vX);
            EXPECT_FLOAT_EQ(pkObject->GetRelYPos(), rkState.vY);
            EXPECT_FLOAT_EQ(pkObject->GetWidth(), rkState.vWidth);
            EXPECT_FLOAT_EQ(pkObject->GetHeight(), rkState.vHeight);
            EXPECT_EQ(!pkObject->IsInvisible(), rkState.bVisible);
            EXPECT_EQ(pkObject->GetAlpha(), rkState.iAlpha);
        }
        // Every case's last state is at or past the 1000 ms duration.
        EXPECT_FALSE(pkAnimation->IsAnimating()) << "finished after its duration";
        delete pkObject;
        // Deleting the object also removes animation 5 from the handler, which lets the next case
        // load a fresh record under the same ID.
        EXPECT_EQ(Animations().GetAnimation(5), nullptr) << "gone with its object";
    }
}

TEST_F(AnimationKindsTest, AStoppedBlinkingShowsTheObject)
{
    kerneltest::RecObject* pkObject =
        new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(3));
    Load([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
        Record(rkB, "GUIAnimationBlinking", -4, 2, [](zvtest::StreamBuilder& rkC) {
            rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 300).Int("OffTime", 200);
            rkC.CommentTag("/GUIAnimationBlinking");
        });
        rkB.Int("AnimationChainCount", 0).CommentTag("/Animations");
    });
    CGUIAnimation* pkBlink = Animations().GetAnimation(5);
    ASSERT_NE(pkBlink, nullptr);
    pkBlink->StartAnimation();
    // 350 ms falls in the off phase (300–500), so the object is hidden before the stop.
    Pass(350);
    ASSERT_TRUE(pkObject->IsInvisible());
    pkBlink->StopAnimation();
    EXPECT_FALSE(pkObject->IsInvisible());
}

TEST_F(AnimationKindsTest, ATriggerInAChainQueuesItsCommandOnceAndTheChainGoesOnInTheSameStep)
{
    new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 0, 0, 10, 10, static_cast<ObjectHandle_t>(3));
    Load([](zvtest::StreamBuilder& rkB) {
        rkB.FileHeader("Animations", 1).Int("AnimationCount", 2);
        // The trigger record is written by hand, not through Record, because its base part
        // differs: ID 1, duration 0 and object 0.
        rkB.CommentTag("GUIAnimationTrigger").Int("AnimationClassID", -7).ClassVersion(2);
        rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 1).Int("StepTime", 10);
        rkB.Int("Duration", 0).Int("AnimatedObject", 0).Bool("DeleteAfterFinish", false);
        rkB.CommentTag("/GUIAnimation").CommentTag("GUIAnimationTrigger");
        // The command record is nested inside the trigger's own element, with its base part
        // written by BasePart.
        rkB.CommentTag("GUICallAPICmd").Int("CommandClassID", -11).ClassVersion(1);
        rkB.String("ApplicationAPI", "Hit").String("Parameter", "");
        dynamicstest::BasePart(rkB);
        rkB.CommentTag("/GUICallAPICmd");
        rkB.CommentTag("/GUIAnimationTrigger").CommentTag("/GUIAnimationTrigger");
        Record(rkB, "GUIAnimationBlinking", -4, 2, [](zvtest::StreamBuilder& rkC) {
            rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 300).Int("OffTime", 200);
            rkC.CommentTag("/GUIAnimationBlinking");
        });
        rkB.Int("AnimationChainCount", 1);
        // Chain 2 is non-cyclic and holds the trigger (ID 1) and the blinking animation (ID 5),
        // both at offset 0.
        rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", 2);
        rkB.Bool("CyclicAnimation", false).Int("NofAnimations", 2);
        rkB.CommentTag("Animation").Int("AnimationID", 1).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("Animation").Int("AnimationID", 5).Int("AnimationOffset", 0).CommentTag("/Animation");
        rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
    });
    ASSERT_NE(Animations().GetAnimationChain(2), nullptr) << m_kLog.All();
    Animations().StartAnimationChain(2);
    // Cleared so that only journal entries from the steps below are counted.
    m_kJournal.clear();
    Pass(10);
    // After a single 10 ms step the trigger has finished and the blinking animation after it is
    // already running.
    EXPECT_TRUE(Animations().GetAnimation(5)->IsAnimating()) << "started in the trigger's step";
    EXPECT_FALSE(Animations().GetAnimation(1)->IsAnimating());
    // Two further steps give a second queuing of the command the chance to show up; the check
    // below expects exactly one call.
    Pass(10);
    Pass(10);
    kerneltest::Journal kCalls;
    for (const std::string& rkEntry : m_kJournal)
    {
        // rfind with position 0 is a prefix test: it keeps only entries that start with "API ".
        if (rkEntry.rfind("API ", 0) == 0)
        {
            kCalls.push_back(rkEntry);
        }
    }
    EXPECT_EQ(kCalls, kerneltest::Journal({"API Hit()"}));
}

// A running animation that is deleted stops as its own kind, whichever way it
// goes: through the handler, with its chain, by a load-animations command that
// deletes what exists, or with the handler at shutdown. When it goes with its
// object, its kind touches nothing of the dying object (the object's behaviour
// is not told of a show or hide), but a trigger still queues its command.
TEST_F(AnimationKindsTest, ADeletedRunningAnimationLeavesItsObjectAsItsKindStops)
{
    // One animation kind: how it is written, how it is run before the deletion, and what the
    // deletion should leave.
    struct Kind
    {
        const char* pcName;
        Part fnRecord;
        bool bHiddenAtStart;   // the object is hidden before the start
        unsigned int uiRunMs;  // time run before the deletion
        bool bVisibleBefore;   // at the deletion
        bool bVisibleAfter;
        // What the object's behaviour and the root see from the deletion on.
        kerneltest::Journal kCallsAfter;
    };
    // The blinking one is deleted at 350 ms, in its off phase. The attribute one starts hidden and
    // is still hidden at 500 ms. The move out is visible at 500 ms. The trigger runs 0 ms and must
    // still be animating.
    const Kind akKinds[] = {
        {"blinking deleted in its off phase shows the object",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationBlinking", -4, 2, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 300).Int("OffTime", 200);
                 rkC.CommentTag("/GUIAnimationBlinking");
             });
         },
         false, 350, false, true, {"Behaviour.OnShow"}},
        {"attribute on a hidden object shows it",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationAttribute", -6, 1, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationAttribute").Int("TargetAttribute", 4);
                 rkC.Int("EasingType", CGUIEasing::EASE_LINEAR).Float("StartValue", 0).Float("TargetValue", 255);
                 rkC.CommentTag("/GUIAnimationAttribute");
             });
         },
         true, 500, false, true, {"Behaviour.OnShow"}},
        {"move out hides the object",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMoveInOut", -3, 3, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMoveInOut");
                 rkC.CommentTag("EasingX").Int("EasingType", CGUIEasing::EASE_LINEAR).CommentTag("/EasingX");
                 rkC.CommentTag("EasingY").Int("EasingType", CGUIEasing::EASE_NONE).CommentTag("/EasingY");
                 rkC.Int("Direction", 2).Bool("MoveOutOfScreen", true).CommentTag("/GUIAnimationMoveInOut");
             });
         },
         false, 500, true, false, {"Behaviour.OnHide"}},
        {"trigger queues its command once",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationTrigger", -7, 2, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationTrigger");
                 rkC.CommentTag("GUICallAPICmd").Int("CommandClassID", -11).ClassVersion(1);
                 rkC.String("ApplicationAPI", "Hit").String("Parameter", "");
                 dynamicstest::BasePart(rkC);
                 rkC.CommentTag("/GUICallAPICmd").CommentTag("/GUIAnimationTrigger");
             });
         },
         false, 0, true, true, {"API Hit()"}},
    };
    // One way of deleting animation 5. bInChain makes the file also hold chain 2 around it, so
    // RemoveAnimationChain has a chain to remove.
    struct Way
    {
        const char* pcName;
        bool bInChain;
        // The object pointer is passed by reference so the "with its object" way can null it. That
        // tells the checks after the deletion not to read the object.
        std::function<void(CGUIAnimationHandler&, CGUIObject*&)> fnDelete;
    };
    const Way akWays[] = {
        {"removed from the handler", false,
         [](CGUIAnimationHandler& rkHandler, CGUIObject*&) {
             EXPECT_TRUE(rkHandler.RemoveAnimation(rkHandler.GetAnimation(5)));
         }},
        {"with its chain", true,
         [](CGUIAnimationHandler& rkHandler, CGUIObject*&) {
             EXPECT_TRUE(rkHandler.RemoveAnimationChain(rkHandler.GetAnimationChain(2)));
         }},
        {"by a load-animations command", false,
         [](CGUIAnimationHandler&, CGUIObject*&) {
             CGUILoadAnimationsCmd kLoad;
             // This way depends on the command deleting existing animations by default; the
             // assertion stops the case if that default differs.
             ASSERT_TRUE(kLoad.m_bDeleteExistingAnimations) << "the default";
             kLoad.Do();
         }},
        {"at shutdown", false, [](CGUIAnimationHandler&, CGUIObject*&) { CGUIAnimationHandler::DeleteInstance(); }},
        {"with its object", false,
         [](CGUIAnimationHandler&, CGUIObject*& rpkObject) {
             delete rpkObject;
             rpkObject = nullptr;
         }},
    };
    for (const Way& rkWay : akWays)
    {
        for (const Kind& rkKind : akKinds)
        {
            SCOPED_TRACE(std::string(rkWay.pcName) + ": " + rkKind.pcName);
            // The object sits at x 100 with width 50, so the move out has room to travel to -50.
            CGUIObject* pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 100, 0, 50, 10,
                                                             static_cast<ObjectHandle_t>(3));
            pkObject->SetInvisible(rkKind.bHiddenAtStart);
            // The behaviour records OnShow and OnHide into the journal, which is how the checks
            // see a show or hide of the object.
            new kerneltest::RecBehaviour("Behaviour", m_kJournal, pkObject);
            Load([&](zvtest::StreamBuilder& rkB) {
                rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
                rkKind.fnRecord(rkB);
                rkB.Int("AnimationChainCount", rkWay.bInChain ? 1 : 0);
                if (rkWay.bInChain)
                {
                    rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", 2);
                    rkB.Bool("CyclicAnimation", false).Int("NofAnimations", 1).CommentTag("Animation");
                    rkB.Int("AnimationID", 5).Int("AnimationOffset", 0).CommentTag("/Animation");
                    rkB.CommentTag("/AnimationChain");
                }
                rkB.CommentTag("/Animations");
            });
            CGUIAnimation* pkAnimation = Animations().GetAnimation(5);
            ASSERT_NE(pkAnimation, nullptr) << m_kLog.All();
            pkAnimation->StartAnimation();
            // The trigger runs 0 ms, so it is checked right after StartAnimation; the others
            // advance first.
            if (rkKind.uiRunMs > 0)
            {
                Pass(rkKind.uiRunMs);
            }
            ASSERT_TRUE(pkAnimation->IsAnimating());
            ASSERT_EQ(!pkObject->IsInvisible(), rkKind.bVisibleBefore);
            // Cleared so that only what the deletion and the steps after it produce is compared.
            m_kJournal.clear();

            rkWay.fnDelete(Animations(), pkObject);
            EXPECT_EQ(Animations().GetAnimation(5), nullptr);
            // After the "with its object" way the object is gone and its visibility is not read.
            if (pkObject != nullptr)
            {
                EXPECT_EQ(!pkObject->IsInvisible(), rkKind.bVisibleAfter);
            }
            // Two steps after the deletion let a queued command run and would expose a repeated
            // one.
            Pass(10);
            Pass(10);
            kerneltest::Journal kCalls;
            for (const std::string& rkEntry : m_kJournal)
            {
                if ((rkEntry.rfind("API ", 0) == 0) || (rkEntry == "Behaviour.OnShow") ||
                    (rkEntry == "Behaviour.OnHide"))
                {
                    kCalls.push_back(rkEntry);
                }
            }
            kerneltest::Journal kExpected;
            // The expected calls drop the behaviour entries when the object itself was deleted,
            // since the dying object's behaviour must hear nothing. API entries are kept because
            // the trigger still queues its command.
            for (const std::string& rkCall : rkKind.kCallsAfter)
            {
                if ((pkObject != nullptr) || (rkCall.rfind("API ", 0) == 0))
                {
                    kExpected.push_back(rkCall);
                }
            }
            EXPECT_EQ(kCalls, kExpected);
            // In the "with its object" way the pointer is null, and deleting null does nothing.
            delete pkObject;
            // Chains are removed before animations. Both are cleared so the next iteration can
            // load ID 5 and chain 2 again.
            Animations().RemoveAllAnimationChains();
            Animations().RemoveAllAnimations();
        }
    }
}

// Under the stop policy the animations of a destroyed object stay registered,
// stopped and without their object; they let go of it before they stop, so
// their kind's stop handling touches nothing of the dying object (its
// behaviour hears of no show or hide), whether they name the object by ID (as
// read from a file) or hold it by pointer. A trigger still queues its command.
TEST_F(AnimationKindsTest, UnderTheStopPolicyADestroyedObjectIsNotTouchedByItsStoppingAnimations)
{
    struct Kind
    {
        const char* pcName;
        Part fnRecord;
        bool bHiddenAtStart;
        unsigned int uiRunMs;
        kerneltest::Journal kCalls;
    };
    const Kind akKinds[] = {
        {"blinking in its off phase",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationBlinking", -4, 2, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationBlinking").Int("OnTime", 300).Int("OffTime", 200);
                 rkC.CommentTag("/GUIAnimationBlinking");
             });
         },
         false, 350, {}},
        {"attribute on a hidden object",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationAttribute", -6, 1, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationAttribute").Int("TargetAttribute", 4);
                 rkC.Int("EasingType", CGUIEasing::EASE_LINEAR).Float("StartValue", 0).Float("TargetValue", 255);
                 rkC.CommentTag("/GUIAnimationAttribute");
             });
         },
         true, 500, {}},
        {"move out",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationMoveInOut", -3, 3, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationMoveInOut");
                 rkC.CommentTag("EasingX").Int("EasingType", CGUIEasing::EASE_LINEAR).CommentTag("/EasingX");
                 rkC.CommentTag("EasingY").Int("EasingType", CGUIEasing::EASE_NONE).CommentTag("/EasingY");
                 rkC.Int("Direction", 2).Bool("MoveOutOfScreen", true).CommentTag("/GUIAnimationMoveInOut");
             });
         },
         false, 500, {}},
        {"trigger",
         [](zvtest::StreamBuilder& rkB) {
             Record(rkB, "GUIAnimationTrigger", -7, 2, [](zvtest::StreamBuilder& rkC) {
                 rkC.CommentTag("GUIAnimationTrigger");
                 rkC.CommentTag("GUICallAPICmd").Int("CommandClassID", -11).ClassVersion(1);
                 rkC.String("ApplicationAPI", "Hit").String("Parameter", "");
                 dynamicstest::BasePart(rkC);
                 rkC.CommentTag("/GUICallAPICmd").CommentTag("/GUIAnimationTrigger");
             });
         },
         false, 0, {"API Hit()"}},
    };
    // Set once for the whole test, before both loops.
    Animations().SetDeletionPolicy(CGUIAnimationHandler::DP_STOP);
    for (const bool bByPointer : {false, true})
    {
        for (const Kind& rkKind : akKinds)
        {
            // Each kind runs twice: once naming the object only by the ID 3 read from the file,
            // once also holding it by pointer.
            SCOPED_TRACE(std::string(rkKind.pcName) + (bByPointer ? ", held by pointer" : ", named by ID"));
            CGUIObject* pkObject = new kerneltest::RecObject("Object", m_kJournal, m_pkRoot, 100, 0, 50, 10,
                                                             static_cast<ObjectHandle_t>(3));
            pkObject->SetInvisible(rkKind.bHiddenAtStart);
            new kerneltest::RecBehaviour("Behaviour", m_kJournal, pkObject);
            Load([&](zvtest::StreamBuilder& rkB) {
                rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
                rkKind.fnRecord(rkB);
                rkB.Int("AnimationChainCount", 0).CommentTag("/Animations");
            });
            CGUIAnimation* pkAnimation = Animations().GetAnimation(5);
            ASSERT_NE(pkAnimation, nullptr) << m_kLog.All();
            if (bByPointer)
            {
                // Replaces the file's object ID with a direct pointer to the same object.
                pkAnimation->SetAnimatedObject(pkObject);
            }
            pkAnimation->StartAnimation();
            if (rkKind.uiRunMs > 0)
            {
                Pass(rkKind.uiRunMs);
            }
            ASSERT_TRUE(pkAnimation->IsAnimating());
            m_kJournal.clear();

            // Deleting the object is the only thing that ends the animation here.
            delete pkObject;
            EXPECT_EQ(Animations().GetAnimation(5), pkAnimation) << "kept";
            EXPECT_FALSE(pkAnimation->IsAnimating());
            // The animation has let go of the object: it is stopped and no longer points at it.
            EXPECT_EQ(pkAnimation->GetAnimatedObject(), nullptr);
            Pass(10);
            Pass(10);
            kerneltest::Journal kCalls;
            for (const std::string& rkEntry : m_kJournal)
            {
                if ((rkEntry.rfind("API ", 0) == 0) || (rkEntry == "Behaviour.OnShow") ||
                    (rkEntry == "Behaviour.OnHide"))
                {
                    kCalls.push_back(rkEntry);
                }
            }
            EXPECT_EQ(kCalls, rkKind.kCalls);
            // Under this policy the animation stays registered. It is removed by hand before the
            // next iteration loads ID 5 again.
            Animations().RemoveAllAnimations();
        }
    }
}

// Told that the animation of an object stops as the object dies, an observer
// closes the object's dialog while the object is still being destroyed: the
// dialog lets the object go rather than destroy it a second time, under
// either policy.
TEST_F(AnimationKindsTest, ADialogThatAnObserverClosesWhileAnObjectOfItDiesDestroysTheObjectOnce)
{
    // An observer that deletes the dialog on the first STOPPED status it hears, and ignores every
    // later one.
    struct Closer : public CGUIAnimationObserver
    {
        void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation*) override
        {
            if ((eStatus == CGUIAnimation::ANIMATION_STOPPED) && (m_pkDialog != nullptr))
            {
                // The member is cleared before the delete, so a STOPPED status raised during the
                // dialog's own destruction finds null and does not delete it again.
                CGUIObject* pkDialog = m_pkDialog;
                m_pkDialog = nullptr;
                delete pkDialog;
            }
        }
        CGUIObject* m_pkDialog = nullptr;
    };
    for (const CGUIAnimationHandler::DeletionPolicy_t ePolicy :
         {CGUIAnimationHandler::DP_REMOVE, CGUIAnimationHandler::DP_STOP})
    {
        SCOPED_TRACE((ePolicy == CGUIAnimationHandler::DP_REMOVE) ? "removing policy" : "stopping policy");
        Animations().SetDeletionPolicy(ePolicy);
        // A fresh observer is created in each iteration, and it outlives the animation's run
        // within that iteration.
        Closer kCloser;
        kerneltest::RecComposite* pkDialog =
            new kerneltest::RecComposite("Dialog", m_kJournal, m_pkRoot, 0, 0, 400, 300);
        kerneltest::RecObject* pkObject = new kerneltest::RecObject("Object", m_kJournal, pkDialog, 0, 0, 100, 50);
        new kerneltest::RecObject("Other", m_kJournal, pkDialog, 0, 100, 100, 50);
        CGUIAnimationMove* pkMove = new CGUIAnimationMove(pkObject, CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_LINEAR,
                                                          0, 0, 50, 20, 1000, false, 10);
        kCloser.m_pkDialog = pkDialog;
        pkMove->AddAnimationObserver(&kCloser);
        pkMove->StartAnimation();
        // 100 ms in, the move is still running when its object is deleted.
        Pass(100);
        m_kJournal.clear();

        // Deleting the running child stops its move; the observer then deletes the dialog while
        // the child is still being destroyed.
        delete pkObject;
        kerneltest::Journal aDestroyed;
        for (const std::string& rkLine : m_kJournal)
        {
            if (rkLine.find(".Destroyed") != std::string::npos)
            {
                aDestroyed.push_back(rkLine);
            }
        }
        // Each object is destroyed once, in this order: the animated object first, then the
        // dialog, then the dialog's other child.
        EXPECT_EQ(aDestroyed, kerneltest::Journal({"Object.Destroyed", "Dialog.Destroyed", "Other.Destroyed"}));
        // The root is left with no children.
        EXPECT_EQ(m_pkRoot->GetNumberOfChildren(), 0u);
        Animations().RemoveAllAnimations();
    }
}

// The root's destruction deletes the animation handler with the other
// components, after the tree but before the root's object part would tell the
// handler of its end: the root's own animations let go of it first, under
// either policy, so that the handler, stopping them as it goes, neither shows
// (a blinking one in its off phase) nor hides (a move out) the dying root: its
// behaviour hears of neither.
TEST_F(AnimationKindsTest, TheRootsOwnAnimationsLetGoOfItBeforeItsDestructionStopsThem)
{
    // Two kinds times two policies: four runs, each with a fresh fixture.
    for (const bool bBlinking : {true, false})
    {
        for (const CGUIAnimationHandler::DeletionPolicy_t ePolicy :
             {CGUIAnimationHandler::DP_REMOVE, CGUIAnimationHandler::DP_STOP})
        {
            SCOPED_TRACE(std::string(bBlinking ? "blinking" : "move out") +
                         ((ePolicy == CGUIAnimationHandler::DP_REMOVE) ? ", removing policy" : ", stopping policy"));
            Animations().SetDeletionPolicy(ePolicy);
            new kerneltest::RecBehaviour("RootBehaviour", m_kJournal, m_pkRoot);
            CGUIAnimation* pkAnimation = nullptr;
            if (bBlinking)
            {
                // Runs for 2000 ms, so after the 350 ms below the root is in its off phase and
                // hidden. The move-out case keeps the root visible at that point, as the assertion
                // below checks.
                pkAnimation = new CGUIAnimationBlinking(m_pkRoot, 300, 200, 2000, 10);
            }
            else
            {
                pkAnimation = new CGUIAnimationMoveInOut(m_pkRoot, CGUIAnimationMoveInOut::MOVE_LEFT,
                                                         CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_NONE, true, 2000,
                                                         10);
            }
            pkAnimation->StartAnimation();
            Pass(350);
            ASSERT_TRUE(pkAnimation->IsAnimating());
            ASSERT_EQ(m_pkRoot->IsInvisible(), bBlinking) << "a blinking one in its off phase";
            m_kJournal.clear();

            // Deleting the root destroys the animation handler along with the other components.
            delete m_pkRoot;
            m_pkRoot = nullptr;
            // The root's behaviour must record neither a show nor a hide during the root's
            // destruction.
            EXPECT_EQ(std::count(m_kJournal.begin(), m_kJournal.end(), "RootBehaviour.OnShow"), 0);
            EXPECT_EQ(std::count(m_kJournal.begin(), m_kJournal.end(), "RootBehaviour.OnHide"), 0);
            // A fresh fixture for the next case (the root took the components).
            m_pkRoot = new kerneltest::TestRoot();
            TearDown();
            SetUp();
        }
    }
}

} // namespace
