#pragma once

#include "BenchmarkDesktop.h"
#include "project/ProjectModel.h"
#include "project/WorkingDayRuns.h"

#include <random>
#include <string>

namespace vellumar::bench
{
// A large project: 500 cues over one year from Monday 5 January 2026,
// weekends off, one or two blocks a cue on working days (Monday to Wednesday
// or Thursday), two cues in three with a musical structure, one in four
// completed. The same on every run.
inline ProjectData yearOfCues()
{
    std::mt19937 random (500);
    ProjectData project;
    const CalendarDate start { 2026, 1, 5 };
    const CalendarDate deadline = addDays (start, 364);
    project.scheduleCalendar.setStartDate (start);
    project.scheduleCalendar.setDeadline (deadline);

    std::vector<CalendarDate> weekends;
    for (const auto& day : datesInRange (start, deadline))
        if (isWeekend (day))
            weekends.push_back (day);
    project.scheduleCalendar.setNonWorkingDays (weekends);

    for (int i = 0; i < 500; ++i)
    {
        Cue cue;
        cue.id = CueId ("cue-" + std::to_string (100000 + i * 7919 % 100000));
        cue.reelNumber = 1 + i % 8;
        cue.cueNumber = std::to_string (cue.reelNumber) + "M" + std::to_string (i / 8 + 1);
        cue.cueName = "Cue number " + std::to_string (i);
        cue.durationSeconds = 20.0 + (double) (random() % 2000) / 10.0;
        cue.difficulty = static_cast<CueDifficulty> (i % 3);
        cue.status = static_cast<CueStatus> (i % 4 == 0 ? 1 : 0);
        if (i % 3 != 0)
            cue.musicalStructure = MusicalStructure { "00:00:00:00", "00:01:00:00", 60.0, { MusicalStructureSegment() } };

        // Blocks on working days only: Monday to Wednesday or Thursday.
        for (int b = 0; b < 1 + i % 2; ++b)
        {
            const auto monday = addDays (start, 7 * (int) (random() % 50) + 7 * 26 * b % 364);
            project.scheduleAssignments.push_back ({ cue.id, monday, addDays (monday, 2 + (int) (random() % 2)) });
        }

        project.cues.push_back (std::move (cue));
    }

    return project;
}

// What a screen over a project needs: the desktop, the open project and
// services that ask for nothing. A scene fills the model and builds its screen.
struct ProjectScene
{
    Desktop& desktop = Desktop::instance();
    ProjectModel model;
    QuietServices services;
};
} // namespace vellumar::bench
