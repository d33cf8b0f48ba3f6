// Feeds the input as UTF-16 text through Arabic shaping, reordering and the
// reverse conversion, with right-to-left layout off and on (the first byte).
// The caller's buffers are made first; the texts the conversions make come
// from the board's 1 MiB heap.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ArabicUTFConverter.h"
#include "BoardHeap.h"
#include "GUIBiDiHelper.h"
#include "Vok_String.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::BoardHeap::WarmUpWithSeeds(ZV_FUZZ_CORPUS, 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if ((size < 1) || (size > 0x1000)) return 0;
    std::vector<unsigned short> aUnits;
    for (size_t i = 1; i + 1 < size; i += 2)
    {
        aUnits.push_back(static_cast<unsigned short>(data[i] | (data[i + 1] << 8)));
    }
    // The buffer reordered in place, with exactly one unit of room after it.
    std::vector<unsigned short> aBuffer(aUnits);
    aBuffer.push_back(0);
    aUnits.push_back(0);
    std::vector<int> aiLevels(ciBidiMaxChars);

    zvfuzz::BoardHeap kHeap;
    CGUIBiDiHelper::SetActive((data[0] & 1) != 0);
    BidiResolve(aBuffer.data(), static_cast<int>(aUnits.size() - 1));
    const Vok_String kText(aUnits.data(), 0);
    bool bConverted = false;
    const Vok_String kShaped = ArabicUTFConverter::ConvertArabic(kText, bConverted);
    const Vok_String kBack = ArabicUTFConverter::GetInternTextData(kShaped, true);
    const Vok_String kForms = ArabicUTFConverter::GetInternTextData(kShaped, false);
    unsigned uiLength = 0;
    ArabicUTFConverter::GetTextInUTF16(kShaped, uiLength);
    GetEmbeddingLevels(kText, aiLevels.data());
    (void)kBack;
    (void)kForms;
    CGUIBiDiHelper::SetActive(false);
    return 0;
}
