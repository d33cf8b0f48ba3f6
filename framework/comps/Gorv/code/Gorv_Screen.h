// The drawing target: a surface holding up to seven buffer surfaces of one
// format, of which one is drawn into (active) and one is shown (display). Every
// drawing operation goes to the active buffer. The screen carries the render
// states its surfaces read and makes the surfaces of its library.
#ifndef GORV_SCREEN_H
#define GORV_SCREEN_H

#include "Gorv_Bitmap.h"
#include "Gorv_RenderState.h"
#include "Vok_Types.h"

class Gorv_Texture;
class Gorv_Pattern;
class Gorv_Primitive;

class Gorv_Screen : public Gorv_Bitmap
{
public:
    // The most buffers a screen uses.
    static const Vok_UInt MAX_BUFFERS = 7;

    // Screen with uiBuffers buffers allocated by the library (uiViewDepth is not
    // used).
    Gorv_Screen(Gorv* pkInstance, Vok_UInt eType, Vok_UInt eFormat, Vok_UInt uiViewDepth, Vok_UInt uiWidth,
                Vok_UInt uiHeight, Vok_UInt uiBuffers);
    // Screen without buffers; Init attaches them.
    Gorv_Screen(Gorv* pkInstance, Vok_UInt eType, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight);
    // Attaches uiBuffers buffers over the caller's memory (one pointer each; a
    // null entry gets a library buffer when ubBitmapBufferType is BBT_GORV).
    bool Init(Vok_UInt uiBuffers, void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType);

    bool IsValid() const { return m_bIsValid; }
    Gorv* GetOwner() const { return m_pkInstance; }
    Vok_UInt GetBufferCount() const { return m_uiBufferCount; }
    Vok_UInt GetActiveBuffer() const { return m_uiActiveBuffer; }
    Vok_UInt GetDisplayBuffer() const { return m_uiDisplayBuffer; }
    // The post-divide table (alpha * 256 + channel); null unless BM_ARGB32.
    const Vok_UByte* GetPostDivideTable() const { return m_ubaaDiv64kTable; }

    void* Lock() override;
    void Unlock(Vok_UInt uiX1, Vok_UInt uiY1, Vok_UInt uiX2, Vok_UInt uiY2) override;
    // The blits, stretches, rotations, lines, polygons and dots of Gorv_Bitmap.
    GORV_BITMAP_DRAW_OPERATIONS
    void DrawPrimitive(Gorv_Primitive* pkPrimitive, Vok_Flag ulFlags) override;
    void DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix2& kRotation, const Gorv_Vector2& kTranslation,
                       Vok_Flag ulFlags) override;
    void DrawPrimitive(Gorv_Primitive* pkPrimitive, const Gorv_Matrix3& kRotation, const Gorv_Vector3& kTranslation,
                       Vok_Flag ulFlags) override;
    void Clear(Gorv_Color clColor) override;
    void FillRect(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Int iX1, Vok_Int iY1, Gorv_ColorARGB32 clColor,
                  Vok_Flag ulFlags) override;
    void SetCliprect(Vok_UInt ulMinX, Vok_UInt ulMinY, Vok_UInt ulMaxX, Vok_UInt ulMaxY) override;
    void SetPalette(Vok_UInt uiIndex, Vok_UInt uiColor) override;
    Vok_UInt GetPalette(Vok_UInt uiIndex) override;
    Gorv_Color ColorFromRGB(Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    Gorv_Color ColorFromARGB(Vok_UByte ubA, Vok_UByte ubR, Vok_UByte ubG, Vok_UByte ubB) override;
    bool ColorToRGB(Gorv_Color uiColor, Vok_UByte& rubR, Vok_UByte& rubG, Vok_UByte& rubB) override;
    void SetView(Vok_Value vAspect, const Gorv_Vector2& kScale, const Gorv_Vector2& kOffset, Vok_Value vNear,
                 Vok_Value vFar, Vok_Value vFOV) override;
    void DebugText(const char* acText, Vok_UInt uiX, Vok_UInt uiY, Vok_UInt uiColor) override;
    Gorv_Screen* GetScreen() override;
    void RecalculatePrescaleMatrix(Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Value vNear, Vok_Value vFar,
                                   Vok_Value vFOVx, Vok_Value vFOVy) override;
    ~Gorv_Screen() override;

    // A new surface of this screen; null for a format without a surface class.
    virtual Gorv_Bitmap* CreateBitmap(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                      Vok_UByte ubBitmapBufferType, void* pBitmapBuffer);
    // Textures, line patterns and primitive buffers have no implementation yet:
    // these report it and return null.
    virtual Gorv_Texture* CreateTexture(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiMipMaps);
    virtual Gorv_Pattern* CreatePattern(const Vok_UInt* pColors, Vok_UInt uiNbOfColors, Gorv_Bitmap* pkBitmap);
    virtual Gorv_Primitive* CreatePrimitive(Vok_UInt uiLayout, Vok_UShort usSize, Vok_UInt uiFlags);
    virtual Gorv_Bitmap* GetActiveBitmap();
    virtual Gorv_Bitmap* GetDisplayBitmap();
    virtual Gorv_Bitmap* GetBuffer(Vok_UInt uiBuffer);
    // Turns premultiplied ARGB32 pixels into straight alpha, into the active
    // buffer.
    virtual void PostDivideARGB32(Gorv_Bitmap* pkBitmapPremul, Vok_UInt uiSrcX, Vok_UInt uiSrcY, Vok_Int iDstX,
                                  Vok_Int iDstY, Vok_UInt uiW, Vok_UInt uiH);
    virtual void ShowBuffer(Vok_UInt uiBuffer);
    virtual void SetActiveBuffer(Vok_UInt uiBuffer);
    // Advances the active and the display buffer by one (ulFlags is not used).
    virtual void Flip(Vok_Flag ulFlags);
    // Copies a rectangle from the display buffer into the active buffer.
    virtual void CopyBuffer(Vok_Int iX, Vok_Int iY, Vok_UInt uiWidth, Vok_UInt uiHeight);
    // Mirrors the pixel pointer, pitch and lock flag of pkSource.
    virtual void CopyBitmapProperties(Gorv_Bitmap* pkSource);

    Gorv_RenderState RenderState;

protected:
    void InitPostDivide64kTable();
    void FreePostDivide64kTable();

    Vok_UByte* m_ubaaDiv64kTable;
    Vok_UInt m_eScreenType;
    Gorv_Bitmap* m_apBuffer[MAX_BUFFERS + 1];
    Vok_UInt m_uiBufferCount;
    Vok_UInt m_uiDisplayBuffer;
    Vok_UInt m_uiActiveBuffer;
    bool m_bIsValid;
    Gorv* m_pkInstance;

private:
    // The surface factory itself (the constructor calls it directly).
    Gorv_Bitmap* MakeBitmap(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UByte ubBitmapBufferType,
                            void* pBitmapBuffer);
    // Takes the buffer count, reporting more than MAX_BUFFERS.
    Vok_UInt TakeBufferCount(Vok_UInt uiBuffers);
    // Takes the buffer count, makes the screen its own parent and screen, makes
    // the buffers of the screen's format and size over ppBitmapBuffer (library
    // buffers where it or its entry is null), reporting each that could not be
    // made, takes buffer 0's pitch and properties, and resets the texture matrix
    // states. The constructor passes bVirtualFactory false: no virtual call
    // while the screen is being built.
    void MakeBuffers(Vok_UInt uiBuffers, void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType, bool bVirtualFactory);
};

#endif
