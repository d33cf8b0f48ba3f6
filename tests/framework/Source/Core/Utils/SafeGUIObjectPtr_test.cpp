/*
 * Tests the safe object pointer's shared register: every safe pointer holding an object's address,
 * whether built from it, copied or assigned, is set to null when that object is reported
 * destroyed, and pointers to other objects keep their value. The first three tests use made-up
 * addresses that are never dereferenced; the last deletes real objects, whose destruction nulls
 * their safe pointers itself.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "GUIObject.h"
#include "SafeGUIObjectPtr.h"

namespace
{

// Object addresses stand in for objects: the safe pointer never dereferences
// them here.
CGUIObject* FakeObject(uintptr_t uiAddress)
{
    return reinterpret_cast<CGUIObject*>(uiAddress);
}

TEST(SafeGUIObjectPtrTest, DestructionNullsEveryPointerToTheObjectOnly)
{
    CGUIObject* pkA = FakeObject(0x1000);
    CGUIObject* pkB = FakeObject(0x2000);

    CSafeGUIObjectPtr kFirst(pkA);
    CSafeGUIObjectPtr kCopy(kFirst);
    CSafeGUIObjectPtr kAssigned;
    kAssigned = pkA;
    CSafeGUIObjectPtr kOther(pkB);

    // Only the three pointers holding 0x1000 are cleared; the one holding 0x2000 keeps it.
    CSafeGUIObjectPtr::NotifyOfDestruction(pkA);

    EXPECT_EQ(kFirst.get(), nullptr);
    EXPECT_EQ(kCopy.get(), nullptr);
    EXPECT_EQ(kAssigned.get(), nullptr);
    EXPECT_EQ(kOther.get(), pkB);
}

TEST(SafeGUIObjectPtrTest, DestroyedSafePointerLeavesTheRegister)
{
    CGUIObject* pkA = FakeObject(0x3000);
    CSafeGUIObjectPtr kKept(pkA);
    {
        // Leaves the register when it goes out of scope, so the later walk must reach only kKept.
        CSafeGUIObjectPtr kTemporary(pkA);
    }
    // The walk must not touch the destroyed pointer (ASan reports it if it does).
    CSafeGUIObjectPtr::NotifyOfDestruction(pkA);
    EXPECT_EQ(kKept.get(), nullptr);
}

TEST(SafeGUIObjectPtrTest, ResetAndReassignWorkOnThePointer)
{
    CSafeGUIObjectPtr kPtr(FakeObject(0x4000));
    kPtr.Reset();
    EXPECT_EQ(static_cast<CGUIObject*>(kPtr), nullptr);

    CSafeGUIObjectPtr kSource(FakeObject(0x5000));
    // Assigning one safe pointer to another registers the target too: both are cleared by one
    // notification.
    kPtr = kSource;
    EXPECT_EQ(kPtr.get(), FakeObject(0x5000));
    CSafeGUIObjectPtr::NotifyOfDestruction(FakeObject(0x5000));
    EXPECT_EQ(kPtr.get(), nullptr);
    EXPECT_EQ(kSource.get(), nullptr);
}

TEST(SafeGUIObjectPtrTest, DestroyingARealObjectNullsItsSafePointersOnly)
{
    CGUIObject* pkDoomed = new CGUIObject();
    CGUIObject* pkKept = new CGUIObject();
    CSafeGUIObjectPtr kFirst(pkDoomed);
    CSafeGUIObjectPtr kSecond(pkDoomed);
    CSafeGUIObjectPtr kOther(pkKept);

    // Deleting the object itself must clear both of its safe pointers without an explicit
    // notification.
    delete pkDoomed;

    EXPECT_EQ(kFirst.get(), nullptr);
    EXPECT_EQ(kSecond.get(), nullptr);
    EXPECT_EQ(kOther.get(), pkKept);
    delete pkKept;
    EXPECT_EQ(kOther.get(), nullptr);
}

} // namespace
