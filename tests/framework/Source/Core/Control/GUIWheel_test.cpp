// The wheel: range entries, dragging and flicking on the manual clock, taps,
// animated selection across the wrap, bounded ends and the record.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "DataPoolConnector.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUITimer.h"
#include "GUIWheel.h"
#include "WholeRecordLoader.h"
#include "StringText.h"
#include "VirtualSlot.h"

namespace
{

using controltest::FixedFont;
using controltest::NoteObserver;
using zvtest::Utf8;
typedef std::vector<std::string> Strings;

class WheelTest : public controltest::ControlTest
{
protected:
    // A horizontal wheel 500 x 20 at (100, 100) with entries 100 wide.
    CGUIWheel* MakeWheel()
    {
        CGUIWheel* pkWheel = new CGUIWheel();
        m_pkRoot->AddObject(pkWheel);
        pkWheel->SetRelXPos(100.0f);
        pkWheel->SetRelYPos(100.0f);
        pkWheel->SetWidth(500.0f);
        pkWheel->SetHeight(20.0f);
        Settle();
        return pkWheel;
    }
    static Strings Entries(const CGUIWheel& rkWheel)
    {
        Strings aOut;
        for (unsigned int i = 0; i < rkWheel.GetNumberOfEntries(); ++i)
        {
            aOut.push_back(Utf8(rkWheel.GetNode(i)->m_sNodeText));
        }
        return aOut;
    }
    // Lets the scrolling animation run to its end on the clock.
    void RunAnimation(CGUIWheel& rkWheel)
    {
        for (int i = 0; i < 40; ++i)
        {
            m_pkTimer->Advance(50);
            rkWheel.DoAnimate();
        }
    }
};

TEST_F(WheelTest, RangeEntriesRunFromTheGreatestDown)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->AdaptWheel();
    EXPECT_EQ(Strings({"10", "8", "6", "4", "2", "0", "-2", "-4", "-6", "-8", "-10"}), Entries(*pkWheel));
    EXPECT_EQ("0", Utf8(pkWheel->GetCurrentValue()));
    EXPECT_EQ(5u, pkWheel->GetCurrentIndex());

    struct Case
    {
        int iMin, iMax, iStep, iDigits;
        const char* pcFill;
        Strings aExpected;
    };
    const Case akCases[] = {
        {5, 3, 1, 0, "", {"3"}},
        {0, 4, 0, 0, "", {"Empty Range"}},
        {7, 8, 1, 3, "000", {"<008>", "<007>"}},
        // Texts that are no numbers come first.
        {99, 101, 2, 3, "000", {"<099>", "101"}},
        {0, 3, -1, 0, "", {"3", "2", "1", "0"}},
    };
    for (const Case& rkCase : akCases)
    {
        pkWheel->SetMinValue(rkCase.iMin);
        pkWheel->SetMaxValue(rkCase.iMax);
        pkWheel->SetStepSize(rkCase.iStep);
        pkWheel->SetMinDigitNumber(rkCase.iDigits);
        pkWheel->SetFillupString(rkCase.pcFill);
        pkWheel->SetPrefixString("<");
        pkWheel->SetPostfixString(">");
        pkWheel->AdaptWheel();
        EXPECT_EQ(rkCase.aExpected, Entries(*pkWheel)) << rkCase.iMin << ".." << rkCase.iMax;
    }
}

// A range holds every one of its values, however long, and the focussed value
// is selected and reported.
TEST_F(WheelTest, ALongRangeHoldsEveryValueFromTheGreatestDown)
{
    CGUIWheel* pkWheel = MakeWheel();
    NoteObserver kObserver;
    pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);
    struct Case
    {
        int iMin, iMax, iStep;
        const char* pcFocussed;
        size_t uiCount;
        const char* pcFront;
        const char* pcBack;
    };
    const Case akCases[] = {
        {-1500, 0, 1, "0", 1501, "0", "-1500"},
        {0, 1500, -1, "1500", 1501, "1500", "0"},
        {-2147483647 - 1, 2147483647, 4194304, "-2147483648", 1024, "2143289344", "-2147483648"},
    };
    for (const Case& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.iMin);
        m_kLog.Clear();
        pkWheel->SetMinValue(rkCase.iMin);
        pkWheel->SetMaxValue(rkCase.iMax);
        pkWheel->SetStepSize(rkCase.iStep);
        pkWheel->SetFocussedValue(rkCase.pcFocussed);
        pkWheel->AdaptWheel();
        EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();
        const Strings aEntries = Entries(*pkWheel);
        ASSERT_EQ(rkCase.uiCount, aEntries.size());
        EXPECT_EQ(rkCase.pcFront, aEntries.front());
        EXPECT_EQ(rkCase.pcBack, aEntries.back());
        for (size_t i = 1; i < aEntries.size(); ++i)
        {
            ASSERT_GT(std::stoll(aEntries[i - 1]), std::stoll(aEntries[i])) << "at " << i;
        }
        EXPECT_EQ(rkCase.pcFocussed, Utf8(pkWheel->GetCurrentValue()));
        EXPECT_EQ(rkCase.pcFocussed, Utf8(kObserver.LastValue().ToString()));
    }
    pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

// A range whose entries could never fit the board's heap is refused before
// anything is built, also where new takes the host's memory: an ERROR, the
// "Empty Range" entry, and no time spent on millions of entries.
TEST_F(WheelTest, ARangeBeyondTheHeapIsAnErrorAndNoShorterWheel)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetMinValue(-2147483647 - 1);
    pkWheel->SetMaxValue(2147483647);
    pkWheel->SetStepSize(1);
    m_kLog.Clear();
    pkWheel->AdaptWheel();
    EXPECT_EQ(1u, m_kLog.Count("ERROR: CGUIWheel::CreateNodesFromRange: Not enough memory for the range from "
                               "-2147483648 to 2147483647 in steps of 1.\n"))
        << m_kLog.All();
    EXPECT_EQ(Strings({"Empty Range"}), Entries(*pkWheel));

    // A smaller range builds again afterwards.
    pkWheel->SetMinValue(-1);
    pkWheel->SetMaxValue(1);
    pkWheel->AdaptWheel();
    EXPECT_EQ(Strings({"1", "0", "-1"}), Entries(*pkWheel));
}

TEST_F(WheelTest, FlickSpeedComesFromPressToReleaseAndIsZeroWhenItCannotBeMeasured)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->AdaptWheel();

    // Press and release in the same millisecond: no speed, no division by
    // zero; the wheel snaps back onto the entry it stands on.
    pkWheel->DoButtonDown(300.0f, 110.0f);
    pkWheel->DoDrag(0.0f, 0.0f, 300.0f, 110.0f);
    pkWheel->DoDragEnd(400.0f, 110.0f);
    EXPECT_EQ(5, pkWheel->GetAnimationTargetIndex());
    RunAnimation(*pkWheel);
    EXPECT_EQ(5u, pkWheel->GetCurrentIndex());
    EXPECT_FLOAT_EQ(50.0f, pkWheel->GetCurrentScrollPosForCurrentDirection());

    // A last drag 100 ms or more before the release throws nothing either.
    pkWheel->DoButtonDown(300.0f, 110.0f);
    pkWheel->DoDrag(30.0f, 0.0f, 330.0f, 110.0f);
    m_pkTimer->Advance(100);
    pkWheel->DoDragEnd(330.0f, 110.0f);
    EXPECT_EQ(5, pkWheel->GetAnimationTargetIndex());

    // 60 pixels to the right in 60 ms: 1000 pixels per second, 281.25 pixels of
    // travel from offset 80: the row rests three entries further on.
    pkWheel->DoButtonDown(300.0f, 110.0f);
    m_pkTimer->Advance(50);
    pkWheel->DoDrag(30.0f, 0.0f, 330.0f, 110.0f);
    m_pkTimer->Advance(10);
    pkWheel->DoDragEnd(360.0f, 110.0f);
    EXPECT_EQ(2, pkWheel->GetAnimationTargetIndex());
    RunAnimation(*pkWheel);
    EXPECT_EQ("6", Utf8(pkWheel->GetCurrentValue()));
}

TEST_F(WheelTest, TapsAndValuesAnimateTheShortWayAndReportTheSelection)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->AdaptWheel();
    NoteObserver kObserver;
    pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);

    // Two entry widths right of the middle (350 + 200): two places down.
    pkWheel->DoClick(550.0f, 110.0f);
    RunAnimation(*pkWheel);
    EXPECT_EQ(7u, pkWheel->GetCurrentIndex());
    EXPECT_EQ("-4", Utf8(kObserver.LastValue().ToString()));

    // From the first to the last entry the cyclic row crosses the wrap: on the
    // way only the two ends are ever selected.
    pkWheel->ScrollTo(0u);
    pkWheel->ScrollToAnimated(10u);
    for (int i = 0; i < 40; ++i)
    {
        m_pkTimer->Advance(50);
        pkWheel->DoAnimate();
        const unsigned int uiIndex = pkWheel->GetCurrentIndex();
        EXPECT_TRUE((uiIndex == 0u) || (uiIndex == 10u)) << uiIndex;
    }
    EXPECT_EQ(10u, pkWheel->GetCurrentIndex());

    // A value from the data pool selects, except while the wheel is dragged.
    pkWheel->SetValue(CGUIValue("4"));
    EXPECT_EQ("4", Utf8(pkWheel->GetCurrentValue()));
    Handler().SetDraggedObject(pkWheel);
    pkWheel->SetValue(CGUIValue("8"));
    EXPECT_EQ("4", Utf8(pkWheel->GetCurrentValue()));
    Handler().SetDraggedObject(nullptr);
    pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

// A drag dropped when input comes back on (its release came while input was
// off) ends there: the wheel snaps onto an entry instead of staying between two.
TEST_F(WheelTest, ADragDroppedWhenInputComesBackOnSnapsOntoAnEntry)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->AdaptWheel();
    auto Mouse = [this](EventType_t eType, int iX, int iY) {
        CGUIMouseEvent kEvent(eType, iX, iY, eType != ET_LBUTTONUP, false, 0, 0.0f);
        Handler().HandleEvent(&kEvent);
    };
    Mouse(ET_LBUTTONDOWN, 300, 110);
    Mouse(ET_MOUSEMOVE, 330, 110);
    ASSERT_FLOAT_EQ(80.0f, pkWheel->GetCurrentScrollPosForCurrentDirection());
    Handler().SetDisableEventHandling(true);
    Mouse(ET_LBUTTONUP, 330, 110);
    m_pkTimer->Advance(200);
    Handler().SetDisableEventHandling(false);

    for (int i = 0; i < 40; ++i)
    {
        m_pkTimer->Advance(50);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    EXPECT_EQ(5u, pkWheel->GetCurrentIndex());
    EXPECT_FLOAT_EQ(50.0f, pkWheel->GetCurrentScrollPosForCurrentDirection());
}

TEST_F(WheelTest, BoundedWheelStopsAtItsEndsWithTheBackEasing)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetCyclic(false);
    pkWheel->AdaptWheel();
    pkWheel->ScrollTo(1u);
    // A strong flick towards the smaller indices runs past index 0.
    pkWheel->DoButtonDown(100.0f, 110.0f);
    m_pkTimer->Advance(10);
    pkWheel->DoDrag(0.0f, 0.0f, 100.0f, 110.0f);
    m_pkTimer->Advance(10);
    pkWheel->DoDragEnd(500.0f, 110.0f);
    EXPECT_EQ(0, pkWheel->GetAnimationTargetIndex());
    EXPECT_EQ(750.0f, pkWheel->GetCurrentEasingDuration());
    RunAnimation(*pkWheel);
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());

    // Dragging beyond the end keeps the selection.
    pkWheel->DoButtonDown(100.0f, 110.0f);
    pkWheel->DoDrag(500.0f, 0.0f, 600.0f, 110.0f);
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
}

TEST_F(WheelTest, AddedAndDeletedEntriesKeepTheSelection)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetUseRange(false);
    pkWheel->AdaptWheel();
    EXPECT_EQ(Strings(), Entries(*pkWheel));
    pkWheel->AddEntry("b", false);
    pkWheel->AddEntry("a", false);
    EXPECT_EQ(Strings({"a", "b"}), Entries(*pkWheel));
    EXPECT_EQ("b", Utf8(pkWheel->GetCurrentValue()));
    pkWheel->AddEntry("5", true);
    EXPECT_EQ(Strings({"b", "a", "5"}), Entries(*pkWheel));
    EXPECT_EQ(2, pkWheel->SearchEntry("5"));
    pkWheel->DeleteEntry("b");
    EXPECT_EQ("a", Utf8(pkWheel->GetCurrentValue()));
    pkWheel->DeleteEntry("a");
    pkWheel->DeleteEntry("5");
    EXPECT_EQ(Strings({"Empty Range"}), Entries(*pkWheel));
    EXPECT_EQ("Empty Range", Utf8(pkWheel->GetCurrentValue()));
    EXPECT_EQ(-1, pkWheel->SearchEntry("zz"));
}

// Entries added or deleted around the selected entry keep it selected and
// tell the data pool nothing, sorted or not, and whether the deleted text is
// there or not.
TEST_F(WheelTest, ChangesAroundTheSelectedEntryReportNothing)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetUseRange(false);
    pkWheel->AdaptWheel();
    for (const char* pcText : {"x", "y", "z"})
    {
        pkWheel->AddEntry(pcText, false);
    }
    pkWheel->ScrollTo(Vok_String("y"));
    NoteObserver kObserver;
    pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);
    const struct
    {
        const char* pcName;
        std::function<void()> fnChange;
        Strings aEntries;
        unsigned int uiSelected;
    } akCases[] = {
        {"added unsorted", [=] { pkWheel->AddEntry("w", false); }, {"w", "z", "y", "x"}, 2},
        {"added sorted", [=] { pkWheel->AddEntry("a", true); }, {"z", "y", "x", "w", "a"}, 1},
        {"another deleted", [=] { pkWheel->DeleteEntry("z"); }, {"y", "x", "w", "a"}, 0},
        {"none deleted", [=] { pkWheel->DeleteEntry("none"); }, {"y", "x", "w", "a"}, 0},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        rkCase.fnChange();
        EXPECT_EQ(rkCase.aEntries, Entries(*pkWheel));
        EXPECT_EQ(rkCase.uiSelected, pkWheel->GetCurrentIndex());
        EXPECT_EQ("y", Utf8(pkWheel->GetCurrentValue()));
        EXPECT_EQ(0, kObserver.Count());
    }
    pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

// Deleting the selected entry selects the front entry, not another entry
// with the same text.
TEST_F(WheelTest, DeletingTheSelectedEntrySelectsTheFrontEntry)
{
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetUseRange(false);
    pkWheel->AdaptWheel();
    for (const char* pcText : {"a", "b", "a"})
    {
        pkWheel->AddEntry(pcText, false);
    }
    pkWheel->ScrollTo(0u);
    ASSERT_EQ(Strings({"a", "b", "a"}), Entries(*pkWheel));
    NoteObserver kObserver;
    pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);
    pkWheel->DeleteEntry("a");
    EXPECT_EQ(Strings({"b", "a"}), Entries(*pkWheel));
    EXPECT_EQ(0u, pkWheel->GetCurrentIndex());
    EXPECT_EQ("b", Utf8(pkWheel->GetCurrentValue()));
    EXPECT_EQ(1, kObserver.Count());
    EXPECT_EQ("b", Utf8(kObserver.LastValue().ToString()));
    pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
}

// An entry added with the selected entry's text is the same entry to the data
// pool (entries are equal when their texts are): the selection keeps its text
// and nothing is reported, sorted or not.
TEST_F(WheelTest, AnEntryWithTheSelectedTextReportsNothing)
{
    for (bool bSort : {false, true})
    {
        SCOPED_TRACE(bSort ? "sorted" : "unsorted");
        CGUIWheel* pkWheel = MakeWheel();
        pkWheel->SetUseRange(false);
        pkWheel->AdaptWheel();
        for (const char* pcText : {"a", "b", "c"})
        {
            pkWheel->AddEntry(pcText, false);
        }
        pkWheel->ScrollTo(Vok_String("b"));
        ASSERT_EQ(Strings({"c", "b", "a"}), Entries(*pkWheel));
        NoteObserver kObserver;
        pkWheel->GetDataPoolConnector()->AddObserver(&kObserver);
        pkWheel->AddEntry("b", bSort);
        EXPECT_EQ(bSort ? Strings({"c", "b", "b", "a"}) : Strings({"b", "c", "b", "a"}), Entries(*pkWheel));
        EXPECT_EQ("b", Utf8(pkWheel->GetCurrentValue()));
        EXPECT_EQ(0, kObserver.Count());
        pkWheel->GetDataPoolConnector()->RemoveObserver(&kObserver);
        delete pkWheel;
    }
}

// A wheel that notes which of its own operations the wheel calls.
class NotingWheel : public CGUIWheel
{
public:
    std::set<std::string> m_kCalled;

protected:
    void AdjustSize() override
    {
        m_kCalled.insert("AdjustSize");
        CGUIWheel::AdjustSize();
    }
    void AdjustNodesRelativePositions() override
    {
        m_kCalled.insert("AdjustNodesRelativePositions");
        CGUIWheel::AdjustNodesRelativePositions();
    }
    void AdjustNodesRelativePositionsCyclic() override
    {
        m_kCalled.insert("AdjustNodesRelativePositionsCyclic");
        CGUIWheel::AdjustNodesRelativePositionsCyclic();
    }
    void AdjustCurrentScrollPosAndNode(float vDelta) override
    {
        m_kCalled.insert("AdjustCurrentScrollPosAndNode");
        CGUIWheel::AdjustCurrentScrollPosAndNode(vDelta);
    }
    void SetCurrentNode(unsigned int uiIndex) override
    {
        m_kCalled.insert("SetCurrentNode");
        CGUIWheel::SetCurrentNode(uiIndex);
    }
    void SetCurrentScrollPosForCurrentDirection(float vPos) override
    {
        m_kCalled.insert("SetCurrentScrollPosForCurrentDirection");
        CGUIWheel::SetCurrentScrollPosForCurrentDirection(vPos);
    }
    void StartScrollingAnimation() override
    {
        m_kCalled.insert("StartScrollingAnimation");
        CGUIWheel::StartScrollingAnimation();
    }
    void StopScrollingAnimation() override
    {
        m_kCalled.insert("StopScrollingAnimation");
        CGUIWheel::StopScrollingAnimation();
    }
    void PixelToIndexCycleOffset(float vPixel, int& riIndex, int& riCycle, float& rvOffset) const override
    {
        m_kNoted.insert("PixelToIndexCycleOffset");
        CGUIWheel::PixelToIndexCycleOffset(vPixel, riIndex, riCycle, rvOffset);
    }
    float IndexCycleOffsetToPixel(int iIndex, int iCycle, float vOffset) const override
    {
        m_kNoted.insert("IndexCycleOffsetToPixel");
        return CGUIWheel::IndexCycleOffsetToPixel(iIndex, iCycle, vOffset);
    }

public:
    // The calls so far, and forget them.
    std::set<std::string> Take()
    {
        std::set<std::string> kAll(m_kCalled);
        kAll.insert(m_kNoted.begin(), m_kNoted.end());
        m_kCalled.clear();
        m_kNoted.clear();
        return kAll;
    }

private:
    mutable std::set<std::string> m_kNoted;
};

// Each of the names is among the calls.
void ExpectCalled(const std::set<std::string>& rkCalled, const Strings& aNames)
{
    for (const std::string& rkName : aNames)
    {
        EXPECT_EQ(1u, rkCalled.count(rkName)) << rkName << " was not called";
    }
}

// An application's wheel that overrides the wheel's own operations is the
// one the wheel asks, when it is resized and while it is dragged.
TEST_F(WheelTest, OverridesOfASubclassAreReachedFromResizeAndDrag)
{
    NotingWheel* pkWheel = new NotingWheel();
    m_pkRoot->AddObject(pkWheel);
    pkWheel->AdaptWheel();
    pkWheel->Take();
    pkWheel->SetWidth(500.0f);
    ExpectCalled(pkWheel->Take(),
                 {"AdjustSize", "AdjustNodesRelativePositions", "AdjustNodesRelativePositionsCyclic"});
    pkWheel->DoButtonDown(300.0f, 10.0f);
    ExpectCalled(pkWheel->Take(), {"StopScrollingAnimation"});
    pkWheel->DoDrag(30.0f, 0.0f, 330.0f, 10.0f);
    ExpectCalled(pkWheel->Take(),
                 {"AdjustCurrentScrollPosAndNode", "IndexCycleOffsetToPixel", "PixelToIndexCycleOffset",
                  "SetCurrentNode", "SetCurrentScrollPosForCurrentDirection", "AdjustNodesRelativePositions"});
    pkWheel->DoDragEnd(330.0f, 10.0f);
    ExpectCalled(pkWheel->Take(), {"StartScrollingAnimation"});
}

// The start of a wheel record, class version 7, up to the focussed entry's
// font.
void WheelRecordHead(zvtest::StreamBuilder& rkB, int iImage, int iEntriesFont, int iFocussedFont)
{
    rkB.ClassVersion(7);
    controltest::ObjectRecord(rkB, 10, 20, 300, 40);
    rkB.CommentTag("GUIWheel").Int("BackgroundImageID", iImage);
    rkB.CommentTag("NinePatchBorders").UInt("Top", 1).UInt("Bottom", 2).UInt("Left", 3).UInt("Right", 4);
    rkB.CommentTag("/NinePatchBorders");
    rkB.UInt("Orientation", 1).Int("EasingType", 0).Int("EasingDuration", 300).Bool("AnimatedUpdate", true);
    rkB.Int("EntriesFontID", iEntriesFont).Color("EntriesFontColor", 0xFF112233u);
    rkB.Int("FocussedEntryFontID", iFocussedFont);
}

// A wheel record, class version 7, with the given range.
void WheelRecord(zvtest::StreamBuilder& rkB, int iMin, int iMax, int iStep, int iImage = 0, int iEntriesFont = 0,
                 int iFocussedFont = 0)
{
    WheelRecordHead(rkB, iImage, iEntriesFont, iFocussedFont);
    rkB.Color("FocussedEntryFontColor", 0xFF445566u);
    rkB.Float("EntryWidth", 300).Float("EntryHeight", 0);
    rkB.String("FocussedValue", "3").Bool("Cyclic", false).Bool("UseRange", true);
    rkB.Int("MinValue", iMin).Int("MaxValue", iMax).Int("StepSize", iStep);
    rkB.Int("MinimalNumberOfDigits", 0).String("FillUpString", "").String("PrefixString", "");
    rkB.String("PostfixString", "").Bool("FillUpFromBeginOfText", true).CommentTag("/GUIWheel");
}

TEST_F(WheelTest, RecordReadsInBothFormsAndDraws)
{
    ForBothForms([](zvtest::StreamBuilder& rkB) { WheelRecord(rkB, 1, 5, 1); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIWheel kWheel;
                     fnRead([&] { kWheel.ReadFromStream(); });
                     EXPECT_EQ(CGUICommonEnums::OR_VERTICAL, kWheel.GetDirection());
                     EXPECT_FALSE(kWheel.IsCyclic());
                     EXPECT_EQ(Strings({"5", "4", "3", "2", "1"}), Entries(kWheel));
                     EXPECT_EQ("3", Utf8(kWheel.GetCurrentValue()));
                     EXPECT_EQ(3u, kWheel.GetNinePatch().GetLeft());
                     // An entry height of 0 becomes 1.
                     EXPECT_FLOAT_EQ(0.5f, kWheel.GetCurrentScrollPosForCurrentDirection());
                 });
}

// A font wrapper that notes each font loaded and unloaded.
class FontLoads : public FixedFont
{
public:
    void LoadFont(const FontResource_t& eID) override { m_aLines.push_back("Load " + std::to_string(eID)); }
    void UnloadFont(const FontResource_t& eID) override { m_aLines.push_back("Unload " + std::to_string(eID)); }
    Strings m_aLines;
};

// A record that breaks off after the wheel's image and font IDs, read by a
// fresh wheel or by one that holds the same resources from an earlier read:
// the wheel's end gives back only what it requested, so the image and the
// fonts another control holds stay loaded.
TEST_F(WheelTest, RecordBrokenOffAfterItsResourcesTakesNothingFromOtherHolders)
{
    const ImageResource_t eImage = static_cast<ImageResource_t>(1);
    const FontResource_t eEntries = static_cast<FontResource_t>(1);
    const FontResource_t eFocussed = static_cast<FontResource_t>(2);
    FontLoads kFonts;
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    // Not permanent: the last free unloads them.
    rkResources.RegisterFontResource("font.ttf", eEntries, 12, 0, false);
    rkResources.RegisterFontResource("font.ttf", eFocussed, 12, 0, false);
    for (bool bReadBefore : {false, true})
    {
        SCOPED_TRACE(bReadBefore ? "second read" : "fresh wheel");
        ForBothForms([=](zvtest::StreamBuilder& rkB) { WheelRecordHead(rkB, eImage, eEntries, eFocussed); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         m_kLog.Clear();
                         kFonts.m_aLines.clear();
                         CGUIControlHelper::RequestImage(eImage);
                         rkResources.RequestFontResource(eEntries);
                         rkResources.RequestFontResource(eFocussed);
                         CGUIWheel* pkWheel = new CGUIWheel();
                         if (bReadBefore)
                         {
                             ForBothForms(
                                 [=](zvtest::StreamBuilder& rkB) {
                                     WheelRecord(rkB, 1, 5, 1, eImage, eEntries, eFocussed);
                                 },
                                 [&](const std::function<void(const std::function<void()>&)>& fnFirst) {
                                     fnFirst([&] { pkWheel->ReadFromStream(); });
                                 });
                         }
                         EXPECT_ANY_THROW(fnRead([&] { pkWheel->ReadFromStream(); }));
                         delete pkWheel;
                         EXPECT_EQ(Strings({"Load 1", "Load 2"}), kFonts.m_aLines);
                         // Still held once: a second request does not load it again.
                         CGUIControlHelper::RequestImage(eImage);
                         EXPECT_EQ(1u, m_kLog.Count("No path is set for image ID 1.")) << m_kLog.All();
                         CGUIControlHelper::FreeImage(eImage);
                         CGUIControlHelper::FreeImage(eImage);
                         rkResources.FreeFontResource(eEntries);
                         rkResources.FreeFontResource(eFocussed);
                         EXPECT_EQ(Strings({"Load 1", "Load 2", "Unload 1", "Unload 2"}), kFonts.m_aLines);
                     });
    }
}

// A font another control holds and a wheel is given in code (entries or
// selected entry, before or after a record of the wheel's own fonts) stays
// loaded when the wheel reads again or ends: the wheel gives back only the
// fonts it requested, those of its records.
TEST_F(WheelTest, FontsSetInCodeStayWithTheirOtherHolder)
{
    const FontResource_t eHeld = static_cast<FontResource_t>(1);
    const FontResource_t eRead = static_cast<FontResource_t>(2);
    FontLoads kFonts;
    CGUIResourceManager& rkResources = CGUIComponentManager::GetInstance().GetResourceManager();
    rkResources.RegisterFontResource("font.ttf", eHeld, 12, 0, false);
    rkResources.RegisterFontResource("font.ttf", eRead, 12, 0, false);
    const auto fnReadOwnFonts = [this](CGUIWheel& rkWheel) {
        ForBothForms([](zvtest::StreamBuilder& rkB) { WheelRecord(rkB, 1, 3, 1, 0, 2, 2); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         fnRead([&] { rkWheel.ReadFromStream(); });
                     });
    };
    const struct
    {
        const char* pcName;
        std::function<void(CGUIWheel&)> fnSet;
        bool bReadBefore;
        bool bReadAfter;
        Strings aLines;
    } akCases[] = {
        {"entries", [&](CGUIWheel& rkWheel) { rkWheel.SetEntriesFont(eHeld); }, false, false, {"Load 1", "Unload 1"}},
        {"selected entry", [&](CGUIWheel& rkWheel) { rkWheel.SetFocussedEntryFont(eHeld); }, false, false,
         {"Load 1", "Unload 1"}},
        {"entries after a record", [&](CGUIWheel& rkWheel) { rkWheel.SetEntriesFont(eHeld); }, true, false,
         {"Load 1", "Load 2", "Unload 2", "Unload 1"}},
        {"selected entry, then a record", [&](CGUIWheel& rkWheel) { rkWheel.SetFocussedEntryFont(eHeld); }, false,
         true, {"Load 1", "Load 2", "Unload 2", "Unload 1"}},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        kFonts.m_aLines.clear();
        rkResources.RequestFontResource(eHeld);
        CGUIWheel* pkWheel = MakeWheel();
        if (rkCase.bReadBefore)
        {
            fnReadOwnFonts(*pkWheel);
        }
        rkCase.fnSet(*pkWheel);
        pkWheel->AdaptWheel();
        if (rkCase.bReadAfter)
        {
            fnReadOwnFonts(*pkWheel);
        }
        delete pkWheel;
        rkResources.FreeFontResource(eHeld);
        EXPECT_EQ(rkCase.aLines, kFonts.m_aLines);
    }
}

// The operations the wheel appends to the object's take their slots in this
// order (of those it has: it selects by index and has no iterator operations).
TEST_F(WheelTest, AppendedOperationsTakeTheirSlotsInOrder)
{
    struct Open : CGUIWheel
    {
        using CGUIWheel::AdjustCurrentScrollPosAndNode;
        using CGUIWheel::AdjustNodesRelativePositions;
        using CGUIWheel::AdjustNodesRelativePositionsCyclic;
        using CGUIWheel::AdjustNodesRelativePositionsNotCyclic;
        using CGUIWheel::AdjustSize;
        using CGUIWheel::CreateNodesFromRange;
        using CGUIWheel::GetDefaultNodeSizeCurrentDirection;
        using CGUIWheel::GetNodeIndexInRelPos;
        using CGUIWheel::IndexCycleOffsetToPixel;
        using CGUIWheel::PixelToIndexCycleOffset;
        using CGUIWheel::SetCurrentNode;
        using CGUIWheel::SetCurrentScrollPosForCurrentDirection;
        using CGUIWheel::StartScrollingAnimation;
        using CGUIWheel::StopScrollingAnimation;
    };
    using controltest::VirtualSlot;
    typedef void (CGUIWheel::*ByIndex)(unsigned int);
    typedef void (CGUIWheel::*ByText)(const Vok_String&);
    const controltest::NamedSlots akSlots = {
        {"AdaptWheel", VirtualSlot(&Open::AdaptWheel)},
        {"AddEntry", VirtualSlot(&Open::AddEntry)},
        {"DeleteEntry", VirtualSlot(&Open::DeleteEntry)},
        {"DeleteAllEntries", VirtualSlot(&Open::DeleteAllEntries)},
        {"ScrollTo(unsigned)", VirtualSlot(static_cast<ByIndex>(&Open::ScrollTo))},
        {"ScrollTo(text)", VirtualSlot(static_cast<ByText>(&Open::ScrollTo))},
        {"ScrollToAnimated(unsigned)", VirtualSlot(static_cast<ByIndex>(&Open::ScrollToAnimated))},
        {"ScrollToAnimated(text)", VirtualSlot(static_cast<ByText>(&Open::ScrollToAnimated))},
        {"GetCurrentIndex", VirtualSlot(&Open::GetCurrentIndex)},
        {"GetCurrentValue", VirtualSlot(&Open::GetCurrentValue)},
        {"SearchEntry", VirtualSlot(&Open::SearchEntry)},
        {"DoAnimate", VirtualSlot(&Open::DoAnimate)},
        {"NormalizeEntry", VirtualSlot(&Open::NormalizeEntry)},
        {"OnColorPropertyChange", VirtualSlot(&Open::OnColorPropertyChange)},
        {"CreateNodesFromRange", VirtualSlot(&Open::CreateNodesFromRange)},
        {"AdjustNodesRelativePositions", VirtualSlot(&Open::AdjustNodesRelativePositions)},
        {"AdjustNodesRelativePositionsCyclic", VirtualSlot(&Open::AdjustNodesRelativePositionsCyclic)},
        {"AdjustNodesRelativePositionsNotCyclic", VirtualSlot(&Open::AdjustNodesRelativePositionsNotCyclic)},
        {"AdjustCurrentScrollPosAndNode", VirtualSlot(&Open::AdjustCurrentScrollPosAndNode)},
        {"AdjustSize", VirtualSlot(&Open::AdjustSize)},
        {"GetNodeIndexInRelPos", VirtualSlot(&Open::GetNodeIndexInRelPos)},
        {"SetCurrentNode", VirtualSlot(&Open::SetCurrentNode)},
        {"GetCurrentNode", VirtualSlot(&Open::GetCurrentNode)},
        {"GetCurrentScrollPosForCurrentDirection", VirtualSlot(&Open::GetCurrentScrollPosForCurrentDirection)},
        {"SetCurrentScrollPosForCurrentDirection", VirtualSlot(&Open::SetCurrentScrollPosForCurrentDirection)},
        {"GetDefaultNodeSizeCurrentDirection", VirtualSlot(&Open::GetDefaultNodeSizeCurrentDirection)},
        {"SetDefaultNodeSize", VirtualSlot(&Open::SetDefaultNodeSize)},
        {"StartScrollingAnimation", VirtualSlot(&Open::StartScrollingAnimation)},
        {"StopScrollingAnimation", VirtualSlot(&Open::StopScrollingAnimation)},
        {"PixelToIndexCycleOffset", VirtualSlot(&Open::PixelToIndexCycleOffset)},
        {"IndexCycleOffsetToPixel", VirtualSlot(&Open::IndexCycleOffsetToPixel)},
    };
    EXPECT_EQ("", controltest::SlotOrderProblem(akSlots));
    // All after the object's own.
    EXPECT_LT(VirtualSlot(&CGUIObject::FocusPreviousDown), akSlots.front().second);
}

// A wheel whose range cannot be built fails its read: the load drops it as it
// drops any object it could not read, and says so.
TEST_F(WheelTest, AWheelWhoseRangeCannotBeBuiltIsDroppedByTheLoad)
{
    const auto fnWholeRecord = [](int iMin, int iMax, int iStep) {
        return [=](zvtest::StreamBuilder& rkB) {
            rkB.CommentTag("GUIWheel").Int("ControlClassID", GUI_WHEEL);
            WheelRecord(rkB, iMin, iMax, iStep);
            rkB.CommentTag("/GUIWheel");
        };
    };
    for (CGUIObject* pkObject : controltest::LoadWholeRecordBothForms(fnWholeRecord(-30, 30, 3)))
    {
        CGUIWheel* pkWheel = dynamic_cast<CGUIWheel*>(pkObject);
        ASSERT_NE(nullptr, pkWheel) << m_kLog.All();
        EXPECT_EQ(21u, pkWheel->GetNumberOfEntries());
        delete pkObject;
    }
    EXPECT_EQ(0u, m_kLog.CountLevel("ERROR: ")) << m_kLog.All();

    for (CGUIObject* pkObject : controltest::LoadWholeRecordBothForms(fnWholeRecord(-2000000000, 2000000000, 3)))
    {
        EXPECT_EQ(nullptr, pkObject);
        delete pkObject;
    }
    EXPECT_EQ(2u, m_kLog.Count("ERROR: CGUIWheel::CreateNodesFromRange: Not enough memory for the range from "
                               "-2000000000 to 2000000000 in steps of 3.\n"))
        << m_kLog.All();
    EXPECT_EQ(2u, m_kLog.Count("CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -49.")) << m_kLog.All();
}

} // namespace

// Entry sizes that are no usable size (a damaged record can give them): not
// a number counts as no size and becomes 1 like 0 does; a denormal size makes
// the row's counts and pixel positions overflow. The wheel still shows a
// defined picture and a tap beside the middle still selects an entry.
TEST_F(WheelTest, EntriesWithoutUsableSizeLeaveTheWheelUsable)
{
    FixedFont kFont;
    const struct
    {
        const char* pcName;
        float vWidth;
        Strings aShown;
    } akCases[] = {
        // Entries 1 pixel wide round the middle at 350, each showing an
        // ellipsis centred on its pixel.
        {"not a number", std::numeric_limits<float>::quiet_NaN(), {"Text 337 102 ...", "Text 338 102 ..."}},
        // Entries narrower than any pixel show nothing.
        {"denormal", std::numeric_limits<float>::denorm_min(), {}},
    };
    for (const auto& rkCase : akCases)
    {
        SCOPED_TRACE(rkCase.pcName);
        CGUIWheel* pkWheel = MakeWheel();
        pkWheel->SetUseRange(false);
        pkWheel->SetDefaultNodeSize(rkCase.vWidth, 20.0f);
        pkWheel->AdaptWheel();
        pkWheel->AddEntry("one", false);
        pkWheel->AddEntry("two", false);
        kFont.m_aDrawn.clear();
        m_pkGfx->SetInvalidatedRect(0.0f, 0.0f, 800.0f, 480.0f);
        Draw(*pkWheel);
        EXPECT_EQ(rkCase.aShown, Strings(kFont.m_aDrawn));

        pkWheel->DoClick(150.0f, 110.0f);
        RunAnimation(*pkWheel);
        EXPECT_LT(pkWheel->GetCurrentIndex(), 2u);
        EXPECT_FALSE(pkWheel->GetCurrentValue().IsEmpty());
        delete pkWheel;
    }
}

// Colours bound to global properties follow the property's value.
TEST_F(WheelTest, EntryColoursBoundToPropertiesFollowThem)
{
    FixedFont kFont;
    CGUIWheel* pkWheel = MakeWheel();
    pkWheel->SetEntriesColor(GUI_PROP_DEFAULT_COLOR);
    pkWheel->SetFocussedEntryColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR);
    pkWheel->AdaptWheel();
    ASSERT_EQ(11u, pkWheel->GetNodes().GetQuantity());
    EXPECT_EQ("10", Utf8(pkWheel->GetNodes()[0]->m_sNodeText));
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(0xFF445566u));
    Properties().SetGlobalProperty(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR, CGUIValue(0xFF778899u));
    const Strings aColours = Only(Draw(*pkWheel), "Color");
    ASSERT_EQ(11u, aColours.size());
    for (unsigned int i = 0; i < aColours.size(); ++i)
    {
        EXPECT_EQ((i == pkWheel->GetCurrentIndex()) ? "Color FF778899" : "Color FF445566", aColours[i]) << i;
    }
}
