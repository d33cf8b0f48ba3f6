/*
 * Static helpers that measure GUI objects and rearrange them inside their composite parents.
 * Absolute positions are summed along the parent chain. A composite can be shrunk to its
 * children's bounding box, and children can be placed on a grid, stacked along one axis, or flowed
 * into wrapping columns or rows. The rearranging helpers read and write only relative positions
 * and sizes of one level of children, and the anonymous axis helpers let one code path serve
 * x/width or y/height through a flag.
 */
#include "GUILayoutHelper.h"

#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "framework/Source/Core/Layouter/GUILayoutHelper";

// Geometry along one axis of a layout: x (with widths) or y (with heights).
float Pos(const CGUIObject* pkObject, bool bX)
{
    return bX ? pkObject->GetRelXPos() : pkObject->GetRelYPos();
}
float Extent(const CGUIObject* pkObject, bool bX)
{
    return bX ? pkObject->GetWidth() : pkObject->GetHeight();
}
void SetPos(CGUIObject* pkObject, bool bX, float vValue)
{
    if (bX)
    {
        pkObject->SetRelXPos(vValue);
    }
    else
    {
        pkObject->SetRelYPos(vValue);
    }
}
void SetExtent(CGUIObject* pkObject, bool bX, float vValue)
{
    if (bX)
    {
        pkObject->SetWidth(vValue);
    }
    else
    {
        pkObject->SetHeight(vValue);
    }
}
float Min(float vA, float vB)
{
    return (vB < vA) ? vB : vA;
}
float Max(float vA, float vB)
{
    return (vB > vA) ? vB : vA;
}
} // namespace

float CGUILayoutHelper::GetCurrentAbsXPos(const CGUIObject* pkObject)
{
    float vX = 0.0f;
    // Adds the object's own relative position and that of each ancestor, so a null object gives 0
    // and a top-level object gives its own relative x.
    for (const CGUIObject* pkAt = pkObject; pkAt != nullptr; pkAt = pkAt->GetParent())
    {
        vX += pkAt->GetRelXPos();
    }
    return vX;
}

float CGUILayoutHelper::GetCurrentAbsYPos(const CGUIObject* pkObject)
{
    float vY = 0.0f;
    for (const CGUIObject* pkAt = pkObject; pkAt != nullptr; pkAt = pkAt->GetParent())
    {
        vY += pkAt->GetRelYPos();
    }
    return vY;
}

CGUIRect CGUILayoutHelper::GetCurrentAbsRect(const CGUIObject* pkObject)
{
    if (pkObject == nullptr)
    {
        return CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    }
    const float vX = GetCurrentAbsXPos(pkObject);
    const float vY = GetCurrentAbsYPos(pkObject);
    return CGUIRect(vX, vY, vX + pkObject->GetWidth(), vY + pkObject->GetHeight());
}

void CGUILayoutHelper::UseBoundingRectangleOfChildren(CGUICompositeObject* pkParent)
{
    if (pkParent == nullptr)
    {
        return;
    }
    // bAny tells whether a child has been counted yet, so the first counted child seeds the box
    // instead of the zero start values.
    bool bAny = false;
    float vX1 = 0.0f;
    float vY1 = 0.0f;
    float vX2 = 0.0f;
    float vY2 = 0.0f;
    for (unsigned int i = 0; i < pkParent->GetNumberOfChildren(); ++i)
    {
        const CGUIObject* pkChild = pkParent->GetChild(i);
        // Children with zero or negative width or height do not widen the box, though the second
        // loop still shifts them.
        if ((pkChild->GetWidth() <= 0.0f) || (pkChild->GetHeight() <= 0.0f))
        {
            continue;
        }
        const float vLeft = pkChild->GetRelXPos();
        const float vTop = pkChild->GetRelYPos();
        const float vRight = vLeft + pkChild->GetWidth();
        const float vBottom = vTop + pkChild->GetHeight();
        vX1 = bAny ? Min(vX1, vLeft) : vLeft;
        vY1 = bAny ? Min(vY1, vTop) : vTop;
        vX2 = bAny ? Max(vX2, vRight) : vRight;
        vY2 = bAny ? Max(vY2, vBottom) : vBottom;
        bAny = true;
    }
    // Example: children at (10,20) sized 30x40 and at (50,5) sized 10x10 give the box x 10..60, y
    // 5..60. The parent moves by (10,5) and becomes 50x55, and the children shift back to (0,15)
    // and (40,0), keeping their absolute positions. If no child counts, the parent keeps its
    // position and gets size 0x0.
    pkParent->SetRelXPos(pkParent->GetRelXPos() + vX1);
    pkParent->SetRelYPos(pkParent->GetRelYPos() + vY1);
    pkParent->SetWidth(vX2 - vX1);
    pkParent->SetHeight(vY2 - vY1);
    for (unsigned int i = 0; i < pkParent->GetNumberOfChildren(); ++i)
    {
        CGUIObject* pkChild = pkParent->GetChild(i);
        // Each child's size is read before its position changes and written back afterwards, so
        // the child ends with the size it had.
        const float vWidth = pkChild->GetWidth();
        const float vHeight = pkChild->GetHeight();
        pkChild->SetRelXPos(pkChild->GetRelXPos() - vX1);
        pkChild->SetRelYPos(pkChild->GetRelYPos() - vY1);
        pkChild->SetWidth(vWidth);
        pkChild->SetHeight(vHeight);
    }
}

void CGUILayoutHelper::AlignToGrid(const CGUICompositeObject* pkParentObj, unsigned int uiRow, unsigned int uiColumn,
                                   bool bMakeSameSize)
{
    if ((pkParentObj == nullptr) || (pkParentObj->GetNumberOfChildren() == 0))
    {
        return;
    }
    // A zero row or column count is taken as one, which keeps the cell divisions below from
    // dividing by zero.
    const unsigned int uiRows = (uiRow == 0) ? 1 : uiRow;
    const unsigned int uiColumns = (uiColumn == 0) ? 1 : uiColumn;
    // The product is formed in 64 bits so large row and column counts cannot wrap before the
    // comparison with the child count.
    const unsigned long long ullCells = static_cast<unsigned long long>(uiRows) * uiColumns;
    const unsigned int uiChildren = pkParentObj->GetNumberOfChildren();
    // More children than cells only logs a warning; the extra children are still placed in further
    // rows below the parent's height.
    if (ullCells < uiChildren)
    {
        CGUITrace::Log("WARNING: ",
                       Vok_String("CGUILayoutHelper::AlignChildrenToGrid: The number ") + Vok_String(uiChildren) +
                           " of child objects in this object is greater than the number " +
                           Vok_String(static_cast<unsigned int>(ullCells)) + " of the grids.\n",
                       ckSourceFile, Vok_String(__LINE__));
    }
    const float vCellWidth = pkParentObj->GetWidth() / static_cast<float>(uiColumns);
    const float vCellHeight = pkParentObj->GetHeight() / static_cast<float>(uiRows);
    float vCellX = 0.0f;
    float vCellY = 0.0f;
    unsigned int uiColumnAt = 0;
    // Children fill the grid row by row, each centred in its cell. Example: a 300x200 parent with
    // 2 rows and 3 columns has 100x100 cells, so a fourth child of 50x20 lands in row 1, column 0
    // at (25,140).
    for (unsigned int i = 0; i < pkParentObj->GetNumberOfChildren(); ++i)
    {
        CGUIObject* pkChild = pkParentObj->GetChild(i);
        if (bMakeSameSize)
        {
            pkChild->SetWidth(vCellWidth);
            pkChild->SetHeight(vCellHeight);
        }
        pkChild->SetRelXPos(vCellX + (vCellWidth - pkChild->GetWidth()) / 2.0f);
        pkChild->SetRelYPos(vCellY + (vCellHeight - pkChild->GetHeight()) / 2.0f);
        if (++uiColumnAt >= uiColumns)
        {
            uiColumnAt = 0;
            vCellX = 0.0f;
            vCellY += vCellHeight;
        }
        else
        {
            vCellX += vCellWidth;
        }
    }
}

void CGUILayoutHelper::RepositionChildren(CGUICompositeObject* pkParent, float vBorder, float vGap,
                                          RepositionAlignment_t eBasePoint, bool bResizeParent, bool bDoubleBorder)
{
    if ((pkParent == nullptr) || (pkParent->GetNumberOfChildren() == 0))
    {
        return;
    }
    // The area is invalidated before the base point is checked, so an unsupported base point still
    // invalidates the parent.
    pkParent->InvalidateArea();
    if ((eBasePoint != REPOSITION_ALIGN_TOP) && (eBasePoint != REPOSITION_ALIGN_BOTTOM) &&
        (eBasePoint != REPOSITION_ALIGN_LEFT) && (eBasePoint != REPOSITION_ALIGN_RIGHT))
    {
        return;
    }
    // Left/right work along x and top/bottom along y; bottom and right stack from the parent's far
    // edge.
    const bool bX = (eBasePoint == REPOSITION_ALIGN_LEFT) || (eBasePoint == REPOSITION_ALIGN_RIGHT);
    const bool bFromEnd = (eBasePoint == REPOSITION_ALIGN_BOTTOM) || (eBasePoint == REPOSITION_ALIGN_RIGHT);
    const unsigned int uiCount = pkParent->GetNumberOfChildren();
    if (bFromEnd && !bResizeParent)
    {
        // Stacked from the far end: the first child lies at the bottom (right).
        float vPos = Extent(pkParent, bX) - vBorder;
        // Example: parent height 100, border 5, gap 2 and child heights 10 and 20 give the first
        // child y 85 and the second y 63. Invisible children are skipped and keep their positions.
        for (unsigned int i = 0; i < uiCount; ++i)
        {
            CGUIObject* pkChild = pkParent->GetChild(i);
            if (pkChild->IsInvisible())
            {
                continue;
            }
            vPos -= Extent(pkChild, bX);
            SetPos(pkChild, bX, vPos);
            vPos -= vGap;
        }
        return;
    }
    // From the near end; towards the far end with resizing, the children are
    // stacked back to front and the composite then keeps its far edge.
    float vPos = vBorder;
    // The total starts with the leading border, plus a trailing one with bDoubleBorder, then adds
    // each visible child's extent with one gap between neighbours. Example: border 5, gap 2,
    // double border and widths 10 and 20 give positions 5 and 17 and a total of 42.
    float vTotal = bDoubleBorder ? 2.0f * vBorder : vBorder;
    bool bFirst = true;
    for (unsigned int n = 0; n < uiCount; ++n)
    {
        // Walking from the last child to the first when stacking from the far end puts the first
        // child farthest along the axis, as in the non-resizing branch.
        CGUIObject* pkChild = pkParent->GetChild(bFromEnd ? (uiCount - 1 - n) : n);
        if (pkChild->IsInvisible())
        {
            continue;
        }
        SetPos(pkChild, bX, vPos);
        vPos += Extent(pkChild, bX) + vGap;
        vTotal += Extent(pkChild, bX) + (bFirst ? 0.0f : vGap);
        bFirst = false;
    }
    if (!bResizeParent)
    {
        return;
    }
    if (bFromEnd)
    {
        // The parent's position moves by its old extent minus the new total, so its far edge stays
        // where it was.
        SetPos(pkParent, bX, Pos(pkParent, bX) + Extent(pkParent, bX) - vTotal);
    }
    SetExtent(pkParent, bX, vTotal);
}

void CGUILayoutHelper::AdjustListArrangement(CGUICompositeObject* pkParent, CGUIRect kAvailableArea,
                                             bool bUnifyItemSize, ListAlignment_t eBasePoint)
{
    if ((pkParent == nullptr) || (pkParent->GetNumberOfChildren() == 0))
    {
        return;
    }
    const unsigned int uiCount = pkParent->GetNumberOfChildren();
    float vMaxWidth = 0.0f;
    float vMaxHeight = 0.0f;
    // The maxima cover all children, invisible ones included.
    for (unsigned int i = 0; i < uiCount; ++i)
    {
        vMaxWidth = Max(vMaxWidth, pkParent->GetChild(i)->GetWidth());
        vMaxHeight = Max(vMaxHeight, pkParent->GetChild(i)->GetHeight());
    }
    if (bUnifyItemSize)
    {
        for (unsigned int i = 0; i < uiCount; ++i)
        {
            pkParent->GetChild(i)->SetWidth(vMaxWidth);
            pkParent->GetChild(i)->SetHeight(vMaxHeight);
        }
    }
    // Unsupported base points return here, after any size unification has already been applied.
    if ((eBasePoint != LIST_ALIGN_VERTICAL) && (eBasePoint != LIST_ALIGN_HORIZONTAL))
    {
        return;
    }
    // Columns (vertical) flow along y and wrap along x; rows swap the axes.
    // A is the flow axis, B the axis along which the columns (rows) follow.
    const bool bVertical = (eBasePoint == LIST_ALIGN_VERTICAL);
    const bool bA = !bVertical;
    const bool bB = bVertical;
    const float vAreaA1 = bVertical ? kAvailableArea.GetY1() : kAvailableArea.GetX1();
    const float vAreaA2 = bVertical ? kAvailableArea.GetY2() : kAvailableArea.GetX2();
    const float vAreaB1 = bVertical ? kAvailableArea.GetX1() : kAvailableArea.GetY1();
    const float vMaxB = bVertical ? vMaxWidth : vMaxHeight;

    CGUIObject* pkFirst = pkParent->GetChild(0);
    SetPos(pkFirst, bB, vAreaB1);
    SetPos(pkFirst, bA, vAreaA1);
    float vColumn = 0.0f;
    float vNext = 0.0f;
    unsigned int uiReference = 0;
    bool bWrapped = false;
    for (unsigned int i = 1; i < uiCount; ++i)
    {
        const CGUIObject* pkBefore = pkParent->GetChild(i - 1);
        CGUIObject* pkChild = pkParent->GetChild(i);
        // vColumn and vNext follow only the last visible child, so an invisible child does not
        // break the flow.
        if (!pkBefore->IsInvisible())
        {
            vColumn = Pos(pkBefore, bB);
            vNext = Pos(pkBefore, bA) + Extent(pkBefore, bA);
        }
        if (pkChild->IsInvisible())
        {
            // Invisible children are parked at the area's start corner and advance neither the
            // flow nor the reference index.
            SetPos(pkChild, bB, vAreaB1);
            SetPos(pkChild, bA, vAreaA1);
            continue;
        }
        // After the first wrap, uiReference counts the visible children placed since then,
        // starting at the first child. A child in a new column (row) therefore sits just beyond
        // the child at the same place in the previous one. The index is clamped to the last child.
        const CGUIObject* pkReference = pkParent->GetChild((uiReference < uiCount) ? uiReference : (uiCount - 1));
        // A child stays in the current column (row) while its far edge along the flow axis stays
        // within the area's end.
        if (vNext + Extent(pkChild, bA) <= vAreaA2)
        {
            SetPos(pkChild, bA, vNext);
            if (!bWrapped || bUnifyItemSize)
            {
                SetPos(pkChild, bB, vColumn);
            }
            else
            {
                SetPos(pkChild, bB, Pos(pkReference, bB) + Extent(pkReference, bB));
            }
            if (bWrapped)
            {
                ++uiReference;
            }
        }
        else
        {
            // Otherwise it wraps back to the flow start, one column (row) further on. Example:
            // vertical flow, area y 0..100, unified 40x40 items land at (0,0) and (0,40); then
            // 80+40 exceeds 100, so the third wraps to (40,0) and the fourth follows at (40,40).
            SetPos(pkChild, bA, vAreaA1);
            vNext = vAreaA1;
            SetPos(pkChild, bB,
                   bUnifyItemSize ? (vColumn + vMaxB) : (Pos(pkReference, bB) + Extent(pkReference, bB)));
            bWrapped = true;
            ++uiReference;
        }
    }
}
