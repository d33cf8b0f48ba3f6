/*
 * A month-view calendar control. It holds a selected day, month and year, and UpdateValues derives
 * from them the weekday of the 1st, the month length and the cell sizes. DoDraw draws an optional
 * month-and-year headline and a row of weekday names, then the days in a seven-column grid with a
 * marker image under the selected day, optionally padding the first and last rows with the
 * neighbouring months' days in an inactive font. A click selects the day under the pointer; with
 * touch control, a horizontal swipe changes the year and a vertical one the month. Month and day
 * names are plain strings unless bound to text IDs, in which case the control observes the
 * localisation handler and reloads them on notification. Each method that moves the date or the
 * size ends in UpdateValues, whose cached values drawing and hit-testing rely on.
 */
#include "GUICalendar.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIControlClassID.h"
#include "GUIControlHelper.h"
#include "GUIEventHandler.h"
#include "GUILocalisationHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIValue.h"
#include "GfxWrap.h"

namespace
{
// The default day names start on Sunday, matching the 0 that CalcWeekdayFromDate returns for
// Sunday.
const char* const acpcMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
const char* const acpcDayNames[7] = {"S", "M", "T", "W", "T", "F", "S"};
// Days per month in a non-leap year; February's 29 comes from CalculateNumberOfDays.
const Vok_UByte aubDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

CGUIResourceManager& Resources()
{
    return CGUIComponentManager::GetInstance().GetResourceManager();
}

Vok_String TwoDigits(unsigned uiValue)
{
    // 7 becomes "07" and 12 stays "12", for the year-month-day string in UpdateValues.
    const Vok_String kDigits(uiValue);
    return (uiValue < 10) ? (Vok_String("0") + kDigits) : kDigits;
}
} // namespace

// Defaults: 1 January 2019, weeks starting on day 1 (Monday, with Sunday as 0), and day sizes of
// 0, which UpdateValues replaces with a share of the control's size.
CGUICalendar::CGUICalendar()
    : CGUIObject(), CGUIColorPropertyObserver(), m_ubDay(1), m_ubMonth(1), m_uiYear(2019), m_vDayWidth(0.0f),
      m_vDayHeight(0.0f), m_bShowHeadLine(true), m_vHeadlineHeight(30.0f), m_eHeadlineFontID(DUMMY_FONT),
      m_eBackgroundImageID(DUMMY_IMAGE), m_kBackground(0, 0, 0, 0), m_eMarkerImageID(DUMMY_IMAGE),
      m_kMarker(5, 5, 5, 5), m_eFontID(DUMMY_FONT), m_eInactiveFontID(DUMMY_FONT), m_bShowWeekDays(true),
      m_ubFirstDayOfWeek(1), m_bFillEmptySpaces(true), m_bTouchControl(true), m_ubFirstWeekDayOfMonth(0),
      m_ubNumberOfDays(0), m_vAdvanceX(0.0f), m_vAdvanceY(0.0f), m_vDragStartX(0.0f), m_vDragStartY(0.0f),
      m_vYOffset(0.0f), m_ubStartCell(0), m_bObservingLocalisation(false)
{
    Init();
}

CGUICalendar::~CGUICalendar()
{
    DeInit();
    for (unsigned i = 0; i < 12; ++i)
    {
        // Clearing every text ID makes ObserveLocalisation see no bound text, so it unregisters if
        // the control was observing.
        m_eTextMonths[i] = static_cast<TextResource_t>(NO_TEXT_ID);
    }
    for (unsigned i = 0; i < 7; ++i)
    {
        m_eTextDays[i] = static_cast<TextResource_t>(NO_TEXT_ID);
    }
    ObserveLocalisation();
}

void CGUICalendar::Init()
{
    for (unsigned i = 0; i < 12; ++i)
    {
        m_eTextMonths[i] = static_cast<TextResource_t>(NO_TEXT_ID);
        m_kTextMonths[i] = Vok_String(acpcMonthNames[i]);
    }
    for (unsigned i = 0; i < 7; ++i)
    {
        m_eTextDays[i] = static_cast<TextResource_t>(NO_TEXT_ID);
        m_kTextDays[i] = Vok_String(acpcDayNames[i]);
    }
    AddColorProperty(INDEX_HEADLINECOLOR, false, 0xFF000000u, DUMMY_PROPERTY);
    AddColorProperty(INDEX_ACTIVECOLOR, false, 0xFF0088AAu, DUMMY_PROPERTY);
    AddColorProperty(INDEX_INACTIVECOLOR, false, 0xFF888888u, DUMMY_PROPERTY);
    SetXMLTag("GUICalendar");
    // UpdateValues fills the cached grid values before the first draw.
    UpdateValues();
}

void CGUICalendar::DeInit()
{
    CGUIControlHelper::FreeImage(m_eBackgroundImageID);
    CGUIControlHelper::FreeImage(m_eMarkerImageID);
    m_eBackgroundImageID = DUMMY_IMAGE;
    m_eMarkerImageID = DUMMY_IMAGE;
    // Fonts are freed only while a resource manager exists; the IDs are reset either way, so a
    // later DeInit does not pass the old IDs again.
    if (CGUIComponentManager::GetInstance().HasResourceManager())
    {
        Resources().FreeFontResource(m_eHeadlineFontID);
        Resources().FreeFontResource(m_eFontID);
        Resources().FreeFontResource(m_eInactiveFontID);
    }
    m_eHeadlineFontID = DUMMY_FONT;
    m_eFontID = DUMMY_FONT;
    m_eInactiveFontID = DUMMY_FONT;
}

bool CGUICalendar::IsHighlightable() const
{
    return false;
}

bool CGUICalendar::IsLeapYear(Vok_UInt uiYear)
{
    // 2000 and 2024 are leap years; 1900 is not.
    return ((uiYear % 400u) == 0) || (((uiYear % 4u) == 0) && ((uiYear % 100u) != 0));
}

Vok_UByte CGUICalendar::CalculateNumberOfDays(Vok_UByte ubMonth, Vok_UInt uiYear)
{
    // The table covers months 1 to 12; anything else counts as January.
    const unsigned uiIndex = ((ubMonth >= 1) && (ubMonth <= 12)) ? (ubMonth - 1u) : 0u;
    // February of a leap year gives 29, e.g. month 2 of 2024; month 13 gives 31, as January.
    if ((uiIndex == 1) && IsLeapYear(uiYear))
    {
        return 29;
    }
    return aubDaysOfMonth[uiIndex];
}

Vok_UByte CGUICalendar::CalcWeekdayFromDate(Vok_UByte ubDay, Vok_UByte ubMonth, Vok_UInt uiYear)
{
    // Counts days with March as month 0, so January (10) and February (11) belong to the year
    // before; the result is 0 for Sunday. For 1 January 2019: m 10, y 2018, a total of 737368, and
    // remainder 2, a Tuesday.
    const long long llM = (static_cast<long long>(ubMonth) + 9) % 12;
    const long long llY = static_cast<long long>(uiYear) - llM / 10;
    const long long llDays =
        ubDay + 365 * llY + llY / 4 - llY / 100 + llY / 400 + (306 * llM + 5) / 10 + 2;
    return static_cast<Vok_UByte>(((llDays % 7) + 7) % 7);
}

void CGUICalendar::SetDate(Vok_UByte ubDay, Vok_UByte ubMonth, Vok_UInt uiYear)
{
    // A day above 31 becomes 1, a month outside 1 to 12 becomes 1, and the year is capped at 3000.
    // UpdateValues then cuts a day past the month's end (31 April becomes 30); a day of 0 is kept
    // and marks no cell.
    m_ubDay = (ubDay > 31) ? 1 : ubDay;
    m_ubMonth = ((ubMonth > 12) || (ubMonth == 0)) ? 1 : ubMonth;
    m_uiYear = (uiYear > 3000) ? 3000 : uiYear;
    UpdateValues();
    InvalidateArea();
}

void CGUICalendar::UpdateValues()
{
    // DoDraw indexes the month names with m_ubMonth - 1, so the month must stay in 1 to 12.
    if ((m_ubMonth == 0) || (m_ubMonth > 12))
    {
        m_ubMonth = 1;
    }
    // A week start above 6, such as 8 from a stream, folds to 1.
    m_ubFirstDayOfWeek = static_cast<Vok_UByte>(m_ubFirstDayOfWeek % 7);
    m_ubFirstWeekDayOfMonth = CalcWeekdayFromDate(1, m_ubMonth, m_uiYear);
    m_ubNumberOfDays = CalculateNumberOfDays(m_ubMonth, m_uiYear);
    if (m_ubDay > m_ubNumberOfDays)
    {
        m_ubDay = m_ubNumberOfDays;
    }
    m_vYOffset = (m_bShowHeadLine ? m_vHeadlineHeight : 0.0f) + (m_bShowWeekDays ? m_vHeadlineHeight : 0.0f);
    // With width 280 and day width 0, each column is 40; with height 300 less 60 for the headline
    // and weekday rows, each row is (300 - 60) / 6 = 40.
    m_vAdvanceX = (m_vDayWidth != 0.0f) ? m_vDayWidth : GetWidth() / 7.0f;
    m_vAdvanceY = (m_vDayHeight != 0.0f) ? m_vDayHeight : (GetHeight() - m_vYOffset) / 6.0f;
    // Column of the 1st: January 2019 starts on weekday 2, so with weeks starting on 1 the cell is
    // (2 + 7 - 1) % 7 = 1, the second column.
    m_ubStartCell = static_cast<Vok_UByte>((m_ubFirstWeekDayOfMonth + 7 - m_ubFirstDayOfWeek) % 7);
    if (DataPoolConnectorExists())
    {
        // For example "2019-01-05".
        const Vok_String kText = Vok_String(m_uiYear) + "-" + TwoDigits(m_ubMonth) + "-" + TwoDigits(m_ubDay);
        NotifyValueObservers(CGUIValue(kText, CGUIValue::VOK_STRING), 0, 0);
    }
}

void CGUICalendar::PreviousMonth()
{
    // Going back from January of year 0 gives December of year 0; the year never drops below 0,
    // and NextMonth and NextYear have no upper cap.
    if (m_ubMonth <= 1)
    {
        m_ubMonth = 12;
        if (m_uiYear > 0)
        {
            --m_uiYear;
        }
    }
    else
    {
        --m_ubMonth;
    }
    UpdateValues();
    InvalidateArea();
}

void CGUICalendar::NextMonth()
{
    if (m_ubMonth >= 12)
    {
        m_ubMonth = 1;
        ++m_uiYear;
    }
    else
    {
        ++m_ubMonth;
    }
    UpdateValues();
    InvalidateArea();
}

void CGUICalendar::PreviousYear()
{
    if (m_uiYear > 0)
    {
        --m_uiYear;
    }
    UpdateValues();
    InvalidateArea();
}

void CGUICalendar::NextYear()
{
    ++m_uiYear;
    UpdateValues();
    InvalidateArea();
}

void CGUICalendar::SetHeadlineColor(Vok_UInt uiColor)
{
    SetColorProperty(INDEX_HEADLINECOLOR, uiColor);
    InvalidateArea();
}

void CGUICalendar::SetFontColor(Vok_UInt uiColor)
{
    SetColorProperty(INDEX_ACTIVECOLOR, uiColor);
    InvalidateArea();
}

void CGUICalendar::SetInactiveFontColor(Vok_UInt uiColor)
{
    SetColorProperty(INDEX_INACTIVECOLOR, uiColor);
    InvalidateArea();
}

void CGUICalendar::SetWidth(const float& vWidth)
{
    // Cell sizes follow the control's size, so a resize recomputes them.
    CGUIObject::SetWidth(vWidth);
    UpdateValues();
}

void CGUICalendar::SetHeight(const float& vHeight)
{
    CGUIObject::SetHeight(vHeight);
    UpdateValues();
}

void CGUICalendar::PrintDayCentered(float vX, float vY, unsigned uiDay)
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const Vok_String kText(uiDay);
    float vTextW = 0.0f;
    float vTextH = 0.0f;
    // Centres the number within one cell using the current font; the caller selects the font and
    // colour first.
    rkGfx.RequiredSpace(&kText, vTextW, vTextH);
    rkGfx.Text(vX + (m_vAdvanceX - vTextW) / 2.0f, vY + (m_vAdvanceY - vTextH) / 2.0f, &kText);
}

bool CGUICalendar::DoDraw()
{
    CGfxWrap& rkGfx = CGUIControlHelper::Gfx();
    const float vX0 = GetAbsXPos();
    float vY = GetAbsYPos();
    rkGfx.BlitImgNinePatch(m_eBackgroundImageID, GetAbsRect(), m_kBackground, 255);

    // A font the font wrapper refuses leaves out the texts drawn in it; the
    // background and the marker still draw.
    const bool bHeadlineFont =
        (m_bShowHeadLine || m_bShowWeekDays) && CGUIControlHelper::SelectFont(m_eHeadlineFontID);
    if (m_bShowHeadLine)
    {
        if (bHeadlineFont)
        {
            rkGfx.SetForegroundColor(GetColorValue(INDEX_HEADLINECOLOR));
            const Vok_String kHeadline = m_kTextMonths[m_ubMonth - 1] + " " + Vok_String(m_uiYear);
            float vTextW = 0.0f;
            float vTextH = 0.0f;
            rkGfx.RequiredSpace(&kHeadline, vTextW, vTextH);
            rkGfx.Text(vX0 + (GetWidth() - vTextW) / 2.0f, vY + (m_vHeadlineHeight - vTextH) / 2.0f, &kHeadline);
        }
        vY += m_vHeadlineHeight;
    }
    if (m_bShowWeekDays)
    {
        if (bHeadlineFont)
        {
            rkGfx.SetForegroundColor(GetColorValue(INDEX_HEADLINECOLOR));
            for (unsigned i = 0; i < 7; ++i)
            {
                // Column i shows name (i + first) % 7: with weeks starting on Monday, column 0 is
                // "M" and column 6 is the Sunday "S".
                const Vok_String& rkDay = m_kTextDays[(i + m_ubFirstDayOfWeek) % 7];
                float vTextW = 0.0f;
                float vTextH = 0.0f;
                rkGfx.RequiredSpace(&rkDay, vTextW, vTextH);
                rkGfx.Text(vX0 + static_cast<float>(i) * m_vAdvanceX + (m_vAdvanceX - vTextW) / 2.0f,
                           vY + (m_vHeadlineHeight - vTextH) / 2.0f, &rkDay);
            }
        }
        vY += m_vHeadlineHeight;
    }

    // The number of cells before the 1st, equal to m_ubStartCell. They show the end of the
    // previous month: 3 leading cells after a 31-day month give 29, 30 and 31, and January uses
    // December of the year before.
    const unsigned uiLeading = (m_ubFirstWeekDayOfMonth + 7u - m_ubFirstDayOfWeek) % 7u;
    if (m_bFillEmptySpaces && (uiLeading != 0) && CGUIControlHelper::SelectFont(m_eInactiveFontID))
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_INACTIVECOLOR));
        const unsigned uiPrevDays = (m_ubMonth == 1) ? CalculateNumberOfDays(12, m_uiYear - 1)
                                                     : CalculateNumberOfDays(m_ubMonth - 1, m_uiYear);
        for (unsigned i = 0; i < uiLeading; ++i)
        {
            PrintDayCentered(vX0 + static_cast<float>(i) * m_vAdvanceX, vY, uiPrevDays - uiLeading + 1 + i);
        }
    }

    // One day after another; the day before the first weekday ends a row.
    float vX = vX0 + static_cast<float>(uiLeading) * m_vAdvanceX;
    unsigned uiWeekday = m_ubFirstWeekDayOfMonth;
    // Advance moves one cell right, or back to the first column of the next row when the weekday
    // wraps round to the first day of the week.
    auto Advance = [&]() {
        uiWeekday = (uiWeekday + 1) % 7;
        if (uiWeekday == m_ubFirstDayOfWeek)
        {
            vX = vX0;
            vY += m_vAdvanceY;
        }
        else
        {
            vX += m_vAdvanceX;
        }
    };
    const bool bDayFont = CGUIControlHelper::SelectFont(m_eFontID);
    rkGfx.SetForegroundColor(GetColorValue(INDEX_ACTIVECOLOR));
    for (unsigned uiDay = 1; uiDay <= m_ubNumberOfDays; ++uiDay)
    {
        if (uiDay == m_ubDay)
        {
            // The marker is drawn under the number, and it is drawn even when the day font is
            // refused.
            rkGfx.BlitImgNinePatch(m_eMarkerImageID, CGUIRect(vX, vY, vX + m_vAdvanceX, vY + m_vAdvanceY), m_kMarker,
                                   255);
        }
        if (bDayFont)
        {
            PrintDayCentered(vX, vY, uiDay);
        }
        Advance();
    }

    if (m_bFillEmptySpaces && CGUIControlHelper::SelectFont(m_eInactiveFontID))
    {
        rkGfx.SetForegroundColor(GetColorValue(INDEX_INACTIVECOLOR));
        // Fills the last row: a month ending on a Wednesday with a Monday start leaves uiWeekday
        // 4, so (4 + 7 - 1) % 7 = 3 and 4 days follow. When the month fills its row exactly, the
        // result is 7 and a whole row of the next month is drawn.
        const unsigned uiTrailing = 7u - ((uiWeekday + 7u - m_ubFirstDayOfWeek) % 7u);
        for (unsigned uiDay = 1; uiDay <= uiTrailing; ++uiDay)
        {
            PrintDayCentered(vX, vY, uiDay);
            Advance();
        }
    }
    return true;
}

bool CGUICalendar::DoClick(const float& vAbsX, const float& vAbsY)
{
    // Coordinates are made local and moved below the headline and weekday bands.
    const float vX = vAbsX - GetAbsXPos();
    float vY = vAbsY - GetAbsYPos();
    if (m_bShowHeadLine)
    {
        vY -= m_vHeadlineHeight;
    }
    if (m_bShowWeekDays)
    {
        vY -= m_vHeadlineHeight;
    }
    // Cells without a size hold no day.
    if (!(m_vAdvanceX > 0.0f) || !(m_vAdvanceY > 0.0f))
    {
        return false;
    }
    // Cell = column + 7 × row: with 40 by 40 cells, a click at (90, 70) below the bands is column
    // 2, row 1, cell 9.
    const float vCell = std::trunc(vX / m_vAdvanceX) + 7.0f * std::trunc(vY / m_vAdvanceY);
    // Bounding the value first keeps the conversion to int in range for points far outside the
    // control.
    if (!(vCell > -1000.0f) || !(vCell < 1000.0f))
    {
        return false;
    }
    // A negative cell such as -7 wraps to 249 and falls outside the day range below.
    const Vok_UByte ubCell = static_cast<Vok_UByte>(static_cast<int>(vCell));
    const unsigned uiPosition = ubCell + 1u;
    // With start cell 1 and 31 days, positions 2 to 32 are days: cell 9 is position 10, which is
    // day 9 - 1 + 1 = 9.
    if ((m_ubStartCell < uiPosition) && (uiPosition <= static_cast<unsigned>(m_ubStartCell) + m_ubNumberOfDays))
    {
        m_ubDay = static_cast<Vok_UByte>(ubCell - m_ubStartCell + 1);
        UpdateValues();
        InvalidateArea();
        return true;
    }
    return false;
}

bool CGUICalendar::DoButtonDown(const float& vAbsX, const float& vAbsY)
{
    // Stores the drag start for DoDragEnd; the result is the touch-control flag.
    m_vDragStartX = vAbsX;
    m_vDragStartY = vAbsY;
    return m_bTouchControl;
}

bool CGUICalendar::DoDrag(const float&, const float&, const float&, const float&)
{
    return m_bTouchControl;
}

bool CGUICalendar::DoDragEnd(const float& vAbsX, const float& vAbsY)
{
    if (!m_bTouchControl)
    {
        return false;
    }
    const float vDX = std::fabs(vAbsX - m_vDragStartX);
    const float vDY = std::fabs(vAbsY - m_vDragStartY);
    const float vThreshold =
        static_cast<float>(CGUIComponentManager::GetInstance().GetEventHandler().GetDragThreshold());
    // Movement under the threshold on both axes is not a swipe, but the drag is still reported as
    // handled.
    if ((vDX < vThreshold) && (vDY < vThreshold))
    {
        return true;
    }
    // The larger movement decides, and a tie counts as horizontal: left gives the next year, right
    // the previous one; up gives the next month, down the previous one.
    if (vDX >= vDY)
    {
        if (vAbsX < m_vDragStartX)
        {
            NextYear();
        }
        else
        {
            PreviousYear();
        }
    }
    else if (vAbsY < m_vDragStartY)
    {
        NextMonth();
    }
    else
    {
        PreviousMonth();
    }
    return true;
}

void CGUICalendar::ObserveLocalisation()
{
    bool bUsed = false;
    for (unsigned i = 0; i < 12; ++i)
    {
        bUsed = bUsed || (m_eTextMonths[i] != static_cast<TextResource_t>(NO_TEXT_ID));
    }
    for (unsigned i = 0; i < 7; ++i)
    {
        bUsed = bUsed || (m_eTextDays[i] != static_cast<TextResource_t>(NO_TEXT_ID));
    }
    // Acts only when the bound state changes, so repeated calls do not add the observer again;
    // removal happens only while a localisation handler exists.
    if (bUsed == m_bObservingLocalisation)
    {
        return;
    }
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (bUsed)
    {
        rkManager.GetLocalisationHandler().AddObserver(this);
    }
    else if (rkManager.HasLocalisationHandler())
    {
        rkManager.GetLocalisationHandler().RemoveObserver(this);
    }
    m_bObservingLocalisation = bUsed;
}

void CGUICalendar::ReloadTexts()
{
    // Only entries with a text ID are replaced; the others keep their literal strings.
    if (!m_bObservingLocalisation)
    {
        return;
    }
    CGUILocalisationHandler& rkTexts = CGUIComponentManager::GetInstance().GetLocalisationHandler();
    for (unsigned i = 0; i < 12; ++i)
    {
        if (m_eTextMonths[i] != static_cast<TextResource_t>(NO_TEXT_ID))
        {
            m_kTextMonths[i] = *rkTexts.GetText(m_eTextMonths[i]);
        }
    }
    for (unsigned i = 0; i < 7; ++i)
    {
        if (m_eTextDays[i] != static_cast<TextResource_t>(NO_TEXT_ID))
        {
            m_kTextDays[i] = *rkTexts.GetText(m_eTextDays[i]);
        }
    }
}

void CGUICalendar::OnNotification()
{
    // The base's colour handling runs first, then the texts reload and the control repaints.
    CGUIColorPropertyObserver::OnNotification();
    ReloadTexts();
    InvalidateArea();
}

void CGUICalendar::ReadFromStream()
{
    // DeInit releases the previous fonts and images before the record brings new ones.
    DeInit();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    const unsigned uiVersion = ReadStreamingHeader(CALENDAR_CLASS_VERSION, CALENDAR_CLASS_MIN_VERSION);
    CGUIObject::ReadFromStream();
    // Each font is requested as soon as it is read, so the next DeInit has a matching release.
    auto ReadFont = [&](FontResource_t& reFont, const char* pcTag) {
        reFont = rkReader.ReadFontID(pcTag);
        Resources().RequestFontResource(reFont);
    };
    rkReader.DeleteCommentTag("GUICalendar");
    const Vok_UByte ubDay = rkReader.ReadUByte("Day");
    const Vok_UByte ubMonth = rkReader.ReadUByte("Month");
    const Vok_UInt uiYear = rkReader.ReadUInt("Year");
    m_ubDay = (ubDay > 31) ? 1 : ubDay;
    // A month of 0 has no length in the day table: it counts as January.
    m_ubMonth = ((ubMonth > 12) || (ubMonth == 0)) ? 1 : ubMonth;
    m_uiYear = (uiYear > 3000) ? 3000 : uiYear;
    m_vDayWidth = rkReader.ReadFloat("DayWidth");
    m_vDayHeight = rkReader.ReadFloat("DayHeight");
    m_bShowHeadLine = rkReader.ReadBool("ShowHeadLine");
    m_vHeadlineHeight = rkReader.ReadFloat("HeadlineHeight");
    ReadFont(m_eHeadlineFontID, "HeadLineFont");
    ReadColorProperty(INDEX_HEADLINECOLOR, "HeadLineColor", uiVersion >= 2);
    m_eBackgroundImageID = rkReader.ReadImageID("BackgroundImage");
    m_kBackground.ReadFromStream();
    m_eMarkerImageID = rkReader.ReadImageID("MarkerImage");
    m_kMarker.ReadFromStream();
    ReadFont(m_eFontID, "Font");
    ReadColorProperty(INDEX_ACTIVECOLOR, "FontColor", uiVersion >= 2);
    ReadFont(m_eInactiveFontID, "InactiveFont");
    ReadColorProperty(INDEX_INACTIVECOLOR, "InactiveColor", uiVersion >= 2);
    // Before version 3, ShowWeekDays keeps its current value.
    if (uiVersion >= 3)
    {
        m_bShowWeekDays = rkReader.ReadBool("ShowWeekDays");
    }
    m_ubFirstDayOfWeek = rkReader.ReadUByte("FirstDayOfWeek");
    m_bFillEmptySpaces = rkReader.ReadBool("FillEmptySpaces");
    m_bTouchControl = rkReader.ReadBool("TouchControl");
    if (uiVersion >= 4)
    {
        // Each entry is a text ID, followed by a literal string only when the ID is NO_TEXT_ID.
        auto ReadTexts = [&](const char* pcTag, const char* pcEndTag, TextResource_t* peIDs, Vok_String* pkTexts,
                             unsigned uiCount) {
            rkReader.DeleteCommentTag(pcTag);
            for (unsigned i = 0; i < uiCount; ++i)
            {
                peIDs[i] = rkReader.ReadTextID("TextID");
                if (peIDs[i] == static_cast<TextResource_t>(NO_TEXT_ID))
                {
                    pkTexts[i] = rkReader.ReadString("Text");
                }
            }
            rkReader.DeleteCommentTag(pcEndTag);
        };
        ReadTexts("MonthTexts", "/MonthTexts", m_eTextMonths, m_kTextMonths, 12);
        ReadTexts("DayTexts", "/DayTexts", m_eTextDays, m_kTextDays, 7);
        // ObserveLocalisation must run first, because ReloadTexts does nothing until the control
        // observes.
        ObserveLocalisation();
        ReloadTexts();
    }
    rkReader.DeleteCommentTag("/GUICalendar");
    // Images are requested once the record is read, and UpdateValues runs last because the date,
    // sizes and week start all came from the stream.
    CGUIControlHelper::RequestImage(m_eBackgroundImageID);
    CGUIControlHelper::RequestImage(m_eMarkerImageID);
    UpdateValues();
}

void CGUICalendar::WriteToStream(bool bWriteClassID)
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    // Always writes the newest layout, with ShowWeekDays and both text blocks, in the order
    // ReadFromStream reads from version 4 on.
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_CALENDAR, CALENDAR_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    rkWriter.WriteCommentTag("GUICalendar");
    rkWriter.WriteUByte(m_ubDay, "Day");
    rkWriter.WriteUByte(m_ubMonth, "Month");
    rkWriter.WriteUInt(m_uiYear, "Year");
    rkWriter.WriteFloat(m_vDayWidth, "DayWidth");
    rkWriter.WriteFloat(m_vDayHeight, "DayHeight");
    rkWriter.WriteBool(m_bShowHeadLine, "ShowHeadLine");
    rkWriter.WriteFloat(m_vHeadlineHeight, "HeadlineHeight");
    rkWriter.WriteFontID(m_eHeadlineFontID, "HeadLineFont");
    rkWriter.WriteColor(GetColorProperty(INDEX_HEADLINECOLOR), "HeadLineColor");
    rkWriter.WriteImageID(m_eBackgroundImageID, "BackgroundImage");
    m_kBackground.WriteToStream();
    rkWriter.WriteImageID(m_eMarkerImageID, "MarkerImage");
    m_kMarker.WriteToStream();
    rkWriter.WriteFontID(m_eFontID, "Font");
    rkWriter.WriteColor(GetColorProperty(INDEX_ACTIVECOLOR), "FontColor");
    rkWriter.WriteFontID(m_eInactiveFontID, "InactiveFont");
    rkWriter.WriteColor(GetColorProperty(INDEX_INACTIVECOLOR), "InactiveColor");
    rkWriter.WriteBool(m_bShowWeekDays, "ShowWeekDays");
    rkWriter.WriteUByte(m_ubFirstDayOfWeek, "FirstDayOfWeek");
    rkWriter.WriteBool(m_bFillEmptySpaces, "FillEmptySpaces");
    rkWriter.WriteBool(m_bTouchControl, "TouchControl");
    auto WriteTexts = [&](const char* pcTag, const char* pcEndTag, const TextResource_t* peIDs,
                          const Vok_String* pkTexts, unsigned uiCount) {
        rkWriter.WriteCommentTag(pcTag);
        for (unsigned i = 0; i < uiCount; ++i)
        {
            rkWriter.WriteTextID(peIDs[i], "TextID");
            if (peIDs[i] == static_cast<TextResource_t>(NO_TEXT_ID))
            {
                rkWriter.WriteString(pkTexts[i], "Text");
            }
        }
        rkWriter.WriteCommentTag(pcEndTag);
    };
    WriteTexts("MonthTexts", "/MonthTexts", m_eTextMonths, m_kTextMonths, 12);
    WriteTexts("DayTexts", "/DayTexts", m_eTextDays, m_kTextDays, 7);
    rkWriter.WriteCommentTag("/GUICalendar");
    WriteStreamingFooter(bWriteClassID);
}
