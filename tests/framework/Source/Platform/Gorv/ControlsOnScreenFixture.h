// The host's 800 x 480 RGB565 display through the graphics wrapper on the
// raster engine, set up for pixel tests of controls: a font that measures
// texts without drawing them, fixed default colours, a resource image with
// one 20 x 10 cyan picture ("box.png", image 1) and the standard factory. A
// failing test leaves the displayed picture as a PNG file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "BuilderWriter.h"
#include "DialogRoundTrip.h"
#include "FntWrap.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIFactoryManager.h"
#include "GUIProperties.h"
#include "GUIRect.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GUIValue.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "SurfacePng.h"

namespace zvtest
{

inline const ImageResource_t ceImage = static_cast<ImageResource_t>(1);

inline uint16_t Rgb565(uint32_t uiArgb)
{
    return static_cast<uint16_t>((((uiArgb >> 19) & 0x1F) << 11) | (((uiArgb >> 10) & 0x3F) << 5) |
                                 ((uiArgb >> 3) & 0x1F));
}

// Texts are measured 8 pixels a character and not drawn: the pictures hold
// the controls' shapes only.
class QuietFont : public CFntWrap
{
public:
    QuietFont() { CGUIComponentManager::GetInstance().SetFntWrap(this); }
    ~QuietFont() override { CGUIComponentManager::GetInstance().SetFntWrap(nullptr); }
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String* pkText, float& vWidth, float& vHeight) override
    {
        const unsigned int uiLength = (pkText != nullptr) ? pkText->GetLength() : 0;
        vWidth = 8.0f * static_cast<float>(uiLength);
        vHeight = (uiLength == 0) ? 0.0f : 16.0f;
    }
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f) {}
};

inline const uint32_t cuiNormal = 0xFFFF0000u;
inline const uint32_t cuiPressed = 0xFF00FF00u;
inline const uint32_t cuiHighlight = 0xFF0000FFu;
inline const uint32_t cuiListBack = 0xFFFFFF00u;

class ControlsOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CGfxWrapGorv::CreateInstance(&m_kEnv));
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        SetColours();
        std::vector<uint32_t> auiImage(20 * 10, 0xFF00FFFFu);
        zvtest::ResourceImageBuilder kFiles;
        kFiles.Add("box.png", zvtest::PngBytes(auiImage.data(), 20, 10, true));
        AddFiles(kFiles);
        m_aFiles = kFiles.Build();
        ASSERT_TRUE(rkManager.GetResourceFileHandler().SetResourceData(m_aFiles.data(),
                                                                       static_cast<Vok_UInt>(m_aFiles.size())));
        rkManager.GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        rkManager.GetResourceManager().RegisterImageResource("box.png", ceImage, true);
        m_pkRoot = new Root();
    }

    static void SetColours()
    {
        CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(cuiNormal));
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_PRESSED_COLOR, CGUIValue(cuiPressed));
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(cuiHighlight));
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_FOREGROUND_COLOR, CGUIValue(cuiListBack));
    }

    virtual void AddFiles(zvtest::ResourceImageBuilder&) {}

    void TearDown() override
    {
        if (HasFailure())
        {
            const ::testing::TestInfo* pkInfo = ::testing::UnitTest::GetInstance()->current_test_info();
            zvtest::WriteDisplayedPng(zvtest::PictureDir() + "/" + pkInfo->test_suite_name() + "." + pkInfo->name() +
                                          ".png",
                                      m_kEnv);
        }
        delete m_pkRoot;
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUIFactoryManager::DeleteInstance();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        CGUIResourceManager::DeleteInstance();
        CGUIProperties::DeleteInstance();
        rkManager.GetResourceFileHandler().UnloadResourceFile();
        CGfxWrap::DeleteInstance();
    }

    CGUIEventHandler& Handler() { return CGUIComponentManager::GetInstance().GetEventHandler(); }

    // Redraws the whole screen and shows it.
    void Redraw()
    {
        CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
        rkGfx.InvalidateRect(CGUIRect(0, 0, 800, 480));
        rkGfx.RedrawGUI();
    }
    uint16_t Shown(unsigned int x, unsigned int y) const
    {
        return static_cast<const uint16_t*>(m_kEnv.GetShownBuffer())[y * 800 + x];
    }

    QuietFont m_kFont;
    CGfxEnvHost m_kEnv;
    std::vector<uint8_t> m_aFiles;
    Root* m_pkRoot = nullptr;
};

struct Point
{
    unsigned int x, y;
    uint32_t uiColour;
};

#define EXPECT_PIXELS(...)                                                                                           \
    for (const Point& rkPoint : std::vector<Point>{__VA_ARGS__})                                                     \
    {                                                                                                                \
        EXPECT_EQ(Rgb565(rkPoint.uiColour), Shown(rkPoint.x, rkPoint.y)) << std::hex << rkPoint.x << std::dec       \
                                                                          << " at " << rkPoint.x << "," << rkPoint.y; \
    }

// The first line where two XML texts differ, with its number; empty when
// they are the same.
inline std::string FirstDifference(const std::vector<uint8_t>& aA, const std::vector<uint8_t>& aB)
{
    const std::string kA(aA.begin(), aA.end());
    const std::string kB(aB.begin(), aB.end());
    size_t uiStart = 0;
    int iLine = 1;
    while (true)
    {
        const size_t uiEndA = kA.find('\n', uiStart);
        const size_t uiEndB = kB.find('\n', uiStart);
        const std::string kLineA = kA.substr(uiStart, uiEndA - uiStart);
        const std::string kLineB = kB.substr(uiStart, uiEndB - uiStart);
        if (kLineA != kLineB)
        {
            return "line " + std::to_string(iLine) + ": " + kLineA + " / " + kLineB;
        }
        if ((uiEndA == std::string::npos) || (uiEndB == std::string::npos))
        {
            return std::string();
        }
        uiStart = uiEndA + 1;
        ++iLine;
    }
}

// A dialog written in both stream forms into the resource image as
// "every.xml" and "every.bin", to be loaded back and drawn.
class DialogOnScreen : public ControlsOnScreen
{
protected:
    // The dialog to write; made before the root exists.
    virtual CGUICompositeObject* MakeDialog() = 0;
    // Runs on the displayed frame of each form after it is drawn.
    virtual void CheckFrame() {}

    void AddFiles(zvtest::ResourceImageBuilder& rkFiles) override
    {
        CGUICompositeObject* pkDialog = MakeDialog();
        zvtest::XmlStreamBuilder kXml;
        kXml.FileHeader("Dialog", 1);
        zvtest::BinaryStreamBuilder kBin;
        kBin.FileHeader("Dialog", 1);
        {
            zvtest::BuilderWriter kWriter(kXml);
            pkDialog->WriteToStream(true);
        }
        {
            zvtest::BuilderWriter kWriter(kBin);
            pkDialog->WriteToStream(true);
        }
        delete pkDialog;
        m_aXml = kXml.Bytes();
        m_aBin = kBin.Bytes();
        rkFiles.Add("every.xml", m_aXml);
        rkFiles.Add("every.bin", m_aBin);
    }

    // Loads the dialog in the form given, draws it alone and gives the
    // displayed frame's hash.
    std::string LoadAndDraw(FileType_t eForm, std::vector<uint8_t>& raRewritten)
    {
        if (!m_bConverterChecked)
        {
            // The dialog converter takes both forms of the dialog to each
            // other and back without a change.
            m_bConverterChecked = true;
            EXPECT_EQ("", zvtest::ConverterRoundTripProblem(m_aXml, m_aBin));
        }
        CGUIComponentManager::GetInstance().GetFactoryManager().SetDefaultStreamingMode(eForm);
        bool bSnapshot = false;
        GUIBitmapPlaneID_t uiPlane = 0;
        CGUIObject* pkDialog = m_pkRoot->LoadDialog("every", bSnapshot, uiPlane);
        EXPECT_NE(nullptr, pkDialog);
        if (pkDialog == nullptr)
        {
            return std::string();
        }
        pkDialog->SetParent(m_pkRoot);
        Redraw();
        CheckFrame();
        const std::string kHash = zvtest::DisplayedHash(m_kEnv);
        zvtest::XmlStreamBuilder kAgain;
        kAgain.FileHeader("Dialog", 1);
        {
            zvtest::BuilderWriter kWriter(kAgain);
            pkDialog->WriteToStream(true);
        }
        raRewritten = kAgain.Bytes();
        delete pkDialog;
        return kHash;
    }

    std::vector<uint8_t> m_aXml;
    std::vector<uint8_t> m_aBin;
    bool m_bConverterChecked = false;
};

} // namespace zvtest
