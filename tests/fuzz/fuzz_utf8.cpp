// Feeds arbitrary bytes to the UTF-8 decoding of Vok_String and to the number
// and word scanning of Vok_sscanf. The input is copied into an exactly sized,
// terminated block so that any read past the text is seen by the sanitizers.
// The caller's text is made first; the strings, and the buffers sized by them,
// come from the board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BoardHeap.h"
#include "Vok_Printf.h"
#include "Vok_String.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0);
    const char* pcText = reinterpret_cast<const char*>(text.data());
    std::vector<char> word(size + 1);

    zvfuzz::BoardHeap kHeap;
    Vok_String kString;
    const unsigned uiBytes = kString.FromUTF8(text.data());
    if (uiBytes != kString.GetSize())
    {
        std::abort();
    }
    // Re-encoding writes exactly what it counts. Surrogate units (which only
    // lead byte 0xED decodes to) print a console line each, so such inputs are
    // not re-encoded.
    if (std::memchr(text.data(), 0xED, size) == nullptr)
    {
        std::vector<unsigned char> out(kString.ToUTF8(nullptr) + 1);
        if (kString.ToUTF8(out.data()) + 1 != out.size())
        {
            std::abort();
        }
    }
    std::vector<char> ascii(kString.ToASCII(nullptr) + 1);
    kString.ToASCII(ascii.data());

    // A length limit taken from the input.
    const unsigned uiLimit = (size > 0) ? data[0] % 16u : 0u;
    Vok_String kLimited(pcText, uiLimit, Vok_String::eUTF8);
    (void)kLimited.CharacterIndexToByteIndex(pcText, uiLimit, Vok_String::eUTF8);
    if ((uiLimit != 0) && (kLimited.GetLength() > uiLimit))
    {
        std::abort();
    }

    // Walk the raw source character by character.
    for (const char* p = pcText; *p != 0;)
    {
        const unsigned uiSize = Vok_String::GetCharacterSize(p, Vok_String::eUTF8);
        (void)Vok_String::GetCharacterUTF32(p, Vok_String::eUTF8);
        if (uiSize == 0)
        {
            break;
        }
        p += uiSize;
    }

    int iValue = 0;
    unsigned uiValue = 0;
    float fValue = 0.0f;
    double dValue = 0.0;
    long lValue = 0;
    char cValue = 0;
    Vok_sscanf(pcText, "%d", &iValue);
    Vok_sscanf(pcText, "%x", &uiValue);
    Vok_sscanf(pcText, "%i", &iValue);
    Vok_sscanf(pcText, "%f", &fValue);
    Vok_sscanf(pcText, "%lf", &dValue);
    Vok_sscanf(pcText, "%li", &lValue);
    Vok_sscanf(pcText, "%s", word.data());
    Vok_sscanf(pcText, "%c%c", &cValue, &cValue);
    Vok_sscanf(pcText, "%u %d", &uiValue, &iValue);

    // The number text of whatever was read.
    Vok_String kNumber(fValue, static_cast<unsigned char>(6));
    char acBuffer[400];
    Vok_snprintf(acBuffer, sizeof(acBuffer), "%f|%.9f|%e|%d|%p", dValue, dValue, iValue, &iValue);
    return 0;
}
