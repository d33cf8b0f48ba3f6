/*
 * Checks the file-system wrapper singleton with no real file system behind it: queries find
 * nothing, roots and drives are empty, and files are handed out unopened. Its string path helpers
 * are checked case by case: file name, suffix, directory path, splitting, normalizing, relative
 * paths and separator counting. A subclass with a two-character separator shows that these path
 * operations then refuse to work.
 */
#include <gtest/gtest.h>

#include <string>

#include "GUIFileSysWrapDummy.h"
#include "LogCapture.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_String.h"

namespace
{

// Converts a Vok_String to std::string so that EXPECT_EQ can compare it with literals and print
// it.
std::string Text(const Vok_String& rkText) { return zvtest::AsciiText(rkText); }

CGUIFileSysWrap& FileSystem()
{
    return CGUIFileSysWrap::GetInstance();
}

TEST(GUIFileSysWrapTest, NullFileSystemFindsNothingAndKeepsPaths)
{
    CGUIFileSysWrap& rkFS = FileSystem();
    EXPECT_EQ(&rkFS, &CGUIFileSysWrap::GetInstance());
    EXPECT_EQ(Text(rkFS.GetDirSeparator()), "/");
    EXPECT_EQ(Text(CGUIFileSysWrap::GetWinDirSeparator()), "\\");
    // Neither separator is rewritten, so a mixed path comes back unchanged.
    EXPECT_EQ(Text(rkFS.MakePlatformPath("a\\b/c")), "a\\b/c");
    EXPECT_TRUE(rkFS.GetRootPath().IsEmpty());
    EXPECT_TRUE(rkFS.GetHomePath().IsEmpty());
    EXPECT_TRUE(rkFS.GetDrives().IsEmpty());
    // Setting the current path reports success even though every lookup below fails.
    EXPECT_TRUE(rkFS.SetCurrentPath("x"));
    EXPECT_FALSE(rkFS.CheckIfFileExists("StreamRuntimeConfig.xml"));
    EXPECT_FALSE(rkFS.CheckIfFileOrDirectoryExists("a"));
    EXPECT_EQ(rkFS.DirAlloc("a", "*"), nullptr);
    EXPECT_EQ(rkFS.GetFileSize("a"), -1);
    EXPECT_EQ(rkFS.GetFileDateTime("a"), -1);
    // Calling DeInit twice must be harmless, because later tests still reach the same instance.
    rkFS.DeInit();
    rkFS.DeInit();
}

TEST(GUIFileSysWrapTest, PlatformFileIsHandedOutUnopened)
{
    // A file object is returned even for a name that does not exist; the caller owns it and must
    // delete it.
    Vok_File* pkFile = FileSystem().OpenPlatformFile("missing.txt", FS_READACCESS);
    ASSERT_NE(pkFile, nullptr);
    EXPECT_FALSE(pkFile->IsOpen());
    delete pkFile;
}

TEST(GUIFileSysWrapTest, FileNameAndSuffix)
{
    // A trailing separator leaves the whole string ("dir/"), and a leading one is stripped ("/x"
    // gives "x").
    const std::pair<const char*, const char*> akNames[] = {
        {"dir/", "dir/"}, {"file", "file"}, {"a/b/c.xml", "c.xml"}, {"/x", "x"}, {"", ""},
    };
    for (const auto& rkCase : akNames)
    {
        EXPECT_EQ(Text(FileSystem().GetFileName(rkCase.first)), rkCase.second) << rkCase.first;
    }
    // The suffix is taken only from the last path component: "dir.d/file" has none, "a.b.c" gives
    // "c", a leading dot still counts, and a trailing dot gives an empty suffix.
    const std::pair<const char*, const char*> akSuffixes[] = {
        {"images/logo.png", "png"}, {"README", ""}, {"dir.d/file", ""}, {"a.b.c", "c"}, {".hidden", "hidden"},
        {"name.", ""},
    };
    for (const auto& rkCase : akSuffixes)
    {
        EXPECT_EQ(Text(FileSystem().GetFileSuffix(rkCase.first)), rkCase.second) << rkCase.first;
    }
}

TEST(GUIFileSysWrapTest, MakeDirectoryPath)
{
    EXPECT_EQ(Text(FileSystem().MakeDirectoryPath("res")), "res/");
    EXPECT_EQ(Text(FileSystem().MakeDirectoryPath("res/")), "res/");
    // An empty path stays empty rather than becoming "/".
    EXPECT_TRUE(FileSystem().MakeDirectoryPath("").IsEmpty());
}

TEST(GUIFileSysWrapTest, SeparateString)
{
    Vok_String kLeft;
    Vok_String kRight;
    // Splitting from the left at the first "::" removes only one character, so the right part
    // keeps the second colon.
    CGUIFileSysWrap::SeparateString("a::b::c", kLeft, kRight, "::", true);
    EXPECT_EQ(Text(kLeft), "a");
    EXPECT_EQ(Text(kRight), ":b::c"); // only the first character of the separator is cut
    CGUIFileSysWrap::SeparateString("a/b/c", kLeft, kRight, "/", false);
    EXPECT_EQ(Text(kLeft), "a/b");
    EXPECT_EQ(Text(kRight), "c");
    // Only the first character of "/x" is used, so "/c" splits at the slash.
    CGUIFileSysWrap::SeparateString("/c", kLeft, kRight, "/x", false);
    EXPECT_EQ(Text(kLeft), "");
    EXPECT_EQ(Text(kRight), "c");
    CGUIFileSysWrap::SeparateString("abc", kLeft, kRight, "/", true);
    EXPECT_EQ(Text(kLeft), "abc");
    EXPECT_EQ(Text(kRight), "");

    // The result may be the source itself.
    Vok_String kSame("x/y");
    // The left output may alias the source; the right part is still taken from the original text.
    CGUIFileSysWrap::SeparateString(kSame, kSame, kRight, "/", false);
    EXPECT_EQ(Text(kSame), "x");
    EXPECT_EQ(Text(kRight), "y");
}

TEST(GUIFileSysWrapTest, SeparateStringWithEmptySeparatorFromTheRightLogsAnError)
{
    zvtest::LogCapture kCapture;
    Vok_String kLeft;
    Vok_String kRight("stale");
    // An empty separator from the right puts the whole input on the left, clears the stale right
    // part, and logs one error.
    CGUIFileSysWrap::SeparateString("a/b", kLeft, kRight, "", false);
    EXPECT_EQ(Text(kLeft), "a/b");
    EXPECT_EQ(Text(kRight), "");
    ASSERT_EQ(kCapture.Lines().size(), 1u);
    EXPECT_EQ(kCapture.Lines()[0].substr(0, 37), "framework/Source/Core/GUIFileSysWrap(");
    EXPECT_NE(kCapture.Lines()[0].find("): ERROR: CGUIFileSysWrap::SeparateString: The length of separator is 0.\n"),
              std::string::npos);
}

TEST(GUIFileSysWrapTest, MakeNormalizedPlatformPath)
{
    // Extra ".." steps at the start are kept ("../../a"), a leading "/" is dropped ("/a/../b"
    // gives "b"), and "..b" is an ordinary name.
    const std::pair<const char*, const char*> akCases[] = {
        {"./a/./b", "a/b"}, {"a/b/..", "a"},     {"a/../b", "b"},    {"../a/../b", "../b"}, {"x/.", "x"},
        {"a/..", ""},       {"x/a/../b", "x/b"}, {"/a/../b", "b"},   {"a/./././b", "a/b"},  {"../../a", "../../a"},
        {"a/b/c/../../d", "a/d"}, {"a/..b/c", "a/..b/c"}, {"..", ".."}, {"", ""},
    };
    for (const auto& rkCase : akCases)
    {
        Vok_String kResult("unchanged");
        EXPECT_TRUE(FileSystem().MakeNormalizedPlatformPath(rkCase.first, kResult)) << rkCase.first;
        EXPECT_EQ(Text(kResult), rkCase.second) << rkCase.first;
    }
}

struct RelativeCase
{
    const char* pcFrom;
    const char* pcTo;
    bool bResult;
    const char* pcExpected;
};

TEST(GUIFileSysWrapTest, CreateRelativePath)
{
    // Paths are compared by whole components, so "a/bc" and "a/b" share only "a". With no common
    // first component the call fails.
    const RelativeCase akCases[] = {
        {"a/b", "a/b/c/d", true, "./c/d"}, {"a/b/c/d", "a/b", true, "../.."}, {"a/b", "a/b", true, "."},
        {"a/bc", "a/b", true, "../b"},     {"a/b", "a/bc", true, "../bc"},    {"a/b/c", "a/d", true, "../../d"},
        {"/x", "/y", false, ""},           {"x", "y", false, ""},
    };
    for (const RelativeCase& rkCase : akCases)
    {
        Vok_String kResult;
        EXPECT_EQ(FileSystem().CreateRelativePath(rkCase.pcFrom, rkCase.pcTo, kResult), rkCase.bResult)
            << rkCase.pcFrom << " -> " << rkCase.pcTo;
        if (rkCase.bResult)
        {
            EXPECT_EQ(Text(kResult), rkCase.pcExpected) << rkCase.pcFrom << " -> " << rkCase.pcTo;
        }
    }
}

TEST(GUIFileSysWrapTest, CountNumberOfSeparators)
{
    EXPECT_EQ(FileSystem().CountNumberOfSeparators(reinterpret_cast<const unsigned char*>("a/b/c")), 2);
    EXPECT_EQ(FileSystem().CountNumberOfSeparators(reinterpret_cast<const unsigned char*>("abc")), 0);
    // A null string counts as zero separators.
    EXPECT_EQ(FileSystem().CountNumberOfSeparators(nullptr), 0);
}

// A platform whose separator is not one ASCII byte.
class WideSeparatorFileSystem : public CGUIFileSysWrapDummy
{
public:
    WideSeparatorFileSystem() : m_kSeparator("::") {}
    const Vok_String& GetDirSeparator() const override { return m_kSeparator; }

private:
    Vok_String m_kSeparator;
};

TEST(GUIFileSysWrapTest, PathOperationsRefuseASeparatorOfMoreThanOneByte)
{
    WideSeparatorFileSystem kFS;
    Vok_String kResult("unchanged");
    // With a multi-byte separator the call fails and leaves the output untouched; counting returns
    // -1.
    EXPECT_FALSE(kFS.MakeNormalizedPlatformPath("a::b", kResult));
    EXPECT_EQ(Text(kResult), "unchanged");
    EXPECT_FALSE(kFS.CreateRelativePath("a", "b", kResult));
    EXPECT_EQ(kFS.CountNumberOfSeparators(reinterpret_cast<const unsigned char*>("a::b")), -1);
}

} // namespace
