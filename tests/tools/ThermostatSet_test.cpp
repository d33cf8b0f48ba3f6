// A new user's own screen, written from the dialog guide alone: the
// "Thermostat" set (tests/tools/thermostat/) with a slider, a value text and a
// progress bar bound to one data pool entry, a bound check box, a list box of
// rooms, a Save button that opens a message box, two images of the user's own
// (a list of IDs 1 and 2 alone) and lists of the user's own fonts, sounds and
// general resources. It runs as the guide tells, in XML and in binary, with the
// same frames. Then the mistakes users make, one at a time: each ends with exit
// code 1 and a message that names the file, the line and the ID wherever the
// tool can know them, at the first tool of the guide's road that can (the
// check with zv_dlgconv, the packer, the headless run).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "UserSetTest.h"

namespace fs = std::filesystem;

namespace
{

using tooltest::BuiltInFolders;
using tooltest::LineOf;
using tooltest::Quoted;
using tooltest::ReadBytes;
using tooltest::Replace;
using tooltest::Text;
using tooltest::WriteBytes;
using tooltest::WriteText;

const char* const cpcScript = "1000 shot 01_start\n"
                              "1100 down 300 120\n"
                              "1200 move 400 120\n"
                              "1300 up\n"
                              "1800 shot 02_dragged\n"
                              "1900 down 120 220\n"
                              "2000 up\n"
                              "2500 shot 03_eco_off\n"
                              "2600 down 680 424\n"
                              "2700 up\n"
                              "3200 shot 04_saved\n";
const char* const apcShots[] = {"01_start", "02_dragged", "03_eco_off", "04_saved"};

struct Mistake;

class ThermostatSet : public tooltest::UserSetTest
{
protected:
    ThermostatSet() : tooltest::UserSetTest(ZV_THERMOSTAT_DIR, cpcScript) {}

    // The mistake made in a copy of the set, then each tool of the guide's
    // road run on it as far as the road goes.
    void ExpectOutcomes(const Mistake& rkMistake);
};

// The set as the guide tells: each file checked, packed with the built-in set
// (the packer puts the built-in images, fonts and keyboard layouts in front of
// the set's own lists), run; and the same in the binary form.
TEST_F(ThermostatSet, RunsInXmlAndInBinaryWithTheSameFrames)
{
    const fs::path kXml = CopyOfTheSet("xml");
    CheckEachFile(kXml);
    ASSERT_EQ(0, Pack(kXml, m_kDir / "xml.img")) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("respack: images_thermo.xml holds IDs from 1 on only: the entries "
                                                "-75 to -1 of images_standard.xml are put in front of it"))
        << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "xml.img", m_kDir / "xml_frames")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("ERROR")) << m_kOutput;

    const fs::path kBinary = BinaryOf(kXml, "binary");
    ASSERT_EQ(0, Pack(kBinary, m_kDir / "binary.img")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "binary.img", m_kDir / "binary_frames")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("ERROR")) << m_kOutput;
    for (const char* pcShot : apcShots)
    {
        const std::string kPng = std::string(pcShot) + ".png";
        EXPECT_EQ(ReadBytes(m_kDir / "xml_frames" / kPng), ReadBytes(m_kDir / "binary_frames" / kPng)) << pcShot;
    }
    // The drag, the check box and Save each change the screen.
    for (size_t i = 1; i < sizeof(apcShots) / sizeof(apcShots[0]); ++i)
    {
        EXPECT_NE(ReadBytes(m_kDir / "xml_frames" / (std::string(apcShots[i - 1]) + ".png")),
                  ReadBytes(m_kDir / "xml_frames" / (std::string(apcShots[i]) + ".png")))
            << apcShots[i];
    }

    // The images of the user's own from ID 1, with the built-in entries put in
    // front by the packer, show what a list that repeats the 75 built-in
    // entries itself shows.
    const fs::path kRepeated = CopyOfTheSet("repeated");
    std::string kList = Text(fs::path(BuiltInFolders()[1]) / "images_standard.xml");
    const std::string kOwn = Text(kRepeated / "images_thermo.xml");
    const size_t uiOwnEntries = kOwn.find("<Image>");
    kList.replace(kList.find("<ImageCount>75<"), 15, "<ImageCount>78<");
    kList.replace(kList.rfind("</Images>"), std::string::npos,
                  "<Image>\n<ImagePath></ImagePath>\n<Permanent>false</Permanent>\n<Comment>ID 0</Comment>\n</Image>\n" +
                      kOwn.substr(uiOwnEntries));
    WriteText(kRepeated / "images_thermo.xml", kList);
    ASSERT_EQ(0, Pack(kRepeated, m_kDir / "repeated.img")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("images_thermo.xml holds")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "repeated.img", m_kDir / "repeated_frames")) << m_kOutput;
    for (const char* pcShot : apcShots)
    {
        const std::string kPng = std::string(pcShot) + ".png";
        EXPECT_EQ(ReadBytes(m_kDir / "xml_frames" / kPng), ReadBytes(m_kDir / "repeated_frames" / kPng)) << pcShot;
    }
}

// The set with a properties file of its own: the built-in properties under
// the set's name, with text put before and after its closing tag.
std::function<void(const fs::path&)> OwnProperties(const std::string& kBeforeEnd, const std::string& kAfterEnd)
{
    return [=](const fs::path& kSet) {
        std::string kProperties = Text(fs::path(BuiltInFolders()[1]) / "properties_standard.xml");
        const size_t uiEnd = kProperties.rfind("</Properties>");
        ASSERT_NE(std::string::npos, uiEnd);
        kProperties.replace(uiEnd, 13, kBeforeEnd + "</Properties>" + kAfterEnd);
        WriteText(kSet / "properties_thermo.xml", kProperties);
        Replace(kSet / "StreamRuntimeConfig.xml", "<Properties>standard<", "<Properties>thermo<");
    };
}

// Puts the text in front of the last occurrence of another in a file.
std::function<void(const fs::path&)> PutBefore(const std::string& kFile, const std::string& kWhere,
                                               const std::string& kText)
{
    return [=](const fs::path& kSet) {
        std::string kContent = Text(kSet / kFile);
        const size_t uiAt = kContent.rfind(kWhere);
        ASSERT_NE(std::string::npos, uiAt) << kWhere << " in " << kFile;
        WriteText(kSet / kFile, kContent.insert(uiAt, kText));
    };
}

// Gives a file of the set another name, and the files that name it the new
// name.
std::function<void(const fs::path&)> Rename(const std::string& kFile, const std::string& kName,
                                            const std::string& kNamedIn, const std::string& kFrom,
                                            const std::string& kTo)
{
    return [=](const fs::path& kSet) {
        fs::rename(kSet / kFile, kSet / kName);
        Replace(kSet / kNamedIn, kFrom, kTo);
    };
}

const char* const cpcNotes = "# A note for the reader.\n    # An indented one.\n";

// What the guide lets a user write is taken as it is by the check, the packer
// and the run: note lines before a file's closing tag, which the stream reader
// passes over between tags as anywhere else, and names that hold "): ERROR: ",
// which the log quotes in lines of other levels. Each runs with exit 0, no
// ERROR line and the frames of the set as it is.
TEST_F(ThermostatSet, NotesBeforeTheClosingTagAndNamesThatQuoteALevelRunWhole)
{
    ASSERT_EQ(0, Pack(CopyOfTheSet("plain"), m_kDir / "plain.img")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "plain.img", m_kDir / "plain_frames")) << m_kOutput;

    struct Variant
    {
        const char* pcName;
        bool bBinary;
        std::function<void(const fs::path&)> fnMake;
    };
    const std::string kDraft = " (v2): ERROR: draft";
    const Variant akVariants[] = {
        {"notes before </Properties>", false, OwnProperties(cpcNotes, "\n")},
        {"notes before </DataPool>", false, PutBefore("ThermostatData.xml", "</DataPool>", cpcNotes)},
        {"notes before the closing tags of lists", false,
         [](const fs::path& kSet) {
             PutBefore("images_thermo.xml", "</Images>", cpcNotes)(kSet);
             PutBefore("other_resources_thermo.xml", "</GeneralResources>", cpcNotes)(kSet);
         }},
        {"a start dialog named so", false,
         Rename("Thermostat.xml", "Thermostat" + kDraft + ".xml", "StreamRuntimeConfig.xml", "<Dialog>Thermostat<",
                "<Dialog>Thermostat" + kDraft + "<")},
        {"a start dialog named so in binary", true,
         Rename("Thermostat.bin", "Thermostat" + kDraft + ".bin", "StreamRuntimeConfig.xml", "<Dialog>Thermostat<",
                "<Dialog>Thermostat" + kDraft + "<")},
        {"a data pool file named so", false,
         Rename("ThermostatData.xml", "ThermostatData" + kDraft + ".xml", "StreamRuntimeConfig.xml",
                "<DataPool>ThermostatData<", "<DataPool>ThermostatData" + kDraft + "<")},
        {"an image file named so", false,
         Rename("sun.png", "sun" + kDraft + ".png", "images_thermo.xml", "<ImagePath>sun.png<",
                "<ImagePath>sun" + kDraft + ".png<")},
    };
    for (const Variant& rkVariant : akVariants)
    {
        SCOPED_TRACE(rkVariant.pcName);
        const std::string kName = (rkVariant.bBinary ? "binary_" : "xml_") + std::to_string(&rkVariant - akVariants);
        fs::path kFolder = CopyOfTheSet(kName);
        if (rkVariant.bBinary)
        {
            kFolder = BinaryOf(kFolder, kName + "_set");
        }
        rkVariant.fnMake(kFolder);
        if (!rkVariant.bBinary)
        {
            CheckEachFile(kFolder);
        }
        ASSERT_EQ(0, Pack(kFolder, m_kDir / (kName + ".img"))) << m_kOutput;
        EXPECT_EQ(0, Headless(m_kDir / (kName + ".img"), m_kDir / (kName + "_frames"))) << m_kOutput;
        EXPECT_EQ(std::string::npos, m_kOutput.find("zv_headless: the firmware")) << m_kOutput;
        for (const char* pcShot : apcShots)
        {
            const std::string kPng = std::string(pcShot) + ".png";
            EXPECT_EQ(ReadBytes(m_kDir / "plain_frames" / kPng), ReadBytes(m_kDir / (kName + "_frames") / kPng))
                << pcShot;
        }
    }
}

// Note lines before the first tag of every file of the set, after a UTF-8
// byte-order mark in some, up to the first tag on their line in others: the
// check passes each file without a word, the packer reads every list (and puts
// the built-in entries in front of those of the set's own IDs) and the run
// shows the frames of the set without notes. Converted to binary each file is
// the binary of the file without its notes, and back to XML the XML of that.
TEST_F(ThermostatSet, NotesBeforeTheFirstTagRunWholeAndConvertAsWithout)
{
    const std::string kBom = "\xEF\xBB\xBF";
    const std::string akNotes[] = {
        "# A note for the reader.\n",
        kBom + "# A note for the reader.\n",
        "\n# One.\n  # Two, indented.\r\n\n\t# Three.\n\n",
        "# The file begins here: ",
        kBom + "  # Here: ",
    };
    const fs::path kPlain = CopyOfTheSet("plain");
    OwnProperties("", "\n")(kPlain);
    const fs::path kNoted = CopyOfTheSet("noted");
    OwnProperties("", "\n")(kNoted);
    std::vector<fs::path> akFiles;
    for (const fs::directory_entry& rkEntry : fs::directory_iterator(kNoted))
    {
        if ((rkEntry.path().extension() == ".xml") && (rkEntry.path().filename() != "StreamRuntimeConfig.xml"))
        {
            akFiles.push_back(rkEntry.path().filename());
        }
    }
    std::sort(akFiles.begin(), akFiles.end());
    ASSERT_EQ(8u, akFiles.size()) << "two dialogs, the data pool, the properties and four lists";
    for (size_t i = 0; i < akFiles.size(); ++i)
    {
        WriteText(kNoted / akFiles[i], akNotes[i % (sizeof(akNotes) / sizeof(akNotes[0]))] + Text(kNoted / akFiles[i]));
    }

    ASSERT_EQ(0, Pack(kPlain, m_kDir / "plain.img")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "plain.img", m_kDir / "plain_frames")) << m_kOutput;
    CheckEachFile(kNoted);
    ASSERT_EQ(0, Pack(kNoted, m_kDir / "noted.img")) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("respack: images_thermo.xml holds IDs from 1 on only")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "noted.img", m_kDir / "noted_frames")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("ERROR")) << m_kOutput;
    for (const char* pcShot : apcShots)
    {
        const std::string kPng = std::string(pcShot) + ".png";
        EXPECT_EQ(ReadBytes(m_kDir / "plain_frames" / kPng), ReadBytes(m_kDir / "noted_frames" / kPng)) << pcShot;
    }

    const fs::path kPlainBinary = BinaryOf(kPlain, "plain_binary");
    const fs::path kNotedBinary = BinaryOf(kNoted, "noted_binary");
    for (const fs::path& rkFile : akFiles)
    {
        SCOPED_TRACE(rkFile);
        const fs::path kBinary = fs::path(rkFile).replace_extension(".bin");
        EXPECT_EQ(ReadBytes(kPlainBinary / kBinary), ReadBytes(kNotedBinary / kBinary));
        ASSERT_EQ(0, Tool(ZV_DLGCONV_PATH, Quoted(kPlainBinary / kBinary) + " " + Quoted(m_kDir / "plain_back.xml")))
            << m_kOutput;
        ASSERT_EQ(0, Tool(ZV_DLGCONV_PATH, Quoted(kNotedBinary / kBinary) + " " + Quoted(m_kDir / "noted_back.xml")))
            << m_kOutput;
        EXPECT_EQ(ReadBytes(m_kDir / "plain_back.xml"), ReadBytes(m_kDir / "noted_back.xml"));
    }
}

// What a tool is expected to do with a mistake: its exit code and a text its
// output holds (nothing to hold when empty).
struct Outcome
{
    int iExit;
    std::string kText;
};

struct Mistake
{
    const char* pcName;
    bool bBinary;                                    // made in the binary form of the set
    std::function<void(const fs::path&)> fnMake; // the mistake, made in the set's folder
    Outcome kCheck;                              // zv_dlgconv on every stream file of the set
    Outcome kPack;
    // zv_headless on the packed image, or on one made without the packer when
    // the packer refuses it; not run (exit -1) where the guide's road ends at
    // the packer.
    Outcome kRun;
};

void ThermostatSet::ExpectOutcomes(const Mistake& rkMistake)
{
    SCOPED_TRACE(rkMistake.pcName);
    fs::remove_all(m_kDir / "xml");
    fs::remove_all(m_kDir / "set");
    fs::path kFolder = CopyOfTheSet("xml");
    if (rkMistake.bBinary)
    {
        kFolder = BinaryOf(kFolder, "set");
    }
    rkMistake.fnMake(kFolder);

    // The check: zv_dlgconv on every stream file of the set.
    int iCheck = 0;
    std::string kCheckOutput;
    for (const fs::directory_entry& rkEntry : fs::directory_iterator(kFolder))
    {
        const fs::path& rkPath = rkEntry.path();
        if (((rkPath.extension() == ".xml") || (rkPath.extension() == ".bin")) &&
            (rkPath.filename() != "StreamRuntimeConfig.xml"))
        {
            const std::string kOut = (rkPath.extension() == ".xml") ? "/dev/null" : (m_kDir / "out.xml").string();
            if (Tool(ZV_DLGCONV_PATH, rkPath.string() + " " + kOut) != 0)
            {
                iCheck = 1;
                kCheckOutput += m_kOutput;
            }
        }
    }
    EXPECT_EQ(rkMistake.kCheck.iExit, iCheck) << kCheckOutput;
    EXPECT_NE(std::string::npos, kCheckOutput.find(rkMistake.kCheck.kText)) << kCheckOutput;

    const fs::path kImage = m_kDir / "image.img";
    fs::remove(kImage);
    EXPECT_EQ(rkMistake.kPack.iExit, Pack(kFolder, kImage)) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find(rkMistake.kPack.kText)) << m_kOutput;
    if (rkMistake.kPack.iExit != 0)
    {
        EXPECT_FALSE(fs::exists(kImage));
        PackUnchecked(kFolder, kImage);
    }
    if (rkMistake.kRun.iExit < 0)
    {
        return;
    }
    fs::remove_all(m_kDir / "frames");
    EXPECT_EQ(rkMistake.kRun.iExit, Headless(kImage, m_kDir / "frames")) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find(rkMistake.kRun.kText)) << m_kOutput;
    if (rkMistake.kRun.iExit != 0)
    {
        EXPECT_NE(std::string::npos, m_kOutput.find("Zelvaran shutdown complete.")) << "the firmware ran on";
        EXPECT_TRUE(fs::exists(m_kDir / "frames" / "04_saved.png")) << "every frame is written all the same";
    }
}

std::function<void(const fs::path&)> Remove(const std::string& kFile)
{
    return [kFile](const fs::path& kSet) { fs::remove(kSet / kFile); };
}

std::function<void(const fs::path&)> ReplaceIn(const std::string& kFile, const std::string& kFrom,
                                               const std::string& kTo, int iOccurrence = 1)
{
    return [=](const fs::path& kSet) { Replace(kSet / kFile, kFrom, kTo, iOccurrence); };
}

TEST_F(ThermostatSet, EachMistakeEndsWithExitOneAndAMessageThatNamesIt)
{
    const fs::path kSet = ZV_THERMOSTAT_DIR;
    const std::string kSecondImageLine = LineOf(kSet / "images_thermo.xml", "<Image>", 2);
    const std::string kFlameLine = LineOf(kSet / "images_thermo.xml", "flame.png");
    const std::string kSecondEntryLine = LineOf(kSet / "ThermostatData.xml", "<DataPoolEntry>", 2);
    const std::string kXPosLine = LineOf(kSet / "Thermostat.xml", "<XPos>", 2);
    const std::string kSliderLine = LineOf(kSet / "Thermostat.xml", "<GUISlider>\n");
    const std::string kFontLine = LineOf(kSet / "fonts_thermo.xml", "<Font>");
    const std::string kSoundLine = LineOf(kSet / "sounds_thermo.xml", "<Sound>");
    const std::string kResourceLine = LineOf(kSet / "other_resources_thermo.xml", "<Resource>");
    const std::string kListBoxLine = LineOf(kSet / "Thermostat.xml", "<GUIListBox>");
    const std::string kPoolEnd = LineOf(kSet / "ThermostatData.xml", "</DataPool>");
    const std::string kCountLine = LineOf(kSet / "images_thermo.xml", "<ImageCount>");
    const Outcome kFine{0, ""};
    const Outcome kNotRun{-1, ""};
    const Mistake akMistakes[] = {
        // Files the configuration names that are not there.
        {"image list missing", false, Remove("images_thermo.xml"), kFine, kFine,
         {1, "the image list 'thermo' did not load whole: CGUIResourceFileHandler::Open: Could not find file "
             "'images_thermo.xml'."}},
        {"font list missing", false, Remove("fonts_thermo.xml"), kFine, kFine,
         {1, "the font list 'thermo' did not load whole: CGUIResourceFileHandler::Open: Could not find file "
             "'fonts_thermo.xml'."}},
        {"sound list missing", false, Remove("sounds_thermo.xml"), kFine, kFine,
         {1, "the sound list 'thermo' did not load whole"}},
        {"general resource list missing", false, Remove("other_resources_thermo.xml"), kFine, kFine,
         {1, "the general resource list 'thermo' did not load whole"}},
        {"data pool file missing", false, Remove("ThermostatData.xml"), kFine, kFine,
         {1, "the data pool file 'ThermostatData' did not load whole: CGUIResourceFileHandler::Open: Could not "
             "find file 'ThermostatData.xml'."}},
        {"properties file missing", false, ReplaceIn("StreamRuntimeConfig.xml", "<Properties>standard<", "<Properties>thermo<"),
         kFine, kFine, {1, "the properties file 'thermo' did not load whole"}},
        {"animations file missing", false, ReplaceIn("StreamRuntimeConfig.xml", "<Animations><", "<Animations>thermo<"),
         kFine, kFine, {1, "the animations file 'thermo' did not load whole"}},
        {"language file missing", false, ReplaceIn("StreamRuntimeConfig.xml", "<Language><", "<Language>thermo<"),
         kFine, kFine, {1, "the language file 'thermo' did not load whole"}},
        {"image list missing in binary", true, Remove("images_thermo.bin"), kFine, kFine,
         {1, "the image list 'thermo' did not load whole: CGUIResourceFileHandler::Open: Could not find file "
             "'images_thermo.bin'."}},
        // Counts one too small: the converter and the packer name the line, the
        // firmware's console too.
        {"ImageCount one too small", false, ReplaceIn("images_thermo.xml", "<ImageCount>2<", "<ImageCount>1<"),
         {1, "images_thermo.xml: <Image> found where </Images> belongs, at line " + kSecondImageLine},
         {1, "respack: images_thermo.xml: <Image> found where </Images> belongs, at line " + kSecondImageLine},
         {1, "the image list 'thermo' did not load whole: CGUIResourceManager::RegisterImageResourcesFromFile: Caught a "
             "streaming exception.Problem encountered while streaming file images_thermo.xml (Line " +
                 kSecondImageLine + ") Expected tag: /Images. Read tag: Image."}},
        {"FontCount one too small", false, ReplaceIn("fonts_thermo.xml", "<FontCount>1<", "<FontCount>0<"),
         {1, "fonts_thermo.xml: <Font> found where </Fonts> belongs, at line " + kFontLine},
         {1, "respack: fonts_thermo.xml: <Font> found where </Fonts> belongs, at line " + kFontLine},
         {1, "the font list 'thermo' did not load whole"}},
        {"SoundCount one too small", false, ReplaceIn("sounds_thermo.xml", "<SoundCount>1<", "<SoundCount>0<"),
         {1, "sounds_thermo.xml: <Sound> found where </Sounds> belongs, at line " + kSoundLine},
         {1, "respack: sounds_thermo.xml: <Sound> found where </Sounds> belongs, at line " + kSoundLine},
         {1, "the sound list 'thermo' did not load whole"}},
        {"ResourceCount one too small", false,
         ReplaceIn("other_resources_thermo.xml", "<ResourceCount>1<", "<ResourceCount>0<"),
         {1, "other_resources_thermo.xml: <Resource> found where </GeneralResources> belongs, at line " +
                 kResourceLine},
         {1, "respack: other_resources_thermo.xml: <Resource> found where </GeneralResources> belongs"},
         {1, "the general resource list 'thermo' did not load whole"}},
        {"NumberOfEntries one too small", false,
         ReplaceIn("ThermostatData.xml", "<NumberOfEntries>2<", "<NumberOfEntries>1<"),
         {1, "ThermostatData.xml: <DataPoolEntry> found where </DataPool> belongs, at line " + kSecondEntryLine},
         kFine,
         {1, "the data pool file 'ThermostatData' did not load whole: CGUIDataPool::ReadDataPoolFromFile: Caught a "
             "streaming exception.Problem encountered while streaming file ThermostatData.xml (Line " +
                 kSecondEntryLine + ") Expected tag: /DataPool. Read tag: DataPoolEntry."}},
        {"NumberOfEntries one too small in binary", true,
         [](const fs::path& kBinarySet) {
             std::vector<uint8_t> aPool = ReadBytes(kBinarySet / "ThermostatData.bin");
             ASSERT_EQ(2, aPool[11]) << "NumberOfEntries, big-endian after the header and the first ID";
             aPool[11] = 1;
             WriteBytes(kBinarySet / "ThermostatData.bin", aPool);
         },
         {1, "Read as a data pool file, whose name has no prefix either, it fails too: unexpected data after the "
             "end of the file's content (from byte 40). Name its kind with --kind, for a data pool file --kind "
             "datapool."},
         kFine,
         {1, "the data pool file 'ThermostatData' did not load whole: 20 bytes at its end were not read"}},
        // Files the lists name that are not in the image: the packer names them.
        {"a PNG missing", false, Remove("flame.png"), kFine,
         {1, "respack: images_thermo.xml, line " + kFlameLine +
                 ": image ID 2 names 'flame.png', which is not in the image"},
         kNotRun},
        {"ImagePath misspelt", false, ReplaceIn("images_thermo.xml", "<ImagePath>flame.png<", "<ImagePath>flame.PNG<"),
         kFine,
         {1, "respack: images_thermo.xml, line " + kFlameLine +
                 ": image ID 2 names 'flame.PNG', which is not in the image"},
         kNotRun},
        {"PNGs left behind by the binary recipe", true, Remove("sun.png"), kFine,
         {1, "respack: images_thermo.bin, byte 12: image ID 1 names 'sun.png', which is not in the image"},
         kNotRun},
        // Closing tags and frames the firmware takes as they come.
        {"a closing tag misspelt", false, ReplaceIn("Thermostat.xml", "</XPos>", "</XPso>", 2),
         {1, "Thermostat.xml: <XPos> at line " + kXPosLine + " is closed by </XPso>"}, kFine, kFine},
        {"a frame not named by its class", false,
         [](const fs::path& kXmlSet) {
             Replace(kXmlSet / "Thermostat.xml", "<GUISlider>\n", "<GUISlidr>\n");
             Replace(kXmlSet / "Thermostat.xml", "</GUISlider>\n    </GUISlider>", "</GUISlider>\n    </GUISlidr>");
         },
         {1, "Thermostat.xml: the object of class ID -16 at line " + kSliderLine +
                 " is framed by <GUISlidr>, but its class's tag is <GUISlider>"},
         kFine, kFine},
        // What loads but logs an ERROR, at the load or later: the run fails
        // with the number of ERROR lines and the first.
        {"list box items straight in its clipper", false,
         [](const fs::path& kXmlSet) {
             std::string kText = Text(kXmlSet / "Thermostat.xml");
             const std::string kOpen = "<ChildCount>1</ChildCount>\n            <GUIScrolledContainer>";
             const std::string kClose = "              </Children>\n            </GUIScrolledContainer>\n";
             const size_t uiOpen = kText.find(kOpen);
             ASSERT_NE(std::string::npos, uiOpen);
             const size_t uiItems = kText.find("<GUIListItem>", uiOpen);
             const size_t uiClose = kText.find(kClose, uiOpen);
             ASSERT_NE(std::string::npos, uiClose);
             const std::string kItems = kText.substr(uiItems, uiClose - uiItems);
             WriteText(kXmlSet / "Thermostat.xml", kText.replace(uiOpen, uiClose + kClose.size() - uiOpen,
                                                                 "<ChildCount>3</ChildCount>\n" + kItems));
         },
         {1, ", in the object of class ID -35 that begins at line " + kListBoxLine +
                 ": the framework logged an ERROR while reading it: CGUIScrollView::ReadFromStream(): Could not "
                 "find Container.\n"},
         kFine,
         {1, "zv_headless: the firmware logged 1 ERROR line, the first: framework/Source/Core/Control/"
             "GUIScrollView(739): ERROR: CGUIScrollView::ReadFromStream(): Could not find Container.\n"}},
        {"an image ID that no list holds", false, ReplaceIn("Thermostat.xml", "<ImageID>1<", "<ImageID>3<"), kFine,
         kFine, {1, "the first: framework/Source/Core/GUIResourceManager(343): ERROR: "
                    "CGUIResourceManager::RequestImageResource: No path is set for image ID 3."}},
        {"a load-dialog command naming a file that is not there", false,
         ReplaceIn("Thermostat.xml", "<DialogFileName>Saved<", "<DialogFileName>Saved.bin<"), kFine, kFine,
         {1, "zv_headless: the firmware logged "}},
        // A dialog named with its suffix: the XML form loads it at the second
        // try, the binary form not at all; either run fails.
        {"a load-dialog command naming the dialog with its suffix", false,
         ReplaceIn("Thermostat.xml", "<DialogFileName>Saved<", "<DialogFileName>Saved.xml<"), kFine, kFine,
         {1, "zv_headless: the firmware logged 1 ERROR line, the first: "}},
        {"a load-dialog command naming the dialog with its suffix in binary", true,
         [](const fs::path& kBinarySet) {
             // The binary form ends a string with a zero byte.
             std::vector<uint8_t> aDialog = ReadBytes(kBinarySet / "Thermostat.bin");
             const std::string kName("Saved\0", 6);
             const auto itName = std::search(aDialog.begin(), aDialog.end(), kName.begin(), kName.end());
             ASSERT_NE(aDialog.end(), itName);
             const std::string kSuffix(".xml");
             aDialog.insert(itName + 5, kSuffix.begin(), kSuffix.end());
             WriteBytes(kBinarySet / "Thermostat.bin", aDialog);
         },
         kFine, kFine, {1, "Could not find file 'Saved.xml.bin'"}},
        // Text after the end of an XML file: the run fails as it does for
        // bytes after the end of a binary one.
        {"a data pool entry pasted after </DataPool>", false,
         [](const fs::path& kXmlSet) {
             const std::string kPool = Text(kXmlSet / "ThermostatData.xml");
             const size_t uiEntry = kPool.find("<DataPoolEntry>");
             WriteText(kXmlSet / "ThermostatData.xml",
                       kPool + kPool.substr(uiEntry, kPool.find("</DataPoolEntry>") + 17 - uiEntry) + "\n");
         },
         {1, "ThermostatData.xml: unexpected text after the end of the file's content, at line " +
                 std::to_string(std::stoi(kPoolEnd) + 1)},
         kFine,
         {1, "the data pool file 'ThermostatData' did not load whole: the text after its end at line " +
                 std::to_string(std::stoi(kPoolEnd) + 1) + " was not read"}},
        // A list the firmware's reader refuses for its count.
        {"a negative ImageCount", false, ReplaceIn("images_thermo.xml", "<ImageCount>2<", "<ImageCount>-1<"),
         {1, "images_thermo.xml: line " + kCountLine + ": the ImageCount -1 is negative"},
         {1, "respack: images_thermo.xml: line " + kCountLine + ": the ImageCount -1 is negative"},
         {1, "the image list 'thermo' did not load whole"}},
    };
    for (const Mistake& rkMistake : akMistakes)
    {
        ExpectOutcomes(rkMistake);
    }
}

// Notes are passed over only where the reader passes over them: before the
// closing tag, and up to a '<' that the reader would read as a tag. Elsewhere
// they are text after the file's end.
TEST_F(ThermostatSet, NotesWhereTheReaderReadsNoneEndWithExitOne)
{
    const std::string kPoolEnd = LineOf(fs::path(ZV_THERMOSTAT_DIR) / "ThermostatData.xml", "</DataPool>");
    const std::string kPropertiesEnd =
        LineOf(fs::path(BuiltInFolders()[1]) / "properties_standard.xml", "</Properties>");
    const Outcome kFine{0, ""};
    const Mistake akMistakes[] = {
        {"a note after </DataPool>", false, ReplaceIn("ThermostatData.xml", "</DataPool>", "</DataPool>\n# A note."),
         {1, "ThermostatData.xml: unexpected text after the end of the file's content, at line " +
                 std::to_string(std::stoi(kPoolEnd) + 1)},
         kFine,
         {1, "the data pool file 'ThermostatData' did not load whole: the text after its end at line " +
                 std::to_string(std::stoi(kPoolEnd) + 1) + " was not read"}},
        {"a note after </Properties>", false, OwnProperties("", "\n# A note.\n"),
         {1, "properties_thermo.xml: unexpected text after the end of the file's content, at line " +
                 std::to_string(std::stoi(kPropertiesEnd) + 1)},
         kFine,
         {1, "the properties file 'thermo' did not load whole: the text after its end at line " +
                 std::to_string(std::stoi(kPropertiesEnd) + 1) + " was not read"}},
        {"a tag in a note before </Properties>", false, OwnProperties("# A <GlobalProp> more\n", ""),
         {1, "properties_thermo.xml: unexpected text after the end of the file's content, at line " + kPropertiesEnd},
         kFine,
         {1, "the properties file 'thermo' did not load whole: the text after its end at line " + kPropertiesEnd +
                 " was not read"}},
    };
    for (const Mistake& rkMistake : akMistakes)
    {
        ExpectOutcomes(rkMistake);
    }
}

// A binary data pool file has no prefix that tells its kind: the converter
// converts it back to XML as the file it was made from.
TEST_F(ThermostatSet, TheBinaryDataPoolConvertsBack)
{
    const fs::path kBinary = BinaryOf(CopyOfTheSet("xml"), "binary");
    ASSERT_EQ(0, Tool(ZV_DLGCONV_PATH, (kBinary / "ThermostatData.bin").string() + " " +
                                           (m_kDir / "ThermostatData.xml").string()))
        << m_kOutput;
    ASSERT_EQ(0, Tool(ZV_DLGCONV_PATH, (m_kDir / "ThermostatData.xml").string() + " " +
                                           (m_kDir / "Again.bin").string()))
        << m_kOutput;
    EXPECT_EQ(ReadBytes(kBinary / "ThermostatData.bin"), ReadBytes(m_kDir / "Again.bin"));
}

} // namespace
