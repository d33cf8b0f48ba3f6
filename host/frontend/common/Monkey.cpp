// Random input for the front-ends.
#include "Monkey.h"

#include <sstream>

#include "zv_board_sim.h"

namespace zvfront
{

namespace
{
// SplitMix64: small, fast and the same everywhere (the standard library's
// distributions are not).
class Random
{
public:
    explicit Random(uint64_t ulSeed) : m_ulState(ulSeed) {}

    uint64_t Next()
    {
        uint64_t z = (m_ulState += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A whole number from iLow to iHigh, both included.
    int Between(int iLow, int iHigh)
    {
        const uint64_t ulSpan = static_cast<uint64_t>(static_cast<int64_t>(iHigh) - iLow) + 1;
        return static_cast<int>(iLow + static_cast<int64_t>(Next() % ulSpan));
    }
    // True with the chance of iPercent in 100.
    bool Chance(int iPercent) { return Between(0, 99) < iPercent; }

private:
    uint64_t m_ulState;
};

class Builder
{
public:
    Builder(uint64_t ulSeed, const MonkeyOptions& rkOptions) : m_kRandom(ulSeed), m_rkOptions(rkOptions) {}

    std::vector<ScriptEvent> Make(uint64_t ulDurationMs)
    {
        Add(Action::Tilt, 0, 0, 16384);
        while (m_ulNow < ulDurationMs)
        {
            Act();
            Wait();
        }
        std::vector<ScriptEvent> aEvents;
        for (const ScriptEvent& rkEvent : m_aEvents)
        {
            if (rkEvent.ms <= ulDurationMs)
            {
                aEvents.push_back(rkEvent);
            }
        }
        return aEvents;
    }

private:
    void Add(Action eAction, int iA = 0, int iB = 0, int iC = 0)
    {
        m_aEvents.push_back(ScriptEvent{m_ulNow, eAction, iA, iB, iC, std::string(), 0});
    }
    void Later(int iLowMs, int iHighMs) { m_ulNow += static_cast<uint64_t>(m_kRandom.Between(iLowMs, iHighMs)); }

    // The gap to the next action: often short, sometimes none, sometimes
    // long enough for the ball to roll across the maze.
    void Wait()
    {
        const int iKind = m_kRandom.Between(0, 99);
        if (iKind < 10)
        {
            return;
        }
        if (iKind < 80)
        {
            Later(1, 400);
        }
        else if (iKind < 95)
        {
            Later(400, 3000);
        }
        else
        {
            Later(3000, 12000);
        }
    }

    MonkeyPoint Anywhere()
    {
        if (m_kRandom.Chance(10))
        {
            // Off the panel, up to the controller's 12 bits.
            return MonkeyPoint{m_kRandom.Between(0, 4095), m_kRandom.Between(0, 4095)};
        }
        return MonkeyPoint{m_kRandom.Between(0, ZV_PANEL_WIDTH + 40), m_kRandom.Between(0, ZV_PANEL_HEIGHT + 40)};
    }
    MonkeyPoint Target()
    {
        const std::vector<MonkeyPoint>& rkSpots = m_rkOptions.hotSpots;
        if (!rkSpots.empty() && m_kRandom.Chance(35))
        {
            const MonkeyPoint& rkSpot = rkSpots[static_cast<size_t>(m_kRandom.Between(0, static_cast<int>(rkSpots.size()) - 1))];
            return MonkeyPoint{rkSpot.x + m_kRandom.Between(-8, 8), rkSpot.y + m_kRandom.Between(-8, 8)};
        }
        return Anywhere();
    }
    // Within what the touch controller reports (12 bits).
    static int InRange(int iValue) { return iValue < 0 ? 0 : (iValue > 4095 ? 4095 : iValue); }

    void Act()
    {
        const int iKind = m_kRandom.Between(0, 99);
        if (iKind < 27)
        {
            Tap();
        }
        else if (iKind < 36)
        {
            Drag();
        }
        else if (iKind < 41)
        {
            OutOfOrder();
        }
        else if (iKind < 58)
        {
            Tilt();
        }
        else if (iKind < 75)
        {
            Play();
        }
        else if (iKind < 92)
        {
            Button();
        }
        else
        {
            BothButtons();
        }
    }

    void Tap()
    {
        const MonkeyPoint kAt = Target();
        Add(Action::Down, InRange(kAt.x), InRange(kAt.y));
        Later(0, 250);
        Add(Action::Up);
    }
    void Drag()
    {
        MonkeyPoint kAt = Target();
        Add(Action::Down, InRange(kAt.x), InRange(kAt.y));
        for (int i = m_kRandom.Between(1, 12); i > 0; --i)
        {
            Later(0, 60);
            kAt.x = InRange(kAt.x + m_kRandom.Between(-120, 120));
            kAt.y = InRange(kAt.y + m_kRandom.Between(-120, 120));
            Add(Action::Move, kAt.x, kAt.y);
        }
        Later(0, 100);
        Add(Action::Up);
    }
    // A lift without a touch, a move without a touch, or a second touch.
    void OutOfOrder()
    {
        const MonkeyPoint kAt = Anywhere();
        switch (m_kRandom.Between(0, 2))
        {
        case 0: Add(Action::Up); break;
        case 1: Add(Action::Move, kAt.x, kAt.y); break;
        default:
            Add(Action::Down, kAt.x, kAt.y);
            Later(0, 50);
            Add(Action::Down, InRange(kAt.x - 30), InRange(kAt.y + 30));
            break;
        }
    }
    void Tilt()
    {
        const int iKind = m_kRandom.Between(0, 99);
        if (iKind < 15)
        {
            Add(Action::Tilt, 0, 0, 16384);  // flat
        }
        else if (iKind < 60)
        {
            // Gentle: the ball rolls through the maze into holes and goals.
            Add(Action::Tilt, m_kRandom.Between(-6000, 6000), m_kRandom.Between(-6000, 6000), 16384);
        }
        else
        {
            Add(Action::Tilt, m_kRandom.Between(-32768, 32767), m_kRandom.Between(-32768, 32767),
                m_kRandom.Between(-32768, 32767));
        }
    }
    // A player's go: button 2 for the menu, the taps of a game's start, its
    // aim (a little off) held for a few seconds, then gentle tilts, each left
    // alone for a second or two, so that the ball rolls through the maze until
    // it falls into a hole or reaches the goal.
    void Play()
    {
        const std::vector<MonkeyGo>& rkGoes = m_rkOptions.goes;
        if (!rkGoes.empty())
        {
            const MonkeyGo& rkGo =
                rkGoes[static_cast<size_t>(m_kRandom.Between(0, static_cast<int>(rkGoes.size()) - 1))];
            Add(Action::Press, 2);
            Later(100, 200);
            Add(Action::Release, 2);
            Later(500, 900);
            for (const MonkeyPoint& rkAt : rkGo.taps)
            {
                Add(Action::Down, InRange(rkAt.x + m_kRandom.Between(-8, 8)),
                    InRange(rkAt.y + m_kRandom.Between(-8, 8)));
                Later(40, 200);
                Add(Action::Up);
                Later(300, 700);
            }
            if (rkGo.tiltX != 0 || rkGo.tiltY != 0)
            {
                Add(Action::Tilt, rkGo.tiltX + m_kRandom.Between(-800, 800), rkGo.tiltY + m_kRandom.Between(-800, 800),
                    16384);
                Later(1500, 5000);
            }
        }
        for (int i = m_kRandom.Between(1, 4); i > 0; --i)
        {
            Add(Action::Tilt, m_kRandom.Between(-6000, 6000), m_kRandom.Between(-6000, 6000), 16384);
            Later(700, 2500);
        }
    }
    // One press, held for a while or chattering.
    void Button()
    {
        const int iButton = m_kRandom.Between(1, 2);
        int iToggles = m_kRandom.Chance(25) ? m_kRandom.Between(2, 8) : 1;
        for (; iToggles > 0; --iToggles)
        {
            Add(Action::Press, iButton);
            Later(0, iToggles > 1 ? 40 : 400);
            Add(Action::Release, iButton);
            Later(0, 40);
        }
    }
    void BothButtons()
    {
        Add(Action::Press, 1);
        Later(0, 20);
        Add(Action::Press, 2);
        Later(0, 300);
        Add(Action::Release, m_kRandom.Between(1, 2) == 1 ? 1 : 2);
        Later(0, 100);
        Add(Action::Release, 1);
        Add(Action::Release, 2);
    }

    Random m_kRandom;
    const MonkeyOptions& m_rkOptions;
    uint64_t m_ulNow = 0;
    std::vector<ScriptEvent> m_aEvents;
};
}  // namespace

std::vector<ScriptEvent> MakeMonkeyEvents(uint64_t ulSeed, uint64_t ulDurationMs, const MonkeyOptions& rkOptions)
{
    return Builder(ulSeed, rkOptions).Make(ulDurationMs);
}

std::string WriteScript(const std::vector<ScriptEvent>& rkEvents)
{
    std::ostringstream kText;
    for (const ScriptEvent& rkEvent : rkEvents)
    {
        kText << rkEvent.ms << ' ';
        switch (rkEvent.action)
        {
        case Action::Tilt: kText << "tilt " << rkEvent.a << ' ' << rkEvent.b << ' ' << rkEvent.c; break;
        case Action::Down: kText << "down " << rkEvent.a << ' ' << rkEvent.b; break;
        case Action::Move: kText << "move " << rkEvent.a << ' ' << rkEvent.b; break;
        case Action::Up: kText << "up"; break;
        case Action::Press: kText << "press " << rkEvent.a; break;
        case Action::Release: kText << "release " << rkEvent.a; break;
        case Action::Shot: kText << "shot " << rkEvent.name; break;
        }
        kText << '\n';
    }
    return kText.str();
}

}  // namespace zvfront
