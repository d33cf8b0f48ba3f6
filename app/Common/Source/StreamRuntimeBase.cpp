// The stream runtime host.
#include "StreamRuntimeBase.h"

#include "GUI.h"
#include "GUIComponentManager.h"
#include "GUIException.h"
#include "GUIImageLoader.h"
#include "GUIInputMedia.h"
#include "GUIProfiler.h"
#include "GUITrace.h"
#include "GfxEnv.h"
#include "GfxWrap.h"
#include "MyGUI.h"
#include "SndWrap.h"
#include "StreamRuntimeGUI.h"
#if __has_include("FntWrap.h")
#include "FntWrap.h"
// Defined only when the font wrapper header exists. DestructWrapperClasses then also deletes a
// font wrapper.
#define ZV_HAVE_FNTWRAP 1
#endif

namespace NStreamRuntime
{

static const char* const kpcSource = "app/Common/Source/StreamRuntimeBase";

// A screen size of -1 means that GetScreenWidth and GetScreenHeight take the value from the
// configuration.
CStreamRuntimeBase::CStreamRuntimeBase()
    : m_kConfigurationFile("StreamRuntimeConfig.xml"),
      m_iScreenWidth(-1),
      m_iScreenHeight(-1),
      m_iTouchSizeX(800),
      m_iTouchSizeY(480),
      m_iTouchOffsetX(0),
      m_iTouchOffsetY(0),
      m_bInputDebugMode(false),
      m_bInputCalibration(false),
      m_pkConfigurator(nullptr, false)
{
    // The traces exist before any other member logs.
    CommonInit();
}

CStreamRuntimeBase::~CStreamRuntimeBase()
{
    // The GUI's configurator is cleared only if it still points at this object's configurator, so
    // the GUI is not left with a pointer to it.
    if (CStreamRuntimeGUI::GetConfigurator() == m_pkConfigurator.get())
    {
        CStreamRuntimeGUI::SetConfigurator(nullptr);
    }
}

void CStreamRuntimeBase::CommonInit()
{
    CGUITrace::CreateInstance();
    CGUITrace& kTrace = CGUIComponentManager::GetInstance().GetTrace();
    kTrace.CreateFileTrace("StreamRuntime.log");
    kTrace.CreateDebuggerTrace();
    kTrace.CreateStdOutTrace();
}

void CStreamRuntimeBase::DestructWrapperClasses()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    // Also without an input media (a start-up that failed before it was
    // made): deleting none is safe, and the log says the same in every case.
    CGUIInputMedia::DeleteInstance();
    // Each wrapper the manager does not hold is skipped, so this can run after a start-up that
    // stopped at any point, as ZelvaranStart does after a caught exception.
    if (kManager.HasSndWrap())
    {
        CSndWrap::DeleteInstance();
    }
#ifdef ZV_HAVE_FNTWRAP
    if (kManager.HasFntWrap())
    {
        CFntWrap::DeleteInstance();
    }
#endif
    if (kManager.HasGfxWrap())
    {
        CGfxWrap::DeleteInstance();
    }
    if (kManager.HasGfxEnv())
    {
        CGfxEnv::DeleteInstance();
    }
    CGUIImageLoader::DeleteInstance();
}

void CStreamRuntimeBase::UpdateWindowTitle()
{
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    if (kManager.HasGfxWrap())
    {
        kManager.GetGfxWrap().SetWindowCaption(Vok_String("Zelvaran ") + CGUI::GetVersionString() + " (" +
                                               CGUI::GetPlatformString() + "/Gorv)");
    }
}

bool CStreamRuntimeBase::LoadConfiguration()
{
    // Relies on new giving null when the heap is exhausted. A second call replaces the earlier
    // configurator.
    m_pkConfigurator = new Configurator();
    if (m_pkConfigurator.get() == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CStreamRuntimeBase::LoadConfiguration: Out of memory.\n", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    // The file name set in the constructor is read here. A false result makes ZelvaranStart stop
    // before the wrappers are built.
    return m_pkConfigurator->LoadConfiguration(m_kConfigurationFile);
}

Configurator& CStreamRuntimeBase::GetRuntimeConfig()
{
    if (m_pkConfigurator.get() == nullptr)
    {
        CGUITrace::Log("ERROR: ", "CStreamRuntimeBase::GetRuntimeConfig: No configuration loaded.\n", kpcSource,
                       Vok_String(__LINE__));
        // The throw is reached when LoadConfiguration was never called or could not allocate.
        // ZelvaranStart catches it and shuts down.
        throw CGUIException();
    }
    return *m_pkConfigurator;
}

int CStreamRuntimeBase::GetScreenWidth()
{
    // The -1 set by the constructor selects the configured width.
    return m_iScreenWidth != -1 ? m_iScreenWidth : GetRuntimeConfig().GetScreenWidth();
}

int CStreamRuntimeBase::GetScreenHeight()
{
    return m_iScreenHeight != -1 ? m_iScreenHeight : GetRuntimeConfig().GetScreenHeight();
}

void CStreamRuntimeBase::CreateGUI()
{
    Configurator& kConfig = GetRuntimeConfig();
    // The profiler is set up before the GUI is constructed.
    if (kConfig.IsProfilingActive())
    {
        CGUIProfiler::CreateInstance();
        CGUIProfiler& kProfiler = CGUIComponentManager::GetInstance().GetProfiler();
        kProfiler.SetActive(true);
        kProfiler.SetDisplayActive(true);
        kProfiler.SetMemoryAvailable(kConfig.GetMemoryAvailable());
        kProfiler.SetMemoryThresholds(kConfig.GetMemoryUsageWarning(), kConfig.GetMemoryUsageAlert());
    }
    // The configurator is handed to CStreamRuntimeGUI before CMyGUI is constructed.
    CStreamRuntimeGUI::SetConfigurator(&kConfig);
    const float vWidth = static_cast<float>(GetScreenWidth());
    const float vHeight = static_cast<float>(GetScreenHeight());
    CMyGUI kGUI(0.0f, 0.0f, vWidth, vHeight, NO_HANDLE);
    // The window caption is set only when a graphics wrapper exists; otherwise this does nothing.
    UpdateWindowTitle();
    // Run returns only when the GUI ends. kGUI is then destroyed, before the caller deletes the
    // wrappers.
    kGUI.Run();
}

}  // namespace NStreamRuntime
