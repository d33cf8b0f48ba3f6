// An object that holds children: containers, dialogs and the root. It owns its
// children and keeps them in two orders: the child list (focus, search and
// stream order) and the draw-order list (the last is drawn on top).
#ifndef GUICOMPOSITEOBJECT_H
#define GUICOMPOSITEOBJECT_H

#include "GUIObject.h"

typedef Vok_TListDoubleLinked<CGUIObject*> ObjectPtrList;

class CGUICompositeObject : public CGUIObject
{
public:
    // "Children", "/Children"
    static const char* const XMLTAG_CHILDREN;
    static const char* const XMLTAG_ENDCHILDREN;

    static constexpr unsigned COMPOSITE_OBJECT_CLASS_VERSION = 1;

    CGUICompositeObject();
    CGUICompositeObject(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                        const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    CGUICompositeObject(CGUICompositeObject* pkParent, const CGUIRect& kRect,
                        const ObjectHandle_t& eID = NO_HANDLE);
    // Deletes the children first.
    ~CGUICompositeObject() override;

    // The children read replace the existing ones.
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    // A size change also runs the layouts of the children.
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    // Topmost object under the point within this subtree; children outside
    // the composite's rectangle cannot be hit.
    CGUIObject* FindObject(const float& vX, const float& vY) override;
    // Itself first, then each child in turn; a child whose destruction has
    // begun is not asked.
    bool FocusAny() override;
    void RefreshLayout(CGUILayouter::eMovedEdges_t eMovedEdges) override;
    // The one-argument setters change the composite's own flag only.
    void SetGrayedOut(const bool& bGrayOut) override;
    void SetInvisible(const bool& bInvisible) override;
    void SetDisabled(const bool& bDisabled) override;
    void SetFocussable(const bool& bFocussable) override;
    bool IsCompositeObject() const override;
    bool FourWayNext(FourWayFocus_t eFocusDirection) override;
    void HandleDraw(const CGUIRect& kClipRect) override;
    bool FocusNextDown() override;
    bool FocusPreviousDown() override;

    // Adopts a child: it becomes the last in focus order and the topmost.
    virtual bool AddObject(CGUIObject* pkObject);
    // Gives a child up (detached, not deleted).
    virtual void RemoveObject(CGUIObject* pkObject);
    // Called after the children are drawn; nothing here.
    virtual bool DoPostDraw();
    // Tree-wide setters: the composite takes the first flag, the whole subtree
    // below it the second.
    virtual void SetDisabled(const bool& bDisabled, const bool& bChildrenDisabled);
    virtual void SetInvisible(const bool& bInvisible, const bool& bChildrenInvisible);
    virtual void SetGrayedOut(const bool& bGrayedOut, const bool& bChildrenGrayedOut);
    virtual void SetFocussable(const bool& bFocussable, const bool& bChildrenFocussable);
    virtual void SetClickThrough(const bool& bClickThrough);
    virtual void SetClickThrough(const bool& bClickThrough, const bool& bChildrenClickThrough);

    // Deletes every child.
    void RemoveAllChildren();
    CGUIObject* GetChild(unsigned int uiIndex) const;
    int GetIndexOfChild(const CGUIObject* pkObject) const;
    unsigned int GetNumberOfChildren() const { return m_kChildObjectsList.GetQuantity(); }
    const ObjectPtrList& GetChildObjectsList() const { return m_kChildObjectsList; }
    const ObjectPtrList& GetDrawOrderList() const { return m_kDrawOrderList; }
    // True for this composite itself and every object below it.
    bool IsAncestorOf(const CGUIObject* pkObject) const;
    CGUIObject* GetObjectByID(const ObjectHandle_t& eID, const bool& bOnlyVisible);
    // Moves a child to the end of the draw order and invalidates it.
    void DrawOnTop(CGUIObject* pkObject);
    // Places a child directly above another child, or, with the composite
    // itself, at the bottom. Nothing is invalidated.
    void DrawOnTopOf(CGUIObject* pkObject, CGUIObject* pDrawOnTopOf);
    void InvalidateChildren();
    // The drawn-geometry update for the composite and then its subtree.
    void UpdateInvalidation();
    void SetCyclicFocus(const bool& bCyclicFocus) { m_bCyclicFocus = bCyclicFocus; }
    bool CanBeCyclicFocussed() const { return m_bCyclicFocus; }

protected:
    ObjectPtrList m_kChildObjectsList;
    ObjectPtrList m_kDrawOrderList;
    bool m_bCyclicFocus;

private:
    CGUICompositeObject(const CGUICompositeObject&);
    CGUICompositeObject& operator=(const CGUICompositeObject&);

    void Init();
    bool IsChild(const CGUIObject* pkObject) const;
    // A traversal step with a reference object (a child of this composite).
    bool ContinueCompositeTraversal(bool bForward, CGUIObject* pRefObj, bool bSubTreeOfRefObjDone);
    // Offers the focus to this composite, then continues at its parent.
    bool ClimbFocusTraversal(bool bForward, const char* pcCaller);
};

#endif
