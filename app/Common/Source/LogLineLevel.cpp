// The level of a log line as the log writes it.
#include "LogLineLevel.h"

#include "Vok_String.h"

namespace NStreamRuntime
{

namespace
{
const char acErrorLevel[] = "ERROR: ";
const unsigned cuiErrorLevelLength = sizeof(acErrorLevel) - 1;

// Whether the units from uiAt on begin with the level "ERROR: ".
bool ErrorLevelBegins(const unsigned short* pusUnits, unsigned uiUnits, unsigned uiAt)
{
    if ((uiUnits < uiAt) || (uiUnits - uiAt < cuiErrorLevelLength))
    {
        return false;
    }
    for (unsigned i = 0; i < cuiErrorLevelLength; ++i)
    {
        if (pusUnits[uiAt + i] != static_cast<unsigned char>(acErrorLevel[i]))
        {
            return false;
        }
    }
    return true;
}
}  // namespace

unsigned ErrorLevelAt(const Vok_String& kLine)
{
    // Read on the units: the heap may be exhausted.
    const unsigned short* pusUnits = kLine.GetInternalUTF16();
    const unsigned uiUnits = kLine.GetLength();
    if (ErrorLevelBegins(pusUnits, uiUnits, 0))
    {
        return 0;
    }
    // The source position: a path up to the first '(' (a line without one
    // begins with its level, "WARNING: ", whose space ends the search), the
    // line's number, then "): ".
    unsigned uiAt = 0;
    while ((uiAt < uiUnits) && (pusUnits[uiAt] != '(') && (pusUnits[uiAt] != ' ') && (pusUnits[uiAt] != '\t') &&
           (pusUnits[uiAt] != '\n'))
    {
        ++uiAt;
    }
    if ((uiAt == 0) || (uiAt == uiUnits) || (pusUnits[uiAt] != '('))
    {
        return Vok_String::npos;
    }
    const unsigned uiDigits = ++uiAt;
    while ((uiAt < uiUnits) && (pusUnits[uiAt] >= '0') && (pusUnits[uiAt] <= '9'))
    {
        ++uiAt;
    }
    if ((uiAt == uiDigits) || (uiUnits - uiAt < 3) || (pusUnits[uiAt] != ')') || (pusUnits[uiAt + 1] != ':') ||
        (pusUnits[uiAt + 2] != ' '))
    {
        return Vok_String::npos;
    }
    uiAt += 3;
    return ErrorLevelBegins(pusUnits, uiUnits, uiAt) ? uiAt : Vok_String::npos;
}

}  // namespace NStreamRuntime
