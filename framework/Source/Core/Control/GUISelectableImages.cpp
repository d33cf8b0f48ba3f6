/*
 * Holds one image id for each interaction state of a control that can be selected or not, and
 * picks the one to draw. SetImages frees the old ids before it copies and requests the new ones.
 * Choose maps the object's state and its selection to one slot, and DrawIcon blits that image
 * through the nine-patch. Records keep the images in auiRecordOrder, with the selected states
 * first, while ReadOldRecord reads the older layout in plain slot order.
 */
#include "GUISelectableImages.h"

#include "GUIControlHelper.h"
#include "GUIObject.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GfxWrap.h"

namespace
{
typedef CGUISelectableImages Img;

// The order in which current records keep the images.
const unsigned int auiRecordOrder[Img::NUM_IMAGES] = {
    Img::SELECTED_NORMAL,         Img::SELECTED_HIGHLIGHTED, Img::SELECTED_PRESSED,    Img::SELECTED_GRAYEDOUT,
    Img::SELECTED_FOCUSSED,       Img::NOTSELECTED_NORMAL,   Img::NOTSELECTED_HIGHLIGHTED,
    Img::NOTSELECTED_PRESSED,     Img::NOTSELECTED_GRAYEDOUT, Img::NOTSELECTED_FOCUSSED};
} // namespace

// Starts with a zero nine-patch and every slot on DUMMY_IMAGE, with nothing requested.
CGUISelectableImages::CGUISelectableImages() : m_kNinePatch(0, 0, 0, 0)
{
    SetDummyImages();
}

void CGUISelectableImages::SetImages(const ImageResource_t aeImages[NUM_IMAGES])
{
    // The old ids are freed before they are overwritten, because afterwards they could no longer
    // be released; an id present in both sets is freed and then requested again.
    Free();
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        m_aeImages[i] = aeImages[i];
    }
    Request();
}

void CGUISelectableImages::SetDummyImages()
{
    // Only overwrites the slots: ids held before are not freed here.
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        m_aeImages[i] = DUMMY_IMAGE;
    }
}

void CGUISelectableImages::Free()
{
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        CGUIControlHelper::FreeImage(m_aeImages[i]);
    }
}

void CGUISelectableImages::Request()
{
    for (unsigned int i = 0; i < NUM_IMAGES; ++i)
    {
        CGUIControlHelper::RequestImage(m_aeImages[i]);
    }
}

ImageResource_t CGUISelectableImages::Choose(const CGUIObject& rkObject, bool bSelected) const
{
    // The state checks run in priority order: pressed, then highlighted, then focussed, then
    // grayed out. A pressed, grayed-out object therefore gets its pressed image.
    const unsigned int uiBase = bSelected ? SELECTED_FOCUSSED : NOTSELECTED_FOCUSSED;
    if (rkObject.IsPressed())
    {
        return m_aeImages[uiBase + SELECTED_PRESSED];
    }
    if (rkObject.IsHighlighted())
    {
        return m_aeImages[uiBase + SELECTED_HIGHLIGHTED];
    }
    if (rkObject.IsFocussed())
    {
        return m_aeImages[uiBase + SELECTED_FOCUSSED];
    }
    if (rkObject.IsGrayedOut())
    {
        return m_aeImages[uiBase + SELECTED_GRAYEDOUT];
    }
    return m_aeImages[uiBase + SELECTED_NORMAL];
}

void CGUISelectableImages::DrawIcon(const CGUIObject& rkObject, bool bSelected, const CGUIRect& rkIconRel)
{
    CGUIRect kIcon(rkIconRel);
    // The icon rect is relative to the object, so it is shifted by the object's absolute position
    // before drawing.
    kIcon.Move(rkObject.GetAbsXPos(), rkObject.GetAbsYPos());
    CGUIControlHelper::Gfx().BlitImgNinePatch(Choose(rkObject, bSelected), kIcon, m_kNinePatch, 255);
}

void CGUISelectableImages::ReadRecord(const char* const apcTags[NUM_IMAGES], bool bNinePatch,
                                      ImageResource_t aeRead[NUM_IMAGES])
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Tags are indexed by slot, not by read order, so apcTags must be laid out like m_aeImages.
    for (unsigned int uiIndex : auiRecordOrder)
    {
        aeRead[uiIndex] = rkReader.ReadImageID(apcTags[uiIndex]);
    }
    if (bNinePatch)
    {
        m_kNinePatch.ReadFromStream();
    }
}

void CGUISelectableImages::ReadOldRecord(const char* const apcTags[NUM_IMAGES], ImageResource_t aeRead[NUM_IMAGES])
{
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    // Older records hold the images in slot order and carry no nine-patch.
    for (unsigned int uiIndex = 0; uiIndex < NUM_IMAGES; ++uiIndex)
    {
        aeRead[uiIndex] = rkReader.ReadImageID(apcTags[uiIndex]);
    }
}

void CGUISelectableImages::WriteRecord(const char* const apcTags[NUM_IMAGES])
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    for (unsigned int uiIndex : auiRecordOrder)
    {
        // The nine-patch is always written, so such records must be read back with bNinePatch set.
        rkWriter.WriteImageID(m_aeImages[uiIndex], apcTags[uiIndex]);
    }
    m_kNinePatch.WriteToStream();
}
