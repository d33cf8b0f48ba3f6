// The dialog converter: every dialog of the repository goes from XML to binary
// and back unchanged, malformed files are refused with a message, and the
// program does what it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "BuilderWriter.h"
#include "ConverterEnvironment.h"
#include "CustomExtensionFactory.h"
#include "DialogConverter.h"
#include "DialogRoundTrip.h"
#include "GUIAnimationAttribute.h"
#include "GUIAnimationBlinking.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationMoveInOut.h"
#include "GUIAnimationSize.h"
#include "GUIAnimationStdGUIObject.h"
#include "GUIAnimationTrigger.h"
#include "GUIButton.h"
#include "GUICommonEnums.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIFragmentContainer.h"
#include "GUIException.h"
#include "GUIFactory.h"
#include "GUIGeometryObject.h"
#include "GUIStreamReader.h"
#include "GUIVideo.h"
#include "LogCapture.h"
#include "ProgramTest.h"
#include "StreamBuilder.h"

namespace fs = std::filesystem;

namespace
{

using tooltest::ReadBytes;
using tooltest::WriteBytes;

std::string Text(const std::vector<uint8_t>& aBytes)
{
    return std::string(aBytes.begin(), aBytes.end());
}

std::vector<uint8_t> Bytes(const std::string& kText)
{
    return std::vector<uint8_t>(kText.begin(), kText.end());
}

// The game's menu dialog, wherever below the resources it lies.
fs::path MenuDialog()
{
    for (const fs::directory_entry& rkEntry : fs::recursive_directory_iterator(ZV_RESOURCES_DIR))
    {
        if (rkEntry.path().filename() == "Menu.xml")
        {
            return rkEntry.path();
        }
    }
    ADD_FAILURE() << "no Menu.xml below " << ZV_RESOURCES_DIR;
    return fs::path();
}

// Every XML file below the folder whose root tag is that of a dialog or of
// another file of a resource set, with its kind.
std::vector<std::pair<fs::path, zvdlg::FileKind_t>> StreamFiles(const fs::path& kFolder)
{
    std::vector<std::pair<fs::path, zvdlg::FileKind_t>> akFiles;
    for (const fs::directory_entry& rkEntry : fs::recursive_directory_iterator(kFolder))
    {
        zvdlg::FileKind_t eKind = zvdlg::KIND_DIALOG;
        if (rkEntry.is_regular_file() && (rkEntry.path().extension() == ".xml") &&
            zvdlg::KindOfXml(ReadBytes(rkEntry.path()), eKind))
        {
            akFiles.emplace_back(rkEntry.path(), eKind);
        }
    }
    return akFiles;
}

// What is wrong with converting a file of a resource set that is not a dialog:
// to binary in every layout, reading as the XML did, and back to XML and to
// binary again without a change. Empty when nothing is.
std::string SetFileRoundTripProblem(const std::vector<uint8_t>& aXml, zvdlg::FileKind_t eKind)
{
    using zvstream::BinaryStreamBuilder;
    std::vector<zvdlg::StreamToken> aFromXml;
    std::string kError;
    if (!zvdlg::ReadStreamFile(aXml, zvdlg::FORM_XML, eKind, aFromXml, kError))
    {
        return "the XML does not read: " + kError;
    }
    const zvdlg::BinaryLayout akLayouts[] = {{}, {BinaryStreamBuilder::LITTLE, BinaryStreamBuilder::ALIGN_16BIT}};
    for (const zvdlg::BinaryLayout& rkLayout : akLayouts)
    {
        std::vector<uint8_t> aBinary;
        std::vector<uint8_t> aXmlAgain;
        std::vector<uint8_t> aBinaryAgain;
        std::vector<zvdlg::StreamToken> aFromBinary;
        if (!zvdlg::ConvertStreamFile(aXml, eKind, zvdlg::FORM_BINARY, rkLayout, aBinary, kError) ||
            !zvdlg::ReadStreamFile(aBinary, zvdlg::FORM_BINARY, eKind, aFromBinary, kError) ||
            !zvdlg::ConvertStreamFile(aBinary, eKind, zvdlg::FORM_XML, rkLayout, aXmlAgain, kError) ||
            !zvdlg::ConvertStreamFile(aXmlAgain, eKind, zvdlg::FORM_BINARY, rkLayout, aBinaryAgain, kError))
        {
            return "the file does not convert back and forth: " + kError;
        }
        const std::string kDifference = zvdlg::FirstDifference(aFromXml, aFromBinary);
        if (!kDifference.empty())
        {
            return "the binary reads otherwise than the XML: " + kDifference;
        }
        if (aBinaryAgain != aBinary)
        {
            return "binary to XML to binary changes the bytes";
        }
    }
    return std::string();
}

class DialogConverterTest : public ::testing::Test
{
protected:
    // A composite holding a button and a geometry object, in either form.
    static std::vector<uint8_t> SmallDialog(zvtest::StreamBuilder& rkB)
    {
        CGUICompositeObject* pkRoot = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 320.0f, 240.0f);
        pkRoot->SetXMLTag("GUICompositeObject");
        new CGUIButton(pkRoot, 10.0f, 20.0f, 100.0f, 30.0f, "OK", CGUICommandPtr());
        new CGUIGeometryObject(pkRoot, 0.0f, 100.0f, 320.0f, 1.0f / 3.0f, 0xFF112233u,
                               CGUIGeometryObject::PS_RECTANGLE, 1.0f, true);
        rkB.FileHeader("Dialog", 1);
        {
            zvtest::BuilderWriter kWriter(rkB);
            pkRoot->WriteToStream(true);
        }
        delete pkRoot;
        return rkB.Bytes();
    }
    static std::vector<uint8_t> SmallXml()
    {
        zvtest::XmlStreamBuilder kXml;
        return SmallDialog(kXml);
    }
    static std::vector<uint8_t> SmallBinary()
    {
        zvtest::BinaryStreamBuilder kBin(zvtest::BinaryStreamBuilder::BIG, zvtest::BinaryStreamBuilder::ALIGN_32BIT, 0);
        return SmallDialog(kBin);
    }

    zvtest::LogCapture m_kLog;
    zvdlg::ConverterEnvironment m_kEnvironment{{&CustomExtensionFactory::GetInstance()}};
};

TEST_F(DialogConverterTest, RoundTripsEveryDialogAndListOfTheRepository)
{
    bool bDialogSeen = false;
    std::vector<std::pair<fs::path, zvdlg::FileKind_t>> akFiles = StreamFiles(ZV_RESOURCES_DIR);
    for (const char* pcFolder : {ZV_EXAMPLES_DIR, ZV_THERMOSTAT_DIR})
    {
        const std::vector<std::pair<fs::path, zvdlg::FileKind_t>> akMore = StreamFiles(pcFolder);
        akFiles.insert(akFiles.end(), akMore.begin(), akMore.end());
    }
    for (const auto& rkFile : akFiles)
    {
        const std::vector<uint8_t> aXml = ReadBytes(rkFile.first);
        // What is valid reads without a warning, in either form.
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        std::vector<uint8_t> aBinary;
        std::vector<std::string> akWarnings;
        EXPECT_TRUE(zvdlg::ReadStreamFile(aXml, zvdlg::FORM_XML, rkFile.second, aTokens, kError)) << kError;
        EXPECT_EQ(std::vector<std::string>(), zvdlg::Warnings(aTokens, rkFile.second, zvdlg::FORM_XML))
            << rkFile.first;
        EXPECT_TRUE(zvdlg::ConvertStreamFile(aXml, rkFile.second, zvdlg::FORM_BINARY, {}, aBinary, kError)) << kError;
        EXPECT_TRUE(zvdlg::ConvertStreamFile(aBinary, rkFile.second, zvdlg::FORM_XML, {}, aBinary, kError,
                                             std::string(), &akWarnings))
            << kError;
        EXPECT_EQ(std::vector<std::string>(), akWarnings) << rkFile.first << " in binary";
        if (rkFile.second == zvdlg::KIND_DIALOG)
        {
            bDialogSeen = true;
            EXPECT_EQ("", zvtest::ConverterRoundTripProblem(aXml, {})) << rkFile.first;
        }
        else
        {
            EXPECT_EQ("", SetFileRoundTripProblem(aXml, rkFile.second)) << rkFile.first;
        }
    }
    EXPECT_TRUE(bDialogSeen) << "no dialog found below " << ZV_RESOURCES_DIR;
}

// The other files of a resource set: the valid XML seeds of their fuzz targets
// (a first byte that chooses the form, then the file).
TEST_F(DialogConverterTest, RoundTripsTheOtherFilesOfAResourceSet)
{
    const struct
    {
        const char* pcCorpus;
        std::vector<zvdlg::FileKind_t> aeKinds;
    } akCorpora[] = {
        {"resourcelist",
         {zvdlg::KIND_IMAGES, zvdlg::KIND_FONTS, zvdlg::KIND_SOUNDS, zvdlg::KIND_GENERAL_RESOURCES}},
        {"properties", {zvdlg::KIND_PROPERTIES}},
        {"datapool", {zvdlg::KIND_DATA_POOL}},
    };
    for (const auto& rkCorpus : akCorpora)
    {
        unsigned uiRead = 0;
        const fs::path kCorpus = fs::path(ZV_FUZZ_CORPUS_DIR) / rkCorpus.pcCorpus;
        for (const fs::directory_entry& rkEntry : fs::directory_iterator(kCorpus))
        {
            const std::vector<uint8_t> aSeed = ReadBytes(rkEntry.path());
            if (aSeed.size() < 2 || ((aSeed[0] & 1) != 0))
            {
                continue;
            }
            const std::vector<uint8_t> aXml(aSeed.begin() + 1, aSeed.end());
            zvdlg::FileKind_t eKind = zvdlg::KIND_DIALOG;
            std::vector<zvdlg::StreamToken> aTokens;
            std::string kError;
            if (!zvdlg::KindOfXml(aXml, eKind) || !zvdlg::ReadStreamFile(aXml, zvdlg::FORM_XML, eKind, aTokens, kError))
            {
                continue; // a seed of a damaged file
            }
            ++uiRead;
            EXPECT_EQ("", SetFileRoundTripProblem(aXml, eKind)) << rkEntry.path();
        }
        EXPECT_NE(0u, uiRead) << "no seed of " << rkCorpus.pcCorpus << " reads";
    }
}

// A list with more IDs than the built-in tables converts: the converter's
// wrappers take the larger count, as the board's do.
TEST_F(DialogConverterTest, RoundTripsListsLongerThanTheBuiltInTables)
{
    const struct
    {
        const char* pcRoot;
        const char* pcEntry;
        const char* pcValues;
        zvdlg::FileKind_t eKind;
    } akLists[] = {
        {"Fonts", "Font", "<FontPath>f.ttf</FontPath><FontSize>12</FontSize><FontStyle>0</FontStyle>", zvdlg::KIND_FONTS},
        {"Images", "Image", "<ImagePath>i.png</ImagePath>", zvdlg::KIND_IMAGES},
        {"Sounds", "Sound", "<SoundPath>s.wav</SoundPath>", zvdlg::KIND_SOUNDS},
    };
    for (const auto& rkList : akLists)
    {
        const std::string kRoot(rkList.pcRoot);
        const std::string kEntry(rkList.pcEntry);
        std::string kXml = "<" + kRoot + ">\n<FileVersion>1</FileVersion>\n<IDofFirst" + kEntry + ">1</IDofFirst" +
                           kEntry + ">\n<" + kEntry + "Count>100</" + kEntry + "Count>\n";
        for (int i = 0; i < 100; ++i)
        {
            kXml += "<" + kEntry + ">" + rkList.pcValues + "<Permanent>false</Permanent><Comment></Comment></" +
                    kEntry + ">\n";
        }
        kXml += "</" + kRoot + ">\n";
        EXPECT_EQ("", SetFileRoundTripProblem(std::vector<uint8_t>(kXml.begin(), kXml.end()), rkList.eKind))
            << kRoot;
    }
}

TEST_F(DialogConverterTest, RoundTripsADialogWrittenByItsObjects)
{
    EXPECT_EQ("", zvtest::ConverterRoundTripProblem(SmallXml(), SmallBinary()));
}

// Values go through as they were read, not as the objects keep them: the
// converter has no language table, so every text ID is unknown to it, and
// the text object forgets it; the converted file keeps it.
TEST_F(DialogConverterTest, KeepsWhatTheObjectsDropOnReading)
{
    const std::vector<uint8_t> aXml = ReadBytes(MenuDialog());
    std::vector<uint8_t> aBinary;
    std::vector<uint8_t> aXmlAgain;
    std::string kError;
    ASSERT_TRUE(zvdlg::ConvertDialog(aXml, zvdlg::FORM_BINARY, zvdlg::BinaryLayout(), aBinary, kError)) << kError;
    ASSERT_TRUE(zvdlg::ConvertDialog(aBinary, zvdlg::FORM_XML, zvdlg::BinaryLayout(), aXmlAgain, kError)) << kError;
    EXPECT_TRUE(m_kLog.Contains("Encountered invalid text ID 1.")) << "the objects dropped the text ID";
    EXPECT_NE(std::string::npos, Text(aXmlAgain).find("<TextID>1</TextID>"));
}

// XML made from binary frames each control by its class's tag and each member
// by its kind; whatever names the XML had, the binary holds none.
TEST_F(DialogConverterTest, NamesTheFramesOfABinaryDialog)
{
    // The frames of two members get other names (a control's frame has its
    // class's tag); the tags that the objects' own readers check keep theirs.
    std::string kXml = Text(SmallXml());
    auto Rename = [&kXml](size_t uiAt, const std::string& kFrom, const std::string& kTo) {
        ASSERT_NE(std::string::npos, uiAt) << kFrom;
        kXml.replace(uiAt, kFrom.size(), kTo);
    };
    Rename(kXml.find("<GUIBehaviour>"), "<GUIBehaviour>", "<Anything>");
    Rename(kXml.find("</GUIBehaviour>"), "</GUIBehaviour>", "</Anything>");
    Rename(kXml.rfind("<GUILayouter>"), "<GUILayouter>", "<Else>");
    Rename(kXml.rfind("</GUILayouter>"), "</GUILayouter>", "</Else>");
    std::vector<uint8_t> aBinary;
    std::vector<uint8_t> aOriginalBinary;
    std::vector<uint8_t> aXml;
    std::string kError;
    ASSERT_TRUE(zvdlg::ConvertDialog(Bytes(kXml), zvdlg::FORM_BINARY, zvdlg::BinaryLayout(), aBinary, kError))
        << kError;
    ASSERT_TRUE(zvdlg::ConvertDialog(SmallXml(), zvdlg::FORM_BINARY, zvdlg::BinaryLayout(), aOriginalBinary, kError))
        << kError;
    EXPECT_EQ(aOriginalBinary, aBinary) << "frame names are not part of the binary form";
    ASSERT_TRUE(zvdlg::ConvertDialog(SmallBinary(), zvdlg::FORM_XML, zvdlg::BinaryLayout(), aXml, kError)) << kError;
    const std::string kOut = Text(aXml);
    EXPECT_EQ(0u, kOut.find("<Dialog>\n  <FileVersion>1</FileVersion>\n  <GUICompositeObject>\n"
                            "    <ControlClassID>-21</ControlClassID>\n"))
        << kOut;
    for (const char* pcFrame : {"\n      <GUIButton>\n", "\n      </GUIButton>\n", "<GUIGeometryObject>", "<GUIText>",
                                "<GUICommand>", "<GUIBehaviour>", "<GUILayouter>", "\n</Dialog>\n"})
    {
        EXPECT_NE(std::string::npos, kOut.find(pcFrame)) << pcFrame << "\n" << kOut;
    }
}

// Controls that reach beyond their record while they read it: a fragment
// container loads its dialog through the GUI root, a video observes its
// general resource. On the board both are there; the converter has neither a
// dialog nor a list, yet reads such records whole.
TEST_F(DialogConverterTest, ReadsControlsThatReachBeyondTheirRecord)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Dialog", 1);
    CGUICompositeObject* pkRoot = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 800.0f, 480.0f);
    pkRoot->SetXMLTag("GUICompositeObject");
    pkRoot->AddObject(new CGUIFragmentContainer());
    pkRoot->AddObject(new CGUIVideo());
    {
        zvtest::BuilderWriter kWriter(kXml);
        pkRoot->WriteToStream(true);
    }
    delete pkRoot;
    std::string kText = kXml.Text();
    for (const auto& rkChange : std::vector<std::pair<std::string, std::string>>{
             {"<FragmentFileName></FragmentFileName>", "<FragmentFileName>Elsewhere</FragmentFileName>"},
             {"<VideoID>0</VideoID>", "<VideoID>1</VideoID>"}})
    {
        const size_t uiAt = kText.find(rkChange.first);
        ASSERT_NE(std::string::npos, uiAt) << rkChange.first;
        kText.replace(uiAt, rkChange.first.size(), rkChange.second);
    }
    std::vector<zvdlg::StreamToken> aTokens;
    std::string kError;
    EXPECT_TRUE(zvdlg::ReadDialog(Bytes(kText), zvdlg::FORM_XML, aTokens, kError)) << kError;
}

// Values of the binary form that XML cannot say are refused, not written in
// another meaning or as text the reader refuses: a colour's type byte other
// than colour (0) or property (1), which leaves the object's colour as it was,
// and a float that is not a number.
TEST_F(DialogConverterTest, RefusesBinaryValuesThatXmlCannotHold)
{
    const struct
    {
        const char* pcName;
        zvdlg::StreamToken::Kind_t eFound;
        std::function<void(zvdlg::StreamToken&)> fnChange;
        const char* pcMessage;
    } akCases[] = {
        {"colour of type 2", zvdlg::StreamToken::COLOR,
         [](zvdlg::StreamToken& rkToken) {
             rkToken.eKind = zvdlg::StreamToken::COLOR_UNUSED;
             rkToken.uiType = 2;
         },
         "is of type 2, which the XML form cannot hold"},
        {"NaN", zvdlg::StreamToken::FLOAT, [](zvdlg::StreamToken& rkToken) { rkToken.uiValue = 0x7FC00000u; },
         "is not a number, which the XML form cannot hold"},
    };
    for (const auto& rkCase : akCases)
    {
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        ASSERT_TRUE(zvdlg::ReadDialog(SmallBinary(), zvdlg::FORM_BINARY, aTokens, kError)) << kError;
        auto kIter = std::find_if(aTokens.begin(), aTokens.end(), [&rkCase](const zvdlg::StreamToken& rkToken) {
            return rkToken.eKind == rkCase.eFound;
        });
        ASSERT_NE(aTokens.end(), kIter) << rkCase.pcName;
        rkCase.fnChange(*kIter);
        const std::string kTag = kIter->kTag;
        std::vector<uint8_t> aBinary;
        ASSERT_TRUE(zvdlg::WriteStreamFile(aTokens, zvdlg::FORM_BINARY, zvdlg::BinaryLayout(), aBinary, kError))
            << kError;

        std::vector<zvdlg::StreamToken> aRead;
        ASSERT_TRUE(zvdlg::ReadDialog(aBinary, zvdlg::FORM_BINARY, aRead, kError)) << kError;
        EXPECT_EQ("", zvdlg::FirstDifference(aTokens, aRead)) << rkCase.pcName << ": the binary form keeps it";
        std::vector<uint8_t> aXml;
        EXPECT_FALSE(zvdlg::ConvertDialog(aBinary, zvdlg::FORM_XML, zvdlg::BinaryLayout(), aXml, kError))
            << rkCase.pcName;
        EXPECT_NE(std::string::npos, kError.find("\"" + kTag + "\" " + rkCase.pcMessage)) << kError;
    }
}

TEST_F(DialogConverterTest, RefusesMalformedFilesWithAMessage)
{
    const std::string kXml = Text(SmallXml());
    const std::vector<uint8_t> aBinary = SmallBinary();
    auto Replaced = [&kXml](const std::string& kFrom, const std::string& kTo) {
        std::string kText = kXml;
        const size_t uiAt = kText.find(kFrom);
        EXPECT_NE(std::string::npos, uiAt) << kFrom;
        return Bytes(kText.replace(uiAt, kFrom.size(), kTo));
    };
    // The value of the first element of the tag replaced.
    auto ValueReplaced = [&kXml](const std::string& kTag, const std::string& kTo) {
        std::string kText = kXml;
        const size_t uiAt = kText.find("<" + kTag + ">");
        EXPECT_NE(std::string::npos, uiAt) << kTag;
        const size_t uiValue = uiAt + kTag.size() + 2;
        return Bytes(kText.replace(uiValue, kText.find('<', uiValue) - uiValue, kTo));
    };
    // The frame of the first control of the class tag, opening and closing,
    // named otherwise.
    auto FrameRenamed = [&kXml](const std::string& kTag, const std::string& kTo) {
        std::string kText = kXml;
        const size_t uiOpen = kText.find("<" + kTag + ">\n<ControlClassID>");
        const size_t uiClose = kText.rfind("</" + kTag + ">");
        EXPECT_NE(std::string::npos, uiOpen) << kTag;
        EXPECT_NE(std::string::npos, uiClose) << kTag;
        kText.replace(uiClose, kTag.size() + 3, "</" + kTo + ">");
        return Bytes(kText.replace(uiOpen, kTag.size() + 2, "<" + kTo + ">"));
    };
    // The line of the first element of the tag, as the messages give it.
    auto LineOf = [&kXml](const std::string& kTag) {
        const size_t uiAt = kXml.find("<" + kTag + ">");
        return std::to_string(std::count(kXml.begin(), kXml.begin() + static_cast<std::ptrdiff_t>(uiAt), '\n') + 1);
    };
    // Cut in the middle of the value on the line of the first <XPos>.
    const std::string kCut = kXml.substr(0, kXml.find("<XPos>") + 8);
    std::vector<uint8_t> aShortBinary(aBinary.begin(), aBinary.end() - 1);
    std::vector<uint8_t> aLongBinary = aBinary;
    aLongBinary.push_back(0);
    std::vector<uint8_t> aBadHeader = aBinary;
    aBadHeader[1] = 4;
    const struct
    {
        const char* pcName;
        std::vector<uint8_t> aFile;
        std::string kMessage;
    } akCases[] = {
        {"empty", {}, "the file is empty"},
        {"XML cut short", Bytes(kCut),
         "the file ends at line " + LineOf("XPos") + ", where the float \"XPos\" belongs"},
        {"XML cut after a line", Bytes(kXml.substr(0, kXml.find("<XPos>"))),
         "the file ends at line " + std::to_string(std::stoi(LineOf("XPos")) - 1) +
             ", where the float \"XPos\" belongs"},
        {"XML with more after the dialog", Bytes(kXml + "</Dialog>\n<Dialog>\n"),
         "unexpected text after the end of the file's content, at line " +
             std::to_string(std::count(kXml.begin(), kXml.end(), '\n') + 2)},
        {"XML with a value that is no number", Replaced("<ChildCount>2<", "<ChildCount>two<"),
         "the int \"ChildCount\" could not be read at line"},
        {"XML with a wrong tag", Replaced("<XPos>", "<XPosition>"), "<XPosition> found where <XPos> belongs"},
        {"XML with an unknown class", Replaced("<ControlClassID>-20<", "<ControlClassID>-999<"),
         "the object of class ID -999"},
        {"XML with an unknown text type", Replaced("<TextTypeID>-2<", "<TextTypeID>-999<"),
         "the text of type ID -999 that begins at line"},
        {"XML with an unknown global property", ValueReplaced("TextColorStandard", "-99"),
         "the colour \"TextColorStandard\" at line " + LineOf("TextColorStandard") +
             " names the global property -99, which does not exist (the global properties are -18 to 0)"},
        {"XML with a class version too new", Replaced("<ControlClassID>-20</ControlClassID>\n<ClassVersion>4<",
                                                      "<ControlClassID>-20</ControlClassID>\n<ClassVersion>99<"),
         "Incompatible class version"},
        {"XML of file version 2", Replaced("<FileVersion>1<", "<FileVersion>2<"), "Invalid file version 2"},
        // The firmware's reader takes the closing tags of values and frames as
        // they come; a tag of another name is a mistake all the same.
        {"XML with a value closed by another tag", Replaced("</XPos>", "</XPso>"),
         "<XPos> at line " + LineOf("XPos") + " is closed by </XPso>"},
        {"XML with a control framed by another tag", FrameRenamed("GUIButton", "GUIButon"),
         "the object of class ID -20 at line " + LineOf("GUIButton") +
             " is framed by <GUIButon>, but its class's tag is <GUIButton>"},
        {"XML with a control frame closed by another tag", Replaced("</GUIGeometryObject>\n</GUIGeometryObject>",
                                                                   "</GUIGeometryObject>\n</GUIGeometry>"),
         "</GUIGeometry> at line " + std::to_string(std::count(kXml.begin(), kXml.end(), '\n') - 2) +
             " closes <GUIGeometryObject> of line " + LineOf("GUIGeometryObject")},
        {"XML with a member frame closed by another tag", Replaced("</GUIBehaviour>", "</GUIBehavior>"),
         "</GUIBehavior> at line " + LineOf("/GUIBehaviour") + " closes <GUIBehaviour> of line " +
             LineOf("GUIBehaviour")},
        {"binary cut short", aShortBinary, "the file ends at byte " + std::to_string(aShortBinary.size()) + ", where"},
        {"binary with a byte more", aLongBinary, "unexpected data after"},
        {"binary with a bad header", aBadHeader, "Invalid file version -1"},
    };
    for (const auto& rkCase : akCases)
    {
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        EXPECT_FALSE(zvdlg::ReadDialog(rkCase.aFile, zvdlg::DetectForm(rkCase.aFile), aTokens, kError))
            << rkCase.pcName;
        EXPECT_NE(std::string::npos, kError.find(rkCase.kMessage)) << rkCase.pcName << ": " << kError;
    }
}

// The form of a file is told by its first byte: a binary file begins with its
// byte order, 0 or 1, which no text does; every other file is XML text, whose
// reader skips whatever stands before the first '<'. Text there other than a
// UTF-8 byte-order mark at the start, white space and note lines (a '#' that
// begins its line, up to the line's end or a '<' on it) is found with the line
// where it begins, when a tag follows it.
TEST_F(DialogConverterTest, TellsTheFormByTheFirstByteAndFindsTheTextBeforeTheFirstTag)
{
    const std::string kBom = "\xEF\xBB\xBF";
    std::vector<uint8_t> aLittle;
    {
        zvtest::BinaryStreamBuilder kBin(zvtest::BinaryStreamBuilder::LITTLE, zvtest::BinaryStreamBuilder::ALIGN_8BIT,
                                         0);
        aLittle = SmallDialog(kBin);
    }
    const std::string kXml = Text(SmallXml());
    const struct
    {
        const char* pcName;
        std::vector<uint8_t> aFile;
        zvdlg::DialogForm_t eForm;
        size_t uiTextLine; // the line of the text before the first tag; 0 for none
    } akCases[] = {
        {"a tag first", Bytes("<Dialog>"), zvdlg::FORM_XML, 0},
        {"white space", Bytes(" \r\n\t<Dialog>"), zvdlg::FORM_XML, 0},
        {"a byte-order mark", Bytes(kBom + "<Dialog>"), zvdlg::FORM_XML, 0},
        {"a note", Bytes("# A note.\n<Dialog>"), zvdlg::FORM_XML, 0},
        {"a note after a byte-order mark", Bytes(kBom + "# A note.\n<Dialog>"), zvdlg::FORM_XML, 0},
        {"several notes, indented", Bytes("\n  # One.\r\n\t# Two.\n\n# Three.\n<Dialog>"), zvdlg::FORM_XML, 0},
        {"a note up to the tag on its line", Bytes("# It begins here: <Dialog>"), zvdlg::FORM_XML, 0},
        {"a note without its line break", Bytes("# A note<Dialog>"), zvdlg::FORM_XML, 0},
        {"a note up to the tag after a byte-order mark", Bytes(kBom + " # Here: <Dialog>"), zvdlg::FORM_XML, 0},
        // A '<' in a note begins the first tag ("< b\n<Dialog>"): nothing is
        // skipped but the note.
        {"a '<' in a note", Bytes("# a < b\n<Dialog>"), zvdlg::FORM_XML, 0},
        // Text that is no note.
        {"a word line", Bytes("Dialog\n<Dialog>"), zvdlg::FORM_XML, 1},
        {"a note, then a word line", Bytes("# A note.\nThe menu.\n" + kXml), zvdlg::FORM_XML, 2},
        {"a byte-order mark, then text", Bytes(kBom + "The menu.\n<Dialog>"), zvdlg::FORM_XML, 1},
        {"text up to the tag on its third line", Bytes("\n\n  It begins here: <Dialog>"), zvdlg::FORM_XML, 3},
        {"a '#' after text", Bytes("x # A note?\n<Dialog>"), zvdlg::FORM_XML, 1},
        {"a byte-order mark after a note", Bytes("# A note.\n" + kBom + "<Dialog>"), zvdlg::FORM_XML, 2},
        {"the byte 2, then a tag", Bytes(std::string("\x02<Dialog>")), zvdlg::FORM_XML, 1},
        // No tag follows: the file is refused for that.
        {"notes alone", Bytes(kBom + "# A note.\n"), zvdlg::FORM_XML, 0},
        {"text alone", Bytes("Dialog\n"), zvdlg::FORM_XML, 0},
        // Binary files, and a 0 or 1 in front of XML, which no text has.
        {"a binary dialog", SmallBinary(), zvdlg::FORM_BINARY, 0},
        {"a little-endian one", aLittle, zvdlg::FORM_BINARY, 0},
        {"the byte 0, then XML", Bytes(std::string(1, '\0') + kXml), zvdlg::FORM_BINARY, 0},
        {"the byte 1, then XML", Bytes("\x01" + kXml), zvdlg::FORM_BINARY, 0},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        EXPECT_EQ(rkCase.eForm, zvdlg::DetectForm(rkCase.aFile));
        if (rkCase.eForm == zvdlg::FORM_XML)
        {
            size_t uiLine = 0;
            EXPECT_EQ(rkCase.uiTextLine != 0, zvdlg::TextBeforeFirstTag(rkCase.aFile, uiLine));
            EXPECT_EQ(rkCase.uiTextLine, uiLine);
        }
    }

    // A 0 or 1 in front of XML is a binary header the binary reader refuses.
    for (const char cFirst : {'\0', '\x01'})
    {
        const std::vector<uint8_t> aFile = Bytes(std::string(1, cFirst) + kXml);
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        EXPECT_FALSE(zvdlg::ReadDialog(aFile, zvdlg::DetectForm(aFile), aTokens, kError));
        EXPECT_NE(std::string::npos, kError.find("Streaming header could not be loaded, unknown file alignment"))
            << kError;
    }
}

// An animations file of one animation of each standard kind, as the
// animations write themselves.
TEST_F(DialogConverterTest, RoundTripsAnAnimationsFile)
{
    std::vector<std::unique_ptr<CGUIAnimation>> apAnimations;
    apAnimations.emplace_back(new CGUIAnimationMove());
    apAnimations.emplace_back(new CGUIAnimationSize());
    apAnimations.emplace_back(new CGUIAnimationMoveInOut());
    apAnimations.emplace_back(new CGUIAnimationBlinking());
    apAnimations.emplace_back(new CGUIAnimationStdGUIObject());
    apAnimations.emplace_back(new CGUIAnimationAttribute());
    apAnimations.emplace_back(new CGUIAnimationTrigger());
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Animations", 1).Int("AnimationCount", static_cast<int32_t>(apAnimations.size()));
    {
        zvtest::BuilderWriter kWriter(kXml);
        for (const std::unique_ptr<CGUIAnimation>& rkAnimation : apAnimations)
        {
            rkAnimation->WriteToStream(true);
        }
    }
    kXml.Int("AnimationChainCount", 0).CommentTag("/Animations");
    apAnimations.clear();
    EXPECT_EQ("", SetFileRoundTripProblem(kXml.Bytes(), zvdlg::KIND_ANIMATIONS));
}

// A control whose reader throws something other than a streaming exception is
// kept by the factory manager as far as it was read, and the load goes on:
// the converter refuses such a dialog instead of writing it as if whole.
class HalfReadControl : public CGUIObject
{
public:
    HalfReadControl() { SetXMLTag("HalfRead"); }
    void ReadFromStream() override
    {
        CGUIObject::ReadFromStream();
        throw CGUIException();
    }
};

class HalfReadFactory : public CGUIFactory
{
protected:
    CGUIObject* CreateControl(const ControlClassID_t& eID) override
    {
        return (static_cast<int>(eID) == 4711) ? new HalfReadControl() : nullptr;
    }
};

// A root composite holding one object of class ID 4711 whose record is a
// whole object record.
std::vector<uint8_t> HalfReadDialog(zvtest::StreamBuilder& rkB)
{
    CGUIObject kPlain(nullptr, 0.0f, 0.0f, 10.0f, 10.0f);
    rkB.FileHeader("Dialog", 1);
    rkB.CommentTag("GUICompositeObject").Int("ControlClassID", -21);
    rkB.ClassVersion(CGUICompositeObject::COMPOSITE_OBJECT_CLASS_VERSION);
    {
        zvtest::BuilderWriter kWriter(rkB);
        kPlain.WriteToStream(false);
    }
    rkB.CommentTag("Children").Int("ChildCount", 1);
    rkB.CommentTag("HalfRead").Int("ControlClassID", 4711);
    {
        zvtest::BuilderWriter kWriter(rkB);
        kPlain.WriteToStream(false);
    }
    rkB.CommentTag("/HalfRead").CommentTag("/Children").CommentTag("/GUICompositeObject");
    return rkB.Bytes();
}

TEST_F(DialogConverterTest, RefusesADialogWithAnObjectNotReadToItsEnd)
{
    HalfReadFactory kFactory;
    CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(&kFactory, false);
    zvtest::XmlStreamBuilder kXml;
    zvtest::BinaryStreamBuilder kBin;
    for (const std::vector<uint8_t>& rkFile : {HalfReadDialog(kXml), HalfReadDialog(kBin)})
    {
        std::vector<zvdlg::StreamToken> aTokens;
        std::string kError;
        EXPECT_FALSE(zvdlg::ReadDialog(rkFile, zvdlg::DetectForm(rkFile), aTokens, kError));
        EXPECT_NE(std::string::npos, kError.find("the object of class ID 4711 that begins at")) << kError;
    }
}

// The program: the form of the input tells the direction, options choose the
// binary layout, a bad input or a bad call leaves no output behind.
class DialogConverterProgram : public tooltest::ProgramTest
{
protected:
    DialogConverterProgram() : tooltest::ProgramTest(ZV_DLGCONV_PATH) {}
};

TEST_F(DialogConverterProgram, ConvertsBothWays)
{
    const fs::path kMenu = MenuDialog();
    const fs::path kBin = m_kDir / "Menu.bin";
    const fs::path kXml = m_kDir / "Menu.xml";
    ASSERT_EQ(0, Run(kMenu.string() + " " + kBin.string())) << m_kOutput;
    ASSERT_EQ(0, Run(kBin.string() + " " + kXml.string())) << m_kOutput;
    EXPECT_EQ("", m_kOutput);
    const std::vector<uint8_t> aBin = ReadBytes(kBin);
    ASSERT_GE(aBin.size(), 4u);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x02, 0x00, 0x01}), std::vector<uint8_t>(aBin.begin(), aBin.begin() + 4))
        << "big-endian, 32-bit alignment, file version 1";
    EXPECT_EQ(0u, Text(ReadBytes(kXml)).find("<Dialog>\n  <FileVersion>1</FileVersion>\n"));

    const fs::path kLittle = m_kDir / "little.bin";
    ASSERT_EQ(0, Run("--endian little --align 8 " + kXml.string() + " " + kLittle.string())) << m_kOutput;
    const std::vector<uint8_t> aLittle = ReadBytes(kLittle);
    ASSERT_GE(aLittle.size(), 4u);
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x00, 0x00, 0x01}),
              std::vector<uint8_t>(aLittle.begin(), aLittle.begin() + 4));
}

// A dialog of composites nested the given number of levels deep, the
// innermost without children, as XML.
std::string NestedDialog(unsigned uiLevels)
{
    const std::string kLevel =
        "<GUICompositeObject>\n<ControlClassID>-21</ControlClassID>\n<ClassVersion>1</ClassVersion>\n"
        "<ClassVersion>6</ClassVersion>\n<GUIObject>\n<XPos>0.0</XPos>\n<YPos>0.0</YPos>\n<Width>8.0</Width>\n"
        "<Height>8.0</Height>\n<ObjectID>0</ObjectID>\n<Focussable>false</Focussable>\n"
        "<Invisible>false</Invisible>\n<GrayedOut>false</GrayedOut>\n<Disabled>false</Disabled>\n"
        "<ClickThrough>false</ClickThrough>\n<Alpha>255</Alpha>\n<OverriddenNeighbors>false</OverriddenNeighbors>\n"
        "<GUIBehaviour>\n<BehaviourClassID>0</BehaviourClassID>\n</GUIBehaviour>\n"
        "<GUILayouter>\n<LayouterClassID>0</LayouterClassID>\n</GUILayouter>\n</GUIObject>\n<Children>\n";
    const std::string kEnd = "</Children>\n</GUICompositeObject>\n";
    std::string kText = "<Dialog>\n<FileVersion>1</FileVersion>\n";
    kText.reserve(uiLevels * (kLevel.size() + kEnd.size() + 30) + 30);
    for (unsigned i = 0; i < uiLevels; ++i)
    {
        kText += kLevel + ((i + 1 < uiLevels) ? "<ChildCount>1</ChildCount>\n" : "<ChildCount>0</ChildCount>\n");
    }
    for (unsigned i = 0; i < uiLevels; ++i)
    {
        kText += kEnd;
    }
    return kText + "</Dialog>\n";
}

// Objects nested deeper than the converter reads are refused with a message,
// in either form, and never overrun its stack; 12,000 levels convert both ways.
TEST_F(DialogConverterProgram, RefusesObjectsNestedTooDeepAndConvertsDeepOnes)
{
#ifdef ZV_TESTS_UNDER_EMULATION
    GTEST_SKIP() << "each conversion takes minutes under the emulator";
#endif
    // Under AddressSanitizer the fake stack that finds uses of returned frames
    // makes each of these recursions take minutes; the rest of its checks stay.
    const char* pcOptions = std::getenv("ASAN_OPTIONS");
    const std::string kSanitizer =
        std::string("ASAN_OPTIONS=") + ((pcOptions != nullptr) ? pcOptions : "") + ":detect_stack_use_after_return=0";
    auto Run = [this, &kSanitizer](const std::string& kArguments) {
        return tooltest::ProgramTest::Run(kArguments, kSanitizer);
    };
    const fs::path kDeep = m_kDir / "Deep.xml";
    const fs::path kDeepBin = m_kDir / "Deep.bin";
    const fs::path kDeepAgain = m_kDir / "DeepAgain.xml";
    WriteBytes(kDeep, Bytes(NestedDialog(12000)));
    ASSERT_EQ(0, Run(kDeep.string() + " " + kDeepBin.string())) << m_kOutput;
    ASSERT_EQ(0, Run(kDeepBin.string() + " " + kDeepAgain.string())) << m_kOutput;
    EXPECT_LT(fs::file_size(kDeepAgain), 200u * 1024u * 1024u) << "the indentation is bounded";

    const fs::path kTooDeep = m_kDir / "TooDeep.xml";
    WriteBytes(kTooDeep, Bytes(NestedDialog(20000)));
    const fs::path kOut = m_kDir / "out.bin";
    EXPECT_EQ(1, Run(kTooDeep.string() + " " + kOut.string())) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("nested more than 16384 deep")) << m_kOutput.substr(0, 2000);
    EXPECT_LT(m_kOutput.size(), 8000u) << "the framework's lines are summed up";
    EXPECT_FALSE(fs::exists(kOut));

    // The same depth in the binary form: 16,384 levels read, the next refused.
    const std::string kLevelBin = Text(ReadBytes(kDeepBin)).substr(4, (fs::file_size(kDeepBin) - 4) / 12000);
    std::string kBinary = Text(ReadBytes(kDeepBin)).substr(0, 4);
    for (unsigned i = 0; i < 20000; ++i)
    {
        kBinary += kLevelBin;
    }
    const fs::path kTooDeepBin = m_kDir / "TooDeep.bin";
    WriteBytes(kTooDeepBin, Bytes(kBinary));
    const fs::path kXmlOut = m_kDir / "out.xml";
    EXPECT_EQ(1, Run(kTooDeepBin.string() + " " + kXmlOut.string())) << m_kOutput.substr(0, 2000);
    EXPECT_NE(std::string::npos, m_kOutput.find("nested more than 16384 deep")) << m_kOutput.substr(0, 2000);
    EXPECT_FALSE(fs::exists(kXmlOut));
}

// A binary data pool file has no prefix to tell its kind: it is converted as
// what it reads whole as. The framework's messages name the file read.
TEST_F(DialogConverterProgram, ConvertsABinaryDataPoolAndNamesTheFileInMessages)
{
    const fs::path kXml = fs::path(ZV_EXAMPLES_DIR) / "settings" / "SettingsData.xml";
    const fs::path kBin = m_kDir / "SettingsData.bin";
    const fs::path kBack = m_kDir / "SettingsDataAgain.xml";
    ASSERT_EQ(0, Run(kXml.string() + " " + kBin.string())) << m_kOutput;
    ASSERT_EQ(0, Run(kBin.string() + " " + kBack.string())) << m_kOutput;
    EXPECT_EQ(0u, Text(ReadBytes(kBack)).find("<DataPool>\n  <FileVersion>2</FileVersion>\n")) << Text(ReadBytes(kBack));

    // Not a data pool either: the message tells how to name the kind.
    std::vector<uint8_t> aCut = ReadBytes(kBin);
    aCut.resize(aCut.size() - 4);
    WriteBytes(kBin, aCut);
    EXPECT_EQ(1, Run(kBin.string() + " " + kBack.string())) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("--kind datapool")) << m_kOutput;

    // A data pool that stops one entry short in XML: the message names the file
    // once ("streaming file SettingsData.xml", never "streaming file file").
    std::string kText = Text(ReadBytes(kXml));
    const std::string kOne = "<NumberOfEntries>1<";
    kText.replace(kText.find(kOne), kOne.size(), "<NumberOfEntries>0<");
    const fs::path kShort = m_kDir / "ShortData.xml";
    WriteBytes(kShort, Bytes(kText));
    EXPECT_EQ(1, Run(kShort.string() + " " + kBin.string())) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("streaming file ShortData.xml (Line 5)")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("file file")) << m_kOutput;

    // A dialog's messages name it too.
    std::string kDialog = Text(ReadBytes(MenuDialog()));
    kDialog.replace(kDialog.find("<Alpha>"), 7, "<Alpah>");
    const fs::path kBroken = m_kDir / "Menu.xml";
    WriteBytes(kBroken, Bytes(kDialog));
    EXPECT_EQ(1, Run(kBroken.string() + " " + kBin.string())) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("streaming file Menu.xml (Line")) << m_kOutput;
}

TEST_F(DialogConverterProgram, RefusesBadInputsAndCalls)
{
    const fs::path kBroken = m_kDir / "Broken.xml";
    WriteBytes(kBroken, Bytes("<Dialog>\n<FileVersion>1</FileVersion>\n<GUIObject>\n<ControlClassID>-22"));
    const fs::path kOut = m_kDir / "out.bin";
    EXPECT_EQ(1, Run(kBroken.string() + " " + kOut.string()));
    EXPECT_NE(std::string::npos, m_kOutput.find("zv_dlgconv: " + kBroken.string() + ": ")) << m_kOutput;
    EXPECT_FALSE(fs::exists(kOut));

    // A file whose kind its first tag does not tell: the tag and its line are
    // named, an XML declaration as such.
    const std::string kDialog = Text(ReadBytes(MenuDialog()));
    const struct
    {
        const char* pcName;
        std::string kText;
        const char* pcMessage;
    } akUnknownRoots[] = {
        {"Declared.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kDialog,
         "begins with an XML declaration (<?xml ...?>) at line 1"},
        {"Dialogue.xml", "\n<Dialogue>\n<FileVersion>1</FileVersion>\n</Dialogue>\n",
         "its first tag <Dialogue> at line 2 is none of <Dialog>, <Images>, <Fonts>, <Sounds>, "
         "<GeneralResources>, <Properties>, <DataPool>, <Animations>"},
    };
    for (const auto& rkCase : akUnknownRoots)
    {
        WriteBytes(m_kDir / rkCase.pcName, Bytes(rkCase.kText));
        EXPECT_EQ(1, Run((m_kDir / rkCase.pcName).string() + " " + kOut.string())) << rkCase.pcName;
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.pcMessage)) << m_kOutput;
        EXPECT_FALSE(fs::exists(kOut));
    }

    const fs::path kMenu = MenuDialog();
    EXPECT_EQ(1, Run(kMenu.string() + " " + (m_kDir / "Menu.xml").string())) << "an XML input gives binary";
    EXPECT_NE(std::string::npos, m_kOutput.find("cannot be named")) << m_kOutput;
    EXPECT_FALSE(fs::exists(m_kDir / "Menu.xml"));

    EXPECT_EQ(1, Run((m_kDir / "missing.xml").string() + " " + kOut.string()));
    EXPECT_NE(std::string::npos, m_kOutput.find("cannot open")) << m_kOutput;

    // A folder is no file to convert.
    EXPECT_EQ(1, Run(m_kDir.string() + " " + kOut.string()));
    EXPECT_NE(std::string::npos, m_kOutput.find("zv_dlgconv: '" + m_kDir.string() + "' is a folder")) << m_kOutput;
    EXPECT_FALSE(fs::exists(kOut));

    const std::string kFiles = kMenu.string() + " " + kOut.string();
    for (const std::string& kCall : std::vector<std::string>{"", kMenu.string(), "--align 24 " + kFiles,
                                                             "--endian middle " + kFiles, "--verbose " + kFiles,
                                                             "--kind menus " + kFiles})
    {
        EXPECT_EQ(2, Run(kCall)) << kCall;
        EXPECT_NE(std::string::npos, m_kOutput.find("usage: zv_dlgconv")) << kCall;
    }
    EXPECT_FALSE(fs::exists(kOut));
}

// An XML seed of a fuzz target without its first byte, which chooses the kind
// or form.
std::string Seed(const char* pcCorpus, const char* pcSeed)
{
    const std::vector<uint8_t> aSeed = ReadBytes(fs::path(ZV_FUZZ_CORPUS_DIR) / pcCorpus / pcSeed);
    return std::string(aSeed.begin() + 1, aSeed.end());
}

// An XML file of every kind, beginning with its root tag.
struct KindFile
{
    const char* pcKind;
    std::string kXml;
};
std::vector<KindFile> XmlFileOfEachKind()
{
    return {
        {"dialog", Text(ReadBytes(MenuDialog()))},
        {"images", Seed("dlgconv", "xml_images.xml")},
        {"fonts", Seed("dlgconv", "xml_fonts_list.xml")},
        {"sounds", Seed("dlgconv", "xml_sounds.xml")},
        {"resources", Seed("dlgconv", "xml_other_resources_list.xml")},
        {"properties", Seed("dlgconv", "xml_properties.xml")},
        {"datapool", Seed("dlgconv", "xml_datapool.xml")},
        {"animations", Seed("animations", "std_move.bin")},
    };
}

// A note line before the first tag (a '#' that begins its line, up to the
// line's end or a '<' on it), after a UTF-8 byte-order mark too, is passed over
// as the firmware's reader passes over it: a file of every kind with notes
// there converts to the binary of the file without them, without a word. A
// tag that the firmware's reader reads first, in a note or after it, is the
// file's first tag and refused as such.
TEST_F(DialogConverterProgram, ConvertsFilesWithNotesBeforeTheirFirstTag)
{
    const std::vector<KindFile> akFiles = XmlFileOfEachKind();
    const std::string kBom = "\xEF\xBB\xBF";
    const struct
    {
        const char* pcName;
        std::string kNotes;
    } akNotes[] = {
        {"a note", "# A note for the reader.\n"},
        {"a note after a byte-order mark", kBom + "# A note for the reader.\n"},
        {"several notes", "\n# One.\n  # Two, indented.\r\n\n\t# Three.\n\n"},
        {"a note up to the first tag on its line", "# The file begins here: "},
        {"a byte-order mark and a note up to the first tag", kBom + "  # Here: "},
    };
    const fs::path kOut = m_kDir / "out.bin";
    for (const auto& rkFile : akFiles)
    {
        SCOPED_TRACE(rkFile.pcKind);
        const fs::path kPlain = m_kDir / "plain.xml";
        const fs::path kPlainBin = m_kDir / "plain.bin";
        WriteBytes(kPlain, Bytes(rkFile.kXml));
        ASSERT_EQ(0, Run(kPlain.string() + " " + kPlainBin.string())) << m_kOutput;
        for (const auto& rkNotes : akNotes)
        {
            SCOPED_TRACE(rkNotes.pcName);
            const fs::path kNoted = m_kDir / "noted.xml";
            WriteBytes(kNoted, Bytes(rkNotes.kNotes + rkFile.kXml));
            fs::remove(kOut);
            EXPECT_EQ(0, Run(kNoted.string() + " " + kOut.string())) << m_kOutput;
            EXPECT_EQ("", m_kOutput);
            EXPECT_EQ(ReadBytes(kPlainBin), ReadBytes(kOut));
        }
    }

    // What the firmware's reader reads first is refused as the file's first tag.
    const std::string kMenu = Text(ReadBytes(MenuDialog()));
    const std::string kImages = Seed("dlgconv", "xml_images.xml");
    const struct
    {
        const char* pcName;
        const char* pcOptions;
        std::string kText;
        const char* pcMessage;
    } akRefused[] = {
        {"a tag in a note", "", "# A <b> in a note.\n" + kMenu, "its first tag <b> at line 1 is none of <Dialog>"},
        {"a declaration after a note", "", "# A note.\n<?xml version=\"1.0\"?>\n" + kMenu,
         "begins with an XML declaration (<?xml ...?>) at line 2"},
        {"a comment after a byte-order mark and a note", "", kBom + "# A note.\n<!-- A comment. -->\n" + kMenu,
         "begins with a comment at line 2"},
        {"an entry's tag in a note of a list", "--kind images ", "# The <Image> entries follow.\n" + kImages,
         "<Image> found where <Images> belongs, at line 1"},
    };
    for (const auto& rkCase : akRefused)
    {
        SCOPED_TRACE(rkCase.pcName);
        const fs::path kInput = m_kDir / "refused.xml";
        WriteBytes(kInput, Bytes(rkCase.kText));
        fs::remove(kOut);
        EXPECT_EQ(1, Run(rkCase.pcOptions + kInput.string() + " " + kOut.string()));
        EXPECT_NE(std::string::npos, m_kOutput.find("zv_dlgconv: ")) << m_kOutput;
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.pcMessage)) << m_kOutput;
        EXPECT_FALSE(fs::exists(kOut));
    }
}

// Text before the first tag that is no note (a word line, after a note or a
// UTF-8 byte-order mark too, text up to the tag on its line) is skipped, as the
// firmware's reader skips it: a file of every kind so begun converts to the
// binary of the file without the text, with one warning that names the file
// and the line where the text begins.
TEST_F(DialogConverterProgram, ConvertsFilesWithTextBeforeTheirFirstTagWithAWarning)
{
    const std::string kBom = "\xEF\xBB\xBF";
    const struct
    {
        const char* pcName;
        std::string kText;
        int iLine;
    } akTexts[] = {
        {"a word line", "Menu\n", 1},
        {"a note, then a word line", "# A note for the reader.\nThe menu of the game.\n", 2},
        {"a byte-order mark, then text", kBom + "The menu.\r\n", 1},
        {"text up to the first tag on its line, after blank lines", "\n\n  It begins here: ", 3},
        {"a '#' after a word, then more text", "x # no note\nand more text\n", 1},
    };
    const fs::path kOut = m_kDir / "out.bin";
    for (const KindFile& rkFile : XmlFileOfEachKind())
    {
        SCOPED_TRACE(rkFile.pcKind);
        const fs::path kPlain = m_kDir / "plain.xml";
        const fs::path kPlainBin = m_kDir / "plain.bin";
        WriteBytes(kPlain, Bytes(rkFile.kXml));
        ASSERT_EQ(0, Run(kPlain.string() + " " + kPlainBin.string())) << m_kOutput;
        for (const auto& rkText : akTexts)
        {
            SCOPED_TRACE(rkText.pcName);
            const fs::path kInput = m_kDir / "text.xml";
            WriteBytes(kInput, Bytes(rkText.kText + rkFile.kXml));
            fs::remove(kOut);
            EXPECT_EQ(0, Run(kInput.string() + " " + kOut.string())) << m_kOutput;
            EXPECT_EQ("zv_dlgconv: " + kInput.string() + ", line " + std::to_string(rkText.iLine) +
                          ": warning: text before the first tag is skipped\n",
                      m_kOutput);
            EXPECT_EQ(ReadBytes(kPlainBin), ReadBytes(kOut));
        }
    }
}

// A '<' in a note begins the file's first tag, which then runs on over the
// line's end to the next '>': the message shows that tag on one line and names
// the line where it begins, for the root's check and for a tag read where the
// root tag belongs.
TEST_F(DialogConverterProgram, ShowsAFirstTagThatRunsOverALineOnOneLine)
{
    const std::string kMenu = Text(ReadBytes(MenuDialog()));
    const std::string kImages = Seed("dlgconv", "xml_images.xml");
    const struct
    {
        const char* pcName;
        const char* pcOptions;
        std::string kText;
        const char* pcMessage;
    } akCases[] = {
        {"a '<' in a note", "", "# a < b\n" + kMenu,
         "its first tag < b\\n<Dialog> at line 1 is none of <Dialog>, <Images>"},
        {"a '<' in a note with a carriage return", "", "# a < b\r\n" + kMenu,
         "its first tag < b\\r\\n<Dialog> at line 1 is none of <Dialog>, <Images>"},
        {"a '<' in a note on the third line", "", "# One.\n\n# a < b\n" + kMenu,
         "its first tag < b\\n<Dialog> at line 3 is none of"},
        {"a '<' in a note of a list of a kind given", "--kind images ", "# a < b\n" + kImages,
         "< b\\n<Images> found where <Images> belongs, at line 1"},
    };
    const fs::path kOut = m_kDir / "out.bin";
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        const fs::path kInput = m_kDir / "refused.xml";
        WriteBytes(kInput, Bytes(rkCase.kText));
        EXPECT_EQ(1, Run(rkCase.pcOptions + kInput.string() + " " + kOut.string()));
        const std::string kFirstLine = m_kOutput.substr(0, m_kOutput.find('\n'));
        EXPECT_EQ(0u, kFirstLine.find("zv_dlgconv: ")) << m_kOutput;
        EXPECT_NE(std::string::npos, kFirstLine.find(rkCase.pcMessage)) << m_kOutput;
        EXPECT_FALSE(fs::exists(kOut));
    }
}

// Inputs that are no file's content: a pipe without a writer and a device
// that never ends are refused at once, as an empty file is, which is in
// neither form.
TEST_F(DialogConverterProgram, RefusesWhatIsNoRegularFileAndAnEmptyFile)
{
    // Bounded, so that a converter that reads them for ever fails.
    m_kProgram = "timeout 20 " + m_kProgram;
    const fs::path kFifo = m_kDir / "pipe.xml";
    ASSERT_EQ(0, mkfifo(kFifo.c_str(), 0600));
    const fs::path kEmpty = m_kDir / "Empty.xml";
    WriteBytes(kEmpty, {});
    const fs::path kOut = m_kDir / "out.bin";
    const struct
    {
        std::string kInput;
        std::string kMessage;
    } akCases[] = {
        {kFifo.string(), "zv_dlgconv: '" + kFifo.string() + "' is not a regular file"},
        {"/dev/zero", "zv_dlgconv: '/dev/zero' is not a regular file"},
        {kEmpty.string(), "zv_dlgconv: " + kEmpty.string() + ": the file is empty"},
    };
    for (const auto& rkCase : akCases)
    {
        EXPECT_EQ(1, Run(rkCase.kInput + " " + kOut.string())) << rkCase.kInput;
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.kMessage)) << m_kOutput;
        EXPECT_EQ(std::string::npos, m_kOutput.find("form")) << m_kOutput;
        EXPECT_FALSE(fs::exists(kOut));
    }
}

// Text after the end of an XML file ends the conversion as bytes after the
// end of a binary one do, with the line where it begins; the lists the
// firmware's reader refuses for their first ID or count are refused with the
// line and the reason, in either form.
TEST_F(DialogConverterProgram, RefusesWhatTheFirmwareRefusesWithItsLine)
{
    const std::string kPool = Text(ReadBytes(fs::path(ZV_THERMOSTAT_DIR) / "ThermostatData.xml"));
    const size_t uiEntry = kPool.find("<DataPoolEntry>");
    const std::string kEntry = kPool.substr(uiEntry, kPool.find("</DataPoolEntry>") + 17 - uiEntry);
    const std::string kPoolLines = std::to_string(std::count(kPool.begin(), kPool.end(), '\n'));
    const std::string kProperties = "<Properties>\n<FileVersion>2</FileVersion>\n<IDofFirstProp>-18</IDofFirstProp>\n"
                                    "<PropertyCount>1</PropertyCount>\n<GlobalProp>\n<ClassVersion>2</ClassVersion>\n"
                                    "<PropertyType>0</PropertyType>\n<PropertyValue>2</PropertyValue>\n"
                                    "<Comment></Comment>\n</GlobalProp>\n</Properties>\n";
    // A binary image list from ID 65460 with one image: its first ID follows
    // the header word.
    zvtest::BinaryStreamBuilder kList(zvtest::BinaryStreamBuilder::BIG, zvtest::BinaryStreamBuilder::ALIGN_32BIT, 0);
    kList.FileHeader("Images", 1);
    kList.Int("IDofFirstImage", 65460).Int("ImageCount", 1).CommentTag("Image");
    kList.String("ImagePath", "sun.png").Bool("Permanent", false).String("Comment", "");
    kList.CommentTag("/Image").CommentTag("/Images");
    const struct
    {
        const char* pcName;
        std::vector<uint8_t> aFile;
        std::string kMessage;
    } akCases[] = {
        {"Pool.xml", Bytes(kPool + kEntry + "\n"),
         "Pool.xml: unexpected text after the end of the file's content, at line " +
             std::to_string(std::stoi(kPoolLines) + 1)},
        {"Pool2.xml", Bytes(kPool + "\n\n  trailing words\n"),
         "Pool2.xml: unexpected text after the end of the file's content, at line " +
             std::to_string(std::stoi(kPoolLines) + 3)},
        {"Look.xml", Bytes(kProperties + "hello\n"), "Look.xml: unexpected text after the end of the file's content, at line 12"},
        {"images_far.bin", kList.Bytes(),
         "images_far.bin: byte 4: the IDofFirstImage 65460 with the ImageCount 1 reaches past the last image ID the "
         "firmware holds, 65458"},
    };
    for (const auto& rkCase : akCases)
    {
        const fs::path kInput = m_kDir / rkCase.pcName;
        WriteBytes(kInput, rkCase.aFile);
        const fs::path kOut = m_kDir / ((kInput.extension() == ".xml") ? "out.bin" : "out.xml");
        EXPECT_EQ(1, Run(kInput.string() + " " + kOut.string())) << rkCase.pcName;
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.kMessage)) << m_kOutput;
        EXPECT_FALSE(fs::exists(kOut));
    }
    // The same files without the mistakes convert.
    WriteBytes(m_kDir / "Look.xml", Bytes(kProperties));
    EXPECT_EQ(0, Run((m_kDir / "Look.xml").string() + " " + (m_kDir / "Look.bin").string())) << m_kOutput;
    WriteBytes(m_kDir / "Pool.xml", Bytes(kPool));
    EXPECT_EQ(0, Run((m_kDir / "Pool.xml").string() + " " + (m_kDir / "Pool.bin").string())) << m_kOutput;
}

// Files that read whole but cannot be what their writer meant convert, with a
// warning that names the file, the line (the byte in binary) and the ID.
TEST_F(DialogConverterProgram, WarnsOfWhatReadsButCannotBeMeant)
{
    const fs::path kSet = ZV_THERMOSTAT_DIR;
    const std::string kDialog = Text(ReadBytes(kSet / "Thermostat.xml"));
    const std::string kPool = Text(ReadBytes(kSet / "ThermostatData.xml"));
    auto Replaced = [](std::string kText, const std::string& kFrom, const std::string& kTo) {
        const size_t uiAt = kText.find(kFrom);
        EXPECT_NE(std::string::npos, uiAt) << kFrom;
        return kText.replace(uiAt, kFrom.size(), kTo);
    };
    auto LineOf = [](const std::string& kText, const std::string& kWhat) {
        return std::to_string(std::count(kText.begin(), kText.begin() + static_cast<std::ptrdiff_t>(kText.find(kWhat)),
                                         '\n') +
                              1);
    };
    const std::string kSaveWidth = "<Width>160.0</Width>";
    const std::string kSaveID = "<ObjectID>60</ObjectID>";
    const struct
    {
        const char* pcName;
        std::string kText;
        std::string kWarning;
    } akCases[] = {
        {"ThermostatData.xml", Replaced(kPool, "<PropertyValue>21<", "<PropertyValue>20 min<"),
         "ThermostatData.xml, line " + LineOf(kPool, "<PropertyValue>21<") +
             ": warning: the data pool entry ID 1 is of type 0 (int), but its value \"20 min\" is not a number: "
             "the firmware reads it as 20"},
        {"Thermostat.xml", Replaced(kDialog, kSaveID, "<ObjectID>30</ObjectID>"),
         "Thermostat.xml, line " + LineOf(kDialog, kSaveID) + ": warning: the object ID 30 is the ID of the object at "
             "line " + LineOf(kDialog, "<ObjectID>30<") + " too"},
        {"Thermostat.xml", Replaced(kDialog, kSaveWidth, "<Width>-160.0</Width>"),
         "Thermostat.xml, line " + LineOf(kDialog, kSaveWidth) +
             ": warning: the object ID 60 has the width -160.0, which is negative"},
        {"Thermostat.xml", Replaced(kDialog, "<Height>48.0</Height>\n        <ObjectID>60<",
                                    "<Height>-1.5</Height>\n        <ObjectID>60<"),
         "Thermostat.xml, line " + LineOf(kDialog, "<Height>48.0</Height>\n        <ObjectID>60<") +
             ": warning: the object ID 60 has the height -1.5"},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.kWarning);
        const fs::path kInput = m_kDir / "xml" / rkCase.pcName;
        WriteBytes(kInput, Bytes(rkCase.kText));
        const fs::path kBinary = m_kDir / (kInput.stem().string() + ".bin");
        EXPECT_EQ(0, Run(kInput.string() + " " + kBinary.string())) << m_kOutput;
        EXPECT_NE(std::string::npos, m_kOutput.find("zv_dlgconv: " + kInput.string() + ", ")) << m_kOutput;
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.kWarning)) << m_kOutput;
        EXPECT_EQ(1, std::count(m_kOutput.begin(), m_kOutput.end(), '\n')) << "one warning: " << m_kOutput;
        ASSERT_TRUE(fs::exists(kBinary));
        // The binary form holds no text of a number, but the same objects.
        EXPECT_EQ(0, Run("--kind " + std::string((kInput.stem() == "ThermostatData") ? "datapool" : "dialog") + " " +
                         kBinary.string() + " " + (m_kDir / "back.xml").string()))
            << m_kOutput;
        if (kInput.stem() == "Thermostat")
        {
            EXPECT_NE(std::string::npos, m_kOutput.find(": warning: the object ID ")) << m_kOutput;
            EXPECT_NE(std::string::npos, m_kOutput.find(kBinary.string() + ", byte ")) << m_kOutput;
        }
    }
}

} // namespace
