// Random input for the front-ends ("monkey" play): from a seed, the events of
// an input script that touches, drags, tilts and presses the board the way an
// impatient or careless player would, and worse: taps anywhere, also off the
// panel, touch events out of order, tilts of any strength, chattering and
// doubled buttons, and gaps between events from none to several seconds;
// now and then a player's go: a game started and gentle tilts left alone
// for seconds, so that games end in results.
// The same seed and options give the same events on every host.
#ifndef ZV_FRONTEND_MONKEY_H
#define ZV_FRONTEND_MONKEY_H

#include <cstdint>
#include <string>
#include <vector>

#include "InputScript.h"

namespace zvfront
{

struct MonkeyPoint
{
    int x;
    int y;
};

// A player's go: the taps that start a game (a level's button, then its start
// button) and the tilt that aims the ball (x and y as the accelerometer reads
// them; 0 and 0 for none).
struct MonkeyGo
{
    std::vector<MonkeyPoint> taps;
    int tiltX;
    int tiltY;
};

struct MonkeyOptions
{
    // Places worth tapping more often than the rest (the application's
    // buttons): about every third tap goes to one of them.
    std::vector<MonkeyPoint> hotSpots;
    // A player's go, now and then: button 2 for the menu, the taps of one of
    // them, its aim held for a few seconds, then gentle tilts, each left alone
    // for a second or two.
    std::vector<MonkeyGo> goes;
};

// The events from board time 0 up to ulDurationMs, in time order. The first
// event lays the board flat.
std::vector<ScriptEvent> MakeMonkeyEvents(uint64_t ulSeed, uint64_t ulDurationMs, const MonkeyOptions& rkOptions);

// The events as the text of an input script, one line each, which
// ParseScript reads back as the same events.
std::string WriteScript(const std::vector<ScriptEvent>& rkEvents);

}  // namespace zvfront

#endif
