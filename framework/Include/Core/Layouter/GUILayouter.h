// Base of the layouters: a layouter is bound to one object, which owns it, and
// keeps that object's geometry in a fixed relation to its parent (or arranges
// the children of a composite) whenever sizes change. It runs synchronously
// inside the object's geometry setters.
#ifndef GUILAYOUTER_H
#define GUILAYOUTER_H

#include "GUIStreamableObject.h"

class CGUIObject;

class CGUILayouter : public CGUIStreamableObject
{
public:
    // The edge that changed.
    enum eMovedEdges_t : Vok_UByte
    {
        CHANGED_WIDTH = 0,
        CHANGED_HEIGHT = 1,
        CHANGED_RELXPOS = 2,
        CHANGED_RELYPOS = 3,
        CHANGED_EDGE_ALL = 4
    };

    // "LayouterClassID"
    static const char* const XMLTAG_LAYOUTERCLASSID;

    // Binds the layouter to the object given (null: unbound).
    explicit CGUILayouter(CGUIObject* pkObject = nullptr);
    // Clears the bound object's layouter when it is still this one.
    ~CGUILayouter() override;

    // True when the layout reacts to the parent's size, so that a composite
    // does not run it for its own size change.
    virtual bool IsDependentOnParentSize() = 0;
    // Re-applies the layout after the given edge changed.
    virtual void DoLayout(const eMovedEdges_t eMovedEdges) = 0;
    // Called after the bound object's own geometry changed; nothing here.
    virtual void InitLayouter(const eMovedEdges_t eMovedEdges);
    // Binds the layouter to an object; null lets the bound object release (and
    // so delete) it.
    virtual void SetAssociatedObject(CGUIObject* pkObject);
    virtual bool IsGroupLayouter();

    CGUIObject* GetAssociatedObject() const { return m_pkObject; }

protected:
    CGUIObject* m_pkObject;

private:
    CGUILayouter(const CGUILayouter&);
    CGUILayouter& operator=(const CGUILayouter&);
};

#endif
