/*
 * Draws a text field over an optional nine-patch background image and streams that image and its
 * nine-patch data along with the base text field's fields. The background image is
 * reference-counted through the resource manager. Each place that replaces m_eBackgroundImg frees
 * the old image before requesting the new one, and the destructor frees the last one. DUMMY_IMAGE
 * means no background: nothing is requested for it, and drawing falls back to the base class.
 */
#include "GUITextField.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIText.h"
#include "GfxWrap.h"

static const char* const cpcTextFieldTag = "GUITextField";
static const char* const cpcBackgroundImageTag = "BackgroundImage";

// The default-constructed field has no background and requests no image; a stream read or
// SetBackgroundImage supplies one later.
CGUITextField::CGUITextField() : CGUIBaseTextField(), m_eBackgroundImg(DUMMY_IMAGE), m_kNinePatch()
{
    SetXMLTag(cpcTextFieldTag);
}

CGUITextField::CGUITextField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                             const float& vHeight, const Vok_String& kText, const bool& bMultiLine,
                             const ImageResource_t& eBackgroundImage, const ObjectHandle_t& eID)
    : CGUIBaseTextField(pkParent, vX, vY, vWidth, vHeight, kText, bMultiLine, 0, eID),
      m_eBackgroundImg(eBackgroundImage), m_kNinePatch()
{
    CGUIComponentManager::GetInstance().GetResourceManager().RequestImageResource(m_eBackgroundImg);
    SetXMLTag(cpcTextFieldTag);
}

CGUITextField::~CGUITextField()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // The resource manager may already be gone at shutdown, and then the free is skipped.
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeImageResource(m_eBackgroundImg);
    }
}

void CGUITextField::SetBackgroundImage(const ImageResource_t& eImage)
{
    // Setting the same image again returns early, which avoids a needless free/request pair and a
    // redraw.
    if (eImage == m_eBackgroundImg)
    {
        return;
    }
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.FreeImageResource(m_eBackgroundImg);
    m_eBackgroundImg = eImage;
    rkResources.RequestImageResource(m_eBackgroundImg);
    InvalidateArea();
}

bool CGUITextField::DoDraw()
{
    // Without a background image the base class draws the whole field.
    if (m_eBackgroundImg == DUMMY_IMAGE)
    {
        return CGUIBaseTextField::DoDraw();
    }
    CGUIComponentManager::GetInstance().GetGfxWrap().BlitImgNinePatch(m_eBackgroundImg, GetAbsRect(), m_kNinePatch,
                                                                       255);
    if (m_pkText != nullptr)
    {
        m_pkText->PrintText();
    }
    return true;
}

void CGUITextField::ReadFromStream()
{
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    // The image held before the read is released first, so reading over a live field does not leak
    // a resource reference.
    rkResources.FreeImageResource(m_eBackgroundImg);
    m_eBackgroundImg = DUMMY_IMAGE;
    const unsigned int uiVersion = ReadStreamingHeader(TEXTFIELD_CLASS_VERSION, TEXTFIELD_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Version 1 streams put the image ID before the base fields and have no nine-patch data or
    // comment tags.
    if (uiVersion <= 1)
    {
        m_eBackgroundImg = rkReader.ReadImageID(cpcBackgroundImageTag);
        rkResources.RequestImageResource(m_eBackgroundImg);
        CGUIBaseTextField::ReadFromStream();
        return;
    }
    // Newer streams must be read in exactly the order WriteToStream writes them: base fields,
    // opening tag, image, nine-patch, closing tag.
    CGUIBaseTextField::ReadFromStream();
    rkReader.DeleteCommentTag(cpcTextFieldTag);
    m_eBackgroundImg = rkReader.ReadImageID(cpcBackgroundImageTag);
    rkResources.RequestImageResource(m_eBackgroundImg);
    m_kNinePatch.ReadFromStream();
    rkReader.DeleteCommentTag(Vok_String("/") + cpcTextFieldTag);
}

void CGUITextField::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_TEXTFIELD, TEXTFIELD_CLASS_VERSION);
    // Passing false keeps the base class from writing a second class-ID header inside this one.
    CGUIBaseTextField::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag(cpcTextFieldTag);
    rkWriter.WriteImageID(m_eBackgroundImg, cpcBackgroundImageTag);
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag(Vok_String("/") + cpcTextFieldTag);
    WriteStreamingFooter(bWriteClassID);
}
