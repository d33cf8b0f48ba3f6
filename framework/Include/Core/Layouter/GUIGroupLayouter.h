// Base of the layouters that arrange the children of a composite object;
// optionally the composite first takes over its parent's whole area.
#ifndef GUIGROUPLAYOUTER_H
#define GUIGROUPLAYOUTER_H

#include "GUILayouter.h"

class CGUICompositeObject;

class CGUIGroupLayouter : public CGUILayouter
{
public:
    static constexpr unsigned GROUP_LAYOUTER_CLASS_VERSION = 1;

    CGUIGroupLayouter();
    CGUIGroupLayouter(CGUICompositeObject* pkObject, bool bTakeOverParentLayout);

    bool IsDependentOnParentSize() override { return m_bTakeOverParentLayout; }
    bool IsGroupLayouter() override { return true; }
    // Logs an ERROR for an object that is not a composite, and binds it all
    // the same.
    void SetAssociatedObject(CGUIObject* pkObject) override;
    void DoLayout(const eMovedEdges_t eMovedEdges) override;

protected:
    // The class's arrangement of the composite's children.
    virtual void Arrange(CGUICompositeObject* pkComposite) = 0;
    void ReadGroupPart();
    void WriteGroupPart();

    bool m_bTakeOverParentLayout;
};

#endif
