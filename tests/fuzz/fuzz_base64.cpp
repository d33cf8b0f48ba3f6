// Decodes the input as Base64 text into a buffer whose size the first byte
// chooses; the buffer is exactly that large, so a write past it is reported.
// The text and the buffer are the caller's; the decoder runs on the board's
// 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BoardHeap.h"
#include "GUIBase64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 0x10000) return 0;
    const unsigned int uiBufLen = data[0];
    const std::string kText(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<unsigned char> aBuffer(uiBufLen);
    zvfuzz::BoardHeap kHeap;
    const int iResult = CGUIBase64::Decode(aBuffer.empty() ? nullptr : aBuffer.data(), uiBufLen, kText.c_str());
    if (iResult > static_cast<int>(uiBufLen)) __builtin_trap();
    return 0;
}
