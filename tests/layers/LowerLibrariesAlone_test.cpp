// The foundation, debug library, raster engine and image decoders without the
// framework: this program is linked with their archives alone, so it builds only
// while they call nothing above them. Their log lines reach the sink a program
// installs, with level, source position and text as the framework's log shows
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DaktImages.h"
#include "Dakt_Bmp.h"
#include "GUIException.h"
#include "RefCounted.h"
#include "Vok_Log.h"
#include "Vok_String.h"
#include "Vok_TArrayStack.h"

using namespace dakttest;

namespace
{

struct Line
{
    std::string kLevel;
    std::string kFile; // "-" for none
    Vok_UInt uiLine;
    std::string kMessage;
};

std::vector<Line>& Lines()
{
    static std::vector<Line> s_akLines;
    return s_akLines;
}

void Collect(const char* acLevel, const char* acFile, Vok_UInt uiLine, const char* acMessage)
{
    Lines().push_back({acLevel, (acFile != nullptr) ? acFile : "-", uiLine, acMessage});
}

class Counted : public NSmartPtr::RefCounted
{
};

// A bitmap file of the size given, with no pixels behind its header.
Bytes Header(int32_t lWidth, int32_t lHeight)
{
    return Bmp({lWidth, lHeight, 24});
}

class LowerLibrariesAlone : public DaktFixture
{
protected:
    void SetUp() override
    {
        DaktFixture::SetUp();
        Lines().clear();
    }
    void TearDown() override
    {
        Vok_SetLogSink(nullptr);
        DaktFixture::TearDown();
    }

    // Refuses an image too wide to hold, and deletes a counted object a
    // holder still counts: one decoder line and one foundation line.
    void LogTwoLines()
    {
        Bytes kFile = Header(100000, 1);
        Vok_MemoryFile kVokFile(kFile.data(), static_cast<Vok_UInt>(kFile.size()), FS_READACCESS);
        Dakt_Bmp kDecoder;
        EXPECT_FALSE(kDecoder.Init(&kVokFile));

        Counted* pkObject = new Counted;
        pkObject->AddRef();
        delete pkObject;
    }
};

} // namespace

TEST_F(LowerLibrariesAlone, LinesAreDroppedUntilASinkIsInstalledThenReachItWhole)
{
    ASSERT_EQ(nullptr, Vok_GetLogSink());
    LogTwoLines();
    EXPECT_TRUE(Lines().empty());

    Vok_SetLogSink(&Collect);
    LogTwoLines();
    ASSERT_EQ(2u, Lines().size());
    EXPECT_EQ("ERROR: ", Lines()[0].kLevel);
    EXPECT_EQ("framework/comps/Dakt/code/Dakt_Bmp/Dakt_Bmp", Lines()[0].kFile);
    EXPECT_GT(Lines()[0].uiLine, 0u);
    EXPECT_EQ("Dakt_Bmp::Init: Image size out of range.\n", Lines()[0].kMessage);
    EXPECT_EQ("WARNING: ", Lines()[1].kLevel);
    EXPECT_EQ("-", Lines()[1].kFile) << "the foundation's line has no position";
    EXPECT_EQ("RefCounted::~RefCounted: reference count not 0.", Lines()[1].kMessage);

    Vok_SetLogSink(nullptr);
    LogTwoLines();
    EXPECT_EQ(2u, Lines().size());
}

// A decoded image drawn onto the raster engine's screen surface.
TEST_F(LowerLibrariesAlone, ADecodedImageIsBlittedOntoTheScreen)
{
    // 24 bit, bottom-up: blue, green, red bytes; the stored row is the only one.
    Bytes kFile = Bmp({2, 1, 24, {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xEE, 0xEE}});
    Dakt_Bitmap kImg(true);
    ASSERT_TRUE(Load(kFile, kImg, false, Gorv::BM_RGB565));
    Gorv_Bitmap* pkTarget = Make(Gorv::BM_RGB565, 4, 1);
    ASSERT_NE(nullptr, pkTarget->Lock());
    pkTarget->FillRect(4, 1, 0, 0, 0xFF00FF00, 0);
    pkTarget->Blit(kImg.GetBitmap(), 2, 1, 0, 0, 1, 0, 0, 255, 0);
    pkTarget->Unlock(0, 0, 4, 1);
    EXPECT_EQ(Hex({0x07E0, 0xF800, 0x001F, 0x07E0}), Hex(Pixels(pkTarget)));
}

// The foundation's stack throws the framework's exception type, which needs no
// code of the framework.
TEST(LowerLibrariesAloneStack, PoppingAnEmptyStackThrowsTheStackUnderflowException)
{
    Vok_TArrayStack<int> kStack;
    ASSERT_TRUE(kStack.Push(7));
    EXPECT_EQ(7, kStack.Pop());
    try
    {
        kStack.Pop();
        FAIL() << "an empty stack was popped without an exception";
    }
    catch (const CGUIException& rkException)
    {
        EXPECT_NE(nullptr, dynamic_cast<const CGUIStackUnderflowException*>(&rkException));
        char* acText = rkException.Report().ToASCII_Alloc();
        EXPECT_STREQ("A CGUIException is thrown: ", acText);
        delete[] acText;
    }
}
