// The image loader registry: a list of owned image decoders. In this system
// images are decoded by the raster engine's binding and nothing creates a loader
// or adds a decoder; the registry is torn down at shutdown.
#ifndef GUIIMAGELOADER_H
#define GUIIMAGELOADER_H

#include "Vok_TList_doubleLinked.h"
#include "Vok_Types.h"

// Base of the decoders the loader owns; a decoder is deleted through it.
class CGUIImageDecoder
{
public:
    virtual ~CGUIImageDecoder() {}
};

class CGUIImageLoader
{
public:
    struct ImageDecoderEntry_t
    {
        CGUIImageDecoder* m_pkImageDecoder;
        Vok_UInt m_uiNumCalls;

        bool operator==(const ImageDecoderEntry_t& rkOther) const
        {
            return m_pkImageDecoder == rkOther.m_pkImageDecoder;
        }
    };

    CGUIImageLoader() {}
    // DeInit, then the list.
    virtual ~CGUIImageLoader();

    // Has the component manager delete the registered loader (none here).
    static void DeleteInstance();

    // Deletes every decoder and empties the list.
    void DeInit();

protected:
    Vok_TListDoubleLinked<ImageDecoderEntry_t> m_kDecoderList;

private:
    CGUIImageLoader(const CGUIImageLoader&);
    CGUIImageLoader& operator=(const CGUIImageLoader&);
};

#endif
