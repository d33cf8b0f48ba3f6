// The images a control holds, in N slots, each held with one counted request
// to the resource manager (the first request of an image loads it, the last
// free unloads it). A slot's image is requested when it is set and freed when
// it is replaced and when the set goes. Whole-set operations free and request
// in slot order, so a control numbers its slots in the order its images are
// given back and taken.
#ifndef GUIHELDIMAGES_H
#define GUIHELDIMAGES_H

#include "GUIControlHelper.h"
#include "GUIImageResource.h"

template <unsigned int N>
class CGUIHeldImages
{
public:
    CGUIHeldImages() { Forget(); }
    ~CGUIHeldImages() { Free(); }

    // A copy would give the same requests back twice.
    CGUIHeldImages(const CGUIHeldImages&) = delete;
    CGUIHeldImages& operator=(const CGUIHeldImages&) = delete;

    ImageResource_t operator[](unsigned int uiSlot) const { return m_aeImages[uiSlot]; }

    // The new image in the slot: the old one is freed, then the new one
    // requested; nothing happens when they are the same.
    void Replace(unsigned int uiSlot, ImageResource_t eNew)
    {
        CGUIControlHelper::ReplaceImage(m_aeImages[uiSlot], eNew);
    }

    // Frees every held image, then holds and requests the new ones.
    void Set(const ImageResource_t (&aeNew)[N])
    {
        Free();
        for (unsigned int i = 0; i < N; ++i)
        {
            m_aeImages[i] = aeNew[i];
        }
        for (unsigned int i = 0; i < N; ++i)
        {
            CGUIControlHelper::RequestImage(m_aeImages[i]);
        }
    }

    // Requests every new image, then frees every old one, then holds the new:
    // an image in both sets stays loaded throughout. fnBothHeld runs between
    // the requests and the frees.
    template <typename Fn>
    void SetKeepingLoaded(const ImageResource_t (&aeNew)[N], Fn fnBothHeld)
    {
        ImageResource_t aeCopy[N];
        for (unsigned int i = 0; i < N; ++i)
        {
            aeCopy[i] = aeNew[i];
            CGUIControlHelper::RequestImage(aeCopy[i]);
        }
        fnBothHeld();
        Free();
        for (unsigned int i = 0; i < N; ++i)
        {
            m_aeImages[i] = aeCopy[i];
        }
    }
    void SetKeepingLoaded(const ImageResource_t (&aeNew)[N])
    {
        SetKeepingLoaded(aeNew, [] {});
    }

    // Frees every held image. The IDs stay: a later Set, Replace or the end
    // of the set frees them once more.
    void Free()
    {
        for (unsigned int i = 0; i < N; ++i)
        {
            CGUIControlHelper::FreeImage(m_aeImages[i]);
        }
    }

    // Frees every held image and holds none.
    void Release()
    {
        Free();
        Forget();
    }

    // Holds none without freeing anything (where the resource manager is
    // already gone).
    void Forget()
    {
        for (unsigned int i = 0; i < N; ++i)
        {
            m_aeImages[i] = DUMMY_IMAGE;
        }
    }

private:
    ImageResource_t m_aeImages[N];
};

#endif
