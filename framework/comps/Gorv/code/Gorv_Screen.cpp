// The screen: buffer surfaces, flipping, forwarding to the active buffer and
// the surface factory.
#include "Gorv_Screen.h"

#include <new>

#include "Gorv_BitmapA8.h"
#include "Gorv_BitmapARGB32.h"
#include "Gorv_BitmapARGB4444.h"
#include "Gorv_BitmapRGB32.h"
#include "Gorv_BitmapRGB32RLE.h"
#include "Gorv_BitmapRGB565.h"
#include "Gorv_Pattern.h"
#include "Gorv_PolydrawTex.h"
#include "Gorv_Primitive.h"
#include "Gorv_Texture.h"
#include "Sond_Assert.h"
#include "Vok_Memory.h"
#include "Vok_Platform.h"

// Sets up an empty screen with no buffers. m_bIsValid starts true and is cleared only by a failed
// allocation, here or in MakeBuffers. The delegating constructor and Init are the two paths shown
// that make the buffers.
Gorv_Screen::Gorv_Screen(Gorv* pkInstance, Vok_UInt eType, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight)
    : Gorv_Bitmap(uiWidth, uiHeight, Gorv::BBT_GORV),
      m_ubaaDiv64kTable(nullptr),
      m_eScreenType(eType),
      m_uiBufferCount(0),
      m_uiDisplayBuffer(0),
      m_uiActiveBuffer(0),
      m_bIsValid(true),
      m_pkInstance(pkInstance)
{
    // The bound is inclusive, so MAX_BUFFERS + 1 slots are cleared. Unmade slots read as nullptr,
    // which the getters and the destructor rely on.
    for (Vok_UInt i = 0; i <= MAX_BUFFERS; ++i)
        m_apBuffer[i] = nullptr;
    // The format is stored before the table is built, because InitPostDivide64kTable builds it
    // only for ARGB32 screens.
    m_uiType = eFormat;
    InitPostDivide64kTable();
}

// uiViewDepth is ignored. The buffers are made through MakeBitmap directly, not through
// CreateBitmap as Init does.
Gorv_Screen::Gorv_Screen(Gorv* pkInstance, Vok_UInt eType, Vok_UInt eFormat, Vok_UInt /*uiViewDepth*/,
                         Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBuffers)
    : Gorv_Screen(pkInstance, eType, eFormat, uiWidth, uiHeight)
{
    MakeBuffers(uiBuffers, nullptr, Gorv::BBT_GORV, false);
}

// Overrides the screen type given to the constructor with 1. ppBitmapBuffer may supply each
// buffer's memory. The result is false if any buffer failed, or if an ARGB32 screen could not get
// its division table.
bool Gorv_Screen::Init(Vok_UInt uiBuffers, void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType)
{
    m_eScreenType = 1;
    MakeBuffers(uiBuffers, ppBitmapBuffer, ubBitmapBufferType, true);
    return m_bIsValid;
}

void Gorv_Screen::MakeBuffers(Vok_UInt uiBuffers, void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType,
                              bool bVirtualFactory)
{
    // A count above MAX_BUFFERS is reported and clamped to MAX_BUFFERS.
    const Vok_UInt uiCount = TakeBufferCount(uiBuffers);
    m_uiBufferCount = uiCount;
    // The render state and the screen pointer both refer back to this object.
    RenderState.m_kParent = this;
    m_pkScreen = this;

    // With zero buffers nothing is made: both indices stay 0, slot 0 stays nullptr, and every
    // method that forwards to the active buffer does nothing.
    if (uiCount > 0)
    {
        for (Vok_UInt i = 0; i < uiCount; ++i)
        {
            // When given, ppBitmapBuffer needs one entry for each buffer made, and a nullptr entry
            // is passed on as is.
            void* pBuffer = ppBitmapBuffer != nullptr ? ppBitmapBuffer[i] : nullptr;
            Gorv_Bitmap* pkBuffer =
                bVirtualFactory ? CreateBitmap(m_uiType, m_uiWidth, m_uiHeight, ubBitmapBufferType, pBuffer)
                                : MakeBitmap(m_uiType, m_uiWidth, m_uiHeight, ubBitmapBufferType, pBuffer);
            // A bitmap without data counts as a failure: it is released and its slot left nullptr.
            if (pkBuffer != nullptr && pkBuffer->GetData() == nullptr)
            {
                pkBuffer->Release();
                pkBuffer = nullptr;
            }
            // A failed buffer marks the screen invalid, but the loop still goes on to make the
            // remaining buffers.
            if (!SOND_ASSERT(pkBuffer != nullptr, "Failed to create screenbuffer %d (%dx%d)", (int)i,
                             (int)m_uiWidth, (int)m_uiHeight))
                m_bIsValid = false;
            m_apBuffer[i] = pkBuffer;
        }
        if (m_apBuffer[0] != nullptr)
            m_uiPitch = m_apBuffer[0]->GetPitch();
        // Drawing starts in buffer 0 while the last buffer is shown. With three buffers the active
        // index is 0 and the display index 2; with one buffer both are 0.
        m_uiActiveBuffer = 0;
        m_uiDisplayBuffer = uiCount - 1;
        if (m_apBuffer[0] != nullptr)
            CopyBitmapProperties(m_apBuffer[0]);
    }

    // The texture-matrix cache frame is created only while the slot is empty, so a second
    // MakeBuffers keeps the frame it has. With nothrow the frame may stay nullptr.
    RenderState.Set(Gorv_RenderState::I_TEXMATVALID, false);
    if (RenderState.GetPointer(Gorv_RenderState::I_TEXMATCACHE) == nullptr)
    {
        Gorv_Polygon_TextureFrame* pkFrame = new (std::nothrow) Gorv_Polygon_TextureFrame();
        RenderState.Set(Gorv_RenderState::I_TEXMATCACHE, (void*)pkFrame);
    }
}

// Releases only the first m_uiBufferCount slots. The cache frame is deleted through a cast,
// because the render state holds it as a void pointer.
Gorv_Screen::~Gorv_Screen()
{
    for (Vok_UInt i = 0; i < m_uiBufferCount; ++i)
    {
        if (m_apBuffer[i] != nullptr)
            m_apBuffer[i]->Release();
        m_apBuffer[i] = nullptr;
    }
    FreePostDivide64kTable();
    delete (Gorv_Polygon_TextureFrame*)RenderState.GetPointer(Gorv_RenderState::I_TEXMATCACHE);
    RenderState.Set(Gorv_RenderState::I_TEXMATCACHE, (void*)nullptr);
}

Vok_UInt Gorv_Screen::TakeBufferCount(Vok_UInt uiBuffers)
{
    if (!SOND_ASSERT(uiBuffers <= MAX_BUFFERS, "too many screenbuffers"))
        return MAX_BUFFERS;
    return uiBuffers;
}

// Builds a 256 by 256 byte table indexed by alpha times 256 plus a premultiplied channel; each
// entry is channel × 255 / alpha, truncated and capped at 255. For alpha 128 and channel 64, 64 ×
// 1.9921875 is 127.5, which gives 127. For alpha 100 and channel 200 the product is 510, which is
// capped to 255. The largest product, 65025 at alpha 1, fits in the 16-bit value.
void Gorv_Screen::InitPostDivide64kTable()
{
    m_ubaaDiv64kTable = nullptr;
    if (m_uiType != Gorv::BM_ARGB32)
        return;
    m_ubaaDiv64kTable = (Vok_UByte*)Vok_Malloc(65536);
    if (m_ubaaDiv64kTable == nullptr)
    {
        // Without its table an ARGB32 screen cannot post-divide: its creator
        // learns it through IsValid.
        m_bIsValid = false;
        return;
    }
    // The alpha-0 row is all zeros, so a fully transparent pixel comes out with black colour
    // channels.
    for (Vok_UInt uiChannel = 0; uiChannel < 256; ++uiChannel)
        m_ubaaDiv64kTable[uiChannel] = 0;
    for (Vok_UInt uiAlpha = 1; uiAlpha < 256; ++uiAlpha)
    {
        Vok_UByte* pubRow = m_ubaaDiv64kTable + uiAlpha * 256;
        // Channel 0 maps to 0 in every row.
        pubRow[0] = 0;
        for (Vok_UInt uiChannel = 1; uiChannel < 256; ++uiChannel)
        {
            // The channel as a float times the double quotient 255 / alpha: the
            // product is formed in double precision, which decides the entries
            // whose exact value is a whole number (7 over 7 gives 255).
            const Vok_UShort usValue = (Vok_UShort)(Vok_UInt)((float)uiChannel * (255.0 / uiAlpha));
            pubRow[uiChannel] = usValue > 255 ? 255 : (Vok_UByte)usValue;
        }
    }
}

void Gorv_Screen::FreePostDivide64kTable()
{
    if (m_ubaaDiv64kTable != nullptr)
        Vok_Free(m_ubaaDiv64kTable);
    // The pointer is cleared so a second call does nothing.
    m_ubaaDiv64kTable = nullptr;
}

// Each new bitmap is given this screen as its owner. An unknown format returns nullptr, which
// MakeBuffers treats as a failed buffer.
Gorv_Bitmap* Gorv_Screen::MakeBitmap(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                     Vok_UByte ubBitmapBufferType, void* pBitmapBuffer)
{
    switch (eFormat)
    {
    case Gorv::BM_RGB32:
        return new (std::nothrow) Gorv_BitmapRGB32(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_RGB32RLE8:
        return new (std::nothrow) Gorv_BitmapRGB32RLE8(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_RGB32RLE16:
        return new (std::nothrow) Gorv_BitmapRGB32RLE16(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_ARGB32:
        return new (std::nothrow) Gorv_BitmapARGB32(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_ALPHA8:
        return new (std::nothrow) Gorv_BitmapA8(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_RGB565:
        return new (std::nothrow) Gorv_BitmapRGB565(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    case Gorv::BM_ARGB4444:
        return new (std::nothrow) Gorv_BitmapARGB4444(this, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
    default:
        return nullptr;
    }
}

Gorv_Bitmap* Gorv_Screen::CreateBitmap(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                       Vok_UByte ubBitmapBufferType, void* pBitmapBuffer)
{
    return MakeBitmap(eFormat, uiWidth, uiHeight, ubBitmapBufferType, pBitmapBuffer);
}

// A texture that reports itself invalid is deleted, so the caller gets either a texture that
// passed IsValid or nullptr.
Gorv_Texture* Gorv_Screen::CreateTexture(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiMipMaps)
{
    Gorv_Texture* pkTexture = new (std::nothrow) Gorv_Texture(this, eFormat, uiWidth, uiHeight, uiMipMaps);
    if (pkTexture != nullptr && !pkTexture->IsValid())
    {
        delete pkTexture;
        pkTexture = nullptr;
    }
    return pkTexture;
}

Gorv_Pattern* Gorv_Screen::CreatePattern(const Vok_UInt* pColors, Vok_UInt uiNbOfColors, Gorv_Bitmap* pkBitmap)
{
    // A pattern of no colours, or of more than its ring holds, is refused.
    if (pColors == nullptr || uiNbOfColors == 0 || uiNbOfColors > Gorv_Pattern::MAX_COLORS)
        return nullptr;
    // Without a bitmap, the pattern is tied to the screen itself.
    return new (std::nothrow) Gorv_Pattern(pColors, uiNbOfColors, pkBitmap != nullptr ? pkBitmap : this);
}

// uiFlags is ignored.
Gorv_Primitive* Gorv_Screen::CreatePrimitive(Vok_UInt uiLayout, Vok_UShort usSize, Vok_UInt /*uiFlags*/)
{
    return new (std::nothrow) Gorv_Primitive(this, uiLayout, usSize);
}

// There is no bounds check here. The index is changed only by SetActiveBuffer and Flip, which keep
// it below the buffer count, or it stays 0.
Gorv_Bitmap* Gorv_Screen::GetActiveBitmap()
{
    return m_apBuffer[m_uiActiveBuffer];
}

Gorv_Bitmap* Gorv_Screen::GetDisplayBitmap()
{
    return m_apBuffer[m_uiDisplayBuffer];
}

// A bad index is reported and gives nullptr.
Gorv_Bitmap* Gorv_Screen::GetBuffer(Vok_UInt uiBuffer)
{
    if (!SOND_ASSERT(uiBuffer < m_uiBufferCount, "illegal bufferindex %d", (int)uiBuffer))
        return nullptr;
    return m_apBuffer[uiBuffer];
}

void Gorv_Screen::ShowBuffer(Vok_UInt uiBuffer)
{
    // An index outside the table is reported and not taken.
    if (!SOND_ASSERT(uiBuffer < m_uiBufferCount, "illegal bufferindex %d", (int)uiBuffer))
        return;
    // Only the index changes; no pixels are copied.
    m_uiDisplayBuffer = uiBuffer;
}

void Gorv_Screen::SetActiveBuffer(Vok_UInt uiBuffer)
{
    if (!SOND_ASSERT(uiBuffer < m_uiBufferCount, "illegal bufferindex %d", (int)uiBuffer))
        return;
    m_uiActiveBuffer = uiBuffer;
    // The buffer's data pointer, pitch and lock state are copied, so drawing through the screen's
    // own fields reaches the new buffer.
    CopyBitmapProperties(m_apBuffer[uiBuffer]);
}

// Both indices step forward by one and wrap around, which keeps their distance. With three
// buffers, active 0 and display 2 become active 1 and display 0. The flags are ignored.
void Gorv_Screen::Flip(Vok_Flag /*ulFlags*/)
{
    if (m_uiBufferCount == 0)
        return;
    if (++m_uiActiveBuffer >= m_uiBufferCount)
        m_uiActiveBuffer = 0;
    Vok_UInt uiDisplay = m_uiDisplayBuffer + 1;
    if (uiDisplay >= m_uiBufferCount)
        uiDisplay = 0;
    ShowBuffer(uiDisplay);
    CopyBitmapProperties(m_apBuffer[m_uiActiveBuffer]);
}

// Copies the given rectangle from the shown buffer into the active one, at the same position, with
// flags 0, alpha 255 and colour key 0. The active buffer is locked around the blit, and Unlock
// gets an all-zero rectangle.
void Gorv_Screen::CopyBuffer(Vok_Int iX, Vok_Int iY, Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    Gorv_Bitmap* pkDisplay = GetDisplayBitmap();
    if (pkActive == nullptr || pkDisplay == nullptr)
        return;
    pkActive->Lock();
    pkActive->Blit(pkDisplay, uiWidth, uiHeight, (Vok_UInt)iX, (Vok_UInt)iY, iX, iY, 0, 255, 0);
    pkActive->Unlock(0, 0, 0, 0);
}

// A null source is ignored.
void Gorv_Screen::CopyBitmapProperties(Gorv_Bitmap* pkSource)
{
    if (pkSource == nullptr)
        return;
    m_pkData = pkSource->m_pkData;
    m_uiPitch = pkSource->m_uiPitch;
    m_bLocked = pkSource->m_bLocked;
}

// Turns a premultiplied ARGB32 bitmap into straight colour in the active buffer. Nothing is
// written unless the source and the active buffer are both locked and both ARGB32, and the table
// exists. ClipBlitrect is handed the rectangle before the loops use it; if it returns false
// nothing is written.
void Gorv_Screen::PostDivideARGB32(Gorv_Bitmap* pkBitmapPremul, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX,
                                   Vok_Int iDstY, Vok_UInt uiW, Vok_UInt uiH)
{
    if (pkBitmapPremul == nullptr)
        return;
    if (!pkBitmapPremul->IsLocked())
    {
        Vok_PlatformStringOut("[---] Gorv_Screen::PostDivideARGB32: pkBitmapPremul is not locked !\n");
        return;
    }
    if (pkBitmapPremul->GetType() != Gorv::BM_ARGB32)
        return;
    Gorv_Bitmap* pkDest = GetBuffer(m_uiActiveBuffer);
    if (pkDest == nullptr)
        return;
    if (!pkDest->IsLocked())
    {
        Vok_PlatformStringOut("[---] Gorv_Screen::PostDivideARGB32: active screen buffer is not locked !\n");
        return;
    }
    if (pkDest->GetType() != Gorv::BM_ARGB32 || m_ubaaDiv64kTable == nullptr)
        return;
    if (!pkDest->ClipBlitrect(pkBitmapPremul, uiW, uiH, uiSrcX, uiSrcY, iDstX, iDstY))
        return;

    for (Vok_UInt y = 0; y < uiH; ++y)
    {
        const Vok_UInt* puiSrc = (const Vok_UInt*)((const Vok_UByte*)pkBitmapPremul->GetData() +
                                                   (size_t)(uiSrcY + y) * pkBitmapPremul->GetPitch()) +
                                 uiSrcX;
        Vok_UInt* puiDst =
            (Vok_UInt*)((Vok_UByte*)pkDest->GetData() + (size_t)(iDstY + (Vok_Int)y) * pkDest->GetPitch()) + iDstX;
        for (Vok_UInt x = 0; x < uiW; ++x)
        {
            // Alpha is kept, and each colour channel is looked up in the row of its alpha:
            // 0x80404040 uses row 128, where 64 gives 127, so the result is 0x807F7F7F.
            const Vok_UInt uiP = puiSrc[x];
            const Vok_UByte* pubRow = m_ubaaDiv64kTable + (uiP >> 24) * 256;
            puiDst[x] = (uiP & 0xFF000000u) | ((Vok_UInt)pubRow[(uiP >> 16) & 0xFF] << 16) |
                        ((Vok_UInt)pubRow[(uiP >> 8) & 0xFF] << 8) | pubRow[uiP & 0xFF];
        }
    }
}

// Locks the active buffer and copies its properties, so the screen's own data pointer matches the
// locked memory. Gives nullptr when there is no active buffer.
void* Gorv_Screen::Lock()
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    if (pkActive == nullptr)
        return nullptr;
    pkActive->Lock();
    CopyBitmapProperties(pkActive);
    return pkActive->GetData();
}

void Gorv_Screen::Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->Unlock(uiX1, uiY1, uiX2, uiY2);
}

// This and the drawing members that follow pass their arguments unchanged to the active buffer,
// and do nothing when it is nullptr.
void Gorv_Screen::Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                       Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->Blit(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha, cColorKey);
}

void Gorv_Screen::BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                            Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                            Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->BlitAlpha(pkSource, pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, ulFlags, ubAlpha);
}

void Gorv_Screen::BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                            Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                            Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->BlitColor(pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, cCol, ulFlags, ubAlpha);
}

void Gorv_Screen::Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                             Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
                             Gorv_ColorARGB32 col2, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->Blit2Color(pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, iDstX, iDstY, cCol1, col2, ulFlags,
                             ubAlpha);
}

void Gorv_Screen::StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                              Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                              Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->StretchBlit(pkSource, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX,
                              iDstY, ulFlags, ubAlpha, cColorKey);
}

void Gorv_Screen::StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                   Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                   Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                   Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->StretchBlitAlpha(pkSource, pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth,
                                   uiDstHeight, iDstX, iDstY, ulFlags, ubAlpha);
}

void Gorv_Screen::StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                                   Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                                   Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->StretchBlitColor(pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight, iDstX,
                                   iDstY, cCol, ulFlags, ubAlpha);
}

void Gorv_Screen::StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                    Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                    Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,
                                    Vok_Flag ulFlags, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->StretchBlit2Color(pkAlpha, uiSrcWidth, uiSrcHeight, uiSrcX, uiSrcY, uiDstWidth, uiDstHeight,
                                    iDstX, iDstY, cCol1, cCol2, ulFlags, ubAlpha);
}

void Gorv_Screen::RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                          Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                          Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                          Vok_UByte ubAlpha, Gorv_Color cColorKey)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->RotBlit(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags, vStretchX,
                          vStretchY, vRotPosX, vRotPosY, ubAlpha, cColorKey);
}

void Gorv_Screen::RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                               Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                               Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                               Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->RotBlitAlpha(pkSource, pkAlpha, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, vAngle, ulFlags,
                               vStretchX, vStretchY, vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_Screen::RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                               Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                               Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->RotBlitColor(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, cCol, vAngle, ulFlags,
                               vStretchX, vStretchY, vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_Screen::RotBlit2Color(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                                Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,
                                Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                                Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->RotBlit2Color(pkSource, uiWidth, uiHeight, uiSrcX, uiSrcY, vDstX, vDstY, cCol1, cCol2, vAngle,
                                ulFlags, vStretchX, vStretchY, vRotPosX, vRotPosY, ubAlpha);
}

void Gorv_Screen::DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor,
                           Vok_Flag ulFlags, Vok_Value vStartWidth, Vok_Value vEndWidth)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawLine(kStart, kEnd, kColor, ulFlags, vStartWidth, vEndWidth);
}

void Gorv_Screen::DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor, Vok_Flag ulFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawPolygon(pkVertices, uiCount, kColor, ulFlags);
}

void Gorv_Screen::DrawPrimitive(Gorv_Primitive* pkPrimitive, Vok_Flag ulFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawPrimitive(pkPrimitive, ulFlags);
}

void Gorv_Screen::DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix2& kRotation,
                                const Gorv_Vector2& kTranslation, Vok_Flag ulFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawPrimitive(pkPrimitive, kRotation, kTranslation, ulFlags);
}

void Gorv_Screen::DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix3& kRotation,
                                const Gorv_Vector3& kTranslation, Vok_Flag ulFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawPrimitive(pkPrimitive, kRotation, kTranslation, ulFlags);
}

void Gorv_Screen::DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                          Vok_Flag uiFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DrawDot(vCenterX, vCenterY, vRadius, kColor, uiFlags);
}

void Gorv_Screen::Clear(Gorv_Color clColor)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->Clear(clColor);
}

void Gorv_Screen::FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                           Vok_Flag ulFlags)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->FillRect(uiWidth, uiHeight, iX1, iY1, clColor, ulFlags);
}

// The clip rectangle is set on the screen and on every existing buffer, so it still holds after a
// Flip.
void Gorv_Screen::SetCliprect(Vok_UInt ulMinX, Vok_UInt ulMinY, Vok_UInt ulMaxX, Vok_UInt ulMaxY)
{
    Gorv_Bitmap::SetCliprect(ulMinX, ulMinY, ulMaxX, ulMaxY);
    for (Vok_UInt i = 0; i < m_uiBufferCount; ++i)
    {
        if (m_apBuffer[i] != nullptr)
            m_apBuffer[i]->SetCliprect(ulMinX, ulMinY, ulMaxX, ulMaxY);
    }
}

// The entry is written into every buffer, while GetPalette reads it back from the active buffer
// alone.
void Gorv_Screen::SetPalette(Vok_UInt uiIndex, Vok_UInt uiColor)
{
    for (Vok_UInt i = 0; i < m_uiBufferCount; ++i)
    {
        if (m_apBuffer[i] != nullptr)
            m_apBuffer[i]->SetPalette(uiIndex, uiColor);
    }
}

Vok_UInt Gorv_Screen::GetPalette(Vok_UInt uiIndex)
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    return pkActive != nullptr ? pkActive->GetPalette(uiIndex) : 0;
}

// Without an active buffer the colour is 0, and ColorToRGB below returns false.
Gorv_Color Gorv_Screen::ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    return pkActive != nullptr ? pkActive->ColorFromRGB(ubR, ubG, ubB) : 0;
}

Gorv_Color Gorv_Screen::ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB)
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    return pkActive != nullptr ? pkActive->ColorFromARGB(ubA, ubR, ubG, ubB) : 0;
}

bool Gorv_Screen::ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB)
{
    Gorv_Bitmap* pkActive = GetActiveBitmap();
    return pkActive != nullptr ? pkActive->ColorToRGB(uiColor, rubR, rubG, rubB) : false;
}

// The view is set on the screen and on every existing buffer, as SetCliprect does.
void Gorv_Screen::SetView(Vok_Value vAspect, const Gorv_Vector2& kScale, const Gorv_Vector2& kOffset,
                          Vok_Value vNear, Vok_Value vFar, Vok_Value vFOV)
{
    Gorv_Bitmap::SetView(vAspect, kScale, kOffset, vNear, vFar, vFOV);
    for (Vok_UInt i = 0; i < m_uiBufferCount; ++i)
    {
        if (m_apBuffer[i] != nullptr)
            m_apBuffer[i]->SetView(vAspect, kScale, kOffset, vNear, vFar, vFOV);
    }
}

void Gorv_Screen::DebugText(const char* acText, Vok_UInt uiX, Vok_UInt uiY, Vok_UInt uiColor)
{
    if (Gorv_Bitmap* pkActive = GetActiveBitmap())
        pkActive->DebugText(acText, uiX, uiY, uiColor);
}

Gorv_Screen* Gorv_Screen::GetScreen()
{
    return this;
}

// The recalculation is applied to the screen's own matrix and then repeated on each existing
// buffer.
void Gorv_Screen::RecalculatePrescaleMatrix(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Value vNear, Vok_Value vFar,
                                            Vok_Value vFOVx, Vok_Value vFOVy)
{
    Gorv_Bitmap::RecalculatePrescaleMatrix(uiWidth, uiHeight, vNear, vFar, vFOVx, vFOVy);
    for (Vok_UInt i = 0; i < m_uiBufferCount; ++i)
    {
        if (m_apBuffer[i] != nullptr)
            m_apBuffer[i]->RecalculatePrescaleMatrix(uiWidth, uiHeight, vNear, vFar, vFOVx, vFOVy);
    }
}
