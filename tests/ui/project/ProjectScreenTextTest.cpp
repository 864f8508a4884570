/*
 * Pins down the project screen's text parsing and defaults: reel counts and cue reels read from
 * typed text, frame-rate settings looked up by label, status and difficulty codes mapped to enums,
 * and the default project with its schedule helpers. Each test is a table or sequence of inputs
 * with the exact result expected. Each failing case prints its input. The date helpers take a
 * fixed today, so no expectation depends on the clock.
 */
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenText.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// parseReelCount skips surrounding blanks, takes one optional sign and then digits up to the first
// other character. No digits gives 0. Negatives pass through unchanged. A value past the int range
// gives 0 rather than a wrapped number, so 2147483647 is read but one more reads 0.
TEST (ProjectScreenText, ReelCountIsReadWithARangeCheck)
{
    const std::pair<const char*, int> cases[] = {
        { "12", 12 },
        { "  7 ", 7 },
        { "007", 7 },
        { "3a", 3 },   // up to the first other character
        { "+4", 4 },
        { "-2", -2 },  // left to the model to refuse
        { "", 0 },
        { "   ", 0 },
        { "x3", 0 },
        { "+-4", 0 },
        { "2147483647", 2147483647 },
        { "2147483648", 0 },  // past the integer range: no count, never a wrapped one
        { "99999999999999999999999999", 0 },
        { "-99999999999999999999999999", 0 },
    };

    // The quoted text is streamed after a failure, so blank inputs can be told apart in the
    // output.
    for (const auto& [text, count] : cases)
        EXPECT_EQ (parseReelCount (text), count) << '"' << text << '"';
}

// cueReelFromText returns the cue's current reel (6 here) for blank text. Otherwise it reads the
// leading integer and raises anything below 1 to 1. Unlike parseReelCount, an out-of-range value
// saturates: a too-large positive reads 2147483647, and a too-large negative saturates low and is
// then raised to 1.
TEST (ProjectScreenText, CueReelIsTheLeadingIntegerAtLeastOne)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        { "", 6 },      // blank keeps the cue's reel
        { "   ", 6 },
        { "0", 1 },
        { "abc", 1 },   // no digits read 0
        { "-3", 1 },
        { "4b", 4 },
        { " +2 ", 2 },
        { "12", 12 },
        // Past the integer range: the nearest end of it, never a wrapped or thrown one.
        { "12345678901234567890", 2147483647 },
        { "2147483648", 2147483647 },
        { "-12345678901234567890", 1 },
    };

    for (const auto& [text, reel] : cases)
        EXPECT_EQ (cueReelFromText (text, 6), reel) << '"' << text << '"';
}

// Only an exact label match finds a listed rate. A case difference ("29.97df"), a leading space ("
// 25") or an unlisted rate ("120") all fall back to 24 fps without drop frame.
TEST (ProjectScreenText, FrameRateByLabelFallsBackTo24)
{
    const auto dropFrame = fpsSettingForLabel ("29.97 DF");
    EXPECT_EQ (dropFrame.label, "29.97 DF");
    EXPECT_DOUBLE_EQ (dropFrame.framesPerSecond, 29.97);
    EXPECT_TRUE (dropFrame.dropFrame);

    // Exact equality on a double holds because the setting stores the same literal 23.976.
    EXPECT_EQ (fpsSettingForLabel ("23.976").framesPerSecond, 23.976);

    for (const char* unknown : { "", "29.97df", " 25", "120" })
    {
        const auto fallback = fpsSettingForLabel (unknown);
        EXPECT_EQ (fallback.label, "24") << unknown;
        EXPECT_DOUBLE_EQ (fallback.framesPerSecond, 24.0);
        EXPECT_FALSE (fallback.dropFrame);
    }
}

// Only status code 1 means completed; 0, 2 and negatives all read as in progress. Difficulty 1 is
// difficult and 2 is complex; anything else, 3 included, is standard.
TEST (ProjectScreenText, StatusDifficultyAndSeconds)
{
    EXPECT_EQ (statusLabel (1), "Completed");
    EXPECT_EQ (cueStatusFromInt (1), CueStatus::completed);
    for (const int other : { 0, 2, -1 })
    {
        EXPECT_EQ (statusLabel (other), "In Progress");
        EXPECT_EQ (cueStatusFromInt (other), CueStatus::inProgress);
    }

    EXPECT_EQ (cueDifficultyFromInt (1), CueDifficulty::difficult);
    EXPECT_EQ (cueDifficultyFromInt (2), CueDifficulty::complex);
    EXPECT_EQ (cueDifficultyFromInt (0), CueDifficulty::standard);
    EXPECT_EQ (cueDifficultyFromInt (3), CueDifficulty::standard);
}

TEST (ProjectScreenDefaults, DefaultProjectStartsAndEndsToday)
{
    // Today is passed in, and it becomes both the start and the deadline of the project info and
    // of the schedule calendar.
    const auto project = makeDefaultProject ({ 2025, 3, 5 });

    EXPECT_EQ (project.info.projectName, "Untitled Project");
    EXPECT_EQ (project.info.projectType, "Feature Film");
    EXPECT_EQ (project.info.director, "Unknown Director");
    EXPECT_EQ (project.info.composer, "Unknown Composer");
    EXPECT_EQ (project.info.fps.label, "24");
    EXPECT_DOUBLE_EQ (project.info.fps.framesPerSecond, 24.0);
    EXPECT_FALSE (project.info.fps.dropFrame);
    EXPECT_EQ (project.info.reels, 1);
    EXPECT_EQ (project.info.startDate, CalendarDate ({ 2025, 3, 5 }));
    EXPECT_EQ (project.info.deadline, CalendarDate ({ 2025, 3, 5 }));
    EXPECT_EQ (project.scheduleCalendar.startDate, CalendarDate ({ 2025, 3, 5 }));
    EXPECT_EQ (project.scheduleCalendar.deadline, CalendarDate ({ 2025, 3, 5 }));
    EXPECT_TRUE (project.scheduleCalendar.nonWorkingDays.empty());
    EXPECT_TRUE (project.cues.empty());
    EXPECT_TRUE (project.scheduleAssignments.empty());
}

TEST (ProjectScreenDefaults, StartOrTodayAndFirstBlock)
{
    const CalendarDate fixedToday ({ 2025, 3, 5 });

    // With a default ProjectData the schedule start is unset, so today is returned.
    ProjectData project;
    EXPECT_EQ (projectStartOrToday (project, fixedToday), CalendarDate ({ 2025, 3, 5 }));
    // An impossible date (February 30) also falls back to today, while a real date earlier than
    // today is kept as it is.
    project.scheduleCalendar.startDate = { 2025, 2, 30 };
    EXPECT_EQ (projectStartOrToday (project, fixedToday), CalendarDate ({ 2025, 3, 5 }));
    project.scheduleCalendar.startDate = { 2024, 11, 4 };
    EXPECT_EQ (projectStartOrToday (project, fixedToday), CalendarDate ({ 2024, 11, 4 }));

    // Cue "a" has two blocks, and the later-dated one is stored first.
    project.scheduleAssignments = { { CueId ("b"), { 2025, 1, 6 }, { 2025, 1, 7 } },
                                    { CueId ("a"), { 2025, 1, 9 }, { 2025, 1, 9 } },
                                    { CueId ("a"), { 2025, 1, 2 }, { 2025, 1, 3 } } };
    // findFirstBlockOfCue returns a pointer into scheduleAssignments for the first stored match.
    // Ids compare case-sensitively, so "A" and the empty id find nothing.
    EXPECT_EQ (findFirstBlockOfCue (project, "a"), &project.scheduleAssignments[1]) << "stored order, not date order";
    EXPECT_EQ (findFirstBlockOfCue (project, "b"), &project.scheduleAssignments[0]);
    EXPECT_EQ (findFirstBlockOfCue (project, "A"), nullptr);
    EXPECT_EQ (findFirstBlockOfCue (project, ""), nullptr);
}
} // namespace
} // namespace vellumar
