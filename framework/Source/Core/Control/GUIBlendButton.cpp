/*
 * A button that fades from the image of its previous state to the image of its current one. DoDraw
 * notices when the chosen state image changes, resets the blend factor and starts a timer
 * callback, and DoAnimate moves the factor on by BLEND_PERIOD per tick until it reaches
 * m_uiBlendDuration. Each draw turns that factor into an alpha through a linear easing. With
 * cross-fade the old image fades out as the new one fades in; without it the old image stays
 * opaque underneath.
 */
#include "GUIBlendButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEasing.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIBlendButton::CGUIBlendButton()
    : CGUIButton(), m_ePreviousImage(DUMMY_IMAGE), m_eLastFrameImage(DUMMY_IMAGE), m_vBlendFactor(0.0f),
      m_uiBlendDuration(250), m_bCrossFade(true)
{
    SetXMLTag("GUIBlendButton");
}

CGUIBlendButton::~CGUIBlendButton()
{
}

void CGUIBlendButton::ReadFromStream()
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(BLENDBUTTON_CLASS_VERSION, BLENDBUTTON_CLASS_MIN_VERSION);
    // From version 2 the button record comes first and the blend fields follow inside comment
    // tags; version 1 stores the blend fields ahead of the button record.
    if (uiVersion >= 2)
    {
        CGUIButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIBlendButton");
        m_uiBlendDuration = static_cast<unsigned int>(rkReader.ReadInt("BlendDuration"));
        m_bCrossFade = rkReader.ReadBool("CrossFade");
        rkReader.DeleteCommentTag("/GUIBlendButton");
    }
    else
    {
        m_uiBlendDuration = static_cast<unsigned int>(rkReader.ReadInt("BlendDuration"));
        m_bCrossFade = rkReader.ReadBool("CrossFade");
        CGUIButton::ReadFromStream();
    }
}

void CGUIBlendButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_BLENDBUTTON, BLENDBUTTON_CLASS_VERSION);
    CGUIButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIBlendButton");
    rkWriter.WriteInt(static_cast<int>(m_uiBlendDuration), "BlendDuration");
    rkWriter.WriteBool(m_bCrossFade, "CrossFade");
    rkWriter.WriteCommentTag("/GUIBlendButton");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIBlendButton::DoDraw()
{
    const ImageResource_t eImage = ChooseStateImage();
    if (eImage != m_eLastFrameImage)
    {
        // On the first draw m_eLastFrameImage is still DUMMY_IMAGE, so the previous image becomes
        // DUMMY_IMAGE and the first image shows at full alpha without a fade.
        m_ePreviousImage = m_eLastFrameImage;
        // Removing the running callback before adding one restarts the blend from factor 0 when
        // the state changes in mid-fade.
        CGUIControlHelper::RemoveTimerCallback(this);
        m_vBlendFactor = 0.0f;
        CGUIControlHelper::AddTimerCallback(BLEND_PERIOD, this);
        m_eLastFrameImage = eImage;
    }

    unsigned char ubAlpha = 255;
    // A blend without length is over at once: the new image shows in full.
    if ((m_ePreviousImage != DUMMY_IMAGE) && (m_uiBlendDuration > 0))
    {
        const CGUIEasing kEasing;
        ubAlpha = static_cast<unsigned char>(
            static_cast<int>(kEasing.Ease(CGUIEasing::EASE_LINEAR, m_vBlendFactor, 0.0f, 255.0f,
                                          static_cast<float>(m_uiBlendDuration))));
    }
    // With cross-fade a new-image alpha of 100 leaves 155 for the old image; without it the old
    // image is drawn at 255.
    const unsigned char ubPreviousAlpha = m_bCrossFade ? static_cast<unsigned char>(255 - ubAlpha) : 255;
    // The previous image goes where the new one goes, in its rectangle or at
    // its tile size.
    if (ubAlpha != 255)
    {
        DrawStateImage(m_ePreviousImage, eImage, true, ubPreviousAlpha);
    }
    DrawStateImage(eImage, eImage, true, ubAlpha);
    PrintLabel();
    return true;
}

void CGUIBlendButton::DoAnimate(const float& vTimes)
{
    // Each tick adds BLEND_PERIOD times the elapsed count; clamping at the duration and removing
    // the callback ends the fade.
    m_vBlendFactor += vTimes * static_cast<float>(BLEND_PERIOD);
    if (m_vBlendFactor >= static_cast<float>(m_uiBlendDuration))
    {
        m_vBlendFactor = static_cast<float>(m_uiBlendDuration);
        CGUIControlHelper::RemoveTimerCallback(this);
    }
    InvalidateArea();
}
