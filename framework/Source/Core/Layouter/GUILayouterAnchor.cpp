/*
 * Keeps an object at fixed distances from its parent's right and bottom edges, or stretches it
 * between opposite anchored edges. When neither edge of an axis is anchored, it keeps the object's
 * centre at a fixed fraction of the parent's size. InitLayouter measures the distances and centre
 * fractions from the current geometry, and DoLayout applies them when the parent's size changes.
 * Only the anchor flags and the two distances are streamed.
 */
#include "GUILayouterAnchor.h"

#include "GUICompositeObject.h"
#include "GUILayouterClassID.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterAnchor::CGUILayouterAnchor(CGUIObject* pkObject)
    : CGUILayouter(nullptr), m_vDistanceBottom(0.0f), m_vDistanceRight(0.0f), m_vXFactor(0.0f), m_vYFactor(0.0f),
      m_ubAnchors(0)
{
    m_kXMLTag = "GUILayouterAnchor";
    if (pkObject != nullptr)
    {
        SetAssociatedObject(pkObject);
    }
    InitLayouter(CHANGED_EDGE_ALL);
}

void CGUILayouterAnchor::SetAnchors(const unsigned char& ubAnchors)
{
    // Newly setting the right or bottom anchor first measures the current distance on that axis,
    // so the object keeps its present gap rather than an older one.
    if (((ubAnchors & ANCHOR_RIGHT) != 0) && ((m_ubAnchors & ANCHOR_RIGHT) == 0))
    {
        InitLayouter(CHANGED_WIDTH);
    }
    if (((ubAnchors & ANCHOR_BOTTOM) != 0) && ((m_ubAnchors & ANCHOR_BOTTOM) == 0))
    {
        InitLayouter(CHANGED_HEIGHT);
    }
    m_ubAnchors = ubAnchors;
}

void CGUILayouterAnchor::SetAnchors(bool bTop, bool bBottom, bool bLeft, bool bRight)
{
    SetAnchors(static_cast<unsigned char>((bTop ? ANCHOR_TOP : 0) | (bBottom ? ANCHOR_BOTTOM : 0) |
                                          (bLeft ? ANCHOR_LEFT : 0) | (bRight ? ANCHOR_RIGHT : 0)));
}

void CGUILayouterAnchor::InitLayouter(const eMovedEdges_t eMovedEdges)
{
    if ((m_pkObject == nullptr) || (m_pkObject->GetParent() == nullptr))
    {
        return;
    }
    const CGUICompositeObject* pkParent = m_pkObject->GetParent();
    if ((eMovedEdges == CHANGED_WIDTH) || (eMovedEdges == CHANGED_RELXPOS) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vWidth = pkParent->GetWidth();
        m_vDistanceRight = vWidth - (m_pkObject->GetRelXPos() + m_pkObject->GetWidth());
        const float vCentre = m_pkObject->GetRelXPos() + m_pkObject->GetWidth() / 2.0f;
        // Example: parent width 200, object x 50 and width 40 give a right distance of 110 and a
        // centre fraction of 70/200 = 0.35. A zero parent width or zero centre keeps the previous
        // fraction.
        if ((vWidth != 0.0f) && (vCentre != 0.0f))
        {
            m_vXFactor = vCentre / vWidth;
        }
    }
    if ((eMovedEdges == CHANGED_HEIGHT) || (eMovedEdges == CHANGED_RELYPOS) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vHeight = pkParent->GetHeight();
        m_vDistanceBottom = vHeight - (m_pkObject->GetRelYPos() + m_pkObject->GetHeight());
        const float vCentre = m_pkObject->GetRelYPos() + m_pkObject->GetHeight() / 2.0f;
        if ((vHeight != 0.0f) && (vCentre != 0.0f))
        {
            m_vYFactor = vCentre / vHeight;
        }
    }
}

void CGUILayouterAnchor::DoLayout(const eMovedEdges_t eMovedEdges)
{
    if ((m_pkObject == nullptr) || (m_pkObject->GetParent() == nullptr))
    {
        return;
    }
    CGUIObject* pkObject = m_pkObject;
    const bool bTop = (m_ubAnchors & ANCHOR_TOP) != 0;
    const bool bBottom = (m_ubAnchors & ANCHOR_BOTTOM) != 0;
    const bool bLeft = (m_ubAnchors & ANCHOR_LEFT) != 0;
    const bool bRight = (m_ubAnchors & ANCHOR_RIGHT) != 0;
    // Only a height change or all edges move the object vertically; a y-position change alone does
    // nothing here. Example: fraction 0.25 and bottom distance 60 were measured at parent height
    // 100 with y 10 and height 30. At 150, top plus bottom stretch the height to 80, bottom alone
    // moves y to 60, and no vertical anchor gives y 22.5; top alone leaves it.
    if ((eMovedEdges == CHANGED_HEIGHT) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vHeight = pkObject->GetParent()->GetHeight();
        const float vDistance = m_vDistanceBottom;
        if (bTop && bBottom)
        {
            pkObject->SetHeight(vHeight - vDistance - pkObject->GetRelYPos());
        }
        else if (bBottom)
        {
            pkObject->SetRelYPos(vHeight - pkObject->GetHeight() - vDistance);
        }
        else if (!bTop)
        {
            pkObject->SetRelYPos(m_vYFactor * vHeight - pkObject->GetHeight() / 2.0f);
        }
    }
    // The horizontal axis follows the same three cases with the right distance and the x fraction.
    if ((eMovedEdges == CHANGED_WIDTH) || (eMovedEdges == CHANGED_EDGE_ALL))
    {
        const float vWidth = pkObject->GetParent()->GetWidth();
        const float vDistance = m_vDistanceRight;
        if (bLeft && bRight)
        {
            pkObject->SetWidth(vWidth - vDistance - pkObject->GetRelXPos());
        }
        else if (bRight)
        {
            pkObject->SetRelXPos(vWidth - pkObject->GetWidth() - vDistance);
        }
        else if (!bLeft)
        {
            pkObject->SetRelXPos(m_vXFactor * vWidth - pkObject->GetWidth() / 2.0f);
        }
    }
}

void CGUILayouterAnchor::ReadFromStream()
{
    ReadStreamingHeader(ANCHOR_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const bool bTop = rkReader.ReadBool("AnchorTop");
    const bool bBottom = rkReader.ReadBool("AnchorBottom");
    const bool bLeft = rkReader.ReadBool("AnchorLeft");
    const bool bRight = rkReader.ReadBool("AnchorRight");
    // Anchors are set before the distances are read, because newly set anchors measure distances
    // from the current geometry; the streamed values then overwrite those measurements.
    SetAnchors(bTop, bBottom, bLeft, bRight);
    m_vDistanceBottom = rkReader.ReadFloat("DistanceBottom");
    m_vDistanceRight = rkReader.ReadFloat("DistanceRight");
}

void CGUILayouterAnchor::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_ANCHOR, ANCHOR_LAYOUTER_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Written in the order ReadFromStream reads them. The centre fractions are not streamed and
    // come only from InitLayouter.
    rkWriter.WriteBool((m_ubAnchors & ANCHOR_TOP) != 0, "AnchorTop");
    rkWriter.WriteBool((m_ubAnchors & ANCHOR_BOTTOM) != 0, "AnchorBottom");
    rkWriter.WriteBool((m_ubAnchors & ANCHOR_LEFT) != 0, "AnchorLeft");
    rkWriter.WriteBool((m_ubAnchors & ANCHOR_RIGHT) != 0, "AnchorRight");
    rkWriter.WriteFloat(m_vDistanceBottom, "DistanceBottom");
    rkWriter.WriteFloat(m_vDistanceRight, "DistanceRight");
    WriteStreamingFooter(bWriteClassID);
}
