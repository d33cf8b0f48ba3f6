// Input scripts of the simulator's front-ends.
#include "InputScript.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "zv_board_sim.h"

namespace zvfront
{

namespace
{
// Accepts only a whole decimal word, with an optional sign, inside [lMin, lMax] inclusive. errno
// catches overflow of long, and *pcEnd catches trailing characters such as "12ms". The empty check
// is needed because strtol on "" returns 0 with pcEnd at the terminator, which would otherwise
// pass.
bool ParseInt(const std::string& rkWord, long lMin, long lMax, long& rlValue)
{
    if (rkWord.empty())
    {
        return false;
    }
    char* pcEnd = nullptr;
    errno = 0;
    long lValue = std::strtol(rkWord.c_str(), &pcEnd, 10);
    if (errno != 0 || *pcEnd != '\0' || lValue < lMin || lValue > lMax)
    {
        return false;
    }
    rlValue = lValue;
    return true;
}

// Allows 1 to 64 ASCII letters, digits, '_' and '-'. A name therefore cannot contain '/', '.',
// spaces or other characters.
bool ValidName(const std::string& rkName)
{
    if (rkName.empty() || rkName.size() > 64)
    {
        return false;
    }
    for (char c : rkName)
    {
        bool bOk = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-';
        if (!bOk)
        {
            return false;
        }
    }
    return true;
}
}  // namespace

// rkEvents is cleared first. On failure it keeps the events of the lines before the bad one. iLine
// counts every line, blank and comment lines included, so error messages point at the real line in
// the file.
bool ParseScript(const std::string& rkText, std::vector<ScriptEvent>& rkEvents, std::string& rkError)
{
    std::istringstream kStream(rkText);
    std::string kLine;
    int iLine = 0;
    uint64_t ulLast = 0;
    rkEvents.clear();
    while (std::getline(kStream, kLine))
    {
        ++iLine;
        // Everything from '#' to the end of the line is dropped. A line holding only a comment or
        // whitespace then has no words and is skipped.
        size_t uiHash = kLine.find('#');
        if (uiHash != std::string::npos)
        {
            kLine.erase(uiHash);
        }
        std::istringstream kWords(kLine);
        std::vector<std::string> akWords;
        std::string kWord;
        // Splitting on whitespace also removes the '\r' of a CRLF line ending.
        while (kWords >> kWord)
        {
            akWords.push_back(kWord);
        }
        if (akWords.empty())
        {
            continue;
        }
        // Fail records the message and returns false, so every error path can simply return its
        // result.
        auto Fail = [&](const std::string& rkWhy) {
            rkError = "line " + std::to_string(iLine) + ": " + rkWhy;
            return false;
        };
        long lTime = 0;
        if (!ParseInt(akWords[0], 0, 86400000L, lTime))
        {
            return Fail("the time \"" + akWords[0] + "\" is not a number of milliseconds from 0 to 86400000");
        }
        // Equal times are allowed: 500 followed by 500 passes, while 500 followed by 499 fails.
        if (static_cast<uint64_t>(lTime) < ulLast)
        {
            return Fail("the times must not go back");
        }
        ulLast = static_cast<uint64_t>(lTime);
        if (akWords.size() < 2)
        {
            return Fail("an action is missing");
        }
        // The action Up is only a default that each branch below overwrites. line is kept with the
        // event.
        ScriptEvent kEvent{static_cast<uint64_t>(lTime), Action::Up, 0, 0, 0, std::string(), iLine};
        const std::string& rkAction = akWords[1];
        size_t uiArgs = akWords.size() - 2;
        long alArgs[3] = {0, 0, 0};
        // Argument words must number exactly uiCount, and each must lie in [lMin, lMax]. Slots
        // beyond uiCount keep 0. For example, "down 400 300" gives a = 400, b = 300, c = 0.
        auto Args = [&](size_t uiCount, long lMin, long lMax) {
            if (uiArgs != uiCount)
            {
                return Fail("\"" + rkAction + "\" takes " + std::to_string(uiCount) + " value(s)");
            }
            for (size_t i = 0; i < uiCount; ++i)
            {
                if (!ParseInt(akWords[2 + i], lMin, lMax, alArgs[i]))
                {
                    return Fail("\"" + akWords[2 + i] + "\" is not a number from " + std::to_string(lMin) + " to " +
                                std::to_string(lMax));
                }
            }
            return true;
        };
        if (rkAction == "tilt")
        {
            // Each tilt axis must lie within the range of int16_t.
            if (!Args(3, -32768, 32767))
            {
                return false;
            }
            kEvent.action = Action::Tilt;
        }
        else if (rkAction == "down" || rkAction == "move")
        {
            // Touch coordinates must be within 12 bits (0 to 4095).
            if (!Args(2, 0, 4095))
            {
                return false;
            }
            kEvent.action = rkAction == "down" ? Action::Down : Action::Move;
        }
        else if (rkAction == "up")
        {
            if (!Args(0, 0, 0))
            {
                return false;
            }
            kEvent.action = Action::Up;
        }
        else if (rkAction == "press" || rkAction == "release")
        {
            // Only buttons 1 and 2 exist.
            if (!Args(1, 1, 2))
            {
                return false;
            }
            kEvent.action = rkAction == "press" ? Action::Press : Action::Release;
        }
        else if (rkAction == "shot")
        {
            // The shot name goes through ValidName rather than Args. Its a, b and c stay 0.
            if (uiArgs != 1 || !ValidName(akWords[2]))
            {
                return Fail("\"shot\" takes one name of letters, digits, '_' and '-'");
            }
            kEvent.action = Action::Shot;
            kEvent.name = akWords[2];
        }
        else
        {
            return Fail("unknown action \"" + rkAction + "\"");
        }
        // Every range checked above fits in int, so these casts keep the values.
        kEvent.a = static_cast<int>(alArgs[0]);
        kEvent.b = static_cast<int>(alArgs[1]);
        kEvent.c = static_cast<int>(alArgs[2]);
        rkEvents.push_back(kEvent);
    }
    return true;
}

bool LoadScript(const std::string& rkPath, std::vector<ScriptEvent>& rkEvents, std::string& rkError)
{
    // Binary mode reads the bytes unchanged. Line splitting is left to ParseScript.
    std::ifstream kFile(rkPath, std::ios::binary);
    if (!kFile)
    {
        rkError = "cannot read " + rkPath;
        return false;
    }
    std::ostringstream kText;
    kText << kFile.rdbuf();
    return ParseScript(kText.str(), rkEvents, rkError);
}

void ApplyEvent(const ScriptEvent& rkEvent)
{
    // Shot changes no board input, so it does nothing here. Press and Release pass the button
    // number with 1 or 0.
    switch (rkEvent.action)
    {
    case Action::Tilt:
        ZvBoard_Tilt(static_cast<int16_t>(rkEvent.a), static_cast<int16_t>(rkEvent.b), static_cast<int16_t>(rkEvent.c));
        break;
    case Action::Down: ZvBoard_TouchDown(rkEvent.a, rkEvent.b); break;
    case Action::Move: ZvBoard_TouchMove(rkEvent.a, rkEvent.b); break;
    case Action::Up: ZvBoard_TouchUp(); break;
    case Action::Press: ZvBoard_SetButton(rkEvent.a, 1); break;
    case Action::Release: ZvBoard_SetButton(rkEvent.a, 0); break;
    case Action::Shot: break;
    }
}

}  // namespace zvfront
