/*
 * Arranges the children of a composite object in a grid by passing its row count, column count and
 * same-size flag to the layout helper, and streams those three values. Streams of version 2 and
 * later carry the group part before the grid fields, older streams carry it after them; writing
 * puts the group part first.
 */
#include "GUILayouterGrid.h"

#include "GUICompositeObject.h"
#include "GUILayoutHelper.h"
#include "GUILayouterClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterGrid::CGUILayouterGrid() : CGUIGroupLayouter(), m_uiRow(0), m_uiColumn(0), m_bMakeSameSize(false)
{
    m_kXMLTag = "GUILayouterGrid";
}

CGUILayouterGrid::CGUILayouterGrid(CGUICompositeObject* pkObject, unsigned int uiRow, unsigned int uiColumn,
                                   bool bMakeSameSize, bool bTakeOverParentLayout)
    : CGUIGroupLayouter(pkObject, bTakeOverParentLayout), m_uiRow(uiRow), m_uiColumn(uiColumn),
      m_bMakeSameSize(bMakeSameSize)
{
    m_kXMLTag = "GUILayouterGrid";
    if (pkObject != nullptr)
    {
        SetAssociatedObject(pkObject);
    }
}

void CGUILayouterGrid::Arrange(CGUICompositeObject* pkComposite)
{
    // The helper computes the whole arrangement; this layouter supplies only its stored settings.
    CGUILayoutHelper::AlignToGrid(pkComposite, m_uiRow, m_uiColumn, m_bMakeSameSize);
}

void CGUILayouterGrid::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(GRID_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The version decides where the group part sits, so both old and new streams load, while the
    // three grid fields keep the same order in either case.
    if (uiVersion >= 2)
    {
        ReadGroupPart();
    }
    m_uiRow = static_cast<unsigned int>(rkReader.ReadInt("Row"));
    m_uiColumn = static_cast<unsigned int>(rkReader.ReadInt("Column"));
    m_bMakeSameSize = rkReader.ReadBool("MakeSameSize");
    if (uiVersion < 2)
    {
        ReadGroupPart();
    }
}

void CGUILayouterGrid::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_GRID, GRID_LAYOUTER_CLASS_VERSION);
    WriteGroupPart();
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(static_cast<int>(m_uiRow), "Row");
    rkWriter.WriteInt(static_cast<int>(m_uiColumn), "Column");
    rkWriter.WriteBool(m_bMakeSameSize, "MakeSameSize");
    WriteStreamingFooter(bWriteClassID);
}
