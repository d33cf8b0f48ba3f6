/*
 * Lines up the children of a composite object one after another through the layout helper, using a
 * base point, a gap between children, a border and a resize flag. The constructor lays the object
 * out at once. The border starts at zero and the resize flag at true; streams before version 2
 * carry no resize flag, so it keeps its current value, and from version 3 on the group part comes
 * before the fields.
 */
#include "GUILayouterReposition.h"

#include "GUICompositeObject.h"
#include "GUILayouterClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterReposition::CGUILayouterReposition(CGUICompositeObject* pkObject,
                                               CGUILayoutHelper::RepositionAlignment_t eBasePoint, float vGap,
                                               bool bTakeOverParentLayout)
    : CGUIGroupLayouter(pkObject, bTakeOverParentLayout), m_eBasePoint(eBasePoint), m_vGap(vGap), m_vBorder(0.0f),
      m_bResizeObject(true)
{
    m_kXMLTag = "GUILayouterReposition";
    if (pkObject != nullptr)
    {
        SetAssociatedObject(pkObject);
    }
    // Runs after SetAssociatedObject with all edges marked changed, so a new layouter arranges its
    // object immediately.
    DoLayout(CHANGED_EDGE_ALL);
}

void CGUILayouterReposition::Arrange(CGUICompositeObject* pkComposite)
{
    CGUILayoutHelper::RepositionChildren(pkComposite, m_vBorder, m_vGap, m_eBasePoint, m_bResizeObject, true);
}

void CGUILayouterReposition::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(REPOSITION_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    if (uiVersion >= 3)
    {
        ReadGroupPart();
    }
    m_eBasePoint = static_cast<CGUILayoutHelper::RepositionAlignment_t>(rkReader.ReadInt("BasePoint"));
    m_vGap = rkReader.ReadFloat("GapBetweenChildren");
    m_vBorder = rkReader.ReadFloat("BorderSpace");
    if (uiVersion >= 2)
    {
        m_bResizeObject = rkReader.ReadBool("ResizeObject");
    }
    if (uiVersion < 3)
    {
        ReadGroupPart();
    }
}

void CGUILayouterReposition::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_REPOSITION, REPOSITION_LAYOUTER_CLASS_VERSION);
    WriteGroupPart();
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(m_eBasePoint, "BasePoint");
    rkWriter.WriteFloat(m_vGap, "GapBetweenChildren");
    rkWriter.WriteFloat(m_vBorder, "BorderSpace");
    rkWriter.WriteBool(m_bResizeObject, "ResizeObject");
    WriteStreamingFooter(bWriteClassID);
}
