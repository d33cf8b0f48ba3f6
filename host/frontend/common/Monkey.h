// Random input for the front-ends ("monkey" play): from a seed, the events of
// an input script that touches, drags, tilts and presses the board the way an
// impatient or careless player would, and worse: taps anywhere, also off the
// panel, touch events out of order, tilts of any strength, chattering and
// doubled buttons, and gaps between events from none to several seconds.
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

struct MonkeyOptions
{
    // Places worth tapping more often than the rest (the application's
    // buttons): about every third tap goes to one of them.
    std::vector<MonkeyPoint> hotSpots;
};

// The events from board time 0 up to ulDurationMs, in time order. The first
// event lays the board flat.
std::vector<ScriptEvent> MakeMonkeyEvents(uint64_t ulSeed, uint64_t ulDurationMs, const MonkeyOptions& rkOptions);

// The events as the text of an input script, one line each, which
// ParseScript reads back as the same events.
std::string WriteScript(const std::vector<ScriptEvent>& rkEvents);

}  // namespace zvfront

#endif
