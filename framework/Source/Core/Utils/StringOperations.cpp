#include "StringOperations.h"

#include <vector>

namespace
{
// A string of the given code units (possibly none).
Vok_String MakeString(const Vok_UTF16* pusUnits, Vok_UInt uiCount)
{
    if (uiCount == 0)
    {
        return Vok_String("");
    }
    return Vok_String(pusUnits, uiCount);
}

struct Entity_t
{
    const char* pcEntity;
    Vok_UInt uiEntityLength;
    const char* pcReplacement;
};

// "&#10;" becomes the two characters backslash and n, which the text layer
// turns into a line break.
const Entity_t cakEntities[] = {
    {"&quot;", 6, "\""}, {"&apos;", 6, "'"}, {"&gt;", 4, ">"},
    {"&lt;", 4, "<"},    {"&amp;", 5, "&"},  {"&#10;", 5, "\\n"},
};

bool MatchesAt(const Vok_UTF16* pusText, Vok_UInt uiLength, Vok_UInt uiPos, const Entity_t& rkEntity)
{
    if (uiLength - uiPos < rkEntity.uiEntityLength)
    {
        return false;
    }
    for (Vok_UInt i = 0; i < rkEntity.uiEntityLength; ++i)
    {
        if (pusText[uiPos + i] != static_cast<Vok_UByte>(rkEntity.pcEntity[i]))
        {
            return false;
        }
    }
    return true;
}
} // namespace

namespace StringOperations
{
void ReplaceCharacters(Vok_String& rkText, unsigned int uiPos, unsigned int uiLen, const Vok_String& rkReplacement)
{
    const Vok_UInt uiLength = rkText.GetLength();
    if (uiPos >= uiLength)
    {
        return;
    }
    const Vok_UTF16* pusText = rkText.GetInternalUTF16();
    Vok_String kResult = MakeString(pusText, uiPos);
    kResult += rkReplacement;
    const uint64_t ulEnd = static_cast<uint64_t>(uiPos) + uiLen;
    if (ulEnd < uiLength)
    {
        kResult += MakeString(pusText + ulEnd, static_cast<Vok_UInt>(uiLength - ulEnd));
    }
    rkText = kResult;
}

void ReplaceAll(Vok_String& rkText, const Vok_String& rkSearchText, const Vok_String& rkReplacement)
{
    if (rkSearchText.IsEmpty())
    {
        return;
    }
    // The result is built in one pass: replacing in place would copy the
    // whole text once per match. The search goes on behind each match, so a
    // replacement is never searched again.
    const Vok_UInt uiLength = rkText.GetLength();
    const Vok_UInt uiSearchLength = rkSearchText.GetLength();
    const Vok_UTF16* pusText = rkText.GetInternalUTF16();
    const Vok_UTF16* pusReplacement = rkReplacement.GetInternalUTF16();
    const Vok_UInt uiReplacementLength = rkReplacement.GetLength();
    std::vector<Vok_UTF16> kUnits;
    Vok_UInt uiPos = 0;
    bool bFound = false;
    for (;;)
    {
        const Vok_UInt uiFound = rkText.Find(rkSearchText, uiPos, false);
        if (uiFound == Vok_String::notfound)
        {
            break;
        }
        kUnits.insert(kUnits.end(), pusText + uiPos, pusText + uiFound);
        if (uiReplacementLength > 0)
        {
            kUnits.insert(kUnits.end(), pusReplacement, pusReplacement + uiReplacementLength);
        }
        uiPos = uiFound + uiSearchLength;
        bFound = true;
    }
    if (!bFound)
    {
        return;
    }
    kUnits.insert(kUnits.end(), pusText + uiPos, pusText + uiLength);
    rkText = MakeString(kUnits.data(), static_cast<Vok_UInt>(kUnits.size()));
}

void UnescapeXML(Vok_String& rkText)
{
    // One pass from the front: each entity is decoded once, so the result of a
    // decoded "&amp;" never starts a second entity ("&amp;#10;" gives "&#10;").
    const Vok_UInt uiLength = rkText.GetLength();
    const Vok_UTF16* pusText = rkText.GetInternalUTF16();
    bool bChanged = false;
    std::vector<Vok_UTF16> kUnits;
    kUnits.reserve(uiLength + 1);
    Vok_UInt uiPos = 0;
    while (uiPos < uiLength)
    {
        bool bReplaced = false;
        if (pusText[uiPos] == '&')
        {
            for (const Entity_t& rkEntity : cakEntities)
            {
                if (MatchesAt(pusText, uiLength, uiPos, rkEntity))
                {
                    for (const char* pc = rkEntity.pcReplacement; *pc != '\0'; ++pc)
                    {
                        kUnits.push_back(static_cast<Vok_UByte>(*pc));
                    }
                    uiPos += rkEntity.uiEntityLength;
                    bReplaced = true;
                    bChanged = true;
                    break;
                }
            }
        }
        if (!bReplaced)
        {
            kUnits.push_back(pusText[uiPos]);
            ++uiPos;
        }
    }
    if (bChanged)
    {
        rkText = MakeString(kUnits.data(), static_cast<Vok_UInt>(kUnits.size()));
    }
}

StringList TokenizeString(const Vok_String& ckString, char ccSeparator)
{
    StringList kResult;
    const Vok_UInt uiLength = ckString.GetLength();
    const Vok_UTF16* pusText = ckString.GetInternalUTF16();
    const Vok_UTF16 usSeparator = static_cast<Vok_UByte>(ccSeparator);
    Vok_UInt uiStart = 0;
    for (Vok_UInt i = 0; i <= uiLength; ++i)
    {
        if (i == uiLength || pusText[i] == usSeparator)
        {
            kResult.AddAtEnd(MakeString(pusText + uiStart, i - uiStart));
            uiStart = i + 1;
        }
    }
    return kResult;
}
} // namespace StringOperations
