// The expanding composite: collapsing and expanding at once and eased on the
// manual clock, the parent's layouter told of the new height, children going
// into the body, the button's click, and the record in both stream forms.
#include "WholeRecord.h"

#include "BuilderWriter.h"
#include "GUICheckBox.h"
#include "GUIControlClassID.h"
#include "GUIStreamingException.h"
#include "GUIExpandingComposite.h"
#include "GUILayouter.h"
#include "GUIRepositionCompositeObject.h"

using namespace controltest;

namespace
{

// Counts the layouts it is asked for, by edge.
class CountingLayouter : public CGUILayouter
{
public:
    CountingLayouter() : CGUILayouter(nullptr) {}
    bool IsDependentOnParentSize() override { return true; }
    void DoLayout(const eMovedEdges_t eMovedEdges) override
    {
        if (eMovedEdges == CHANGED_HEIGHT)
            ++m_iHeightLayouts;
    }
    int m_iHeightLayouts = 0;
};

class ExpandTest : public WholeRecordTest
{
protected:
    // A section of 200 x 116 at (10, 20): a button of 16 (the fixed font's
    // line height) and a body of 100.
    CGUIExpandingComposite* Section()
    {
        // The parent of 400 x 400 at the origin holds the whole section, and the tests that count
        // layouts put their layouter on it.
        m_pkParent = new CGUICompositeObject(m_pkRoot, 0, 0, 400, 400);
        CGUIExpandingComposite* pkSection = new CGUIExpandingComposite();
        pkSection->SetParent(m_pkParent);
        pkSection->SetRelXPos(10);
        pkSection->SetRelYPos(20);
        pkSection->SetWidth(200);
        // 116 is the button's 16 plus the body's 100, so the section starts out expanded, as the
        // first test shows with the button selected.
        pkSection->SetHeight(116);
        // The body's height is set on its own; the collapse test shows that collapsing changes
        // only the section's height and the body keeps these 100.
        pkSection->GetContainer()->SetHeight(100);
        return pkSection;
    }
    // Moves the manual clock on by uiMs and then lets the component manager's timer act, which is
    // what steps a running animation; Run(25) is one step in the eased test.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    // Presses and releases the left button at the object's centre in absolute coordinates, after
    // Settle, so the object gets a whole click.
    void Click(CGUIObject* pkObject)
    {
        Settle();
        const int iX = static_cast<int>(pkObject->GetAbsXPosCenter());
        const int iY = static_cast<int>(pkObject->GetAbsYPosCenter());
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);
    }

    FixedFont m_kFont;
    CGUICompositeObject* m_pkParent = nullptr;
};

// Builds the record that a section of 200 wide would write, 116 high when expanded and 16 when
// collapsed, with one child of 50 x 50 in its body. Version 2 adds a font, two images and an
// animation block (300 ms to collapse, 400 ms to expand), and the read test expects it to be
// animated; version 1 has none of these.
void SectionRecord(zvtest::StreamBuilder& rkB, int iVersion, bool bExpanded)
{
    CGUIExpandingComposite kSource;
    kSource.SetWidth(200);
    kSource.SetHeight(bExpanded ? 116 : 16);
    kSource.GetExpandButton()->SetSelected(bExpanded);
    new CGUIObject(kSource.GetContainer(), 0, 0, 50, 50);
    rkB.ClassVersion(iVersion);
    {
        zvtest::BuilderWriter kWriter(rkB);
        // The qualified call skips the section's own override, so only the composite part goes
        // through the writer and the section's tags below are written by hand.
        static_cast<CGUICompositeObject&>(kSource).CGUICompositeObject::WriteToStream(false);
    }
    rkB.CommentTag("GUIExpandingComposite").String("Headline", "Options");
    if (iVersion >= 2)
    {
        rkB.Int("FontID", 0).Int("ImageCollapsed", 0).Int("ImageExpanded", 0);
        rkB.CommentTag("Animation").Bool("Animated", true).UInt("DurationCollapse", 300);
        rkB.UInt("DurationExpand", 400).CommentTag("/Animation");
    }
    rkB.CommentTag("/GUIExpandingComposite");
}

} // namespace

// The button and the body are the section's only two children, and a child made on the section
// lands in the body, so the count stays at 2.
TEST_F(ExpandTest, ButtonAndBodyAreMadeAndNewChildrenGoIntoTheBody)
{
    CGUIExpandingComposite* pkSection = Section();
    ASSERT_EQ(2u, pkSection->GetNumberOfChildren());
    EXPECT_EQ(pkSection->GetExpandButton(), pkSection->GetChild(0));
    EXPECT_EQ(16.0f, pkSection->GetExpandButton()->GetHeight());
    EXPECT_EQ(200.0f, pkSection->GetExpandButton()->GetWidth());
    EXPECT_EQ(16.0f, pkSection->GetContainer()->GetRelYPos());
    EXPECT_TRUE(pkSection->GetExpandButton()->IsSelected());
    CGUIObject* pkChild = new CGUIObject(pkSection, 0, 0, 10, 10);
    EXPECT_EQ(pkSection->GetContainer(), pkChild->GetParent());
    EXPECT_EQ(2u, pkSection->GetNumberOfChildren());
}

// Without animation, each click flips the state at once, and the parent's layouter is asked for
// one height layout per change.
TEST_F(ExpandTest, CollapseAtOnceTellsTheParentsLayouter)
{
    CGUIExpandingComposite* pkSection = Section();
    CountingLayouter* pkLayouter = new CountingLayouter();
    m_pkParent->SetLayouter(pkLayouter);
    Click(pkSection->GetExpandButton());
    EXPECT_FALSE(pkSection->IsExpanded());
    EXPECT_FALSE(pkSection->GetExpandButton()->IsSelected());
    EXPECT_EQ(16.0f, pkSection->GetHeight());
    EXPECT_EQ(100.0f, pkSection->GetContainer()->GetHeight()) << "the body keeps its height";
    // DoLayout counts only CHANGED_HEIGHT calls, so any other edges passed here would not show in
    // this count.
    EXPECT_EQ(1, pkLayouter->m_iHeightLayouts);
    Click(pkSection->GetExpandButton());
    EXPECT_TRUE(pkSection->IsExpanded());
    EXPECT_TRUE(pkSection->GetExpandButton()->IsSelected());
    EXPECT_EQ(116.0f, pkSection->GetHeight());
}

TEST_F(ExpandTest, AnimatedCollapseEasesOverItsDurationOnTheClock)
{
    CGUIExpandingComposite* pkSection = Section();
    pkSection->SetAnimated(true);
    // 500 ms to collapse and 250 ms to expand, judged by the steps below. Since Expand() is called
    // on an expanded section, it collapses.
    pkSection->SetAnimationDuration(500, 250);
    pkSection->Expand();
    for (int iStep = 1; iStep <= 20; ++iStep)
    {
        Run(25);
        // The height falls linearly: 100 px over 500 ms is 5 px per 25 ms step, e.g. step 4 gives
        // 116 - 20 = 96, and step 20 reaches 16.
        EXPECT_FLOAT_EQ(16.0f + 100.0f - 5.0f * static_cast<float>(iStep), pkSection->GetHeight()) << iStep;
        // The button stays selected until the last step ends the animation.
        EXPECT_EQ(iStep < 20, pkSection->GetExpandButton()->IsSelected()) << iStep;
    }
    EXPECT_FALSE(pkSection->IsExpanded());
    EXPECT_FALSE(pkSection->IsAnimating());
    // Once the animation has ended, more time changes nothing.
    Run(100);
    EXPECT_EQ(16.0f, pkSection->GetHeight());

    // The next call expands, and the 250 ms of ten steps bring it back to 116.
    pkSection->Expand();
    Run(250);
    EXPECT_EQ(116.0f, pkSection->GetHeight());
    EXPECT_TRUE(pkSection->IsExpanded());

    // A duration of 0 ends with the first step.
    pkSection->SetAnimationDuration(0, 0);
    pkSection->Expand();
    Run(25);
    EXPECT_EQ(16.0f, pkSection->GetHeight());
    EXPECT_FALSE(pkSection->IsExpanded());
    EXPECT_FALSE(pkSection->IsAnimating());
}

// Every version and state is read in both stream forms; version 3 is unknown and must throw.
TEST_F(ExpandTest, RecordOfBothVersionsIsReadWithTheStateOfItsButton)
{
    for (int iVersion = 1; iVersion <= 2; ++iVersion)
    {
        for (bool bExpanded : {true, false})
        {
            ForBothForms([=](zvtest::StreamBuilder& rkB) { SectionRecord(rkB, iVersion, bExpanded); },
                         [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                             CGUIExpandingComposite kSection;
                             fnRead([&kSection] { kSection.ReadFromStream(); });
                             ASSERT_NE(nullptr, kSection.GetExpandButton()) << iVersion;
                             ASSERT_NE(nullptr, kSection.GetContainer());
                             EXPECT_EQ(1u, kSection.GetContainer()->GetNumberOfChildren());
                             EXPECT_EQ("Options", zvtest::Utf8(kSection.GetHeadline()));
                             EXPECT_EQ(iVersion >= 2, kSection.GetAnimated());
                             EXPECT_EQ(bExpanded, kSection.IsExpanded());
                             EXPECT_EQ(bExpanded, kSection.GetExpandButton()->IsSelected());
                             // The button gets its behaviour on reading, although the record holds
                             // none.
                             EXPECT_NE(nullptr, kSection.GetExpandButton()->GetBehaviour());
                         });
        }
    }
    ForBothForms([](zvtest::StreamBuilder& rkB) { SectionRecord(rkB, 3, true); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIExpandingComposite kSection;
                     EXPECT_THROW(fnRead([&kSection] { kSection.ReadFromStream(); }), CGUIStreamingException);
                 });
}

// The written XML names no behaviour, yet the copy read from it still toggles on a click.
TEST_F(ExpandTest, WrittenRecordHoldsNoBehaviourAndTheButtonStillToggles)
{
    CGUIExpandingComposite* pkSection = Section();
    zvtest::XmlStreamBuilder kXml;
    WriteHeld(kXml, *pkSection);
    const std::vector<uint8_t> aXml = kXml.Bytes();
    EXPECT_EQ(std::string::npos, std::string(aXml.begin(), aXml.end()).find("ExpandingCompositeBehaviour"));
    // The click comes after the bytes were taken, so the record still holds the expanded state
    // that the copy is expected to have.
    Click(pkSection->GetExpandButton());
    EXPECT_FALSE(pkSection->IsExpanded());

    CGUIObject* pkRead = ReadHeld<CGUIStreamReaderXML>(aXml);
    CGUIExpandingComposite* pkCopy = dynamic_cast<CGUIExpandingComposite*>(pkRead);
    ASSERT_NE(nullptr, pkCopy);
    // The copy goes under the same parent, so it is in the tree that the click's events reach.
    pkCopy->SetParent(m_pkParent);
    EXPECT_TRUE(pkCopy->IsExpanded());
    EXPECT_EQ(116.0f, pkCopy->GetHeight());
    Click(pkCopy->GetExpandButton());
    EXPECT_FALSE(pkCopy->IsExpanded());
    EXPECT_EQ(16.0f, pkCopy->GetHeight());
}
