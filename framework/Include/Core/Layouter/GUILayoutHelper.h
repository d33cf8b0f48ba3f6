// Static arrangement functions for the group layouters and the controls that
// arrange their children, and the absolute geometry of the current (not yet
// drawn) positions.
#ifndef GUILAYOUTHELPER_H
#define GUILAYOUTHELPER_H

#include "GUIRect.h"
#include "Vok_Types.h"

class CGUIObject;
class CGUICompositeObject;

class CGUILayoutHelper
{
public:
    enum RepositionAlignment_t : Vok_UByte
    {
        REPOSITION_ALIGN_TOP = 0,
        REPOSITION_ALIGN_BOTTOM = 1,
        REPOSITION_ALIGN_LEFT = 2,
        REPOSITION_ALIGN_RIGHT = 3,
        REPOSITION_ALIGN_INVALID = 4
    };
    enum ListAlignment_t : Vok_UByte
    {
        LIST_ALIGN_HORIZONTAL = 0,
        LIST_ALIGN_VERTICAL = 1,
        LIST_ALIGN_INVALID = 2
    };

    // The sum of the relative positions of the object and its ancestors; 0
    // for null.
    static float GetCurrentAbsXPos(const CGUIObject* pkObject);
    static float GetCurrentAbsYPos(const CGUIObject* pkObject);
    static CGUIRect GetCurrentAbsRect(const CGUIObject* pkObject);

    // Fits the composite to the union of its children's rectangles; the
    // children keep their absolute places.
    static void UseBoundingRectangleOfChildren(CGUICompositeObject* pkParent);
    // Centres the children in the cells of a rows x columns grid.
    static void AlignToGrid(const CGUICompositeObject* pkParentObj, unsigned int uiRow, unsigned int uiColumn,
                            bool bMakeSameSize);
    // Stacks the visible children from one side with a border and a gap.
    static void RepositionChildren(CGUICompositeObject* pkParent, float vBorder, float vGap,
                                   RepositionAlignment_t eBasePoint, bool bResizeParent, bool bDoubleBorder);
    // Flows the children through the area in columns (vertical) or rows
    // (horizontal).
    static void AdjustListArrangement(CGUICompositeObject* pkParent, CGUIRect kAvailableArea, bool bUnifyItemSize,
                                      ListAlignment_t eBasePoint);
};

#endif
