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
    CGUILayouterList(CGUICompositeObject* pkObject, CGUILayoutHelper::ListAlignment_t eBasePoint,
                     bool bTakeOverParentLayout);

    virtual void ReadFromStream();
    virtual void WriteToStream(bool bWriteClassID);

protected:
    virtual void Arrange(CGUICompositeObject* pkComposite);

private:
    CGUILayoutHelper::ListAlignment_t m_eBasePoint;
};

#endif
