#include "StringText.h"

namespace zvtest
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

std::string AsciiText(const Vok_String& rkText)
{
    char* pcText = rkText.ToASCII_Alloc();
    std::string kResult = (pcText != nullptr) ? pcText : "";
    delete[] pcText;
    return kResult;
}

} // namespace zvtest
