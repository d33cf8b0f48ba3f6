// Common base of the raster library's objects that are handled through base
// pointers (the image decoders).
#ifndef GORV_BASE_H
#define GORV_BASE_H

class Gorv_Base
{
public:
    virtual ~Gorv_Base() {}
};

#endif
