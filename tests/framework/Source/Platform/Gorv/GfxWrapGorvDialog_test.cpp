// End to end: a dialog file read through the factory chain from the resource
// file is drawn by the redraw pass through the graphics wrapper on the raster
// engine into the host's double-buffered 800 x 480 RGB565 display, and the
// picture it shows is checked at chosen points and against a stored frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GUI.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "SurfacePng.h"

namespace
{
// These IDs must match the literal cases in TestControls::CreateControl.
const ControlClassID_t ceFillBox = static_cast<ControlClassID_t>(1001);
const ControlClassID_t ceImageBox = static_cast<ControlClassID_t>(1002);
const ControlClassID_t ceOverflowBox = static_cast<ControlClassID_t>(1003);
// Image 1 is bound to "box.png" in SetUp.
const ImageResource_t ceImage = static_cast<ImageResource_t>(1);

// The colour each filling object draws in, by object ID (0xAARRGGBB).
std::map<int, uint32_t>& Colours()
{
    static std::map<int, uint32_t> s_kColours;
    return s_kColours;
}

void SetColour(CGfxWrap& rkGfx, int iID)
{
    // The colour is split as 0xAARRGGBB; each cast keeps the low 8 bits. For example, 0xFF202020
    // gives r, g and b of 0x20 and alpha 0xFF.
    const uint32_t uiColour = Colours()[iID];
    rkGfx.SetForegroundColor(static_cast<unsigned char>(uiColour >> 16), static_cast<unsigned char>(uiColour >> 8),
                             static_cast<unsigned char>(uiColour), static_cast<unsigned char>(uiColour >> 24));
}

// Fills its rectangle.
class FillBox : public CGUIObject
{
public:
    bool DoDraw() override
    {
        CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
        // GetID is the ObjectID written by Body, which selects the colour.
        SetColour(rkGfx, static_cast<int>(GetID()));
        rkGfx.FilledRect(GetAbsRect());
        return true;
    }
};

// Fills 10 pixels more than its rectangle on every side: the clip keeps the
// fill inside.
class OverflowBox : public CGUIObject
{
public:
    bool DoDraw() override
    {
        CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
        SetColour(rkGfx, static_cast<int>(GetID()));
        CGUIRect kRect = GetAbsRect();
        // The box at 600,300 of size 100 x 50 asks for a fill 10 pixels wider on every side. The
        // test finds green only at 600..699 and 300..349, so the clip holds the fill to the box.
        rkGfx.FilledRect(CGUIRect(kRect.GetX1() - 10, kRect.GetY1() - 10, kRect.GetX2() + 10, kRect.GetY2() + 10));
        return true;
    }
};

// Draws image 1 at its top-left corner.
class ImageBox : public CGUIObject
{
public:
    bool DoDraw() override
    {
        const CGUIRect kRect = GetAbsRect();
        // The image's left half is opaque blue and its right half has alpha 0, so the background
        // shows through beside the blue.
        CGUIComponentManager::GetInstance().GetGfxWrap().BlitImg(ceImage, kRect.GetX1(), kRect.GetY1());
        return true;
    }
};

class TestControls : public CGUIFactory
{
public:
    CGUIObject* CreateControl(const ControlClassID_t& eControlID) override
    {
        // Only the three test class IDs make an object here; any other ID gets nullptr.
        switch (static_cast<int>(eControlID))
        {
        case 1001:
            return new FillBox();
        case 1002:
            return new ImageBox();
        case 1003:
            return new OverflowBox();
        default:
            return nullptr;
        }
    }
};

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f) {}
};

// Every object, the composite included, gets the same GUIObject fields in the same order under
// class version 6. Focus, hiding, graying and click-through are all off, and alpha is fully
// opaque.
void Body(zvtest::StreamBuilder& rkB, int iID, float vX, float vY, float vW, float vH)
{
    rkB.ClassVersion(6).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", vY).Float("Width", vW).Float("Height", vH);
    rkB.Int("ObjectID", iID).Bool("Focussable", false).Bool("Invisible", false);
    rkB.Bool("GrayedOut", false).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 0).CommentTag("/GUIBehaviour");
    rkB.CommentTag("GUILayouter").Int("LayouterClassID", 0).CommentTag("/GUILayouter");
    rkB.CommentTag("/GUIObject");
}

void Object(zvtest::StreamBuilder& rkB, ControlClassID_t eClass, int iID, float vX, float vY, float vW, float vH)
{
    // The class ID is written ahead of the body so the factory chain can choose the control to
    // create.
    rkB.CommentTag("GUIObject").Int("ControlClassID", static_cast<int>(eClass));
    Body(rkB, iID, vX, vY, vW, vH);
    rkB.CommentTag("/GUIObject");
}

// Composite 1 over the whole screen: a dark background, a red box, an image
// with a transparent half, and a green box that overflows its own rectangle.
std::vector<uint8_t> Dialog()
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    kB.CommentTag("GUICompositeObject").Int("ControlClassID", -21).ClassVersion(1);
    Body(kB, 1, 0, 0, 800, 480);
    // ChildCount has to equal the four Object calls that follow. The full-screen background is
    // first, so the later children are drawn over it.
    kB.CommentTag("Children").Int("ChildCount", 4);
    Object(kB, ceFillBox, 2, 0, 0, 800, 480);
    Object(kB, ceFillBox, 3, 100, 50, 200, 100);
    Object(kB, ceImageBox, 4, 400, 100, 20, 10);
    Object(kB, ceOverflowBox, 5, 600, 300, 100, 50);
    kB.CommentTag("/Children").CommentTag("/GUICompositeObject");
    return kB.Bytes();
}

class DialogOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Objects 2, 3 and 5 fill in dark grey, red and green. The composite and the image box
        // have no entry.
        Colours() = {{2, 0xFF202020}, {3, 0xFFFF0000}, {5, 0xFF00FF00}};
        std::vector<uint32_t> auiImage(20 * 10);
        // The left 10 columns are opaque blue; the right 10 are white with alpha 0.
        for (unsigned int y = 0; y < 10; ++y)
            for (unsigned int x = 0; x < 20; ++x)
                auiImage[y * 20 + x] = (x < 10) ? 0xFF0000FF : 0x00FFFFFF;
        zvtest::ResourceImageBuilder kFiles;
        kFiles.Add("dlg.xml", Dialog());
        kFiles.Add("box.png", zvtest::PngBytes(auiImage.data(), 20, 10, true));
        m_aFiles = kFiles.Build();

        ASSERT_TRUE(CGfxWrapGorv::CreateInstance(&m_kEnv));
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        ASSERT_TRUE(rkManager.GetResourceFileHandler().SetResourceData(m_aFiles.data(),
                                                                       static_cast<Vok_UInt>(m_aFiles.size())));
        rkManager.GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        rkManager.GetFactoryManager().AddUserFactory(new TestControls(), true);
        rkManager.GetFactoryManager().SetDefaultStreamingMode(FILE_TYPE_XML);
        rkManager.GetResourceManager().RegisterImageResource("box.png", ceImage, true);
        // The image is requested at setup, before any drawing needs it.
        rkManager.GetResourceManager().RequestImageResource(ceImage);
        m_pkRoot = new Root();
    }

    void TearDown() override
    {
        if (HasFailure())
            zvtest::WriteDisplayedPng(zvtest::PictureDir() + "/DialogOnScreen.png", m_kEnv);
        delete m_pkRoot;
        // Leave nothing behind for the next test of this process: the
        // factories, the resources and the resource image end with this one.
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        rkManager.DeleteTimer();
        CGUIFactoryManager::DeleteInstance();
        CGUIResourceManager::DeleteInstance();
        rkManager.GetResourceFileHandler().UnloadResourceFile();
        CGfxWrap::DeleteInstance();
    }

    // A pixel of the picture on the display.
    uint16_t Shown(unsigned int x, unsigned int y) const
    {
        // The buffer holds 800 pixels a row, 16 bits each, row after row.
        return static_cast<const uint16_t*>(m_kEnv.GetShownBuffer())[y * 800 + x];
    }
    uint16_t Hidden(unsigned int x, unsigned int y) const
    {
        // This reads the draw buffer, the one not currently shown.
        return static_cast<const uint16_t*>(m_kEnv.GetDrawBuffer())[y * 800 + x];
    }

    CGfxEnvHost m_kEnv;
    std::vector<uint8_t> m_aFiles;
    Root* m_pkRoot = nullptr;
};
} // namespace

TEST_F(DialogOnScreen, ADialogFileIsDrawnIntoTheDisplayedBuffer)
{
    bool bSnapshot = false;
    GUIBitmapPlaneID_t uiPlane = 0;
    CGUIObject* pkDialog = m_pkRoot->LoadDialog("dlg", bSnapshot, uiPlane);
    ASSERT_NE(nullptr, pkDialog);
    pkDialog->SetParent(m_pkRoot);
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    rkGfx.InvalidateRect(CGUIRect(0, 0, 800, 480));
    rkGfx.RedrawGUI();

    // The first full redraw produces exactly one frame.
    ASSERT_EQ(1u, m_kEnv.GetFrameCount());
    // These are the RGB565 forms of the fill colours. For 0xFF202020, 0x20 >> 3 = 4 gives 0x2000
    // for red, 0x20 >> 2 = 8 gives 0x0100 for green, and 4 for blue, which adds up to 0x2104.
    const uint16_t usDark = 0x2104, usRed = 0xF800, usBlue = 0x001F, usGreen = 0x07E0;
    struct Point
    {
        unsigned int x, y;
        uint16_t usValue;
    };
    // The points sit at the edges of each child and one pixel past them. Red covers 100..299 by
    // 50..149. Blue covers only 400..409, with the transparent half dark. Green covers 600..699 by
    // 300..349, with the overflow clipped.
    const Point akPoints[] = {
        {0, 0, usDark},     {799, 479, usDark},   {100, 50, usRed},    {299, 149, usRed},  {300, 149, usDark},
        {99, 50, usDark},   {400, 100, usBlue},   {409, 109, usBlue},  {410, 100, usDark}, {419, 109, usDark},
        {600, 300, usGreen}, {699, 349, usGreen}, {599, 300, usDark},  {700, 349, usDark}, {650, 350, usDark},
    };
    for (const Point& rkPoint : akPoints)
    {
        EXPECT_EQ(rkPoint.usValue, Shown(rkPoint.x, rkPoint.y)) << rkPoint.x << "," << rkPoint.y;
        EXPECT_EQ(rkPoint.usValue, Hidden(rkPoint.x, rkPoint.y)) << "both buffers hold the frame";
    }
    // The hash covers the whole displayed frame, so any changed pixel changes it.
    EXPECT_EQ("1a114086fdafaa55", zvtest::DisplayedHash(m_kEnv));

    // A change redraws only its rectangle, into the other buffer, which is
    // then shown.
    const void* pkFirst = m_kEnv.GetShownBuffer();
    // Box 3 turns blue, but only the 280,130 to 320,170 rectangle is invalidated, and it overlaps
    // just the box's bottom-right corner.
    Colours()[3] = 0xFF0000FF;
    rkGfx.InvalidateRect(CGUIRect(280, 130, 320, 170));
    rkGfx.RedrawGUI();
    EXPECT_EQ(2u, m_kEnv.GetFrameCount());
    EXPECT_NE(pkFirst, m_kEnv.GetShownBuffer());
    EXPECT_EQ(usBlue, Shown(280, 130));
    EXPECT_EQ(usBlue, Shown(299, 149));
    // This pixel lies outside the invalidated rectangle, so it keeps the old red even though the
    // colour changed.
    EXPECT_EQ(usRed, Shown(279, 130)) << "outside the rectangle nothing was redrawn";
    EXPECT_EQ(usDark, Shown(300, 150));
    // The buffer that is now hidden holds the changed pixels as well.
    EXPECT_EQ(usBlue, Hidden(299, 149));
    delete pkDialog;
}
