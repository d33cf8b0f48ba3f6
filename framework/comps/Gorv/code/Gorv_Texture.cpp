// Textures: level bitmaps, locking.
#include "Gorv_Texture.h"

#include "Gorv_Screen.h"
#include "Sond_Assert.h"

namespace
{
// Floor of the base-2 logarithm by counting right shifts until one bit is left. For example, 256
// gives 8, and both 1 and 0 give 0. The constructor calls it only on power-of-two sizes, where the
// result is exact.
Vok_UInt Log2(Vok_UInt uiValue)
{
    Vok_UInt uiShift = 0;
    while (uiValue > 1)
    {
        uiValue >>= 1;
        ++uiShift;
    }
    return uiShift;
}
} // namespace

Gorv_Texture::Gorv_Texture(Gorv_Screen* pkScreen, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                           Vok_UInt uiMipMaps)
    : m_bLocked(false),
      m_uiLockedLevel(0),
      m_bExclusiveLock(false),
      m_bValid(false),
      m_uiPitchShift(0),
      m_uiHeightShift(0),
      m_uiXMask(0),
      m_uiYMask(0),
      m_pkScreen(pkScreen),
      m_uiLevels(uiMipMaps + 1)
{
    for (Vok_UInt i = 0; i < MAX_LEVELS; ++i)
        m_apBitmap[i] = nullptr;
    // Ten mipmaps make 11 levels, which fits the 12-entry table. When the assert fails, the level
    // count is set to zero, so Lock and GetBitmap refuse every level.
    if (!SOND_ASSERT(uiMipMaps < 11, "too many mipmaps (max %d)", (int)MAX_LEVELS))
    {
        m_uiLevels = 0;
        return;
    }
    // x & (x-1) clears the lowest set bit, so it is zero only for a power of two or for 0. For
    // example, 64 passes, while 48 fails because 0b110000 & 0b101111 = 0b100000. Zero also passes,
    // which is why a separate size check follows.
    const bool bWidthOk = (uiWidth & (uiWidth - 1)) == 0;
    const bool bHeightOk = (uiHeight & (uiHeight - 1)) == 0;
    SOND_ASSERT(bWidthOk, "texturewidth not power of two. (%d)", (int)uiWidth);
    SOND_ASSERT(bHeightOk, "textureheight not power of two. (%d)", (int)uiHeight);
    if (!bWidthOk || !bHeightOk)
        return;
    // A texture without texels cannot be sampled (its masks would wrap); it is
    // refused like a size that is no power of two.
    if (!SOND_ASSERT(uiWidth != 0 && uiHeight != 0, "texture size is 0. (%dx%d)", (int)uiWidth, (int)uiHeight))
        return;
    if (pkScreen == nullptr)
        return;
    for (Vok_UInt i = 0; i < m_uiLevels; ++i)
    {
        Gorv_Bitmap* pkLevel = pkScreen->CreateBitmap(eFormat, uiWidth, uiHeight, Gorv::BBT_GORV, nullptr);
        // A bitmap that comes back without pixel data is released and then treated as a failed
        // creation.
        if (pkLevel != nullptr && pkLevel->GetData() == nullptr)
        {
            pkLevel->Release();
            pkLevel = nullptr;
        }
        // On failure, the levels made so far stay in the table for the destructor to release, and
        // the texture stays invalid.
        if (!SOND_ASSERT(pkLevel != nullptr, "Failed to create texture surface %d (%dx%d)", (int)i, (int)uiWidth,
                         (int)uiHeight))
            return;
        m_apBitmap[i] = pkLevel;
    }
    // The masks and shifts are set only after every level exists. For a 256x64 texture the masks
    // are 255 and 63 and the shifts are 8 and 6.
    m_uiXMask = uiWidth - 1;
    m_uiYMask = uiHeight - 1;
    m_uiPitchShift = Log2(uiWidth);
    m_uiHeightShift = Log2(uiHeight);
    m_bValid = true;
}

Gorv_Texture::~Gorv_Texture()
{
    SOND_ASSERT(!m_bLocked, "locked texture destroyed (locked mipmap: %d)", (int)m_uiLockedLevel);
    for (Vok_UInt i = 0; i < MAX_LEVELS; ++i)
    {
        if (m_apBitmap[i] != nullptr)
            m_apBitmap[i]->Release();
        m_apBitmap[i] = nullptr;
    }
}

Gorv_Bitmap* Gorv_Texture::Lock(Vok_UInt uiMipMap, bool bExclusive)
{
    if (!SOND_ASSERT(uiMipMap < m_uiLevels, "failed to lock. (texture does not contain mipmap %d)", (int)uiMipMap))
        return nullptr;
    // Only one level can be locked at a time. Lock returns null until Unlock is called, and it
    // also returns null for a level whose bitmap was never made.
    if (m_bLocked || m_apBitmap[uiMipMap] == nullptr)
        return nullptr;
    m_bLocked = true;
    m_uiLockedLevel = uiMipMap;
    m_bExclusiveLock = bExclusive;
    m_apBitmap[uiMipMap]->Lock();
    return m_apBitmap[uiMipMap];
}

void Gorv_Texture::Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2)
{
    if (!SOND_ASSERT(m_bLocked, "unlock called without lock"))
        return;
    m_apBitmap[m_uiLockedLevel]->Unlock(uiX1, uiY1, uiX2, uiY2);
    // A non-exclusive lock of any level but the last hands the levels after it to CreateMipMaps.
    // The lock flags are cleared only afterwards, so the texture is still locked during that call.
    if (!m_bExclusiveLock && m_uiLockedLevel + 1 < m_uiLevels)
        CreateMipMaps(m_uiLockedLevel + 1);
    m_bLocked = false;
    m_bExclusiveLock = false;
}

Gorv_Bitmap* Gorv_Texture::GetBitmap(Vok_UInt uiMipMap)
{
    if (!SOND_ASSERT(uiMipMap < m_uiLevels, "failed to getbitmap. (texture does not contain mipmap %d)",
                     (int)uiMipMap))
        return nullptr;
    return m_apBitmap[uiMipMap];
}

void Gorv_Texture::CreateMipMaps(Vok_UInt /*uiMipMap*/)
{
}
