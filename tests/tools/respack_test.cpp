/*
 * Tests the respack program end to end: each test writes input folders under the fixture's m_kDir,
 * runs respack with pack, list or extract, and checks its exit code, its output in m_kOutput and
 * the files it leaves. SampleFiles and ListXml build the inputs. ReadList and Binary use the
 * converter library directly, to read packed lists as the firmware does and to make binary lists.
 * The tests cover several things: a byte-exact round trip, reading an image through
 * CGUIResourceFileHandler, refused names, checks on resource lists, notes or text before a list's
 * first tag, putting built-in entries in front of own lists, keeping extract inside its target,
 * and rejecting malformed images.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ConverterEnvironment.h"
#include "DialogConverter.h"
#include "GUIComponentManager.h"
#include "ProgramTest.h"
#include "GUIResourceFileHandler.h"
#include "ResourceImageBuilder.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace fs = std::filesystem;

namespace
{

using tooltest::ReadBytes;
using tooltest::WriteBytes;

// Writes the string's bytes unchanged, with no newline conversion, so the tests can place '\r' and
// a byte-order mark exactly.
void WriteText(const fs::path& kPath, const std::string& kText)
{
    WriteBytes(kPath, std::vector<uint8_t>(kText.begin(), kText.end()));
}

// Runs respack in a fresh temporary folder.
class RespackTest : public tooltest::ProgramTest
{
protected:
    // Every Run of this fixture starts respack; the tests compare its result with 0 for success, 1
    // for a refusal and 2 for a call with no command.
    RespackTest() : tooltest::ProgramTest(ZV_RESPACK_PATH) {}

    // Wraps the path in single quotes so the shell keeps a path with spaces or parentheses as one
    // argument.
    std::string Quote(const fs::path& kPath) const { return "'" + kPath.string() + "'"; }
};

// Files of a small tree: every byte value, nested folders, non-ASCII names.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleFiles()
{
    // Holds bytes 0 to 255 in order, so a round trip that changed or dropped any byte value would
    // show.
    std::vector<uint8_t> aAllBytes;
    for (int i = 0; i < 256; ++i) aAllBytes.push_back(static_cast<uint8_t>(i));
    // The size 100003 leaves 3 over a multiple of 4, so the last file data does not end on the
    // image's 4-byte alignment.
    std::vector<uint8_t> aLarge(100003);
    // The values wrap modulo 256. For example, i = 40 gives 283, which is stored as 27.
    for (size_t i = 0; i < aLarge.size(); ++i) aLarge[i] = static_cast<uint8_t>(i * 7 + 3);
    // The 254-byte name is exactly the longest name the packer accepts. The non-ASCII names use
    // multi-byte UTF-8 sequences shorter than the four-byte ones it refuses.
    return {
        {"StreamRuntimeConfig.xml", {'<', 'a', '>'}},
        {"bytes.bin", aAllBytes},
        {"dialogs/Main.xml", {'m'}},
        {"dialogs/sub/deep/Level2.bin", aLarge},
        {"fonts/caf\xC3\xA9.ttf", {1, 2}},
        {"img/\xE2\x82\xAC" "uro.png", {9, 8, 7, 6, 5}},
        {std::string(254, 'n'), {42}},
    };
}

TEST_F(RespackTest, PackListAndExtractGiveBackTheSameBytes)
{
    const fs::path kIn = m_kDir / "in";
    for (const auto& rkFile : SampleFiles()) WriteBytes(kIn / rkFile.first, rkFile.second);
    WriteText(kIn / ".hidden", "not packed");
    WriteText(kIn / ".git" / "config", "not packed");

    const fs::path kImage = m_kDir / "image.bin";
    ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(kIn))) << m_kOutput;

    // Each list line is expected to hold the size, a tab, the name and a newline. The size and the
    // name are searched for separately.
    ASSERT_EQ(0, Run("list " + Quote(kImage))) << m_kOutput;
    for (const auto& rkFile : SampleFiles())
    {
        EXPECT_NE(std::string::npos, m_kOutput.find(std::to_string(rkFile.second.size()) + "\t"));
        EXPECT_NE(std::string::npos, m_kOutput.find("\t" + rkFile.first + "\n")) << rkFile.first;
    }
    EXPECT_EQ(std::string::npos, m_kOutput.find("hidden"));
    EXPECT_EQ(std::string::npos, m_kOutput.find(".git"));

    const fs::path kOut = m_kDir / "out";
    ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(kOut))) << m_kOutput;
    // Counting every regular file under out shows that extract wrote no extra file, such as the
    // hidden ones, beyond the sample files.
    size_t uiExtracted = 0;
    for (const auto& rkEntry : fs::recursive_directory_iterator(kOut))
    {
        if (rkEntry.is_regular_file()) ++uiExtracted;
    }
    EXPECT_EQ(SampleFiles().size(), uiExtracted);
    for (const auto& rkFile : SampleFiles())
    {
        EXPECT_EQ(rkFile.second, ReadBytes(kOut / rkFile.first)) << rkFile.first;
    }
}

TEST_F(RespackTest, HandlerOpensEveryFileOfAPackedImage)
{
    const fs::path kIn = m_kDir / "in";
    for (const auto& rkFile : SampleFiles()) WriteBytes(kIn / rkFile.first, rkFile.second);
    const fs::path kImage = m_kDir / "image.bin";
    ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(kIn))) << m_kOutput;
    const std::vector<uint8_t> aImage = ReadBytes(kImage);
    // The header words read back are version 2, alignment 4 and a size field equal to the image's
    // byte length.
    EXPECT_EQ(2u, zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::VERSION_POS));
    EXPECT_EQ(4u, zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::ALIGNMENT_POS));
    EXPECT_EQ(aImage.size(), zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::FILE_SIZE_POS));

    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    // The handler gets only the address and size of aImage, so aImage must stay alive until every
    // file below is closed.
    ASSERT_TRUE(rkHandler.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    for (const auto& rkFile : SampleFiles())
    {
        // The name is given as UTF-8 so the non-ASCII sample names match the names stored in the
        // image.
        Vok_File* pkFile = rkHandler.Open(Vok_String(rkFile.first.c_str(), 0, Vok_String::eUTF8),
                                          CGUIResourceFileHandler::BUFFERING_DEFAULT);
        ASSERT_NE(nullptr, pkFile) << rkFile.first;
        ASSERT_EQ(rkFile.second.size(), pkFile->GetFilesize()) << rkFile.first;
        const std::vector<uint8_t> aContent(pkFile->GetConstantData(),
                                            pkFile->GetConstantData() + pkFile->GetFilesize());
        EXPECT_EQ(rkFile.second, aContent) << rkFile.first;
        EXPECT_TRUE(rkHandler.Close(pkFile));
    }
    delete &rkHandler;
}

TEST_F(RespackTest, RefusesWhatTheHandlerCannotRead)
{
    struct Case
    {
        const char* pcWhat;
        std::vector<std::pair<std::string, std::string>> aFiles; // folder-relative path, content
        const char* pcMessage;
    };
    // The long name is 200 + 1 + 54 = 255 bytes as a relative path, one over the limit. In the
    // duplicate case, "../in2/same.txt" lands in the second folder, so both packed folders hold
    // same.txt.
    const Case akCases[] = {
        {"name over 254 bytes", {{std::string(200, 'd') + "/" + std::string(54, 'f'), "x"}}, "at most 254"},
        {"carriage return", {{"a\rb.txt", "x"}}, "line break"},
        {"line feed", {{"a\nb.txt", "x"}}, "line break"},
        {"four-byte character", {{"smile\xF0\x9F\x98\x80.png", "x"}}, "four UTF-8 bytes"},
        {"invalid UTF-8", {{"bad\xFF.txt", "x"}}, "not valid UTF-8"},
        {"empty file", {{"empty.txt", ""}}, "empty"},
        {"duplicate across folders", {{"../in2/same.txt", "1"}, {"same.txt", "2"}}, "two files have the name 'same.txt'"},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcWhat);
        // Both folders are rebuilt for each case, and in2 always exists because every pack call
        // names both folders.
        fs::remove_all(m_kDir / "in");
        fs::remove_all(m_kDir / "in2");
        fs::create_directories(m_kDir / "in2");
        for (const auto& rkFile : rkCase.aFiles) WriteText(m_kDir / "in" / rkFile.first, rkFile.second);
        const fs::path kImage = m_kDir / "refused.bin";
        // A refusal must exit with 1, begin its output with "respack: " and leave no partial image
        // behind.
        EXPECT_EQ(1, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in") + " " + Quote(m_kDir / "in2")));
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.pcMessage)) << m_kOutput;
        EXPECT_EQ(0u, m_kOutput.find("respack: ")) << m_kOutput;
        EXPECT_FALSE(fs::exists(kImage));
    }
    // Two files of one name: both are named with their folders.
    EXPECT_NE(std::string::npos, m_kOutput.find("'" + (m_kDir / "in" / "same.txt").string() + "' and '" +
                                                (m_kDir / "in2" / "same.txt").string() + "'"))
        << m_kOutput;
}

// A resource list of the given kind ("Images", "Fonts", "Sounds",
// "GeneralResources") whose entries name these paths, IDs from iFirst.
std::string ListXml(const std::string& kKind, int iFirst, const std::vector<std::string>& akPaths)
{
    // Holds the tag names of one list kind. pcMore adds the extra lines that each font entry
    // carries.
    struct Kind
    {
        const char* pcRoot;
        const char* pcFirst;
        const char* pcCount;
        const char* pcEntry;
        const char* pcPath;
        const char* pcMore;
    };
    static const Kind akKinds[] = {
        {"Images", "IDofFirstImage", "ImageCount", "Image", "ImagePath", ""},
        {"Fonts", "IDofFirstFont", "FontCount", "Font", "FontPath", "<FontSize>20</FontSize>\n<FontStyle>0</FontStyle>\n"},
        {"Sounds", "IDofFirstSound", "SoundCount", "Sound", "SoundPath", ""},
        {"GeneralResources", "IDofFirstResource", "ResourceCount", "Resource", "ResourcePath", ""},
    };
    // A kind name that matches no entry falls back to Images.
    const Kind* pkKind = &akKinds[0];
    for (const Kind& rkKind : akKinds)
    {
        if (kKind == rkKind.pcRoot) pkKind = &rkKind;
    }
    std::string kText = std::string("<") + pkKind->pcRoot + ">\n<FileVersion>1</FileVersion>\n<" + pkKind->pcFirst +
                        ">" + std::to_string(iFirst) + "</" + pkKind->pcFirst + ">\n<" + pkKind->pcCount + ">" +
                        std::to_string(akPaths.size()) + "</" + pkKind->pcCount + ">\n";
    for (const std::string& rkPath : akPaths)
    {
        kText += std::string("<") + pkKind->pcEntry + ">\n<" + pkKind->pcPath + ">" + rkPath + "</" + pkKind->pcPath +
                 ">\n" + pkKind->pcMore + "<Permanent>false</Permanent>\n<Comment></Comment>\n</" + pkKind->pcEntry +
                 ">\n";
    }
    return kText + "</" + pkKind->pcRoot + ">\n";
}

// The packer reads every resource list it packs (a file whose name begins with
// images_, fonts_, sounds_ or other_resources_ and ends in .xml or .bin) as the
// firmware does: a list that does not read whole, or that names a file the
// image does not hold, stops it with the list, the place, the ID and the file.
TEST_F(RespackTest, ChecksTheFilesTheListsName)
{
    struct Case
    {
        const char* pcWhat;
        std::string kListName;
        std::string kList;
        const char* pcMessage;
    };
    std::string kShort = ListXml("Images", 1, {"a.png", "b.png"});
    kShort.replace(kShort.find("<ImageCount>2<"), 14, "<ImageCount>1<");
    // A list whose first ID and count are set by hand, with the entries of
    // its paths.
    auto Header = [](const std::string& kKind, int iFirst, const std::string& kCount,
                     const std::vector<std::string>& akPaths) {
        std::string kList = ListXml(kKind, iFirst, akPaths);
        const std::string kCountTag = (kKind == "Images") ? "<ImageCount>" : "<FontCount>";
        const size_t uiAt = kList.find(kCountTag) + kCountTag.size();
        return kList.replace(uiAt, kList.find('<', uiAt) - uiAt, kCount);
    };
    // "A.png" is refused even though a.png exists, so names are compared case-sensitively. An
    // image ID range may end at 65458 at most: 65460 with count 1 is past it. Font IDs end at
    // 65533, so 65533 with count 2 would need 65534 as well.
    const Case akCases[] = {
        {"an image missing", "images_own.xml", ListXml("Images", 1, {"a.png", "missing.png"}),
         "images_own.xml, line 11: image ID 2 names 'missing.png', which is not in the image"},
        {"a path misspelt", "images_own.xml", ListXml("Images", 1, {"A.png"}),
         "images_own.xml, line 6: image ID 1 names 'A.png', which is not in the image"},
        {"a font missing", "fonts_own.xml", ListXml("Fonts", 3, {"a.png", "Sans.ttf"}),
         "fonts_own.xml, line 13: font ID 4 names 'Sans.ttf', which is not in the image"},
        {"a sound missing", "sounds_own.xml", ListXml("Sounds", 1, {"beep.wav"}),
         "sounds_own.xml, line 6: sound ID 1 names 'beep.wav', which is not in the image"},
        {"a general resource missing", "other_resources_own.xml", ListXml("GeneralResources", -4, {"k.xml"}),
         "other_resources_own.xml, line 6: resource ID -4 names 'k.xml', which is not in the image"},
        {"a count one too small", "images_own.xml", kShort, "images_own.xml: <Image> found where </Images> belongs, at line 10"},
        // What the firmware's list reader refuses before it reads an entry:
        // the line and the reason, which its log does not give.
        {"an image count far too large", "images_own.xml", Header("Images", 1, "2147483647", {"a.png"}),
         "images_own.xml: line 4: the ImageCount 2147483647 is larger than the 106 bytes left in the file after it"},
        {"a negative image count", "images_own.xml", Header("Images", 1, "-1", {"a.png"}),
         "images_own.xml: line 4: the ImageCount -1 is negative, and the firmware refuses the whole list"},
        {"a first ID far past the table", "images_own.xml", Header("Images", 1000000, "0", {}),
         "images_own.xml: line 3: the IDofFirstImage 1000000 with the ImageCount 0 reaches past the last image ID "
         "the firmware holds, 65458 (the first ID plus the count may be at most 65459)"},
        {"an image ID just past the table", "images_own.xml", Header("Images", 65460, "1", {"a.png"}),
         "images_own.xml: line 3: the IDofFirstImage 65460 with the ImageCount 1 reaches past the last image ID"},
        {"a font count far too large", "fonts_own.xml", Header("Fonts", 1, "2147483647", {"a.png"}),
         "fonts_own.xml: line 4: the FontCount 2147483647 is larger than the"},
        {"a font ID just past the table", "fonts_own.xml", Header("Fonts", 65533, "2", {"a.png", "b.png"}),
         "fonts_own.xml: line 3: the IDofFirstFont 65533 with the FontCount 2 reaches past the last font ID the "
         "firmware holds, 65533"},
    };
    // Each case packs a.png and b.png with the one list, so only the file the list names wrongly
    // is missing.
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcWhat);
        fs::remove_all(m_kDir / "in");
        WriteText(m_kDir / "in" / "a.png", "picture a");
        WriteText(m_kDir / "in" / "b.png", "picture b");
        WriteText(m_kDir / "in" / rkCase.kListName, rkCase.kList);
        const fs::path kImage = m_kDir / "refused.img";
        EXPECT_EQ(1, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in")));
        EXPECT_NE(std::string::npos, m_kOutput.find("respack: " + std::string(rkCase.pcMessage))) << m_kOutput;
        EXPECT_FALSE(fs::exists(kImage));
    }

    // The last IDs the tables hold are taken.
    fs::remove_all(m_kDir / "in");
    WriteText(m_kDir / "in" / "a.png", "picture a");
    // These lists end exactly on the last IDs: image 65458 and font 65533, each with count 1. They
    // must pack without error.
    WriteText(m_kDir / "in" / "images_own.xml", ListXml("Images", 65458, {"a.png"}));
    WriteText(m_kDir / "in" / "fonts_own.xml", ListXml("Fonts", 65533, {"a.png"}));
    EXPECT_EQ(0, Run("pack " + Quote(m_kDir / "last.img") + " " + Quote(m_kDir / "in"))) << m_kOutput;

    // Every file named is there: packed; a file named like a list in the
    // binary form is read as one too.
    fs::remove_all(m_kDir / "in");
    WriteText(m_kDir / "in" / "a.png", "picture a");
    // The empty path stands for an unused ID and names no file, so this list packs.
    WriteText(m_kDir / "in" / "images_own.xml", ListXml("Images", 1, {"a.png", ""}));
    ASSERT_EQ(0, Run("pack " + Quote(m_kDir / "good.img") + " " + Quote(m_kDir / "in"))) << m_kOutput;
    // A .bin file whose name starts with images_ is read as a list too. Text that is not a valid
    // list makes the pack fail, with a message that starts with the file name.
    WriteText(m_kDir / "in" / "images_odd.bin", "<Images>");
    EXPECT_EQ(1, Run("pack " + Quote(m_kDir / "odd.img") + " " + Quote(m_kDir / "in")));
    EXPECT_NE(std::string::npos, m_kOutput.find("respack: images_odd.bin: ")) << m_kOutput;
}

// Note lines before a list's first tag (a '#' that begins its line, up to the
// line's end or a '<' on it), after a UTF-8 byte-order mark too, are passed
// over as the firmware's reader passes over them: each list is read and packed
// as it is. A tag in such a note is the list's first tag, and the list is
// refused as the firmware refuses it.
TEST_F(RespackTest, ReadsListsWithNotesBeforeTheirFirstTag)
{
    const struct
    {
        const char* pcRoot;
        const char* pcName;
        const char* pcEntry;
    } akKinds[] = {
        {"Images", "images_own.xml", "Image"},
        {"Fonts", "fonts_own.xml", "Font"},
        {"Sounds", "sounds_own.xml", "Sound"},
        {"GeneralResources", "other_resources_own.xml", "Resource"},
    };
    const std::string kBom = "\xEF\xBB\xBF";
    // The cases are a plain note, a note after a byte-order mark, several notes with blank lines,
    // indentation and a CRLF, and two notes with no line end. In the last two, the note runs up to
    // the list's own '<' on the same line.
    const std::string akNotes[] = {
        "# A note for the reader.\n",
        kBom + "# A note for the reader.\n",
        "\n# One.\n  # Two, indented.\r\n\n\t# Three.\n\n",
        "# The list begins here: ",
        kBom + "  # Here: ",
    };
    for (const auto& rkKind : akKinds)
    {
        SCOPED_TRACE(rkKind.pcName);
        const std::string kList = ListXml(rkKind.pcRoot, 1, {"a.png"});
        for (const std::string& rkNotes : akNotes)
        {
            SCOPED_TRACE(rkNotes);
            fs::remove_all(m_kDir / "in");
            fs::remove_all(m_kDir / "out");
            WriteText(m_kDir / "in" / "a.png", "picture a");
            WriteText(m_kDir / "in" / rkKind.pcName, rkNotes + kList);
            const fs::path kImage = m_kDir / "noted.img";
            ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in"))) << m_kOutput;
            // A note is not worth a warning, so the pack must print nothing at all.
            EXPECT_EQ("", m_kOutput);
            ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(m_kDir / "out"))) << m_kOutput;
            const std::vector<uint8_t> aPacked = ReadBytes(m_kDir / "out" / rkKind.pcName);
            // The extracted file keeps its notes, which shows the packer stores the list byte for
            // byte rather than rewriting it.
            EXPECT_EQ(rkNotes + kList, std::string(aPacked.begin(), aPacked.end()));
        }

        fs::remove_all(m_kDir / "in");
        WriteText(m_kDir / "in" / "a.png", "picture a");
        WriteText(m_kDir / "in" / rkKind.pcName,
                  "# The <" + std::string(rkKind.pcEntry) + "> entries follow.\n" + kList);
        const fs::path kRefused = m_kDir / "refused.img";
        EXPECT_EQ(1, Run("pack " + Quote(kRefused) + " " + Quote(m_kDir / "in")));
        EXPECT_NE(std::string::npos, m_kOutput.find("respack: " + std::string(rkKind.pcName) + ": <" + rkKind.pcEntry +
                                                    "> found where <" + rkKind.pcRoot + "> belongs, at line 1"))
            << m_kOutput;
        EXPECT_FALSE(fs::exists(kRefused));
    }
}

// The first ID, and the paths in ID order, of a list as the firmware reads it.
std::pair<int, std::vector<std::string>> ReadList(const std::vector<uint8_t>& aList, zvdlg::FileKind_t eKind)
{
    // DetectForm picks the XML or binary reader from the bytes themselves, so one helper serves
    // both the packed .xml and the packed .bin lists.
    zvdlg::ConverterEnvironment kEnvironment;
    std::vector<zvdlg::StreamToken> aTokens;
    std::string kError;
    EXPECT_TRUE(zvdlg::ReadStreamFile(aList, zvdlg::DetectForm(aList), eKind, aTokens, kError)) << kError;
    std::pair<int, std::vector<std::string>> kList{0, {}};
    for (const zvdlg::StreamToken& rkToken : aTokens)
    {
        // The first 9 characters are compared with "IDofFirst", which matches the first-ID tag of
        // every kind. The first ID stays 0 if the list has no such tag.
        if ((rkToken.eKind == zvdlg::StreamToken::INT) && (rkToken.kTag.compare(0, 9, "IDofFirst") == 0))
        {
            // The cast to int32_t brings a negative first ID back. For example, -2, held as an
            // unsigned value, returns as -2.
            kList.first = static_cast<int32_t>(rkToken.uiValue);
        }
        else if ((rkToken.eKind == zvdlg::StreamToken::STRING) && (rkToken.kTag.find("Path") != std::string::npos))
        {
            // Paths are collected in token order, which is ID order; empty paths are kept, so gaps
            // show in the result.
            kList.second.push_back(rkToken.kText);
        }
    }
    return kList;
}

std::vector<uint8_t> Binary(const std::string& kXml, zvdlg::FileKind_t eKind)
{
    zvdlg::ConverterEnvironment kEnvironment;
    std::vector<uint8_t> aBinary;
    std::string kError;
    zvdlg::BinaryLayout kLayout;
    kLayout.eEndian = zvstream::BinaryStreamBuilder::LITTLE;
    EXPECT_TRUE(zvdlg::ConvertStreamFile(std::vector<uint8_t>(kXml.begin(), kXml.end()), eKind, zvdlg::FORM_BINARY,
                                         kLayout, aBinary, kError))
        << kError;
    return aBinary;
}

// Text before a list's first tag that is no note (a word line, after a note or
// a UTF-8 byte-order mark too) is skipped, as the firmware's reader skips it:
// the list is read and packed as it is, with one warning that names the list
// and the line where the text begins, and a list of own IDs gets the built-in
// entries in front of it as the list without the text does. A '<' in a note
// begins the first tag, which the message shows on one line at the line where
// it begins.
TEST_F(RespackTest, PacksListsWithTextBeforeTheirFirstTagWithAWarning)
{
    const struct
    {
        const char* pcRoot;
        const char* pcName;
        zvdlg::FileKind_t eKind;
    } akKinds[] = {
        {"Images", "images_own.xml", zvdlg::KIND_IMAGES},
        {"Fonts", "fonts_own.xml", zvdlg::KIND_FONTS},
        {"Sounds", "sounds_own.xml", zvdlg::KIND_SOUNDS},
        {"GeneralResources", "other_resources_own.xml", zvdlg::KIND_GENERAL_RESOURCES},
    };
    const std::string kBom = "\xEF\xBB\xBF";
    const struct
    {
        std::string kText;
        int iLine;
    } akTexts[] = {
        {"Own images\n", 1},
        {"# A note for the reader.\nOwn images\n", 2},
        {kBom + "Own images: ", 1},
    };
    const fs::path kImage = m_kDir / "text.img";
    for (const auto& rkKind : akKinds)
    {
        SCOPED_TRACE(rkKind.pcName);
        const std::string kList = ListXml(rkKind.pcRoot, 1, {"a.png"});
        for (const auto& rkText : akTexts)
        {
            SCOPED_TRACE(rkText.kText);
            fs::remove_all(m_kDir / "in");
            fs::remove_all(m_kDir / "out");
            WriteText(m_kDir / "in" / "a.png", "picture a");
            WriteText(m_kDir / "in" / rkKind.pcName, rkText.kText + kList);
            ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in"))) << m_kOutput;
            // The whole output must be exactly this one warning line; it names the list and the
            // line.
            EXPECT_EQ("respack: " + std::string(rkKind.pcName) + ", line " + std::to_string(rkText.iLine) +
                          ": warning: text before the first tag is skipped\n",
                      m_kOutput);
            ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(m_kDir / "out"))) << m_kOutput;
            const std::vector<uint8_t> aPacked = ReadBytes(m_kDir / "out" / rkKind.pcName);
            EXPECT_EQ(rkText.kText + kList, std::string(aPacked.begin(), aPacked.end()));
            // The list read from the packed bytes must give the same first ID and paths as the
            // list without the text.
            EXPECT_EQ(ReadList(std::vector<uint8_t>(kList.begin(), kList.end()), rkKind.eKind),
                      ReadList(aPacked, rkKind.eKind));
        }
    }

    // Packed with the built-in list, the list with the text becomes the list
    // the one without it becomes.
    std::vector<uint8_t> aMerged[2];
    // Run 0 packs the own list without text and run 1 packs it with text, both beside a built-in
    // list starting at -1. Their merged outputs must be equal, so the skipped text does not reach
    // the merged file.
    for (int i = 0; i < 2; ++i)
    {
        fs::remove_all(m_kDir / "in");
        fs::remove_all(m_kDir / "out");
        WriteText(m_kDir / "in" / "a.png", "picture a");
        WriteText(m_kDir / "in" / "s.png", "picture s");
        WriteText(m_kDir / "in" / "images_standard.xml", ListXml("Images", -1, {"s.png"}));
        WriteText(m_kDir / "in" / "images_own.xml", (i == 0 ? "" : "Own images\n") + ListXml("Images", 1, {"a.png"}));
        ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in"))) << m_kOutput;
        EXPECT_NE(std::string::npos, m_kOutput.find("respack: images_own.xml holds IDs from 1 on only")) << m_kOutput;
        const std::string kWarning = "respack: images_own.xml, line 1: warning: text before the first tag is skipped\n";
        EXPECT_EQ(i == 1, m_kOutput.find(kWarning) != std::string::npos) << m_kOutput;
        // find and rfind agree only when "warning" appears at most once: never in run 0 and once
        // in run 1.
        EXPECT_EQ(m_kOutput.find("warning"), m_kOutput.rfind("warning")) << m_kOutput;
        ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(m_kDir / "out"))) << m_kOutput;
        aMerged[i] = ReadBytes(m_kDir / "out" / "images_own.xml");
    }
    EXPECT_EQ(aMerged[0], aMerged[1]);

    fs::remove_all(m_kDir / "in");
    WriteText(m_kDir / "in" / "a.png", "picture a");
    // The '<' in the note begins the first tag, so the tag read is "< b", the line break, then
    // "<Images>".
    WriteText(m_kDir / "in" / "images_own.xml", "# a < b\n" + ListXml("Images", 1, {"a.png"}));
    const fs::path kRefused = m_kDir / "refused.img";
    EXPECT_EQ(1, Run("pack " + Quote(kRefused) + " " + Quote(m_kDir / "in")));
    // The message shows that line break as a backslash and n, which keeps the message on one line.
    EXPECT_EQ("respack: images_own.xml: < b\\n<Images> found where <Images> belongs, at line 1",
              m_kOutput.substr(0, m_kOutput.find('\n')));
    EXPECT_FALSE(fs::exists(kRefused));
}

// A list of the application's own IDs only (from 0 up), packed with the
// built-in list of its kind and form, gets the built-in entries in front of
// it, with empty entries for the IDs between, so that the firmware, which
// reads one list of each kind, finds both. Lists that begin below 0 stay as
// they are.
TEST_F(RespackTest, PutsTheBuiltInEntriesInFrontOfAListOfOwnIDs)
{
    const fs::path kStandard = m_kDir / "standard";
    const fs::path kOwn = m_kDir / "own";
    for (const char* pcFile : {"s1.png", "s2.png", "Sans.ttf", "k.xml"}) WriteText(kStandard / pcFile, pcFile);
    for (const char* pcFile : {"o1.png", "o3.png", "r.txt"}) WriteText(kOwn / pcFile, pcFile);
    const std::string kStandardImages = ListXml("Images", -2, {"s1.png", "s2.png"});
    WriteText(kStandard / "images_standard.xml", kStandardImages);
    // The binary built-in list pairs with images_own.bin, because merging needs a built-in list of
    // the same kind and form.
    WriteBytes(kStandard / "images_standard.bin", Binary(kStandardImages, zvdlg::KIND_IMAGES));
    WriteText(kStandard / "fonts_standard.xml", ListXml("Fonts", -2, {"Sans.ttf", "Sans.ttf"}));
    WriteText(kStandard / "other_resources_standard.xml", ListXml("GeneralResources", -1, {"k.xml"}));
    WriteText(kOwn / "images_own.xml", ListXml("Images", 1, {"o1.png", "", "o3.png"}));
    WriteBytes(kOwn / "images_own.bin", Binary(ListXml("Images", 0, {"o1.png"}), zvdlg::KIND_IMAGES));
    WriteText(kOwn / "fonts_own.xml", ListXml("Fonts", 2, {"Sans.ttf"}));
    WriteText(kOwn / "other_resources_own.xml", ListXml("GeneralResources", 1, {"r.txt"}));
    const std::string kRepeated = ListXml("Images", -2, {"s1.png", "s2.png", "", "o1.png"});
    WriteText(kOwn / "images_repeated.xml", kRepeated);

    const fs::path kImage = m_kDir / "merged.img";
    ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(kStandard) + " " + Quote(kOwn))) << m_kOutput;
    EXPECT_NE(std::string::npos,
              m_kOutput.find("respack: images_own.xml holds IDs from 1 on only: the entries -2 to -1 of "
                             "images_standard.xml are put in front of it, and an empty one for ID 0"))
        << m_kOutput;
    const fs::path kOut = m_kDir / "out";
    ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(kOut))) << m_kOutput;

    using List = std::pair<int, std::vector<std::string>>;
    // The built-in -2 s1 and -1 s2 come first, then an empty ID 0, then own IDs 1 to 3 with their
    // own empty ID 2.
    EXPECT_EQ((List{-2, {"s1.png", "s2.png", "", "o1.png", "", "o3.png"}}),
              ReadList(ReadBytes(kOut / "images_own.xml"), zvdlg::KIND_IMAGES));
    const std::vector<uint8_t> aMergedBinary = ReadBytes(kOut / "images_own.bin");
    // The own binary list starts at 0, so no empty entry is needed between -1 and 0.
    EXPECT_EQ((List{-2, {"s1.png", "s2.png", "o1.png"}}), ReadList(aMergedBinary, zvdlg::KIND_IMAGES));
    ASSERT_GE(aMergedBinary.size(), 4u);
    EXPECT_EQ(1, aMergedBinary[0]) << "the binary list keeps its byte order";
    // The built-in fonts cover -2 and -1, and the own list starts at 2, so IDs 0 and 1 become
    // empty entries.
    EXPECT_EQ((List{-2, {"Sans.ttf", "Sans.ttf", "", "", "Sans.ttf"}}),
              ReadList(ReadBytes(kOut / "fonts_own.xml"), zvdlg::KIND_FONTS));
    // The built-in resource covers -1 and the own one starts at 1, leaving only ID 0 empty.
    EXPECT_EQ((List{-1, {"k.xml", "", "r.txt"}}),
              ReadList(ReadBytes(kOut / "other_resources_own.xml"), zvdlg::KIND_GENERAL_RESOURCES));
    EXPECT_EQ(std::vector<uint8_t>(kRepeated.begin(), kRepeated.end()), ReadBytes(kOut / "images_repeated.xml"));
    // The built-in list itself is packed unchanged; only the own list gets the entries in front of
    // it.
    EXPECT_EQ(std::vector<uint8_t>(kStandardImages.begin(), kStandardImages.end()),
              ReadBytes(kOut / "images_standard.xml"));

    // Without the built-in list of its kind a list stays as it is.
    const fs::path kAlone = m_kDir / "alone";
    const std::string kAloneList = ListXml("Images", 1, {"o1.png"});
    WriteText(kAlone / "o1.png", "o1");
    WriteText(kAlone / "images_own.xml", kAloneList);
    ASSERT_EQ(0, Run("pack " + Quote(kImage) + " " + Quote(kAlone))) << m_kOutput;
    // No built-in list is present, so there is no merge and no message.
    EXPECT_EQ("", m_kOutput);
    ASSERT_EQ(0, Run("extract " + Quote(kImage) + " " + Quote(m_kDir / "alone_out"))) << m_kOutput;
    EXPECT_EQ(std::vector<uint8_t>(kAloneList.begin(), kAloneList.end()),
              ReadBytes(m_kDir / "alone_out" / "images_own.xml"));
}

TEST_F(RespackTest, ExtractKeepsNamesInsideTheTargetFolder)
{
    // The cases are names that climb out with "..", an absolute name, a name that climbs out after
    // a subfolder, and an empty path part. The builder writes them straight into an image,
    // bypassing the packer.
    for (const char* pcName : {"../escape.txt", "/abs.txt", "a/../../x.txt", "a//b.txt"})
    {
        SCOPED_TRACE(pcName);
        zvtest::ResourceImageBuilder kBuilder;
        // fine.txt comes before the bad name, yet the target must not exist afterwards. Every name
        // must therefore be checked before anything is written.
        kBuilder.Add("fine.txt", "ok").Add(pcName, "evil");
        WriteBytes(m_kDir / "evil.bin", kBuilder.Build());
        EXPECT_EQ(1, Run("extract " + Quote(m_kDir / "evil.bin") + " " + Quote(m_kDir / "target" / "inner")));
        EXPECT_NE(std::string::npos, m_kOutput.find("refusing to extract")) << m_kOutput;
        EXPECT_FALSE(fs::exists(m_kDir / "target"));
        EXPECT_FALSE(fs::exists(m_kDir / "escape.txt"));
    }
}

TEST_F(RespackTest, ReadsOlderVersionsAndRejectsMalformedImages)
{
    // The constructor argument makes an image of version 1, which extract must still read.
    zvtest::ResourceImageBuilder kOld(1);
    kOld.Add("old.txt", "old data").Add("b", "bb");
    WriteBytes(m_kDir / "old.bin", kOld.Build());
    ASSERT_EQ(0, Run("extract " + Quote(m_kDir / "old.bin") + " " + Quote(m_kDir / "old")));
    EXPECT_EQ((std::vector<uint8_t>{'o', 'l', 'd', ' ', 'd', 'a', 't', 'a'}), ReadBytes(m_kDir / "old" / "old.txt"));

    const std::vector<uint8_t> aGood = kOld.Build();
    // Cuts at 0, 10 and 20 bytes, and one byte short of the whole image, must each be reported as
    // invalid, not read partly.
    for (size_t uiCut : {size_t(0), size_t(10), size_t(20), aGood.size() - 1})
    {
        WriteBytes(m_kDir / "cut.bin", std::vector<uint8_t>(aGood.begin(), aGood.begin() + static_cast<long>(uiCut)));
        EXPECT_EQ(1, Run("list " + Quote(m_kDir / "cut.bin"))) << "cut at " << uiCut;
        EXPECT_NE(std::string::npos, m_kOutput.find("is not a valid resource image")) << m_kOutput;
    }
    std::vector<uint8_t> aVersion3 = aGood;
    // Overwrites the word at offset 0 with 3, and the list command must name that version in its
    // refusal.
    zvtest::ResourceImageBuilder::PutWord(aVersion3, 0, 3);
    WriteBytes(m_kDir / "v3.bin", aVersion3);
    EXPECT_EQ(1, Run("list " + Quote(m_kDir / "v3.bin")));
    EXPECT_NE(std::string::npos, m_kOutput.find("version 3")) << m_kOutput;

    // With no command, respack exits with 2. With an input folder that does not exist, it exits
    // with 1.
    EXPECT_EQ(2, Run("unpack"));
    EXPECT_EQ(1, Run("pack " + Quote(m_kDir / "x.bin") + " " + Quote(m_kDir / "missing")));
}

} // namespace
