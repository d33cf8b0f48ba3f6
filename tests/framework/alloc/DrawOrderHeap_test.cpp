// A composite's draw order when the board's heap refuses the node of a child's
// new place: every child stays drawn. Runs with the firmware's global new over
// Vok_Malloc; the simulator's heap refuses one allocation by its number.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AllocationCut.h"
#include "GUICompositeObject.h"
#include "GUIComponentManager.h"
#include "HeapCutTest.h"
#include "RecordingGfxWrap.h"

namespace
{

class DrawOrderHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        // Objects invalidate through the wrapper.
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
    }
    void TearDown() override
    {
        if (m_pkGfx != nullptr)
        {
            CGUIComponentManager::GetInstance().DeleteGfxWrap();
        }
    }

    static std::vector<const CGUIObject*> DrawOrder(const CGUICompositeObject& rkParent)
    {
        std::vector<const CGUIObject*> akOrder;
        for (ObjectPtrList::Iterator kIter = rkParent.GetDrawOrderList().GetBegin();
             kIter.IsValid(); ++kIter)
        {
            akOrder.push_back(*kIter);
        }
        return akOrder;
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
};

// Each move with its first allocation refused: the children are all drawn,
// in the order asked for or in an order that holds each once.
TEST_F(DrawOrderHeapTest, AChildWhoseNewPlaceTheHeapRefusesStaysDrawn)
{
    enum Move_t
    {
        ON_TOP,
        ON_TOP_OF_FIRST,
        ON_TOP_OF_LAST,
        AT_BOTTOM
    };
    for (const Move_t eMove : {ON_TOP, ON_TOP_OF_FIRST, ON_TOP_OF_LAST, AT_BOTTOM})
    {
        SCOPED_TRACE(eMove);
        CGUICompositeObject kParent(nullptr, 0.0f, 0.0f, 100.0f, 100.0f);
        CGUIObject* apkChildren[3];
        for (CGUIObject*& rpkChild : apkChildren)
        {
            rpkChild = new CGUIObject(&kParent, 0.0f, 0.0f, 10.0f, 10.0f);
        }
        zvtest::WithAllocationRefused(0, [&] {
            switch (eMove)
            {
            case ON_TOP:
                kParent.DrawOnTop(apkChildren[0]);
                break;
            case ON_TOP_OF_FIRST:
                kParent.DrawOnTopOf(apkChildren[2], apkChildren[0]);
                break;
            case ON_TOP_OF_LAST:
                kParent.DrawOnTopOf(apkChildren[0], apkChildren[2]);
                break;
            case AT_BOTTOM:
                kParent.DrawOnTopOf(apkChildren[2], &kParent);
                break;
            }
        });
        const std::vector<const CGUIObject*> akOrder = DrawOrder(kParent);
        ASSERT_EQ(3u, akOrder.size());
        for (const CGUIObject* pkChild : apkChildren)
        {
            EXPECT_EQ(1, std::count(akOrder.begin(), akOrder.end(), pkChild));
        }
    }
}

} // namespace
