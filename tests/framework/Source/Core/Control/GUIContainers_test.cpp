// The group container: its frame around the label, growing to enclose its
// children, and its record.
#include "ControlFixture.h"

#include "GUIGroupContainer.h"
#include "GUIText.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

class ContainerTest : public ControlTest
{
};

TEST_F(ContainerTest, GroupContainerGrowsToEncloseANewChild)
{
    CGUIGroupContainer* pkGroup = new CGUIGroupContainer();
    m_pkRoot->AddObject(pkGroup);
    pkGroup->SetWidth(150.0f);
    pkGroup->SetHeight(100.0f);
    pkGroup->SetAutoSize(true);
    new CGUIObject(pkGroup, 10.0f, 10.0f, 200.0f, 20.0f);
    EXPECT_EQ(215.0f, pkGroup->GetWidth());
    EXPECT_EQ(100.0f, pkGroup->GetHeight()) << "the child's bottom lies inside";
    ASSERT_NE(nullptr, pkGroup->GetLabel());
    EXPECT_EQ(205.0f, pkGroup->GetLabel()->GetTextWidth());
}

TEST_F(ContainerTest, GroupContainerWithoutLabelDrawsThreeSides)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(1).ClassVersion(1);
    ObjectRecord(kXml, 10, 20, 100, 50, 3);
    kXml.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
    kXml.CommentTag("GUIGroupContainer").Float("FrameMarginX", 2).Float("FrameMarginY", 4);
    kXml.Hex("FrameColor", 0xFF00FF00u).Bool("AutoSize", false);
    NoText(kXml);
    kXml.CommentTag("/GUIGroupContainer");
    CGUIGroupContainer* pkGroup = new CGUIGroupContainer();
    ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [pkGroup] { pkGroup->ReadFromStream(); });
    m_pkRoot->AddObject(pkGroup);
    EXPECT_EQ(nullptr, pkGroup->GetLabel());
    EXPECT_EQ(0xFF00FF00u, pkGroup->GetFrameColor());
    EXPECT_EQ((Lines{"Color FF00FF00", "Line 12 24 12 66", "Line 108 24 108 66", "Line 12 66 108 66"}),
              Draw(*pkGroup));
}

} // namespace
