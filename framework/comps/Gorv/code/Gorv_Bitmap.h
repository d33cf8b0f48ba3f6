// The abstract drawing surface of the raster engine.
//
// Where the operations of the surfaces live:
//   Gorv_Bitmap.cpp            base defaults, clip helpers, view, projection,
//                              debug text (Gorv_DebugFont.cpp: the debug font)
//   Gorv_RenderState.cpp       the render states of a screen
//   Gorv_Screen.cpp            the screen: buffers, flip, forwarding, factory
//   Gorv_SurfaceOps.h          what every format shares but for its access
//                              class: colour to channels, Clear by rows, and
//                              FillRect after the lock check (clip, path choice)
//   Gorv_BitmapRGB565.cpp      RGB565: construction, Lock/Unlock, colours, Clear,
//                              FillRect (lock check), debug glyphs,
//                              line/polygon/dot entries, and the entries of the
//                              blits, stretches and rotations
//   Gorv_BitmapRGB32.cpp       RGB32 surface (as the RGB565 file)
//   Gorv_BitmapARGB32.cpp      ARGB32 surface (as the RGB565 file, plus the
//                              opacity scan at Unlock)
//   Gorv_BitmapARGB4444.cpp    ARGB4444 surface (as the ARGB32 file)
//   Gorv_BitmapA8.cpp          A8 surface (as the RGB565 file)
//   Gorv_BlitTable.h/.cpp      the dispatch tables of the blits, stretches and
//                              rotations: the job, the checks, the row lookup
//   Gorv_BlitRows.cpp          the tables of Blit, BlitAlpha, BlitColor and
//                              Blit2Color; Gorv_StretchRows.cpp and
//                              Gorv_RotRows.cpp those of the stretches and
//                              rotations
//   Gorv_Blit.h, Gorv_AlphaBlit.h  the unscaled blit families, Fill_Color and
//                              GorvBlit_MixLinear used by every FillRect's
//                              portable path
//   Gorv_StretchBlit.h/.cpp    stretch set-up and the stretch families
//   Gorv_RotBlit.h/.cpp        rotation set-up, row walk and the rotated families
//   Gorv_BitmapRGB32RLE.h/.cpp the read-only run-length surfaces (RLE8, RLE16)
//   Gorv_NEON/                 inner loops and their pointer table, used by the
//                              table rows and FillRects when OPTIMIZED_BLIT is
//                              OB_NEON
//   Gorv_Pixel*_Access.h       the pixel access class of each format;
//                              Gorv_PixelMath.h their shared channel arithmetic
//   Gorv_Bitmap*_Poly.cpp      each format's RenderPrimitivePoly: the polygon
//                              family (Gorv_Polydraw.h, Gorv_PolydrawTex.h,
//                              Gorv_PolyScan.h) over its access class
//   Gorv_PrimitiveRender.cpp  DrawPrimitive (points, lines, filled shapes, 2D
//                              and 3D) and the outline builder Gorv_Grobi
// Where a surface has no renderer for an operation (lines and dots so far), the
// base defaults draw nothing, and the pure entries of the surfaces report that
// they are not supported and draw nothing.
//
// Families read the fields through the accessors (GetData, GetPitch, the clip
// getters) or as derived classes.
#ifndef GORV_BITMAP_H
#define GORV_BITMAP_H

#include "Gorv_Config.h"
#include "Gorv_Matrix2.h"
#include "Gorv_Matrix3.h"
#include "Gorv_RenderState.h"
#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"
#include "Vok_Types.h"

class Gorv_Screen;
class Gorv_Primitive;
template <class ACCESS>
struct Gorv_SurfaceOps;

// A colour in the destination surface's own encoding (RGB565: the pixel in the
// low 16 bits).
typedef Vok_UInt Gorv_Color;
// A colour as 0xAARRGGBB.
typedef Vok_UInt Gorv_ColorARGB32;

class Gorv_Bitmap
{
public:
    enum DrawBlit_Flags
    {
        BLIT_COLORKEY = 0x1,
        BLIT_BILINEAR = 0x40000,
        BLIT_NOCLIP = 0x100000,
        BLIT_ASPECT = 0x200000,
        BLIT_COPY_ONLY_ALPHA = 0x200000
    };

    enum DrawLine_Flags
    {
        LINE_NONE = 0,
        LINE_ROUND_START = 0x1,
        LINE_ROUND_END = 0x2,
        LINE_ANTIALIAS = 0x10000,
        LINE_HQAA = 0x20000,
        LINE_NOCLIP = 0x100000,
        LINE_WIDE_S = 0x1000000,
        LINE_WIDE_T = 0x2000000,
        LINE_WIDE = 0x3000000,
        LINE_WIDE_2 = 0x4000000,
        LINE_PATTERN = 0x8000000,
        LINE_ADVANCEPATTERN = 0x10000000
    };

    enum DrawPolygon_Flags
    {
        POLY_NONE = 0,
        POLY_USE_RENDERSTATE = 0x1,
        POLY_EXTRUDE = 0x80,
        POLY_HINT_CW = 0x100,
        POLY_HINT_CCW = 0x200,
        POLY_ANTIALIAS = 0x10000,
        POLY_HQAA = 0x20000,
        POLY_NOCLIP = 0x100000
    };

    enum DrawPrimitive_Flags
    {
        PRIM_POINTS = 0x1,
        PRIM_LINES = 0x2,
        PRIM_FILLED = 0x4,
        PRIM_CLOSED = 0x8,
        PRIM_ROUND_CONNECT = 0x10,
        PRIM_INDEX = 0x20,
        PRIM_INDEXCOLOR = 0x40,
        PRIM_FILLEDEXTRUDE = 0x80,
        PRIM_HINT_CW = 0x100,
        PRIM_HINT_CCW = 0x200,
        PRIM_RHWPRESENT = 0x400,
        PRIM_ROUND_START = 0x800,
        PRIM_ROUND_END = 0x1000,
        PRIM_ROUND = 0x1810,
        PRIM_ANTIALIAS = 0x10000,
        PRIM_HQAA = 0x20000,
        PRIM_NOCLIP = 0x100000,
        PRIM_NOCULLING = 0x400000,
        PRIM_3DWIDTH = 0x800000,
        PRIM_ADVANCEPATTERN = 0x10000000
    };

    // Where DrawPrimitive's worker takes the vertices from.
    enum PRIM_FGDC_FLAGS
    {
        PFI_USE_2D_COORD = 1,
        PFI_USE_2D_TRANS = 2,
        PFI_USE_3D_COORD = 4,
        PFI_USE_3D_TRANS = 8,
        PFI_ORTHO = 0x100,
        PFI_TRANSFORM_3D = 0x200,
        PFI_TRANSFORM_2D = 0x400
    };

    // Drawing modes of DrawPrimitive: an index layout plus a kind.
    enum
    {
        LINELIST = 1,
        TRILIST = 2,
        STRIPE = 3,
        FAN = 4,
        LINE = 16,
        POLY = 32,
        CLOSED = 64,
        POINTS = 128,
        LINE_LINELIST = 17,
        LINE_TRILIST = 18,
        LINE_STRIPE = 19,
        LINE_FAN = 20,
        POLY_TRILIST = 34,
        POLY_STRIPE = 35,
        POLY_FAN = 36,
        LINE_CLOSED = 80
    };

    enum DrawDot_Flags
    {
        DOT_NONE = 0,
        DOT_ANTIALIAS = 0x10000,
        DOT_HQAA = 0x20000,
        DOT_NOCLIP = 0x100000
    };

    // Destroys the surface through its virtual destructor.
    virtual void Release();
    // Marks the surface locked and returns its first pixel.
    virtual void* Lock() = 0;
    virtual void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) = 0;

    virtual void Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,
                      Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey);
    virtual void BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                           Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                           Vok_UByte ubAlpha);
    virtual void BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                           Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags,
                           Vok_UByte ubAlpha);
    virtual void Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                            Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1,
                            Gorv_ColorARGB32 col2, Vok_Flag ulFlags, Vok_UByte ubAlpha);
    virtual void StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                             Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                             Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey);
    virtual void StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth,
                                  Vok_UInt uiSrcHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth,
                                  Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,
                                  Vok_UByte ubAlpha);
    virtual void StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,
                                  Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,
                                  Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha);
    virtual void StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,
                                   Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,
                                   Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2,
                                   Vok_Flag ulFlags, Vok_UByte ubAlpha);
    virtual void RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                         Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags,
                         Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY,
                         Vok_UByte ubAlpha, Gorv_Color cColorKey);
    virtual void RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,
                              Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,
                              Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,
                              Vok_Value vRotPosY, Vok_UByte ubAlpha);
    virtual void RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                              Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol,
                              Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY,
                              Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha);
    virtual void RotBlit2Color(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,
                               Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,
                               Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,
                               Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha);
    virtual void DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor, Vok_Flag ulFlags,
                          Vok_Value vStartWidth, Vok_Value vEndWidth) = 0;
    virtual void DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor,
                             Vok_Flag ulFlags) = 0;
    virtual void DrawPrimitive(Gorv_Primitive* pkPrimitive, Vok_Flag ulFlags);
    virtual void DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix2& kRotation,
                               const Gorv_Vector2& kTranslation, Vok_Flag ulFlags);
    virtual void DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix3& kRotation,
                               const Gorv_Vector3& kTranslation, Vok_Flag ulFlags);
    virtual void DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor,
                         Vok_Flag uiFlags);
    // Every pixel to clColor (the surface's encoding), ignoring the clip rectangle.
    virtual void Clear(Gorv_Color clColor) = 0;
    // Rectangle fill with an ARGB32 colour, blended by its alpha.
    virtual void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                          Vok_Flag ulFlags) = 0;
    // Inclusive clip rectangle, clamped to the surface.
    virtual void SetCliprect(Vok_UInt ulMinX, Vok_UInt ulMinY, Vok_UInt ulMaxX, Vok_UInt ulMaxY);
    virtual void SetPalette(Vok_UInt uiIndex, Vok_UInt uiColor);
    virtual Vok_UInt GetPalette(Vok_UInt uiIndex);
    virtual Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB);
    virtual Gorv_Color ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB);
    virtual Gorv_Color PremulColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB);
    virtual bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB);
    virtual bool HasAlpha();
    virtual void SetView(Vok_Value vAspect, const Gorv_Vector2& kScale, const Gorv_Vector2& kOffset,
                         Vok_Value vNear, Vok_Value vFar, Vok_Value vFOV);
    // Text in the debug font; uiColor is 0x00RRGGBB.
    virtual void DebugText(const char* acText, Vok_UInt uiX, Vok_UInt uiY, Vok_UInt uiColor);
    virtual void DebugTextMeasure(const char* acText, Vok_UInt uiX, Vok_UInt uiY, Vok_UInt& ruiWidth,
                                  Vok_UInt& ruiHeight);
    virtual Gorv_Screen* GetScreen();
    virtual void RecalculatePrescaleMatrix(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Value vNear, Vok_Value vFar,
                                           Vok_Value vFOVx, Vok_Value vFOVy);
    virtual ~Gorv_Bitmap();

    // Trims a fill rectangle to the clip rectangle; false when nothing is left.
    bool ClipFillrect(Vok_UInt& uiWidth, Vok_UInt& uiHeight, Vok_Int& iDstX, Vok_Int& iDstY);
    // Trims a blit (source rectangle and destination point) to the source and to
    // this surface's clip rectangle; false when nothing is left.
    bool ClipBlitrect(Gorv_Bitmap* pkSource, Vok_UInt& uiWidth, Vok_UInt& uiHeight, Vok_UInt& uiSrcX,
                      Vok_UInt& uiSrcY, Vok_Int& iDstX, Vok_Int& iDstY);
    // Projects a view-space point; false outside the near and far planes.
    bool ProjectPoint(const Gorv_Vector3& kPos3d, Gorv_Vector2& rkPos2d, Vok_Value* vRHW);
    // A render state of the surface's screen (the surface must have a screen).
    Vok_MixedType& GetState(Vok_UInt uiState);

    Vok_UInt GetWidth() const { return m_uiWidth; }
    Vok_UInt GetHeight() const { return m_uiHeight; }
    Vok_UInt GetType() const { return m_uiType; }
    Vok_UByte GetBufferType() const { return m_ubBBT; }
    Vok_UInt GetPitch() const { return m_uiPitch; }
    void* GetData() const { return m_pkData; }
    bool IsLocked() const { return m_bLocked; }
    Vok_UInt GetClipMinX() const { return m_uiClipMinX; }
    Vok_UInt GetClipMinY() const { return m_uiClipMinY; }
    Vok_UInt GetClipMaxX() const { return m_uiClipMaxX; }
    Vok_UInt GetClipMaxY() const { return m_uiClipMaxY; }
    Vok_Value GetAspect() const { return m_vAspect; }
    Vok_Value GetViewNear() const { return m_vNear; }
    Vok_Value GetViewFar() const { return m_vFar; }
    Vok_Value GetViewFOV() const { return m_vFOV; }
    Gorv_Vector2 GetViewOffset() const { return Gorv_Vector2(m_vOffsetX, m_vOffsetY); }
    Gorv_Vector2 GetViewScaling() const { return Gorv_Vector2(m_vScaleX, m_vScaleY); }
    Gorv_Vector2 GetViewCenter() const { return Gorv_Vector2(m_vCenterX, m_vCenterY); }
    const Gorv_Matrix3& GetPrescaleMatrix() const { return m_kPerspective; }

protected:
    Gorv_Bitmap(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBBT);

    // One debug-font character at (uiX, uiY); returns its width.
    virtual Vok_Int DebugFontChar(Vok_UByte ubChar, Vok_UInt uiX, Vok_UInt uiY, Gorv_Color kColor);
    // The worker of the three DrawPrimitive entries: pkRot and pkTrans are a
    // Gorv_Matrix2 and a Gorv_Vector2 with PFI_TRANSFORM_2D, a Gorv_Matrix3 and
    // a Gorv_Vector3 with PFI_TRANSFORM_3D, or null.
    void DrawPrimitive(Gorv_Primitive* pkPrim, const void* pkRot, const void* pkTrans, Vok_Flag ulFlags,
                       Vok_UInt ulHow);
    // Polygon filler over vertex records of uiPitch bytes.
    virtual void RenderPrimitivePoly(void* pvValues, Vok_UInt uiCount, Vok_UInt uiPitch, Vok_Flag ulFlags,
                                     Gorv_Color kColor);

    // The library object of the surface's screen, through which BBT_GORV
    // buffers are allocated and freed; null without a screen.
    Gorv* GetLibrary() const;
    // Makes the surface one of pkScreen of type uiType and row pitch uiPitch over
    // pBitmapBuffer, or over a buffer of the library when that is null (BBT_GORV
    // only; other buffer types, or no library, leave the pixels null).
    void AttachBuffer(Gorv_Screen* pkScreen, Vok_UInt uiType, Vok_UInt uiPitch, void* pBitmapBuffer);
    // Hands the pixels back to the library, which frees what it allocated.
    void FreeBuffer();

    Vok_UInt m_uiType;
    Vok_UInt m_uiWidth;
    Vok_UInt m_uiHeight;
    Gorv_Screen* m_pkScreen;
    void* m_pkData;
    Vok_UInt m_uiPitch;
    bool m_bLocked;
    Vok_UByte m_ubBBT;
    Gorv_Matrix3 m_kPerspective;
    Vok_UInt m_uiClipMinX;
    Vok_UInt m_uiClipMinY;
    Vok_UInt m_uiClipMaxX;
    Vok_UInt m_uiClipMaxY;
    Vok_Value m_vAspect;
    Vok_Value m_vNear;
    Vok_Value m_vFar;
    Vok_Value m_vFOV;
    Vok_Value m_vOffsetX;
    Vok_Value m_vOffsetY;
    Vok_Value m_vScaleX;
    Vok_Value m_vScaleY;
    Vok_Value m_vCenterX;
    Vok_Value m_vCenterY;

private:
    Gorv_Bitmap(const Gorv_Bitmap&);
    Gorv_Bitmap& operator=(const Gorv_Bitmap&);

    // The screen forwards to its buffers' protected operations.
    friend class Gorv_Screen;
    // The operations every format shares (Gorv_SurfaceOps.h) work on the fields.
    template <class ACCESS>
    friend struct Gorv_SurfaceOps;
};

// The drawing operations every surface class overrides, declared once here: the
// blits, stretches and rotations (each with its alpha, colour and two-colour
// form), lines, polygons and dots.
#define GORV_BITMAP_DRAW_OPERATIONS                                                                                 \
    void Blit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,         \
              Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey) override;   \
    void BlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,                \
                   Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags,                \
                   Vok_UByte ubAlpha) override;                                                                     \
    void BlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,     \
                   Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha)        \
        override;                                                                                                   \
    void Blit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,    \
                    Vok_Int iDstX, Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 col2, Vok_Flag ulFlags,  \
                    Vok_UByte ubAlpha) override;                                                                    \
    void StretchBlit(Gorv_Bitmap* pkSource, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,             \
                     Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY,      \
                     Vok_Flag ulFlags, Vok_UByte ubAlpha, Gorv_Color cColorKey) override;                           \
    void StretchBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight,   \
                          Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight,              \
                          Vok_Int iDstX, Vok_Int iDstY, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;              \
    void StretchBlitColor(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,         \
                          Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX, Vok_Int iDstY, \
                          Gorv_ColorARGB32 cCol, Vok_Flag ulFlags, Vok_UByte ubAlpha) override;                     \
    void StretchBlit2Color(Gorv_Bitmap* pkAlpha, Vok_UInt uiSrcWidth, Vok_UInt uiSrcHeight, Vok_UInt uiSrcX,        \
                           Vok_UInt uiSrcY, Vok_UInt uiDstWidth, Vok_UInt uiDstHeight, Vok_Int iDstX,               \
                           Vok_Int iDstY, Gorv_ColorARGB32 cCol1, Gorv_ColorARGB32 cCol2, Vok_Flag ulFlags,         \
                           Vok_UByte ubAlpha) override;                                                             \
    void RotBlit(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX, Vok_UInt uiSrcY,      \
                 Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,         \
                 Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha,                    \
                 Gorv_Color cColorKey) override;                                                                    \
    void RotBlitAlpha(Gorv_Bitmap* pkSource, Gorv_Bitmap* pkAlpha, Vok_UInt uiWidth, Vok_UInt uiHeight,             \
                      Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Vok_Value vAngle,         \
                      Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,               \
                      Vok_Value vRotPosY, Vok_UByte ubAlpha) override;                                              \
    void RotBlitColor(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,                  \
                      Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol, Vok_Value vAngle,   \
                      Vok_Flag ulFlags, Vok_Value vStretchX, Vok_Value vStretchY, Vok_Value vRotPosX,               \
                      Vok_Value vRotPosY, Vok_UByte ubAlpha) override;                                              \
    void RotBlit2Color(Gorv_Bitmap* pkSource, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiSrcX,                 \
                       Vok_UInt uiSrcY, Vok_Value vDstX, Vok_Value vDstY, Gorv_ColorARGB32 cCol1,                   \
                       Gorv_ColorARGB32 cCol2, Vok_Value vAngle, Vok_Flag ulFlags, Vok_Value vStretchX,             \
                       Vok_Value vStretchY, Vok_Value vRotPosX, Vok_Value vRotPosY, Vok_UByte ubAlpha) override;    \
    void DrawLine(const Gorv_Vector2& kStart, const Gorv_Vector2& kEnd, Gorv_Color kColor, Vok_Flag ulFlags,        \
                  Vok_Value vStartWidth, Vok_Value vEndWidth) override;                                             \
    void DrawPolygon(const Gorv_Coord2D* pkVertices, Vok_UInt uiCount, Gorv_Color kColor, Vok_Flag ulFlags)         \
        override;                                                                                                   \
    void DrawDot(Vok_Value vCenterX, Vok_Value vCenterY, Vok_Value vRadius, Gorv_Color kColor, Vok_Flag uiFlags)    \
        override;

#endif
