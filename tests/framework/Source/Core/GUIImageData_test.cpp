#include <gtest/gtest.h>

#include "GUIImageData.h"

namespace
{

TEST(GUIImageDataTest, DefaultsDescribeAnEmptyRGBA8888Bitmap)
{
    const CGUIImageData kImage;
    EXPECT_EQ(kImage.GetWidth(), 0u);
    EXPECT_EQ(kImage.GetHeight(), 0u);
    EXPECT_EQ(kImage.GetData(), nullptr);
    EXPECT_EQ(kImage.GetImageType(), CGUICommonEnums::RGBA_8888);
}

// The sanitizer build reports a leak when owned pixels are not freed, and a bad
// free when pixels of someone else are.
TEST(GUIImageDataTest, PixelsAreFreedOnlyWhileTheObjectManagesThem)
{
    {
        CGUIImageData kOwned;
        kOwned.SetWidth(2);
        kOwned.SetHeight(3);
        kOwned.SetImageType(CGUICommonEnums::ALPHA_8);
        kOwned.SetData(new Vok_UByte[6]());
        EXPECT_EQ(kOwned.GetWidth(), 2u);
        EXPECT_EQ(kOwned.GetHeight(), 3u);
        EXPECT_EQ(kOwned.GetImageType(), CGUICommonEnums::ALPHA_8);
    }

    static Vok_UByte s_aubROM[4] = {1, 2, 3, 4};
    Vok_UByte aubKept[4] = {5, 6, 7, 8};
    const CGUIImageData::MemoryType_t aeForeign[] = {CGUIImageData::MT_ROM, CGUIImageData::MT_MANAGED_EXTERNAL};
    for (CGUIImageData::MemoryType_t eMemoryType : aeForeign)
    {
        {
            CGUIImageData kForeign;
            kForeign.SetData((eMemoryType == CGUIImageData::MT_ROM) ? s_aubROM : aubKept);
            kForeign.SetMemoryType(eMemoryType);
        }
    }
    EXPECT_EQ(s_aubROM[0], 1);
    EXPECT_EQ(aubKept[3], 8);
}

// Shapes of three points each, made as the object is to free them.
CGUIImageData::VectorShape_t* Shapes(Vok_UInt uiCount)
{
    CGUIImageData::VectorShape_t* pkShapes = new CGUIImageData::VectorShape_t[uiCount];
    for (Vok_UInt i = 0; i < uiCount; ++i)
    {
        pkShapes[i].m_uiPointCount = 3;
        pkShapes[i].m_pvPoints = new Vok_Float[6]();
    }
    return pkShapes;
}

// As for pixels, the sanitizer build tells a leaked shape or point array and a
// shape freed that belongs to someone else.
TEST(GUIImageDataTest, VectorShapesAreFreedWithTheirPointsOnlyWhileManaged)
{
    {
        CGUIImageData kOwned;
        kOwned.SetSVGData(Shapes(2), 2);
        EXPECT_EQ(kOwned.GetShapeCount(), 2u);
        EXPECT_EQ(kOwned.GetSVGData()[1].m_uiPointCount, 3u);
    }
    CGUIImageData::VectorShape_t* pkKept = Shapes(1);
    {
        CGUIImageData kForeign;
        kForeign.SetSVGData(pkKept, 1);
        kForeign.SetMemoryType(CGUIImageData::MT_MANAGED_EXTERNAL);
    }
    EXPECT_EQ(pkKept[0].m_uiPointCount, 3u);
    delete[] pkKept;

    CGUIImageData kImage;
    kImage.SetSVGData(Shapes(3), 3);
    kImage.SetData(new Vok_UByte[4]);
    kImage.DeleteData();
    EXPECT_EQ(kImage.GetSVGData(), nullptr);
    EXPECT_EQ(kImage.GetShapeCount(), 0u);
    EXPECT_EQ(kImage.GetData(), nullptr);
}

TEST(GUIImageDataTest, DeleteDataFreesThePixelsOnce)
{
    CGUIImageData kImage;
    kImage.SetData(new Vok_UByte[16]);
    kImage.DeleteData();
    EXPECT_EQ(kImage.GetData(), nullptr);
    // The destructor then finds nothing left to free.
}

} // namespace
