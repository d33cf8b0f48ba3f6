// A dialog file that uses a behaviour, commands, an animation chain, a
// transition and a layouter, in the XML and in the binary form: loaded and run
// on the manual clock from the click to the last animation step.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "BuilderWriter.h"
#include "Command/DynamicsFixture.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIEventHandler.h"
#include "GUILayouterReposition.h"
#include "GUILoadAnimationsCmd.h"
#include "GUILoadDialogCmd.h"
#include "GUISingleCmdBehaviour.h"
#include "GUIStartAnimationChainCmd.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamWriter.h"
#include "GUITransitionCmd.h"
#include "StringText.h"

using dialogtest::CompositeBegin;
using dialogtest::CompositeEnd;
using dialogtest::Describe;
using dialogtest::PlainObject;

namespace
{

using zvtest::BuilderWriter;

typedef std::function<void(zvtest::StreamBuilder&)> Part;

// The record of an object (class ID -22) or a composite (-21) with its
// behaviour and layouter records and its children.
void ObjectRecord(zvtest::StreamBuilder& rkB, bool bComposite, int iID, float vX, float vY, float vWidth,
                  float vHeight, const Part& fnBehaviour, const Part& fnLayouter, int iChildCount = 0,
                  const Part& fnChildren = Part())
{
    // kTag names the outer record. For a plain object, the inner "GUIObject" tag written below
    // opens a second tag of the same name, and both are closed at the end.
    const std::string kTag = bComposite ? "GUICompositeObject" : "GUIObject";
    rkB.CommentTag(kTag).Int("ControlClassID", bComposite ? -21 : -22);
    // A composite record carries its own class version 1 ahead of the version 6 of the shared
    // GUIObject part.
    if (bComposite)
    {
        rkB.ClassVersion(1);
    }
    rkB.ClassVersion(6).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", vY).Float("Width", vWidth).Float("Height", vHeight);
    rkB.Int("ObjectID", iID).Bool("Focussable", true).Bool("Invisible", false);
    rkB.Bool("GrayedOut", false).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    // An empty Part writes a behaviour record with class ID 0, so every object record has a
    // behaviour record and a layouter record.
    if (fnBehaviour)
    {
        fnBehaviour(rkB);
    }
    else
    {
        rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
    }
    if (fnLayouter)
    {
        fnLayouter(rkB);
    }
    else
    {
        rkB.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    }
    rkB.CommentTag("/GUIObject");
    // Only composites get a children block. ChildCount is written as passed, so the caller keeps
    // it equal to the number of records fnChildren writes.
    if (bComposite)
    {
        rkB.CommentTag("Children").Int("ChildCount", iChildCount);
        if (fnChildren)
        {
            fnChildren(rkB);
        }
        rkB.CommentTag("/Children");
    }
    rkB.CommentTag("/" + kTag);
}

// On click: blend from dialog 10 to "Level" in 1000 ms; in the same pass load
// the animations and start chain 1.
void ClickBehaviour(zvtest::StreamBuilder& rkB, const std::string& kAnimations)
{
    CGUICommandPtr pkTransition(
        new CGUITransitionCmd(CGUITransitionCmd::BLEND_ONLY, static_cast<ObjectHandle_t>(10), "Level", 1000));
    CGUILoadAnimationsCmd* pkLoad = new CGUILoadAnimationsCmd();
    pkLoad->m_kFileName = kAnimations.c_str();
    // Both commands run with the transition, in this order: the animations file is loaded before
    // chain 1 from it is started.
    pkTransition->AddAdditionalCmd(CGUICommandPtr(pkLoad), false);
    pkTransition->AddAdditionalCmd(CGUICommandPtr(new CGUIStartAnimationChainCmd(static_cast<AnimationHandle_t>(1))),
                                   false);
    std::unique_ptr<CGUISingleCmdBehaviour> pkBehaviour(new CGUISingleCmdBehaviour());
    pkBehaviour->SetCmdForBehaviour(pkTransition, BT_CLICK);
    // WriteToStream takes no builder. kWriter, alive over the call, is what ties the output to
    // rkB.
    BuilderWriter kWriter(rkB);
    pkBehaviour->WriteToStream(true);
}

// The children in a row from the left, 10 apart; the row fits around them.
void RowLayouter(zvtest::StreamBuilder& rkB)
{
    // The children keep their widths but get new x positions. With widths 30, 50 and 20 they land
    // at 0, 40 and 100, and the row becomes 100 + 20 = 120 wide.
    std::unique_ptr<CGUILayouter> pkLayouter(
        new CGUILayouterReposition(nullptr, CGUILayoutHelper::REPOSITION_ALIGN_LEFT, 10.0f, false));
    BuilderWriter kWriter(rkB);
    pkLayouter->WriteToStream(true);
}

// Moves object 31 from x 0 to 400 in 1000 ms with a quadratic ease-out,
// stepped every 10 ms; chain 1 runs it.
void AnimationsFile(zvtest::StreamBuilder& rkB)
{
    rkB.FileHeader("Animations", 1).Int("AnimationCount", 1);
    // The move animation's class version 3 comes first, then version 2 of its GUIAnimation base.
    // Step time 10 and duration 1000 give 100 steps.
    rkB.CommentTag("GUIAnimationMove").Int("AnimationClassID", -1).ClassVersion(3);
    rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", 5).Int("StepTime", 10);
    rkB.Int("Duration", 1000).Int("AnimatedObject", 31).Bool("DeleteAfterFinish", false);
    rkB.CommentTag("/GUIAnimation").CommentTag("GUIAnimationMove");
    // With ease-out quad, x = 400 × (1 − (1 − t)²). At t = 0.25 this is 175; at t = 0.5 it is 300.
    rkB.CommentTag("XPosition").Int("EasingType", CGUIEasing::EASE_OUT_QUAD).Float("StartPos", 0);
    rkB.Float("TargetPos", 400).CommentTag("/XPosition");
    rkB.CommentTag("YPosition").Int("EasingType", CGUIEasing::EASE_NONE).Float("StartPos", 0);
    rkB.Float("TargetPos", 0).CommentTag("/YPosition");
    rkB.CommentTag("/GUIAnimationMove").CommentTag("/GUIAnimationMove");
    rkB.Int("AnimationChainCount", 1);
    // Chain ID 1 is the handle that the click's start command names. Its one entry runs animation
    // 5 with no offset.
    rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", 1).Int("AnimationChainID", 1);
    rkB.Bool("CyclicAnimation", false).Int("NofAnimations", 1);
    rkB.CommentTag("Animation").Int("AnimationID", 5).Int("AnimationOffset", 0).CommentTag("/Animation");
    rkB.CommentTag("/AnimationChain").CommentTag("/Animations");
}

void MenuDialog(zvtest::StreamBuilder& rkB, const std::string& kAnimations)
{
    rkB.FileHeader("Dialog", 1);
    // The button 11 spans x 100 to 300 and y 100 to 150, so the test's press at 150,120 hits it.
    // The row 12 is written 10 wide, and its children's x values 500, 0 and 7 are replaced by its
    // layouter.
    ObjectRecord(rkB, true, 10, 0, 0, 800, 480, Part(), Part(), 2, [&](zvtest::StreamBuilder& rkC) {
        ObjectRecord(rkC, false, 11, 100, 100, 200, 50,
                     [&](zvtest::StreamBuilder& rkD) { ClickBehaviour(rkD, kAnimations); }, Part());
        ObjectRecord(rkC, true, 12, 0, 300, 10, 40, Part(), RowLayouter, 3, [](zvtest::StreamBuilder& rkD) {
            ObjectRecord(rkD, false, 13, 500, 0, 30, 40, Part(), Part());
            ObjectRecord(rkD, false, 14, 0, 0, 50, 40, Part(), Part());
            ObjectRecord(rkD, false, 15, 7, 0, 20, 40, Part(), Part());
        });
    });
}

void LevelDialog(zvtest::StreamBuilder& rkB)
{
    rkB.FileHeader("Dialog", 1);
    CompositeBegin(rkB, 30, 0, 1);
    PlainObject(rkB, -22, 31, 250);
    CompositeEnd(rkB);
}

class DialogDynamicsTest : public dynamicstest::DynamicsTest
{
protected:
    CGUIObject* Find(int iID) { return m_pkRoot->GetObjectByID(static_cast<ObjectHandle_t>(iID), false); }
    bool EventsOff() { return CGUIComponentManager::GetInstance().GetEventHandler().GetDisableEventHandling(); }
    CGUIAnimationHandler& Animations() { return CGUIComponentManager::GetInstance().GetAnimationHandler(); }
};

TEST_F(DialogDynamicsTest, AClickBlendsToTheNextDialogWhoseObjectMovesWithItsEasingWhileTheRowStaysLaidOut)
{
    const struct
    {
        const char* pcName;
        bool bBinary;
    } akForms[] = {{"XML", false}, {"binary", true}};
    for (const auto& rkForm : akForms)
    {
        SCOPED_TRACE(rkForm.pcName);
        const std::string kSuffix = rkForm.bBinary ? ".bin" : ".xml";
        std::unique_ptr<zvtest::StreamBuilder> pkMenu;
        std::unique_ptr<zvtest::StreamBuilder> pkLevelFile;
        std::unique_ptr<zvtest::StreamBuilder> pkAnimations;
        for (std::unique_ptr<zvtest::StreamBuilder>* ppkB : {&pkMenu, &pkLevelFile, &pkAnimations})
        {
            // All three files of one pass are built in the same form, so each loader meets only
            // one encoding.
            ppkB->reset(rkForm.bBinary
                            ? static_cast<zvtest::StreamBuilder*>(new zvtest::BinaryStreamBuilder())
                            : static_cast<zvtest::StreamBuilder*>(new zvtest::XmlStreamBuilder()));
        }
        // The menu names the animations file with the suffix of this pass, because that is the
        // name under which the image holds it.
        MenuDialog(*pkMenu, "Anims" + kSuffix);
        LevelDialog(*pkLevelFile);
        AnimationsFile(*pkAnimations);
        // The image is rebuilt each pass, so it holds only the three files of the current form.
        m_kImage = zvtest::ResourceImageBuilder();
        m_kImage.Add("Menu" + kSuffix, pkMenu->Bytes());
        m_kImage.Add("Level" + kSuffix, pkLevelFile->Bytes());
        m_kImage.Add("Anims" + kSuffix, pkAnimations->Bytes());
        Serve();
        std::unique_ptr<CGUIStreamReaderBinary> pkBinary(rkForm.bBinary ? new CGUIStreamReaderBinary() : nullptr);
        m_kLog.Clear();

        // "Menu" is given without a suffix and resolves to the one menu file that the image holds
        // for this form.
        Commands().Execute(CGUICommandPtr(new CGUILoadDialogCmd("Menu", NO_HANDLE, NO_HANDLE)));
        Pass(0);
        ASSERT_NE(Find(11), nullptr) << m_kLog.All();
        // Widths 30, 50 and 20 with a gap of 10 put the children at 0, 40 and 100, whatever x was
        // written for them.
        EXPECT_EQ(Describe(Find(12)), "C12@0[O13@0,O14@40,O15@100]") << "in a row, 10 apart";
        EXPECT_FLOAT_EQ(Find(12)->GetWidth(), 120.0f);

        Idle();
        Down(150, 120);
        Up(150, 120);
        // Pass(0) runs the commands queued by the click: the transition, the load and the chain
        // start.
        Pass(0);
        CGUIObject* pkLevel = Find(30);
        ASSERT_NE(pkLevel, nullptr) << m_kLog.All();
        CGUIObject* pkMoving = Find(31);
        // The level composite 30 joins the root after the menu 10, while the menu stays until the
        // blend ends.
        EXPECT_EQ(Describe(m_pkRoot), "C0@0[C10@0[O11@100,C12@0[O13@0,O14@40,O15@100]],C30@0[O31@0]]")
            << "the level above the menu; the chain has put its object at its start";
        EXPECT_TRUE(EventsOff());
        EXPECT_EQ(PlaneAlpha(pkLevel), 0);
        ASSERT_NE(Animations().GetAnimationChain(1), nullptr);
        EXPECT_TRUE(Animations().GetAnimationChain(1)->IsAnimating());

        Pass(250);
        // 250 of 1000 ms gives 255 × 0.25 = 63.75, shown as 63.
        EXPECT_EQ(PlaneAlpha(pkLevel), 63);
        EXPECT_FLOAT_EQ(pkMoving->GetRelXPos(), 175.0f) << "400 x (1 - 0.75 x 0.75)";
        Pass(250);
        // At 500 ms both planes stand at 127.5, shown as 127.
        EXPECT_EQ(PlaneAlpha(Find(10)), 127);
        EXPECT_EQ(PlaneAlpha(pkLevel), 127);
        EXPECT_FLOAT_EQ(pkMoving->GetRelXPos(), 300.0f);

        // At 984 ms the blend is not over: the menu is still there and events stay off until the
        // 16 ms that reach 1000.
        Pass(484);
        EXPECT_NE(Find(10), nullptr);
        EXPECT_TRUE(EventsOff());
        Pass(16);
        EXPECT_EQ(Find(10), nullptr) << "the menu is deleted at the end";
        EXPECT_FALSE(EventsOff());
        EXPECT_EQ(pkLevel->GetAlpha(), 255);
        EXPECT_FLOAT_EQ(pkMoving->GetRelXPos(), 400.0f);
        // After 1000 ms all 100 steps of 10 ms have run, so the chain has stopped.
        EXPECT_FALSE(Animations().GetAnimationChain(1)->IsAnimating());
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();

        // The level and all animation data are cleared, so the second form starts from an empty
        // tree and can load chain 1 and animation 5 again.
        delete pkLevel;
        Animations().RemoveAllAnimationChains();
        Animations().RemoveAllAnimations();
    }
}

// Writes the menu dialog in both forms as seeds of the dialog fuzz target
// (first byte: bit 0 set for the binary form).
TEST(DialogDynamicsFuzzSeeds, DISABLED_WriteSeeds)
{
    // The animation handler instance lives only for the writing loop and is deleted after it.
    CGUIAnimationHandler::CreateInstance();
    for (const bool bBinary : {false, true})
    {
        std::unique_ptr<zvtest::StreamBuilder> pkB(
            bBinary ? static_cast<zvtest::StreamBuilder*>(new zvtest::BinaryStreamBuilder())
                    : static_cast<zvtest::StreamBuilder*>(new zvtest::XmlStreamBuilder()));
        // The seed names the animations file without a suffix.
        MenuDialog(*pkB, "Anims");
        // The flag byte goes before the dialog bytes: 0 for XML, 1 for binary.
        std::vector<uint8_t> aSeed(1, bBinary ? 1 : 0);
        const std::vector<uint8_t> aBytes = pkB->Bytes();
        aSeed.insert(aSeed.end(), aBytes.begin(), aBytes.end());
        std::string kPath = __FILE__;
        // The path is cut at the last "/tests/". For example,
        // "…/tests/framework/Source/Core/X.cpp" becomes
        // "…/tests/fuzz/corpus/dialog/xml_dynamics.bin". Both seed files end in .bin, and only
        // their prefix names the form.
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_dynamics.bin" : "xml_dynamics.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        // The stream is not good when the corpus directory does not exist.
        ASSERT_TRUE(kOut.good()) << kPath;
        kOut.write(reinterpret_cast<const char*>(aSeed.data()), static_cast<std::streamsize>(aSeed.size()));
    }
    CGUIAnimationHandler::DeleteInstance();
}

} // namespace
