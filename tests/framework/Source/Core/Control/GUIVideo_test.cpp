// The video control over a small AVI made here: loading from its record in
// both stream forms, stepping frames on the clock (stop, loop, a period below
// one millisecond), drawing with and without image and the time bar, and a file
// that cannot be played.
#include "ControlFixture.h"

#include <cmath>

#include "AviBuilder.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIVideo.h"
#include "ResourceImageBuilder.h"

using namespace controltest;

namespace
{

// Two existing general resource IDs serve as the keys under which SetUp registers the playable
// movie and the unplayable file; KBD_LAYOUT_RUSSIAN is left unregistered, so the failing-file test
// also covers an ID with nothing behind it.
const GeneralResource_t VIDEO_ID = KBD_LAYOUT_GERMAN;
const GeneralResource_t BROKEN_ID = KBD_LAYOUT_ENGLISH;

// Fixture that builds a resource image of small AVI files in memory and places video controls on
// the root, driven by the manual clock.
class VideoTest : public ControlTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that m_pkGfx, m_pkTimer and m_pkRoot exist before they are
        // used here.
        ControlTest::SetUp();
        m_pkGfx->SetScreenFormat(CGUICommonEnums::RGB_565);
        // The handler instance is created before it is fetched from the component manager on the
        // next line.
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        zvtest::ResourceImageBuilder kBuilder;
        // 10 frames at 40000 microseconds each: 40 ms per frame, 400 ms in all, as the record test
        // expects.
        kBuilder.Add("movie.avi", Movie(10, 40000));
        // 500 microseconds per frame, half a millisecond, for the sub-millisecond period test.
        kBuilder.Add("fast.avi", Movie(3, 500));
        // Eleven frames so that frame 5 lies exactly halfway through the frames 0..10 in the time
        // bar test.
        kBuilder.Add("eleven.avi", Movie(11, 40000));
        // 200 bytes of the value 7 form no AVI, so this file cannot be played.
        kBuilder.Add("broken.avi", std::vector<uint8_t>(200, 7));
        // The image is a member, so its buffer stays alive for the whole test after
        // SetResourceData is given its address.
        m_aImage = kBuilder.Build();
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
        // Only these two files get IDs; fast.avi and eleven.avi are loaded by name.
        Resources().RegisterGeneralResource("movie.avi", VIDEO_ID, false);
        Resources().RegisterGeneralResource("broken.avi", BROKEN_ID, false);
    }
    void TearDown() override
    {
        // The base teardown runs before the resource managers and the file handler are deleted.
        ControlTest::TearDown();
        CGUIGeneralResourceManager::DeleteInstance();
        delete m_pkFiles;
    }

    static std::vector<uint8_t> Movie(uint32_t uiFrames, uint32_t uiMicroSeconds)
    {
        zvtest::AviBuilder kBuilder(8, 4, uiMicroSeconds);
        // Each frame is a solid 8 x 4 JPEG whose first colour value is i * 20, at most 200 for the
        // eleven frames, so it fits in a uint8_t.
        for (uint32_t i = 0; i < uiFrames; ++i)
            kBuilder.Frame(zvtest::SolidJpeg(8, 4, static_cast<uint8_t>(i * 20), 0, 0));
        return kBuilder.Build();
    }

    CGUIResourceManager& Resources() { return CGUIComponentManager::GetInstance().GetResourceManager(); }

    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }

    // The control sits at (10, 20) in the root with a default size of 200 x 100; the draw tests'
    // coordinates follow from these numbers.
    CGUIVideo* Video(float vW = 200, float vH = 100)
    {
        CGUIVideo* pkVideo = new CGUIVideo();
        pkVideo->SetParent(m_pkRoot);
        pkVideo->SetRelXPos(10);
        pkVideo->SetRelYPos(20);
        pkVideo->SetWidth(vW);
        pkVideo->SetHeight(vH);
        return pkVideo;
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    std::vector<uint8_t> m_aImage;
};

} // namespace

TEST_F(VideoTest, RecordLoadsTheVideoAndAutoStartPlaysIt)
{
    for (int iVersion = 1; iVersion <= 2; ++iVersion)
    {
        ForBothForms(
            [iVersion](zvtest::StreamBuilder& rkB) {
                rkB.ClassVersion(iVersion);
                ObjectRecord(rkB, 1, 2, 80, 40, 5);
                rkB.CommentTag("GUIVideo").Int("VideoID", VIDEO_ID).UInt("StartFrame", 3);
                rkB.Bool("AutoStart", true).Bool("Loop", true);
                // ShowTimeBar exists only from version 2, so a version 1 record reads as false.
                if (iVersion >= 2)
                    rkB.Bool("ShowTimeBar", true);
                rkB.CommentTag("/GUIVideo");
            },
            [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                CGUIVideo kVideo;
                fnRead([&kVideo] { kVideo.ReadFromStream(); });
                EXPECT_EQ(VIDEO_ID, kVideo.GetMovie()) << iVersion;
                EXPECT_EQ(5, kVideo.GetID());
                EXPECT_EQ(3u, kVideo.GetStartFrame());
                EXPECT_TRUE(kVideo.GetLoop());
                EXPECT_EQ(iVersion >= 2, kVideo.GetShowTimeBar());
                EXPECT_EQ(10u, kVideo.GetLengthInFrames());
                EXPECT_EQ(400u, kVideo.GetLengthInMS());
                EXPECT_EQ(8u, kVideo.GetVideoWidth());
                EXPECT_EQ(4u, kVideo.GetVideoHeight());
                EXPECT_EQ(3u, kVideo.GetCurrentFrame()) << "the start frame is shown";
                EXPECT_NE(DUMMY_IMAGE, kVideo.GetImageID());
                EXPECT_TRUE(kVideo.IsAnimating());
                // 8 x 4 pixels at 2 bytes each in RGB_565 give the 64 bytes.
                EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUIVideo::SetMovie: allocating 64 bytes for memory image\n"))
                    << m_kLog.All();
            });
    }
}

TEST_F(VideoTest, FramesStepOnTheClockAndAPlaybackThatEndsShowsFrameZero)
{
    CGUIVideo* pkVideo = Video();
    pkVideo->SetStartFrame(4);
    pkVideo->SetMovie(VIDEO_ID);
    EXPECT_EQ(4u, pkVideo->GetCurrentFrame());
    // Although the start frame 4 is shown, the first 40 ms step shows frame 1, so playback runs
    // from frame 0.
    pkVideo->Play();
    std::vector<unsigned> aFrames;
    for (int i = 0; i < 10; ++i)
    {
        Run(40);
        aFrames.push_back(pkVideo->GetCurrentFrame());
    }
    // After frame 9 the next step shows frame 0 and playback stops, since looping is off.
    EXPECT_EQ((std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}), aFrames);
    EXPECT_FALSE(pkVideo->IsAnimating()) << "stopped after the last frame";
    Run(40);
    EXPECT_EQ(0u, pkVideo->GetCurrentFrame());
}

TEST_F(VideoTest, LoopStartsAgainAtFrameZeroAndPauseKeepsThePosition)
{
    CGUIVideo* pkVideo = Video();
    pkVideo->SetLoop(true);
    pkVideo->SetMovie(VIDEO_ID);
    pkVideo->Play();
    // Nine steps of 40 ms reach frame 9; the tenth wraps to 0 and keeps animating.
    Run(40 * 9);
    EXPECT_EQ(9u, pkVideo->GetCurrentFrame());
    Run(40);
    EXPECT_EQ(0u, pkVideo->GetCurrentFrame());
    EXPECT_TRUE(pkVideo->IsAnimating());
    Run(80);
    pkVideo->Pause();
    // While paused, 200 ms (five periods) leave the frame at 2.
    Run(200);
    EXPECT_EQ(2u, pkVideo->GetCurrentFrame());
    pkVideo->Resume();
    Run(40);
    EXPECT_EQ(3u, pkVideo->GetCurrentFrame());
    pkVideo->Stop();
    EXPECT_EQ(0u, pkVideo->GetCurrentFrame());
    EXPECT_FALSE(pkVideo->IsAnimating());
}

TEST_F(VideoTest, PeriodBelowOneMillisecondStepsEveryMillisecondAndNeverBackwards)
{
    CGUIVideo* pkVideo = Video();
    pkVideo->SetLoop(true);
    pkVideo->SetMovie(Vok_String("fast.avi"));
    ASSERT_EQ(3u, pkVideo->GetLengthInFrames());
    pkVideo->Play();
    // Each 1 ms run advances exactly one frame, not the two that 0.5 ms periods would give.
    Run(1);
    EXPECT_EQ(1u, pkVideo->GetCurrentFrame());
    Run(1);
    EXPECT_EQ(2u, pkVideo->GetCurrentFrame());
    for (float vBroken : {-1.0f, -1000.0f, std::nanf("")})
    {
        // Negative and NaN elapsed times must not move the frame.
        pkVideo->DoAnimate(vBroken);
        EXPECT_EQ(2u, pkVideo->GetCurrentFrame()) << vBroken;
    }
}

TEST_F(VideoTest, DrawsTheImageAndTheTimeBar)
{
    CGUIVideo* pkVideo = Video(200, 100);
    pkVideo->SetShowTimeBar(true);
    pkVideo->SetMovie(Vok_String("eleven.avi"));
    pkVideo->GotoFrame(5);
    const std::string kImage = std::to_string(static_cast<int>(pkVideo->GetImageID()));
    // The 8 x 4 frame is scaled into the 200 x 100 area; the time bar fills the area's bottom 10
    // pixels (y 110..120) in gray, and frame 5 of 0..10 fills half its 200 pixels, up to x 110, in
    // blue.
    EXPECT_EQ((std::vector<std::string>{"Blit " + kImage + " 0 0 8 4 10 20 200 100 255", "Color FF888888",
                                        "FilledRect 10 110 210 120", "Color FF0000FF",
                                        "FilledRect 10 110 110 120"}),
              Draw(*pkVideo));
    pkVideo->GotoFrame(0);
    // At frame 0 the progress width is zero, so only the gray background rectangle is drawn.
    EXPECT_EQ(1u, Only(Draw(*pkVideo), "FilledRect").size()) << "frame 0 has no progress";
}

TEST_F(VideoTest, FileThatCannotBePlayedLeavesTheRedDiagonal)
{
    for (GeneralResource_t eID : {BROKEN_ID, KBD_LAYOUT_RUSSIAN})
    {
        CGUIVideo* pkVideo = Video(50, 30);
        pkVideo->SetShowTimeBar(true);
        pkVideo->SetMovie(eID);
        pkVideo->Play();
        EXPECT_EQ(DUMMY_IMAGE, pkVideo->GetImageID());
        const std::vector<std::string> aCalls = Draw(*pkVideo);
        ASSERT_LE(2u, aCalls.size());
        // The red line runs from the control's top-left (10, 20) to its bottom-right (10 + 50, 20
        // + 30).
        EXPECT_EQ((std::vector<std::string>{"Color FFFF0000", "Line 10 20 60 50"}),
                  std::vector<std::string>(aCalls.begin(), aCalls.begin() + 2));
        // The clock runs after Play with no playable movie before the control is deleted.
        Run(100);
        delete pkVideo;
    }
}

// A record naming a video ID outside the resource tables fails to load, and
// the control it leaves behind can still be destroyed.
TEST_F(VideoTest, RecordWithAVideoIDOutsideTheTablesFailsAndTheControlGoesQuietly)
{
    ForBothForms(
        [](zvtest::StreamBuilder& rkB) {
            rkB.ClassVersion(2);
            ObjectRecord(rkB, 1, 2, 80, 40, 5);
            // ID 100000 is outside the resource tables, so reading the record throws.
            rkB.CommentTag("GUIVideo").Int("VideoID", 100000).UInt("StartFrame", 0);
            rkB.Bool("AutoStart", true).Bool("Loop", false).Bool("ShowTimeBar", false);
            rkB.CommentTag("/GUIVideo");
        },
        [&](const std::function<void(const std::function<void()>&)>& fnRead) {
            CGUIVideo* pkVideo = new CGUIVideo();
            EXPECT_THROW(fnRead([pkVideo] { pkVideo->ReadFromStream(); }), CGUIException);
            // After the failed read the movie stays DUMMY_RESOURCE, and the delete that follows
            // must still succeed.
            EXPECT_EQ(DUMMY_RESOURCE, pkVideo->GetMovie());
            delete pkVideo;
        });
}
