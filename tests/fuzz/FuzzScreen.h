// The board's screen for the fuzz targets that draw: the wrappers the board's
// start-up builds (the raster-engine graphics wrapper over the double-buffered
// 800 x 480 RGB565 display, the FreeType font wrapper, the null sound wrapper,
// a touch input, the GUI timer), the resource image of the board's flash, and
// the main loop operated as a finger and a keypad would, on a clock the target
// advances.
#ifndef FUZZSCREEN_H
#define FUZZSCREEN_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "GUIEvent.h"
#include "GUIInputMedia.h"
#include "GUIStreamReader.h"
#include "GfxEnvHost.h"
#include "StreamRuntimeGUI.h"

namespace zvfuzz
{

// With ZV_FUZZ_LOG set in the environment, the framework's log goes to the
// standard output (a target calls it before its first input).
void LogWhenAsked();

// The resource image the board's flash holds: the gallery's, with the built-in
// resource set and DejaVu Sans, as the build packs it, its run-time
// configuration renamed to cpcFlashRuntimeConfig, so that a target can serve
// its input as "StreamRuntimeConfig.xml". Read once; a target reads it in
// LLVMFuzzerInitialize, before its first input.
const std::vector<uint8_t>& FlashImage();
extern const char* const cpcFlashRuntimeConfig;

// A file of the flash image, copied out of it.
std::vector<uint8_t> FlashFile(const char* acName);

// The bytes with a first byte put before them (a target's choice byte).
std::vector<uint8_t> WithFirstByte(uint8_t ubFirst, const std::vector<uint8_t>& aBytes);

// The root of the stream runtime host, as the board's: it fills the background
// and streams what the configuration names (nothing without one).
class Root : public NStreamRuntime::CStreamRuntimeGUI
{
public:
    Root(float vWidth = 800.0f, float vHeight = 480.0f)
        : NStreamRuntime::CStreamRuntimeGUI(0.0f, 0.0f, vWidth, vHeight, NO_HANDLE)
    {
    }
};

// Touch and key events queued by the target and handed to the main loop one
// per pass, without waiting: the target's clock is the only time that passes.
class ScriptedInput : public CGUIInputMedia
{
public:
    ScriptedInput();
    CGUIEvent* GetEvent(unsigned int uiIdleTime) override;
    void Add(CGUIEvent* pkEvent) { m_kQueue.push_back(pkEvent); }

protected:
    ~ScriptedInput() override;

private:
    std::deque<CGUIEvent*> m_kQueue;
};


class Screen
{
public:
    // Builds the wrappers and serves the flash image and, when not empty, the
    // segment (made before the board heap's scope opened).
    explicit Screen(const std::vector<uint8_t>& aSegment);
    // Deletes what the root's destruction leaves: the wrappers and the files.
    ~Screen();

    // Registers the resources the gallery's configuration names: the built-in
    // properties and images, the gallery's fonts and general resources (the
    // keyboard layouts) and its data pool, read with the XML reader, which
    // stays active. The root must exist.
    void LoadGalleryResources();

    // One pass of the main loop after the clock has moved on by uiMs.
    void Pass(unsigned int uiMs);
    // Redraws the whole screen in one pass; ends the program when the
    // display did not show a new frame (the redraw never reached the refresh).
    void RedrawAll();

    void Tap(int iX, int iY, unsigned int uiHoldMs);
    void Drag(int iX1, int iY1, int iX2, int iY2, unsigned int uiSteps);
    void Key(GUIKeyIdentifier_t eKey);
    void Char(unsigned int uiCharacter);

    // The standard use of a screen: the first full redraw, taps over a grid
    // shifted by ubVariant, a long press, drags both ways, keys and typed
    // characters, then the clock run on so that animations, timers,
    // transitions and delayed commands end, and a last full redraw.
    void Operate(uint8_t ubVariant);
    // The same, shorter, for a keyboard in the lower half of the screen:
    // taps, a long press slid to a sub-key, a swipe, the action key.
    void OperateKeyboard(uint8_t ubVariant);

    unsigned int Frames() const { return m_kEnv.GetFrameCount(); }

private:
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The clock run on in steps up to a minute, then a full redraw.
    void RunClockOn();

    CGfxEnvHost m_kEnv;
    ScriptedInput* m_pkInput;
    // The active reader while no other is, as the stream runtime root's.
    CGUIStreamReader* m_pkReader;
};

} // namespace zvfuzz

#endif
