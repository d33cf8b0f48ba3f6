// Non-fatal assertions. Messages are formatted by the C library with a length
// limit into static buffers and cut when they do not fit.
#include "Sond_Assert.h"

#include <cstdio>
#include <cstring>

const char* g_SondL_acFile = nullptr;
unsigned g_Sond_uiLine = 0;

namespace
{
const unsigned cuiBufferSize = 1024;
// The message of the assertion being reported, after "Assert: ".
char g_acLineBuffer[cuiBufferSize];
// A message with the source position in front.
char g_acOutputBuffer[cuiBufferSize];

const char cacAssertPrefix[] = "Assert: ";

// The part of the path after its last '/', or after its last '\' when it has no
// '/', or the whole path.
const char* BaseName(const char* acPath)
{
    if (acPath == nullptr)
    {
        return "";
    }
    const char* acSlash = strrchr(acPath, '/');
    if (acSlash == nullptr)
    {
        acSlash = strrchr(acPath, '\\');
    }
    return (acSlash != nullptr) ? (acSlash + 1) : acPath;
}
}  // namespace

const char* Sond_AddPos(const char* acString)
{
    snprintf(g_acOutputBuffer, cuiBufferSize, "%s(%d) %s", BaseName(g_SondL_acFile), static_cast<int>(g_Sond_uiLine),
             (acString != nullptr) ? acString : "");
    return g_acOutputBuffer;
}

void Sond_DebugOutput(const char* acString)
{
    puts(acString);
}

int Sond_PerformOutput(bool bAddPos, char* buffer, unsigned uiBufferSize, const char* format, va_list args)
{
    if ((buffer == nullptr) || (uiBufferSize == 0))
    {
        return 0;
    }
    const int iLength = vsnprintf(buffer, uiBufferSize, format, args);
    Sond_DebugOutput(bAddPos ? Sond_AddPos(buffer) : buffer);
    if (iLength < 0)
    {
        return 0;
    }
    return (static_cast<unsigned>(iLength) < uiBufferSize) ? iLength : static_cast<int>(uiBufferSize - 1);
}

char* Sond_FormatString(char* buffer, unsigned uiBufferSize, const char* format, ...)
{
    if ((buffer == nullptr) || (uiBufferSize == 0))
    {
        return buffer;
    }
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, uiBufferSize, format, args);
    va_end(args);
    return buffer;
}

bool Sond_Assert(bool expr, const char* format, ...)
{
    if (expr)
    {
        return true;
    }
    const unsigned uiPrefixLength = sizeof(cacAssertPrefix) - 1;
    memcpy(g_acLineBuffer, cacAssertPrefix, uiPrefixLength);
    g_acLineBuffer[uiPrefixLength] = 0;
    if (format != nullptr)
    {
        va_list args;
        va_start(args, format);
        vsnprintf(g_acLineBuffer + uiPrefixLength, cuiBufferSize - uiPrefixLength, format, args);
        va_end(args);
    }
    Sond_DebugOutput(Sond_AddPos(g_acLineBuffer));
    return false;
}
