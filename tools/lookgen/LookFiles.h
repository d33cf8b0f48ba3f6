// The two resource files that describe the built-in look: the image list that
// registers every built-in image, and the global properties that controls
// drawn without images (and every text) take their defaults from.
#ifndef LOOKGEN_LOOKFILES_H
#define LOOKGEN_LOOKFILES_H

#include <string>
#include <vector>

#include "LookImages.h"

namespace lookgen
{

// The image list (root "Images", version 1) in the XML stream form. It starts
// at the lowest built-in ID and ends at -1; IDs without a picture get an empty
// path. Empty when the images are not in ascending ID order.
std::string ImageList(const std::vector<BuiltInImage>& rkImages);

// The global properties file (root "Properties", version 2) in the XML stream
// form, with every built-in property from -18 to -1.
std::string Properties();

} // namespace lookgen

#endif
