// The frames of an animated image or an image stack: a list of image IDs, each
// held with one resource request, streamed as the images block ("Images",
// "NumberOfImages", one "ImageID" each, "/Images").
#ifndef GUIIMAGELIST_H
#define GUIIMAGELIST_H

#include "GUIImageResource.h"
#include "Vok_TArray.h"

class CGUIImageList
{
public:
    // More images than this in one block are refused as a damaged file.
    static constexpr Vok_UInt MAX_IMAGES = 65536;

    CGUIImageList() : m_aeImages(), m_uiCount(0) {}
    ~CGUIImageList() { Free(); }

    // Frees the held images and reads the block, requesting each image as it
    // is read. A negative count reads none; a count above MAX_IMAGES throws
    // CGUIStreamingException.
    void ReadFromStream();
    void WriteToStream() const;
    // Frees every image and empties the list.
    void Free();
    // Appends the image and requests it; false when the list cannot grow.
    bool Add(ImageResource_t eID);
    Vok_UInt GetQuantity() const { return m_uiCount; }
    // The image at the index; DUMMY_IMAGE past the end.
    ImageResource_t Get(Vok_UInt uiIndex) const
    {
        return (uiIndex < m_uiCount) ? m_aeImages.GetArray()[uiIndex] : DUMMY_IMAGE;
    }

private:
    CGUIImageList(const CGUIImageList&);
    CGUIImageList& operator=(const CGUIImageList&);

    // The array grows by doubling; the first m_uiCount entries are used.
    Vok_TArray<ImageResource_t> m_aeImages;
    Vok_UInt m_uiCount;
};

#endif
