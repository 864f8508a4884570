/*
 * Checks the keyboard focus order of the project screen's controls as returned by projectTabOrder.
 * Its first flag is whether a cue is selected, and its second is whether that cue has schedule
 * blocks. The names helper turns the order into one space-separated string, so a mismatch prints
 * readably.
 */
#include "ui/project/ProjectTabOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace vellumar
{
namespace
{
// Each control is looked up by its enum's integer value, so this table has to list the names in
// the same order as the ProjectControl enumerators.
std::string names (const std::vector<ProjectControl>& order)
{
    static const char* const name[] = { "name", "start", "deadline", "fps", "reels", "block", "schedule-start",
                                        "schedule-end", "assign", "remove", "cue-name", "cue-number", "reel",
                                        "difficulty", "status", "notes", "cue-order", "schedule-order", "new-cue",
                                        "working-days", "zoom", "export", "new-project", "open", "save", "save-as",
                                        "calculator", "project", "guide" };
    std::string text;
    for (const auto control : order)
    {
        if (! text.empty())
            text += ' ';
        text += name[(int) control];
    }
    return text;
}

// The info fields always come first and the rest always last. A selected cue adds the schedule and
// cue-detail controls, and "remove" appears only when that cue has blocks.
TEST (ProjectTabOrder, InfoThenScheduleThenCueDetailsThenTheRest)
{
    const std::string info = "name start deadline fps reels ";
    const std::string rest = "cue-order schedule-order new-cue working-days zoom export new-project open save save-as "
                             "calculator project guide";

    EXPECT_EQ (names (projectTabOrder (true, true)),
               info + "block schedule-start schedule-end assign remove cue-name cue-number reel difficulty status notes " + rest);

    // A cue without blocks has nothing to remove.
    EXPECT_EQ (names (projectTabOrder (true, false)),
               info + "block schedule-start schedule-end assign cue-name cue-number reel difficulty status notes " + rest);

    // Without a cue its fields take no input.
    EXPECT_EQ (names (projectTabOrder (false, false)), info + rest);
}
} // namespace
} // namespace vellumar
