// Reading "StreamRuntimeConfig.xml" in its file versions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUIComponentManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIStreamingException.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StreamRuntimeConfig.h"

namespace apptest
{

// A configuration of the given file version with every row that version has.
std::string ConfigXml(int iVersion, bool bProfiling = false)
{
    std::string s = "<Configuration>\n<FileVersion>" + std::to_string(iVersion) + "</FileVersion>\n";
    // From version 5 on, the rows are nested in Display, Layers and Resources groups. Resizable is
    // added from version 2 and Animations from version 3. Version 6 gets the same text as version
    // 5.
    if (iVersion > 4) s += "<Display>\n";
    s += "<ScreenWidth>800</ScreenWidth>\n<ScreenHeight>480</ScreenHeight>\n";
    if (iVersion > 1) s += "<Resizable>true</Resizable>\n";
    if (iVersion > 4)
    {
        s += "</Display>\n<Layers>\n<LayerCount>1</LayerCount>\n<Layer>\n<ID>0</ID>\n<Width>800</Width>\n"
             "<PaddedWidth>800</PaddedWidth>\n<Height>480</Height>\n<ColorFormat>33554432</ColorFormat>\n"
             "<BufferCount>2</BufferCount>\n</Layer>\n</Layers>\n";
    }
    s += "<ResourcePathPrefix></ResourcePathPrefix>\n";
    if (iVersion > 4) s += "<Resources>\n";
    if (iVersion > 2) s += "<Animations>anims</Animations>\n";
    s += "<Images>img</Images>\n<Fonts>fnt</Fonts>\n<Sounds></Sounds>\n<GeneralResources></GeneralResources>\n"
         "<DataPool>dp</DataPool>\n<Properties>props</Properties>\n<Language>lang.lng</Language>\n";
    if (iVersion > 4) s += "</Resources>\n";
    s += "<BackgroundEnabled>true</BackgroundEnabled>\n<BackgroundColor>0xff102030</BackgroundColor>\n"
         "<Dialog>Menu</Dialog>\n<StreamingMode>0</StreamingMode>\n";
    if (iVersion > 4)
    {
        s += std::string("<ProfilingActive>") + (bProfiling ? "true" : "false") + "</ProfilingActive>\n";
        // The Profiling group is written only when ProfilingActive is true.
        if (bProfiling)
        {
            s += "<Profiling>\n<MemoryAvailable>1048576</MemoryAvailable>\n<MemoryUsageWarning>70</MemoryUsageWarning>\n"
                 "<MemoryUsageAlert>90</MemoryUsageAlert>\n</Profiling>\n";
        }
        s += "<GfxWrap>1</GfxWrap>\n<FntWrap>0</FntWrap>\n<FTCacheSize>16384</FTCacheSize>\n<FTMaxFaces>10</FTMaxFaces>\n";
    }
    s += "</Configuration>\n";
    return s;
}

class ConfiguratorTest : public ::testing::Test
{
protected:
    void Use(const std::string& kXml)
    {
        // Each call starts from no resource file. An ASSERT failure here returns only from Use,
        // not from the test.
        CGUIComponentManager::GetInstance().GetResourceFileHandler().UnloadResourceFile();
        // The image holds this one file under the name LoadConfiguration is asked for.
        m_aImage = zvtest::ResourceImageBuilder().Add("StreamRuntimeConfig.xml", kXml).Build();
        ASSERT_TRUE(CGUIComponentManager::GetInstance().GetResourceFileHandler().SetResourceData(
            m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }
    // Unloading here means the next test does not find this test's image.
    void TearDown() override { CGUIComponentManager::GetInstance().GetResourceFileHandler().UnloadResourceFile(); }

    std::vector<uint8_t> m_aImage;
    // Used by the tests that load only once. The looping tests make a fresh Configurator in each
    // pass so that values from an earlier pass cannot carry over.
    NStreamRuntime::Configurator m_kConfig;
};

TEST_F(ConfiguratorTest, EveryFileVersionReadsItsRows)
{
    for (int iVersion = 1; iVersion <= 5; ++iVersion)
    {
        NStreamRuntime::Configurator kConfig;
        Use(ConfigXml(iVersion));
        ASSERT_TRUE(kConfig.LoadConfiguration("StreamRuntimeConfig.xml")) << iVersion;
        EXPECT_EQ(iVersion, kConfig.GetVersion());
        EXPECT_EQ(800, kConfig.GetScreenWidth());
        // Resizable exists only from version 2, so version 1 must read false. Animations exists
        // only from version 3, so older versions read an empty name.
        EXPECT_EQ(iVersion > 1, kConfig.IsWindowResizable()) << iVersion;
        EXPECT_EQ(iVersion > 2 ? Vok_String("anims") : Vok_String(""), kConfig.GetAnimationsFileName()) << iVersion;
        // Only version 5 has a Layers group, so older versions report no layers.
        EXPECT_EQ(iVersion > 4 ? 1u : 0u, kConfig.GetLayerCount()) << iVersion;
        EXPECT_EQ(0xFF102030u, kConfig.GetBackgroundColor());
        EXPECT_EQ(Vok_String("Menu"), kConfig.GetDialogFileName());
        // StreamingMode 0 reads as FILE_TYPE_XML.
        EXPECT_EQ(FILE_TYPE_XML, kConfig.GetStreamingMode());
    }
}

TEST_F(ConfiguratorTest, ProfilingGroupIsReadOnlyWhenActive)
{
    Use(ConfigXml(5, true));
    ASSERT_TRUE(m_kConfig.LoadConfiguration("StreamRuntimeConfig.xml"));
    EXPECT_TRUE(m_kConfig.IsProfilingActive());
    EXPECT_EQ(90u, m_kConfig.GetMemoryUsageAlert());
    EXPECT_EQ(16384u, m_kConfig.GetFTCacheSize());
}

TEST_F(ConfiguratorTest, MissingFileIsOneErrorAndFalse)
{
    Use(ConfigXml(5));
    // The capture starts after Use, so it holds only what the load logs.
    zvtest::LogCapture kLog;
    EXPECT_FALSE(m_kConfig.LoadConfiguration("Other.xml"));
    EXPECT_TRUE(kLog.Contains("Configurator::LoadConfiguration: Could not open file \"Other.xml\".")) << kLog.All();
    // An empty name opens nothing and still gives true, unlike an unknown name.
    EXPECT_TRUE(m_kConfig.LoadConfiguration(""));  // an empty name reads nothing
}

TEST_F(ConfiguratorTest, NewerVersionOrMalformedFileThrows)
{
    // The cases are a version newer than 5, text cut off after 200 characters, and a width that is
    // not a number. Each one must throw and log the general reading error.
    const std::string akBad[] = {
        ConfigXml(6),
        ConfigXml(5).substr(0, 200),  // cut short
        "<Configuration>\n<FileVersion>5</FileVersion>\n<Display>\n<ScreenWidth>wide</ScreenWidth>\n",
    };
    for (const std::string& kXml : akBad)
    {
        NStreamRuntime::Configurator kConfig;
        Use(kXml);
        zvtest::LogCapture kLog;
        EXPECT_THROW(kConfig.LoadConfiguration("StreamRuntimeConfig.xml"), CGUIStreamingException);
        EXPECT_TRUE(kLog.Contains("Caught an exception while reading the configuration file")) << kLog.All();
    }
    // Version 6 is loaded once more to check the message that names the version.
    NStreamRuntime::Configurator kConfig;
    Use(ConfigXml(6));
    zvtest::LogCapture kLog;
    EXPECT_THROW(kConfig.LoadConfiguration("StreamRuntimeConfig.xml"), CGUIStreamingException);
    EXPECT_TRUE(kLog.Contains("Configurator::LoadConfiguration: Invalid file version 6.")) << kLog.All();
}

}  // namespace apptest
