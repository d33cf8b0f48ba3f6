// The GUI root of the stream runtime host.
#include "StreamRuntimeGUI.h"

#include <new>

#include "CustomExtensionFactory.h"
#include "FileLoadCheck.h"
#include "GUIAnimationHandler.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIFactoryManager.h"
#include "GUILocalisationHandler.h"
#include "GUIProperties.h"
#include "GUIRect.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStandardFactory.h"
#include "GUIStreamReaderBinary.h"
#include "GUIStreamReaderXML.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "Vok_Memory.h"
#include "zv_sim.h" // a file that did not load whole is also told to the simulator, for its exit code

namespace NStreamRuntime
{

// Source name passed to each CGUITrace::Log call in this file.
static const char* const kpcSource = "Common/Source/StreamRuntimeGUI";

namespace
{
// Loads one file of the user interface when it is named. A file that fails to
// load has been reported by its loader; the user interface goes on with the
// next one. A file that did not load whole is also told to the simulator, for
// the front-ends' exit code (pcKind names the file's kind there).
template <class Loader>
void LoadFile(const char* pcKind, bool bStreamFile, const Vok_String& rkName, const Loader& rkLoad)
{
    // An unnamed file loads nothing and reports no failure.
    if (rkName.IsEmpty())
    {
        return;
    }
    // Only a stream file with a factory manager takes the default streaming mode; the language
    // file passes false, so its check always gets FILE_TYPE_CUSTOM and both flags false.
    const bool bManager = bStreamFile && CGUIComponentManager::GetInstance().HasFactoryManager();
    const FileType_t eMode =
        bManager ? CGUIComponentManager::GetInstance().GetFactoryManager().GetDefaultStreamingMode() : FILE_TYPE_CUSTOM;
    bool bGaveUp = false;
    Vok_String kFailure;
    {
        // The check is made before the load and gives its verdict inside this block, before it
        // goes out of scope at the closing brace.
        CFileLoadCheck kCheck(eMode == FILE_TYPE_BINARY, eMode == FILE_TYPE_XML);
        try
        {
            rkLoad(rkName);
        }
        catch (const CGUIException&)
        {
            // Only CGUIException is caught here; bGaveUp tells the check that the loader stopped
            // early. Other exceptions leave LoadFile.
            bGaveUp = true;
        }
        kFailure = kCheck.Failure(bGaveUp);
    }
    if (!kFailure.IsEmpty())
    {
        const Vok_String kReport = Vok_String("the ") + pcKind + " '" + rkName + "' did not load whole: " + kFailure;
        // The report goes to the simulator as a heap UTF-8 copy, freed with delete[] right after
        // the call.
        unsigned char* pubReport = kReport.ToUTF8_Alloc();
        ZvSim_ReportFirmwareFailure(reinterpret_cast<const char*>(pubReport));
        delete[] pubReport;
    }
}
}  // namespace

// Set through SetConfigurator before a root is built; while it is null, Init and StreamGUI do
// nothing and the root stays empty.
Configurator* CStreamRuntimeGUI::ms_pkConfigurator = nullptr;

// Enabled and white are the background used when no configurator is set.
CStreamRuntimeGUI::CStreamRuntimeGUI(float vX, float vY, float vWidth, float vHeight, ObjectHandle_t eID)
    : CGUI(vX, vY, vWidth, vHeight, eID),
      m_bBackgroundEnabled(true),
      m_uiBackgroundColor(0xFFFFFFFFu),
      m_pkStreamReader(nullptr, false)
{
    // A constructor that throws runs no destructor, so the factory manager made in Init and the
    // reader are released here before the exception is thrown again.
    try
    {
        Init();
    }
    catch (...)
    {
        if (CGUIComponentManager::GetInstance().HasFactoryManager())
        {
            CGUIFactoryManager::DeleteInstance();
        }
        m_pkStreamReader = nullptr;
        throw;
    }
}

CStreamRuntimeGUI::~CStreamRuntimeGUI()
{
    // The same cleanup as the constructor's failure path.
    if (CGUIComponentManager::GetInstance().HasFactoryManager())
    {
        CGUIFactoryManager::DeleteInstance();
    }
    m_pkStreamReader = nullptr;
}

void CStreamRuntimeGUI::Init()
{
    if (ms_pkConfigurator == nullptr)
    {
        return;
    }
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    m_bBackgroundEnabled = ms_pkConfigurator->IsBackgroundEnabled();
    m_uiBackgroundColor = ms_pkConfigurator->GetBackgroundColor();
    // Only a non-empty prefix replaces the file handler's.
    if (!ms_pkConfigurator->GetResourcePathPrefix().IsEmpty())
    {
        kManager.GetResourceFileHandler().SetResourcePathPrefix(ms_pkConfigurator->GetResourcePathPrefix());
    }
    CGUIResourceManager& kResources = kManager.GetResourceManager();
    kResources.KeepDynamicImages(true);
    kResources.KeepDynamicFonts(true);
    kResources.KeepDynamicSounds(true);
    kResources.KeepDynamicGeneralResources(true);
    SetFocussable(true);

    // Created here, before the files are streamed, because StreamGUI loads the dialog through the
    // factory manager.
    CGUIFactoryManager::CreateInstance();
    CGUIFactoryManager& kFactories = kManager.GetFactoryManager();
    kFactories.AddUserFactory(new CGUIStandardFactory(), true);
    kFactories.AddUserFactory(&CustomExtensionFactory::GetInstance(), false);

    // The mode is read once: it becomes the factory default that LoadFile asks for, and it picks
    // the reader.
    const FileType_t eMode = ms_pkConfigurator->GetStreamingMode();
    kFactories.SetDefaultStreamingMode(eMode);
    if (eMode == FILE_TYPE_XML)
    {
        // The nothrow form gives null on failure, which the test below turns into an exception.
        m_pkStreamReader = new (std::nothrow) CGUIStreamReaderXML();
    }
    else if (eMode == FILE_TYPE_BINARY)
    {
        m_pkStreamReader = new (std::nothrow) CGUIStreamReaderBinary();
    }
    else if (eMode == FILE_TYPE_CUSTOM)
    {
        // Custom mode only logs and goes on without a reader; any other mode value neither logs
        // nor throws.
        CGUITrace::Log("ERROR: ", "unknown file-type.\n", kpcSource, "136");
    }
    // For XML or binary, a null reader means the allocation failed; the exception reaches the
    // constructor's catch.
    if (((eMode == FILE_TYPE_XML) || (eMode == FILE_TYPE_BINARY)) && (m_pkStreamReader.get() == nullptr))
    {
        // Without its reader the host can stream nothing.
        CGUITrace::Log("ERROR: ", "CStreamRuntimeGUI::Init: Out of memory.\n", kpcSource, Vok_String(__LINE__));
        throw CGUIException();
    }
    StreamGUI();
    // The whole physical screen is marked for redraw so the first frame paints all of it.
    if (kManager.HasGfxWrap())
    {
        CGfxWrap& kGfx = kManager.GetGfxWrap();
        kGfx.InvalidateRect(CGUIRect(0.0f, 0.0f, static_cast<float>(kGfx.GetPhysicalScreenWidth()),
                                     static_cast<float>(kGfx.GetPhysicalScreenHeight())));
    }
}

void CStreamRuntimeGUI::StreamGUI()
{
    if (ms_pkConfigurator == nullptr)
    {
        return;
    }
    CGUIComponentManager& kManager = CGUIComponentManager::GetInstance();
    const Configurator& kConfig = *ms_pkConfigurator;
    CGUIResourceManager& kResources = kManager.GetResourceManager();
    // From version 4 on, the resource manager predicts file extensions and adds the file prefix.
    if (kConfig.GetVersion() > 3)
    {
        kResources.SetPredictResourceFileExtension(true);
        kResources.SetAddResourceFilePrefix(true);
    }
    // The files load in this fixed order, and a failure in one does not stop the rest.
    LoadFile("language file", false, kConfig.GetLanguageFileName(),
             [&](const Vok_String& rkName) { kManager.GetLocalisationHandler().LoadLocalisationFile(rkName); });
    LoadFile("properties file", true, kConfig.GetPropertyFileName(),
             [&](const Vok_String& rkName) { kManager.GetProperties().ReadGlobalPropertiesFromFile(rkName); });
    LoadFile("image list", true, kConfig.GetImageFileName(),
             [&](const Vok_String& rkName) { kResources.RegisterImageResourcesFromFile(rkName); });
    LoadFile("font list", true, kConfig.GetFontFileName(),
             [&](const Vok_String& rkName) { kResources.RegisterFontResourcesFromFile(rkName); });
    LoadFile("sound list", true, kConfig.GetSoundFileName(),
             [&](const Vok_String& rkName) { kResources.RegisterSoundResourcesFromFile(rkName); });
    LoadFile("general resource list", true, kConfig.GetGenResFileName(),
             [&](const Vok_String& rkName) { kResources.RegisterGeneralResourcesFromFile(rkName); });
    LoadFile("data pool file", true, kConfig.GetDataPoolFileName(),
             [](const Vok_String& rkName) { CGUIDataPool::ReadDataPoolFromFile(rkName); });
    LoadFile("animations file", true, kConfig.GetAnimationsFileName(),
             [&](const Vok_String& rkName) { kManager.GetAnimationHandler().ReadAnimationsFromFile(rkName); });
    const Vok_String kDialog = kConfig.GetDialogFileName();
    // Returns before RemoveAllChildren, so any children the root already has stay.
    if (kDialog.IsEmpty())
    {
        CGUITrace::Log("ERROR: ", "StreamGUI: No dialog name configured.\n", kpcSource, "231");
        ZvSim_ReportFirmwareFailure("no start dialog is configured");
        return;
    }
    // Old children are removed first so the dialog becomes the root's only child.
    RemoveAllChildren();
    CGUIObject* pkDialog = nullptr;
    // Counter of refused allocations before the load; any rise during it counts as heap
    // exhaustion.
    const size_t uiFailedAllocs = Vok_GetFailedAllocs();
    try
    {
        pkDialog = kManager.GetFactoryManager().LoadDialogFromFile(kDialog);
    }
    catch (const CGUIException& rkException)
    {
        // The loader has logged why; the GUI runs without a start dialog.
        (void)rkException;
    }
    // What was read of a broken dialog is shown all the same; the GUI goes on
    // either way, but the run is not a good one. A load during which the board
    // heap refused memory gives no dialog, and names the heap as the reason.
    const bool bHeapExhausted = (Vok_GetFailedAllocs() != uiFailedAllocs);
    // A dialog that loaded with errors is reported yet still attached below; only a null dialog is
    // left out.
    if ((pkDialog == nullptr) || kManager.GetFactoryManager().DialogLoadingError())
    {
        ZvSim_ReportFirmwareFailure(bHeapExhausted
                                        ? "the start dialog could not be loaded: the board heap is exhausted"
                                        : "the start dialog could not be loaded");
    }
    // When AddObject refuses the dialog, the root does not hold it, so it is deleted here.
    if ((pkDialog != nullptr) && !AddObject(pkDialog))
    {
        // The heap refused the root's records of the dialog.
        CGUITrace::Log("ERROR: ", Vok_String("StreamGUI: Could not attach the start dialog '") + kDialog + "'.\n",
                       kpcSource, Vok_String(__LINE__));
        ZvSim_ReportFirmwareFailure("the start dialog could not be loaded: the board heap is exhausted");
        delete pkDialog;
    }
}

bool CStreamRuntimeGUI::DoDraw()
{
    // Background disabled: nothing is drawn and false is returned.
    if (!m_bBackgroundEnabled)
    {
        return false;
    }
    CGfxWrap& kGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    kGfx.SetForegroundColor(m_uiBackgroundColor);
    // Absolute corner is the parent's absolute position plus the visible offset: parent at 10 and
    // offset 5 with visible width 100 fill x 15 to 115.
    const float vX = m_vXPosAbsParent + m_vXPosRelVisible;
    const float vY = m_vYPosAbsParent + m_vYPosRelVisible;
    kGfx.FilledRect(CGUIRect(vX, vY, vX + m_vWidthVisible, vY + m_vHeightVisible));
    return true;
}

}  // namespace NStreamRuntime
