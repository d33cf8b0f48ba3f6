// The simulator's window front-end: runs the firmware on real time and shows
// the panel in an 800 x 480 SDL2 window. The mouse is the touch screen, the
// arrow keys tilt the board, keys 1 and 2 are the two buttons; closing the
// window ends the run.
//
//   zv_window --image FILE [--quit-after MS] [--click X,Y@MS] [--dump FILE@MS]
//
// --quit-after ends the run after the given board time; --click synthesises a
// mouse click (down, and up 100 ms later) at a board time; --dump saves the
// window's own pixels as PNG at a board time. These serve the tests.
//
// Exit code 0 when the run ends; 1 when the firmware reported that its GUI did
// not run, that a file its configuration names did not load whole, that it ran
// without its start dialog or that it ended on an unrecoverable error, or when
// its log wrote an ERROR line at any time of the run (the number of them and
// the first are given); 2 on wrong usage; 3 without a display.
#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "BoardRun.h"
#include "FreeRTOS.h"
#include "PanelPng.h"
#include "zv_board_sim.h"
#include "zv_sim.h"

namespace
{
// Raw accelerometer value of a tilt by one arrow key (about 7 degrees).
constexpr int16_t kTilt = 2000;
constexpr int16_t kFlat = 16384;

std::atomic<bool> g_bRunning{true};

void RunScheduler()
{
    zvfront::PowerUp();
    while (g_bRunning.load())
    {
        vTaskStartScheduler();  // runs until the window asks it to end
    }
}

void UpdateTilt(const Uint8* pKeys)
{
    int16_t x = 0;
    int16_t y = 0;
    x = static_cast<int16_t>(x + (pKeys[SDL_SCANCODE_RIGHT] ? kTilt : 0) - (pKeys[SDL_SCANCODE_LEFT] ? kTilt : 0));
    y = static_cast<int16_t>(y + (pKeys[SDL_SCANCODE_UP] ? kTilt : 0) - (pKeys[SDL_SCANCODE_DOWN] ? kTilt : 0));
    ZvBoard_Tilt(x, y, kFlat);
}

bool ParseClick(const char* pcText, int& riX, int& riY, unsigned long& rulAt)
{
    return std::sscanf(pcText, "%d,%d@%lu", &riX, &riY, &rulAt) == 3 && riX >= 0 && riY >= 0;
}
}  // namespace

int main(int argc, char** argv)
{
    const char* pcImage = nullptr;
    static char s_acDump[4096];
    const char* pcDump = nullptr;
    unsigned long ulDumpAt = 0;
    unsigned long ulQuitAfter = 0;
    int iClickX = -1;
    int iClickY = -1;
    unsigned long ulClickAt = 0;
    for (int i = 1; i < argc; ++i)
    {
        const bool bHasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--image") == 0 && bHasValue)
        {
            pcImage = argv[++i];
        }
        else if (std::strcmp(argv[i], "--dump") == 0 && bHasValue)
        {
            const char* pcAt = std::strrchr(argv[++i], '@');
            if (pcAt == nullptr || static_cast<size_t>(pcAt - argv[i]) >= sizeof(s_acDump))
            {
                std::fprintf(stderr, "ERROR: zv_window: --dump takes FILE@MS\n");
                return 2;
            }
            std::memcpy(s_acDump, argv[i], static_cast<size_t>(pcAt - argv[i]));
            pcDump = s_acDump;
            ulDumpAt = std::strtoul(pcAt + 1, nullptr, 10);
        }
        else if (std::strcmp(argv[i], "--quit-after") == 0 && bHasValue)
        {
            ulQuitAfter = std::strtoul(argv[++i], nullptr, 10);
        }
        else if (std::strcmp(argv[i], "--click") == 0 && bHasValue)
        {
            if (!ParseClick(argv[++i], iClickX, iClickY, ulClickAt))
            {
                std::fprintf(stderr, "ERROR: zv_window: --click takes X,Y@MS\n");
                return 2;
            }
        }
        else
        {
            std::fprintf(stderr, "usage: zv_window --image FILE [--quit-after MS] [--click X,Y@MS] [--dump FILE@MS]\n");
            return 2;
        }
    }

    // The panel is drawn by the software renderer; its window surface then
    // needs no OpenGL either. An OpenGL-backed surface would only add a
    // dependency on the host's GL driver (Mesa's software driver crashes where
    // it may not generate code, as under some sandboxes and Xvfb set-ups).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
    {
        std::fprintf(stderr, "ERROR: zv_window: no display: %s\n", SDL_GetError());
        return 3;
    }
    SDL_Window* pWindow = SDL_CreateWindow("Zelvaran maze (RZ/A2M board simulator)", SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT, 0);
    SDL_Renderer* pRenderer = pWindow != nullptr ? SDL_CreateRenderer(pWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Texture* pTexture = pRenderer != nullptr
                                ? SDL_CreateTexture(pRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                                    ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT)
                                : nullptr;
    if (pTexture == nullptr)
    {
        std::fprintf(stderr, "ERROR: zv_window: cannot open the window: %s\n", SDL_GetError());
        SDL_Quit();
        return 3;
    }

    zvfront::PrepareBoard(pcImage);
    ZvSim_SetRealTime(1);
    std::thread kScheduler(RunScheduler);

    bool bTouching = false;
    bool bClickDown = false;
    bool bClickUp = false;
    uint64_t ulLastFrame = ~0ULL;
    for (;;)
    {
        SDL_Event kEvent;
        bool bQuit = false;
        while (SDL_PollEvent(&kEvent))
        {
            switch (kEvent.type)
            {
            case SDL_QUIT: bQuit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (kEvent.button.button == SDL_BUTTON_LEFT)
                {
                    bTouching = true;
                    ZvBoard_TouchDown(kEvent.button.x, kEvent.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (bTouching)
                {
                    ZvBoard_TouchMove(kEvent.motion.x < 0 ? 0 : kEvent.motion.x,
                                      kEvent.motion.y < 0 ? 0 : kEvent.motion.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (kEvent.button.button == SDL_BUTTON_LEFT && bTouching)
                {
                    bTouching = false;
                    ZvBoard_TouchUp();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (kEvent.key.keysym.sym == SDLK_1 || kEvent.key.keysym.sym == SDLK_2)
                {
                    ZvBoard_SetButton(kEvent.key.keysym.sym == SDLK_1 ? 1 : 2, kEvent.type == SDL_KEYDOWN);
                }
                UpdateTilt(SDL_GetKeyboardState(nullptr));
                break;
            default: break;
            }
        }
        const uint64_t ulNow = ZvSim_Ticks64();
        if (iClickX >= 0 && !bClickDown && ulNow >= ulClickAt)
        {
            bClickDown = true;
            SDL_Event kClick{};
            kClick.type = SDL_MOUSEBUTTONDOWN;
            kClick.button.button = SDL_BUTTON_LEFT;
            kClick.button.x = iClickX;
            kClick.button.y = iClickY;
            SDL_PushEvent(&kClick);
        }
        if (bClickDown && !bClickUp && ulNow >= ulClickAt + 100)
        {
            bClickUp = true;
            SDL_Event kClick{};
            kClick.type = SDL_MOUSEBUTTONUP;
            kClick.button.button = SDL_BUTTON_LEFT;
            kClick.button.x = iClickX;
            kClick.button.y = iClickY;
            SDL_PushEvent(&kClick);
        }
        const uint64_t ulFrame = ZvBoard_FrameCount();
        const uint16_t* pPanel = ZvBoard_ShownBuffer();
        if (pPanel != nullptr && ulFrame != ulLastFrame)
        {
            ulLastFrame = ulFrame;
            SDL_UpdateTexture(pTexture, nullptr, pPanel, ZV_PANEL_WIDTH * 2);
            SDL_RenderClear(pRenderer);
            SDL_RenderCopy(pRenderer, pTexture, nullptr, nullptr);
            SDL_RenderPresent(pRenderer);
        }
        if (pcDump != nullptr && ulNow >= ulDumpAt)
        {
            // The window's own pixels, read back from the renderer.
            static uint16_t s_aPixels[ZV_PANEL_WIDTH * ZV_PANEL_HEIGHT];
            SDL_RenderCopy(pRenderer, pTexture, nullptr, nullptr);
            if (SDL_RenderReadPixels(pRenderer, nullptr, SDL_PIXELFORMAT_RGB565, s_aPixels, ZV_PANEL_WIDTH * 2) != 0 ||
                !zvfront::SavePanelPng(pcDump, s_aPixels, ZV_PANEL_WIDTH, ZV_PANEL_HEIGHT))
            {
                std::fprintf(stderr, "ERROR: zv_window: cannot save %s\n", pcDump);
            }
            pcDump = nullptr;
        }
        if (ulQuitAfter != 0 && ulNow >= ulQuitAfter)
        {
            bQuit = true;
        }
        if (bQuit)
        {
            break;
        }
        SDL_Delay(5);
    }

    g_bRunning.store(false);
    vTaskEndScheduler();
    kScheduler.detach();
    std::fflush(stdout);
    SDL_Quit();
    const bool bTrouble = zvfront::ReportFirmwareTrouble("zv_window");
    std::fflush(stderr);
    // The firmware's tasks never end on their own: leave without unwinding them.
    std::_Exit(bTrouble ? 1 : 0);
}
