#include "GUIButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIButton::CGUIButton() : CGUIBaseButton()
{
    SetXMLTag("GUIButton");
    ZeroImages();
    Init();
}

CGUIButton::CGUIButton(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                       const float& vHeight, const Vok_String& kLabel, CGUICommandPtr pkCommand,
                       const ObjectHandle_t& eID)
    : CGUIBaseButton(pkParent, vX, vY, vWidth, vHeight, kLabel, pkCommand, eID)
{
    SetXMLTag("GUIButton");
    ZeroImages();
    Init();
}

CGUIButton::CGUIButton(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kLabel,
                       CGUICommandPtr pkCommand, const ObjectHandle_t& eID)
    : CGUIBaseButton(pkParent, kRect, kLabel, pkCommand, eID)
{
    SetXMLTag("GUIButton");
    ZeroImages();
    Init();
}

CGUIButton::~CGUIButton()
{
    DeInit();
}

void CGUIButton::ZeroImages()
{
    m_eBtnNormal = DUMMY_IMAGE;
    m_eBtnHighlighted = DUMMY_IMAGE;
    m_eBtnPressed = DUMMY_IMAGE;
    m_eBtnGrayedOut = DUMMY_IMAGE;
    m_eBtnFocused = DUMMY_IMAGE;
    m_kNinePatch.Assign(0, 0, 0, 0);
    m_eBlitType = BBT_STRETCH;
    m_kBlitRect = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
}

void CGUIButton::Init()
{
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_eBlitType = BBT_STRETCH;
    m_kBlitRect = CGUIRect(0.0f, 0.0f, CGUIControlHelper::ImgWidth(m_eBtnNormal),
                           CGUIControlHelper::ImgHeight(m_eBtnNormal));
}

void CGUIButton::DeInit()
{
    CGUIControlHelper::FreeImage(m_eBtnPressed);
    CGUIControlHelper::FreeImage(m_eBtnHighlighted);
    CGUIControlHelper::FreeImage(m_eBtnNormal);
    CGUIControlHelper::FreeImage(m_eBtnGrayedOut);
    CGUIControlHelper::FreeImage(m_eBtnFocused);
}

void CGUIButton::RequestImages()
{
    CGUIControlHelper::RequestImage(m_eBtnPressed);
    CGUIControlHelper::RequestImage(m_eBtnHighlighted);
    CGUIControlHelper::RequestImage(m_eBtnNormal);
    CGUIControlHelper::RequestImage(m_eBtnGrayedOut);
    CGUIControlHelper::RequestImage(m_eBtnFocused);
}

void CGUIButton::SetImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                           const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                           const ImageResource_t& eFocused)
{
    CGUIControlHelper::ReplaceImage(m_eBtnNormal, eNormal);
    CGUIControlHelper::ReplaceImage(m_eBtnPressed, ePressed);
    CGUIControlHelper::ReplaceImage(m_eBtnHighlighted, eHighlighted);
    CGUIControlHelper::ReplaceImage(m_eBtnGrayedOut, eGrayedOut);
    CGUIControlHelper::ReplaceImage(m_eBtnFocused, eFocused);
    m_kBlitRect = CGUIRect(0.0f, 0.0f, CGUIControlHelper::ImgWidth(m_eBtnNormal),
                           CGUIControlHelper::ImgHeight(m_eBtnNormal));
}

void CGUIButton::GetImages(ImageResource_t& reNormal, ImageResource_t& rePressed, ImageResource_t& reHighlighted,
                           ImageResource_t& reGrayedOut, ImageResource_t& reFocused) const
{
    reNormal = m_eBtnNormal;
    rePressed = m_eBtnPressed;
    reHighlighted = m_eBtnHighlighted;
    reGrayedOut = m_eBtnGrayedOut;
    reFocused = m_eBtnFocused;
}

void CGUIButton::SetStandardImages()
{
    SetImages(IMG_STDCTRL_IMGBTN_STANDARD, IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
              IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_FOCUSED);
    m_kNinePatch.Assign(5, 5, 5, 5);
}

void CGUIButton::ReadFromStream()
{
    // Freed now, so a read that fails half-way leaves nothing to free twice.
    DeInit();
    m_eBtnNormal = DUMMY_IMAGE;
    m_eBtnHighlighted = DUMMY_IMAGE;
    m_eBtnPressed = DUMMY_IMAGE;
    m_eBtnGrayedOut = DUMMY_IMAGE;
    m_eBtnFocused = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(BUTTON_CLASS_VERSION, BUTTON_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUIBaseButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIButton");
        m_eBtnNormal = rkReader.ReadImageID("ImageIDNormal");
        m_eBtnHighlighted = rkReader.ReadImageID("ImageIDHighlighted");
        m_eBtnPressed = rkReader.ReadImageID("ImageIDPressed");
        m_eBtnGrayedOut = rkReader.ReadImageID("ImageIDGrayedOut");
        m_eBtnFocused = rkReader.ReadImageID("ImageIDFocused");
        m_kNinePatch.ReadFromStream();
        if (uiVersion >= 4)
        {
            m_eBlitType = static_cast<BlitType_t>(rkReader.ReadInt("ButtonBlitType"));
            rkReader.DeleteCommentTag("ManualLayout");
            const float vX = rkReader.ReadFloat("X");
            const float vY = rkReader.ReadFloat("Y");
            const float vWidth = rkReader.ReadFloat("Width");
            const float vHeight = rkReader.ReadFloat("Height");
            m_kBlitRect = CGUIRect(vX, vY, vX + vWidth, vY + vHeight);
            rkReader.DeleteCommentTag("/ManualLayout");
        }
        rkReader.DeleteCommentTag("/GUIButton");
    }
    else
    {
        m_eBtnNormal = rkReader.ReadImageID("ImageIDStandard");
        m_eBtnHighlighted = rkReader.ReadImageID("ImageIDHighlighted");
        m_eBtnPressed = rkReader.ReadImageID("ImageIDPressed");
        m_eBtnGrayedOut = rkReader.ReadImageID("ImageIDGrayedOut");
        m_eBtnFocused = rkReader.ReadImageID("ImageIDFocused");
        if (uiVersion >= 2)
        {
            m_kNinePatch.ReadFromStream();
        }
        CGUIBaseButton::ReadFromStream();
    }
    RequestImages();
}

void CGUIButton::WriteButtonRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    CGUIBaseButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIButton");
    rkWriter.WriteImageID(m_eBtnNormal, "ImageIDNormal");
    rkWriter.WriteImageID(m_eBtnHighlighted, "ImageIDHighlighted");
    rkWriter.WriteImageID(m_eBtnPressed, "ImageIDPressed");
    rkWriter.WriteImageID(m_eBtnGrayedOut, "ImageIDGrayedOut");
    rkWriter.WriteImageID(m_eBtnFocused, "ImageIDFocused");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteInt(static_cast<int>(m_eBlitType), "ButtonBlitType");
    rkWriter.WriteCommentTag("ManualLayout");
    rkWriter.WriteFloat(m_kBlitRect.GetX1(), "X");
    rkWriter.WriteFloat(m_kBlitRect.GetY1(), "Y");
    rkWriter.WriteFloat(m_kBlitRect.GetWidth(), "Width");
    rkWriter.WriteFloat(m_kBlitRect.GetHeight(), "Height");
    rkWriter.WriteCommentTag("/ManualLayout");
    rkWriter.WriteCommentTag("/GUIButton");
}

void CGUIButton::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BUTTON, BUTTON_CLASS_VERSION);
    WriteButtonRecord();
    WriteStreamingFooter(bWriteClassID);
}

ImageResource_t CGUIButton::ChooseStateImage() const
{
    if (IsPressed())
    {
        return m_eBtnPressed;
    }
    if (IsHighlighted())
    {
        return m_eBtnHighlighted;
    }
    if (IsGrayedOut())
    {
        return m_eBtnGrayedOut;
    }
    if (IsFocussed())
    {
        return m_eBtnFocused;
    }
    return m_eBtnNormal;
}

void CGUIButton::DrawStateImage(const ImageResource_t& eImage, bool bFaded, unsigned char ubAlpha)
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    const float vW = GetWidth();
    const float vH = GetHeight();
    const float vImgW = CGUIControlHelper::ImgWidth(eImage);
    const float vImgH = CGUIControlHelper::ImgHeight(eImage);
    switch (m_eBlitType)
    {
    case BBT_CENTER:
    {
        const float vLeft = vX + (vW - vImgW) * 0.5f;
        const float vTop = vY + (vH - vImgH) * 0.5f;
        if (bFaded)
        {
            rkGfx.BlitImgExt(eImage, CGUIRect(vLeft, vTop, vLeft + vImgW, vTop + vImgH), false, ubAlpha);
        }
        else
        {
            rkGfx.BlitImg(eImage, vLeft, vTop);
        }
        break;
    }
    case BBT_MANUAL_LAYOUT:
    {
        CGUIRect kRect(m_kBlitRect);
        kRect.Move(vX, vY);
        rkGfx.BlitImgNinePatch(eImage, kRect, m_kNinePatch, bFaded ? ubAlpha : 255);
        break;
    }
    case BBT_STRETCH:
        rkGfx.BlitImgNinePatch(eImage, CGUIRect(vX, vY, GetAbsXPosREdge(), GetAbsYPosBEdge()), m_kNinePatch,
                               bFaded ? ubAlpha : 255);
        break;
    case BBT_TILED:
    {
        // An image without pixels cannot tile anything.
        if ((vImgW <= 0.0f) || (vImgH <= 0.0f))
        {
            break;
        }
        const unsigned char ubTileAlpha = bFaded ? ubAlpha : m_ubAlpha;
        for (float vRow = vY; vRow < vY + vH; vRow += vImgH)
        {
            for (float vCol = vX; vCol < vX + vW; vCol += vImgW)
            {
                if (!bFaded && (ubTileAlpha == 255))
                {
                    rkGfx.BlitImg(eImage, vCol, vRow);
                }
                else
                {
                    rkGfx.BlitImgExt(eImage, vCol, vRow, vImgW, vImgH, false, ubTileAlpha);
                }
            }
        }
        break;
    }
    default:
        break;
    }
}

bool CGUIButton::DoDraw()
{
    DrawStateImage(ChooseStateImage(), false, 255);
    PrintLabel();
    return true;
}
