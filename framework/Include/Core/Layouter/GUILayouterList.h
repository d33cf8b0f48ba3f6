// Flows the children of a composite through its area in rows or columns.
#ifndef GUILAYOUTERLIST_H
#define GUILAYOUTERLIST_H

#include "GUIGroupLayouter.h"
#include "GUILayoutHelper.h"

class CGUICompositeObject;

class CGUILayouterList : public CGUIGroupLayouter
{
public:
    static constexpr unsigned LIST_LAYOUTER_CLASS_VERSION = 2;

    CGUILayouterList();
    // eBasePoint chooses a flow in rows (horizontal) or columns (vertical); bTakeOverParentLayout
    // lets the composite first take over its parent's whole area.
    CGUILayouterList(CGUICompositeObject* pkObject, CGUILayoutHelper::ListAlignment_t eBasePoint,
                     bool bTakeOverParentLayout);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

protected:
    void Arrange(CGUICompositeObject* pkComposite) override;

private:
    // Flow direction of the children, as CGUILayoutHelper::AdjustListArrangement takes it.
    CGUILayoutHelper::ListAlignment_t m_eBasePoint;
};

#endif
