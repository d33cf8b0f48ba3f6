// The stream runtime host: the GUI root streams what its configuration names
// and goes on past a file that fails to load; the host deletes the platform
// wrappers and says so for the input media in every case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "LogCapture.h"
#include "ManualTimer.h"
#include "QueueInputMedia.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "StreamRuntimeBase.h"
#include "StreamRuntimeConfig.h"
#include "StreamRuntimeGUI.h"

namespace apptest
{

namespace
{

// A configuration of file version 3 (names used as written) that names a
// properties file, an image list, a data pool file, an animations file and
// the start dialog "Start".
const char* const kpcConfig =
    "<Configuration>\n<FileVersion>3</FileVersion>\n<ScreenWidth>800</ScreenWidth>\n"
    "<ScreenHeight>480</ScreenHeight>\n<Resizable>false</Resizable>\n<ResourcePathPrefix></ResourcePathPrefix>\n"
    "<Animations>anims.xml</Animations>\n<Images>images.xml</Images>\n<Fonts></Fonts>\n<Sounds></Sounds>\n"
    "<GeneralResources></GeneralResources>\n<DataPool>datapool.xml</DataPool>\n<Properties>props.xml</Properties>\n"
    "<Language></Language>\n<BackgroundEnabled>false</BackgroundEnabled>\n"
    "<BackgroundColor>0xff000000</BackgroundColor>\n<Dialog>Start</Dialog>\n<StreamingMode>0</StreamingMode>\n"
    "</Configuration>\n";

// A start dialog of one empty container, ID 1.
const char* const kpcStartDialog =
    "<Dialog>\n<FileVersion>1</FileVersion>\n<GUICompositeObject>\n<ControlClassID>-21</ControlClassID>\n"
    "<ClassVersion>1</ClassVersion>\n<ClassVersion>6</ClassVersion>\n<GUIObject>\n<XPos>0</XPos>\n<YPos>0</YPos>\n"
    "<Width>800</Width>\n<Height>480</Height>\n<ObjectID>1</ObjectID>\n<Focussable>false</Focussable>\n"
    "<Invisible>false</Invisible>\n<GrayedOut>false</GrayedOut>\n<Disabled>false</Disabled>\n"
    "<ClickThrough>false</ClickThrough>\n<Alpha>255</Alpha>\n<OverriddenNeighbors>false</OverriddenNeighbors>\n"
    "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n<GUILayouter>\n"
    "<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n</GUIObject>\n<Children>\n<ChildCount>0</ChildCount>\n"
    "</Children>\n</GUICompositeObject>\n</Dialog>\n";

class StreamRuntimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CGUIComponentManager::GetInstance().SetTimer(new zvtest::ManualTimer(0));
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    }
    void TearDown() override
    {
        NStreamRuntime::CStreamRuntimeGUI::SetConfigurator(nullptr);
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        rkManager.GetResourceFileHandler().UnloadResourceFile();
        if (rkManager.HasTimer())
        {
            rkManager.DeleteTimer();
        }
        rkManager.DeleteGfxWrap();
    }

    void Serve(const std::vector<std::pair<std::string, std::string>>& rkFiles)
    {
        zvtest::ResourceImageBuilder kBuilder;
        for (const auto& rkFile : rkFiles)
        {
            kBuilder.Add(rkFile.first, rkFile.second);
        }
        m_aImage = kBuilder.Build();
        ASSERT_TRUE(CGUIComponentManager::GetInstance().GetResourceFileHandler().SetResourceData(
            m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    std::vector<uint8_t> m_aImage;
};

// A host whose board builds no wrappers.
class Host : public NStreamRuntime::CStreamRuntimeBase
{
public:
    void ConstructWrapperClasses() override {}
};

}  // namespace

// Each file that cannot be loaded is reported by its loader, and the root
// goes on with the next: all of them are tried and the start dialog comes up.
TEST_F(StreamRuntimeTest, FilesThatFailToLoadAreReportedAndTheStartDialogStillComesUp)
{
    Serve({{"StreamRuntimeConfig.xml", kpcConfig}, {"Start", kpcStartDialog}});
    NStreamRuntime::Configurator kConfig;
    ASSERT_TRUE(kConfig.LoadConfiguration("StreamRuntimeConfig.xml"));
    NStreamRuntime::CStreamRuntimeGUI::SetConfigurator(&kConfig);
    zvtest::LogCapture kLog;
    NStreamRuntime::CStreamRuntimeGUI* pkRoot = nullptr;
    EXPECT_NO_THROW(pkRoot = new NStreamRuntime::CStreamRuntimeGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE));
    ASSERT_NE(nullptr, pkRoot);
    const char* const apcReports[] = {
        "CGUIProperties::ReadGlobalPropertiesFromFile: Could not open file",
        "CGUIResourceManager::RegisterImageResourcesFromFile: Could not load file 'images.xml'",
        "CGUIDataPool::ReadDataPoolFromFile: Could not load file 'datapool.xml'",
        "CGUIAnimationHandler::ReadAnimationsFromFile: Could not load file 'anims.xml'"};
    for (const char* pcReport : apcReports)
    {
        EXPECT_TRUE(kLog.Contains(pcReport)) << pcReport << "\n" << kLog.All();
    }
    ASSERT_EQ(1u, pkRoot->GetNumberOfChildren());
    EXPECT_EQ(static_cast<ObjectHandle_t>(1), pkRoot->GetChild(0)->GetID());
    delete pkRoot;
}

// Deleting the wrappers reports the input media's destruction also when a
// start-up failed before one was made.
TEST_F(StreamRuntimeTest, DeletingTheWrappersReportsTheInputMediaWithOrWithoutOne)
{
    for (const bool bInputMedia : {true, false})
    {
        SCOPED_TRACE(bInputMedia ? "with an input media" : "without one");
        {
            Host kHost;
            if (bInputMedia)
            {
                new zvtest::QueueInputMedia();
            }
            zvtest::LogCapture kLog;
            kHost.DestructWrapperClasses();
            EXPECT_EQ(1u, kLog.Count("DEBUG: CGUIInputMedia::DeleteInstance: Input media destruction."))
                << kLog.All();
            EXPECT_FALSE(CGUIComponentManager::GetInstance().HasInputMedia());
        }
        // The host's log outputs (the standard output among them) go with the log.
        CGUITrace::DeleteInstance();
    }
}

}  // namespace apptest
