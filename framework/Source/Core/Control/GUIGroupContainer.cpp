/*
 * A control that draws a one-pixel frame around its children, with a label set into the top edge,
 * and can grow to fit children as they are added. The constructor creates the label with this
 * container as its parent, and the destructor deletes it. DoDraw draws the left, right and bottom
 * lines inset by the margins. It then splits the top line around the label's text. Streaming
 * writes the base composite record first and then the margins, color, auto-size flag and label
 * between "GUIGroupContainer" tags, and reads them back in that same order.
 */
#include "GUIGroupContainer.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIControlLabel.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GfxWrap.h"

CGUIGroupContainer::CGUIGroupContainer()
    : CGUICompositeObject(), m_vFrameMarginX(0.0f), m_vFrameMarginY(0.0f), m_vFramePaddingX(5.0f),
      m_vFramePaddingY(5.0f), m_uiFrameColor(0xFF000000u), m_pkLabel(nullptr), m_bAutoSize(false)
{
    SetXMLTag("GUIGroupContainer");
    m_pkLabel = CGUIControlLabel::Create(this, Vok_String(), false);
}

CGUIGroupContainer::~CGUIGroupContainer()
{
    CGUIControlLabel::Delete(m_pkLabel);
}

bool CGUIGroupContainer::AddObject(CGUIObject* pkObject)
{
    const bool bAdded = CGUICompositeObject::AddObject(pkObject);
    if (m_bAutoSize && (pkObject != nullptr))
    {
        const float vRight = pkObject->GetRelXPosREdge();
        // The container only grows, never shrinks. Example: margin 0, padding 5, width 100 and a
        // child whose right edge is at 120: since 120 > 95, the width becomes 125.
        if (vRight > GetWidth() - (m_vFrameMarginX + m_vFramePaddingX))
        {
            SetWidth(m_vFrameMarginX + m_vFramePaddingX + vRight);
            if (m_pkLabel != nullptr)
            {
                // The label gets the inner width, with margin and padding taken off both sides.
                // With the numbers above that is 125 - 2*5 = 115.
                m_pkLabel->SetTextWidth(GetWidth() - 2.0f * (m_vFrameMarginX + m_vFramePaddingX));
            }
        }
        const float vBottom = pkObject->GetRelYPosBEdge();
        if (vBottom > GetHeight() - (m_vFrameMarginY + m_vFramePaddingY))
        {
            // Height grows the same way, from the child's bottom edge plus one margin and padding.
            SetHeight(m_vFrameMarginY + m_vFramePaddingY + vBottom);
        }
    }
    return bAdded;
}

bool CGUIGroupContainer::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX1 = GetAbsXPos();
    const float vY1 = GetAbsYPos();
    const float vX2 = GetAbsXPosREdge();
    const float vY2 = GetAbsYPosBEdge();
    const float vMX = m_vFrameMarginX;
    const float vMY = m_vFrameMarginY;
    rkGfx.SetForegroundColor(m_uiFrameColor);
    rkGfx.SetLineWidth(1.0f);
    // The left, right and bottom lines are inset by the margins. The top line is drawn only when
    // there is a label.
    rkGfx.Line(CGUIRect(vX1 + vMX, vY1 + vMY, vX1 + vMX, vY2 - vMY));
    rkGfx.Line(CGUIRect(vX2 - vMX, vY1 + vMY, vX2 - vMX, vY2 - vMY));
    rkGfx.Line(CGUIRect(vX1 + vMX, vY2 - vMY, vX2 - vMX, vY2 - vMY));
    if (m_pkLabel != nullptr)
    {
        float vWidth = 0.0f;
        float vHeight = 0.0f;
        m_pkLabel->GetRequiredTextSpace(vWidth, vHeight);
        const float vLabelX = m_pkLabel->GetRelXPos();
        // The top line runs from the left margin to the label's relative x, and resumes after the
        // label's required text width.
        rkGfx.Line(CGUIRect(vX1 + vMX, vY1 + vMY, vX1 + vLabelX, vY1 + vMY));
        m_pkLabel->PrintText();
        // The frame color is set again after printing, so that the right-hand segment is drawn in
        // the frame color.
        rkGfx.SetForegroundColor(m_uiFrameColor);
        rkGfx.Line(CGUIRect(vX1 + vLabelX + vWidth, vY1 + vMY, vX2 - vMX, vY1 + vMY));
    }
    return true;
}

void CGUIGroupContainer::ReadFromStream()
{
    // The constructor's label is deleted here, and the label loaded from the stream replaces it
    // and is adopted by this container.
    CGUIControlLabel::Delete(m_pkLabel);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(GROUPCONTAINER_CLASS_VERSION, GROUPCONTAINER_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    rkReader.DeleteCommentTag("GUIGroupContainer");
    m_vFrameMarginX = rkReader.ReadFloat("FrameMarginX");
    m_vFrameMarginY = rkReader.ReadFloat("FrameMarginY");
    m_uiFrameColor = rkReader.ReadHex("FrameColor");
    m_bAutoSize = rkReader.ReadBool("AutoSize");
    m_pkLabel = CGUIComponentManager::GetInstance().GetFactoryManager().LoadTextFromStream();
    CGUIControlLabel::Adopt(m_pkLabel, this);
    rkReader.DeleteCommentTag("/GUIGroupContainer");
}

// Writes the header, the base record without its class ID, then this class's fields in the order
// ReadFromStream expects.
void CGUIGroupContainer::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_GROUPCONTAINER, GROUPCONTAINER_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIGroupContainer");
    rkWriter.WriteFloat(m_vFrameMarginX, "FrameMarginX");
    rkWriter.WriteFloat(m_vFrameMarginY, "FrameMarginY");
    rkWriter.WriteHex(m_uiFrameColor, "FrameColor");
    rkWriter.WriteBool(m_bAutoSize, "AutoSize");
    rkWriter.WriteTextToFile(m_pkLabel);
    rkWriter.WriteCommentTag("/GUIGroupContainer");
    WriteStreamingFooter(bWriteClassID);
}
