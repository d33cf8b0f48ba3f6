// Input scripts of the simulator's front-ends: one action per line, each at a
// board time in milliseconds, in time order.
//
//     # comment
//     0     tilt   0 0 16384     raw accelerometer axes x y z
//     500   down   400 300       finger down at panel pixel (x, y)
//     520   move   420 300
//     540   up
//     600   press  1             button 1 or 2
//     700   release 1
//     800   shot   name          save the panel as name.png
//
// A bad line is refused with its line number before anything runs.
#ifndef ZV_FRONTEND_INPUTSCRIPT_H
#define ZV_FRONTEND_INPUTSCRIPT_H

#include <cstdint>
#include <string>
#include <vector>

namespace zvfront
{

enum class Action
{
    Tilt,
    Down,
    Move,
    Up,
    Press,
    Release,
    Shot
};

struct ScriptEvent
{
    uint64_t ms;
    Action action;
    int a;
    int b;
    int c;
    std::string name;
    int line;
};

// Parses a script; false with the message in rkError ("line N: ...") on the
// first bad line.
bool ParseScript(const std::string& rkText, std::vector<ScriptEvent>& rkEvents, std::string& rkError);
bool LoadScript(const std::string& rkPath, std::vector<ScriptEvent>& rkEvents, std::string& rkError);

// Hands one event to the simulated board (all but Shot).
void ApplyEvent(const ScriptEvent& rkEvent);

}  // namespace zvfront

#endif
