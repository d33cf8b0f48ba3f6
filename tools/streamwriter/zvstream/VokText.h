// The text of a Vok_String as a std::string.
#ifndef ZVSTREAM_VOKTEXT_H
#define ZVSTREAM_VOKTEXT_H

#include <string>

#include "Vok_String.h"

namespace zvstream
{

// The string in UTF-8; empty when the conversion cannot allocate.
std::string Utf8(const Vok_String& rkText);

} // namespace zvstream

#endif
