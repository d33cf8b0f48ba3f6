/*
 * Keeps a scrollable list of CGUIListItem children inside the scroll view's container and tracks
 * which of them are selected. m_kItemList mirrors the container's items, and ForgetLostItems drops
 * entries whose items left the container before most queries. Selected indices and texts are
 * cached in two lists. These are rebuilt from the items' own flags when marked dirty, and are
 * otherwise updated in step by the selection methods, which tell observers through Notify. Clicks,
 * band drags, hover, keyboard focus and arrow keys all feed these methods, and AdjustArrangement
 * lays the items out in rows or columns.
 */
#include "GUIListBox.h"

#include <vector>

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUILayoutHelper.h"
#include "GUIListItem.h"
#include "GUIScrollBar.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GUITrace.h"
#include "GfxWrap.h"

namespace
{
const char* const kpcSource = "framework/Source/Core/Control/GUIListBox";

CGUIEventHandler& Events()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}
} // namespace

CGUIListBox::CGUIListBox() : CGUIScrollView(), m_eMode(HOR_EXT), m_bMultipleSelection(false)
{
    InitListBox();
}

CGUIListBox::CGUIListBox(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                         const float& vHeight, Mode_t eMode, bool bMultipleSelection, const ObjectHandle_t& eID)
    : CGUIScrollView(pkParent, vX, vY, vWidth, vHeight, eID), m_eMode(eMode), m_bMultipleSelection(bMultipleSelection)
{
    InitListBox();
}

CGUIListBox::~CGUIListBox()
{
}

// Shared by both constructors. Keyboard use, hover selection and the band start off, items are
// sized alike, and the clipper and container are enabled when they exist.
void CGUIListBox::InitListBox()
{
    SetXMLTag("GUIListBox");
    m_bUseKeyboard = false;
    m_vAbsXPosClickPoint = 0.0f;
    m_vAbsYPosClickPoint = 0.0f;
    m_bIndexStringListDirty = true;
    m_uiCurAccessedItem = 0;
    m_bSelectedByHighlighting = false;
    m_bUnifyItemSize = true;
    AddColorProperty(INDEX_COLOR_BACKGROUND, false,
                     CGUIControlHelper::GlobalColor(GUI_PROP_DEFAULT_FOREGROUND_COLOR), DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_DRAGGEDFRAME, false,
                     CGUIControlHelper::GlobalColor(GUI_PROP_LISTBOX_DRAGGED_FRAME_COLOR), DUMMY_PROPERTY);
    m_kSelectionFrame = CGUIRect();
    if (m_pkClipper != nullptr)
    {
        m_pkClipper->SetDisabled(false);
    }
    if (GetContainer() != nullptr)
    {
        GetContainer()->SetDisabled(false);
    }
}

// Prunes item pointers whose objects are no longer children of the container. Any loss shifts
// indices, so the cached selection is emptied and marked dirty, and the access cursor returns to
// 0.
void CGUIListBox::ForgetLostItems()
{
    CGUICompositeObject* pkContainer = GetContainer();
    bool bLost = false;
    for (ItemPtrList_t::SafeIterator kIter = m_kItemList.GetBeginSafe(); kIter.IsValid();)
    {
        // Only compared, never followed: a deleted item's pointer is stale.
        const CGUIObject* pkItem = *kIter;
        const bool bInContainer =
            (pkContainer != nullptr) && pkContainer->GetChildObjectsList().Contains(const_cast<CGUIObject*>(pkItem));
        if (bInContainer)
        {
            ++kIter;
            continue;
        }
        m_kItemList.Remove(kIter);
        bLost = true;
        // From the gap the removal leaves to the removed item's successor,
        // which may be lost as well.
        ++kIter;
    }
    if (bLost)
    {
        m_kSelIndexList.RemoveAll();
        m_kSelStringList.RemoveAll();
        m_bIndexStringListDirty = true;
        m_uiCurAccessedItem = 0;
    }
}

void CGUIListBox::RegenerateIndexStringList()
{
    ForgetLostItems();
    if (!m_bIndexStringListDirty)
    {
        return;
    }
    m_bIndexStringListDirty = false;
    m_kSelIndexList.RemoveAll();
    m_kSelStringList.RemoveAll();
    unsigned int uiIndex = 0;
    // Indices come out ascending in list order. With items 1 and 3 selected out of four, the lists
    // become {1, 3} and the two items' texts.
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter, ++uiIndex)
    {
        if ((*kIter)->IsSelected())
        {
            m_kSelIndexList.AddUniqueAtEnd(uiIndex);
            m_kSelStringList.AddAtEnd((*kIter)->GetItemText());
        }
    }
}

void CGUIListBox::Notify()
{
    m_kSelectedIndexSubject.NotifyObservers(static_cast<const CGUIObject*>(this));
}

bool CGUIListBox::AddItem(CGUIListItem* pkItem, bool bArrange)
{
    if (pkItem == nullptr)
    {
        return false;
    }
    ForgetLostItems();
    // AddObject already rearranges on success, so bArrange false still leaves the items laid out
    // once.
    if (!AddObject(pkItem))
    {
        return false;
    }
    // An item the list cannot record is not added: it leaves the container
    // again, and the caller keeps it.
    if (!m_kItemList.AddUniqueAtEnd(pkItem))
    {
        RemoveObject(pkItem);
        AdjustArrangement();
        return false;
    }
    CGUIListItem* pkFirst = nullptr;
    // Takes the selected color of the first item; for the very first item, that item is the new
    // item itself.
    if (m_kItemList.GetFirst(pkFirst) && (pkFirst != nullptr))
    {
        pkItem->SetSelectedColor(pkFirst->GetSelectedColor());
    }
    if (bArrange)
    {
        AdjustArrangement();
    }
    InvalidateArea();
    return true;
}

bool CGUIListBox::AddObject(CGUIObject* pkObject)
{
    const bool bAdded = CGUIScrollView::AddObject(pkObject);
    if (bAdded)
    {
        AdjustArrangement();
    }
    return bAdded;
}

bool CGUIListBox::AddObject(CGUIListItem* pkItem)
{
    return CGUIListBox::AddObject(static_cast<CGUIObject*>(pkItem));
}

void CGUIListBox::RemoveObject(CGUIObject* pkObject)
{
    CGUIScrollView::RemoveObject(pkObject);
}

void CGUIListBox::DeleteAllItems()
{
    ForgetLostItems();
    if (m_kItemList.IsEmpty())
    {
        return;
    }
    // Emptying the member list first means no pointer to a deleted item stays in it; the loop
    // walks a copy instead.
    ItemPtrList_t kItems(m_kItemList);
    m_kItemList.RemoveAll();
    for (ItemPtrList_t::Iterator kIter = kItems.GetBegin(); kIter.IsValid(); ++kIter)
    {
        delete *kIter;
    }
    m_kSelIndexList.RemoveAll();
    m_kSelStringList.RemoveAll();
    // Empty lists are already right for an empty box, so no rebuild is pending; observers are not
    // told.
    m_bIndexStringListDirty = false;
    m_uiCurAccessedItem = 0;
    InvalidateArea();
}

void CGUIListBox::SetItemSelectedColor(const unsigned& uiColor)
{
    ForgetLostItems();
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->SetSelectedColor(uiColor);
    }
}

unsigned int CGUIListBox::GetItemCount()
{
    ForgetLostItems();
    return m_kItemList.GetQuantity();
}

CGUIListItem* CGUIListBox::GetItem(unsigned int uiIndex)
{
    ForgetLostItems();
    ItemPtrList_t::Iterator kIter = m_kItemList.GetAt(uiIndex);
    if (!kIter.IsValid())
    {
        return nullptr;
    }
    // GetItem moves the cursor that GetNextItem steps from: GetItem(2) followed by GetNextItem
    // returns item 3 and leaves the cursor at 3.
    m_uiCurAccessedItem = uiIndex;
    return *kIter;
}

CGUIListItem* CGUIListBox::GetNextItem()
{
    ForgetLostItems();
    // After a pruning reset the cursor is 0, so this returns item 1, not item 0.
    ItemPtrList_t::Iterator kIter = m_kItemList.GetAt(m_uiCurAccessedItem + 1);
    if (!kIter.IsValid())
    {
        return nullptr;
    }
    ++m_uiCurAccessedItem;
    return *kIter;
}

bool CGUIListBox::IsObjectAnItemInList(const CGUIObject* pkObject)
{
    // Null never matches, since AddItem and RebuildItemList keep null out of the list.
    return GetItemIndexOfObject(pkObject) >= 0;
}

int CGUIListBox::GetItemIndexOfObject(const CGUIObject* pkObject)
{
    ForgetLostItems();
    int iIndex = 0;
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        if (*kIter == pkObject)
        {
            return iIndex;
        }
    }
    return -1;
}

bool CGUIListBox::SelectObject(CGUIObject* pkObject)
{
    const int iIndex = GetItemIndexOfObject(pkObject);
    if (iIndex < 0)
    {
        return false;
    }
    SetSelection(static_cast<unsigned int>(iIndex));
    return true;
}

int CGUIListBox::FindItem(const Vok_String& kText)
{
    ForgetLostItems();
    int iIndex = 0;
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        // Items without a label are skipped, and the first exact match wins.
        if (((*kIter)->GetLabel() != nullptr) && ((*kIter)->GetItemText() == kText))
        {
            return iIndex;
        }
    }
    return -1;
}

int CGUIListBox::FindItemBySubstring(const Vok_String& kText)
{
    ForgetLostItems();
    int iBest = -1;
    unsigned int uiBestPos = Vok_String::npos;
    int iIndex = 0;
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter, ++iIndex)
    {
        if ((*kIter)->GetLabel() == nullptr)
        {
            continue;
        }
        const unsigned int uiPos = (*kIter)->GetItemText().Find(kText);
        // The strict comparison keeps the earlier item when positions are equal. Position 0 cannot
        // be beaten, so the search stops there. For "ab" against "xab" and then "ab", the result
        // is 1.
        if ((uiPos != Vok_String::npos) && (uiPos < uiBestPos))
        {
            uiBestPos = uiPos;
            iBest = iIndex;
            if (uiPos == 0)
            {
                break;
            }
        }
    }
    return iBest;
}

int CGUIListBox::GetSelection()
{
    RegenerateIndexStringList();
    unsigned int uiFirst = 0;
    // The first entry is the earliest one recorded. After a sequence of clicks that is the first
    // item selected, not always the lowest index.
    return m_kSelIndexList.GetFirst(uiFirst) ? static_cast<int>(uiFirst) : -1;
}

CGUIListBox::IndexList_t CGUIListBox::GetSelectionIndexList()
{
    RegenerateIndexStringList();
    return m_kSelIndexList;
}

Vok_String CGUIListBox::GetSelectedItemStr()
{
    RegenerateIndexStringList();
    Vok_String kFirst;
    return m_kSelStringList.GetFirst(kFirst) ? kFirst : Vok_String();
}

CGUIListBox::StringList_t CGUIListBox::GetSelectedItemsStrList()
{
    RegenerateIndexStringList();
    return m_kSelStringList;
}

void CGUIListBox::RemoveText(const Vok_String& kText)
{
    m_kSelStringList.Remove(kText);
}

// No rebuild of the selection lists here: while they wait for their first
// rebuild they are empty, so releasing the selection of a read list tells
// nobody, and this change is told once. The rebuild still to come takes the
// selection from the items' flags.
void CGUIListBox::SetSelection(unsigned int uiIndex)
{
    CGUIListItem* pkItem = GetItem(uiIndex);
    if (pkItem == nullptr)
    {
        CGUITrace::Log("DEBUG: ", "CGUIListBox::SetSelection: The uiIndex is beyond the list index.\n", kpcSource,
                       Vok_String(__LINE__));
        return;
    }
    // Keyboard mode always leaves exactly this item selected. In mouse mode a multi-selection box
    // toggles the item. A single-selection box clears every flag first, so the toggle always
    // selects, and clicking the selected item keeps it selected.
    if (m_bUseKeyboard)
    {
        ReleaseAllSelection();
        pkItem->SetSelected(true);
    }
    else
    {
        if (!m_bMultipleSelection)
        {
            ReleaseAllSelection();
        }
        pkItem->SetSelected(!pkItem->IsSelected());
    }
    if (pkItem->IsSelected())
    {
        m_kSelIndexList.AddUniqueAtEnd(uiIndex);
        m_kSelStringList.AddAtEnd(pkItem->GetItemText());
    }
    else
    {
        m_kSelIndexList.Remove(uiIndex);
        if (pkItem->GetLabel() != nullptr)
        {
            RemoveText(pkItem->GetItemText());
        }
    }
    // Observers are told even when the selection did not change.
    Notify();
}

bool CGUIListBox::AddSelection(unsigned int uiIndex)
{
    // Without multi-selection this replaces the selection, yet reports false.
    if (!m_bMultipleSelection)
    {
        SetSelection(uiIndex);
        return false;
    }
    RegenerateIndexStringList();
    CGUIListItem* pkItem = GetItem(uiIndex);
    // Already selected indices are refused, which keeps a band drag from adding an item twice or
    // notifying again.
    if ((pkItem == nullptr) || m_kSelIndexList.Contains(uiIndex))
    {
        return false;
    }
    pkItem->SetSelected(true);
    m_kSelIndexList.AddAtEnd(uiIndex);
    m_kSelStringList.AddAtEnd(pkItem->GetItemText());
    Notify();
    return true;
}

void CGUIListBox::ReleaseSelection(unsigned int uiIndex)
{
    RegenerateIndexStringList();
    CGUIListItem* pkItem = GetItem(uiIndex);
    // Only an index present in the selection list is released; Remove reports whether it was
    // there.
    if ((pkItem != nullptr) && m_kSelIndexList.Remove(uiIndex))
    {
        pkItem->SetSelected(false);
        if (pkItem->GetLabel() != nullptr)
        {
            RemoveText(pkItem->GetItemText());
        }
        Notify();
    }
}

void CGUIListBox::ReleaseAllSelection()
{
    ForgetLostItems();
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        (*kIter)->SetSelected(false);
    }
    m_kSelStringList.RemoveAll();
    // Observers are told only when indices were cached, so a box whose lists await a rebuild stays
    // silent.
    if (!m_kSelIndexList.IsEmpty())
    {
        m_kSelIndexList.RemoveAll();
        Notify();
    }
}

bool CGUIListBox::RequestFocusForSelection()
{
    RegenerateIndexStringList();
    unsigned int uiLast = 0;
    bool bFound = false;
    // Walks to the last entry, the most recently added selection, and asks that item for focus.
    for (IndexList_t::Iterator kIter = m_kSelIndexList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        uiLast = *kIter;
        bFound = true;
    }
    if (!bFound)
    {
        return false;
    }
    CGUIListItem* pkItem = GetItem(uiLast);
    return (pkItem != nullptr) && pkItem->RequestFocus();
}

bool CGUIListBox::FocusAny()
{
    if (GetSelection() < 0)
    {
        return CGUICompositeObject::FocusAny();
    }
    return RequestFocusForSelection();
}

void CGUIListBox::SetWidth(const float& vWidth)
{
    if (vWidth != GetWidth())
    {
        CGUIScrollView::SetWidth(vWidth);
        AdjustArrangement();
    }
}

void CGUIListBox::SetHeight(const float& vHeight)
{
    if (vHeight != GetHeight())
    {
        CGUIScrollView::SetHeight(vHeight);
        AdjustArrangement();
    }
}

void CGUIListBox::UpdateSelection(CGUIObject* pkObject, const CGUIEvent* pkEvent)
{
    const unsigned int uiModifiers = (pkEvent != nullptr) ? pkEvent->GetModifiers() : 0u;
    const bool bCtrl = (uiModifiers & CGUIEvent::GKM_CONTROL) != 0;
    const bool bShift = (uiModifiers & CGUIEvent::GKM_SHIFT) != 0;
    // A press outside the box, or no press at all, clears the whole selection.
    if ((pkObject == nullptr) || !pkObject->IsDescendantOf(this))
    {
        ReleaseAllSelection();
        return;
    }
    const int iObject = GetItemIndexOfObject(pkObject);
    if (m_bUseKeyboard && bCtrl)
    {
        // Ctrl toggles whether the pressed item is selected; pressing a child that is not an item
        // does nothing.
        if (iObject >= 0)
        {
            RegenerateIndexStringList();
            if (m_kSelIndexList.Contains(static_cast<unsigned int>(iObject)))
            {
                ReleaseSelection(static_cast<unsigned int>(iObject));
            }
            else
            {
                AddSelection(static_cast<unsigned int>(iObject));
            }
        }
    }
    else if (m_bUseKeyboard && bShift)
    {
        const int iFirst = GetSelection();
        if ((iFirst >= 0) && (iObject >= 0))
        {
            ReleaseAllSelection();
            // Shift selects the inclusive range from the first selected index to the pressed one,
            // in either direction. With first 5 and pressed 2, it adds 5, 4, 3, 2, so 5 stays
            // first and anchors the next Shift press. Without an earlier selection nothing
            // happens. A single-selection box ends with only the pressed item, because each
            // AddSelection there replaces the one before.
            const int iStep = (iFirst <= iObject) ? 1 : -1;
            for (int i = iFirst;; i += iStep)
            {
                AddSelection(static_cast<unsigned int>(i));
                if (i == iObject)
                {
                    break;
                }
            }
        }
    }
    else
    {
        // A plain press selects through SelectObject, which ignores children that are not items.
        SelectObject(pkObject);
    }
    InvalidateArea();
}

bool CGUIListBox::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // The press point is the fixed corner of the selection band that DoDrag stretches.
    m_vAbsXPosClickPoint = vAbsX;
    m_vAbsYPosClickPoint = vAbsY;
    return true;
}

bool CGUIListBox::DoClick(const float&, const float&)
{
    UpdateSelection(Events().GetPressedObject(), Events().GetCurrentEvent());
    // A click ends any band left over from a drag.
    m_kSelectionFrame = CGUIRect();
    return false;
}

bool CGUIListBox::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    if (!m_bMultipleSelection)
    {
        return false;
    }
    if (m_pkClipper == nullptr)
    {
        CGUITrace::Log("DEBUG: ", "CGUIListBox::DoDrag: The clipper object is NULL.\n", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    CGUIObject* pkDragged = Events().GetDraggedObject();
    // Drags on or inside either scroll bar draw no band.
    if ((pkDragged != nullptr) && (((m_pkVerScrollBar != nullptr) && pkDragged->IsDescendantOf(m_pkVerScrollBar)) ||
                                   ((m_pkHorScrollBar != nullptr) && pkDragged->IsDescendantOf(m_pkHorScrollBar)) ||
                                   (pkDragged == m_pkVerScrollBar) || (pkDragged == m_pkHorScrollBar)))
    {
        return false;
    }
    // The band is normalized so that X1 <= X2 and Y1 <= Y2. A press at (50, 80) with the pointer
    // at (30, 120) gives (30, 80)-(50, 120), which is then clipped to the clipper's area.
    CGUIRect kBand((vAbsX < m_vAbsXPosClickPoint) ? vAbsX : m_vAbsXPosClickPoint,
                   (vAbsY < m_vAbsYPosClickPoint) ? vAbsY : m_vAbsYPosClickPoint,
                   (vAbsX < m_vAbsXPosClickPoint) ? m_vAbsXPosClickPoint : vAbsX,
                   (vAbsY < m_vAbsYPosClickPoint) ? m_vAbsYPosClickPoint : vAbsY);
    kBand.InterSect(m_pkClipper->GetAbsRect());
    m_kSelectionFrame = kBand;
    CGUIObject* pkUnder = CGUI::GetInstance().FindObject(vAbsX, vAbsY);
    // While the pointer is still over the object the drag began on, other than the container, the
    // band is kept but selects nothing.
    if ((pkUnder != nullptr) && (pkUnder == pkDragged) && (pkDragged != GetContainer()))
    {
        return false;
    }
    // The band selects items only in keyboard mode, and Shift or Ctrl keeps the earlier selection
    // and adds to it.
    if (m_bUseKeyboard)
    {
        const CGUIEvent* pkEvent = Events().GetCurrentEvent();
        const unsigned int uiModifiers = (pkEvent != nullptr) ? pkEvent->GetModifiers() : 0u;
        DragAndSelectItems((uiModifiers & CGUIEvent::GKM_SHIFT) != 0, (uiModifiers & CGUIEvent::GKM_CONTROL) != 0);
    }
    m_pkClipper->InvalidateArea();
    return true;
}

void CGUIListBox::DragAndSelectItems(bool bShift, bool bCtrl)
{
    ForgetLostItems();
    if (m_kItemList.IsEmpty())
    {
        return;
    }
    RegenerateIndexStringList();
    // A plain drag clears the selection, so on every move the band re-adds exactly what it covers.
    if (!bShift && !bCtrl && !m_kSelIndexList.IsEmpty())
    {
        ReleaseAllSelection();
    }
    unsigned int uiIndex = 0;
    for (ItemPtrList_t::Iterator kIter = m_kItemList.GetBegin(); kIter.IsValid(); ++kIter, ++uiIndex)
    {
        const CGUIRect kItem = (*kIter)->GetAbsRect();
        if (kItem.Overlaps(m_kSelectionFrame))
        {
            AddSelection(uiIndex);
        }
        else if (((m_eMode == VER_EXT) && (kItem.GetY1() > m_kSelectionFrame.GetY2())) ||
                 ((m_eMode == HOR_EXT) && (kItem.GetX1() > m_kSelectionFrame.GetX2())))
        {
            break;
        }
    }
}

bool CGUIListBox::DoDragEnd(const float&, const float&)
{
    m_kSelectionFrame = CGUIRect();
    // Repaints the clipper so the band painted in DoPostDraw disappears.
    if (m_pkClipper != nullptr)
    {
        m_pkClipper->InvalidateArea();
    }
    return true;
}

bool CGUIListBox::DoMouseEnter(const float&, const float&)
{
    // Hover selection works only while the cached selection holds at most one index, so moving the
    // pointer over the list cannot wipe a multi-selection.
    if (!m_bSelectedByHighlighting || (m_kSelIndexList.GetQuantity() > 1))
    {
        return false;
    }
    RegenerateIndexStringList();
    const int iIndex = GetItemIndexOfObject(Events().GetHighlightedObject());
    if (iIndex >= 0)
    {
        SetSelection(static_cast<unsigned int>(iIndex));
        RequestFocusForSelection();
    }
    RequestFocusForSelection();
    return true;
}

void CGUIListBox::GetFocus()
{
    // Focus that arrived by keyboard selects the focused object as a press would; mouse focus is
    // left to DoClick.
    if (!Events().MouseWasUsed())
    {
        UpdateSelection(Events().GetFocussedObject(), Events().GetCurrentEvent());
    }
    CGUIScrollView::GetFocus();
}

bool CGUIListBox::DoKeyDown(const GUIKeyIdentifier_t& eKey, const unsigned int&)
{
    if (!m_bUseKeyboard)
    {
        return false;
    }
    CGUIObject::FourWayFocus_t eDirection = CGUIObject::FOCUS_DOWN;
    // HOR_EXT lists move with Up and Down, the other modes with Left and Right. Any other key is
    // left unhandled.
    if ((m_eMode == HOR_EXT) && (eKey == GK_DOWN))
    {
        eDirection = CGUIObject::FOCUS_DOWN;
    }
    else if ((m_eMode == HOR_EXT) && (eKey == GK_UP))
    {
        eDirection = CGUIObject::FOCUS_UP;
    }
    else if ((m_eMode != HOR_EXT) && (eKey == GK_LEFT))
    {
        eDirection = CGUIObject::FOCUS_LEFT;
    }
    else if ((m_eMode != HOR_EXT) && (eKey == GK_RIGHT))
    {
        eDirection = CGUIObject::FOCUS_RIGHT;
    }
    else
    {
        return false;
    }
    CGUIObject* pkBefore = Events().GetFocussedObject();
    CGUI::GetInstance().FourWayFocusNext(eDirection);
    // When four-way movement leaves focus where it was, the box falls back to the next or previous
    // object in focus order: forward for Down and Right, backward otherwise.
    if ((pkBefore != nullptr) && (Events().GetFocussedObject() == pkBefore))
    {
        if ((eDirection == CGUIObject::FOCUS_DOWN) || (eDirection == CGUIObject::FOCUS_RIGHT))
        {
            pkBefore->FocusNext(nullptr, false);
        }
        else
        {
            pkBefore->FocusPrevious(nullptr, false);
        }
    }
    return true;
}

void CGUIListBox::AdjustArrangement()
{
    // Modes other than the two extension modes get no layout, only a scroll bar update.
    if ((m_eMode != VER_EXT) && (m_eMode != HOR_EXT))
    {
        AdjustScrollBars();
        return;
    }
    const bool bRows = (m_eMode == VER_EXT);
    const CGUILayoutHelper::ListAlignment_t eAlignment =
        bRows ? CGUILayoutHelper::LIST_ALIGN_HORIZONTAL : CGUILayoutHelper::LIST_ALIGN_VERTICAL;
    CGUIRect kArea(0.0f, 0.0f, GetWidth(), GetHeight());
    CGUILayoutHelper::AdjustListArrangement(GetContainer(), kArea, m_bUnifyItemSize, eAlignment);
    AdjustScrollBars();
    // If the first layout made the scroll bar across the growth direction appear, the items are
    // laid out again beside it. A 200-wide VER_EXT box with a 16-wide bar is laid out again at
    // width 184, and the bars are then adjusted to that result.
    CGUIScrollBar* pkBar = bRows ? m_pkVerScrollBar : m_pkHorScrollBar;
    if ((pkBar != nullptr) && !pkBar->IsInvisible())
    {
        if (bRows)
        {
            kArea.SetX2(kArea.GetX2() - pkBar->GetWidth());
        }
        else
        {
            kArea.SetY2(kArea.GetY2() - pkBar->GetHeight());
        }
        CGUILayoutHelper::AdjustListArrangement(GetContainer(), kArea, m_bUnifyItemSize, eAlignment);
        AdjustScrollBars();
    }
    InvalidateArea();
}

void CGUIListBox::RebuildItemList()
{
    // Rebuilds from the container's children in child order and skips objects that are not items.
    // The cache is left dirty, so the next query reads the items' own flags.
    m_kItemList.RemoveAll();
    CGUICompositeObject* pkContainer = GetContainer();
    if (pkContainer != nullptr)
    {
        for (ObjectPtrList::Iterator kIter = pkContainer->GetChildObjectsList().GetBegin(); kIter.IsValid(); ++kIter)
        {
            CGUIListItem* pkItem = dynamic_cast<CGUIListItem*>(*kIter);
            if (pkItem != nullptr)
            {
                m_kItemList.AddUniqueAtEnd(pkItem);
            }
        }
    }
    m_kSelIndexList.RemoveAll();
    m_kSelStringList.RemoveAll();
    m_bIndexStringListDirty = true;
    m_uiCurAccessedItem = 0;
}

bool CGUIListBox::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(GetColorValue(INDEX_COLOR_BACKGROUND));
    rkGfx.FilledRect(GetAbsRect());
    return CGUIObject::DoDraw();
}

bool CGUIListBox::DoPostDraw()
{
    // The band shows only in multi-selection boxes, and only while IsComprehensive holds for it;
    // DoClick and DoDragEnd reset it to an empty rectangle.
    if (m_bMultipleSelection && m_kSelectionFrame.IsComprehensive())
    {
        CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
        rkGfx.SetForegroundColor(GetColorValue(INDEX_COLOR_DRAGGEDFRAME));
        rkGfx.FilledRect(m_kSelectionFrame);
    }
    CGUIScrollView::DoPostDraw();
    return true;
}

void CGUIListBox::ReadFromStream()
{
    // Pointers are dropped before the base class reads the children, and RebuildItemList collects
    // them from the container afterwards.
    m_kItemList.RemoveAll();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(LISTBOX_CLASS_VERSION, LISTBOX_CLASS_MIN_VERSION);
    // Version 1 and older store the list box fields before the scroll view's; later versions store
    // them after it, inside comment tags.
    if (uiVersion <= 1)
    {
        SetColorProperty(INDEX_COLOR_BACKGROUND, rkReader.ReadHex("BackgroundColor"));
        SetColorProperty(INDEX_COLOR_DRAGGEDFRAME, rkReader.ReadHex("BackgroundColorOfDraggedFrame"));
        m_bMultipleSelection = rkReader.ReadBool("IsMultipleSelection");
        m_bSelectedByHighlighting = rkReader.ReadBool("SelectedByHighlighting");
        m_eMode = static_cast<Mode_t>(rkReader.ReadInt("DemonstrationMode"));
        CGUIScrollView::ReadFromStream();
    }
    else
    {
        CGUIScrollView::ReadFromStream();
        rkReader.DeleteCommentTag("GUIListBox");
        // Colors are hex in version 2 and color values from version 3 on, and the dragged-frame
        // color takes its shorter name from version 5.
        if (uiVersion == 2)
        {
            SetColorProperty(INDEX_COLOR_BACKGROUND, rkReader.ReadHex("BackgroundColor"));
            SetColorProperty(INDEX_COLOR_DRAGGEDFRAME, rkReader.ReadHex("BackgroundColorOfDraggedFrame"));
        }
        else
        {
            SetColorProperty(INDEX_COLOR_BACKGROUND, rkReader.ReadColor("BackgroundColor"));
            SetColorProperty(INDEX_COLOR_DRAGGEDFRAME,
                             rkReader.ReadColor((uiVersion >= 5) ? "DraggedFrameColor" : "BackgroundColorOfDraggedFrame"));
        }
        // Version 5 renames the flags and adds UseKeyboard, and version 4 adds only UnifyItemSize.
        // For older versions, the fields they lack keep their current values.
        if (uiVersion >= 5)
        {
            m_bUnifyItemSize = rkReader.ReadBool("UnifyItemSize");
            m_bMultipleSelection = rkReader.ReadBool("MultiSelection");
            m_bUseKeyboard = rkReader.ReadBool("UseKeyboard");
            m_bSelectedByHighlighting = rkReader.ReadBool("HoverSelection");
        }
        else
        {
            m_bMultipleSelection = rkReader.ReadBool("IsMultipleSelection");
            if (uiVersion == 4)
            {
                m_bUnifyItemSize = rkReader.ReadBool("UnifyItemSize");
            }
            m_bSelectedByHighlighting = rkReader.ReadBool("SelectedByHighlighting");
        }
        m_eMode = static_cast<Mode_t>(rkReader.ReadInt("DemonstrationMode"));
        rkReader.DeleteCommentTag("/GUIListBox");
    }
    SetXMLTag("GUIListBox");
    RebuildItemList();
    AdjustArrangement();
}

void CGUIListBox::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the layout that ReadFromStream reads for version 5 and up, in the same field order.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_LISTBOX, LISTBOX_CLASS_VERSION);
    CGUIScrollView::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIListBox");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_BACKGROUND), "BackgroundColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_DRAGGEDFRAME), "DraggedFrameColor");
    rkWriter.WriteBool(m_bUnifyItemSize, "UnifyItemSize");
    rkWriter.WriteBool(m_bMultipleSelection, "MultiSelection");
    rkWriter.WriteBool(m_bUseKeyboard, "UseKeyboard");
    rkWriter.WriteBool(m_bSelectedByHighlighting, "HoverSelection");
    rkWriter.WriteInt(m_eMode, "DemonstrationMode");
    rkWriter.WriteCommentTag("/GUIListBox");
    WriteStreamingFooter(bWriteClassID);
}
