/*
 * Builds one fully populated project and compares two projects field by field, for the JSON
 * round-trip tests. makeFullProject fills the info, the schedule calendar, two cues and three
 * schedule blocks. projectsEqual compares the info, the cues, the three calendar fields and the
 * assignments, the last through scheduleAssignmentsEqual.
 */
#pragma once

#include "project/ProjectData.h"

#include <string>

namespace vellumar::test
{
// A valid project that uses every field: non-ASCII text, a multi-line note
// with quotes and backslashes, a cue with a structure and a session, a plain
// cue, non-working days and schedule blocks.
inline ProjectData makeFullProject()
{
    ProjectData project;
    auto& info = project.info;
    info.projectName = "Les Misérables — Ñandú 日本";
    info.projectType = "Feature film";
    info.director = "Zoë Østergaard";
    info.composer = "Jörg \"JJ\" Smith";
    // Gives the label, frames per second and drop-frame flag in that order; the rate carries full
    // double precision, and the JSON test expects exactly these digits back in the text.
    info.fps = { "29.97 DF", 29.97002997002997, true };
    info.reels = 6;
    info.startDate = { 2024, 3, 1 };
    info.deadline = { 2024, 6, 28 };

    // The calendar gets the same start and deadline as the info, so both written copies of these
    // dates agree.
    project.scheduleCalendar.setStartDate (info.startDate);
    project.scheduleCalendar.setDeadline (info.deadline);
    project.scheduleCalendar.setNonWorkingDays ({ { 2024, 3, 29 }, { 2024, 4, 1 } });

    MusicalStructureSegment first;
    first.segmentIndex = 0;
    first.segmentName = "Intro ♪";
    first.timecodeIn = "01:00:00;00";
    first.timecodeOut = "01:00:12;10";
    first.bpm = 92.123456789;
    first.meterNumerator = 7;
    first.meterDenominator = 8;
    first.bars = 11;
    first.beats = 0.5;
    first.totalBeats = 39.0;
    first.durationSeconds = 12.345678;

    // second copies every field of first, so it keeps the timecodes, bars, beats and durations and
    // differs only in index, name, tempo and meter.
    auto second = first;
    second.segmentIndex = 1;
    // An empty segment name checks that empty strings survive the round trip.
    second.segmentName = "";
    second.bpm = 120.0;
    second.meterNumerator = 4;
    second.meterDenominator = 4;

    MusicalStructure structure;
    structure.timecodeIn = "01:00:00;00";
    structure.timecodeOut = "01:00:30;00";
    structure.durationSeconds = 30.03;
    structure.segments = { first, second };

    Cue scored;
    scored.id = CueId ("cue-0123456789abcdef0123456789abcdef");
    scored.cueNumber = "1M1";
    scored.cueName = "Ouverture à l'aube";
    scored.reelNumber = 1;
    scored.timecodeIn = "01:00:00;00";
    scored.timecodeOut = "01:00:30;00";
    scored.durationSeconds = 30.03;
    scored.difficulty = CueDifficulty::complex;
    scored.status = CueStatus::completed;
    // The notes mix LF, CRLF, a tab, double quotes, backslashes and a forward slash, each of which
    // the writer must escape or pass through.
    scored.notes = "Line one\nLine \"two\"\r\n\ttabbed \\ back\\slash / end";
    scored.musicalStructure = structure;
    scored.calculatorSession = "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"segments\": []}";

    Cue plain;
    plain.id = CueId ("cue-segment-2");
    plain.cueNumber = "2M10";
    plain.cueName = "Chase";
    plain.reelNumber = 2;
    plain.timecodeIn = "02:10:00;00";
    plain.timecodeOut = "02:11:15;02";
    plain.durationSeconds = 75.0750750750751;
    // plain leaves status, notes, structure and session at their defaults, so it is written with
    // fewer keys than scored.
    plain.difficulty = CueDifficulty::difficult;

    project.cues = { scored, plain };
    // scored appears in the first and third blocks with plain between them, so a reordering of
    // blocks shows; plain's block starts and ends on the same day. Each CueId is built afresh from
    // the cue's id text.
    project.scheduleAssignments = {
        { CueId (scored.id.text()), { 2024, 3, 4 }, { 2024, 3, 8 } },
        { CueId (plain.id.text()), { 2024, 4, 2 }, { 2024, 4, 2 } },
        { CueId (scored.id.text()), { 2024, 5, 6 }, { 2024, 5, 7 } },
    };
    return project;
}

inline bool projectsEqual (const ProjectData& a, const ProjectData& b)
{
    // The calendar is compared through its three fields and the assignments through
    // scheduleAssignmentsEqual.
    return a.info == b.info
        && a.cues == b.cues
        && a.scheduleCalendar.startDate == b.scheduleCalendar.startDate
        && a.scheduleCalendar.deadline == b.scheduleCalendar.deadline
        && a.scheduleCalendar.nonWorkingDays == b.scheduleCalendar.nonWorkingDays
        && scheduleAssignmentsEqual (a.scheduleAssignments, b.scheduleAssignments);
}
} // namespace vellumar::test
