// The tab container: the layout of its two children by alignment, button
// sizing and centring, pages added and refused, switching pages by clicking a
// tab button, removing pages, the drawn buttons, and the records of the
// container, its client area and its pages in both stream forms.
#include "WholeRecord.h"

#include "BuilderWriter.h"
#include "GUIControlClassID.h"
#include "GUILocalisationHandler.h"
#include "GUIStreamingException.h"
#include "GUIRadioButton.h"
#include "GUIRadioButtonGroup.h"
#include "GUITabClientArea.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"
#include "GUITabItemBehaviour.h"

using namespace controltest;

namespace
{

// Fixture whose containers hang under the test root. The pages are plain tab items, and each
// AddObject also creates one radio button in the button box.
class TabTest : public WholeRecordTest
{
protected:
    // A container of 300 x 200 at (50, 40) with the given pages, named
    // "page 0", "page 1", ...
    CGUITabContainer* Tabs(int iPages)
    {
        CGUITabContainer* pkTabs = new CGUITabContainer();
        // Hanging the container under the root gives it absolute coordinates; the drawn rectangles
        // start at (50, 40), and Click computes its point from those coordinates.
        pkTabs->SetParent(m_pkRoot);
        pkTabs->SetRelXPos(50);
        pkTabs->SetRelYPos(40);
        pkTabs->SetWidth(300);
        pkTabs->SetHeight(200);
        for (int i = 0; i < iPages; ++i)
        {
            AddPage(pkTabs, "page " + std::to_string(i));
        }
        return pkTabs;
    }
    static CGUITabItem* AddPage(CGUITabContainer* pkTabs, const std::string& kText)
    {
        CGUITabItem* pkPage = new CGUITabItem();
        pkPage->SetText(Vok_String(kText.c_str()));
        // AddObject returns false for a refused child, so this fails the test whenever a page is
        // refused.
        EXPECT_TRUE(pkTabs->AddObject(pkPage));
        return pkPage;
    }
    static CGUIBaseRadioButton* Button(CGUITabContainer* pkTabs, unsigned uiIndex)
    {
        // The button box holds one radio button per page, in page order; a child of another type
        // gives nullptr.
        return dynamic_cast<CGUIBaseRadioButton*>(pkTabs->GetButtonBox()->GetChild(uiIndex));
    }
    static CGUIObject* Page(CGUITabContainer* pkTabs, unsigned uiIndex)
    {
        return pkTabs->GetClientArea()->GetChild(uiIndex);
    }
    // Left, top, right and bottom edges relative to the parent. A button of 60 x 30 second in a
    // top row reads "60 0 120 30".
    static std::string Rect(const CGUIObject* pkObject)
    {
        return ControlGfx::Num(pkObject->GetRelXPos()) + " " + ControlGfx::Num(pkObject->GetRelYPos()) + " " +
               ControlGfx::Num(pkObject->GetRelXPosREdge()) + " " + ControlGfx::Num(pkObject->GetRelYPosBEdge());
    }
    // Which pages are visible, as a row of 0 and 1, and which button is
    // selected, as a row of 0 and 1.
    static std::string Shown(CGUITabContainer* pkTabs)
    {
        // For example "100/100": three pages, the first shown, and its button selected.
        std::string kResult;
        for (unsigned i = 0; i < pkTabs->GetClientArea()->GetNumberOfChildren(); ++i)
        {
            kResult += Page(pkTabs, i)->IsInvisible() ? "0" : "1";
        }
        kResult += "/";
        for (unsigned i = 0; i < pkTabs->GetButtonBox()->GetNumberOfChildren(); ++i)
        {
            kResult += Button(pkTabs, i)->IsSelected() ? "1" : "0";
        }
        return kResult;
    }
    void Click(CGUIObject* pkObject)
    {
        Settle();
        const int iX = static_cast<int>(pkObject->GetAbsXPosCenter());
        const int iY = static_cast<int>(pkObject->GetAbsYPosCenter());
        // A press then a release at the same point, the object's absolute centre, makes one
        // complete click.
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);
    }

    FixedFont m_kFont;
};

// The record of a composite object without children.
void EmptyComposite(zvtest::StreamBuilder& rkB, float vW, float vH)
{
    rkB.ClassVersion(1);
    ObjectRecord(rkB, 0, 0, vW, vH);
    rkB.CommentTag("Children").Int("ChildCount", 0).CommentTag("/Children");
}

// A tab container record of the version with a button box without buttons
// and a client area of two pages, "one" and "two" (text ID 3).
void TabRecord(zvtest::StreamBuilder& rkB, int iVersion, int iActive)
{
    // The tab container's class version comes first, then that of the composite object it is built
    // on.
    rkB.ClassVersion(iVersion).ClassVersion(1);
    ObjectRecord(rkB, 0, 0, 300, 200, 9);
    rkB.CommentTag("Children").Int("ChildCount", 2);
    // The button box is written with the radio button group class ID and no buttons; on reading,
    // the container makes the buttons from the pages, as the record test checks.
    rkB.CommentTag("GUITabButtonBox").Int("ControlClassID", GUI_RADIOBUTTONGROUP).ClassVersion(1);
    EmptyComposite(rkB, 300, 20);
    rkB.CommentTag("/GUITabButtonBox");
    rkB.CommentTag("GUITabClientArea").Int("ControlClassID", GUI_TABCLIENTAREA).ClassVersion(1).ClassVersion(1);
    ObjectRecord(rkB, 0, 20, 300, 180);
    rkB.CommentTag("Children").Int("ChildCount", 2);
    const char* apcTexts[2] = {"one", "two"};
    for (int i = 0; i < 2; ++i)
    {
        // Pages carry class version 0 only in a record of container version 0.
        rkB.CommentTag("GUITabItem").Int("ControlClassID", GUI_TABITEM).ClassVersion(iVersion == 0 ? 0 : 1);
        EmptyComposite(rkB, 300, 180);
        rkB.CommentTag("GUITabItem").String("Text", apcTexts[i]).Int("TextID", 0).CommentTag("/GUITabItem");
        rkB.CommentTag("/GUITabItem");
    }
    rkB.CommentTag("/Children").CommentTag("/GUITabClientArea");
    rkB.CommentTag("/Children");
    // Alignment 2 reads back as ALIGN_LEFT, so the buttons form a column of 60 x 30.
    rkB.CommentTag("GUITabContainer").Int("Alignment", 2).Int("ActiveTabIndex", iActive);
    rkB.CommentTag("ButtonBox").Float("ButtonWidth", 60).Float("ButtonHeight", 30);
    rkB.Float("MaxButtonWidth", 200).Float("MaxButtonHeight", 50).Bool("AutoSizeButtons", false);
    // The centring flag and the font ID exist only from version 2 on. Older records read as not
    // centred and with FNT_DEFAULT.
    if (iVersion >= 2)
        rkB.Bool("CenterButtons", true);
    rkB.CommentTag("/ButtonBox").CommentTag("Images");
    const char* apcImages[10] = {"NotSelectedStandard", "NotSelectedHighlighted", "NotSelectedPressed",
                                 "NotSelectedFocussed", "NotSelectedGrayedOut",   "SelectedStandard",
                                 "SelectedHighlighted", "SelectedPressed",        "SelectedFocussed",
                                 "SelectedGrayedOut"};
    for (int i = 0; i < 10; ++i)
        rkB.Int(apcImages[i], 0);
    // The second nine-patch value is the one read back as the bottom border.
    NinePatch(rkB, 1, 2, 3, 4);
    rkB.CommentTag("/Images");
    if (iVersion >= 2)
        rkB.Int("FontID", 0);
    // The highlighted text colour is stored as a reference to the default colour property, not as
    // a value.
    rkB.Color("TextColorStandard", 0xFF112233u).ColorProperty("TextColorHighlighted", GUI_PROP_DEFAULT_COLOR);
    rkB.Color("TextColorPressed", 0xFF445566u).Color("TextColorGrayedOut", 0xFF778899u);
    rkB.CommentTag("/GUITabContainer");
}

} // namespace

TEST_F(TabTest, ChildrenArePlacedByTheAlignment)
{
    // Two pages with a fixed button size of 60 x 30. The box takes one button's height in a row or
    // one button's width in a column, and the client area takes the rest.
    CGUITabContainer* pkTabs = Tabs(2);
    pkTabs->SetButtonSize(60, 30);
    struct Case
    {
        CGUICommonEnums::Alignment_t eAlignment;
        const char* pcBox;
        const char* pcClient;
        const char* pcButton1;
    } akCases[] = {
        {CGUICommonEnums::ALIGN_TOP, "0 0 300 30", "0 30 300 200", "60 0 120 30"},
        {CGUICommonEnums::ALIGN_BOTTOM, "0 170 300 200", "0 0 300 170", "60 0 120 30"},
        {CGUICommonEnums::ALIGN_LEFT, "0 0 60 200", "60 0 300 200", "0 30 60 60"},
        {CGUICommonEnums::ALIGN_RIGHT, "240 0 300 200", "0 0 240 200", "0 30 60 60"},
    };
    // One container is reused, so each SetButtonPosition must lay out the box, the client area and
    // the buttons again from scratch.
    for (const Case& rkCase : akCases)
    {
        pkTabs->SetButtonPosition(rkCase.eAlignment);
        EXPECT_EQ(rkCase.pcBox, Rect(pkTabs->GetButtonBox())) << rkCase.eAlignment;
        EXPECT_EQ(rkCase.pcClient, Rect(pkTabs->GetClientArea())) << rkCase.eAlignment;
        EXPECT_EQ(rkCase.pcButton1, Rect(Button(pkTabs, 1))) << rkCase.eAlignment;
        // Every page fills the client area.
        EXPECT_EQ(pkTabs->GetClientArea()->GetWidth(), Page(pkTabs, 1)->GetWidth());
        EXPECT_EQ(pkTabs->GetClientArea()->GetHeight(), Page(pkTabs, 1)->GetHeight());
        EXPECT_EQ(0.0f, Page(pkTabs, 1)->GetRelYPos());
    }
}

TEST_F(TabTest, AutomaticButtonSizeDividesTheRowAndIsCapped)
{
    struct Case
    {
        int iPages;
        bool bCenter;
        CGUICommonEnums::Alignment_t eAlignment;
        const char* pcLast;
    } akCases[] = {
        {3, false, CGUICommonEnums::ALIGN_TOP, "200 0 300 20"},
        {7, false, CGUICommonEnums::ALIGN_TOP, "258 0 301 20"}, // 300 / 7 = 42.86 rounds to 43
        {1, false, CGUICommonEnums::ALIGN_TOP, "0 0 200 20"},   // capped at the maximum width
        {1, true, CGUICommonEnums::ALIGN_TOP, "50 0 250 20"},
        {3, false, CGUICommonEnums::ALIGN_LEFT, "0 100 100 150"}, // 200 / 3 = 66.67 capped at 50
        {4, true, CGUICommonEnums::ALIGN_RIGHT, "0 150 100 200"},
    };
    for (const Case& rkCase : akCases)
    {
        // In a 300-wide row the width is divided by the page count; in a 200-high column the
        // height is. Both are capped by the maximum button size. Case 4 pages right: 200 / 4 = 50,
        // fills the column exactly, so centring adds no offset.
        CGUITabContainer* pkTabs = Tabs(rkCase.iPages);
        pkTabs->SetButtonPosition(rkCase.eAlignment);
        pkTabs->SetCenterButtons(rkCase.bCenter);
        pkTabs->SetButtonAutoSize(true);
        EXPECT_EQ(static_cast<unsigned>(rkCase.iPages), pkTabs->GetButtonBox()->GetNumberOfChildren());
        EXPECT_EQ(rkCase.pcLast, Rect(Button(pkTabs, rkCase.iPages - 1)))
            << rkCase.iPages << " pages, centred " << rkCase.bCenter;
        // Each case builds its own container, so earlier settings cannot carry over.
        delete pkTabs;
    }
    // Two buttons of 100 centred in a row of 300 start at x = 50.
    CGUITabContainer* pkTabs = Tabs(2);
    // The default buttons are 100 x 20, with no auto size, so the offset is (300 - 2 * 100) / 2 =
    // 50.
    pkTabs->SetCenterButtons(true);
    EXPECT_EQ("50 0 150 20", Rect(Button(pkTabs, 0)));
}

TEST_F(TabTest, PagesAreAddedWithAButtonAndOtherControlsAreRefused)
{
    CGUITabContainer* pkTabs = Tabs(0);
    // Even without pages the container has its two children, the button box and the client area.
    EXPECT_EQ(2u, pkTabs->GetNumberOfChildren());
    CGUIObject* pkPlain = new CGUIObject(nullptr, 0, 0, 10, 10);
    EXPECT_FALSE(pkTabs->AddObject(pkPlain));
    EXPECT_EQ(nullptr, pkPlain->GetParent());
    EXPECT_EQ(0u, pkTabs->GetButtonBox()->GetNumberOfChildren());
    delete pkPlain;
    // The container's own client area is refused as a page, as are a plain object and a null item.
    EXPECT_FALSE(pkTabs->AddObject(static_cast<CGUIObject*>(pkTabs->GetClientArea())));
    EXPECT_FALSE(pkTabs->AddObject(static_cast<CGUITabItem*>(nullptr)));

    AddPage(pkTabs, "first");
    CGUITabItem* pkSecond = new CGUITabItem();
    pkSecond->SetText(Vok_String("second"));
    pkSecond->SetGrayedOut(true);
    // The CGUIObject overload still accepts a tab item and puts it into the client area, not onto
    // the container itself.
    EXPECT_TRUE(pkTabs->AddObject(static_cast<CGUIObject*>(pkSecond)));
    EXPECT_EQ(pkTabs->GetClientArea(), pkSecond->GetParent());
    EXPECT_EQ(2u, pkTabs->GetNumberOfTabs());
    // Adding a page leaves the first page shown; the new page is hidden and its button unselected.
    EXPECT_EQ("10/10", Shown(pkTabs));
    EXPECT_EQ("second", zvtest::Utf8(Button(pkTabs, 1)->GetLabel()->GetText()));
    EXPECT_TRUE(Button(pkTabs, 1)->IsGrayedOut());
    EXPECT_FALSE(Button(pkTabs, 0)->IsGrayedOut());
    EXPECT_EQ(CGUIBaseCheckBox::ICON_FILL_OBJECT, Button(pkTabs, 0)->GetCheckBoxLayout());
    const CGUITabItemBehaviour* pkBehaviour = dynamic_cast<CGUITabItemBehaviour*>(Button(pkTabs, 1)->GetBehaviour());
    ASSERT_NE(nullptr, pkBehaviour);
    // The behaviour on each button holds the page index and the client area, which is how a click
    // finds the page to show.
    EXPECT_EQ(1u, pkBehaviour->GetTabItemIndex());
    EXPECT_EQ(pkTabs->GetClientArea(), pkBehaviour->GetContainer());

    // An index at or beyond the page count changes nothing; a valid one
    // shows its page without touching the buttons.
    pkTabs->SetCurrentTabIndex(2);
    EXPECT_EQ("10/10", Shown(pkTabs));
    EXPECT_EQ(0u, pkTabs->GetCurrentTabIndex());
    pkTabs->SetCurrentTabIndex(1);
    EXPECT_EQ("01/10", Shown(pkTabs));
    EXPECT_EQ(1u, pkTabs->GetCurrentTabIndex());
}

TEST_F(TabTest, PageTextFollowsItsTextID)
{
    CGUITabItem kPage;
    // Without a text, a page reports "Headline".
    EXPECT_EQ("Headline", zvtest::Utf8(kPage.GetText()));
    kPage.SetText(static_cast<TextResource_t>(100000));
    EXPECT_TRUE(kPage.IsUsingTextID());
    // With a text ID set, the page's text is whatever the localisation handler returns for that
    // ID.
    EXPECT_EQ(*CGUIComponentManager::GetInstance().GetLocalisationHandler().GetText(
                  static_cast<TextResource_t>(100000)),
              kPage.GetText());
    kPage.SetText(Vok_String("plain"));
    EXPECT_EQ("plain", zvtest::Utf8(kPage.GetText()));
}

TEST_F(TabTest, ClickingATabShowsItsPageAndTheChoiceSurvivesAResize)
{
    CGUITabContainer* pkTabs = Tabs(3);
    EXPECT_EQ("100/100", Shown(pkTabs));
    Click(Button(pkTabs, 2));
    EXPECT_EQ("001/001", Shown(pkTabs));
    // The container remembers the page the user chose, so rebuilding the
    // buttons keeps it.
    EXPECT_EQ(2u, pkTabs->GetCurrentTabIndex());
    // Resizing rebuilds the buttons; the selection is taken from the stored index, so it is kept.
    pkTabs->SetWidth(360);
    EXPECT_EQ("001/001", Shown(pkTabs));
    Click(Button(pkTabs, 0));
    EXPECT_EQ("100/100", Shown(pkTabs));
}

TEST_F(TabTest, RemovingAPageTakesItsButtonAndKeepsAPageShown)
{
    CGUITabContainer* pkTabs = Tabs(3);
    CGUIObject* pkSecond = Page(pkTabs, 1);
    // Removing the middle page takes its button and renumbers what follows. The button of "page 2"
    // moves to index 1, and its behaviour index becomes 1.
    pkTabs->RemoveObject(pkSecond);
    // The page is given up entirely, so it can be deleted or adopted
    // elsewhere.
    EXPECT_EQ(nullptr, pkSecond->GetParent());
    EXPECT_EQ(2u, pkTabs->GetButtonBox()->GetNumberOfChildren());
    EXPECT_EQ("page 2", zvtest::Utf8(Button(pkTabs, 1)->GetLabel()->GetText()));
    EXPECT_EQ(1u, dynamic_cast<CGUITabItemBehaviour*>(Button(pkTabs, 1)->GetBehaviour())->GetTabItemIndex());
    delete pkSecond;

    // Deleting the shown last page brings the active page back into range.
    pkTabs->SetCurrentTabIndex(1);
    // Deleting a page object, without RemoveObject, also updates the container. The active index 1
    // falls back to 0, the only page left.
    delete Page(pkTabs, 1);
    EXPECT_EQ(1u, pkTabs->GetButtonBox()->GetNumberOfChildren());
    EXPECT_EQ(0u, pkTabs->GetCurrentTabIndex());
    EXPECT_EQ("1/1", Shown(pkTabs));

    // A removed client area leaves the buttons without a page to show.
    CGUITabClientArea* pkArea = pkTabs->GetClientArea();
    // Without a client area the buttons lose their behaviours, since there is no page for them to
    // show.
    pkTabs->RemoveObject(pkArea);
    EXPECT_EQ(nullptr, pkTabs->GetClientArea());
    EXPECT_EQ(nullptr, Button(pkTabs, 0)->GetBehaviour());
    delete pkArea;
}

TEST_F(TabTest, ButtonsAreDrawnWithTheSelectedAndUnselectedImages)
{
    CGUITabContainer* pkTabs = Tabs(2);
    const ImageResource_t aeImages[CGUITabContainer::NUM_BUTTON_IMAGES] = {
        static_cast<ImageResource_t>(1), static_cast<ImageResource_t>(2), static_cast<ImageResource_t>(3),
        static_cast<ImageResource_t>(4), static_cast<ImageResource_t>(5), static_cast<ImageResource_t>(6),
        static_cast<ImageResource_t>(7), static_cast<ImageResource_t>(8), static_cast<ImageResource_t>(9),
        static_cast<ImageResource_t>(10)};
    // Ten images in the order of the record's Images block: five unselected states, then five
    // selected ones.
    pkTabs->SetButtonImages(aeImages);
    pkTabs->GetNinePatch().Assign(2, 3, 4, 6);
    // Needed so the buttons that already exist take on the new images and nine patch.
    pkTabs->RefreshButtons();
    // The selected first button draws image 6, the selected standard state. The second draws image
    // 1, the unselected standard state. Both span a default 100 x 20 from the container's absolute
    // (50, 40), with the nine patch 2 3 4 6 at alpha 255.
    EXPECT_EQ((std::vector<std::string>{"NinePatch 6 50 40 150 60 2 3 4 6 255"}),
              Only(Draw(*Button(pkTabs, 0)), "NinePatch"));
    EXPECT_EQ((std::vector<std::string>{"NinePatch 1 150 40 250 60 2 3 4 6 255"}),
              Only(Draw(*Button(pkTabs, 1)), "NinePatch"));
}

TEST_F(TabTest, RecordOfEveryVersionIsReadAndButtonsAreMadeForThePages)
{
    for (int iVersion = 0; iVersion <= 2; ++iVersion)
    {
        // Each version is read from both the XML and the binary form of the same record.
        ForBothForms([iVersion](zvtest::StreamBuilder& rkB) { TabRecord(rkB, iVersion, 1); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUITabContainer kTabs;
                         fnRead([&kTabs] { kTabs.ReadFromStream(); });
                         ASSERT_EQ(2u, kTabs.GetNumberOfChildren()) << iVersion;
                         ASSERT_NE(nullptr, kTabs.GetButtonBox());
                         ASSERT_NE(nullptr, kTabs.GetClientArea());
                         EXPECT_EQ(kTabs.GetButtonBox(), kTabs.GetChild(0));
                         EXPECT_EQ("GUITabButtonBox", zvtest::Utf8(kTabs.GetButtonBox()->GetXMLTag()));
                         EXPECT_EQ(&kTabs, kTabs.GetClientArea()->GetContainer());
                         EXPECT_EQ(CGUICommonEnums::ALIGN_LEFT, kTabs.GetButtonPosition());
                         EXPECT_EQ(1u, kTabs.GetCurrentTabIndex());
                         EXPECT_EQ(iVersion >= 2, kTabs.GetCenterButtons());
                         EXPECT_EQ(iVersion >= 2 ? DUMMY_FONT : FNT_DEFAULT, kTabs.GetFontID());
                         EXPECT_EQ(2u, kTabs.GetNinePatch().GetBottom());
                         EXPECT_EQ(CT_PROPERTY, kTabs.GetButtonTextColor(CGUITabContainer::TEXT_HIGHLIGHTED).eType);
                         EXPECT_EQ(0xFF778899u, kTabs.GetButtonTextColor(CGUITabContainer::TEXT_GRAYED_OUT).uiColor);
                         // Buttons made for the two pages, in a column of 60 x 30.
                         ASSERT_EQ(2u, kTabs.GetButtonBox()->GetNumberOfChildren());
                         EXPECT_EQ("01/01", Shown(&kTabs));
                         EXPECT_EQ("two", zvtest::Utf8(Button(&kTabs, 1)->GetLabel()->GetText()));
                         // Version 2 centres the column: two buttons of 30 in a height of 200
                         // start at (200 - 60) / 2 = 70, so button 1 sits at 100. Older versions
                         // start at 0, giving 30.
                         const float vTop = (iVersion >= 2) ? 70.0f : 0.0f;
                         EXPECT_EQ(vTop + 30.0f, Button(&kTabs, 1)->GetRelYPos());
                         EXPECT_EQ(0xFF112233u, Button(&kTabs, 0)->GetLabel()->GetTextColorStandard());
                         EXPECT_NE(nullptr, Button(&kTabs, 0)->GetBehaviour());
                     });
    }
}

TEST_F(TabTest, ActivePageOutsideThePagesReadsAsTheLastPage)
{
    // The active index 7 in a record of two pages is brought down to the last page, 1.
    ForBothForms([](zvtest::StreamBuilder& rkB) { TabRecord(rkB, 2, 7); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUITabContainer kTabs;
                     fnRead([&kTabs] { kTabs.ReadFromStream(); });
                     EXPECT_EQ(1u, kTabs.GetCurrentTabIndex());
                     EXPECT_EQ("01/01", Shown(&kTabs));
                 });
}

TEST_F(TabTest, VersionAboveTheCurrentIsRefused)
{
    ForBothForms([](zvtest::StreamBuilder& rkB) { TabRecord(rkB, 3, 0); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUITabContainer kTabs;
                     // Version 3 is above what the reader knows, so reading throws.
                     EXPECT_THROW(fnRead([&kTabs] { kTabs.ReadFromStream(); }), CGUIStreamingException);
                 });
}

TEST_F(TabTest, ClientAreaRecordDropsChildrenThatAreNoPages)
{
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            // A client area record of class version 0 over a composite of version 1. Its first
            // child is a plain composite and its second a tab item.
            rkB.ClassVersion(0).ClassVersion(1);
            ObjectRecord(rkB, 0, 0, 100, 100);
            rkB.CommentTag("Children").Int("ChildCount", 2);
            rkB.CommentTag("GUICompositeObject").Int("ControlClassID", GUI_COMPOSITEOBJECT);
            EmptyComposite(rkB, 10, 10);
            rkB.CommentTag("/GUICompositeObject");
            rkB.CommentTag("GUITabItem").Int("ControlClassID", GUI_TABITEM).ClassVersion(1);
            EmptyComposite(rkB, 10, 10);
            rkB.CommentTag("GUITabItem").String("Text", "kept").Int("TextID", 0).CommentTag("/GUITabItem");
            rkB.CommentTag("/GUITabItem");
            rkB.CommentTag("/Children");
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUITabClientArea kArea;
            fnRead([&kArea] { kArea.ReadFromStream(); });
            // Only the tab item survives; the composite child is dropped while reading.
            ASSERT_EQ(1u, kArea.GetNumberOfChildren());
            EXPECT_EQ("kept", zvtest::Utf8(dynamic_cast<CGUITabItem*>(kArea.GetChild(0))->GetText()));
        });
}

TEST_F(TabTest, WrittenRecordHoldsNoBehavioursReadsBackAndLeavesTheTabsWorking)
{
    CGUITabContainer* pkTabs = Tabs(3);
    pkTabs->SetButtonAutoSize(true);
    // Auto-sized buttons, a font of 0, a click on page 1 and a child on that page all have to
    // survive the round trip.
    pkTabs->SetFontID(static_cast<FontResource_t>(0));
    Click(Button(pkTabs, 1));
    new CGUIObject(static_cast<CGUICompositeObject*>(Page(pkTabs, 1)), 1, 2, 3, 4);
    zvtest::XmlStreamBuilder kXml;
    zvtest::BinaryStreamBuilder kBin;
    WriteHeld(kXml, *pkTabs);
    WriteHeld(kBin, *pkTabs);
    const std::vector<uint8_t> aXml = kXml.Bytes();
    const std::string kText(aXml.begin(), aXml.end());
    // The written XML holds the button box but none of the buttons' behaviours; reading makes them
    // anew.
    EXPECT_EQ(std::string::npos, kText.find("GUITabItemBehaviour"));
    EXPECT_NE(std::string::npos, kText.find("GUITabButtonBox"));
    // Writing leaves the buttons switching pages.
    Click(Button(pkTabs, 2));
    EXPECT_EQ("001/001", Shown(pkTabs));

    CGUIObject* pkReadXml = ReadHeld<CGUIStreamReaderXML>(aXml);
    CGUIObject* pkReadBin = ReadHeld<CGUIStreamReaderBinary>(kBin.Bytes());
    for (CGUIObject* pkRead : {pkReadXml, pkReadBin})
    {
        CGUITabContainer* pkCopy = dynamic_cast<CGUITabContainer*>(pkRead);
        ASSERT_NE(nullptr, pkCopy);
        // The copy is hung under the root so that Click can reach it at the same absolute
        // position.
        pkCopy->SetParent(m_pkRoot);
        EXPECT_EQ(1u, pkCopy->GetCurrentTabIndex());
        EXPECT_EQ("010/010", Shown(pkCopy));
        EXPECT_EQ(1u, static_cast<CGUICompositeObject*>(Page(pkCopy, 1))->GetNumberOfChildren());
        // The auto-sized button rectangles of the copy match those of the original.
        EXPECT_EQ(Rect(Button(pkTabs, 2)), Rect(Button(pkCopy, 2)));
        Click(Button(pkCopy, 0));
        EXPECT_EQ("100/100", Shown(pkCopy));
        delete pkCopy;
    }
}
