// The images a control holds: one counted request per held image, given back
// when the image is replaced and when the holder goes, also when a record
// breaks off half-way.
#include "ControlFixture.h"

#include <type_traits>

#include "BuilderWriter.h"
#include "GUIBaseCheckBox.h"
#include "GUIBaseRadioButton.h"
#include "GUIButton.h"
#include "GUICheckBox.h"
#include "GUIClock.h"
#include "GUIControlHelper.h"
#include "GUIHeldImages.h"
#include "GUIIconButton.h"
#include "GUIImage.h"
#include "GUIListItem.h"
#include "GUIProgressBar.h"
#include "GUIRadioButton.h"
#include "GUISlider.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

const ImageResource_t IMG_A = static_cast<ImageResource_t>(1);
const ImageResource_t IMG_B = static_cast<ImageResource_t>(2);
const ImageResource_t IMG_C = static_cast<ImageResource_t>(3);
const ImageResource_t IMG_SHARED = IMG_A;

// A copy or a move would leave two holders of the same requests.
static_assert(!std::is_copy_constructible<CGUIHeldImages<2>>::value, "held images are not copied");
static_assert(!std::is_copy_assignable<CGUIHeldImages<2>>::value, "held images are not copied");
static_assert(!std::is_move_constructible<CGUIHeldImages<2>>::value, "held images are not moved");
static_assert(!std::is_move_assignable<CGUIHeldImages<2>>::value, "held images are not moved");

// Graphics wrapper that records each image load and unload as "Load id" and
// "Unload id".
class LoadRecordingGfx : public zvtest::RecordingGfxWrap
{
public:
    Lines Take()
    {
        Lines aLines;
        aLines.swap(m_aLines);
        return aLines;
    }

protected:
    void LoadImgImpl(const Vok_String&, const ImageResource_t& eID) override
    {
        m_aLines.push_back("Load " + std::to_string(static_cast<int>(eID)));
    }
    void UnloadImg(const ImageResource_t& eID) override
    {
        m_aLines.push_back("Unload " + std::to_string(static_cast<int>(eID)));
    }

private:
    Lines m_aLines;
};

// A resource manager that knows a path for images 1 to 3 and loads them
// through the recording wrapper.
class HeldImageSetTest : public ::testing::Test
{
protected:
    HeldImageSetTest()
    {
        CGUIResourceManager::DeleteInstance();
        CGUIResourceManager& rkManager = CGUIComponentManager::GetInstance().GetResourceManager();
        for (ImageResource_t eID : {IMG_A, IMG_B, IMG_C})
        {
            rkManager.RegisterImageResource("img.png", eID, false);
        }
        m_kGfx.Take();
    }
    ~HeldImageSetTest() override { CGUIResourceManager::DeleteInstance(); }

    LoadRecordingGfx m_kGfx;
};

TEST_F(HeldImageSetTest, ReplaceFreesTheOldImageThenRequestsTheNewOneAndTheEndFreesIt)
{
    {
        CGUIHeldImages<2> kImages;
        EXPECT_EQ(DUMMY_IMAGE, kImages[0]);
        kImages.Replace(0, IMG_A);
        EXPECT_EQ(Lines({"Load 1"}), m_kGfx.Take());
        // The same image again is no second request: one free unloads it.
        kImages.Replace(0, IMG_A);
        kImages.Replace(0, IMG_B);
        EXPECT_EQ(Lines({"Unload 1", "Load 2"}), m_kGfx.Take());
        EXPECT_EQ(IMG_B, kImages[0]);
        EXPECT_EQ(DUMMY_IMAGE, kImages[1]);
    }
    EXPECT_EQ(Lines({"Unload 2"}), m_kGfx.Take());
}

// Replacing {A, B} by {B, C}: Set gives the old set back before it takes the
// new one, SetKeepingLoaded takes the new one first, so B stays loaded. The
// end frees in slot order.
TEST_F(HeldImageSetTest, WholeSetsAreFreedAndRequestedInSlotOrder)
{
    struct Case
    {
        const char* pcName;
        void (CGUIHeldImages<2>::*pfnSet)(const ImageResource_t (&)[2]);
        Lines aExpected;
    };
    const Case akCases[] = {
        {"Set", &CGUIHeldImages<2>::Set, {"Unload 1", "Unload 2", "Load 2", "Load 3"}},
        {"SetKeepingLoaded", &CGUIHeldImages<2>::SetKeepingLoaded, {"Load 3", "Unload 1"}},
    };
    for (const Case& rkCase : akCases)
    {
        {
            CGUIHeldImages<2> kImages;
            const ImageResource_t aeOld[2] = {IMG_A, IMG_B};
            kImages.Set(aeOld);
            EXPECT_EQ(Lines({"Load 1", "Load 2"}), m_kGfx.Take()) << rkCase.pcName;
            const ImageResource_t aeNew[2] = {IMG_B, IMG_C};
            (kImages.*rkCase.pfnSet)(aeNew);
            EXPECT_EQ(rkCase.aExpected, m_kGfx.Take()) << rkCase.pcName;
            EXPECT_EQ(IMG_B, kImages[0]) << rkCase.pcName;
            EXPECT_EQ(IMG_C, kImages[1]) << rkCase.pcName;
        }
        EXPECT_EQ(Lines({"Unload 2", "Unload 3"}), m_kGfx.Take()) << rkCase.pcName;
    }
}

// Release gives each image back once, Forget gives nothing back: an image
// also held elsewhere stays loaded until its other holder lets it go.
TEST_F(HeldImageSetTest, ReleasedOrForgottenImagesAreNotFreedAgainAtTheEnd)
{
    for (bool bRelease : {true, false})
    {
        CGUIControlHelper::RequestImage(IMG_A);
        m_kGfx.Take();
        {
            CGUIHeldImages<1> kImages;
            kImages.Replace(0, IMG_A);
            if (bRelease)
            {
                kImages.Release();
            }
            else
            {
                kImages.Forget();
            }
            EXPECT_EQ(DUMMY_IMAGE, kImages[0]);
        }
        EXPECT_TRUE(m_kGfx.Take().empty()) << bRelease;
        if (!bRelease)
        {
            CGUIControlHelper::FreeImage(IMG_A);
        }
        CGUIControlHelper::FreeImage(IMG_A);
        EXPECT_EQ(Lines({"Unload 1"}), m_kGfx.Take()) << bRelease;
    }
}

// A control whose public DeInit (or, for the check box and the radio button,
// SetDummyImages) has given its images back holds none: a second call and the
// end give nothing back again, so an image another control shows stays loaded
// until that control lets it go, and every image of its own is given back.
TEST_F(HeldImageSetTest, ImagesGivenBackBeforeTheEndAreGivenBackOnce)
{
    const ImageResource_t Z = DUMMY_IMAGE;
    struct Case
    {
        const char* pcName;
        // The control, holding IMG_A (shared) and IMG_B (its own) or IMG_A alone.
        std::function<CGUIObject*()> fnMake;
        std::function<void(CGUIObject&)> fnDeInit;
        bool bHoldsOwn;
    };
    const Case akCases[] = {
        {"check box",
         [=] {
             CGUICheckBox* pkBox = new CGUICheckBox();
             pkBox->SetImages(IMG_A, IMG_B, Z, Z, Z, Z, Z, Z, Z, Z);
             return pkBox;
         },
         [](CGUIObject& rkObject) { static_cast<CGUICheckBox&>(rkObject).DeInit(); }, true},
        {"check box, dummy images",
         [=] {
             CGUICheckBox* pkBox = new CGUICheckBox();
             pkBox->SetImages(IMG_A, IMG_B, Z, Z, Z, Z, Z, Z, Z, Z);
             return pkBox;
         },
         [](CGUIObject& rkObject) { static_cast<CGUICheckBox&>(rkObject).SetDummyImages(); }, true},
        {"radio button",
         [=] {
             CGUIRadioButton* pkButton = new CGUIRadioButton();
             pkButton->SetImages(Z, Z, Z, Z, Z, IMG_A, Z, Z, IMG_B, Z);
             return pkButton;
         },
         [](CGUIObject& rkObject) { static_cast<CGUIRadioButton&>(rkObject).DeInit(); }, true},
        {"radio button, dummy images",
         [=] {
             CGUIRadioButton* pkButton = new CGUIRadioButton();
             pkButton->SetImages(Z, Z, Z, Z, Z, IMG_A, Z, Z, IMG_B, Z);
             return pkButton;
         },
         [](CGUIObject& rkObject) { static_cast<CGUIRadioButton&>(rkObject).SetDummyImages(); }, true},
        {"button",
         [=] {
             CGUIButton* pkButton = new CGUIButton();
             pkButton->SetImages(IMG_A, IMG_B, Z, Z, Z);
             return pkButton;
         },
         [](CGUIObject& rkObject) { static_cast<CGUIButton&>(rkObject).DeInit(); }, true},
        {"icon button",
         [=] {
             CGUIIconButton* pkButton = new CGUIIconButton();
             pkButton->Init(IMG_A, IMG_B, Z, Z, Z);
             return pkButton;
         },
         [](CGUIObject& rkObject) { static_cast<CGUIIconButton&>(rkObject).DeInit(); }, true},
        {"image",
         [=] {
             CGUIImage* pkImage = new CGUIImage();
             pkImage->SetImage(IMG_A, false);
             return pkImage;
         },
         [](CGUIObject& rkObject) { static_cast<CGUIImage&>(rkObject).DeInit(); }, false},
    };
    for (const Case& rkCase : akCases)
    {
        for (bool bTwice : {false, true})
        {
            SCOPED_TRACE(std::string(rkCase.pcName) + (bTwice ? ", twice" : ""));
            CGUIControlHelper::RequestImage(IMG_A);
            CGUIObject* pkControl = rkCase.fnMake();
            rkCase.fnDeInit(*pkControl);
            if (bTwice)
            {
                rkCase.fnDeInit(*pkControl);
            }
            delete pkControl;
            EXPECT_EQ(rkCase.bHoldsOwn ? Lines({"Load 1", "Load 2", "Unload 2"}) : Lines({"Load 1"}), m_kGfx.Take());
            CGUIControlHelper::FreeImage(IMG_A);
            EXPECT_EQ(Lines({"Unload 1"}), m_kGfx.Take());
        }
    }
}

// An image control shows an image given to Init without requesting it, and
// gives back only the image it requested (by SetImage or its record): the
// image another control holds stays loaded, and one it requested before Init
// is given back once, when it is replaced or the control ends.
TEST_F(HeldImageSetTest, AnImageGivenToInitIsNotGivenBackByTheImage)
{
    const struct
    {
        const char* pcName;
        std::function<void(CGUIImage&)> fnDo;
        Lines aBeforeTheEnd;
        Lines aAtTheEnd;
    } akCases[] = {
        {"Init", [](CGUIImage& rkImage) { rkImage.Init(IMG_A, true); }, {"Load 1"}, {}},
        {"SetImage, then Init",
         [](CGUIImage& rkImage) {
             rkImage.SetImage(IMG_B, false);
             rkImage.Init(IMG_A, true);
         },
         {"Load 1", "Load 2"}, {"Unload 2"}},
        {"Init, then SetImage",
         [](CGUIImage& rkImage) {
             rkImage.Init(IMG_A, true);
             rkImage.SetImage(IMG_B, false);
         },
         {"Load 1", "Load 2"}, {"Unload 2"}},
        {"SetImage, Init, then DeInit",
         [](CGUIImage& rkImage) {
             rkImage.SetImage(IMG_B, false);
             rkImage.Init(IMG_A, true);
             rkImage.DeInit();
         },
         {"Load 1", "Load 2", "Unload 2"}, {}},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIControlHelper::RequestImage(IMG_A);
        CGUIImage* pkImage = new CGUIImage();
        rkCase.fnDo(*pkImage);
        EXPECT_EQ(rkCase.aBeforeTheEnd, m_kGfx.Take());
        delete pkImage;
        EXPECT_EQ(rkCase.aAtTheEnd, m_kGfx.Take());
        CGUIControlHelper::FreeImage(IMG_A);
        EXPECT_EQ(Lines({"Unload 1"}), m_kGfx.Take());
    }
}

class HeldImagesTest : public ControlTest
{
protected:
    // Each first request of an image without a path logs one line: the
    // number of lines is the number of times the image was loaded.
    size_t Loads(ImageResource_t eID) const
    {
        return m_kLog.Count("No path is set for image ID " + std::to_string(static_cast<int>(eID)) + ".");
    }
};

// A record that breaks off after its image IDs leaves the control holding
// none of them: the control's end frees nothing it never requested, so an
// image held elsewhere stays loaded.
TEST_F(HeldImagesTest, RecordBrokenOffAfterItsImagesTakesNoImageFromOtherHolders)
{
    struct Case
    {
        const char* pcName;
        std::function<CGUIObject*()> fnMake;
        std::function<void(zvtest::StreamBuilder&)> fnWrite;
    };
    const std::vector<Case> akCases = {
        {"button", [] { return new CGUIButton(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(1).Int("ImageIDStandard", IMG_SHARED).Int("ImageIDHighlighted", IMG_SHARED);
             rkB.Int("ImageIDPressed", 0).Int("ImageIDGrayedOut", 0).Int("ImageIDFocused", 0);
         }},
        {"icon button", [] { return new CGUIIconButton(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(2).Float("IconPosX", 0.0f).Float("IconPosY", 0.0f);
             rkB.Int("IconPressed", 0).Int("IconNormal", IMG_SHARED).Int("IconFocussed", 0);
             rkB.Int("IconGreyedOut", 0).Int("IconHighlighted", 0).Int("IconAlpha", 255);
         }},
        {"slider", [] { return new CGUISlider(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(1).Int("ImageIDBackground", IMG_SHARED).Int("ImageIDKnobNormal", 0);
             rkB.Int("ImageIDKnobHighlighted", 0).Int("ImageIDKnobPressed", 0).Float("BackgroundMargin", 0.0f);
         }},
        {"clock", [] { return new CGUIClock(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(2);
             ObjectRecord(rkB, 0, 0, 100, 100);
             rkB.CommentTag("GUIClock").UByte("StartHours", 1).UByte("StartMinutes", 2).UByte("StartSeconds", 3);
             rkB.Int("ImageIDBackground", IMG_SHARED).Int("ImageIDHourHandle", 0);
         }},
        {"check box, old version", [] { return new CGUICheckBox(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(1).Int("SelectedImageIDFocussed", 0).Int("SelectedImageIDHighlighted", IMG_SHARED);
             rkB.Int("SelectedImageIDPressed", 0).Int("SelectedImageIDNormal", IMG_SHARED);
             rkB.Int("SelectedImageIDGrayedOut", 0).Int("NotSelectedImageIDFocussed", 0);
             rkB.Int("NotSelectedImageIDHighlighted", 0).Int("NotSelectedImageIDPressed", 0);
             rkB.Int("NotSelectedImageIDNormal", IMG_SHARED).Int("NotSelectedImageIDGrayedOut", 0);
         }},
        {"check box", [] { return new CGUICheckBox(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(3);
             {
                 zvtest::BuilderWriter kWriter(rkB);
                 CGUIBaseCheckBox().WriteToStream(false);
             }
             rkB.CommentTag("GUICheckBox").Int("SelectedImageIDNormal", IMG_SHARED);
             rkB.Int("SelectedImageIDHighlighted", 0).Int("SelectedImageIDPressed", 0);
             rkB.Int("SelectedImageIDGrayedOut", 0).Int("SelectedImageIDFocussed", 0);
             rkB.Int("NotSelectedImageIDNormal", IMG_SHARED).Int("NotSelectedImageIDHighlighted", 0);
             rkB.Int("NotSelectedImageIDPressed", 0).Int("NotSelectedImageIDGrayedOut", 0);
             rkB.Int("NotSelectedImageIDFocussed", 0);
         }},
        {"radio button", [] { return new CGUIRadioButton(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(3);
             {
                 zvtest::BuilderWriter kWriter(rkB);
                 CGUIBaseRadioButton().WriteToStream(false);
             }
             rkB.CommentTag("GUIRadioButton").Int("SelectedIDNormal", IMG_SHARED).Int("SelectedIDHighlighted", 0);
             rkB.Int("SelectedIDPressed", 0).Int("SelectedIDGrayedOut", 0).Int("SelectedIDFocussed", 0);
             rkB.Int("NotSelectedIDNormal", IMG_SHARED).Int("NotSelectedIDHighlighted", 0);
             rkB.Int("NotSelectedIDPressed", 0).Int("NotSelectedIDGrayedOut", 0).Int("NotSelectedIDFocussed", 0);
         }},
        {"image", [] { return new CGUIImage(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(4);
             ObjectRecord(rkB, 0, 0, 100, 100);
             rkB.CommentTag("GUIImage").Int("ImageID", IMG_SHARED);
         }},
        {"image, old version", [] { return new CGUIImage(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(1).Int("ImageID", IMG_SHARED).Bool("StretchBlit", true).UByte("Alpha", 255);
         }},
        {"list item", [] { return new CGUIListItem(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(0).Bool("Selected", false).Hex("SelectedColor", 0xFF0000FFu);
             rkB.Float("RelXPosIcon", 0.0f).Float("RelYPosIcon", 0.0f);
             rkB.Int("IconSelected", IMG_SHARED).Int("IconNormal", IMG_SHARED);
         }},
        {"progress bar", [] { return new CGUIProgressBar(); },
         [](zvtest::StreamBuilder& rkB) {
             rkB.ClassVersion(5).Float("BarX", 0.0f).Float("BarY", 0.0f).Float("BarWidth", 10.0f);
             rkB.Float("BarHeight", 10.0f).Int("ProgressBarType", 0).Int("LoopMode", 2);
             rkB.Int("ImageBackground", IMG_SHARED).Int("ImageForeground", IMG_SHARED);
             NinePatch(rkB, 0, 0, 0, 0);
             rkB.Bool("DrawVertical", false);
         }},
    };
    for (const Case& rkCase : akCases)
    {
        m_kLog.Clear();
        CGUIControlHelper::RequestImage(IMG_SHARED);
        zvtest::XmlStreamBuilder kXml;
        rkCase.fnWrite(kXml);
        CGUIObject* pkControl = rkCase.fnMake();
        EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [pkControl] { pkControl->ReadFromStream(); }))
            << rkCase.pcName;
        delete pkControl;
        // Still held once: a second request does not load it again.
        CGUIControlHelper::RequestImage(IMG_SHARED);
        EXPECT_EQ(1u, Loads(IMG_SHARED)) << rkCase.pcName << "\n" << m_kLog.All();
        CGUIControlHelper::FreeImage(IMG_SHARED);
        CGUIControlHelper::FreeImage(IMG_SHARED);
    }
}

} // namespace
