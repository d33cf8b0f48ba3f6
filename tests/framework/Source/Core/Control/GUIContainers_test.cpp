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
protected:
    // The display environment (the null one made on first use, or a test's
    // own) goes after the tree, whose containers release their layers.
    void TearDown() override
    {
        ControlTest::TearDown();
        CGUIComponentManager::GetInstance().DeleteGfxEnv();
    }
};

TEST_F(ContainerTest, GroupContainerGrowsToEncloseANewChild)
{
    // The group is 150 x 100 and the child spans x 10..210 and y 10..30. Auto size widens the
    // group to 215, five past the child's right edge. The height stays 100, and the label's text
    // width comes out as 205.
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
    // The record holds two class versions, then the object record at 10, 20 of 100 x 50, no
    // children, frame margins 2 and 4, the frame colour, auto size off and no label text.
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
    // The frame is inset by the margins: left 10 + 2 = 12, right 10 + 100 - 2 = 108, top 20 + 4 =
    // 24, bottom 20 + 50 - 4 = 66. With no label there is no top line, only the two sides and the
    // bottom.
    EXPECT_EQ((Lines{"Color FF00FF00", "Line 12 24 12 66", "Line 108 24 108 66", "Line 12 66 108 66"}),
              Draw(*pkGroup));
}

} // namespace

// ---------------------------------------------------------------------------
// The layer container.

#include "GUILayerContainer.h"
#include "GfxEnv.h"

namespace
{

// The screen as main layer 0 and an overlay layer 3 of 200 x 100 pixels.
class LayerEnv : public CGfxEnv
{
public:
    // An 800 x 480 RGB 565 frame buffer that also configures a layer with ID 3 of 200 x 100.
    // Layer3 fetches that configuration by ID on each call, so each call sees its current state.
    LayerEnv() : CGfxEnv(SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, 800, 480, 0, nullptr, false)
    {
        LayerConfiguration_t kLayer;
        kLayer.m_uiLayerID = 3;
        kLayer.m_uiWidth = 200;
        kLayer.m_uiHeight = 100;
        AddLayer(kLayer);
    }
    LayerConfiguration_t Layer3() const
    {
        LayerConfiguration_t kLayer;
        GetLayerConfigForID(3, kLayer);
        return kLayer;
    }
};

// Notes the layer and rendering offset it is drawn with.
class DrawProbe : public CGUIObject
{
public:
    // A 10 x 10 child at 5, 5. Each time it draws, it records the active layer ID and the
    // rendering offset as "id x y".
    DrawProbe(CGUICompositeObject* pkParent) : CGUIObject(pkParent, 5.0f, 5.0f, 10.0f, 10.0f) {}
    bool DoDraw() override
    {
        float vX = 0.0f;
        float vY = 0.0f;
        CGUIComponentManager::GetInstance().GetGfxWrap().GetRenderingOffset(vX, vY);
        m_aSeen.push_back(std::to_string(CGUIComponentManager::GetInstance().GetGfxEnv().GetActiveLayerID()) + " " +
                          controltest::ControlGfx::Num(vX) + " " + controltest::ControlGfx::Num(vY));
        return true;
    }
    std::vector<std::string> m_aSeen;
};

class LayerContainerTest : public ContainerTest
{
protected:
    // Replaces the display environment that the base set up with a LayerEnv wired to the fixture's
    // graphics wrapper. ContainerTest::TearDown deletes it after the tree.
    void SetUp() override
    {
        ContainerTest::SetUp();
        CGUIComponentManager::GetInstance().DeleteGfxEnv();
        m_pkEnv = new LayerEnv();
        m_pkEnv->SetGfxWrap(m_pkGfx);
        CGUIComponentManager::GetInstance().SetGfxEnv(m_pkEnv);
    }
    // Redraws the whole screen through the tree.
    void Redraw()
    {
        // Brings the tree's geometry up to date, then invalidates the whole 800 x 480 screen so
        // that every object draws.
        m_pkRoot->UpdateInvalidation();
        m_pkGfx->InvalidateRect(CGUIRect(0.0f, 0.0f, 800.0f, 480.0f));
        m_pkGfx->RedrawGUI();
    }
    LayerEnv* m_pkEnv = nullptr;
};

TEST_F(LayerContainerTest, ChildrenDrawIntoTheLayerAtItsOrigin)
{
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    m_pkRoot->AddObject(pkLayer);
    // The container sits at 50, 40 and is 120 x 60. Setting layer ID 3 connects it to the
    // configured layer.
    pkLayer->SetRelXPos(50.0f);
    pkLayer->SetRelYPos(40.0f);
    pkLayer->SetWidth(120.0f);
    pkLayer->SetHeight(60.0f);
    pkLayer->SetLayerID(3);
    EXPECT_TRUE(pkLayer->IsLayerActive());
    EXPECT_EQ(pkLayer, m_pkEnv->Layer3().m_pkConnectedObject);
    DrawProbe* pkProbe = new DrawProbe(pkLayer);
    DrawProbe* pkAfter = new DrawProbe(m_pkRoot);

    Redraw();
    // The probe inside draws on layer 3 with offset -50, -40, so its coordinates count from the
    // layer's origin. The probe created later on the root draws on layer 0 with no offset.
    EXPECT_EQ((Lines{"3 -50 -40"}), pkProbe->m_aSeen);
    EXPECT_EQ((Lines{"0 0 0"}), pkAfter->m_aSeen) << "the main layer and the offset come back after the children";
    const LayerConfiguration_t kLayer = m_pkEnv->Layer3();
    EXPECT_TRUE(kLayer.m_bVisible);
    EXPECT_EQ(120u, kLayer.m_uiVisibleWidth);
    EXPECT_EQ(60u, kLayer.m_uiVisibleHeight);
    EXPECT_EQ(0, kLayer.m_iVisibleXPos);

    pkLayer->SetInvisible(true);
    EXPECT_FALSE(m_pkEnv->Layer3().m_bVisible);
    delete pkLayer;
    EXPECT_EQ(nullptr, m_pkEnv->Layer3().m_pkConnectedObject) << "the destructor releases the layer";
}

TEST_F(LayerContainerTest, ClippingShowsOnlyThePartInsideTheAncestors)
{
    // The frame spans x 100..200 and y 100..150. The layer container spans x 80..230 and y
    // 110..190, so clipping to the frame leaves x 100..200 and y 110..150.
    CGUICompositeObject* pkFrame = new CGUICompositeObject(m_pkRoot, 100.0f, 100.0f, 100.0f, 50.0f);
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    pkFrame->AddObject(pkLayer);
    pkLayer->SetRelXPos(-20.0f);
    pkLayer->SetRelYPos(10.0f);
    pkLayer->SetWidth(150.0f);
    pkLayer->SetHeight(80.0f);
    pkLayer->SetApplyClipping(true);
    pkLayer->SetLayerID(3);
    Redraw();
    LayerConfiguration_t kLayer = m_pkEnv->Layer3();
    // That leaves 100 x 40 visible. The visible x position 20 is the part cut off on the left, 100
    // - 80. The top is not cut, so the y position is 0.
    EXPECT_EQ(100u, kLayer.m_uiVisibleWidth);
    EXPECT_EQ(40u, kLayer.m_uiVisibleHeight);
    EXPECT_EQ(20, kLayer.m_iVisibleXPos);
    EXPECT_EQ(0, kLayer.m_iVisibleYPos);

    // At relative y 60 the container's top is at 160, below the frame's bottom at 150, so nothing
    // is visible.
    pkLayer->SetRelYPos(60.0f);
    Redraw();
    kLayer = m_pkEnv->Layer3();
    EXPECT_EQ(0u, kLayer.m_uiVisibleWidth) << "nothing of the container is visible";
    EXPECT_EQ(0u, kLayer.m_uiVisibleHeight);
}

// This test uses the default environment, where layer 7 is not configured, so the layer is
// inactive.
TEST_F(ContainerTest, UserContentWithoutLayerShowsAPlaceholder)
{
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    m_pkRoot->AddObject(pkLayer);
    pkLayer->SetRelXPos(10.0f);
    pkLayer->SetRelYPos(20.0f);
    pkLayer->SetWidth(30.0f);
    pkLayer->SetHeight(40.0f);
    pkLayer->SetLayerID(7);
    EXPECT_FALSE(pkLayer->IsLayerActive());
    EXPECT_EQ((Lines{}), Draw(*pkLayer)) << "no user content: nothing of its own";
    pkLayer->SetUserContent(true);
    // With user content on, the inactive layer draws a placeholder over its own rectangle 10 20 40
    // 60: a grey filled rectangle and a red diagonal line.
    EXPECT_EQ((Lines{"Color FF888888", "FilledRect 10 20 40 60", "Color FFFF0000", "Line 10 20 40 60"}),
              Draw(*pkLayer));
}

TEST_F(LayerContainerTest, EveryVersionOfTheRecordIsRead)
{
    struct Case
    {
        unsigned uiVersion;
        bool bClipping;
    };
    // Versions 2 and up carry the clipping flag, and version 3 also wraps the fields in tags. For
    // versions 0 and 1 the flag keeps its default, false.
    for (const Case& rkCase : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}})
    {
        SCOPED_TRACE(rkCase.uiVersion);
        ForBothForms(
            [&rkCase](zvtest::StreamBuilder& rkB) {
                // The container's version comes first, then 1, ahead of the object record and an
                // empty child list.
                rkB.ClassVersion(rkCase.uiVersion).ClassVersion(1);
                ObjectRecord(rkB, 0, 0, 60, 30, 4);
                rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
                if (rkCase.uiVersion >= 3)
                {
                    rkB.CommentTag("GUILayerContainer");
                }
                rkB.Int("LayerID", 3).Bool("UserContent", true);
                if (rkCase.uiVersion >= 2)
                {
                    rkB.Bool("ApplyClipping", true);
                }
                if (rkCase.uiVersion >= 3)
                {
                    rkB.CommentTag("/GUILayerContainer");
                }
            },
            [this, &rkCase](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUILayerContainer* pkLayer = new CGUILayerContainer();
                fnRead([pkLayer] { pkLayer->ReadFromStream(); });
                EXPECT_EQ(3u, pkLayer->GetLayerID());
                EXPECT_TRUE(pkLayer->GetUserContent());
                EXPECT_EQ(rkCase.bClipping, pkLayer->GetApplyClipping());
                EXPECT_EQ(60.0f, pkLayer->GetWidth());
                EXPECT_EQ(pkLayer, m_pkEnv->Layer3().m_pkConnectedObject);
                EXPECT_FALSE(m_pkEnv->Layer3().m_bVisible) << "hidden until it draws";
                delete pkLayer;
            });
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The message box.

#include "BuilderWriter.h"
#include "GUIBaseButton.h"
#include "GUIBaseMessageBox.h"
#include "GUIBaseTextField.h"
#include "GUIGeometryObject.h"
#include "GUITabClientArea.h"
#include "SafeGUIObjectPtr.h"

namespace
{

// Formats the relative x, y, width and height as one space-separated string, so that one
// comparison checks all four.
std::string RelRect(float vX, float vY, float vW, float vH)
{
    return ControlGfx::Num(vX) + " " + ControlGfx::Num(vY) + " " + ControlGfx::Num(vW) + " " + ControlGfx::Num(vH);
}
std::string RelRect(const CGUIObject& rkObject)
{
    return RelRect(rkObject.GetRelXPos(), rkObject.GetRelYPos(), rkObject.GetWidth(), rkObject.GetHeight());
}

class MessageBoxTest : public ContainerTest
{
protected:
    FixedFont m_kFont;
    void Mouse(EventType_t eType, int iX, int iY)
    {
        // The third argument is true for every event except the button release.
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    }
    // Presses at one point, drags to the other and releases there.
    void DragFromTo(int iX1, int iY1, int iX2, int iY2)
    {
        Mouse(ET_LBUTTONDOWN, iX1, iY1);
        Mouse(ET_MOUSEMOVE, (iX1 + iX2) / 2, (iY1 + iY2) / 2);
        Mouse(ET_MOUSEMOVE, iX2, iY2);
        Mouse(ET_LBUTTONUP, iX2, iY2);
    }
};

TEST_F(MessageBoxTest, ModalBoxDimsItsParentAndDragsOnlyTheInnerBox)
{
    // The parent is at 100, 50 and is 400 x 300. A modal box takes the whole parent at 0, 0. Its
    // child 0 is a dim geometry object just as wide, and the given rectangle goes to an inner
    // container.
    CGUICompositeObject* pkParent = new CGUICompositeObject(m_pkRoot, 100.0f, 50.0f, 400.0f, 300.0f);
    CGUIBaseMessageBox* pkBox = new CGUIBaseMessageBox(pkParent, 20.0f, 30.0f, 200.0f, 120.0f, "Hello", true);
    EXPECT_EQ(0.0f, pkBox->GetRelXPos());
    EXPECT_EQ(400.0f, pkBox->GetWidth());
    EXPECT_EQ(300.0f, pkBox->GetHeight());
    CGUIGeometryObject* pkDim = dynamic_cast<CGUIGeometryObject*>(pkBox->GetChild(0));
    ASSERT_NE(nullptr, pkDim);
    EXPECT_EQ(0x66222222u, pkDim->GetColor());
    EXPECT_EQ(400.0f, pkDim->GetWidth());
    CGUICompositeObject* pkInner = pkBox->GetContainer();
    ASSERT_NE(pkBox, pkInner);
    EXPECT_EQ(RelRect(20, 30, 200, 120), RelRect(*pkInner));
    ASSERT_NE(nullptr, pkBox->GetOKButton());
    EXPECT_EQ(RelRect(50, 80, 100, 30), RelRect(*pkBox->GetOKButton()));
    ASSERT_NE(nullptr, pkBox->GetTextField());
    EXPECT_EQ(80.0f, pkBox->GetTextField()->GetHeight());
    EXPECT_EQ(0xFFFFFFFFu, pkBox->GetBackground()->GetColor());
    Settle();

    // Grabbed 10 pixels inside its top left corner, the inner box follows the
    // pointer and stops at the parent's right edge.
    DragFromTo(130, 90, 200, 120);
    // The inner box starts at absolute 120, 80, so 130, 90 grabs it 10 inside. Moving the pointer
    // to 200, 120 puts it at absolute 190, 110, which is 90, 60 relative to the parent.
    EXPECT_EQ(90.0f, pkInner->GetRelXPos());
    EXPECT_EQ(60.0f, pkInner->GetRelYPos());
    EXPECT_EQ(0.0f, pkBox->GetRelXPos()) << "the backdrop stays";
    Settle();
    // This drag moves by +500 and -100. The inner box is clamped to 400 - 200 = 200 horizontally
    // and to 0 at the top.
    DragFromTo(200, 120, 700, 20);
    EXPECT_EQ(200.0f, pkInner->GetRelXPos()) << "right edge at the parent's right edge";
    EXPECT_EQ(0.0f, pkInner->GetRelYPos());
}

// A parent that takes only its own kind (a page area takes pages) leaves the
// box without a parent, whole; the box is then its maker's to delete.
TEST_F(MessageBoxTest, ABoxThatItsParentRefusesIsMadeWholeWithoutAParent)
{
    // The page area lives on the stack. Each box is made on the heap and must be deleted here,
    // because no parent takes it.
    CGUITabClientArea kPages(m_pkRoot, 0.0f, 0.0f, 400.0f, 300.0f, NO_HANDLE);
    for (const bool bModal : {false, true})
    {
        CGUIBaseMessageBox* pkBox = new CGUIBaseMessageBox(&kPages, 20.0f, 30.0f, 200.0f, 120.0f, "Hello", bModal);
        EXPECT_EQ(nullptr, pkBox->GetParent());
        EXPECT_EQ(pkBox, pkBox->GetContainer()) << "no backdrop without a parent to cover";
        ASSERT_NE(nullptr, pkBox->GetOKButton());
        ASSERT_NE(nullptr, pkBox->GetTextField());
        EXPECT_NE(nullptr, pkBox->GetBackground());
        EXPECT_EQ(0u, kPages.GetNumberOfChildren());
        delete pkBox;
    }
}

TEST_F(MessageBoxTest, ClickingOKRemovesTheBox)
{
    // A non-modal box at 100, 100. Its button at 50, 60 of size 100 x 30 covers x 150..250 and y
    // 160..190, so (150, 150) lies above it.
    CGUIBaseMessageBox* pkBox = new CGUIBaseMessageBox(m_pkRoot, 100.0f, 100.0f, 200.0f, 100.0f, "Done", false);
    // The safe pointer reads null once the box is deleted, which is how both checks below see
    // whether the box is gone.
    CSafeGUIObjectPtr kBox(pkBox);
    Settle();
    Mouse(ET_LBUTTONDOWN, 150, 150);
    Mouse(ET_LBUTTONUP, 150, 150);
    EXPECT_NE(nullptr, static_cast<CGUIObject*>(kBox)) << "a click beside the button keeps it";
    // The button lies at (50, 60) in the box.
    Mouse(ET_LBUTTONDOWN, 200, 175);
    Mouse(ET_LBUTTONUP, 200, 175);
    EXPECT_EQ(nullptr, static_cast<CGUIObject*>(kBox));
    EXPECT_EQ(0u, m_pkRoot->GetNumberOfChildren());
}

// The record of a box holding a button, a geometry object and a text field.
void MessageBoxRecord(zvtest::StreamBuilder& rkB)
{
    // A version 2 box record at 10, 10 of 200 x 100, with three children in order: button,
    // geometry object, text field. Each child carries its control class ID and its own version.
    rkB.ClassVersion(2).ClassVersion(1);
    ObjectRecord(rkB, 10, 10, 200, 100);
    rkB.CommentTag("Children").Int("ChildCount", 3);
    rkB.CommentTag("GUIBaseButton").Int("ControlClassID", GUI_BASEBUTTON).ClassVersion(2);
    ObjectRecord(rkB, 50, 60, 100, 30);
    NoCommand(rkB);
    NoText(rkB);
    rkB.CommentTag("/GUIBaseButton");
    rkB.CommentTag("GUIGeometryObject").Int("ControlClassID", GUI_GEOMETRYOBJECT).ClassVersion(5);
    ObjectRecord(rkB, 0, 0, 200, 100);
    rkB.CommentTag("GUIGeometryObject").Int("PrimitiveShape", 5).Float("Thickness", 1);
    rkB.Color("BorderColor", 0xFF000000u).Color("FillColor", 0xFF123456u).Bool("Filled", true);
    rkB.Float("StartAngle", 0).Float("EndAngle", 0).Float("RotationAngle", 0).Float("RingWidth", 0);
    rkB.CommentTag("/GUIGeometryObject").CommentTag("/GUIGeometryObject");
    rkB.CommentTag("GUIBaseTextField").Int("ControlClassID", GUI_BASETEXTFIELD).ClassVersion(5);
    ObjectRecord(rkB, 0, 0, 200, 60);
    NoText(rkB);
    rkB.CommentTag("GUIBaseTextField").Color("BackgroundColor", 0).CommentTag("/GUIBaseTextField");
    rkB.CommentTag("/GUIBaseTextField");
    rkB.CommentTag("/Children");
}

TEST_F(MessageBoxTest, ReadBoxFindsItsOwnChildrenAgain)
{
    ForBothForms(MessageBoxRecord, [this](const std::function<void(const std::function<void()>&)>& fnRead) {
        CGUIBaseMessageBox* pkBox = new CGUIBaseMessageBox(m_pkRoot, 0.0f, 0.0f, 100.0f, 100.0f, "x", false);
        fnRead([pkBox] { pkBox->ReadFromStream(); });
        // Reading replaces the children made by the constructor. The getters then find the read
        // ones: button 0, background 1, text field 2. The container is the box itself because the
        // box is not modal.
        ASSERT_EQ(3u, pkBox->GetNumberOfChildren());
        EXPECT_EQ(pkBox->GetChild(0), pkBox->GetOKButton());
        EXPECT_EQ(pkBox, pkBox->GetContainer());
        EXPECT_EQ(pkBox->GetChild(1), pkBox->GetBackground());
        EXPECT_EQ(pkBox->GetChild(2), pkBox->GetTextField());
        ASSERT_NE(nullptr, pkBox->GetBackground());
        // The fill colour comes from the record, not from the constructor's white background.
        EXPECT_EQ(0xFF123456u, pkBox->GetBackground()->GetColor());
        // Uses the text field that was found after reading before the box is deleted.
        pkBox->SetText("after reading");
        delete pkBox;
    });
}

// A box the framework writes reads back with its OK button as child 0, drawn
// over the background, and a click on it closes the box.
TEST_F(MessageBoxTest, AWrittenBoxReadsBackWithAnOKButtonThatClosesIt)
{
    CGUIBaseMessageBox* pkSource = new CGUIBaseMessageBox(m_pkRoot, 100.0f, 100.0f, 200.0f, 100.0f, "Done", false);
    EXPECT_EQ(pkSource->GetChild(0), pkSource->GetOKButton()) << "the record's order";
    zvtest::XmlStreamBuilder kXml;
    zvtest::BinaryStreamBuilder kBin;
    for (zvtest::StreamBuilder* pkBuilder : std::vector<zvtest::StreamBuilder*>{&kXml, &kBin})
    {
        // Each form gets its own writer, scoped to one iteration, and the same source box is
        // written into it.
        zvtest::BuilderWriter kWriter(*pkBuilder);
        pkSource->WriteToStream(false);
    }
    delete pkSource;
    const auto fnCheck = [this](const std::function<void(const std::function<void()>&)>& fnRead) {
        CGUIBaseMessageBox* pkBox = new CGUIBaseMessageBox(m_pkRoot, 0.0f, 0.0f, 100.0f, 100.0f, "x", false);
        CSafeGUIObjectPtr kBox(pkBox);
        fnRead([pkBox] { pkBox->ReadFromStream(); });
        ASSERT_EQ(3u, pkBox->GetNumberOfChildren());
        ASSERT_NE(nullptr, pkBox->GetOKButton());
        EXPECT_EQ(pkBox->GetChild(0), pkBox->GetOKButton());
        ASSERT_NE(nullptr, pkBox->GetTextField());
        ASSERT_NE(nullptr, pkBox->GetTextField()->GetLabel());
        EXPECT_EQ("Done", zvtest::Utf8(pkBox->GetTextField()->GetLabel()->GetText()));
        EXPECT_EQ(0xFFFFFFFFu, pkBox->GetBackground()->GetColor());
        Settle();
        // The button lies at (50, 60) in the box, 100 x 30.
        Mouse(ET_LBUTTONDOWN, 200, 175);
        Mouse(ET_LBUTTONUP, 200, 175);
        EXPECT_EQ(nullptr, static_cast<CGUIObject*>(kBox));
        // If the click did not close the box, it is deleted here instead.
        if (static_cast<CGUIObject*>(kBox) != nullptr)
        {
            delete pkBox;
        }
    };
    // The same check runs once on the XML form and once on the binary form.
    fnCheck([&kXml](const std::function<void()>& fnRead) { ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), fnRead); });
    fnCheck([&kBin](const std::function<void()>& fnRead) { ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), fnRead); });
}

} // namespace

// ---------------------------------------------------------------------------
// The reposition composite.

#include "GUIRepositionCompositeObject.h"

namespace
{

TEST_F(ContainerTest, RepositionCompositeStacksItsChildrenAfterReading)
{
    // Version 3 and 2 hold the composite first, 0 and 1 the three values.
    for (int iVersion = 0; iVersion <= 3; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                auto fnValues = [&rkB, iVersion] {
                    if (iVersion == 3)
                    {
                        rkB.CommentTag("GUIRepositionCompositeObject");
                    }
                    rkB.Int("BasePoint", CGUILayoutHelper::REPOSITION_ALIGN_TOP).Float("GapBetweenChildren", 2);
                    rkB.Float("BorderSpace", 5);
                    if (iVersion == 3)
                    {
                        rkB.CommentTag("/GUIRepositionCompositeObject");
                    }
                };
                if (iVersion < 2)
                {
                    fnValues();
                }
                rkB.ClassVersion(1);
                ObjectRecord(rkB, 0, 0, 100, 100);
                rkB.CommentTag("Children").Int("ChildCount", 2);
                // Two children, both at x 3 and y 50, with heights 10 and 20.
                for (float vHeight : {10.0f, 20.0f})
                {
                    rkB.CommentTag("GUIObject").Int("ControlClassID", -22);
                    ObjectRecord(rkB, 3, 50, 40, vHeight);
                    rkB.CommentTag("/GUIObject");
                }
                rkB.CommentTag("/Children");
                if (iVersion >= 2)
                {
                    fnValues();
                }
            },
            [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIRepositionCompositeObject* pkStack = new CGUIRepositionCompositeObject();
                m_pkRoot->AddObject(pkStack);
                fnRead([pkStack] { pkStack->ReadFromStream(); });
                ASSERT_EQ(2u, pkStack->GetNumberOfChildren());
                // The stack is top aligned with border 5 and gap 2: child 0 goes to 5 and child 1
                // to 5 + 10 + 2 = 17. The height becomes 5 + 10 + 2 + 20 + 5 = 42.
                EXPECT_EQ(5.0f, pkStack->GetChild(0)->GetRelYPos());
                EXPECT_EQ(17.0f, pkStack->GetChild(1)->GetRelYPos());
                EXPECT_EQ(3.0f, pkStack->GetChild(1)->GetRelXPos()) << "only the stacking coordinate is set";
                EXPECT_EQ(42.0f, pkStack->GetHeight()) << "double border, resized";
                EXPECT_EQ(2.0f, pkStack->GetGap());
                delete pkStack;
            });
    }
}

TEST_F(ContainerTest, RepositionCompositeLeavesNewChildrenUntilAsked)
{
    // A left-aligned stack with gap 4. Both children start at x 100 and stay there until
    // RepositionChildren runs.
    CGUIRepositionCompositeObject* pkStack = new CGUIRepositionCompositeObject(
        m_pkRoot, 0.0f, 0.0f, 200.0f, 50.0f, CGUILayoutHelper::REPOSITION_ALIGN_LEFT, 4.0f);
    new CGUIObject(pkStack, 100.0f, 0.0f, 30.0f, 10.0f);
    new CGUIObject(pkStack, 100.0f, 0.0f, 20.0f, 10.0f);
    EXPECT_EQ(100.0f, pkStack->GetChild(0)->GetRelXPos());
    pkStack->RepositionChildren();
    EXPECT_EQ(0.0f, pkStack->GetChild(0)->GetRelXPos());
    // Child 0 goes to 0 and child 1 to 0 + 30 + 4 = 34. The width becomes 34 + 20 = 54, so this
    // stack has no border.
    EXPECT_EQ(34.0f, pkStack->GetChild(1)->GetRelXPos());
    EXPECT_EQ(54.0f, pkStack->GetWidth());
}

} // namespace
