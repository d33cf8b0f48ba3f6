#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

void WriteText(const fs::path& kPath, const std::string& kText)
{
    WriteBytes(kPath, std::vector<uint8_t>(kText.begin(), kText.end()));
}

// Runs respack in a fresh temporary folder.
class RespackTest : public tooltest::ProgramTest
{
protected:
    RespackTest() : tooltest::ProgramTest(ZV_RESPACK_PATH) {}

    std::string Quote(const fs::path& kPath) const { return "'" + kPath.string() + "'"; }
};

// Files of a small tree: every byte value, nested folders, non-ASCII names.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleFiles()
{
    std::vector<uint8_t> aAllBytes;
    for (int i = 0; i < 256; ++i) aAllBytes.push_back(static_cast<uint8_t>(i));
    std::vector<uint8_t> aLarge(100003);
    for (size_t i = 0; i < aLarge.size(); ++i) aLarge[i] = static_cast<uint8_t>(i * 7 + 3);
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
    EXPECT_EQ(2u, zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::VERSION_POS));
    EXPECT_EQ(4u, zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::ALIGNMENT_POS));
    EXPECT_EQ(aImage.size(), zvtest::ResourceImageBuilder::GetWord(aImage, zvtest::ResourceImageBuilder::FILE_SIZE_POS));

    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkHandler = CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(rkHandler.SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    for (const auto& rkFile : SampleFiles())
    {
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
        fs::remove_all(m_kDir / "in");
        fs::remove_all(m_kDir / "in2");
        fs::create_directories(m_kDir / "in2");
        for (const auto& rkFile : rkCase.aFiles) WriteText(m_kDir / "in" / rkFile.first, rkFile.second);
        const fs::path kImage = m_kDir / "refused.bin";
        EXPECT_EQ(1, Run("pack " + Quote(kImage) + " " + Quote(m_kDir / "in") + " " + Quote(m_kDir / "in2")));
        EXPECT_NE(std::string::npos, m_kOutput.find(rkCase.pcMessage)) << m_kOutput;
        EXPECT_EQ(0u, m_kOutput.find("respack: ")) << m_kOutput;
        EXPECT_FALSE(fs::exists(kImage));
    }
}

TEST_F(RespackTest, ExtractKeepsNamesInsideTheTargetFolder)
{
    for (const char* pcName : {"../escape.txt", "/abs.txt", "a/../../x.txt", "a//b.txt"})
    {
        SCOPED_TRACE(pcName);
        zvtest::ResourceImageBuilder kBuilder;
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
    zvtest::ResourceImageBuilder kOld(1);
    kOld.Add("old.txt", "old data").Add("b", "bb");
    WriteBytes(m_kDir / "old.bin", kOld.Build());
    ASSERT_EQ(0, Run("extract " + Quote(m_kDir / "old.bin") + " " + Quote(m_kDir / "old")));
    EXPECT_EQ((std::vector<uint8_t>{'o', 'l', 'd', ' ', 'd', 'a', 't', 'a'}), ReadBytes(m_kDir / "old" / "old.txt"));

    const std::vector<uint8_t> aGood = kOld.Build();
    for (size_t uiCut : {size_t(0), size_t(10), size_t(20), aGood.size() - 1})
    {
        WriteBytes(m_kDir / "cut.bin", std::vector<uint8_t>(aGood.begin(), aGood.begin() + static_cast<long>(uiCut)));
        EXPECT_EQ(1, Run("list " + Quote(m_kDir / "cut.bin"))) << "cut at " << uiCut;
        EXPECT_NE(std::string::npos, m_kOutput.find("is not a valid resource image")) << m_kOutput;
    }
    std::vector<uint8_t> aVersion3 = aGood;
    zvtest::ResourceImageBuilder::PutWord(aVersion3, 0, 3);
    WriteBytes(m_kDir / "v3.bin", aVersion3);
    EXPECT_EQ(1, Run("list " + Quote(m_kDir / "v3.bin")));
    EXPECT_NE(std::string::npos, m_kOutput.find("version 3")) << m_kOutput;

    EXPECT_EQ(2, Run("unpack"));
    EXPECT_EQ(1, Run("pack " + Quote(m_kDir / "x.bin") + " " + Quote(m_kDir / "missing")));
}

} // namespace
