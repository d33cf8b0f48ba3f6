// The ten state images of an image check box or radio button (five states,
// selected and not selected) with their nine-patch, each image held with one
// resource request.
#ifndef GUISELECTABLEIMAGES_H
#define GUISELECTABLEIMAGES_H

#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUIObject;
class CGUIRect;

class CGUISelectableImages
{
public:
    // Index of each image in SetImages order.
    enum Index_t
    {
        SELECTED_FOCUSSED = 0,
        SELECTED_HIGHLIGHTED,
        SELECTED_PRESSED,
        SELECTED_NORMAL,
        SELECTED_GRAYEDOUT,
        NOTSELECTED_FOCUSSED,
        NOTSELECTED_HIGHLIGHTED,
        NOTSELECTED_PRESSED,
        NOTSELECTED_NORMAL,
        NOTSELECTED_GRAYEDOUT,
        NUM_IMAGES
    };

    CGUISelectableImages();

    // Frees the ten held images, stores the new ones and requests them, in
    // index order.
    void SetImages(const ImageResource_t aeImages[NUM_IMAGES]);
    // All DUMMY_IMAGE, without freeing.
    void SetDummyImages();
    // Frees the ten images in index order (the IDs stay).
    void Free();
    // Requests the ten images in index order.
    void Request();
    ImageResource_t& operator[](unsigned int uiIndex) { return m_aeImages[uiIndex]; }
    ImageResource_t Get(unsigned int uiIndex) const { return m_aeImages[uiIndex]; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }
    // The image of the object's state: pressed, highlighted, focussed, grayed
    // out, normal; selected or not.
    ImageResource_t Choose(const CGUIObject& rkObject, bool bSelected) const;
    // Draws the image of the object's state through the nine-patch into the
    // icon rectangle, given relative to the object.
    void DrawIcon(const CGUIObject& rkObject, bool bSelected, const CGUIRect& rkIconRel);

    // The ten images of a current record into aeRead, under the tags given
    // in index order; the record keeps them normal, highlighted, pressed,
    // grayed out, focussed, selected first. The nine-patch follows where
    // bNinePatch. The images read are not held: the control holds them with
    // SetImages once its whole record is read, so a record that breaks off
    // leaves it nothing to free that it never requested.
    void ReadRecord(const char* const apcTags[NUM_IMAGES], bool bNinePatch, ImageResource_t aeRead[NUM_IMAGES]);
    // The ten images of an old record into aeRead, in index order; not held
    // either.
    void ReadOldRecord(const char* const apcTags[NUM_IMAGES], ImageResource_t aeRead[NUM_IMAGES]);
    // The ten images and the nine-patch as a current record holds them.
    void WriteRecord(const char* const apcTags[NUM_IMAGES]);

private:
    ImageResource_t m_aeImages[NUM_IMAGES];
    CGUINinePatch m_kNinePatch;
};

#endif
