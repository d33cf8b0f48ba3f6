// The board's stream runtime host: builds this board's platform wrappers.
#ifndef STREAMRUNTIMESTARTUP_H
#define STREAMRUNTIMESTARTUP_H

#include "StreamRuntimeBase.h"

namespace NStreamRuntime
{

class CStreamRuntimeStartup : public CStreamRuntimeBase
{
public:
    CStreamRuntimeStartup() {}
    ~CStreamRuntimeStartup() override {}
    void ConstructWrapperClasses() override;
};

}  // namespace NStreamRuntime

#endif
