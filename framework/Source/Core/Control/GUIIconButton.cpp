#include "GUIIconButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIIconButton::CGUIIconButton()
    : CGUIButton(), m_eIconNormal(DUMMY_IMAGE), m_eIconHighlighted(DUMMY_IMAGE), m_eIconPressed(DUMMY_IMAGE),
      m_eIconGrayedOut(DUMMY_IMAGE), m_eIconFocussed(DUMMY_IMAGE), m_vIconPosX(0.0f), m_vIconPosY(0.0f),
      m_ubIconAlpha(255)
{
    SetXMLTag("GUIIconButton");
}

CGUIIconButton::~CGUIIconButton()
{
    DeInit();
}

void CGUIIconButton::RequestIcons()
{
    CGUIControlHelper::RequestImage(m_eIconFocussed);
    CGUIControlHelper::RequestImage(m_eIconGrayedOut);
    CGUIControlHelper::RequestImage(m_eIconHighlighted);
    CGUIControlHelper::RequestImage(m_eIconNormal);
    CGUIControlHelper::RequestImage(m_eIconPressed);
}

void CGUIIconButton::Init(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                          const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                          const ImageResource_t& eFocussed)
{
    DeInit();
    m_eIconNormal = eNormal;
    m_eIconPressed = ePressed;
    m_eIconHighlighted = eHighlighted;
    m_eIconGrayedOut = eGrayedOut;
    m_eIconFocussed = eFocussed;
    RequestIcons();
    m_ubIconAlpha = 255;
}

void CGUIIconButton::DeInit()
{
    CGUIControlHelper::FreeImage(m_eIconFocussed);
    CGUIControlHelper::FreeImage(m_eIconGrayedOut);
    CGUIControlHelper::FreeImage(m_eIconHighlighted);
    CGUIControlHelper::FreeImage(m_eIconNormal);
    CGUIControlHelper::FreeImage(m_eIconPressed);
    m_eIconFocussed = DUMMY_IMAGE;
    m_eIconGrayedOut = DUMMY_IMAGE;
    m_eIconHighlighted = DUMMY_IMAGE;
    m_eIconNormal = DUMMY_IMAGE;
    m_eIconPressed = DUMMY_IMAGE;
}

void CGUIIconButton::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(ICONBUTTON_CLASS_VERSION, ICONBUTTON_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUIButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIIconButton");
        m_vIconPosX = rkReader.ReadFloat("IconPosX");
        m_vIconPosY = rkReader.ReadFloat("IconPosY");
        m_eIconNormal = rkReader.ReadImageID("IconIDNormal");
        m_eIconHighlighted = rkReader.ReadImageID("IconIDHighlighted");
        m_eIconPressed = rkReader.ReadImageID("IconIDPressed");
        m_eIconGrayedOut = rkReader.ReadImageID("IconIDGrayedOut");
        m_eIconFocussed = rkReader.ReadImageID("IconIDFocussed");
        m_ubIconAlpha = static_cast<unsigned char>(rkReader.ReadInt("IconAlpha"));
        rkReader.DeleteCommentTag("/GUIIconButton");
    }
    else
    {
        m_vIconPosX = rkReader.ReadFloat("IconPosX");
        m_vIconPosY = rkReader.ReadFloat("IconPosY");
        m_eIconPressed = rkReader.ReadImageID("IconPressed");
        m_eIconNormal = rkReader.ReadImageID("IconNormal");
        m_eIconFocussed = rkReader.ReadImageID("IconFocussed");
        m_eIconGrayedOut = rkReader.ReadImageID("IconGreyedOut");
        m_eIconHighlighted = rkReader.ReadImageID("IconHighlighted");
        m_ubIconAlpha = static_cast<unsigned char>(rkReader.ReadInt("IconAlpha"));
        CGUIButton::ReadFromStream();
    }
    RequestIcons();
}

void CGUIIconButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_ICONBUTTON, ICONBUTTON_CLASS_VERSION);
    CGUIButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIIconButton");
    rkWriter.WriteFloat(m_vIconPosX, "IconPosX");
    rkWriter.WriteFloat(m_vIconPosY, "IconPosY");
    rkWriter.WriteImageID(m_eIconNormal, "IconIDNormal");
    rkWriter.WriteImageID(m_eIconHighlighted, "IconIDHighlighted");
    rkWriter.WriteImageID(m_eIconPressed, "IconIDPressed");
    rkWriter.WriteImageID(m_eIconGrayedOut, "IconIDGrayedOut");
    rkWriter.WriteImageID(m_eIconFocussed, "IconIDFocussed");
    rkWriter.WriteInt(static_cast<int>(m_ubIconAlpha), "IconAlpha");
    rkWriter.WriteCommentTag("/GUIIconButton");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIIconButton::DoDraw()
{
    CGUIButton::DoDraw();
    ImageResource_t eIcon = m_eIconNormal;
    if (IsPressed())
    {
        eIcon = m_eIconPressed;
    }
    else if (IsHighlighted())
    {
        eIcon = m_eIconHighlighted;
    }
    else if (IsGrayedOut())
    {
        eIcon = m_eIconGrayedOut;
    }
    else if (IsFocussed())
    {
        eIcon = m_eIconFocussed;
    }
    if (eIcon != DUMMY_IMAGE)
    {
        CGUIControlHelper::Gfx().BlitImgExt(eIcon, GetAbsXPos() + m_vIconPosX, GetAbsYPos() + m_vIconPosY,
                                            CGUIControlHelper::ImgWidth(eIcon), CGUIControlHelper::ImgHeight(eIcon),
                                            false, m_ubIconAlpha);
    }
    return true;
}
