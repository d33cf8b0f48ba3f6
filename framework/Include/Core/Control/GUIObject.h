// Base of every element of the object tree. An object holds its geometry
// relative to its parent (the set geometry), a copy of that geometry as last
// drawn (the drawn geometry, brought up to date at the start of each redraw),
// its parent, behaviour decorator and layouter, its ID and four overridden
// focus neighbours, its state flags and opacity. It answers the event
// interface with do-nothing defaults, reports the areas to redraw, draws
// itself when asked and takes part in hit testing and focus movement.
#ifndef GUIOBJECT_H
#define GUIOBJECT_H

#include "GUIBehaviour.h"
#include "GUIAnimatable.h"
#include "GUILayouter.h"
#include "GUIObjectHandleIDs.h"
#include "GUIRect.h"
#include "Vok_TList_doubleLinked.h"

class CGUICompositeObject;
class CGUIBehaviourDecorator;
class CGUIBitmapPlane;
class CGUIValue;
class CGUIObserver;
class CDataPoolConnector;
class CDataPoolEntry;

typedef unsigned int GUIBitmapPlaneID_t;

class CGUIObject : public CGUIBehaviour, public CGUIAnimatable
{
    friend class CGUICompositeObject;

public:
    enum FourWayFocus_t : Vok_UByte
    {
        FOCUS_LEFT = 0,
        FOCUS_RIGHT = 1,
        FOCUS_UP = 2,
        FOCUS_DOWN = 3
    };

    static const char* const XMLTAG_CONTROLCLASSID;
    static const char* const XMLTAG_OVERRIDDENNEIGHBORS;
    static const char* const XMLTAG_XPOS;
    static const char* const XMLTAG_YPOS;
    static const char* const XMLTAG_WIDTH;
    static const char* const XMLTAG_HEIGHT;
    static const char* const XMLTAG_OBJECTID;
    static const char* const XMLTAG_FOCUSSABLE;
    static const char* const XMLTAG_INVISIBLE;
    static const char* const XMLTAG_GRAYEDOUT;
    static const char* const XMLTAG_DISABLED;
    static const char* const XMLTAG_CLICKTHROUGH;
    static const char* const XMLTAG_ALPHA;

    static constexpr unsigned OBJECT_CLASS_VERSION = 6;
    static constexpr unsigned OBJECT_CLASS_MIN_VERSION = 1;

    // Detached, at (0, 0) with size 0, anonymous; nothing is invalidated (the
    // form a factory uses before reading the object).
    CGUIObject();
    // Adopted by the parent given (when not null), then invalidated.
    CGUIObject(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
               const float& vHeight, const ObjectHandle_t& eID = NO_HANDLE);
    CGUIObject(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIObject() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

    // Focus traversal (sequential): without a reference object, called on the
    // focussed object, moves the focus one step; the framework calls the forms
    // with a reference object on the parent while walking.
    bool FocusPrevious(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;
    bool FocusNext(CGUIObject* pRefObj = nullptr, const bool& bSubTreeOfRefObjDone = false) override;

    // Geometry setters: an unchanged value, and one that is no finite number,
    // does nothing; a change is stored (nothing is invalidated) and the
    // layouter is told.
    virtual void SetRelXPos(const float& vX);
    virtual void SetRelYPos(const float& vY);
    virtual void SetWidth(const float& vWidth);
    virtual void SetHeight(const float& vHeight);
    // Moves the object into another composite; null detaches it. A child of
    // this object is refused.
    virtual void SetParent(CGUICompositeObject* pkParent);
    // Hit test of this object alone at an absolute point.
    virtual CGUIObject* FindObject(const float& vX, const float& vY);
    virtual bool FocusAny();
    // Draws the object; nothing here.
    virtual bool DoDraw();
    // Draws the object's bitmap plane.
    virtual bool DoDrawSnapshot();
    // True while this object (or an ancestor) keeps the focus from moving away.
    virtual bool ClaimFocus();
    virtual void RefreshLayout(CGUILayouter::eMovedEdges_t eMovedEdges);
    virtual void SetGrayedOut(const bool& bGrayOut);
    virtual void SetInvisible(const bool& bInvisible);
    virtual void SetDisabled(const bool& bDisabled);
    virtual void SetFocussable(const bool& bFocussable);
    virtual bool IsHighlightable() const;
    virtual bool IsCompositeObject() const;
    virtual void CreateSnapshot(unsigned int uiBackColor);
    virtual void EnableSnapshotDrawing();
    virtual void DisableSnapshotDrawing(bool bDeleteSnapshot);
    // Shows a value; the base only tells the value observers and returns
    // false.
    virtual bool SetValue(const CGUIValue& kValue);
    // The entry's first cell through the other SetValue.
    virtual bool SetValue(CDataPoolEntry& kEntry);
    // Four-way candidate test against the focussed object; always false.
    virtual bool FourWayNext(FourWayFocus_t eFocusDirection);
    virtual bool CreateBitmapPlane();
    // Draws the object clipped to the rectangle given.
    virtual void HandleDraw(const CGUIRect& kClipRect);
    // Enter this object's subtree from its first or its last end.
    virtual bool FocusNextDown();
    virtual bool FocusPreviousDown();

    // Set geometry, relative to the parent.
    float GetRelXPos() const { return m_vXPosRel; }
    float GetRelYPos() const { return m_vYPosRel; }
    float GetWidth() const { return m_vWidth; }
    float GetHeight() const { return m_vHeight; }
    CGUIRect GetRelRect() const
    {
        return CGUIRect(m_vXPosRel, m_vYPosRel, m_vXPosRel + m_vWidth, m_vYPosRel + m_vHeight);
    }
    float GetRelXPosREdge() const { return m_vXPosRel + m_vWidth; }
    float GetRelYPosBEdge() const { return m_vYPosRel + m_vHeight; }
    float GetRelXPosCenter() const { return m_vXPosRel + m_vWidth * 0.5f; }
    float GetRelYPosCenter() const { return m_vYPosRel + m_vHeight * 0.5f; }

    // Drawn geometry, absolute.
    float GetAbsXPos() const { return m_vXPosAbsParent + m_vXPosRelVisible; }
    float GetAbsYPos() const { return m_vYPosAbsParent + m_vYPosRelVisible; }
    float GetAbsXPosREdge() const { return GetAbsXPos() + m_vWidthVisible; }
    float GetAbsYPosBEdge() const { return GetAbsYPos() + m_vHeightVisible; }
    CGUIRect GetAbsRect() const { return CGUIRect(GetAbsXPos(), GetAbsYPos(), GetAbsXPosREdge(), GetAbsYPosBEdge()); }
    float GetAbsXPosCenter() const { return GetAbsXPos() + m_vWidthVisible * 0.5f; }
    float GetAbsYPosCenter() const { return GetAbsYPos() + m_vHeightVisible * 0.5f; }

    // Current absolute geometry: the set positions summed up the parent chain.
    float GetCurrentAbsXPos() const;
    float GetCurrentAbsYPos() const;
    CGUIRect GetCurrentAbsRect() const;

    // The parent's width (height) less the object's right (bottom) edge; 0
    // without a parent.
    float GetDistanceRight() const;
    float GetDistanceBottom() const;

    void SetID(const ObjectHandle_t& eID) { m_eID = eID; }
    ObjectHandle_t GetID() const { return m_eID; }

    void SetNeighborRightID(const ObjectHandle_t& eID) { m_eNeighborRightID = eID; }
    void SetNeighborLeftID(const ObjectHandle_t& eID) { m_eNeighborLeftID = eID; }
    void SetNeighborTopID(const ObjectHandle_t& eID) { m_eNeighborTopID = eID; }
    void SetNeighborBottomID(const ObjectHandle_t& eID) { m_eNeighborBottomID = eID; }
    void SetNeighborIDs(const ObjectHandle_t& eLeft, const ObjectHandle_t& eRight, const ObjectHandle_t& eTop,
                        const ObjectHandle_t& eBottom);
    ObjectHandle_t GetNeighborRightID() const { return m_eNeighborRightID; }
    ObjectHandle_t GetNeighborLeftID() const { return m_eNeighborLeftID; }
    ObjectHandle_t GetNeighborTopID() const { return m_eNeighborTopID; }
    ObjectHandle_t GetNeighborBottomID() const { return m_eNeighborBottomID; }

    void SetStopFocus(const bool& bStopFocus) { m_bStopFocus = bStopFocus; }
    void SetClickThrough(const bool& bClickThrough) { m_bClickThrough = bClickThrough; }
    bool IsStopFocus() const { return m_bStopFocus; }
    bool IsClickThrough() const { return m_bClickThrough; }
    bool IsGrayedOut() const { return m_bIsGrayedOut; }
    bool IsInvisible() const { return m_bIsInvisible; }
    bool IsDisabled() const { return m_bIsDisabled; }
    bool IsDrawingSnapshot() const { return m_bDrawSnapshot; }
    unsigned char GetAlpha() const { return m_ubAlpha; }
    // Stores the opacity and invalidates the object.
    void SetAlpha(unsigned char ubAlpha);

    CGUICompositeObject* GetParent() const { return m_pkParentObject; }
    CGUIBehaviourDecorator* GetBehaviour() const { return m_pkBehaviour; }
    CGUILayouter* GetLayouter() const { return m_pkLayouter; }
    // Attaches a decorator; the one replaced is released (and deletes itself
    // when nothing else holds it).
    void SetBehaviour(CGUIBehaviourDecorator* pkBehaviour);
    // Attaches a layouter, which the object owns; the one replaced is deleted.
    void SetLayouter(CGUILayouter* pkLayouter);

    // True when pAncestor is a composite above this object.
    bool IsDescendantOf(const CGUIObject* pAncestor) const;
    CGUIObject* GetObjectByID(const ObjectHandle_t& eID, const bool& bOnlyVisible);

    bool IsClickable() const;
    bool IsDragable() const;
    bool IsFocussable() const;
    bool IsFocussed() const;
    bool IsHighlighted() const;
    bool IsPressed() const;
    // Takes the focus; false when the object cannot (its destruction has
    // begun, say) or the owner keeps it.
    bool RequestFocus();

    // Hands the drawn area, clipped by the ancestors, to the graphics wrapper.
    void InvalidateArea();
    // Clips the rectangle by the ancestors' drawn rectangles; true when the
    // object is hidden by an invisible ancestor or not attached to the root.
    bool CalculateInvalidatedRect(CGUIRect& rRect) const;
    // Copies the set geometry into the drawn copy (at the parent's new place)
    // and re-invalidates an object marked before it moved.
    void UpdateInvalidation();

    // Draws the object (and its subtree) into a bitmap plane as if it stood
    // alone at the offset.
    void RenderToBitmap(unsigned int uiBitmapID, float vXOffset, float vYOffset);
    GUIBitmapPlaneID_t GetBitmapID() const { return m_uiBitmapID; }
    CGUIBitmapPlane* GetBitmapPlane() const;

    // The object's link to the data pool, made on the first call; null while
    // the heap cannot hold it.
    CDataPoolConnector* GetDataPoolConnector();
    bool DataPoolConnectorExists() const { return m_pkDataPoolConnector != nullptr; }
    // The value observers are the observers of the connector's subject side;
    // adding one makes the connector when there is none. Throws
    // CGUIException when the connector or the registration cannot be made.
    void AddValueObserver(CGUIObserver* pkObserver);
    void RemoveValueObserver(CGUIObserver* pkObserver);
    // Tells the value observers of the value, this object and the two
    // numbers; nothing without a connector.
    void NotifyValueObservers(const CGUIValue& kValue, unsigned int uiX, unsigned int uiY);

    // Candidate sector test of the four-way search, relative to the focussed
    // object.
    bool IsInSector(FourWayFocus_t eFocusDirection) const;

    // True while the object, or a composite it lies in, is being destroyed:
    // from the start of the destructor of the root, of a composite or of an
    // object until that destructor ends. Null is no object being destroyed.
    static bool IsBeingDestroyed(const CGUIObject* pkObject);

protected:
    // Marks an object as being destroyed while the mark lives; a destructor
    // holds one. Marks nest as the destructors do (a composite's children die
    // inside their parent's destructor).
    class CDestructionMark
    {
        friend class CGUIObject;

    public:
        explicit CDestructionMark(const CGUIObject* pkObject);
        ~CDestructionMark();

    private:
        CDestructionMark(const CDestructionMark&);
        CDestructionMark& operator=(const CDestructionMark&);

        const CGUIObject* m_pkObject;
        const CDestructionMark* m_pkOuter;
    };

    // Stores the parent pointer (the composite's lists are kept by the
    // composite); the object is invalidated at its old and its new place.
    void SetParentInternal(CGUICompositeObject* pkParent);
    void NotifyOfCreation();

    float m_vXPosRel;
    float m_vYPosRel;
    float m_vWidth;
    float m_vHeight;
    CGUICompositeObject* m_pkParentObject;
    CGUIBehaviourDecorator* m_pkBehaviour;
    CGUILayouter* m_pkLayouter;
    ObjectHandle_t m_eID;
    ObjectHandle_t m_eNeighborRightID;
    ObjectHandle_t m_eNeighborLeftID;
    ObjectHandle_t m_eNeighborBottomID;
    ObjectHandle_t m_eNeighborTopID;
    float m_vWidthVisible;
    float m_vHeightVisible;
    float m_vXPosRelVisible;
    float m_vYPosRelVisible;
    float m_vXPosAbsParent;
    float m_vYPosAbsParent;
    bool m_bStopFocus;
    bool m_bClickThrough;
    bool m_bIsFocussable;
    bool m_bIsGrayedOut;
    bool m_bIsInvisible;
    bool m_bIsDisabled;
    bool m_bMarkedForInvalidation;
    bool m_bDrawSnapshot;
    GUIBitmapPlaneID_t m_uiBitmapID;
    unsigned char m_ubAlpha;
    CDataPoolConnector* m_pkDataPoolConnector;

    // Guards of one sequential focus traversal: the object at which it turns
    // or stops, and the first object asked for the focus.
    static const CGUIObject* ms_pkFocusTerminatingObj;
    static const CGUIObject* ms_pkFirstRequestedObj;
    // The innermost destruction mark, null while nothing is being destroyed.
    static const CDestructionMark* ms_pkDestructionMark;
    // True while the object's own destructor runs (a composite's that holds
    // it does not count).
    static bool IsInOwnDestruction(const CGUIObject* pkObject);

    // The outcome of offering the focus to an object during a traversal.
    enum FocusTry_t : Vok_UByte
    {
        FOCUS_TRY_TOOK = 0,
        // Refused, or not asked because it has the focus already.
        FOCUS_TRY_REFUSED = 1,
        // The object was the first one asked in this traversal: the traversal
        // has gone round and ends.
        FOCUS_TRY_GIVE_UP = 2
    };

    // Offers the focus to pObj as one step of a traversal; pcCaller names the
    // operation in the log line.
    static FocusTry_t TryFocus(CGUIObject* pObj, const char* pcCaller);
    // The start of a traversal on the focussed object (this).
    bool StartFocusTraversal(bool bForward);
    // A plain object asked to continue a traversal.
    bool ContinueFocusTraversal(bool bForward);
    // Enters this object's subtree from its first (bForward) or last end.
    bool EnterFocusTraversal(bool bForward);

public:
    // Clears both traversal guards (the root does so when it is set up).
    static void ResetFocusTraversal();

private:
    CGUIObject(const CGUIObject&);
    CGUIObject& operator=(const CGUIObject&);

    void Init(CGUICompositeObject* pkParent, const CGUIRect& kRect, const ObjectHandle_t& eID);
    void ReadNeighbors();
    // The terminating object of a traversal that starts here.
    const CGUIObject* FindFocusTerminatingObject() const;
};

#endif
