// Filling an array whose number of elements a file gives: the count is held
// against the bytes left, room is made once, and an early end cuts the array.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GUIStreamArrayFiller.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "Vok_File.h"

namespace
{

// Fixture that gives the array filler a binary reader with a known number of bytes left. The
// filler tests its count against that number.
class StreamArrayFillerTest : public ::testing::Test
{
protected:
    // A binary reader over uiBytes bytes of which uiRead are already read.
    void Attach(Vok_UInt uiBytes, Vok_UInt uiRead)
    {
        m_aBytes.assign(uiBytes, 7);
        m_pkFile.reset(new Vok_ROMFile(m_aBytes.data(), uiBytes));
        m_kReader.SetStreamingFile(m_pkFile.get());
        // The buffer has one byte more than is read, so data() is non-null even when uiRead is 0.
        // The read moves the file on, which leaves uiBytes - uiRead bytes for the count check.
        std::vector<uint8_t> aSkipped(uiRead + 1);
        m_pkFile->Read8(aSkipped.data(), uiRead);
    }
    void TearDown() override { m_kReader.ResetStreamingFile(); }

    std::vector<uint8_t> m_aBytes;
    std::unique_ptr<Vok_ROMFile> m_pkFile;
    CGUIStreamReaderBinary m_kReader;
    zvtest::LogCapture m_kLog;
};

TEST_F(StreamArrayFillerTest, RoomForTheWholeCountIsMadeOnce)
{
    Attach(5000, 0);
    Vok_TArray<int> aValues;
    {
        // 5000 elements need at least 5000 bytes, and Attach gave exactly 5000, so the count
        // passes the check.
        CGUIStreamArrayFiller<int> kFiller(aValues, 5000, "Count");
        const int* piStorage = aValues.GetArray();
        for (int i = 0; i < 5000; ++i)
        {
            ASSERT_TRUE(kFiller.Add(i));
            // The array must grow to the full count when the filler is built, because comparing
            // the pointer shows any new allocation.
            ASSERT_EQ(piStorage, aValues.GetArray()) << "storage allocated again at element " << i;
        }
        EXPECT_FALSE(kFiller.Add(5000)) << "no more than the count";
    }
    ASSERT_EQ(5000u, aValues.GetQuantity());
    EXPECT_EQ(4999, aValues[4999]);
}

TEST_F(StreamArrayFillerTest, AnEarlyEndCutsTheArrayToTheElementsThatCame)
{
    Attach(100, 0);
    Vok_TArray<Vok_String> aLabels(2);
    aLabels[0] = "a";
    aLabels[1] = "b";
    try
    {
        // The two existing elements stay and the filler appends after them. That gives 2 + 2 = 4
        // elements when the throw cuts the fill short of the requested 5.
        CGUIStreamArrayFiller<Vok_String> kFiller(aLabels, 5, "Count");
        kFiller.Add("c");
        kFiller.Add("d");
        EXPECT_EQ(4u, kFiller.GetCount());
        throw CGUIStreamingException("", 0, "", "");
    }
    catch (const CGUIStreamingException&)
    {
    }
    // Leaving the scope during the throw shrinks the array to the elements that actually arrived,
    // not to 2 + 5.
    ASSERT_EQ(4u, aLabels.GetQuantity());
    EXPECT_TRUE(aLabels[0] == Vok_String("a"));
    EXPECT_TRUE(aLabels[3] == Vok_String("d"));
}

TEST_F(StreamArrayFillerTest, ACountAboveTheBytesLeftIsRefusedBeforeAnythingIsAllocated)
{
    // 10 bytes with 4 already read leaves 6 bytes, so a count of 6 passes and a count of 7 fails.
    Attach(10, 4);
    Vok_TArray<int*> apValues;
    EXPECT_NO_THROW(CGUIStreamArrayFiller<int*>(apValues, 6, "Count"));
    EXPECT_EQ(0u, apValues.GetQuantity()) << "nothing came: nothing stays";
    m_kLog.Clear();
    EXPECT_THROW(CGUIStreamArrayFiller<int*>(apValues, 7, "NumKeys"), CGUIStreamingException);
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIStreamReader::CheckCount: NumKeys 7 exceeds the remaining 6 bytes.\n"))
        << m_kLog.All();
    // The refused count throws before the array is given any storage.
    EXPECT_EQ(nullptr, apValues.GetArray());
}

} // namespace
