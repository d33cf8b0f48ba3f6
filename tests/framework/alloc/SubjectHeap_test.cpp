// A subject and an observer when the board's heap refuses the record of one
// side of a registration: neither side keeps the other, so that neither holds
// a pointer to the other once it is gone. Runs with the firmware's global new
// over Vok_Malloc; the simulator's heap refuses one allocation by its number.
#include <gtest/gtest.h>

#include "AllocationCut.h"
#include "GUIColorPropertyObserver.h"
#include "GUIComponentManager.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUISubject.h"
#include "GUIValue.h"
#include "HeapCutTest.h"

namespace
{

class SubjectHeapTest : public zvtest::HeapCutTest
{
};

// The subject records the observer first (allocation 0), the observer the
// subject second (allocation 1).
TEST_F(SubjectHeapTest, ARegistrationThatOneSideCannotRecordIsHeldByNeither)
{
    for (const uint64_t ulRefused : {0u, 1u})
    {
        SCOPED_TRACE(ulRefused == 0 ? "the subject's record refused" : "the observer's record refused");
        CGUISubject kSubject;
        CGUIObserver* pkObserver = new CGUIObserver();
        zvtest::WithAllocationRefused(ulRefused, [&] { kSubject.AddObserver(pkObserver); });
        EXPECT_FALSE(kSubject.GetObserverList().Contains(pkObserver));
        EXPECT_FALSE(pkObserver->GetSubjectList().Contains(&kSubject));
        delete pkObserver;
        // A registration made afterwards is whole.
        CGUIObserver kLater;
        kSubject.AddObserver(&kLater);
        EXPECT_TRUE(kSubject.GetObserverList().Contains(&kLater));
        EXPECT_TRUE(kLater.GetSubjectList().Contains(&kSubject));
        kSubject.NotifyObservers();
    }
}

// An observer already registered stays registered when a second add meets a
// heap that refuses: nothing is made for it, and nothing is taken away.
TEST_F(SubjectHeapTest, ASecondAddOfARegisteredObserverKeepsItsRegistration)
{
    CGUISubject kSubject;
    CGUIObserver kObserver;
    kSubject.AddObserver(&kObserver);
    zvtest::WithAllocationRefused(0, [&] { kSubject.AddObserver(&kObserver); });
    EXPECT_TRUE(kSubject.GetObserverList().Contains(&kObserver));
    EXPECT_TRUE(kObserver.GetSubjectList().Contains(&kSubject));
}

// The same through a colour slot bound to a global property, as a control's
// record binds it: the slot's owner, deleted, is not notified when the
// property changes (a use after free under AddressSanitizer before).
class NotifiedSlots : public CGUIColorPropertyObserver
{
public:
    void OnNotification() override { ++s_uiNotified; }
    using CGUIObserver::OnNotification;
    static unsigned s_uiNotified;
};
unsigned NotifiedSlots::s_uiNotified = 0;

TEST_F(SubjectHeapTest, AColourSlotWhoseBindingTheHeapCutIsNotNotifiedAfterItsOwnerWent)
{
    CGUIProperties& rkProperties = CGUIComponentManager::GetInstance().GetProperties();
    // The property's subject exists before the cut.
    {
        NotifiedSlots kWarm;
        kWarm.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
        kWarm.SetColorProperty(0, GUI_PROP_DEFAULT_TEXT_COLOR);
    }
    for (uint64_t ulRefused = 0; ulRefused < 2; ++ulRefused)
    {
        SCOPED_TRACE(ulRefused);
        NotifiedSlots* pkSlots = new NotifiedSlots();
        pkSlots->AddColorProperty(0, false, 0, DUMMY_PROPERTY);
        zvtest::WithAllocationRefused(ulRefused, [&] { pkSlots->SetColorProperty(0, GUI_PROP_DEFAULT_TEXT_COLOR); });
        const bool bRegistered = !pkSlots->GetSubjectList().IsEmpty();
        delete pkSlots;
        NotifiedSlots::s_uiNotified = 0;
        rkProperties.SetGlobalProperty(GUI_PROP_DEFAULT_TEXT_COLOR, CGUIValue(0xFF123456u));
        EXPECT_EQ(0u, NotifiedSlots::s_uiNotified);
        EXPECT_FALSE(bRegistered);
    }
    CGUIProperties::DeleteInstance();
}

// A subject that goes while the heap is exhausted still lets its observers go:
// none keeps a pointer to it. Two such subjects: a plain one, and a global
// property's, which the properties delete with themselves.
TEST_F(SubjectHeapTest, ASubjectThatGoesOnAnExhaustedHeapLeavesNoObserverAPointerToIt)
{
    CGUIObserver kObserver;
    CGUISubject* pkSubject = new CGUISubject();
    pkSubject->AddObserver(&kObserver);
    NotifiedSlots kSlots;
    kSlots.AddColorProperty(0, false, 0, DUMMY_PROPERTY);
    kSlots.SetColorProperty(0, GUI_PROP_DEFAULT_TEXT_COLOR);
    ASSERT_EQ(1u, kSlots.GetSubjectList().GetQuantity());
    const CGUISubject* pkPropertySubject = *kSlots.GetSubjectList().GetBegin();

    Leave(0);
    delete pkSubject;
    CGUIProperties::DeleteInstance();
    m_kHeap.Release();

    EXPECT_FALSE(kObserver.GetSubjectList().Contains(pkSubject));
    EXPECT_FALSE(kSlots.GetSubjectList().Contains(const_cast<CGUISubject*>(pkPropertySubject)));
}

} // namespace
