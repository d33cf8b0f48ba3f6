// The display environment used when the start-up registered none: a 0 x 0
// RGB565 frame-buffer screen with one buffer slot and no buffers.
#ifndef GFXENVNULL_H
#define GFXENVNULL_H

#include "GfxEnv.h"

class CGfxEnvNull : public CGfxEnv
{
public:
    CGfxEnvNull();
    ~CGfxEnvNull() override;
    bool IsNull() const override;
};

#endif
