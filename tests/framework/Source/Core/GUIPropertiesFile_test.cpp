/*
 * Tests for CGUIProperties::ReadGlobalPropertiesFromFile. Each test builds an XML properties file
 * in memory, serves it as the only file of a resource image, reads it, and then checks the
 * property table, the recorded file name and the captured log. The file's IDs run consecutively
 * from IDofFirstProp: IDs that land on built-in properties overwrite them, and IDs beyond the
 * built-ins become dynamic properties. The fixture resets the properties singleton and the
 * resource manager's naming flags before and after each test, and it holds an XML reader that the
 * naming test shows supplies the .xml suffix. ExpectClosed confirms the file handle was released
 * after a success, a version error and a streaming fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingObserver.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderXML.h"
#include "GUIValue.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "StringText.h"
#include "Vok_String.h"

namespace
{

// Converts a Vok_String to std::string through the test helper, so EXPECT_EQ can compare it and
// print it on failure.
std::string Text(const Vok_String& rkText) { return zvtest::AsciiText(rkText); }

// The properties file: header, first ID, count, then integer properties with the
// given values.
std::string PropertiesFile(int iVersion, int iFirstID, int iCount, const std::vector<int>& aiValues)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Properties", static_cast<uint16_t>(iVersion));
    // iCount is written as given, independent of aiValues.size(), so tests can announce more
    // blocks than the file holds, or a zero or negative count.
    kXml.Int("IDofFirstProp", iFirstID).Int("PropertyCount", iCount);
    for (int iValue : aiValues)
    {
        kXml.CommentTag("GlobalProp");
        // Every block has class version 2 and type VOK_INT, so GetGlobalIntegerProperty returns
        // the written values unchanged.
        kXml.ClassVersion(2).Int("PropertyType", CGUIValue::VOK_INT).Int("PropertyValue", iValue);
        kXml.String("Comment", "c");
        kXml.CommentTag("/GlobalProp");
    }
    return kXml.Text();
}

using zvtest::CountingObserver;

// Fresh properties, an XML reader as the active reader and a resource file
// handler serving the files of one image.
class GUIPropertiesFileTest : public ::testing::Test
{
protected:
    GUIPropertiesFileTest()
    {
        // Drops any table left by an earlier test, so the next Properties() call starts with only
        // the 19 built-ins and no recorded name.
        CGUIProperties::DeleteInstance();
        // Installs a new resource file handler and keeps a pointer to it; the destructor deletes
        // it.
        CGUIResourceFileHandler::CreateInstance();
        m_pkHandler = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        // With both options off, the name passed to ReadGlobalPropertiesFromFile is opened as
        // given.
        SetNaming(false, false);
    }
    ~GUIPropertiesFileTest() override
    {
        // Deletes the handler made in the constructor, then resets the properties and the naming
        // flags again so the next test does not see this test's state.
        delete m_pkHandler;
        CGUIProperties::DeleteInstance();
        SetNaming(false, false);
    }

    static void SetNaming(bool bPredictSuffix, bool bAddPrefix)
    {
        CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
        rkResources.SetPredictResourceFileExtension(bPredictSuffix);
        rkResources.SetAddResourceFilePrefix(bAddPrefix);
    }

    void Serve(const std::string& kName, const std::string& kContent)
    {
        zvtest::ResourceImageBuilder kBuilder;
        kBuilder.Add(kName, kContent);
        m_aImage = kBuilder.Build();
        // The image is kept in m_aImage so the bytes handed over by pointer stay alive until the
        // next Serve or the end of the fixture. ASSERT_TRUE here on failure ends only this helper,
        // not the calling test.
        ASSERT_TRUE(m_pkHandler->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
    }

    CGUIProperties& Properties() { return CGUIComponentManager::GetInstance().GetProperties(); }

    // The file can be opened again, so the reader let it go and it was closed.
    void ExpectClosed(const char* pcName)
    {
        // Open must succeed and the first Close must return true; a second Close returning false
        // shows the handle is released only once.
        Vok_File* pkFile = m_pkHandler->Open(pcName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
        ASSERT_NE(pkFile, nullptr);
        EXPECT_TRUE(m_pkHandler->Close(pkFile));
        EXPECT_FALSE(m_pkHandler->Close(pkFile));
    }

    // Records every log line written while the fixture lives; tests search it with Contains and
    // CountLevel.
    zvtest::LogCapture m_kLog;
    // Never referenced by name; it is held so that an XML reader is the active reader while files
    // are read.
    CGUIStreamReaderXML m_kReader;
    CGUIResourceFileHandler* m_pkHandler;
    std::vector<uint8_t> m_aImage;
};

TEST_F(GUIPropertiesFileTest, BuiltInsAreSetAndExtraPropertiesBecomeDynamic)
{
    std::vector<int> aiValues;
    for (int i = 0; i < 21; ++i)
    {
        aiValues.push_back(100 + i);
    }
    // With 21 values from ID -18: IDs -18 to 0 are the 19 built-ins (line width gets 100,
    // DUMMY_PROPERTY gets 118), and IDs 1 and 2 become dynamic properties with 119 and 120.
    Serve("props.xml", PropertiesFile(2, -18, 21, aiValues));
    CountingObserver kObserver;
    // A built-in set once per read, so its observer counts one call per read.
    Properties().AddObserver(GUI_PROP_DEFAULT_COLOR, &kObserver);

    Properties().ReadGlobalPropertiesFromFile("props.xml");

    EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_LINE_WIDTH), 100);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(DUMMY_PROPERTY), 118);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(1)), 119);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(2)), 120);
    // 19 built-ins plus one growth step of ten for the dynamic properties gives 29.
    EXPECT_EQ(Properties().GetNOFProperties(), 29u);
    EXPECT_EQ(kObserver.m_iCount, 1);
    EXPECT_EQ(Text(Properties().GetPropertyFilename()), "props.xml");
    EXPECT_TRUE(m_kLog.Contains("DEBUG: CGUIProperties::ReadGlobalPropertiesFromFile: Opening file 'props.xml'.\n"));
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    ExpectClosed("props.xml");

    // A second read updates the dynamic properties in place.
    Properties().ReadGlobalPropertiesFromFile("props.xml");
    // The second read reuses dynamic IDs 1 and 2 instead of adding new ones, so the count stays 29
    // and ID 3 is still an empty slot.
    EXPECT_EQ(Properties().GetNOFProperties(), 29u);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(2)), 120);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(3)), 0);
    EXPECT_EQ(kObserver.m_iCount, 2);
    Properties().RemoveObserver(GUI_PROP_DEFAULT_COLOR, &kObserver);
}

TEST_F(GUIPropertiesFileTest, EmptyAndNegativeCountsReadNothingAndRecordTheName)
{
    // A count of zero reads no blocks but still records the file name.
    Serve("zero.xml", PropertiesFile(2, -18, 0, {}));
    Properties().ReadGlobalPropertiesFromFile("zero.xml");
    EXPECT_EQ(Text(Properties().GetPropertyFilename()), "zero.xml");

    m_pkHandler->UnloadResourceFile();
    Serve("negative.xml", PropertiesFile(2, -18, -3, {}));
    Properties().ReadGlobalPropertiesFromFile("negative.xml");
    EXPECT_TRUE(m_kLog.Contains(
        "WARNING: CGUIProperties::ReadGlobalPropertiesFromFile: Invalid property count -3. No properties are read.\n"))
        << m_kLog.All();
    EXPECT_EQ(Text(Properties().GetPropertyFilename()), "negative.xml");
    // A negative count is rejected with a warning rather than an error, so only the 19 built-ins
    // remain, and the name is still recorded.
    EXPECT_EQ(Properties().GetNOFProperties(), 19u);
}

TEST_F(GUIPropertiesFileTest, WrongVersionIsReportedTwiceAndThrown)
{
    // Both an older and a newer version are rejected; only version 2 is accepted.
    for (int iVersion : {1, 3})
    {
        m_kLog.Clear();
        m_pkHandler->UnloadResourceFile();
        Serve("props.xml", PropertiesFile(iVersion, -18, 1, {5}));
        // The version error is logged, then a second, generic error, and a CGUIException leaves
        // the call.
        EXPECT_THROW(Properties().ReadGlobalPropertiesFromFile("props.xml"), CGUIException);
        EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Invalid file version, got "
                                    "version " +
                                    std::to_string(iVersion) + ", expected version 2.\n"))
            << m_kLog.All();
        EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n"));
        // Nothing from the rejected file is applied and no name is recorded, yet the file is still
        // closed.
        EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_LINE_WIDTH), 0);
        EXPECT_TRUE(Properties().GetPropertyFilename().IsEmpty());
        ExpectClosed("props.xml");
    }
}

TEST_F(GUIPropertiesFileTest, MissingFileIsReportedTwiceAndThrown)
{
    // The image has no such file: the open failure and the generic read error are both logged, and
    // the exception propagates.
    EXPECT_THROW(Properties().ReadGlobalPropertiesFromFile("absent.xml"), CGUIException);
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Could not open file absent.xml.\n"))
        << m_kLog.All();
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n"));
}

TEST_F(GUIPropertiesFileTest, StreamingFaultIsReportedAndAbsorbed)
{
    // Three properties announced, the file ends inside the second.
    std::string kFile = PropertiesFile(2, -18, 3, {7, 8, 9});
    // Cutting at the start of the second value leaves the first block complete and the second one
    // open.
    kFile = kFile.substr(0, kFile.find("<PropertyValue>8"));
    Serve("cut.xml", kFile);

    // There is no EXPECT_THROW here: the streaming exception is caught and logged inside the call,
    // and the test would fail if it escaped.
    Properties().ReadGlobalPropertiesFromFile("cut.xml");

    // The first block, ID -18, was applied before the fault and stays applied; the fault leaves
    // the file name unrecorded.
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_LINE_WIDTH), 7);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_TEXT_ALIGNMENT), 0);
    EXPECT_TRUE(Properties().GetPropertyFilename().IsEmpty());
    // The message is matched only up to the line number, which depends on the generated XML.
    EXPECT_TRUE(m_kLog.Contains("ERROR: CGUIProperties::ReadGlobalPropertiesFromFile: Caught a streaming exception."
                                "Problem encountered while streaming file cut.xml (Line "))
        << m_kLog.All();
    ExpectClosed("cut.xml");
}

TEST_F(GUIPropertiesFileTest, IDsRunningPastTheLargestIDBecomeDynamicProperties)
{
    // The IDs run from 2147483647 upwards: the second lies beyond every ID and
    // is counted without an overflow (the sanitizer build traps one).
    Serve("edge.xml", PropertiesFile(2, 2147483647, 2, {31, 32}));
    // ID 2147483647 and the ID after it both lie past every built-in, so they become dynamic IDs 1
    // and 2, and no built-in changes.
    Properties().ReadGlobalPropertiesFromFile("edge.xml");

    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(1)), 31);
    EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(2)), 32);
    for (int iID = GUI_PROP_DEFAULT_LINE_WIDTH; iID <= DUMMY_PROPERTY; ++iID)
    {
        EXPECT_EQ(Properties().GetGlobalIntegerProperty(static_cast<GlobalProperty_t>(iID)), 0) << iID;
    }
    EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
}

// One naming configuration and the name the handler must be asked to open when res/props is
// requested.
struct NamingCase
{
    bool bPredictSuffix;
    bool bAddPrefix;
    const char* pcOpened;
};

TEST_F(GUIPropertiesFileTest, ConfiguredSuffixAndPrefixNameTheFileButNotTheRecordedName)
{
    // The suffix is the active reader's and goes on first; the prefix is put in
    // front of the whole path.
    const NamingCase akCases[] = {
        {false, false, "res/props"},
        {true, false, "res/props.xml"},
        {false, true, "properties_res/props"},
        {true, true, "properties_res/props.xml"},
    };
    for (const NamingCase& rkCase : akCases)
    {
        m_kLog.Clear();
        m_pkHandler->UnloadResourceFile();
        // A fresh properties instance for each case, so the line width and the recorded name come
        // only from this case's file.
        CGUIProperties::DeleteInstance();
        // The image holds the file only under the expected name, so any other name makes the open
        // fail.
        Serve(rkCase.pcOpened, PropertiesFile(2, -18, 1, {41}));
        SetNaming(rkCase.bPredictSuffix, rkCase.bAddPrefix);

        Properties().ReadGlobalPropertiesFromFile("res/props");

        EXPECT_EQ(Properties().GetGlobalIntegerProperty(GUI_PROP_DEFAULT_LINE_WIDTH), 41) << rkCase.pcOpened;
        EXPECT_TRUE(m_kLog.Contains(std::string("DEBUG: CGUIProperties::ReadGlobalPropertiesFromFile: Opening file '") +
                                    rkCase.pcOpened + "'.\n"))
            << m_kLog.All();
        // The recorded name is the one requested, without suffix or prefix.
        EXPECT_EQ(Text(Properties().GetPropertyFilename()), "res/props") << rkCase.pcOpened;
        EXPECT_EQ(m_kLog.CountLevel("ERROR: "), 0u) << m_kLog.All();
    }
}

} // namespace
