// Controls that make their parts (child controls, behaviours, a decoder) when
// the board's heap refuses one allocation at a time: a control is either made
// whole, or its constructor throws CGUIException with the heap back where it
// was; a setter that cannot make a part leaves it out (the control stays whole
// enough to be drawn, used and destroyed) and throws. Runs with the firmware's
// global new over Vok_Malloc; the simulator's heap refuses one allocation by
// its number.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "AllocationCut.h"
#include "AviBuilder.h"
#include "DataPoolConnector.h"
#include "FntWrap.h"
#include "GUIBaseButton.h"
#include "GUIBaseMessageBox.h"
#include "GUIBaseRadioButton.h"
#include "GUIBaseTextField.h"
#include "GUICheckBox.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIExpandingComposite.h"
#include "GUIGeneralResourceManager.h"
#include "GUIGeometryObject.h"
#include "GUIProperties.h"
#include "GUIRadioButtonGroup.h"
#include "GUIRepositionCompositeObject.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUITabClientArea.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"
#include "GUITabItemBehaviour.h"
#include "GUIVideo.h"
#include "FixedFont.h"
#include "HeapCutTest.h"
#include "LogCapture.h"
#include "RecordingGfxWrap.h"
#include "ResourceImageBuilder.h"
#include "Vok_Memory.h"

namespace
{

// A screen in RGB565 whose image table grows for dynamic images (a video's).
class PartsGfx : public zvtest::RecordingGfxWrap
{
public:
    PartsGfx() : zvtest::RecordingGfxWrap(800, 480) { m_eScreenFormat = CGUICommonEnums::RGB_565; }

protected:
    bool SetNOFImagesImpl(unsigned int uiNOFImages) override
    {
        if (uiNOFImages <= m_uiNOFImages)
        {
            return false;
        }
        m_uiNOFImages = uiNOFImages;
        return true;
    }
};

class ControlPartsHeapTest : public zvtest::HeapCutTest
{
protected:
    void SetUp() override
    {
        zvtest::HeapCutTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        // Objects invalidate through the wrapper; texts measure in the font.
        m_pkGfx = new PartsGfx();
        m_pkFont = new zvtest::FixedFont();
    }

    void TearDown() override
    {
        m_kHeap.Release();
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        zvtest::DeleteControlComponents();
        delete m_pkFont;
        if (m_pkGfx != nullptr)
        {
            rkManager.DeleteGfxWrap();
        }
    }

    // The wrapper's list of invalidated rectangles held at one rectangle that
    // covers everything, so that what a control invalidates merges into it and
    // the heap's use does not depend on where the control lies.
    void Settle() { m_pkGfx->InvalidateRect(CGUIRect(-10000.0f, -10000.0f, 10000.0f, 10000.0f)); }

    // Makes the control with each allocation of its construction refused in
    // turn, with new (std::nothrow) as the firmware makes what it checks. A
    // new-expression whose own block is refused gives null; a constructor that
    // throws CGUIException leaves the heap as it was; otherwise the control is
    // whole (fnWhole says so). What the first construction sets up for good
    // (the properties, the resource manager, the event handler) is made before.
    template <class T>
    void EveryCutOfTheConstruction(const std::function<T*()>& fnMake, const std::function<void(T&)>& fnWhole)
    {
        delete fnMake();
        Settle();
        const uint64_t ulAllocations = zvtest::AllocationsOf([&] { delete fnMake(); });
        ASSERT_GT(ulAllocations, 0u);
        unsigned uiThrown = 0;
        for (uint64_t ulCut = 0; ulCut < ulAllocations; ++ulCut)
        {
            SCOPED_TRACE("allocation " + std::to_string(ulCut) + " refused");
            Settle();
            const size_t tUsed = Vok_GetUsedMemory();
            T* pkControl = nullptr;
            bool bThrown = false;
            zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    pkControl = fnMake();
                }
                catch (const CGUIException&)
                {
                    bThrown = true;
                }
            });
            if (bThrown)
            {
                ++uiThrown;
                EXPECT_EQ(nullptr, pkControl);
                Settle();
                EXPECT_EQ(tUsed, Vok_GetUsedMemory());
            }
            else if (pkControl != nullptr)
            {
                fnWhole(*pkControl);
                delete pkControl;
            }
        }
        EXPECT_GT(uiThrown, 0u) << "no cut reached a part";
    }

    PartsGfx* m_pkGfx = nullptr;
    zvtest::FixedFont* m_pkFont = nullptr;
};

// ---------------------------------------------------------------------------
// Tab container

void ExpectWholeTabs(CGUITabContainer& rkTabs)
{
    ASSERT_NE(nullptr, rkTabs.GetButtonBox());
    ASSERT_NE(nullptr, rkTabs.GetClientArea());
    EXPECT_EQ(2u, rkTabs.GetNumberOfChildren());
    EXPECT_EQ(&rkTabs, rkTabs.GetButtonBox()->GetParent());
    EXPECT_EQ(&rkTabs, rkTabs.GetClientArea()->GetParent());
    EXPECT_EQ(&rkTabs, rkTabs.GetClientArea()->GetContainer());
}

// A container of 300 x 200 with three pages, each with its button and label.
CGUITabContainer* TabsWithPages()
{
    CGUITabContainer* pkTabs = new CGUITabContainer();
    pkTabs->SetWidth(300.0f);
    pkTabs->SetHeight(200.0f);
    for (const char* pcText : {"one", "two", "three"})
    {
        CGUITabItem* pkPage = new CGUITabItem();
        pkPage->SetText(Vok_String(pcText));
        pkTabs->AddObject(pkPage);
    }
    return pkTabs;
}

// Every tab button shows its own page or has no behaviour at all (one that
// could not be made); bAll asks that every button has it.
void ExpectTabBehaviours(CGUITabContainer& rkTabs, bool bAll)
{
    ASSERT_NE(nullptr, rkTabs.GetButtonBox());
    ASSERT_EQ(3u, rkTabs.GetButtonBox()->GetNumberOfChildren());
    for (unsigned i = 0; i < 3; ++i)
    {
        CGUIObject* pkButton = rkTabs.GetButtonBox()->GetChild(i);
        CGUITabItemBehaviour* pkBehaviour = dynamic_cast<CGUITabItemBehaviour*>(pkButton->GetBehaviour());
        if (pkBehaviour == nullptr)
        {
            EXPECT_FALSE(bAll) << "button " << i;
            EXPECT_EQ(nullptr, pkButton->GetBehaviour()) << "button " << i;
            continue;
        }
        EXPECT_EQ(i, pkBehaviour->GetTabItemIndex());
        EXPECT_EQ(rkTabs.GetClientArea(), pkBehaviour->GetContainer());
    }
}

TEST_F(ControlPartsHeapTest, ATabContainerIsMadeWithBothChildrenOrNotAtAll)
{
    EveryCutOfTheConstruction<CGUITabContainer>([] { return new (std::nothrow) CGUITabContainer(); }, ExpectWholeTabs);
}

// The setters rebuild the buttons' behaviours: one that cannot be made is left
// out and the setter throws; the next setter with room gives every button its
// behaviour again.
TEST_F(ControlPartsHeapTest, ATabSetterThatCannotMakeABehaviourLeavesItOutAndThrows)
{
    delete TabsWithPages();
    unsigned uiThrown = 0;
    for (uint64_t ulCut = 0;; ++ulCut)
    {
        SCOPED_TRACE("allocation " + std::to_string(ulCut) + " refused");
        Settle();
        const size_t tUsed = Vok_GetUsedMemory();
        CGUITabContainer* pkTabs = TabsWithPages();
        bool bThrown = false;
        const bool bReached = zvtest::WithAllocationRefused(ulCut, [&] {
            try
            {
                pkTabs->SetWidth(320.0f);
            }
            catch (const CGUIException&)
            {
                bThrown = true;
            }
        });
        uiThrown += bThrown ? 1 : 0;
        ExpectTabBehaviours(*pkTabs, !bThrown);
        pkTabs->SetWidth(330.0f);
        ExpectTabBehaviours(*pkTabs, true);
        delete pkTabs;
        Settle();
        EXPECT_EQ(tUsed, Vok_GetUsedMemory());
        if (!bReached)
        {
            break;
        }
    }
    EXPECT_GT(uiThrown, 0u) << "no cut reached a behaviour";
}


// ---------------------------------------------------------------------------
// Expanding composite

TEST_F(ControlPartsHeapTest, AnExpandingSectionIsMadeWithItsButtonBodyAndBehaviourOrNotAtAll)
{
    EveryCutOfTheConstruction<CGUIExpandingComposite>(
        [] { return new (std::nothrow) CGUIExpandingComposite(); },
        [](CGUIExpandingComposite& rkSection) {
            ASSERT_NE(nullptr, rkSection.GetExpandButton());
            ASSERT_NE(nullptr, rkSection.GetContainer());
            EXPECT_EQ(2u, rkSection.GetNumberOfChildren());
            EXPECT_EQ(&rkSection, rkSection.GetExpandButton()->GetParent());
            EXPECT_EQ(&rkSection, rkSection.GetContainer()->GetParent());
            EXPECT_NE(nullptr, rkSection.GetExpandButton()->GetLabel());
            EXPECT_NE(nullptr, dynamic_cast<CGUIExpandingCompositeBehaviour*>(
                                   rkSection.GetExpandButton()->GetBehaviour()));
        });
}

// ---------------------------------------------------------------------------
// Message box

TEST_F(ControlPartsHeapTest, AMessageBoxIsMadeWithAllItsPartsOrNotAtAll)
{
    CGUICompositeObject kParent(nullptr, 0.0f, 0.0f, 400.0f, 300.0f, NO_HANDLE);
    struct Case
    {
        const char* pcName;
        std::function<CGUIBaseMessageBox*()> fnMake;
    };
    const Case akCases[] = {
        {"as a dialog makes it", [] { return new (std::nothrow) CGUIBaseMessageBox(); }},
        {"in a parent", [&] {
             return new (std::nothrow) CGUIBaseMessageBox(&kParent, 10.0f, 10.0f, 200.0f, 100.0f, "Saved", false);
         }},
        {"modal", [&] {
             return new (std::nothrow) CGUIBaseMessageBox(&kParent, 10.0f, 10.0f, 200.0f, 100.0f, "Saved", true);
         }},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        EveryCutOfTheConstruction<CGUIBaseMessageBox>(rkCase.fnMake, [](CGUIBaseMessageBox& rkBox) {
            ASSERT_NE(nullptr, rkBox.GetContainer());
            ASSERT_NE(nullptr, rkBox.GetOKButton());
            ASSERT_NE(nullptr, rkBox.GetBackground());
            ASSERT_NE(nullptr, rkBox.GetTextField());
            EXPECT_NE(nullptr, rkBox.GetOKButton()->GetLabel());
            EXPECT_NE(nullptr, rkBox.GetTextField()->GetLabel());
            EXPECT_EQ(rkBox.GetContainer(), rkBox.GetOKButton()->GetParent());
            EXPECT_EQ(rkBox.GetContainer(), rkBox.GetBackground()->GetParent());
            EXPECT_EQ(rkBox.GetContainer(), rkBox.GetTextField()->GetParent());
            if (rkBox.IsModal())
            {
                EXPECT_NE(&rkBox, rkBox.GetContainer());
                EXPECT_EQ(2u, rkBox.GetNumberOfChildren()) << "the dimmed backdrop and the box";
            }
        });
    }
    EXPECT_EQ(0u, kParent.GetNumberOfChildren());
}

// ---------------------------------------------------------------------------
// Video

const GeneralResource_t ceMovie = KBD_LAYOUT_GERMAN;

class VideoPartsHeapTest : public ControlPartsHeapTest
{
protected:
    void SetUp() override
    {
        ControlPartsHeapTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        zvtest::AviBuilder kMovie(8, 4, 40000);
        for (uint8_t i = 0; i < 3; ++i)
        {
            kMovie.Frame(zvtest::SolidJpeg(8, 4, static_cast<uint8_t>(i * 40), 0, 0));
        }
        zvtest::ResourceImageBuilder kBuilder;
        kBuilder.Add("movie.avi", kMovie.Build());
        m_aImage = kBuilder.Build();
        CGUIResourceFileHandler::CreateInstance();
        m_pkFiles = &CGUIComponentManager::GetInstance().GetResourceFileHandler();
        ASSERT_TRUE(m_pkFiles->SetResourceData(m_aImage.data(), static_cast<Vok_UInt>(m_aImage.size())));
        CGUIComponentManager::GetInstance().GetResourceManager().RegisterGeneralResource("movie.avi", ceMovie,
                                                                                         false);
    }

    void TearDown() override
    {
        ControlPartsHeapTest::TearDown();
        CGUIGeneralResourceManager::DeleteInstance();
        delete m_pkFiles;
    }

    // The movie plays: its three frames, an image, and every frame decoded.
    static void ExpectPlaying(CGUIVideo& rkVideo)
    {
        zvtest::LogCapture kLog;
        rkVideo.GotoFrame(1);
        EXPECT_EQ(3u, rkVideo.GetLengthInFrames());
        EXPECT_NE(DUMMY_IMAGE, rkVideo.GetImageID());
        EXPECT_EQ(1u, rkVideo.GetCurrentFrame());
        EXPECT_EQ(0u, kLog.Count("frame abandoned")) << kLog.All();
    }

    // Plays, steps, draws and stops the video.
    void Operate(CGUIVideo& rkVideo)
    {
        rkVideo.Play();
        rkVideo.DoAnimate(1.0f);
        rkVideo.DoDraw();
        rkVideo.Stop();
        m_pkGfx->ClearCalls();
    }

    CGUIResourceFileHandler* m_pkFiles = nullptr;
    std::vector<uint8_t> m_aImage;
};

TEST_F(VideoPartsHeapTest, AVideoIsMadeWithADecoderThatDecodesOrNotAtAll)
{
    EveryCutOfTheConstruction<CGUIVideo>([] { return new (std::nothrow) CGUIVideo(); },
                                         [](CGUIVideo& rkVideo) {
                                             rkVideo.SetMovie(Vok_String("movie.avi"));
                                             ExpectPlaying(rkVideo);
                                         });
}

// A movie set while the heap refuses one of its parts is left out: no image,
// the control draws and plays on without it, and the setter throws; the same
// setter with room loads it whole.
TEST_F(VideoPartsHeapTest, AMovieTheHeapCannotHoldIsLeftOutAndTheSetterThrows)
{
    struct Case
    {
        const char* pcName;
        std::function<void(CGUIVideo&)> fnSet;
    };
    const Vok_String kPath("movie.avi");
    const Case akCases[] = {
        {"by its path", [&kPath](CGUIVideo& rkVideo) { rkVideo.SetMovie(kPath); }},
        {"by its resource ID", [](CGUIVideo& rkVideo) { rkVideo.SetMovie(ceMovie); }},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        {
            CGUIVideo kFirst;
            rkCase.fnSet(kFirst);
            Operate(kFirst);
        }
        unsigned uiThrown = 0;
        for (uint64_t ulCut = 0;; ++ulCut)
        {
            SCOPED_TRACE("allocation " + std::to_string(ulCut) + " refused");
            Settle();
            const size_t tUsed = Vok_GetUsedMemory();
            CGUIVideo* pkVideo = new CGUIVideo();
            pkVideo->SetWidth(80.0f);
            pkVideo->SetHeight(40.0f);
            bool bThrown = false;
            const bool bReached = zvtest::WithAllocationRefused(ulCut, [&] {
                try
                {
                    rkCase.fnSet(*pkVideo);
                }
                catch (const CGUIException&)
                {
                    bThrown = true;
                }
            });
            if (bThrown)
            {
                ++uiThrown;
                EXPECT_EQ(DUMMY_IMAGE, pkVideo->GetImageID());
                Operate(*pkVideo);
                pkVideo->SetMovie(DUMMY_RESOURCE);
                rkCase.fnSet(*pkVideo);
            }
            ExpectPlaying(*pkVideo);
            delete pkVideo;
            Settle();
            EXPECT_EQ(tUsed, Vok_GetUsedMemory());
            if (!bReached)
            {
                break;
            }
        }
        EXPECT_GT(uiThrown, 0u) << "no cut reached a part of the movie";
    }
}

// ---------------------------------------------------------------------------
// An object's link to the data pool

// Counts the values an object tells its value observers.
class ValueCount : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue&, const CGUIObject*, Vok_UInt, Vok_UInt) override { ++m_uiValues; }
    unsigned m_uiValues = 0;
};

// The connector is made on first use: one the heap cannot hold is not there,
// adding a value observer then throws, and binding the object to an entry
// binds nothing; with room both work.
TEST_F(ControlPartsHeapTest, AValueObserverOrABindingWithoutRoomForTheConnectorIsRefused)
{
    struct Case
    {
        const char* pcName;
        std::function<void(CGUIObject&, ValueCount&)> fnLink;
        bool bThrows; // the data pool's Register gives nothing back to tell
    };
    const Case akCases[] = {
        {"a value observer", [](CGUIObject& rkObject, ValueCount& rkCount) { rkObject.AddValueObserver(&rkCount); },
         true},
        {"a data pool binding",
         [](CGUIObject& rkObject, ValueCount&) { CGUIDataPool::Register(static_cast<DataPoolResource_t>(1), &rkObject); },
         false},
    };
    CGUIDataPool::Init();
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIObject kObject;
        ValueCount kCount;
        bool bThrown = false;
        zvtest::WithAllocationRefused(0, [&] {
            try
            {
                rkCase.fnLink(kObject, kCount);
            }
            catch (const CGUIException&)
            {
                bThrown = true;
            }
        });
        EXPECT_FALSE(kObject.DataPoolConnectorExists());
        EXPECT_EQ(rkCase.bThrows, bThrown);
        kObject.SetValue(CGUIValue(1));
        EXPECT_EQ(0u, kCount.m_uiValues);

        rkCase.fnLink(kObject, kCount);
        EXPECT_TRUE(kObject.DataPoolConnectorExists());
        EXPECT_EQ(&kObject, kObject.GetDataPoolConnector()->GetParentObject());
        kObject.SetValue(CGUIValue(1));
        EXPECT_EQ(rkCase.bThrows ? 1u : 0u, kCount.m_uiValues);
    }
    CGUIDataPool::DeInit();
}

// ---------------------------------------------------------------------------
// Behaviours the controls generate

TEST_F(ControlPartsHeapTest, ACloneOfAGeneratedBehaviourThatTheHeapCannotHoldIsNull)
{
    CGUITabItemBehaviour kTab(1);
    CGUIExpandingCompositeBehaviour kSection;
    for (const CGUIBehaviourDecorator* pkBehaviour : {static_cast<CGUIBehaviourDecorator*>(&kTab),
                                                      static_cast<CGUIBehaviourDecorator*>(&kSection)})
    {
        const CGUIBehaviourDecorator* pkClone = pkBehaviour;
        zvtest::WithAllocationRefused(0, [&] { pkClone = pkBehaviour->Clone(); });
        EXPECT_EQ(nullptr, pkClone);
    }
}

} // namespace
