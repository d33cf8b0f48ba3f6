// The centre-focus container: easing its focussed descendant onto the focus
// centre on the manual clock, taking the focus notification, stepping the
// focus by dragging, and the record in every version and both stream forms.
#include "ControlFixture.h"

#include "BuilderWriter.h"
#include "GUICenterFocusContainer.h"
#include "GUICompositeObject.h"
#include "GUIControlClassID.h"
#include "GUIStreamingException.h"

using namespace controltest;

namespace
{

// Opens the create operation of the standard factory to the test.
class OpenFactory : public CGUIStandardFactory
{
public:
    using CGUIStandardFactory::CreateControl;
};

class CenterFocusTest : public ControlTest
{
protected:
    // A container of 400 x 300 at (100, 100) holding a 3 x 3 grid of
    // focussable cells of 50 x 50, 100 pixels apart; its focus centre is
    // (400, 240). Cell (column, row) is child 3 * row + column.
    CGUICenterFocusContainer* Container()
    {
        CGUICenterFocusContainer* pkContainer = new CGUICenterFocusContainer();
        m_pkRoot->AddObject(pkContainer);
        pkContainer->SetRelXPos(100.0f);
        pkContainer->SetRelYPos(100.0f);
        pkContainer->SetWidth(400.0f);
        pkContainer->SetHeight(300.0f);
        pkContainer->SetFocusCenter(400.0f, 240.0f);
        for (int iRow = 0; iRow < 3; ++iRow)
        {
            for (int iColumn = 0; iColumn < 3; ++iColumn)
            {
                CGUIObject* pkCell = new CGUIObject(pkContainer, 100.0f * iColumn, 100.0f * iRow, 50.0f, 50.0f,
                                                    static_cast<ObjectHandle_t>(1 + 3 * iRow + iColumn));
                pkCell->SetFocussable(true);
            }
        }
        Settle();
        return pkContainer;
    }
    CGUIObject* Cell(CGUICenterFocusContainer& rkContainer, int iColumn, int iRow)
    {
        return rkContainer.GetChild(static_cast<unsigned int>(3 * iRow + iColumn));
    }
    void Tick(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
};

TEST_F(CenterFocusTest, ContainerEasesTheCentreObjectOntoTheFocusCentre)
{
    CGUICenterFocusContainer* pkContainer = Container();
    // Registered from construction; without a centre object the first tick
    // removes the callback and moves nothing.
    EXPECT_TRUE(pkContainer->IsAnimating());
    Tick(30);
    EXPECT_FALSE(pkContainer->IsAnimating());
    EXPECT_EQ(100.0f, pkContainer->GetRelXPos());

    // Cell (2, 1) has its middle at (325, 225): 75 and 15 pixels from the
    // centre. One period moves a fifteenth of each.
    pkContainer->SetCenterObject(Cell(*pkContainer, 2, 1));
    Tick(30);
    EXPECT_EQ(105.0f, pkContainer->GetRelXPos());
    EXPECT_EQ(101.0f, pkContainer->GetRelYPos());
    int iTicks = 1;
    float vRemainingX = 70.0f;
    while (pkContainer->IsAnimating() && (iTicks < 500))
    {
        vRemainingX = 175.0f - pkContainer->GetRelXPos();
        Tick(30);
        ++iTicks;
    }
    EXPECT_LT(iTicks, 500);
    // It snapped once 0.375 pixels (0.025 of the inertia) or less remained.
    EXPECT_LE(vRemainingX, 0.375f);
    EXPECT_GT(vRemainingX, 0.375f * 14.0f / 15.0f);
    EXPECT_NEAR(175.0f, pkContainer->GetRelXPos(), 1e-3f);
    EXPECT_NEAR(115.0f, pkContainer->GetRelYPos(), 1e-3f);

    // Ticks 15 or more periods apart jump to the target at once; an inertia
    // of 0 leaves its axis alone.
    pkContainer->SetInertia(15.0f, 0.0f);
    pkContainer->SetCenterObject(Cell(*pkContainer, 0, 0));
    Tick(450);
    EXPECT_NEAR(375.0f, pkContainer->GetRelXPos(), 1e-3f);
    EXPECT_NEAR(115.0f, pkContainer->GetRelYPos(), 1e-3f);
    Tick(30);
    EXPECT_FALSE(pkContainer->IsAnimating());

    // A centre object that is destroyed becomes null; the next tick stops.
    CGUIObject* pkCorner = Cell(*pkContainer, 2, 2);
    pkContainer->SetCenterObject(Cell(*pkContainer, 1, 1));
    delete Cell(*pkContainer, 1, 1);
    EXPECT_EQ(nullptr, pkContainer->GetCenterObject());
    Tick(30);
    EXPECT_FALSE(pkContainer->IsAnimating());

    // Jumping places the centre object at once.
    pkContainer->SetInertia(15.0f, 15.0f);
    pkContainer->SetCenterObject(pkCorner);
    pkContainer->JumpToCenterObject();
    EXPECT_NEAR(400.0f - 225.0f, pkContainer->GetRelXPos(), 1e-3f);
    EXPECT_NEAR(240.0f - 225.0f, pkContainer->GetRelYPos(), 1e-3f);
}

TEST_F(CenterFocusTest, FocussedDescendantBecomesTheCentreObject)
{
    CGUICenterFocusContainer* pkContainer = Container();
    Tick(30);
    ASSERT_FALSE(pkContainer->IsAnimating());
    // A composite cell with a focussable grandchild.
    CGUICompositeObject* pkGroup = new CGUICompositeObject(pkContainer, 300.0f, 0.0f, 60.0f, 60.0f);
    CGUIObject* pkGrandchild = new CGUIObject(pkGroup, 5.0f, 5.0f, 20.0f, 20.0f);
    pkGrandchild->SetFocussable(true);
    Settle();

    EXPECT_TRUE(Cell(*pkContainer, 1, 0)->RequestFocus());
    EXPECT_EQ(Cell(*pkContainer, 1, 0), pkContainer->GetCenterObject());
    EXPECT_TRUE(pkContainer->IsAnimating());

    pkContainer->SetCenterOnImmediateChildrenOnly(true);
    EXPECT_TRUE(pkGrandchild->RequestFocus());
    EXPECT_EQ(Cell(*pkContainer, 1, 0), pkContainer->GetCenterObject()) << "a grandchild is not centred";
    pkContainer->SetCenterOnImmediateChildrenOnly(false);
    EXPECT_TRUE(Cell(*pkContainer, 0, 0)->RequestFocus());
    EXPECT_TRUE(pkGrandchild->RequestFocus());
    EXPECT_EQ(pkGrandchild, pkContainer->GetCenterObject());

    // Focus outside the container leaves the centre object.
    CGUIObject* pkOutside = new CGUIObject(m_pkRoot, 700.0f, 10.0f, 20.0f, 20.0f);
    pkOutside->SetFocussable(true);
    Settle();
    EXPECT_TRUE(pkOutside->RequestFocus());
    EXPECT_EQ(pkGrandchild, pkContainer->GetCenterObject());
}

TEST_F(CenterFocusTest, DraggingStepsTheFocusPerSensitivity)
{
    CGUICenterFocusContainer* pkContainer = Container();
    struct Case
    {
        float vDX;
        float vDY;
        unsigned int uiHorizontal;
        unsigned int uiVertical;
        bool bResult;
        int iColumn;
        int iRow;
        float vTotalX;
        float vTotalY;
    };
    // Each drag starts with cell (1, 1) focussed.
    const Case akCases[] = {
        // Pulling left brings the right neighbours: twice, 10 pixels kept.
        {-70.0f, 0.0f, 30, 30, true, 2, 1, -10.0f, 0.0f},
        // Exactly the sensitivity moves nothing.
        {30.0f, -30.0f, 30, 30, true, 1, 1, 30.0f, -30.0f},
        {40.0f, 0.0f, 30, 30, true, 0, 1, 10.0f, 0.0f},
        {0.0f, 40.0f, 30, 30, true, 1, 0, 0.0f, 10.0f},
        {0.0f, -40.0f, 30, 30, true, 1, 2, 0.0f, -10.0f},
        // A switched-off axis keeps its total; the result follows the other.
        {0.0f, -40.0f, 30, 0, true, 1, 1, 0.0f, -40.0f},
        {-40.0f, -40.0f, 0, 30, true, 1, 2, -40.0f, -10.0f},
        {-70.0f, -70.0f, 0, 0, false, 1, 1, -70.0f, -70.0f},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(std::to_string(rkCase.vDX) + ", " + std::to_string(rkCase.vDY) + " at " +
                     std::to_string(rkCase.uiHorizontal) + "/" + std::to_string(rkCase.uiVertical));
        ASSERT_TRUE(Cell(*pkContainer, 1, 1)->RequestFocus());
        pkContainer->SetDragSensitivity(rkCase.uiHorizontal, rkCase.uiVertical);
        EXPECT_EQ(rkCase.bResult, pkContainer->DoDrag(rkCase.vDX, rkCase.vDY, 0.0f, 0.0f));
        EXPECT_TRUE(pkContainer->IsStopFocus()) << "the focus stays inside while dragging";
        EXPECT_EQ(Cell(*pkContainer, rkCase.iColumn, rkCase.iRow), Handler().GetFocussedObject());
        EXPECT_EQ(rkCase.vTotalX, pkContainer->GetTotalDragX());
        EXPECT_EQ(rkCase.vTotalY, pkContainer->GetTotalDragY());
        EXPECT_TRUE(pkContainer->DoDragEnd(0.0f, 0.0f));
        EXPECT_FALSE(pkContainer->IsStopFocus());
        EXPECT_FALSE(pkContainer->DoDragEnd(0.0f, 0.0f)) << "no drag to end";
    }

    // A drag in two steps keeps its total until the end; the flag the
    // container had is restored.
    pkContainer->SetStopFocus(true);
    pkContainer->SetDragSensitivity(30, 30);
    ASSERT_TRUE(Cell(*pkContainer, 0, 0)->RequestFocus());
    pkContainer->DoDrag(-20.0f, 0.0f, 0.0f, 0.0f);
    pkContainer->DoDrag(-20.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(Cell(*pkContainer, 1, 0), Handler().GetFocussedObject());
    EXPECT_EQ(-10.0f, pkContainer->GetTotalDragX());
    pkContainer->DoDragEnd(0.0f, 0.0f);
    EXPECT_TRUE(pkContainer->IsStopFocus());
    // The focus move made the new cell the centre object.
    EXPECT_EQ(Cell(*pkContainer, 1, 0), pkContainer->GetCenterObject());
}

// A drag total beyond float precision, where taking a step off no longer
// changes it, moves the focus once and returns.
TEST_F(CenterFocusTest, DragTotalBeyondFloatPrecisionDoesNotHang)
{
    CGUICenterFocusContainer* pkContainer = Container();
    ASSERT_TRUE(Cell(*pkContainer, 1, 1)->RequestFocus());
    EXPECT_TRUE(pkContainer->DoDrag(-1.0e10f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Cell(*pkContainer, 2, 1), Handler().GetFocussedObject());
    pkContainer->DoDragEnd(0.0f, 0.0f);
}

void OwnFields(zvtest::StreamBuilder& rkB)
{
    rkB.Bool("CenterOnChildrenOnly", true).Float("InertiaX", 5.0f).Float("InertiaY", -1.0f);
    rkB.Float("CenterX", 120.0f).Float("CenterY", 80.0f);
    rkB.Int("VerticalDragSensitivity", 12).Int("HorizontalDragSensitivity", 0);
}

void CompositeWithOneChild(zvtest::StreamBuilder& rkB)
{
    rkB.ClassVersion(1);
    ObjectRecord(rkB, 10, 20, 300, 200, 7);
    rkB.CommentTag("Children").Int("ChildCount", 1);
    rkB.CommentTag("GUIObject").Int("ControlClassID", GUI_OBJECT);
    ObjectRecord(rkB, 5, 5, 50, 30, 100);
    rkB.CommentTag("/GUIObject").CommentTag("/Children");
}

TEST_F(CenterFocusTest, RecordOfEveryVersionIsReadAndWritten)
{
    for (int iVersion = 2; iVersion <= 3; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                if (iVersion >= 3)
                {
                    CompositeWithOneChild(rkB);
                    rkB.CommentTag("GUICenterFocusContainer");
                    OwnFields(rkB);
                    rkB.CommentTag("/GUICenterFocusContainer");
                }
                else
                {
                    OwnFields(rkB);
                    CompositeWithOneChild(rkB);
                }
            },
            [](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUICenterFocusContainer kContainer;
                fnRead([&kContainer] { kContainer.ReadFromStream(); });
                EXPECT_EQ(1u, kContainer.GetNumberOfChildren());
                EXPECT_EQ(300.0f, kContainer.GetWidth());
                EXPECT_TRUE(kContainer.IsCenterOnImmediateChildrenOnly());
                EXPECT_EQ(5.0f, kContainer.GetInertiaX());
                EXPECT_EQ(-1.0f, kContainer.GetInertiaY());
                EXPECT_EQ(120.0f, kContainer.GetFocusCenterRelX());
                EXPECT_EQ(80.0f, kContainer.GetFocusCenterRelY());
                EXPECT_EQ(12u, kContainer.GetVerticalDragSensitivity());
                EXPECT_EQ(0u, kContainer.GetHorizontalDragSensitivity());
            });
    }

    // Written and read back through the factory in both forms.
    CGUICenterFocusContainer* pkSource = Container();
    pkSource->SetInertia(7.0f, 9.0f);
    pkSource->SetDragSensitivity(11, 13);
    ForBothForms(
        [pkSource](zvtest::StreamBuilder& rkB) {
            zvtest::BuilderWriter kWriter(rkB);
            pkSource->WriteToStream(false);
        },
        [](const std::function<void(const std::function<void()>&)>& fnRead) {
            // The standard factory makes the class for its ID.
            OpenFactory kFactory;
            CGUICenterFocusContainer* pkContainer = dynamic_cast<CGUICenterFocusContainer*>(kFactory.CreateControl(GUI_CENTERFOCUSCONTAINER));
            ASSERT_NE(nullptr, pkContainer);
            fnRead([pkContainer] { pkContainer->ReadFromStream(); });
            EXPECT_EQ(9u, pkContainer->GetNumberOfChildren());
            EXPECT_EQ(7.0f, pkContainer->GetInertiaX());
            EXPECT_EQ(9.0f, pkContainer->GetInertiaY());
            EXPECT_EQ(400.0f, pkContainer->GetFocusCenterRelX());
            EXPECT_EQ(240.0f, pkContainer->GetFocusCenterRelY());
            EXPECT_EQ(11u, pkContainer->GetHorizontalDragSensitivity());
            EXPECT_EQ(13u, pkContainer->GetVerticalDragSensitivity());
            delete pkContainer;
        });

    for (int iVersion : {1, 4})
    {
        zvtest::XmlStreamBuilder kXml;
        kXml.ClassVersion(iVersion);
        CGUICenterFocusContainer kContainer;
        EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&kContainer] { kContainer.ReadFromStream(); }),
                     CGUIStreamingException)
            << iVersion;
    }
}

} // namespace
