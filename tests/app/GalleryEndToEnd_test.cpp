// The gallery of controls on the simulated board, on virtual time: its tour
// (demo/gallery.script) shows every page and operates a few controls. At the
// tour's shots the panel is compared with golden frames and read at the
// pixels that show whether a control drew and answered: the tick of a tapped
// check box, a knob that followed a drag, a scrolled list, an open combo box,
// a pressed key. The object tree confirms what the pixels show.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FirmwareFixture.h"
#include "GUIComboBox.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIExpandingComposite.h"
#include "GUIPageContainer.h"
#include "GUIScrollBar.h"
#include "GUIScrollView.h"
#include "GUITabContainer.h"
#include "InputScript.h"
#include "PanelGolden.h"

namespace apptest
{

namespace
{
// Colours of the built-in look.
constexpr uint32_t kSurface = 0xFFFFFFFF;
// Each colour is ARGB; Rgb565 reduces it to the panel's 16-bit format before it is compared with a
// pixel, so shades that differ only in the dropped low bits compare equal.
constexpr uint32_t kAccent = 0xFF2563EB;
constexpr uint32_t kButtonFace = 0xFFE4E9F0;
constexpr uint32_t kButtonPressed = 0xFFC2CCD8;
constexpr uint32_t kTrack = 0xFFC5CCD6;
constexpr uint32_t kKeyPressed = 0xFFA8C7FA;
constexpr uint32_t kPropertyColor = 0xFFA8C7FA;  // a selected list item
constexpr uint32_t kBackground = 0xFFF3F5F8;
constexpr uint32_t kFrame = 0xFF9AA5B1;       // the gallery's frames
constexpr uint32_t kWheelBand = 0xFFD6DFFF;   // the translucent accent band on white

// Object IDs of the gallery's pages (tools/gallery/make_gallery.py).
constexpr ObjectHandle_t kListBox = static_cast<ObjectHandle_t>(4001);
constexpr ObjectHandle_t kComboBox = static_cast<ObjectHandle_t>(4002);
// Looked up to confirm that the box exists at 11_text and is gone at 13_message_closed.
constexpr ObjectHandle_t kMessageBox = static_cast<ObjectHandle_t>(5006);
constexpr ObjectHandle_t kTouchScrollView = static_cast<ObjectHandle_t>(6002);
constexpr ObjectHandle_t kExpanding = static_cast<ObjectHandle_t>(7002);
constexpr ObjectHandle_t kPageContainer = static_cast<ObjectHandle_t>(7014);
constexpr ObjectHandle_t kTabContainer = static_cast<ObjectHandle_t>(8004);
constexpr ObjectHandle_t kKeysEdit = static_cast<ObjectHandle_t>(9002);

// The shots kept as golden frames: one a page, after its controls were used.
const std::set<std::string> kGoldenShots = {"03_choices",       "05_slider_dragged", "06_dials",
                                            "09_combo_open",    "13_message_closed", "15_views_scrolled",
                                            "17_layout_changed", "19_second_tab",     "21_key_pressed"};

// Takes ownership of the ToASCII_Alloc buffer in a unique_ptr<char[]>, so it is released with
// delete[]; a null result becomes an empty string, which then fails the comparison in 22_typed.
std::string Ascii(const Vok_String& rkText)
{
    std::unique_ptr<char[]> pcText(rkText.ToASCII_Alloc());
    return pcText ? std::string(pcText.get()) : std::string();
}

// One expected pixel: panel coordinates, the colour as ARGB, and a description that is printed
// when the pixel differs.
struct Spot
{
    int x;
    int y;
    uint32_t uiArgb;
    const char* pcWhat;
};
}  // namespace

class GalleryEndToEnd : public FirmwareFixture
{
public:
    // Public so that the test can hand it to InOwnProcess as a member pointer.
    void Tour();

protected:
    // Looks the object up by ID and casts with dynamic_cast, so a missing object and one of
    // another class both give null, which the callers assert against.
    template <class T>
    T* Control(ObjectHandle_t eID)
    {
        return dynamic_cast<T*>(Find(eID));
    }
    // Gives the value of the view's vertical scroll bar, or -1 when the view or its bar is
    // missing; -1 fails both the equal-to-0 and the greater-than checks.
    int VerticalScroll(ObjectHandle_t eID)
    {
        CGUIScrollView* pkView = Control<CGUIScrollView>(eID);
        return (pkView != nullptr && pkView->GetVerticalScrollBar() != nullptr)
                   ? pkView->GetVerticalScrollBar()->GetRange().GetValue()
                   : -1;
    }
    // Checks every spot without stopping at the first mismatch, so one shot reports all its wrong
    // pixels, each tagged with the shot, the description and the position.
    void ExpectSpots(const std::string& rkShot, const std::vector<Spot>& rkSpots)
    {
        for (const Spot& rkSpot : rkSpots)
        {
            EXPECT_EQ(Rgb565(rkSpot.uiArgb), Pixel(rkSpot.x, rkSpot.y))
                << rkShot << ": " << rkSpot.pcWhat << " at " << rkSpot.x << "," << rkSpot.y;
        }
    }
    // What each shot of the tour must show.
    void CheckShot(const std::string& rkShot);
};

// Shots not listed here, such as the golden-only 06_dials, get no spot checks; an ASSERT that
// fails inside returns from this method only, so the tour goes on to the next event.
void GalleryEndToEnd::CheckShot(const std::string& rkShot)
{
    if (rkShot == "01_buttons")
    {
        // The box at 436,98 is expected to be ticked in 03_choices, so the events between the two
        // shots must have ticked it.
        ExpectSpots(rkShot, {{436, 98, kSurface, "the empty box of Wi-Fi"},
                             {622, 98, kAccent, "the ticked box of Bluetooth"},
                             {40, 180, kButtonFace, "the button at rest"}});
    }
    else if (rkShot == "02_button_pressed")
    {
        ExpectSpots(rkShot, {{40, 180, kButtonPressed, "the pressed button"}});
    }
    else if (rkShot == "03_choices")
    {
        ExpectSpots(rkShot, {{436, 98, kAccent, "the ticked box of Wi-Fi"},
                             {442, 111, kSurface, "the tick of Wi-Fi"},
                             {444, 354, kAccent, "the dot of the selected radio button Large"},
                             {630, 306, kSurface, "the radio button Medium, no longer selected"}});
    }
    else if (rkShot == "04_sliders")
    {
        // The same two pixels swap colours in 05_slider_dragged: the knob's centre moves from x
        // 172 at value 40 to x 300 at value 80, so 40 units span 128 pixels.
        ExpectSpots(rkShot, {{172, 106, kSurface, "the knob's centre at 40"}, {300, 106, kTrack, "the track"}});
    }
    else if (rkShot == "05_slider_dragged")
    {
        ExpectSpots(rkShot, {{172, 106, kTrack, "the track where the knob was"},
                             {300, 106, kSurface, "the knob's centre at 80, where the drag ended"}});
    }
    else if (rkShot == "07_lists")
    {
        ExpectSpots(rkShot, {{100, 170, kPropertyColor, "the selected item Banana"},
                             {690, 146, kWheelBand, "the wheel box's selected month March"},
                             {690, 106, kSurface, "the wheel box's month above it"}});
        // The list starts unscrolled; 08_list_scrolled then requires a value above 80.
        EXPECT_EQ(0, VerticalScroll(kListBox));
    }
    else if (rkShot == "08_list_scrolled")
    {
        // The pixel that showed the selected Banana must now be plain surface, because the list
        // moved its items up.
        ExpectSpots(rkShot, {{100, 170, kSurface, "an item below Banana, scrolled up"},
                             {400, 236, kBackground, "the closed combo box"}});
        EXPECT_GT(VerticalScroll(kListBox), 80) << "the list scrolled by more than two items";
    }
    else if (rkShot == "09_combo_open")
    {
        // The same pixel as in 08 and 10: background while the combo box is closed, surface while
        // its list is open.
        ExpectSpots(rkShot, {{400, 236, kSurface, "the open combo box's list"}});
    }
    else if (rkShot == "10_combo_chosen")
    {
        CGUIComboBox* pkCombo = Control<CGUIComboBox>(kComboBox);
        ASSERT_NE(nullptr, pkCombo);
        // GetSelection counts from zero, so 2 is the third entry.
        EXPECT_EQ(2, pkCombo->GetSelection()) << "Yellow, the third colour";
        ExpectSpots(rkShot, {{400, 236, kBackground, "the closed combo box"}});
    }
    else if (rkShot == "11_text")
    {
        EXPECT_NE(nullptr, Find(kMessageBox));
    }
    else if (rkShot == "13_message_closed")
    {
        // Find also gives null when the GUI is not created; 11_text has already shown that the box
        // existed.
        EXPECT_EQ(nullptr, Find(kMessageBox)) << "OK closes the message box";
        ExpectSpots(rkShot, {{699, 380, kBackground, "where the message box was"}});
    }
    else if (rkShot == "14_views")
    {
        EXPECT_EQ(0, VerticalScroll(kTouchScrollView));
    }
    else if (rkShot == "15_views_scrolled")
    {
        EXPECT_GT(VerticalScroll(kTouchScrollView), 60) << "the touch scroll view followed the finger";
    }
    else if (rkShot == "16_layout")
    {
        CGUIExpandingComposite* pkSection = Control<CGUIExpandingComposite>(kExpanding);
        ASSERT_NE(nullptr, pkSection);
        // The section starts expanded; 17_layout_changed expects it folded, which also turns the
        // pixel at 100,280 to background.
        EXPECT_TRUE(pkSection->IsExpanded());
        ExpectSpots(rkShot, {{25, 400, kFrame, "the group box's left edge"}, {167, 400, kFrame, "its right edge"}});
    }
    else if (rkShot == "17_layout_changed")
    {
        CGUIExpandingComposite* pkSection = Control<CGUIExpandingComposite>(kExpanding);
        CGUIPageContainer* pkPages = Control<CGUIPageContainer>(kPageContainer);
        ASSERT_NE(nullptr, pkSection);
        ASSERT_NE(nullptr, pkPages);
        EXPECT_FALSE(pkSection->IsExpanded()) << "a tap on the headline folds the section";
        // GetCurrentIndex counts from zero, so 1 is the second page; the same holds for the tab
        // index below.
        EXPECT_EQ(1u, pkPages->GetCurrentIndex()) << "a swipe to the left shows the next page";
        ExpectSpots(rkShot, {{100, 280, kBackground, "where the folded section's body was"}});
    }
    else if (rkShot == "19_second_tab")
    {
        CGUITabContainer* pkTabs = Control<CGUITabContainer>(kTabContainer);
        ASSERT_NE(nullptr, pkTabs);
        EXPECT_EQ(1u, pkTabs->GetCurrentTabIndex());
        ExpectSpots(rkShot, {{600, 312, kKeyPressed, "the selected second tab"}, {483, 312, kSurface, "the first tab"}});
    }
    else if (rkShot == "20_keys")
    {
        ExpectSpots(rkShot, {{200, 140, kSurface, "the key E at rest"}});
    }
    else if (rkShot == "21_key_pressed")
    {
        // The key E is read at the same pixel in 20, 21 and 22: surface at rest, the pressed
        // colour while held, surface again once released.
        ExpectSpots(rkShot, {{200, 140, kKeyPressed, "the key E held down"}});
    }
    else if (rkShot == "22_typed")
    {
        CGUIEdit* pkEdit = Control<CGUIEdit>(kKeysEdit);
        ASSERT_NE(nullptr, pkEdit);
        ASSERT_NE(nullptr, pkEdit->GetLabel());
        // The edit's text is read through its label and must be exactly these three letters, in
        // the order typed.
        EXPECT_EQ("HIE", Ascii(pkEdit->GetLabel()->GetText())) << "the keys typed into the input field";
        ExpectSpots(rkShot, {{200, 140, kSurface, "the key E released"}});
    }
}

void GalleryEndToEnd::Tour()
{
    std::vector<zvfront::ScriptEvent> aEvents;
    std::string kError;
    // The script is loaded before power-up, so a script that does not load stops the test before
    // the firmware starts.
    ASSERT_TRUE(zvfront::LoadScript(ZV_GALLERY_SCRIPT, aEvents, kError)) << kError;
    std::set<std::string> kSeen;
    // The console is collected between the shots, so that the checks' own
    // messages stay visible.
    std::string kConsole;
    // Capture starts before PowerUp, so messages printed during start-up are searched too.
    testing::internal::CaptureStdout();
    PowerUp(GalleryImage());
    for (const zvfront::ScriptEvent& rkEvent : aEvents)
    {
        // The event's ms is an absolute virtual time, not a delay after the previous event, since
        // RunUntil takes a target time as RunFor shows.
        zvfront::RunUntil(rkEvent.ms);
        if (rkEvent.action != zvfront::Action::Shot)
        {
            zvfront::ApplyEvent(rkEvent);
            continue;
        }
        // GetCapturedStdout ends the capture, so the checks below print normally; capture is
        // started again once they are done.
        kConsole += testing::internal::GetCapturedStdout();
        kSeen.insert(rkEvent.name);
        CheckShot(rkEvent.name);
        // Only the golden shots are compared whole; the others rely on the spots in CheckShot.
        if (kGoldenShots.count(rkEvent.name) != 0)
        {
            EXPECT_TRUE(MatchesGolden("gallery_" + rkEvent.name, ZvBoard_ShownBuffer()));
        }
        testing::internal::CaptureStdout();
    }
    // Ends the capture that the last pass of the loop, or the first one when no shot came, left
    // open.
    kConsole += testing::internal::GetCapturedStdout();
    for (const std::string& rkShot : kGoldenShots)
    {
        // Without this, a shot that the script lost or renamed would simply skip its golden
        // comparison.
        EXPECT_EQ(1u, kSeen.count(rkShot)) << "the tour lost the shot " << rkShot;
    }
    // Every page loads, every built-in image, font and property is there: the
    // whole tour logs no error.
    EXPECT_EQ(std::string::npos, kConsole.find("ERROR")) << kConsole;
    EXPECT_EQ(std::string::npos, kConsole.find("No path is set")) << kConsole;
}

TEST_F(GalleryEndToEnd, TourShowsEveryPageAndTheControlsAnswer)
{
    // The member pointer lets InOwnProcess run Tour either directly or in a re-started test
    // binary.
    InOwnProcess(&GalleryEndToEnd::Tour);
}

}  // namespace apptest
