#include <gtest/gtest.h>

#include "GUIClipboard.h"
#include "GUIComponentManager.h"
#include "GUIFileSysWrapDummy.h"
#include "Vok_Time.h"

namespace
{

class CountingFileSystem : public CGUIFileSysWrapDummy
{
public:
    explicit CountingFileSystem(int& riDestroyed) : m_riDestroyed(riDestroyed) {}
    ~CountingFileSystem() override { ++m_riDestroyed; }

private:
    int& m_riDestroyed;
};

TEST(GUIComponentManagerTest, ClipboardIsCreatedOnFirstUseAndKept)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.DeleteClipboard();
    EXPECT_FALSE(rkManager.HasClipboard());

    CGUIClipboard& rkClipboard = rkManager.GetClipboard();
    EXPECT_TRUE(rkManager.HasClipboard());
    EXPECT_EQ(&rkManager.GetClipboard(), &rkClipboard);
    CGUIClipboard::CreateInstance();
    EXPECT_EQ(&rkManager.GetClipboard(), &rkClipboard);

    CGUIClipboard::DeleteInstance();
    EXPECT_FALSE(rkManager.HasClipboard());
}

TEST(GUIComponentManagerTest, DeleteInstancesDeletesClipboardAndRegisteredFileSystem)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    int iDestroyed = 0;
    rkManager.SetFileSystem(new CountingFileSystem(iDestroyed));
    rkManager.GetClipboard();

    rkManager.DeleteInstances();
    EXPECT_EQ(iDestroyed, 1);
    EXPECT_FALSE(rkManager.HasClipboard());

    // A second shutdown finds the slots empty.
    rkManager.DeleteInstances();
    EXPECT_EQ(iDestroyed, 1);
}

TEST(GUIClipboardTest, PutStringStoresACopyAndWaits)
{
    CGUIClipboard& rkClipboard = CGUIComponentManager::GetInstance().GetClipboard();
    Vok_String kText("copied");
    const Vok_UInt uiBefore = Vok_GetMS(Vok_GetTicks64());
    rkClipboard.PutString(kText);
    const Vok_UInt uiAfter = Vok_GetMS(Vok_GetTicks64());
    kText += "!";

    EXPECT_TRUE(rkClipboard.GetString() == Vok_String("copied"));
    EXPECT_GE(uiAfter - uiBefore, 100u);
    CGUIClipboard::DeleteInstance();
}

} // namespace
