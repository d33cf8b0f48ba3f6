/*
 * A radio button drawn from ten images, one for each pairing of selected or not with focussed,
 * highlighted, pressed, normal or grayed out, all held in m_kImages. The constructor that takes a
 * group and a size also loads the standard images when the global property asks for them. Drawing
 * picks the icon for the current selection state and prints the label next to it. Reading accepts
 * the old image layout below version 2 and the newer layout from version 2 on, while writing
 * always produces the current layout.
 */
#include "GUIRadioButton.h"

#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

namespace
{
typedef CGUISelectableImages Img;

// Tags of the ten images in index order, current versions and versions 0
// and 1.
const char* const apcTags[Img::NUM_IMAGES] = {
    "SelectedIDFocussed",    "SelectedIDHighlighted",    "SelectedIDPressed",    "SelectedIDNormal",
    "SelectedIDGrayedOut",   "NotSelectedIDFocussed",    "NotSelectedIDHighlighted", "NotSelectedIDPressed",
    "NotSelectedIDNormal",   "NotSelectedIDGrayedOut"};
const char* const apcOldTags[Img::NUM_IMAGES] = {
    "IMG_STDCTRL_RB_SELECTED_FOCUSSED",       "IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED",
    "IMG_STDCTRL_RB_SELECTED_PRESSED",        "IMG_STDCTRL_RB_SELECTED_NORMAL",
    "IMG_STDCTRL_RB_SELECTED_GRAYEDOUT",      "IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED",
    "IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED", "IMG_STDCTRL_RB_NOTSELECTED_PRESSED",
    "IMG_STDCTRL_RB_NOTSELECTED_NORMAL",      "IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT"};
} // namespace

CGUIRadioButton::CGUIRadioButton() : CGUIBaseRadioButton()
{
    SetXMLTag("GUIRadioButton");
}

CGUIRadioButton::CGUIRadioButton(CGUIRadioButtonGroup* pkGroup, const float& vX, const float& vY,
                                 const float& vWidth, const float& vHeight, const bool& bSelected,
                                 const ObjectHandle_t& eID)
    : CGUIBaseRadioButton(pkGroup, CGUIRect(vX, vY, vX + vWidth, vY + vHeight), bSelected, eID)
{
    SetXMLTag("GUIRadioButton");
    if (CGUIControlHelper::GlobalBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        SetStandardImages();
    }
}

CGUIRadioButton::~CGUIRadioButton()
{
    DeInit();
}

void CGUIRadioButton::SetImages(ImageResource_t eSelFocussed, ImageResource_t eSelHighlighted,
                                ImageResource_t eSelPressed, ImageResource_t eSelNormal,
                                ImageResource_t eSelGrayedOut, ImageResource_t eNotSelFocussed,
                                ImageResource_t eNotSelHighlighted, ImageResource_t eNotSelPressed,
                                ImageResource_t eNotSelNormal, ImageResource_t eNotSelGrayedOut)
{
    // The order must match the tag tables: the five selected images first, then the five
    // not-selected ones, each in the order focussed, highlighted, pressed, normal, grayed out.
    const ImageResource_t aeImages[Img::NUM_IMAGES] = {
        eSelFocussed,    eSelHighlighted,    eSelPressed,    eSelNormal,    eSelGrayedOut,
        eNotSelFocussed, eNotSelHighlighted, eNotSelPressed, eNotSelNormal, eNotSelGrayedOut};
    m_kImages.SetImages(aeImages);
}

void CGUIRadioButton::SetStandardImages()
{
    SetImages(IMG_STDCTRL_RB_SELECTED_FOCUSSED, IMG_STDCTRL_RB_SELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_SELECTED_PRESSED,
              IMG_STDCTRL_RB_SELECTED_NORMAL, IMG_STDCTRL_RB_SELECTED_GRAYEDOUT, IMG_STDCTRL_RB_NOTSELECTED_FOCUSSED,
              IMG_STDCTRL_RB_NOTSELECTED_HIGHLIGHTED, IMG_STDCTRL_RB_NOTSELECTED_PRESSED,
              IMG_STDCTRL_RB_NOTSELECTED_NORMAL, IMG_STDCTRL_RB_NOTSELECTED_GRAYEDOUT);
}

void CGUIRadioButton::ReadFromStream()
{
    // Freed and cleared now; the images read are held only once the whole
    // record is read.
    DeInit();
    m_kImages.SetDummyImages();
    // Collects the IDs read from the record; they are handed to m_kImages only after all reading
    // is done.
    ImageResource_t aeImages[Img::NUM_IMAGES] = {};
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(RADIOBUTTON_CLASS_VERSION, RADIOBUTTON_CLASS_MIN_VERSION);
    // From version 2 on, the base record comes first and the images follow in this class's own tag
    // block; the flag passed to ReadRecord is true only from version 3 on.
    if (uiVersion >= 2)
    {
        CGUIBaseRadioButton::ReadFromStream();
        rkReader.DeleteCommentTag("GUIRadioButton");
        m_kImages.ReadRecord(apcTags, uiVersion >= 3, aeImages);
        rkReader.DeleteCommentTag("/GUIRadioButton");
    }
    else
    {
        // Below version 2 the images come before the base record and are stored under the old tag
        // names.
        m_kImages.ReadOldRecord(apcOldTags, aeImages);
        CGUIBaseRadioButton::ReadFromStream();
    }
    m_kImages.SetImages(aeImages);
}

void CGUIRadioButton::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_RADIOBUTTON, RADIOBUTTON_CLASS_VERSION);
    CGUIBaseRadioButton::WriteToStream(false);
    rkWriter.WriteCommentTag("GUIRadioButton");
    m_kImages.WriteRecord(apcTags);
    rkWriter.WriteCommentTag("/GUIRadioButton");
    WriteStreamingFooter(bWriteClassID);
}

bool CGUIRadioButton::DoDraw()
{
    // The icon rectangle is computed once so that the icon and the label are placed against the
    // same spot.
    const CGUIRect kIconRel = CalculateIconRect();
    m_kImages.DrawIcon(*this, IsSelected(), kIconRel);
    PlaceAndPrintLabel(kIconRel);
    return true;
}
