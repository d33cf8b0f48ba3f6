/*
 * Tests the component manager's slots and the clipboard it hands out. The clipboard is made on
 * first request and kept until deleted through either the manager or the clipboard's own
 * DeleteInstance. DeleteInstances deletes the clipboard and a registered file system once, and a
 * repeat call finds nothing left to delete. Components whose destructors ask the manager for
 * themselves show that a component still sits in its slot while it is being deleted. The last test
 * times PutString and checks that the clipboard keeps a copy of the text.
 */
#include <gtest/gtest.h>

#include "GUIClipboard.h"
#include "GUIComponentManager.h"
#include "GUIFileSysWrapDummy.h"
#include "ManualTimer.h"
#include "RecordingGfxWrap.h"
#include "Vok_Time.h"

namespace
{

// Counts its own destruction in the caller's variable, so the test can see how often the manager
// deletes it.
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
    // Making a clipboard when one exists leaves the existing one in place.
    CGUIClipboard::CreateInstance();
    EXPECT_EQ(&rkManager.GetClipboard(), &rkClipboard);

    // Deleting through the clipboard also empties the manager's slot.
    CGUIClipboard::DeleteInstance();
    EXPECT_FALSE(rkManager.HasClipboard());
}

TEST(GUIComponentManagerTest, DeleteInstancesDeletesClipboardAndRegisteredFileSystem)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    int iDestroyed = 0;
    rkManager.SetFileSystem(new CountingFileSystem(iDestroyed));
    rkManager.GetClipboard();

    // The manager deletes the file system it was given exactly once.
    rkManager.DeleteInstances();
    EXPECT_EQ(iDestroyed, 1);
    EXPECT_FALSE(rkManager.HasClipboard());

    // A second shutdown finds the slots empty.
    rkManager.DeleteInstances();
    EXPECT_EQ(iDestroyed, 1);
}

// Components whose destruction asks the manager for their own component, as
// objects torn down with a component do; they note what they got.
class SelfAskingTimer : public zvtest::ManualTimer
{
public:
    // Records what the manager returns for the timer while this timer is being destroyed.
    ~SelfAskingTimer() override { ms_pvSeen = &CGUIComponentManager::GetInstance().GetTimer(); }
    static const void* ms_pvSeen;
};
const void* SelfAskingTimer::ms_pvSeen = nullptr;

class SelfAskingGfxWrap : public zvtest::RecordingGfxWrap
{
public:
    ~SelfAskingGfxWrap() override { ms_pvSeen = &CGUIComponentManager::GetInstance().GetGfxWrap(); }
    static const void* ms_pvSeen;
};
const void* SelfAskingGfxWrap::ms_pvSeen = nullptr;

TEST(GUIComponentManagerTest, AComponentBeingDeletedIsStillFoundInItsSlot)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    rkManager.DeleteTimer();
    // Making the timer puts it in the empty slot; the test relies on DeleteTimer then deleting
    // this very object.
    const SelfAskingTimer* pkTimer = new SelfAskingTimer();
    rkManager.DeleteTimer();
    EXPECT_EQ(pkTimer, SelfAskingTimer::ms_pvSeen) << "not a new timer made during the deletion";
    EXPECT_FALSE(rkManager.HasTimer());

    const SelfAskingGfxWrap* pkWrap = new SelfAskingGfxWrap();
    rkManager.DeleteGfxWrap();
    EXPECT_EQ(pkWrap, SelfAskingGfxWrap::ms_pvSeen) << "no unregistered-wrapper error";
    EXPECT_FALSE(rkManager.HasGfxWrap());
}

TEST(GUIClipboardTest, PutStringStoresACopyAndWaits)
{
    CGUIClipboard& rkClipboard = CGUIComponentManager::GetInstance().GetClipboard();
    Vok_String kText("copied");
    // Times the call in milliseconds from the tick counter; the test expects at least 100 ms.
    const Vok_UInt uiBefore = Vok_GetMS(Vok_GetTicks64());
    rkClipboard.PutString(kText);
    const Vok_UInt uiAfter = Vok_GetMS(Vok_GetTicks64());
    // Changing the original afterwards shows the clipboard stored its own copy.
    kText += "!";

    EXPECT_TRUE(rkClipboard.GetString() == Vok_String("copied"));
    EXPECT_GE(uiAfter - uiBefore, 100u);
    // Deletes the clipboard so later tests start without one.
    CGUIClipboard::DeleteInstance();
}

} // namespace
