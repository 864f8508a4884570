/*
 * Checks the schedule and project-info validators against the ModelTest fixture's project.
 * validateScheduleAssignment returns typed issues for one block, which scheduleIssuesToResult
 * folds into a result whose details are the issue messages. validateScheduleAssignments and
 * validateCueSchedule check whole lists and report either one block's issues or a single overlap
 * or ownership message, and validateProjectInfoInput stops at its first problem. Each table runs
 * as a parameterised suite, with PrintTo overloads so a failing case is named by its description.
 */
#include "ProjectModelFixture.h"

#include "project/ProjectInfoValidation.h"
#include "project/ScheduleValidation.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace vellumar
{
namespace
{
using namespace test;

const std::string invalidDates = "Schedule assignment must have a valid start and end date.";
const std::string outside = "Schedule assignment is outside the project date range.";
const std::string missingId = "Cue ID is required.";
const std::string unknownCue = "Schedule assignment references a missing cue.";
const std::string badRange = "Project schedule calendar has an invalid date range.";

// Only correct for single-digit March days, since the day follows a fixed zero; the cases use 7
// and 8.
std::string nonWorking (int day)
{
    return "Schedule assignment includes non-working day 2026-03-0" + std::to_string (day) + ".";
}

// changeCalendar, when set, edits the fixture's calendar before the check; kinds and messages are
// the issues expected, in order.
struct BlockCase
{
    const char* name;
    ScheduleAssignment block;
    std::function<void (ScheduleCalendar&)> changeCalendar;
    std::vector<ScheduleIssueKind> kinds;
    std::vector<std::string> messages;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo (const BlockCase& c, std::ostream* os)
{
    *os << c.name;
}

using K = ScheduleIssueKind;

// Issues come in a fixed order: missing id, unknown cue, invalid dates or calendar range, outside
// the range, then each non-working day in date order. An empty id yields three issues, so its
// dates are reported invalid even though 2–4 March are fine. A reversed block reports only invalid
// dates, and an invalid calendar range replaces the outside-range issue while non-working days are
// still listed.
const BlockCase blockCases[] = {
    { "inside the range on working days", block ("A", 2, 4), {}, {}, {} },
    { "on the first and last day of the range", block ("A", 1, 31), [] (ScheduleCalendar& c) { c.nonWorkingDays.clear(); }, {}, {} },
    { "covering two non-working days", block ("A", 6, 9), {}, { K::nonWorkingDay, K::nonWorkingDay }, { nonWorking (7), nonWorking (8) } },
    { "non-working days listed unsorted and twice are named once each in date order", block ("A", 6, 9),
      [] (ScheduleCalendar& c) { c.nonWorkingDays = { march (8), march (7), march (8) }; },
      { K::nonWorkingDay, K::nonWorkingDay }, { nonWorking (7), nonWorking (8) } },
    { "starting before the range and covering non-working days", { CueId ("A"), { 2026, 2, 28 }, march (8) }, {},
      { K::outsideProjectRange, K::nonWorkingDay, K::nonWorkingDay }, { outside, nonWorking (7), nonWorking (8) } },
    { "ending the day after the deadline", { CueId ("A"), march (31), { 2026, 4, 1 } }, {}, { K::outsideProjectRange }, { outside } },
    { "an empty cue id with good dates", block ("", 2, 4), {},
      { K::missingCueId, K::unknownCue, K::invalidDates }, { missingId, unknownCue, invalidDates } },
    { "a cue id that no cue has", block ("Z", 2, 4), {}, { K::unknownCue }, { unknownCue } },
    { "ids are compared byte for byte", block ("a", 2, 4), {}, { K::unknownCue }, { unknownCue } },
    { "an end before the start, over non-working days", block ("A", 9, 6), {}, { K::invalidDates }, { invalidDates } },
    { "an impossible date", { CueId ("A"), { 2026, 2, 30 }, march (2) }, {}, { K::invalidDates }, { invalidDates } },
    { "an invalid calendar still reports non-working days but no range issue", { CueId ("A"), { 2026, 2, 1 }, march (8) },
      [] (ScheduleCalendar& c) { c.deadline = { 2026, 2, 1 }; },
      { K::invalidCalendarRange, K::nonWorkingDay, K::nonWorkingDay }, { badRange, nonWorking (7), nonWorking (8) } },
    { "a calendar without dates", block ("A", 2, 4), [] (ScheduleCalendar& c) { c = {}; }, { K::invalidCalendarRange }, { badRange } },
};

// Derives from ModelTest so each block is checked against the fixture's project and calendar.
class ScheduleBlockCheck : public ModelTest, public ::testing::WithParamInterface<BlockCase>
{
};

TEST_P (ScheduleBlockCheck, FindsEveryIssueInOrder)
{
    const auto& c = GetParam();

    // Only cases that need a different calendar change it; the rest use the fixture's.
    if (c.changeCalendar)
        c.changeCalendar (model.data.scheduleCalendar);

    const auto issues = validateScheduleAssignment (model, c.block);

    std::vector<ScheduleIssueKind> kinds;
    std::vector<std::string> messages;

    for (const auto& issue : issues)
    {
        kinds.push_back (issue.kind);
        messages.push_back (issue.message);
    }

    EXPECT_EQ (kinds, c.kinds);
    EXPECT_EQ (messages, c.messages);

    // No issues give an ok result with an empty message; any issue gives invalidData, the general
    // message and the issue messages as details.
    const auto result = scheduleIssuesToResult (issues);
    EXPECT_EQ (test::codeOf (result), c.kinds.empty() ? ResultCode::ok : ResultCode::invalidData);
    EXPECT_EQ (result.message, c.kinds.empty() ? "" : "Schedule operation failed.");
    EXPECT_EQ (result.details, c.messages);
}

INSTANTIATE_TEST_SUITE_P (Blocks, ScheduleBlockCheck, ::testing::ValuesIn (blockCases));

//==============================================================================
struct ListCase
{
    const char* name;
    Blocks blocks;
    std::string message; // empty for success
    std::vector<std::string> details;
};

void PrintTo (const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string overlap = "Schedule blocks for the same cue cannot overlap.";

// A list fails on the first block that has issues, reporting only that block's details (Z's
// unknown id and days 7 and 8) and ignoring later blocks. Overlaps between one cue's blocks are
// looked at only when no block has issues, and they give one message with no details. Sharing a
// single day counts as an overlap and adjacent days do not; a late block overlapping a long early
// one is caught even with a short block in between.
const ListCase listCases[] = {
    { "an empty list", {}, "", {} },
    { "blocks of one cue sharing a day", { block ("A", 1, 3), block ("A", 3, 5) }, overlap, {} },
    { "blocks of one cue on adjacent days", { block ("A", 1, 3), block ("A", 4, 6) }, "", {} },
    { "one block inside another, listed later", { block ("A", 10, 20), block ("A", 1, 3), block ("A", 15, 16) }, overlap, {} },
    { "a later block overlapping a long early one past a short one", { block ("A", 9, 30), block ("A", 10, 11), block ("A", 29, 31) }, overlap, {} },
    { "blocks of different cues may overlap", { block ("A", 1, 6), block ("B", 2, 4), block ("C", 3, 3) }, "", {} },
    { "the first block with issues decides", { block ("A", 1, 3), block ("Z", 2, 9), block ("", 0, 0) },
      "Schedule operation failed.", { unknownCue, nonWorking (7), nonWorking (8) } },
    { "issues come before overlaps", { block ("A", 1, 3), block ("A", 2, 4), block ("B", 9, 6) },
      "Schedule operation failed.", { invalidDates } },
};

class ScheduleListCheck : public ModelTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P (ScheduleListCheck, WholeProjectList)
{
    const auto& c = GetParam();
    const auto result = validateScheduleAssignments (model, c.blocks);
    EXPECT_EQ (test::codeOf (result), c.message.empty() ? ResultCode::ok : ResultCode::invalidData);
    EXPECT_EQ (result.message, c.message);
    EXPECT_EQ (result.details, c.details);
}

INSTANTIATE_TEST_SUITE_P (Lists, ScheduleListCheck, ::testing::ValuesIn (listCases));

struct CueListCase
{
    const char* name;
    std::string cueId;
    Blocks blocks;
    std::string message;
    std::vector<std::string> details;
};

void PrintTo (const CueListCase& c, std::ostream* os)
{
    *os << c.name;
}

// Blocks are checked in order, each one for ownership before its own issues. A foreign block after
// a good one gives the ownership message even though its dates are also bad, while a bad own block
// ahead of a foreign one reports its issues. An empty list is valid, and an empty cue id is
// refused with its own message.
const CueListCase cueListCases[] = {
    { "an empty list removes the schedule", "A", {}, "", {} },
    { "the cue's new blocks", "A", { block ("A", 20, 22), block ("A", 2, 4) }, "", {} },
    { "an empty cue id", "", {}, "Cue ID is required before a schedule can be updated.", {} },
    { "a block of another cue", "A", { block ("A", 2, 4), block ("B", 9, 6) }, "Schedule blocks must belong to the selected cue.", {} },
    { "ownership is checked block by block", "A", { block ("A", 9, 6), block ("B", 2, 4) }, "Schedule operation failed.", { invalidDates } },
    { "a block on a non-working day", "A", { block ("A", 6, 7) }, "Schedule operation failed.", { nonWorking (7) } },
    { "overlapping new blocks", "A", { block ("A", 2, 4), block ("A", 4, 5) }, overlap, {} },
};

class CueScheduleCheck : public ModelTest, public ::testing::WithParamInterface<CueListCase>
{
};

TEST_P (CueScheduleCheck, OneCuesNewList)
{
    const auto& c = GetParam();
    const auto result = validateCueSchedule (model, CueId (c.cueId), c.blocks);
    EXPECT_EQ (test::codeOf (result), c.message.empty() ? ResultCode::ok : ResultCode::invalidData);
    EXPECT_EQ (result.message, c.message);
    EXPECT_EQ (result.details, c.details);
}

INSTANTIATE_TEST_SUITE_P (CueLists, CueScheduleCheck, ::testing::ValuesIn (cueListCases));

//==============================================================================
struct InfoCase
{
    const char* name;
    std::function<void (ProjectInfo&)> change;
    std::string message;
};

void PrintTo (const InfoCase& c, std::ostream* os)
{
    *os << c.name;
}

// Checks run in a fixed order and the first failure decides: the name (blanks alone do not count),
// reels of at least 1, a labelled, non-zero, finite frame rate, then the start date, the deadline
// and their order. Type, director and composer may be empty. 2026 is not a leap year, so 29
// February is impossible.
const InfoCase infoCases[] = {
    { "complete information", [] (ProjectInfo&) {}, "" },
    { "a name with blanks around it", [] (ProjectInfo& i) { i.projectName = " x "; }, "" },
    { "deadline on the start date", [] (ProjectInfo& i) { i.deadline = i.startDate; }, "" },
    { "type, director and composer are not required", [] (ProjectInfo& i) { i.projectType = i.director = i.composer = ""; }, "" },
    { "an empty name", [] (ProjectInfo& i) { i.projectName.clear(); }, "Project name is required." },
    { "a name of blanks", [] (ProjectInfo& i) { i.projectName = " \t\r\n"; }, "Project name is required." },
    { "the name comes before the reels", [] (ProjectInfo& i) { i.projectName.clear(); i.reels = 0; }, "Project name is required." },
    { "no reels", [] (ProjectInfo& i) { i.reels = 0; }, "Number of reels must be at least 1." },
    { "negative reels", [] (ProjectInfo& i) { i.reels = -3; }, "Number of reels must be at least 1." },
    { "no frame-rate label", [] (ProjectInfo& i) { i.fps.label.clear(); }, "FPS selection is invalid." },
    { "a zero frame rate", [] (ProjectInfo& i) { i.fps.framesPerSecond = 0.0; }, "FPS selection is invalid." },
    { "a NaN frame rate", [] (ProjectInfo& i) { i.fps.framesPerSecond = std::numeric_limits<double>::quiet_NaN(); }, "FPS selection is invalid." },
    { "an infinite frame rate", [] (ProjectInfo& i) { i.fps.framesPerSecond = std::numeric_limits<double>::infinity(); }, "FPS selection is invalid." },
    { "the frame rate comes before the dates", [] (ProjectInfo& i) { i.fps.label.clear(); i.startDate = {}; }, "FPS selection is invalid." },
    { "no start date", [] (ProjectInfo& i) { i.startDate = {}; }, "Start date must use DD-MM-YYYY format." },
    { "an impossible deadline", [] (ProjectInfo& i) { i.deadline = { 2026, 2, 29 }; }, "Deadline must use DD-MM-YYYY format." },
    { "a deadline before the start", [] (ProjectInfo& i) { i.deadline = { 2026, 2, 28 }; }, "Deadline must be on or after the start date." },
};

class ProjectInfoCheck : public ::testing::TestWithParam<InfoCase>
{
};

TEST_P (ProjectInfoCheck, FirstProblemDecides)
{
    auto info = makeInfo();
    GetParam().change (info);
    // Info validation gives a single message and, in every case here, no details.
    const auto result = validateProjectInfoInput (info);
    EXPECT_EQ (test::codeOf (result), GetParam().message.empty() ? ResultCode::ok : ResultCode::invalidData);
    EXPECT_EQ (result.message, GetParam().message);
    EXPECT_TRUE (result.details.empty());
}

INSTANTIATE_TEST_SUITE_P (Info, ProjectInfoCheck, ::testing::ValuesIn (infoCases));
} // namespace
} // namespace vellumar
