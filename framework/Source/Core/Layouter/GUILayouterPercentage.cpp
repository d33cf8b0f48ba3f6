/*
 * Places and sizes a single object as fractions of its parent's width and height. DoLayout
 * multiplies each stored fraction by the matching parent dimension and applies the result,
 * skipping any fraction below zero so that property keeps its current value. The four fractions
 * come from the constructor, SetLayoutParameters or the stream, and are written back as four
 * floats after the header, with no group part.
 */
#include "GUILayouterPercentage.h"

#include "GUICompositeObject.h"
#include "GUILayouterClassID.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUILayouterPercentage::CGUILayouterPercentage(CGUIObject* pkObject, float vXPosPercentage, float vYPosPercentage,
                                               float vWidthPercentage, float vHeightPercentage)
    : CGUILayouter(nullptr), m_vXPosPercentage(vXPosPercentage), m_vYPosPercentage(vYPosPercentage),
      m_vWidthPercentage(vWidthPercentage), m_vHeightPercentage(vHeightPercentage)
{
    m_kXMLTag = "GUILayouterPercentage";
    if (pkObject != nullptr)
    {
        SetAssociatedObject(pkObject);
    }
}

void CGUILayouterPercentage::SetLayoutParameters(float vXPosPercentage, float vYPosPercentage,
                                                 float vWidthPercentage, float vHeightPercentage)
{
    m_vXPosPercentage = vXPosPercentage;
    m_vYPosPercentage = vYPosPercentage;
    m_vWidthPercentage = vWidthPercentage;
    m_vHeightPercentage = vHeightPercentage;
}

// The moved-edges argument is unused: every call recomputes all four values from the parent's
// current size, and an object without a parent is left as it is.
void CGUILayouterPercentage::DoLayout(const eMovedEdges_t)
{
    if ((m_pkObject == nullptr) || (m_pkObject->GetParent() == nullptr))
    {
        return;
    }
    CGUIObject* pkObject = m_pkObject;
    const float vWidth = pkObject->GetParent()->GetWidth();
    const float vHeight = pkObject->GetParent()->GetHeight();
    // With a parent 400 wide, a fraction of 0.25 gives a relative x of 100, while a negative value
    // such as -1 leaves the x position alone.
    if (m_vXPosPercentage >= 0.0f)
    {
        pkObject->SetRelXPos(m_vXPosPercentage * vWidth);
    }
    if (m_vYPosPercentage >= 0.0f)
    {
        pkObject->SetRelYPos(m_vYPosPercentage * vHeight);
    }
    if (m_vWidthPercentage >= 0.0f)
    {
        pkObject->SetWidth(m_vWidthPercentage * vWidth);
    }
    if (m_vHeightPercentage >= 0.0f)
    {
        pkObject->SetHeight(m_vHeightPercentage * vHeight);
    }
    pkObject->InvalidateArea();
}

void CGUILayouterPercentage::ReadFromStream()
{
    // The returned version is not used: the four fields are read the same way for every version.
    ReadStreamingHeader(PERCENTAGE_LAYOUTER_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_vXPosPercentage = rkReader.ReadFloat("XPercentage");
    m_vYPosPercentage = rkReader.ReadFloat("YPercentage");
    m_vWidthPercentage = rkReader.ReadFloat("WidthPercentage");
    m_vHeightPercentage = rkReader.ReadFloat("HeightPercentage");
}

void CGUILayouterPercentage::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_LAYOUTERCLASSID, LAYOUTER_PERCENTAGE, PERCENTAGE_LAYOUTER_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteFloat(m_vXPosPercentage, "XPercentage");
    rkWriter.WriteFloat(m_vYPosPercentage, "YPercentage");
    rkWriter.WriteFloat(m_vWidthPercentage, "WidthPercentage");
    rkWriter.WriteFloat(m_vHeightPercentage, "HeightPercentage");
    WriteStreamingFooter(bWriteClassID);
}
