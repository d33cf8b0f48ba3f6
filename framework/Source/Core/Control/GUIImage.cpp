/*
 * A non-highlightable, non-focussable control that draws one image resource, either stretched
 * through a nine-patch, tiled or centered. m_eImage is the image that is drawn, and
 * m_eRequestedImage is the one this control requested from the helper. SetImage, ReadFromStream
 * and DeInit free that requested image before changing it. Three record layouts are read, chosen
 * by version. WriteToStream always writes the newest layout through WriteImageRecord.
 */
#include "GUIImage.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIImage::CGUIImage()
    : CGUIObject(), m_eImage(DUMMY_IMAGE), m_kNinePatch(0, 0, 0, 0), m_eBlitType(IBT_STRETCH),
      m_eRequestedImage(DUMMY_IMAGE)
{
    SetXMLTag("GUIImage");
    Init(DUMMY_IMAGE, true);
}

CGUIImage::~CGUIImage()
{
    DeInit();
}

// Init sets the drawn image without requesting it, so a later DeInit does not free this image.
void CGUIImage::Init(ImageResource_t eImage, bool bStretch)
{
    m_eImage = eImage;
    SetStretchBlit(bStretch);
    // Init resets the nine-patch insets to zero.
    m_kNinePatch.Assign(0, 0, 0, 0);
    m_bIsFocussable = false;
}

void CGUIImage::DeInit()
{
    CGUIControlHelper::FreeImage(m_eRequestedImage);
    m_eRequestedImage = DUMMY_IMAGE;
    m_eImage = DUMMY_IMAGE;
}

bool CGUIImage::IsHighlightable() const
{
    return false;
}

void CGUIImage::SetImage(ImageResource_t eImage, bool bFit)
{
    // Setting the same image again does nothing, not even the bFit resize.
    if (eImage == m_eImage)
    {
        return;
    }
    CGUIControlHelper::FreeImage(m_eRequestedImage);
    m_eImage = eImage;
    m_eRequestedImage = eImage;
    CGUIControlHelper::RequestImage(eImage);
    // With bFit, the control takes the image's pixel size.
    if (bFit)
    {
        SetWidth(CGUIControlHelper::ImgWidth(eImage));
        SetHeight(CGUIControlHelper::ImgHeight(eImage));
    }
}

void CGUIImage::ReadFromStream()
{
    // Freed and cleared now; the image read is held only once the whole
    // record is read, so a record that breaks off leaves nothing to free.
    DeInit();
    ImageResource_t eImage = DUMMY_IMAGE;
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(IMAGE_CLASS_VERSION, IMAGE_CLASS_MIN_VERSION);
    // From version 3 on, the base record comes first. Version 4 adds the blit type and the
    // nine-patch insets. Version 3 only has the stretch flag, and its insets are zeroed.
    if (uiVersion >= 3)
    {
        CGUIObject::ReadFromStream();
        rkReader.DeleteCommentTag("GUIImage");
        eImage = rkReader.ReadImageID("ImageID");
        if (uiVersion >= 4)
        {
            m_eBlitType = static_cast<BlitType_t>(rkReader.ReadInt("BlitType"));
            m_kNinePatch.ReadFromStream();
        }
        else
        {
            SetStretchBlit(rkReader.ReadBool("StretchBlit"));
            m_kNinePatch.Assign(0, 0, 0, 0);
        }
        rkReader.DeleteCommentTag("/GUIImage");
    }
    else
    {
        // Versions 1 and 2 read the image fields before the base record.
        eImage = rkReader.ReadImageID("ImageID");
        SetStretchBlit(rkReader.ReadBool("StretchBlit"));
        unsigned char ubAlpha = 255;
        if (uiVersion == 1)
        {
            ubAlpha = rkReader.ReadUByte("Alpha");
        }
        CGUIObject::ReadFromStream();
        // The version 1 alpha is read before the base record but stored only after it, so it is
        // the final value whatever that read stores.
        if (uiVersion == 1)
        {
            m_ubAlpha = ubAlpha;
        }
    }
    // The image is requested only once the whole record has been read.
    m_eImage = eImage;
    m_eRequestedImage = eImage;
    CGUIControlHelper::RequestImage(m_eRequestedImage);
}

// Writes the base record and the image fields without a header or footer, in the layout the
// version 4 branch reads.
void CGUIImage::WriteImageRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIImage");
    rkWriter.WriteImageID(m_eImage, "ImageID");
    rkWriter.WriteInt(static_cast<int>(m_eBlitType), "BlitType");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag("/GUIImage");
}

void CGUIImage::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_IMAGE, IMAGE_CLASS_VERSION);
    WriteImageRecord();
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIImage::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    const float vW = GetWidth();
    const float vH = GetHeight();
    const float vImgW = CGUIControlHelper::ImgWidth(m_eImage);
    const float vImgH = CGUIControlHelper::ImgHeight(m_eImage);
    switch (m_eBlitType)
    {
    case IBT_STRETCH:
        // Stretch mode draws the image through the nine-patch insets into the whole control
        // rectangle.
        rkGfx.BlitImgNinePatch(m_eImage, CGUIRect(vX, vY, GetAbsXPosREdge(), GetAbsYPosBEdge()), m_kNinePatch,
                               m_ubAlpha);
        break;
    case IBT_TILED:
        // An image without pixels cannot tile anything.
        if ((vImgW > 0.0f) && (vImgH > 0.0f))
        {
            // Tiles start at the top-left in image-sized steps, and any tile whose origin lies
            // inside the control is drawn in full. Example: width 100 and image width 40 give
            // tiles at 0, 40 and 80, and the last one covers 80 to 120.
            for (float vRow = vY; vRow < vY + vH; vRow += vImgH)
            {
                for (float vCol = vX; vCol < vX + vW; vCol += vImgW)
                {
                    // At full alpha the plain blit is used; otherwise the extended blit carries
                    // the alpha.
                    if (m_ubAlpha == 255)
                    {
                        rkGfx.BlitImg(m_eImage, vCol, vRow);
                    }
                    else
                    {
                        rkGfx.BlitImgExt(m_eImage, vCol, vRow, vImgW, vImgH, false, m_ubAlpha);
                    }
                }
            }
        }
        break;
    case IBT_CENTER:
    {
        // The image is centered in the control. Example: a control 100 wide with an image 60 wide
        // gives left = x + 20. An image larger than the control gives a negative offset.
        const float vLeft = vX + (vW - vImgW) * 0.5f;
        const float vTop = vY + (vH - vImgH) * 0.5f;
        if (m_ubAlpha == 255)
        {
            rkGfx.BlitImg(m_eImage, vLeft, vTop);
        }
        else
        {
            rkGfx.BlitImgExt(m_eImage, vLeft, vTop, vImgW, vImgH, false, m_ubAlpha);
        }
        break;
    }
    default:
        break;
    }
    return true;
}
