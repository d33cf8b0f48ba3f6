// The wheel's range on the board's 1 MiB heap (about 2,000 entries fit): a
// range that fits is built whole, one that does not is an ERROR with nothing
// half-built and every byte given back. Runs with the firmware's global new
// over Vok_Malloc.
#include <gtest/gtest.h>

#include <string>

#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIWheel.h"
#include "HeapExhaustion.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"
#include "StringText.h"
#include "Vok_Memory.h"

namespace
{

const DataPoolResource_t ceEntry = static_cast<DataPoolResource_t>(1);

class WheelHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        if (!m_kHeap.Exhaust())
        {
            GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
        }
        m_kHeap.Release();
        m_pkGfx = new zvtest::RecordingGfxWrap(80, 48);
        CGUIDataPool::Init();
        // What the first wheel and the first log capture set up for good (the
        // properties, the resource manager, the log's list of outputs) is there
        // before anything is measured.
        zvtest::LogCapture kLog;
        delete MakeWheel(0, 1, 1);
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUIDataPool::DeInit();
        CGUIResourceManager::DeleteInstance();
        CGUIProperties::DeleteInstance();
        if (m_pkGfx != nullptr)
        {
            CGUIComponentManager::GetInstance().DeleteGfxWrap();
        }
    }

    // A wheel 300 x 40 whose range is iMin to iMax, with its entries built;
    // bound to the data pool entry 1 first (as a dialog binds it when the
    // wheel is made) unless a test measures the heap: the entry keeps the
    // last value it was given.
    static CGUIWheel* MakeWheel(int iMin, int iMax, int iStep, bool bBound = true)
    {
        CGUIWheel* pkWheel = new CGUIWheel();
        pkWheel->SetMinValue(iMin);
        pkWheel->SetMaxValue(iMax);
        pkWheel->SetStepSize(iStep);
        if (bBound)
        {
            CGUIDataPool::Register(ceEntry, pkWheel);
        }
        pkWheel->AdaptWheel();
        pkWheel->SetWidth(300.0f);
        pkWheel->SetHeight(40.0f);
        return pkWheel;
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::HeapExhaustion m_kHeap;
};

TEST_F(WheelHeapTest, EveryValueOfARangeThatFitsIsBuiltAndTheFocussedOneReported)
{
    zvtest::LogCapture kLog;
    CGUIWheel* pkWheel = MakeWheel(-1500, 0, 1);
    EXPECT_EQ(0u, kLog.Count("CreateNodesFromRange")) << kLog.All();
    ASSERT_EQ(1501u, pkWheel->GetNumberOfEntries());
    EXPECT_EQ("0", zvtest::Utf8(pkWheel->GetNode(0)->m_sNodeText));
    EXPECT_EQ("-1500", zvtest::Utf8(pkWheel->GetNode(1500)->m_sNodeText));
    EXPECT_EQ("0", zvtest::Utf8(pkWheel->GetCurrentValue()));
    CGUIValue kValue;
    CGUIDataPool::Get(ceEntry, kValue);
    EXPECT_EQ("0", zvtest::Utf8(kValue.ToString()));
    delete pkWheel;
}

// A range that passes the check against the whole heap but does not fit what
// is free: the ERROR, no entry of the range, and the memory back once the wheel
// goes.
TEST_F(WheelHeapTest, ARangeTheHeapCannotHoldIsAnErrorWithNothingHalfBuilt)
{
    const size_t tFree = Vok_GetFreeMemory();
    {
        zvtest::LogCapture kLog;
        CGUIWheel* pkWheel = MakeWheel(-2500, 0, 1, false);
        // A node text that found no memory is told after the level, when the
        // heap ran out at a text rather than at a node.
        size_t uiErrors = 0;
        for (const std::string& rkLine : kLog.Lines())
        {
            uiErrors += (rkLine.find("): ERROR: ") != std::string::npos &&
                         rkLine.find("CGUIWheel::CreateNodesFromRange: Not enough memory for the range from -2500 "
                                     "to 0 in steps of 1.\n") != std::string::npos)
                            ? 1
                            : 0;
        }
        EXPECT_EQ(1u, uiErrors) << kLog.All();
        ASSERT_EQ(1u, pkWheel->GetNumberOfEntries());
        EXPECT_EQ("Empty Range", zvtest::Utf8(pkWheel->GetCurrentValue()));
        delete pkWheel;
    }
    EXPECT_EQ(tFree, Vok_GetFreeMemory());
}

// With no memory at all not even the "Empty Range" entry can be made: the
// wheel is left without entries, never with a half-made one.
TEST_F(WheelHeapTest, AnExhaustedHeapLeavesTheWheelWithoutEntries)
{
    const size_t tFree = Vok_GetFreeMemory();
    CGUIWheel* pkWheel = new CGUIWheel();
    pkWheel->SetMinValue(-10);
    pkWheel->SetMaxValue(0);
    pkWheel->SetStepSize(1);
    ASSERT_TRUE(m_kHeap.Exhaust());
    pkWheel->AdaptWheel();
    const unsigned int uiEntries = pkWheel->GetNumberOfEntries();
    m_kHeap.Release();

    EXPECT_EQ(0u, uiEntries);
    delete pkWheel;
    EXPECT_EQ(tFree, Vok_GetFreeMemory());
}

} // namespace
