/*
 * Keeps a composite object's children laid out by CGUILayoutHelper::RepositionChildren, using a
 * base point, a gap between children and a border space. The settings come from the constructor,
 * where both forms start the border at 0, or from the stream. ReadFromStream lays the children out
 * again once the base object and these settings are both loaded.
 */
#include "GUIRepositionCompositeObject.h"

#include "GUIControlClassID.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIRepositionCompositeObject::CGUIRepositionCompositeObject()
    : CGUICompositeObject(), m_eBasePoint(CGUILayoutHelper::REPOSITION_ALIGN_INVALID), m_vGap(0.0f), m_vBorder(0.0f)
{
    SetXMLTag("GUIRepositionCompositeObject");
}

CGUIRepositionCompositeObject::CGUIRepositionCompositeObject(CGUICompositeObject* pkParent, const float& vX,
                                                             const float& vY, const float& vWidth,
                                                             const float& vHeight,
                                                             CGUILayoutHelper::RepositionAlignment_t eBasePoint,
                                                             const float& vGap, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID), m_eBasePoint(eBasePoint), m_vGap(vGap),
      m_vBorder(0.0f)
{
    SetXMLTag("GUIRepositionCompositeObject");
}

CGUIRepositionCompositeObject::~CGUIRepositionCompositeObject()
{
}

void CGUIRepositionCompositeObject::RepositionChildren()
{
    CGUILayoutHelper::RepositionChildren(this, m_vBorder, m_vGap, m_eBasePoint, true, true);
}

void CGUIRepositionCompositeObject::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Older records use a different layout. Before version 2 the own fields come before the base
    // object's data, from version 2 they come after it, and from version 3 they sit between
    // comment tags.
    const unsigned uiVersion = ReadStreamingHeader(REPOSITION_CLASS_VERSION, REPOSITION_CLASS_MIN_VERSION);
    if (uiVersion >= 2)
    {
        CGUICompositeObject::ReadFromStream();
    }
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("GUIRepositionCompositeObject");
    }
    m_eBasePoint = static_cast<CGUILayoutHelper::RepositionAlignment_t>(rkReader.ReadInt("BasePoint"));
    m_vGap = rkReader.ReadFloat("GapBetweenChildren");
    m_vBorder = rkReader.ReadFloat("BorderSpace");
    if (uiVersion >= 3)
    {
        rkReader.DeleteCommentTag("/GUIRepositionCompositeObject");
    }
    if (uiVersion < 2)
    {
        CGUICompositeObject::ReadFromStream();
    }
    // Layout runs after reading so that the children loaded by the base object are arranged by the
    // settings just read, whichever order they came in.
    RepositionChildren();
}

void CGUIRepositionCompositeObject::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_REPOSITION_COMPOSITE_OBJECT,
                         REPOSITION_CLASS_VERSION);
    // The writer always uses the newest layout: the base comes first, then the own fields inside
    // their tags. Passing false keeps the base from writing a second class ID.
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIRepositionCompositeObject");
    rkWriter.WriteInt(m_eBasePoint, "BasePoint");
    rkWriter.WriteFloat(m_vGap, "GapBetweenChildren");
    rkWriter.WriteFloat(m_vBorder, "BorderSpace");
    rkWriter.WriteCommentTag("/GUIRepositionCompositeObject");
    WriteStreamingFooter(bWriteClassID);
}
