/*
 * Implements a single profiler overlay that measures CPU load, memory use, redraw and refresh
 * durations and frame rates. It draws them as text lines in a background rectangle with a memory
 * bar along the bottom of the screen, and it can also log them as one line. Callers bracket their
 * work with Begin/End or Start/End pairs. Each End method rebuilds its text and sets
 * m_bNeedsRedraw only when the measured value changes. While the profiler is active and the
 * display or console output is on, CheckUpdateTimer registers a timer callback every
 * m_uiUpdateInterval. That callback runs Update, which invalidates the overlay areas, and
 * ConsoleOutput. Frame-rate counters are owned in a list, and each counter's ID is its position in
 * that list.
 */
#include "GUIProfiler.h"

#include <cmath>

#include "GUIComponentManager.h"
#include "GUIResourceManager.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"

namespace
{
// Outline colours of redrawn areas, used in turn.
const Vok_UInt auiInvalidationColors[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF,
                                           0xFFFFFF00, 0xFF00FFFF, 0xFFFFFFFF, 0xFF888888};

// The outline colour index survives from one redrawn area to the next.
Vok_UInt s_uiInvalidationColorIndex = 0;

// Joins the two 32-bit halves as high * 2^32 + low; for example, high 1 and low 5 give
// 4294967301.0.
double ToDouble(const Vok_Time64& rkTime)
{
    return static_cast<double>(rkTime.m_uiHigh) * 4294967296.0 + static_cast<double>(rkTime.m_uiLow);
}

Vok_String UIntText(Vok_UInt uiValue)
{
    return Vok_String(static_cast<unsigned>(uiValue));
}

// Minutes and seconds of the clock get a leading zero below 10.
Vok_String TwoDigits(Vok_UInt uiValue)
{
    // For example, 7 becomes "07" and 12 stays "12".
    return (uiValue < 10) ? ("0" + UIntText(uiValue)) : UIntText(uiValue);
}
} // namespace

// Frame-rate counter

CGUIProfiler::CGUIFramerateCounter::CGUIFramerateCounter(const Vok_String& kFPSTextPrefix)
    : m_uiFrames(0), m_kStartTime(Vok_GetTicks64()), m_kDeltaTime(), m_uiFPS(0), m_kFPSTextPrefix(kFPSTextPrefix),
      m_kFPSText()
{
}

void CGUIProfiler::CGUIFramerateCounter::StartMeasurement()
{
    // Only the start point is reset here. The accumulated delta survives until Recalculate, so
    // several start/stop pairs add up within one window.
    m_kStartTime = Vok_GetTicks64();
}

void CGUIProfiler::CGUIFramerateCounter::StopMeasurement()
{
    m_kDeltaTime = m_kDeltaTime + (Vok_GetTicks64() - m_kStartTime);
}

void CGUIProfiler::CGUIFramerateCounter::Recalculate()
{
    const Vok_UInt uiMS = Vok_GetMS(m_kDeltaTime);
    if (uiMS != 0)
    {
        // The product is widened to 64 bits so that frames * 1000 cannot overflow. For example, 30
        // frames in 500 ms give 60, and results above 9999 are capped.
        const unsigned long long ullRate = static_cast<unsigned long long>(m_uiFrames) * 1000ull / uiMS;
        m_uiFPS = (ullRate > 9999ull) ? 9999u : static_cast<Vok_UInt>(ullRate);
    }
    // If no whole millisecond has been measured, the previous FPS value is kept, but the frame
    // count and the window are still reset.
    m_kFPSText = m_kFPSTextPrefix + UIntText(m_uiFPS);
    m_uiFrames = 0;
    m_kDeltaTime = Vok_Time64();
}

// Life cycle

void CGUIProfiler::CreateInstance()
{
    // Only one profiler is ever created here, and the constructor registers it with the manager.
    if (!CGUIComponentManager::GetInstance().HasProfiler())
    {
        // It registers itself.
        const size_t tFailed = Vok_GetFailedAllocs();
        CGUIComponentManager::KeptWhole(new (std::nothrow) CGUIProfiler(), tFailed);
    }
}

void CGUIProfiler::DeleteInstance()
{
    // The manager performs the deletion, so the destructor's unregistration runs through it.
    CGUIComponentManager::GetInstance().DeleteProfiler();
}

CGUIProfiler::CGUIProfiler()
    : m_bActive(false),
      m_bDisplayActive(false),
      m_bConsoleActive(false),
      m_bCPUProfilingActive(false),
      m_bMemoryProfilingActive(false),
      m_bMemoryUsageBarActive(false),
      m_bGraphicsProfilingActive(false),
      m_bInvalidationActive(false),
      m_bFPSActive(false),
      m_bRuntimeActive(false),
      m_uiUpdateInterval(500),
      m_uiBackColor(0xFF888888),
      m_uiTextColor(0xFF000000),
      m_eFontID(DUMMY_FONT),
      m_vPosX(0.0f),
      m_vPosY(0.0f),
      m_uiLineCount(0),
      m_vLineHeight(0.0f),
      m_vMemoryBarPosX(0.0f),
      m_vMemoryBarPosY(0.0f),
      m_vMemoryBarWidth(0.0f),
      m_vMemoryBarHeight(10.0f),
      m_kBackRect(),
      m_tLoopBegin(),
      m_tProcessBegin(),
      m_uiCPUUsage(0),
      m_tMemoryUsed(0),
      m_tMemoryUsageWarning(0),
      m_tMemoryUsageAlert(0),
      m_tMemoryUsedMax(0),
      m_tMemoryUsedLargestBlock(0),
      m_tMemoryNumAllocs(0),
      m_uiStartRedraw(0),
      m_uiLastRedraw(0),
      m_uiStartRefresh(0),
      m_uiLastRefresh(0),
      m_vScreenWidth(0.0f),
      m_vScreenHeight(0.0f),
      m_vMemoryUsageCurrent(0.0f),
      m_vMemoryUsageWarning(0.0f),
      m_vMemoryUsageAlert(0.0f),
      m_vMemoryUsageMax(0.0f),
      m_bNeedsRedraw(true),
      m_tStartTime(Vok_GetTicks64()),
      m_kInternalTimer(m_tStartTime),
      m_eLastCounterID(INVALID_COUNTER_ID),
      m_bTextXTaken(false),
      m_vTextX(0.0f)
{
    // The memory bar spans the full physical screen width and occupies the bottom 10 pixels,
    // matching the initial bar height.
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    m_vScreenWidth = static_cast<float>(rkGfxWrap.GetPhysicalScreenWidth());
    m_vScreenHeight = static_cast<float>(rkGfxWrap.GetPhysicalScreenHeight());
    m_vMemoryBarPosY = m_vScreenHeight - 10.0f;
    m_vMemoryBarWidth = m_vScreenWidth;

    // These two counters are the first in the list, so they get IDs 0 and 1.
    AddCounter("FPS:");
    AddCounter("AbsFPS:");
    // m_bActive is still false at this point, so this call returns at once and the background
    // rectangle stays empty.
    CalcBackRectangle();
    CGUIComponentManager::GetInstance().SetProfiler(this);
}

void CGUIProfiler::CalcBackRectangle()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (!m_bActive || !rkManager.HasFntWrap())
    {
        return;
    }
    CGfxWrap& rkGfxWrap = rkManager.GetGfxWrap();
    rkGfxWrap.SetFont(m_eFontID);
    rkGfxWrap.SetFontSpacing(0.0f);
    // The width of this sample line is used as the width of every overlay line, and its height as
    // the line height.
    const Vok_String kSample("XXXX: XXXXXXXXXX");
    float vWidth = 0.0f;
    float vHeight = 0.0f;
    rkGfxWrap.RequiredSpace(&kSample, vWidth, vHeight);
    m_vLineHeight = vHeight;
    const float vLines = static_cast<float>(m_uiLineCount);
    // The height is the line count times the line height; for example, 5 lines of 12 pixels give
    // 60.
    m_kBackRect = CGUIRect(m_vPosX, m_vPosY, m_vPosX + vWidth + vLines, m_vPosY + vLines * vHeight);
}

CGUIProfiler::~CGUIProfiler()
{
    // Each manager service is used only if the manager still holds it.
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    if (rkManager.HasTimer())
    {
        rkManager.GetTimer().RemoveAnimationCallback(this);
    }
    if (rkManager.HasResourceManager())
    {
        rkManager.GetResourceManager().FreeFontResource(m_eFontID);
    }
    // The profiler owns its counters and deletes each one here.
    CGUIFramerateCounter* pkCounter = nullptr;
    while (m_kCounterList.RemoveFront(pkCounter))
    {
        delete pkCounter;
    }
    // The registration is cleared only if the manager still points at this profiler.
    if (rkManager.HasProfiler() && (&rkManager.GetProfiler() == this))
    {
        rkManager.SetProfiler(nullptr);
    }
}

// Settings

void CGUIProfiler::SetActive(const bool& bActive)
{
    // Every activation setter re-evaluates the timer registration.
    m_bActive = bActive;
    CheckUpdateTimer();
}

void CGUIProfiler::SetDisplayActive(const bool& bDisplayActive)
{
    m_bDisplayActive = bDisplayActive;
    CheckUpdateTimer();
}

void CGUIProfiler::SetConsoleActive(const bool& bConsoleActive)
{
    m_bConsoleActive = bConsoleActive;
    CheckUpdateTimer();
}

void CGUIProfiler::SetMemoryAvailable(const size_t& uiMemoryAvailable)
{
    size_t uiAvailable = uiMemoryAvailable;
    Vok_SetAvailableMemory(uiAvailable);
    // Recomputes the bar positions against the new total.
    UpdateMemoryValues();
}

void CGUIProfiler::SetMemoryThresholds(const Vok_UInt& uiMemoryUsageWarning, const Vok_UInt& uiMemoryUsageAlert)
{
    m_tMemoryUsageWarning = uiMemoryUsageWarning;
    m_tMemoryUsageAlert = uiMemoryUsageAlert;
    UpdateMemoryValues();
}

void CGUIProfiler::CheckUpdateTimer()
{
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    // The timer runs only while the profiler is active and at least one output is on. An interval
    // of 0 never registers the callback.
    if (m_bActive && (m_bDisplayActive || m_bConsoleActive))
    {
        // The IsAnimating check prevents a second registration of the same callback.
        if (!rkTimer.IsAnimating(this) && (m_uiUpdateInterval != 0))
        {
            rkTimer.AddAnimationCallback(m_uiUpdateInterval, this);
        }
    }
    else
    {
        rkTimer.RemoveAnimationCallback(this);
    }
}

void CGUIProfiler::DoAnimate(const float& /*vTimes*/)
{
    Update();
    if (m_bConsoleActive)
    {
        ConsoleOutput();
    }
}

// Processor load

void CGUIProfiler::BeginLoop()
{
    if (m_bActive)
    {
        m_tLoopBegin = Vok_GetTicks64();
    }
}

void CGUIProfiler::BeginProcess()
{
    if (m_bActive)
    {
        m_tProcessBegin = Vok_GetTicks64();
    }
}

void CGUIProfiler::EndLoop()
{
    if (!m_bActive || !m_bCPUProfilingActive)
    {
        return;
    }
    const Vok_Time64 kNow = Vok_GetTicks64();
    // Both durations end at the same instant, so the processing span is measured as lying inside
    // the loop span.
    const double dLoop = ToDouble(kNow - m_tLoopBegin);
    const double dProcess = ToDouble(kNow - m_tProcessBegin);
    // The processing lies inside the loop; a loop of no measurable time
    // counts as no load.
    Vok_UInt uiLoad = 0;
    if ((dProcess != 0.0) && (dLoop != 0.0))
    {
        // The load is ceil(process * 100 / loop); for example, 3 ticks of processing in an 8-tick
        // loop give 37.5, rounded up to 38%.
        uiLoad = static_cast<Vok_UInt>(std::ceil(dProcess * 100.0 / dLoop));
    }
    if (uiLoad != m_uiCPUUsage)
    {
        m_uiCPUUsage = uiLoad;
        m_kCPUUsage = "CPU: " + UIntText(uiLoad) + "%";
        m_bNeedsRedraw = true;
    }
}

// Redraw and refresh durations

void CGUIProfiler::StartRedraw()
{
    if (m_bActive)
    {
        m_uiStartRedraw = CGUIComponentManager::GetInstance().GetTimer().GetTime();
    }
}

void CGUIProfiler::EndRedraw()
{
    if (!m_bActive || !m_bGraphicsProfilingActive)
    {
        return;
    }
    // The duration is the difference of two timer readings taken by StartRedraw and this method.
    const Vok_UInt uiDuration = CGUIComponentManager::GetInstance().GetTimer().GetTime() - m_uiStartRedraw;
    if (uiDuration != m_uiLastRedraw)
    {
        m_uiLastRedraw = uiDuration;
        m_kTimeRedraw = "DRW: " + UIntText(uiDuration) + "ms";
        m_bNeedsRedraw = true;
    }
}

void CGUIProfiler::StartRefresh()
{
    if (m_bActive)
    {
        m_uiStartRefresh = CGUIComponentManager::GetInstance().GetTimer().GetTime();
    }
}

void CGUIProfiler::EndRefresh()
{
    if (!m_bActive || !m_bGraphicsProfilingActive)
    {
        return;
    }
    const Vok_UInt uiDuration = CGUIComponentManager::GetInstance().GetTimer().GetTime() - m_uiStartRefresh;
    if (uiDuration != m_uiLastRefresh)
    {
        m_uiLastRefresh = uiDuration;
        m_kTimeRefresh = "RFR: " + UIntText(uiDuration) + "ms";
        m_bNeedsRedraw = true;
    }
}

// Frame rates

void CGUIProfiler::StartMeasurementFPS()
{
    if (m_bActive)
    {
        StartMeasurement(DEFAULT_FPS);
    }
}

void CGUIProfiler::EndMeasurementFPS()
{
    if (!m_bActive || !m_bFPSActive)
    {
        return;
    }
    // Both counters are stopped and counted before the recalculation. The absolute counter
    // restarts immediately, so it covers the whole span from one end to the next. DEFAULT_FPS
    // covers only the part started in StartMeasurementFPS.
    StopMeasurement(DEFAULT_FPS);
    CountFrame(DEFAULT_FPS);
    StopMeasurement(DEFAULT_ABS_FPS);
    CountFrame(DEFAULT_ABS_FPS);
    Calculate();
    StartMeasurement(DEFAULT_ABS_FPS);
}

void CGUIProfiler::Calculate()
{
    const Vok_Time64 kNow = Vok_GetTicks64();
    // Recalculation happens at most every 200 ms. Between recalculations, the counters keep
    // accumulating frames and time.
    if ((Vok_GetMS(kNow) - Vok_GetMS(m_kInternalTimer)) < 200)
    {
        return;
    }
    for (Vok_TListDoubleLinked<CGUIFramerateCounter*>::Iterator kIter = m_kCounterList.GetBegin(); kIter.IsValid();
         ++kIter)
    {
        (*kIter)->Recalculate();
    }
    m_kInternalTimer = kNow;
    m_bNeedsRedraw = true;
}

CGUIProfiler::FPSCounterID CGUIProfiler::AddCounter(const Vok_String& kFPSTextPrefix)
{
    CGUIFramerateCounter* pkCounter = new (std::nothrow) CGUIFramerateCounter(kFPSTextPrefix);
    // On an allocation or insertion failure the counter is freed (deleting null does nothing) and
    // INVALID_COUNTER_ID is returned.
    if ((pkCounter == nullptr) || !m_kCounterList.AddAtEnd(pkCounter))
    {
        delete pkCounter;
        return INVALID_COUNTER_ID;
    }
    // The new counter's ID is its index at the end of the list.
    m_eLastCounterID = static_cast<FPSCounterID>(m_kCounterList.GetQuantity() - 1);
    return m_eLastCounterID;
}

CGUIProfiler::CGUIFramerateCounter* CGUIProfiler::GetCounter(const FPSCounterID& eID) const
{
    // Negative IDs are rejected. IDs beyond the end walk off the list and also yield null.
    if (eID < 0)
    {
        return nullptr;
    }
    Vok_TListDoubleLinked<CGUIFramerateCounter*>::Iterator kIter = m_kCounterList.GetBegin();
    for (Vok_Int i = 0; (i < eID) && kIter.IsValid(); ++i)
    {
        ++kIter;
    }
    return kIter.IsValid() ? *kIter : nullptr;
}

static void LogNoCounter(const char* pcOperation, CGUIProfiler::FPSCounterID eID)
{
    CGUITrace::Log("DEBUG: ",
                   Vok_String(pcOperation) + ": There is no Counter with ID: " + Vok_String(static_cast<int>(eID)) +
                       "\n",
                   "", "");
}

void CGUIProfiler::StartMeasurement(const FPSCounterID& eID)
{
    CGUIFramerateCounter* pkCounter = GetCounter(eID);
    if (pkCounter == nullptr)
    {
        LogNoCounter("CGUIProfiler::StartMeasurement", eID);
        return;
    }
    pkCounter->StartMeasurement();
}

void CGUIProfiler::StopMeasurement(const FPSCounterID& eID)
{
    CGUIFramerateCounter* pkCounter = GetCounter(eID);
    if (pkCounter == nullptr)
    {
        LogNoCounter("CGUIProfiler::StopMeasurement", eID);
        return;
    }
    pkCounter->StopMeasurement();
}

void CGUIProfiler::CountFrame(const FPSCounterID& eID)
{
    CGUIFramerateCounter* pkCounter = GetCounter(eID);
    if (pkCounter == nullptr)
    {
        LogNoCounter("CGUIProfiler::CountFrame", eID);
        return;
    }
    pkCounter->CountFrame();
}

const Vok_String* CGUIProfiler::GetCounterText(const FPSCounterID& eID) const
{
    const CGUIFramerateCounter* pkCounter = GetCounter(eID);
    // Returns a pointer into the counter's own string, which is valid only as long as that counter
    // exists.
    return (pkCounter != nullptr) ? &pkCounter->GetFPSText() : nullptr;
}

// Memory values

void CGUIProfiler::UpdateMemoryValues()
{
    // Each figure rebuilds its text only on change. Bar positions scale bytes to pixels as value /
    // available * bar width; for example, 256 used of 1024 on an 800-pixel bar gives 200.
    const Vok_UInt uiAvailable = static_cast<Vok_UInt>(Vok_GetAvailableMemory());
    const float vAvailable = static_cast<float>(uiAvailable);

    const Vok_UInt uiUsed = static_cast<Vok_UInt>(Vok_GetUsedMemory());
    if (uiUsed != m_tMemoryUsed)
    {
        m_tMemoryUsed = uiUsed;
        m_kMemoryUsed = "Used: " + UIntText(uiUsed);
        // With 0 available memory the positions are left as they were, which avoids a division by
        // zero.
        if (uiAvailable != 0)
        {
            m_vMemoryUsageCurrent = static_cast<float>(uiUsed) / vAvailable * m_vMemoryBarWidth;
        }
        m_bNeedsRedraw = true;
    }

    const Vok_UInt uiMax = static_cast<Vok_UInt>(Vok_GetUsedMemoryMax());
    if (uiMax != m_tMemoryUsedMax)
    {
        m_tMemoryUsedMax = uiMax;
        m_kMemoryMax = "Max: " + UIntText(uiMax);
        if (uiAvailable != 0)
        {
            m_vMemoryUsageMax = static_cast<float>(uiMax) / vAvailable * m_vMemoryBarWidth;
        }
        m_bNeedsRedraw = true;
    }

    const Vok_UInt uiLargest = static_cast<Vok_UInt>(Vok_GetUsedMemoryLargestBlock());
    if (uiLargest != m_tMemoryUsedLargestBlock)
    {
        m_tMemoryUsedLargestBlock = uiLargest;
        m_kMemoryLargestBlock = "LBlk: " + UIntText(uiLargest);
        m_bNeedsRedraw = true;
    }

    const Vok_UInt uiNumAllocs = static_cast<Vok_UInt>(Vok_GetNumAllocs());
    if (uiNumAllocs != m_tMemoryNumAllocs)
    {
        m_tMemoryNumAllocs = uiNumAllocs;
        m_kMemoryNumAllocs = "Num: " + UIntText(uiNumAllocs);
        m_bNeedsRedraw = true;
    }

    // The threshold and peak positions are recomputed on every call, because the thresholds or the
    // available total can change while the counters do not.
    if (uiAvailable != 0)
    {
        m_vMemoryUsageWarning = static_cast<float>(m_tMemoryUsageWarning) / vAvailable * m_vMemoryBarWidth;
        m_vMemoryUsageAlert = static_cast<float>(m_tMemoryUsageAlert) / vAvailable * m_vMemoryBarWidth;
        m_vMemoryUsageMax = static_cast<float>(m_tMemoryUsedMax) / vAvailable * m_vMemoryBarWidth;
    }
}

// Overlay

void CGUIProfiler::Update()
{
    if (!m_bActive || !m_bDisplayActive)
    {
        return;
    }
    if (m_bRuntimeActive)
    {
        // Elapsed time since construction; for example, 3723000 ms gives hour 1 and 123 seconds
        // into the hour, shown as "1:02:03".
        const Vok_UInt uiMS = Vok_GetMS(Vok_GetTicks64()) - Vok_GetMS(m_tStartTime);
        const Vok_UInt uiHours = uiMS / 3600000u;
        const Vok_UInt uiSecondsInHour = uiMS / 1000u - uiHours * 3600u;
        m_kTimeRuntime = "Time: " + UIntText(uiHours) + ":" + TwoDigits(uiSecondsInHour / 60u) + ":" +
                         TwoDigits(uiSecondsInHour % 60u);
    }
    if (m_bMemoryProfilingActive)
    {
        UpdateMemoryValues();
    }
    // Both areas are always invalidated, so the next paint calls Draw even if no value changed.
    m_bNeedsRedraw = true;

    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    rkGfxWrap.InvalidateRect(m_kBackRect);
    if (m_bMemoryUsageBarActive)
    {
        rkGfxWrap.InvalidateRect(CGUIRect(m_vMemoryBarPosX, m_vMemoryBarPosY, m_vMemoryBarPosX + m_vMemoryBarWidth,
                                          m_vMemoryBarPosY + m_vMemoryBarHeight));
    }
}

void CGUIProfiler::SetColor(Vok_UByte ubRed, Vok_UByte ubGreen, Vok_UByte ubBlue)
{
    CGUIComponentManager::GetInstance().GetGfxWrap().SetForegroundColor(ubRed, ubGreen, ubBlue, 255);
}

void CGUIProfiler::Draw()
{
    if (!m_bActive || !m_bDisplayActive)
    {
        return;
    }
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();

    CGUIRect kSavedClip;
    // The clip is saved, limited to the background, and restored at the end. DrawMemoryBar sets
    // its own clip, so the restore must come after it.
    rkGfxWrap.GetCliprect(kSavedClip);
    rkGfxWrap.SetCliprect(m_kBackRect);
    rkGfxWrap.SetForegroundColor(m_uiBackColor);
    rkGfxWrap.FilledRect(m_kBackRect);

    // The overlay font and the text colour, and the text column taken once.
    // Without a font wrapper no line can be drawn.
    const bool bText = CGUIComponentManager::GetInstance().HasFntWrap();
    if (bText)
    {
        rkGfxWrap.SetFont(m_eFontID);
        rkGfxWrap.SetFontSpacing(0.0f);
    }
    rkGfxWrap.SetForegroundColor(m_uiTextColor);
    // The text column is taken on the first draw only, so a later change of m_vPosX does not move
    // the text.
    if (!m_bTextXTaken)
    {
        m_vTextX = m_vPosX + 2.0f;
        m_bTextXTaken = true;
    }
    if (bText)
    {
        // Lines stack downward in a fixed order: runtime, CPU, four memory lines, two graphics
        // lines, then one line per counter. Anything beyond the background rectangle is clipped.
        float vY = m_vPosY;
        const auto kLine = [&](const Vok_String& rkText) {
            rkGfxWrap.Text(m_vTextX, vY, &rkText);
            vY += m_vLineHeight;
        };
        if (m_bRuntimeActive)
        {
            kLine(m_kTimeRuntime);
        }
        if (m_bCPUProfilingActive)
        {
            kLine(m_kCPUUsage);
        }
        if (m_bMemoryProfilingActive)
        {
            kLine(m_kMemoryUsed);
            kLine(m_kMemoryMax);
            kLine(m_kMemoryLargestBlock);
            kLine(m_kMemoryNumAllocs);
        }
        if (m_bGraphicsProfilingActive)
        {
            kLine(m_kTimeRedraw);
            kLine(m_kTimeRefresh);
        }
        if (m_bFPSActive)
        {
            for (Vok_TListDoubleLinked<CGUIFramerateCounter*>::Iterator kIter = m_kCounterList.GetBegin();
                 kIter.IsValid(); ++kIter)
            {
                kLine((*kIter)->GetFPSText());
            }
        }
    }

    DrawMemoryBar();
    rkGfxWrap.SetCliprect(kSavedClip);
}

void CGUIProfiler::DrawMemoryBar()
{
    // Nothing is drawn without available memory, because the bar positions are never computed in
    // that case.
    if (!m_bMemoryUsageBarActive || (Vok_GetAvailableMemory() == 0))
    {
        return;
    }
    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    const float vY1 = m_vMemoryBarPosY;
    const float vY2 = m_vMemoryBarPosY + m_vMemoryBarHeight;
    rkGfxWrap.SetCliprect(CGUIRect(m_vMemoryBarPosX, vY1, m_vMemoryBarPosX + m_vMemoryBarWidth, vY2));

    // The bar colour follows the byte thresholds: red above the alert level, amber above the
    // warning level, otherwise green.
    if (m_tMemoryUsed > m_tMemoryUsageAlert)
    {
        SetColor(255, 17, 17);
    }
    else if (m_tMemoryUsed > m_tMemoryUsageWarning)
    {
        SetColor(255, 204, 68);
    }
    else
    {
        SetColor(17, 204, 17);
    }
    rkGfxWrap.FilledRect(CGUIRect(m_vMemoryBarPosX, vY1, m_vMemoryUsageCurrent, vY2));

    // Peak usage beyond the current usage is shown in blue.
    if (m_vMemoryUsageMax > m_vMemoryUsageCurrent)
    {
        SetColor(17, 17, 204);
        rkGfxWrap.FilledRect(CGUIRect(m_vMemoryUsageCurrent, vY1, m_vMemoryUsageMax, vY2));
    }

    SetColor(136, 136, 136);
    // The rest of the bar, from the larger of the current and peak positions, is drawn in grey.
    const float vFree = (m_vMemoryUsageMax > m_vMemoryUsageCurrent) ? m_vMemoryUsageMax : m_vMemoryUsageCurrent;
    rkGfxWrap.FilledRect(CGUIRect(vFree, vY1, m_vMemoryBarWidth, vY2));

    // A threshold marker is drawn only while usage is still below that threshold and the threshold
    // is nonzero.
    if ((m_tMemoryUsageWarning != 0) && (m_tMemoryUsed < m_tMemoryUsageWarning))
    {
        SetColor(255, 204, 68);
        rkGfxWrap.Line(CGUIRect(m_vMemoryUsageWarning, vY1, m_vMemoryUsageWarning, vY2));
    }
    if ((m_tMemoryUsageAlert != 0) && (m_tMemoryUsed < m_tMemoryUsageAlert))
    {
        SetColor(255, 17, 17);
        rkGfxWrap.Line(CGUIRect(m_vMemoryUsageAlert, vY1, m_vMemoryUsageAlert, vY2));
    }
}

void CGUIProfiler::DisplayInvalidation(const CGUIRect& kRect)
{
    if (!m_bActive || !m_bInvalidationActive)
    {
        return;
    }
    // The index advances before it is used, so the first area gets colour 1 and the colours repeat
    // every 8 areas.
    s_uiInvalidationColorIndex = (s_uiInvalidationColorIndex + 1) % 8;

    CGfxWrap& rkGfxWrap = CGUIComponentManager::GetInstance().GetGfxWrap();
    CGUIRect kSavedClip;
    rkGfxWrap.GetCliprect(kSavedClip);
    // Clipping to the area keeps the outline and the line inside it.
    rkGfxWrap.SetCliprect(kRect);
    rkGfxWrap.SetForegroundColor(auiInvalidationColors[s_uiInvalidationColorIndex]);
    rkGfxWrap.SetLineWidth(1.0f);
    rkGfxWrap.Rect(kRect);
    rkGfxWrap.Line(kRect);
    rkGfxWrap.SetCliprect(kSavedClip);
}

// Log line

void CGUIProfiler::ConsoleOutput()
{
    if (!m_bActive || !m_bConsoleActive)
    {
        return;
    }
    // Sections are joined with " | " in the same order as the overlay, but without the runtime.
    Vok_String kLine("GUIProfiler: ");
    if (m_bCPUProfilingActive)
    {
        kLine += m_kCPUUsage + " | ";
    }
    if (m_bMemoryProfilingActive)
    {
        // The ALERT and WARNING markers use the same thresholds as the memory bar colour.
        if (m_tMemoryUsed > m_tMemoryUsageAlert)
        {
            kLine += "ALERT ";
        }
        else if (m_tMemoryUsed > m_tMemoryUsageWarning)
        {
            kLine += "WARNING ";
        }
        kLine += m_kMemoryUsed + " " + m_kMemoryMax + " " + m_kMemoryLargestBlock + " " + m_kMemoryNumAllocs + " | ";
    }
    if (m_bGraphicsProfilingActive)
    {
        kLine += m_kTimeRedraw + " " + m_kTimeRefresh + " | ";
    }
    if (m_bFPSActive)
    {
        for (Vok_TListDoubleLinked<CGUIFramerateCounter*>::Iterator kIter = m_kCounterList.GetBegin();
             kIter.IsValid(); ++kIter)
        {
            kLine += (*kIter)->GetFPSText() + " | ";
        }
    }
    kLine += "\n";
    CGUITrace::Log("INFO: ", kLine, "", "");
}
