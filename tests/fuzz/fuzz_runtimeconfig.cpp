// Reads the input as "StreamRuntimeConfig.xml" the way the board's stream
// runtime host does and starts what it configures: the configurator reads the
// file; with profiling asked for, the profiler is set up from it; the root of
// the configured size streams the language, properties, resource lists, data
// pool, animations and start dialog it names from the gallery's resource image
// (with the built-in set); then the main loop runs on the board's screen, tapped,
// dragged and typed at, on a clock run on, everything in the board's 1 MiB heap.
// The whole input is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIComponentManager.h"
#include "GUIProfiler.h"
#include "StreamRuntimeConfig.h"
#include "StreamRuntimeGUI.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The gallery's configuration, and the same in binary mode, for what each
    // reader keeps once it has been used.
    const std::vector<uint8_t> aConfig = zvfuzz::FlashFile(zvfuzz::cpcFlashRuntimeConfig);
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::WarmUp(aConfig);
    std::string kBinary(aConfig.begin(), aConfig.end());
    const std::string kMode("<StreamingMode>0");
    const size_t uiAt = kBinary.find(kMode);
    if (uiAt != std::string::npos)
    {
        kBinary[uiAt + kMode.size() - 1] = '1';
    }
    zvfuzz::BoardHeap::WarmUp(std::vector<uint8_t>(kBinary.begin(), kBinary.end()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x4000) return 0;
    const std::vector<uint8_t> aSegment = zvfuzz::InputSegment("StreamRuntimeConfig.xml", data, size);
    zvfuzz::BoardHeap kHeap;
    zvfuzz::Screen kScreen(aSegment);
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    NStreamRuntime::Configurator* pkConfig = new NStreamRuntime::Configurator();
    bool bProfiling = false;
    // As the GUI task's start: any exception ends the run.
    try
    {
        if ((pkConfig != nullptr) && pkConfig->LoadConfiguration("StreamRuntimeConfig.xml"))
        {
            bProfiling = pkConfig->IsProfilingActive();
            if (bProfiling)
            {
                CGUIProfiler::CreateInstance();
                CGUIProfiler& rkProfiler = rkManager.GetProfiler();
                rkProfiler.SetActive(true);
                rkProfiler.SetDisplayActive(true);
                rkProfiler.SetMemoryAvailable(pkConfig->GetMemoryAvailable());
                rkProfiler.SetMemoryThresholds(pkConfig->GetMemoryUsageWarning(), pkConfig->GetMemoryUsageAlert());
            }
            NStreamRuntime::CStreamRuntimeGUI::SetConfigurator(pkConfig);
            zvfuzz::Root* pkRoot = new zvfuzz::Root(static_cast<float>(pkConfig->GetScreenWidth()),
                                                    static_cast<float>(pkConfig->GetScreenHeight()));
            kScreen.Operate(0);
            delete pkRoot;
        }
    }
    catch (...)
    {
    }
    NStreamRuntime::CStreamRuntimeGUI::SetConfigurator(nullptr);
    delete pkConfig;
    if (bProfiling)
    {
        // The next input starts with the profiler as the first use makes it.
        CGUIProfiler::DeleteInstance();
        rkManager.GetProfiler();
    }
    return 0;
}
