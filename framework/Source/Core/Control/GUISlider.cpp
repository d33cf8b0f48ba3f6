/*
 * Draws and streams a slider on top of the value logic in CGUIBaseSlider: a background image along
 * the track and a knob image chosen by the control's state. The five image ids live in m_kImages.
 * The knob's size is taken from the normal knob image whenever the images change, through
 * SetImages or ReadFromStream. DoDraw lays the background either stretched over the control
 * through the nine-patch or at its own thickness centred across the track, then draws the knob at
 * the rect CalculateKnobRect gives.
 */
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

// The held images are freed as m_kImages goes.
CGUISlider::~CGUISlider() {}

void CGUISlider::InitImages()
{
    // Every constructor ends here, so these defaults hold whichever constructor is used; the
    // nine-patch is zeroed after the standard images are set.
    SetXMLTag("GUISlider");
    m_vBkgndMargin = 0.0f;
    m_bStretchImages = false;
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_kNinePatch.Assign(0, 0, 0, 0);
}

void CGUISlider::DeInit()
{
    m_kImages.Free();
}

void CGUISlider::SetImages(ImageResource_t eBackground, ImageResource_t eKnobNormal,
                           ImageResource_t eKnobHighlighted, ImageResource_t eKnobPressed,
                           ImageResource_t eKnobGrayedOut)
{
    // The order must follow the IMG_ slot indices used by DoDraw and the stream code.
    const ImageResource_t aeImages[NUM_IMAGES] = {eBackground, eKnobNormal, eKnobHighlighted, eKnobPressed,
                                                  eKnobGrayedOut};
    // The callback sizes the knob from the normal knob image in both directions, so the knob
    // matches the image whatever the orientation.
    m_kImages.SetKeepingLoaded(aeImages, [this, eKnobNormal] {
        SetKnobSizeVertical(CGUIControlHelper::ImgHeight(eKnobNormal));
        SetKnobSizeHorizontal(CGUIControlHelper::ImgWidth(eKnobNormal));
    });
}

void CGUISlider::SetStandardImages()
{
    // The standard set brings no grayed-out knob image.
    SetImages(IMG_STDCTRL_SLD_BG, IMG_STDCTRL_SLD_KNOB_NORMAL, IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED,
              IMG_STDCTRL_SLD_KNOB_PRESSED, DUMMY_IMAGE);
}

void CGUISlider::SetStretchImages(const bool& bStretch)
{
    // Redraws only on a real change.
    if (bStretch != m_bStretchImages)
    {
        m_bStretchImages = bStretch;
        InvalidateArea();
    }
}

void CGUISlider::ReadFromStream()
{
    // The images are held only once the whole record is read.
    m_kImages.Release();
    ImageResource_t aeImages[NUM_IMAGES] = {};
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(SLIDER_CLASS_VERSION, SLIDER_CLASS_MIN_VERSION);
    // From version 3 on, the base slider's record comes first and the slider's fields sit between
    // comment tags. Before that, the slider's fields come first and the base record last.
    if (uiVersion >= 3)
    {
        CGUIBaseSlider::ReadFromStream();
        rkReader.DeleteCommentTag("GUISlider");
        aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("ImageIDBackground");
        aeImages[IMG_KNOB_NORMAL] = rkReader.ReadImageID("ImageIDKnobNormal");
        aeImages[IMG_KNOB_HIGHLIGHTED] = rkReader.ReadImageID("ImageIDKnobHighlighted");
        aeImages[IMG_KNOB_PRESSED] = rkReader.ReadImageID("ImageIDKnobPressed");
        aeImages[IMG_KNOB_GRAYEDOUT] = rkReader.ReadImageID("ImageIDKnobGrayedOut");
        m_vBkgndMargin = rkReader.ReadFloat("BackgroundMargin");
        // Version 3 records have no Stretch field, so the current value is kept.
        if (uiVersion >= 4)
        {
            m_bStretchImages = rkReader.ReadBool("Stretch");
        }
        m_kNinePatch.ReadFromStream();
        rkReader.DeleteCommentTag("/GUISlider");
    }
    else
    {
        // Old records carry no grayed-out knob image and no stretch flag; only version 2 carries a
        // nine-patch.
        aeImages[IMG_BACKGROUND] = rkReader.ReadImageID("ImageIDBackground");
        aeImages[IMG_KNOB_NORMAL] = rkReader.ReadImageID("ImageIDKnobNormal");
        aeImages[IMG_KNOB_HIGHLIGHTED] = rkReader.ReadImageID("ImageIDKnobHighlighted");
        aeImages[IMG_KNOB_PRESSED] = rkReader.ReadImageID("ImageIDKnobPressed");
        m_vBkgndMargin = rkReader.ReadFloat("BackgroundMargin");
        if (uiVersion == 2)
        {
            m_kNinePatch.ReadFromStream();
        }
        CGUIBaseSlider::ReadFromStream();
    }
    m_kImages.Set(aeImages);
    // The knob size follows the normal knob image, as in SetImages.
    SetKnobSizeVertical(CGUIControlHelper::ImgHeight(m_kImages[IMG_KNOB_NORMAL]));
    SetKnobSizeHorizontal(CGUIControlHelper::ImgWidth(m_kImages[IMG_KNOB_NORMAL]));
}

void CGUISlider::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout, base record first, so a record read at any version is
    // written back at SLIDER_CLASS_VERSION.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_SLIDER, SLIDER_CLASS_VERSION);
    CGUIBaseSlider::WriteToStream(false);
    rkWriter.WriteCommentTag("GUISlider");
    rkWriter.WriteImageID(m_kImages[IMG_BACKGROUND], "ImageIDBackground");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_NORMAL], "ImageIDKnobNormal");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_HIGHLIGHTED], "ImageIDKnobHighlighted");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_PRESSED], "ImageIDKnobPressed");
    rkWriter.WriteImageID(m_kImages[IMG_KNOB_GRAYEDOUT], "ImageIDKnobGrayedOut");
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
    const ImageResource_t eBackground = m_kImages[IMG_BACKGROUND];
    const float vBW = CGUIControlHelper::ImgWidth(eBackground);
    const float vBH = CGUIControlHelper::ImgHeight(eBackground);
    if (m_eStyle == CGUICommonEnums::OR_HORIZONTAL)
    {
        // Horizontal track: the background spans the width less the margin on each side.
        if (m_bStretchImages)
        {
            rkGfx.BlitImgNinePatch(eBackground,
                                   CGUIRect(vAX + m_vBkgndMargin, vAY, vAX + vW - m_vBkgndMargin, vAY + vH),
                                   m_kNinePatch, 255);
        }
        else
        {
            // Unstretched, the background keeps its own height and is centred vertically. A
            // 30-high slider with a 10-high image draws it 10 below the top.
            rkGfx.BlitImgExt(eBackground, vAX + m_vBkgndMargin, vAY + vH * 0.5f - vBH * 0.5f,
                             vW - 2.0f * m_vBkgndMargin, vBH, true, 255);
        }
    }
    else if (m_eStyle == CGUICommonEnums::OR_VERTICAL)
    {
        if (m_bStretchImages)
        {
            rkGfx.BlitImgNinePatch(eBackground, CGUIRect(vAX, vAY, vAX + vW, vAY + vH), m_kNinePatch, 255);
        }
        else
        {
            // The vertical case swaps the axes: the image keeps its own width and is centred
            // horizontally, with the margin at top and bottom.
            rkGfx.BlitImgExt(eBackground, vAX + vW * 0.5f - vBW * 0.5f, vAY + m_vBkgndMargin, vBW,
                             vH - 2.0f * m_vBkgndMargin, true, 255);
        }
    }
    else
    {
        // Any other orientation draws nothing, not even the knob, and reports false.
        return false;
    }
    // The knob rect is kept in absolute coordinates in m_kKnobAbsRect.
    m_kKnobAbsRect = CalculateKnobRect();
    m_kKnobAbsRect.Move(vAX, vAY);
    ImageResource_t eKnob = m_kImages[IMG_KNOB_NORMAL];
    // Pressed wins over highlighted, and focus shares the highlighted image. The grayed-out image
    // shows only when none of these holds.
    if (IsPressed())
    {
        eKnob = m_kImages[IMG_KNOB_PRESSED];
    }
    else if (IsHighlighted() || IsFocussed())
    {
        eKnob = m_kImages[IMG_KNOB_HIGHLIGHTED];
    }
    else if (IsGrayedOut())
    {
        eKnob = m_kImages[IMG_KNOB_GRAYEDOUT];
    }
    if (m_bStretchImages)
    {
        // Stretched, the knob fills the whole thickness of the control across the track and keeps
        // its length along it.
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
    // The knob always goes through the nine-patch, stretched or not.
    rkGfx.BlitImgNinePatch(eKnob, m_kKnobAbsRect, m_kNinePatch, 255);
    return true;
}
