// The built-in look as the build makes it (the images and lists lookgen draws,
// resources/standard/): every built-in image a control names loads through the
// resource manager and the raster engine's decoders, the properties give every
// default a value with readable contrast, and the state images look apart the
// way a user needs: pressed darker than at rest, grayed out without contrast, a
// visible focus mark, selected unlike not selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ControlsOnScreenFixture.h"
#include "GUIFontResource.h"
#include "GUIGeometryObject.h"
#include "GUIImage.h"
#include "GUIImageResource.h"
#include "GUIStreamReaderXML.h"
#include "LogCapture.h"

namespace
{

using namespace zvtest;
namespace fs = std::filesystem;

const uint32_t cuiBackground = 0xFFF3F5F8;  // the gallery's page colour

// Every built-in image ID the controls name.
const std::vector<ImageResource_t>& NamedImages()
{
    static std::vector<ImageResource_t> s_aeImages;
    if (s_aeImages.empty())
    {
        for (int i = IMG_STDCTRL_BUTTON_DOWN; i <= IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT; ++i)
        {
            s_aeImages.push_back(static_cast<ImageResource_t>(i));
        }
        s_aeImages.push_back(IMG_STDCTRL_KNOB_HANDLE);
        s_aeImages.push_back(IMG_STDCTRL_KNOB_BG);
    }
    return s_aeImages;
}

// One control's images by state; DUMMY_IMAGE where the control has none.
struct Family
{
    const char* pcName;
    ImageResource_t eNormal, ePressed, eHighlighted, eGrayed, eFocussed;
};

const Family akFamilies[] = {
    {"check box, selected", IMG_STDCTRL_CHECKBOX_SELECTED_NORMAL, IMG_STDCTRL_CHECKBOX_SELECTED_PRESSED,
     IMG_STDCTRL_CHECKBOX_SELECTED_HIGHLIGHTED, IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT,
     IMG_STDCTRL_CHECKBOX_SELECTED_FOCUSSED},
    {"check box, not selected", IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL, IMG_STDCTRL_CHECKBOX_NOTSELECTED_PRESSED,
     IMG_STDCTRL_CHECKBOX_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_CHECKBOX_NOTSELECTED_GRAYEDOUT,
     IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED},
    {"radio button, selected", IMG_STDCTRL_RB_SELECTED_NORMAL, IMG_STDCTRL_RB_SELECTED_PRESSED,
     IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_SELECTED_GRAYEDOUT, IMG_STDCTRL_RB_SELECTED_FOCUSSED},
    {"radio button, not selected", IMG_STDCTRL_RB_NOTSELECTED_NORMAL, IMG_STDCTRL_RB_NOTSELECTED_PRESSED,
     IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT,
     IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED},
    {"image button", IMG_STDCTRL_IMGBTN_STANDARD, IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
     IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_FOCUSED},
    {"key", IMG_STDCTRL_KEYBOARDBTN_STANDARD, IMG_STDCTRL_KEYBOARDBTN_PRESSED, IMG_STDCTRL_KEYBOARDBTN_HIGHLIGHTED,
     IMG_STDCTRL_KEYBOARDBTN_GRAYED_OUT, IMG_STDCTRL_KEYBOARDBTN_FOCUSED},
    {"input field", IMG_STDCTRL_INPUTFIELD_STANDARD, DUMMY_IMAGE, IMG_STDCTRL_INPUTFIELD_HIGHLIGHTED,
     IMG_STDCTRL_INPUTFIELD_GRAYEDOUT, IMG_STDCTRL_INPUTFIELD_FOCUSSED},
    {"slider knob", IMG_STDCTRL_SLD_KNOB_NORMAL, IMG_STDCTRL_SLD_KNOB_PRESSED, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED,
     DUMMY_IMAGE, DUMMY_IMAGE},
};

// Relative luminance of an RGB565 pixel, 0 to 1.
double Luminance(uint16_t uiPixel)
{
    auto Channel = [](unsigned int uiValue, unsigned int uiMax) {
        const double d = static_cast<double>(uiValue) / uiMax;
        return (d <= 0.03928) ? d / 12.92 : std::pow((d + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Channel(uiPixel >> 11, 31) + 0.7152 * Channel((uiPixel >> 5) & 0x3F, 63) +
           0.0722 * Channel(uiPixel & 0x1F, 31);
}

double Luminance(uint32_t uiArgb) { return Luminance(Rgb565(uiArgb)); }

double Contrast(double dA, double dB) { return (std::max(dA, dB) + 0.05) / (std::min(dA, dB) + 0.05); }

std::vector<uint8_t> ReadFile(const fs::path& kPath)
{
    std::ifstream kIn(kPath, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(kIn), std::istreambuf_iterator<char>());
}

class BuiltInLook : public ControlsOnScreen
{
protected:
    void AddFiles(ResourceImageBuilder& rkFiles) override
    {
        for (const char* pcFolder : {ZV_LOOK_DIR, ZV_STANDARD_DIR})
        {
            for (const fs::directory_entry& rkEntry : fs::directory_iterator(pcFolder))
            {
                rkFiles.Add(rkEntry.path().filename().string(), ReadFile(rkEntry.path()));
            }
        }
    }
    void SetUp() override
    {
        ControlsOnScreen::SetUp();
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.SetPredictResourceFileExtension(true);
        rkResources.SetAddResourceFilePrefix(true);
    }
    bool RegisterImages()
    {
        CGUIStreamReaderXML kReader;
        return CGUIComponentManager::GetInstance().GetResourceManager().RegisterImageResourcesFromFile("standard");
    }

    // The pixels of one image drawn unscaled over the page colour.
    struct Picture
    {
        unsigned int uiWidth = 0;
        unsigned int uiHeight = 0;
        std::vector<uint16_t> auiPixels;
    };
    Picture Draw(ImageResource_t eID)
    {
        CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
        CGUIImage* pkImage = new CGUIImage();
        m_pkRoot->AddObject(pkImage);
        pkImage->SetImage(eID, true);
        pkImage->SetBlitType(CGUIImage::IBT_CENTER);
        Picture kPicture;
        kPicture.uiWidth = rkGfx.GetImgWidth(eID);
        kPicture.uiHeight = rkGfx.GetImgHeight(eID);
        Redraw();
        for (unsigned int y = 0; y < kPicture.uiHeight; ++y)
        {
            for (unsigned int x = 0; x < kPicture.uiWidth; ++x)
            {
                kPicture.auiPixels.push_back(Shown(x, y));
            }
        }
        delete pkImage;
        return kPicture;
    }
    // The mean luminance of a picture over the pixels where it differs from
    // another of the same size.
    static double MeanLuminanceWhereApart(const Picture& rkPicture, const Picture& rkOther)
    {
        double dSum = 0.0;
        size_t uiCount = 0;
        for (size_t i = 0; i < std::min(rkPicture.auiPixels.size(), rkOther.auiPixels.size()); ++i)
        {
            if (rkPicture.auiPixels[i] != rkOther.auiPixels[i])
            {
                dSum += Luminance(rkPicture.auiPixels[i]);
                ++uiCount;
            }
        }
        return (uiCount == 0) ? 0.0 : dSum / static_cast<double>(uiCount);
    }
    // The strongest contrast of any pixel against the page colour.
    static double StrongestContrast(const Picture& rkPicture)
    {
        double dMost = 1.0;
        for (uint16_t uiPixel : rkPicture.auiPixels)
        {
            dMost = std::max(dMost, Contrast(Luminance(uiPixel), Luminance(cuiBackground)));
        }
        return dMost;
    }
    static size_t Differences(const Picture& rkA, const Picture& rkB)
    {
        size_t uiCount = (rkA.auiPixels.size() > rkB.auiPixels.size()) ? rkA.auiPixels.size() - rkB.auiPixels.size()
                                                                        : rkB.auiPixels.size() - rkA.auiPixels.size();
        for (size_t i = 0; i < std::min(rkA.auiPixels.size(), rkB.auiPixels.size()); ++i)
        {
            uiCount += (rkA.auiPixels[i] != rkB.auiPixels[i]) ? 1 : 0;
        }
        return uiCount;
    }

    void SetBackground()
    {
        CGUIGeometryObject* pkPage = new CGUIGeometryObject(m_pkRoot, 0, 0, 800, 480, cuiBackground,
                                                            CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
        pkPage->SetBorderColor(cuiBackground);
    }
};

TEST_F(BuiltInLook, EveryImageAControlNamesLoads)
{
    LogCapture kLog;
    ASSERT_TRUE(RegisterImages());
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    for (ImageResource_t eID : NamedImages())
    {
        rkResources.RequestImageResource(eID);
        EXPECT_GT(rkGfx.GetImgWidth(eID), 0u) << "image " << eID;
        EXPECT_GT(rkGfx.GetImgHeight(eID), 0u) << "image " << eID;
        rkResources.FreeImageResource(eID);
    }
    EXPECT_EQ(0u, kLog.CountLevel("ERROR: ")) << kLog.All();
    // The touch targets: a check box, radio button and slider knob are drawn
    // at their size, 40 pixels.
    for (ImageResource_t eID : {IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL, IMG_STDCTRL_RB_NOTSELECTED_NORMAL,
                                IMG_STDCTRL_SLD_KNOB_NORMAL})
    {
        rkResources.RequestImageResource(eID);
        EXPECT_GE(rkGfx.GetImgWidth(eID), 40u) << "image " << eID;
        EXPECT_GE(rkGfx.GetImgHeight(eID), 40u) << "image " << eID;
        rkResources.FreeImageResource(eID);
    }
}

TEST_F(BuiltInLook, PropertiesGiveEveryDefaultWithReadableContrast)
{
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    // The fixture's own colours are overwritten by the file.
    {
        CGUIStreamReaderXML kReader;
        rkProperties.ReadGlobalPropertiesFromFile("standard");
    }
    EXPECT_TRUE(rkProperties.GetGlobalBoolProperty(GUI_PROP_USE_STANDARD_IMAGES));
    EXPECT_EQ(FNT_DEFAULT, rkProperties.GetGlobalIntegerProperty(GUI_PROP_DEFAULT_FONT));
    EXPECT_GT(rkProperties.GetGlobalIntegerProperty(GUI_PROP_DEFAULT_FONT_SIZE), 0);
    EXPECT_GT(rkProperties.GetGlobalIntegerProperty(GUI_PROP_DEFAULT_LINE_WIDTH), 0);
    EXPECT_GE(rkProperties.GetGlobalIntegerProperty(GUI_PROP_SLIDER_KNOB_SIZE), 40);
    for (GlobalProperty_t eColour :
         {GUI_PROP_DEFAULT_TEXT_COLOR, GUI_PROP_DEFAULT_PRESSED_TEXT_COLOR, GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR,
          GUI_PROP_DEFAULT_COLOR, GUI_PROP_DEFAULT_PRESSED_COLOR, GUI_PROP_DEFAULT_HIGHLIGHT_COLOR,
          GUI_PROP_DEFAULT_FOREGROUND_COLOR, GUI_PROP_DEFAULT_BACKGROUND_COLOR, GUI_PROP_DEFAULT_BG_LIGHT_COLOR,
          GUI_PROP_DEFAULT_BG_DARK_COLOR, GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR})
    {
        EXPECT_EQ(0xFFu, rkProperties.GetGlobalColorProperty(eColour) >> 24) << "colour " << eColour << " is opaque";
    }
    // The default text colour is read on the faces it is drawn on: fields and
    // lists, the property-drawn buttons at rest and highlighted, selected list
    // items, grayed-out fields.
    const double dText = Luminance(rkProperties.GetGlobalColorProperty(GUI_PROP_DEFAULT_TEXT_COLOR));
    for (GlobalProperty_t eFace : {GUI_PROP_DEFAULT_FOREGROUND_COLOR, GUI_PROP_DEFAULT_COLOR,
                                   GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, GUI_PROP_DEFAULT_BG_LIGHT_COLOR})
    {
        EXPECT_GE(Contrast(dText, Luminance(rkProperties.GetGlobalColorProperty(eFace))), 4.5) << "on face " << eFace;
    }
    EXPECT_GE(Contrast(dText, Luminance(cuiBackground)), 4.5) << "on the page";
    // The highlighted text colour is what a focussed control's text takes: a
    // focussed edit's text over its selection (the highlight colour), a
    // focussed selected list item, a focussed field, the page.
    const double dHighlightedText =
        Luminance(rkProperties.GetGlobalColorProperty(GUI_PROP_DEFAULT_HIGHLIGHT_TEXT_COLOR));
    for (GlobalProperty_t eFace :
         {GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, GUI_PROP_DEFAULT_COLOR, GUI_PROP_DEFAULT_FOREGROUND_COLOR})
    {
        EXPECT_GE(Contrast(dHighlightedText, Luminance(rkProperties.GetGlobalColorProperty(eFace))), 4.5)
            << "highlighted text on face " << eFace;
    }
    EXPECT_GE(Contrast(dHighlightedText, Luminance(cuiBackground)), 4.5) << "highlighted text on the page";
    // The base check box and radio button draw their tick and dot, 2-pixel
    // lines and a small disc, in the highlight colour on faces of a fixed dark
    // grey (55 and 23): thin marks that keep the contrast of text.
    const double dMark = Luminance(rkProperties.GetGlobalColorProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR));
    for (uint32_t uiFace : {0xFF373737u, 0xFF171717u})
    {
        EXPECT_GE(Contrast(dMark, Luminance(uiFace)), 4.5) << "mark on the dark face " << std::hex << uiFace;
    }
}

TEST_F(BuiltInLook, StatesLookApart)
{
    ASSERT_TRUE(RegisterImages());
    SetBackground();
    for (const Family& rkFamily : akFamilies)
    {
        SCOPED_TRACE(rkFamily.pcName);
        const Picture kNormal = Draw(rkFamily.eNormal);
        ASSERT_FALSE(kNormal.auiPixels.empty());
        if (rkFamily.ePressed != DUMMY_IMAGE)
        {
            const Picture kPressed = Draw(rkFamily.ePressed);
            EXPECT_GT(Differences(kPressed, kNormal), 20u) << "pressed shows";
            EXPECT_LT(MeanLuminanceWhereApart(kPressed, kNormal), 0.9 * MeanLuminanceWhereApart(kNormal, kPressed))
                << "pressed is darker";
        }
        EXPECT_GT(Differences(Draw(rkFamily.eHighlighted), kNormal), 20u) << "highlighted shows";
        if (rkFamily.eFocussed != DUMMY_IMAGE)
        {
            EXPECT_GT(Differences(Draw(rkFamily.eFocussed), kNormal), 20u) << "the focus mark shows";
        }
        if (rkFamily.eGrayed != DUMMY_IMAGE)
        {
            const double dGrayed = StrongestContrast(Draw(rkFamily.eGrayed));
            EXPECT_LT(dGrayed, 2.0) << "grayed out has no strong contrast";
            EXPECT_LT(dGrayed, StrongestContrast(kNormal)) << "grayed out is paler than at rest";
        }
    }
    // Selected and not selected differ in every state.
    for (size_t i : {0u, 2u})
    {
        const Family& rkOn = akFamilies[i];
        const Family& rkOff = akFamilies[i + 1];
        SCOPED_TRACE(rkOn.pcName);
        for (auto eState : {&Family::eNormal, &Family::ePressed, &Family::eHighlighted, &Family::eGrayed,
                            &Family::eFocussed})
        {
            EXPECT_GT(Differences(Draw(rkOn.*eState), Draw(rkOff.*eState)), 40u);
        }
    }
}

} // namespace
