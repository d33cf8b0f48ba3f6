// Centres the children of a composite in the cells of a grid.
#ifndef GUILAYOUTERGRID_H
#define GUILAYOUTERGRID_H

#include "GUIGroupLayouter.h"

class CGUICompositeObject;

class CGUILayouterGrid : public CGUIGroupLayouter
{
public:
    static constexpr unsigned GRID_LAYOUTER_CLASS_VERSION = 2;

    CGUILayouterGrid();
    // Binds the layouter to the composite; the other arguments set the grid and whether the
    // composite first takes over its parent's whole area.
    CGUILayouterGrid(CGUICompositeObject* pkObject, unsigned int uiRow, unsigned int uiColumn, bool bMakeSameSize,
                     bool bTakeOverParentLayout);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

protected:
    void Arrange(CGUICompositeObject* pkComposite) override;

private:
    // Grid size in rows and columns, as CGUILayoutHelper::AlignToGrid takes them.
    unsigned int m_uiRow;
    unsigned int m_uiColumn;
    bool m_bMakeSameSize;
};

#endif
