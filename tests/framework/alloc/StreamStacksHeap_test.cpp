// The stacks of stream readers and writers on the board's 1 MiB heap. The
// first reader or writer made where the heap cannot hold its stack is an
// ERROR line and a CGUIException from its constructor, with the heap given
// back to the byte, never a push onto null; a reader that the stack cannot
// take is not made, and the reader before it stays the active one. Runs with
// the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "BuilderWriter.h"
#include "FixedRecord.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIKeyboard.h"
#include "GUIOnscreenKeyboardLayout.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"
#include "HeapCutTest.h"
#include "RecordingGfxWrap.h"
#include "StreamBuilder.h"
#include "Vok_File.h"
#include "Vok_Memory.h"
#include "Vok_TArrayStack.h"

namespace
{

typedef Vok_TArrayStack<CGUIStreamReader*> ReaderStack_t;
typedef Vok_TArrayStack<CGUIStreamWriter*> WriterStack_t;

CGUIComponentManager& Components()
{
    return CGUIComponentManager::GetInstance();
}

long long FreeBytes()
{
    return static_cast<long long>(Vok_GetFreeMemory());
}

// The line ends with the message, at ERROR level.
bool IsErrorLine(const std::string& rkLine, const std::string& rkMessage)
{
    return (rkLine.size() > rkMessage.size()) &&
           (rkLine.compare(rkLine.size() - rkMessage.size(), rkMessage.size(), rkMessage) == 0) &&
           (rkLine.find("ERROR: ") != std::string::npos);
}

const char* const cpcUnmade = "ERROR: A log line could not be made: the board heap is exhausted.\n";

// One way to a new reader or writer: pfMake gives the object (null when its
// block was refused) or throws; pfActive gives the active reader or writer
// (null when there is none); pfDelete deletes what pfMake made.
struct Road
{
    const char* pcName;
    bool bWriter;
    void* (*pfMake)();
    void (*pfDelete)(void*);
};

void* ActiveReader()
{
    const ReaderStack_t* pkStack = Components().GetStreamReaderStack();
    return ((pkStack == nullptr) || pkStack->IsEmpty()) ? nullptr : pkStack->Top();
}

void* ActiveWriter()
{
    const WriterStack_t* pkStack = Components().GetStreamWriterStack();
    return ((pkStack == nullptr) || pkStack->IsEmpty()) ? nullptr : pkStack->Top();
}

// A writer made on the heap, as a writer of the implementer's would be.
zvtest::XmlStreamBuilder* gpkBuilder = nullptr;

// The reader as the configuration's reader makes it: on the task's stack.
// Gives a mark (not the reader, which is gone) when it was the active one.
void* ReaderOnTheTaskStack()
{
    static int siMark = 0;
    CGUIStreamReaderXML kReader;
    return (ActiveReader() == &kReader) ? &siMark : nullptr;
}

const Road akFirstRoads[] = {
    {"XML reader", false, [] { return static_cast<void*>(static_cast<CGUIStreamReader*>(new (std::nothrow) CGUIStreamReaderXML())); },
     [](void* pv) { delete static_cast<CGUIStreamReader*>(pv); }},
    {"binary reader", false, [] { return static_cast<void*>(static_cast<CGUIStreamReader*>(new (std::nothrow) CGUIStreamReaderBinary())); },
     [](void* pv) { delete static_cast<CGUIStreamReader*>(pv); }},
    {"XML reader on the task's stack", false, &ReaderOnTheTaskStack, [](void*) {}},
    {"writer", true, [] {
         return static_cast<void*>(static_cast<CGUIStreamWriter*>(new (std::nothrow) zvtest::BuilderWriter(*gpkBuilder)));
     },
     [](void* pv) { delete static_cast<CGUIStreamWriter*>(pv); }},
};

class StreamStacksHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        gpkBuilder = new zvtest::XmlStreamBuilder();
        ObserveLog(m_kRecord);
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUITrace::DeleteInstance();
        delete gpkBuilder;
        gpkBuilder = nullptr;
    }

    // Takes the stacks away, as before the first reader and writer: they
    // must be empty.
    static void DropStacks()
    {
        ReaderStack_t* pkReaders = Components().GetStreamReaderStack();
        ASSERT_TRUE((pkReaders == nullptr) || pkReaders->IsEmpty());
        delete pkReaders;
        Components().SetStreamReaderStack(nullptr);
        WriterStack_t* pkWriters = Components().GetStreamWriterStack();
        ASSERT_TRUE((pkWriters == nullptr) || pkWriters->IsEmpty());
        delete pkWriters;
        Components().SetStreamWriterStack(nullptr);
    }

    // Makes the road's object with tBytes of heap left, and gives the heap
    // back: null when its block was refused, and rbThrown when it threw.
    void* MakeOnCutHeap(const Road& rkRoad, size_t tBytes, bool& rbThrown)
    {
        void* pvMade = nullptr;
        m_kRecord.Clear();
        Leave(tBytes);
        try
        {
            pvMade = rkRoad.pfMake();
        }
        catch (const CGUIException&)
        {
            rbThrown = true;
        }
        m_kHeap.Release();
        return pvMade;
    }

    // The last line logged is the message at ERROR level, or the log's note
    // that it could not make a line.
    bool LastLineIs(const std::string& rkMessage) const
    {
        const std::vector<std::string> akLines = m_kRecord.Lines();
        return !akLines.empty() && (IsErrorLine(akLines.back(), rkMessage) || (akLines.back() == cpcUnmade));
    }

    zvtest::FixedRecord m_kRecord;
};

// Made with the heap cut to every size until it fits, from no stack: a block
// of the object's own that the heap refuses is a null object, a stack it
// refuses (the stack's own block or its first entries) the constructor's
// ERROR and exception; either way no stack is left and every byte is back.
// The first size that holds it all makes it the active one.
TEST_F(StreamStacksHeapTest, TheFirstReaderOrWriterOnACutHeapIsAnErrorAndAnException)
{
    for (const Road& rkRoad : akFirstRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        const std::string kMessage = rkRoad.bWriter ? "CGUIStreamWriter::CGUIStreamWriter: Out of memory.\n"
                                                    : "CGUIStreamReader::CGUIStreamReader: Out of memory.\n";
        // Made once with room to spare, then measured.
        DropStacks();
        rkRoad.pfDelete(rkRoad.pfMake());
        DropStacks();
        const long long llFree = FreeBytes();
        void* pvWhole = rkRoad.pfMake();
        const long long llWhole = llFree - FreeBytes();
        rkRoad.pfDelete(pvWhole);
        DropStacks();
        ASSERT_EQ(llFree, FreeBytes());

        void* pvMade = nullptr;
        unsigned uiThrown = 0;
        size_t tBytes = 0;
        for (; (pvMade == nullptr) && (tBytes < 4096); tBytes += 8)
        {
            bool bThrown = false;
            pvMade = MakeOnCutHeap(rkRoad, tBytes, bThrown);
            const long long llKept = llFree - FreeBytes();
            ASSERT_TRUE(m_bExhausted);
            const bool bStack = rkRoad.bWriter ? (Components().GetStreamWriterStack() != nullptr)
                                               : (Components().GetStreamReaderStack() != nullptr);
            if (pvMade != nullptr)
            {
                EXPECT_FALSE(bThrown);
                EXPECT_EQ(llWhole, llKept) << tBytes << " bytes";
                if (rkRoad.pfMake != &ReaderOnTheTaskStack)
                {
                    EXPECT_EQ(pvMade, rkRoad.bWriter ? ActiveWriter() : ActiveReader()) << tBytes << " bytes";
                }
                break;
            }
            ASSERT_FALSE(bStack) << tBytes << " bytes";
            ASSERT_EQ(0, llKept) << tBytes << " bytes";
            if (bThrown)
            {
                ++uiThrown;
                ASSERT_TRUE(LastLineIs(kMessage)) << tBytes << " bytes";
            }
        }
        ASSERT_NE(nullptr, pvMade);
        EXPECT_GE(uiThrown, 1u) << "the stack was never refused";
        rkRoad.pfDelete(pvMade);
        DropStacks();
    }
}

// A reader that the full stack cannot take (five readers fill its first
// entries) is not made: a null block or the constructor's ERROR and
// exception, with the fifth reader still the active one and every byte back.
// A clone of the active reader is the same road.
TEST_F(StreamStacksHeapTest, AReaderTheStackCannotTakeIsNotMade)
{
    const Road akRoads[] = {
        {"binary reader", false, [] { return static_cast<void*>(static_cast<CGUIStreamReader*>(new (std::nothrow) CGUIStreamReaderBinary())); },
         [](void* pv) { delete static_cast<CGUIStreamReader*>(pv); }},
        {"clone of the active reader", false,
         [] { return static_cast<void*>(CGUIStreamReader::GetInstance().Clone()); },
         [](void* pv) { delete static_cast<CGUIStreamReader*>(pv); }},
    };
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        DropStacks();
        std::vector<CGUIStreamReader*> apFive;
        for (int i = 0; i < 5; ++i)
        {
            apFive.push_back(new CGUIStreamReaderXML());
        }
        const long long llFree = FreeBytes();
        void* pvMade = nullptr;
        unsigned uiThrown = 0;
        for (size_t tBytes = 0; (pvMade == nullptr) && (tBytes < 4096); tBytes += 8)
        {
            bool bThrown = false;
            pvMade = MakeOnCutHeap(rkRoad, tBytes, bThrown);
            const long long llKept = llFree - FreeBytes();
            ASSERT_TRUE(m_bExhausted);
            if (pvMade != nullptr)
            {
                EXPECT_EQ(pvMade, ActiveReader()) << tBytes << " bytes";
                break;
            }
            ASSERT_EQ(static_cast<void*>(apFive.back()), ActiveReader()) << tBytes << " bytes";
            ASSERT_EQ(0, llKept) << tBytes << " bytes";
            if (bThrown)
            {
                ++uiThrown;
                ASSERT_TRUE(LastLineIs("CGUIStreamReader::CGUIStreamReader: Out of memory.\n")) << tBytes << " bytes";
            }
        }
        ASSERT_NE(nullptr, pvMade);
        EXPECT_GE(uiThrown, 1u) << "the stack's growth was never refused";
        rkRoad.pfDelete(pvMade);
        for (auto kIter = apFive.rbegin(); kIter != apFive.rend(); ++kIter)
        {
            delete *kIter;
        }
        DropStacks();
    }
}

// Asking for the active reader or writer before any was made, on an exhausted
// heap that cannot hold the stack, is the ERROR of no reader (writer) and an
// exception, as with an empty stack.
TEST_F(StreamStacksHeapTest, NoActiveReaderOrWriterOnAnExhaustedHeapIsAnErrorAndAnException)
{
    struct Ask
    {
        const char* pcMessage;
        void (*pfAsk)();
        void* (*pfStack)();
    };
    const Ask akAsks[] = {
        {"CGUIStreamReader::GetInstance: No reader initialized. At least one reader needs to be initialized before "
         "requesting the active stream reader.\n",
         [] { CGUIStreamReader::GetInstance(); }, [] { return static_cast<void*>(Components().GetStreamReaderStack()); }},
        {"CGUIStreamWriter::GetInstance: No writer initialized. At least one writer needs to be initialized before "
         "requesting the active stream writer.\n",
         [] { CGUIStreamWriter::GetInstance(); }, [] { return static_cast<void*>(Components().GetStreamWriterStack()); }},
    };
    for (const Ask& rkAsk : akAsks)
    {
        SCOPED_TRACE(rkAsk.pcMessage);
        DropStacks();
        m_kRecord.Clear();
        const long long llFree = FreeBytes();
        bool bThrown = false;
        Leave(0);
        try
        {
            rkAsk.pfAsk();
        }
        catch (const CGUIException&)
        {
            bThrown = true;
        }
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        EXPECT_EQ(llFree, FreeBytes());
        EXPECT_TRUE(bThrown);
        EXPECT_EQ(nullptr, rkAsk.pfStack());
        EXPECT_TRUE(LastLineIs(rkAsk.pcMessage));
    }
}

// The root of a test: the graphics wrapper is registered before it is made.
class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 80.0f, 48.0f) {}
};

// The second road to the first reader: the root loads a dialog with a reader
// of the factory manager's streaming mode, in both forms. Cut to every size
// until the reader is made, a load whose reader could not be made gives null
// with the could-not-load ERROR, no stack and the heap back to the byte. (The
// dialog is not there, so that nothing after the reader is made of it.)
TEST_F(StreamStacksHeapTest, ADialogLoadWhoseReaderTheHeapCannotHoldGivesNull)
{
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(80, 48);
    Root* pkRoot = new Root();
    CGUIFactoryManager& rkFactories = Components().GetFactoryManager();
    for (const FileType_t eMode : {FILE_TYPE_XML, FILE_TYPE_BINARY})
    {
        SCOPED_TRACE((eMode == FILE_TYPE_XML) ? "XML" : "binary");
        rkFactories.SetDefaultStreamingMode(eMode);
        bool bUseSnapshot = true;
        GUIBitmapPlaneID_t uiPlane = 0;
        // Loaded twice with room to spare, so that what the first load keeps
        // for good is there before the cut.
        for (int i = 0; i < 2; ++i)
        {
            ASSERT_EQ(nullptr, pkRoot->LoadDialog("absent", bUseSnapshot, uiPlane));
        }
        DropStacks();
        const long long llFree = FreeBytes();

        bool bReaderMade = false;
        unsigned uiNoReader = 0;
        for (size_t tBytes = 0; !bReaderMade && (tBytes < 4096); tBytes += 8)
        {
            m_kRecord.Clear();
            bUseSnapshot = true;
            Leave(tBytes);
            CGUIObject* pkDialog = pkRoot->LoadDialog("absent", bUseSnapshot, uiPlane);
            m_kHeap.Release();
            const long long llKept = llFree - FreeBytes();
            ASSERT_TRUE(m_bExhausted);
            ASSERT_EQ(nullptr, pkDialog) << tBytes << " bytes";
            ASSERT_FALSE(bUseSnapshot) << tBytes << " bytes";
            ASSERT_TRUE(LastLineIs("could not load dialog 'absent'.\n")) << tBytes << " bytes";
            const ReaderStack_t* pkStack = Components().GetStreamReaderStack();
            bReaderMade = (pkStack != nullptr);
            if (!bReaderMade)
            {
                ++uiNoReader;
                ASSERT_EQ(0, llKept) << tBytes << " bytes";
            }
            else
            {
                // The reader made for the load is gone again.
                EXPECT_TRUE(pkStack->IsEmpty()) << tBytes << " bytes";
            }
        }
        EXPECT_TRUE(bReaderMade);
        EXPECT_GE(uiNoReader, 2u) << "the reader's block and its stack";
        DropStacks();
    }
    delete pkRoot;
    Components().DeleteGfxWrap();
    (void)pkGfx;
}

// A third road: a keyboard reads its layout with a reader of its own. Cut to
// every size until the layout loads, a reader that cannot be made fails the
// load as a read error does (false), never an exception out of the load.
TEST_F(StreamStacksHeapTest, AKeyboardLayoutWhoseReaderTheHeapCannotHoldFailsItsLoad)
{
    zvtest::RecordingGfxWrap* pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    zvtest::BinaryStreamBuilder kOut;
    kOut.CommentTag("KeyboardLayout").Int("Version", 2).UInt("Pages", 1);
    kOut.CommentTag("Page").UInt("Type", PT_UPPERCASE).UInt("Rows", 1);
    kOut.CommentTag("Row").Int("NumKeys", 1);
    kOut.CommentTag("Key").UInt("Type", KT_PRINTABLE_KEY).String("String", "A").Hex("Code", 0);
    kOut.UByte("Weight", 1).UInt("NumSubKeys", 0).CommentTag("/Key");
    kOut.CommentTag("/Row").CommentTag("/Page").CommentTag("/KeyboardLayout");
    const std::vector<uint8_t> aLayout = kOut.Bytes();
    const Vok_String kBinary("bin");
    {
        CGUIKeyboard kKeyboard;
        Vok_ROMFile kFile(aLayout.data(), static_cast<Vok_UInt>(aLayout.size()));
        ASSERT_TRUE(kKeyboard.LoadLayout(&kFile, kBinary));
    }
    bool bLoaded = false;
    unsigned uiNoReader = 0;
    for (size_t tBytes = 0; !bLoaded && (tBytes < 65536); tBytes += 8)
    {
        DropStacks();
        CGUIKeyboard kKeyboard;
        Vok_ROMFile kFile(aLayout.data(), static_cast<Vok_UInt>(aLayout.size()));
        bool bThrown = false;
        Leave(tBytes);
        try
        {
            bLoaded = kKeyboard.LoadLayout(&kFile, kBinary);
        }
        catch (...)
        {
            bThrown = true;
        }
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        ASSERT_FALSE(bThrown) << tBytes << " bytes";
        if (Components().GetStreamReaderStack() == nullptr)
        {
            ++uiNoReader;
            ASSERT_FALSE(bLoaded) << tBytes << " bytes";
        }
    }
    EXPECT_TRUE(bLoaded);
    EXPECT_GE(uiNoReader, 2u) << "the reader's block and its stack";
    DropStacks();
    Components().DeleteGfxWrap();
    (void)pkGfx;
}

} // namespace
