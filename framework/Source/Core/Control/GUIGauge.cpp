/*
 * Draws a bar value as a dial needle that swings between a minimum and a maximum angle over an
 * optional background image. A value change runs OnValueChange, which repaints the old needle
 * area, recomputes the angle and needle end point, and repaints the new area. The needle is either
 * an image turned about its middle or a line with a shadow and a hub. In simulation mode, timer
 * ticks set the value from a cosine of the time since a start that all gauges share through static
 * members.
 */
#include "GUIGauge.h"

#include <climits>
#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITimer.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// π/180, turning the degree angles into radians.
const float cvDegToRad = 0.017453292f;
} // namespace

// Shared by all gauges: the first simulated tick of any gauge records the start time, and
// ResetSimulationStart clears it.
bool CGUIGauge::ms_bSimulationStarted = false;
unsigned int CGUIGauge::ms_uiSimulationStart = 0;

CGUIGauge::CGUIGauge()
    : CGUIAbstractBar(), CGUIColorPropertyObserver(), m_vMinAngle(0.0f), m_vMaxAngle(0.0f), m_vAngle(0.0f),
      m_vEndX(0.0f), m_vEndY(0.0f), m_vNeedleLength(50.0f), m_vNeedleWidth(3.0f), m_eGaugeImage(DUMMY_IMAGE),
      m_eNeedleImage(DUMMY_IMAGE), m_bSimulate(false)
{
    // Starts with range 0 to 100 over angles 0 to 180 degrees and no background image.
    Init(0, 100, 0.0f, 180.0f, DUMMY_IMAGE);
}

CGUIGauge::~CGUIGauge()
{
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIControlHelper::FreeImage(m_eGaugeImage);
    CGUIControlHelper::FreeImage(m_eNeedleImage);
}

void CGUIGauge::Init(int iMin, int iMax, float vMinAngle, float vMaxAngle, ImageResource_t eGaugeImage)
{
    SetXMLTag("GUIGauge");
    // Images go through the setters, so any image held before is handed to ReplaceImage.
    SetNeedleImage(DUMMY_IMAGE);
    SetGaugeImage(eGaugeImage);
    m_vNeedleLength = 50.0f;
    m_vNeedleWidth = 3.0f;
    AddColorProperty(INDEX_COLOR_NEEDLE, false, 0xFFFF0000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_SHADOW, false, 0x88222222u, DUMMY_PROPERTY);
    SetSimulate(false);
    // The angle starts at the minimum and stays there if the range is empty.
    m_vMinAngle = vMinAngle;
    m_vMaxAngle = vMaxAngle;
    m_vAngle = vMinAngle;
    m_kRange.SetRange(iMin, iMax);
    CheckForValueChange();
    SetValue(CGUIValue(iMin));
    UpdateNeedleAngle();
    // An empty range leaves the angle where it is: the end point still
    // follows it.
    CalculateEndpoint();
}

void CGUIGauge::ResetSimulationStart()
{
    ms_bSimulationStarted = false;
    ms_uiSimulationStart = 0;
}

bool CGUIGauge::IsHighlightable() const
{
    return false;
}

void CGUIGauge::SetGaugeImage(ImageResource_t eImage)
{
    if (eImage != m_eGaugeImage)
    {
        CGUIControlHelper::ReplaceImage(m_eGaugeImage, eImage);
        InvalidateArea();
    }
}

void CGUIGauge::SetNeedleImage(ImageResource_t eImage)
{
    if (eImage != m_eNeedleImage)
    {
        CGUIControlHelper::ReplaceImage(m_eNeedleImage, eImage);
        InvalidateArea();
    }
}

void CGUIGauge::SetMinAngle(float vAngle)
{
    m_vMinAngle = vAngle;
    UpdateNeedleAngle();
    InvalidateArea();
}

void CGUIGauge::SetMaxAngle(float vAngle)
{
    m_vMaxAngle = vAngle;
    UpdateNeedleAngle();
    InvalidateArea();
}

void CGUIGauge::SetNeedleLength(float vLength)
{
    m_vNeedleLength = vLength;
    CalculateEndpoint();
    InvalidateArea();
}

void CGUIGauge::SetNeedleWidth(float vWidth)
{
    m_vNeedleWidth = vWidth;
    InvalidateArea();
}

void CGUIGauge::SetSimulate(bool bSimulate)
{
    m_bSimulate = bSimulate;
    if (bSimulate)
    {
        CGUIControlHelper::AddTimerCallback(SIMULATION_PERIOD_MS, this);
    }
    else
    {
        CGUIControlHelper::RemoveTimerCallback(this);
    }
}

void CGUIGauge::UpdateNeedleAngle()
{
    // The span is taken in long long, so a range from INT_MIN to INT_MAX gives 4294967295 rather
    // than overflowing. An empty span returns before dividing and keeps the angle.
    const long long llMin = m_kRange.GetMinValue();
    const long long llSpan = static_cast<long long>(m_kRange.GetMaxValue()) - llMin;
    if (llSpan == 0)
    {
        return;
    }
    const float vLevel = static_cast<float>(static_cast<long long>(m_kRange.GetValue()) - llMin) /
                         static_cast<float>(llSpan);
    // For example, range 0 to 100, value 25 and angles 0 to 180 give level 0.25 and angle 45; with
    // the base at the maximum they give 135.
    if (m_kRange.GetBase() == CGUIRange::BASE_AT_MAXIMUM)
    {
        m_vAngle = m_vMaxAngle - vLevel * (m_vMaxAngle - m_vMinAngle);
    }
    else
    {
        m_vAngle = m_vMinAngle + vLevel * (m_vMaxAngle - m_vMinAngle);
    }
    CalculateEndpoint();
}

void CGUIGauge::CalculateEndpoint()
{
    // The end point is an offset that drawing subtracts from the centre: at 0 degrees a 50-long
    // needle points 50 to the left, and at 90 degrees it points 50 up on a y-down screen.
    const float vRadians = m_vAngle * cvDegToRad;
    m_vEndX = m_vNeedleLength * std::cos(vRadians);
    m_vEndY = m_vNeedleLength * std::sin(vRadians);
}

void CGUIGauge::SmartInvalidation()
{
    // Invisible gauges skip repainting.
    if (m_bIsInvisible)
    {
        return;
    }
    const float vCenterX = GetAbsXPosCenter();
    const float vCenterY = GetAbsYPosCenter();
    CGUIRect kRect;
    if (m_eNeedleImage != DUMMY_IMAGE)
    {
        // The bounding box of the needle image turned about its middle.
        const float vW = CGUIControlHelper::ImgWidth(m_eNeedleImage);
        const float vH = CGUIControlHelper::ImgHeight(m_eNeedleImage);
        const float vSin = std::fabs(std::sin(m_vAngle * cvDegToRad));
        const float vCos = std::fabs(std::cos(m_vAngle * cvDegToRad));
        // A 100 by 10 image at 90 degrees gives a half width of 5 and a half height of 50.
        const float vHalfW = (vH * vSin + vW * vCos) / 2.0f;
        const float vHalfH = (vH * vCos + vW * vSin) / 2.0f;
        kRect = CGUIRect(vCenterX - vHalfW, vCenterY - vHalfH, vCenterX + vHalfW, vCenterY + vHalfH);
    }
    else
    {
        // The needle line; its shadow lies one needle width lower.
        const float vEndX = vCenterX - m_vEndX;
        const float vEndY = vCenterY - m_vEndY;
        const float vW = m_vNeedleWidth;
        // The box reaches one width past the line on the left and top and two widths on the right
        // and bottom, covering the line's thickness and the shadow that lies one width lower.
        kRect = CGUIRect(std::fmin(vCenterX, vEndX) - vW, std::fmin(vCenterY, vEndY) - vW,
                         std::fmax(vCenterX, vEndX) + 2.0f * vW, std::fmax(vCenterY, vEndY) + 2.0f * vW);
    }
    // The box is clipped to the gauge; when CalculateInvalidatedRect returns false, the rectangle
    // goes straight to the graphics wrapper.
    kRect.InterSect(GetAbsRect());
    if (!CalculateInvalidatedRect(kRect))
    {
        CGUIControlHelper::Gfx().InvalidateRect(kRect);
    }
}

bool CGUIGauge::OnValueChange()
{
    // The area is repainted before and after the needle moves, so both the old and the new
    // position are redrawn.
    SmartInvalidation();
    UpdateNeedleAngle();
    SmartInvalidation();
    return true;
}

void CGUIGauge::DoAnimate(const float& vTimes)
{
    // Without simulation, the bar's own animation runs.
    if (!m_bSimulate)
    {
        CGUIAbstractBar::DoAnimate(vTimes);
        return;
    }
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    if (!ms_bSimulationStarted)
    {
        ms_uiSimulationStart = rkTimer.GetTime();
        ms_bSimulationStarted = true;
    }
    // Elapsed time is measured from the shared start, so all simulating gauges follow the same
    // curve.
    const unsigned int uiElapsed = rkTimer.GetTime() - ms_uiSimulationStart;
    const double dMin = static_cast<double>(m_kRange.GetMinValue());
    const double dSpan = static_cast<double>(m_kRange.GetMaxValue()) - dMin + 1.0;
    // The value is the minimum plus the truncated absolute cosine scaled by the span plus one. For
    // range 0 to 100, no elapsed time gives 101, left to the range to clamp, and a cosine of 0.5
    // gives 50. Doubles keep the span from overflowing.
    double dValue = dMin + std::trunc(std::fabs(dSpan * std::cos(static_cast<double>(uiElapsed) / 5000.0)));
    // The range clamps the value; it only has to fit an int first.
    dValue = (dValue > static_cast<double>(INT_MAX)) ? static_cast<double>(INT_MAX) : dValue;
    SetValue(CGUIValue(static_cast<int>(dValue)));
}

bool CGUIGauge::DoDraw()
{
    DrawGauge();
    DrawNeedle();
    return true;
}

void CGUIGauge::DrawGauge()
{
    if (m_eGaugeImage != DUMMY_IMAGE)
    {
        CGUIControlHelper::Gfx().BlitImgExt(m_eGaugeImage, GetAbsRect(), true, 255);
    }
}

void CGUIGauge::DrawNeedle()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    if (m_eNeedleImage != DUMMY_IMAGE)
    {
        // The image is drawn at its own size, centred in the gauge and turned by the needle angle
        // about its middle (0.5, 0.5).
        const float vW = CGUIControlHelper::ImgWidth(m_eNeedleImage);
        const float vH = CGUIControlHelper::ImgHeight(m_eNeedleImage);
        rkGfx.BlitImgExt(m_eNeedleImage, 0u, 0u, static_cast<unsigned int>(vW), static_cast<unsigned int>(vH),
                         GetAbsXPos() + (GetWidth() - vW) / 2.0f, GetAbsYPos() + (GetHeight() - vH) / 2.0f, vW, vH,
                         255, m_vAngle, 0.5f, 0.5f);
        return;
    }
    const float vCenterX = GetAbsXPosCenter();
    const float vCenterY = GetAbsYPosCenter();
    const float vW = m_vNeedleWidth;
    // For a line needle, the shadow goes first, one width lower, then a hub disc of radius 5 at
    // the centre, then the needle on top.
    rkGfx.SetForegroundColor(GetColorValue(INDEX_COLOR_SHADOW));
    rkGfx.SetLineWidth(vW);
    rkGfx.Line(CGUIRect(vCenterX, vCenterY + vW, vCenterX - m_vEndX, vCenterY - m_vEndY + vW));
    rkGfx.SetForegroundColor(238, 238, 238, 254);
    rkGfx.Ellipse(CGUIRect(vCenterX - 5.0f, vCenterY - 5.0f, vCenterX + 5.0f, vCenterY + 5.0f), true);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_COLOR_NEEDLE));
    rkGfx.SetLineWidth(vW);
    rkGfx.Line(CGUIRect(vCenterX, vCenterY, vCenterX - m_vEndX, vCenterY - m_vEndY));
}

void CGUIGauge::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(GAUGE_CLASS_VERSION, GAUGE_CLASS_MIN_VERSION);
    // Ticks stop while reading and restart below only if the record enables simulation, since
    // m_bSimulate is set directly rather than through SetSimulate.
    CGUIControlHelper::RemoveTimerCallback(this);
    // Images are read into locals and applied through the setters at the end, which replace the
    // held images.
    ImageResource_t eGaugeImage = DUMMY_IMAGE;
    ImageResource_t eNeedleImage = DUMMY_IMAGE;
    if (uiVersion <= 1)
    {
        // The oldest records hold the gauge's own fields before the bar's.
        m_vMinAngle = rkReader.ReadFloat("MinAngle");
        m_vMaxAngle = rkReader.ReadFloat("MaxAngle");
        eGaugeImage = rkReader.ReadImageID("GaugeImageID");
        eNeedleImage = rkReader.ReadImageID("NeedleImageID");
        SetColorProperty(INDEX_COLOR_NEEDLE, rkReader.ReadHex("NeedleColor"));
        m_vNeedleLength = rkReader.ReadFloat("NeedleLength");
        m_bSimulate = rkReader.ReadBool("Simulate");
        CGUIAbstractBar::ReadFromStream();
    }
    else
    {
        CGUIAbstractBar::ReadFromStream();
        rkReader.DeleteCommentTag("GUIGauge");
        m_vMinAngle = rkReader.ReadFloat("MinAngle");
        m_vMaxAngle = rkReader.ReadFloat("MaxAngle");
        eGaugeImage = rkReader.ReadImageID("GaugeImageID");
        eNeedleImage = rkReader.ReadImageID("NeedleImageID");
        // Colours are plain hex values before version 4.
        if (uiVersion >= 4)
        {
            SetColorProperty(INDEX_COLOR_NEEDLE, rkReader.ReadColor("NeedleColor"));
            SetColorProperty(INDEX_COLOR_SHADOW, rkReader.ReadColor("ShadowColor"));
        }
        else
        {
            SetColorProperty(INDEX_COLOR_NEEDLE, rkReader.ReadHex("NeedleColor"));
            // Version 2 records hold neither a shadow colour nor a needle width, so those keep
            // their current values.
            if (uiVersion == 3)
            {
                SetColorProperty(INDEX_COLOR_SHADOW, rkReader.ReadHex("ShadowColor"));
            }
        }
        m_vNeedleLength = rkReader.ReadFloat("NeedleLength");
        if (uiVersion >= 3)
        {
            m_vNeedleWidth = rkReader.ReadFloat("NeedleWidth");
        }
        m_bSimulate = rkReader.ReadBool("Simulate");
        rkReader.DeleteCommentTag("/GUIGauge");
    }
    if (m_bSimulate)
    {
        CGUIControlHelper::AddTimerCallback(SIMULATION_PERIOD_MS, this);
    }
    // The angle is recomputed from the read range and angles before the end point follows it.
    UpdateNeedleAngle();
    // The end point follows a new needle length also when the range leaves
    // the angle where it is.
    CalculateEndpoint();
    SetGaugeImage(eGaugeImage);
    SetNeedleImage(eNeedleImage);
}

void CGUIGauge::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writes the current version with colours in ReadColor's form and every field that the newest
    // read branch expects.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_GAUGE, GAUGE_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIGauge");
    rkWriter.WriteFloat(m_vMinAngle, "MinAngle");
    rkWriter.WriteFloat(m_vMaxAngle, "MaxAngle");
    rkWriter.WriteImageID(m_eGaugeImage, "GaugeImageID");
    rkWriter.WriteImageID(m_eNeedleImage, "NeedleImageID");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_NEEDLE), "NeedleColor");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SHADOW), "ShadowColor");
    rkWriter.WriteFloat(m_vNeedleLength, "NeedleLength");
    rkWriter.WriteFloat(m_vNeedleWidth, "NeedleWidth");
    rkWriter.WriteBool(m_bSimulate, "Simulate");
    rkWriter.WriteCommentTag("/GUIGauge");
    WriteStreamingFooter(bWriteClassID);
}
