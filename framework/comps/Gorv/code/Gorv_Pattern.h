// A line colour pattern: a ring of up to 255 ARGB32 colours resampled into 256
// smoothly blended colours in the target surface's own encoding, and the same
// colours reversed for lines run backwards.
#ifndef GORV_PATTERN_H
#define GORV_PATTERN_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

class Gorv_Pattern
{
public:
    // The most colours a pattern takes.
    static const Vok_UInt MAX_COLORS = 255;

    // 1 to 255 colours; other counts give a black pattern (all entries 0).
    Gorv_Pattern(const Vok_UInt* puiRGB32Colors, Vok_UInt uiNbOfColors, Gorv_Bitmap* pkBitmap);
    virtual ~Gorv_Pattern();

    const Gorv_Color* GetColors() const { return aclColors; }
    void Release() { delete this; }

    Gorv_Color aclColors[256];
    Gorv_Color aclColors2[256];

private:
    Gorv_Pattern(const Gorv_Pattern&);
    Gorv_Pattern& operator=(const Gorv_Pattern&);
};

// Blending weight (16.16, 0 to just below 1) by the top 6 bits of a fraction.
extern const Vok_Fixed g_fxWeights[64];

#endif
