// The behaviour a tab container gives each of its tab buttons: a click shows
// the page of the button's index and hides the others, and the radio button
// then handles the click as well (its selection). Never streamed.
#ifndef GUITABITEMBEHAVIOUR_H
#define GUITABITEMBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"

class CGUICompositeObject;

class CGUITabItemBehaviour : public CGUIBehaviourDecorator
{
public:
    explicit CGUITabItemBehaviour(const unsigned& uiTabItemIndex);
    ~CGUITabItemBehaviour() override;

    CGUIBehaviourDecorator* Clone() const override;
    // Never consumes the click.
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    // Written as no behaviour at all: a generated behaviour never appears in
    // a stream, even when its button is written on its own.
    void WriteToStream(bool bWriteClassID) override;

    // The composite whose children are the pages (the client area).
    void SetContainer(CGUICompositeObject* pkContainer) { m_pkContainer = pkContainer; }
    CGUICompositeObject* GetContainer() const { return m_pkContainer; }
    unsigned GetTabItemIndex() const { return m_uiTabItemIndex; }

private:
    CGUITabItemBehaviour(const CGUITabItemBehaviour& rkOther);
    CGUITabItemBehaviour& operator=(const CGUITabItemBehaviour&);

    CGUICompositeObject* m_pkContainer;
    unsigned m_uiTabItemIndex;
};

#endif
