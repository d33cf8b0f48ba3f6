// The list box and its items: selection by click with and without the
// keyboard's modifiers, what a finished drag leaves selected, the search, the
// flowing arrangement, items that leave the list behind its back, and the
// records.
#include "ControlFixture.h"

#include <algorithm>
#include <functional>

#include "BuilderWriter.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIScrollBar.h"
#include "GUIText.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

// Fixture that builds a list box of named items, clicks items with optional modifiers, and reads
// back the selected indices and texts in the list's own order.
class ListBoxTest : public ControlTest
{
protected:
    // A list of 200 x 100 at (100, 50) whose items of 50 x 20 flow in rows
    // of four, named "item 0", "item 1", ...
    CGUIListBox* List(int iItems, bool bMultiple, bool bKeyboard = false)
    {
        // 200 / 50 gives four items a row. bKeyboard is the switch the tests show enables shift
        // and control clicks and band selection. Each item is created with the list as its parent,
        // and that alone makes it one of the list's items.
        CGUIListBox* pkList =
            new CGUIListBox(m_pkRoot, 100.0f, 50.0f, 200.0f, 100.0f, CGUIListBox::VER_EXT, bMultiple);
        pkList->SetUseKeyboard(bKeyboard);
        for (int i = 0; i < iItems; ++i)
        {
            new CGUIListItem(pkList, 0.0f, 0.0f, 50.0f, 20.0f, Vok_String(("item " + std::to_string(i)).c_str()),
                             false, 0.0f, 0.0f, DUMMY_IMAGE);
        }
        Settle();
        return pkList;
    }
    // The modifiers go on both the press and the release. No command processing or Settle follows,
    // so the selection is read as the two events left it.
    void Click(CGUIListBox* pkList, unsigned int uiIndex, unsigned int uiModifiers = 0)
    {
        const CGUIListItem* pkItem = pkList->GetItem(uiIndex);
        const int iX = static_cast<int>(pkItem->GetAbsXPosCenter());
        const int iY = static_cast<int>(pkItem->GetAbsYPosCenter());
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, iX, iY, true, false, uiModifiers, 0.0f);
        Handler().HandleEvent(&kDown);
        CGUIMouseEvent kUp(ET_LBUTTONUP, iX, iY, false, false, uiModifiers, 0.0f);
        Handler().HandleEvent(&kUp);
    }
    // Keeps the list's order, which is not always ascending: 7, 6, 5, 4, 3 after a shift-click
    // from 7 to 3.
    static std::vector<unsigned int> Indices(CGUIListBox* pkList)
    {
        std::vector<unsigned int> aResult;
        const CGUIListBox::IndexList_t kList = pkList->GetSelectionIndexList();
        for (CGUIListBox::IndexList_t::Iterator kIter = kList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            aResult.push_back(*kIter);
        }
        return aResult;
    }
    static std::vector<std::string> Texts(CGUIListBox* pkList)
    {
        std::vector<std::string> aResult;
        const CGUIListBox::StringList_t kList = pkList->GetSelectedItemsStrList();
        for (CGUIListBox::StringList_t::Iterator kIter = kList.GetBegin(); kIter.IsValid(); ++kIter)
        {
            aResult.push_back(zvtest::Utf8(*kIter));
        }
        return aResult;
    }

    FixedFont m_kFont;
};

TEST_F(ListBoxTest, ItemsFlowInRowsOfTheListsWidth)
{
    CGUIListBox* pkList = List(6, false);
    ASSERT_EQ(6u, pkList->GetItemCount());
    // Item 3 is the fourth in row 0, at 3 × 50 = 150. Six items need two rows, 40 pixels, which
    // fit in 100, so the bar stays hidden.
    EXPECT_EQ(150.0f, pkList->GetItem(3)->GetRelXPos());
    EXPECT_EQ(0.0f, pkList->GetItem(3)->GetRelYPos());
    EXPECT_EQ(0.0f, pkList->GetItem(4)->GetRelXPos()) << "the fifth item starts the second row";
    EXPECT_EQ(20.0f, pkList->GetItem(4)->GetRelYPos());
    EXPECT_TRUE(pkList->GetVerticalScrollBar()->IsInvisible());
}

TEST_F(ListBoxTest, OverflowShowsTheBarAndFlowsIntoTheWidthBesideIt)
{
    // At four a row, 24 items need six rows, 120 pixels, which is more than 100, so the bar
    // appears.
    CGUIListBox* pkList = List(24, false);
    EXPECT_FALSE(pkList->GetVerticalScrollBar()->IsInvisible());
    // 180 pixels beside the bar hold three items a row.
    EXPECT_EQ(0.0f, pkList->GetItem(3)->GetRelXPos());
    // Three a row puts item 3 at the start of row 1. 24 / 3 = 8 rows of 20 make 160 pixels, so the
    // bar's range ends at 160 − 100 = 60.
    EXPECT_EQ(20.0f, pkList->GetItem(3)->GetRelYPos());
    EXPECT_EQ(160.0f - 100.0f, pkList->GetVerticalScrollBar()->GetRange().GetMaxValue());
}

TEST_F(ListBoxTest, SingleSelectionKeepsTheLastClickedItem)
{
    CGUIListBox* pkList = List(8, false);
    // With nothing selected the index is −1 and the text is empty.
    EXPECT_EQ(-1, pkList->GetSelection());
    EXPECT_EQ("", zvtest::Utf8(pkList->GetSelectedItemStr()));
    NoteObserver kSelection;
    pkList->AddSelectionObserver(&kSelection);
    Click(pkList, 2);
    Click(pkList, 5);
    EXPECT_EQ((std::vector<unsigned int>{5}), Indices(pkList));
    EXPECT_FALSE(pkList->GetItem(2)->IsSelected());
    Click(pkList, 5);
    EXPECT_EQ((std::vector<unsigned int>{5}), Indices(pkList)) << "a click always selects";
    EXPECT_EQ("item 5", zvtest::Utf8(pkList->GetSelectedItemStr()));
    // Three clicks, so at least three notices. Clicking the selected item again still notifies at
    // least once.
    EXPECT_LE(3, kSelection.Count());
    pkList->RemoveSelectionObserver(&kSelection);
}

TEST_F(ListBoxTest, MultipleSelectionWithoutKeyboardToggles)
{
    // Without the keyboard every click toggles its item, so clicking both items twice leaves
    // nothing selected.
    CGUIListBox* pkList = List(8, true);
    Click(pkList, 1);
    Click(pkList, 6);
    EXPECT_EQ((std::vector<unsigned int>{1, 6}), Indices(pkList));
    Click(pkList, 1);
    Click(pkList, 6);
    EXPECT_EQ(-1, pkList->GetSelection());
    EXPECT_EQ(Lines{}, Texts(pkList));
}

TEST_F(ListBoxTest, ShiftAndControlClicksWithTheKeyboard)
{
    CGUIListBox* pkList = List(8, true, true);
    Click(pkList, 7);
    // Shift selects from the last clicked item to this one, listed from that anchor downwards.
    // Control then takes item 5 out of the middle of the range.
    Click(pkList, 3, CGUIEvent::GKM_SHIFT);
    EXPECT_EQ((std::vector<unsigned int>{7, 6, 5, 4, 3}), Indices(pkList));
    EXPECT_EQ((Lines{"item 7", "item 6", "item 5", "item 4", "item 3"}), Texts(pkList));
    Click(pkList, 5, CGUIEvent::GKM_CONTROL);
    EXPECT_EQ((std::vector<unsigned int>{7, 6, 4, 3}), Indices(pkList));
    EXPECT_EQ((Lines{"item 7", "item 6", "item 4", "item 3"}), Texts(pkList));
    EXPECT_FALSE(pkList->GetItem(5)->IsSelected());
}

// An object or an item added as an object goes into the container and the
// list is arranged again: it takes the next place of the flow.
TEST_F(ListBoxTest, AddedObjectsJoinTheFlowOfTheContainer)
{
    // The two overloads of AddObject: a cast to CGUIObject* picks one, and the member-pointer type
    // bool (CGUIListBox::*)(CGUIListItem*) picks the other.
    struct Case
    {
        const char* pcName;
        std::function<bool(CGUIListBox*, CGUIListItem*)> fnAdd;
    };
    const Case akCases[] = {
        {"as an object", [](CGUIListBox* pkList, CGUIListItem* pkItem) {
             return pkList->AddObject(static_cast<CGUIObject*>(pkItem));
         }},
        {"as a list item", [](CGUIListBox* pkList, CGUIListItem* pkItem) {
             bool (CGUIListBox::*pfnAdd)(CGUIListItem*) = &CGUIListBox::AddObject;
             return (pkList->*pfnAdd)(pkItem);
         }},
    };
    for (const Case& rkCase : akCases)
    {
        CGUIListBox* pkList = List(4, false);
        // The item starts unparented at (30, 30). After it is added, its position comes from the
        // list's flow, not from its constructor.
        CGUIListItem* pkItem = new CGUIListItem(nullptr, 30.0f, 30.0f, 50.0f, 20.0f, "added", false, 0.0f, 0.0f,
                                                DUMMY_IMAGE);
        EXPECT_TRUE(rkCase.fnAdd(pkList, pkItem)) << rkCase.pcName;
        EXPECT_EQ(pkList->GetContainer(), pkItem->GetParent()) << rkCase.pcName;
        EXPECT_EQ(0.0f, pkItem->GetRelXPos()) << rkCase.pcName << ": the fifth place starts the second row";
        EXPECT_EQ(20.0f, pkItem->GetRelYPos()) << rkCase.pcName;
        delete pkList;
    }
}

// The selected colour given to the list reaches every item, and an item
// added later takes it from the first one.
TEST_F(ListBoxTest, ItemSelectedColourReachesEveryItem)
{
    CGUIListBox* pkList = List(3, false);
    // The colour is set while three items exist. The fourth, created afterwards, must take it too.
    pkList->SetItemSelectedColor(0xFF123456u);
    new CGUIListItem(pkList, 0.0f, 0.0f, 50.0f, 20.0f, "item 3", false, 0.0f, 0.0f, DUMMY_IMAGE);
    ASSERT_EQ(4u, pkList->GetItemCount());
    for (unsigned int i = 0; i < pkList->GetItemCount(); ++i)
    {
        EXPECT_EQ(0xFF123456u, pkList->GetItem(i)->GetSelectedColor()) << "item " << i;
    }
    pkList->SetSelection(2);
    // Once the item is selected, its drawing uses the selected colour.
    EXPECT_EQ(Lines{"Color FF123456"}, Only(Draw(*pkList->GetItem(2)), "Color FF123456"));
}

TEST_F(ListBoxTest, SearchForTextsAndParts)
{
    struct Case
    {
        std::vector<std::string> aTexts;
        std::string kFind;
        int iSubstring;
    };
    // FindItemBySubstring: "abx" at 1 wins over "xab" at 0, so a text starting with the search
    // beats an earlier one that only contains it. With no such start, the first text containing it
    // is taken (0). With no match the result is −1.
    for (const Case& rkCase : {Case{{"xab", "abx", "xxab"}, "ab", 1}, Case{{"xab", "xxab"}, "ab", 0},
                               Case{{"one", "two"}, "three", -1}})
    {
        CGUIListBox* pkList = List(0, false);
        for (const std::string& rkText : rkCase.aTexts)
        {
            new CGUIListItem(pkList, 0.0f, 0.0f, 50.0f, 20.0f, Vok_String(rkText.c_str()), false, 0.0f, 0.0f,
                             DUMMY_IMAGE);
        }
        // FindItem is checked with the last text, which must be found at the last index.
        EXPECT_EQ(rkCase.iSubstring, pkList->FindItemBySubstring(Vok_String(rkCase.kFind.c_str()))) << rkCase.kFind;
        EXPECT_EQ(static_cast<int>(rkCase.aTexts.size()) - 1,
                  pkList->FindItem(Vok_String(rkCase.aTexts.back().c_str())));
        delete pkList;
    }
}

TEST_F(ListBoxTest, ItemsLeavingBehindTheListsBackLeaveItsLists)
{
    // Multiple selection without the keyboard, so each SetSelection adds an item.
    CGUIListBox* pkList = List(6, true);
    pkList->SetSelection(1);
    pkList->SetSelection(4);
    pkList->SetSelection(5);
    EXPECT_EQ((std::vector<unsigned int>{1, 4, 5}), Indices(pkList));

    // Deleted directly and removed from the container directly.
    delete pkList->GetItem(4);
    // Item 4 was deleted outright and item 0 is only removed from the container. The remaining
    // items 1, 2, 3 and 5 move to 0 to 3.
    CGUIListItem* pkRemoved = pkList->GetItem(0);
    pkList->GetContainer()->RemoveObject(pkRemoved);
    EXPECT_EQ(4u, pkList->GetItemCount());
    EXPECT_EQ((std::vector<unsigned int>{0, 3}), Indices(pkList)) << "items 1 and 5 are now at 0 and 3";
    EXPECT_EQ((Lines{"item 1", "item 5"}), Texts(pkList));
    // The removed item is no longer owned by the list, so the test deletes it itself.
    EXPECT_EQ(-1, pkList->GetItemIndexOfObject(pkRemoved));
    pkList->ReleaseAllSelection();
    pkList->SetSelection(3);
    EXPECT_EQ("item 5", zvtest::Utf8(pkList->GetSelectedItemStr()));
    delete pkRemoved;
    pkList->DeleteAllItems();
    EXPECT_EQ(0u, pkList->GetItemCount());
}

// Several items gone before the list is asked again, neighbours among them,
// all leave its lists at once: none is followed afterwards.
TEST_F(ListBoxTest, SeveralItemsLeavingBeforeTheListIsAskedAllLeaveItsLists)
{
    // Items 1, 3 and 4 are selected. Item 3 is then deleted along with its neighbour 2, and item 5
    // is removed.
    CGUIListBox* pkList = List(6, true);
    pkList->SetSelection(1);
    pkList->SetSelection(3);
    pkList->SetSelection(4);
    CGUIListItem* apItems[6];
    for (unsigned int i = 0; i < 6; ++i)
    {
        apItems[i] = pkList->GetItem(i);
    }
    delete apItems[2];
    delete apItems[3];
    pkList->GetContainer()->RemoveObject(apItems[5]);
    EXPECT_EQ(3u, pkList->GetItemCount());
    // Remaining items 0, 1 and 4 sit at 0, 1 and 2. The deleted selected item 3 is gone from the
    // selection and the others are renumbered.
    EXPECT_EQ((std::vector<unsigned int>{1, 2}), Indices(pkList)) << "items 1 and 4 are now at 1 and 2";
    EXPECT_EQ((Lines{"item 1", "item 4"}), Texts(pkList));
    EXPECT_EQ(-1, pkList->GetItemIndexOfObject(apItems[5]));
    delete apItems[5];
}

TEST_F(ListBoxTest, BandWithoutKeyboardIsDrawnButSelectsNothing)
{
    CGUIListBox* pkList = List(8, true);
    pkList->SetDraggedFrameBgColor(0x80FF0000u);
    // The press begins at list-relative (10, 5), and the moves end at (230, 85), beyond the list's
    // right edge.
    CGUIMouseEvent kDown(ET_LBUTTONDOWN, 110, 55, true, false, 0, 0.0f);
    Handler().HandleEvent(&kDown);
    for (int iX : {180, 230})
    {
        CGUIMouseEvent kMove(ET_MOUSEMOVE, iX, 85, true, false, 0, 0.0f);
        Handler().HandleEvent(&kMove);
    }
    EXPECT_EQ(-1, pkList->GetSelection());
    // The band is filled after the items, in the dragged-frame colour.
    Draw(*pkList);
    // The band is drawn by DoPostDraw, from the press point to the last move in absolute
    // coordinates. Without the keyboard it selects nothing.
    pkList->DoPostDraw();
    const Lines kPost = Only(m_pkGfx->Calls(), "FilledRect");
    EXPECT_EQ((Lines{"FilledRect 110 55 230 85"}), kPost);
    CGUIMouseEvent kUp(ET_LBUTTONUP, 230, 85, false, false, 0, 0.0f);
    Handler().HandleEvent(&kUp);
    // After the release the selection frame is no longer comprehensive, which the tests use as the
    // sign that the band has ended.
    EXPECT_FALSE(pkList->GetSelectionFrame().IsComprehensive());
}

TEST_F(ListBoxTest, WrittenListReadsBackWithItsItems)
{
    CGUIListBox* pkList = List(5, true, true);
    pkList->SetSelection(3);
    pkList->SetBgColor(0xFF445566u);
    // The same written list is read back once in each form.
    ForBothForms([pkList](zvtest::StreamBuilder& rkB) { zvtest::BuilderWriter kWriter(rkB); pkList->WriteToStream(false); },
                 [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIListBox* pkRead = new CGUIListBox();
                     // The list being read is added to the root first, so it has a parent while it
                     // is read and drawn.
                     m_pkRoot->AddObject(pkRead);
                     fnRead([pkRead] { pkRead->ReadFromStream(); });
                     ASSERT_EQ(5u, pkRead->GetItemCount());
                     EXPECT_TRUE(pkRead->IsMultipleSelection());
                     EXPECT_EQ(CGUIListBox::VER_EXT, pkRead->GetMode());
                     EXPECT_EQ((std::vector<unsigned int>{3}), Indices(pkRead));
                     EXPECT_EQ("item 3", zvtest::Utf8(pkRead->GetSelectedItemStr()));
                     // The background is drawn as a rectangle over the list's own area, from (100,
                     // 50) to (100 + 200, 50 + 100).
                     EXPECT_EQ((Lines{"Color FF445566", "FilledRect 100 50 300 150"}), Draw(*pkRead));
                     delete pkRead;
                 });
}

// A list read with item 0 selected: the first selection, of another item or
// of that one, is one change and tells the observers once.
TEST_F(ListBoxTest, FirstSelectionAfterAReadWithAPreselectedItemNotifiesOnce)
{
    CGUIListBox* pkSource = List(4, false);
    // Item 0 is selected through the item itself, not through the list, so only the written record
    // tells the read list about it.
    pkSource->GetItem(0)->SetSelected(true);
    for (unsigned int uiIndex : {2u, 0u})
    {
        SCOPED_TRACE(uiIndex);
        ForBothForms(
            [pkSource](zvtest::StreamBuilder& rkB) {
                zvtest::BuilderWriter kWriter(rkB);
                pkSource->WriteToStream(false);
            },
            [this, uiIndex](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIListBox* pkRead = new CGUIListBox();
                m_pkRoot->AddObject(pkRead);
                fnRead([pkRead] { pkRead->ReadFromStream(); });
                NoteObserver kSelection;
                pkRead->AddSelectionObserver(&kSelection);
                // Whether the new index is 2 or the preselected 0, exactly one notice arrives.
                // With 2, item 0 ends up deselected; with 0, it stays selected.
                pkRead->SetSelection(uiIndex);
                EXPECT_EQ(1, kSelection.Count());
                pkRead->RemoveSelectionObserver(&kSelection);
                EXPECT_EQ((std::vector<unsigned int>{uiIndex}), Indices(pkRead));
                EXPECT_EQ(uiIndex == 0, pkRead->GetItem(0)->IsSelected());
                delete pkRead;
            });
    }
}

TEST_F(ListBoxTest, OldListBoxVersionsReadTheirFields)
{
    CGUIListBox* pkList = List(2, false);
    for (int iVersion = 0; iVersion <= 4; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [pkList, iVersion](zvtest::StreamBuilder& rkB) {
                // Versions 0 and 1 write the list box fields with no tag, ahead of the scroll-view
                // part. Version 2 writes them after it in hex, version 3 and later as colours, and
                // only version 4 adds UnifyItemSize.
                zvtest::BuilderWriter kWriter(rkB);
                rkB.ClassVersion(iVersion);
                if (iVersion <= 1)
                {
                    rkB.Hex("BackgroundColor", 0xFF010203u).Hex("BackgroundColorOfDraggedFrame", 0xFF040506u);
                    rkB.Bool("IsMultipleSelection", true).Bool("SelectedByHighlighting", true);
                    rkB.Int("DemonstrationMode", 1);
                    pkList->CGUIScrollView::WriteToStream(false);
                    return;
                }
                pkList->CGUIScrollView::WriteToStream(false);
                rkB.CommentTag("GUIListBox");
                if (iVersion == 2)
                {
                    rkB.Hex("BackgroundColor", 0xFF010203u).Hex("BackgroundColorOfDraggedFrame", 0xFF040506u);
                }
                else
                {
                    rkB.Color("BackgroundColor", 0xFF010203u).Color("BackgroundColorOfDraggedFrame", 0xFF040506u);
                }
                rkB.Bool("IsMultipleSelection", true);
                if (iVersion == 4)
                {
                    rkB.Bool("UnifyItemSize", false);
                }
                rkB.Bool("SelectedByHighlighting", true).Int("DemonstrationMode", 1);
                rkB.CommentTag("/GUIListBox");
            },
            [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                // Every version must read multiple selection, HOR_EXT mode and the two items from
                // the scroll-view part, and must draw only the background colour.
                CGUIListBox* pkRead = new CGUIListBox();
                m_pkRoot->AddObject(pkRead);
                fnRead([pkRead] { pkRead->ReadFromStream(); });
                EXPECT_TRUE(pkRead->IsMultipleSelection());
                EXPECT_EQ(CGUIListBox::HOR_EXT, pkRead->GetMode());
                EXPECT_EQ(2u, pkRead->GetItemCount());
                EXPECT_EQ(Lines{"Color FF010203"}, Only(Draw(*pkRead), "Color"));
                delete pkRead;
            });
    }
}

TEST_F(ListBoxTest, ListItemVersionsAndDrawing)
{
    // Icon offsets 3 and 4 match the RelXPosIcon and RelYPosIcon written below.
    CGUIListItem* pkSource = new CGUIListItem(nullptr, 0.0f, 0.0f, 50.0f, 20.0f, "abc", false, 3.0f, 4.0f, DUMMY_IMAGE);
    for (int iVersion = 0; iVersion <= 3; ++iVersion)
    {
        SCOPED_TRACE(iVersion);
        ForBothForms(
            [pkSource, iVersion](zvtest::StreamBuilder& rkB) {
                zvtest::BuilderWriter kWriter(rkB);
                rkB.ClassVersion(iVersion);
                // The item's own fields are shared by every version. Only the form of
                // SelectedColor changes, to a colour in version 3.
                auto fnOwn = [&rkB, iVersion] {
                    rkB.Bool("Selected", true);
                    if (iVersion == 3)
                    {
                        rkB.Color("SelectedColor", 0xFF0000FFu);
                    }
                    else
                    {
                        rkB.Hex("SelectedColor", 0xFF0000FFu);
                    }
                    rkB.Float("RelXPosIcon", 3).Float("RelYPosIcon", 4).Int("IconSelected", 0).Int("IconNormal", 0);
                };
                // Versions 0 and 1 put the own fields before the text-field part with no tag.
                // Later versions put them after it, inside the GUIListItem tag.
                if (iVersion <= 1)
                {
                    fnOwn();
                    pkSource->CGUITextField::WriteToStream(false);
                    return;
                }
                pkSource->CGUITextField::WriteToStream(false);
                rkB.CommentTag("GUIListItem");
                fnOwn();
                rkB.CommentTag("/GUIListItem");
            },
            [this](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIListItem* pkRead = new CGUIListItem();
                fnRead([pkRead] { pkRead->ReadFromStream(); });
                EXPECT_TRUE(pkRead->IsSelected());
                EXPECT_EQ(0xFF0000FFu, pkRead->GetSelectedColor());
                EXPECT_EQ("abc", zvtest::Utf8(pkRead->GetItemText()));
                m_pkRoot->AddObject(pkRead);
                // A selected item draws the selected colour, yet the background set here is kept
                // and read back unchanged. The filter "Color FF0000" matches the selected colour
                // but not the background.
                pkRead->SetBackgroundColor(0xFF00FF00u);
                EXPECT_EQ(Lines{"Color FF0000FF"}, Only(Draw(*pkRead), "Color FF0000")) << "selected colour";
                EXPECT_EQ(0xFF00FF00u, pkRead->GetBackgroundColor()) << "the own colour comes back";
                delete pkRead;
            });
    }
    delete pkSource;
}

// A finger dragged over the items and lifted. In a single-selection list no
// band is drawn and the drag selects nothing: the selection stays where it
// was, the press has focussed the item it began on and the pointer leaves the
// item it ended on highlighted (both draw their text in the highlighted
// colour). With multiple selection and the keyboard the band selects the
// items it overlapped at the last move; the release ends the band and keeps
// that selection.
TEST_F(ListBoxTest, AFinishedDragLeavesTheSelectionOfItsRules)
{
    // aSelected is the expected selection after the drag: the earlier {2} for a single selection,
    // and the band's items for multiple selection with the keyboard.
    struct Case
    {
        bool bMultiple;
        std::vector<unsigned int> aSelected;
    };
    for (const Case& rkCase : {Case{false, {2}}, Case{true, {0, 1, 2, 4, 5, 6}}})
    {
        SCOPED_TRACE(rkCase.bMultiple ? "band" : "single selection");
        CGUIListBox* pkList = List(8, rkCase.bMultiple, rkCase.bMultiple);
        pkList->SetSelection(2);
        // From item 0 (row 0) over item 5 to item 6 (row 1), 100 pixels.
        const std::vector<std::pair<int, int>> akPath = {{125, 60}, {125, 75}, {175, 80}, {225, 85}};
        // Worked path: the press is at list-relative (25, 10), inside item 0, and the last move is
        // at (125, 35), row 1 column 2, which is item 6. The band spans columns 0 to 2 of rows 0
        // and 1, so items 0, 1, 2, 4, 5 and 6.
        CGUIMouseEvent kDown(ET_LBUTTONDOWN, akPath.front().first, akPath.front().second, true, false, 0, 0.0f);
        Handler().HandleEvent(&kDown);
        for (size_t i = 1; i < akPath.size(); ++i)
        {
            CGUIMouseEvent kMove(ET_MOUSEMOVE, akPath[i].first, akPath[i].second, true, false, 0, 0.0f);
            Handler().HandleEvent(&kMove);
        }
        CGUIMouseEvent kUp(ET_LBUTTONUP, akPath.back().first, akPath.back().second, false, false, 0, 0.0f);
        Handler().HandleEvent(&kUp);

        // The single-selection list still holds only item 2. The band's release keeps what the
        // last move selected.
        EXPECT_EQ(rkCase.aSelected, Indices(pkList));
        for (unsigned int i = 0; i < pkList->GetItemCount(); ++i)
        {
            const bool bListed = std::find(rkCase.aSelected.begin(), rkCase.aSelected.end(), i) !=
                                 rkCase.aSelected.end();
            EXPECT_EQ(bListed, pkList->GetItem(i)->IsSelected()) << "item " << i;
        }
        EXPECT_FALSE(pkList->GetSelectionFrame().IsComprehensive()) << "the band ends with the drag";
        // Focus stays on the item where the press began, the lifted finger leaves item 6
        // highlighted, and no object stays pressed.
        EXPECT_EQ(pkList->GetItem(0), Handler().GetFocussedObject()) << "the item the press began on";
        EXPECT_EQ(pkList->GetItem(6), Handler().GetHighlightedObject()) << "the item under the lifted finger";
        EXPECT_EQ(nullptr, Handler().GetPressedObject());
        delete pkList;
    }
}

} // namespace
