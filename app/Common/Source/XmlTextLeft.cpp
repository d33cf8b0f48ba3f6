// What an XML stream file holds after its last read that its reader would
// not pass over.
#include "XmlTextLeft.h"

#include "Vok_String.h"

namespace NStreamRuntime
{

namespace
{
// White space within a line.
bool IsBlank(Vok_UByte ubByte)
{
    return (ubByte == ' ') || (ubByte == '\t') || (ubByte == '\r');
}

// Whether </kRootTag> begins at uiAt.
bool RootEndsAt(const Vok_UByte* pubData, Vok_UInt uiSize, Vok_UInt uiAt, const Vok_String& kRootTag)
{
    const Vok_UInt uiTag = kRootTag.GetLength();
    if ((uiTag == 0) || (uiSize - uiAt < uiTag + 3) || (pubData[uiAt] != '<') || (pubData[uiAt + 1] != '/') ||
        (pubData[uiAt + 2 + uiTag] != '>'))
    {
        return false;
    }
    const unsigned short* pusTag = kRootTag.GetInternalUTF16();
    for (Vok_UInt i = 0; i < uiTag; ++i)
    {
        if (pusTag[i] != pubData[uiAt + 2 + i])
        {
            return false;
        }
    }
    return true;
}
}  // namespace

Vok_UInt XmlTextLeftAt(const Vok_UByte* pubData, Vok_UInt uiSize, Vok_UInt uiAt, const Vok_String& kRootTag,
                       bool bRootClosed)
{
    // Whether the line of uiAt holds text before it: then a '#' there
    // begins no note line.
    bool bLineBegun = false;
    for (Vok_UInt i = uiAt; (i > 0) && (i <= uiSize) && (pubData[i - 1] != '\n'); --i)
    {
        if (!IsBlank(pubData[i - 1]))
        {
            bLineBegun = true;
            break;
        }
    }
    while (uiAt < uiSize)
    {
        const Vok_UByte ubByte = pubData[uiAt];
        if (ubByte == '\n')
        {
            bLineBegun = false;
            ++uiAt;
        }
        else if (IsBlank(ubByte))
        {
            ++uiAt;
        }
        else if (!bRootClosed && !bLineBegun && (ubByte == '#'))
        {
            while ((uiAt < uiSize) && (pubData[uiAt] != '\n') && (pubData[uiAt] != '<'))
            {
                ++uiAt;
            }
            bLineBegun = true;
        }
        else if (!bRootClosed && RootEndsAt(pubData, uiSize, uiAt, kRootTag))
        {
            bRootClosed = true;
            bLineBegun = true;
            uiAt += kRootTag.GetLength() + 3;
        }
        else
        {
            return uiAt;
        }
    }
    return uiSize;
}

}  // namespace NStreamRuntime
