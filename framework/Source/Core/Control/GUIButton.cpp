/*
 * An image button that picks one of five state images and blits it in one of four layouts: centred
 * at natural size, nine-patched over the whole control, nine-patched into a manual rectangle
 * placed relative to the control, or tiled. m_kImages holds the images and frees them when it
 * goes. Constructors reset the layout, load the standard image set if a global property asks for
 * it, and size the manual rectangle from the normal image. DrawStateImage takes a separate image
 * for sizing and an alpha, so a subclass such as the blend button can draw a faded image at
 * another image's size. Streaming reads two record layouts and writes the newer one.
 */
#include "GUIButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

CGUIButton::CGUIButton() : CGUIBaseButton()
{
    SetXMLTag("GUIButton");
    // ZeroImages resets only the nine-patch, the layout type and the blit rectangle; the image
    // slots are not touched.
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

// The held images are freed as m_kImages goes.
CGUIButton::~CGUIButton() {}

void CGUIButton::ZeroImages()
{
    m_kNinePatch.Assign(0, 0, 0, 0);
    m_eBlitType = BBT_STRETCH;
    m_kBlitRect = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
}

void CGUIButton::Init()
{
    // Standard images load only when the global property is set; otherwise no images are set here.
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_eBlitType = BBT_STRETCH;
    // The manual rectangle starts at the control's top-left, at the size of the normal image.
    m_kBlitRect = CGUIRect(0.0f, 0.0f, CGUIControlHelper::ImgWidth(m_kImages[IMG_NORMAL]),
                           CGUIControlHelper::ImgHeight(m_kImages[IMG_NORMAL]));
}

void CGUIButton::DeInit()
{
    m_kImages.Release();
}

void CGUIButton::SetImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                           const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                           const ImageResource_t& eFocused)
{
    m_kImages.Replace(IMG_NORMAL, eNormal);
    m_kImages.Replace(IMG_PRESSED, ePressed);
    m_kImages.Replace(IMG_HIGHLIGHTED, eHighlighted);
    m_kImages.Replace(IMG_GRAYEDOUT, eGrayedOut);
    m_kImages.Replace(IMG_FOCUSED, eFocused);
    // Setting images resets the manual rectangle to the new normal image: 64 by 32 gives (0, 0,
    // 64, 32), which drops any manual layout read before.
    m_kBlitRect = CGUIRect(0.0f, 0.0f, CGUIControlHelper::ImgWidth(m_kImages[IMG_NORMAL]),
                           CGUIControlHelper::ImgHeight(m_kImages[IMG_NORMAL]));
}

void CGUIButton::GetImages(ImageResource_t& reNormal, ImageResource_t& rePressed, ImageResource_t& reHighlighted,
                           ImageResource_t& reGrayedOut, ImageResource_t& reFocused) const
{
    reNormal = m_kImages[IMG_NORMAL];
    rePressed = m_kImages[IMG_PRESSED];
    reHighlighted = m_kImages[IMG_HIGHLIGHTED];
    reGrayedOut = m_kImages[IMG_GRAYEDOUT];
    reFocused = m_kImages[IMG_FOCUSED];
}

void CGUIButton::SetStandardImages()
{
    SetImages(IMG_STDCTRL_IMGBTN_STANDARD, IMG_STDCTRL_IMGBTN_PRESSED, IMG_STDCTRL_IMGBTN_HIGHLIGHTED,
              IMG_STDCTRL_IMGBTN_GRAYED_OUT, IMG_STDCTRL_IMGBTN_FOCUSED);
    // The standard images use nine-patch margins of 5 on every side.
    m_kNinePatch.Assign(5, 5, 5, 5);
}

void CGUIButton::ReadFromStream()
{
    // Freed now, and the new images held only once the record is read: a
    // read that fails half-way leaves nothing to free twice.
    m_kImages.Release();
    ImageResource_t aeImages[NUM_IMAGES] = {};
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(BUTTON_CLASS_VERSION, BUTTON_CLASS_MIN_VERSION);
    // Version 3 and later: the base record first, then the images inside comment tags and the
    // nine-patch, and from version 4 the layout type and the manual rectangle.
    if (uiVersion >= 3)
    {
        CGUIBaseButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIButton");
        aeImages[IMG_NORMAL] = rkReader.ReadImageID("ImageIDNormal");
        aeImages[IMG_HIGHLIGHTED] = rkReader.ReadImageID("ImageIDHighlighted");
        aeImages[IMG_PRESSED] = rkReader.ReadImageID("ImageIDPressed");
        aeImages[IMG_GRAYEDOUT] = rkReader.ReadImageID("ImageIDGrayedOut");
        aeImages[IMG_FOCUSED] = rkReader.ReadImageID("ImageIDFocused");
        m_kNinePatch.ReadFromStream();
        if (uiVersion >= 4)
        {
            m_eBlitType = static_cast<BlitType_t>(rkReader.ReadInt("ButtonBlitType"));
            rkReader.DeleteCommentTag("ManualLayout");
            const float vX = rkReader.ReadFloat("X");
            const float vY = rkReader.ReadFloat("Y");
            const float vWidth = rkReader.ReadFloat("Width");
            const float vHeight = rkReader.ReadFloat("Height");
            // Stored as position and size but held as two corners: X 10, Y 5, Width 40, Height 20
            // give (10, 5, 50, 25).
            m_kBlitRect = CGUIRect(vX, vY, vX + vWidth, vY + vHeight);
            rkReader.DeleteCommentTag("/ManualLayout");
        }
        rkReader.DeleteCommentTag("/GUIButton");
    }
    else
    {
        // Before version 3 the images come first (the normal one under "ImageIDStandard"), the
        // nine-patch only from version 2, and the base record last; the layout type and the
        // rectangle keep the values they had before the read.
        aeImages[IMG_NORMAL] = rkReader.ReadImageID("ImageIDStandard");
        aeImages[IMG_HIGHLIGHTED] = rkReader.ReadImageID("ImageIDHighlighted");
        aeImages[IMG_PRESSED] = rkReader.ReadImageID("ImageIDPressed");
        aeImages[IMG_GRAYEDOUT] = rkReader.ReadImageID("ImageIDGrayedOut");
        aeImages[IMG_FOCUSED] = rkReader.ReadImageID("ImageIDFocused");
        if (uiVersion >= 2)
        {
            m_kNinePatch.ReadFromStream();
        }
        CGUIBaseButton::ReadFromStream();
    }
    m_kImages.Set(aeImages);
}

void CGUIButton::WriteButtonRecord()
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    CGUIBaseButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIButton");
    rkWriter.WriteImageID(m_kImages[IMG_NORMAL], "ImageIDNormal");
    rkWriter.WriteImageID(m_kImages[IMG_HIGHLIGHTED], "ImageIDHighlighted");
    rkWriter.WriteImageID(m_kImages[IMG_PRESSED], "ImageIDPressed");
    rkWriter.WriteImageID(m_kImages[IMG_GRAYEDOUT], "ImageIDGrayedOut");
    rkWriter.WriteImageID(m_kImages[IMG_FOCUSED], "ImageIDFocused");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteInt(static_cast<int>(m_eBlitType), "ButtonBlitType");
    rkWriter.WriteCommentTag("ManualLayout");
    rkWriter.WriteFloat(m_kBlitRect.GetX1(), "X");
    rkWriter.WriteFloat(m_kBlitRect.GetY1(), "Y");
    // Width and height are written rather than the second corner, matching what ReadFromStream
    // expects.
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
    // The order sets priority: a pressed button shows the pressed image even while it is
    // highlighted, grayed out or focused.
    if (IsPressed())
    {
        return m_kImages[IMG_PRESSED];
    }
    if (IsHighlighted())
    {
        return m_kImages[IMG_HIGHLIGHTED];
    }
    if (IsGrayedOut())
    {
        return m_kImages[IMG_GRAYEDOUT];
    }
    if (IsFocussed())
    {
        return m_kImages[IMG_FOCUSED];
    }
    return m_kImages[IMG_NORMAL];
}

void CGUIButton::DrawStateImage(const ImageResource_t& eImage, const ImageResource_t& eSizeOf, bool bFaded,
                                unsigned char ubAlpha)
{
    // eSizeOf gives the size used for centring and tiling, so eImage can be drawn at another
    // image's size; bFaded selects the blits that take ubAlpha.
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX = GetAbsXPos();
    const float vY = GetAbsYPos();
    const float vW = GetWidth();
    const float vH = GetHeight();
    const float vImgW = CGUIControlHelper::ImgWidth(eSizeOf);
    const float vImgH = CGUIControlHelper::ImgHeight(eSizeOf);
    switch (m_eBlitType)
    {
    case BBT_CENTER:
    {
        // Centred at natural size: with a control 100 wide and an image 60 wide, left = x + 20; a
        // larger image gets a negative offset and overhangs both sides equally.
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
        // The manual rectangle is relative to the control and is moved to its absolute position
        // here.
        kRect.Move(vX, vY);
        rkGfx.BlitImgNinePatch(eImage, kRect, m_kNinePatch, bFaded ? ubAlpha : 255);
        break;
    }
    case BBT_STRETCH:
        // The nine-patch covers the whole control; the alpha is used only for a faded draw.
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
        // Unfaded tiles use the control's m_ubAlpha; the plain blit is used only for unfaded,
        // fully opaque tiles.
        const unsigned char ubTileAlpha = bFaded ? ubAlpha : m_ubAlpha;
        // Tiles start at the top-left and continue while their start lies inside, so the last row
        // and column can overhang: a width of 100 with an image 30 wide gives columns at 0, 30, 60
        // and 90.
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
    const ImageResource_t eImage = ChooseStateImage();
    // Draws the state image at its own size and unfaded, then prints the label over it.
    DrawStateImage(eImage, eImage, false, 255);
    PrintLabel();
    return true;
}
