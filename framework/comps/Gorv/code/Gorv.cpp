// The raster library object.
#include "Gorv_Config.h"

#include <cstdint>
#include <new>

#include "Gorv_DebugFont.h"
#include "Gorv_Matrix2.h"
#include "Gorv_Matrix3.h"
#include "Gorv_PolyBuffers.h"
#include "Gorv_Primitive.h"
#include "Gorv_Screen.h"
#include "Gorv_Spandraw.h"
#include "Gorv_Vector2.h"
#include "Gorv_Vector3.h"
#include "Sond_Assert.h"
#include "Sond_Statistic.h"
#include "Vok_Memory.h"
#include "neonloops.h"

// Singleton pointer, set by the constructor and cleared by Exit or by a failed Init;
// m_uiRefCounter counts Init calls not yet matched by Exit.
Gorv* Gorv::ms_pkGORV = nullptr;
Vok_UInt Gorv::m_uiRefCounter = 0;
Sond_Statistic* g_pkStatistic = nullptr;

Gorv::Gorv() : m_bAbortFlag(false), m_bIsInitialized(false), m_uiLastError(0), m_pkRenderer(nullptr)
{
    // The instance registers itself at construction, before Init has finished, so every failure
    // path after construction must reset ms_pkGORV as well as deleting the object.
    SOND_ASSERT(ms_pkGORV == nullptr, "only one Gorv Instance can exist");
    ms_pkGORV = this;
}

Gorv::~Gorv()
{
}

Gorv* Gorv::InternalInit()
{
    Gorv* pkInstance = new (std::nothrow) Gorv();
    SOND_ASSERT(pkInstance != nullptr, "can not create Gorv instance");
    return pkInstance;
}

// Each call adds one reference. Only a call that finds no instance builds the statistics object,
// the instance and the global tables; later calls return the existing instance unchanged.
Gorv* Gorv::Init()
{
    ++m_uiRefCounter;
    if (ms_pkGORV != nullptr)
        return ms_pkGORV;

    // The math tables are filled before the instance and the global helpers below are created.
    Vok_MathInitTable();
    g_pkStatistic = new (std::nothrow) Sond_Statistic();

    Gorv* pkInstance = InternalInit();
    if (pkInstance == nullptr)
    {
        delete g_pkStatistic;
        g_pkStatistic = nullptr;
        return nullptr;
    }

    // The flag is raised before InitInstance so that InitInstance can clear it to report failure;
    // it is tested right after.
    pkInstance->m_bIsInitialized = true;
    pkInstance->InitInstance();
    if (!pkInstance->m_bIsInitialized)
    {
        // Deleting the instance leaves ms_pkGORV pointing at freed memory, so it is reset here by
        // hand.
        delete pkInstance;
        ms_pkGORV = nullptr;
        delete g_pkStatistic;
        g_pkStatistic = nullptr;
        return nullptr;
    }

    pkInstance->m_pkRenderer = nullptr;
    Gorv_Vector2::InitGlobals();
    Gorv_Matrix2::InitGlobals();
    Gorv_Vector3::InitGlobals();
    Gorv_Matrix3::InitGlobals();
    Gorv_Primitive::InitGlobals();
    Gorv_InitLineFilter();
    Gorv_InitGammaRamp(2.2f);
    Gorv_InitPolyDraw();
    neonloops_init();
    return pkInstance;
}

// Teardown happens only when the count drops to zero and an instance exists. Renderer entries are
// freed first, then the drawing globals, then ExitInstance, the instance itself and finally the
// statistics object.
void Gorv::Exit()
{
    if (m_uiRefCounter > 0)
        --m_uiRefCounter;
    if (ms_pkGORV == nullptr || m_uiRefCounter != 0)
        return;

    RenderEntry* pkEntry = ms_pkGORV->m_pkRenderer;
    while (pkEntry != nullptr)
    {
        RenderEntry* pkNext = pkEntry->pkNext;
        delete pkEntry;
        pkEntry = pkNext;
    }
    ms_pkGORV->m_pkRenderer = nullptr;

    Gorv_ExitPolyDraw();
    DebugFont_Shutdown();
    Gorv_Primitive::RemoveGlobalBuffer();

    ms_pkGORV->ExitInstance();
    delete ms_pkGORV;
    ms_pkGORV = nullptr;

    delete g_pkStatistic;
    g_pkStatistic = nullptr;
}

// Maps a bitmap format to bits per pixel and returns 0 for any format not listed, for example 16
// for BM_RGB565.
Vok_UInt Gorv::GetBitDepth(Vok_UInt eFormat)
{
    switch (eFormat)
    {
    case BM_RGB32:
    case BM_ARGB32:
        return 32;
    case BM_RGB565:
    case BM_RGB555:
        return 16;
    case BM_ALPHA8:
        return 8;
    default:
        return 0;
    }
}

// Linear search of the singly linked renderer list, returning the first entry with the given ID.
Gorv::RenderEntry* Gorv::FindRenderer(Vok_UInt uiID)
{
    for (RenderEntry* pkEntry = m_pkRenderer; pkEntry != nullptr; pkEntry = pkEntry->pkNext)
    {
        if (pkEntry->uiRenderClassID == uiID)
            return pkEntry;
    }
    return nullptr;
}

Gorv_Screen* Gorv::CreateScreen(Vok_UInt eType, Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight,
                                Vok_UInt uiBuffers, Vok_UInt uiViewDepth)
{
    // A view depth of 0 asks for the depth implied by the pixel format.
    if (uiViewDepth == 0)
    {
        uiViewDepth = GetBitDepth(eFormat);
        SOND_ASSERT(uiViewDepth != 0, "no suitable videomode found");
    }
    Gorv_Screen* pkScreen =
        new (std::nothrow) Gorv_Screen(this, eType, eFormat, uiViewDepth, uiWidth, uiHeight, uiBuffers);
    if (!SOND_ASSERT(pkScreen != nullptr, "failed to create screen. out of memory."))
        return nullptr;
    // A screen that was built but reports itself invalid is destroyed, so the caller only ever
    // receives a usable screen or nullptr.
    if (!pkScreen->IsValid())
    {
        delete pkScreen;
        return nullptr;
    }
    return pkScreen;
}

Gorv_Screen* Gorv::CreateScreen(Vok_UInt eFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_UInt uiBuffers,
                                void** ppBitmapBuffer, Vok_UByte ubBitmapBufferType)
{
    // This overload constructs with type 1 and the short constructor, then hands the buffers over
    // through Init before validating.
    Gorv_Screen* pkScreen = new (std::nothrow) Gorv_Screen(this, 1, eFormat, uiWidth, uiHeight);
    if (!SOND_ASSERT(pkScreen != nullptr, "failed to create screen. out of memory."))
        return nullptr;
    pkScreen->Init(uiBuffers, ppBitmapBuffer, ubBitmapBufferType);
    if (!pkScreen->IsValid())
    {
        delete pkScreen;
        return nullptr;
    }
    return pkScreen;
}

bool Gorv::CheckAbortFlag()
{
    return m_bAbortFlag;
}

Gorv_Renderer* Gorv::CreateRenderer(Vok_UInt uiRenderClassID, Gorv_Bitmap* pkTarget)
{
    RenderEntry* pkEntry = FindRenderer(uiRenderClassID);
    // An unknown ID, or a registered entry whose factory is null, yields no renderer.
    if (pkEntry == nullptr || pkEntry->pkRenderFactory == nullptr)
        return nullptr;
    return pkEntry->pkRenderFactory(pkTarget);
}

void* Gorv::AllocBitmapBuffer(Vok_UInt uiBitmapType, Vok_UByte ubBitmapBufferType, Vok_UInt uiWidth,
                              Vok_UInt uiHeight)
{
    // Only BBT_GORV buffers are allocated here; any other buffer type belongs to its owner and
    // gets nullptr. For example, 100 x 50 in BM_RGB565 is 5000 pixels x 2 = 10000 bytes, and
    // BM_ALPHA1 takes pixels / 8 rounded down.
    if (ubBitmapBufferType != BBT_GORV)
        return nullptr;
    // The byte count is formed in 64 bits; a size whose count does not fit
    // the address space gets no buffer rather than a wrapped, short one.
    const uint64_t ulPixels = (uint64_t)uiWidth * (uint64_t)uiHeight;
    uint64_t ulBytes = 0;
    switch (uiBitmapType)
    {
    case BM_RGB32:
    case BM_ARGB32:
        if (ulPixels > UINT64_MAX / 4)
            return nullptr;
        ulBytes = ulPixels * 4;
        break;
    case BM_ALPHA8:
    case BM_ALPHA5_2:
        ulBytes = ulPixels;
        break;
    case BM_RGB565:
    case BM_RGB555:
    case BM_ARGB4444:
        if (ulPixels > UINT64_MAX / 2)
            return nullptr;
        ulBytes = ulPixels * 2;
        break;
    case BM_ALPHA1:
        ulBytes = ulPixels / 8;
        break;
    default:
        return nullptr;
    }
    // On a platform whose size_t is narrower than 64 bits, a count that passed the checks above
    // can still exceed what Vok_Malloc can take.
    if (ulBytes > (uint64_t)SIZE_MAX)
        return nullptr;
    return Vok_Malloc((size_t)ulBytes);
}

void Gorv::FreeBitmapBuffer(void* pBitmapBuffer, Vok_UByte ubBitmapBufferType)
{
    // The buffer is freed only under the same BBT_GORV rule that AllocBitmapBuffer uses, so
    // buffers of other types are left to their owners.
    if (pBitmapBuffer != nullptr && ubBitmapBufferType == BBT_GORV)
        Vok_Free(pBitmapBuffer);
}

// Input queries are inert here: no key and no mouse buttons are ever reported, and GetMousePos
// leaves its outputs untouched.
Vok_UInt Gorv::GetKey()
{
    return 0;
}

Vok_UInt Gorv::GetMouse(Vok_UInt& /*ruiX*/, Vok_UInt& /*ruiY*/)
{
    return 0;
}

void Gorv::GetMousePos(Vok_UInt& /*ruiX*/, Vok_UInt& /*ruiY*/)
{
}

// A new entry goes to the head of the list. An ID that is already registered returns false, so
// FindRenderer never sees duplicates; a failed allocation also returns false.
bool Gorv::InternalRegisterRenderer(Vok_UInt uiID, Gorv_RenderFactory pkFactory)
{
    if (FindRenderer(uiID) != nullptr)
        return false;
    RenderEntry* pkEntry = new (std::nothrow) RenderEntry;
    if (pkEntry == nullptr)
        return false;
    pkEntry->uiRenderClassID = uiID;
    pkEntry->pkRenderFactory = pkFactory;
    pkEntry->pkNext = m_pkRenderer;
    m_pkRenderer = pkEntry;
    return true;
}

void Gorv::InitInstance()
{
    m_uiLastError = 0;
}

void Gorv::ExitInstance()
{
}
