// The run-time profiler: from hooks of the main loop and of the redraw pass it
// derives the GUI task's processor load, redraw and refresh durations, frame
// rates, the allocator's memory figures and a run-time clock. It shows them as
// an overlay with a memory bar, outlines each redrawn area, and writes them to
// the log; a timer callback refreshes it while it is shown. Every part of the
// work is behind a switch, and all switches start off: with the main switch off
// every hook returns at once.
#ifndef GUIPROFILER_H
#define GUIPROFILER_H

#include "GUIAnimatable.h"
#include "GUIFontResource.h"
#include "GUIRect.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"
#include "Vok_Time.h"
#include "Vok_Types.h"

class CGUIProfiler : public CGUIAnimatable
{
public:
    // A counter's ID is its position in the counter list.
    enum FPSCounterID : Vok_Byte
    {
        INVALID_COUNTER_ID = -1,
        DEFAULT_FPS = 0,
        DEFAULT_ABS_FPS = 1
    };

    // Frames counted over accumulated measured time.
    class CGUIFramerateCounter
    {
    public:
        explicit CGUIFramerateCounter(const Vok_String& kFPSTextPrefix);
        virtual ~CGUIFramerateCounter() {}

        void StartMeasurement();
        void StopMeasurement();
        void CountFrame() { ++m_uiFrames; }
        // Rate = frames x 1000 / whole measured ms (at most 9999; kept when no
        // time was measured); the text becomes the prefix and the rate.
        void Recalculate();

        Vok_UInt GetFPS() const { return m_uiFPS; }
        const Vok_String& GetFPSText() const { return m_kFPSText; }

        Vok_UInt m_uiFrames;
        Vok_Time64 m_kStartTime;
        Vok_Time64 m_kDeltaTime;
        Vok_UInt m_uiFPS;
        Vok_String m_kFPSTextPrefix;
        Vok_String m_kFPSText;
    };

    // Creates the profiler unless the component manager has one; it
    // registers itself. The graphics wrapper must be registered.
    static void CreateInstance();
    // Has the component manager delete the profiler.
    static void DeleteInstance();

    ~CGUIProfiler() override;

    // Timer callback: Update, then the log line when it is on.
    void DoAnimate(const float& vTimes = 1.0f) override;

    // Settings.
    void SetActive(const bool& bActive);
    void SetDisplayActive(const bool& bDisplayActive);
    // The log switch, with the same update-timer check.
    void SetConsoleActive(const bool& bConsoleActive);
    void SetCPUProfilingActive(const bool& bActive) { m_bCPUProfilingActive = bActive; }
    void SetMemoryProfilingActive(const bool& bActive) { m_bMemoryProfilingActive = bActive; }
    void SetMemoryUsageBarActive(const bool& bActive) { m_bMemoryUsageBarActive = bActive; }
    void SetGraphicsProfilingActive(const bool& bActive) { m_bGraphicsProfilingActive = bActive; }
    void SetInvalidationActive(const bool& bActive) { m_bInvalidationActive = bActive; }
    void SetFPSActive(const bool& bActive) { m_bFPSActive = bActive; }
    void SetRuntimeActive(const bool& bActive) { m_bRuntimeActive = bActive; }
    void SetMemoryAvailable(const size_t& uiMemoryAvailable);
    void SetMemoryThresholds(const Vok_UInt& uiMemoryUsageWarning, const Vok_UInt& uiMemoryUsageAlert);
    void SetBackColor(const Vok_UInt& uiBackColor) { m_uiBackColor = uiBackColor; }
    void SetTextColor(const Vok_UInt& uiTextColor) { m_uiTextColor = uiTextColor; }

    bool IsActive() const { return m_bActive; }
    bool IsDisplayActive() const { return m_bDisplayActive; }
    bool IsConsoleActive() const { return m_bConsoleActive; }
    Vok_UInt GetCPUUsage() const { return m_uiCPUUsage; }
    Vok_UInt GetRedrawDuration() const { return m_uiLastRedraw; }
    Vok_UInt GetRefreshDuration() const { return m_uiLastRefresh; }

    // Hooks of the main loop.
    void BeginLoop();
    void BeginProcess();
    void EndLoop();

    // Hooks of the redraw pass.
    void StartRedraw();
    void EndRedraw();
    void StartRefresh();
    void EndRefresh();
    void StartMeasurementFPS();
    void EndMeasurementFPS();
    void DisplayInvalidation(const CGUIRect& kRect);
    void Draw();

    // Frame-rate counters.
    FPSCounterID AddCounter(const Vok_String& kFPSTextPrefix);
    void StartMeasurement(const FPSCounterID& eID);
    void StopMeasurement(const FPSCounterID& eID);
    void CountFrame(const FPSCounterID& eID);
    // The counter's text, or null for an unknown ID.
    const Vok_String* GetCounterText(const FPSCounterID& eID) const;

    // The texts of the overlay and the log line.
    const Vok_String& GetCPUUsageText() const { return m_kCPUUsage; }
    const Vok_String& GetMemoryUsedText() const { return m_kMemoryUsed; }
    const Vok_String& GetMemoryMaxText() const { return m_kMemoryMax; }
    const Vok_String& GetMemoryLargestBlockText() const { return m_kMemoryLargestBlock; }
    const Vok_String& GetMemoryNumAllocsText() const { return m_kMemoryNumAllocs; }
    const Vok_String& GetRedrawText() const { return m_kTimeRedraw; }
    const Vok_String& GetRefreshText() const { return m_kTimeRefresh; }
    const Vok_String& GetRuntimeText() const { return m_kTimeRuntime; }

    // Refreshes the clock and the memory values and invalidates the overlay.
    void Update();
    // Writes the log line.
    void ConsoleOutput();

private:
    CGUIProfiler();
    CGUIProfiler(const CGUIProfiler&);
    CGUIProfiler& operator=(const CGUIProfiler&);

    void CheckUpdateTimer();
    void UpdateMemoryValues();
    void Calculate();
    void DrawMemoryBar();
    // Measures the sample line in the overlay font and sizes the background
    // rectangle for the line count.
    void CalcBackRectangle();
    CGUIFramerateCounter* GetCounter(const FPSCounterID& eID) const;
    void SetColor(Vok_UByte ubRed, Vok_UByte ubGreen, Vok_UByte ubBlue);

    bool m_bActive;
    bool m_bDisplayActive;
    bool m_bConsoleActive;
    bool m_bCPUProfilingActive;
    bool m_bMemoryProfilingActive;
    bool m_bMemoryUsageBarActive;
    bool m_bGraphicsProfilingActive;
    bool m_bInvalidationActive;
    bool m_bFPSActive;
    bool m_bRuntimeActive;
    Vok_UInt m_uiUpdateInterval;
    Vok_UInt m_uiBackColor;
    Vok_UInt m_uiTextColor;
    FontResource_t m_eFontID;
    float m_vPosX;
    float m_vPosY;
    Vok_UInt m_uiLineCount;
    float m_vLineHeight;
    float m_vMemoryBarPosX;
    float m_vMemoryBarPosY;
    float m_vMemoryBarWidth;
    float m_vMemoryBarHeight;
    CGUIRect m_kBackRect;
    Vok_Time64 m_tLoopBegin;
    Vok_Time64 m_tProcessBegin;
    Vok_UInt m_uiCPUUsage;
    Vok_UInt m_tMemoryUsed;
    Vok_UInt m_tMemoryUsageWarning;
    Vok_UInt m_tMemoryUsageAlert;
    Vok_UInt m_tMemoryUsedMax;
    Vok_UInt m_tMemoryUsedLargestBlock;
    Vok_UInt m_tMemoryNumAllocs;
    Vok_UInt m_uiStartRedraw;
    Vok_UInt m_uiLastRedraw;
    Vok_UInt m_uiStartRefresh;
    Vok_UInt m_uiLastRefresh;
    Vok_String m_kCPUUsage;
    Vok_String m_kMemoryUsed;
    Vok_String m_kMemoryMax;
    Vok_String m_kMemoryLargestBlock;
    Vok_String m_kMemoryNumAllocs;
    Vok_String m_kTimeRedraw;
    Vok_String m_kTimeRefresh;
    Vok_String m_kTimeRuntime;
    float m_vScreenWidth;
    float m_vScreenHeight;
    float m_vMemoryUsageCurrent;
    float m_vMemoryUsageWarning;
    float m_vMemoryUsageAlert;
    float m_vMemoryUsageMax;
    bool m_bNeedsRedraw;
    Vok_Time64 m_tStartTime;
    Vok_Time64 m_kInternalTimer;
    Vok_TListDoubleLinked<CGUIFramerateCounter*> m_kCounterList;
    FPSCounterID m_eLastCounterID;
    // The text column, taken at the first Draw.
    bool m_bTextXTaken;
    float m_vTextX;
};

#endif
