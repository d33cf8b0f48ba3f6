/*
 * Implements a check box control drawn from ten images: one for each of five states, first for the
 * selected case and then for the not-selected case, kept in m_kImages. Both constructors set the
 * XML tag and then call Init. Init fills every image slot with a dummy image, loads the standard
 * set when the global property asks for it, and sets the nine-patch values. ReadFromStream and
 * WriteToStream pair each image with a tag from apcCheckBoxTags by index. DoDraw draws the icon
 * for the current selection state and places the label next to it.
 */
#include "GUICheckBox.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

namespace
{
typedef CGUISelectableImages Img;

// Tags of the ten images in index order (current versions).
const char* const apcCheckBoxTags[Img::NUM_IMAGES] = {
    "SelectedImageIDFocussed",    "SelectedImageIDHighlighted",    "SelectedImageIDPressed",
    "SelectedImageIDNormal",      "SelectedImageIDGrayedOut",      "NotSelectedImageIDFocussed",
    "NotSelectedImageIDHighlighted", "NotSelectedImageIDPressed", "NotSelectedImageIDNormal",
    "NotSelectedImageIDGrayedOut"};


} // namespace

CGUICheckBox::CGUICheckBox() : CGUIBaseCheckBox()
{
    SetXMLTag("GUICheckBox");
    Init();
}

CGUICheckBox::CGUICheckBox(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
                           const float& vHeight, const bool& bChecked, const ObjectHandle_t& eID)
    : CGUIBaseCheckBox(pkParent, CGUIRect(vX, vY, vX + vWidth, vY + vHeight), bChecked, eID)
{
    SetXMLTag("GUICheckBox");
    Init();
}

CGUICheckBox::~CGUICheckBox()
{
    DeInit();
}

void CGUICheckBox::Init()
{
    // Dummy images come first so that every slot holds a value even when the standard set is not
    // loaded.
    m_kImages.SetDummyImages();
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
    m_kImages.GetNinePatch().Assign(0, 0, 0, 0);
}

void CGUICheckBox::SetImages(ImageResource_t eSelFocussed, ImageResource_t eSelHighlighted,
                             ImageResource_t eSelPressed, ImageResource_t eSelNormal, ImageResource_t eSelGrayedOut,
                             ImageResource_t eNotSelFocussed, ImageResource_t eNotSelHighlighted,
                             ImageResource_t eNotSelPressed, ImageResource_t eNotSelNormal,
                             ImageResource_t eNotSelGrayedOut)
{
    // The order must match apcCheckBoxTags, since the record pairs image i with tag i: five
    // selected states followed by the same five states when not selected.
    const ImageResource_t aeImages[Img::NUM_IMAGES] = {
        eSelFocussed,    eSelHighlighted,    eSelPressed,    eSelNormal,    eSelGrayedOut,
        eNotSelFocussed, eNotSelHighlighted, eNotSelPressed, eNotSelNormal, eNotSelGrayedOut};
    m_kImages.SetImages(aeImages);
}

void CGUICheckBox::SetStandardImages()
{
    SetImages(IMG_STDCTRL_CHECKBOX_SELECTED_FOCUSSED, IMG_STDCTRL_CHECKBOX_SELECTED_HIGHLIGHTED,
              IMG_STDCTRL_CHECKBOX_SELECTED_PRESSED, IMG_STDCTRL_CHECKBOX_SELECTED_NORMAL,
              IMG_STDCTRL_CHECKBOX_SELECTED_GRAYEDOUT, IMG_STDCTRL_CHECKBOX_NOTSELECTED_FOCUSSED,
              IMG_STDCTRL_CHECKBOX_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_CHECKBOX_NOTSELECTED_PRESSED,
              IMG_STDCTRL_CHECKBOX_NOTSELECTED_NORMAL, IMG_STDCTRL_CHECKBOX_NOTSELECTED_GRAYEDOUT);
}

void CGUICheckBox::ReadFromStream()
{
    // Freed and cleared now; the images read are held only once the whole
    // record is read.
    DeInit();
    m_kImages.SetDummyImages();
    ImageResource_t aeImages[Img::NUM_IMAGES] = {};
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(CHECKBOX_CLASS_VERSION, CHECKBOX_CLASS_MIN_VERSION);
    // From version 2 on, the base record comes first and the check box section follows inside its
    // own comment tags. The second argument to ReadRecord is true only from version 3 on.
    if (uiVersion >= 2)
    {
        CGUIBaseCheckBox::ReadFromStream();
        rkReader.DeleteCommentTag("GUICheckBox");
        m_kImages.ReadRecord(apcCheckBoxTags, uiVersion >= 3, aeImages);
        rkReader.DeleteCommentTag("/GUICheckBox");
    }
    else
    {
        // A version 1 record lists the images before the base record and has no framing tags, so
        // the reads run in the reverse order.
        m_kImages.ReadOldRecord(apcCheckBoxTags, aeImages);
        CGUIBaseCheckBox::ReadFromStream();
    }
    // Images from any version are installed only here, after every read has finished.
    m_kImages.SetImages(aeImages);
}

void CGUICheckBox::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Writing always uses the current layout, with the base record first. A record read in the
    // version 1 layout is therefore written back in the newer layout.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CHECKBOX, CHECKBOX_CLASS_VERSION);
    CGUIBaseCheckBox::WriteToStream(false);
    rkWriter.WriteCommentTag("GUICheckBox");
    m_kImages.WriteRecord(apcCheckBoxTags);
    rkWriter.WriteCommentTag("/GUICheckBox");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUICheckBox::DoDraw()
{
    // The icon rectangle is computed once and shared, so the icon and the label are placed from
    // the same value.
    const CGUIRect kIconRel = CalculateIconRect();
    m_kImages.DrawIcon(*this, IsSelected(), kIconRel);
    PlaceAndPrintLabel(kIconRel);
    return true;
}
