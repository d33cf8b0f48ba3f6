// A scroll view whose scrolled container holds list items, arranged as a
// flowing list. It keeps the item list, the selected indices and the
// selected items' texts, selects by click, keyboard modifiers, rubber band
// and hover, and notifies the observers of its selection subject.
#ifndef GUILISTBOX_H
#define GUILISTBOX_H

#include "GUIColorPropertyObserver.h"
#include "GUIRect.h"
#include "GUIScrollView.h"
#include "GUISubject.h"
#include "Vok_String.h"

class CGUIListItem;
class CGUIEvent;

class CGUIListBox : public CGUIScrollView, public CGUIColorPropertyObserver
{
public:
    static constexpr Vok_UInt INDEX_COLOR_BACKGROUND = 0;
    static constexpr Vok_UInt INDEX_COLOR_DRAGGEDFRAME = 1;
    static constexpr unsigned LISTBOX_CLASS_VERSION = 5;
    static constexpr unsigned LISTBOX_CLASS_MIN_VERSION = 0;

    enum Mode_t : Vok_UByte
    {
        VER_EXT = 0,
        HOR_EXT = 1
    };

    typedef Vok_TListDoubleLinked<CGUIListItem*> ItemPtrList_t;
    typedef Vok_TListDoubleLinked<unsigned int> IndexList_t;
    typedef Vok_TListDoubleLinked<Vok_String> StringList_t;

    // No clipper, container or bars until a stream brings them.
    CGUIListBox();
    CGUIListBox(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                const float& vHeight, Mode_t eMode, bool bMultipleSelection, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIListBox() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    bool DoMouseEnter(const float& vAbsX, const float& vAbsY) override;
    void GetFocus() override;
    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool FocusAny() override;
    bool DoDraw() override;
    // Into the container, then the list is arranged again when it was added;
    // the item list stays as it is (AddItem puts an item into both).
    bool AddObject(CGUIObject* pkObject) override;
    bool AddObject(CGUIListItem* pkItem);
    void RemoveObject(CGUIObject* pkObject) override;
    bool DoPostDraw() override;
    virtual bool RequestFocusForSelection();
    using CGUIColorPropertyObserver::OnNotification;

    // Into the container and the item list; false, with the item in
    // neither, when one of them cannot take it (the caller keeps it).
    bool AddItem(CGUIListItem* pkItem, bool bArrange);
    void DeleteAllItems();
    unsigned int GetItemCount();
    CGUIListItem* GetItem(unsigned int uiIndex);
    CGUIListItem* GetNextItem();
    bool IsObjectAnItemInList(const CGUIObject* pkObject);
    int GetItemIndexOfObject(const CGUIObject* pkObject);
    bool SelectObject(CGUIObject* pkObject);
    int FindItem(const Vok_String& kText);
    int FindItemBySubstring(const Vok_String& kText);

    int GetSelection();
    IndexList_t GetSelectionIndexList();
    Vok_String GetSelectedItemStr();
    StringList_t GetSelectedItemsStrList();
    void SetSelection(unsigned int uiIndex);
    bool AddSelection(unsigned int uiIndex);
    void ReleaseSelection(unsigned int uiIndex);
    void ReleaseAllSelection();

    void SetUseKeyboard(const bool& bUseKeyboard) { m_bUseKeyboard = bUseKeyboard; }
    void SetSelectedByHighlighting(const bool& bHover) { m_bSelectedByHighlighting = bHover; }
    void SetMultipleSelection(const bool& bMultiple) { m_bMultipleSelection = bMultiple; }
    void SetUnifyItemSize(const bool& bUnify) { m_bUnifyItemSize = bUnify; }
    bool IsMultipleSelection() const { return m_bMultipleSelection; }
    Mode_t GetMode() const { return m_eMode; }
    void SetBgColor(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_BACKGROUND, uiColor); }
    void SetDraggedFrameBgColor(const unsigned int& uiColor) { SetColorProperty(INDEX_COLOR_DRAGGEDFRAME, uiColor); }
    // The selected colour of every item in the list; an item added later
    // takes the first item's.
    void SetItemSelectedColor(const unsigned& uiColor);
    const CGUIRect& GetSelectionFrame() const { return m_kSelectionFrame; }
    void AddSelectionObserver(CGUIObserver* pkObserver) { m_kSelectedIndexSubject.AddObserver(pkObserver); }
    void RemoveSelectionObserver(CGUIObserver* pkObserver) { m_kSelectedIndexSubject.RemoveObserver(pkObserver); }
    // Arranges the items in the container as a flowing list.
    void AdjustArrangement();

private:
    CGUIListBox(const CGUIListBox&);
    CGUIListBox& operator=(const CGUIListBox&);

    void InitListBox();
    // Drops items that are no longer children of the container (removed or
    // deleted without the list's own call); the selection lists are then
    // rebuilt from the remaining items.
    void ForgetLostItems();
    void RegenerateIndexStringList();
    void RebuildItemList();
    void UpdateSelection(CGUIObject* pkObject, const CGUIEvent* pkEvent);
    void DragAndSelectItems(bool bShift, bool bCtrl);
    void RemoveText(const Vok_String& kText);
    void Notify();

    ItemPtrList_t m_kItemList;
    IndexList_t m_kSelIndexList;
    StringList_t m_kSelStringList;
    Mode_t m_eMode;
    bool m_bMultipleSelection;
    bool m_bUseKeyboard;
    CGUIRect m_kSelectionFrame;
    float m_vAbsXPosClickPoint;
    float m_vAbsYPosClickPoint;
    bool m_bIndexStringListDirty;
    unsigned int m_uiCurAccessedItem;
    bool m_bSelectedByHighlighting;
    bool m_bUnifyItemSize;
    CGUISubject m_kSelectedIndexSubject;
};

#endif
