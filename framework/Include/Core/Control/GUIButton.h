// A button drawn from one of five state images, placed centred, stretched as a
// nine-patch, into a manual rectangle or tiled.
#ifndef GUIBUTTON_H
#define GUIBUTTON_H

#include "GUIBaseButton.h"
#include "GUIHeldImages.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"

class CGUIButton : public CGUIBaseButton
{
public:
    enum BlitType_t : Vok_UByte
    {
        BBT_CENTER = 0,
        BBT_MANUAL_LAYOUT = 1,
        BBT_STRETCH = 2,
        BBT_TILED = 3
    };

    static constexpr unsigned BUTTON_CLASS_VERSION = 4;
    static constexpr unsigned BUTTON_CLASS_MIN_VERSION = 1;

    CGUIButton();
    CGUIButton(CGUICompositeObject* pkParent, const float& vX, const float& vY, const float& vWidth,
               const float& vHeight, const Vok_String& kLabel, CGUICommandPtr pkCommand,
               const ObjectHandle_t& eID = NO_HANDLE);
    CGUIButton(CGUICompositeObject* pkParent, const CGUIRect& kRect, const Vok_String& kLabel,
               CGUICommandPtr pkCommand, const ObjectHandle_t& eID = NO_HANDLE);
    ~CGUIButton() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;

    void Init();
    // Gives the five images back and holds none, so that the end (or a second
    // DeInit) gives nothing back twice.
    void DeInit();
    // Replaces each image that differs from the held one; the blit rectangle
    // becomes the normal image's size.
    void SetImages(const ImageResource_t& eNormal, const ImageResource_t& ePressed,
                   const ImageResource_t& eHighlighted, const ImageResource_t& eGrayedOut,
                   const ImageResource_t& eFocused);
    void GetImages(ImageResource_t& reNormal, ImageResource_t& rePressed, ImageResource_t& reHighlighted,
                   ImageResource_t& reGrayedOut, ImageResource_t& reFocused) const;
    void SetStandardImages();
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }
    void SetBlitType(BlitType_t eBlitType) { m_eBlitType = eBlitType; }
    BlitType_t GetBlitType() const { return m_eBlitType; }
    void SetBlitRect(const CGUIRect& kRect) { m_kBlitRect = kRect; }
    const CGUIRect& GetBlitRect() const { return m_kBlitRect; }

protected:
    // The writer of a derived class's own level calls this for the button's.
    void WriteButtonRecord();
    // The state image: pressed, highlighted, grayed out, focussed, normal.
    ImageResource_t ChooseStateImage() const;
    // The image by blit type, centred or tiled by the size of eSizeOf (the
    // image itself, or the blend button's new image for the one it fades
    // out). bFaded draws every blit with alpha ubAlpha (the blend button);
    // otherwise full alpha, tiles at the object's alpha.
    void DrawStateImage(const ImageResource_t& eImage, const ImageResource_t& eSizeOf, bool bFaded,
                        unsigned char ubAlpha);

    // The state images, in the order they are freed and requested.
    enum ImageSlot_t
    {
        IMG_PRESSED = 0,
        IMG_HIGHLIGHTED,
        IMG_NORMAL,
        IMG_GRAYEDOUT,
        IMG_FOCUSED,
        NUM_IMAGES
    };
    CGUIHeldImages<NUM_IMAGES> m_kImages;
    CGUINinePatch m_kNinePatch;
    BlitType_t m_eBlitType;
    CGUIRect m_kBlitRect;

private:
    CGUIButton(const CGUIButton&);
    CGUIButton& operator=(const CGUIButton&);

    void ZeroImages();
};

#endif
