// The abstract drawing surface: defaults, clipping, view and debug text.
#include "Gorv_Bitmap.h"

#include <cmath>

#include "Gorv_DebugFont.h"
#include "Gorv_Screen.h"
#include "Sond_Assert.h"

namespace
{
// Degrees-to-radians factor (pi / 180) for the field-of-view angles given in degrees.
const Vok_Value cvDegToRad = 0.017453292f;

// vScale / vT; a field of view of 0 (vT = 0) gives the degenerate scale 0, so
// that every point projects onto the centre instead of to infinity.
inline Vok_Value PerspectiveScale(Vok_Value vScale, Vok_Value vT)
{
    return vT != 0.0f ? vScale / vT : 0.0f;
}
} // namespace

// The clip rectangle starts as the whole surface, with inclusive maxima of width - 1 and height -
// 1.
Gorv_Bitmap::Gorv_Bitmap(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT)
    : m_uiType(Gorv::BM_UNKNWON),
      m_uiWidth(uiWidth),
      m_uiHeight(uiHeight),
      m_pkScreen(nullptr),
      m_pkData(nullptr),
      m_uiPitch(0),
      m_bLocked(false),
      m_ubBBT(ubBBT),
      m_uiClipMinX(0),
      m_uiClipMinY(0),
      m_uiClipMaxX(uiWidth - 1),
      m_uiClipMaxY(uiHeight - 1),
      m_vAspect(0.0f),
      m_vNear(0.0f),
      m_vFar(0.0f),
      m_vFOV(0.0f),
      m_vOffsetX(0.0f),
      m_vOffsetY(0.0f),
      m_vScaleX(0.0f),
      m_vScaleY(0.0f),
      m_vCenterX(0.0f),
      m_vCenterY(0.0f)
{
    // A default view is set only for a surface with pixels. m_pkScreen is still null at this
    // point, so no render state is touched, and the near plane of 1 is raised to 2 inside SetView.
    if (uiWidth != 0 && uiHeight != 0)
        Gorv_Bitmap::SetView(1.0f, Gorv_Vector2(1.0f, 1.0f), Gorv_Vector2(0.0f, 0.0f), 1.0f, 5000.0f, 90.0f);
}

Gorv_Bitmap::~Gorv_Bitmap()
{
}

void Gorv_Bitmap::Release()
{
    // The bitmap destroys itself, so it must have been created with new and must not be used after
    // this call.
    delete this;
}

Gorv* Gorv_Bitmap::GetLibrary() const
{
    // A bitmap reaches its library only through its screen, so it has none before AttachBuffer.
    return m_pkScreen != nullptr ? m_pkScreen->GetOwner() : nullptr;
}

void Gorv_Bitmap::AttachBuffer(Gorv_Screen* pkScreen, Vok_UInt uiType, Vok_UInt uiPitch, void* pBitmapBuffer)
{
    m_uiType = uiType;
    // The screen is stored before GetLibrary runs, because GetLibrary reads it. With no buffer
    // passed and no library available, m_pkData keeps its previous value.
    m_pkScreen = pkScreen;
    if (pBitmapBuffer != nullptr)
        m_pkData = pBitmapBuffer;
    else if (Gorv* pkLibrary = GetLibrary())
        m_pkData = pkLibrary->AllocBitmapBuffer(uiType, m_ubBBT, m_uiWidth, m_uiHeight);
    m_uiPitch = uiPitch;
}

void Gorv_Bitmap::FreeBuffer()
{
    // The library frees the data only for BBT_GORV buffers; m_pkData is left as it was.
    if (Gorv* pkLibrary = GetLibrary())
        pkLibrary->FreeBitmapBuffer(m_pkData, m_ubBBT);
}

// The blit, stretch, rotate and dot operations in this class are no-ops; their behaviour comes
// from subclasses.
void Gorv_Bitmap::Blit(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Vok_Flag, Vok_UByte,
                       Gorv_Color)
{
}

void Gorv_Bitmap::BlitAlpha(Gorv_Bitmap*, Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int, Vok_Int,
                            Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::BlitColor(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int, Vok_Int, Gorv_ColorARGB32,
                            Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::Blit2Color(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int, Vok_Int,
                             Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::StretchBlit(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Int,
                              Vok_Int, Vok_Flag, Vok_UByte, Gorv_Color)
{
}

void Gorv_Bitmap::StretchBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                   Vok_UInt, Vok_Int, Vok_Int, Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::StretchBlitColor(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                   Vok_Int, Vok_Int, Gorv_ColorARGB32, Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::StretchBlit2Color(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt,
                                    Vok_Int, Vok_Int, Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Flag, Vok_UByte)
{
}

void Gorv_Bitmap::RotBlit(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value, Vok_Value,
                          Vok_Flag, Vok_Value, Vok_Value, Vok_Value, Vok_Value, Vok_UByte, Gorv_Color)
{
}

void Gorv_Bitmap::RotBlitAlpha(Gorv_Bitmap*, Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value,
                               Vok_Value, Vok_Value, Vok_Flag, Vok_Value, Vok_Value, Vok_Value, Vok_Value, Vok_UByte)
{
}

void Gorv_Bitmap::RotBlitColor(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value,
                               Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value, Vok_Value, Vok_Value, Vok_Value,
                               Vok_UByte)
{
}

void Gorv_Bitmap::RotBlit2Color(Gorv_Bitmap*, Vok_UInt, Vok_UInt, Vok_UInt, Vok_UInt, Vok_Value, Vok_Value,
                                Gorv_ColorARGB32, Gorv_ColorARGB32, Vok_Value, Vok_Flag, Vok_Value, Vok_Value,
                                Vok_Value, Vok_Value, Vok_UByte)
{
}

void Gorv_Bitmap::DrawDot(Vok_Value, Vok_Value, Vok_Value, Gorv_Color, Vok_Flag)
{
}

// The maxima are clamped to the last column and row, and each minimum to its maximum. For example,
// on a surface 100 wide, SetCliprect(120, 5, 200, 50) gives x 99..99 and y 5..50.
void Gorv_Bitmap::SetCliprect(Vok_UInt ulMinX, Vok_UInt ulMinY, Vok_UInt ulMaxX, Vok_UInt ulMaxY)
{
    const Vok_UInt uiMaxX = ulMaxX < m_uiWidth ? ulMaxX : m_uiWidth - 1;
    const Vok_UInt uiMaxY = ulMaxY < m_uiHeight ? ulMaxY : m_uiHeight - 1;
    m_uiClipMaxX = uiMaxX;
    m_uiClipMaxY = uiMaxY;
    m_uiClipMinX = ulMinX < uiMaxX ? ulMinX : uiMaxX;
    m_uiClipMinY = ulMinY < uiMaxY ? ulMinY : uiMaxY;
}

void Gorv_Bitmap::SetPalette(Vok_UInt, Vok_UInt)
{
}

Vok_UInt Gorv_Bitmap::GetPalette(Vok_UInt)
{
    return 0;
}

// The base class has no pixel format, so every colour is 0 and ColorFromARGB drops the alpha.
Gorv_Color Gorv_Bitmap::ColorFromRGB(Vok_UByte, Vok_UByte, Vok_UByte)
{
    return 0;
}

Gorv_Color Gorv_Bitmap::ColorFromARGB(Vok_UByte /*ubA*/, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    return ColorFromRGB(ubR, ubG, ubB);
}

// Premultiplies each channel by alpha with (x + (x >> 8) + 1) >> 8, a rounded division by 255. For
// r = 255 and a = 128: x = 32640, and (32640 + 127 + 1) >> 8 = 128. For r = a = 255 the result is
// 255.
Gorv_Color Gorv_Bitmap::PremulColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    const Vok_UInt uiR = (Vok_UInt)ubR * ubA;
    const Vok_UInt uiG = (Vok_UInt)ubG * ubA;
    const Vok_UInt uiB = (Vok_UInt)ubB * ubA;
    return ColorFromARGB(ubA, (Vok_UByte)((uiR + (uiR >> 8) + 1) >> 8), (Vok_UByte)((uiG + (uiG >> 8) + 1) >> 8),
                         (Vok_UByte)((uiB + (uiB >> 8) + 1) >> 8));
}

bool Gorv_Bitmap::ColorToRGB(Gorv_Color, Vok_UByte&, Vok_UByte&, Vok_UByte&)
{
    return false;
}

bool Gorv_Bitmap::HasAlpha()
{
    return false;
}

// The near plane is clamped to at least 2, and the centre is the offset plus half the size. Worked
// example: width 320, scale 1, FOV 90, near 2 gives vT = 2 * tan 45 = 2, [0][0] = 160 / 2 = 80 and
// [2][2] = 0.5; ProjectPoint then puts x = z at the centre + 160, the right edge.
void Gorv_Bitmap::SetView(Vok_Value vAspect, const Gorv_Vector2& kScale, const Gorv_Vector2& kOffset,
                          Vok_Value vNear, Vok_Value vFar, Vok_Value vFOV)
{
    const Vok_Value vClampedNear = vNear < 2.0f ? 2.0f : vNear;
    m_vAspect = vAspect;
    m_vScaleX = kScale.x;
    m_vScaleY = kScale.y;
    m_vOffsetX = kOffset.x;
    m_vOffsetY = kOffset.y;
    m_vNear = vClampedNear;
    m_vFar = vFar;
    m_vFOV = vFOV;
    m_vCenterX = m_vOffsetX + (Vok_Value)m_uiWidth / 2.0f;
    m_vCenterY = m_vOffsetY + (Vok_Value)m_uiHeight / 2.0f;

    const Vok_Value vT = vClampedNear * tanf(vFOV / 2.0f * cvDegToRad);
    m_kPerspective = Gorv_Matrix3();
    m_kPerspective[0][0] = PerspectiveScale(m_vScaleX * ((Vok_Value)m_uiWidth / 2.0f), vT);
    m_kPerspective[1][1] = PerspectiveScale(m_vScaleY * m_vAspect * ((Vok_Value)m_uiHeight / 2.0f), vT);
    m_kPerspective[2][2] = 1.0f / vClampedNear;

    // When a screen is attached, it receives the new base depth and has its cached texture matrix
    // marked invalid, so that it is rebuilt from the new projection.
    if (m_pkScreen != nullptr)
    {
        m_pkScreen->RenderState.Set(Gorv_RenderState::BASEDEPTH, m_kPerspective[0][0]);
        m_pkScreen->RenderState.Set(Gorv_RenderState::I_TEXMATVALID, false);
    }
}

// Resizes the surface, resets the clip rectangle to the full new size and rebuilds the projection
// with separate horizontal and vertical FOVs. The offset, scale and aspect set by SetView are
// kept, and m_vFOV records the horizontal FOV.
void Gorv_Bitmap::RecalculatePrescaleMatrix(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Value vNear, Vok_Value vFar,
                                            Vok_Value vFOVx, Vok_Value vFOVy)
{
    const Vok_Value vClampedNear = vNear < 2.0f ? 2.0f : vNear;
    const Vok_Value vTx = vClampedNear * tanf(vFOVx / 2.0f * cvDegToRad);
    const Vok_Value vTy = vClampedNear * tanf(vFOVy / 2.0f * cvDegToRad);

    m_uiClipMinX = 0;
    m_uiClipMinY = 0;
    m_uiClipMaxX = uiWidth - 1;
    m_uiClipMaxY = uiHeight - 1;
    m_uiWidth = uiWidth;
    m_uiHeight = uiHeight;
    m_vCenterX = m_vOffsetX + (Vok_Value)uiWidth / 2.0f;
    m_vCenterY = m_vOffsetY + (Vok_Value)uiHeight / 2.0f;
    m_vNear = vClampedNear;
    m_vFar = vFar;
    m_vFOV = vFOVx;

    m_kPerspective = Gorv_Matrix3();
    m_kPerspective[0][0] = PerspectiveScale((Vok_Value)uiWidth / 2.0f, vTx) * m_vScaleX;
    m_kPerspective[1][1] = PerspectiveScale(m_vScaleY * m_vAspect * ((Vok_Value)uiHeight / 2.0f), vTy);
    m_kPerspective[2][2] = 1.0f / vClampedNear;

    if (m_pkScreen != nullptr)
    {
        m_pkScreen->RenderState.Set(Gorv_RenderState::BASEDEPTH, m_kPerspective[0][0]);
        m_pkScreen->RenderState.Set(Gorv_RenderState::I_TEXMATVALID, false);
    }
}

bool Gorv_Bitmap::ProjectPoint(const Gorv_Vector3& kPos3d, Gorv_Vector2& rkPos2d, Vok_Value* vRHW)
{
    // Points outside the near..far depth range are not projected; the reciprocal depth reported is
    // 1 in front of the near plane and 0 beyond the far plane.
    if (kPos3d.z < m_vNear)
    {
        if (vRHW != nullptr)
            *vRHW = 1.0f;
        return false;
    }
    if (kPos3d.z > m_vFar)
    {
        if (vRHW != nullptr)
            *vRHW = 0.0f;
        return false;
    }
    // vW = z / near, so RHW is near / z; with [0][0] equal to half the width over vT, x' = centre
    // + x * [0][0] * near / z.
    const Vok_Value vW = m_kPerspective[2][2] * kPos3d.z;
    if (vRHW != nullptr)
        *vRHW = 1.0f / vW;
    rkPos2d.x = m_vCenterX + kPos3d.x * (m_kPerspective[0][0] / vW);
    rkPos2d.y = m_vCenterY + kPos3d.y * (m_kPerspective[1][1] / vW);
    return true;
}

Vok_MixedType& Gorv_Bitmap::GetState(Vok_UInt uiState)
{
    // m_pkScreen is dereferenced without a check, so this needs an attached screen.
    return m_pkScreen->RenderState.Get(uiState);
}

// Clips a fill against the inclusive clip rectangle and returns false when nothing is left. For
// example, with clip x 0..99, x = -10 and width 30 become x = 0 and width 20.
bool Gorv_Bitmap::ClipFillrect(Vok_UInt& uiWidth, Vok_UInt& uiHeight, Vok_Int& iDstX, Vok_Int& iDstY)
{
    // A surface without pixels has no clip rectangle (its inclusive maximum
    // would wrap to the largest value).
    if (m_uiWidth == 0 || m_uiHeight == 0)
        return false;
    // Signed 64-bit arithmetic so that no size or position can wrap.
    const int64_t lMinX = m_uiClipMinX;
    const int64_t lMinY = m_uiClipMinY;
    const int64_t lMaxX = m_uiClipMaxX;
    const int64_t lMaxY = m_uiClipMaxY;
    int64_t lX = iDstX;
    int64_t lY = iDstY;
    int64_t lW = uiWidth;
    int64_t lH = uiHeight;

    if (lX > lMaxX || lY > lMaxY || lX + lW - 1 < lMinX || lY + lH - 1 < lMinY)
        return false;
    if (lX + lW - 1 > lMaxX)
        lW -= lX + lW - 1 - lMaxX;
    if (lY + lH - 1 > lMaxY)
        lH -= lY + lH - 1 - lMaxY;
    if (lX < lMinX)
    {
        lW -= lMinX - lX;
        lX = lMinX;
    }
    if (lY < lMinY)
    {
        lH -= lMinY - lY;
        lY = lMinY;
    }
    uiWidth = (Vok_UInt)lW;
    uiHeight = (Vok_UInt)lH;
    iDstX = (Vok_Int)lX;
    iDstY = (Vok_Int)lY;
    return true;
}

bool Gorv_Bitmap::ClipBlitrect(Gorv_Bitmap* pkSource, Vok_UInt& uiWidth, Vok_UInt& uiHeight, Vok_UInt& uiSrcX,
                               Vok_UInt& uiSrcY, Vok_Int& iDstX, Vok_Int& iDstY)
{
    // A source start outside the source, or a destination with no pixels, yields zero sizes and
    // false.
    if (uiSrcY >= pkSource->m_uiHeight || uiSrcX >= pkSource->m_uiWidth || m_uiWidth == 0 || m_uiHeight == 0)
    {
        uiWidth = 0;
        uiHeight = 0;
        return false;
    }

    // The ends here are exclusive (max + 1). The size is first cut to what the source holds past
    // uiSrcX/uiSrcY, and the source start then moves by the same amount the destination start is
    // clipped. For example, a source 64 wide with srcX 10 and width 100 gives 54; then dstX -4
    // against clip 0..99 gives width 50, srcX 14 and dstX 0.
    const int64_t lMinX = m_uiClipMinX;
    const int64_t lMinY = m_uiClipMinY;
    const int64_t lEndX = (int64_t)m_uiClipMaxX + 1;
    const int64_t lEndY = (int64_t)m_uiClipMaxY + 1;
    int64_t lSrcX = uiSrcX;
    int64_t lSrcY = uiSrcY;
    int64_t lX = iDstX;
    int64_t lY = iDstY;
    int64_t lW = uiWidth;
    int64_t lH = uiHeight;

    if (lW > (int64_t)pkSource->m_uiWidth - lSrcX)
        lW = (int64_t)pkSource->m_uiWidth - lSrcX;
    if (lH > (int64_t)pkSource->m_uiHeight - lSrcY)
        lH = (int64_t)pkSource->m_uiHeight - lSrcY;

    if (lX > lEndX || lY > lEndY || lX + lW < lMinX || lY + lH < lMinY)
    {
        uiWidth = 0;
        uiHeight = 0;
        return false;
    }
    if (lX < lMinX)
    {
        lW -= lMinX - lX;
        lSrcX += lMinX - lX;
        lX = lMinX;
    }
    if (lY < lMinY)
    {
        lH -= lMinY - lY;
        lSrcY += lMinY - lY;
        lY = lMinY;
    }
    if (lW > lEndX - lX)
        lW = lEndX - lX;
    if (lH > lEndY - lY)
        lH = lEndY - lY;

    uiSrcX = (Vok_UInt)lSrcX;
    uiSrcY = (Vok_UInt)lSrcY;
    uiWidth = (Vok_UInt)lW;
    uiHeight = (Vok_UInt)lH;
    iDstX = (Vok_Int)lX;
    iDstY = (Vok_Int)lY;
    return true;
}

namespace
{
// Walks debug text that starts at column uiX: a tab moves to the next multiple
// of 64, a space 4 pixels on, a carriage return nothing; a line break goes to
// fnLineBreak (with the column reached) and back to uiX, any other character to
// fnGlyph, which returns how far it moves on. Returns the last column.
template <class LINEBREAK, class GLYPH>
Vok_UInt WalkDebugText(const char* acText, Vok_UInt uiX, LINEBREAK fnLineBreak, GLYPH fnGlyph)
{
    Vok_UInt uiPosX = uiX;
    // Bytes are read as unsigned, so characters above 127 reach fnGlyph as 128..255 rather than as
    // negative values.
    for (const Vok_UByte* pubChar = (const Vok_UByte*)acText; *pubChar != 0; ++pubChar)
    {
        switch (*pubChar)
        {
        case 9:
            // Clearing the low six bits and adding 64 always moves on: column 70 goes to 128, and
            // column 64 also goes to 128.
            uiPosX = (uiPosX & ~63u) + 64;
            break;
        case 10:
            fnLineBreak(uiPosX);
            uiPosX = uiX;
            break;
        case 13:
            break;
        case ' ':
            uiPosX += 4;
            break;
        default:
            uiPosX += fnGlyph(*pubChar, uiPosX);
            break;
        }
    }
    return uiPosX;
}
} // namespace

// uiColor holds red in bits 16-23, green in 8-15 and blue in 0-7; the top byte is ignored. Each
// line break moves down by the font height + 2, and each glyph moves on by its drawn width + 1 (1
// in this class, whose DebugFontChar returns 0).
void Gorv_Bitmap::DebugText(const char* acText, Vok_UInt uiX, Vok_UInt uiY, Vok_UInt uiColor)
{
    const Gorv_Color kColor =
        ColorFromRGB((Vok_UByte)(uiColor >> 16), (Vok_UByte)(uiColor >> 8), (Vok_UByte)uiColor);
    WalkDebugText(
        acText, uiX, [&](Vok_UInt) { uiY += (Vok_UInt)DebugFont_GetHeight() + 2; },
        [&](Vok_UByte ubChar, Vok_UInt uiPosX) {
            return (Vok_UInt)(DebugFontChar(ubChar, uiPosX, uiY, kColor) + 1);
        });
}

// Width is the widest line measured from uiX; height starts at font height + 1 and grows by font
// height + 2 per line break. Characters the font lacks add nothing. For example, "ab\ncd" with
// 5-pixel glyphs gives width 12 and height 2 * font height + 3.
void Gorv_Bitmap::DebugTextMeasure(const char* acText, Vok_UInt uiX, Vok_UInt /*uiY*/, Vok_UInt& ruiWidth,
                                   Vok_UInt& ruiHeight)
{
    const Vok_UInt uiFontHeight = (Vok_UInt)DebugFont_GetHeight();
    ruiWidth = 0;
    ruiHeight = uiFontHeight + 1;
    auto fnLineEnd = [&](Vok_UInt uiPosX) {
        if (uiPosX - uiX > ruiWidth)
            ruiWidth = uiPosX - uiX;
    };
    const Vok_UInt uiEndX = WalkDebugText(
        acText, uiX,
        [&](Vok_UInt uiPosX) {
            fnLineEnd(uiPosX);
            ruiHeight += uiFontHeight + 2;
        },
        [](Vok_UByte ubChar, Vok_UInt) {
            const Vok_UByte* pubGlyph = nullptr;
            Vok_Int iWidth = 0;
            Vok_Int iHeight = 0;
            return DebugFont_GetChar(ubChar, &pubGlyph, iWidth, iHeight) ? (Vok_UInt)iWidth + 1 : 0u;
        });
    // The last line has no line break to close it, so it is measured here.
    fnLineEnd(uiEndX);
}

Gorv_Screen* Gorv_Bitmap::GetScreen()
{
    return m_pkScreen;
}

// The base class draws nothing and reports a width of 0.
Vok_Int Gorv_Bitmap::DebugFontChar(Vok_UByte, Vok_UInt, Vok_UInt, Gorv_Color)
{
    return 0;
}

void Gorv_Bitmap::RenderPrimitivePoly(void*, Vok_UInt, Vok_UInt, Vok_Flag, Gorv_Color)
{
}
