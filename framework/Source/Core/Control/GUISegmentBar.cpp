#include "GUISegmentBar.h"

#include <cmath>
#include <cstdint>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

CGUISegmentBar::CGUISegmentBar()
    : CGUIAbstractBar(), m_eOrientation(CGUICommonEnums::OR_HORIZONTAL), m_eInactiveImage(DUMMY_IMAGE),
      m_eActiveImage(DUMMY_IMAGE), m_kSegmentNinePatch(0, 0, 0, 0), m_bAutoStretch(true), m_vMarginX(0.0f),
      m_vMarginY(0.0f), m_vSegmentWidth(16.0f), m_vSegmentHeight(16.0f), m_vGapBetweenSegments(0.0f),
      m_vScaledSegmentWidth(0.0f), m_vScaledSegmentHeight(0.0f), m_vAdvanceX(0.0f), m_vAdvanceY(0.0f),
      m_uiNumberOfSegments(0)
{
    Init();
}

CGUISegmentBar::~CGUISegmentBar()
{
    DeInit();
}

void CGUISegmentBar::Init()
{
    m_kSegmentNinePatch.Assign(0, 0, 0, 0);
    m_eOrientation = CGUICommonEnums::OR_HORIZONTAL;
    m_bAutoStretch = true;
    m_vMarginX = 0.0f;
    m_vMarginY = 0.0f;
    m_vSegmentWidth = 16.0f;
    m_vSegmentHeight = 16.0f;
    m_vGapBetweenSegments = 0.0f;
    UpdateValues();
    SetXMLTag("SegmentBar");
}

void CGUISegmentBar::DeInit()
{
    CGUIControlHelper::FreeImage(m_eInactiveImage);
    CGUIControlHelper::FreeImage(m_eActiveImage);
    m_eInactiveImage = DUMMY_IMAGE;
    m_eActiveImage = DUMMY_IMAGE;
}

bool CGUISegmentBar::IsHighlightable() const
{
    return false;
}

void CGUISegmentBar::SetImages(ImageResource_t eInactive, ImageResource_t eActive)
{
    CGUIControlHelper::ReplaceImage(m_eInactiveImage, eInactive);
    CGUIControlHelper::ReplaceImage(m_eActiveImage, eActive);
    InvalidateArea();
}

void CGUISegmentBar::GetImages(ImageResource_t& reInactive, ImageResource_t& reActive) const
{
    reInactive = m_eInactiveImage;
    reActive = m_eActiveImage;
}

void CGUISegmentBar::SetOrientation(CGUICommonEnums::Orientation_t eOrientation)
{
    m_eOrientation = eOrientation;
    UpdateValues();
}

void CGUISegmentBar::SetMargin(float vMarginX, float vMarginY)
{
    m_vMarginX = vMarginX;
    m_vMarginY = vMarginY;
    UpdateValues();
}

void CGUISegmentBar::GetMargin(float& rvMarginX, float& rvMarginY) const
{
    rvMarginX = m_vMarginX;
    rvMarginY = m_vMarginY;
}

void CGUISegmentBar::SetGap(float vGap)
{
    m_vGapBetweenSegments = vGap;
    UpdateValues();
}

void CGUISegmentBar::SetSegmentSize(float vWidth, float vHeight)
{
    m_vSegmentWidth = vWidth;
    m_vSegmentHeight = vHeight;
    UpdateValues();
}

void CGUISegmentBar::GetSegmentSize(float& rvWidth, float& rvHeight) const
{
    rvWidth = m_vSegmentWidth;
    rvHeight = m_vSegmentHeight;
}

void CGUISegmentBar::SetAutoStretch(bool bAutoStretch)
{
    m_bAutoStretch = bAutoStretch;
    UpdateValues();
}

void CGUISegmentBar::SetWidth(const float& vWidth)
{
    CGUIObject::SetWidth(vWidth);
    UpdateValues();
}

void CGUISegmentBar::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    UpdateValues();
}

bool CGUISegmentBar::OnValueChange()
{
    UpdateValues();
    return true;
}

void CGUISegmentBar::UpdateValues()
{
    m_uiNumberOfSegments =
        static_cast<Vok_UInt>(static_cast<int64_t>(m_kRange.GetMaxValue()) - m_kRange.GetMinValue());
    const float vCount = static_cast<float>(m_uiNumberOfSegments);
    if (!m_bAutoStretch)
    {
        m_vScaledSegmentWidth = m_vSegmentWidth;
        m_vScaledSegmentHeight = m_vSegmentHeight;
    }
    else if (m_uiNumberOfSegments == 0)
    {
        // No segments share the room.
        m_vScaledSegmentWidth = 0.0f;
        m_vScaledSegmentHeight = 0.0f;
    }
    else if (IsVertical())
    {
        m_vScaledSegmentWidth = GetWidth() - 2.0f * m_vMarginX;
        m_vScaledSegmentHeight =
            (GetHeight() - 2.0f * m_vMarginY - (vCount - 1.0f) * m_vGapBetweenSegments) / vCount;
    }
    else
    {
        m_vScaledSegmentWidth =
            (GetWidth() - 2.0f * m_vMarginX - (vCount - 1.0f) * m_vGapBetweenSegments) / vCount;
        m_vScaledSegmentHeight = GetHeight() - 2.0f * m_vMarginY;
    }
    if (IsVertical())
    {
        m_vAdvanceX = 0.0f;
        m_vAdvanceY = m_vScaledSegmentHeight + m_vGapBetweenSegments;
    }
    else
    {
        m_vAdvanceX = m_vScaledSegmentWidth + m_vGapBetweenSegments;
        m_vAdvanceY = 0.0f;
    }
    InvalidateArea();
}

bool CGUISegmentBar::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    float vX = GetAbsXPos() + m_vMarginX;
    float vY = GetAbsYPos() + m_vMarginY;
    // A negative value compares as a large unsigned one: every segment is
    // active.
    const Vok_UInt uiActive = static_cast<Vok_UInt>(m_kRange.GetValue());
    for (Vok_UInt i = 0; i < m_uiNumberOfSegments; ++i)
    {
        const ImageResource_t eImage = (i < uiActive) ? m_eActiveImage : m_eInactiveImage;
        rkGfx.BlitImgNinePatch(eImage, CGUIRect(vX, vY, vX + m_vScaledSegmentWidth, vY + m_vScaledSegmentHeight),
                               m_kSegmentNinePatch, 255);
        vX += m_vAdvanceX;
        vY += m_vAdvanceY;
    }
    return true;
}

void CGUISegmentBar::CalculateValue(float vAbsX, float vAbsY)
{
    const bool bVertical = IsVertical();
    const float vPosition = bVertical ? (vAbsY - GetAbsYPos()) : (vAbsX - GetAbsXPos());
    const float vMargin = bVertical ? m_vMarginY : m_vMarginX;
    const float vPitch =
        (bVertical ? m_vScaledSegmentHeight : m_vScaledSegmentWidth) + m_vGapBetweenSegments;
    double dValue = 0.0;
    if (vPosition >= vMargin)
    {
        // Segments without room have no number to pick.
        if (!(vPitch > 0.0f))
        {
            return;
        }
        dValue = std::floor(static_cast<double>(vPosition - vMargin) / static_cast<double>(vPitch)) + 1.0;
    }
    // The range clamps what lies past the last segment.
    dValue = (dValue > static_cast<double>(INT32_MAX)) ? static_cast<double>(INT32_MAX) : dValue;
    SetValue(CGUIValue(static_cast<Vok_Int>(dValue)));
    InvalidateArea();
}

bool CGUISegmentBar::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    CalculateValue(vAbsX, vAbsY);
    return true;
}

bool CGUISegmentBar::DoDrag(const float&, const float&, const float& vAbsX, const float& vAbsY)
{
    CalculateValue(vAbsX, vAbsY);
    return true;
}

bool CGUISegmentBar::DoClick(const float& vAbsX, const float& vAbsY)
{
    CalculateValue(vAbsX, vAbsY);
    return true;
}

void CGUISegmentBar::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ReadStreamingHeader(SEGMENTBAR_CLASS_VERSION, SEGMENTBAR_CLASS_MIN_VERSION);
    CGUIAbstractBar::ReadFromStream();
    rkReader.DeleteCommentTag("GUISegmentBar");
    const ImageResource_t eInactive = rkReader.ReadImageID("InactiveImage");
    const ImageResource_t eActive = rkReader.ReadImageID("ActiveImage");
    m_kSegmentNinePatch.ReadFromStream();
    m_eOrientation = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadUInt("Orientation"));
    m_vMarginX = rkReader.ReadFloat("MarginX");
    m_vMarginY = rkReader.ReadFloat("MarginY");
    m_vGapBetweenSegments = rkReader.ReadFloat("Gap");
    m_vSegmentWidth = rkReader.ReadFloat("SegmentWidth");
    m_vSegmentHeight = rkReader.ReadFloat("SegmentHeight");
    m_bAutoStretch = rkReader.ReadBool("AutoStretch");
    rkReader.DeleteCommentTag("/GUISegmentBar");
    m_eInactiveImage = eInactive;
    m_eActiveImage = eActive;
    CGUIControlHelper::RequestImage(m_eInactiveImage);
    CGUIControlHelper::RequestImage(m_eActiveImage);
    UpdateValues();
}

void CGUISegmentBar::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SEGMENTBAR, SEGMENTBAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUISegmentBar");
    rkWriter.WriteImageID(m_eInactiveImage, "InactiveImage");
    rkWriter.WriteImageID(m_eActiveImage, "ActiveImage");
    m_kSegmentNinePatch.WriteToStream();
    rkWriter.WriteUInt(static_cast<unsigned>(m_eOrientation), "Orientation");
    rkWriter.WriteFloat(m_vMarginX, "MarginX");
    rkWriter.WriteFloat(m_vMarginY, "MarginY");
    rkWriter.WriteFloat(m_vGapBetweenSegments, "Gap");
    rkWriter.WriteFloat(m_vSegmentWidth, "SegmentWidth");
    rkWriter.WriteFloat(m_vSegmentHeight, "SegmentHeight");
    rkWriter.WriteBool(m_bAutoStretch, "AutoStretch");
    rkWriter.WriteCommentTag("/GUISegmentBar");
    WriteStreamingFooter(bWriteClassID);
}
