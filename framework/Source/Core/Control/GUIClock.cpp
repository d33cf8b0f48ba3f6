/*
 * Implements an analog clock that draws hour, minute and second needles over an optional
 * background. Each needle is either a rotated image or a coloured line from the centre, with an
 * optional shadow. The time is held as whole hours, minutes and seconds in bytes. Every setter
 * wraps its input and resyncs m_vExactSeconds, which DoAnimate advances and feeds back through
 * SetValue. SetValue also sends the time to value observers as "HH:MM:SS" text. Angles are
 * computed from the time in RecalculateAngles at each draw. ReadFromStream applies the stored
 * start time and, for an AutoStart clock, registers a timer callback; DeInit removes it.
 */
#include "GUIClock.h"

#include <cmath>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// Two digits, with a leading "0" below 10.
Vok_String TwoDigits(unsigned uiValue)
{
    const Vok_String kDigits(uiValue);
    return (uiValue < 10) ? (Vok_String("0") + kDigits) : kDigits;
}
} // namespace

CGUIClock::CGUIClock()
    : CGUIObject(), CGUIColorPropertyObserver(), m_kImages(), m_ubHour(0), m_ubMinute(0),
      m_ubSecond(0), m_ubStartHours(0), m_ubStartMinutes(0), m_ubStartSeconds(0), m_vHourAngle(0.0f),
      m_vMinuteAngle(0.0f), m_vSecondAngle(0.0f), m_vExactSeconds(0.0f), m_vEndX(0.0f), m_vEndY(0.0f),
      m_bShowShadows(false), m_vHourNeedleLength(50.0f), m_vMinuteNeedleLength(140.0f),
      m_vSecondNeedleLength(140.0f), m_vHourNeedleWidth(6.0f), m_vMinuteNeedleWidth(3.0f),
      m_vSecondNeedleWidth(1.0f), m_bShowSecondHandle(true), m_bAutoStart(false)
{
    // Init registers the four colour properties, which DoDraw and the stream code use by index,
    // and sets the time to 00:00:00.
    Init();
    SetXMLTag("GUIClock");
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
}

CGUIClock::~CGUIClock()
{
    DeInit();
}

void CGUIClock::Init()
{
    AddColorProperty(INDEX_COLOR_HOUR, false, 0xFFFF0000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_MINUTE, false, 0xFFFF0000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_SECOND, false, 0xFFFF0000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_COLOR_SHADOW, false, 0xFF000000u, DUMMY_PROPERTY);
    SetTime(0, 0, 0);
}

void CGUIClock::DeInit()
{
    m_kImages.Release();
    // Any timer registered by ReadFromStream is dropped here, both on destruction and at the start
    // of each read.
    CGUIControlHelper::RemoveTimerCallback(this);
}

bool CGUIClock::IsHighlightable() const
{
    // A clock never takes the highlight.
    return false;
}

void CGUIClock::SetImages(ImageResource_t eBackground, ImageResource_t eHour, ImageResource_t eMinute,
                          ImageResource_t eSecond)
{
    m_kImages.Replace(IMG_BACKGROUND, eBackground);
    m_kImages.Replace(IMG_HOUR, eHour);
    m_kImages.Replace(IMG_MINUTE, eMinute);
    m_kImages.Replace(IMG_SECOND, eSecond);
}

void CGUIClock::SetStandardImages()
{
    // The standard set is all DUMMY_IMAGE, so by default the clock draws line needles and no
    // background.
    SetImages(DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE, DUMMY_IMAGE);
}

void CGUIClock::SetNeedleSizes(float vHourLength, float vHourWidth, float vMinuteLength, float vMinuteWidth,
                               float vSecondLength, float vSecondWidth)
{
    m_vHourNeedleLength = vHourLength;
    m_vHourNeedleWidth = vHourWidth;
    m_vMinuteNeedleLength = vMinuteLength;
    m_vMinuteNeedleWidth = vMinuteWidth;
    m_vSecondNeedleLength = vSecondLength;
    m_vSecondNeedleWidth = vSecondWidth;
}

void CGUIClock::SetHour(Vok_UByte ubHour)
{
    // Input is wrapped (25 becomes 1). The exact seconds are rebuilt from the whole fields, so any
    // fraction built up by DoAnimate is dropped.
    m_ubHour = static_cast<Vok_UByte>(ubHour % 24);
    m_vExactSeconds = static_cast<float>(GetTimeInSeconds());
    InvalidateArea();
}

void CGUIClock::SetMinute(Vok_UByte ubMinute)
{
    m_ubMinute = static_cast<Vok_UByte>(ubMinute % 60);
    m_vExactSeconds = static_cast<float>(GetTimeInSeconds());
    InvalidateArea();
}

void CGUIClock::SetSecond(Vok_UByte ubSecond)
{
    m_ubSecond = static_cast<Vok_UByte>(ubSecond % 60);
    m_vExactSeconds = static_cast<float>(GetTimeInSeconds());
    InvalidateArea();
}

void CGUIClock::SetTime(Vok_UByte ubHour, Vok_UByte ubMinute, Vok_UByte ubSecond)
{
    // Each setter resyncs the exact seconds. The last call sees all three new fields, so the final
    // count is correct.
    SetHour(ubHour);
    SetMinute(ubMinute);
    SetSecond(ubSecond);
}

void CGUIClock::SetTimeInSeconds(Vok_UInt uiSeconds)
{
    // For example, 90061 leaves 3661 within the day, which gives 1 hour, 1 minute and 1 second.
    const Vok_UInt uiDay = uiSeconds % 86400u;
    SetTime(static_cast<Vok_UByte>(uiDay / 3600u), static_cast<Vok_UByte>((uiDay / 60u) % 60u),
            static_cast<Vok_UByte>(uiDay % 60u));
}

Vok_UInt CGUIClock::GetTimeInSeconds() const
{
    // The result ranges from 0 to 86399.
    return 3600u * m_ubHour + 60u * m_ubMinute + m_ubSecond;
}

bool CGUIClock::SetValue(const CGUIValue& kValue)
{
    SetTimeInSeconds(kValue.ToUInt());
    // Single digits are padded, so 9:05:03 is sent as the string "09:05:03".
    const Vok_String kText = TwoDigits(m_ubHour) + ":" + TwoDigits(m_ubMinute) + ":" + TwoDigits(m_ubSecond);
    NotifyValueObservers(CGUIValue(kText, CGUIValue::VOK_STRING), 0, 0);
    return true;
}

void CGUIClock::DoAnimate(const float& vTimes)
{
    // The step is added to the seconds count. For example, 86399 plus 1 gives 86400, and the fmod
    // wraps that to 0, which is midnight.
    m_vExactSeconds += vTimes;
    // A negative or absurd step (a period of 0 reports -1) never winds the
    // clock backwards past midnight into a wrapped unsigned.
    const float vSeconds = (m_vExactSeconds > 0.0f) ? std::fmod(m_vExactSeconds, 86400.0f) : 0.0f;
    SetValue(CGUIValue(static_cast<unsigned int>(vSeconds)));
    InvalidateArea();
}

void CGUIClock::RecalculateAngles()
{
    // The hour needle moves 30 degrees per hour plus 0.5 per minute, so 3:30 gives 105. At 15:30
    // the angle is 465, which points the same way because cos and sin repeat every 360. The minute
    // needle moves 6 degrees per minute plus 0.1 per second.
    m_vHourAngle = 30.0f * static_cast<float>(m_ubHour) + 0.5f * static_cast<float>(m_ubMinute);
    m_vMinuteAngle = 6.0f * static_cast<float>(m_ubMinute) + 0.1f * static_cast<float>(m_ubSecond);
    m_vSecondAngle = 6.0f * static_cast<float>(m_ubSecond);
}

void CGUIClock::CalculateEndpoint(float vAngle, float vLength)
{
    const float vRadians = vAngle * 0.017453292f;
    m_vEndX = std::cos(vRadians) * vLength;
    m_vEndY = std::sin(vRadians) * vLength;
}

void CGUIClock::DrawNeedle(float vAngle, float vWidth, float vLength, Vok_UInt uiColor, Vok_UInt uiShadowColor,
                           ImageResource_t eImage)
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    // With the extra 90 degrees and the endpoint subtracted from the centre below, angle 0 gives a
    // line to (cx, cy - length), at the top. Angle 90 gives (cx + length, cy).
    vAngle += 90.0f;
    // An image needle skips the line and the shadow. The image is placed at its own size, centred
    // in the control, and the angle is passed to the blit.
    if (eImage != DUMMY_IMAGE)
    {
        const float vImgW = CGUIControlHelper::ImgWidth(eImage);
        const float vImgH = CGUIControlHelper::ImgHeight(eImage);
        rkGfx.BlitImgExt(eImage, 0u, 0u, static_cast<unsigned int>(vImgW), static_cast<unsigned int>(vImgH),
                         GetAbsXPos() + (GetWidth() - vImgW) / 2.0f, GetAbsYPos() + (GetHeight() - vImgH) / 2.0f,
                         vImgW, vImgH, 255, vAngle, 0.5f, 0.5f);
        return;
    }
    const float vCenterX = GetAbsXPosCenter();
    const float vCenterY = GetAbsYPosCenter();
    CalculateEndpoint(vAngle, vLength);
    rkGfx.SetLineWidth(vWidth);
    // The shadow is drawn first and lowered by the line width, so the needle is drawn over it.
    if (m_bShowShadows)
    {
        rkGfx.SetForegroundColor(uiShadowColor);
        rkGfx.Line(CGUIRect(vCenterX, vCenterY + vWidth, vCenterX - m_vEndX, vCenterY - m_vEndY + vWidth));
    }
    rkGfx.SetForegroundColor(uiColor);
    rkGfx.Line(CGUIRect(vCenterX, vCenterY, vCenterX - m_vEndX, vCenterY - m_vEndY));
}

bool CGUIClock::DoDraw()
{
    RecalculateAngles();
    // Draw order is background, hour, minute, then second, so later needles cover earlier ones.
    if (m_kImages[IMG_BACKGROUND] != DUMMY_IMAGE)
    {
        CGUIControlHelper::Gfx().BlitImgExt(m_kImages[IMG_BACKGROUND], GetAbsRect(), true, 255);
    }
    const Vok_UInt uiShadow = GetColorValue(INDEX_COLOR_SHADOW);
    DrawNeedle(m_vHourAngle, m_vHourNeedleWidth, m_vHourNeedleLength, GetColorValue(INDEX_COLOR_HOUR), uiShadow,
               m_kImages[IMG_HOUR]);
    DrawNeedle(m_vMinuteAngle, m_vMinuteNeedleWidth, m_vMinuteNeedleLength, GetColorValue(INDEX_COLOR_MINUTE),
               uiShadow, m_kImages[IMG_MINUTE]);
    if (m_bShowSecondHandle)
    {
        DrawNeedle(m_vSecondAngle, m_vSecondNeedleWidth, m_vSecondNeedleLength, GetColorValue(INDEX_COLOR_SECOND),
                   uiShadow, m_kImages[IMG_SECOND]);
    }
    return true;
}

void CGUIClock::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(CLOCK_CLASS_VERSION, CLOCK_CLASS_MIN_VERSION);
    // The base object record comes before the clock's own section.
    CGUIObject::ReadFromStream();
    // Version 1 keeps its colours as plain hex ARGB values.
    rkReader.DeleteCommentTag("GUIClock");
    // The stored start time is wrapped the same way as the setters (a StartHours of 25 becomes 1).
    m_ubStartHours = static_cast<Vok_UByte>(rkReader.ReadUByte("StartHours") % 24);
    m_ubStartMinutes = static_cast<Vok_UByte>(rkReader.ReadUByte("StartMinutes") % 60);
    m_ubStartSeconds = static_cast<Vok_UByte>(rkReader.ReadUByte("StartSeconds") % 60);
    ImageResource_t aeImages[NUM_IMAGES];
    aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("ImageIDBackground");
    aeImages[IMG_HOUR] = rkReader.ReadImageID("ImageIDHourHandle");
    // The third argument is true only from version 2 on.
    ReadColorProperty(INDEX_COLOR_HOUR, "HourNeedleColor", uiVersion >= 2);
    m_vHourNeedleLength = rkReader.ReadFloat("HourNeedleLength");
    m_vHourNeedleWidth = rkReader.ReadFloat("HourNeedleWidth");
    aeImages[IMG_MINUTE] = rkReader.ReadImageID("ImageIDMinuteHandle");
    ReadColorProperty(INDEX_COLOR_MINUTE, "MinuteNeedleColor", uiVersion >= 2);
    m_vMinuteNeedleLength = rkReader.ReadFloat("MinuteNeedleLength");
    m_vMinuteNeedleWidth = rkReader.ReadFloat("MinuteNeedleWidth");
    aeImages[IMG_SECOND] = rkReader.ReadImageID("ImageIDSecondHandle");
    ReadColorProperty(INDEX_COLOR_SECOND, "SecondNeedleColor", uiVersion >= 2);
    m_vSecondNeedleLength = rkReader.ReadFloat("SecondNeedleLength");
    m_vSecondNeedleWidth = rkReader.ReadFloat("SecondNeedleWidth");
    m_bShowSecondHandle = rkReader.ReadBool("ShowSecondHandle");
    m_bShowShadows = rkReader.ReadBool("Shadows");
    ReadColorProperty(INDEX_COLOR_SHADOW, "ShadowColor", uiVersion >= 2);
    m_bAutoStart = rkReader.ReadBool("AutoStart");
    rkReader.DeleteCommentTag("/GUIClock");
    // Images are installed only after the whole record is read. Applying the start time then also
    // resets the exact seconds.
    m_kImages.Set(aeImages);
    SetTime(m_ubStartHours, m_ubStartMinutes, m_ubStartSeconds);
    // The timer is registered only for AutoStart. DeInit at the top of this read has already
    // removed any earlier callback for this object.
    if (m_bAutoStart)
    {
        CGUIControlHelper::AddTimerCallback(CLOCK_PERIOD_MS, this);
    }
    InvalidateArea();
}

void CGUIClock::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CLOCK, CLOCK_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIClock");
    // The start time is written, not the current time, in the same field order that ReadFromStream
    // reads.
    rkWriter.WriteUByte(m_ubStartHours, "StartHours");
    rkWriter.WriteUByte(m_ubStartMinutes, "StartMinutes");
    rkWriter.WriteUByte(m_ubStartSeconds, "StartSeconds");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "ImageIDBackground");
    rkWriter.WriteImageID(m_kImages[IMG_HOUR], "ImageIDHourHandle");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_HOUR), "HourNeedleColor");
    rkWriter.WriteFloat(m_vHourNeedleLength, "HourNeedleLength");
    rkWriter.WriteFloat(m_vHourNeedleWidth, "HourNeedleWidth");
    rkWriter.WriteImageID(m_kImages[IMG_MINUTE], "ImageIDMinuteHandle");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_MINUTE), "MinuteNeedleColor");
    rkWriter.WriteFloat(m_vMinuteNeedleLength, "MinuteNeedleLength");
    rkWriter.WriteFloat(m_vMinuteNeedleWidth, "MinuteNeedleWidth");
    rkWriter.WriteImageID(m_kImages[IMG_SECOND], "ImageIDSecondHandle");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SECOND), "SecondNeedleColor");
    rkWriter.WriteFloat(m_vSecondNeedleLength, "SecondNeedleLength");
    rkWriter.WriteFloat(m_vSecondNeedleWidth, "SecondNeedleWidth");
    rkWriter.WriteBool(m_bShowSecondHandle, "ShowSecondHandle");
    rkWriter.WriteBool(m_bShowShadows, "Shadows");
    rkWriter.WriteColor(GetColorProperty(INDEX_COLOR_SHADOW), "ShadowColor");
    rkWriter.WriteBool(m_bAutoStart, "AutoStart");
    rkWriter.WriteCommentTag("/GUIClock");
    WriteStreamingFooter(bWriteClassID);
}
