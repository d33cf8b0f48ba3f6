// The raster library object: one reference-counted instance that sets up the
// engine's global tables, creates screens and owns the pixel buffers of every
// surface whose buffer type is BBT_GORV.
#ifndef GORV_CONFIG_H
#define GORV_CONFIG_H

#include "Vok_Types.h"

class Gorv_Bitmap;
class Gorv_Screen;
class Gorv_Renderer;
class Sond_Statistic;

// The statistics registry, alive while the library object is.
extern Sond_Statistic* g_pkStatistic;

// A renderer factory: makes a renderer that draws into the given target.
typedef Gorv_Renderer* (*Gorv_RenderFactory)(Gorv_Bitmap* pkTarget);

class Gorv
{
public:
    // Pixel formats of surfaces. No surface exists for BM_RGB555, BM_ALPHA5_2 and
    // BM_ALPHA1; BM_ALPHA5_2 appears only as the type of two-colour coverage bitmaps.
    enum BitmapType
    {
        BM_UNKNWON = 0,
        BM_RGB32 = 1,
        BM_RGB32RLE8 = 2,
        BM_RGB32RLE16 = 3,
        BM_ARGB32 = 4,
        BM_ALPHA8 = 5,
        BM_RGB565 = 6,
        BM_RGB555 = 7,
        BM_ALPHA5_2 = 8,
        BM_ALPHA1 = 9,
        BM_ARGB4444 = 10,
        BM_QUANTITY = 11
    };

    // Who owns a surface's pixels: the library object (freed with the surface),
    // the caller's RAM, or read-only memory used in place.
    enum BitmapBufferType
    {
        BBT_GORV = 0,
        BBT_RAM = 1,
        BBT_ROM = 2,
        BBT_QUANTITY = 3
    };

    // One entry of the renderer registry, newest first.
    struct RenderEntry
    {
        Vok_UInt uiRenderClassID;
        Gorv_RenderFactory pkRenderFactory;
        RenderEntry* pkNext;
    };

    // Counts one reference; the first call builds the instance and the global
    // tables. Returns the instance, or null when its start was refused.
    static Gorv* Init();
    // Drops one reference; the last one tears everything down.
    static void Exit();
    // Bits per pixel of a format: 32, 16, 8, or 0 for the others.
    static Vok_UInt GetBitDepth(Vok_UInt eFormat);

    // The registry entry of a renderer class, or null.
    RenderEntry* FindRenderer(Vok_UInt uiID);

    // Screen whose buffers the library allocates; null when not valid.
    virtual Gorv_Screen* CreateScreen(Vok_UInt eType, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                      Vok_UInt uiBuffers, Vok_UInt uiViewDepth);
    // Screen over the caller's buffers (library buffers for null entries).
    virtual Gorv_Screen* CreateScreen(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBuffers,
                                      void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType);
    virtual bool CheckAbortFlag();
    virtual Gorv_Renderer* CreateRenderer(Vok_UInt uiRenderClassID, Gorv_Bitmap* pkTarget);
    // Pixel buffer for a BBT_GORV surface (not cleared); null for the other
    // buffer types, for formats without a size rule and when memory runs out.
    virtual void* AllocBitmapBuffer(Vok_UInt uiBitmapType, Vok_UByte ubBitmapBufferType, Vok_UInt uiWidth,
                                    Vok_UInt uiHeight);
    // Frees a non-null BBT_GORV buffer; does nothing for the other types.
    virtual void FreeBitmapBuffer(void* pBitmapBuffer, Vok_UByte ubBitmapBufferType);
    virtual Vok_UInt GetKey();
    virtual Vok_UInt GetMouse(Vok_UInt& ruiX, Vok_UInt& ruiY);
    virtual void GetMousePos(Vok_UInt& ruiX, Vok_UInt& ruiY);
    virtual ~Gorv();
    // Adds a renderer factory; false when the class ID is already registered.
    virtual bool InternalRegisterRenderer(Vok_UInt uiID, Gorv_RenderFactory pkFactory);

protected:
    Gorv();
    // Start-up hook; clearing m_bIsInitialized refuses the start.
    virtual void InitInstance();
    // Shut-down hook.
    virtual void ExitInstance();

    bool m_bAbortFlag;
    bool m_bIsInitialized;
    Vok_UInt m_uiLastError;
    RenderEntry* m_pkRenderer;

private:
    static Gorv* InternalInit();

    Gorv(const Gorv&);
    Gorv& operator=(const Gorv&);

    static Gorv* ms_pkGORV;
    static Vok_UInt m_uiRefCounter;
};

#endif
