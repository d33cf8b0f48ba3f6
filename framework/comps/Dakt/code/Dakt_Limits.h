// Limits every decoder checks an image header against before anything is
// allocated, and the log of refused and damaged images.
#ifndef DAKT_LIMITS_H
#define DAKT_LIMITS_H

#include "Vok_Types.h"

// The largest side of an image, in pixels.
static const Vok_UInt DAKT_MAX_DIMENSION = 8192;
// The most pixels of one image: 64 MiB as ARGB32, so that every byte count of
// an image fits 32 bits.
static const Vok_UInt DAKT_MAX_PIXELS = 16u * 1024u * 1024u;

// Whether a width and height describe an image the loader can hold.
inline bool Dakt_IsSaneSize(Vok_UInt uiWidth, Vok_UInt uiHeight)
{
    return (uiWidth != 0) && (uiHeight != 0) && (uiWidth <= DAKT_MAX_DIMENSION) &&
           (uiHeight <= DAKT_MAX_DIMENSION) &&
           (static_cast<unsigned long long>(uiWidth) * uiHeight <= DAKT_MAX_PIXELS);
}

// One log line of the level ("ERROR: ", "WARNING: ") and message (which ends
// with a line break) at the source position.
void Dakt_Log(const char* acLevel, const char* acMessage, const char* acFile, Vok_UInt uiLine);

#endif
