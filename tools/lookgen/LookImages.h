// The built-in images of the standard controls: for each built-in image ID its
// file name and how it is drawn.
#ifndef LOOKGEN_LOOKIMAGES_H
#define LOOKGEN_LOOKIMAGES_H

#include <string>
#include <vector>

#include "LookCanvas.h"
#include "LookRaster.h"

namespace lookgen
{

struct BuiltInImage
{
    int iID;                     // the built-in image ID (negative)
    const char* pcName;          // file name without ".png"
    Canvas (*pfDraw)(Raster&);   // draws the picture
};

// Every built-in image that a control names, in ascending ID order.
const std::vector<BuiltInImage>& BuiltInImages();

} // namespace lookgen

#endif
