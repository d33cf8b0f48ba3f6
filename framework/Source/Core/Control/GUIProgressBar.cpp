/*
 * Draws a bar whose fill follows the level of m_kRange, inherited from CGUIAbstractBar. The fill
 * lies in an area set by m_vBarX, m_vBarY, m_vBarWidth and m_vBarHeight relative to the control,
 * over a background image stretched as a nine-patch. The normal type fills from the base side with
 * a color, an image cut-out, a stretched image or tiles. The activity type is stepped on each
 * animation tick, moves its value by loop mode and draws two image copies that scroll through the
 * clipped area. Older stream records use another field order, which ReadFromStream follows.
 */
#include "GUIProgressBar.h"

#include <cmath>

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
float Round(float vValue)
{
    // Adds 0.5 and truncates: 2.5 gives 3, 2.4 gives 2.
    return std::trunc(vValue + 0.5f);
}
} // namespace

CGUIProgressBar::CGUIProgressBar()
    : CGUIAbstractBar(), CGUIColorPropertyObserver(), m_eBackgroundImage(DUMMY_IMAGE),
      m_eForegroundImage(DUMMY_IMAGE), m_eStyle(CGUICommonEnums::OR_HORIZONTAL), m_vBarX(0.0f), m_vBarY(0.0f),
      m_vBarWidth(0.0f), m_vBarHeight(0.0f), m_eProgressBarType(PBT_PROGRESSBAR_TYPE_NORMAL),
      m_eLoopMode(LM_FILL_UP), m_bLoopDirection(true), m_kNinePatch(0, 0, 0, 0)
{
    // Not focusable; the range is 0 to 100 at value 0, and the fill area starts as the whole
    // control.
    m_bIsFocussable = false;
    SetRange(0, 100);
    CGUIAbstractBar::SetValue(CGUIValue(0));
    m_vBarWidth = GetWidth();
    m_vBarHeight = GetHeight();
    AddColorProperty(INDEX_FOREGROUND_COLOR, false, 0xFF1177FFu, DUMMY_PROPERTY);
    SetXMLTag("GUIProgressBar");
}

CGUIProgressBar::~CGUIProgressBar()
{
    DeInit();
}

void CGUIProgressBar::DeInit()
{
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIControlHelper::FreeImage(m_eBackgroundImage);
    CGUIControlHelper::FreeImage(m_eForegroundImage);
}

bool CGUIProgressBar::IsHighlightable() const
{
    return false;
}

void CGUIProgressBar::SetImages(ImageResource_t eForeground, ImageResource_t eBackground)
{
    CGUIControlHelper::ReplaceImage(m_eForegroundImage, eForeground);
    CGUIControlHelper::ReplaceImage(m_eBackgroundImage, eBackground);
}

void CGUIProgressBar::SetTypeOfProgressBar(ProgressBarType_t eType)
{
    // A running timer is removed on every type change. Only the activity type with a nonzero
    // m_uiAnimationInterval registers again, and it starts in the forward direction.
    CGUIControlHelper::RemoveTimerCallback(this);
    m_eProgressBarType = eType;
    if (eType == PBT_PROGRESSBAR_TYPE_ACTIVITY)
    {
        m_bLoopDirection = true;
        if (m_uiAnimationInterval != 0)
        {
            CGUIControlHelper::AddTimerCallback(m_uiAnimationInterval, this);
        }
    }
}

bool CGUIProgressBar::IncrementValue(bool bInc)
{
    // Uses 64 bits, so adding the step to a value near the int limits cannot overflow.
    const long long llStep = static_cast<long long>(m_kRange.GetStepSize());
    const long long llValue = static_cast<long long>(m_kRange.GetValue()) + (bInc ? llStep : -llStep);
    long long llNew = llValue;
    const long long llMin = m_kRange.GetMinValue();
    const long long llMax = m_kRange.GetMaxValue();
    // Only the activity type loops; the normal type passes the stepped value straight on.
    if (m_eProgressBarType == PBT_PROGRESSBAR_TYPE_ACTIVITY)
    {
        switch (m_eLoopMode)
        {
        // Reaching exactly min or max flips the direction, so the next step heads back.
        case LM_REVERTLOOP_MODE:
            if ((llNew == llMax) || (llNew == llMin))
            {
                m_bLoopDirection = !m_bLoopDirection;
            }
            break;
        // Jumps when the stepped value hits a bound exactly: range 0 to 100 with step 10 turns 90
        // + 10 = 100 into 0, so max itself is never shown.
        case LM_LOOP_MODE:
            if (llNew == llMax)
            {
                llNew = llMin;
            }
            else if (llNew == llMin)
            {
                llNew = llMax;
            }
            break;
        // Wraps only after overshooting: 100 + 10 = 110 becomes 0, and -10 becomes 100.
        default:
            if (llNew > llMax)
            {
                llNew = llMin;
            }
            else if (llNew < llMin)
            {
                llNew = llMax;
            }
            break;
        }
    }
    // Beyond 32 bits the range clamps it anyway.
    llNew = (llNew < INT32_MIN) ? INT32_MIN : ((llNew > INT32_MAX) ? INT32_MAX : llNew);
    SetValue(CGUIValue(static_cast<int>(llNew)));
    return true;
}

bool CGUIProgressBar::Increase()
{
    return IncrementValue(m_bLoopDirection);
}

bool CGUIProgressBar::Decrease()
{
    return IncrementValue(!m_bLoopDirection);
}

void CGUIProgressBar::SetWidth(const float& vWidth)
{
    // The fill area changes by the same delta as the control, keeping its margins: width 200 with
    // bar 180, set to 300, gives bar 280. The delta is taken before the base call changes
    // GetWidth.
    m_vBarWidth += vWidth - GetWidth();
    CGUIObject::SetWidth(vWidth);
}

void CGUIProgressBar::SetHeight(const float& vHeight)
{
    m_vBarHeight += vHeight - GetHeight();
    CGUIObject::SetHeight(vHeight);
}

void CGUIProgressBar::DoAnimate(const float& vTimes)
{
    // The activity type steps its value on each call; other types use the base animation.
    if (m_eProgressBarType == PBT_PROGRESSBAR_TYPE_ACTIVITY)
    {
        Increase();
    }
    else
    {
        CGUIAbstractBar::DoAnimate(vTimes);
    }
}

bool CGUIProgressBar::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    const CGUIRect kAbs = GetAbsRect();
    const unsigned int uiImgW = static_cast<unsigned int>(CGUIControlHelper::ImgWidth(m_eBackgroundImage));
    const unsigned int uiImgH = static_cast<unsigned int>(CGUIControlHelper::ImgHeight(m_eBackgroundImage));
    if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        // Background borders are half the image size less one along the bar's axis, e.g. 9 for a
        // 20 pixel image; images under 2 pixels get none. Vertical bars pass the border in the
        // first two nine-patch slots, horizontal ones in the last two.
        const unsigned int uiBorder = (uiImgH >= 2) ? uiImgH / 2 - 1 : 0;
        rkGfx.BlitImgNinePatch(m_eBackgroundImage, kAbs, CGUINinePatch(uiBorder, uiBorder, 0, 0), 255);
    }
    else
    {
        const unsigned int uiBorder = (uiImgW >= 2) ? uiImgW / 2 - 1 : 0;
        rkGfx.BlitImgNinePatch(m_eBackgroundImage, kAbs, CGUINinePatch(0, 0, uiBorder, uiBorder), 255);
    }

    CGUIRect kSavedClip;
    rkGfx.GetCliprect(kSavedClip);
    // The fill is clipped to the fill area within the current clip, and the saved clip is restored
    // afterwards, so activity copies and tiles stay inside.
    CGUIRect kClip(vAX + m_vBarX, vAY + m_vBarY, vAX + m_vBarX + m_vBarWidth, vAY + m_vBarY + m_vBarHeight);
    kClip.InterSect(kSavedClip);
    rkGfx.SetCliprect(kClip);
    // The activity drawing needs a foreground image, the activity type and a loop mode other than
    // the two fill-up modes; every other case draws as a normal bar.
    if ((m_eForegroundImage == DUMMY_IMAGE) || (m_eProgressBarType == PBT_PROGRESSBAR_TYPE_NORMAL) ||
        (m_eLoopMode == LM_FILL_UP) || (m_eLoopMode == LM_FILL_UP_TILE))
    {
        DrawTypeNormalBar();
    }
    else
    {
        DrawTypeActivityBar();
    }
    rkGfx.SetCliprect(kSavedClip);
    return true;
}

void CGUIProgressBar::DrawTypeNormalBar()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    const float vLevel = m_kRange.GetLevel();
    const bool bBaseAtMin = (m_kRange.GetBase() == CGUIRange::BASE_AT_MINIMUM);
    CGUIRect kFill(0.0f, 0.0f, 0.0f, 0.0f);
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // Width follows the level from the base side: bar 200 at level 0.25 is 50 pixels wide,
        // starting at offset 0 with the base at the minimum and at 150 otherwise.
        const float vWidth = m_vBarWidth * vLevel;
        const float vX = bBaseAtMin ? vAX + m_vBarX : vAX + m_vBarX + m_vBarWidth - vWidth;
        kFill = CGUIRect(vX, vAY + m_vBarY, vX + vWidth, vAY + m_vBarY + m_vBarHeight);
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        // The same along y; a base at the minimum anchors the fill at the top.
        const float vHeight = m_vBarHeight * vLevel;
        const float vY = bBaseAtMin ? vAY + m_vBarY : vAY + m_vBarY + m_vBarHeight - vHeight;
        kFill = CGUIRect(vAX + m_vBarX, vY, vAX + m_vBarX + m_vBarWidth, vY + vHeight);
    }

    // Without a foreground image the fill is a rectangle in the foreground color property.
    if (m_eForegroundImage == DUMMY_IMAGE)
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_FOREGROUND_COLOR));
        rkGfx.FilledRect(kFill);
        return;
    }
    const float vImgW = CGUIControlHelper::ImgWidth(m_eForegroundImage);
    const float vImgH = CGUIControlHelper::ImgHeight(m_eForegroundImage);
    if (m_eLoopMode == LM_FILL_UP)
    {
        // A bar no larger than the image copies the fill-sized piece unscaled, taken from the
        // image's far corner when the base is at the maximum; larger bars stretch the image as a
        // nine-patch.
        if ((m_vBarWidth <= vImgW) && (m_vBarHeight <= vImgH))
        {
            const unsigned int uiW = static_cast<unsigned int>(kFill.GetWidth());
            const unsigned int uiH = static_cast<unsigned int>(kFill.GetHeight());
            const unsigned int uiSrcX = bBaseAtMin ? 0 : static_cast<unsigned int>(vImgW) - uiW;
            const unsigned int uiSrcY = bBaseAtMin ? 0 : static_cast<unsigned int>(vImgH) - uiH;
            rkGfx.BlitImgExt(m_eForegroundImage, uiSrcX, uiSrcY, uiW, uiH, kFill.GetX1(), kFill.GetY1(),
                             static_cast<float>(uiW), static_cast<float>(uiH), 255);
        }
        else
        {
            rkGfx.BlitImgNinePatch(m_eForegroundImage, kFill, m_kNinePatch, 255);
        }
    }
    else if (m_eLoopMode == LM_FILL_UP_TILE)
    {
        // Tiles repeat from the fill's start with the clip set to the fill, so the last tile is
        // cut off; the previous clip is then restored.
        CGUIRect kSaved;
        rkGfx.GetCliprect(kSaved);
        rkGfx.SetCliprect(kFill);
        if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
        {
            // An image without width cannot tile the filling.
            for (float vOffset = 0.0f; (vImgW > 0.0f) && (vOffset <= kFill.GetWidth()); vOffset += vImgW)
            {
                rkGfx.BlitImgExt(m_eForegroundImage, kFill.GetX1() + vOffset, kFill.GetY1(), vImgW,
                                 kFill.GetHeight(), true, 255);
            }
        }
        else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
        {
            for (float vOffset = 0.0f; (vImgH > 0.0f) && (vOffset <= kFill.GetHeight()); vOffset += vImgH)
            {
                rkGfx.BlitImgExt(m_eForegroundImage, kFill.GetX1(), kFill.GetY1() + vOffset, kFill.GetWidth(),
                                 vImgH, true, 255);
            }
        }
        rkGfx.SetCliprect(kSaved);
    }
}

void CGUIProgressBar::DrawTypeActivityBar()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    const float vLevel = m_kRange.GetLevel();
    const bool bBaseAtMin = (m_kRange.GetBase() == CGUIRange::BASE_AT_MINIMUM);
    auto Copy = [&](float vX, float vY) {
        rkGfx.BlitImgNinePatch(m_eForegroundImage,
                               CGUIRect(Round(vX), Round(vY), Round(vX + m_vBarWidth), Round(vY + m_vBarHeight)),
                               m_kNinePatch, 255);
    };
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // Two bar-sized copies one full width apart start at the level's share of the width: bar
        // 200 at level 0.3 puts them at 60 and -140 from the area. As the level runs from 0 to 1
        // the pattern wraps, and the clip hides the rest.
        const float vQ = bBaseAtMin ? vLevel : 1.0f - vLevel;
        const float vX = vAX + m_vBarX + vQ * m_vBarWidth;
        Copy(vX, vAY + m_vBarY);
        Copy(vX - m_vBarWidth, vAY + m_vBarY);
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        // Vertically the share is flipped for a base at the minimum, so the pattern moves up as
        // the level rises.
        const float vQ = bBaseAtMin ? 1.0f - vLevel : vLevel;
        const float vY = vAY + m_vBarY + vQ * m_vBarHeight;
        Copy(vAX + m_vBarX, vY);
        Copy(vAX + m_vBarX, vY - m_vBarHeight);
    }
}

void CGUIProgressBar::ReadFromStream()
{
    // Freed and cleared now; the images read are held only once the whole
    // record is read, so a record that breaks off leaves nothing to free.
    DeInit();
    m_eBackgroundImage = DUMMY_IMAGE;
    m_eForegroundImage = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 6 and later read the base record first and wrap the fields in tags; older records
    // have the base record last. From version 7 the orientation and foreground color are read;
    // before that a DrawVertical flag goes to SetVertical.
    const unsigned uiVersion = ReadStreamingHeader(PROGRESSBAR_CLASS_VERSION, PROGRESSBAR_CLASS_MIN_VERSION);
    if (uiVersion >= 6)
    {
        CGUIAbstractBar::ReadFromStream();
        rkReader.DeleteCommentTag("GUIProgressBar");
    }
    if (uiVersion >= 7)
    {
        m_eStyle = static_cast<CGUICommonEnums::Orientation_t>(rkReader.ReadUInt("Orientation"));
    }
    m_vBarX = rkReader.ReadFloat("BarX");
    m_vBarY = rkReader.ReadFloat("BarY");
    m_vBarWidth = rkReader.ReadFloat("BarWidth");
    m_vBarHeight = rkReader.ReadFloat("BarHeight");
    const ProgressBarType_t eType = static_cast<ProgressBarType_t>(rkReader.ReadInt("ProgressBarType"));
    m_eLoopMode = static_cast<LoopMode_t>(rkReader.ReadInt("LoopMode"));
    const ImageResource_t eBackground = rkReader.ReadImageID("ImageBackground");
    const ImageResource_t eForeground = rkReader.ReadImageID("ImageForeground");
    m_kNinePatch.ReadFromStream();
    if (uiVersion >= 7)
    {
        SetColorProperty(INDEX_FOREGROUND_COLOR, rkReader.ReadColor("ForegroundColor"));
    }
    else
    {
        SetVertical(rkReader.ReadBool("DrawVertical"));
    }
    if (uiVersion >= 6)
    {
        rkReader.DeleteCommentTag("/GUIProgressBar");
    }
    else
    {
        CGUIAbstractBar::ReadFromStream();
    }
    m_eBackgroundImage = eBackground;
    m_eForegroundImage = eForeground;
    CGUIControlHelper::RequestImage(m_eBackgroundImage);
    CGUIControlHelper::RequestImage(m_eForegroundImage);
    // The type is applied last through SetTypeOfProgressBar, which resets the timer and direction
    // for the type that was read.
    SetTypeOfProgressBar(eType);
}

void CGUIProgressBar::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout: base record first, then orientation through foreground
    // color, with no DrawVertical flag.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_PROGRESSBAR, PROGRESSBAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIProgressBar");
    rkWriter.WriteUInt(static_cast<unsigned>(m_eStyle), "Orientation");
    rkWriter.WriteFloat(m_vBarX, "BarX");
    rkWriter.WriteFloat(m_vBarY, "BarY");
    rkWriter.WriteFloat(m_vBarWidth, "BarWidth");
    rkWriter.WriteFloat(m_vBarHeight, "BarHeight");
    rkWriter.WriteInt(static_cast<int>(m_eProgressBarType), "ProgressBarType");
    rkWriter.WriteInt(static_cast<int>(m_eLoopMode), "LoopMode");
    rkWriter.WriteImageID(m_eBackgroundImage, "ImageBackground");
    rkWriter.WriteImageID(m_eForegroundImage, "ImageForeground");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteColor(GetColorProperty(INDEX_FOREGROUND_COLOR), "ForegroundColor");
    rkWriter.WriteCommentTag("/GUIProgressBar");
    WriteStreamingFooter(bWriteClassID);
}
