// A dialog holding one of each advanced control (each adds itself from
// AdvancedControls/) loads from its XML and from its binary form, draws the
// same frame from both and reads back into the same tree; each control's own
// pixel checks run on both frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AdvancedControlRegistry.h"
#include "ControlsOnScreenFixture.h"
#include "GUIGeometryObject.h"
#include "GUISegmentBar.h"

namespace
{

using namespace zvtest;

const float cvGap = 4.0f;

// The place of each control, in the order of their names: rows from the top
// left, a new row where a control no longer fits the width.
std::vector<std::pair<AdvancedControl, CGUIRect>> Places()
{
    std::vector<AdvancedControl> aControls = AdvancedControls();
    std::sort(aControls.begin(), aControls.end(),
              [](const AdvancedControl& rkA, const AdvancedControl& rkB) { return std::strcmp(rkA.pcName, rkB.pcName) < 0; });
    std::vector<std::pair<AdvancedControl, CGUIRect>> aPlaces;
    float vX = cvGap;
    float vY = cvGap;
    float vRow = 0.0f;
    for (const AdvancedControl& rkControl : aControls)
    {
        if (vX + rkControl.vWidth > 800.0f - cvGap)
        {
            vX = cvGap;
            vY += vRow + cvGap;
            vRow = 0.0f;
        }
        aPlaces.emplace_back(rkControl, CGUIRect(vX, vY, vX + rkControl.vWidth, vY + rkControl.vHeight));
        vX += rkControl.vWidth + cvGap;
        vRow = std::max(vRow, rkControl.vHeight);
    }
    return aPlaces;
}

class AdvancedControlsDialog : public DialogOnScreen
{
protected:
    void SetUp() override
    {
        DialogOnScreen::SetUp();
        CGUIComponentManager::GetInstance().GetResourceManager().RegisterImageResource("mark.png", ceMarkImage,
                                                                                      true);
    }

    void AddFiles(ResourceImageBuilder& rkFiles) override
    {
        std::vector<uint32_t> auiMark(20 * 20, cuiMarkColour);
        rkFiles.Add("mark.png", PngBytes(auiMark.data(), 20, 20, true));
        DialogOnScreen::AddFiles(rkFiles);
    }

    CGUICompositeObject* MakeDialog() override
    {
        CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
        pkDialog->SetXMLTag("GUICompositeObject");
        // An opaque backdrop: each frame is drawn on the same ground.
        CGUIGeometryObject* pkBackdrop = new CGUIGeometryObject(pkDialog, 0, 0, 800, 480, 0xFF000000u,
                                                                CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
        pkBackdrop->SetBorderColor(0xFF000000u);
        for (const auto& rkPlace : Places())
        {
            EXPECT_LE(rkPlace.second.GetY2(), 480.0f) << rkPlace.first.pcName << " does not fit the dialog";
            rkPlace.first.pfMake(pkDialog, rkPlace.second);
        }
        return pkDialog;
    }

    void CheckFrame() override
    {
        const ShownFrame kFrame{static_cast<const uint16_t*>(m_kEnv.GetShownBuffer())};
        for (const auto& rkPlace : Places())
        {
            if (rkPlace.first.pfCheck != nullptr)
            {
                SCOPED_TRACE(rkPlace.first.pcName);
                rkPlace.first.pfCheck(kFrame, rkPlace.second);
            }
        }
    }
};

TEST_F(AdvancedControlsDialog, LoadsFromBothFormsAndDrawsTheSameFrame)
{
    std::vector<uint8_t> aFromXml;
    std::vector<uint8_t> aFromBin;
    const std::string kXmlHash = LoadAndDraw(FILE_TYPE_XML, aFromXml);
    const std::string kBinHash = LoadAndDraw(FILE_TYPE_BINARY, aFromBin);
    EXPECT_FALSE(kXmlHash.empty());
    EXPECT_EQ(kXmlHash, kBinHash);
    EXPECT_EQ("", FirstDifference(aFromXml, aFromBin)) << "both forms read the same tree";
}

TEST_F(ControlsOnScreen, ASegmentBarOfAHugeRangeShowsItsLevel)
{
    // 10^8 segments over 200 pixels, a quarter of them active: the picture
    // of the active ones fills the first 50 columns, the rest stays dark.
    CGUISegmentBar* pkBar = new CGUISegmentBar();
    PlaceIn(m_pkRoot, pkBar, CGUIRect(10.0f, 100.0f, 210.0f, 120.0f));
    pkBar->SetRange(0, 100000000);
    pkBar->SetImages(DUMMY_IMAGE, ceImage);
    pkBar->SetValue(CGUIValue(25000000));
    Redraw();
    EXPECT_PIXELS({10, 110, 0xFF00FFFFu}, {35, 100, 0xFF00FFFFu}, {58, 119, 0xFF00FFFFu}, {61, 110, 0},
                  {209, 110, 0}, {9, 110, 0}, {35, 99, 0}, {35, 120, 0});
}

} // namespace
