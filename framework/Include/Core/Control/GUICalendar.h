// One month as a grid of seven columns under a headline with the month's
// name and the year and a row of weekday names. A click selects a day, a
// vertical swipe changes the month and a horizontal one the year; the
// selected date is published to the data pool as the text "yyyy-mm-dd".
#ifndef GUICALENDAR_H
#define GUICALENDAR_H

#include "GUIColorPropertyObserver.h"
#include "GUIFontResource.h"
#include "GUIImageResource.h"
#include "GUINinePatch.h"
#include "GUIObject.h"
#include "GUITextResource.h"
#include "Vok_String.h"

class CGUICalendar : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    static constexpr unsigned CALENDAR_CLASS_VERSION = 4;
    static constexpr unsigned CALENDAR_CLASS_MIN_VERSION = 1;
    static constexpr Vok_UInt INDEX_HEADLINECOLOR = 0;
    static constexpr Vok_UInt INDEX_ACTIVECOLOR = 1;
    static constexpr Vok_UInt INDEX_INACTIVECOLOR = 2;
    // The text ID of a month or weekday that keeps its own text.
    static constexpr Vok_Int NO_TEXT_ID = -1;

    CGUICalendar();
    ~CGUICalendar() override;

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    bool DoDraw() override;
    bool DoClick(const float& vAbsX, const float& vAbsY) override;
    bool DoButtonDown(const float& vAbsX, const float& vAbsY) override;
    bool DoDrag(const float& vDeltaX, const float& vDeltaY, const float& vAbsX, const float& vAbsY) override;
    bool DoDragEnd(const float& vAbsX, const float& vAbsY) override;
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool IsHighlightable() const override;
    // A colour property or the language changed: new colours and texts.
    void OnNotification() override;
    using CGUIColorPropertyObserver::OnNotification;

    void PreviousMonth();
    void NextMonth();
    void PreviousYear();
    void NextYear();
    // Shows the date; out-of-range values are corrected as in a record.
    void SetDate(Vok_UByte ubDay, Vok_UByte ubMonth, Vok_UInt uiYear);
    Vok_UByte GetDay() const { return m_ubDay; }
    Vok_UByte GetMonth() const { return m_ubMonth; }
    Vok_UInt GetYear() const { return m_uiYear; }

    void SetHeadlineColor(Vok_UInt uiColor);
    void SetFontColor(Vok_UInt uiColor);
    void SetInactiveFontColor(Vok_UInt uiColor);
    Vok_UInt GetHeadlineColor() const { return GetColorValue(INDEX_HEADLINECOLOR); }
    Vok_UInt GetFontColor() const { return GetColorValue(INDEX_ACTIVECOLOR); }
    Vok_UInt GetInactiveFontColor() const { return GetColorValue(INDEX_INACTIVECOLOR); }

    Vok_UByte GetFirstDayOfWeek() const { return m_ubFirstDayOfWeek; }
    Vok_UByte GetFirstWeekDayOfMonth() const { return m_ubFirstWeekDayOfMonth; }
    Vok_UByte GetNumberOfDays() const { return m_ubNumberOfDays; }
    Vok_UByte GetStartCell() const { return m_ubStartCell; }
    float GetAdvanceX() const { return m_vAdvanceX; }
    float GetAdvanceY() const { return m_vAdvanceY; }
    const Vok_String& GetMonthText(unsigned uiMonth) const { return m_kTextMonths[(uiMonth - 1) % 12]; }
    const Vok_String& GetDayText(unsigned uiWeekday) const { return m_kTextDays[uiWeekday % 7]; }

    static bool IsLeapYear(Vok_UInt uiYear);
    static Vok_UByte CalculateNumberOfDays(Vok_UByte ubMonth, Vok_UInt uiYear);
    // 0 is Sunday.
    static Vok_UByte CalcWeekdayFromDate(Vok_UByte ubDay, Vok_UByte ubMonth, Vok_UInt uiYear);

protected:
    void Init();
    void DeInit();
    void UpdateValues();
    void PrintDayCentered(float vX, float vY, unsigned uiDay);
    void ReloadTexts();
    void ObserveLocalisation();

    Vok_UByte m_ubDay;
    Vok_UByte m_ubMonth;
    Vok_UInt m_uiYear;
    float m_vDayWidth;
    float m_vDayHeight;
    bool m_bShowHeadLine;
    float m_vHeadlineHeight;
    FontResource_t m_eHeadlineFontID;
    ImageResource_t m_eBackgroundImageID;
    CGUINinePatch m_kBackground;
    ImageResource_t m_eMarkerImageID;
    CGUINinePatch m_kMarker;
    FontResource_t m_eFontID;
    FontResource_t m_eInactiveFontID;
    bool m_bShowWeekDays;
    Vok_UByte m_ubFirstDayOfWeek;
    bool m_bFillEmptySpaces;
    bool m_bTouchControl;
    TextResource_t m_eTextMonths[12];
    Vok_String m_kTextMonths[12];
    TextResource_t m_eTextDays[7];
    Vok_String m_kTextDays[7];
    Vok_UByte m_ubFirstWeekDayOfMonth;
    Vok_UByte m_ubNumberOfDays;
    float m_vAdvanceX;
    float m_vAdvanceY;
    float m_vDragStartX;
    float m_vDragStartY;
    float m_vYOffset;
    Vok_UByte m_ubStartCell;
    bool m_bObservingLocalisation;

private:
    CGUICalendar(const CGUICalendar&);
    CGUICalendar& operator=(const CGUICalendar&);
};

#endif
