#include "GUISlider.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUISlider::CGUISlider() : CGUIBaseSlider()
{
    InitImages();
}

CGUISlider::CGUISlider(CGUICompositeObject* pkParent, const CGUIRect& kRect, int iValue, int iMin, int iMax,
                       unsigned int uiStepSize, CGUIRange::Base_t eBase,
                       CGUICommonEnums::Orientation_t eOrientation, const ObjectHandle_t& eID)
    : CGUIBaseSlider(pkParent, kRect, iValue, iMin, iMax, uiStepSize, eBase, eOrientation, eID)
{
    InitImages();
}

CGUISlider::CGUISlider(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, int iValue, int iMin, int iMax, unsigned int uiStepSize,
                       CGUIRange::Base_t eBase, CGUICommonEnums::Orientation_t eOrientation,
                       const ObjectHandle_t& eID)
    : CGUIBaseSlider(pkParent, vX, vY, vWidth, vHeight, iValue, iMin, iMax, uiStepSize, eBase, eOrientation, eID)
{
    InitImages();
}

CGUISlider::~CGUISlider()
{
    DeInit();
}

void CGUISlider::InitImages()
{
    SetXMLTag("GUISlider");
    m_vBkgndMargin = 0.0f;
    m_bStretchImages = false;
    m_eSldBG = DUMMY_IMAGE;
    m_eSldKnobNormal = DUMMY_IMAGE;
    m_eSldKnobHighlighted = DUMMY_IMAGE;
    m_eSldKnobPressed = DUMMY_IMAGE;
    m_eSldKnobGrayedOut = DUMMY_IMAGE;
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_kNinePatch.Assign(0, 0, 0, 0);
}

void CGUISlider::DeInit()
{
    CGUIControlHelper::FreeImage(m_eSldBG);
    CGUIControlHelper::FreeImage(m_eSldKnobNormal);
    CGUIControlHelper::FreeImage(m_eSldKnobHighlighted);
    CGUIControlHelper::FreeImage(m_eSldKnobPressed);
    CGUIControlHelper::FreeImage(m_eSldKnobGrayedOut);
}

void CGUISlider::RequestImages()
{
    CGUIControlHelper::RequestImage(m_eSldBG);
    CGUIControlHelper::RequestImage(m_eSldKnobNormal);
    CGUIControlHelper::RequestImage(m_eSldKnobHighlighted);
    CGUIControlHelper::RequestImage(m_eSldKnobPressed);
    CGUIControlHelper::RequestImage(m_eSldKnobGrayedOut);
}

void CGUISlider::SetImages(ImageResource_t eBackground, ImageResource_t eKnobNormal,
                           ImageResource_t eKnobHighlighted, ImageResource_t eKnobPressed,
                           ImageResource_t eKnobGrayedOut)
{
    CGUIControlHelper::RequestImage(eBackground);
    CGUIControlHelper::RequestImage(eKnobNormal);
    CGUIControlHelper::RequestImage(eKnobHighlighted);
    CGUIControlHelper::RequestImage(eKnobPressed);
    CGUIControlHelper::RequestImage(eKnobGrayedOut);
    SetKnobSizeVertical(CGUIControlHelper::ImgHeight(eKnobNormal));
    SetKnobSizeHorizontal(CGUIControlHelper::ImgWidth(eKnobNormal));
    DeInit();
    m_eSldBG = eBackground;
    m_eSldKnobNormal = eKnobNormal;
    m_eSldKnobHighlighted = eKnobHighlighted;
    m_eSldKnobPressed = eKnobPressed;
    m_eSldKnobGrayedOut = eKnobGrayedOut;
}

void CGUISlider::SetStandardImages()
{
    SetImages(IMG_STDCTRL_SLD_BG, IMG_STDCTRL_SLD_KNOB_NORMAL, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED,
              IMG_STDCTRL_SLD_KNOB_PRESSED, DUMMY_IMAGE);
}

void CGUISlider::SetStretchImages(const bool& bStretch)
{
    if (bStretch != m_bStretchImages)
    {
        m_bStretchImages = bStretch;
        InvalidateArea();
    }
}

void CGUISlider::ReadFromStream()
{
    DeInit();
    m_eSldBG = DUMMY_IMAGE;
    m_eSldKnobNormal = DUMMY_IMAGE;
    m_eSldKnobHighlighted = DUMMY_IMAGE;
    m_eSldKnobPressed = DUMMY_IMAGE;
    m_eSldKnobGrayedOut = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(SLIDER_CLASS_VERSION, SLIDER_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUIBaseSlider::ReadFromStream();
        rkReader.DeleteCommentTag("GUISlider");
        m_eSldBG = rkReader.ReadImageID("ImageIDBackground");
        m_eSldKnobNormal = rkReader.ReadImageID("ImageIDKnobNormal");
        m_eSldKnobHighlighted = rkReader.ReadImageID("ImageIDKnobHighlighted");
        m_eSldKnobPressed = rkReader.ReadImageID("ImageIDKnobPressed");
        m_eSldKnobGrayedOut = rkReader.ReadImageID("ImageIDKnobGrayedOut");
        m_vBkgndMargin = rkReader.ReadFloat("BackgroundMargin");
        if (uiVersion >= 4)
        {
            m_bStretchImages = rkReader.ReadBool("Stretch");
        }
        m_kNinePatch.ReadFromStream();
        rkReader.DeleteCommentTag("/GUISlider");
    }
    else
    {
        m_eSldBG = rkReader.ReadImageID("ImageIDBackground");
        m_eSldKnobNormal = rkReader.ReadImageID("ImageIDKnobNormal");
        m_eSldKnobHighlighted = rkReader.ReadImageID("ImageIDKnobHighlighted");
        m_eSldKnobPressed = rkReader.ReadImageID("ImageIDKnobPressed");
        m_vBkgndMargin = rkReader.ReadFloat("BackgroundMargin");
        if (uiVersion == 2)
        {
            m_kNinePatch.ReadFromStream();
        }
        CGUIBaseSlider::ReadFromStream();
    }
    RequestImages();
    SetKnobSizeVertical(CGUIControlHelper::ImgHeight(m_eSldKnobNormal));
    SetKnobSizeHorizontal(CGUIControlHelper::ImgWidth(m_eSldKnobNormal));
}

void CGUISlider::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SLIDER, SLIDER_CLASS_VERSION);
    CGUIBaseSlider::WriteToStream(false);
    rkWriter.WriteCommentTag("GUISlider");
    rkWriter.WriteImageID(m_eSldBG, "ImageIDBackground");
    rkWriter.WriteImageID(m_eSldKnobNormal, "ImageIDKnobNormal");
    rkWriter.WriteImageID(m_eSldKnobHighlighted, "ImageIDKnobHighlighted");
    rkWriter.WriteImageID(m_eSldKnobPressed, "ImageIDKnobPressed");
    rkWriter.WriteImageID(m_eSldKnobGrayedOut, "ImageIDKnobGrayedOut");
    rkWriter.WriteFloat(m_vBkgndMargin, "BackgroundMargin");
    rkWriter.WriteBool(m_bStretchImages, "Stretch");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag("/GUISlider");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUISlider::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vAX = GetAbsXPos();
    const float vAY = GetAbsYPos();
    const float vW = GetWidth();
    const float vH = GetHeight();
    const float vBW = CGUIControlHelper::ImgWidth(m_eSldBG);
    const float vBH = CGUIControlHelper::ImgHeight(m_eSldBG);
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        if (m_bStretchImages)
        {
            rkGfx.BlitImgNinePatch(m_eSldBG, CGUIRect(vAX + m_vBkgndMargin, vAY, vAX + vW - m_vBkgndMargin, vAY + vH),
                                   m_kNinePatch, 255);
        }
        else
        {
            rkGfx.BlitImgExt(m_eSldBG, vAX + m_vBkgndMargin, vAY + vH * 0.5f - vBH * 0.5f,
                             vW - 2.0f * m_vBkgndMargin, vBH, true, 255);
        }
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        if (m_bStretchImages)
        {
            rkGfx.BlitImgNinePatch(m_eSldBG, CGUIRect(vAX, vAY, vAX + vW, vAY + vH), m_kNinePatch, 255);
        }
        else
        {
            rkGfx.BlitImgExt(m_eSldBG, vAX + vW * 0.5f - vBW * 0.5f, vAY + m_vBkgndMargin, vBW,
                             vH - 2.0f * m_vBkgndMargin, true, 255);
        }
    }
    else
    {
        return false;
    }
    m_kKnobAbsRect = CalculateKnobRect();
    m_kKnobAbsRect.Move(vAX, vAY);
    ImageResource_t eKnob = m_eSldKnobNormal;
    if (IsPressed())
    {
        eKnob = m_eSldKnobPressed;
    }
    else if (IsHighlighted() || IsFocussed())
    {
        eKnob = m_eSldKnobHighlighted;
    }
    else if (IsGrayedOut())
    {
        eKnob = m_eSldKnobGrayedOut;
    }
    if (m_bStretchImages)
    {
        if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
        {
            m_kKnobAbsRect.SetY1(vAY);
            m_kKnobAbsRect.SetY2(vAY + vH);
        }
        else
        {
            m_kKnobAbsRect.SetX1(vAX);
            m_kKnobAbsRect.SetX2(vAX + vW);
        }
    }
    rkGfx.BlitImgNinePatch(eKnob, m_kKnobAbsRect, m_kNinePatch, 255);
    return true;
}
