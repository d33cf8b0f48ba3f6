/*
 * Gives a GUI bitmap plane a screen texture and a four-corner primitive, and draws it through the
 * Gorv graphics wrapper. The constructor makes the texture with power-of-two sides and turns the
 * plane's UV corners into a texture origin plus U and V axes, which are recomputed on each UV or
 * size change. Drawing into the plane runs between DrawToBitmap, which locks the texture and makes
 * it the render target, and FinishDrawToBitmap, which unlocks it; Clear and GetData leave such a
 * lock in place. DoDraw blits unscaled, unrotated planes and otherwise draws the textured quad in
 * 3D.
 */
#include "GUIBitmapPlane_Gorv.h"

#include <cstring>

#include "GUIComponentManager.h"
#include "GUIObject.h"
#include "GfxWrapGorv.h"
#include "GfxWrapGorvSupport.h"
#include "Gorv_Matrix3.h"
#include "Gorv_Primitive.h"
#include "Gorv_Screen.h"
#include "Gorv_Texture.h"

using GfxWrapGorvSupport::TruncToInt;

namespace
{
// Degrees to radians, for the Euler angles handed to the rotation matrix.
const float cvDegToRad = 0.017453292f;

// The largest side of a plane's texture.
const Vok_Int ciMaxTextureSide = 65536;

// The smallest power of two at least n (n from 1 to 2^16).
Vok_UInt NextPowerOfTwo(Vok_UInt n)
{
    // Subtracting one keeps an exact power unchanged: 512 becomes 511, which the shifts leave as
    // 511, so 512 is returned. 600 becomes 599, the shifts fill every bit below its top bit to
    // give 1023, and 1024 is returned.
    n = n - 1;
    n |= n >> 16;
    n |= n >> 8;
    n |= n >> 4;
    n |= n >> 2;
    n |= n >> 1;
    return n + 1;
}

Vok_UInt Smaller(Vok_UInt a, Vok_UInt b)
{
    return (a < b) ? a : b;
}
} // namespace

// Returns null when no graphics wrapper is registered or when the registered one is not a
// CGfxWrapGorv.
CGfxWrapGorv* CGUIBitmapPlane_Gorv::Wrapper()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!rkManager.HasGfxWrap())
    {
        return nullptr;
    }
    return dynamic_cast<CGfxWrapGorv*>(&rkManager.GetGfxWrap());
}

CGUIBitmapPlane_Gorv::CGUIBitmapPlane_Gorv(GUIBitmapPlaneID_t uiNewBitmapID, const CGUIObject& rkParentObject,
                                           float vWidth, float vHeight)
    : CGUIBitmapPlane(uiNewBitmapID, rkParentObject, vWidth, vHeight), m_pkTexture(nullptr), m_pkPrimitive(nullptr),
      m_v3TexStart(), m_v3U(), m_v3V(), m_ubAlpha(255)
{
    // CreateTexture sets the used fractions m_vTexUsedU and m_vTexUsedV that each UV setter's
    // recomputation divides by, so it runs before the setters.
    CreateTexture();
    // Defaults map the used part of the texture upright: top-left (0,0), bottom-left (0,1),
    // bottom-right (1,1), top-right (1,0).
    SetTopLeftU(0.0f);
    SetTopLeftV(0.0f);
    SetBottomLeftU(0.0f);
    SetBottomLeftV(1.0f);
    SetBottomRightU(1.0f);
    SetBottomRightV(1.0f);
    SetTopRightU(1.0f);
    SetTopRightV(0.0f);
    CGfxWrapGorv* pkWrap = Wrapper();
    if ((pkWrap != nullptr) && (pkWrap->GetScreen() != nullptr))
    {
        // Without a screen the primitive stays null; UpdateVertices then does nothing and DoDraw
        // returns false.
        m_pkPrimitive = pkWrap->GetScreen()->CreatePrimitive(Gorv_Primitive::CLF_XYZ, 4, 0);
    }
    UpdateVertices();
    UpdateUVValues();
}

CGUIBitmapPlane_Gorv::~CGUIBitmapPlane_Gorv()
{
    // The texture is owned and deleted here, while the primitive is given back through Release.
    delete m_pkTexture;
    m_pkTexture = nullptr;
    if (m_pkPrimitive != nullptr)
    {
        m_pkPrimitive->Release();
        m_pkPrimitive = nullptr;
    }
}

void CGUIBitmapPlane_Gorv::CreateTexture()
{
    CGfxWrapGorv* pkWrap = Wrapper();
    Gorv_Screen* pkScreen = (pkWrap != nullptr) ? pkWrap->GetScreen() : nullptr;
    if (pkScreen == nullptr)
    {
        return;
    }
    const Vok_UInt uiFormat = pkScreen->GetType();
    m_eFormat = pkWrap->GetScreenFormat();
    // Bytes per pixel follow the screen's bitmap type; other types leave m_ubBPP unchanged.
    switch (uiFormat)
    {
    case Gorv::BM_RGB32:
    case Gorv::BM_ARGB32:
        m_ubBPP = 4;
        break;
    case Gorv::BM_RGB565:
    case Gorv::BM_RGB555:
        m_ubBPP = 2;
        break;
    case Gorv::BM_ALPHA8:
    case Gorv::BM_ALPHA5_2:
        m_ubBPP = 1;
        break;
    default:
        break;
    }
    // A plane without pixels (or beyond any texture) gets no texture.
    const Vok_Int iWidth = TruncToInt(m_vWidth);
    const Vok_Int iHeight = TruncToInt(m_vHeight);
    if ((iWidth < 1) || (iHeight < 1) || (iWidth > ciMaxTextureSide) || (iHeight > ciMaxTextureSide))
    {
        return;
    }
    // Each side is rounded up to a power of two: a 300 by 200 plane gets a 512 by 256 texture, of
    // which only the top-left 300 by 200 pixels belong to the plane.
    Gorv_Texture* pkTexture = pkScreen->CreateTexture(uiFormat, NextPowerOfTwo(static_cast<Vok_UInt>(iWidth)),
                                                      NextPowerOfTwo(static_cast<Vok_UInt>(iHeight)), 0);
    if (pkTexture == nullptr)
    {
        return;
    }
    SetTexture(pkTexture);
    Gorv_Bitmap* pkLevel = m_pkTexture->GetBitmap(0);
    if (pkLevel != nullptr)
    {
        if (pkLevel->GetWidth() != 0)
        {
            // The share of the texture the plane covers, e.g. 300 / 512 = 0.586 across and 200 /
            // 256 = 0.781 down.
            m_vTexUsedU = m_vWidth / static_cast<float>(pkLevel->GetWidth());
        }
        if (pkLevel->GetHeight() != 0)
        {
            m_vTexUsedV = m_vHeight / static_cast<float>(pkLevel->GetHeight());
        }
    }
}

void CGUIBitmapPlane_Gorv::SetTexture(Gorv_Texture* pNewTexture)
{
    // Passing the current texture again keeps it, while a different one deletes the old, so the
    // plane owns whatever it is given.
    if ((m_pkTexture != nullptr) && (m_pkTexture != pNewTexture))
    {
        delete m_pkTexture;
    }
    m_pkTexture = pNewTexture;
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::UpdateVertices()
{
    if (m_pkPrimitive == nullptr)
    {
        return;
    }
    // The quad is centred on the origin: a 300 by 200 plane gets corners (-150,-100), (-150,100),
    // (150,100), (150,-100), each written at the buffer's pitch.
    Vok_UByte* pubCoords = m_pkPrimitive->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_WRITEONLY);
    if (pubCoords != nullptr)
    {
        const Vok_UInt uiPitch = m_pkPrimitive->GetPitch(Gorv_Primitive::BT_COORD);
        const float w = m_vWidth * 0.5f;
        const float h = m_vHeight * 0.5f;
        const Gorv_Coord3D akCorners[4] = {{-w, -h, 0.0f}, {-w, h, 0.0f}, {w, h, 0.0f}, {w, -h, 0.0f}};
        for (Vok_UInt i = 0; i < 4; ++i)
        {
            std::memcpy(pubCoords + i * uiPitch, &akCorners[i], sizeof(Gorv_Coord3D));
        }
    }
    m_pkPrimitive->Unlock(Gorv_Primitive::BT_COORD);
}

// Only the top-left and top-right U and the top-left and bottom-left V enter the mapping.
void CGUIBitmapPlane_Gorv::UpdateUVValues()
{
    const float vTLU = GetTopLeftU();
    const float vTRU = GetTopRightU();
    const float vTLV = GetTopLeftV();
    const float vBLV = GetBottomLeftV();
    const float vDU = vTRU - vTLU;
    const float vDV = vBLV - vTLV;
    // A zero used fraction or a zero U or V span would divide by zero, so the previous vectors are
    // kept.
    if ((m_vTexUsedU == 0.0f) || (m_vTexUsedV == 0.0f) || (vDU == 0.0f) || (vDV == 0.0f))
    {
        return;
    }
    const float W = m_vWidth;
    const float H = m_vHeight;
    // With default UVs on a 300 by 200 plane in a 512 by 256 texture, U is 300 / 0.586 / 1 = 512
    // and V is 200 / 0.781 / 1 = 256, so the axes span the whole texture.
    m_v3U = Gorv_Vector3(W / m_vTexUsedU / vDU, 0.0f, 0.0f);
    m_v3V = Gorv_Vector3(0.0f, H / m_vTexUsedV / vDV, 0.0f);
    const float vSX = W / vDU;
    const float vSY = H / vDV;
    // Unflipped, the origin sits at the left edge: -150 - 300 * 0 = -150. With top-left U 1 and
    // top-right U 0, the U span is -1 and vSX is -300, so the origin becomes 300 + 300 * 0 - 150 =
    // 150, at the right edge.
    const float vX = (vTLU <= vTRU) ? (-W / 2.0f - vSX * vTLU) : (W - vSX * vTRU - W / 2.0f);
    const float vY = (vTLV <= vBLV) ? (-H / 2.0f - vSY * vTLV) : (H - vSY * vBLV - H / 2.0f);
    m_v3TexStart = Gorv_Vector3(vX, vY, 0.0f);
}

void CGUIBitmapPlane_Gorv::SetTopLeftU(float vU)
{
    // Each UV setter stores its value in the base and recomputes the mapping at once, so the
    // vectors never lag the coordinates.
    CGUIBitmapPlane::SetTopLeftU(vU);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetTopLeftV(float vV)
{
    CGUIBitmapPlane::SetTopLeftV(vV);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetBottomLeftU(float vU)
{
    CGUIBitmapPlane::SetBottomLeftU(vU);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetBottomLeftV(float vV)
{
    CGUIBitmapPlane::SetBottomLeftV(vV);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetBottomRightU(float vU)
{
    CGUIBitmapPlane::SetBottomRightU(vU);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetBottomRightV(float vV)
{
    CGUIBitmapPlane::SetBottomRightV(vV);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetTopRightU(float vU)
{
    CGUIBitmapPlane::SetTopRightU(vU);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetTopRightV(float vV)
{
    CGUIBitmapPlane::SetTopRightV(vV);
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetWidth(float vWidth, bool bExpandCentered)
{
    // A new size moves the quad's corners and the mapping, but the texture keeps its original
    // size; GetData and the blit clip to it.
    CGUIBitmapPlane::SetWidth(vWidth, bExpandCentered);
    UpdateVertices();
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetHeight(float vHeight, bool bExpandCentered)
{
    CGUIBitmapPlane::SetHeight(vHeight, bExpandCentered);
    UpdateVertices();
    UpdateUVValues();
}

void CGUIBitmapPlane_Gorv::SetAlphaValues(unsigned char ubTopLeft, unsigned char /*ubBottomLeft*/,
                                          unsigned char /*ubBottomRight*/, unsigned char /*ubTopRight*/)
{
    // Only the top-left alpha is kept, and the whole plane is drawn with that single value.
    m_ubAlpha = ubTopLeft;
}

void CGUIBitmapPlane_Gorv::Clear(unsigned char ubRed, unsigned char ubGreen, unsigned char ubBlue,
                                 unsigned char ubAlpha)
{
    if (m_pkTexture == nullptr)
    {
        return;
    }
    // While the plane is being drawn into, the drawing holds the texture's
    // lock: the surface it draws on is cleared, and the lock stays the
    // drawing's to give back.
    Gorv_Bitmap* pkLevel = m_pkTexture->Lock(0, true);
    // Records whether this call took the lock, so only a lock taken here is released; a failed
    // Lock on an unlocked texture clears nothing.
    const bool bOwnLock = (pkLevel != nullptr);
    if (!bOwnLock && m_pkTexture->IsLocked())
    {
        pkLevel = m_pkTexture->GetBitmap(0);
    }
    if (pkLevel != nullptr)
    {
        pkLevel->Clear(pkLevel->ColorFromARGB(ubAlpha, ubRed, ubGreen, ubBlue));
    }
    if (bOwnLock)
    {
        m_pkTexture->Unlock(0, 0, 0, 0);
    }
}

// Without a texture this reports success with nothing to draw into; a failed lock reports failure.
bool CGUIBitmapPlane_Gorv::DrawToBitmap()
{
    if (m_pkTexture == nullptr)
    {
        return true;
    }
    Gorv_Bitmap* pkLevel = m_pkTexture->Lock(0, true);
    if (pkLevel == nullptr)
    {
        return false;
    }
    if (CGfxWrapGorv* pkWrap = Wrapper())
    {
        pkWrap->SetRenderBitmap(pkLevel);
    }
    if (m_rkParentObject.GetHeight() != 0.0f)
    {
        // The aspect is the parent's width over height; a zero height skips the view rather than
        // divide by zero.
        pkLevel->SetView(m_rkParentObject.GetWidth() / m_rkParentObject.GetHeight(), Gorv_Vector2(1.0f, 1.0f),
                         Gorv_Vector2(0.0f, 0.0f), ms_vNear, ms_vFar, m_vFOV);
    }
    return true;
}

bool CGUIBitmapPlane_Gorv::FinishDrawToBitmap()
{
    if (m_pkTexture == nullptr)
    {
        // Without a texture there is no lock to give back, so this reports failure.
        return false;
    }
    m_pkTexture->Unlock(0, 0, 0, 0);
    return true;
}

void CGUIBitmapPlane_Gorv::GetData(Vok_TArray<unsigned char>* pkData)
{
    Gorv_Bitmap* pkLevel = (m_pkTexture != nullptr) ? m_pkTexture->GetBitmap(0) : nullptr;
    if ((pkLevel == nullptr) || (pkData == nullptr))
    {
        return;
    }
    const Vok_Int iWidth = TruncToInt(m_vWidth);
    const Vok_Int iHeight = TruncToInt(m_vHeight);
    if ((iWidth < 1) || (iHeight < 1) || (m_ubBPP == 0))
    {
        return;
    }
    // The rows of the plane as the caller lays them out, copied only as far as
    // the texture and the caller's array reach (a plane can grow after its
    // texture was made).
    const size_t uiRowBytes = static_cast<size_t>(iWidth) * m_ubBPP;
    // The caller's rows are laid out at the plane's width, e.g. 300 pixels at 4 bytes is 1200
    // bytes, while each row copies min(300, texture width) pixels read at the texture's pitch.
    const size_t uiCopyBytes = static_cast<size_t>(Smaller(static_cast<Vok_UInt>(iWidth), pkLevel->GetWidth())) * m_ubBPP;
    const Vok_UInt uiRows = Smaller(static_cast<Vok_UInt>(iHeight), pkLevel->GetHeight());
    const size_t uiQuantity = pkData->GetQuantity();
    // While the plane is drawn into, its texture is locked already.
    const bool bWasLocked = pkLevel->IsLocked();
    // Only a lock taken here is released, leaving a drawing's lock in place.
    if (!bWasLocked)
    {
        pkLevel->Lock();
    }
    const Vok_UByte* pubSource = static_cast<const Vok_UByte*>(pkLevel->GetData());
    for (Vok_UInt y = 0; (pubSource != nullptr) && (y < uiRows); ++y)
    {
        const size_t uiStart = y * uiRowBytes;
        // A row that would pass the end of the caller's array stops the copy, so a short array
        // receives only the rows that fit whole.
        if (uiStart + uiCopyBytes > uiQuantity)
        {
            break;
        }
        std::memcpy(pkData->GetArray() + uiStart, pubSource + static_cast<size_t>(y) * pkLevel->GetPitch(),
                    uiCopyBytes);
    }
    if (!bWasLocked)
    {
        pkLevel->Unlock(0, 0, 0, 0);
    }
}

bool CGUIBitmapPlane_Gorv::DoDraw()
{
    CGfxWrapGorv* pkWrap = Wrapper();
    // Zero virtual-screen sides or initial sizes would divide by zero below, and with an empty
    // clip nothing can show.
    if ((pkWrap == nullptr) || (pkWrap->GetVirtualScreenHeight() == 0) || (pkWrap->GetVirtualScreenWidth() == 0) ||
        (m_vGUIObjectInitWidth == 0.0f) || (m_vGUIObjectInitHeight == 0.0f) || pkWrap->IsClipEmpty())
    {
        return false;
    }
    Gorv_Screen* pkScreen = pkWrap->GetScreen();
    Gorv_Bitmap* pkTarget = pkWrap->GetRenderBitmap();
    if ((pkScreen == nullptr) || (pkTarget == nullptr))
    {
        return false;
    }
    // The textured path changes the target's view; these values restore it afterwards.
    const Vok_Value vSavedAspect = pkTarget->GetAspect();
    const Gorv_Vector2 kSavedScale = pkTarget->GetViewScaling();
    const Gorv_Vector2 kSavedOffset = pkTarget->GetViewOffset();
    const Vok_Value vSavedNear = pkTarget->GetViewNear();
    const Vok_Value vSavedFar = pkTarget->GetViewFar();
    const Vok_Value vSavedFOV = pkTarget->GetViewFOV();

    const float vAspect =
        static_cast<float>(pkWrap->GetVirtualScreenWidth()) / static_cast<float>(pkWrap->GetVirtualScreenHeight());
    const Gorv_Vector2 kOffset(GetCenterOfProjectionAbsX(), GetCenterOfProjectionAbsY());
    Gorv_Vector2 kScale(1.0f, 1.0f);
    // With auto-scaling the scale is the parent's current size over its initial size: a parent
    // grown from 200 to 300 wide draws at 1.5 across.
    if (m_bAutoScale)
    {
        kScale = Gorv_Vector2(m_rkParentObject.GetWidth() / m_vGUIObjectInitWidth,
                              m_rkParentObject.GetHeight() / m_vGUIObjectInitHeight);
    }

    // Unscaled and unrotated, the plane is copied pixel for pixel with a blit instead of drawn as
    // a textured quad.
    if ((kScale.x == 1.0f) && (kScale.y == 1.0f) && (m_vXAngle == 0.0f) && (m_vYAngle == 0.0f) &&
        (m_vZAngle == 0.0f))
    {
        if (m_pkPrimitive == nullptr)
        {
            return false;
        }
        Vok_UByte* pubCoords = m_pkPrimitive->Lock(Gorv_Primitive::BT_COORD, Gorv_Primitive::LF_READONLY);
        Gorv_Bitmap* pkLevel = (m_pkTexture != nullptr) ? m_pkTexture->GetBitmap(0) : nullptr;
        if ((pubCoords != nullptr) && (pkLevel != nullptr))
        {
            Gorv_Coord3D kFirst;
            std::memcpy(&kFirst, pubCoords, sizeof(kFirst));
            // The source corner is the texture origin's offset from the quad's first corner: with
            // default UVs both are (-150,-100) for a 300 by 200 plane, so the blit starts at texel
            // (0,0).
            const Vok_Int iSrcX = TruncToInt(m_v3TexStart.x - kFirst.x);
            const Vok_Int iSrcY = TruncToInt(m_v3TexStart.y - kFirst.y);
            const Vok_Int iDstX = TruncToInt(m_rkParentObject.GetAbsXPos());
            const Vok_Int iDstY = TruncToInt(m_rkParentObject.GetAbsYPos());
            // Only the plane's own pixels: the rest of the power-of-two
            // texture was never drawn.
            const Vok_Int iWidth = TruncToInt(m_vWidth);
            const Vok_Int iHeight = TruncToInt(m_vHeight);
            const Vok_UInt uiWidth = (iWidth > 0) ? Smaller(static_cast<Vok_UInt>(iWidth), pkLevel->GetWidth()) : 0;
            const Vok_UInt uiHeight =
                (iHeight > 0) ? Smaller(static_cast<Vok_UInt>(iHeight), pkLevel->GetHeight()) : 0;
            const Vok_UInt uiSourceType = pkLevel->GetType();
            const Vok_UInt uiTargetType = pkTarget->GetType();
            // A source with alpha onto a target without alpha goes through BlitAlpha; every other
            // pair uses a plain Blit, both with the plane's single alpha value.
            const bool bSourceAlpha = (uiSourceType == Gorv::BM_RGB32RLE8) || (uiSourceType == Gorv::BM_RGB32RLE16) ||
                                      (uiSourceType == Gorv::BM_ARGB32);
            const bool bTargetAlpha = (uiTargetType == Gorv::BM_RGB32RLE8) || (uiTargetType == Gorv::BM_RGB32RLE16) ||
                                      (uiTargetType == Gorv::BM_ARGB32);
            // A negative source corner, as from flipped UVs, skips the copy but the draw still
            // returns true.
            if ((uiWidth > 0) && (uiHeight > 0) && (iSrcX >= 0) && (iSrcY >= 0))
            {
                if (bSourceAlpha && !bTargetAlpha)
                {
                    pkTarget->BlitAlpha(pkLevel, pkLevel, uiWidth, uiHeight, static_cast<Vok_UInt>(iSrcX),
                                        static_cast<Vok_UInt>(iSrcY), iDstX, iDstY, 0, m_ubAlpha);
                }
                else
                {
                    pkTarget->Blit(pkLevel, uiWidth, uiHeight, static_cast<Vok_UInt>(iSrcX),
                                   static_cast<Vok_UInt>(iSrcY), iDstX, iDstY, 0, m_ubAlpha, 0);
                }
            }
        }
        m_pkPrimitive->Unlock(Gorv_Primitive::BT_COORD);
        return true;
    }

    if ((m_pkTexture == nullptr) || (m_pkPrimitive == nullptr))
    {
        return false;
    }
    // Plane texture mapping lays the texture onto the quad through an origin and U and V axes,
    // rotated with the plane and moved to its position.
    Gorv_RenderState& rkState = pkScreen->RenderState;
    rkState.Set(Gorv_RenderState::TEXTUREENABLE, true);
    rkState.Set(Gorv_RenderState::TEXTURE, static_cast<void*>(m_pkTexture));
    rkState.Set(Gorv_RenderState::TEXTUREMODE, static_cast<Vok_UInt>(Gorv_RenderState::TM_PLANE3D));
    rkState.Set(Gorv_RenderState::ALPHAENABLE, true);
    rkState.Set(Gorv_RenderState::ALPHA, static_cast<Vok_UInt>(m_ubAlpha));
    pkTarget->SetView(vAspect, kScale, kOffset, ms_vNear, ms_vFar, m_vFOV);

    const Gorv_Vector3 kPos(m_vXPos, m_vYPos, m_vZPos);
    Gorv_Matrix3 kRotation;
    kRotation.FromEulerAnglesXYZ(m_vXAngle * cvDegToRad, m_vYAngle * cvDegToRad, m_vZAngle * cvDegToRad);
    const Gorv_Vector3 kOrigin = kRotation * m_v3TexStart + kPos;
    rkState.Set(Gorv_RenderState::TEXORIGINX, kOrigin.x - 1.0f);
    rkState.Set(Gorv_RenderState::TEXORIGINY, kOrigin.y - 1.0f);
    rkState.Set(Gorv_RenderState::TEXORIGINZ, kOrigin.z);
    const Gorv_Vector3 kU = kRotation * m_v3U;
    rkState.Set(Gorv_RenderState::TEXUAXISX, kU.x + 1.0f);
    rkState.Set(Gorv_RenderState::TEXUAXISY, kU.y);
    rkState.Set(Gorv_RenderState::TEXUAXISZ, kU.z);
    const Gorv_Vector3 kV = kRotation * m_v3V;
    rkState.Set(Gorv_RenderState::TEXVAXISX, kV.x);
    rkState.Set(Gorv_RenderState::TEXVAXISY, kV.y + 1.0f);
    rkState.Set(Gorv_RenderState::TEXVAXISZ, kV.z);
    pkTarget->DrawPrimitive(m_pkPrimitive, kRotation, kPos, Gorv_Bitmap::PRIM_FILLED);
    // Texturing is switched off and the saved view restored, so later draws on the same target
    // start from their previous state.
    rkState.Set(Gorv_RenderState::TEXTUREENABLE, false);
    pkTarget->SetView(vSavedAspect, kSavedScale, kSavedOffset, vSavedNear, vSavedFar, vSavedFOV);
    return true;
}
