// A dialog playing a small Motion-JPEG video on the host display through the
// raster engine: it loads from its XML and its binary form, shows the start
// frame, steps a frame every 40 ms of the clock, starts again after the last
// and both forms show the same frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AviBuilder.h"
#include "ControlsOnScreenFixture.h"
#include "GUIGeneralResourceManager.h"
#include "GUIVideo.h"
#include "ManualTimer.h"

namespace
{

using namespace zvtest;

const GeneralResource_t ceMovie = KBD_LAYOUT_GERMAN;

struct Colour
{
    uint8_t ubR, ubG, ubB;
};
const Colour cakFrames[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};

std::vector<uint8_t> Movie()
{
    AviBuilder kBuilder(16, 8, 40000);
    for (const Colour& rkColour : cakFrames)
    {
        kBuilder.Frame(SolidJpeg(16, 8, rkColour.ubR, rkColour.ubG, rkColour.ubB));
    }
    return kBuilder.Build();
}

class VideoOnScreen : public ControlsOnScreen
{
protected:
    void SetUp() override
    {
        m_pkTimer = new ManualTimer(1000);
        ControlsOnScreen::SetUp();
    }
    void TearDown() override
    {
        ControlsOnScreen::TearDown();
        CGUIGeneralResourceManager::DeleteInstance();
    }

    void AddFiles(ResourceImageBuilder& rkFiles) override { rkFiles.Add("movie.avi", Movie()); }

    // The dialog, written in both forms, joins the movie in a new resource
    // image; the movie must be known to write its record.
    void WriteDialog()
    {
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.RegisterGeneralResource("movie.avi", ceMovie, false);
        CGUICompositeObject* pkDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
        pkDialog->SetXMLTag("GUICompositeObject");
        CGUIVideo* pkVideo = new CGUIVideo();
        pkDialog->AddObject(pkVideo);
        pkVideo->SetRelXPos(100);
        pkVideo->SetRelYPos(50);
        pkVideo->SetWidth(160);
        pkVideo->SetHeight(80);
        pkVideo->SetStartFrame(1);
        pkVideo->SetAutoStart(true);
        pkVideo->SetLoop(true);
        pkVideo->SetMovie(ceMovie);
        XmlStreamBuilder kXml;
        kXml.FileHeader("Dialog", 1);
        BinaryStreamBuilder kBin;
        kBin.FileHeader("Dialog", 1);
        {
            BuilderWriter kWriter(kXml);
            pkDialog->WriteToStream(true);
        }
        {
            BuilderWriter kWriter(kBin);
            pkDialog->WriteToStream(true);
        }
        delete pkDialog;
        CGUIResourceFileHandler& rkFiles = CGUIComponentManager::GetInstance().GetResourceFileHandler();
        rkFiles.UnloadResourceFile();
        ResourceImageBuilder kImage;
        kImage.Add("movie.avi", Movie());
        kImage.Add("video.xml", kXml.Bytes());
        kImage.Add("video.bin", kBin.Bytes());
        m_aFiles = kImage.Build();
        ASSERT_TRUE(rkFiles.SetResourceData(m_aFiles.data(), static_cast<Vok_UInt>(m_aFiles.size())));
    }

    // The colour of the frame shown in the middle of the video: which of the
    // three channels is bright (the frames are lossy JPEGs).
    int ShownFrame() const
    {
        const uint16_t usPixel = Shown(180, 90);
        const bool bR = ((usPixel >> 11) & 0x1F) > 24;
        const bool bG = ((usPixel >> 5) & 0x3F) > 48;
        const bool bB = (usPixel & 0x1F) > 24;
        if (bR && !bG && !bB)
            return 0;
        if (!bR && bG && !bB)
            return 1;
        if (!bR && !bG && bB)
            return 2;
        return -1;
    }

    // Lets the clock run and draws.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
        Redraw();
    }

    ManualTimer* m_pkTimer = nullptr;
};

TEST_F(VideoOnScreen, PlaysFromBothFormsFrameByFrameAndLoops)
{
    WriteDialog();
    for (const FileType_t eForm : {FILE_TYPE_XML, FILE_TYPE_BINARY})
    {
        SCOPED_TRACE(eForm == FILE_TYPE_XML ? "XML" : "binary");
        CGUIComponentManager::GetInstance().GetFactoryManager().SetDefaultStreamingMode(eForm);
        bool bSnapshot = false;
        GUIBitmapPlaneID_t uiPlane = 0;
        CGUIObject* pkDialog = m_pkRoot->LoadDialog("video", bSnapshot, uiPlane);
        ASSERT_NE(nullptr, pkDialog);
        pkDialog->SetParent(m_pkRoot);
        // The GUI task's first pass over the timer after the load.
        Run(0);
        std::vector<int> aiShown{ShownFrame()};
        for (int i = 0; i < 4; ++i)
        {
            Run(40);
            aiShown.push_back(ShownFrame());
        }
        // The start frame is shown first; playback counts from position 0
        // whatever the start frame, so its first step shows frame 1 again.
        EXPECT_EQ((std::vector<int>{1, 1, 2, 0, 1}), aiShown);
        // The video fills its rectangle and nothing beside it.
        EXPECT_EQ(0, Shown(99, 90));
        EXPECT_EQ(0, Shown(260, 90));
        EXPECT_NE(0, Shown(100, 50));
        EXPECT_NE(0, Shown(259, 129));
        delete pkDialog;
    }
}

} // namespace
