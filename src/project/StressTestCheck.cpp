/*
 * Checks a project against the shape the stress-test generator gives it and returns the first rule
 * that fails. The rules run in a fixed order: name and cue count, then how the schedule blocks
 * fall on cues, then the per-cue counts, then each assignment's dates, and last the project
 * summary. Blocks are grouped by cue id text in a map, so a cue with several assignments is
 * counted once as scheduled and once more as split.
 */
#include "project/StressTestCheck.h"

#include "project/ProjectSummary.h"
#include "project/WorkingDayRuns.h"

#include <map>

namespace vellumar
{
namespace
{
OperationResult failure (std::string message)
{
    return { ResultCode::invalidData, std::move (message) };
}
} // namespace

OperationResult checkStressTestProject (const ProjectData& project)
{
    const auto& info = project.info;

    if (info.projectName != "The Great Stress Test")
        return failure ("Stress-test project name is incorrect.");

    if (project.cues.size() != 100)
        return failure ("Stress-test project does not contain 100 cues.");

    // Keyed by the cue id's text, so the map's size is the number of distinct cues that have at
    // least one block.
    std::map<std::string, int> blocksPerCue;

    for (const auto& assignment : project.scheduleAssignments)
        ++blocksPerCue[assignment.cueId.text()];

    if (blocksPerCue.size() != 90)
        return failure ("Stress-test project should contain exactly 90 scheduled cues and 10 unscheduled cues.");

    int splitCues = 0;

    for (const auto& entry : blocksPerCue)
        if (entry.second > 1)
            ++splitCues;

    // The generator splits every eighth scheduled cue (u = 8, 16, … 88 gives 11) and drops a
    // second block that would end after the deadline, so the count can fall a little below 11.
    if (splitCues < 9 || splitCues > 15)
        return failure ("Stress-test project should contain split schedule blocks on roughly 10-15 percent of scheduled cues.");

    int structuredCues = 0;
    int completedCues = 0;
    bool hasDifficulty[3] = { false, false, false };

    for (const auto& cue : project.cues)
    {
        if (cue.hasMusicalStructure())
            ++structuredCues;

        if (cue.isCompleted())
            ++completedCues;

        // Only the values 0, 1 and 2 mark a slot, so an out-of-range difficulty is ignored rather
        // than indexing past the array.
        const auto difficulty = static_cast<std::int32_t> (cue.difficulty);

        if (difficulty >= 0 && difficulty <= 2)
            hasDifficulty[difficulty] = true;
    }

    // The generator gives a structure to cues whose index ends in 0 to 6, which is 70 of 100.
    if (structuredCues < 68 || structuredCues > 72)
        return failure ("Stress-test project musical-structure ratio is outside the expected 70 percent range.");

    // The generator's rule (index divisible by 7 or by 11) gives 15 + 10 − 2 = 23 completed cues
    // in 0 to 99, since 0 and 77 are counted twice.
    if (completedCues < 15)
        return failure ("Stress-test project does not contain enough completed cues.");

    if (! (hasDifficulty[0] && hasDifficulty[1] && hasDifficulty[2]))
        return failure ("Stress-test project does not exercise all cue difficulty values.");

    for (const auto& assignment : project.scheduleAssignments)
    {
        if (! assignment.isValid())
            return failure ("Stress-test project contains an invalid schedule assignment.");

        // Written with only operator<, so a block may start on the start date and end on the
        // deadline itself.
        if (assignment.startDate < info.startDate || info.deadline < assignment.endDate)
            return failure ("Stress-test project contains an out-of-range schedule assignment for cue "
                            + assignment.cueId.text() + ": " + formatIsoDate (assignment.startDate)
                            + " -> " + formatIsoDate (assignment.endDate) + ".");

        if (blockTouchesNonWorkingDay (project, assignment))
            return failure ("Stress-test project scheduled a cue on a non-working day.");
    }

    const auto summary = computeProjectSummary (project, 120);

    // Written as ! (x > 0.0) so that a NaN total also fails.
    if (summary.cueCount != 100 || summary.completedCount != completedCues || ! (summary.totalSeconds > 0.0))
        return failure ("Stress-test project summary calculation failed.");

    return {};
}
} // namespace vellumar
