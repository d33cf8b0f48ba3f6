// Texts and paths on the board's 1 MiB heap: the XML helpers, the XML reader's
// strings and the file system wrapper's path operations make their results in
// heap memory. A result the heap cannot hold is a failure the caller sees (a
// false result, the reader's streaming error), never a write through null; a
// result that is made is the one made with room to spare. Runs with the
// firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFileSysWrap.h"
#include "GUIGeneralResourceManager.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamingException.h"
#include "HeapCutTest.h"
#include "LogCapture.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"
#include "StringOperations.h"
#include "StringText.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{

using TextHeapTest = zvtest::HeapCutTest;

enum Operation_t
{
    UNESCAPE,
    REPLACE_ALL
};

struct HelperCase
{
    Operation_t eOperation;
    const char* pcText;
    const char* pcSearch;
    const char* pcReplacement;
    const char* pcExpected;
};

bool Apply(const HelperCase& rkCase, Vok_String& rkText, const Vok_String& rkSearch, const Vok_String& rkReplacement)
{
    return (rkCase.eOperation == UNESCAPE) ? StringOperations::UnescapeXML(rkText)
                                           : StringOperations::ReplaceAll(rkText, rkSearch, rkReplacement);
}

TEST_F(TextHeapTest, HelpersReportAResultTheHeapCannotHoldAndKeepTheText)
{
    const HelperCase akCases[] = {
        {UNESCAPE, "&lt;b&gt; &amp;amp;", "", "", "<b> &amp;"},
        {UNESCAPE, "line&#10;break", "", "", "line\\nbreak"},
        {REPLACE_ALL, "a.b.c", ".", "/", "a/b/c"},
        {REPLACE_ALL, "aaa", "a", "aa", "aaaaaa"},
        {REPLACE_ALL, "xx", "x", "", ""}, // even the empty result is a buffer
    };
    for (const HelperCase& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcText);
        const Vok_String kSearch(rkCase.pcSearch);
        const Vok_String kReplacement(rkCase.pcReplacement);
        const Vok_String kOriginal(rkCase.pcText);
        Vok_String kText(rkCase.pcText);

        Leave(0);
        const bool bResult = Apply(rkCase, kText, kSearch, kReplacement);
        const bool bUnchanged = (kText == kOriginal);
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        EXPECT_FALSE(bResult);
        EXPECT_TRUE(bUnchanged);

        EXPECT_TRUE(Apply(rkCase, kText, kSearch, kReplacement));
        EXPECT_EQ(rkCase.pcExpected, zvtest::AsciiText(kText));
    }
}

// Nothing to replace takes no memory: a text without entities reads on a full
// heap as well.
TEST_F(TextHeapTest, HelpersThatChangeNothingNeedNoMemory)
{
    const HelperCase akCases[] = {
        {UNESCAPE, "plain & &am; text", "", "", ""},
        {REPLACE_ALL, "abc", "d", "z", ""},
        {REPLACE_ALL, "abc", "", "z", ""},
    };
    for (const HelperCase& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcText);
        const Vok_String kSearch(rkCase.pcSearch);
        const Vok_String kReplacement(rkCase.pcReplacement);
        const Vok_String kOriginal(rkCase.pcText);
        Vok_String kText(rkCase.pcText);

        Leave(0);
        const bool bResult = Apply(rkCase, kText, kSearch, kReplacement);
        const bool bUnchanged = (kText == kOriginal);
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        EXPECT_TRUE(bResult);
        EXPECT_TRUE(bUnchanged);
    }
}

// How one read ended.
enum ReadOutcome_t
{
    READ_RIGHT,
    READ_WRONG,
    READ_STREAMING_ERROR,
    READ_OTHER_ERROR
};

// A path value with one entity, read by each reader's ReadString with the heap
// cut down to every size from plenty to nothing: the read gives the value in
// full (the XML reader decodes the entity) or fails with the reader's errors.
// The largest heap that is too small lacks only the text, and that read logs
// which read failed.
TEST_F(TextHeapTest, AReadStringTheHeapCannotHoldEndsInTheStreamingError)
{
    const std::string kValue = std::string(3000, 'x') + "&amp;" + std::string(10, 'y');
    struct Case
    {
        bool bBinary;
        std::string kStream;
        std::string kExpected;
        const char* pcError;
    };
    const Case akCases[] = {
        {false, "<ImagePath>" + kValue + "</ImagePath>", std::string(3000, 'x') + "&" + std::string(10, 'y'),
         "CGUIStreamReaderXML::ReadString: Could not allocate the value text.\n"},
        {true, kValue + std::string(1, '\0'), kValue,
         "CGUIStreamReaderBinary::ReadString: Could not allocate the value text.\n"},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.bBinary ? "binary" : "XML");
        const Vok_String kExpected(rkCase.kExpected.c_str());
        CGUIStreamReaderXML kXmlReader;
        CGUIStreamReaderBinary kBinaryReader;
        CGUIStreamReader& rkReader =
            rkCase.bBinary ? static_cast<CGUIStreamReader&>(kBinaryReader) : static_cast<CGUIStreamReader&>(kXmlReader);

        const auto fnRead = [&](size_t tBytes) {
            Vok_ROMFile kFile(rkCase.kStream.data(), static_cast<Vok_UInt>(rkCase.kStream.size()));
            rkReader.SetStreamingFile(&kFile);
            Leave(tBytes);
            ReadOutcome_t eOutcome = READ_WRONG;
            try
            {
                const Vok_String kRead = rkReader.ReadString("ImagePath");
                eOutcome = (kRead == kExpected) ? READ_RIGHT : READ_WRONG;
            }
            catch (const CGUIStreamingException&)
            {
                eOutcome = READ_STREAMING_ERROR;
            }
            catch (const CGUIException&)
            {
                eOutcome = READ_OTHER_ERROR;
            }
            m_kHeap.Release();
            rkReader.ResetStreamingFile();
            return eOutcome;
        };

        const size_t ctPlenty = 64 * 1024;
        ASSERT_EQ(READ_RIGHT, fnRead(ctPlenty));
        ASSERT_TRUE(m_bExhausted);
        std::vector<size_t> atWrong;
        size_t tBytes = ctPlenty;
        {
            // Down to the first read that fails, whose log line the heap still
            // holds (the reads before it log nothing).
            zvtest::LogCapture kLog;
            ReadOutcome_t eOutcome = READ_RIGHT;
            while ((eOutcome == READ_RIGHT) && (tBytes > 0))
            {
                tBytes -= 16;
                eOutcome = fnRead(tBytes);
            }
            EXPECT_EQ(READ_STREAMING_ERROR, eOutcome) << "with " << tBytes << " bytes";
            // The line comes right after the refused allocation, so the log may
            // put its note on the heap between the level and the text.
            EXPECT_EQ(1u, kLog.Count(rkCase.pcError)) << kLog.All();
            EXPECT_EQ(1u, kLog.CountLevel("ERROR: ") - kLog.Count("ERROR: The board heap is exhausted")) << kLog.All();
        }
        // Further down no line can be made, and none is looked for.
        while (tBytes > 0)
        {
            tBytes -= 16;
            if (fnRead(tBytes) == READ_WRONG)
            {
                atWrong.push_back(tBytes);
            }
        }
        EXPECT_NE(READ_RIGHT, fnRead(0));
        EXPECT_TRUE(atWrong.empty()) << atWrong.size() << " reads gave a wrong text, the first with " << atWrong[0]
                                     << " bytes";
    }
}

// Each value starts with a read buffer of 128 bytes, which doubles while the
// value goes on. A 3000-byte value read in either form with the heap cut to
// every size is read, or ends in the streaming exception marked out of memory
// that a value text the heap cannot hold ends in: a growth the heap refuses
// is no malformed file. Once its file is detached the reader holds its first
// buffer again, however far a value grew it.
TEST_F(TextHeapTest, AReadBufferTheHeapCannotGrowEndsInTheOutOfMemoryError)
{
    const std::string kLong(3000, 'x');
    const Vok_String kExpected(kLong.c_str());
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? "binary" : "XML");
        std::unique_ptr<zvtest::StreamBuilder> pkOut;
        std::unique_ptr<CGUIStreamReader> pkReader;
        if (bBinary)
        {
            pkOut.reset(new zvtest::BinaryStreamBuilder());
            pkReader.reset(new CGUIStreamReaderBinary());
        }
        else
        {
            pkOut.reset(new zvtest::XmlStreamBuilder());
            pkReader.reset(new CGUIStreamReaderXML());
        }
        pkOut->String("Comment", "short").String("Comment", kLong);
        const std::vector<uint8_t> aStream = pkOut->Bytes();

        // Reads the short value, then the long one when bLong.
        const auto fnRead = [&](bool bLong, size_t tBytes, bool bCut) {
            Vok_ROMFile kFile(aStream.data(), static_cast<Vok_UInt>(aStream.size()));
            pkReader->SetStreamingFile(&kFile);
            ReadOutcome_t eOutcome = READ_RIGHT;
            try
            {
                pkReader->ReadString("Comment");
                if (bCut)
                {
                    Leave(tBytes);
                }
                if (bLong)
                {
                    const Vok_String kRead = pkReader->ReadString("Comment");
                    // The binary reader's copy of the text is not looked at here.
                    eOutcome = (bBinary || (kRead == kExpected)) ? READ_RIGHT : READ_WRONG;
                }
            }
            catch (const CGUIStreamingException& rkException)
            {
                eOutcome = rkException.IsOutOfMemory() ? READ_STREAMING_ERROR : READ_OTHER_ERROR;
            }
            catch (const CGUIException&)
            {
                eOutcome = READ_OTHER_ERROR;
            }
            m_kHeap.Release();
            pkReader->ResetStreamingFile();
            return eOutcome;
        };

        fnRead(false, 0, false);
        const size_t tHeld = Vok_GetFreeMemory();
        ASSERT_EQ(READ_RIGHT, fnRead(true, 0, false));
        EXPECT_EQ(tHeld, Vok_GetFreeMemory()) << "the reader holds its grown buffer";

        size_t tRead = 0;
        size_t tOutOfMemory = 0;
        std::vector<size_t> atWrong;
        for (size_t tBytes = 16 * 1024 + 16; tBytes > 0;)
        {
            tBytes -= 16;
            const ReadOutcome_t eOutcome = fnRead(true, tBytes, true);
            ASSERT_TRUE(m_bExhausted);
            if (eOutcome == READ_RIGHT)
            {
                ++tRead;
            }
            else if (eOutcome == READ_STREAMING_ERROR)
            {
                ++tOutOfMemory;
            }
            else
            {
                atWrong.push_back(tBytes);
            }
        }
        EXPECT_NE(0u, tRead);
        EXPECT_NE(0u, tOutOfMemory);
        EXPECT_TRUE(atWrong.empty()) << atWrong.size() << " reads gave a wrong text or another error, the first with "
                                     << atWrong[0] << " bytes";
    }
}

// The path operations with the heap cut down to every size from plenty to
// nothing: each gives its result with true, or false.
TEST_F(TextHeapTest, PathOperationsTheHeapCannotServeReturnFalse)
{
    CGUIFileSysWrap& rkFileSystem = CGUIFileSysWrap::GetInstance();
    // Longer than a standard string holds without the heap.
    const Vok_String kFrom("./assets/images/./large/../icons/toolbar");
    const Vok_String kTo("assets/images/fonts/regular/../bold");
    const std::string kNormalized = "assets/images/icons/toolbar";
    const std::string kRelative = "../../fonts/bold";

    const size_t ctPlenty = 8 * 1024;
    size_t tNormalizedFailures = 0;
    size_t tRelativeFailures = 0;
    std::vector<std::string> akWrong;
    for (size_t tBytes = ctPlenty + 16; tBytes > 0;)
    {
        tBytes -= 16;
        Vok_String kNormalizedPath("unchanged");
        Vok_String kRelativePath("unchanged");
        Leave(tBytes);
        const bool bNormalized = rkFileSystem.MakeNormalizedPlatformPath(kFrom, kNormalizedPath);
        const bool bRelative = rkFileSystem.CreateRelativePath(kFrom, kTo, kRelativePath);
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        if (!bNormalized)
        {
            ++tNormalizedFailures;
        }
        else if (zvtest::AsciiText(kNormalizedPath) != kNormalized)
        {
            akWrong.push_back(std::to_string(tBytes) + ": " + zvtest::AsciiText(kNormalizedPath));
        }
        if (!bRelative)
        {
            ++tRelativeFailures;
        }
        else if (zvtest::AsciiText(kRelativePath) != kRelative)
        {
            akWrong.push_back(std::to_string(tBytes) + ": " + zvtest::AsciiText(kRelativePath));
        }
        if (tBytes == ctPlenty)
        {
            EXPECT_TRUE(bNormalized);
            EXPECT_TRUE(bRelative);
        }
    }
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong results, the first " << akWrong[0];
    EXPECT_NE(0u, tNormalizedFailures);
    EXPECT_NE(0u, tRelativeFailures);
}

// The road of a resource list: each entry's path is read with ReadString. With
// the heap cut down to every size the list registers the entry's decoded path
// or ends without it, and the load never writes through null.
TEST_F(TextHeapTest, AResourceListEntryTheHeapCannotHoldIsNotRegistered)
{
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("general_list.xml", "<GeneralResources>\n<FileVersion>1</FileVersion>\n"
                                     "<IDofFirstResource>1</IDofFirstResource>\n<ResourceCount>1</ResourceCount>\n"
                                     "<Resource>\n<ResourcePath>layouts/a&amp;b.dat</ResourcePath>\n"
                                     "<Permanent>false</Permanent>\n<Comment></Comment>\n</Resource>\n"
                                     "</GeneralResources>\n");
    const std::vector<uint8_t> aImage = kBuilder.Build();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(pkFiles->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    CGUIStreamReader* pkReader = new CGUIStreamReaderXML();
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    const GeneralResource_t eID = static_cast<GeneralResource_t>(1);
    const Vok_String kName("general_list.xml");
    const Vok_String kEarlier("earlier.dat");

    // The first load grows the tables, which the heap then keeps.
    ASSERT_TRUE(rkResources.RegisterGeneralResourcesFromFile(kName));
    ASSERT_EQ("layouts/a&b.dat", zvtest::Utf8(rkResources.GetGeneralResourcePath(eID)));

    size_t tRegistered = 0;
    size_t tNotRegistered = 0;
    std::vector<std::string> akWrong;
    for (size_t tBytes = 8 * 1024 + 16; tBytes > 0;)
    {
        tBytes -= 16;
        rkResources.RegisterGeneralResource(kEarlier, eID, false);
        Leave(tBytes);
        try
        {
            rkResources.RegisterGeneralResourcesFromFile(kName);
        }
        catch (const CGUIException&)
        {
        }
        m_kHeap.Release();
        const std::string kPath = zvtest::Utf8(rkResources.GetGeneralResourcePath(eID));
        if (kPath == "layouts/a&b.dat")
        {
            ++tRegistered;
        }
        else if (kPath == "earlier.dat")
        {
            ++tNotRegistered;
        }
        else
        {
            akWrong.push_back(std::to_string(tBytes) + ": '" + kPath + "'");
        }
    }
    EXPECT_NE(0u, tRegistered);
    EXPECT_NE(0u, tNotRegistered);
    EXPECT_TRUE(akWrong.empty()) << akWrong.size() << " wrong paths, the first " << akWrong[0];

    delete pkReader;
    CGUIResourceManager::DeleteInstance();
    CGUIGeneralResourceManager::DeleteInstance();
    delete pkFiles;
}

} // namespace

// A file opened with the heap cut down to every size: the handler hands it out
// and takes it back whole, or refuses it; either way the heap comes back to
// the byte, also for a second opener of a file that is already open.
TEST_F(TextHeapTest, AFileTheOpenListCannotHoldIsNotHandedOut)
{
    zvtest::ResourceImageBuilder kBuilder;
    kBuilder.Add("data.txt", "some bytes of a resource file\n");
    const std::vector<uint8_t> aImage = kBuilder.Build();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler* pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
    ASSERT_TRUE(pkFiles->SetResourceData(aImage.data(), static_cast<Vok_UInt>(aImage.size())));
    const Vok_String kName("data.txt");

    for (const bool bShared : {false, true})
    {
        Vok_File* pkFirst = bShared ? pkFiles->Open(kName, CGUIResourceFileHandler::BUFFERING_DEFAULT) : nullptr;
        ASSERT_EQ(bShared, pkFirst != nullptr);
        size_t tOpened = 0;
        size_t tRefused = 0;
        std::vector<std::string> akLost;
        for (size_t tBytes = 2 * 1024 + 8; tBytes > 0;)
        {
            tBytes -= 8;
            const size_t tFreeBefore = Vok_GetFreeMemory();
            Leave(tBytes);
            Vok_File* pkFile = pkFiles->Open(kName, CGUIResourceFileHandler::BUFFERING_DEFAULT);
            const bool bClosed = (pkFile != nullptr) && pkFiles->Close(pkFile);
            m_kHeap.Release();
            ASSERT_TRUE(m_bExhausted);
            ((pkFile != nullptr) ? tOpened : tRefused) += 1;
            if ((pkFile != nullptr) && !bClosed)
            {
                akLost.push_back(std::to_string(tBytes) + ": not closed");
            }
            if (Vok_GetFreeMemory() != tFreeBefore)
            {
                akLost.push_back(std::to_string(tBytes) + ": " + std::to_string(tFreeBefore - Vok_GetFreeMemory()) +
                                 " bytes kept");
            }
        }
        EXPECT_NE(0u, tOpened);
        EXPECT_NE(0u, tRefused);
        EXPECT_TRUE(akLost.empty()) << (bShared ? "shared: " : "") << akLost.size() << " losses, the first "
                                    << akLost[0];
        if (pkFirst != nullptr)
        {
            EXPECT_TRUE(pkFiles->Close(pkFirst));
        }
    }
    delete pkFiles;
}
