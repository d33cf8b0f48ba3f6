// A short video drawn with the same shapes as the built-in images: a ball that
// bounces across a floor, as Motion-JPEG frames in an AVI file, for the video
// control of the gallery.
#ifndef LOOKGEN_LOOKCLIP_H
#define LOOKGEN_LOOKCLIP_H

#include <cstdint>
#include <vector>

#include "LookRaster.h"

namespace lookgen
{

// The clip's file: 200 x 150 pixels, 30 frames at 15 frames a second, one
// bounce of the ball from the left edge to the right one and back.
std::vector<uint8_t> BouncingBallClip(Raster& rkRaster);

} // namespace lookgen

#endif
