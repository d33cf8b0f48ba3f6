// Calendar and clock: date arithmetic, the month grid, clicks and swipes, the
// clock's needles and its run on the timer, the published texts and the
// records in both stream forms.
#include "ControlFixture.h"
#include "RecordingFont.h"

#include "GUICalendar.h"
#include "GUIClock.h"
#include "GUIException.h"
#include "GUITimer.h"
#include "StringText.h"

using namespace controltest;
using Lines = std::vector<std::string>;

namespace
{

class CalendarClockTest : public ControlTest
{
protected:
    // Advances the test timer and then lets the component manager's timer process, so callbacks
    // due within uiMs run.
    void Run(unsigned int uiMs)
    {
        m_pkTimer->Advance(uiMs);
        CGUIComponentManager::GetInstance().GetTimer().Process();
    }
    // Records each drawn text as "x,y:text" in m_aDrawn, the form the calendar tests compare
    // against.
    RecordingFont m_kFont;
};

// Defaults give a version 4 record for 1 January 2019 with no marker image and first day of the
// week 1, Monday.
struct CalendarRecord
{
    int iVersion = 4;
    uint8_t ubDay = 1;
    uint8_t ubMonth = 1;
    uint32_t uiYear = 2019;
    int iMarker = 0;
    uint8_t ubFirstDay = 1;
};

void WriteCalendar(zvtest::StreamBuilder& rkB, const CalendarRecord& rkR)
{
    rkB.ClassVersion(rkR.iVersion);
    // Writes the calendar at 100, 50 sized 280 x 300 with a headline 30 high. Colours are written
    // as Hex in version 1 and as Color from version 2; ShowWeekDays appears from version 3, and
    // the twelve month and seven day texts from version 4.
    ObjectRecord(rkB, 100, 50, 280, 300);
    rkB.CommentTag("GUICalendar").UByte("Day", rkR.ubDay).UByte("Month", rkR.ubMonth).UInt("Year", rkR.uiYear);
    rkB.Float("DayWidth", 0).Float("DayHeight", 0).Bool("ShowHeadLine", true).Float("HeadlineHeight", 30);
    rkB.Int("HeadLineFont", 0);
    auto Colour = [&](const char* pcTag, uint32_t uiColor) {
        if (rkR.iVersion == 1)
        {
            rkB.Hex(pcTag, uiColor);
        }
        else
        {
            rkB.Color(pcTag, uiColor);
        }
    };
    Colour("HeadLineColor", 0xFF111111u);
    rkB.Int("BackgroundImage", 0);
    NinePatch(rkB, 0, 0, 0, 0);
    rkB.Int("MarkerImage", rkR.iMarker);
    NinePatch(rkB, 2, 2, 2, 2);
    rkB.Int("Font", 0);
    Colour("FontColor", 0xFF222222u);
    rkB.Int("InactiveFont", 0);
    Colour("InactiveColor", 0xFF333333u);
    if (rkR.iVersion >= 3)
    {
        rkB.Bool("ShowWeekDays", true);
    }
    rkB.UByte("FirstDayOfWeek", rkR.ubFirstDay).Bool("FillEmptySpaces", true).Bool("TouchControl", true);
    if (rkR.iVersion >= 4)
    {
        rkB.CommentTag("MonthTexts");
        for (int i = 0; i < 12; ++i)
        {
            // Texts are given with TextID -1 and literal strings M1 to M12, so a version 4
            // calendar names January "M1".
            rkB.Int("TextID", -1).String("Text", "M" + std::to_string(i + 1));
        }
        rkB.CommentTag("/MonthTexts").CommentTag("DayTexts");
        // Day texts start with Sunday, matching weekday 0 in CalcWeekdayFromDate.
        const char* apcDays[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
        for (int i = 0; i < 7; ++i)
        {
            rkB.Int("TextID", -1).String("Text", apcDays[i]);
        }
        rkB.CommentTag("/DayTexts");
    }
    rkB.CommentTag("/GUICalendar");
}

TEST(CalendarArithmetic, LeapYearsMonthLengthsAndWeekdays)
{
    struct Case
    {
        uint8_t ubMonth;
        uint32_t uiYear;
        int iDays;
    };
    // February has 29 days in 2000 and 2024 but 28 in 1900 and 2019: years divisible by 100 are
    // leap years only when divisible by 400.
    const Case akCases[] = {{2, 2000, 29}, {2, 1900, 28}, {2, 2024, 29}, {2, 2019, 28}, {4, 2019, 30}, {12, 2019, 31}};
    for (const Case& rkCase : akCases)
    {
        EXPECT_EQ(rkCase.iDays, CGUICalendar::CalculateNumberOfDays(rkCase.ubMonth, rkCase.uiYear))
            << int(rkCase.ubMonth) << "/" << rkCase.uiYear;
    }
    EXPECT_EQ(31, CGUICalendar::CalculateNumberOfDays(0, 2019)) << "a month of 0 counts as January";
    // Weekdays count from 0 for Sunday: 1 January 2000 was a Saturday, 6, and 1 March 2020 a
    // Sunday, 0.
    EXPECT_EQ(6, CGUICalendar::CalcWeekdayFromDate(1, 1, 2000));
    EXPECT_EQ(2, CGUICalendar::CalcWeekdayFromDate(1, 1, 2019));
    EXPECT_EQ(4, CGUICalendar::CalcWeekdayFromDate(29, 2, 2024));
    EXPECT_EQ(0, CGUICalendar::CalcWeekdayFromDate(1, 3, 2020));
}

TEST_F(CalendarClockTest, CalendarDrawsTheMonthGridWithNeighbouringDays)
{
    m_pkGfx->AddImage(static_cast<ImageResource_t>(5), 10, 10);
    CalendarRecord kRecord;
    kRecord.ubDay = 9;
    kRecord.iMarker = 5;
    zvtest::XmlStreamBuilder kXml;
    WriteCalendar(kXml, kRecord);
    CGUICalendar* pkCalendar = new CGUICalendar();
    ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] { pkCalendar->ReadFromStream(); });
    m_pkRoot->AddObject(pkCalendar);
    // 280 / 7 = 40 per column. The grid starts 60 pixels down, leaving 300 - 60 = 240, six rows of
    // 40.
    EXPECT_EQ(40.0f, pkCalendar->GetAdvanceX());
    EXPECT_EQ(40.0f, pkCalendar->GetAdvanceY());
    EXPECT_EQ(1, pkCalendar->GetStartCell()) << "Tuesday with Monday first";

    m_kFont.m_aDrawn.clear();
    // The 9th is cell 1 + 8 = 9, row 1 column 2, so its marker spans 100 + 2 x 40 = 180 to 220 and
    // 50 + 60 + 40 = 150 to 190.
    const Lines kCalls = Draw(*pkCalendar);
    const Lines& kTexts = m_kFont.m_aDrawn;
    // Headline, seven weekday names, one leading December day, the 31 January days and three
    // February days: 43 texts.
    ASSERT_EQ(1u + 7u + 1u + 31u + 3u, kTexts.size());
    EXPECT_EQ("205,55:M1 2019", kTexts[0]);
    EXPECT_EQ("110,85:Mo", kTexts[1]);
    EXPECT_EQ("350,85:Su", kTexts[7]);
    EXPECT_EQ("110,120:31", kTexts[8]) << "December's last day fills column 0";
    EXPECT_EQ("155,120:1", kTexts[9]);
    EXPECT_EQ("115,160:7", kTexts[15]) << "Monday the 7th starts the second row";
    EXPECT_EQ("230,280:31", kTexts[39]) << "Thursday";
    EXPECT_EQ("275,280:1", kTexts[40]) << "February fills the rest of the last row";
    EXPECT_EQ("355,280:3", kTexts[42]);
    // The marker lies under the selected day (Wednesday the 9th: column 2 of
    // row 1), and the three colours follow the record.
    EXPECT_EQ((Lines{"NinePatch 5 180 150 220 190 2 2 2 2 255"}), Only(kCalls, "NinePatch"));
    EXPECT_EQ((Lines{"Color FF111111", "Color FF111111", "Color FF333333", "Color FF222222", "Color FF333333"}),
              Only(kCalls, "Color"));
}

TEST_F(CalendarClockTest, AMonthEndingAtARowsEndIsFollowedByAWholeRow)
{
    // March 2019 ends on a Sunday: with Monday first, seven April days follow.
    CGUICalendar* pkCalendar = new CGUICalendar();
    pkCalendar->SetWidth(280);
    pkCalendar->SetHeight(300);
    m_pkRoot->AddObject(pkCalendar);
    pkCalendar->SetDate(1, 3, 2019);
    m_kFont.m_aDrawn.clear();
    Draw(*pkCalendar);
    const Lines& kTexts = m_kFont.m_aDrawn;
    // 1 March 2019 is a Friday, cell 4 with Monday first, so four February days lead. The 31 days
    // fill cells 4 to 34, exactly five rows, and a sixth row of April's 1st to 7th follows: 1 + 7
    // + 4 + 31 + 7 = 50 texts.
    ASSERT_EQ(1u + 7u + 4u + 31u + 7u, kTexts.size());
    // April's 1st is text 1 + 7 + 4 + 31 = 43 and its 7th is text 49, the first and last columns
    // of the last row.
    EXPECT_EQ("15,270:1", kTexts[43]);
    EXPECT_EQ("255,270:7", kTexts[49]);
}

TEST_F(CalendarClockTest, MonthAndYearNavigationKeepsAValidDay)
{
    CGUICalendar kCalendar;
    struct Step
    {
        std::function<void()> fnDo;
        int iDay;
        int iMonth;
        int iYear;
    };
    kCalendar.SetDate(31, 1, 2020);
    // Moving by a month or year keeps the day when it fits and otherwise takes the last day of the
    // new month, as 31 January to 29 February 2020. SetDate turns month 0 into 1, and the
    // out-of-range 40, 13, 5000 into 1, 1, 3000.
    const Step akSteps[] = {
        {[&] { kCalendar.NextMonth(); }, 29, 2, 2020},
        {[&] { kCalendar.NextYear(); }, 28, 2, 2021},
        {[&] { kCalendar.PreviousYear(); }, 28, 2, 2020},
        {[&] { kCalendar.SetDate(31, 12, 1999); }, 31, 12, 1999},
        {[&] { kCalendar.NextMonth(); }, 31, 1, 2000},
        {[&] { kCalendar.PreviousMonth(); }, 31, 12, 1999},
        {[&] { kCalendar.SetDate(15, 0, 1900); }, 15, 1, 1900},
        {[&] { kCalendar.SetDate(40, 13, 5000); }, 1, 1, 3000},
    };
    for (const Step& rkStep : akSteps)
    {
        rkStep.fnDo();
        EXPECT_EQ(rkStep.iDay, kCalendar.GetDay());
        EXPECT_EQ(rkStep.iMonth, kCalendar.GetMonth());
        EXPECT_EQ(rkStep.iYear, static_cast<int>(kCalendar.GetYear()));
    }
}

TEST_F(CalendarClockTest, ClicksSelectDaysAndSwipesChangeMonthOrYear)
{
    CGUICalendar* pkCalendar = new CGUICalendar();
    pkCalendar->SetRelXPos(100);
    pkCalendar->SetRelYPos(50);
    pkCalendar->SetWidth(280);
    pkCalendar->SetHeight(300);
    m_pkRoot->AddObject(pkCalendar);
    Settle();
    NoteObserver kDates;
    pkCalendar->AddValueObserver(&kDates);
    // January 2019: day 1 in cell 1. The grid starts 60 pixels down.
    EXPECT_TRUE(pkCalendar->DoClick(100 + 40 * 3 + 5, 50 + 60 + 40 + 5));
    EXPECT_EQ(10, pkCalendar->GetDay());
    EXPECT_EQ("2019-01-10", zvtest::Utf8(kDates.LastValue().ToString()));
    EXPECT_FALSE(pkCalendar->DoClick(105, 115)) << "the leading cell of December";
    // x 300 and grid y 165 give column 5, row 4, cell 33; day 33 lies past the 31st, so the click
    // is refused.
    EXPECT_FALSE(pkCalendar->DoClick(100 + 40 * 5, 50 + 60 + 40 * 4 + 5)) << "after the 31st";
    EXPECT_EQ(10, pkCalendar->GetDay());

    const int iThreshold = Handler().GetDragThreshold();
    struct Swipe
    {
        float vDX;
        float vDY;
        int iMonth;
        int iYear;
    };
    // The larger of the two movements picks the change: left by 100 goes a year forward, right a
    // year back, up a month forward and down a month back. A movement under the drag threshold on
    // both axes changes nothing, though every call still returns true.
    const Swipe akSwipes[] = {
        {-100, 10, 1, 2020},
        {100, -20, 1, 2019},
        {5, -100, 2, 2019},
        {0, 100, 1, 2019},
        {static_cast<float>(iThreshold - 1), static_cast<float>(1 - iThreshold), 1, 2019},
    };
    for (const Swipe& rkSwipe : akSwipes)
    {
        EXPECT_TRUE(pkCalendar->DoButtonDown(200, 200));
        EXPECT_TRUE(pkCalendar->DoDrag(rkSwipe.vDX, rkSwipe.vDY, 200 + rkSwipe.vDX, 200 + rkSwipe.vDY));
        EXPECT_TRUE(pkCalendar->DoDragEnd(200 + rkSwipe.vDX, 200 + rkSwipe.vDY));
        EXPECT_EQ(rkSwipe.iMonth, pkCalendar->GetMonth()) << rkSwipe.vDX << " " << rkSwipe.vDY;
        EXPECT_EQ(rkSwipe.iYear, static_cast<int>(pkCalendar->GetYear())) << rkSwipe.vDX << " " << rkSwipe.vDY;
    }
    // SetDate publishes too, as year-month-day with two-digit month and day.
    pkCalendar->SetDate(5, 3, 2021);
    EXPECT_EQ("2021-03-05", zvtest::Utf8(kDates.LastValue().ToString()));
    pkCalendar->RemoveValueObserver(&kDates);
}

TEST_F(CalendarClockTest, CalendarRecordsOfEveryVersionAreReadAndCorrected)
{
    struct Case
    {
        int iVersion;
        uint8_t ubDay;
        uint8_t ubMonth;
        uint32_t uiYear;
        int iDay;
        int iMonth;
        int iYear;
        const char* pcMonthText;
    };
    // A version 4 record with 31 February 2024 is read as the 29th, and 45, 0, 4000 becomes 1, 1,
    // 3000. Version 3 turns month 13 into 1 and, lacking its own month texts, names it "January",
    // as version 1 names April.
    const Case akCases[] = {
        {4, 31, 2, 2024, 29, 2, 2024, "M2"},
        {4, 45, 0, 4000, 1, 1, 3000, "M1"},
        {3, 12, 13, 1999, 12, 1, 1999, "January"},
        {1, 30, 4, 2019, 30, 4, 2019, "April"},
    };
    for (const Case& rkCase : akCases)
    {
        CalendarRecord kRecord;
        kRecord.iVersion = rkCase.iVersion;
        kRecord.ubDay = rkCase.ubDay;
        kRecord.ubMonth = rkCase.ubMonth;
        kRecord.uiYear = rkCase.uiYear;
        // First day 8 is read as 8 mod 7 = 1.
        kRecord.ubFirstDay = 8;
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteCalendar(rkB, kRecord); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUICalendar kCalendar;
                         fnRead([&kCalendar] { kCalendar.ReadFromStream(); });
                         EXPECT_EQ(rkCase.iDay, kCalendar.GetDay()) << rkCase.iVersion;
                         EXPECT_EQ(rkCase.iMonth, kCalendar.GetMonth()) << rkCase.iVersion;
                         EXPECT_EQ(rkCase.iYear, static_cast<int>(kCalendar.GetYear())) << rkCase.iVersion;
                         EXPECT_EQ(1, kCalendar.GetFirstDayOfWeek()) << "taken modulo 7";
                         EXPECT_EQ(rkCase.pcMonthText, zvtest::Utf8(kCalendar.GetMonthText(kCalendar.GetMonth())));
                         EXPECT_EQ(0xFF222222u, kCalendar.GetFontColor()) << rkCase.iVersion;
                     });
    }

    // A record cut short, or of an unknown version, throws and leaves no
    // request behind.
    zvtest::BinaryStreamBuilder kBin;
    WriteCalendar(kBin, CalendarRecord());
    std::vector<uint8_t> aBytes = kBin.Bytes();
    // Dropping the last 20 bytes cuts the binary record short, so the read cannot finish it.
    aBytes.resize(aBytes.size() - 20);
    CGUICalendar kCalendar;
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderBinary>(aBytes, [&] { kCalendar.ReadFromStream(); }));
    zvtest::XmlStreamBuilder kXml;
    CalendarRecord kFuture;
    kFuture.iVersion = 5;
    WriteCalendar(kXml, kFuture);
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderXML>(kXml.Bytes(), [&] { kCalendar.ReadFromStream(); }));
}

TEST_F(CalendarClockTest, ClockAnglesAndPublishedTime)
{
    CGUIClock kClock;
    kClock.SetTime(3, 30, 0);
    kClock.RecalculateAngles();
    // The hour angle is 30 degrees per hour plus 0.5 per minute: 3 x 30 + 30 x 0.5 = 105. The
    // minute angle is 30 x 6 = 180. RecalculateAngles is called before they are read.
    EXPECT_EQ(105.0f, kClock.GetHourAngle());
    EXPECT_EQ(180.0f, kClock.GetMinuteAngle());

    NoteObserver kTimes;
    kClock.AddValueObserver(&kTimes);
    struct Case
    {
        unsigned int uiValue;
        int iHour;
        int iMinute;
        int iSecond;
        const char* pcText;
    };
    // A value is seconds since midnight: 3725 = 3600 + 120 + 5, and 90000 is past 86400 and wraps
    // to 3600, 01:00:00.
    const Case akCases[] = {{3725, 1, 2, 5, "01:02:05"}, {90000, 1, 0, 0, "01:00:00"}, {86399, 23, 59, 59, "23:59:59"}};
    for (const Case& rkCase : akCases)
    {
        EXPECT_TRUE(kClock.SetValue(CGUIValue(rkCase.uiValue)));
        EXPECT_EQ(rkCase.iHour, kClock.GetHour());
        EXPECT_EQ(rkCase.iMinute, kClock.GetMinute());
        EXPECT_EQ(rkCase.iSecond, kClock.GetSecond());
        EXPECT_EQ(rkCase.pcText, zvtest::Utf8(kTimes.LastValue().ToString()));
    }
    kClock.RemoveValueObserver(&kTimes);
}

TEST_F(CalendarClockTest, ClockNeedlesAreLinesFromTheCentreWithShadows)
{
    CGUIClock* pkClock = new CGUIClock();
    pkClock->SetRelXPos(100);
    pkClock->SetRelYPos(50);
    pkClock->SetWidth(200);
    pkClock->SetHeight(200);
    m_pkRoot->AddObject(pkClock);
    // The clock's centre is 200, 150. At 3:00:45 the hour needle points right 50 pixels to 250,
    // 150. The minute needle, 140 long at 4.5 degrees, ends at 200 + 140 sin 4.5 = 210.984 and 150
    // - 140 cos 4.5 = 10.43. The second needle at 270 degrees ends 140 to the left, at 60.
    pkClock->SetTime(3, 0, 45);
    // 45 seconds turn the minute needle by 4.5 degrees but leave the hour
    // needle.
    EXPECT_EQ((Lines{"Color FFFF0000", "Line 200 150 250 150", "Color FFFF0000", "Line 200 150 210.984 10.4316",
                     "Color FFFF0000", "Line 200 150 60 150"}),
              Draw(*pkClock));
    pkClock->SetSecond(0);
    pkClock->SetShowShadows(true);
    pkClock->SetShowSecondHandle(false);
    // With shadows, each needle is preceded by its shadow in black, drawn lower: the hour shadow
    // by 6 pixels and the minute shadow by 3. Without the second needle, two needles remain.
    EXPECT_EQ((Lines{"Color FF000000", "Line 200 156 250 156", "Color FFFF0000", "Line 200 150 250 150",
                     "Color FF000000", "Line 200 153 200 13", "Color FFFF0000", "Line 200 150 200 10"}),
              Draw(*pkClock));

    // Needle images are centred in the clock; the background is stretched.
    m_pkGfx->AddImage(static_cast<ImageResource_t>(1), 200, 200);
    m_pkGfx->AddImage(static_cast<ImageResource_t>(2), 10, 60);
    pkClock->SetImages(static_cast<ImageResource_t>(1), static_cast<ImageResource_t>(2), DUMMY_IMAGE, DUMMY_IMAGE);
    const Lines kBlits = Only(Draw(*pkClock), "Blit");
    // The 200 x 200 background fills the clock at 100, 50; the 10 x 60 hour image is centred, at
    // 100 + 95 = 195 and 50 + 70 = 120.
    EXPECT_EQ((Lines{"Blit 1 0 0 200 200 100 50 200 200 255", "Blit 2 0 0 10 60 195 120 10 60 255"}), kBlits);
}

void WriteClock(zvtest::StreamBuilder& rkB, int iVersion, uint8_t ubHours, bool bAutoStart)
{
    rkB.ClassVersion(iVersion);
    ObjectRecord(rkB, 0, 0, 100, 100);
    // The start time is the given hours, 75 minutes and 58 seconds; the test below shows the
    // minutes read back as 15.
    rkB.CommentTag("GUIClock").UByte("StartHours", ubHours).UByte("StartMinutes", 75).UByte("StartSeconds", 58);
    auto Colour = [&](const char* pcTag, uint32_t uiColor) {
        if (iVersion == 1)
        {
            rkB.Hex(pcTag, uiColor);
        }
        else
        {
            rkB.Color(pcTag, uiColor);
        }
    };
    rkB.Int("ImageIDBackground", 0).Int("ImageIDHourHandle", 0);
    Colour("HourNeedleColor", 0xFF0000FFu);
    rkB.Float("HourNeedleLength", 20).Float("HourNeedleWidth", 4).Int("ImageIDMinuteHandle", 0);
    Colour("MinuteNeedleColor", 0xFF00FF00u);
    rkB.Float("MinuteNeedleLength", 30).Float("MinuteNeedleWidth", 2).Int("ImageIDSecondHandle", 0);
    Colour("SecondNeedleColor", 0xFFFF0000u);
    rkB.Float("SecondNeedleLength", 40).Float("SecondNeedleWidth", 1).Bool("ShowSecondHandle", true);
    rkB.Bool("Shadows", false);
    Colour("ShadowColor", 0xFF000000u);
    rkB.Bool("AutoStart", bAutoStart).CommentTag("/GUIClock");
}

TEST_F(CalendarClockTest, ARunningClockAdvancesByTheWholeSecondsOfEachStep)
{
    for (int iVersion : {1, 2})
    {
        ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteClock(rkB, iVersion, 25, true); },
                     [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                         CGUIClock kClock;
                         fnRead([&kClock] { kClock.ReadFromStream(); });
                         // 25:75:58 is taken as 1:15:58.
                         EXPECT_EQ(3600u + 15u * 60u + 58u, kClock.GetTimeInSeconds()) << iVersion;
                         EXPECT_EQ(0xFF00FF00u, kClock.GetColorValue(CGUIClock::INDEX_COLOR_MINUTE)) << iVersion;
                         EXPECT_TRUE(kClock.IsAnimating());
                         // One second passes per 1000 ms, counted only in whole periods. After the
                         // 1500 ms step the leftover 500 ms is not kept, since the next 900 ms
                         // would otherwise have made 1400 and ticked once more.
                         Run(1000);
                         EXPECT_EQ(15, kClock.GetMinute());
                         EXPECT_EQ(59, kClock.GetSecond());
                         Run(1500);
                         EXPECT_EQ(16, kClock.GetMinute()) << "1.5 periods: one second";
                         EXPECT_EQ(0, kClock.GetSecond());
                         Run(900);
                         EXPECT_EQ(0, kClock.GetSecond()) << "below one period: unchanged";
                         Run(3000);
                         // 3000 ms is three whole periods, 16:00 to 16:03.
                         EXPECT_EQ(3, kClock.GetSecond());
                     });
    }
    ForBothForms([&](zvtest::StreamBuilder& rkB) { WriteClock(rkB, 2, 23, false); },
                 [&](const std::function<void(const std::function<void()>&)>& fnRead) {
                     CGUIClock kClock;
                     fnRead([&kClock] { kClock.ReadFromStream(); });
                     // With AutoStart false the clock does not animate, and 5000 ms leave the
                     // seconds at the 58 read from the record.
                     EXPECT_FALSE(kClock.IsAnimating());
                     Run(5000);
                     EXPECT_EQ(58, kClock.GetSecond());
                 });

    // The last second of the day runs into midnight.
    CGUIClock kClock;
    // 86399 is 23:59:59; one step turns it into 0.
    kClock.SetTimeInSeconds(86399);
    kClock.DoAnimate(1.0f);
    EXPECT_EQ(0u, kClock.GetTimeInSeconds());

    zvtest::BinaryStreamBuilder kBin;
    WriteClock(kBin, 3, 1, false);
    // Reading the unknown version 3 throws, and the clock is not animating after the failed read.
    EXPECT_ANY_THROW(ReadWith<CGUIStreamReaderBinary>(kBin.Bytes(), [&] { kClock.ReadFromStream(); }));
    EXPECT_FALSE(kClock.IsAnimating());
}

TEST_F(CalendarClockTest, TheStandardFactoryMakesBoth)
{
    // Makes the standard factory's non-public CreateControl callable from the test; each created
    // control is owned by a unique_ptr.
    struct OpenFactory : public CGUIStandardFactory
    {
        using CGUIStandardFactory::CreateControl;
    } kFactory;
    std::unique_ptr<CGUIObject> pkCalendar(kFactory.CreateControl(GUI_CALENDAR));
    EXPECT_NE(nullptr, dynamic_cast<CGUICalendar*>(pkCalendar.get()));
    std::unique_ptr<CGUIObject> pkClock(kFactory.CreateControl(GUI_CLOCK));
    EXPECT_NE(nullptr, dynamic_cast<CGUIClock*>(pkClock.get()));
}

} // namespace
