// The combo box: the direction the list opens in and the box's geometry
// open and closed, lifting into the grandparent, insert and search input,
// selection reports, data pool entries, clicks, keys, the frame drawn, and the
// records of the box and its header in both stream forms.
#include "WholeRecord.h"

#include "BuilderWriter.h"
#include "DataPoolConnector.h"
#include "DataPoolEntry.h"
#include "GUIStreamingException.h"
#include "GUIButton.h"
#include "GUIComboBox.h"
#include "GUIComboBoxHeader.h"
#include "GUIEditableText.h"
#include "GUICommandHandler.h"
#include "GUIControlClassID.h"
#include "GUIInputField.h"
#include "GUIListBox.h"
#include "GUIListItem.h"

using namespace controltest;

namespace
{

// A command that only counts its runs in a caller's int; the referenced int must outlive the
// command.
class CountingCmd : public CGUICommand
{
public:
    explicit CountingCmd(int& riRuns) : CGUICommand(0, 0, true), m_riRuns(riRuns) {}
    void Do() override { ++m_riRuns; }

private:
    int& m_riRuns;
};

class ComboTest : public WholeRecordTest
{
protected:
    // A box 200 wide with a header 30 high at (20, y) in a parent of 300 x
    // 240 at (100, 50) of the root.
    CGUIComboBox* Combo(float vY, CGUICompositeObject* pkParent = nullptr)
    {
        // Without a given parent, a fresh 300 x 240 composite at (100, 50) of the root is made. It
        // is kept in m_pkParent so tests can resize or delete it.
        if (pkParent == nullptr)
        {
            m_pkParent = new CGUICompositeObject(m_pkRoot, 100, 50, 300, 240);
            pkParent = m_pkParent;
        }
        CGUIComboBox* pkCombo = new CGUIComboBox();
        pkCombo->SetParent(pkParent);
        pkCombo->SetRelXPos(20);
        pkCombo->SetRelYPos(vY);
        pkCombo->SetWidth(200);
        // The header button width and a closed height of 30 are set after the width of 200.
        pkCombo->SetHeaderButtonWidth(30);
        pkCombo->SetHeight(30);
        return pkCombo;
    }
    // Items of the given height, each as wide as the list.
    static void Items(CGUIComboBox* pkCombo, const std::vector<std::string>& akTexts, float vHeight = 20)
    {
        for (const std::string& rkText : akTexts)
        {
            CGUIListItem* pkItem = new CGUIListItem(nullptr, 0, 0, 10, vHeight, Vok_String(rkText.c_str()), false,
                                                    0, 0, DUMMY_IMAGE);
            // ASSERT_TRUE in this helper ends only the helper, not the calling test.
            ASSERT_TRUE(pkCombo->AddItem(pkItem, true));
        }
    }
    void Click(CGUIObject* pkObject)
    {
        // The drawn geometry is brought up to date before its middle is taken.
        Settle();
        ClickAt(static_cast<int>(pkObject->GetAbsXPosCenter()), static_cast<int>(pkObject->GetAbsYPosCenter()));
    }
    // A full press and release at one point, passed through the event handler as the user's input
    // would be.
    void ClickAt(int iX, int iY)
    {
        Settle();
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);
    }
    // The position is relative to the parent, as "x y width height".
    static std::string Geometry(const CGUIObject* pkObject)
    {
        return ControlGfx::Num(pkObject->GetRelXPos()) + " " + ControlGfx::Num(pkObject->GetRelYPos()) + " " +
               ControlGfx::Num(pkObject->GetWidth()) + " " + ControlGfx::Num(pkObject->GetHeight());
    }
    static std::string Header(const CGUIComboBox* pkCombo) { return zvtest::Utf8(pkCombo->GetHeaderText()); }

    FixedFont m_kFont;
    CGUICompositeObject* m_pkParent = nullptr;
};

// The record of a list box as the combo box makes it (no items), version 5.
void HeaderAndList(zvtest::StreamBuilder& rkB)
{
    CGUIComboBox kSource;
    kSource.SetWidth(200);
    kSource.SetHeight(30);
    // The writer must exist while the header and the list box write themselves. Their records end
    // up in rkB as the two children that ComboRecord announces.
    zvtest::BuilderWriter kWriter(rkB);
    kSource.GetHeader()->WriteToStream(true);
    kSource.GetListBox()->WriteToStream(true);
}

// A combo box record of the version, with the given own fields.
void ComboRecord(zvtest::StreamBuilder& rkB, int iVersion, int iSelection)
{
    // Versions 0 and 1 write the own fields first, with the colour in hex, then the command and
    // the composite. Version 2 and later write the composite first and then the own fields in
    // GUIComboBox tags. Only version 2 still uses hex for the colour, and version 4 and later add
    // the selection.
    rkB.ClassVersion(iVersion);
    auto fnOwn = [&](bool bHex) {
        rkB.Int("InputActionType", 0);
        if (bHex)
            rkB.Hex("FrameBackgroundColor", 0xFF123456u);
        else
            rkB.Color("FrameBackgroundColor", 0xFF123456u);
        // A frame width of 3 is read back as the list box at x 3, 194 wide (200 - 2 x 3).
        rkB.Float("FrameBorderWidth", 3);
    };
    auto fnComposite = [&] {
        rkB.ClassVersion(1);
        // The composite part: class version 1, an object record at (5, 6), 200 x 30 with ID 12,
        // and two children.
        ObjectRecord(rkB, 5, 6, 200, 30, 12);
        rkB.CommentTag("Children").Int("ChildCount", 2);
        HeaderAndList(rkB);
        rkB.CommentTag("/Children");
    };
    if (iVersion <= 1)
    {
        fnOwn(true);
        NoCommand(rkB);
        fnComposite();
        return;
    }
    fnComposite();
    rkB.CommentTag("GUIComboBox");
    fnOwn(iVersion == 2);
    if (iVersion >= 4)
        rkB.Int("Selection", iSelection);
    NoCommand(rkB);
    rkB.CommentTag("/GUIComboBox");
}

} // namespace

TEST_F(ComboTest, ListOpensUpwardsOrDownwardsByTheRoomAround)
{
    struct Case
    {
        float vY;
        const char* pcBox;
        const char* pcHeader;
        const char* pcList;
    } akCases[] = {
        // Room below 40, above 200: M = min(102, max(10, 200)) = 102 and the
        // list opens upwards.
        {200, "20 98 200 132", "0 102 200 30", "1 1 198 100"},
        {10, "20 10 200 132", "0 0 200 30", "1 31 198 100"},
    };
    for (const Case& rkCase : akCases)
    {
        // Five items of 20 make a list 100 high. Open, the box is 30 + 100 + 2 = 132 high, with
        // the list inset by 1 on each side (198 wide).
        CGUIComboBox* pkCombo = Combo(rkCase.vY);
        m_pkParent->SetHeight(240);
        Items(pkCombo, {"a", "b", "c", "d", "e"});
        // Closed, the box has just its header height of 30 at its given position.
        EXPECT_EQ("20 " + ControlGfx::Num(rkCase.vY) + " 200 30", Geometry(pkCombo));
        pkCombo->Open();
        EXPECT_TRUE(pkCombo->IsOpen());
        // Opening upwards, the box moves up by 102 to y 98 and the header sits at 102 inside it.
        // Opening downwards, the box stays at 10 and the list starts at 30 + 1 = 31.
        EXPECT_EQ(rkCase.pcBox, Geometry(pkCombo)) << rkCase.vY;
        EXPECT_EQ(rkCase.pcHeader, Geometry(pkCombo->GetHeader())) << rkCase.vY;
        EXPECT_EQ(rkCase.pcList, Geometry(pkCombo->GetListBox())) << rkCase.vY;
        pkCombo->Close();
        EXPECT_FALSE(pkCombo->IsOpen());
        EXPECT_EQ("20 " + ControlGfx::Num(rkCase.vY) + " 200 30", Geometry(pkCombo)) << rkCase.vY;
        EXPECT_EQ("0 0 200 30", Geometry(pkCombo->GetHeader()));
        // Combo makes a fresh parent in each round, so the old one is deleted here.
        delete m_pkParent;
    }
}

TEST_F(ComboTest, EmptyBoxDoesNotOpenAndSelectionsOutsideTheItemsAreIgnored)
{
    CGUIComboBox* pkCombo = Combo(10);
    // With no items, Open leaves the box closed and 30 high.
    pkCombo->Open();
    EXPECT_FALSE(pkCombo->IsOpen());
    EXPECT_EQ(30.0f, pkCombo->GetHeight());
    NoteObserver kSelection;
    pkCombo->AddSelectionObserver(&kSelection);
    Items(pkCombo, {"one", "two"});
    // Indexes before the first item, just past the last (2 of 2) or far past it leave the
    // selection at -1 and send nothing.
    for (int iIndex : {-1, 2, 99})
    {
        pkCombo->SetSelection(iIndex);
        EXPECT_EQ(-1, pkCombo->GetSelection()) << iIndex;
    }
    EXPECT_EQ(0, kSelection.Count());
    pkCombo->SetSelection(1);
    EXPECT_EQ(1, pkCombo->GetSelection());
    EXPECT_EQ("two", Header(pkCombo));
    pkCombo->RemoveSelectionObserver(&kSelection);
}

TEST_F(ComboTest, OpenListIsFramedInTheFrameColour)
{
    CGUIComboBox* pkCombo = Combo(10);
    pkCombo->SetFrameBorderColor(0xFF00FF00u);
    pkCombo->SetFrameBorderWidth(2);
    Items(pkCombo, {"a", "b"});
    // While closed, nothing is filled.
    EXPECT_TRUE(Only(Draw(*pkCombo), "FilledRect").empty()) << "closed: no frame";
    pkCombo->Open();
    // The list box lies at (2, 32) of the box, 196 x 40, and the box at
    // (120, 60) of the screen.
    EXPECT_EQ((std::vector<std::string>{"Color FF00FF00", "FilledRect 120 90 320 134"}), Draw(*pkCombo));
}

TEST_F(ComboTest, SelectionReportsToTheSubjectCommandAndDataPool)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"red", "green"});
    int iRuns = 0;
    pkCombo->SetCommand(CGUICommandPtr(new CountingCmd(iRuns)));
    NoteObserver kSelection;
    NoteObserver kValues;
    pkCombo->AddSelectionObserver(&kSelection);
    pkCombo->GetDataPoolConnector()->AddObserver(&kValues);

    pkCombo->SetSelection(1);
    // Commands run only when the command handler processes its queue, so the count is checked
    // after Process.
    CGUIComponentManager::GetInstance().GetCommandHandler().Process();
    EXPECT_EQ(1, kSelection.Count());
    EXPECT_EQ(1, kSelection.LastValue().ToInt());
    EXPECT_EQ(1, iRuns);
    EXPECT_EQ(1, kValues.Count());
    // The data pool connector receives the selected item's text, not its index.
    EXPECT_EQ("green", zvtest::Utf8(kValues.LastValue().ToString()));
    EXPECT_EQ("green", Header(pkCombo));

    // A second item with the same text as the header: the subject hears of
    // it, the command and the data pool do not.
    Items(pkCombo, {"green"});
    pkCombo->SetSelection(2);
    CGUIComponentManager::GetInstance().GetCommandHandler().Process();
    EXPECT_EQ(2, kSelection.Count());
    EXPECT_EQ(1, iRuns);
    EXPECT_EQ(1, kValues.Count());
    pkCombo->RemoveSelectionObserver(&kSelection);
    pkCombo->GetDataPoolConnector()->RemoveObserver(&kValues);
}

TEST_F(ComboTest, InsertModeAddsNewTextsAsTheLastItem)
{
    CGUIComboBox* pkCombo = Combo(10);
    // In insert mode, text typed into the header and left behind is added as a new item unless an
    // item already has that text.
    pkCombo->SetInputActionType(CGUIComboBox::INPUT_INSERTED);
    Items(pkCombo, {"one", "two"}, 25);
    // A focussable object far from the box gives the focus somewhere to go, which ends the field's
    // editing.
    CGUIObject* pkOther = new CGUIObject(m_pkRoot, 700, 400, 20, 20);
    pkOther->SetFocussable(true);
    CGUIInputField* pkField = pkCombo->GetHeader()->GetInputField();
    // fnType edits the header field, sets the text and then moves the focus away, which is the
    // point where the text is taken.
    auto fnType = [&](const char* pcText) {
        Settle();
        pkField->StartEditing();
        pkField->SetText(Vok_String(pcText));
        ASSERT_TRUE(pkOther->RequestFocus());
    };
    fnType("two");
    // "two" is already an item, so nothing is added.
    EXPECT_EQ(2u, pkCombo->GetItemCount());
    fnType("three");
    ASSERT_EQ(3u, pkCombo->GetItemCount());
    EXPECT_EQ("three", zvtest::Utf8(pkCombo->GetItem(2)->GetItemText()));
    // The new item has the height of the items before it, 25, and is placed below them at 2 x 25 =
    // 50, and it becomes the selection.
    EXPECT_EQ(25.0f, pkCombo->GetItem(2)->GetHeight());
    EXPECT_EQ(50.0f, pkCombo->GetItem(2)->GetRelYPos());
    EXPECT_EQ(2, pkCombo->GetSelection());
    // Empty text adds no item.
    fnType("");
    EXPECT_EQ(3u, pkCombo->GetItemCount());
}

TEST_F(ComboTest, SearchModeSelectsTheBestMatchAndOpensUnlessTheTextIsAnItem)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"banana", "apple"});
    pkCombo->SetHeaderText("a");
    // The header text is set first and DoChar then searches on it. "ap" matches "apple", index 1,
    // and the list opens.
    pkCombo->DoChar('a', GK_NONE, 0);
    pkCombo->SetHeaderText("ap");
    pkCombo->DoChar('p', GK_NONE, 0);
    EXPECT_EQ(1, pkCombo->GetListBox()->GetSelection());
    EXPECT_TRUE(pkCombo->IsOpen());
    pkCombo->Close();
    pkCombo->SetHeaderText("banana");
    // "banana" is exactly an item's text: it is selected and the box stays closed.
    pkCombo->DoChar('a', GK_NONE, 0);
    EXPECT_EQ(0, pkCombo->GetListBox()->GetSelection());
    EXPECT_FALSE(pkCombo->IsOpen());
}

TEST_F(ComboTest, ClicksOpenCloseAndPickAnItemAndAPressOutsideCloses)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"one", "two", "three"});
    CGUIButton* pkButton = pkCombo->GetHeader()->GetButton();
    // The header button toggles the box, and a click on an item picks it and closes the box.
    Click(pkButton);
    ASSERT_TRUE(pkCombo->IsOpen());
    Click(pkCombo->GetItem(2));
    EXPECT_FALSE(pkCombo->IsOpen());
    EXPECT_EQ(2, pkCombo->GetSelection());
    EXPECT_EQ("three", Header(pkCombo));
    Click(pkButton);
    ASSERT_TRUE(pkCombo->IsOpen());
    Click(pkButton);
    EXPECT_FALSE(pkCombo->IsOpen());

    Click(pkButton);
    ASSERT_TRUE(pkCombo->IsOpen());
    // (700, 400) lies outside the box, which spans x 120 to 320 of the screen, so the press there
    // closes it.
    ClickAt(700, 400);
    EXPECT_FALSE(pkCombo->IsOpen());
}

TEST_F(ComboTest, EscapeClosesAnOpenBoxOnly)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"one"});
    // DoKeyDown answers false while closed, so escape is left to others, and true when it closes
    // an open box.
    EXPECT_FALSE(pkCombo->DoKeyDown(GK_ESCAPE, 0)) << "a closed box lets escape go on";
    pkCombo->Open();
    EXPECT_TRUE(pkCombo->DoKeyDown(GK_ESCAPE, 0));
    EXPECT_FALSE(pkCombo->IsOpen());
}

TEST_F(ComboTest, DataPoolEntryOfSeveralColumnsFillsTheList)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"old"});
    CDataPoolEntry kEntry;
    // Three columns of one row each: SetValue replaces the old item with x, y and z and shows the
    // first in the header.
    kEntry.SetQuantity(3, 1, false);
    kEntry.Set(CGUIValue("x"), 0, 0);
    kEntry.Set(CGUIValue("y"), 1, 0);
    kEntry.Set(CGUIValue("z"), 2, 0);
    EXPECT_TRUE(pkCombo->SetValue(kEntry));
    ASSERT_EQ(3u, pkCombo->GetItemCount());
    EXPECT_EQ("z", zvtest::Utf8(pkCombo->GetItem(2)->GetItemText()));
    EXPECT_EQ("x", Header(pkCombo));
    // A single value only shows its text.
    CDataPoolEntry kSingle;
    kSingle.Set(CGUIValue("solo"), 0, 0);
    // A single value only changes the header text; the three items stay.
    EXPECT_TRUE(pkCombo->SetValue(kSingle));
    EXPECT_EQ(3u, pkCombo->GetItemCount());
    EXPECT_EQ("solo", Header(pkCombo));
}

TEST_F(ComboTest, ForceVisibleLiftsTheOpenBoxIntoTheGrandparentAndBack)
{
    // The parent is only 40 high, too low for an open list, so ForceVisible has to lift the box.
    CGUICompositeObject* pkSmall = new CGUICompositeObject(m_pkRoot, 100, 50, 300, 40);
    CGUIComboBox* pkCombo = Combo(5, pkSmall);
    pkCombo->SetForceVisible(true);
    Items(pkCombo, {"a", "b", "c", "d"});
    pkCombo->Open();
    // Open, the box moves into the grandparent (the root) at its absolute position: 100 + 20 = 120
    // and 50 + 5 = 55. The first parent is remembered until the box closes.
    EXPECT_EQ(m_pkRoot, pkCombo->GetParent());
    EXPECT_EQ(pkSmall, pkCombo->GetOriginalParent());
    EXPECT_EQ(120.0f, pkCombo->GetRelXPos());
    EXPECT_EQ(55.0f, pkCombo->GetRelYPos());
    pkCombo->Close();
    // Closing returns the box to its first parent at its old relative position, 20 5.
    EXPECT_EQ(pkSmall, pkCombo->GetParent());
    EXPECT_EQ(nullptr, pkCombo->GetOriginalParent());
    EXPECT_EQ("20 5 200 30", Geometry(pkCombo));

    // A parent without a parent of its own: the box stays and closing does
    // not move it.
    CGUICompositeObject kLoose(nullptr, 0, 0, 300, 40);
    pkCombo->SetParent(&kLoose);
    pkCombo->Open();
    EXPECT_EQ(&kLoose, pkCombo->GetParent());
    pkCombo->Close();
    EXPECT_EQ(20.0f, pkCombo->GetRelXPos());
    EXPECT_EQ(&kLoose, pkCombo->GetParent());
}

TEST_F(ComboTest, RecordOfEveryVersionIsReadClosedWithItsSelection)
{
    // Versions 0 to 4, in both stream forms, must all read back closed with a header, a list box
    // and an input field.
    for (int iVersion = 0; iVersion <= 4; ++iVersion)
    {
        ForBothForms([iVersion](zvtest::StreamBuilder& rkB) { ComboRecord(rkB, iVersion, 0); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIComboBox kCombo;
                         fnRead([&kCombo] { kCombo.ReadFromStream(); });
                         ASSERT_NE(nullptr, kCombo.GetHeader()) << iVersion;
                         ASSERT_NE(nullptr, kCombo.GetListBox());
                         ASSERT_NE(nullptr, kCombo.GetHeader()->GetInputField());
                         EXPECT_EQ(CGUIComboBox::INPUT_INSERTED, kCombo.GetInputActionType());
                         EXPECT_EQ(0xFF123456u, kCombo.GetFrameBorderColor());
                         EXPECT_EQ(3.0f, kCombo.GetFrameBorderWidth());
                         // The list box is inset by the frame width of 3 on each side: x 3 and
                         // width 200 - 6 = 194.
                         EXPECT_EQ(3.0f, kCombo.GetListBox()->GetRelXPos());
                         EXPECT_EQ(194.0f, kCombo.GetListBox()->GetWidth());
                         EXPECT_FALSE(kCombo.IsOpen());
                         EXPECT_EQ(30.0f, kCombo.GetHeight());
                     });
    }
    ForBothForms([](zvtest::StreamBuilder& rkB) { ComboRecord(rkB, 5, 0); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIComboBox kCombo;
                     // Version 5 is past what the reader accepts and throws.
                     EXPECT_THROW(fnRead([&kCombo] { kCombo.ReadFromStream(); }), CGUIStreamingException);
                 });
}

TEST_F(ComboTest, WrittenBoxReadsBackWithItsItemsSelectionAndWorkingInput)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"one", "two", "three"});
    pkCombo->SetSelection(2);
    pkCombo->SetFrameBorderWidth(2);
    // The header's field keeps the selected-text colour, so it travels in the
    // header's record.
    pkCombo->SetHeaderSelectedTextColor(0xFF0A0B0Cu);
    // The colour set on the box reaches the header's label, as the comment above explains.
    EXPECT_EQ(0xFF0A0B0Cu, pkCombo->GetHeader()->GetLabel()->GetSelectionColor());
    zvtest::XmlStreamBuilder kXml;
    zvtest::BinaryStreamBuilder kBin;
    // Each form is written whole and read back as a new object of the type recorded.
    WriteHeld(kXml, *pkCombo);
    WriteHeld(kBin, *pkCombo);
    CGUIObject* apkRead[2] = {ReadHeld<CGUIStreamReaderXML>(kXml.Bytes()),
                              ReadHeld<CGUIStreamReaderBinary>(kBin.Bytes())};
    for (CGUIObject* pkRead : apkRead)
    {
        CGUIComboBox* pkCopy = dynamic_cast<CGUIComboBox*>(pkRead);
        ASSERT_NE(nullptr, pkCopy);
        // The copies are read without a parent, so one is given before positions are compared and
        // clicks are made.
        pkCopy->SetParent(m_pkParent);
        EXPECT_EQ(3u, pkCopy->GetItemCount());
        EXPECT_EQ(2, pkCopy->GetSelection());
        EXPECT_EQ("three", Header(pkCopy));
        EXPECT_EQ(0xFF0A0B0Cu, pkCopy->GetSelectedTextColor());
        EXPECT_EQ(0xFF0A0B0Cu, pkCopy->GetHeader()->GetSelectedTextColor());
        EXPECT_EQ(Geometry(pkCombo), Geometry(pkCopy));
        Click(pkCopy->GetHeader()->GetButton());
        EXPECT_TRUE(pkCopy->IsOpen());
        Click(pkCopy->GetItem(0));
        EXPECT_EQ("one", Header(pkCopy));
        // The copies read back belong to the test and are deleted here.
        delete pkCopy;
    }
}

TEST_F(ComboTest, TypedCharactersSearchAndFocusLeavingTheBoxClosesIt)
{
    CGUIComboBox* pkCombo = Combo(10);
    Items(pkCombo, {"banana", "apple"});
    CGUIObject* pkOther = new CGUIObject(m_pkRoot, 700, 400, 20, 20);
    pkOther->SetFocussable(true);
    Settle();
    pkCombo->GetHeader()->GetInputField()->StartEditing();
    // The header is emptied after editing starts, so the typed characters form the whole text.
    pkCombo->SetHeaderText(Vok_String());
    for (unsigned int uiChar : {'a', 'p'})
    {
        // Character events are sent through the handler, so they reach the field that is being
        // edited.
        CGUIKeyboardEvent kChar(ET_CHAR, uiChar, GK_NONE, 0);
        Handler().HandleEvent(&kChar);
    }
    EXPECT_EQ("ap", Header(pkCombo));
    EXPECT_EQ(1, pkCombo->GetListBox()->GetSelection());
    EXPECT_TRUE(pkCombo->IsOpen());
    ASSERT_TRUE(pkOther->RequestFocus());
    // Moving the focus away from the header's field closes the box.
    EXPECT_FALSE(pkCombo->IsOpen());
    EXPECT_EQ(pkOther, Handler().GetFocussedObject());
    // Closing settles on the best match of the typed text.
    EXPECT_EQ(1, pkCombo->GetSelection());
    EXPECT_EQ("apple", Header(pkCombo));
}
