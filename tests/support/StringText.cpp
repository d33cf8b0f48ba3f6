/*
 * Copies a Vok_String's ASCII form into a std::string, empty if none.
 */
#include "StringText.h"

namespace zvtest
{

std::string AsciiText(const Vok_String& rkText)
{
    char* pcText = rkText.ToASCII_Alloc();
    std::string kResult = (pcText != nullptr) ? pcText : "";
    delete[] pcText;
    return kResult;
}

} // namespace zvtest
