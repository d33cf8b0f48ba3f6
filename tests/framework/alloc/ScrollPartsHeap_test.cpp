// The scroll bar, the scroll view and the list box, the combo box with its
// header, and the input field when the board's heap refuses one allocation of
// what they make: made in code, each is made whole or not at all (a
// CGUIException with every byte given back); read from a record, each is read
// or left out by the factory, and whatever is given can be used and deleted
// without a byte kept. Runs with the firmware's global new over Vok_Malloc.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AllocationCut.h"
#include "BuilderWriter.h"
#include "DataPoolConnector.h"
#include "GUI.h"
#include "GUIButton.h"
#include "GUIComboBox.h"
#include "GUIComboBoxHeader.h"
#include "GUIComponentManager.h"
#include "GUIEdit.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUIInputField.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUILocalisationHandler.h"
#include "GUIObserver.h"
#include "GUIProperties.h"
#include "GUIResourceManager.h"
#include "GUIScrollBar.h"
#include "GUIScrollView.h"
#include "GUISlider.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderXML.h"
#include "GUIValue.h"
#include "FntWrap.h"
#include "HeapExhaustion.h"
#include "ManualTimer.h"
#include "FixedFont.h"
#include "HeapCutTest.h"
#include "RecordingGfxWrap.h"
#include "StreamBuilder.h"
#include "Vok_File.h"
#include "Vok_Memory.h"

namespace
{

// On the board (GCC with -fcheck-new) a plain new-expression whose allocation
// is refused gives null without constructing. Clang takes a plain new never
// to give null and constructs on it. A cut that reaches a plain new outside
// these controls (the standard factory's, an edit's or an item's own text) is
// therefore taken only where the compiler checks it as on the board.
#if defined(__clang__)
const bool kbPlainNewChecked = false;
#else
const bool kbPlainNewChecked = true;
#endif

class Root : public CGUI
{
public:
    Root() : CGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE) {}
};

class ScrollPartsHeapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
        {
            zvtest::HeapExhaustion kProbe;
            if (!kProbe.Exhaust())
            {
                GTEST_SKIP() << "new does not go to Vok_Malloc in this build";
            }
        }
        m_pkGfx = new zvtest::RecordingGfxWrap(800, 480);
        m_pkFont = new zvtest::FixedFont();
        m_pkTimer = new zvtest::ManualTimer(1000);
        // The controls are made outside the root's tree: they invalidate
        // nothing, so the wrapper keeps no rectangle of theirs.
        m_pkRoot = new Root();
        CGUIFactoryManager::CreateInstance();
        CGUIComponentManager::GetInstance().GetFactoryManager().AddUserFactory(new CGUIStandardFactory(), true);
        // A text that lost its string to a cut asks the localisation for one:
        // the handler is there for good before anything is measured.
        CGUIComponentManager::GetInstance().GetLocalisationHandler();
    }

    void TearDown() override
    {
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        delete m_pkRoot;
        CGUIFactoryManager::DeleteInstance();
        CGUILocalisationHandler::DeleteInstance();
        zvtest::DeleteControlComponents();
        delete m_pkFont;
        if (m_pkGfx != nullptr)
        {
            rkManager.DeleteGfxWrap();
        }
    }

    zvtest::RecordingGfxWrap* m_pkGfx = nullptr;
    zvtest::FixedFont* m_pkFont = nullptr;
    zvtest::ManualTimer* m_pkTimer = nullptr;
    Root* m_pkRoot = nullptr;
};

// What a whole control of each kind has: its parts, and what they do.
void ExpectWholeBar(const CGUIScrollBar* pkBar)
{
    ASSERT_NE(nullptr, pkBar);
    ASSERT_NE(nullptr, pkBar->GetSlider());
    ASSERT_NE(nullptr, pkBar->GetUpLeftButton());
    ASSERT_NE(nullptr, pkBar->GetDownRightButton());
    for (const CGUIObject* pkPart :
         {static_cast<const CGUIObject*>(pkBar->GetSlider()), static_cast<const CGUIObject*>(pkBar->GetUpLeftButton()),
          static_cast<const CGUIObject*>(pkBar->GetDownRightButton())})
    {
        EXPECT_EQ(pkBar, pkPart->GetParent());
        EXPECT_NE(nullptr, pkPart->GetLayouter());
    }
}

// The bar moves what it scrolls: it observes its slider.
void ExpectScrolls(CGUIScrollBar* pkBar)
{
    CGUIObject* pkScrolled = pkBar->GetScrolledObject();
    ASSERT_NE(nullptr, pkScrolled);
    pkBar->GetSlider()->SetRange(0, 100);
    const float vBefore = (pkBar->GetOrientation() == CGUICommonEnums::OR_VERTICAL) ? pkScrolled->GetRelYPos()
                                                                                   : pkScrolled->GetRelXPos();
    pkBar->SetValue(CGUIValue(pkBar->GetSlider()->GetRange().GetValue() + 4));
    const float vAfter = (pkBar->GetOrientation() == CGUICommonEnums::OR_VERTICAL) ? pkScrolled->GetRelYPos()
                                                                                  : pkScrolled->GetRelXPos();
    EXPECT_EQ(vBefore - 4.0f, vAfter);
}

void ExpectWholeView(CGUIScrollView* pkView)
{
    ASSERT_NE(nullptr, pkView->GetClipper());
    ASSERT_NE(nullptr, pkView->GetContainer());
    EXPECT_EQ(pkView, pkView->GetClipper()->GetParent());
    for (CGUIScrollBar* pkBar : {pkView->GetHorizontalScrollBar(), pkView->GetVerticalScrollBar()})
    {
        ASSERT_NE(nullptr, pkBar);
        ExpectWholeBar(pkBar);
        EXPECT_EQ(pkView->GetContainer(), pkBar->GetScrolledObject());
        if (pkBar->GetSlider() != nullptr)
        {
            ExpectScrolls(pkBar);
        }
    }
}

void ExpectWholeField(const CGUIBaseInputField* pkField)
{
    ASSERT_NE(nullptr, pkField);
    ASSERT_NE(nullptr, pkField->GetEdit());
    EXPECT_EQ(pkField, pkField->GetEdit()->GetParent());
}

void ExpectWholeHeader(const CGUIComboBoxHeader* pkHeader)
{
    ASSERT_NE(nullptr, pkHeader);
    ExpectWholeField(pkHeader->GetInputField());
    ASSERT_NE(nullptr, pkHeader->GetButton());
    EXPECT_EQ(pkHeader, pkHeader->GetButton()->GetParent());
}

void ExpectWholeCombo(CGUIComboBox* pkCombo)
{
    ExpectWholeHeader(pkCombo->GetHeader());
    ASSERT_NE(nullptr, pkCombo->GetListBox());
    ExpectWholeView(pkCombo->GetListBox());
    // The box observes its header's field: input started and finished.
    EXPECT_EQ(2u, pkCombo->GetSubjectList().GetQuantity());
}

struct MadeCase
{
    const char* pcName;
    // Whether the construction reaches a plain new outside these controls.
    bool bReachesPlainNew;
    std::function<CGUIObject*(CGUICompositeObject*)> fnMake;
    std::function<void(CGUIObject*)> fnExpectWhole;
};

// Each allocation of the construction refused in turn.
TEST_F(ScrollPartsHeapTest, AControlMadeInCodeIsMadeWholeOrThrowsAndGivesEveryByteBack)
{
    const std::vector<MadeCase> akCases = {
        {"scroll bar",
         false,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             CGUIObject* pkScrolled = pkParent->GetChild(0);
             return new (std::nothrow) CGUIScrollBar(pkParent, pkScrolled, 1, CGUIRange::BASE_AT_MINIMUM,
                                                     CGUICommonEnums::OR_VERTICAL);
         },
         [](CGUIObject* pkObject) {
             CGUIScrollBar* pkBar = dynamic_cast<CGUIScrollBar*>(pkObject);
             ExpectWholeBar(pkBar);
             if ((pkBar != nullptr) && (pkBar->GetSlider() != nullptr))
             {
                 ExpectScrolls(pkBar);
             }
         }},
        {"scroll view",
         false,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             return new (std::nothrow) CGUIScrollView(pkParent, 0.0f, 0.0f, 100.0f, 80.0f);
         },
         [](CGUIObject* pkObject) { ExpectWholeView(dynamic_cast<CGUIScrollView*>(pkObject)); }},
        {"list box",
         false,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             return new (std::nothrow)
                 CGUIListBox(pkParent, 0.0f, 0.0f, 100.0f, 80.0f, CGUIListBox::VER_EXT, false);
         },
         [](CGUIObject* pkObject) { ExpectWholeView(dynamic_cast<CGUIScrollView*>(pkObject)); }},
        {"input field",
         true,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             return new (std::nothrow) CGUIInputField(pkParent, 0.0f, 0.0f, 100.0f, 30.0f, Vok_String("abc"));
         },
         [](CGUIObject* pkObject) { ExpectWholeField(dynamic_cast<CGUIBaseInputField*>(pkObject)); }},
        {"combo box header",
         true,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             return new (std::nothrow)
                 CGUIComboBoxHeader(pkParent, 0.0f, 0.0f, 100.0f, 30.0f, Vok_String("abc"), 20.0f);
         },
         [](CGUIObject* pkObject) { ExpectWholeHeader(dynamic_cast<CGUIComboBoxHeader*>(pkObject)); }},
        {"combo box",
         true,
         [](CGUICompositeObject* pkParent) -> CGUIObject* {
             CGUIComboBox* pkCombo = new (std::nothrow) CGUIComboBox();
             if (pkCombo != nullptr)
             {
                 pkCombo->SetParent(pkParent);
             }
             return pkCombo;
         },
         [](CGUIObject* pkObject) { ExpectWholeCombo(dynamic_cast<CGUIComboBox*>(pkObject)); }},
    };
    // The parent is not in the root's tree; its first child is what a bar
    // scrolls.
    CGUICompositeObject kParent(nullptr, 0.0f, 0.0f, 200.0f, 200.0f);
    new CGUIObject(&kParent, 0.0f, 0.0f, 50.0f, 500.0f);
    // The name of a cut, kept in a block made before anything is measured.
    std::string kCut;
    kCut.reserve(64);
    for (const MadeCase& rkCase : akCases)
    {
        if (rkCase.bReachesPlainNew && !kbPlainNewChecked)
        {
            continue;
        }
        // What the first one and its use set up for good (the test's own
        // trace among it) is there before anything is measured.
        {
            SCOPED_TRACE(rkCase.pcName);
            CGUIObject* pkFirst = rkCase.fnMake(&kParent);
            rkCase.fnExpectWhole(pkFirst);
            delete pkFirst;
        }
        const uint64_t ulAllocations = zvtest::AllocationsOf([&] { delete rkCase.fnMake(&kParent); });
        ASSERT_GT(ulAllocations, 0u) << rkCase.pcName;
        unsigned int uiThrown = 0;
        for (uint64_t ulCut = 0; ulCut < ulAllocations; ++ulCut)
        {
            const size_t tUsed = Vok_GetUsedMemory();
            CGUIObject* pkMade = nullptr;
            bool bThrown = false;
            zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    pkMade = rkCase.fnMake(&kParent);
                }
                catch (const CGUIException&)
                {
                    bThrown = true;
                }
            });
            const size_t tUsedAfterCut = Vok_GetUsedMemory();
            kCut.assign(rkCase.pcName).append(", cut ").append(std::to_string(ulCut));
            if (bThrown)
            {
                ++uiThrown;
                EXPECT_EQ(nullptr, pkMade) << kCut;
                EXPECT_EQ(tUsed, tUsedAfterCut) << kCut;
                EXPECT_EQ(1u, kParent.GetNumberOfChildren()) << kCut;
            }
            else if (pkMade == nullptr)
            {
                // The control itself was refused.
                EXPECT_EQ(tUsed, tUsedAfterCut) << kCut;
            }
            else
            {
                {
                    SCOPED_TRACE(kCut);
                    rkCase.fnExpectWhole(pkMade);
                }
                delete pkMade;
                const size_t tUsedAfterDelete = Vok_GetUsedMemory();
                EXPECT_EQ(tUsed, tUsedAfterDelete) << kCut;
            }
            if (HasFailure())
            {
                return;
            }
        }
        // Its parts are made after the control itself.
        EXPECT_GT(uiThrown, 0u) << rkCase.pcName;
    }
}

// Uses what a load gave as a dialog's code would: scrolls, opens, fills and
// selects. A part the load left out is not used.
void Operate(CGUIObject* pkObject)
{
    if (CGUIComboBox* pkCombo = dynamic_cast<CGUIComboBox*>(pkObject))
    {
        pkCombo->AddItem(Vok_String("one"), true);
        pkCombo->AddItem(Vok_String("two"), true);
        pkCombo->Open();
        pkCombo->SetSelection(1);
        pkCombo->Close();
        pkCombo->Reset();
        return;
    }
    if (CGUIScrollView* pkView = dynamic_cast<CGUIScrollView*>(pkObject))
    {
        pkView->DoScrollDown(0.0f, 0.0f);
        pkView->DoScrollRight(0.0f, 0.0f);
        pkView->SetHeight(pkView->GetHeight() + 10.0f);
        return;
    }
    if (CGUIScrollBar* pkBar = dynamic_cast<CGUIScrollBar*>(pkObject))
    {
        pkBar->SetValue(CGUIValue(3));
        pkBar->HideButtons(true);
        pkBar->AdaptSliderSize();
        pkBar->AdaptKnobSize();
    }
}

// A dialog file of the control alone, in the XML form.
std::vector<uint8_t> DialogOf(CGUIObject& rkObject)
{
    zvtest::XmlStreamBuilder kXml;
    kXml.FileHeader("Dialog", 1);
    {
        zvtest::BuilderWriter kWriter(kXml);
        rkObject.WriteToStream(true);
    }
    std::vector<uint8_t> aBytes = kXml.Bytes();
    aBytes.push_back(0);
    return aBytes;
}

// Each allocation of the read refused in turn, through the factory as a
// dialog's load reads a child: no crash, and what is given can be used and
// deleted with every byte given back.
TEST_F(ScrollPartsHeapTest, AControlReadWithAnAllocationRefusedIsUsableAndKeepsNothing)
{
    if (!kbPlainNewChecked)
    {
        GTEST_SKIP() << "the factory makes each control with a plain new";
    }
    CGUICompositeObject kParent(nullptr, 0.0f, 0.0f, 200.0f, 200.0f);
    CGUIObject* pkScrolled = new CGUIObject(&kParent, 0.0f, 0.0f, 50.0f, 500.0f, static_cast<ObjectHandle_t>(7));
    CGUIScrollBar* pkBar = new CGUIScrollBar(&kParent, pkScrolled, 1, CGUIRange::BASE_AT_MINIMUM,
                                             CGUICommonEnums::OR_VERTICAL);
    CGUIListBox* pkList = new CGUIListBox(&kParent, 0.0f, 0.0f, 100.0f, 80.0f, CGUIListBox::VER_EXT, false);
    CGUIComboBox* pkCombo = new CGUIComboBox();
    pkCombo->SetParent(&kParent);
    pkCombo->SetWidth(120.0f);
    pkCombo->SetHeight(30.0f);
    const struct
    {
        const char* pcName;
        std::vector<uint8_t> aDialog;
    } akCases[] = {
        {"scroll bar", DialogOf(*pkBar)},
        {"list box", DialogOf(*pkList)},
        {"combo box", DialogOf(*pkCombo)},
    };
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    const auto fnRead = [&rkFactories](const std::vector<uint8_t>& raDialog) {
        Vok_ROMFile kFile(raDialog.data(), static_cast<Vok_UInt>(raDialog.size() - 1));
        CGUIStreamReaderXML kReader;
        CGUIObject* pkRead = nullptr;
        try
        {
            pkRead = rkFactories.LoadDialogFromFile(&kFile);
        }
        catch (...)
        {
            pkRead = nullptr;
        }
        return pkRead;
    };
    std::string kCut;
    kCut.reserve(64);
    for (const auto& rkCase : akCases)
    {
        // What the first read and its use set up for good is there before
        // anything is measured.
        CGUIObject* pkFirst = fnRead(rkCase.aDialog);
        ASSERT_NE(nullptr, pkFirst) << rkCase.pcName;
        Operate(pkFirst);
        delete pkFirst;
        const uint64_t ulAllocations = zvtest::AllocationsOf([&] { delete fnRead(rkCase.aDialog); });
        for (uint64_t ulCut = 0; ulCut < ulAllocations; ++ulCut)
        {
            const size_t tUsed = Vok_GetUsedMemory();
            CGUIObject* pkRead = nullptr;
            zvtest::WithAllocationRefused(ulCut, [&] { pkRead = fnRead(rkCase.aDialog); });
            Operate(pkRead);
            delete pkRead;
            // A whole read puts back what lasts as it was (the factory
            // manager's file name may have lost its buffer to the cut).
            delete fnRead(rkCase.aDialog);
            const size_t tUsedAfter = Vok_GetUsedMemory();
            kCut.assign(rkCase.pcName).append(", cut ").append(std::to_string(ulCut));
            EXPECT_EQ(tUsed, tUsedAfter) << kCut;
            if (HasFailure())
            {
                return;
            }
        }
    }
}

// The two ways an item is made: added by its text, and typed into the header
// of a box that inserts what is typed. An item (or its text) that cannot be
// made is not added, and nothing of it stays.
TEST_F(ScrollPartsHeapTest, AnItemTheHeapCannotHoldIsNotAddedAndKeepsNothing)
{
    if (!kbPlainNewChecked)
    {
        GTEST_SKIP() << "an item makes its text with a plain new";
    }
    CGUICompositeObject kParent(nullptr, 0.0f, 0.0f, 200.0f, 200.0f);
    CGUIComboBox* pkCombo = new CGUIComboBox();
    pkCombo->SetParent(&kParent);
    pkCombo->SetWidth(120.0f);
    pkCombo->SetHeight(30.0f);
    pkCombo->SetInputActionType(CGUIComboBox::INPUT_INSERTED);
    const Vok_String kText("three");
    const CGUIObject* pkField = pkCombo->GetHeader()->GetChild(0);
    const struct
    {
        const char* pcName;
        std::function<void()> fnAdd;
    } akRoads[] = {
        {"added", [&] { pkCombo->AddItem(kText, true); }},
        // Input starts, then finishes with a text the list does not have.
        {"typed",
         [&] {
             pkCombo->SetHeaderText(kText);
             pkCombo->OnNotification(CGUIValue(), pkField, 0, 0);
             pkCombo->OnNotification(CGUIValue(), pkField, 0, 0);
         }},
    };
    // The list box brings its selection records up to date when asked: the
    // heap is measured after that.
    const auto fnUsed = [pkCombo] {
        pkCombo->GetListBox()->GetSelectedItemStr();
        return Vok_GetUsedMemory();
    };
    std::string kCut;
    kCut.reserve(64);
    for (const auto& rkRoad : akRoads)
    {
        // What the first item sets up for good is there before anything is
        // measured.
        rkRoad.fnAdd();
        ASSERT_EQ(1u, pkCombo->GetItemCount()) << rkRoad.pcName;
        pkCombo->RemoveItem(kText);
        const uint64_t ulAllocations = zvtest::AllocationsOf(rkRoad.fnAdd);
        pkCombo->RemoveItem(kText);
        for (uint64_t ulCut = 0; ulCut < ulAllocations; ++ulCut)
        {
            const size_t tUsed = fnUsed();
            zvtest::WithAllocationRefused(ulCut, rkRoad.fnAdd);
            const unsigned uiItems = pkCombo->GetItemCount();
            const CGUIListItem* pkItem = pkCombo->GetItem(0);
            const bool bItemOfText = (pkItem != nullptr) && (pkItem->GetParent() != nullptr);
            pkCombo->RemoveItem(pkCombo->GetItem(0));
            // A whole add puts back what lasts as it was (the header's text
            // may have lost its buffer to the cut).
            rkRoad.fnAdd();
            pkCombo->RemoveItem(kText);
            const size_t tUsedAfter = fnUsed();
            kCut.assign(rkRoad.pcName).append(", cut ").append(std::to_string(ulCut));
            EXPECT_GE(1u, uiItems) << kCut;
            EXPECT_EQ(uiItems == 1u, bItemOfText) << kCut;
            EXPECT_EQ(tUsed, tUsedAfter) << kCut;
            if (HasFailure())
            {
                return;
            }
        }
    }
}

// A value observer whose connector, or whose registration on either side,
// the heap refuses: an exception, and no side keeps the other.
TEST_F(ScrollPartsHeapTest, AValueObserverTheHeapCannotRecordIsAnExceptionAndNoSideKeepsTheOther)
{
    for (uint64_t ulCut = 0;; ++ulCut)
    {
        CGUIObject* pkObject = new CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f);
        CGUIObserver* pkObserver = new CGUIObserver();
        bool bThrown = false;
        const bool bReached = zvtest::WithAllocationRefused(ulCut, [&] {
            try
            {
                pkObject->AddValueObserver(pkObserver);
            }
            catch (const CGUIException&)
            {
                bThrown = true;
            }
        });
        const bool bObserverKeepsIt = !pkObserver->GetSubjectList().IsEmpty();
        const bool bConnectorKeepsIt = pkObject->DataPoolConnectorExists() &&
                                       pkObject->GetDataPoolConnector()->GetObserverList().Contains(pkObserver);
        delete pkObject;
        const bool bObserverKeepsItAfter = !pkObserver->GetSubjectList().IsEmpty();
        delete pkObserver;
        if (!bReached)
        {
            // Nothing refused: registered on both sides, until the object went.
            EXPECT_FALSE(bThrown);
            EXPECT_TRUE(bObserverKeepsIt);
            EXPECT_TRUE(bConnectorKeepsIt);
            EXPECT_FALSE(bObserverKeepsItAfter);
            break;
        }
        EXPECT_TRUE(bThrown) << ulCut;
        EXPECT_FALSE(bObserverKeepsIt) << ulCut;
        EXPECT_FALSE(bConnectorKeepsIt) << ulCut;
    }
}

} // namespace
