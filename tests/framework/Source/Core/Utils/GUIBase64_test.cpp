/*
 * Checks CGUIBase64::Decode against a table of inputs, buffer lengths, results and expected bytes,
 * using a sentinel-filled buffer to catch writes past the given length. The cases show that the
 * result counts the bytes written, that '=' padding ends decoding and that a full buffer stops
 * writing but not reading. Other cases show that invalid characters yield -1 and keep earlier
 * output, and that a zero-length buffer is never touched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GUIBase64.h"

namespace
{

// One table row: the input text, the buffer length passed to Decode, the expected return value and
// the bytes expected at the buffer's start.
struct DecodeCase
{
    const char* pcIn;
    unsigned int uiBufLen;
    int iResult;
    const char* pcBytes; // the bytes written (as many as the result says)
};

TEST(GUIBase64Test, Decode)
{
    const DecodeCase akCases[] = {
        {"TWFu", 16, 3, "Man"},
        {"TWE=", 16, 2, "Ma"},
        {"TW=u", 16, 1, "M"},
        {"TWFu", 2, 2, "Ma"}, // a full buffer drops the rest but keeps decoding
        {"TWFuTWFu", 3, 3, "Man"},
        {"", 16, 0, ""},
        {"=", 16, 0, ""},
        {"T", 16, 0, ""},
        {"SGVsbG8sIFdvcmxkIQ", 16, 13, "Hello, World!"},
        {"a+/9", 16, 3, "\x6b\xef\xfd"},
    };
    for (const DecodeCase& rkCase : akCases)
    {
        unsigned char aubBuffer[32];
        // Pre-filling with 0xEE lets the loop below tell written bytes from untouched ones past
        // uiBufLen.
        std::memset(aubBuffer, 0xEE, sizeof(aubBuffer));
        const int iResult = CGUIBase64::Decode(aubBuffer, rkCase.uiBufLen, rkCase.pcIn);
        EXPECT_EQ(iResult, rkCase.iResult) << rkCase.pcIn;
        if (iResult > 0)
        {
            // Only the first iResult bytes are compared, so a case with a short buffer, such as
            // "TWFu" into 2 bytes, expects just "Ma".
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(aubBuffer), iResult), rkCase.pcBytes) << rkCase.pcIn;
        }
        // Nothing is written past the buffer length.
        for (unsigned int i = rkCase.uiBufLen; i < sizeof(aubBuffer); ++i)
        {
            ASSERT_EQ(aubBuffer[i], 0xEE) << rkCase.pcIn << " byte " << i;
        }
    }
}

TEST(GUIBase64Test, InvalidCharactersGiveMinusOneAndKeepWhatWasDecoded)
{
    const char* const apcInvalid[] = {"TW u", "TWFu\n", "TW-u", "TW*u", "TW\x80u", "TW{u", "TW[u", "TW@u", "TW:u"};
    for (const char* pcIn : apcInvalid)
    {
        unsigned char aubBuffer[8] = {0};
        EXPECT_EQ(CGUIBase64::Decode(aubBuffer, sizeof(aubBuffer), pcIn), -1) << pcIn;
        // The decoded 'M' from the valid "TW" prefix shows that output before the bad character is
        // kept.
        EXPECT_EQ(aubBuffer[0], 'M') << pcIn;
    }
}

TEST(GUIBase64Test, ZeroLengthBufferIsNeverWritten)
{
    unsigned char ubGuard = 0xEE;
    // A zero length yields 0 even for input that would fill six bytes.
    EXPECT_EQ(CGUIBase64::Decode(&ubGuard, 0, "TWFuTWFu"), 0);
    EXPECT_EQ(ubGuard, 0xEE);
}

} // namespace
