/*
 * A zero-sized, one-buffer environment that reports itself null.
 */
#include "GfxEnvNull.h"

CGfxEnvNull::CGfxEnvNull() : CGfxEnv(SM_FRAMEBUFFER, CGUICommonEnums::RGB_565, 0, 0, 1, nullptr, false)
{
}

CGfxEnvNull::~CGfxEnvNull()
{
}

bool CGfxEnvNull::IsNull() const
{
    return true;
}
