// Every dialog of the project's sets loaded with one allocation of the board
// heap refused at a time: the n-th allocation of the load, for every n up to
// the whole load's count (every stride-th one in the test run; see
// ZV_HEAP_SWEEP_STRIDE). A load either gives the dialog exactly as on a whole
// heap (written back by its objects, the same text), or gives none and logs an
// ERROR line that names the dialog. No cut crashes, frees twice or keeps more
// of the heap than the whole load kept.
//
// Knobs for finding a fault (environment variables): ZV_HEAP_SWEEP_STRIDE
// (every n-th cut; 1 for all), ZV_HEAP_SWEEP_DIALOG (that dialog only),
// ZV_HEAP_SWEEP_CUT (that cut only), ZV_HEAP_SWEEP_SHOWN (cuts listed per
// kind of fault), ZV_HEAP_SWEEP_BACKTRACE (a crash prints its frames),
// ZV_HEAP_SWEEP_TRACE and ZV_HEAP_SWEEP_TRACE_AT (see FirmwareNew),
// ZV_HEAP_SWEEP_ROAD (the roads that attach a dialog: those whose name holds
// the text).
//
// Each cut runs in a process of its own, forked from one that has streamed the
// set as the board's start-up does (the dialog itself not yet loaded), so that
// every cut meets the heap and the resources as the first load of the dialog
// on the board meets them. What the firmware makes takes the board heap through
// Vok_Malloc, as the firmware's global new does, and GCC's -fcheck-new keeps
// the firmware's tests of a new's result; the test's own texts (the dialog
// written back may be larger than the board's heap) take the C library's.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <execinfo.h>
#include <csignal>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "FntWrapFreeType.h"
#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIInputMedia.h"
#include "GUIFragmentContainer.h"
#include "GUILoadDialogCmd.h"
#include "GUITimer.h"
#include "GUITransitionCmd.h"
#include "GUIObject.h"
#include "GUIObserver.h"
#include "GUIResourceFileHandler.h"
#include "GUITrace.h"
#include "GfxEnvHost.h"
#include "GfxWrapGorv.h"
#include "HeapExhaustion.h"
#include "LogLinesSeen.h"
#include "ManualTimer.h"
#include "QueueInputMedia.h"
#include "SndWrapNull.h"
#include "StreamRuntimeConfig.h"
#include "StreamRuntimeGUI.h"
#include "Vok_Memory.h"
#include "XmlTextWriter.h"
#include "zv_sim.h"

namespace
{

// Whether new on this process takes the board heap: only while the firmware
// works (its set-up, a load and the dialog's deletion).
bool g_bFirmwareSide = false;

class FirmwareSide
{
public:
    FirmwareSide() : m_bWas(g_bFirmwareSide) { g_bFirmwareSide = true; }
    ~FirmwareSide() { g_bFirmwareSide = m_bWas; }

private:
    bool m_bWas;
};

// With ZV_HEAP_SWEEP_TRACE set, a cut that keeps more of the heap lists the
// blocks new made during its load that were not freed (their number in the
// load and their size), and with ZV_HEAP_SWEEP_TRACE_AT=<number> the load
// prints where it made that block.
struct TracedBlock
{
    void* pvBlock;
    std::size_t tSize;
};
TracedBlock g_akTraced[1 << 16];
unsigned g_uiTraced = 0;
bool g_bTracing = false;
long g_lTraceAt = -1;

void* FirmwareNew(std::size_t tSize)
{
    void* pvBlock = Vok_Malloc(tSize, 0);
    if (g_bTracing && (g_uiTraced < (1u << 16)))
    {
        if (static_cast<long>(g_uiTraced) == g_lTraceAt)
        {
            void* apvFrames[40];
            backtrace_symbols_fd(apvFrames, backtrace(apvFrames, 40), 2);
        }
        g_akTraced[g_uiTraced++] = TracedBlock{pvBlock, tSize};
    }
    return pvBlock;
}

void Forget(void* pvBlock)
{
    if (g_bTracing)
    {
        for (unsigned i = 0; i < g_uiTraced; ++i)
        {
            if (g_akTraced[i].pvBlock == pvBlock)
            {
                g_akTraced[i].pvBlock = nullptr;
            }
        }
    }
}

void* New(std::size_t tSize)
{
    if (g_bFirmwareSide)
    {
        return FirmwareNew(tSize);
    }
    void* pvBlock = std::malloc(tSize != 0 ? tSize : 1);
    if (pvBlock == nullptr)
    {
        throw std::bad_alloc();
    }
    return pvBlock;
}

} // namespace

// Vok_Free gives a block of the board heap back there and anything else to
// the C library.
void* operator new(std::size_t tSize)
{
    return New(tSize);
}
void* operator new[](std::size_t tSize)
{
    return New(tSize);
}
void* operator new(std::size_t tSize, const std::nothrow_t&) noexcept
{
    return g_bFirmwareSide ? FirmwareNew(tSize) : std::malloc(tSize != 0 ? tSize : 1);
}
void* operator new[](std::size_t tSize, const std::nothrow_t&) noexcept
{
    return g_bFirmwareSide ? FirmwareNew(tSize) : std::malloc(tSize != 0 ? tSize : 1);
}
void operator delete(void* pvBlock) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}
void operator delete[](void* pvBlock) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}
void operator delete(void* pvBlock, std::size_t) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}
void operator delete[](void* pvBlock, std::size_t) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}
// The forms a new (std::nothrow) expression calls when its constructor throws;
// a sanitizer's own would take the block for the C library's.
void operator delete(void* pvBlock, const std::nothrow_t&) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}
void operator delete[](void* pvBlock, const std::nothrow_t&) noexcept
{
    Forget(pvBlock);
    Vok_Free(pvBlock, 0);
}

namespace
{

struct SweepSet
{
    const char* pcName;
    const char* pcImage;
    std::vector<const char*> apcDialogs;
};

void PrintTo(const SweepSet& rkSet, std::ostream* pkOut)
{
    *pkOut << rkSet.pcName;
}

std::vector<SweepSet> Sets()
{
    return {
        {"game", ZV_GAME_IMAGE, {"Menu", "Level_Tutorial", "Level_1", "Overlay"}},
        {"gallery",
         ZV_GALLERY_IMAGE,
         {"Gallery", "GalleryFragment", "Gallery_Buttons", "Gallery_Charts", "Gallery_Dials", "Gallery_Keys",
          "Gallery_Layout", "Gallery_Lists", "Gallery_Sliders", "Gallery_Text", "Gallery_Views"}},
        {"thermostat", ZV_THERMOSTAT_IMAGE, {"Thermostat", "Saved"}},
    };
}

// Every stride-th cut; 1 cuts every allocation.
unsigned Stride()
{
    const char* pcStride = std::getenv("ZV_HEAP_SWEEP_STRIDE");
    const long lStride = (pcStride != nullptr) ? std::strtol(pcStride, nullptr, 10) : 0;
#ifdef ZV_TESTS_UNDER_EMULATION
    const long lDefault = 97;
#else
    const long lDefault = 7;
#endif
    return static_cast<unsigned>(lStride > 0 ? lStride : lDefault);
}

// How many cuts of each kind of fault a dialog's report lists.
unsigned Shown()
{
    const char* pcShown = std::getenv("ZV_HEAP_SWEEP_SHOWN");
    const long lShown = (pcShown != nullptr) ? std::strtol(pcShown, nullptr, 10) : 0;
    return static_cast<unsigned>(lShown > 0 ? lShown : 6);
}

// The resource image, in the C library's heap: it stands for the board's
// flash, and the gallery's is larger than the board's heap.
struct Flash
{
    unsigned char* pubData = nullptr;
    size_t uiSize = 0;
    ~Flash() { std::free(pubData); }
};

bool ReadFlash(const char* pcPath, Flash& rkFlash)
{
    FILE* pkFile = std::fopen(pcPath, "rb");
    if (pkFile == nullptr)
    {
        return false;
    }
    std::fseek(pkFile, 0, SEEK_END);
    const long lSize = std::ftell(pkFile);
    std::fseek(pkFile, 0, SEEK_SET);
    rkFlash.pubData = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(lSize)));
    rkFlash.uiSize = std::fread(rkFlash.pubData, 1, static_cast<size_t>(lSize), pkFile);
    std::fclose(pkFile);
    return rkFlash.uiSize == static_cast<size_t>(lSize);
}

// What a load in a forked process tells its parent, through a pipe.
struct Outcome
{
    enum Kind_t
    {
        WHOLE,          // the dialog as on a whole heap
        REFUSED,        // no dialog, and an ERROR line that names it
        CHANGED,        // a dialog that differs from the whole one
        UNNAMED,        // no dialog, and no ERROR line that names it
        HALF_GIVEN,     // a dialog, and an ERROR line that names it
        KEPT_MORE,      // more of the heap kept after the dialog went
        HEAP_MISUSE,    // a double free or a free of a bad address
        NOT_REACHED     // the load asked for fewer allocations than the cut's number
    };
    int iKind = WHOLE;
    uint64_t ulAllocations = 0;  // the load's allocations
    long lKept = 0;              // heap bytes kept after the dialog was deleted
    char acDetail[240] = {0};
};

const char* KindName(int iKind)
{
    static const char* const apcNames[] = {"whole",     "refused",     "changed silently", "refused without naming it",
                                           "half-made dialog given", "heap kept", "heap misuse", "not reached"};
    return ((iKind >= 0) && (iKind < 8)) ? apcNames[iKind] : "?";
}

// The whole runtime of a set, as the board's start-up builds it: the display,
// the raster-engine and FreeType wrappers, the null sound wrapper, an input,
// the timer, and the stream runtime root, which streams the set's lists, data
// and start dialog.
class SetRuntime
{
public:
    // ulRefused: the allocation of that number, counted from the start of the
    // root's construction, is refused.
    explicit SetRuntime(const Flash& rkFlash, uint64_t ulRefused = ZVSIM_NO_REFUSAL)
    {
        FirmwareSide kFirmware;
        CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
        CGUITrace::CreateInstance();
        rkManager.GetResourceFileHandler().SetResourceData(rkFlash.pubData, static_cast<Vok_UInt>(rkFlash.uiSize));
        m_bConfigured = m_kConfig.LoadConfiguration("StreamRuntimeConfig.xml");
        NStreamRuntime::CStreamRuntimeGUI::SetConfigurator(&m_kConfig);
        rkManager.SetGfxEnv(&m_kEnv);
        m_kEnv.InitLayers();
        CGfxWrapGorv::CreateInstance(&m_kEnv);
        CFntWrapFreeType::CreateInstance(16384, 10, 10);
        rkManager.SetSndWrap(new CSndWrapNull());
        new zvtest::QueueInputMedia();
        new zvtest::ManualTimer(0);
        const uint64_t ulStart = ZvSim_HeapAllocationCount();
        if (ulRefused != ZVSIM_NO_REFUSAL)
        {
            ZvSim_RefuseHeapAllocation(ulStart + ulRefused);
        }
        m_pkRoot = new NStreamRuntime::CStreamRuntimeGUI(0.0f, 0.0f, 800.0f, 480.0f, NO_HANDLE);
        ZvSim_RefuseHeapAllocation(ZVSIM_NO_REFUSAL);
        m_ulRootAllocations = ZvSim_HeapAllocationCount() - ulStart;
        // The stand-in for a bitmap plane the heap could not hold is made on
        // its first use and kept: made here, it is no cut's.
        rkManager.GetGfxWrap().GetBitmapPlane(0);
    }

    bool Configured() const { return m_bConfigured; }
    const NStreamRuntime::CStreamRuntimeGUI& Root() const { return *m_pkRoot; }
    uint64_t RootAllocations() const { return m_ulRootAllocations; }

private:
    NStreamRuntime::Configurator m_kConfig;
    CGfxEnvHost m_kEnv;
    NStreamRuntime::CStreamRuntimeGUI* m_pkRoot = nullptr;
    bool m_bConfigured = false;
    uint64_t m_ulRootAllocations = 0;
};

// Counts the ERROR lines that name the dialog (its name after a quote), in
// storage of its own: a line may come while the heap refuses.
class NamingErrorLines : public CGUIObserver
{
public:
    explicit NamingErrorLines(const char* pcQuotedName) : m_pcQuotedName(pcQuotedName)
    {
        CGUIComponentManager::GetInstance().GetTrace().AddObserver(this);
    }
    ~NamingErrorLines() override { CGUIComponentManager::GetInstance().GetTrace().RemoveObserver(this); }

    void OnNotification(const Vok_String& kMessage) override
    {
        m_uiCount += (zvtest::LineHolds(kMessage, "ERROR: ") && zvtest::LineHolds(kMessage, m_pcQuotedName)) ? 1 : 0;
    }
    using CGUIObserver::OnNotification;

    unsigned m_uiCount = 0;

private:
    const char* m_pcQuotedName;
};

// The road a dialog takes: the root's LoadDialog, which gives it to the
// caller; a load-dialog command or a transition command, which attach it
// under the root; a fragment container under the root, which attaches it as
// its child.
enum Road_t
{
    ROAD_ROOT_LOAD,
    ROAD_LOAD_COMMAND,
    ROAD_TRANSITION,
    ROAD_FRAGMENT
};

// In the forked process: loads the dialog with the allocation of the given
// number (counted from the load's start) refused, and judges the result
// against the whole load's text. A reference run (no refusal) gives the text.
Outcome LoadOnce(Road_t eRoad, const char* pcDialog, uint64_t ulRefused, const std::string* pkWhole,
                 long lWholeKept, std::string* pkText)
{
    Outcome kOutcome;
    char acQuoted[128];
    std::snprintf(acQuoted, sizeof(acQuoted), "'%s", pcDialog);
    NamingErrorLines kNamed(acQuoted);
    const size_t tUsedBefore = Vok_GetUsedMemory();
    const size_t tErrorsBefore = ZvSim_ErrorCount();
    bool bUseSnapshot = false;
    GUIBitmapPlaneID_t eBitmapPlaneID = 0;
    FirmwareSide kFirmware;
    const Vok_String kName(pcDialog);
    CGUILoadDialogCmd kCommand(kName, NO_HANDLE, NO_HANDLE);
    CGUITransitionCmd kTransition(CGUITransitionCmd::BLEND_ONLY, NO_HANDLE, kName, 100);
    CGUI& rkRoot = CGUI::GetInstance();
    CGUIFragmentContainer* pkContainer = nullptr;
    if (eRoad == ROAD_FRAGMENT)
    {
        pkContainer = new CGUIFragmentContainer();
        rkRoot.AddObject(pkContainer);
        pkContainer->SetFragmentName(kName);
    }
    const Vok_UInt uiChildren = rkRoot.GetNumberOfChildren();

    g_bTracing = std::getenv("ZV_HEAP_SWEEP_TRACE") != nullptr;
    const char* pcTraceAt = std::getenv("ZV_HEAP_SWEEP_TRACE_AT");
    g_lTraceAt = (pcTraceAt != nullptr) ? std::atol(pcTraceAt) : -1;
    const uint64_t ulStart = ZvSim_HeapAllocationCount();
    if (ulRefused != ZVSIM_NO_REFUSAL)
    {
        ZvSim_RefuseHeapAllocation(ulStart + ulRefused);
    }
    CGUIObject* pkDialog = nullptr;
    bool bUndrawn = false;
    if (eRoad == ROAD_ROOT_LOAD)
    {
        pkDialog = rkRoot.LoadDialog(kName, bUseSnapshot, eBitmapPlaneID);
    }
    else if (eRoad == ROAD_FRAGMENT)
    {
        pkContainer->LoadFragment();
        pkDialog = pkContainer->GetContainedFragment();
    }
    else
    {
        if (eRoad == ROAD_LOAD_COMMAND)
        {
            kCommand.Do();
        }
        else
        {
            kTransition.Do();
        }
        pkDialog = (rkRoot.GetNumberOfChildren() > uiChildren) ? rkRoot.GetChild(uiChildren) : nullptr;
        // A child that is not drawn is lost all the same.
        if ((pkDialog != nullptr) && !rkRoot.GetDrawOrderList().Contains(pkDialog))
        {
            bUndrawn = true;
        }
    }
    ZvSim_RefuseHeapAllocation(ZVSIM_NO_REFUSAL);
    kOutcome.ulAllocations = ZvSim_HeapAllocationCount() - ulStart;
    const bool bNamed = kNamed.m_uiCount > 0;

    std::string kText;
    if (pkDialog != nullptr)
    {
        {
            g_bFirmwareSide = false;
            zvtest::XmlTextWriter kWriter;
            pkDialog->WriteToStream(true);
            kText = kWriter.Text();
        }
        g_bFirmwareSide = true;
        delete pkDialog;
    }
    delete pkContainer;
    // What runs on the timer with the dialog (a transition) runs to its end.
    CGUITimer& rkTimer = CGUIComponentManager::GetInstance().GetTimer();
    for (int i = 0; i < 10; ++i)
    {
        static_cast<zvtest::ManualTimer&>(rkTimer).Advance(100);
        rkTimer.Process();
    }
    // What FreeType caches depends on the texts measured, which differ when a
    // cut drops a part: the fonts' faces and glyphs go before the heap is
    // measured, in the whole load as in a cut one.
    CFntWrap& rkFonts = CGUIComponentManager::GetInstance().GetFntWrap();
    for (int iFont = -16; iFont < 256; ++iFont)
    {
        rkFonts.UnloadFont(static_cast<FontResource_t>(iFont));
    }
    kOutcome.lKept = static_cast<long>(Vok_GetUsedMemory()) - static_cast<long>(tUsedBefore);
    g_bFirmwareSide = false;
    g_bTracing = false;
    for (unsigned i = 0; i < g_uiTraced; ++i)
    {
        if (g_akTraced[i].pvBlock != nullptr)
        {
            std::fprintf(stderr, "%s cut %llu: block %u of %zu bytes kept\n", pcDialog,
                         static_cast<unsigned long long>(ulRefused), i, g_akTraced[i].tSize);
        }
    }
    if (pkText != nullptr)
    {
        *pkText = kText;
    }
    if ((ulRefused != ZVSIM_NO_REFUSAL) && (kOutcome.ulAllocations <= ulRefused))
    {
        kOutcome.iKind = Outcome::NOT_REACHED;
    }
    else if (ZvSim_ErrorCount() != tErrorsBefore)
    {
        kOutcome.iKind = Outcome::HEAP_MISUSE;
        std::snprintf(kOutcome.acDetail, sizeof(kOutcome.acDetail), "%s", ZvSim_LastError());
    }
    else if ((pkDialog == nullptr) && !bNamed)
    {
        kOutcome.iKind = Outcome::UNNAMED;
    }
    else if ((pkWhole != nullptr) && (kOutcome.lKept > lWholeKept))
    {
        kOutcome.iKind = Outcome::KEPT_MORE;
        std::snprintf(kOutcome.acDetail, sizeof(kOutcome.acDetail), "%ld bytes instead of %ld", kOutcome.lKept,
                      lWholeKept);
    }
    else if (pkDialog == nullptr)
    {
        kOutcome.iKind = Outcome::REFUSED;
    }
    else if ((pkWhole != nullptr) && ((kText != *pkWhole) || bUndrawn))
    {
        kOutcome.iKind = Outcome::CHANGED;
        size_t uiAt = 0;
        while ((uiAt < kText.size()) && (uiAt < pkWhole->size()) && (kText[uiAt] == (*pkWhole)[uiAt]))
        {
            ++uiAt;
        }
        const size_t uiFrom = (uiAt > 60) ? uiAt - 60 : 0;
        std::string kShown = kText.substr(uiFrom, 120);
        for (char& rcChar : kShown)
        {
            rcChar = (rcChar == '\n') ? '|' : rcChar;
        }
        std::snprintf(kOutcome.acDetail, sizeof(kOutcome.acDetail), "%s at byte %zu: ...%s",
                      bUndrawn ? "attached undrawn; the text differs" : "differs", uiAt, kShown.c_str());
    }
    else if (bNamed)
    {
        kOutcome.iKind = Outcome::HALF_GIVEN;
    }
    return kOutcome;
}

// Runs fn in a forked process, which writes its outcome (and perhaps a text)
// to the pipe; a process that dies gives an outcome that says how.
template <class Fn>
bool InChild(const Fn& rkFn, Outcome& rkOutcome, std::string* pkText)
{
    int aiPipe[2];
    if (pipe(aiPipe) != 0)
    {
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t iChild = fork();
    if (iChild == 0)
    {
        if (std::getenv("ZV_HEAP_SWEEP_BACKTRACE") != nullptr)
        {
            std::signal(SIGSEGV, [](int) {
                void* apvFrames[40];
                backtrace_symbols_fd(apvFrames, backtrace(apvFrames, 40), 2);
                _exit(3);
            });
        }
        close(aiPipe[0]);
        std::string kText;
        const Outcome kOutcome = rkFn(pkText != nullptr ? &kText : nullptr);
        ssize_t iWritten = write(aiPipe[1], &kOutcome, sizeof(kOutcome));
        size_t uiOffset = 0;
        while ((iWritten >= 0) && (uiOffset < kText.size()))
        {
            iWritten = write(aiPipe[1], kText.data() + uiOffset, kText.size() - uiOffset);
            uiOffset += (iWritten > 0) ? static_cast<size_t>(iWritten) : 0;
        }
        close(aiPipe[1]);
        std::_Exit(0);
    }
    close(aiPipe[1]);
    std::vector<char> acRead;
    char acBuffer[65536];
    for (;;)
    {
        const ssize_t iRead = read(aiPipe[0], acBuffer, sizeof(acBuffer));
        if (iRead > 0)
        {
            acRead.insert(acRead.end(), acBuffer, acBuffer + iRead);
        }
        else if ((iRead == 0) || (errno != EINTR))
        {
            break;
        }
    }
    close(aiPipe[0]);
    int iStatus = 0;
    waitpid(iChild, &iStatus, 0);
    if (acRead.size() >= sizeof(Outcome))
    {
        std::memcpy(&rkOutcome, acRead.data(), sizeof(Outcome));
        if (pkText != nullptr)
        {
            pkText->assign(acRead.begin() + sizeof(Outcome), acRead.end());
        }
        return true;
    }
    rkOutcome = Outcome();
    rkOutcome.iKind = -1;
    std::snprintf(rkOutcome.acDetail, sizeof(rkOutcome.acDetail), "the load crashed (%s %d)",
                  WIFSIGNALED(iStatus) ? "signal" : "exit", WIFSIGNALED(iStatus) ? WTERMSIG(iStatus) : WEXITSTATUS(iStatus));
    return true;
}

// Sweeps each dialog of the set that takes the road: the set streamed in a
// process of its own, which forks every load. Gives the report; rbFault is set
// when any cut went wrong.
std::string Sweep(const SweepSet& rkSet, Road_t eRoad, unsigned uiStride, bool& rbFault)
{
    Flash kFlash;
    if (!ReadFlash(rkSet.pcImage, kFlash))
    {
        rbFault = true;
        return std::string("cannot read ") + rkSet.pcImage + "\n";
    }
    Outcome kSetOutcome;
    std::string kReport;
    const bool bRan = InChild(
        [&](std::string* pkReport) {
            Outcome kResult;
            SetRuntime kRuntime(kFlash);
            if (!kRuntime.Configured())
            {
                kResult.iKind = Outcome::UNNAMED;
                std::snprintf(kResult.acDetail, sizeof(kResult.acDetail), "no configuration");
                return kResult;
            }
            std::string kLines;
            for (const char* pcDialog : rkSet.apcDialogs)
            {
                const char* pcOnly = std::getenv("ZV_HEAP_SWEEP_DIALOG");
                if ((pcOnly != nullptr) && (std::strcmp(pcOnly, pcDialog) != 0))
                {
                    continue;
                }
                std::string kWhole;
                Outcome kWholeOutcome;
                if (!InChild(
                        [&](std::string* pkText) {
                            return LoadOnce(eRoad, pcDialog, ZVSIM_NO_REFUSAL, nullptr, 0, pkText);
                        },
                        kWholeOutcome, &kWhole) ||
                    (kWholeOutcome.iKind != Outcome::WHOLE) || kWhole.empty())
                {
                    kLines += std::string(pcDialog) + ": the whole load failed: " + kWholeOutcome.acDetail + "\n";
                    kResult.iKind = Outcome::CHANGED;
                    continue;
                }
                unsigned auiKinds[8] = {0};
                unsigned uiCrashes = 0;
                unsigned auiShown[8] = {0};
                unsigned uiCuts = 0;
                const char* pcCut = std::getenv("ZV_HEAP_SWEEP_CUT");
                for (uint64_t ulCut = 0; ulCut < kWholeOutcome.ulAllocations; ulCut += uiStride)
                {
                    if ((pcCut != nullptr) && (std::strtoull(pcCut, nullptr, 10) != ulCut))
                    {
                        continue;
                    }
                    Outcome kCut;
                    InChild(
                        [&](std::string*) {
                            return LoadOnce(eRoad, pcDialog, ulCut, &kWhole, kWholeOutcome.lKept, nullptr);
                        },
                        kCut, nullptr);
                    ++uiCuts;
                    if (kCut.iKind < 0)
                    {
                        ++uiCrashes;
                    }
                    else
                    {
                        ++auiKinds[kCut.iKind];
                    }
                    const bool bFault = (kCut.iKind < 0) ||
                                        ((kCut.iKind >= Outcome::CHANGED) && (kCut.iKind != Outcome::NOT_REACHED));
                    unsigned& ruiShown = auiShown[kCut.iKind < 0 ? 0 : kCut.iKind];
                    if (bFault && (ruiShown < Shown()))
                    {
                        ++ruiShown;
                        kLines += std::string(pcDialog) + " cut " + std::to_string(ulCut) + ": " +
                                  (kCut.iKind < 0 ? "crash" : KindName(kCut.iKind)) + " " + kCut.acDetail + "\n";
                    }
                    if (bFault)
                    {
                        kResult.iKind = Outcome::CHANGED;
                    }
                }
                char acSummary[256];
                std::snprintf(acSummary, sizeof(acSummary),
                              "%s: %llu allocations, %u cuts: %u whole, %u refused, %u crashed, %u changed, "
                              "%u unnamed, %u half given, %u kept more, %u heap misuse\n",
                              pcDialog, static_cast<unsigned long long>(kWholeOutcome.ulAllocations), uiCuts,
                              auiKinds[Outcome::WHOLE], auiKinds[Outcome::REFUSED], uiCrashes,
                              auiKinds[Outcome::CHANGED], auiKinds[Outcome::UNNAMED], auiKinds[Outcome::HALF_GIVEN],
                              auiKinds[Outcome::KEPT_MORE], auiKinds[Outcome::HEAP_MISUSE]);
                kLines += acSummary;
            }
            *pkReport = kLines;
            return kResult;
        },
        kSetOutcome, &kReport);
    rbFault = !bRan || (kSetOutcome.iKind != Outcome::WHOLE);
    if (kSetOutcome.iKind < 0)
    {
        kReport += std::string("the set's process: ") + kSetOutcome.acDetail + "\n";
    }
    return kReport;
}

class DialogHeapSweep : public ::testing::TestWithParam<SweepSet>
{
protected:
    void SetUp() override
    {
        if (!zvtest::HeapExhaustion::UseRTOSHeap())
        {
            GTEST_SKIP() << "the allocator did not switch to the RTOS heap";
        }
    }
};

TEST_P(DialogHeapSweep, EveryCutGivesTheWholeDialogOrNoneWithAnErrorThatNamesIt)
{
    const unsigned uiStride = Stride();
    bool bFault = false;
    const std::string kReport = Sweep(GetParam(), ROAD_ROOT_LOAD, uiStride, bFault);
    std::printf("%s (every %u. cut):\n%s", GetParam().pcName, uiStride, kReport.c_str());
    EXPECT_FALSE(bFault) << "see the cuts listed above";
}

// The same through the roads that attach what they load: a cut load, or a
// cut attach, attaches the whole dialog or nothing. The game's overlay and
// the gallery's fragment.
TEST_F(DialogHeapSweep, TheRoadsThatAttachADialogAttachItWholeOrNotAtAll)
{
    const SweepSet kOverlay = {"game", ZV_GAME_IMAGE, {"Overlay"}};
    const SweepSet kFragment = {"gallery", ZV_GALLERY_IMAGE, {"GalleryFragment"}};
    const struct
    {
        const char* pcRoad;
        Road_t eRoad;
        const SweepSet* pkSet;
    } akCases[] = {{"a load-dialog command", ROAD_LOAD_COMMAND, &kOverlay},
                   {"a transition command", ROAD_TRANSITION, &kOverlay},
                   {"a fragment container", ROAD_FRAGMENT, &kFragment}};
    for (const auto& rkCase : akCases)
    {
        const char* pcRoadOnly = std::getenv("ZV_HEAP_SWEEP_ROAD");
        if ((pcRoadOnly != nullptr) && (std::strstr(rkCase.pcRoad, pcRoadOnly) == nullptr))
        {
            continue;
        }
        bool bFault = false;
        const std::string kReport = Sweep(*rkCase.pkSet, rkCase.eRoad, 1, bFault);
        std::printf("by %s:\n%s", rkCase.pcRoad, kReport.c_str());
        EXPECT_FALSE(bFault) << rkCase.pcRoad;
    }
}

// The start dialog of the game loaded whole, but the root cannot take it (the
// heap refuses the root's records of it, the last allocations of the root's
// construction): the run says so, and the dialog goes.
TEST_F(DialogHeapSweep, AStartDialogTheRootCannotTakeIsReportedAndGoes)
{
    Flash kFlash;
    ASSERT_TRUE(ReadFlash(ZV_GAME_IMAGE, kFlash));
    Outcome kWhole;
    ASSERT_TRUE(InChild(
        [&](std::string*) {
            Outcome kOutcome;
            SetRuntime kRuntime(kFlash);
            kOutcome.ulAllocations = kRuntime.RootAllocations();
            kOutcome.iKind = (kRuntime.Root().GetNumberOfChildren() == 1) ? Outcome::WHOLE : Outcome::CHANGED;
            return kOutcome;
        },
        kWhole, nullptr));
    ASSERT_EQ(Outcome::WHOLE, kWhole.iKind);
    ASSERT_GT(kWhole.ulAllocations, 12u);
    for (uint64_t ulCut = kWhole.ulAllocations - 12; ulCut < kWhole.ulAllocations; ++ulCut)
    {
        Outcome kCut;
        ASSERT_TRUE(InChild(
            [&](std::string*) {
                Outcome kOutcome;
                CGUITrace::CreateInstance();
                NamingErrorLines kNamed("'Menu'");
                SetRuntime kRuntime(kFlash, ulCut);
                const bool bShown = kRuntime.Root().GetNumberOfChildren() == 1;
                const bool bReported = (kNamed.m_uiCount > 0) && (ZvSim_FirmwareFailure() != nullptr);
                kOutcome.iKind = (bShown || bReported) ? Outcome::WHOLE : Outcome::UNNAMED;
                return kOutcome;
            },
            kCut, nullptr));
        EXPECT_EQ(Outcome::WHOLE, kCut.iKind) << "cut " << ulCut << " " << kCut.acDetail;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, DialogHeapSweep, ::testing::ValuesIn(Sets()),
                         [](const ::testing::TestParamInfo<SweepSet>& rkInfo) { return std::string(rkInfo.param.pcName); });

} // namespace
