/*
 * Holds the four border widths of a nine-patch (top, bottom, left, right) and copies them between
 * objects or to and from the shared stream reader and writer singletons. The default constructor
 * sets every border to 0. ReadFromStream and WriteToStream use the same "NinePatchBorders" tag
 * pair and the same field order, Top, Bottom, Left, Right, so a block written by one reads back
 * through the other. Changing the order or the names in one of them means changing the other to
 * match.
 */
#include "GUINinePatch.h"

#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUINinePatch::CGUINinePatch() : m_uiTopBorder(0), m_uiBottomBorder(0), m_uiLeftBorder(0), m_uiRightBorder(0)
{
}

CGUINinePatch::CGUINinePatch(const Vok_UInt& uiTop, const Vok_UInt& uiBottom, const Vok_UInt& uiLeft,
                             const Vok_UInt& uiRight)
    : m_uiTopBorder(uiTop), m_uiBottomBorder(uiBottom), m_uiLeftBorder(uiLeft), m_uiRightBorder(uiRight)
{
}

void CGUINinePatch::Assign(const Vok_UInt& uiTop, const Vok_UInt& uiBottom, const Vok_UInt& uiLeft,
                           const Vok_UInt& uiRight)
{
    m_uiTopBorder = uiTop;
    m_uiBottomBorder = uiBottom;
    m_uiLeftBorder = uiLeft;
    m_uiRightBorder = uiRight;
}

void CGUINinePatch::Assign(const CGUINinePatch& rkOther)
{
    // Copies through the four-value overload, so both ways of assigning set the fields the same
    // way.
    Assign(rkOther.m_uiTopBorder, rkOther.m_uiBottomBorder, rkOther.m_uiLeftBorder, rkOther.m_uiRightBorder);
}

void CGUINinePatch::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The opening tag is consumed before the four values and the closing tag after them, matching
    // what WriteToStream emits.
    rkReader.DeleteCommentTag("NinePatchBorders");
    m_uiTopBorder = rkReader.ReadUInt("Top");
    m_uiBottomBorder = rkReader.ReadUInt("Bottom");
    m_uiLeftBorder = rkReader.ReadUInt("Left");
    m_uiRightBorder = rkReader.ReadUInt("Right");
    rkReader.DeleteCommentTag("/NinePatchBorders");
}

void CGUINinePatch::WriteToStream()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("NinePatchBorders");
    rkWriter.WriteUInt(m_uiTopBorder, "Top");
    rkWriter.WriteUInt(m_uiBottomBorder, "Bottom");
    rkWriter.WriteUInt(m_uiLeftBorder, "Left");
    rkWriter.WriteUInt(m_uiRightBorder, "Right");
    rkWriter.WriteCommentTag("/NinePatchBorders");
}
