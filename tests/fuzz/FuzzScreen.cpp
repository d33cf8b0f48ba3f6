/*
 * Stands up the board's screen around the stream runtime for the drawing fuzz targets and drives
 * its main loop. A Screen registers the resource file handler serving the flash image, the host
 * display, the graphics, font and null sound wrappers, a ScriptedInput and a ScriptedTimer; its
 * destructor deletes them. The timer reads the file-level clock s_uiNow by reference, and Pass
 * advances that clock before each main-loop pass, so time moves only when the target calls. Tap,
 * Drag, Key and Char queue events that ScriptedInput hands out one per pass. Operate and
 * OperateKeyboard string these into a fixed script, ending with the clock run on and a full
 * redraw.
 */
#include "FuzzScreen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "FntWrapFreeType.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIException.h"
#include "GUIImageLoader.h"
#include "GUIInputMedia.h"
#include "GUIProperties.h"
#include "GUIRect.h"
#include "GUIResourceFileHandler.h"
#include "GUIResourceManager.h"
#include "GUIStreamReaderXML.h"
#include "GUITimer.h"
#include "GUITrace.h"
#include "GfxWrap.h"
#include "GfxWrapGorv.h"
#include "FntWrap.h"
#include "SndWrap.h"
#include "ResourceImageBuilder.h"
#include "SndWrapNull.h"
#include "Vok_File.h"

namespace zvfuzz
{

// The clock of the GUI timer: the screen's, moved on by the target alone.
class ScriptedTimer : public CGUITimer
{
public:
    // Holds a reference, not a copy, so each GetTime sees the latest s_uiNow without the timer
    // being told.
    explicit ScriptedTimer(const unsigned int& ruiNow) : CGUITimer(), m_ruiNow(ruiNow) {}
    unsigned int GetTime() override { return m_ruiNow; }

private:
    const unsigned int& m_ruiNow;
};

namespace
{
// The clock shared by every timer the screen makes: the root's destruction
// deletes the timer, and a later pass makes a new one that goes on from here.
unsigned int s_uiNow = 0;

// Called by the constructor and by every pass, since a root's destruction can leave no timer; the
// new timer's pointer is not kept here.
void EnsureTimer()
{
    if (!CGUIComponentManager::GetInstance().HasTimer())
    {
        new ScriptedTimer(s_uiNow);
    }
}
} // namespace

void LogWhenAsked()
{
    static bool s_bDone = false;
    if (!s_bDone && (std::getenv("ZV_FUZZ_LOG") != nullptr))
    {
        CGUITrace::CreateInstance();
        CGUIComponentManager::GetInstance().GetTrace().CreateStdOutTrace();
    }
    // Set on the first call whether or not the variable is present, so the environment is read
    // once and the stdout trace made at most once.
    s_bDone = true;
}

const char* const cpcFlashRuntimeConfig = "StreamRuntimeConfig.gal";

const std::vector<uint8_t>& FlashImage()
{
    LogWhenAsked();
    static const std::vector<uint8_t> s_aImage = [] {
        std::ifstream kFile(ZV_FUZZ_FLASH_IMAGE, std::ios::binary);
        // ZV_FUZZ_FLASH_IMAGE is a build-time path; an unreadable file ends the program.
        if (!kFile)
        {
            std::fprintf(stderr, "cannot read the resource image %s\n", ZV_FUZZ_FLASH_IMAGE);
            std::abort();
        }
        std::vector<uint8_t> aImage((std::istreambuf_iterator<char>(kFile)), std::istreambuf_iterator<char>());
        // The name in the directory (which the header's length word bounds)
        // changes in place: same length, same terminator.
        const std::string kName("StreamRuntimeConfig.xml");
        // The directory ends at the header's length word, capped at the image size so the search
        // cannot run past the data.
        const size_t uiDirectoryEnd =
            std::min(aImage.size(), static_cast<size_t>(zvtest::ResourceImageBuilder::GetWord(
                                        aImage, zvtest::ResourceImageBuilder::HEADER_LENGTH_POS)));
        const auto kEnd = aImage.begin() + static_cast<std::ptrdiff_t>(uiDirectoryEnd);
        const auto kFound = std::search(aImage.begin(), kEnd, kName.begin(), kName.end());
        // The match must be followed, inside the directory, by a zero byte, which rejects a match
        // at the directory's end or one inside a longer name.
        if ((kFound == kEnd) || (kFound + static_cast<std::ptrdiff_t>(kName.size()) == kEnd) ||
            (*(kFound + static_cast<std::ptrdiff_t>(kName.size())) != 0))
        {
            std::fprintf(stderr, "the resource image %s has no run-time configuration\n", ZV_FUZZ_FLASH_IMAGE);
            std::abort();
        }
        // Both names are 23 characters, so the copy overwrites exactly the old name and leaves its
        // terminator and all offsets in place.
        std::copy(cpcFlashRuntimeConfig, cpcFlashRuntimeConfig + kName.size(), kFound);
        return aImage;
    }();
    return s_aImage;
}

std::vector<uint8_t> FlashFile(const char* acName)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // A fresh handler per call serves the flash image; it is deleted before return, and the
    // returned copy outlives it.
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkFiles = rkManager.GetResourceFileHandler();
    const std::vector<uint8_t>& rkFlash = FlashImage();
    rkFiles.SetResourceData(rkFlash.data(), static_cast<Vok_UInt>(rkFlash.size()));
    std::vector<uint8_t> aBytes;
    Vok_File* pkFile = rkFiles.Open(acName, CGUIResourceFileHandler::BUFFERING_OFF);
    if (pkFile != nullptr)
    {
        aBytes.resize(pkFile->GetFilesize());
        // The second resize keeps only the bytes Read8 returned, so a short read gives a shorter
        // copy.
        aBytes.resize(pkFile->Read8(aBytes.data(), static_cast<Vok_UInt>(aBytes.size())));
        rkFiles.Close(pkFile);
    }
    delete &rkFiles;
    // A missing file and an empty one both end the program.
    if (aBytes.empty())
    {
        std::fprintf(stderr, "the resource image has no file %s\n", acName);
        std::abort();
    }
    return aBytes;
}

std::vector<uint8_t> WithFirstByte(uint8_t ubFirst, const std::vector<uint8_t>& aBytes)
{
    // One byte longer and filled with ubFirst, then the bytes copied in from index 1: {7, 8} with
    // 1 gives {1, 7, 8}.
    std::vector<uint8_t> aResult(aBytes.size() + 1, ubFirst);
    std::copy(aBytes.begin(), aBytes.end(), aResult.begin() + 1);
    return aResult;
}

ScriptedInput::ScriptedInput()
{
    CGUIComponentManager::GetInstance().SetInputMedia(this);
}

ScriptedInput::~ScriptedInput()
{
    // Deletes the events still queued; those already handed out by GetEvent are not deleted here.
    for (CGUIEvent* pkEvent : m_kQueue)
    {
        delete pkEvent;
    }
}

CGUIEvent* ScriptedInput::GetEvent(unsigned int)
{
    m_bStopIdle = false;
    // An empty queue returns null at once rather than waiting, so a pass with nothing queued still
    // runs on.
    if (m_kQueue.empty())
    {
        return nullptr;
    }
    // One event per call, removed from the queue, so this object no longer deletes it.
    CGUIEvent* pkEvent = m_kQueue.front();
    m_kQueue.pop_front();
    return pkEvent;
}

Screen::Screen(const std::vector<uint8_t>& aSegment) : m_pkInput(nullptr), m_pkReader(nullptr)
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceFileHandler::CreateInstance();
    CGUIResourceFileHandler& rkFiles = rkManager.GetResourceFileHandler();
    const std::vector<uint8_t>& rkFlash = FlashImage();
    // The flash image is handed to the handler first, then the segment when one is given.
    rkFiles.SetResourceData(rkFlash.data(), static_cast<Vok_UInt>(rkFlash.size()));
    if (!aSegment.empty())
    {
        rkFiles.SetResourceData(aSegment.data(), static_cast<Vok_UInt>(aSegment.size()));
    }
    // As the board's start-up: the display, the graphics and font wrappers,
    // the null sound wrapper and the touch input. A display environment that
    // a first use made (the null one) gives way to the display.
    rkManager.DeleteGfxEnv();
    // m_kEnv is a member, so the destructor clears this registration before the Screen goes.
    rkManager.SetGfxEnv(&m_kEnv);
    m_kEnv.InitLayers();
    if (!CGfxWrapGorv::CreateInstance(&m_kEnv))
    {
        std::fprintf(stderr, "the graphics wrapper could not be made\n");
        std::abort();
    }
    CFntWrapFreeType::CreateInstance(16384, 10, 10);
    rkManager.SetSndWrap(new CSndWrapNull());
    m_pkInput = new ScriptedInput();
    rkFiles.SetResourcePathPrefix("./");
    // The timer runs on the screen's clock: one that a first use made on the
    // host's clock gives way to it.
    CGUITimer::DeleteInstance();
    EnsureTimer();
}

Screen::~Screen()
{
    // Null unless LoadGalleryResources ran.
    delete m_pkReader;
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    // What the root's destruction leaves behind when no root was made.
    rkManager.DeleteInstances();
    CGUIInputMedia::DeleteInstance();
    CSndWrap::DeleteInstance();
    // Deleted only when still registered.
    if (rkManager.HasFntWrap())
    {
        CFntWrap::DeleteInstance();
    }
    CGfxWrap::DeleteInstance();
    // Drops the pointer to m_kEnv, which is destroyed right after this destructor body.
    rkManager.SetGfxEnv(nullptr);
    CGUIImageLoader::DeleteInstance();
    delete &rkManager.GetResourceFileHandler();
}

void Screen::LoadGalleryResources()
{
    CGUIComponentManager& rkManager = CGUIComponentManager::GetInstance();
    CGUIResourceManager& rkResources = rkManager.GetResourceManager();
    // Made on the first call and kept until the destructor, so later calls reuse it.
    if (m_pkReader == nullptr)
    {
        m_pkReader = new CGUIStreamReaderXML();
    }
    try
    {
        rkManager.GetProperties().ReadGlobalPropertiesFromFile("properties_standard.xml");
        rkResources.RegisterImageResourcesFromFile("images_standard.xml");
        rkResources.RegisterFontResourcesFromFile("fonts_gallery.xml");
        rkResources.RegisterGeneralResourcesFromFile("other_resources_gallery.xml");
        CGUIDataPool::ReadDataPoolFromFile("GalleryData.xml");
    }
    catch (const CGUIException&)
    {
        std::fprintf(stderr, "the gallery's resources could not be read\n");
        std::abort();
    }
}

void Screen::Pass(unsigned int uiMs)
{
    // Time advances first, then a timer lost to an earlier root destruction is replaced; the loop
    // runs only while a CGUI exists.
    s_uiNow += uiMs;
    EnsureTimer();
    if (CGUI::IsCreated())
    {
        CGUI::GetInstance().RunOnce();
    }
}

void Screen::RedrawAll()
{
    CGfxWrap& rkGfx = CGUIComponentManager::GetInstance().GetGfxWrap();
    // The whole 800 x 480 display.
    rkGfx.InvalidateRect(CGUIRect(0.0f, 0.0f, 800.0f, 480.0f));
    const unsigned int uiBefore = Frames();
    Pass(0);
    // With no CGUI no pass ran, so no frame is expected and the check is skipped.
    if (CGUI::IsCreated() && (Frames() == uiBefore))
    {
        std::fprintf(stderr, "Screen: a pass that had to redraw the whole screen showed no new frame\n");
        std::abort();
    }
}

void Screen::Tap(int iX, int iY, unsigned int uiHoldMs)
{
    // Each queued event is taken by one pass: the press in the first Pass(16), the hold with
    // nothing queued, the release in the last, 32 ms plus uiHoldMs in all.
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONDOWN, iX, iY, true, false, 0, 0.0f));
    Pass(16);
    Pass(uiHoldMs);
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONUP, iX, iY, false, false, 0, 0.0f));
    Pass(16);
}

void Screen::Drag(int iX1, int iY1, int iX2, int iY2, unsigned int uiSteps)
{
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONDOWN, iX1, iY1, true, false, 0, 0.0f));
    Pass(16);
    for (unsigned int i = 1; i <= uiSteps; ++i)
    {
        // Integer steps whose last lands on the end point: Drag(600, 240, 200, 240, 4) moves
        // through x = 500, 400, 300, 200. With uiSteps 0 the loop does not run, so no division by
        // zero happens.
        const int iX = iX1 + (iX2 - iX1) * static_cast<int>(i) / static_cast<int>(uiSteps);
        const int iY = iY1 + (iY2 - iY1) * static_cast<int>(i) / static_cast<int>(uiSteps);
        m_pkInput->Add(new CGUIMouseEvent(ET_MOUSEMOVE, iX, iY, true, false, 0, 0.0f));
        Pass(16);
    }
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONUP, iX2, iY2, false, false, 0, 0.0f));
    Pass(16);
}

void Screen::Key(GUIKeyIdentifier_t eKey)
{
    // Both events are queued before the two passes, which take one each: down in the first, up in
    // the second.
    m_pkInput->Add(new CGUIKeyboardEvent(ET_KEYDOWN, 0, eKey, 0));
    m_pkInput->Add(new CGUIKeyboardEvent(ET_KEYUP, 0, eKey, 0));
    Pass(16);
    Pass(16);
}

void Screen::Char(unsigned int uiCharacter)
{
    m_pkInput->Add(new CGUIKeyboardEvent(ET_CHAR, uiCharacter, GK_NONE, 0));
    Pass(16);
}

void Screen::Operate(uint8_t ubVariant)
{
    RedrawAll();
    // Taps over a 4 x 3 grid, shifted within its cells by the variant.
    const int iShiftX = (ubVariant & 7) * 20;
    const int iShiftY = ((ubVariant >> 3) & 7) * 15;
    for (int iRow = 0; iRow < 3; ++iRow)
    {
        for (int iColumn = 0; iColumn < 4; ++iColumn)
        {
            Tap(40 + iColumn * 200 + iShiftX, 40 + iRow * 160 + iShiftY, 16);
        }
    }
    // A long press, then drags across and down the middle.
    Tap(400, 240, 1200);
    Drag(600, 240, 200, 240, 4);
    Drag(400, 400, 400, 80, 4);
    // Keys: the focus moved round, an action, editing keys and typing.
    static const GUIKeyIdentifier_t aeKeys[] = {GK_TAB, GK_DOWN, GK_RIGHT, GK_ACTION, GK_UP,
                                                GK_LEFT, GK_HOME, GK_END, GK_BACKSPACE, GK_DELETE};
    for (GUIKeyIdentifier_t eKey : aeKeys)
    {
        Key(eKey);
    }
    Char('a');
    Char(0x0628);
    Char('1');
    RunClockOn();
}

void Screen::OperateKeyboard(uint8_t ubVariant)
{
    RedrawAll();
    // Taps on the keyboard in the lower half, shifted by the variant; a long
    // press (sub-keys, key repeat) slid sideways; a swipe over the keys.
    const int iShiftX = (ubVariant & 7) * 25;
    // Shifts of 0 to 175 across and 0 to 45 down, so the three taps reach at most 735, 435.
    const int iShiftY = ((ubVariant >> 3) & 3) * 15;
    for (int iColumn = 0; iColumn < 3; ++iColumn)
    {
        Tap(60 + iColumn * 250 + iShiftX, 270 + iShiftY + iColumn * 60, 16);
    }
    // Press, one pass, 800 ms held, a slide 40 right and 20 up, 300 ms more, then release at the
    // slid point.
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONDOWN, 100 + iShiftX, 300 + iShiftY, true, false, 0, 0.0f));
    Pass(16);
    Pass(800);
    m_pkInput->Add(new CGUIMouseEvent(ET_MOUSEMOVE, 140 + iShiftX, 280 + iShiftY, true, false, 0, 0.0f));
    Pass(300);
    m_pkInput->Add(new CGUIMouseEvent(ET_LBUTTONUP, 140 + iShiftX, 280 + iShiftY, false, false, 0, 0.0f));
    Pass(16);
    Drag(700, 420, 100, 330, 3);
    Key(GK_ACTION);
    RunClockOn();
}

void Screen::RunClockOn()
{
    // The clock runs on: animations, timers, transitions and delayed commands
    // come to their ends.
    for (unsigned int uiMs : {100u, 250u, 1000u, 5000u, 60000u})
    {
        Pass(uiMs);
    }
    RedrawAll();
}

} // namespace zvfuzz
