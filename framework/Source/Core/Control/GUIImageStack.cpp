/*
 * Shows a list of images as a stack: the current image in front at the static scale, and the one
 * before it behind, smaller and faded. A step between them is animated by m_vAnimationPercentage.
 * ShowNext and ShowPrevious start a step and register a timer every STEP_PERIOD. DoAnimate moves
 * the percentage toward 0 or 100 and calls FinishStep, which stops the timer, sets the image and
 * notifies the new index. A vertical drag of more than half the height, or PageUp/PageDown, starts
 * a step. Reading also accepts older records built around an animated image record.
 */
#include "GUIImageStack.h"

#include "GUIControlClassID.h"
#include "GUIAnimatedImage.h"
#include "GUIBehaviourDecorator.h"
#include "GUIControlHelper.h"
#include "GUIEvent.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// An animated image read from an old image stack record, opened so that the
// stack can take its parts over.
class COldAnimatedImage : public CGUIAnimatedImage
{
public:
    // Exposes the protected focussable flag and frame list of the animated image so that the stack
    // can copy them.
    bool IsFocussableFlag() const { return m_bIsFocussable; }
    const CGUIImageList& Frames() const { return m_kImages; }
};
} // namespace

CGUIImageStack::CGUIImageStack()
    : CGUIImageSequence(), m_eDirection(AD_NONE), m_vAnimationPercentage(0.0f), m_vMaxScale(1.0f),
      m_vMinScale(0.15f), m_vStaticScale(0.5f), m_vDragStartY(0.0f)
{
    SetXMLTag("GUIImageStack");
    m_bIsFocussable = true;
    m_bIsDisabled = false;
}

CGUIImageStack::~CGUIImageStack()
{
}

void CGUIImageStack::ShowNext()
{
    // Nothing happens with fewer than two images, or while a step is running.
    if ((m_kImages.GetQuantity() < 2) || IsAnimating())
    {
        return;
    }
    // The next index is taken at once, and the percentage counts down from 100 to 0. Example: with
    // 3 images, index 2 becomes 0.
    m_uiVisibleImageIndex = (m_uiVisibleImageIndex + 1) % m_kImages.GetQuantity();
    m_vAnimationPercentage = 100.0f;
    m_eDirection = AD_IN;
    CGUIControlHelper::AddTimerCallback(STEP_PERIOD, this);
}

void CGUIImageStack::ShowPrevious()
{
    if ((m_kImages.GetQuantity() < 2) || IsAnimating())
    {
        return;
    }
    // The index is kept until the percentage reaches 100; DoAnimate then moves it back by one.
    m_vAnimationPercentage = 0.0f;
    m_eDirection = AD_OUT;
    CGUIControlHelper::AddTimerCallback(STEP_PERIOD, this);
}

void CGUIImageStack::FinishStep()
{
    // A percentage of 0 is the rest state: the front image at the static scale and fully opaque,
    // and the one behind at the minimum scale and invisible.
    m_vAnimationPercentage = 0.0f;
    CGUIControlHelper::RemoveTimerCallback(this);
    SetImage(m_kImages.Get(m_uiVisibleImageIndex), false);
    NotifyValueObservers(CGUIValue(m_uiVisibleImageIndex), 0, 0);
}

void CGUIImageStack::DoAnimate(const float& vTimes)
{
    // A step of no duration is done at its first call.
    const float vChange = (m_uiFrameDelay == 0)
                              ? 100.0f
                              : vTimes * static_cast<float>(STEP_PERIOD) * 100.0f / static_cast<float>(m_uiFrameDelay);
    if (m_eDirection == AD_IN)
    {
        m_vAnimationPercentage -= vChange;
        if (m_vAnimationPercentage <= 0.0f)
        {
            FinishStep();
        }
    }
    else
    {
        m_vAnimationPercentage += vChange;
        if (m_vAnimationPercentage >= 100.0f)
        {
            const Vok_UInt uiCount = m_kImages.GetQuantity();
            // Stepping back from index 0 wraps to the last image.
            if (m_uiVisibleImageIndex > 0)
            {
                --m_uiVisibleImageIndex;
            }
            else if (uiCount >= 2)
            {
                m_uiVisibleImageIndex = uiCount - 1;
            }
            FinishStep();
        }
    }
    InvalidateArea();
}

bool CGUIImageStack::DoButtonDown(const float&, const float& vAbsY)
{
    // The press position is the origin for the drag thresholds in DoDrag.
    m_vDragStartY = vAbsY;
    return true;
}

bool CGUIImageStack::DoDrag(const float&, const float&, const float&, const float& vAbsY)
{
    const float vHalf = GetHeight() * 0.5f;
    // Example: at height 200, dragging down from y 300 to 401 shows the previous image. The origin
    // is then reset, so each further half-height drag starts another step.
    if (vAbsY - m_vDragStartY > vHalf)
    {
        m_vDragStartY = vAbsY;
        ShowPrevious();
    }
    else if (m_vDragStartY - vAbsY > vHalf)
    {
        m_vDragStartY = vAbsY;
        ShowNext();
    }
    return true;
}

bool CGUIImageStack::DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int&)
{
    if (m_kImages.GetQuantity() < 2)
    {
        return false;
    }
    if (eKeyIdentifier == GK_PAGEDOWN)
    {
        ShowPrevious();
    }
    else if (eKeyIdentifier == GK_PAGEUP)
    {
        ShowNext();
    }
    else
    {
        return false;
    }
    // The callback is removed and added again at STEP_PERIOD, even when a step was already running
    // and Show* returned early.
    CGUIControlHelper::RemoveTimerCallback(this);
    CGUIControlHelper::AddTimerCallback(STEP_PERIOD, this);
    return true;
}

void CGUIImageStack::BlitScaledImage(ImageResource_t eImage, float vScale, float vOffset, unsigned char ubAlpha)
{
    // The image is scaled from the control's size, centered horizontally, and centered vertically
    // before being moved down by vOffset. Example: at height 200 and scale 0.5, the image is 100
    // high and its top is y + 100 - 50 + vOffset.
    const float vW = GetWidth() * vScale;
    const float vH = GetHeight() * vScale;
    const float vLeft = GetAbsXPosCenter() - vW * 0.5f;
    const float vTop = GetAbsYPos() + GetHeight() * 0.5f - vH * 0.5f + vOffset;
    CGUIControlHelper::Gfx().BlitImgExt(eImage, vLeft, vTop, vW, vH, true, ubAlpha);
}

bool CGUIImageStack::DoDraw()
{
    const Vok_UInt uiCount = m_kImages.GetQuantity();
    if (uiCount == 0)
    {
        return false;
    }
    const float vP = m_vAnimationPercentage;
    const float vQ = GetHeight() * 0.25f;
    // vS falls from a quarter of the height at P = 0 to 0 at P = 100. The behind image therefore
    // rises to center as it grows, and the front image moves down by up to a quarter of the
    // height.
    const float vS = vQ - vP * vQ / 100.0f;
    // The index behind wraps to the last image. With a single image, that image is drawn both
    // behind and in front.
    const Vok_UInt uiBehind = (m_uiVisibleImageIndex == 0) ? uiCount - 1 : m_uiVisibleImageIndex - 1;
    // The two alphas add up to 255. Example: P = 50 gives 127 behind and 128 in front.
    const int iBehindAlpha = static_cast<int>(vP) * 255 / 100;
    BlitScaledImage(m_kImages.Get(uiBehind), m_vMinScale + (m_vStaticScale - m_vMinScale) * vP / 100.0f, -vS,
                    static_cast<unsigned char>(iBehindAlpha));
    BlitScaledImage(m_kImages.Get(m_uiVisibleImageIndex),
                    m_vStaticScale + (m_vMaxScale - m_vStaticScale) * vP / 100.0f, vQ - vS,
                    static_cast<unsigned char>(255 - iBehindAlpha));
    return true;
}

// Reads a whole animated image record into a temporary and stops its animation. Only with
// bTakeOver does the stack copy its geometry, visible geometry, flags, alpha, behaviour, layouter,
// frames and frame delay.
void CGUIImageStack::ReadOldAnimatedImage(bool bTakeOver)
{
    COldAnimatedImage kOld;
    kOld.ReadFromStream();
    kOld.StopAnimation();
    if (!bTakeOver)
    {
        return;
    }
    m_vXPosRel = kOld.GetRelXPos();
    m_vYPosRel = kOld.GetRelYPos();
    m_vWidth = kOld.GetWidth();
    m_vHeight = kOld.GetHeight();
    m_vXPosRelVisible = m_vXPosRel;
    m_vYPosRelVisible = m_vYPosRel;
    m_vWidthVisible = m_vWidth;
    m_vHeightVisible = m_vHeight;
    m_eID = kOld.GetID();
    m_bIsFocussable = kOld.IsFocussableFlag();
    m_bIsInvisible = kOld.IsInvisible();
    m_bIsGrayedOut = kOld.IsGrayedOut();
    m_bIsDisabled = kOld.IsDisabled();
    m_bClickThrough = kOld.IsClickThrough();
    m_ubAlpha = kOld.GetAlpha();
    CGUIBehaviourDecorator* pkBehaviour = kOld.GetBehaviour();
    SetBehaviour(pkBehaviour);
    // The behaviour passes to the stack, and the temporary no longer refers to it.
    kOld.SetBehaviour(nullptr);
    SetLayouter(kOld.GetLayouter());
    for (Vok_UInt i = 0; i < kOld.Frames().GetQuantity(); ++i)
    {
        m_kImages.Add(kOld.Frames().Get(i));
    }
    m_uiFrameDelay = kOld.GetFrameDelay();
    SetStretchBlit(true);
}

void CGUIImageStack::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(IMAGESTACK_CLASS_VERSION, IMAGESTACK_CLASS_MIN_VERSION);
    // Version 3 or later is the stack's own layout. Version 2 wraps an old animated image record.
    // Below version 2, the scales come first and the old record that follows is read and
    // discarded.
    if (uiVersion >= 2)
    {
        if (uiVersion >= 3)
        {
            CGUIObject::ReadFromStream();
            rkReader.DeleteCommentTag("GUIImageStack");
            m_kImages.ReadFromStream();
            m_uiFrameDelay = static_cast<unsigned int>(rkReader.ReadInt("FrameDelay"));
        }
        else
        {
            ReadOldAnimatedImage(true);
            rkReader.DeleteCommentTag("GUIImageStack");
        }
        m_vMaxScale = rkReader.ReadFloat("MaxScale");
        m_vMinScale = rkReader.ReadFloat("MinScale");
        m_vStaticScale = rkReader.ReadFloat("StaticScale");
        rkReader.DeleteCommentTag("/GUIImageStack");
    }
    else
    {
        m_vMaxScale = rkReader.ReadFloat("MaxScale");
        m_vMinScale = rkReader.ReadFloat("MinScale");
        m_vStaticScale = rkReader.ReadFloat("StaticScale");
        ReadOldAnimatedImage(false);
    }
    // After any read, the first image is current and no step is running.
    m_uiVisibleImageIndex = 0;
    StopAnimation();
}

void CGUIImageStack::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_IMAGE_STACK, IMAGESTACK_CLASS_VERSION);
    // Only the CGUIObject base record is written, matching the version 3 branch of ReadFromStream.
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIImageStack");
    m_kImages.WriteToStream();
    rkWriter.WriteInt(static_cast<int>(m_uiFrameDelay), "FrameDelay");
    rkWriter.WriteFloat(m_vMaxScale, "MaxScale");
    rkWriter.WriteFloat(m_vMinScale, "MinScale");
    rkWriter.WriteFloat(m_vStaticScale, "StaticScale");
    rkWriter.WriteCommentTag("/GUIImageStack");
    WriteStreamingFooter(bWriteClassID);
}
