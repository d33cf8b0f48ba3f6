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

private:
    ImageResource_t m_aeImages[NUM_IMAGES];
    CGUINinePatch m_kNinePatch;
};

#endif
