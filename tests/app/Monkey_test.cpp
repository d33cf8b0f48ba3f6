// The monkey's input scripts: a seed always gives the same events, and the
// script written from them reads back as the same events, so that a run that
// failed can be replayed by the headless front-end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Monkey.h"

namespace apptest
{

namespace
{
std::string Text(const std::vector<zvfront::ScriptEvent>& rkEvents)
{
    return zvfront::WriteScript(rkEvents);
}
}  // namespace

TEST(Monkey, ASeedGivesTheSameScriptThatReadsBackUnchanged)
{
    const zvfront::MonkeyOptions kOptions{{{400, 270}, {0, 0}},
                                          {{{{400, 270}}, 4000, 0}, {{{400, 360}, {400, 290}}, 0, 0}}};
    const std::vector<zvfront::ScriptEvent> aEvents = zvfront::MakeMonkeyEvents(7, 600000, kOptions);
    ASSERT_FALSE(aEvents.empty());
    EXPECT_EQ(Text(aEvents), Text(zvfront::MakeMonkeyEvents(7, 600000, kOptions)));
    EXPECT_NE(Text(aEvents), Text(zvfront::MakeMonkeyEvents(8, 600000, kOptions)));
    EXPECT_LE(aEvents.back().ms, 600000u);

    std::vector<zvfront::ScriptEvent> aRead;
    std::string kError;
    ASSERT_TRUE(zvfront::ParseScript(Text(aEvents), aRead, kError)) << kError;
    EXPECT_EQ(Text(aEvents), Text(aRead));
}

}  // namespace apptest
