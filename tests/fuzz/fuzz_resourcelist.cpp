// Reads the input as a resource list file. The first byte chooses the kind
// (bits 0-1: images, fonts, sounds, general resources) and the reader (bit 2:
// XML when clear, binary when set); the rest is the file, served from a
// resource file image made around it. Every ID the list may have registered is
// then requested and freed once.
#include <cstddef>
#include <cstdint>

#include "FuzzHarness.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceManager.h"
#include "GfxWrap.h"
#include "SndWrap.h"

namespace
{
// A graphics wrapper that draws and loads nothing but lets the image table grow.
class NullGfxWrap : public CGfxWrap
{
public:
    ~NullGfxWrap() override { CGUIComponentManager::GetInstance().SetGfxWrap(nullptr); }
    unsigned int GetVirtualScreenWidth() override { return 8; }
    unsigned int GetVirtualScreenHeight() override { return 8; }
    unsigned int GetPhysicalScreenWidth() override { return 8; }
    unsigned int GetPhysicalScreenHeight() override { return 8; }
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
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override
    {
        if (uiNOFImages <= m_uiNOFImages)
        {
            return false;
        }
        m_uiNOFImages = uiNOFImages;
        return true;
    }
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

// A sound wrapper that plays nothing but lets its table grow.
class NullSndWrap : public CSndWrap
{
public:
    NullSndWrap() { CGUIComponentManager::GetInstance().SetSndWrap(this); }
    ~NullSndWrap() override { CGUIComponentManager::GetInstance().SetSndWrap(nullptr); }
    unsigned char GetVolume() override { return 0; }
    bool PauseSnd(const SoundResource_t&) override { return false; }
    bool PlaySnd(const SoundResource_t&, unsigned int) override { return false; }
    bool ResumeSnd(const SoundResource_t&) override { return false; }
    bool SetVolume(unsigned char) override { return false; }
    bool StopSnd(const SoundResource_t&) override { return false; }

protected:
    bool SetNOFSounds(unsigned int uiNOFSounds) override
    {
        m_uiNOFSounds = uiNOFSounds;
        return true;
    }
    void LoadSnd(const Vok_String&, const SoundResource_t&, unsigned int) override {}
    void UnloadSnd(const SoundResource_t&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 0x4000) return 0;

    NullGfxWrap* pkGfx = new NullGfxWrap();
    NullSndWrap* pkSnd = new NullSndWrap();
    {
        zvfuzz::ResourceFileServer kServer("r", data + 1, size - 1);
        zvfuzz::ReadWith((data[0] & 4) != 0, [data] {
            CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
            switch (data[0] & 3)
            {
            case 0:
                rkResources.RegisterImageResourcesFromFile("r");
                for (int iID = -77; iID < 20; ++iID)
                {
                    rkResources.RequestImageResource(static_cast<ImageResource_t>(iID));
                    rkResources.FreeImageResource(static_cast<ImageResource_t>(iID));
                }
                break;
            case 1:
                rkResources.RegisterFontResourcesFromFile("r");
                for (int iID = -2; iID < 20; ++iID)
                {
                    rkResources.RequestFontResource(static_cast<FontResource_t>(iID));
                    rkResources.FreeFontResource(static_cast<FontResource_t>(iID));
                }
                break;
            case 2:
                rkResources.RegisterSoundResourcesFromFile("r");
                for (int iID = 0; iID < 20; ++iID)
                {
                    rkResources.RequestSoundResource(static_cast<SoundResource_t>(iID));
                    rkResources.FreeSoundResource(static_cast<SoundResource_t>(iID));
                }
                break;
            default:
                rkResources.RegisterGeneralResourcesFromFile("r");
                for (int iID = -4; iID < 20; ++iID)
                {
                    rkResources.RequestGeneralResource(static_cast<GeneralResource_t>(iID));
                    rkResources.FreeGeneralResource(static_cast<GeneralResource_t>(iID));
                }
                break;
            }
        });
        CGUIResourceManager::DeleteInstance();
        CGUIGeneralResourceManager::DeleteInstance();
    }
    delete pkSnd;
    delete pkGfx;
    return 0;
}
