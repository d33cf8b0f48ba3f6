// The framework's version text on the board's 1 MiB heap: it is kept only
// whole. Its first making meets the heap cut down to every size in turn, so
// that each of its allocations is refused once; every refused call keeps
// nothing, and the text is whole once the heap holds it. Runs with the
// firmware's global new over Vok_Malloc. The text is made once per process:
// nothing else here asks for it.
#include <gtest/gtest.h>

#include "GUI.h"
#include "HeapCutTest.h"
#include "Vok_Memory.h"
#include "Vok_String.h"

namespace
{

using VersionStringHeapTest = zvtest::HeapCutTest;

TEST_F(VersionStringHeapTest, ATextTheHeapCutShortIsNotKeptAndIsWholeOnceTheHeapHoldsIt)
{
    const Vok_String kWhole("2.5.XXXX");
    const Vok_String* pkFirstAnswer = nullptr;
    const Vok_String* pkText = nullptr;
    unsigned uiRefused = 0;
    size_t tBytes = 0;
    for (; tBytes < 4096; tBytes += 8)
    {
        const size_t tFree = Vok_GetFreeMemory();
        Leave(tBytes);
        pkText = &CGUI::GetVersionString();
        const bool bWhole = (*pkText == kWhole);
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        if (pkFirstAnswer == nullptr)
        {
            pkFirstAnswer = pkText;
        }
        if (bWhole)
        {
            break;
        }
        ++uiRefused;
        // Nothing of a refused text stays on the heap.
        ASSERT_EQ(tFree, Vok_GetFreeMemory()) << tBytes << " bytes: a text cut short was kept";
    }
    ASSERT_TRUE(*pkText == kWhole) << tBytes << " bytes";
    // The object, each of the texts it is made from, and the text's copy.
    EXPECT_GE(uiRefused, 3u);

    // With the heap back the same text, which stays.
    EXPECT_EQ(pkText, &CGUI::GetVersionString());
    EXPECT_TRUE(CGUI::GetVersionString() == kWhole);
    // The caller that asked first, on an exhausted heap, holds an empty text
    // that is not the kept one; asking again, it gets the whole text too.
    ASSERT_NE(nullptr, pkFirstAnswer);
    EXPECT_NE(pkFirstAnswer, pkText);
    EXPECT_TRUE(pkFirstAnswer->IsEmpty());
    EXPECT_EQ(pkText, &CGUI::GetVersionString());
}

} // namespace
