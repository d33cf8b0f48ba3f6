// Non-fatal assertions of the debug library: a failed check prints one console
// line with the reporting source position and execution goes on.
#ifndef SOND_ASSERT_H
#define SOND_ASSERT_H

#include <cstdarg>

// Position of the check about to be made; Sond_DebugMark stores it.
extern const char* g_SondL_acFile;
extern unsigned g_Sond_uiLine;

// Records the reporting site's source file and line for the next Sond_Assert.
inline void Sond_DebugMark(const char* acFile, unsigned uiLine)
{
    g_SondL_acFile = acFile;
    g_Sond_uiLine = uiLine;
}

// Returns expr. When it is false, prints "<file>(<line>) Assert: <message>" and a
// line break, where <file> is the base name of the recorded source file.
bool Sond_Assert(bool expr, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Puts "<base name>(<line>) " in front of acString; returns a static buffer.
const char* Sond_AddPos(const char* acString);

// Writes the text and a line break to standard output.
void Sond_DebugOutput(const char* acString);

// Formats into buffer (at most uiBufferSize bytes, terminator included), puts the
// position in front when asked and writes the result with Sond_DebugOutput.
// Returns the length of the formatted text as stored.
int Sond_PerformOutput(bool bAddPos, char* buffer, unsigned uiBufferSize, const char* format,
                       va_list args);

// Formats into buffer (at most uiBufferSize bytes, terminator included) and
// returns it.
char* Sond_FormatString(char* buffer, unsigned uiBufferSize, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// Records the current source position and checks expr.
#define SOND_ASSERT(expr, ...) \
    (Sond_DebugMark(__FILE__, __LINE__), Sond_Assert((expr), __VA_ARGS__))

#endif
