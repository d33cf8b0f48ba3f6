// Base of every behaviour: an attachment that sees an object's events before
// the object does. A decorator is bound to one object or is a member of one
// composite behaviour, never both, and belongs to whichever holds it: left with
// neither, it deletes itself.
#ifndef GUIBEHAVIOURDECORATOR_H
#define GUIBEHAVIOURDECORATOR_H

#include "GUIBehaviour.h"

class CGUIObject;
class CGUICompositeBehaviour;

class CGUIBehaviourDecorator : public CGUIBehaviour
{
    friend class CGUIObject;
    friend class CGUICompositeBehaviour;

public:
    ~CGUIBehaviourDecorator() override;

    // A new decorator of the same kind, bound to nothing. The base one reacts
    // to nothing.
    virtual CGUIBehaviourDecorator* Clone() const;
    virtual bool IsCompositeBehaviour() const;
    // Called before the bound object changes; does nothing here.
    virtual void AssociatedObjectChanges(CGUIObject* pNewAssociatedObject);

protected:
    // The object of the outermost composite behaviour, else the own object.
    CGUIObject* GetAssociatedObject() const;

    explicit CGUIBehaviourDecorator(CGUIObject* pkObject = nullptr);
    // Nothing is copied: no object, no parent, an empty element tag.
    CGUIBehaviourDecorator(const CGUIBehaviourDecorator& rkOther);

    CGUIObject* m_pkObject;
    CGUICompositeBehaviour* m_pkParent;

private:
    CGUIBehaviourDecorator& operator=(const CGUIBehaviourDecorator&);

    void SetObject(CGUIObject* pkObject);
    void SetParentBehaviour(CGUICompositeBehaviour* pkParent);
};

#endif
