// Runs a host tool as its users run it, in a fresh temporary folder, and reads
// and writes the files it works on.
#ifndef PROGRAMTEST_H
#define PROGRAMTEST_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace tooltest
{

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& kPath)
{
    std::ifstream kIn(kPath, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(kIn)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& kPath, const std::vector<uint8_t>& aData)
{
    std::filesystem::create_directories(kPath.parent_path());
    std::ofstream kOut(kPath, std::ios::binary);
    kOut.write(reinterpret_cast<const char*>(aData.data()), static_cast<std::streamsize>(aData.size()));
}

class ProgramTest : public ::testing::Test
{
protected:
    // The program's path (with the emulator in front in a cross build).
    explicit ProgramTest(const char* pcProgram) : m_kProgram(pcProgram)
    {
        char acTemplate[] = "/tmp/zv_tool_test_XXXXXX";
        m_kDir = mkdtemp(acTemplate);
    }
    ~ProgramTest() override { std::filesystem::remove_all(m_kDir); }

    // Exit code of the program with these arguments (-1 when it did not
    // exit); what it wrote to either stream goes to m_kOutput. kEnvironment,
    // when given, holds variable settings for the program ("NAME=value").
    int Run(const std::string& kArguments, const std::string& kEnvironment = std::string())
    {
        const std::filesystem::path kOutput = m_kDir / "output.txt";
        const std::string kCommand = (kEnvironment.empty() ? std::string() : "env " + kEnvironment + " ") +
                                     m_kProgram + " " + kArguments + " >" + kOutput.string() + " 2>&1";
        const int iStatus = std::system(kCommand.c_str());
        const std::vector<uint8_t> aOutput = ReadBytes(kOutput);
        m_kOutput.assign(aOutput.begin(), aOutput.end());
        return WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1;
    }

    std::string m_kProgram;
    std::filesystem::path m_kDir;
    std::string m_kOutput;
};

} // namespace tooltest

#endif
