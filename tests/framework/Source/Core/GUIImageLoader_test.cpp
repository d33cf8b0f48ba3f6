/*
 * Checks that DeInit deletes each decoder in the loader's list exactly once and empties the list,
 * and that the loader's destructor deletes a decoder added after that. FilledLoader fills the
 * protected list directly, and CountingDecoder counts its deletions in the test's integer.
 */
#include <gtest/gtest.h>

#include "GUIImageLoader.h"

namespace
{

// Counts its own destructions.
class CountingDecoder : public CGUIImageDecoder
{
public:
    explicit CountingDecoder(int& riDeleted) : m_riDeleted(riDeleted) {}
    ~CountingDecoder() override { ++m_riDeleted; }

private:
    // Refers to the test's counter, which outlives every decoder.
    int& m_riDeleted;
};

// A loader whose decoder list the test can fill.
class FilledLoader : public CGUIImageLoader
{
public:
    void Add(CGUIImageDecoder* pkDecoder) { m_kDecoderList.AddAtEnd(ImageDecoderEntry_t{pkDecoder, 0}); }
    Vok_UInt Count() const { return m_kDecoderList.GetQuantity(); }
};

TEST(ImageLoader, DeInitDeletesEveryDecoderOnceAndTheDestructorFindsNoneLeft)
{
    int iDeleted = 0;
    {
        FilledLoader kLoader;
        kLoader.Add(new CountingDecoder(iDeleted));
        kLoader.Add(new CountingDecoder(iDeleted));
        kLoader.DeInit();
        EXPECT_EQ(2, iDeleted);
        EXPECT_EQ(0u, kLoader.Count());

        kLoader.Add(new CountingDecoder(iDeleted));
    }
    EXPECT_EQ(3, iDeleted);
}

} // namespace
