// Check boxes, radio buttons and radio button groups: icon layout, selection
// and its notifications, drawing, the group's rules and the records.
#include "ControlFixture.h"

#include "GUIBaseCheckBox.h"
#include "GUIBaseRadioButton.h"
#include "GUICheckBox.h"
#include "GUIIllegalChildException.h"
#include "GUIRadioButton.h"
#include "GUIRadioButtonGroup.h"
#include "GUIValue.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// The fixture adds nothing to ControlTest; it only gives this file's tests their own name and the
// shared root, handler, drawing, properties and log.
class CheckBoxTest : public ControlTest
{
};

// Formats a rectangle as "x1 y1 x2 y2" with ControlGfx::Num, so rectangles can be compared as
// plain strings; for example CGUIRect(0, 4, 16, 20) gives "0 4 16 20".
std::string RectText(const CGUIRect& kRect)
{
    return ControlGfx::Num(kRect.GetX1()) + " " + ControlGfx::Num(kRect.GetY1()) + " " +
           ControlGfx::Num(kRect.GetX2()) + " " + ControlGfx::Num(kRect.GetY2());
}

TEST_F(CheckBoxTest, IconRectangleFollowsTheLayout)
{
    // One row per layout: the box's width and height, the icon rectangle stored before the
    // calculation, and the icon rectangle expected as RectText.
    struct Case
    {
        CGUIBaseCheckBox::CheckBoxLayout_t eLayout;
        float vW;
        float vH;
        CGUIRect kStored;
        const char* pcIcon;
    };
    // The autoscale rows take a square as large as the shorter side: 40 x 20 gives 20 x 20 at the
    // right, and 20 x 50 gives 20 x 20 at the left. The centred rows keep only the stored size, 16
    // x 16, and centre it vertically in 24: (24 - 16) / 2 = 4. At the right that is x 60 - 16 =
    // 44. Fill takes the whole box, and manual keeps the stored rectangle unchanged.
    const Case akCases[] = {
        {CGUIBaseCheckBox::ICON_RIGHT_AUTOSCALE, 40, 20, CGUIRect(), "20 0 40 20"},
        {CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE, 100, 30, CGUIRect(), "0 0 30 30"},
        {CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE, 20, 50, CGUIRect(), "0 0 20 20"},
        {CGUIBaseCheckBox::ICON_LEFT_CENTERED, 60, 24, CGUIRect(7, 9, 23, 25), "0 4 16 20"},
        {CGUIBaseCheckBox::ICON_RIGHT_CENTERED, 60, 24, CGUIRect(0, 0, 16, 16), "44 4 60 20"},
        {CGUIBaseCheckBox::ICON_FILL_OBJECT, 60, 24, CGUIRect(1, 1, 2, 2), "0 0 60 24"},
        {CGUIBaseCheckBox::MANUAL_LAYOUT, 60, 24, CGUIRect(1, 2, 3, 4), "1 2 3 4"},
    };
    for (const Case& rkCase : akCases)
    {
        // The last argument is the starting selection; false means not selected, as the next test
        // shows. The box has no parent and lives on the stack.
        CGUIBaseCheckBox kBox(nullptr, CGUIRect(0, 0, rkCase.vW, rkCase.vH), false);
        kBox.SetCheckBoxLayout(rkCase.eLayout);
        kBox.SetIconRect(rkCase.kStored);
        // The layout's code is cast to int in the failure message, so a failing row can be told
        // apart from the others.
        EXPECT_EQ(rkCase.pcIcon, RectText(kBox.CalculateIconRect())) << static_cast<int>(rkCase.eLayout);
        // CalculateIconRect stores its result, so the getter then answers the same rectangle.
        EXPECT_EQ(rkCase.pcIcon, RectText(kBox.GetIconRect())) << "stored back";
        // No label was set, so the label rectangle is all zeros whatever the icon rectangle is.
        EXPECT_EQ("0 0 0 0", RectText(kBox.CalculateLabelRect(kBox.GetIconRect()))) << "no label, no rectangle";
    }
}

TEST_F(CheckBoxTest, SelectionNotifiesOnlyChangesButSetValueAlwaysReports)
{
    // The box is created unselected and given the root as its parent.
    CGUIBaseCheckBox* pkBox = new CGUIBaseCheckBox(m_pkRoot, CGUIRect(0, 0, 20, 20), false);
    NoteObserver kSelection;
    NoteObserver kValues;
    pkBox->AddSelectionObserver(&kSelection);
    pkBox->AddValueObserver(&kValues);

    // Setting the state the box already has is silent on both observers.
    pkBox->SetSelected(false);
    EXPECT_EQ(0, kSelection.Count());
    EXPECT_EQ(0, kValues.Count());
    pkBox->SetSelected(true);
    EXPECT_EQ(1, kSelection.Count());
    EXPECT_EQ(1, kValues.Count());

    // SetValue with the current state leaves the selection count alone, but the value observer
    // still hears it.
    pkBox->SetValue(CGUIValue(true));
    EXPECT_EQ(1, kSelection.Count()) << "unchanged";
    EXPECT_EQ(2, kValues.Count()) << "the connector hears the value itself";
    // A SetValue that changes the state reaches the value observer twice, once for the change and
    // once for the value, so the count goes from 2 to 4.
    pkBox->SetValue(CGUIValue(false));
    EXPECT_FALSE(pkBox->IsSelected());
    EXPECT_EQ(2, kSelection.Count());
    EXPECT_EQ(4, kValues.Count()) << "the change and the value";

    // A click toggles and is never consumed.
    EXPECT_FALSE(pkBox->DoClick(1, 1));
    EXPECT_TRUE(pkBox->IsSelected());
    // The observers are locals, so they are removed before they go out of scope.
    pkBox->RemoveSelectionObserver(&kSelection);
    pkBox->RemoveValueObserver(&kValues);
}

TEST_F(CheckBoxTest, BaseCheckBoxDrawsAFrameAndATickWithItsShadow)
{
    // The global default line width is set to 3 so that the check at the end can see it was used
    // while drawing.
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_LINE_WIDTH, CGUIValue(3));
    CGUIBaseCheckBox* pkBox = new CGUIBaseCheckBox(m_pkRoot, CGUIRect(10, 10, 110, 30), false);
    // With no layout set, the icon of the 100 x 20 box is the 20 x 20 square at its left, (10,
    // 10)-(30, 30). The inner square is inset by 2 on each side, giving (12, 12)-(28, 28).
    EXPECT_EQ((Lines{"Color FF101010", "FilledRect 10 10 30 30", "Color FF373737", "FilledRect 12 12 28 28"}),
              Draw(*pkBox));
    pkBox->SetSelected(true);
    Handler().SetPressedObject(pkBox, true);
    const Lines kSelected = {"Color FF202020",        "FilledRect 10 10 30 30", "Color FF373737",
                             "FilledRect 12 12 28 28", "Color FF101010",         "Line 14 22 17 28",
                             "Line 17 28 26 16",       "Color FF303030",         "Line 14 20 17 26",
                             "Line 17 26 26 14"};
    EXPECT_EQ(kSelected, Draw(*pkBox));
    // The test graphics' SetLineWidth answers the width in force before the call, so 3 shows that
    // drawing ended with the default width set.
    EXPECT_EQ(3.0f, m_pkGfx->SetLineWidth(1.0f)) << "the default line width was set and left";
}

TEST_F(CheckBoxTest, RadioButtonDrawsDiscsAndTheMarkWhenSelected)
{
    CGUIRadioButtonGroup* pkGroup = new CGUIRadioButtonGroup(m_pkRoot, 0, 0, 200, 100);
    // Creating the button with the group as its parent links it to the group. That is checked at
    // the end.
    CGUIBaseRadioButton* pkButton = new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 0, 20, 20), true);
    Handler().SetHighlightedObject(pkButton);
    // Outer disc 0..20, inner disc inset by 2, and the mark inset by 5, drawn because the button
    // was created selected.
    EXPECT_EQ((Lines{"Color FF101010", "Ellipse 0 0 20 20 1", "Color FF171717", "Ellipse 2 2 18 18 1",
                     "Color FF303030", "Ellipse 5 5 15 15 1"}),
              Draw(*pkButton))
        << "the outer disc keeps the default colour in every state";
    EXPECT_EQ(pkGroup, pkButton->GetRadioButtonGroup());
}

TEST_F(CheckBoxTest, ImageCheckBoxTestsFocusBeforeGrayedOut)
{
    // Ten distinct negative resource values, used only as markers so the image chosen for each
    // state can be read off the draw calls.
    const ImageResource_t aeImages[10] = {
        static_cast<ImageResource_t>(-60), static_cast<ImageResource_t>(-61), static_cast<ImageResource_t>(-62),
        static_cast<ImageResource_t>(-63), static_cast<ImageResource_t>(-64), static_cast<ImageResource_t>(-65),
        static_cast<ImageResource_t>(-66), static_cast<ImageResource_t>(-67), static_cast<ImageResource_t>(-68),
        static_cast<ImageResource_t>(-69)};
    CGUICheckBox* pkBox = new CGUICheckBox(m_pkRoot, 0, 0, 40, 20, true);
    pkBox->SetImages(aeImages[0], aeImages[1], aeImages[2], aeImages[3], aeImages[4], aeImages[5], aeImages[6],
                     aeImages[7], aeImages[8], aeImages[9]);
    pkBox->SetFocussable(true);
    auto Shown = [&]() {
        const Lines aCalls = Only(Draw(*pkBox), "NinePatch");
        // The first 10 characters of a draw line are "NinePatch ", so substr(10, 3) takes the
        // three-character image value, such as "-63".
        return aCalls.empty() ? std::string("none") : aCalls[0].substr(10, 3);
    };
    // Index 3, "-63", is the selected normal image. The box was created selected.
    EXPECT_EQ("-63", Shown()) << "selected normal";
    // Focus must really be granted, or the focussed case below would test nothing; ASSERT stops
    // the test here if it is refused.
    ASSERT_TRUE(pkBox->RequestFocus());
    pkBox->SetGrayedOut(true);
    Handler().SetFocussedObject(pkBox);
    EXPECT_EQ("-60", Shown()) << "focussed wins over grayed out";
    Handler().SetFocussedObject(nullptr);
    // Without focus the grayed-out state shows: selected grayed out is index 4, "-64".
    EXPECT_EQ("-64", Shown());
    pkBox->SetSelected(false);
    // Not selected and grayed out is index 9, "-69".
    EXPECT_EQ("-69", Shown());
    Handler().SetPressedObject(pkBox, true);
    // Pressed wins over grayed out: not selected pressed is index 7, "-67".
    EXPECT_EQ("-67", Shown());
    // The nine-patch covers the icon rectangle, 0 0 20 20, the left square of the 40 x 20 box.
    EXPECT_EQ("NinePatch -67 0 0 20 20 0 0 0 0 255", Only(Draw(*pkBox), "NinePatch")[0]);
}

TEST_F(CheckBoxTest, GroupAdoptsOnlyRadioButtons)
{
    CGUIRadioButtonGroup* pkGroup = new CGUIRadioButtonGroup(m_pkRoot, 0, 0, 200, 100);
    CGUIObject* pkPlain = new CGUIObject();
    // Through the CGUIObject* overload, both a plain object and a null pointer throw and add no
    // child.
    EXPECT_THROW(pkGroup->AddObject(pkPlain), CGUIIllegalChildException);
    EXPECT_THROW(pkGroup->AddObject(static_cast<CGUIObject*>(nullptr)), CGUIIllegalChildException);
    EXPECT_EQ(0u, pkGroup->GetNumberOfChildren());
    // Each refused add writes the debug line once, so two refusals give a count of 2; the whole
    // log is printed if the count differs.
    EXPECT_EQ(2u, m_kLog.Count("DEBUG: CGUIRadioButtonGroup::AddObject: You may only add CGUIBaseRadioButtons (and "
                               "derived classes) to a CGUIRadioButtonGroup. AddObject was canceled.\n"))
        << m_kLog.All();
    // The group never adopted pkPlain, so the test must delete it itself.
    delete pkPlain;
    // The overload taking a radio button pointer answers false for null instead of throwing.
    EXPECT_FALSE(pkGroup->AddObject(static_cast<CGUIBaseRadioButton*>(nullptr)));
}

TEST_F(CheckBoxTest, GroupKeepsOneButtonSelected)
{
    CGUIRadioButtonGroup* pkGroup = new CGUIRadioButtonGroup(m_pkRoot, 0, 0, 200, 100);
    // A and C are created selected and B is not. C's arrival deselects A, so only C is left
    // selected.
    CGUIBaseRadioButton* pkA = new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 0, 20, 20), true);
    CGUIBaseRadioButton* pkB = new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 30, 20, 50), false);
    CGUIBaseRadioButton* pkC = new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 60, 20, 80), true);
    EXPECT_FALSE(pkA->IsSelected()) << "a selected newcomer deselects the selected one";
    EXPECT_EQ(pkC, pkGroup->GetSelectedRadioButton());

    NoteObserver kSelection;
    NoteObserver kValues;
    pkGroup->AddSelectionObserver(&kSelection);
    pkGroup->AddValueObserver(&kValues);

    // A click on a button reaches the group, which selects it.
    EXPECT_FALSE(pkB->DoClick(1, 31));
    EXPECT_FALSE(pkB->IsSelected()) << "the button itself does not toggle";
    Handler().SetPressedObject(pkB, true);
    // The group selects whichever radio button the handler holds as pressed, and consumes the
    // click.
    EXPECT_TRUE(pkGroup->DoClick(1, 31));
    EXPECT_TRUE(pkB->IsSelected());
    EXPECT_FALSE(pkC->IsSelected());
    EXPECT_EQ(1, kSelection.Count());
    EXPECT_EQ(1, kValues.Count());
    // The value reported is B's position among the radio buttons, 1.
    EXPECT_EQ(1u, kValues.LastValue().ToUInt()) << "the index among the radio buttons";

    // Clicking the selected one again tells nobody.
    EXPECT_TRUE(pkGroup->DoClick(1, 31));
    EXPECT_EQ(1, kSelection.Count());

    // Values select by index; an index past the children fails but is still
    // reported.
    EXPECT_TRUE(pkGroup->SetValue(CGUIValue(2)));
    EXPECT_TRUE(pkC->IsSelected());
    // Index 7 is past the three children, so SetValue fails and C stays selected.
    EXPECT_FALSE(pkGroup->SetValue(CGUIValue(7)));
    EXPECT_TRUE(pkC->IsSelected());
    // 1 from the click, then 2 for the selection of index 2 (the change and its value), then 1 for
    // the refused value 7, making 4.
    EXPECT_EQ(4, kValues.Count()) << "the selection of index 2, its value, and the refused value";
    pkGroup->RemoveSelectionObserver(&kSelection);
    pkGroup->RemoveValueObserver(&kValues);
    // The pressed object is cleared so the handler holds no pointer to the button after the test.
    Handler().SetPressedObject(nullptr, true);
}

TEST_F(CheckBoxTest, GroupIgnoresAClickOnAnythingButARadioButton)
{
    CGUIRadioButtonGroup* pkGroup = new CGUIRadioButtonGroup(m_pkRoot, 0, 0, 200, 100);
    CGUIBaseRadioButton* pkA = new CGUIBaseRadioButton(pkGroup, CGUIRect(0, 0, 20, 20), true);
    // pkOther is a plain object outside the group, placed at x 300 beyond its 200 width.
    CGUIObject* pkOther = new CGUIObject(m_pkRoot, 300, 0, 20, 20);
    Handler().SetPressedObject(pkOther, true);
    // A pressed object that is not a radio button, no pressed object at all, or the group itself:
    // each click is consumed and changes nothing.
    EXPECT_NO_THROW(EXPECT_TRUE(pkGroup->DoClick(1, 1)));
    Handler().SetPressedObject(nullptr, true);
    EXPECT_NO_THROW(EXPECT_TRUE(pkGroup->DoClick(1, 1)));
    Handler().SetPressedObject(pkGroup, true);
    EXPECT_TRUE(pkGroup->DoClick(1, 1));
    // A was selected at creation and stays so through all three clicks.
    EXPECT_TRUE(pkA->IsSelected());
    Handler().SetPressedObject(nullptr, true);
}

// A base check box record of a version: selected, layout right-centred, icon
// (1, 2, 17 x 18), object ID 5.
void BaseCheckBoxRecord(zvtest::StreamBuilder& rkB, int iVersion, bool bSelected = true, int iID = 5)
{
    // The base button part: class version 2, an object record at (3, 4), 60 x 24 with the given
    // ID, no command and no text.
    auto Button = [&rkB, iID]() {
        rkB.ClassVersion(2);
        ObjectRecord(rkB, 3, 4, 60, 24, iID);
        NoCommand(rkB);
        NoText(rkB);
    };
    // The icon as position and size: (1, 2), 17 x 18, which reads back as the rectangle 1 2 18 20.
    auto Icon = [&rkB]() {
        rkB.ClassVersion(1).Float("X", 1).Float("Y", 2).Float("Width", 17).Float("Height", 18);
    };
    rkB.ClassVersion(iVersion);
    // Versions 3 and 4 write the button first and then the box's own fields, with version 4
    // wrapping them in GUIBaseCheckBox tags. Version 2 writes its own fields first, with the icon
    // inside IconRect tags, then the button. Version 1 and any other has only Selected and a bare
    // object record.
    switch (iVersion)
    {
    case 4:
    case 3:
        Button();
        if (iVersion == 4)
        {
            rkB.CommentTag("GUIBaseCheckBox");
        }
        // Layout 4 is read as ICON_RIGHT_CENTERED, as the reading test expects.
        rkB.Bool("Selected", bSelected).Int("CheckBoxLayout", 4);
        Icon();
        if (iVersion == 4)
        {
            rkB.CommentTag("/GUIBaseCheckBox");
        }
        break;
    case 2:
        rkB.Bool("Selected", bSelected).Int("CheckBoxLayout", 4).CommentTag("IconRect");
        Icon();
        rkB.CommentTag("/IconRect");
        Button();
        break;
    default:
        rkB.Bool("Selected", bSelected);
        ObjectRecord(rkB, 3, 4, 60, 24, iID);
        break;
    }
}

TEST_F(CheckBoxTest, EveryBaseCheckBoxVersionIsReadInItsLayout)
{
    // Versions 1 to 4, each written and read in both stream forms by ForBothForms.
    for (int iVersion = 1; iVersion <= 4; ++iVersion)
    {
        ForBothForms([iVersion](zvtest::StreamBuilder& rkB) { BaseCheckBoxRecord(rkB, iVersion); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIBaseCheckBox kBox;
                         NoteObserver kSelection;
                         kBox.AddSelectionObserver(&kSelection);
                         // fnRead supplies the reader for the current form before the box reads.
                         fnRead([&kBox] { kBox.ReadFromStream(); });
                         EXPECT_TRUE(kBox.IsSelected()) << iVersion;
                         // The record says selected, but reading it sends no selection
                         // notification.
                         EXPECT_EQ(0, kSelection.Count()) << "reading is silent";
                         EXPECT_EQ(5, kBox.GetID()) << iVersion;
                         EXPECT_EQ(60.0f, kBox.GetWidth()) << iVersion;
                         // Version 1 carries no layout or icon, so the box keeps
                         // ICON_LEFT_AUTOSCALE and an all-zero icon rectangle.
                         EXPECT_EQ(iVersion >= 2 ? CGUIBaseCheckBox::ICON_RIGHT_CENTERED
                                                 : CGUIBaseCheckBox::ICON_LEFT_AUTOSCALE,
                                   kBox.GetCheckBoxLayout())
                             << iVersion;
                         EXPECT_EQ(iVersion >= 2 ? "1 2 18 20" : "0 0 0 0", RectText(kBox.GetIconRect()))
                             << iVersion;
                         EXPECT_EQ(nullptr, kBox.GetLabel());
                         EXPECT_FALSE(kBox.GetCommand());
                         kBox.RemoveSelectionObserver(&kSelection);
                     });
    }
}

TEST_F(CheckBoxTest, ImageClassesReadTheirImagesInEachVersionsOrder)
{
    // Images -60 .. -69 in index order: selected focussed, highlighted,
    // pressed, normal, grayed out, then the same not selected.
    const char* const apcCheck[10] = {"SelectedImageIDFocussed",       "SelectedImageIDHighlighted",
                                      "SelectedImageIDPressed",        "SelectedImageIDNormal",
                                      "SelectedImageIDGrayedOut",      "NotSelectedImageIDFocussed",
                                      "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed",
                                      "NotSelectedImageIDNormal",      "NotSelectedImageIDGrayedOut"};
    const char* const apcRadio[10] = {"SelectedIDFocussed",       "SelectedIDHighlighted", "SelectedIDPressed",
                                      "SelectedIDNormal",         "SelectedIDGrayedOut",   "NotSelectedIDFocussed",
                                      "NotSelectedIDHighlighted", "NotSelectedIDPressed",  "NotSelectedIDNormal",
                                      "NotSelectedIDGrayedOut"};
    const char* const apcRadioOld[10] = {
        "IMG_STDCTRL_RB_SELECTED_FOCUSSED",       "IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED",
        "IMG_STDCTRL_RB_SELECTED_PRESSED",        "IMG_STDCTRL_RB_SELECTED_NORMAL",
        "IMG_STDCTRL_RB_SELECTED_GRAYEDOUT",      "IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED",
        "IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED", "IMG_STDCTRL_RB_NOTSELECTED_PRESSED",
        "IMG_STDCTRL_RB_NOTSELECTED_NORMAL",      "IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT"};
    // From version 2 on, the tags are written in this index order, for example index 3,
    // SelectedImageIDNormal, comes first. Each value is still -60 minus its index, so the reader
    // must place images by tag and not by position.
    const int aiCurrent[10] = {3, 1, 2, 4, 0, 8, 6, 7, 9, 5};
    // Writes ten image tags with value -60 minus the index; a null order means plain index order
    // 0..9.
    auto Images = [](zvtest::StreamBuilder& rkB, const char* const* ppcTags, const int* piOrder) {
        for (int i = 0; i < 10; ++i)
        {
            const int iIndex = (piOrder == nullptr) ? i : piOrder[i];
            rkB.Int(ppcTags[iIndex], -60 - iIndex);
        }
    };
    for (bool bRadio : {false, true})
    {
        for (int iVersion = 0; iVersion <= 3; ++iVersion)
        {
            ForBothForms(
                [&](zvtest::StreamBuilder& rkB) {
                    const char* pcTag = bRadio ? "GUIRadioButton" : "GUICheckBox";
                    rkB.ClassVersion(iVersion);
                    // Versions 2 and 3: a radio button first writes its own class version 1, then
                    // the base record. The images follow inside the class's tags, and version 3
                    // adds a nine-patch after them.
                    if (iVersion >= 2)
                    {
                        if (bRadio)
                        {
                            rkB.ClassVersion(1);
                        }
                        BaseCheckBoxRecord(rkB, 4);
                        rkB.CommentTag(pcTag);
                        Images(rkB, bRadio ? apcRadio : apcCheck, aiCurrent);
                        if (iVersion == 3)
                        {
                            NinePatch(rkB, 1, 1, 2, 2);
                        }
                        rkB.CommentTag(std::string("/") + pcTag);
                    }
                    else
                    {
                        // Versions 0 and 1 write the images before everything else, with the radio
                        // button's older tag names. A radio button then adds class version 0
                        // before the base record.
                        Images(rkB, bRadio ? apcRadioOld : apcCheck, nullptr);
                        if (bRadio)
                        {
                            rkB.ClassVersion(0);
                        }
                        BaseCheckBoxRecord(rkB, 4);
                    }
                },
                [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                    // The box is owned through its base type, and pkImages points into the same
                    // object, so it is valid only while pkBox holds it.
                    std::unique_ptr<CGUIBaseCheckBox> pkBox;
                    const CGUISelectableImages* pkImages = nullptr;
                    if (bRadio)
                    {
                        CGUIRadioButton* pkRadio = new CGUIRadioButton();
                        pkImages = &pkRadio->GetImages();
                        pkBox.reset(pkRadio);
                    }
                    else
                    {
                        CGUICheckBox* pkCheck = new CGUICheckBox();
                        pkImages = &pkCheck->GetImages();
                        pkBox.reset(pkCheck);
                    }
                    fnRead([&pkBox] { pkBox->ReadFromStream(); });
                    for (unsigned int i = 0; i < 10; ++i)
                    {
                        // Every index must hold -60 minus the index whatever order the version
                        // wrote them in.
                        EXPECT_EQ(-60 - static_cast<int>(i), pkImages->Get(i))
                            << (bRadio ? "radio " : "check ") << iVersion << " image " << i;
                    }
                    EXPECT_EQ(5, pkBox->GetID());
                });
        }
    }
}

TEST_F(CheckBoxTest, GroupRecordKeepsOnlyTheFirstSelectedAndSkipsOtherChildren)
{
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            // Two class versions, the group's and its composite part's, then the object record
            // with ID 9.
            rkB.ClassVersion(1).ClassVersion(1);
            ObjectRecord(rkB, 0, 0, 200, 100, 9);
            // Three children are announced: two radio buttons, both recorded as selected with IDs
            // 10 and 11, then a plain object.
            rkB.CommentTag("Children").Int("ChildCount", 3);
            for (int i = 0; i < 2; ++i)
            {
                rkB.CommentTag("GUIBaseRadioButton").Int("ControlClassID", -15).ClassVersion(1);
                BaseCheckBoxRecord(rkB, 4, true, 10 + i);
                rkB.CommentTag("/GUIBaseRadioButton");
            }
            rkB.CommentTag("GUIObject").Int("ControlClassID", -22);
            ObjectRecord(rkB, 0, 0, 5, 5, 12);
            rkB.CommentTag("/GUIObject");
            rkB.CommentTag("/Children");
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIRadioButtonGroup kGroup;
            fnRead([&kGroup] { kGroup.ReadFromStream(); });
            // The plain object is refused while reading, so only the two radio buttons remain.
            ASSERT_EQ(2u, kGroup.GetNumberOfChildren()) << "the plain object is refused";
            CGUIBaseRadioButton* pkFirst = dynamic_cast<CGUIBaseRadioButton*>(kGroup.GetChild(0));
            CGUIBaseRadioButton* pkSecond = dynamic_cast<CGUIBaseRadioButton*>(kGroup.GetChild(1));
            ASSERT_NE(nullptr, pkFirst);
            ASSERT_NE(nullptr, pkSecond);
            // Both were recorded selected, but after reading only the first is, and the second is
            // tied to the group that read it.
            EXPECT_TRUE(pkFirst->IsSelected());
            EXPECT_FALSE(pkSecond->IsSelected());
            EXPECT_EQ(&kGroup, pkSecond->GetRadioButtonGroup());
        });
}

} // namespace
