// The split container: handle clamping and centring, the layout of both
// containers, a refused third child, grabbing the handle within its enlarged
// margin, drawing, and the record in both stream forms.
#include "ControlFixture.h"

#include "GUISplitContainer.h"

using namespace controltest;

namespace
{

class SplitTest : public ControlTest
{
protected:
    CGUISplitContainer* Split()
    {
        CGUISplitContainer* pkSplit = new CGUISplitContainer();
        pkSplit->SetParent(m_pkRoot);
        pkSplit->SetRelXPos(10);
        pkSplit->SetRelYPos(20);
        pkSplit->SetWidth(100);
        pkSplit->SetHeight(200);
        return pkSplit;
    }
};

} // namespace

TEST_F(SplitTest, HandleIsClampedCentredAndPlacesBothContainers)
{
    CGUISplitContainer* pkSplit = Split();
    CGUIObject* pkTop = new CGUIObject(pkSplit, 0, 0, 1, 1);
    CGUIObject* pkBottom = new CGUIObject(pkSplit, 0, 0, 1, 1);
    // A third child is refused and stays the caller's.
    CGUIObject* pkThird = new CGUIObject();
    EXPECT_FALSE(pkSplit->AddObject(pkThird));
    delete pkThird;
    EXPECT_EQ(2u, pkSplit->GetNumberOfChildren());
    struct Case
    {
        float vSet;
        float vExpected;
    } akCases[] = {{1.0f, 2.5f}, {500.0f, 197.5f}, {50.0f, 50.0f}};
    for (const Case& rkCase : akCases)
    {
        pkSplit->SetHandlePosition(rkCase.vSet);
        EXPECT_EQ(rkCase.vExpected, pkSplit->GetHandlePosition()) << rkCase.vSet;
        EXPECT_EQ(rkCase.vExpected - 2.5f, pkTop->GetHeight());
        EXPECT_EQ(rkCase.vExpected + 2.5f, pkBottom->GetRelYPos());
        EXPECT_EQ(200.0f - rkCase.vExpected - 2.5f, pkBottom->GetHeight());
    }
    // Centring gives 97.5 rather than half the height.
    pkSplit->CenterSplitterHandle();
    EXPECT_EQ(97.5f, pkSplit->GetHandlePosition());
    // A vertical handle splits along x instead. At 30 the left child is 27.5 wide, and the right
    // child starts at 32.5 and keeps the full height of 200.
    pkSplit->SetHandleOrientation(CGUICommonEnums::OR_VERTICAL);
    pkSplit->SetHandlePosition(30);
    EXPECT_EQ(27.5f, pkTop->GetWidth());
    EXPECT_EQ(32.5f, pkBottom->GetRelXPos());
    EXPECT_EQ(200.0f, pkBottom->GetHeight());
}

TEST_F(SplitTest, EnlargedHandleIsGrabbedAndDraggedAndDoubleClickCentres)
{
    CGUISplitContainer* pkSplit = Split();
    // The enlarge margin widens the area that grabs the handle beyond the 5 drawn pixels.
    pkSplit->SetHandleEnlarge(4);
    pkSplit->SetHandlePosition(100);
    Draw(*pkSplit);
    // The handle spans y 117.5 to 122.5 absolute; 3 pixels above still grabs it.
    EXPECT_TRUE(pkSplit->DoButtonDown(50, 114.5f));
    // Dragging to absolute y 80 puts the handle at 80 - 20 = 60 relative to the split.
    EXPECT_TRUE(pkSplit->DoDrag(0, 0, 50, 80));
    EXPECT_EQ(60.0f, pkSplit->GetHandlePosition());
    EXPECT_TRUE(pkSplit->DoButtonUp(50, 80));
    // A press at y 150 is outside the grab area, so the following drag does not move the handle.
    EXPECT_FALSE(pkSplit->DoButtonDown(50, 150));
    EXPECT_FALSE(pkSplit->DoDrag(0, 0, 50, 150));
    EXPECT_EQ(60.0f, pkSplit->GetHandlePosition());
    pkSplit->DoButtonUp(50, 150);
    // A double click centres the handle again at 97.5.
    EXPECT_TRUE(pkSplit->DoDoubleClick(50, 80));
    EXPECT_EQ(97.5f, pkSplit->GetHandlePosition());
}

TEST_F(SplitTest, HandleIsFilledInItsColourOrDrawnAsImage)
{
    CGUISplitContainer* pkSplit = Split();
    // The first colour is the normal one and the second is used while the pointer is over the
    // handle.
    pkSplit->SetHandleColor(0xFF123456u, 0xFF654321u);
    pkSplit->SetHandlePosition(100);
    Draw(*pkSplit);
    m_pkGfx->ClearCalls();
    // The handle is filled across the whole 100-pixel width during the post-draw pass.
    pkSplit->DoPostDraw();
    EXPECT_EQ((std::vector<std::string>{"Color FF123456", "FilledRect 10 117.5 110 122.5"}), m_pkGfx->Calls());
    m_pkGfx->ClearCalls();
    // Moving the pointer onto the handle at y 120 switches it to the highlighted colour.
    pkSplit->DoMouseMove(50, 120);
    pkSplit->DoPostDraw();
    EXPECT_EQ((std::vector<std::string>{"Color FF654321", "FilledRect 10 117.5 110 122.5"}), m_pkGfx->Calls());
}

TEST_F(SplitTest, RecordOfEveryVersionIsRead)
{
    for (int iVersion = 0; iVersion <= 2; ++iVersion)
    {
        // The same record is built and checked in each stream form.
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion).ClassVersion(1);
                ObjectRecord(rkB, 0, 0, 100, 200, 4);
                rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
                rkB.CommentTag("GUISplitContainer").Int("Orientation", 1).Float("SplitterPosition", 500);
                rkB.Float("SplitterSize", 10);
                // Only version 2 and later carry the enlarge value, so older records read it as 0.
                if (iVersion >= 2)
                    rkB.UInt("SplitterEnlarge", 3);
                rkB.Int("SplitterImage", 0).Int("SplitterImageH", 0);
                rkB.Color("SplitterColor", 0xFF0000FFu).Color("SplitterColorH", 0xFF00FF00u);
                rkB.CommentTag("/GUISplitContainer");
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUISplitContainer kSplit;
                fnRead([&kSplit] { kSplit.ReadFromStream(); });
                EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, kSplit.GetHandleOrientation()) << iVersion;
                // A vertical handle of size 10 is clamped to 100 - 5 = 95, so the stored 500 reads
                // back as 95.
                EXPECT_EQ(95.0f, kSplit.GetHandlePosition()) << "clamped to the width";
                EXPECT_EQ(iVersion >= 2 ? 3u : 0u, kSplit.GetHandleEnlarge());
                EXPECT_EQ(0xFF0000FFu, kSplit.GetHandleColor());
                EXPECT_EQ(0xFF00FF00u, kSplit.GetHandleColorHighlighted());
            });
    }
}
