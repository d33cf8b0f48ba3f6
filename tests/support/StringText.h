// The text of a Vok_String as a std::string, for comparing in tests.
#ifndef STRINGTEXT_H
#define STRINGTEXT_H

#include <string>

#include "Vok_String.h"
#include "zvstream/VokText.h"

namespace zvtest
{

// The string in UTF-8; empty when the conversion cannot allocate.
using zvstream::Utf8;

// The string as the 8-bit text ToASCII gives; empty when the conversion cannot
// allocate.
std::string AsciiText(const Vok_String& rkText);

} // namespace zvtest

#endif
