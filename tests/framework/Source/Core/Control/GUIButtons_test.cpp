// The button family: the capsule of the base button, state images by blit
// type, the blend, the icon, the primitive button's state objects, commands
// and the records of every class version.
#include "ControlFixture.h"

#include "GUIBaseButton.h"
#include "GUIBlendButton.h"
#include "GUIButton.h"
#include "GUICommandHandler.h"
#include "GUIIconButton.h"
#include "GUIPrimitiveButton.h"
#include "GUIStreamingException.h"
#include "GUIText.h"
#include "XmlTextWriter.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Images 1 to 3 appear in draw records as the first number of a Blit line, so a test reads which
// state image was drawn from that number; IMG_NORMAL shows as "1".
const ImageResource_t IMG_NORMAL = static_cast<ImageResource_t>(1);
const ImageResource_t IMG_PRESSED = static_cast<ImageResource_t>(2);
const ImageResource_t IMG_HIGHLIGHTED = static_cast<ImageResource_t>(3);
// Built-in IDs that no control uses, as further test images.
const ImageResource_t IMG_GRAYED = static_cast<ImageResource_t>(-60);
const ImageResource_t IMG_FOCUSED = static_cast<ImageResource_t>(-61);
// IMG_EXTRA is not added in SetUp; each test that uses it registers it with its own size, such as
// 0 x 10, 30 x 12 or 4 x 6.
const ImageResource_t IMG_EXTRA = static_cast<ImageResource_t>(-62);

// Command whose Do only increments the int it was built with, so a test can count how often the
// command handler ran it. The int is held by reference and must outlive every pending run of the
// command.
class CountingCommand : public CGUICommand
{
public:
    explicit CountingCommand(int& riCount) : CGUICommand(0, 0, true), m_riCount(riCount) {}
    void Do() override { ++m_riCount; }

private:
    int& m_riCount;
};

class ButtonTest : public ControlTest
{
protected:
    // Registers five 10 x 10 images with the test graphics before every test, so centred blits are
    // easy to predict: in a 20 x 20 button each lands at an offset of (20 - 10) / 2 = 5.
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pkGfx->AddImage(IMG_NORMAL, 10, 10);
        m_pkGfx->AddImage(IMG_PRESSED, 10, 10);
        m_pkGfx->AddImage(IMG_HIGHLIGHTED, 10, 10);
        m_pkGfx->AddImage(IMG_GRAYED, 10, 10);
        m_pkGfx->AddImage(IMG_FOCUSED, 10, 10);
    }

    // Processes the command handler of the component manager; the click test reads its counter
    // only after this call.
    void RunCommands() { CGUIComponentManager::GetInstance().GetCommandHandler().Process(); }
};

// The button spans x 10..110 and y 20..50, so the cap radius is 30 / 2 = 15. The rectangle runs
// from 10 + 15 = 25 to 110 - 15 = 95. Each cap is a full 30 x 30 ellipse drawn under a clip that
// keeps only its outer half, and the clip is set back to 0 0 800 480 afterwards.
TEST_F(ButtonTest, BaseButtonDrawsACapsuleInTheStateColour)
{
    CGUIBaseButton* pkButton =
        new CGUIBaseButton(m_pkRoot, 10.0f, 20.0f, 100.0f, 30.0f, Vok_String(), CGUICommandPtr());
    const Lines kNormal = {"Color FF101010",        "FilledRect 25 20 95 50", "Clip 10 20 25 50",
                           "Ellipse 10 20 40 50 1", "Clip 95 20 109 50",      "Ellipse 80 20 110 50 1",
                           "Clip 0 0 800 480"};
    EXPECT_EQ(kNormal, Draw(*pkButton));

    // Greyed out looks normal; highlighted or focussed take the highlight colour.
    pkButton->SetGrayedOut(true);
    EXPECT_EQ("Color FF101010", Draw(*pkButton)[0]);
    pkButton->SetGrayedOut(false);
    Handler().SetHighlightedObject(pkButton);
    EXPECT_EQ("Color FF303030", Draw(*pkButton)[0]);
    Handler().SetHighlightedObject(nullptr);

    // Pressed: the pressed colour, then the same capsule inset by 2 pixels in
    // the highlight colour.
    Handler().SetPressedObject(pkButton, true);
    // The inset capsule is 2 pixels smaller on each side: height 26 gives ellipses 12..38 and
    // 82..108 and a rectangle at y 22..48, still from x 25 to 95.
    const Lines kPressed = {"Color FF202020",        "FilledRect 25 20 95 50", "Clip 10 20 25 50",
                            "Ellipse 10 20 40 50 1", "Clip 95 20 109 50",      "Ellipse 80 20 110 50 1",
                            "Clip 0 0 800 480",      "Color FF303030",         "FilledRect 25 22 95 48",
                            "Clip 12 22 25 48",      "Ellipse 12 22 38 48 1",  "Clip 95 22 108 48",
                            "Ellipse 82 22 108 48 1", "Clip 0 0 800 480"};
    EXPECT_EQ(kPressed, Draw(*pkButton));
}

// Both clicks return false whether or not a command is attached; only the button built with a
// CountingCommand adds to iRuns, and the one with an empty CGUICommandPtr is clicked without
// effect.
TEST_F(ButtonTest, ClickRunsTheCommandAndNeverConsumesTheEvent)
{
    int iRuns = 0;
    CGUIBaseButton* pkWith = new CGUIBaseButton(m_pkRoot, 0.0f, 0.0f, 10.0f, 10.0f, Vok_String(),
                                                CGUICommandPtr(new CountingCommand(iRuns)));
    CGUIBaseButton* pkWithout =
        new CGUIBaseButton(m_pkRoot, 20.0f, 0.0f, 10.0f, 10.0f, Vok_String(), CGUICommandPtr());
    EXPECT_FALSE(pkWith->DoClick(5.0f, 5.0f));
    EXPECT_FALSE(pkWithout->DoClick(25.0f, 5.0f));
    RunCommands();
    EXPECT_EQ(1, iRuns);
    EXPECT_EQ(nullptr, pkWith->GetLabel()) << "an empty label string makes no label";
}

TEST_F(ButtonTest, StateImageIsTheFirstStateThatHolds)
{
    CGUIButton* pkButton = new CGUIButton(m_pkRoot, 0.0f, 0.0f, 40.0f, 20.0f, Vok_String(), CGUICommandPtr());
    pkButton->SetImages(IMG_NORMAL, IMG_PRESSED, IMG_HIGHLIGHTED, IMG_GRAYED, IMG_FOCUSED);
    // Centred blitting records one Blit per draw, so the first Blit is the chosen state image. The
    // checks below give the order: pressed beats grayed out and highlighted, and grayed out and
    // highlighted each beat focussed.
    pkButton->SetBlitType(CGUIButton::BBT_CENTER);
    // Focus is only requested after SetFocussable(true); RequestFocus is asserted to succeed
    // before the focussed image is checked.
    pkButton->SetFocussable(true);
    // Reads the image ID of the first Blit record: the text between "Blit " (5 characters) and the
    // next space, or "none" when nothing was blitted.
    auto Shown = [&]() {
        const Lines aBlits = Only(Draw(*pkButton), "Blit ");
        return aBlits.empty() ? std::string("none") : aBlits[0].substr(5, aBlits[0].find(' ', 5) - 5);
    };
    EXPECT_EQ("1", Shown());
    ASSERT_TRUE(pkButton->RequestFocus());
    EXPECT_EQ("-61", Shown()) << "focussed";
    pkButton->SetGrayedOut(true);
    // Focus is set again through the handler after graying out, so focussed and grayed out hold
    // together when they are compared.
    Handler().SetFocussedObject(pkButton);
    EXPECT_EQ("-60", Shown()) << "grayed out wins over focussed";
    Handler().SetPressedObject(pkButton, true);
    EXPECT_EQ("2", Shown()) << "pressed and grayed out at once: pressed";
    Handler().SetPressedObject(nullptr, true);
    pkButton->SetGrayedOut(false);
    Handler().SetFocussedObject(pkButton);
    Handler().SetHighlightedObject(pkButton);
    EXPECT_EQ("3", Shown()) << "highlighted wins over focussed";
    Handler().SetPressedObject(pkButton, true);
    EXPECT_EQ("2", Shown()) << "pressed wins over highlighted";
    // No fallback: a state without image draws none.
    pkButton->SetImages(IMG_NORMAL, DUMMY_IMAGE, IMG_HIGHLIGHTED, DUMMY_IMAGE, DUMMY_IMAGE);
    EXPECT_EQ("none", Shown());
}

TEST_F(ButtonTest, BlitTypesPlaceTheImage)
{
    CGUIButton* pkButton = new CGUIButton(m_pkRoot, 10.0f, 20.0f, 25.0f, 25.0f, Vok_String(), CGUICommandPtr());
    pkButton->SetImages(IMG_NORMAL, IMG_PRESSED, IMG_HIGHLIGHTED, DUMMY_IMAGE, DUMMY_IMAGE);
    pkButton->GetNinePatch().Assign(1, 2, 3, 4);

    pkButton->SetBlitType(CGUIButton::BBT_CENTER);
    // Centred: the 10 x 10 image sits at 10 + (25 - 10) / 2 = 17.5 and 20 + 7.5 = 27.5, at its own
    // size.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 17.5 27.5 10 10 255"}), Draw(*pkButton));

    pkButton->SetBlitType(CGUIButton::BBT_STRETCH);
    // Stretched: the nine-patch fills the whole button, 10 20 to 35 45, with the margins given to
    // Assign.
    EXPECT_EQ((Lines{"NinePatch 1 10 20 35 45 1 2 3 4 255"}), Draw(*pkButton));

    pkButton->SetBlitType(CGUIButton::BBT_MANUAL_LAYOUT);
    // Manual layout places the blit rectangle relative to the button: 2, 3 to 12, 23 becomes 12,
    // 23 to 22, 43.
    pkButton->SetBlitRect(CGUIRect(2.0f, 3.0f, 12.0f, 23.0f));
    EXPECT_EQ((Lines{"NinePatch 1 12 23 22 43 1 2 3 4 255"}), Draw(*pkButton));

    // Tiles of 10 x 10 over 25 x 25: nine, the last ones reaching past the
    // button (the redraw's clip cuts them).
    pkButton->SetBlitType(CGUIButton::BBT_TILED);
    // Columns and rows are 3 each, as 25 / 10 rounds up. The first tile starts at 10, 20 and the
    // ninth at 10 + 2 * 10 = 30, 20 + 20 = 40.
    const Lines aTiles = Draw(*pkButton);
    ASSERT_EQ(9u, aTiles.size());
    EXPECT_EQ("Blit 1 0 0 10 10 10 20 10 10 255", aTiles[0]);
    EXPECT_EQ("Blit 1 0 0 10 10 30 40 10 10 255", aTiles[8]);
    pkButton->SetAlpha(128);
    EXPECT_EQ("Blit 1 0 0 10 10 30 40 10 10 128", Draw(*pkButton)[8]) << "tiles take the object's alpha";
}

TEST_F(ButtonTest, TiledButtonWithAnImageWithoutPixelsDrawsNothing)
{
    const ImageResource_t eEmpty = IMG_EXTRA;
    // An image 0 pixels wide with 10 rows still gives no tiles, so the tiled draw records nothing,
    // not even a Blit of zero width.
    m_pkGfx->AddImage(eEmpty, 0, 10);
    CGUIButton* pkButton = new CGUIButton(m_pkRoot, 0.0f, 0.0f, 25.0f, 25.0f, Vok_String(), CGUICommandPtr());
    pkButton->SetImages(eEmpty, eEmpty, eEmpty, eEmpty, eEmpty);
    pkButton->SetBlitType(CGUIButton::BBT_TILED);
    EXPECT_TRUE(Draw(*pkButton).empty());
}

TEST_F(ButtonTest, SetImagesSetsTheBlitRectangleToTheNormalImage)
{
    const ImageResource_t eWide = IMG_EXTRA;
    m_pkGfx->AddImage(eWide, 30, 12);
    CGUIButton kButton;
    // A default-built button has a blit rectangle 0 wide. SetImages replaces it with the size of
    // the normal image, 30 x 12, and the blit type reads BBT_STRETCH afterwards.
    EXPECT_EQ(0.0f, kButton.GetBlitRect().GetWidth());
    kButton.SetImages(eWide, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    EXPECT_EQ(30.0f, kButton.GetBlitRect().GetWidth());
    EXPECT_EQ(12.0f, kButton.GetBlitRect().GetHeight());
    EXPECT_EQ(CGUIButton::BBT_STRETCH, kButton.GetBlitType());
}

TEST_F(ButtonTest, BlendButtonFadesFromThePreviousImage)
{
    CGUIBlendButton* pkButton = new CGUIBlendButton();
    m_pkRoot->AddObject(pkButton);
    pkButton->SetWidth(20.0f);
    pkButton->SetHeight(20.0f);
    pkButton->SetImages(IMG_NORMAL, IMG_PRESSED, IMG_HIGHLIGHTED, DUMMY_IMAGE, DUMMY_IMAGE);
    pkButton->SetBlitType(CGUIButton::BBT_CENTER);
    // Blend duration 100, against which the DoAnimate steps below are measured.
    pkButton->SetBlendDuration(100);

    // The first draw blends in from nothing: at full alpha at once, though
    // the timer runs.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 5 5 10 10 255"}), Draw(*pkButton));
    EXPECT_TRUE(pkButton->IsAnimating());

    Handler().SetPressedObject(pkButton, true);
    // Once pressed, the previous image is drawn first at 255 and the new one over it, starting
    // from 0.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 5 5 10 10 255", "Blit 2 0 0 10 10 5 5 10 10 0"}), Draw(*pkButton));
    pkButton->DoAnimate(2.0f); // 50 ms of 100
    // Half way, the two alphas add up to 255: the old image at 128 under the new one at 127.
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 5 5 10 10 128", "Blit 2 0 0 10 10 5 5 10 10 127"}), Draw(*pkButton));
    pkButton->SetCrossFade(false);
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 5 5 10 10 255", "Blit 2 0 0 10 10 5 5 10 10 127"}), Draw(*pkButton))
        << "without cross-fade the old image stays opaque under the new one";
    // A further step carries the blend past its duration; animation stops and only the new image
    // is drawn, at full alpha.
    pkButton->DoAnimate(3.0f);
    EXPECT_FALSE(pkButton->IsAnimating());
    EXPECT_EQ((Lines{"Blit 2 0 0 10 10 5 5 10 10 255"}), Draw(*pkButton));
}

// While the new image fades in, the previous one is drawn where the new one
// goes: centred in the new image's rectangle, or tiled at its tile size.
TEST_F(ButtonTest, BlendDrawsThePreviousImageInThePlaceOfTheChosenOne)
{
    const ImageResource_t eSmall = IMG_EXTRA;
    m_pkGfx->AddImage(eSmall, 4, 6);
    // In the centred case the 4 x 6 image lies at (20 - 4) / 2 = 8, (20 - 6) / 2 = 7, and the old
    // image 1 is blitted with the same 4 x 6 source and target instead of its own 10 x 10. In the
    // tiled case, 8 / 4 = 2 columns and 8 / 6 rounded up = 2 rows give four tiles per image, all
    // old tiles drawn before the new ones.
    struct Case
    {
        CGUIButton::BlitType_t eBlitType;
        float vSize;
        Lines aExpected;
    };
    // Button 20 x 20 (centred) and 8 x 8 (2 x 2 tiles, the lower ones cut
    // only by the redraw's clip).
    const Case akCases[] = {
        {CGUIButton::BBT_CENTER, 20.0f, {"Blit 1 0 0 4 6 8 7 4 6 255", "Blit -62 0 0 4 6 8 7 4 6 0"}},
        {CGUIButton::BBT_TILED, 8.0f,
         {"Blit 1 0 0 4 6 0 0 4 6 255", "Blit 1 0 0 4 6 4 0 4 6 255", "Blit 1 0 0 4 6 0 6 4 6 255",
          "Blit 1 0 0 4 6 4 6 4 6 255", "Blit -62 0 0 4 6 0 0 4 6 0", "Blit -62 0 0 4 6 4 0 4 6 0",
          "Blit -62 0 0 4 6 0 6 4 6 0", "Blit -62 0 0 4 6 4 6 4 6 0"}},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIBlendButton* pkButton = new CGUIBlendButton();
        m_pkRoot->AddObject(pkButton);
        pkButton->SetWidth(rkCase.vSize);
        pkButton->SetHeight(rkCase.vSize);
        pkButton->SetImages(IMG_NORMAL, eSmall, IMG_HIGHLIGHTED, DUMMY_IMAGE, DUMMY_IMAGE);
        pkButton->SetBlitType(rkCase.eBlitType);
        // A first draw, then the press, so the normal image is the one the pressed image blends
        // from.
        Draw(*pkButton);
        Handler().SetPressedObject(pkButton, true);
        EXPECT_EQ(rkCase.aExpected, Draw(*pkButton)) << static_cast<int>(rkCase.eBlitType);
        Handler().SetPressedObject(nullptr, true);
        delete pkButton;
    }
}

TEST_F(ButtonTest, BlendOfNoDurationShowsTheNewImageAtFullAlpha)
{
    CGUIBlendButton* pkButton = new CGUIBlendButton();
    m_pkRoot->AddObject(pkButton);
    pkButton->SetWidth(20.0f);
    pkButton->SetHeight(20.0f);
    pkButton->SetImages(IMG_NORMAL, IMG_PRESSED, IMG_HIGHLIGHTED, DUMMY_IMAGE, DUMMY_IMAGE);
    pkButton->SetBlitType(CGUIButton::BBT_CENTER);
    // With a duration of 0, the first draw after the press shows only the new image at 255 with no
    // old image under it, and one DoAnimate ends the animation.
    pkButton->SetBlendDuration(0);
    Draw(*pkButton);
    Handler().SetPressedObject(pkButton, true);
    EXPECT_EQ((Lines{"Blit 2 0 0 10 10 5 5 10 10 255"}), Draw(*pkButton));
    pkButton->DoAnimate(1.0f);
    EXPECT_FALSE(pkButton->IsAnimating());
    EXPECT_EQ((Lines{"Blit 2 0 0 10 10 5 5 10 10 255"}), Draw(*pkButton));
}

TEST_F(ButtonTest, IconButtonDrawsTheStateIconOverTheImage)
{
    CGUIIconButton* pkButton = new CGUIIconButton();
    m_pkRoot->AddObject(pkButton);
    pkButton->SetWidth(20.0f);
    pkButton->SetHeight(20.0f);
    // The button sits at x 100, so the centred 10 x 10 image lands at 100 + 5 = 105, 5. The icon
    // sits at its own offset 3, 4 from the button's corner, that is 103, 4, with the icon alpha
    // 200 instead of the object's 255.
    pkButton->SetRelXPos(100.0f);
    pkButton->SetImages(IMG_NORMAL, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkButton->SetBlitType(CGUIButton::BBT_CENTER);
    // The first Init argument is the icon drawn in the normal state, as the draw below shows; the
    // highlighted state is given DUMMY_IMAGE both here and in SetImages.
    pkButton->Init(IMG_HIGHLIGHTED, IMG_PRESSED, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
    pkButton->SetIconPos(3.0f, 4.0f);
    pkButton->SetIconAlpha(200);
    EXPECT_EQ((Lines{"Blit 1 0 0 10 10 105 5 10 10 255", "Blit 3 0 0 10 10 103 4 10 10 200"}), Draw(*pkButton));
    Handler().SetHighlightedObject(pkButton);
    EXPECT_EQ(Lines{}, Draw(*pkButton)) << "highlighted: neither image nor icon for that state";
}

TEST_F(ButtonTest, PrimitiveButtonShowsTheObjectOfItsState)
{
    CGUIPrimitiveButton* pkButton = new CGUIPrimitiveButton();
    m_pkRoot->AddObject(pkButton);
    pkButton->SetWidth(50.0f);
    pkButton->SetHeight(50.0f);
    pkButton->SetFocussable(true);
    // Five child looks with handles 101 to 105; the button is given handles for the first four
    // only, so the fifth is never hidden or shown by it.
    CGUIObject* apkLooks[5];
    for (int i = 0; i < 5; ++i)
    {
        apkLooks[i] = new CGUIObject(pkButton, 0.0f, 0.0f, 50.0f, 50.0f, static_cast<ObjectHandle_t>(101 + i));
    }
    // Standard, pressed, highlighted, grayed out; no focus look.
    pkButton->SetHandles(static_cast<ObjectHandle_t>(101), static_cast<ObjectHandle_t>(102),
                         static_cast<ObjectHandle_t>(103), static_cast<ObjectHandle_t>(104), NO_HANDLE);
    // One character per look in handle order: x when visible, - when invisible.
    auto Visible = [&]() {
        std::string kText;
        for (CGUIObject* pkLook : apkLooks)
        {
            kText += pkLook->IsInvisible() ? "-" : "x";
        }
        return kText;
    };
    pkButton->SetButtonState(CGUIPrimitiveButton::BUTTON_STATE_STANDARD);
    EXPECT_EQ("x---x", Visible()) << "the look without a handle is left alone";
    // Button down shows the pressed look, button up goes back to standard, and mouse entry shows
    // the highlighted look.
    pkButton->DoButtonDown(1.0f, 1.0f);
    EXPECT_EQ("-x--x", Visible());
    pkButton->DoButtonUp(1.0f, 1.0f);
    EXPECT_EQ("x---x", Visible());
    pkButton->DoMouseEnter(1.0f, 1.0f);
    EXPECT_EQ("--x-x", Visible());
    pkButton->SetGrayedOut(true);
    EXPECT_EQ("---xx", Visible());
    pkButton->LoseFocus();
    EXPECT_EQ("---xx", Visible()) << "losing the focus keeps the grayed-out look";
    pkButton->SetGrayedOut(false);
    EXPECT_EQ("x---x", Visible());
    // GetFocus switches to the focused state. Its handle is NO_HANDLE, so every handled look is
    // hidden and no look is shown in its place.
    pkButton->GetFocus();
    EXPECT_EQ(CGUIPrimitiveButton::BUTTON_STATE_FOCUSED, pkButton->GetButtonState());
    EXPECT_EQ("----x", Visible()) << "the focused state has no look: all handled looks hidden";
    // A state value outside the enum is stored as BUTTON_STATE_STANDARD.
    pkButton->SetButtonState(static_cast<CGUIPrimitiveButton::ButtonState_t>(9));
    EXPECT_EQ(CGUIPrimitiveButton::BUTTON_STATE_STANDARD, pkButton->GetButtonState());
}

// The CGUIButton record of a version, with images 1, 2, 3, 0, 0 and, from
// version 2, the nine-patch 1 2 3 4; version 4 with tiled blitting into a
// manual rectangle (2, 3, 10 x 20).
void ButtonRecord(zvtest::StreamBuilder& rkB, int iVersion)
{
    // The class version comes first. BaseRecord writes the base button's own record, class version
    // 2, with object ID 77 at 5, 6 and 40 x 30, no command and no text.
    rkB.ClassVersion(iVersion);
    auto BaseRecord = [&rkB]() {
        rkB.ClassVersion(2);
        ObjectRecord(rkB, 5.0f, 6.0f, 40.0f, 30.0f, 77);
        NoCommand(rkB);
        NoText(rkB);
    };
    // From version 3 the base record comes before the GUIButton tag and the first image is named
    // ImageIDNormal; older versions write ImageIDStandard first and the base record last.
    if (iVersion >= 3)
    {
        BaseRecord();
        rkB.CommentTag("GUIButton");
        // Images are written as normal, highlighted, pressed, unlike the normal, pressed,
        // highlighted order of SetImages and GetImages.
        rkB.Int("ImageIDNormal", 1).Int("ImageIDHighlighted", 3).Int("ImageIDPressed", 2);
        rkB.Int("ImageIDGrayedOut", 0).Int("ImageIDFocused", 0);
        NinePatch(rkB, 1, 2, 3, 4);
        if (iVersion >= 4)
        {
            // Blit type 3 is read back as BBT_TILED, and the manual rectangle 2, 3, 10 x 20 gives
            // Y2 = 3 + 20 = 23.
            rkB.Int("ButtonBlitType", 3);
            rkB.CommentTag("ManualLayout").Float("X", 2.0f).Float("Y", 3.0f).Float("Width", 10.0f);
            rkB.Float("Height", 20.0f).CommentTag("/ManualLayout");
        }
        rkB.CommentTag("/GUIButton");
    }
    else
    {
        rkB.Int("ImageIDStandard", 1).Int("ImageIDHighlighted", 3).Int("ImageIDPressed", 2);
        rkB.Int("ImageIDGrayedOut", 0).Int("ImageIDFocused", 0);
        if (iVersion >= 2)
        {
            NinePatch(rkB, 1, 2, 3, 4);
        }
        BaseRecord();
    }
}

TEST_F(ButtonTest, EveryButtonVersionIsReadInItsLayout)
{
    // Nine-patch values are expected only from version 2, and tiled blitting with a manual
    // rectangle only from version 4; before that the blit type is BBT_STRETCH and the rectangle's
    // Y2 is 0.
    for (int iVersion = 1; iVersion <= 4; ++iVersion)
    {
        // ForBothForms gets the record writer and a check that performs the read through the
        // fnRead it is handed.
        ForBothForms([iVersion](zvtest::StreamBuilder& rkB) { ButtonRecord(rkB, iVersion); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIButton kButton;
                         fnRead([&kButton] { kButton.ReadFromStream(); });
                         ImageResource_t aeImages[5];
                         kButton.GetImages(aeImages[0], aeImages[1], aeImages[2], aeImages[3], aeImages[4]);
                         EXPECT_EQ(IMG_NORMAL, aeImages[0]) << iVersion;
                         EXPECT_EQ(IMG_PRESSED, aeImages[1]) << iVersion;
                         EXPECT_EQ(IMG_HIGHLIGHTED, aeImages[2]) << iVersion;
                         EXPECT_EQ(77, kButton.GetID()) << iVersion;
                         EXPECT_EQ(40.0f, kButton.GetWidth()) << iVersion;
                         EXPECT_EQ(iVersion >= 2 ? 1u : 0u, kButton.GetNinePatch().GetTop()) << iVersion;
                         EXPECT_EQ(iVersion >= 2 ? 4u : 0u, kButton.GetNinePatch().GetRight()) << iVersion;
                         EXPECT_EQ(iVersion >= 4 ? CGUIButton::BBT_TILED : CGUIButton::BBT_STRETCH,
                                   kButton.GetBlitType())
                             << iVersion;
                         EXPECT_EQ(iVersion >= 4 ? 23.0f : 0.0f, kButton.GetBlitRect().GetY2()) << iVersion;
                     });
    }
}

TEST_F(ButtonTest, ButtonVersionsOutsideTheRangeAreRefused)
{
    // Versions 0 and 5 lie just outside the range 1 to 4 read above; a record holding only such a
    // class version makes ReadFromStream throw CGUIStreamingException.
    for (int iVersion : {0, 5})
    {
        zvtest::XmlStreamBuilder kXml;
        ButtonRecord(kXml, 4);
        std::vector<uint8_t> aBytes = kXml.Bytes();
        zvtest::XmlStreamBuilder kBad;
        kBad.ClassVersion(iVersion);
        CGUIButton kButton;
        EXPECT_THROW(ReadWith<CGUIStreamReaderXML>(kBad.Bytes(), [&kButton] { kButton.ReadFromStream(); }),
                     CGUIStreamingException)
            << iVersion;
    }
}

TEST_F(ButtonTest, ButtonRecordIsWrittenAsItIsRead)
{
    zvtest::XmlStreamBuilder kXml;
    // The v4 record is wrapped in a GUIButton tag with control class ID -20, and the read below
    // strips both. WriteToStream(true) must reproduce the wrapper as well, since kWriter's text is
    // compared with the whole built text.
    kXml.CommentTag("GUIButton").Int("ControlClassID", -20);
    ButtonRecord(kXml, 4);
    kXml.CommentTag("/GUIButton");
    CGUIButton kButton;
    ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&kButton] {
        CGUIStreamReader::GetInstance().DeleteCommentTag("GUIButton");
        CGUIStreamReader::GetInstance().ReadInt("ControlClassID");
        kButton.ReadFromStream();
        CGUIStreamReader::GetInstance().DeleteCommentTag("/GUIButton");
    });
    // kWriter exists while WriteToStream runs and supplies the written text that is compared.
    zvtest::XmlTextWriter kWriter;
    kButton.WriteToStream(true);
    EXPECT_EQ(kXml.Text(), kWriter.Text());
}

TEST_F(ButtonTest, BlendAndIconButtonsReadTheirOldAndNewVersions)
{
    // Blend version 0 puts its two fields before a version 3 button record; version 2 puts a
    // version 4 button record first and its fields inside a GUIBlendButton tag.
    for (int iVersion : {0, 2})
    {
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                if (iVersion == 2)
                {
                    ButtonRecord(rkB, 4);
                    rkB.CommentTag("GUIBlendButton");
                }
                rkB.Int("BlendDuration", 40).Bool("CrossFade", false);
                if (iVersion == 2)
                {
                    rkB.CommentTag("/GUIBlendButton");
                }
                else
                {
                    ButtonRecord(rkB, 3);
                }
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIBlendButton kButton;
                fnRead([&kButton] { kButton.ReadFromStream(); });
                EXPECT_EQ(40u, kButton.GetBlendDuration()) << iVersion;
                EXPECT_FALSE(kButton.GetCrossFade()) << iVersion;
                EXPECT_EQ(77, kButton.GetID()) << iVersion;
            });
    }
    // The icon button's version 2 holds its icons first, in its own order.
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            rkB.ClassVersion(2).Float("IconPosX", 3.0f).Float("IconPosY", 4.0f);
            // The icons are written pressed, normal, focussed, greyed out, highlighted, followed
            // by the icon alpha 99.
            rkB.Int("IconPressed", 2).Int("IconNormal", 1).Int("IconFocussed", 0).Int("IconGreyedOut", 0);
            rkB.Int("IconHighlighted", 3).Int("IconAlpha", 99);
            ButtonRecord(rkB, 4);
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIIconButton* pkButton = new CGUIIconButton();
            fnRead([pkButton] { pkButton->ReadFromStream(); });
            m_pkRoot->AddObject(pkButton);
            // Centred blitting replaces the record's tiled type, so the draw holds one image Blit.
            pkButton->SetBlitType(CGUIButton::BBT_CENTER);
            Handler().SetPressedObject(pkButton, true);
            // The record places the button at 5, 6 and 40 x 30. The pressed image is centred at 5
            // + 15 = 20, 6 + 10 = 16, and the pressed icon 2 sits at 5 + 3 = 8, 6 + 4 = 10 with
            // alpha 99.
            EXPECT_EQ((Lines{"Blit 2 0 0 10 10 20 16 10 10 255", "Blit 2 0 0 10 10 8 10 10 10 99"}),
                      Draw(*pkButton));
            Handler().SetPressedObject(nullptr, true);
            delete pkButton;
        });
}

TEST_F(ButtonTest, ButtonRecordWithAnUnknownImageStillLoadsAndLogs)
{
    zvtest::XmlStreamBuilder kXml;
    ButtonRecord(kXml, 4);
    std::string kText = kXml.Text();
    const std::string kFrom = "<ImageIDNormal>1</ImageIDNormal>";
    // Only the normal image ID is changed, to -50, an ID SetUp never registered. The rest of the
    // record is read as usual, ID 77 included, and the resource manager's message appears in the
    // log.
    kText.replace(kText.find(kFrom), kFrom.size(), "<ImageIDNormal>-50</ImageIDNormal>");
    CGUIButton kButton;
    ReadWith<CGUIStreamReaderXML>(std::vector<uint8_t>(kText.begin(), kText.end()),
                                  [&kButton] { kButton.ReadFromStream(); });
    EXPECT_EQ(77, kButton.GetID());
    EXPECT_TRUE(m_kLog.Contains("CGUIResourceManager::RequestImageResource: No path is set for image ID -50"))
        << m_kLog.All();
}

} // namespace

namespace
{

TEST_F(ButtonTest, LabelFollowsTheButtonsSizeAndValue)
{
    CGUIBaseButton* pkButton =
        new CGUIBaseButton(m_pkRoot, 0.0f, 0.0f, 100.0f, 30.0f, Vok_String("Go"), CGUICommandPtr());
    ASSERT_NE(nullptr, pkButton->GetLabel());
    EXPECT_EQ(CGUIText::H_CENTERED, pkButton->GetLabel()->GetAlignedHorizontal());
    const float vWidth = pkButton->GetLabel()->GetTextWidth();
    pkButton->SetWidth(90.0f);
    // The label follows the button's width: shrinking the button by 10 shrinks the label's text
    // width by 10.
    EXPECT_EQ(vWidth - 10.0f, pkButton->GetLabel()->GetTextWidth());
    NoteObserver kValues;
    pkButton->AddValueObserver(&kValues);
    // SetValue(42) turns the value into the label text "42" and notifies the observer exactly
    // once.
    EXPECT_TRUE(pkButton->SetValue(CGUIValue(42)));
    EXPECT_EQ(Vok_String("42"), pkButton->GetLabel()->GetText());
    EXPECT_EQ(1, kValues.Count());
    pkButton->RemoveValueObserver(&kValues);

    // A label made later keeps the text's own alignment.
    CGUIBaseButton* pkLate = new CGUIBaseButton(m_pkRoot, 0.0f, 40.0f, 100.0f, 30.0f, Vok_String(), CGUICommandPtr());
    pkLate->SetLabel(Vok_String("Later"));
    ASSERT_NE(nullptr, pkLate->GetLabel());
    EXPECT_EQ(CGUIText::H_LEFT, pkLate->GetLabel()->GetAlignedHorizontal());
}

} // namespace
