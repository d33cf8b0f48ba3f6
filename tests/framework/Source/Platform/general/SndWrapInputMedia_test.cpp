/*
 * Two small tests of platform base classes. SilentSndWrap stubs every sound operation to return 0
 * or false and exposes SetNOFSounds, so only the base class's count handling is exercised: one
 * sound, a refused request for 12, and two warnings. The input-media test checks that SetSize
 * treats a zero width or height, each axis separately, as the physical screen size of the 320 x
 * 240 recording wrapper.
 */
#include <gtest/gtest.h>

#include "GUIComponentManager.h"
#include "LogCapture.h"
#include "QueueInputMedia.h"
#include "RecordingGfxWrap.h"
#include "SndWrap.h"

namespace
{

class SilentSndWrap : public CSndWrap
{
public:
    unsigned char GetVolume() override { return 0; }
    bool PauseSnd(const SoundResource_t&) override { return false; }
    bool PlaySnd(const SoundResource_t&, unsigned int) override { return false; }
    bool ResumeSnd(const SoundResource_t&) override { return false; }
    bool SetVolume(unsigned char) override { return false; }
    bool StopSnd(const SoundResource_t&) override { return false; }
    using CSndWrap::SetNOFSounds;
    ~SilentSndWrap() override {}

protected:
    void LoadSnd(const Vok_String&, const SoundResource_t&, unsigned int) override {}
    void UnloadSnd(const SoundResource_t&) override {}
};

TEST(SndWrapTest, TheBaseKeepsItsSoundCountAndRefusesToGrowIt)
{
    zvtest::LogCapture kLog;
    SilentSndWrap kSound;
    EXPECT_EQ(1u, kSound.GetNOFSounds());
    EXPECT_FALSE(kSound.SetNOFSounds(12));
    EXPECT_EQ(1u, kSound.GetNOFSounds());
    ASSERT_EQ(2u, kLog.Lines().size()) << kLog.All();
    EXPECT_EQ("WARNING:  Total number of sounds is fix for this SndWrapper. \n", kLog.Lines()[0]);
    EXPECT_EQ("WARNING:  Request for a total of 12 sounds has been ignored. \n", kLog.Lines()[1]);
}

TEST(InputMediaTest, AZeroSizeTakesThePhysicalScreenSize)
{
    zvtest::RecordingGfxWrap kWrap(320, 240);
    zvtest::QueueInputMedia kInput;
    int iX = -1;
    int iY = -1;
    // Zero on both axes gives 320 x 240; the later calls show that only the zero axis is replaced.
    kInput.SetSize(0, 0);
    kInput.GetSize(iX, iY);
    EXPECT_EQ(320, iX);
    EXPECT_EQ(240, iY);
    kInput.SetSize(100, 0);
    kInput.GetSize(iX, iY);
    EXPECT_EQ(100, iX);
    EXPECT_EQ(240, iY);
    kInput.SetSize(50, 60);
    kInput.GetSize(iX, iY);
    EXPECT_EQ(50, iX);
    EXPECT_EQ(60, iY);
}

} // namespace
