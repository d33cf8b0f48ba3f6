// Gorv_BitmapRGB32RLE8 is declared with its sibling in Gorv_BitmapRGB32RLE.h.
#include "Gorv_BitmapRGB32RLE.h"
