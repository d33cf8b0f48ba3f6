// The standard controls on the host's 800 x 480 RGB565 display through the
// graphics wrapper on the raster engine: the exact pixels of a few controls
// in their states, and a dialog holding one of each control that loads from
// its XML and from its binary form and draws the same frame. A failing test
// leaves the displayed picture as a PNG file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "BuilderWriter.h"
#include "ControlsOnScreenFixture.h"
#include "FntWrap.h"
#include "GUI.h"
#include "GUIAnimatedImage.h"
#include "GUIBaseButton.h"
#include "GUIBaseCheckBox.h"
#include "GUIBaseMessageBox.h"
#include "GUIBaseRadioButton.h"
#include "GUIBaseSlider.h"
#include "GUIBaseTextField.h"
#include "GUIBlendButton.h"
#include "GUIButton.h"
#include "GUICheckBox.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIFactoryManager.h"
#include "GUIGeometryObject.h"
#include "GUIGroupContainer.h"
#include "GUIIconButton.h"
#include "GUIImage.h"
#include "GUIImageStack.h"
#include "GUILayerContainer.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIPrimitiveButton.h"
#include "GUIProgressBar.h"
#include "GUIProperties.h"
#include "GUIRadioButton.h"
#include "GUIRadioButtonGroup.h"
#include "GUIRepositionCompositeObject.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIScrollBar.h"
#include "GUIScrollView.h"
#include "GUISlider.h"
#include "GUIStandardFactory.h"
#include "GUITextField.h"
#include "GUITouchScrollView.h"
#include "GUIValue.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "SurfacePng.h"

namespace
{

using namespace zvtest;

TEST_F(ControlsOnScreen, BaseButtonStates)
{
    CGUIBaseButton* pkButton =
        new CGUIBaseButton(m_pkRoot, 10.0f, 20.0f, 100.0f, 30.0f, Vok_String(), CGUICommandPtr());
    struct State
    {
        const char* pcName;
        bool bPressed, bHighlighted, bGrayed;
        uint32_t uiCentre, uiEdge;
    };
    // The capsule's body runs from x 25 to 95; pressed, an inset capsule
    // 2 pixels smaller in the highlight colour lies on the pressed one.
    for (const State& rkState : {State{"normal", false, false, false, cuiNormal, cuiNormal},
                                 State{"highlighted", false, true, false, cuiHighlight, cuiHighlight},
                                 State{"pressed", true, false, false, cuiHighlight, cuiPressed},
                                 State{"grayed out", false, false, true, cuiNormal, cuiNormal}})
    {
        SCOPED_TRACE(rkState.pcName);
        Handler().SetPressedObject(rkState.bPressed ? pkButton : nullptr, true);
        Handler().SetHighlightedObject(rkState.bHighlighted ? pkButton : nullptr);
        pkButton->SetGrayedOut(rkState.bGrayed);
        Redraw();
        EXPECT_PIXELS({60, 35, rkState.uiCentre}, {25, 30, rkState.uiCentre}, {94, 40, rkState.uiCentre},
                      {60, 20, rkState.uiEdge}, {60, 49, rkState.uiEdge}, {60, 19, 0}, {60, 50, 0}, {5, 35, 0});
    }
}

// A snapshot's plane is cleared with the colour asked for while the object is
// drawn into it, and the drawing gives its lock back once.
TEST_F(ControlsOnScreen, ASnapshotHoldsItsBackColourWhereTheObjectDrawsNothing)
{
    CGUIObject* pkObject = new CGUIObject(m_pkRoot, 100.0f, 100.0f, 40.0f, 20.0f);
    testing::internal::CaptureStdout();
    pkObject->CreateSnapshot(0xFF0000FFu);
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    pkObject->EnableSnapshotDrawing();
    Redraw();
    EXPECT_PIXELS({100, 100, 0xFF0000FFu}, {139, 119, 0xFF0000FFu}, {140, 110, 0}, {99, 110, 0});
}

TEST_F(ControlsOnScreen, ListBoxBackgroundAndSelectedItem)
{
    CGUIListBox* pkList = new CGUIListBox(m_pkRoot, 200.0f, 100.0f, 200.0f, 100.0f, CGUIListBox::VER_EXT, false);
    for (int i = 0; i < 3; ++i)
    {
        new CGUIListItem(pkList, 0.0f, 0.0f, 50.0f, 20.0f, "x", false, 0.0f, 0.0f, DUMMY_IMAGE);
    }
    Redraw();
    EXPECT_PIXELS({200, 100, cuiListBack}, {399, 199, cuiListBack}, {260, 110, cuiListBack}, {199, 100, 0});
    pkList->SetSelection(1);
    Redraw();
    // Item 1 lies at (250, 100) to (300, 120) in the selected colour, a copy
    // of the normal colour.
    EXPECT_PIXELS({250, 100, cuiNormal}, {299, 119, cuiNormal}, {249, 110, cuiListBack}, {300, 110, cuiListBack},
                  {260, 120, cuiListBack});
}

TEST_F(ControlsOnScreen, LayerContainerPlaceholderAndGeometry)
{
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    m_pkRoot->AddObject(pkLayer);
    pkLayer->SetRelXPos(500.0f);
    pkLayer->SetRelYPos(300.0f);
    pkLayer->SetWidth(100.0f);
    pkLayer->SetHeight(60.0f);
    pkLayer->SetUserContent(true);
    new CGUIGeometryObject(m_pkRoot, 20.0f, 300.0f, 40.0f, 30.0f, 0xFF808080u, CGUIGeometryObject::PS_RECTANGLE,
                           1.0f, true);
    Redraw();
    EXPECT_PIXELS({599, 300, 0xFF888888u}, {500, 359, 0xFF888888u}, {600, 330, 0}, {40, 315, 0xFF808080u});
}

// ---------------------------------------------------------------------------
// One of each control, written once and read back in both forms.

void Place(CGUICompositeObject* pkParent, CGUIObject* pkObject, float vX, float vY, float vW, float vH)
{
    pkParent->AddObject(pkObject);
    pkObject->SetRelXPos(vX);
    pkObject->SetRelYPos(vY);
    pkObject->SetWidth(vW);
    pkObject->SetHeight(vH);
}

CGUICompositeObject* EveryControl()
{
    CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
    pkDialog->SetXMLTag("GUICompositeObject");
    // An opaque backdrop: each frame is drawn on the same ground.
    CGUIGeometryObject* pkBackdrop = new CGUIGeometryObject(pkDialog, 0, 0, 800, 480, 0xFF000000u,
                                                            CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
    pkBackdrop->SetBorderColor(0xFF000000u);
    new CGUIBaseButton(pkDialog, 10, 10, 100, 30, "base", CGUICommandPtr());
    new CGUIButton(pkDialog, 120, 10, 100, 30, "button", CGUICommandPtr());
    Place(pkDialog, new CGUIBlendButton(), 230, 10, 60, 30);
    Place(pkDialog, new CGUIIconButton(), 300, 10, 60, 30);
    Place(pkDialog, new CGUIPrimitiveButton(), 370, 10, 60, 30);
    new CGUIBaseCheckBox(pkDialog, CGUIRect(10, 60, 30, 80), true);
    new CGUICheckBox(pkDialog, 40, 60, 20, 20, false);
    CGUIRadioButtonGroup* pkGroup = new CGUIRadioButtonGroup(pkDialog, 70, 60, 100, 30);
    new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 0, 20, 20), true);
    new CGUIRadioButton(pkGroup, 30, 0, 20, 20, false);
    CGUIImage* pkImage = new CGUIImage();
    Place(pkDialog, pkImage, 200, 60, 20, 10);
    pkImage->SetImage(ceImage, false);
    Place(pkDialog, new CGUIAnimatedImage(), 230, 60, 20, 10);
    Place(pkDialog, new CGUIImageStack(), 260, 60, 20, 10);
    new CGUIGeometryObject(pkDialog, 290, 60, 40, 20, 0xFF804020u, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
    new CGUIBaseSlider(pkDialog, 10, 100, 150, 20, 30, 0, 100, 1, CGUIRange::BASE_AT_MINIMUM,
                       CGUICommonEnums::OR_HORIZONTAL);
    new CGUISlider(pkDialog, 170, 100, 150, 20, 60, 0, 100, 1, CGUIRange::BASE_AT_MINIMUM,
                   CGUICommonEnums::OR_HORIZONTAL);
    Place(pkDialog, new CGUIProgressBar(), 330, 100, 100, 20);
    CGUIGroupContainer* pkFrame = new CGUIGroupContainer();
    Place(pkDialog, pkFrame, 10, 140, 150, 80);
    new CGUIGeometryObject(pkFrame, 10, 20, 30, 30, 0xFF20A040u, CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    Place(pkDialog, pkLayer, 170, 140, 100, 60);
    pkLayer->SetUserContent(true);
    new CGUIBaseTextField(pkDialog, 280, 140, 100, 30, "text", false, 0xFF102030u);
    new CGUITextField(pkDialog, 390, 140, 100, 30, "field", false, DUMMY_IMAGE);
    CGUIScrollView* pkView = new CGUIScrollView(pkDialog, 10, 240, 150, 100);
    pkView->AddObject(new CGUIGeometryObject(nullptr, 0, 0, 300, 250, 0xFF4060A0u,
                                             CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
    CGUITouchScrollView* pkTouch = new CGUITouchScrollView(pkDialog, 170, 240, 150, 100);
    pkTouch->AddObject(new CGUIGeometryObject(nullptr, 0, 0, 100, 300, 0xFFA06040u,
                                              CGUIGeometryObject::PS_RECTANGLE, 1.0f, true));
    CGUIListBox* pkList = new CGUIListBox(pkDialog, 330, 240, 200, 100, CGUIListBox::VER_EXT, false);
    for (int i = 0; i < 5; ++i)
    {
        new CGUIListItem(pkList, 0, 0, 60, 20, "item", false, 0, 0, DUMMY_IMAGE);
    }
    pkList->SetSelection(2);
    CGUIScrollBar* pkBar =
        new CGUIScrollBar(pkDialog, nullptr, 1, CGUIRange::BASE_AT_MINIMUM, CGUICommonEnums::OR_HORIZONTAL);
    pkBar->SetRelXPos(10);
    pkBar->SetRelYPos(360);
    pkBar->SetWidth(200);
    pkBar->AdaptSliderSize();
    new CGUIBaseMessageBox(pkDialog, 550, 60, 200, 120, "message", false);
    return pkDialog;
}

class EveryControlDialog : public DialogOnScreen
{
protected:
    CGUICompositeObject* MakeDialog() override { return EveryControl(); }
};

TEST_F(EveryControlDialog, LoadsFromBothFormsAndDrawsTheSameFrame)
{
    std::vector<uint8_t> aFromXml;
    std::vector<uint8_t> aFromBin;
    const std::string kXmlHash = LoadAndDraw(FILE_TYPE_XML, aFromXml);
    // A few controls at known pixels: the geometry object, the group's
    // child, the layer placeholder, the list box's background and selected
    // item, the message box's white background.
    EXPECT_PIXELS({300, 70, 0xFF804020u}, {35, 175, 0xFF20A040u}, {200, 190, 0xFF888888u},
                  {525, 335, cuiListBack}, {450, 250, cuiNormal}, {560, 70, 0xFFFFFFFFu}, {205, 62, 0xFF00FFFFu});
    const std::string kBinHash = LoadAndDraw(FILE_TYPE_BINARY, aFromBin);
    EXPECT_FALSE(kXmlHash.empty());
    EXPECT_EQ(kXmlHash, kBinHash);
    EXPECT_EQ("", FirstDifference(aFromXml, aFromBin)) << "both forms read the same tree";
}

// Writes the dialog of every control as seeds of the dialog fuzz target
// (first byte: bit 0 set for the binary form); a form above the target's
// 16 KiB limit is left out.
TEST_F(EveryControlDialog, DISABLED_WriteSeeds)
{
    // The XML form of every control is too large: a message box, a layer
    // container and a reposition composite stand in for it (the scroll views'
    // bars alone take more than the limit in XML).
    CGUICompositeObject* pkSmall = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
    pkSmall->SetXMLTag("GUICompositeObject");
    new CGUIBaseMessageBox(pkSmall, 300, 10, 200, 120, "m", true);
    CGUILayerContainer* pkLayer = new CGUILayerContainer();
    Place(pkSmall, pkLayer, 10, 200, 50, 50);
    CGUIRepositionCompositeObject* pkStack = new CGUIRepositionCompositeObject(
        pkSmall, 100, 200, 100, 100, CGUILayoutHelper::REPOSITION_ALIGN_TOP, 3.0f);
    new CGUIObject(pkStack, 0, 0, 20, 20);
    zvtest::XmlStreamBuilder kSmall;
    kSmall.FileHeader("Dialog", 1);
    {
        zvtest::BuilderWriter kWriter(kSmall);
        pkSmall->WriteToStream(true);
    }
    delete pkSmall;
    const std::vector<uint8_t> aSmallXml = kSmall.Bytes();
    for (const bool bBinary : {false, true})
    {
        const std::vector<uint8_t>& rkBytes = bBinary ? m_aBin : aSmallXml;
        ASSERT_LT(rkBytes.size() + 1, 0x4000u) << "above the fuzz target's limit";
        std::string kPath = __FILE__;
        kPath = kPath.substr(0, kPath.rfind("/tests/")) + "/tests/fuzz/corpus/dialog/" +
                (bBinary ? "bin_controls.bin" : "xml_controls.bin");
        std::ofstream kOut(kPath, std::ios::binary);
        ASSERT_TRUE(kOut.good()) << kPath;
        kOut.put(bBinary ? 1 : 0);
        kOut.write(reinterpret_cast<const char*>(rkBytes.data()), static_cast<std::streamsize>(rkBytes.size()));
    }
}

} // namespace
