/*
 * Converts a Vok_String to a std::string of UTF-8 bytes, giving an empty string when the
 * conversion returns null.
 */
#include "zvstream/VokText.h"

namespace zvstream
{

std::string Utf8(const Vok_String& rkText)
{
    std::string kOut;
    unsigned char* pubText = rkText.ToUTF8_Alloc();
    if (pubText != nullptr)
    {
        kOut = reinterpret_cast<const char*>(pubText);
        delete[] pubText;
    }
    return kOut;
}

} // namespace zvstream
