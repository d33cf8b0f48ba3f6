// A set of a user's own, in a folder of the repository, taken down the guide's
// road: each file checked with zv_dlgconv, packed with respack and the folders
// of the built-in set, run with zv_headless on a script; and the same set in
// the binary form, as the guide's recipe makes it.
#ifndef USERSETTEST_H
#define USERSETTEST_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "ResPackImage.h"

// Builds without the headless front-end skip the tests of a set.
#ifndef ZV_HEADLESS_PATH
#define ZV_HEADLESS_PATH ""
#define ZV_NO_HEADLESS 1
#endif

namespace tooltest
{

inline std::string Text(const std::filesystem::path& kPath)
{
    const std::vector<uint8_t> aBytes = ReadBytes(kPath);
    return std::string(aBytes.begin(), aBytes.end());
}

inline void WriteText(const std::filesystem::path& kPath, const std::string& kText)
{
    WriteBytes(kPath, std::vector<uint8_t>(kText.begin(), kText.end()));
}

// The line of the n-th (from 1) occurrence of the text in the file.
inline std::string LineOf(const std::filesystem::path& kPath, const std::string& kWhat, int iOccurrence = 1)
{
    const std::string kText = Text(kPath);
    size_t uiAt = std::string::npos;
    for (int i = 0; i < iOccurrence; ++i)
    {
        uiAt = kText.find(kWhat, (uiAt == std::string::npos) ? 0 : uiAt + 1);
    }
    EXPECT_NE(std::string::npos, uiAt) << kWhat << " in " << kPath;
    return std::to_string(std::count(kText.begin(), kText.begin() + static_cast<std::ptrdiff_t>(uiAt), '\n') + 1);
}

// A path as one word of a shell command (file names of a set may hold
// spaces and parentheses).
inline std::string Quoted(const std::filesystem::path& kPath)
{
    return "'" + kPath.string() + "'";
}

// Replaces the n-th occurrence (from 1) of a text in a file.
inline void Replace(const std::filesystem::path& kPath, const std::string& kFrom, const std::string& kTo,
                    int iOccurrence = 1)
{
    std::string kText = Text(kPath);
    size_t uiAt = std::string::npos;
    for (int i = 0; i < iOccurrence; ++i)
    {
        uiAt = kText.find(kFrom, (uiAt == std::string::npos) ? 0 : uiAt + 1);
    }
    ASSERT_NE(std::string::npos, uiAt) << kFrom << " in " << kPath;
    WriteText(kPath, kText.replace(uiAt, kFrom.size(), kTo));
}

inline std::vector<std::string> BuiltInFolders()
{
    std::vector<std::string> akFolders;
    std::stringstream kList(ZV_BUILTIN_FOLDERS);
    std::string kFolder;
    while (std::getline(kList, kFolder, '|'))
    {
        akFolders.push_back(kFolder);
    }
    return akFolders;
}

class UserSetTest : public ProgramTest
{
protected:
    // The set's folder in the repository and the script of its runs.
    UserSetTest(const char* pcSetFolder, const char* pcScript)
        : ProgramTest(ZV_DLGCONV_PATH), m_kSetFolder(pcSetFolder), m_kScript(pcScript)
    {
    }

    void SetUp() override
    {
#if defined(ZV_NO_HEADLESS) || defined(ZV_TESTS_UNDER_EMULATION)
        GTEST_SKIP() << "the headless front-end runs on the host";
#endif
        WriteText(m_kDir / "script", m_kScript);
    }

    int Tool(const std::string& kProgram, const std::string& kArguments)
    {
        m_kProgram = kProgram;
        return Run(kArguments);
    }

    // The set's own folder, copied from the repository.
    std::filesystem::path CopyOfTheSet(const std::string& kName)
    {
        const std::filesystem::path kFolder = m_kDir / kName;
        std::filesystem::copy(m_kSetFolder, kFolder, std::filesystem::copy_options::recursive);
        return kFolder;
    }

    // Every stream file of the set (all but the configuration) checked with
    // zv_dlgconv, as the guide tells: each must pass without a word.
    void CheckEachFile(const std::filesystem::path& kFolder)
    {
        for (const std::filesystem::directory_entry& rkEntry : std::filesystem::directory_iterator(kFolder))
        {
            if ((rkEntry.path().extension() == ".xml") && (rkEntry.path().filename() != "StreamRuntimeConfig.xml"))
            {
                EXPECT_EQ(0, Tool(ZV_DLGCONV_PATH, Quoted(rkEntry.path()) + " /dev/null")) << m_kOutput;
                EXPECT_EQ("", m_kOutput) << rkEntry.path();
            }
        }
    }

    // The set in the binary form, as the guide's recipe makes it: every file
    // but the configuration converted, the others copied, StreamingMode 1.
    std::filesystem::path BinaryOf(const std::filesystem::path& kXml, const std::string& kName)
    {
        const std::filesystem::path kFolder = m_kDir / kName;
        std::filesystem::create_directories(kFolder);
        for (const std::filesystem::directory_entry& rkEntry : std::filesystem::directory_iterator(kXml))
        {
            const std::filesystem::path& rkPath = rkEntry.path();
            if (rkPath.filename() == "StreamRuntimeConfig.xml")
            {
                std::string kConfig = Text(rkPath);
                kConfig.replace(kConfig.find("<StreamingMode>0<"), 17, "<StreamingMode>1<");
                WriteText(kFolder / rkPath.filename(), kConfig);
            }
            else if (rkPath.extension() == ".xml")
            {
                const std::filesystem::path kBinary = kFolder / rkPath.filename().replace_extension(".bin");
                EXPECT_EQ(0, Tool(ZV_DLGCONV_PATH, Quoted(rkPath) + " " + Quoted(kBinary))) << m_kOutput;
            }
            else
            {
                std::filesystem::copy_file(rkPath, kFolder / rkPath.filename());
            }
        }
        return kFolder;
    }

    // respack pack with the folders of the built-in set.
    int Pack(const std::filesystem::path& kFolder, const std::filesystem::path& kImage)
    {
        std::string kArguments = "pack " + kImage.string() + " " + kFolder.string();
        for (const std::string& rkFolder : BuiltInFolders())
        {
            kArguments += " " + rkFolder;
        }
        return Tool(ZV_RESPACK_PATH, kArguments);
    }

    // The same image without the packer's checks, for a run of what the packer
    // refuses (an image made otherwise).
    void PackUnchecked(const std::filesystem::path& kFolder, const std::filesystem::path& kImage)
    {
        std::vector<respack::InputFile> akFiles;
        std::vector<std::string> akFolders = BuiltInFolders();
        akFolders.push_back(kFolder.string());
        for (const std::string& rkFolder : akFolders)
        {
            for (const std::filesystem::directory_entry& rkEntry :
                 std::filesystem::recursive_directory_iterator(rkFolder))
            {
                if (rkEntry.is_regular_file() && (rkEntry.path().filename().string()[0] != '.'))
                {
                    akFiles.push_back(respack::InputFile{rkEntry.path().lexically_relative(rkFolder).generic_string(),
                                                         ReadBytes(rkEntry.path()), rkEntry.path().string()});
                }
            }
        }
        std::vector<uint8_t> aImage;
        std::string kError;
        ASSERT_TRUE(respack::BuildImage(akFiles, aImage, kError)) << kError;
        WriteBytes(kImage, aImage);
    }

    int Headless(const std::filesystem::path& kImage, const std::filesystem::path& kFrames)
    {
        return Tool(ZV_HEADLESS_PATH, "--image " + kImage.string() + " --script " + (m_kDir / "script").string() +
                                          " --out " + kFrames.string());
    }

    const std::filesystem::path m_kSetFolder;
    const std::string m_kScript;
};

} // namespace tooltest

#endif
