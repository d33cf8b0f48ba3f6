/*
 * Lays out the children of a composite object as a list along the alignment held in m_eBasePoint,
 * which defaults to horizontal. The helper gets the composite's whole area in the composite's own
 * coordinates. Streaming stores only that alignment beside the group part, which is read before it
 * from version 2 on and after it in older streams.
 */
#include "GUILayouterList.h"

#include "GUICompositeObject.h"
#include "GUILayouterClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterList::CGUILayouterList() : CGUIGroupLayouter(), m_eBasePoint(CGUILayoutHelper::LIST_ALIGN_HORIZONTAL)
{
    m_kXMLTag = "GUILayouterList";
}

CGUILayouterList::CGUILayouterList(CGUICompositeObject* pkObject, CGUILayoutHelper::ListAlignment_t eBasePoint,
                                   bool bTakeOverParentLayout)
    : CGUIGroupLayouter(pkObject, bTakeOverParentLayout), m_eBasePoint(eBasePoint)
{
    m_kXMLTag = "GUILayouterList";
    if (pkObject != nullptr)
    {
        SetAssociatedObject(pkObject);
    }
}

void CGUILayouterList::Arrange(CGUICompositeObject* pkComposite)
{
    // The rectangle starts at the origin and takes the composite's current size, so a composite
    // 200 wide and 50 high gives (0, 0, 200, 50).
    CGUILayoutHelper::AdjustListArrangement(
        pkComposite, CGUIRect(0.0f, 0.0f, pkComposite->GetWidth(), pkComposite->GetHeight()), false, m_eBasePoint);
}

void CGUILayouterList::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(LIST_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    if (uiVersion >= 2)
    {
        ReadGroupPart();
    }
    m_eBasePoint = static_cast<CGUILayoutHelper::ListAlignment_t>(rkReader.ReadInt("ListBasePoint"));
    if (uiVersion < 2)
    {
        ReadGroupPart();
    }
}

void CGUILayouterList::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_LIST, LIST_LAYOUTER_CLASS_VERSION);
    WriteGroupPart();
    CGUIStreamWriter::GetInstance().WriteInt(m_eBasePoint, "ListBasePoint");
    WriteStreamingFooter(bWriteClassID);
}
