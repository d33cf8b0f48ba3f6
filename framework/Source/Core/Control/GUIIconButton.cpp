/*
 * A button that draws, over the base button, one of five icons chosen by the button's state. Init
 * and ReadFromStream fill a local array indexed by the ICON_* constants and hand it to m_kIcons in
 * one Set call; DeInit releases the icons. Records of version 3 or later hold the base button
 * record first and then the icon fields between "GUIIconButton" tags. Older records put the icon
 * fields first, under other keys and in another order. WriteToStream always writes the newer
 * layout.
 */
#include "GUIIconButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIIconButton::CGUIIconButton()
    : CGUIButton(), m_kIcons(), m_vIconPosX(0.0f), m_vIconPosY(0.0f), m_ubIconAlpha(255)
{
    SetXMLTag("GUIIconButton");
}

// The icons are freed as m_kIcons goes.
CGUIIconButton::~CGUIIconButton() {}

void CGUIIconButton::Init(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                          const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                          const ImageResource_t& eFocussed)
{
    ImageResource_t aeIcons[NUM_ICONS];
    aeIcons[ICON_NORMAL] = eNormal;
    aeIcons[ICON_PRESSED] = ePressed;
    aeIcons[ICON_HIGHLIGHTED] = eHighlighted;
    aeIcons[ICON_GRAYEDOUT] = eGrayedOut;
    aeIcons[ICON_FOCUSSED] = eFocussed;
    m_kIcons.Set(aeIcons);
    // Init makes the icon fully opaque again, whatever alpha was read or set before.
    m_ubIconAlpha = 255;
}

void CGUIIconButton::DeInit()
{
    m_kIcons.Release();
}

void CGUIIconButton::ReadFromStream()
{
    // The icons are held only once the whole record is read.
    DeInit();
    ImageResource_t aeIcons[NUM_ICONS] = {};
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // The header read returns the record's version, which picks the layout below.
    const unsigned uiVersion = ReadStreamingHeader(ICONBUTTON_CLASS_VERSION, ICONBUTTON_CLASS_MIN_VERSION);
    if (uiVersion >= 3)
    {
        CGUIButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIIconButton");
        m_vIconPosX = rkReader.ReadFloat("IconPosX");
        m_vIconPosY = rkReader.ReadFloat("IconPosY");
        aeIcons[ICON_NORMAL] = rkReader.ReadImageID("IconIDNormal");
        aeIcons[ICON_HIGHLIGHTED] = rkReader.ReadImageID("IconIDHighlighted");
        aeIcons[ICON_PRESSED] = rkReader.ReadImageID("IconIDPressed");
        aeIcons[ICON_GRAYEDOUT] = rkReader.ReadImageID("IconIDGrayedOut");
        aeIcons[ICON_FOCUSSED] = rkReader.ReadImageID("IconIDFocussed");
        m_ubIconAlpha = static_cast<unsigned char>(rkReader.ReadInt("IconAlpha"));
        rkReader.DeleteCommentTag("/GUIIconButton");
    }
    else
    {
        // Older layout: the icon position, the five IDs (under the keys "IconPressed",
        // "IconGreyedOut" and so on) and the alpha come before the base button record.
        m_vIconPosX = rkReader.ReadFloat("IconPosX");
        m_vIconPosY = rkReader.ReadFloat("IconPosY");
        aeIcons[ICON_PRESSED] = rkReader.ReadImageID("IconPressed");
        aeIcons[ICON_NORMAL] = rkReader.ReadImageID("IconNormal");
        aeIcons[ICON_FOCUSSED] = rkReader.ReadImageID("IconFocussed");
        aeIcons[ICON_GRAYEDOUT] = rkReader.ReadImageID("IconGreyedOut");
        aeIcons[ICON_HIGHLIGHTED] = rkReader.ReadImageID("IconHighlighted");
        m_ubIconAlpha = static_cast<unsigned char>(rkReader.ReadInt("IconAlpha"));
        CGUIButton::ReadFromStream();
    }
    // The icons are set only after every field of either layout has been read.
    m_kIcons.Set(aeIcons);
}

void CGUIIconButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // The newest layout is always written, matching the version 3 branch of ReadFromStream.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_ICONBUTTON, ICONBUTTON_CLASS_VERSION);
    CGUIButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIIconButton");
    rkWriter.WriteFloat(m_vIconPosX, "IconPosX");
    rkWriter.WriteFloat(m_vIconPosY, "IconPosY");
    rkWriter.WriteImageID(m_kIcons[ICON_NORMAL], "IconIDNormal");
    rkWriter.WriteImageID(m_kIcons[ICON_HIGHLIGHTED], "IconIDHighlighted");
    rkWriter.WriteImageID(m_kIcons[ICON_PRESSED], "IconIDPressed");
    rkWriter.WriteImageID(m_kIcons[ICON_GRAYEDOUT], "IconIDGrayedOut");
    rkWriter.WriteImageID(m_kIcons[ICON_FOCUSSED], "IconIDFocussed");
    rkWriter.WriteInt(static_cast<int>(m_ubIconAlpha), "IconAlpha");
    rkWriter.WriteCommentTag("/GUIIconButton");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIIconButton::DoDraw()
{
    CGUIButton::DoDraw();
    // The states are checked in priority order: pressed, then highlighted, then grayed out, then
    // focussed, then normal. A button that is both pressed and focussed shows the pressed icon.
    ImageResource_t eIcon = m_kIcons[ICON_NORMAL];
    if (IsPressed())
    {
        eIcon = m_kIcons[ICON_PRESSED];
    }
    else if (IsHighlighted())
    {
        eIcon = m_kIcons[ICON_HIGHLIGHTED];
    }
    else if (IsGrayedOut())
    {
        eIcon = m_kIcons[ICON_GRAYEDOUT];
    }
    else if (IsFocussed())
    {
        eIcon = m_kIcons[ICON_FOCUSSED];
    }
    // A state whose icon is DUMMY_IMAGE draws no icon at all; it does not fall back to the normal
    // icon.
    if (eIcon != DUMMY_IMAGE)
    {
        // The icon is placed at the control's top-left plus the icon offset, at its own pixel size
        // and with the icon alpha.
        CGUIControlHelper::Gfx().BlitImgExt(eIcon, GetAbsXPos() + m_vIconPosX, GetAbsYPos() + m_vIconPosY,
                                            CGUIControlHelper::ImgWidth(eIcon), CGUIControlHelper::ImgHeight(eIcon),
                                            false, m_ubIconAlpha);
    }
    return true;
}
