/*
 * Moves an object inside its parent to the left, centre or right edge horizontally and the top,
 * centre or bottom vertically, and streams the two chosen alignments. Binding to an object runs
 * InitLayouter, which here lays the object out at once. SetAlignment only stores the values, which
 * take effect on the next DoLayout.
 */
#include "GUILayouterAlignToParent.h"

#include "GUICompositeObject.h"
#include "GUILayouterClassID.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterAlignToParent::CGUILayouterAlignToParent(CGUIObject* pkObject)
    : CGUILayouter(nullptr), m_eHorizontalAlignment(ALIGN_H_NONE), m_eVerticalAlignment(ALIGN_V_NONE)
{
    m_kXMLTag = "GUILayouterAlignToParent";
    if (pkObject != nullptr)
    {
        // Binding happens after the tag is set and while both alignments are still none, so the
        // layout run by binding leaves the object where it is.
        SetAssociatedObject(pkObject);
    }
}

void CGUILayouterAlignToParent::SetAlignment(const HorizontalAlignment_t& eHorizontal,
                                             const VerticalAlignment_t& eVertical)
{
    m_eHorizontalAlignment = eHorizontal;
    m_eVerticalAlignment = eVertical;
}

void CGUILayouterAlignToParent::InitLayouter(const eMovedEdges_t eMovedEdges)
{
    DoLayout(eMovedEdges);
}

void CGUILayouterAlignToParent::DoLayout(const eMovedEdges_t eMovedEdges)
{
    if ((m_pkObject == nullptr) || (m_pkObject->GetParent() == nullptr))
    {
        return;
    }
    CGUIObject* pkObject = m_pkObject;
    // Horizontal alignment is redone only for width, x-position or all-edge changes and uses the
    // parent's width. Example: parent width 200 and object width 50 give x 75 when centred and 150
    // when right-aligned; the none alignment leaves x untouched.
    if ((eMovedEdges == CHANGED_WIDTH) || (eMovedEdges == CHANGED_RELXPOS) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vWidth = pkObject->GetParent()->GetWidth();
        switch (m_eHorizontalAlignment)
        {
        case ALIGN_H_LEFT:
            pkObject->SetRelXPos(0.0f);
            break;
        case ALIGN_H_CENTER:
            pkObject->SetRelXPos(vWidth / 2.0f - pkObject->GetWidth() / 2.0f);
            break;
        case ALIGN_H_RIGHT:
            pkObject->SetRelXPos(vWidth - pkObject->GetWidth());
            break;
        default:
            break;
        }
    }
    // Same for the vertical axis, driven by height, y-position or all-edge changes.
    if ((eMovedEdges == CHANGED_HEIGHT) || (eMovedEdges == CHANGED_RELYPOS) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vHeight = pkObject->GetParent()->GetHeight();
        switch (m_eVerticalAlignment)
        {
        case ALIGN_V_TOP:
            pkObject->SetRelYPos(0.0f);
            break;
        case ALIGN_V_CENTER:
            pkObject->SetRelYPos(vHeight / 2.0f - pkObject->GetHeight() / 2.0f);
            break;
        case ALIGN_V_BOTTOM:
            pkObject->SetRelYPos(vHeight - pkObject->GetHeight());
            break;
        default:
            break;
        }
    }
}

void CGUILayouterAlignToParent::ReadFromStream()
{
    ReadStreamingHeader(ALIGNTOPARENT_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Read in the same order WriteToStream writes them.
    m_eHorizontalAlignment = static_cast<HorizontalAlignment_t>(rkReader.ReadInt("HorizontalObjectAlignment"));
    m_eVerticalAlignment = static_cast<VerticalAlignment_t>(rkReader.ReadInt("VerticalObjectAlignment"));
}

void CGUILayouterAlignToParent::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_ALIGN_TO_PARENT,
                         ALIGNTOPARENT_LAYOUTER_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteInt(m_eHorizontalAlignment, "HorizontalObjectAlignment");
    rkWriter.WriteInt(m_eVerticalAlignment, "VerticalObjectAlignment");
    WriteStreamingFooter(bWriteClassID);
}
