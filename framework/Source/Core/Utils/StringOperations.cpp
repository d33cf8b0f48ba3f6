#include "StringOperations.h"

#include <cstdint>
#include <new>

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

// The most code units a string's byte count (units and terminator) can describe.
const uint64_t culMaxUnits = (0xFFFFFFFFull - 2u) / 2u;

// The text built by a rewrite: its units go straight into the buffer the
// string takes over, so that a result the heap cannot hold is seen, never half
// made.
class UnitBuffer
{
public:
    UnitBuffer() : m_pcBuffer(nullptr), m_pusUnits(nullptr), m_uiCount(0), m_uiCapacity(0) {}
    ~UnitBuffer() { delete[] m_pcBuffer; }

    // Room for ulCount units and the terminator; false when the heap has none.
    bool Make(uint64_t ulCount)
    {
        if (ulCount > culMaxUnits)
        {
            return false;
        }
        m_uiCapacity = static_cast<Vok_UInt>(ulCount);
        m_pcBuffer = new (std::nothrow) char[2u * m_uiCapacity + 2u];
        m_pusUnits = reinterpret_cast<Vok_UTF16*>(m_pcBuffer);
        return m_pcBuffer != nullptr;
    }

    void Append(const Vok_UTF16* pusUnits, Vok_UInt uiCount)
    {
        for (Vok_UInt i = 0; (i < uiCount) && (m_uiCount < m_uiCapacity); ++i)
        {
            m_pusUnits[m_uiCount++] = pusUnits[i];
        }
    }

    void Append(const char* pcText)
    {
        for (const char* pc = pcText; (*pc != '\0') && (m_uiCount < m_uiCapacity); ++pc)
        {
            m_pusUnits[m_uiCount++] = static_cast<Vok_UByte>(*pc);
        }
    }

    // Terminates the units and hands the buffer to rkText.
    void MoveTo(Vok_String& rkText)
    {
        m_pusUnits[m_uiCount] = 0;
        rkText.AssignBuffer(m_pcBuffer, 2u * m_uiCount + 2u, false);
        m_pcBuffer = nullptr;
        m_pusUnits = nullptr;
    }

private:
    UnitBuffer(const UnitBuffer&) = delete;
    UnitBuffer& operator=(const UnitBuffer&) = delete;

    char* m_pcBuffer;
    Vok_UTF16* m_pusUnits;
    Vok_UInt m_uiCount;
    Vok_UInt m_uiCapacity;
};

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

// The entity that begins at uiPos, or null.
const Entity_t* EntityAt(const Vok_UTF16* pusText, Vok_UInt uiLength, Vok_UInt uiPos)
{
    if (pusText[uiPos] != '&')
    {
        return nullptr;
    }
    for (const Entity_t& rkEntity : cakEntities)
    {
        if (MatchesAt(pusText, uiLength, uiPos, rkEntity))
        {
            return &rkEntity;
        }
    }
    return nullptr;
}

Vok_UInt Length(const char* pcText)
{
    Vok_UInt uiLength = 0;
    while (pcText[uiLength] != '\0')
    {
        ++uiLength;
    }
    return uiLength;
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

bool ReplaceAll(Vok_String& rkText, const Vok_String& rkSearchText, const Vok_String& rkReplacement)
{
    if (rkSearchText.IsEmpty())
    {
        return true;
    }
    // The result is built in one buffer, measured first: replacing in place
    // would copy the whole text once per match. The search goes on behind
    // each match, so a replacement is never searched again.
    const Vok_UInt uiLength = rkText.GetLength();
    const Vok_UInt uiSearchLength = rkSearchText.GetLength();
    const Vok_UInt uiReplacementLength = rkReplacement.GetLength();
    uint64_t ulMatches = 0;
    for (Vok_UInt uiFound = rkText.Find(rkSearchText, 0, false); uiFound != Vok_String::notfound;
         uiFound = rkText.Find(rkSearchText, uiFound + uiSearchLength, false))
    {
        ++ulMatches;
    }
    if (ulMatches == 0)
    {
        return true;
    }
    UnitBuffer kResult;
    if (!kResult.Make(uiLength - ulMatches * uiSearchLength + ulMatches * uiReplacementLength))
    {
        return false;
    }
    const Vok_UTF16* pusText = rkText.GetInternalUTF16();
    const Vok_UTF16* pusReplacement = rkReplacement.GetInternalUTF16();
    Vok_UInt uiPos = 0;
    for (Vok_UInt uiFound = rkText.Find(rkSearchText, 0, false); uiFound != Vok_String::notfound;
         uiFound = rkText.Find(rkSearchText, uiPos, false))
    {
        kResult.Append(pusText + uiPos, uiFound - uiPos);
        kResult.Append(pusReplacement, uiReplacementLength);
        uiPos = uiFound + uiSearchLength;
    }
    kResult.Append(pusText + uiPos, uiLength - uiPos);
    kResult.MoveTo(rkText);
    return true;
}

bool UnescapeXML(Vok_String& rkText)
{
    // One pass from the front: each entity is decoded once, so the result of a
    // decoded "&amp;" never starts a second entity ("&amp;#10;" gives "&#10;").
    // A first pass measures the result.
    const Vok_UInt uiLength = rkText.GetLength();
    const Vok_UTF16* pusText = rkText.GetInternalUTF16();
    Vok_UInt uiResultLength = 0;
    bool bChanged = false;
    for (Vok_UInt uiPos = 0; uiPos < uiLength;)
    {
        const Entity_t* pkEntity = EntityAt(pusText, uiLength, uiPos);
        if (pkEntity == nullptr)
        {
            ++uiResultLength;
            ++uiPos;
        }
        else
        {
            uiResultLength += Length(pkEntity->pcReplacement);
            uiPos += pkEntity->uiEntityLength;
            bChanged = true;
        }
    }
    if (!bChanged)
    {
        return true;
    }
    UnitBuffer kResult;
    if (!kResult.Make(uiResultLength))
    {
        return false;
    }
    for (Vok_UInt uiPos = 0; uiPos < uiLength;)
    {
        const Entity_t* pkEntity = EntityAt(pusText, uiLength, uiPos);
        if (pkEntity == nullptr)
        {
            kResult.Append(pusText + uiPos, 1);
            ++uiPos;
        }
        else
        {
            kResult.Append(pkEntity->pcReplacement);
            uiPos += pkEntity->uiEntityLength;
        }
    }
    kResult.MoveTo(rkText);
    return true;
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
