// The component manager's getters that make their component on first use, on
// the board's 1 MiB heap: a component the heap cannot hold is an ERROR line and
// a CGUIException, with the heap given back to the byte, never a reference
// through null or a constructor run on a null block; once the heap is back the
// getter makes it. The log's getter has no log to write its line to: it writes
// it to the console. Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "FixedRecord.h"
#include "GUIAnimationHandler.h"
#include "GUIClipboard.h"
#include "GUICommandHandler.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIGeneralResourceManager.h"
#include "GUILocalisationHandler.h"
#include "GUIProfiler.h"
#include "GUIProperties.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "HeapCutTest.h"
#include "RecordingGfxWrap.h"
#include "Vok_Memory.h"

namespace
{

typedef CGUIComponentManager Manager_t;

Manager_t& Components()
{
    return CGUIComponentManager::GetInstance();
}

struct GetterCase
{
    const char* pcGetter;
    bool (Manager_t::*pfHas)() const;
    void (*pfDelete)();
    void* (*pfGet)();
};

// Each getter of a component made on first use, but the log's.
const GetterCase akGetters[] = {
    {"GetAnimationHandler", &Manager_t::HasAnimationHandler, &CGUIAnimationHandler::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetAnimationHandler()); }},
    {"GetClipboard", &Manager_t::HasClipboard, &CGUIClipboard::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetClipboard()); }},
    {"GetCommandHandler", &Manager_t::HasCommandHandler, &CGUICommandHandler::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetCommandHandler()); }},
    {"GetEventHandler", &Manager_t::HasEventHandler, &CGUIEventHandler::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetEventHandler()); }},
    {"GetFactoryManager", &Manager_t::HasFactoryManager, &CGUIFactoryManager::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetFactoryManager()); }},
    {"GetGeneralResourceManager", &Manager_t::HasGeneralResourceManager, &CGUIGeneralResourceManager::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetGeneralResourceManager()); }},
    {"GetLocalisationHandler", &Manager_t::HasLocalisationHandler, &CGUILocalisationHandler::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetLocalisationHandler()); }},
    {"GetProfiler", &Manager_t::HasProfiler, &CGUIProfiler::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetProfiler()); }},
    {"GetProperties", &Manager_t::HasProperties, &CGUIProperties::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetProperties()); }},
    {"GetResourceFileHandler", &Manager_t::HasResourceFileHandler,
     [] { delete &Components().GetResourceFileHandler(); },
     [] { return static_cast<void*>(&Components().GetResourceFileHandler()); }},
    {"GetResourceManager", &Manager_t::HasResourceManager, &CGUIResourceManager::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetResourceManager()); }},
    {"GetTimer", &Manager_t::HasTimer, &CGUITimer::DeleteInstance,
     [] { return static_cast<void*>(&Components().GetTimer()); }},
};

// How one call of a getter ended.
enum Outcome_t
{
    MADE,
    REFUSED, // CGUIException, nothing registered
    HALF,    // CGUIException, yet something registered, or no exception and nothing registered
};

class ComponentGettersHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        // The profiler's constructor asks for the screen size.
        m_pkGfx = new zvtest::RecordingGfxWrap(80, 48);
        ObserveLog(m_kRecord);
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUITrace::DeleteInstance();
        if (m_pkGfx != nullptr)
        {
            CGUIProfiler::DeleteInstance();
            Components().DeleteGfxWrap();
        }
    }

    // Calls the getter with the heap cut down to one free block of tBytes;
    // rtKept is what the heap holds afterwards that it did not before. Keeps
    // to plain variables while the heap is cut.
    Outcome_t CallCut(const GetterCase& rkCase, size_t tBytes, size_t& rtKept)
    {
        const size_t tFree = Vok_GetFreeMemory();
        void* pvComponent = nullptr;
        bool bThrown = false;
        Leave(tBytes);
        try
        {
            pvComponent = rkCase.pfGet();
        }
        catch (const CGUIException&)
        {
            bThrown = true;
        }
        m_kHeap.Release();
        const bool bHas = (Components().*rkCase.pfHas)();
        rtKept = tFree - Vok_GetFreeMemory();
        if (bThrown)
        {
            return bHas ? HALF : REFUSED;
        }
        return ((pvComponent != nullptr) && bHas) ? MADE : HALF;
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::FixedRecord m_kRecord;
};

// On an exhausted heap nothing is constructed: the getter logs ERROR and
// throws, and the heap keeps nothing of the attempt.
TEST_F(ComponentGettersHeapTest, AComponentTheExhaustedHeapCannotHoldIsAnErrorAndAnException)
{
    for (const GetterCase& rkCase : akGetters)
    {
        SCOPED_TRACE(rkCase.pcGetter);
        if ((Components().*rkCase.pfHas)())
        {
            rkCase.pfDelete();
        }
        m_kRecord.Clear();
        size_t tKept = 0;
        EXPECT_EQ(REFUSED, CallCut(rkCase, 0, tKept));
        ASSERT_TRUE(m_bExhausted);
        EXPECT_EQ(0u, tKept);
        // The line's texts could not be made on the exhausted heap: the log
        // names the heap and tells of a line of ERROR level.
        const std::vector<std::string> akLines = m_kRecord.Lines();
        ASSERT_EQ(2u, akLines.size());
        EXPECT_EQ("ERROR: The board heap is exhausted: an allocation failed.\n", akLines[0]);
        EXPECT_EQ("ERROR: A log line could not be made: the board heap is exhausted.\n", akLines[1]);

        // With the heap back, the getter makes it.
        EXPECT_NE(nullptr, rkCase.pfGet());
        EXPECT_TRUE((Components().*rkCase.pfHas)());
    }
}

// The heap cut down to every size until the component fits: each refusal along
// the way, the constructor's own allocations too, ends in the exception with
// nothing registered and every byte back, and the first size that holds it
// makes it whole: it holds what it holds when made with room to spare.
TEST_F(ComponentGettersHeapTest, EveryRefusalOnTheWayToAComponentIsTakenBack)
{
    for (const GetterCase& rkCase : akGetters)
    {
        SCOPED_TRACE(rkCase.pcGetter);
        // Made twice with room to spare, so that what a first make sets up for
        // good (the timer the command handler reads) is there before it is
        // measured.
        rkCase.pfGet();
        rkCase.pfDelete();
        const size_t tFree = Vok_GetFreeMemory();
        rkCase.pfGet();
        const size_t tWhole = tFree - Vok_GetFreeMemory();
        rkCase.pfDelete();
        ASSERT_EQ(tFree, Vok_GetFreeMemory());

        Outcome_t eOutcome = REFUSED;
        size_t tBytes = 0;
        size_t tKept = 0;
        unsigned uiRefusals = 0;
        for (; tBytes < 64 * 1024; tBytes += 8)
        {
            eOutcome = CallCut(rkCase, tBytes, tKept);
            ASSERT_TRUE(m_bExhausted);
            if (eOutcome != REFUSED)
            {
                break;
            }
            ++uiRefusals;
            ASSERT_EQ(0u, tKept) << tBytes << " bytes";
        }
        EXPECT_EQ(MADE, eOutcome) << tBytes << " bytes";
        EXPECT_EQ(tWhole, tKept) << tBytes << " bytes";
        // At least the empty heap refused it; a component of one small block
        // (the clipboard on the board's 32-bit build) fits the next size.
        EXPECT_GE(uiRefusals, 1u);
    }
}

// The log's getter, and the log call that asks it for the log: the getter's
// line goes to the console, where the log would have written it.
class TraceGetterHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        // The manager itself is made on its first use, as on the board before
        // the heap can run out.
        Components();
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUITrace::DeleteInstance();
    }

    static bool IsTheGetterLine(const std::string& rkOut)
    {
        const std::string kHead = "framework/Source/Core/GUIComponentManager(";
        const std::string kTail = "): ERROR: CGUIComponentManager::GetTrace: Out of memory.\n";
        return (rkOut.size() > kHead.size() + kTail.size()) && (rkOut.compare(0, kHead.size(), kHead) == 0) &&
               (rkOut.compare(rkOut.size() - kTail.size(), kTail.size(), kTail) == 0) &&
               (rkOut.find_first_not_of("0123456789", kHead.size()) == rkOut.size() - kTail.size());
    }
};

typedef void (*TraceRoad_t)();

TEST_F(TraceGetterHeapTest, ALogTheHeapCannotHoldIsAConsoleLineAndAnException)
{
    struct Road
    {
        const char* pcName;
        TraceRoad_t pfRoad;
    };
    const Road akRoads[] = {
        {"the getter", [] { Components().GetTrace(); }},
        {"a log line", [] { CGUITrace::Log("INFO: ", "made\n", "", ""); }},
    };
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        CGUITrace::DeleteInstance();
        bool bThrown = false;
        ::testing::internal::CaptureStdout();
        const size_t tFree = Vok_GetFreeMemory();
        Leave(0);
        try
        {
            rkRoad.pfRoad();
        }
        catch (const CGUIException&)
        {
            bThrown = true;
        }
        m_kHeap.Release();
        const size_t tKept = tFree - Vok_GetFreeMemory();
        std::fflush(stdout);
        const std::string kOut = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(m_bExhausted);
        EXPECT_TRUE(bThrown);
        EXPECT_FALSE(Components().HasTrace());
        EXPECT_EQ(0u, tKept);
        EXPECT_TRUE(IsTheGetterLine(kOut)) << kOut;

        // With the heap back the log is made and writes.
        zvtest::FixedRecord kRecord;
        Components().GetTrace().AddObserver(&kRecord);
        CGUITrace::Log("INFO: ", "again\n", "", "");
        Components().GetTrace().RemoveObserver(&kRecord);
        const std::vector<std::string> akLines = kRecord.Lines();
        ASSERT_FALSE(akLines.empty());
        EXPECT_EQ("INFO: again\n", akLines.back());
    }
}

// The log's own make: its block, then its semaphore. A refusal of either
// leaves no log (a log without its semaphore would drop every line) and gives
// every byte back; the first size that holds both makes a log that writes.
TEST_F(TraceGetterHeapTest, EveryRefusalOnTheWayToTheLogIsTakenBack)
{
    CGUITrace::DeleteInstance();
    size_t tBytes = 0;
    bool bMade = false;
    unsigned uiRefusals = 0;
    for (; !bMade && (tBytes < 4096); tBytes += 8)
    {
        bool bThrown = false;
        ::testing::internal::CaptureStdout();
        const size_t tFree = Vok_GetFreeMemory();
        Leave(tBytes);
        try
        {
            Components().GetTrace();
        }
        catch (const CGUIException&)
        {
            bThrown = true;
        }
        m_kHeap.Release();
        const size_t tKept = tFree - Vok_GetFreeMemory();
        std::fflush(stdout);
        const std::string kOut = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(m_bExhausted);
        bMade = Components().HasTrace();
        if (bThrown)
        {
            ++uiRefusals;
            ASSERT_FALSE(bMade) << tBytes << " bytes";
            ASSERT_EQ(0u, tKept) << tBytes << " bytes";
            ASSERT_TRUE(IsTheGetterLine(kOut)) << tBytes << " bytes: " << kOut;
        }
        else
        {
            ASSERT_TRUE(bMade) << tBytes << " bytes";
        }
    }
    ASSERT_TRUE(bMade);
    EXPECT_GT(uiRefusals, 1u);
    zvtest::FixedRecord kRecord;
    Components().GetTrace().AddObserver(&kRecord);
    CGUITrace::Log("INFO: ", "written\n", "", "");
    Components().GetTrace().RemoveObserver(&kRecord);
    EXPECT_EQ(std::vector<std::string>{"INFO: written\n"}, kRecord.Lines());
}

// The classes' own CreateInstance, which the getters call, on an exhausted
// heap: nothing is constructed or registered, and a later call makes it.
TEST_F(ComponentGettersHeapTest, CreateInstanceOnAnExhaustedHeapMakesNothing)
{
    struct Road
    {
        const char* pcName;
        void (*pfCreate)();
        void (*pfDelete)();
        bool (Manager_t::*pfHas)() const;
    };
    const Road akRoads[] = {
        {"CGUIAnimationHandler", &CGUIAnimationHandler::CreateInstance, &CGUIAnimationHandler::DeleteInstance,
         &Manager_t::HasAnimationHandler},
        {"CGUIClipboard", &CGUIClipboard::CreateInstance, &CGUIClipboard::DeleteInstance, &Manager_t::HasClipboard},
        {"CGUICommandHandler", &CGUICommandHandler::CreateInstance, &CGUICommandHandler::DeleteInstance,
         &Manager_t::HasCommandHandler},
        {"CGUIEventHandler", &CGUIEventHandler::CreateInstance, &CGUIEventHandler::DeleteInstance,
         &Manager_t::HasEventHandler},
        {"CGUIFactoryManager", &CGUIFactoryManager::CreateInstance, &CGUIFactoryManager::DeleteInstance,
         &Manager_t::HasFactoryManager},
        {"CGUIGeneralResourceManager", &CGUIGeneralResourceManager::CreateInstance,
         &CGUIGeneralResourceManager::DeleteInstance, &Manager_t::HasGeneralResourceManager},
        {"CGUILocalisationHandler", &CGUILocalisationHandler::CreateInstance, &CGUILocalisationHandler::DeleteInstance,
         &Manager_t::HasLocalisationHandler},
        {"CGUIProfiler", &CGUIProfiler::CreateInstance, &CGUIProfiler::DeleteInstance, &Manager_t::HasProfiler},
        {"CGUIProperties", &CGUIProperties::CreateInstance, &CGUIProperties::DeleteInstance, &Manager_t::HasProperties},
        {"CGUIResourceFileHandler", &CGUIResourceFileHandler::CreateInstance,
         [] { delete &Components().GetResourceFileHandler(); }, &Manager_t::HasResourceFileHandler},
        {"CGUIResourceManager", &CGUIResourceManager::CreateInstance, &CGUIResourceManager::DeleteInstance,
         &Manager_t::HasResourceManager},
        {"CGUITimer", &CGUITimer::CreateInstance, &CGUITimer::DeleteInstance, &Manager_t::HasTimer},
        {"CGUITrace", &CGUITrace::CreateInstance, &CGUITrace::DeleteInstance, &Manager_t::HasTrace},
    };
    for (const Road& rkRoad : akRoads)
    {
        SCOPED_TRACE(rkRoad.pcName);
        if ((Components().*rkRoad.pfHas)())
        {
            rkRoad.pfDelete();
        }
        const size_t tFree = Vok_GetFreeMemory();
        Leave(0);
        rkRoad.pfCreate();
        m_kHeap.Release();
        ASSERT_TRUE(m_bExhausted);
        EXPECT_FALSE((Components().*rkRoad.pfHas)());
        EXPECT_EQ(tFree, Vok_GetFreeMemory());

        rkRoad.pfCreate();
        EXPECT_TRUE((Components().*rkRoad.pfHas)());
    }
    // The log of the fixture was made again above, without the record.
    Components().GetTrace().AddObserver(&m_kRecord);
}

} // namespace
