// The platform wrappers of this board: the double-buffered RGB565 frame
// buffer environment, the raster-engine graphics wrapper, the FreeType font
// wrapper, the null sound wrapper and the touch screen.
#include "StreamRuntimeStartup.h"

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIInputRZA2M.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "GfxEnvRZA2M.h"
#include "SndWrapNull.h"
#include "GfxWrapGorv.h"
#if __has_include("FntWrapFreeType.h")
#include "FntWrapFreeType.h"
// This is defined only when the FreeType header is present, so the font wrapper is created only
// then.
#define ZV_HAVE_FNTWRAPFREETYPE 1
#endif

namespace NStreamRuntime
{

// The source name passed with each log line.
static const char* const kpcSource = "Common/Source/Platform/FreeRTOS/StreamRuntimeStartup";

void CStreamRuntimeStartup::ConstructWrapperClasses()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    try
    {
        CGfxEnvRZA2M::CreateInstance(CGfxEnv::SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, 800, 480, 2,
                                     RZAFrameBuffers, false);
        // The layers are initialised before the graphics wrapper is created on this environment.
        kManager.GetGfxEnv().InitLayers();
        if (!CGfxWrapGorv::CreateInstance(&kManager.GetGfxEnv()))
        {
            // A false return becomes an exception, so the catch below logs it like any other
            // failure.
            throw CGUIException();
        }
#ifdef ZV_HAVE_FNTWRAPFREETYPE
        CFntWrapFreeType::CreateInstance(16384, 10, 10);
#endif
    }
    catch (...)
    {
        // Any failure in this block, the font wrapper included, is logged as a graphics wrapper
        // failure and rethrown as a new CGUIException.
        CGUITrace::Log("ERROR: ", "NStartup::ConstructResourceClasses: Could not allocate graphics wrapper.\n",
                       kpcSource, "204");
        throw CGUIException();
    }
    try
    {
        // A sound wrapper that is already set is kept; the null wrapper is only a fallback.
        if (!kManager.HasSndWrap())
        {
            CSndWrapNull* pkSound = new CSndWrapNull();
            if (pkSound == nullptr)
            {
                throw CGUIException();
            }
            // The banner shows in the log that no real sound output was chosen.
            CGUITrace::Log("WARNING: ", "------------------------\n", kpcSource, Vok_String(__LINE__));
            CGUITrace::Log("WARNING: ", "|  SndWrapNull chosen  |\n", kpcSource, Vok_String(__LINE__));
            CGUITrace::Log("WARNING: ", "------------------------\n", kpcSource, Vok_String(__LINE__));
            kManager.SetSndWrap(pkSound);
        }
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "NStartup::ConstructResourceClasses: Could not allocate sound wrapper.\n", kpcSource,
                       "214");
        throw CGUIException();
    }
    try
    {
        CGUIInputRZA2M::CreateInstance(0, 0, 800, 480, 2, 30, 10);
        // The check confirms that the input media was registered with the manager after
        // CreateInstance.
        if (!kManager.HasInputMedia())
        {
            throw CGUIException();
        }
    }
    catch (...)
    {
        CGUITrace::Log("ERROR: ", "NStartup::ConstructResourceClasses: Could not create input media.\n", kpcSource,
                       "242");
        throw CGUIException();
    }
    // Resource paths are resolved relative to the current directory.
    kManager.GetResourceFileHandler().SetResourcePathPrefix("./");
}

}  // namespace NStreamRuntime
