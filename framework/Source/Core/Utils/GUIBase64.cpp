/*
 * Decodes standard Base64 text into a caller buffer. sc_map turns each character from '+' to 'z'
 * into its 6-bit value, or 255 if it is outside the alphabet.
 */
#include "GUIBase64.h"

const unsigned char CGUIBase64::sc_map[80] = {
    62,  255, 255, 255, 63,                                      // + , - . /
    52,  53,  54,  55,  56,  57,  58,  59,  60,  61,             // 0-9
    255, 255, 255, 255, 255, 255, 255,                           // : ; < = > ? @
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,
    13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25, // A-Z
    255, 255, 255, 255, 255, 255,                                // [ \ ] ^ _ `
    26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,
    39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51, // a-z
};

int CGUIBase64::Decode(unsigned char* pubBuf, unsigned int uiBufLen, const char* pcIn)
{
    if (pcIn == nullptr)
    {
        return 0;
    }
    if (pubBuf == nullptr)
    {
        uiBufLen = 0;
    }
    unsigned int uiWritten = 0;
    unsigned int v = 0;
    for (unsigned int i = 0;; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(pcIn[i]);
        if (c == '=' || c == '\0')
        {
            // Padding or end of string stops decoding. The return is the number of bytes stored,
            // which stops growing at uiBufLen and is 0 for a null buffer.
            return static_cast<int>(uiWritten);
        }
        // Returns -1 for any character outside the alphabet, even after bytes were written.
        if (c < '+' || c > 'z' || sc_map[c - '+'] == 255)
        {
            return -1;
        }
        // v keeps accumulating; only its low bits survive the shift and cast. A character in phase
        // 0 completes no byte, while phases 1-3 each emit 8 bits. For example, "TQ" gives
        // (19<<6|16)>>4 = 77.
        v = (v << 6) + sc_map[c - '+'];
        const unsigned int uiPhase = i % 4;
        if (uiPhase != 0)
        {
            if (uiWritten < uiBufLen)
            {
                pubBuf[uiWritten] = static_cast<unsigned char>(v >> (6 - 2 * uiPhase));
                ++uiWritten;
            }
        }
    }
}
