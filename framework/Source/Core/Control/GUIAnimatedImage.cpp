/*
 * An image sequence that a timer steps through frame by frame, forward or backward. Each DoAnimate
 * tick picks the next index; at either end it stops, reverses or wraps to the first frame,
 * depending on the repeat and toggle flags. Reading from a stream starts again at the first frame
 * and starts the animation when auto-start is set. Writing puts the object record, images, blit
 * type and flags between comment tags.
 */
#include "GUIAnimatedImage.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"

CGUIAnimatedImage::CGUIAnimatedImage()
    : CGUIImageSequence(), m_bRepeat(true), m_bAutoStart(true), m_bToggle(false), m_bForward(true)
{
    SetXMLTag("GUIAnimatedImage");
}

CGUIAnimatedImage::~CGUIAnimatedImage()
{
}

void CGUIAnimatedImage::DoAnimate(const float&)
{
    const Vok_Int iCount = static_cast<Vok_Int>(m_kImages.GetQuantity());
    // With no frames there is nothing to show, so the animation stops.
    if (iCount == 0)
    {
        StopAnimation();
        return;
    }
    // Signed, so that stepping back from index 0 gives -1, which the bounds test catches.
    const Vok_Int iVisible = static_cast<Vok_Int>(m_uiVisibleImageIndex);
    Vok_Int iNext = m_bForward ? iVisible + 1 : iVisible - 1;
    // Example with 4 frames, moving forward from index 3: the next index is 4. With repeat and
    // toggle the direction turns and the next index is 2; with repeat alone it wraps to 0.
    if ((iNext < 0) || (iNext >= iCount))
    {
        if (!m_bRepeat)
        {
            // The step is still made: a forward run ends on the first frame.
            StopAnimation();
        }
        else if (m_bToggle)
        {
            m_bForward = !m_bForward;
            iNext = m_bForward ? iVisible + 1 : iVisible - 1;
        }
        else
        {
            m_bForward = true;
            iNext = 0;
        }
    }
    SetAnimationIndex(iNext);
    InvalidateArea();
}

bool CGUIAnimatedImage::DoDraw()
{
    // Nothing is drawn while no image is set, yet true is returned.
    if (GetImageID() != DUMMY_IMAGE)
    {
        CGUIImage::DoDraw();
    }
    return true;
}

void CGUIAnimatedImage::ReadFromStream()
{
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(ANIMATEDIMAGE_CLASS_VERSION, ANIMATEDIMAGE_CLASS_MIN_VERSION);
    // Version 5 reads the object record and the blit type, and version 4 reads the image record
    // instead. Version 3 has a different field order and no toggle flag. Older records put the
    // images first and the image record last.
    switch (uiVersion)
    {
    case 5:
    case 4:
        if (uiVersion == 5)
        {
            CGUIObject::ReadFromStream();
        }
        else
        {
            CGUIImage::ReadFromStream();
        }
        rkReader.DeleteCommentTag("GUIAnimatedImage");
        m_kImages.ReadFromStream();
        if (uiVersion == 5)
        {
            m_eBlitType = static_cast<BlitType_t>(rkReader.ReadInt("BlitType"));
        }
        m_bAutoStart = rkReader.ReadBool("AutoStart");
        m_bRepeat = rkReader.ReadBool("Repeat");
        m_bToggle = rkReader.ReadBool("Toggle");
        m_uiFrameDelay = static_cast<unsigned int>(rkReader.ReadInt("FrameDelay"));
        rkReader.DeleteCommentTag("/GUIAnimatedImage");
        break;
    case 3:
        CGUIImage::ReadFromStream();
        rkReader.DeleteCommentTag("GUIAnimatedImage");
        m_kImages.ReadFromStream();
        m_uiFrameDelay = static_cast<unsigned int>(rkReader.ReadInt("FrameDelay"));
        m_bRepeat = rkReader.ReadBool("Repeat");
        m_bAutoStart = rkReader.ReadBool("AutoStart");
        rkReader.DeleteCommentTag("/GUIAnimatedImage");
        m_bToggle = false;
        break;
    default:
        m_kImages.ReadFromStream();
        m_uiFrameDelay = static_cast<unsigned int>(rkReader.ReadInt("FrameDelay"));
        m_bRepeat = rkReader.ReadBool("Repeat");
        CGUIImage::ReadFromStream();
        break;
    }
    // Every read starts again from the first frame.
    m_uiVisibleImageIndex = 0;
    if (m_bAutoStart)
    {
        StartAnimation();
    }
}

void CGUIAnimatedImage::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_ANIMATEDIMAGE, ANIMATEDIMAGE_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIAnimatedImage");
    m_kImages.WriteToStream();
    rkWriter.WriteInt(static_cast<int>(m_eBlitType), "BlitType");
    rkWriter.WriteBool(m_bAutoStart, "AutoStart");
    rkWriter.WriteBool(m_bRepeat, "Repeat");
    rkWriter.WriteBool(m_bToggle, "Toggle");
    rkWriter.WriteInt(static_cast<int>(m_uiFrameDelay), "FrameDelay");
    rkWriter.WriteCommentTag("/GUIAnimatedImage");
    WriteStreamingFooter(bWriteClassID);
}
