/*
 * An input field that draws a nine-patch background image, chosen by state, under the base input
 * field. m_kImages holds four images in IMG_* slots, and SetImages releases the held images before
 * replacing each slot. The constructor with a parent installs the standard images and a border
 * width of 10 when the global property asks for them, and always sets insets of 10. Version 3
 * records hold the images, nine-patch and base record with no tags. Later records hold the base
 * record first and then the images between "GUIInputField" tags.
 */
#include "GUIInputField.h"

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

namespace
{
const char* const cpcInputFieldTag = "GUIInputField";
} // namespace

CGUIInputField::CGUIInputField()
    : CGUIBaseInputField(), m_kNinePatch(), m_kImages()
{
    SetXMLTag(cpcInputFieldTag);
}

CGUIInputField::CGUIInputField(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                               const float& vHeight, const Vok_String& kText,
                               const CGUIEdit::AcceptedChars_t& eAcceptedChars, const ObjectHandle_t& eID)
    : CGUIBaseInputField(pkParent, vX, vY, vWidth, vHeight, kText, eAcceptedChars, eID), m_kNinePatch(),
      m_kImages()
{
    SetXMLTag(cpcInputFieldTag);
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
        SetBorderWidth(10.0f);
    }
    // The parented constructor uses insets of 10 whether or not standard images are used; the
    // default constructor keeps the default nine-patch.
    m_kNinePatch.Assign(10, 10, 10, 10);
}

// The held images are freed as m_kImages goes, unless the resource manager
// is gone already.
CGUIInputField::~CGUIInputField()
{
    if (!CGUIComponentManager::GetInstance().HasResourceManager())
    {
        m_kImages.Forget();
    }
}

void CGUIInputField::DeInit()
{
    m_kImages.Release();
}

void CGUIInputField::SetImages(const ImageResource_t& eNormal, const ImageResource_t& eHighlighted,
                               const ImageResource_t& eFocussed, const ImageResource_t& eGrayedOut)
{
    // The held images are released first, so the images being replaced are not held twice.
    DeInit();
    m_kImages.Replace(IMG_NORMAL, eNormal);
    m_kImages.Replace(IMG_HIGHLIGHTED, eHighlighted);
    m_kImages.Replace(IMG_FOCUSSED, eFocussed);
    m_kImages.Replace(IMG_GRAYEDOUT, eGrayedOut);
}

void CGUIInputField::SetStandardImages()
{
    SetImages(IMG_STDCTRL_INPUTFIELD_STANDARD, IMG_STDCTRL_INPUTFIELD_HIGHLIGHTED, IMG_STDCTRL_INPUTFIELD_FOCUSSED,
              IMG_STDCTRL_INPUTFIELD_GRAYEDOUT);
}

bool CGUIInputField::DoDraw()
{
    ImageResource_t eImage = m_kImages[IMG_NORMAL];
    // Highlight shows only while the embedded edit is not focussed. Otherwise focussed wins over
    // grayed out. Example: a field that is highlighted while its edit is focussed shows the
    // focussed image if the field itself is focussed.
    if (IsHighlighted() && ((m_pkEdit == nullptr) || !m_pkEdit->IsFocussed()))
    {
        eImage = m_kImages[IMG_HIGHLIGHTED];
    }
    else if (IsFocussed())
    {
        eImage = m_kImages[IMG_FOCUSSED];
    }
    else if (IsGrayedOut())
    {
        eImage = m_kImages[IMG_GRAYEDOUT];
    }
    // The image always fills the control's absolute rectangle at full alpha.
    CGUIControlHelper::Gfx().BlitImgNinePatch(eImage, GetAbsRect(), m_kNinePatch, 255);
    return true;
}

void CGUIInputField::ReadFromStream()
{
    // No image is held twice, whatever part of the record fails.
    DeInit();
    const unsigned int uiVersion = ReadStreamingHeader(INPUTFIELD_CLASS_VERSION, INPUTFIELD_CLASS_MIN_VERSION);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    ImageResource_t eNormal = DUMMY_IMAGE;
    ImageResource_t eHighlighted = DUMMY_IMAGE;
    ImageResource_t eGrayedOut = DUMMY_IMAGE;
    ImageResource_t eFocussed = DUMMY_IMAGE;
    // Version 3 reads the images under the older "ImageIDStandard" key and in another order, then
    // the nine-patch, then the base record.
    if (uiVersion == 3)
    {
        eNormal = rkReader.ReadImageID("ImageIDStandard");
        eFocussed = rkReader.ReadImageID("ImageIDFocussed");
        eGrayedOut = rkReader.ReadImageID("ImageIDGrayedOut");
        eHighlighted = rkReader.ReadImageID("ImageIDHighlighted");
        m_kNinePatch.ReadFromStream();
        CGUIBaseInputField::ReadFromStream();
    }
    else
    {
        CGUIBaseInputField::ReadFromStream();
        rkReader.DeleteCommentTag(cpcInputFieldTag);
        eNormal = rkReader.ReadImageID("ImageIDNormal");
        eHighlighted = rkReader.ReadImageID("ImageIDHighlighted");
        eGrayedOut = rkReader.ReadImageID("ImageIDGrayedOut");
        eFocussed = rkReader.ReadImageID("ImageIDFocussed");
        m_kNinePatch.ReadFromStream();
        rkReader.DeleteCommentTag(Vok_String("/") + cpcInputFieldTag);
    }
    // The images are installed only after every field of either layout has been read.
    SetImages(eNormal, eHighlighted, eFocussed, eGrayedOut);
}

void CGUIInputField::WriteToStream(bool bWriteClassID)
{
    // The newest layout is always written, matching the non-version-3 branch of ReadFromStream.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_INPUTFIELD, INPUTFIELD_CLASS_VERSION);
    CGUIBaseInputField::WriteToStream(false);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag(cpcInputFieldTag);
    rkWriter.WriteImageID(m_kImages[IMG_NORMAL], "ImageIDNormal");
    rkWriter.WriteImageID(m_kImages[IMG_HIGHLIGHTED], "ImageIDHighlighted");
    rkWriter.WriteImageID(m_kImages[IMG_GRAYEDOUT], "ImageIDGrayedOut");
    rkWriter.WriteImageID(m_kImages[IMG_FOCUSSED], "ImageIDFocussed");
    m_kNinePatch.WriteToStream();
    rkWriter.WriteCommentTag(Vok_String("/") + cpcInputFieldTag);
    WriteStreamingFooter(bWriteClassID);
}
