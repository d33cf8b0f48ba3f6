/*
 * A drop-down box made of two children: a header (child 0) that holds the text, an optional input
 * field and a button, and a list box (child 1) that stays hidden while the box is closed. Open
 * sizes the list to its items, lets DetermineListDirection fold it below or above the header,
 * shows it and may lift the box to its grandparent. Close reverses those moves and matches the
 * selection to the header text. SetSelection is the only path that changes m_iSelectionIndex and
 * notifies observers. The header's input started and finished notifications toggle m_bEditing, and
 * in insert mode a finished edit appends a new item. The stream record holds the box's own fields
 * around the composite's children, and after reading, the box binds the header and list again by
 * child position.
 */
#include "GUIComboBox.h"

#include <new>

#include "DataPoolEntry.h"
#include "GUIButton.h"
#include "GUIComboBoxHeader.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIDataPool.h"
#include "GUIEditableText.h"
#include "GUIEvent.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIInputField.h"
#include "GUIJoinedChild.h"
#include "GUILayoutHelper.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIScrollBar.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GUITrace.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// Source name passed to every trace message this class logs.
const char* const kpcSource = "Source/Core/Control/GUIComboBox";

// Shortcut to the shared event handler, which supplies the focussed and pressed objects.
CGUIEventHandler& Events()
{
    return CGUIComponentManager::GetInstance().GetEventHandler();
}

// Clamps a derived size at zero. For example, width 1 with border 1 gives 1 - 2 = -1, which
// becomes 0. A NaN fails the comparison and also gives 0.
float Max0(float vValue)
{
    return (vValue > 0.0f) ? vValue : 0.0f;
}
} // namespace

CGUIComboBox::CGUIComboBox()
    : CGUICompositeObject(),
      CGUIColorPropertyObserver(),
      m_pkHeader(nullptr),
      m_pkListBox(nullptr),
      m_pkCommand(),
      m_kPrevSelectedStr(),
      m_eInputActionType(INPUT_SEARCHED),
      m_bEditing(false),
      m_kSelectedIndexSubject(),
      m_vFrameBorderWidth(1.0f),
      m_pkOriginalParent(),
      m_bForceVisible(false),
      m_iSelectionIndex(-1)
{
    // Init reads m_vFrameBorderWidth, so it must run after the initialiser list has set the border
    // to 1. It builds the header with a button width of zero.
    Init(0.0f);
    SetXMLTag("GUIComboBox");
}

CGUIComboBox::~CGUIComboBox()
{
    // Unregisters from the header so that the header does not notify a box that is being
    // destroyed.
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->RemoveInputStartedObserver(this);
        m_pkHeader->RemoveInputFinishedObserver(this);
    }
    m_pkCommand = CGUICommandPtr();
}

// Creates the header at the origin over the full width, and the list inset by the border on the
// left, right and top. For a box 100 wide and 20 high with border 1, the list sits at (1, 21) with
// width 98 and height 0.
void CGUIComboBox::Init(const float& vHeaderButtonWidth)
{
    AddColorProperty(INDEX_FRAME_COLOR, false, CGUIControlHelper::GlobalColor(GUI_PROP_DEFAULT_BACKGROUND_COLOR),
                     DUMMY_PROPERTY);
    const float B = m_vFrameBorderWidth;
    // Both parts, observed, or neither: what cannot be made takes what was
    // made here with it, and the box throws.
    CGUIComboBoxHeader* pkHeader =
        HeldChild(new (std::nothrow) CGUIComboBoxHeader(this, 0.0f, 0.0f, GetWidth(), GetHeight(), Vok_String(),
                                                        vHeaderButtonWidth, NO_HANDLE),
                  this);
    // Declared outside the try block so that the list survives into the setup below.
    CGUIListBox* pkListBox = nullptr;
    try
    {
        m_pkHeader = pkHeader;
        if (!ObserveHeader())
        {
            throw CGUIException();
        }
        pkListBox = HeldChild(new (std::nothrow) CGUIListBox(this, B, GetHeight() + B, Max0(GetWidth() - 2.0f * B),
                                                             0.0f, CGUIListBox::VER_EXT, false, NO_HANDLE),
                              this);
    }
    catch (...)
    {
        // Cleared before the delete so that no member is left pointing at the freed header.
        m_pkHeader = nullptr;
        delete pkHeader;
        throw;
    }
    m_pkListBox = pkListBox;
    // The list's vertical bar shows no arrow buttons, and its slider is resized to suit that.
    CGUIScrollBar* pkBar = m_pkListBox->GetVerticalScrollBar();
    if (pkBar != nullptr)
    {
        pkBar->HideButtons(true);
        pkBar->AdaptSliderSize();
    }
    // The highlight drives the list's selection and the list takes keys. The list starts
    // invisible, so a new box is closed.
    m_pkListBox->SetSelectedByHighlighting(true);
    m_pkListBox->SetStopFocus(true);
    m_pkListBox->SetUseKeyboard(true);
    m_pkListBox->SetInvisible(true);
    m_pkListBox->SetHorizontalScrollbarPolicy(CGUIScrollView::NEVER_VISIBLE);
}

// Returns true when there is no header, or when the header has no input field and there is nothing
// to observe. Otherwise success means the subject list grew by exactly two: with 3 subjects
// before, there must be 5 after.
bool CGUIComboBox::ObserveHeader()
{
    if (m_pkHeader == nullptr)
    {
        return true;
    }
    // Each registration held adds the field's subject to the box's list.
    const Vok_UInt uiSubjects = GetSubjectList().GetQuantity();
    m_pkHeader->AddInputStartedObserver(this);
    m_pkHeader->AddInputFinishedObserver(this);
    return (m_pkHeader->GetInputField() == nullptr) || (GetSubjectList().GetQuantity() == uiSubjects + 2);
}

// A null caller makes this a silent check; a named caller gets an error trace when a part is
// missing.
bool CGUIComboBox::HasParts(const char* pcCaller) const
{
    if ((m_pkHeader != nullptr) && (m_pkListBox != nullptr))
    {
        return true;
    }
    if (pcCaller != nullptr)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUIComboBox::") + pcCaller + ": The header or the list is not constructed.\n",
                       kpcSource, Vok_String(__LINE__));
    }
    return false;
}

// The box counts as open exactly while its list is visible.
bool CGUIComboBox::IsOpen() const
{
    if (m_pkListBox == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIComboBox::IsOpen: The list is not constructed.\n", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    return !m_pkListBox->IsInvisible();
}

// Non-null only between an Open that moved the box up to its grandparent and the Close that moves
// it back.
CGUICompositeObject* CGUIComboBox::GetOriginalParent() const
{
    return static_cast<CGUICompositeObject*>(m_pkOriginalParent.get());
}

// ---------------------------------------------------------------------------
// Items

bool CGUIComboBox::AddItem(CGUIListItem* pkItem, bool bIsAutoAdjustArrange)
{
    // On failure, the caller keeps ownership of the item. The text overload deletes the item
    // itself when this returns false.
    if (pkItem == nullptr)
    {
        return false;
    }
    if (!HasParts("AddItem"))
    {
        return false;
    }
    // Items fill the list's width from its left edge, so items of every origin line up.
    pkItem->SetRelXPos(0.0f);
    pkItem->SetWidth(m_pkListBox->GetWidth());
    const bool bAdded = m_pkListBox->AddItem(pkItem, bIsAutoAdjustArrange);
    // The box is resized only when the list was asked to rearrange; otherwise its height waits for
    // a later adjustment.
    if (bAdded && bIsAutoAdjustArrange)
    {
        AdjustComboBox();
    }
    return bAdded;
}

// Builds an item as tall as the header's input field, copies that field's label so the entry looks
// like the header text, and then adds it through the pointer overload. Without an input field,
// nothing is added.
bool CGUIComboBox::AddItem(const Vok_String& kText, bool bIsAutoAdjustArrange)
{
    if (!HasParts("AddItem"))
    {
        return false;
    }
    CGUIInputField* pkField = m_pkHeader->GetInputField();
    if (pkField == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CGUIComboBox::AddItem: The header or the list is not constructed.\n", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    // An item or a text the heap cannot hold is not added, as an item the
    // list does not take.
    CGUIListItem* pkItem = nullptr;
    try
    {
        pkItem = new (std::nothrow) CGUIListItem();
        if (pkItem == nullptr)
        {
            return false;
        }
        pkItem->SetHeight(pkField->GetHeight());
        pkItem->SetWidth(m_pkListBox->GetWidth());
        if (pkField->GetLabel() != nullptr)
        {
            // The copy belongs to the new item and is cut to the item's width. The header's own
            // label is left untouched.
            CGUIText* pkText = new (std::nothrow) CGUIText(*static_cast<const CGUIText*>(pkField->GetLabel()));
            if (pkText == nullptr)
            {
                delete pkItem;
                return false;
            }
            pkText->SetContainingObject(pkItem);
            pkText->SetTextWidth(pkItem->GetWidth());
            pkText->SetRelXPos(0.0f);
            pkItem->SetText(pkText);
        }
        pkItem->SetLabel(kText);
    }
    catch (const CGUIException&)
    {
        delete pkItem;
        return false;
    }
    // The pointer overload leaves a rejected item with its caller, which here is this method, so
    // the item is freed.
    if (!AddItem(pkItem, bIsAutoAdjustArrange))
    {
        delete pkItem;
        return false;
    }
    return true;
}

void CGUIComboBox::Reset()
{
    // Cleared first so that no stale index survives the deleted items.
    m_iSelectionIndex = -1;
    if (m_pkListBox != nullptr)
    {
        m_pkListBox->DeleteAllItems();
    }
    SetHeaderText(Vok_String());
    // Once emptied, any later selection whose text is not empty counts as a change and fires the
    // command and value observers.
    m_kPrevSelectedStr.Empty();
    AdjustComboBox();
}

// Only items present now take the colour; items added later keep their own.
void CGUIComboBox::SetItemSelectedColor(const unsigned& uiColor)
{
    for (unsigned i = 0; i < GetItemCount(); ++i)
    {
        GetItem(i)->SetSelectedColor(uiColor);
    }
}

unsigned CGUIComboBox::GetItemCount() const
{
    return (m_pkListBox != nullptr) ? m_pkListBox->GetItemCount() : 0;
}

CGUIListItem* CGUIComboBox::GetItem(unsigned uiIndex) const
{
    return (m_pkListBox != nullptr) ? m_pkListBox->GetItem(uiIndex) : nullptr;
}

Vok_String CGUIComboBox::GetSelectedItemStr() const
{
    return (m_pkListBox != nullptr) ? m_pkListBox->GetSelectedItemStr() : Vok_String();
}

// Returns -1 without a list, and otherwise whatever index the list reports for the text.
int CGUIComboBox::FindItem(const Vok_String& kText) const
{
    return (m_pkListBox != nullptr) ? m_pkListBox->FindItem(kText) : -1;
}

// Acts only on items the list holds; the item is deleted here. Then m_iSelectionIndex is moved to
// match. With selection 3, removing index 1 gives 2, removing index 3 gives -1, and removing index
// 5 leaves 3.
void CGUIComboBox::RemoveItem(CGUIListItem* pkItem)
{
    if ((pkItem == nullptr) || (m_pkListBox == nullptr))
    {
        return;
    }
    const int iIndex = m_pkListBox->GetItemIndexOfObject(pkItem);
    if (iIndex < 0)
    {
        return;
    }
    delete pkItem;
    // The selection keeps pointing at the same item, or at none when that
    // item went.
    if (iIndex == m_iSelectionIndex)
    {
        m_iSelectionIndex = -1;
    }
    else if (iIndex < m_iSelectionIndex)
    {
        --m_iSelectionIndex;
    }
    m_pkListBox->AdjustArrangement();
    AdjustComboBox();
}

// Removes the item that FindItem reports for the text.
void CGUIComboBox::RemoveItem(const Vok_String& kText)
{
    const int iIndex = FindItem(kText);
    if (iIndex >= 0)
    {
        RemoveItem(GetItem(static_cast<unsigned>(iIndex)));
    }
}

// ---------------------------------------------------------------------------
// Header

void CGUIComboBox::SetHeaderText(const Vok_String& kText)
{
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetText(kText);
    }
}

Vok_String CGUIComboBox::GetHeaderText() const
{
    return (m_pkHeader != nullptr) ? m_pkHeader->GetText() : Vok_String();
}

CGUIEditableText* CGUIComboBox::GetHeaderLabel() const
{
    return (m_pkHeader != nullptr) ? m_pkHeader->GetLabel() : nullptr;
}

void CGUIComboBox::SetHeaderSelectedTextColor(const unsigned int& uiColor)
{
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetSelectedTextColor(uiColor);
    }
}

// Returns 0 when there is no header.
unsigned int CGUIComboBox::GetSelectedTextColor() const
{
    return (m_pkHeader != nullptr) ? m_pkHeader->GetSelectedTextColor() : 0u;
}

void CGUIComboBox::SetHeaderButtonWidth(const float& vWidth)
{
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetButtonWidth(vWidth);
    }
}

void CGUIComboBox::SetHeaderButtonImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                                         const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                                         const ImageResource_t& eFocussed)
{
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetButtonImages(eNormal, ePressed, eHighlighted, eGrayedOut, eFocussed);
    }
}

void CGUIComboBox::SetHeaderEditable(const bool& bEditable)
{
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetEditable(bEditable);
    }
}

// ---------------------------------------------------------------------------
// Geometry

void CGUIComboBox::SetFrameBorderWidth(const float& vWidth)
{
    // The width is stored even without a list, so later layout uses it. With a box 100 wide and
    // border 3, the list moves to x 3 and it and each item become 94 wide. The list's y is set
    // later by Open.
    m_vFrameBorderWidth = vWidth;
    if (m_pkListBox != nullptr)
    {
        const float vListWidth = Max0(GetWidth() - 2.0f * vWidth);
        m_pkListBox->SetWidth(vListWidth);
        m_pkListBox->SetRelXPos(vWidth);
        for (unsigned i = 0; i < GetItemCount(); ++i)
        {
            GetItem(i)->SetWidth(vListWidth);
        }
    }
    AdjustComboBox();
}

void CGUIComboBox::SetWidth(const float& vWidth)
{
    // An unchanged width returns early, with no repaint.
    if (vWidth == GetWidth())
    {
        return;
    }
    // Invalidated before and after the change so that both the old and the new area are repainted.
    InvalidateArea();
    CGUICompositeObject::SetWidth(vWidth);
    if (m_pkHeader != nullptr)
    {
        m_pkHeader->SetWidth(vWidth);
    }
    if (m_pkListBox != nullptr)
    {
        const float vListWidth = Max0(vWidth - 2.0f * m_vFrameBorderWidth);
        m_pkListBox->SetWidth(vListWidth);
        for (unsigned i = 0; i < GetItemCount(); ++i)
        {
            GetItem(i)->SetWidth(vListWidth);
        }
    }
    InvalidateArea();
}

// Only the header's height is set directly. The box's own height then follows from AdjustComboBox.
// Without both parts, nothing changes.
void CGUIComboBox::SetHeight(const float& vHeight)
{
    if ((m_pkHeader != nullptr) && (m_pkListBox != nullptr))
    {
        m_pkHeader->SetHeight(vHeight);
        AdjustComboBox();
    }
}

// Closed, the box is as tall as its header. Open, it also covers the list and its frame: a header
// of 20, a list of 60 and border 1 give 82.
void CGUIComboBox::AdjustComboBox()
{
    if ((m_pkHeader == nullptr) || (m_pkListBox == nullptr))
    {
        return;
    }
    const float vHeader = m_pkHeader->GetHeight();
    if (!m_pkListBox->IsInvisible())
    {
        CGUICompositeObject::SetHeight(vHeader + m_pkListBox->GetHeight() + 2.0f * m_vFrameBorderWidth);
    }
    else
    {
        CGUICompositeObject::SetHeight(vHeader);
    }
    InvalidateArea();
}

// Walks up through all ancestors and keeps the least room below the box's top and above it, adding
// each ancestor's offset to y at each step. L is the list plus its frame. M, the frame height
// actually used, is the smaller of L and the larger room: the room below the header or the room
// above the box.
void CGUIComboBox::DetermineListDirection()
{
    if ((m_pkHeader == nullptr) || (m_pkListBox == nullptr))
    {
        return;
    }
    const float B = m_vFrameBorderWidth;
    const float vHeader = m_pkHeader->GetHeight();
    const float L = m_pkListBox->GetHeight() + 2.0f * B;
    CGUICompositeObject* pkParent = GetParent();
    // Without a parent there is nothing to fit into: the list opens
    // downwards at its natural height.
    float vBelow = (pkParent != nullptr) ? pkParent->GetHeight() : vHeader + L;
    float vAbove = vBelow;
    // y is the box's top in the current ancestor's coordinates, starting in the parent's.
    float y = GetRelYPos();
    for (CGUICompositeObject* pkAncestor = pkParent; pkAncestor != nullptr; pkAncestor = pkAncestor->GetParent())
    {
        if (pkAncestor->GetHeight() - y < vBelow)
        {
            vBelow = pkAncestor->GetHeight() - y;
        }
        if (y < vAbove)
        {
            vAbove = y;
        }
        y += pkAncestor->GetRelYPos();
    }
    // The room below is reduced by the header, since the list opens under it. The room above is
    // used whole.
    const float vRoom = (vBelow - vHeader > vAbove) ? vBelow - vHeader : vAbove;
    const float M = (L < vRoom) ? L : vRoom;
    // Opens upwards only when header plus list would overflow below and there is more room above.
    // For a parent 200 high, a box at y 150, a header of 20, a list of 100 and border 1: L 102,
    // below 50, above 150, M 102. That opens upwards, with the header at 102, the list at 1 and
    // the box at 48.
    if ((vHeader + M > vBelow) && (vBelow < vAbove))
    {
        m_pkHeader->SetRelYPos(M);
        m_pkListBox->SetRelYPos(B);
        // Moving the box up by M keeps the header at the same absolute place: 150 + 0 before and
        // 48 + 102 after.
        SetRelYPos(GetRelYPos() - M);
    }
    else
    {
        m_pkHeader->SetRelYPos(0.0f);
        m_pkListBox->SetRelYPos(vHeader + B);
    }
    // Where there is less room than the frame, the list shrinks to nothing
    // rather than to a negative height.
    m_pkListBox->SetHeight(Max0(M - 2.0f * B));
    // Matches AdjustComboBox's open height whenever M is at least the two borders.
    CGUICompositeObject::SetHeight(M + vHeader);
}

// ---------------------------------------------------------------------------
// Open and close

void CGUIComboBox::Open()
{
    if (!HasParts("Open"))
    {
        return;
    }
    // An empty list or a list already open leaves everything as it is.
    if ((m_pkListBox->GetItemCount() == 0) || IsOpen())
    {
        return;
    }
    CGUICompositeObject* pkParent = GetParent();
    // In force-visible mode, a box that is not already moved checks whether its parent has room
    // for the header plus three rows of the first item's height. A header of 20 and rows of 15
    // need 65. When neither side has that much, the box moves up to its grandparent, and the
    // parent's offset is added so that it stays in the same place on screen.
    if (m_bForceVisible && (m_pkOriginalParent.get() == nullptr) && (pkParent != nullptr))
    {
        const CGUIListItem* pkFirst = m_pkListBox->GetItem(0);
        const float vHeader = m_pkHeader->GetHeight();
        const float vNeeded = vHeader + 3.0f * ((pkFirst != nullptr) ? pkFirst->GetHeight() : 0.0f);
        const float vBelow = pkParent->GetHeight() - GetRelYPos();
        const float vAbove = GetRelYPos() + vHeader;
        CGUICompositeObject* pkGrandparent = pkParent->GetParent();
        // Only a box that really moves remembers where it came from, so that
        // closing moves it back exactly once.
        if ((vNeeded > vBelow) && (vNeeded > vAbove) && (pkGrandparent != nullptr))
        {
            m_pkOriginalParent = pkParent;
            InvalidateArea();
            SetParent(pkGrandparent);
            SetRelXPos(GetRelXPos() + pkParent->GetRelXPos());
            SetRelYPos(GetRelYPos() + pkParent->GetRelYPos());
            InvalidateArea();
        }
    }
    // The container's height becomes that of the bounding rectangle around all items. This is the
    // list's natural height, which DetermineListDirection may then cut down.
    CGUICompositeObject* pkContainer = m_pkListBox->GetContainer();
    if (pkContainer != nullptr)
    {
        CGUILayoutHelper::UseBoundingRectangleOfChildren(pkContainer);
        m_pkListBox->SetHeight(pkContainer->GetHeight());
    }
    DetermineListDirection();
    // Shown only after the direction is fixed, so that AdjustComboBox takes the open height.
    m_pkListBox->SetInvisible(false);
    AdjustComboBox();
    if (GetParent() != nullptr)
    {
        // Drawn above its siblings so that the open list covers them.
        GetParent()->DrawOnTop(this);
    }
    // While the header text is being edited, focus stays in the input field.
    if (!m_bEditing)
    {
        FocusAny();
    }
    InvalidateArea();
}

void CGUIComboBox::Close()
{
    CloseList(true);
}

void CGUIComboBox::CloseList(bool bFocusButton)
{
    if (!HasParts(nullptr) || !IsOpen())
    {
        return;
    }
    InvalidateArea();
    // A header below the list means the list opened upwards. The header goes back to 0, and the
    // box moves down by the list and its frame, so 48 + 100 + 2 gives 150 again.
    if (m_pkHeader->GetRelYPos() > m_pkListBox->GetRelYPos())
    {
        m_pkHeader->SetRelYPos(0.0f);
        if (m_pkListBox->GetHeight() > 0.0f)
        {
            SetRelYPos(GetRelYPos() + m_pkListBox->GetHeight() + 2.0f * m_vFrameBorderWidth);
        }
    }
    CGUICompositeObject::SetHeight(m_pkHeader->GetHeight());
    m_pkListBox->SetInvisible(true);
    // Picks the item that matches the header text once the list is hidden. Any selection typed or
    // highlighted while open only becomes m_iSelectionIndex here.
    UpdateHeaderString();
    if (bFocusButton && (m_pkHeader->GetButton() != nullptr))
    {
        m_pkHeader->GetButton()->RequestFocus();
    }
    // Undoes Open's move in reverse order: the original parent's offset is subtracted before
    // reparenting. The stored parent is then cleared so that the next Open may move the box again.
    CGUICompositeObject* pkOriginal = GetOriginalParent();
    if (pkOriginal != nullptr)
    {
        InvalidateArea();
        SetRelXPos(GetRelXPos() - pkOriginal->GetRelXPos());
        SetRelYPos(GetRelYPos() - pkOriginal->GetRelYPos());
        SetParent(pkOriginal);
        m_pkOriginalParent.Reset();
        InvalidateArea();
    }
}

// ---------------------------------------------------------------------------
// Selection

void CGUIComboBox::SetSelection(int iIndex)
{
    if (!HasParts("SetSelection"))
    {
        return;
    }
    // An index outside the items selects nothing (a record or a caller may
    // name one the list does not have).
    if ((iIndex < 0) || (iIndex == m_iSelectionIndex) ||
        (static_cast<unsigned>(iIndex) >= m_pkListBox->GetItemCount()))
    {
        return;
    }
    // Every accepted change notifies the index observers. The command, the header text and the
    // value observers follow only when the text differs. Moving from one item "A" to another item
    // "A" notifies the index alone.
    m_iSelectionIndex = iIndex;
    m_pkListBox->SetSelection(static_cast<unsigned>(iIndex));
    const Vok_String kText = m_pkListBox->GetSelectedItemStr();
    m_kSelectedIndexSubject.NotifyObservers(CGUIValue(m_iSelectionIndex), this, 0, 0);
    if (kText != m_kPrevSelectedStr)
    {
        if (m_pkCommand)
        {
            CGUIComponentManager::GetInstance().GetCommandHandler().Execute(m_pkCommand);
        }
        m_kPrevSelectedStr = kText;
        SetHeaderText(kText);
        NotifyValueObservers(CGUIValue(kText, CGUIValue::VOK_STRING), 0, 0);
    }
}

// Tries an exact match, then a substring match, and otherwise falls back to item 0. When the
// chosen index is already selected, SetSelection does nothing, so unmatched header text stays as
// typed.
void CGUIComboBox::UpdateHeaderString()
{
    if (!HasParts("UpdateHeaderString"))
    {
        return;
    }
    const Vok_String kText = m_pkHeader->GetText();
    int iIndex = m_pkListBox->FindItem(kText);
    if (iIndex < 0)
    {
        iIndex = m_pkListBox->FindItemBySubstring(kText);
    }
    SetSelection((iIndex >= 0) ? iIndex : 0);
}

bool CGUIComboBox::FocusSelectedItem()
{
    if (!HasParts("FocusSelectedItem"))
    {
        return false;
    }
    // Uses the list's own selection, which DoChar may have moved ahead of m_iSelectionIndex.
    const int iSelected = m_pkListBox->GetSelection();
    CGUIListItem* pkItem = (iSelected >= 0) ? m_pkListBox->GetItem(static_cast<unsigned>(iSelected)) : nullptr;
    if (pkItem == nullptr)
    {
        return false;
    }
    const bool bFocussed = pkItem->RequestFocus();
    // Scrolls even when the focus request fails, and then reports that request's result.
    m_pkListBox->ScrollToFocussedObject();
    return bFocussed;
}

bool CGUIComboBox::FocusAny()
{
    // Falls back to the header's button when no item can take focus. It returns false only if
    // neither can.
    if (FocusSelectedItem())
    {
        return true;
    }
    if ((m_pkHeader != nullptr) && (m_pkHeader->GetButton() != nullptr))
    {
        return m_pkHeader->GetButton()->RequestFocus();
    }
    return false;
}

void CGUIComboBox::LoseFocus()
{
    CGUIObject* pkFocussed = Events().GetFocussedObject();
    // Closes the box only when the focus is nowhere, or outside the box and its children.
    if ((pkFocussed == nullptr) || !IsAncestorOf(pkFocussed))
    {
        // The focus has gone elsewhere on purpose: closing does not pull it
        // back to the header's button.
        if ((m_pkListBox != nullptr) && !m_pkListBox->IsInvisible())
        {
            CloseList(false);
        }
    }
}

// ---------------------------------------------------------------------------
// Input

bool CGUIComboBox::DoClick(const float&, const float&)
{
    if (!HasParts(nullptr))
    {
        return false;
    }
    CGUIObject* pkPressed = Events().GetPressedObject();
    if (pkPressed == nullptr)
    {
        return false;
    }
    // The button always toggles the box. A click elsewhere on the header toggles it only in search
    // mode, and only when the header cannot itself take focus, so an editable header keeps its
    // clicks.
    const bool bOnButton = (pkPressed == m_pkHeader->GetButton());
    const bool bOnHeader = (m_eInputActionType == INPUT_SEARCHED) && m_pkHeader->IsAncestorOf(pkPressed) &&
                           !m_pkHeader->IsFocussable();
    if (bOnButton || bOnHeader)
    {
        if (IsOpen())
        {
            Close();
        }
        else
        {
            Open();
        }
        return true;
    }
    // A click on an item commits the list's selection and closes the box, but the method still
    // returns false for it.
    if (m_pkListBox->IsObjectAnItemInList(pkPressed))
    {
        SetSelection(m_pkListBox->GetSelection());
        Close();
    }
    return false;
}

bool CGUIComboBox::DoUserEvent(CGUIEvent* pkEvent)
{
    // A left button press that lands outside the box closes it. The event is never consumed, so
    // the target still receives it.
    if ((pkEvent != nullptr) && (pkEvent->GetType() == ET_LBUTTONDOWN))
    {
        const CGUIMouseEvent* pkMouse = dynamic_cast<const CGUIMouseEvent*>(pkEvent);
        if (pkMouse != nullptr)
        {
            CGUIObject* pkHit =
                FindObject(static_cast<float>(pkMouse->m_iX), static_cast<float>(pkMouse->m_iY));
            if ((pkHit == nullptr) || !IsAncestorOf(pkHit))
            {
                Close();
            }
        }
    }
    return false;
}

bool CGUIComboBox::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int&)
{
    if (!HasParts(nullptr))
    {
        return false;
    }
    // Arrow keys move the focus into an open list at its selected item. They are left unconsumed
    // so that the list can act on them.
    if ((eKeyIdentifier == GK_DOWN) || (eKeyIdentifier == GK_UP))
    {
        if (IsOpen())
        {
            FocusSelectedItem();
        }
        return false;
    }
    // Escape is consumed only when it closes the box; otherwise it goes on
    // to the parents.
    if ((eKeyIdentifier == GK_ESCAPE) && IsOpen())
    {
        Close();
        return true;
    }
    return false;
}

// In search mode, each character highlights and scrolls to the first item containing the header
// text. The list opens unless that text names an item exactly. Only the list's selection moves
// here; m_iSelectionIndex and the observers wait for Close.
bool CGUIComboBox::DoChar(const unsigned int&, const GUIKeyIdentifier_t&, const unsigned int&)
{
    if (!HasParts(nullptr) || (m_eInputActionType != INPUT_SEARCHED))
    {
        return false;
    }
    const Vok_String kText = m_pkHeader->GetText();
    const int iMatch = m_pkListBox->FindItemBySubstring(kText);
    if (iMatch >= 0)
    {
        m_pkListBox->SetSelection(static_cast<unsigned>(iMatch));
        m_pkListBox->ScrollToObject(m_pkListBox->GetItem(static_cast<unsigned>(iMatch)));
    }
    if (m_pkListBox->FindItem(kText) < 0)
    {
        Open();
    }
    return false;
}

void CGUIComboBox::OnNotification(const CGUIValue&, const CGUIObject* pkUpdatedObject, Vok_UInt, Vok_UInt)
{
    // Reacts only to notifications from the header's first child.
    if ((m_pkHeader == nullptr) || (pkUpdatedObject == nullptr) || (pkUpdatedObject != m_pkHeader->GetChild(0)))
    {
        return;
    }
    // Relies on started and finished notifications arriving in turn: started sets editing, and
    // finished clears it.
    m_bEditing = !m_bEditing;
    // Only the end of an edit in insert mode goes on.
    if (m_bEditing || (m_eInputActionType != INPUT_INSERTED) || (m_pkListBox == nullptr))
    {
        return;
    }
    const Vok_String kText = m_pkHeader->GetText();
    // Empty text, or text that is already an item, adds nothing.
    if (kText.IsEmpty() || (m_pkListBox->FindItem(kText) >= 0))
    {
        return;
    }
    // An entry the heap cannot hold is not inserted.
    CGUIListItem* pkItem = nullptr;
    try
    {
        pkItem = new (std::nothrow) CGUIListItem(nullptr, 0.0f, 0.0f, m_pkListBox->GetWidth(),
                                                 m_pkHeader->GetHeight(), kText, false, 0.0f, 0.0f, DUMMY_IMAGE,
                                                 NO_HANDLE);
    }
    catch (const CGUIException&)
    {
        return;
    }
    if (pkItem == nullptr)
    {
        return;
    }
    // The new entry sits just under the last item and takes its height, so the rows stay evenly
    // spaced.
    const unsigned uiCount = m_pkListBox->GetItemCount();
    if (uiCount > 0)
    {
        const CGUIListItem* pkLast = m_pkListBox->GetItem(uiCount - 1);
        pkItem->SetHeight(pkLast->GetHeight());
        pkItem->SetRelYPos(pkLast->GetRelYPos() + pkLast->GetHeight());
    }
    if (!m_pkListBox->AddItem(pkItem, true))
    {
        delete pkItem;
        return;
    }
    // Selects the new last item through SetSelection, so its command and observers fire as for any
    // choice.
    SetSelection(static_cast<int>(m_pkListBox->GetItemCount()) - 1);
    if (IsOpen())
    {
        AdjustComboBox();
    }
}

// ---------------------------------------------------------------------------
// Values, flags, drawing

bool CGUIComboBox::SetValue(const CGUIValue& kValue)
{
    // Sets the header text without touching the list or the selection, and notifies the value
    // observers even when the text is unchanged.
    SetHeaderText(kValue.ToString());
    InvalidateArea();
    NotifyValueObservers(kValue, 0, 0);
    return true;
}

bool CGUIComboBox::SetValue(CDataPoolEntry& kEntry)
{
    if ((m_pkHeader == nullptr) || (m_pkListBox == nullptr))
    {
        return false;
    }
    unsigned int uiColumns = 0;
    unsigned int uiRows = 0;
    // The product is taken in 64 bits so that large counts cannot wrap to 0 or 1. With more than
    // one cell, the items are rebuilt from row 0: 3 columns and 1 row give items from (0,0), (1,0)
    // and (2,0). A single cell leaves the items alone.
    kEntry.GetQuantity(uiColumns, uiRows);
    if (static_cast<uint64_t>(uiColumns) * uiRows > 1)
    {
        Reset();
        for (unsigned int x = 0; x < uiColumns; ++x)
        {
            AddItem(kEntry.Get(x, 0).ToString(), true);
        }
    }
    // The header always shows cell (0,0), whatever the item count.
    return SetValue(kEntry.Get(0, 0));
}

void CGUIComboBox::SetGrayedOut(const bool& bGrayOut)
{
    // The same flag is passed for the children, so the header and the list are grayed with the
    // box.
    CGUICompositeObject::SetGrayedOut(bGrayOut, bGrayOut);
}

void CGUIComboBox::SetDisabled(const bool& bDisabled)
{
    CGUICompositeObject::SetDisabled(bDisabled, bDisabled);
}

void CGUIComboBox::RemoveObject(CGUIObject* pkObject)
{
    // Clears the matching member once the child has been removed, so that HasParts and the null
    // checks see the part as gone.
    CGUICompositeObject::RemoveObject(pkObject);
    if ((pkObject != nullptr) && (pkObject == m_pkHeader))
    {
        m_pkHeader = nullptr;
    }
    if ((pkObject != nullptr) && (pkObject == m_pkListBox))
    {
        m_pkListBox = nullptr;
    }
}

bool CGUIComboBox::DoDraw()
{
    // Nothing is drawn while closed. Open, a filled rectangle extends B beyond the list on every
    // side and forms its frame.
    if ((m_pkListBox == nullptr) || m_pkListBox->IsInvisible())
    {
        return true;
    }
    const float B = m_vFrameBorderWidth;
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    rkGfx.SetForegroundColor(GetColorValue(INDEX_FRAME_COLOR));
    rkGfx.FilledRect(CGUIRect(m_pkListBox->GetAbsXPos() - B, m_pkListBox->GetAbsYPos() - B,
                              m_pkListBox->GetAbsXPosREdge() + B, m_pkListBox->GetAbsYPosBEdge() + B));
    return true;
}

// ---------------------------------------------------------------------------
// Stream record

void CGUIComboBox::ReadOwnFields(unsigned uiVersion)
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Records up to version 2 hold the frame colour as a hex value; later records use the colour
    // format.
    m_eInputActionType = static_cast<InputActionType_t>(rkReader.ReadInt("InputActionType"));
    if (uiVersion <= 2)
    {
        SetColorProperty(INDEX_FRAME_COLOR, rkReader.ReadHex("FrameBackgroundColor"));
    }
    else
    {
        SetColorProperty(INDEX_FRAME_COLOR, rkReader.ReadColor("FrameBackgroundColor"));
    }
    m_vFrameBorderWidth = rkReader.ReadFloat("FrameBorderWidth");
}

void CGUIComboBox::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    // Up to version 1, the box's own fields and command come before the children. Later records
    // put the children first, then the own fields inside comment tags, with a selection field from
    // version 4 on. Older records select item 0.
    const unsigned uiVersion = ReadStreamingHeader(COMBOBOX_CLASS_VERSION, COMBOBOX_CLASS_MIN_VERSION);
    int iSelection = 0;
    if (uiVersion <= 1)
    {
        ReadOwnFields(uiVersion);
        m_pkCommand = rkFactories.LoadCommandFromStream();
        CGUICompositeObject::ReadFromStream();
    }
    else
    {
        CGUICompositeObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIComboBox");
        ReadOwnFields(uiVersion);
        if (uiVersion >= 4)
        {
            iSelection = rkReader.ReadInt("Selection");
        }
        m_pkCommand = rkFactories.LoadCommandFromStream();
        rkReader.DeleteCommentTag("/GUIComboBox");
    }

    // The children are found again by position: header first, list second. A child of another type
    // leaves the member null.
    m_pkHeader = dynamic_cast<CGUIComboBoxHeader*>(GetChild(0));
    // The result is not checked here, so a failed registration does not stop loading.
    ObserveHeader();
    m_pkListBox = dynamic_cast<CGUIListBox*>(GetChild(1));
    m_bEditing = false;
    m_kPrevSelectedStr.Empty();
    // Cleared so that the final SetSelection is not skipped as unchanged.
    m_iSelectionIndex = -1;
    // Applies the width just read to the list's position and width and to each item.
    SetFrameBorderWidth(m_vFrameBorderWidth);
    if (DataPoolConnectorExists())
    {
        CGUIDataPool::GetUpdate(GetDataPoolConnector());
    }
    if (m_pkListBox != nullptr)
    {
        m_pkListBox->AdjustArrangement();
    }
    // Closes the list if the loaded children left it visible, undoing any upward shift.
    Close();
    SetSelection(iSelection);
}

// Writes in the layout that the read path uses for records with a selection field: the composite's
// children first, then the input mode, frame colour, border width, selection and command between
// comment tags.
void CGUIComboBox::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_COMBOBOX, COMBOBOX_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIComboBox");
    rkWriter.WriteInt(static_cast<int>(m_eInputActionType), "InputActionType");
    rkWriter.WriteColor(GetColorProperty(INDEX_FRAME_COLOR), "FrameBackgroundColor");
    rkWriter.WriteFloat(m_vFrameBorderWidth, "FrameBorderWidth");
    rkWriter.WriteInt(m_iSelectionIndex, "Selection");
    rkWriter.WriteCommandToFile(m_pkCommand);
    rkWriter.WriteCommentTag("/GUIComboBox");
    WriteStreamingFooter(bWriteClassID);
}
