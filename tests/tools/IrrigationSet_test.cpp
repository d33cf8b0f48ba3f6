// A second new user's screen, written from the README and the dialog guide
// alone: the "Irrigation" set (tests/tools/irrigation/). A vertical wheel picks
// a zone and writes it into a data pool entry that a text shows; a slider, a
// progress bar and a number share another entry; two radio buttons in a group
// are bound to a third; a list box holds seven items with an image of the
// user's own as their icon. Start opens a message box and moves the image with
// an animated command; Info pushes an info dialog in, whose Back pushes the
// screen back. Its own lists give the image and a font from ID 1. Every file
// passes the converter without a word, and the set runs with exit code 0 and
// no ERROR line, in XML and in binary, with the same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UserSetTest.h"

namespace fs = std::filesystem;

namespace
{

using tooltest::ReadBytes;

// The slider (0 to 60 in steps of 5, from 20) dragged to 55; Evening tapped;
// the wheel (zone 3) dragged up by two entries to zone 1; the list scrolled
// down with its arrow and Herbs tapped; Start; OK; Info and Back.
const char* const cpcScript = "1000 shot 01_start\n"
                              "1100 down 440 110\n"
                              "1200 move 500 110\n"
                              "1300 move 560 110\n"
                              "1400 up\n"
                              "1900 shot 02_minutes\n"
                              "2000 down 200 265\n"
                              "2100 up\n"
                              "2600 shot 03_evening\n"
                              "2700 down 90 300\n"
                              "2800 move 90 250\n"
                              "2900 move 90 200\n"
                              "3000 up\n"
                              "3600 shot 04_zone\n"
                              "3700 down 740 370\n"
                              "4100 up\n"
                              "4300 down 600 289\n"
                              "4400 up\n"
                              "4800 shot 05_list\n"
                              "4900 down 260 434\n"
                              "5000 up\n"
                              "5200 shot 06_moving\n"
                              "6100 shot 07_watering\n"
                              "6200 down 400 302\n"
                              "6300 up\n"
                              "6800 shot 08_closed\n"
                              "6900 down 420 434\n"
                              "7000 up\n"
                              "7150 shot 09_pushing\n"
                              "7700 shot 10_info\n"
                              "7800 down 180 424\n"
                              "7900 up\n"
                              "8500 shot 11_back\n";
const char* const apcShots[] = {"01_start",    "02_minutes", "03_evening", "04_zone", "05_list", "06_moving",
                                "07_watering", "08_closed",  "09_pushing", "10_info", "11_back"};

class IrrigationSet : public tooltest::UserSetTest
{
protected:
    IrrigationSet() : tooltest::UserSetTest(ZV_IRRIGATION_DIR, cpcScript) {}

    std::vector<uint8_t> Frame(const char* pcForm, const char* pcShot)
    {
        return ReadBytes(m_kDir / (std::string(pcForm) + "_frames") / (std::string(pcShot) + ".png"));
    }
};

TEST_F(IrrigationSet, RunsInXmlAndInBinaryWithTheSameFramesAndNoWord)
{
    const fs::path kXml = CopyOfTheSet("xml");
    CheckEachFile(kXml);
    ASSERT_EQ(0, Pack(kXml, m_kDir / "xml.img")) << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("respack: fonts_irrigation.xml holds IDs from 1 on only"))
        << m_kOutput;
    EXPECT_NE(std::string::npos, m_kOutput.find("respack: images_irrigation.xml holds IDs from 1 on only"))
        << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "xml.img", m_kDir / "xml_frames")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("ERROR")) << m_kOutput;

    const fs::path kBinary = BinaryOf(kXml, "binary");
    ASSERT_EQ(0, Pack(kBinary, m_kDir / "binary.img")) << m_kOutput;
    ASSERT_EQ(0, Headless(m_kDir / "binary.img", m_kDir / "binary_frames")) << m_kOutput;
    EXPECT_EQ(std::string::npos, m_kOutput.find("ERROR")) << m_kOutput;

    for (const char* pcShot : apcShots)
    {
        ASSERT_FALSE(Frame("xml", pcShot).empty()) << pcShot;
        EXPECT_EQ(Frame("xml", pcShot), Frame("binary", pcShot)) << pcShot;
    }
    // Each step changes the screen; the image goes on moving after the box
    // opened.
    for (size_t i = 1; i < sizeof(apcShots) / sizeof(apcShots[0]); ++i)
    {
        EXPECT_NE(Frame("xml", apcShots[i - 1]), Frame("xml", apcShots[i])) << apcShots[i];
    }
    // Back loads the screen afresh: the list and the image as the file gives
    // them, the zone, the minutes and the time of day as the data pool kept
    // them, which is the screen before the list was touched.
    EXPECT_EQ(Frame("xml", "04_zone"), Frame("xml", "11_back"));
    EXPECT_NE(Frame("xml", "10_info"), Frame("xml", "11_back"));
}

} // namespace
