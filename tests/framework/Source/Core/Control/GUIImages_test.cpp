// Images, animated images, image stacks and geometry objects: drawing,
// stepping on the clock, input and the records of every class version.
#include "ControlFixture.h"

#include "GUIAnimatedImage.h"
#include "GUIEvent.h"
#include "GUIGeometryObject.h"
#include "GUIImage.h"
#include "GUIImageStack.h"
#include "GUIStreamingException.h"
#include "GUITimer.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

const ImageResource_t IMG_A = static_cast<ImageResource_t>(1);
const ImageResource_t IMG_B = static_cast<ImageResource_t>(2);
const ImageResource_t IMG_C = static_cast<ImageResource_t>(3);

class ImageTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pkGfx->AddImage(IMG_A, 10, 10);
        m_pkGfx->AddImage(IMG_B, 10, 10);
        m_pkGfx->AddImage(IMG_C, 10, 10);
    }
    CGUITimer& Timer() { return CGUIComponentManager::GetInstance().GetTimer(); }
    // Lets the clock run and the timer call what is due.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        Timer().Process();
    }
};

// The default blit type draws one nine patch over the whole object: left 100, top 0, right 100 +
// 25 = 125, bottom 25, then the four margins from Assign and the alpha of 255.
TEST_F(ImageTest, ImageDrawsByBlitType)
{
    CGUIImage* pkImage = new CGUIImage();
    m_pkRoot->AddObject(pkImage);
    pkImage->SetRelXPos(100.0f);
    pkImage->SetWidth(25.0f);
    pkImage->SetHeight(25.0f);
    pkImage->SetImage(IMG_A, false);
    pkImage->GetNinePatch().Assign(1, 1, 1, 1);
    EXPECT_EQ((Lines{"NinePatch 1 100 0 125 25 1 1 1 1 255"}), Draw(*pkImage));

    pkImage->SetBlitType(CGUIImage::IBT_TILED);
    const Lines aTiles = Draw(*pkImage);
    ASSERT_EQ(9u, aTiles.size()) << "a 10 x 10 image tiles a 25 x 25 image nine times";
    // The last of the nine tiles is the bottom right one, two tiles in on each axis: 100 + 2 × 10
    // = 120 and 0 + 2 × 10 = 20. It is recorded at the full 10 × 10 even though only 5 pixels of
    // it fall inside the 25 pixel object.
    EXPECT_EQ("Blit 1 0 0 10 10 120 20 10 10 255", aTiles[8]);

    pkImage->SetBlitType(CGUIImage::IBT_CENTER);
    // Centred, the image keeps its 10 × 10 size and is offset by (25 − 10) / 2 = 7.5 on each axis,
    // so it lands at x 100 + 7.5 = 107.5 and y 7.5.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 107.5 7.5 10 10 255"}), Draw(*pkImage));
    pkImage->SetAlpha(128);
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 107.5 7.5 10 10 128"}), Draw(*pkImage)) << "at its own size";

    // A blit type outside the named ones matches no drawing branch, so nothing is recorded.
    pkImage->SetBlitType(static_cast<CGUIImage::BlitType_t>(7));
    EXPECT_TRUE(Draw(*pkImage).empty());
    EXPECT_FALSE(pkImage->IsHighlightable());
    EXPECT_FALSE(pkImage->IsFocussable());
}

// An image 10 wide but 0 high gives no tile to lay, so the tiled draw records no call even though
// the object is 25 × 25.
TEST_F(ImageTest, TiledImageWithoutPixelsDrawsNothing)
{
    const ImageResource_t eFlat = static_cast<ImageResource_t>(-60);
    m_pkGfx->AddImage(eFlat, 10, 0);
    CGUIImage* pkImage = new CGUIImage();
    m_pkRoot->AddObject(pkImage);
    pkImage->SetWidth(25.0f);
    pkImage->SetHeight(25.0f);
    pkImage->SetImage(eFlat, false);
    pkImage->SetBlitType(CGUIImage::IBT_TILED);
    EXPECT_TRUE(Draw(*pkImage).empty());
}

// Passing true to SetImage sizes the object to the image, here to its width of 10.
TEST_F(ImageTest, SetImageCanFitTheObjectToTheImage)
{
    CGUIImage kImage;
    kImage.SetImage(IMG_B, true);
    EXPECT_EQ(10.0f, kImage.GetWidth());
    EXPECT_EQ(IMG_B, kImage.GetImageID());
}

TEST_F(ImageTest, AnimatedImageRunsOnceLoopsOrTogglesOnTheClock)
{
    struct Case
    {
        bool bRepeat;
        bool bToggle;
        const char* pcIndices;
        bool bRunningAfter;
    };
    // Each case starts at frame 0, and each 100 ms run shows the next frame. Repeat with toggle
    // bounces 1, 2, 1, 0, 1, 2, 1. Repeat alone wraps 2 → 0. Without repeat the animation falls
    // back to frame 0 after the last frame and stops.
    const Case akCases[] = {
        {true, true, "1 2 1 0 1 2 1", true},
        {true, false, "1 2 0 1 2 0 1", true},
        {false, false, "1 2 0 0 0 0 0", false},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIAnimatedImage* pkImage = new CGUIAnimatedImage();
        m_pkRoot->AddObject(pkImage);
        pkImage->AddImage(IMG_A);
        pkImage->AddImage(IMG_B);
        pkImage->AddImage(IMG_C);
        pkImage->SetRepeat(rkCase.bRepeat);
        pkImage->SetToggle(rkCase.bToggle);
        pkImage->SetFrameDelay(100);
        pkImage->StartAnimation();
        std::string kIndices;
        // Seven runs of 100 ms are seven frame delays, so each pass of the loop records exactly
        // one frame step.
        for (int i = 0; i < 7; ++i)
        {
            Run(100);
            kIndices += (i == 0 ? "" : " ") + std::to_string(pkImage->GetVisibleImageIndex());
        }
        EXPECT_EQ(rkCase.pcIndices, kIndices);
        EXPECT_EQ(rkCase.bRunningAfter, pkImage->IsAnimating());
        delete pkImage;
    }
}

TEST_F(ImageTest, AnimationIndexIsTakenModuloTheFrames)
{
    CGUIAnimatedImage* pkImage = new CGUIAnimatedImage();
    m_pkRoot->AddObject(pkImage);
    // With no frames there is nothing to take the index modulo, so the visible index stays 0.
    pkImage->SetAnimationIndex(2);
    EXPECT_EQ(0u, pkImage->GetVisibleImageIndex()) << "no frames";
    pkImage->AddImage(IMG_A);
    pkImage->AddImage(IMG_B);
    pkImage->AddImage(IMG_C);
    // With three frames, index 4 becomes 4 mod 3 = 1, which is IMG_B.
    pkImage->SetAnimationIndex(4);
    EXPECT_EQ(1u, pkImage->GetVisibleImageIndex());
    EXPECT_EQ(IMG_B, pkImage->GetImageID());
    NoteObserver kValues;
    pkImage->AddValueObserver(&kValues);
    // A value of −1 wraps the other way to index 2. Setting it tells the value observer once.
    EXPECT_TRUE(pkImage->SetValue(CGUIValue(-1)));
    EXPECT_EQ(2u, pkImage->GetVisibleImageIndex());
    EXPECT_EQ(1, kValues.Count());
    pkImage->RemoveValueObserver(&kValues);
    // A frame delay of 0 never starts the timer.
    pkImage->StartAnimation();
    EXPECT_FALSE(pkImage->IsAnimating());
}

TEST_F(ImageTest, ImageStackStepsByDragAndPageKeys)
{
    CGUIImageStack* pkStack = new CGUIImageStack();
    m_pkRoot->AddObject(pkStack);
    pkStack->SetWidth(100.0f);
    pkStack->SetHeight(100.0f);
    pkStack->AddImage(IMG_A);

    // One image: nothing moves.
    EXPECT_TRUE(pkStack->DoButtonDown(50, 90));
    // The drag covers 60 px, more than half of the 100 px height, yet with one image there is no
    // other to step to, so no animation starts.
    pkStack->DoDrag(0, -60, 50, 30);
    EXPECT_FALSE(pkStack->IsAnimating());
    // Page up returns false here because there is nowhere to step.
    EXPECT_FALSE(pkStack->DoKeyDown(GK_PAGEUP, 0));

    pkStack->AddImage(IMG_B);
    pkStack->AddImage(IMG_C);
    NoteObserver kValues;
    pkStack->AddValueObserver(&kValues);
    // Dragged up by more than half its height: the next image; the step
    // completes at the first call when the frame delay is 0.
    pkStack->DoButtonDown(50, 90);
    // 40 px up, from y 90 to y 50, is still under the 50 px that half the height needs.
    pkStack->DoDrag(0, -40, 50, 50);
    EXPECT_FALSE(pkStack->IsAnimating()) << "not past half the height";
    // Another 11 px brings the drag to 51 px, past half the height. The index moves to 1 at once
    // and the step animation starts; the image shown changes only once the step finishes.
    pkStack->DoDrag(0, -11, 50, 39);
    EXPECT_EQ(1u, pkStack->GetIndexOfVisibleImage());
    EXPECT_TRUE(pkStack->IsAnimating());
    Run(20);
    EXPECT_FALSE(pkStack->IsAnimating());
    EXPECT_EQ(IMG_B, pkStack->GetImageID());
    // The observer hears once, when the step completes, and the value it gets is the new index.
    EXPECT_EQ(1, kValues.Count());
    EXPECT_EQ(1u, kValues.LastValue().ToUInt());
    // The same length again from the new start: the one after.
    pkStack->DoDrag(0, -51, 50, -12);
    Run(20);
    EXPECT_EQ(2u, pkStack->GetIndexOfVisibleImage());

    // Page down steps back over one frame delay of 100 ms: five 20 ms calls.
    pkStack->SetFrameDelay(100);
    EXPECT_TRUE(pkStack->DoKeyDown(GK_PAGEDOWN, 0));
    for (int i = 0; i < 4; ++i)
    {
        Run(20);
        EXPECT_EQ(2u, pkStack->GetIndexOfVisibleImage()) << i;
    }
    // Stepping back, the percentage grows with the time spent: 4 × 20 ms of 100 ms gives 80.
    EXPECT_FLOAT_EQ(80.0f, pkStack->GetAnimationPercentage());
    Run(20);
    // The fifth 20 ms call reaches the full 100 ms, so the index drops from 2 to 1 and the
    // animation ends.
    EXPECT_EQ(1u, pkStack->GetIndexOfVisibleImage());
    EXPECT_FALSE(pkStack->IsAnimating());
    // Left is not one of the stack's step keys, so the key is not taken.
    EXPECT_FALSE(pkStack->DoKeyDown(GK_LEFT, 0));
    pkStack->RemoveValueObserver(&kValues);
}

TEST_F(ImageTest, ImageStackDrawsTheFrontImageAndTheOneBehind)
{
    CGUIImageStack* pkStack = new CGUIImageStack();
    m_pkRoot->AddObject(pkStack);
    pkStack->SetWidth(100.0f);
    pkStack->SetHeight(100.0f);
    // DoDraw reports false when there is no image to draw.
    EXPECT_FALSE(pkStack->DoDraw()) << "no images";
    pkStack->AddImage(IMG_A);
    pkStack->AddImage(IMG_B);
    // At rest: the image behind (the last one) invisible at the minimum
    // scale, the front one at the static scale, centred and opaque.
    EXPECT_EQ((Lines{"Blit 2 0 0 10 10 42.5 17.5 15 15 0", "Blit 1 0 0 10 10 25 25 50 50 255"}), Draw(*pkStack));
    // 40 ms into a step of 100 ms to the next image: 60 % to go.
    pkStack->SetFrameDelay(100);
    pkStack->ShowNext();
    Run(20);
    Run(20);
    EXPECT_FLOAT_EQ(60.0f, pkStack->GetAnimationPercentage());
    // 60 % of the step remains. The old front image has shrunk to 36 × 36 at (100 − 36) / 2 = 32
    // with alpha 0.6 × 255 = 153. The new one has grown to 80 × 80 at (100 − 80) / 2 = 10 with
    // alpha 0.4 × 255 = 102, and it is now drawn last, on top.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 32 22 36 36 153", "Blit 2 0 0 10 10 10 25 80 80 102"}), Draw(*pkStack));
}

TEST_F(ImageTest, GeometryObjectDrawsFillAndInsetOutline)
{
    // The shape sits at (10, 20) and is 40 × 30, so its fill covers 10..50 across and 20..50 down.
    CGUIGeometryObject* pkShape = new CGUIGeometryObject(m_pkRoot, 10, 20, 40, 30, 0xFF00FF00u,
                                                         CGUIGeometryObject::PS_RECTANGLE, 0.0f, true);
    EXPECT_EQ((Lines{"Color FF00FF00", "FilledRect 10 20 50 50"}), Draw(*pkShape)) << "thickness 0: fill only";
    pkShape->SetThickness(3.0f);
    pkShape->SetBorderColor(0xFFFF0000u);
    // At thickness 3 the outline is drawn in the border colour, 1 px inside each edge of the fill.
    EXPECT_EQ((Lines{"Color FF00FF00", "FilledRect 10 20 50 50", "Color FFFF0000", "Rect 11 21 49 49"}),
              Draw(*pkShape));

    struct Case
    {
        CGUIGeometryObject::PrimitiveShape_t eShape;
        const char* pcCall;
    };
    const Case akCases[] = {
        {CGUIGeometryObject::PS_LINE1, "Line 11 21 49 49"},
        {CGUIGeometryObject::PS_LINE2, "Line 11 49 49 21"},
        {CGUIGeometryObject::PS_VERTICAL_LINE, "Line 29.5 20 29.5 50"},
        {CGUIGeometryObject::PS_HORIZONTAL_LINE, "Line 10 34.5 50 34.5"},
    };
    for (const Case& rkCase : akCases)
    {
        pkShape->SetShape(rkCase.eShape);
        EXPECT_EQ((Lines{"Color FF00FF00", rkCase.pcCall}), Draw(*pkShape)) << "lines in the fill colour";
    }
    pkShape->SetShape(CGUIGeometryObject::PS_RING);
    pkShape->SetAngles(10, 80, 5);
    pkShape->SetRingWidth(4);
    // A ring is drawn twice. First the fill over the full bounds with the last flag set to 1, then
    // the border 1 px inset with the flag set to 0. Both carry the ring width 4 and the three
    // angles from SetAngles.
    EXPECT_EQ((Lines{"Color FF00FF00", "Ring 10 20 50 50 4 10 80 5 1", "Color FFFF0000", "Ring 11 21 49 49 4 10 80 5 0"}),
              Draw(*pkShape));
    // Shape 8 is outside the shapes that are drawn. The fill colour is still set, then the draw
    // stops and logs an error.
    pkShape->SetShape(static_cast<CGUIGeometryObject::PrimitiveShape_t>(8));
    EXPECT_EQ((Lines{"Color FF00FF00"}), Draw(*pkShape));
    EXPECT_TRUE(m_kLog.Contains(
        "Source/Core/Control/GUIGeometryObject(405): ERROR: CGUIGeometryObject::DoDraw: Illegal shape. \n"))
        << m_kLog.All();
}

TEST_F(ImageTest, GeometryColoursFollowTheirProperty)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.ClassVersion(5);
    ObjectRecord(kXml, 0, 0, 10, 10);
    kXml.CommentTag("GUIGeometryObject").Int("PrimitiveShape", 4).Float("Thickness", 1);
    // BorderColor is read as a link to a global property, while FillColor is a plain colour value.
    kXml.ColorProperty("BorderColor", GUI_PROP_DEFAULT_HIGHLIGHT_COLOR).Color("FillColor", 0x80123456u);
    kXml.Bool("Filled", true).Float("StartAngle", 1).Float("EndAngle", 2).Float("RotationAngle", 3);
    kXml.Float("RingWidth", 4).CommentTag("/GUIGeometryObject");
    CGUIGeometryObject kShape;
    ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&kShape] { kShape.ReadFromStream(); });
    // The linked border colour shows the property's current value and follows each later change of
    // it. The fill keeps the value read from the record.
    EXPECT_EQ(0xFF303030u, kShape.GetBorderColor());
    EXPECT_EQ(0x80123456u, kShape.GetColor());
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(0xFF404040u));
    EXPECT_EQ(0xFF404040u, kShape.GetBorderColor());
}

TEST_F(ImageTest, EveryImageVersionIsReadInItsLayout)
{
    for (int iVersion = 1; iVersion <= 4; ++iVersion)
    {
        // ForBothForms runs the writer and the reader lambdas for each stream form it builds, so
        // every version is checked in each form.
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                // Versions 3 and 4 put the object record first and wrap the image fields in a
                // GUIImage tag. Versions 1 and 2 put the image fields first and the object record
                // last.
                if (iVersion >= 3)
                {
                    ObjectRecord(rkB, 1, 2, 30, 40, 8);
                    rkB.CommentTag("GUIImage").Int("ImageID", 2);
                    if (iVersion == 4)
                    {
                        rkB.Int("BlitType", 2);
                        NinePatch(rkB, 1, 2, 3, 4);
                    }
                    else
                    {
                        rkB.Bool("StretchBlit", false);
                    }
                    rkB.CommentTag("/GUIImage");
                }
                else
                {
                    // StretchBlit false reads as IBT_CENTER. Only version 1 carries an alpha, so
                    // every other version keeps 255.
                    rkB.Int("ImageID", 2).Bool("StretchBlit", false);
                    if (iVersion == 1)
                    {
                        rkB.UByte("Alpha", 77);
                    }
                    ObjectRecord(rkB, 1, 2, 30, 40, 8);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIImage kImage;
                fnRead([&kImage] { kImage.ReadFromStream(); });
                EXPECT_EQ(IMG_B, kImage.GetImageID()) << iVersion;
                EXPECT_EQ(8, kImage.GetID()) << iVersion;
                EXPECT_EQ(iVersion == 4 ? CGUIImage::IBT_TILED : CGUIImage::IBT_CENTER, kImage.GetBlitType())
                    << iVersion;
                // Only version 4 has a nine patch, so only it reads a right margin of 4. The
                // others keep 0.
                EXPECT_EQ(iVersion == 4 ? 4u : 0u, kImage.GetNinePatch().GetRight()) << iVersion;
                EXPECT_EQ(iVersion == 1 ? 77 : 255, kImage.GetAlpha()) << iVersion;
            });
    }
}

TEST_F(ImageTest, EveryAnimatedImageVersionIsReadInItsLayout)
{
    auto ImageRecord = [](zvtest::StreamBuilder& rkB) {
        rkB.ClassVersion(4);
        ObjectRecord(rkB, 1, 2, 30, 40, 8);
        // The embedded image record carries image ID 0. The frames read after it give the images
        // that count.
        rkB.CommentTag("GUIImage").Int("ImageID", 0).Int("BlitType", 0);
        NinePatch(rkB, 0, 0, 0, 0);
        rkB.CommentTag("/GUIImage");
    };
    auto Frames = [](zvtest::StreamBuilder& rkB) {
        rkB.CommentTag("Images").Int("NumberOfImages", 3).Int("ImageID", 1).Int("ImageID", 2).Int("ImageID", 3);
        rkB.CommentTag("/Images");
    };
    for (int iVersion = 2; iVersion <= 5; ++iVersion)
    {
        ForBothForms(
            [&](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                // Version 2 writes the frames, the delay and Repeat before the image record.
                // Version 3 puts the image record first and adds AutoStart. Version 4 adds Toggle
                // and reorders the flags. Version 5 replaces the image record with a bare object
                // record and writes the blit type after the frames.
                switch (iVersion)
                {
                case 5:
                case 4:
                    if (iVersion == 5)
                    {
                        ObjectRecord(rkB, 1, 2, 30, 40, 8);
                    }
                    else
                    {
                        ImageRecord(rkB);
                    }
                    rkB.CommentTag("GUIAnimatedImage");
                    Frames(rkB);
                    if (iVersion == 5)
                    {
                        rkB.Int("BlitType", 2);
                    }
                    rkB.Bool("AutoStart", true).Bool("Repeat", false).Bool("Toggle", true).Int("FrameDelay", 50);
                    rkB.CommentTag("/GUIAnimatedImage");
                    break;
                case 3:
                    ImageRecord(rkB);
                    rkB.CommentTag("GUIAnimatedImage");
                    Frames(rkB);
                    rkB.Int("FrameDelay", 50).Bool("Repeat", false).Bool("AutoStart", true);
                    rkB.CommentTag("/GUIAnimatedImage");
                    break;
                default:
                    Frames(rkB);
                    rkB.Int("FrameDelay", 50).Bool("Repeat", false);
                    ImageRecord(rkB);
                    break;
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIAnimatedImage kImage;
                fnRead([&kImage] { kImage.ReadFromStream(); });
                EXPECT_EQ(3u, kImage.GetNumberOfImages()) << iVersion;
                EXPECT_EQ(IMG_C, kImage.GetImage(2)) << iVersion;
                // An index past the three frames gives DUMMY_IMAGE.
                EXPECT_EQ(DUMMY_IMAGE, kImage.GetImage(3)) << iVersion;
                EXPECT_EQ(50u, kImage.GetFrameDelay()) << iVersion;
                EXPECT_EQ(8, kImage.GetID()) << iVersion;
                EXPECT_EQ(iVersion == 5 ? CGUIImage::IBT_TILED : CGUIImage::IBT_CENTER, kImage.GetBlitType());
                EXPECT_TRUE(kImage.IsAnimating()) << "auto start, default for version 2";
            });
    }
}

// In the binary form the count is checked before any image ID is read. 70000 is refused with a
// streaming exception, while −5 reads as no images and the fields after it are read in place.
TEST_F(ImageTest, ImageListWithAnAbsurdCountIsRefused)
{
    for (int iCount : {70000, -5})
    {
        zvtest::BinaryStreamBuilder kBin;
        kBin.ClassVersion(5);
        ObjectRecord(kBin, 1, 2, 30, 40, 8);
        kBin.Int("NumberOfImages", iCount);
        kBin.Int("BlitType", 0).Bool("AutoStart", false).Bool("Repeat", false).Bool("Toggle", false);
        kBin.Int("FrameDelay", 0);
        CGUIAnimatedImage kImage;
        if (iCount > 0)
        {
            EXPECT_THROW(ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&kImage] { kImage.ReadFromStream(); }),
                         CGUIStreamingException);
        }
        else
        {
            ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&kImage] { kImage.ReadFromStream(); });
            EXPECT_EQ(0u, kImage.GetNumberOfImages());
        }
    }
}

TEST_F(ImageTest, ImageStackVersionsAreReadAndTheOldAnimatedImageIsTakenOver)
{
    // The static scale of 0.6 is read in every version, but where it sits depends on the version.
    auto Scales = [](zvtest::StreamBuilder& rkB) {
        rkB.Float("MaxScale", 0.9f).Float("MinScale", 0.2f).Float("StaticScale", 0.6f);
    };
    auto Animated = [](zvtest::StreamBuilder& rkB) {
        rkB.ClassVersion(5);
        ObjectRecord(rkB, 7, 8, 30, 40, 21);
        rkB.CommentTag("GUIAnimatedImage").CommentTag("Images").Int("NumberOfImages", 2).Int("ImageID", 3);
        rkB.Int("ImageID", 1).CommentTag("/Images").Int("BlitType", 0).Bool("AutoStart", true);
        rkB.Bool("Repeat", true).Bool("Toggle", false).Int("FrameDelay", 60).CommentTag("/GUIAnimatedImage");
    };
    for (int iVersion = 0; iVersion <= 3; ++iVersion)
    {
        ForBothForms(
            [&](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                // Version 3 has its own record with its own frames. Version 2 embeds a version 5
                // animated image record and adds the scales after it. Versions 0 and 1 write the
                // scales before that record.
                if (iVersion == 3)
                {
                    ObjectRecord(rkB, 7, 8, 30, 40, 21);
                    rkB.CommentTag("GUIImageStack").CommentTag("Images").Int("NumberOfImages", 2);
                    rkB.Int("ImageID", 3).Int("ImageID", 1).CommentTag("/Images").Int("FrameDelay", 60);
                    Scales(rkB);
                    rkB.CommentTag("/GUIImageStack");
                }
                else if (iVersion == 2)
                {
                    Animated(rkB);
                    rkB.CommentTag("GUIImageStack");
                    Scales(rkB);
                    rkB.CommentTag("/GUIImageStack");
                }
                else
                {
                    Scales(rkB);
                    Animated(rkB);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIImageStack kStack;
                fnRead([&kStack] { kStack.ReadFromStream(); });
                EXPECT_FLOAT_EQ(0.6f, kStack.GetStaticZoomFactor()) << iVersion;
                // Even though the embedded animated record asks for AutoStart, the stack is not
                // animating after the read.
                EXPECT_FALSE(kStack.IsAnimating());
                if (iVersion >= 2)
                {
                    EXPECT_EQ(2u, kStack.GetNumberOfImages()) << iVersion;
                    EXPECT_EQ(IMG_C, kStack.GetImage(0)) << iVersion;
                    EXPECT_EQ(21, kStack.GetID()) << iVersion;
                    EXPECT_EQ(60u, kStack.GetFrameDelay()) << iVersion;
                }
                else
                {
                    EXPECT_EQ(0u, kStack.GetNumberOfImages()) << "the old record is read and dropped";
                }
            });
    }
}

TEST_F(ImageTest, EveryGeometryVersionIsReadInItsLayout)
{
    for (int iVersion = 0; iVersion <= 5; ++iVersion)
    {
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                // Versions 0 and 1 write one Color, then the shape fields, then the object record.
                // Version 2 moves the object record first. Version 3 splits the colour into border
                // and fill, version 4 adds the three angles, and version 5 adds the ring width.
                if (iVersion >= 3)
                {
                    ObjectRecord(rkB, 1, 2, 30, 40, 4);
                    rkB.CommentTag("GUIGeometryObject").Int("PrimitiveShape", 6).Float("Thickness", 5);
                    rkB.Color("BorderColor", 0xFF0000FFu).Color("FillColor", 0xFF00FF00u).Bool("Filled", true);
                    if (iVersion >= 4)
                    {
                        rkB.Float("StartAngle", 10).Float("EndAngle", 20).Float("RotationAngle", 30);
                    }
                    if (iVersion >= 5)
                    {
                        rkB.Float("RingWidth", 7);
                    }
                    rkB.CommentTag("/GUIGeometryObject");
                }
                else if (iVersion == 2)
                {
                    ObjectRecord(rkB, 1, 2, 30, 40, 4);
                    rkB.CommentTag("GUIGeometryObject").Hex("Color", 0xFF00FF00u).Int("PrimitiveShape", 6);
                    rkB.Float("Thickness", 5).Bool("Filled", true).CommentTag("/GUIGeometryObject");
                }
                else
                {
                    rkB.Hex("Color", 0xFF00FF00u).Int("PrimitiveShape", 6).Float("Thickness", 5);
                    rkB.Bool("Filled", true);
                    ObjectRecord(rkB, 1, 2, 30, 40, 4);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIGeometryObject* pkShape = new CGUIGeometryObject();
                fnRead([pkShape] { pkShape->ReadFromStream(); });
                m_pkRoot->AddObject(pkShape);
                // Records without angles draw with 0, 90 and 0.
                const std::string kAngles = iVersion >= 4 ? " 10 20 30" : " 0 90 0";
                // The border colour is read from the record from version 3 on. Version 2 uses its
                // single Color for the border too. Versions 0 and 1 draw the border in FF000000.
                const std::string kBorder =
                    iVersion >= 3 ? "Color FF0000FF" : (iVersion == 2 ? "Color FF00FF00" : "Color FF000000");
                // Shape 6 draws arcs. The fill spans the object at (1, 2), 30 × 40, to right 31
                // and bottom 42. At thickness 5 the border arc is inset by 2 on each side, as 1
                // was at thickness 3.
                EXPECT_EQ((Lines{"Color FF00FF00", "Arc 1 2 31 42" + kAngles + " 1", kBorder,
                                 "Arc 3 4 29 40" + kAngles + " 0"}),
                          Draw(*pkShape))
                    << iVersion;
                EXPECT_EQ(4, pkShape->GetID());
                delete pkShape;
            });
    }
}

} // namespace
