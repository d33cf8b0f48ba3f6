// Shows one image resource: centred, stretched as a nine-patch, or tiled.
#ifndef GUIIMAGE_H
#define GUIIMAGE_H

#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIObject.h"

class CGUIImage : public CGUIObject
{
public:
    enum BlitType_t : Vok_UByte
    {
        IBT_CENTER = 0,
        IBT_STRETCH = 1,
        IBT_TILED = 2
    };

    static constexpr unsigned IMAGE_CLASS_VERSION = 4;
    static constexpr unsigned IMAGE_CLASS_MIN_VERSION = 1;

    CGUIImage();
    ~CGUIImage() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool IsHighlightable() const override;

    // Shows the image without requesting it (and so without giving it back
    // later); an image requested before stays held.
    void Init(ImageResource_t eImage, bool bStretch);
    // Gives the image it requested back and shows and holds none, so that the
    // end (or a second DeInit) gives nothing back twice.
    void DeInit();
    // Unless the image is the one shown: gives back the image requested
    // before, then shows and requests the new one; with bFit the object takes
    // the image's size. Nothing is invalidated.
    void SetImage(ImageResource_t eImage, bool bFit);
    ImageResource_t GetImageID() const { return m_eImage; }
    void SetBlitType(BlitType_t eBlitType) { m_eBlitType = eBlitType; }
    BlitType_t GetBlitType() const { return m_eBlitType; }
    void SetStretchBlit(bool bStretch) { m_eBlitType = bStretch ? IBT_STRETCH : IBT_CENTER; }
    CGUINinePatch& GetNinePatch() { return m_kNinePatch; }

protected:
    // The image part's own record (version 4) without its frame.
    void WriteImageRecord();

    ImageResource_t m_eImage;
    CGUINinePatch m_kNinePatch;
    BlitType_t m_eBlitType;
    // The image held with one request (by SetImage or a record); the image
    // shown when Init has not given it another.
    ImageResource_t m_eRequestedImage;

private:
    CGUIImage(const CGUIImage&);
    CGUIImage& operator=(const CGUIImage&);
};

#endif
