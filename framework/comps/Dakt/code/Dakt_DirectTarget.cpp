// The surfaces of a direct load.
#include "Dakt_DirectTarget.h"

#include <cstddef>
#include <cstring>

#include "Gorv_Bitmap.h"

Dakt_DirectTarget::Dakt_DirectTarget(Gorv_Bitmap* pkColor, Gorv_Bitmap* pkAlpha)
    : m_pubColor(static_cast<Vok_UByte*>(pkColor->GetData())), m_uiColorPitch(pkColor->GetPitch()),
      m_pubAlpha(nullptr), m_uiAlphaPitch(0), m_uiWidth(pkColor->GetWidth()), m_uiHeight(pkColor->GetHeight())
{
    if (pkAlpha != nullptr)
    {
        m_pubAlpha = static_cast<Vok_UByte*>(pkAlpha->GetData());
        m_uiAlphaPitch = pkAlpha->GetPitch();
    }
}

Dakt_DirectTarget::Row Dakt_DirectTarget::GetRow(Vok_UInt uiY) const
{
    Vok_UShort* pusColor = reinterpret_cast<Vok_UShort*>(m_pubColor + static_cast<size_t>(uiY) * m_uiColorPitch);
    Vok_UByte* pubAlpha =
        (m_pubAlpha != nullptr) ? m_pubAlpha + static_cast<size_t>(uiY) * m_uiAlphaPitch : nullptr;
    return Row(pusColor, pubAlpha);
}

namespace
{
// The 4 bytes at pubPixel (blue, green, red, alpha or filler) as 0xAARRGGBB;
// read as one little-endian word where the machine is one, which vectorises.
inline Vok_UInt Word(const Vok_UByte* pubPixel)
{
#if defined(__BYTE_ORDER__) && (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__)
    Vok_UInt uiPixel = 0;
    std::memcpy(&uiPixel, pubPixel, 4);
    return uiPixel;
#else
    return (static_cast<Vok_UInt>(pubPixel[3]) << 24) | (static_cast<Vok_UInt>(pubPixel[2]) << 16) |
           (static_cast<Vok_UInt>(pubPixel[1]) << 8) | pubPixel[0];
#endif
}

// Pixel x of 4 bytes blue, green, red, alpha (or filler).
inline Vok_UInt BGRA(const Vok_UByte* pubPixels, Vok_UInt x)
{
    return Word(pubPixels + 4 * static_cast<size_t>(x));
}

inline Vok_UShort Narrow(Vok_UInt uiPixel)
{
    return static_cast<Vok_UShort>(GorvPixel::Narrow565(uiPixel));
}
}  // namespace

void Dakt_DirectTarget::NarrowBGRX(Vok_UShort* pusColor, const Vok_UByte* pubPixels, Vok_UInt uiCount)
{
    Vok_UShort* __restrict pusOut = pusColor;
    for (Vok_UInt x = 0; x < uiCount; ++x)
    {
        pusOut[x] = Narrow(BGRA(pubPixels, x));
    }
}

void Dakt_DirectTarget::NarrowBGR(Vok_UShort* pusColor, const Vok_UByte* pubPixels, Vok_UInt uiCount)
{
    if (uiCount == 0)
    {
        return;
    }
    // Each pixel but the last is read as a word of its three bytes and the
    // next pixel's blue, which the narrowing drops; the last one's word would
    // reach past the data.
    Vok_UShort* __restrict pusOut = pusColor;
    const Vok_UInt uiLast = uiCount - 1;
    for (Vok_UInt x = 0; x < uiLast; ++x)
    {
        pusOut[x] = Narrow(Word(pubPixels + 3 * static_cast<size_t>(x)));
    }
    const Vok_UByte* pubPixel = pubPixels + 3 * static_cast<size_t>(uiLast);
    pusOut[uiLast] = To565(pubPixel[2], pubPixel[1], pubPixel[0]);
}

Vok_UInt Dakt_DirectTarget::PutBGRA(Vok_UInt uiY, const Vok_UByte* pubPixels, Vok_UInt uiCount) const
{
    const Row kRow = GetRow(uiY);
    Vok_UShort* __restrict pusOut = kRow.GetColor();
    Vok_UByte* __restrict pubAlpha = kRow.GetAlpha();
    Vok_UInt uiOpaque = 0xFF;
    if (pubAlpha != nullptr)
    {
        for (Vok_UInt x = 0; x < uiCount; ++x)
        {
            const Vok_UInt uiPixel = BGRA(pubPixels, x);
            pusOut[x] = Narrow(uiPixel);
            pubAlpha[x] = static_cast<Vok_UByte>(uiPixel >> 24);
            uiOpaque &= uiPixel >> 24;
        }
    }
    else
    {
        for (Vok_UInt x = 0; x < uiCount; ++x)
        {
            const Vok_UInt uiPixel = BGRA(pubPixels, x);
            pusOut[x] = Narrow(uiPixel);
            uiOpaque &= uiPixel >> 24;
        }
    }
    return uiOpaque;
}
