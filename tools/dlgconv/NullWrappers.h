// Platform wrappers for reading files off the board: they draw, measure and
// play nothing, and let the image, font and sound tables grow as lists ask.
// Each registers itself with the component manager while it exists.
#ifndef ZVDLG_NULLWRAPPERS_H
#define ZVDLG_NULLWRAPPERS_H

#include "FntWrap.h"
#include "GfxWrap.h"
#include "SndWrap.h"

namespace zvdlg
{

// Reports one screen size as both its virtual and its physical size, the one given to the
// constructor. Every drawing, blitting, colour and image-loading call does nothing, no image
// exists, every image measures 0, and Refresh returns true for any call.
class NullGfxWrap : public CGfxWrap
{
public:
    // Defaults to an 800 by 480 screen when no size is given. Construction does not register it
    // with the component manager, unlike the font and sound wrappers, but the destructor still
    // clears the manager's slot if it points here.
    NullGfxWrap(unsigned int uiWidth = 800, unsigned int uiHeight = 480);
    ~NullGfxWrap() override;

    unsigned int GetVirtualScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetVirtualScreenHeight() override { return m_uiScreenHeight; }
    unsigned int GetPhysicalScreenWidth() override { return m_uiScreenWidth; }
    unsigned int GetPhysicalScreenHeight() override { return m_uiScreenHeight; }
    // Hands the rectangle to the base class, so whatever CGfxWrap does with the clip rectangle
    // still happens, though nothing is drawn.
    void SetCliprect(const CGUIRect& kRect) override { CGfxWrap::SetCliprect(kRect); }
    bool ImageExists(ImageResource_t) override { return false; }

protected:
    void Line(const float&, const float&, const float&, const float&) override {}
    void Rect(const float&, const float&, const float&, const float&) override {}
    void FilledRect(const float&, const float&, const float&, const float&) override {}
    void Ellipse(const float&, const float&, const float&, const float&, const bool&) override {}
    void Arc(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
             const bool&) override
    {
    }
    void Ring(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
              const float&, const bool&) override
    {
    }
    bool Refresh(RefreshCall_t) override { return true; }
    // Only grows the image table: a count not above the present one returns false and leaves the
    // table as it is.
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override;
    void LoadImgImpl(const Vok_String&, const ImageResource_t&) override {}
    void LoadImgImpl(void*, const unsigned int&, const unsigned int&, const unsigned int&,
                     const ImageResource_t&) override
    {
    }
    unsigned int GetImageSize(const ImageResource_t&) override { return 0; }
    unsigned int GetImgWidthImpl(const ImageResource_t&) const override { return 0; }
    unsigned int GetImgHeightImpl(const ImageResource_t&) const override { return 0; }
    void BlitImgExtImpl(const ImageResource_t&, const unsigned int&, const unsigned int&, const unsigned int&,
                        const unsigned int&, const float&, const float&, const float&, const float&,
                        const unsigned char&, const float&, const float&, const float&) override
    {
    }
    void BlitImgExtImpl(const CGUIImageData&, const float&, const float&) override {}
    void SetForegroundColorImpl(const unsigned char&, const unsigned char&, const unsigned char&,
                                const unsigned char&) override
    {
    }
};

// Every text measures as empty.
class NullFntWrap : public CFntWrap
{
public:
    // Sets itself as the component manager's font wrapper; the destructor clears that slot only
    // while it still points at this object.
    NullFntWrap();
    ~NullFntWrap() override;
    // Takes any larger count of font IDs, so that a font list of any size can
    // be read.
    bool SetNOFFonts(unsigned int uiNOFFonts) override;
    void Text(const float&, const float&, const Vok_String*) override {}
    void RequiredSpace(const Vok_String*, float& vWidth, float& vHeight) override
    {
        vWidth = 0.0f;
        vHeight = 0.0f;
    }
};

// Volume is always 0, and every play, pause, resume, stop and volume request returns false without
// doing anything.
class NullSndWrap : public CSndWrap
{
public:
    // Registers itself with the component manager as the sound wrapper on construction.
    NullSndWrap();
    ~NullSndWrap() override;
    unsigned char GetVolume() override { return 0; }
    bool PauseSnd(const SoundResource_t&) override { return false; }
    bool PlaySnd(const SoundResource_t&, unsigned int) override { return false; }
    bool ResumeSnd(const SoundResource_t&) override { return false; }
    bool SetVolume(unsigned char) override { return false; }
    bool StopSnd(const SoundResource_t&) override { return false; }

protected:
    // Takes any count, including one smaller than the present one, and always returns true, so a
    // sound list of any size can be read.
    bool SetNOFSounds(unsigned int uiNOFSounds) override;
    void LoadSnd(const Vok_String&, const SoundResource_t&, unsigned int) override {}
    void UnloadSnd(const SoundResource_t&) override {}
};

} // namespace zvdlg

#endif
