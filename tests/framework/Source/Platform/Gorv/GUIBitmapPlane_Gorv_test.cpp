// The bitmap plane on the raster engine: its texture and frame, drawing into
// it through the wrapper, putting it onto the screen, reading its pixels.
#include "GorvWrapFixture.h"

#include "GUIBitmapPlane_Gorv.h"
#include "GUIObject.h"
#include "Gorv_Texture.h"

using namespace gorvwraptest;

namespace
{
const uint16_t cusRed = 0xF800;
const uint16_t cusBlue = 0x001F;

// Every test draws on a 200 x 100 screen, so the plane rectangles below fit inside it with room to
// show what lies outside them.
class GorvPlane : public GorvWrapFixture
{
protected:
    void SetUp() override
    {
        Make(200, 100);
        m_pkWrap->Begin(0, 0, 200, 100);
    }
    // Planes are deleted through the wrapper first, and their parent objects are freed only after
    // the fixture's own teardown. Each parent therefore outlives its plane.
    void TearDown() override
    {
        for (GUIBitmapPlaneID_t uiID : m_auiPlanes)
            m_pkWrap->DeleteBitmapPlane(uiID);
        GorvWrapFixture::TearDown();
        m_apkParents.clear();
    }

    // A plane of the size over a parent object at (x, y) of the same size.
    CGUIBitmapPlane_Gorv& Plane(float x, float y, float w, float h)
    {
        // The parent is made without a parent of its own and is owned by m_apkParents. The plane
        // ID is kept so TearDown can delete the plane. The cast holds because the fixture's
        // wrapper is the Gorv one.
        m_apkParents.emplace_back(new CGUIObject(nullptr, x, y, w, h));
        const GUIBitmapPlaneID_t uiID = m_pkWrap->CreateBitmapPlane(*m_apkParents.back(), w, h);
        m_auiPlanes.push_back(uiID);
        return static_cast<CGUIBitmapPlane_Gorv&>(m_pkWrap->GetBitmapPlane(uiID));
    }

    std::vector<std::unique_ptr<CGUIObject>> m_apkParents;
    std::vector<GUIBitmapPlaneID_t> m_auiPlanes;
};

// Formats the vector with %g so frames compare as text; for example, a start of (-50, -25, 0)
// reads "-50 -25 0".
std::string Text(const Gorv_Vector3& rkV)
{
    char ac[96];
    std::snprintf(ac, sizeof(ac), "%g %g %g", rkV.x, rkV.y, rkV.z);
    return ac;
}
} // namespace

TEST_F(GorvPlane, ATextureOfPowerOfTwoSizeAndTheFrameOfTheDefaultCorners)
{
    // The plane is 100 x 50, so its texture is rounded up to 128 x 64. The used share is 100 / 128
    // = 50 / 64 = 0.78125 on each axis.
    CGUIBitmapPlane_Gorv& rkPlane = Plane(10, 10, 100, 50);
    ASSERT_NE(nullptr, rkPlane.GetTexture());
    Gorv_Bitmap* pkLevel = rkPlane.GetTexture()->GetBitmap(0);
    EXPECT_EQ(128u, pkLevel->GetWidth());
    EXPECT_EQ(64u, pkLevel->GetHeight());
    EXPECT_EQ(static_cast<Vok_UInt>(Gorv::BM_RGB565), pkLevel->GetType());
    EXPECT_EQ(2u, rkPlane.GetBytesPerPixel());
    EXPECT_EQ(0.78125f, rkPlane.GetTexUsedU());
    EXPECT_EQ(0.78125f, rkPlane.GetTexUsedV());
    // The frame starts at minus half the plane's size, -50 and -25, and its edge vectors span the
    // whole 128 x 64 texture.
    EXPECT_EQ("-50 -25 0", Text(rkPlane.GetTexStart()));
    EXPECT_EQ("128 0 0", Text(rkPlane.GetTexU()));
    EXPECT_EQ("0 64 0", Text(rkPlane.GetTexV()));

    // Swapping the top corners' U values mirrors the plane sideways: the U edge turns to -128, and
    // the start moves to +50.
    rkPlane.SetTopLeftU(1.0f);
    rkPlane.SetTopRightU(0.0f);
    EXPECT_EQ("-128 0 0", Text(rkPlane.GetTexU()));
    EXPECT_EQ(50.0f, rkPlane.GetTexStart().x);
    rkPlane.SetTopRightU(1.0f);
    const std::string kBefore = Text(rkPlane.GetTexStart()) + "/" + Text(rkPlane.GetTexU());
    // With both top corners at the same U the frame would have no width, so the frame from before
    // is kept unchanged.
    rkPlane.SetTopRightU(rkPlane.GetTopLeftU());
    EXPECT_EQ(kBefore, Text(rkPlane.GetTexStart()) + "/" + Text(rkPlane.GetTexU())) << "no width: frame kept";
}

TEST_F(GorvPlane, WhatIsDrawnIntoThePlaneGoesOntoTheScreenAtTheParentsPlaceButOnlyThePlanesOwnPixels)
{
    CGUIBitmapPlane_Gorv& rkPlane = Plane(20, 10, 100, 50);
    rkPlane.Clear(255, 0, 0, 255);
    // While drawing into the plane, the render target is level 0 of its texture. The virtual
    // screen width is the plane's 100, not the texture's 128.
    ASSERT_TRUE(m_pkWrap->DrawToBitmap(rkPlane.GetID()));
    EXPECT_EQ(rkPlane.GetTexture()->GetBitmap(0), m_pkWrap->GetRenderBitmap());
    EXPECT_EQ(100u, m_pkWrap->GetVirtualScreenWidth());
    m_pkWrap->SetForegroundColor(0, 0, 255, 255);
    m_pkWrap->FilledRect(0, 0, 10, 5);
    // Going back to the screen restores the screen as target and its 200-pixel width.
    ASSERT_TRUE(m_pkWrap->DrawToScreen());
    EXPECT_EQ(static_cast<Gorv_Bitmap*>(Screen()), m_pkWrap->GetRenderBitmap());
    EXPECT_EQ(200u, m_pkWrap->GetVirtualScreenWidth());

    rkPlane.SetAlphaValues(255, 0, 0, 0);
    EXPECT_TRUE(rkPlane.DoDraw());
    EXPECT_EQ("20,10-119,59", BoxOf(cusRed));
    // 100 * 50 - 50: the 10 x 5 blue rectangle covers 50 of the plane's 5000 pixels. The texture's
    // 28 spare columns and 14 spare rows show nowhere.
    EXPECT_EQ(100u * 50u - 50u, CountOf(cusRed)) << "the texture's padding stays off the screen";
    EXPECT_EQ("20,10-29,14", BoxOf(cusBlue));
    // The pixels just right of and just below the plane stay 0.
    EXPECT_EQ(0u, Pixel(120, 10));
    EXPECT_EQ(0u, Pixel(20, 60));
}

TEST_F(GorvPlane, ATurnedPlaneLeavesTheTextureOffAndTheViewAsItWas)
{
    CGUIBitmapPlane_Gorv& rkPlane = Plane(50, 25, 100, 50);
    rkPlane.Clear(255, 0, 0, 255);
    rkPlane.RotateZ(30.0f);
    // The view is read before drawing so the checks below show that drawing a turned plane leaves
    // the aspect and field of view as they were.
    const Vok_Value vAspect = Screen()->GetAspect();
    const Vok_Value vFOV = Screen()->GetViewFOV();
    rkPlane.DoDraw();
    EXPECT_FALSE(Screen()->RenderState.GetBool(Gorv_RenderState::TEXTUREENABLE));
    EXPECT_EQ(vAspect, Screen()->GetAspect());
    EXPECT_EQ(vFOV, Screen()->GetViewFOV());
    EXPECT_EQ(static_cast<void*>(rkPlane.GetTexture()), Screen()->RenderState.GetPointer(Gorv_RenderState::TEXTURE));
}

TEST_F(GorvPlane, GetDataCopiesThePlanesRowsAndNeverPastTheTextureOrTheArray)
{
    CGUIBitmapPlane_Gorv& rkPlane = Plane(0, 0, 100, 50);
    rkPlane.Clear(255, 0, 0, 255);
    Vok_TArray<unsigned char>* pkData = m_pkWrap->GetBitmapPlaneData(rkPlane.GetID());
    ASSERT_EQ(100u * 50u * 2u, pkData->GetQuantity());
    // Red 0xF800 is stored low byte first: 0x00, then 0xF8.
    EXPECT_EQ(0x00, (*pkData)[0]);
    EXPECT_EQ(0xF8, (*pkData)[1]);
    EXPECT_EQ(0xF8, (*pkData)[100u * 50u * 2u - 1]);
    delete pkData;

    // Grown past its 128 x 64 texture: only what the texture holds is copied.
    rkPlane.SetWidth(300, false);
    rkPlane.SetHeight(70, false);
    pkData = m_pkWrap->GetBitmapPlaneData(rkPlane.GetID());
    ASSERT_EQ(300u * 70u * 2u, pkData->GetQuantity());
    EXPECT_EQ(0xF8, (*pkData)[127 * 2 + 1]);
    EXPECT_EQ(0x00, (*pkData)[128 * 2 + 1]);
    EXPECT_EQ(0xF8, (*pkData)[(63 * 300 + 127) * 2 + 1]);
    EXPECT_EQ(0x00, (*pkData)[(64 * 300) * 2 + 1]);
    delete pkData;

    // A caller's array of 10 elements keeps its quantity; GetData does not resize it.
    Vok_TArray<unsigned char> kSmall(10);
    rkPlane.GetData(&kSmall);
    EXPECT_EQ(10u, kSmall.GetQuantity());
}

TEST_F(GorvPlane, APlaneOfNoSizeHasNoTextureAndDrawsNothing)
{
    // A zero width, a zero height and a width of half a pixel each give a plane with no texture.
    for (const auto& rkSize : {std::make_pair(0.0f, 20.0f), std::make_pair(20.0f, 0.0f), std::make_pair(0.5f, 5.0f)})
    {
        CGUIBitmapPlane_Gorv& rkPlane = Plane(0, 0, rkSize.first, rkSize.second);
        EXPECT_EQ(nullptr, rkPlane.GetTexture());
        rkPlane.Clear(255, 0, 0, 255);
        // DrawToBitmap still reports success, but the render target stays the screen.
        EXPECT_TRUE(m_pkWrap->DrawToBitmap(rkPlane.GetID()));
        EXPECT_EQ(static_cast<Gorv_Bitmap*>(Screen()), m_pkWrap->GetRenderBitmap());
        m_pkWrap->DrawToScreen();
        rkPlane.DoDraw();
        EXPECT_EQ(0u, CountOf(cusRed));
    }
}

TEST_F(GorvPlane, APlaneClearedWhileItIsDrawnIntoTakesTheColourAndStaysTheTarget)
{
    CGUIBitmapPlane_Gorv& rkPlane = Plane(0, 0, 100, 50);
    // Stdout is captured to check that nothing is printed while the plane is the target and is
    // cleared.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_pkWrap->DrawToBitmap(rkPlane.GetID()));
    rkPlane.Clear(255, 0, 0, 255);
    m_pkWrap->SetForegroundColor(0, 0, 255, 255);
    m_pkWrap->FilledRect(0, 0, 10, 5);
    EXPECT_TRUE(m_pkWrap->DrawToScreen());
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "the drawing's lock is given back once, at its end";

    Vok_TArray<unsigned char>* pkData = m_pkWrap->GetBitmapPlaneData(rkPlane.GetID());
    ASSERT_EQ(100u * 50u * 2u, pkData->GetQuantity());
    // Byte 1 is the high byte of pixel 0, which lies under blue 0x001F, so it is 0x00. Pixel 50 of
    // row 0 is outside the 10-wide blue rectangle and keeps red's 0xF8.
    EXPECT_EQ(0x00, (*pkData)[1]) << "drawn after the clear";
    EXPECT_EQ(0xF8, (*pkData)[50 * 2 + 1]) << "cleared";
    delete pkData;
}
