// A power-of-two texture: up to 11 level bitmaps of the texture's format, each
// of the full texture size, with the size also as shifts and masks so that the
// textured fillers wrap coordinates with a mask. Made by the screen
// (Gorv_Screen::CreateTexture), which hands out valid textures only.
#ifndef GORV_TEXTURE_H
#define GORV_TEXTURE_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

class Gorv_Screen;

class Gorv_Texture
{
public:
    // The most level bitmaps a texture can hold (the size of the level table).
    static const Vok_UInt MAX_LEVELS = 12;

    Gorv_Texture(Gorv_Screen* pkScreen, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiMipMaps);

    // The level bitmap, locked; null when the texture is already locked.
    virtual Gorv_Bitmap* Lock(Vok_UInt uiMipMap, bool bExclusive);
    virtual void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2);
    // The level bitmap without locking it.
    virtual Gorv_Bitmap* GetBitmap(Vok_UInt uiMipMap);
    // The hook that would rebuild the levels from uiMipMap on: changes nothing.
    virtual void CreateMipMaps(Vok_UInt uiMipMap);
    virtual ~Gorv_Texture();

    Vok_UInt GetMipMapCount() const { return m_uiLevels; }
    bool IsLocked() const { return m_bLocked; }
    bool IsValid() const { return m_bValid; }
    Vok_UInt GetPitchShift() const { return m_uiPitchShift; }
    Vok_UInt GetHeightShift() const { return m_uiHeightShift; }
    Vok_UInt GetWidthMask() const { return m_uiXMask; }
    Vok_UInt GetHeightMask() const { return m_uiYMask; }

    bool m_bLocked;
    Vok_UInt m_uiLockedLevel;
    bool m_bExclusiveLock;
    bool m_bValid;
    Vok_UInt m_uiPitchShift;
    Vok_UInt m_uiHeightShift;
    Vok_UInt m_uiXMask;
    Vok_UInt m_uiYMask;
    Gorv_Screen* m_pkScreen;
    Gorv_Bitmap* m_apBitmap[MAX_LEVELS];
    Vok_UInt m_uiLevels;

private:
    Gorv_Texture(const Gorv_Texture&);
    Gorv_Texture& operator=(const Gorv_Texture&);
};

#endif
