/*
 * Builds a 100-cue production the same way on every call, for the smoke test that
 * checkStressTestProject runs. The info and a calendar of weekends and listed weekday holidays are
 * set first; then each cue index v fixes the cue's name, reel, status, difficulty, notes and
 * structure by plain modular rules, while its length and the gap after it come from the random
 * source. Scheduled cues are placed one after another from a moving cursor on the calendar, so
 * each block starts after the previous one ends. The two random draws per cue happen in a fixed
 * order, and any extra draw would shift every later cue.
 */
#include "project/StressTestProject.h"

#include "project/StressRandom.h"
#include "project/WorkingDayRuns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace vellumar
{
namespace
{
constexpr std::int32_t cueCount = 100;
constexpr CalendarDate projectStart { 2026, 7, 1 };
constexpr CalendarDate projectDeadline { 2027, 1, 2 };

// Indexed by v mod 17 while the reel is v / 17 + 1, so every reel runs through the stems in this
// order and 100 cues fill six reels.
constexpr std::array<const char*, 17> cueNameStems {
    "Main Title", "First Light", "The Phone Call", "City Approach", "Kitchen Argument",
    "Silent Corridor", "Radio Source", "Night Drive", "Old Photograph", "Warehouse Reveal",
    "Rooftop Chase", "Hospital Wait", "Bad News", "Train Platform", "The Confession",
    "Final Letter", "End Credits"
};

// Weekdays off besides every weekend, as { day, month }.
constexpr std::array<std::array<std::int32_t, 2>, 6> holidays {
    { { 24, 7 }, { 17, 8 }, { 21, 9 }, { 12, 10 }, { 26, 11 }, { 24, 12 } }
};

// Compares day and month only, so the same dates are off in any year.
bool isHoliday (const CalendarDate& date) noexcept
{
    return std::any_of (holidays.begin(), holidays.end(), [&] (const auto& holiday)
                        { return holiday[0] == date.day && holiday[1] == date.month; });
}

ProjectInfo makeStressInfo()
{
    ProjectInfo info;
    info.projectName = "The Great Stress Test";
    info.projectType = "Feature Film";
    info.director = "QA Director";
    info.composer = "QA Composer";
    info.fps = { "24", 24.0, false };
    info.reels = 6;
    info.startDate = projectStart;
    info.deadline = projectDeadline;
    return info;
}

ScheduleCalendar makeStressCalendar()
{
    ScheduleCalendar calendar;
    calendar.setStartDate (projectStart);
    calendar.setDeadline (projectDeadline);

    std::vector<CalendarDate> offDays;

    // A weekend holiday is listed once, since the two tests are joined with ||.
    for (const auto& date : datesInRange (projectStart, projectDeadline))
        if (isWeekend (date) || isHoliday (date))
            offDays.push_back (date);

    calendar.setNonWorkingDays (std::move (offDays));
    return calendar;
}

// Pads with zeros to width but never cuts: 7 at width 3 gives "007", 1234 gives "1234". The buffer
// holds any long long with its sign.
std::string zeroPadded (long long value, int width)
{
    char text[32];
    std::snprintf (text, sizeof (text), "%0*lld", width, value);
    return text;
}

// Cue lengths by v mod 10: short, medium, long and very long cues.
std::array<double, 2> durationRange (std::int32_t v) noexcept
{
    // For v = 47 the case is 7, so the cue lasts between 120 and 300 seconds.
    switch (v % 10)
    {
        case 0: case 1: case 2: return { 5.0, 20.0 };
        case 3: case 4: case 5: case 6: return { 30.0, 90.0 };
        case 7: case 8: return { 120.0, 300.0 };
        default: return { 360.0, 600.0 };
    }
}

// Tested largest first, so u = 60 gives 5 although it is also a multiple of 20. Over u = 1 to 90
// this gives 5 for 60, 4 for 43 and 86, 3 for 31 and 62, 2 for 20, 40 and 80, and 1 otherwise.
std::int32_t blockLength (std::int32_t u) noexcept
{
    if (u % 60 == 0) return 5;
    if (u % 43 == 0) return 4;
    if (u % 31 == 0) return 3;
    if (u % 20 == 0) return 2;
    return 1;
}
} // namespace

bool isStressCueCompleted (std::int32_t v) noexcept
{
    return v % 7 == 0 || v % 11 == 0;
}

CueDifficulty stressCueDifficulty (std::int32_t v) noexcept
{
    // Adding 3 before the second mod keeps a negative index in range: v = −1 gives (−1 + 3) % 3 =
    // 2.
    return static_cast<CueDifficulty> (((v % 3) + 3) % 3);
}

std::string stressCueNotes (std::int32_t v)
{
    // Remainder 0 leaves the notes empty, so every eighth cue has none.
    switch (((v % 8) + 8) % 8)
    {
        case 1: return "Director requested a lighter opening.";
        case 2: return "Check hit at cut-point; possible alt ending.";
        case 3: return "Multi-line QA note:\nConfirm stem length.\nReview brass balance.";
        case 4: return "Contains accents: cafe, facade, d\xc3\xa9j\xc3\xa0 vu.";
        case 5: return "Watch punctuation & symbols: <sync>, \"big hit\", A/B.";
        case 6: return "Potential source cue; confirm usage with music editor.";
        case 7: return "Longer cue; verify tempo-map export before delivery.";
        default: return {};
    }
}

std::string stressTimecode (double seconds)
{
    // Frame counts stay far inside 64 bits for any cue time; a time that is
    // negative or not finite is read as 0.
    const auto scaled = seconds * 24.0;
    const auto f = std::isfinite (scaled) && scaled > 0.0 ? static_cast<long long> (std::min (std::round (scaled), 1.0e15)) : 0LL;

    // For 3725.5 s, f = 89412: frames 12, total minutes 62, seconds 3725 − 3720 = 5, hours 1,
    // minutes 2, giving "02:02:05:12".
    const auto frames = f % 24;
    const auto totalMinutes = f / 1440;
    const auto secondsField = f / 24 - totalMinutes * 60;
    const auto hours = f / 86400;
    const auto minutesField = totalMinutes - hours * 60;

    return zeroPadded (hours + 1, 2) + ":" + zeroPadded (minutesField, 2) + ":"
         + zeroPadded (secondsField, 2) + ":" + zeroPadded (frames, 2);
}

MusicalStructure buildSyntheticStructure (const Cue& cue, std::int32_t v)
{
    // Tested in this order, so v = 35 gets 5/8 and v = 0 also gets 5/8.
    const std::int32_t numerator = v % 5 == 0 ? 5 : (v % 7 == 0 ? 7 : 4);
    const std::int32_t denominator = numerator == 4 ? 4 : 8;
    // (7v) mod 48 + 84 keeps the tempo between 84 and 131.
    const double bpm = static_cast<double> ((7 * v) % 48 + 84);

    const double totalBeats = bpm * cue.durationSeconds / 60.0;
    // A bar is measured in quarter notes: 4 for 4/4, 2.5 for 5/8, 3.5 for 7/8; the beats at bpm
    // are taken as quarter notes.
    const double quarterNotesPerBar = (4.0 / denominator) * numerator;
    // For v = 1 (4/4 at 91) and a 10-second cue, totalBeats is about 15.17, which gives 3 bars and
    // about 3.17 beats left over. A cue too short for one bar still gets 1 bar.
    const auto bars = std::max (1, static_cast<std::int32_t> (std::floor (totalBeats / quarterNotesPerBar)));

    MusicalStructureSegment segment;
    segment.segmentIndex = 1;
    segment.segmentName = "Synthetic Segment";
    segment.timecodeIn = cue.timecodeIn;
    segment.timecodeOut = cue.timecodeOut;
    segment.bpm = bpm;
    segment.meterNumerator = numerator;
    segment.meterDenominator = denominator;
    segment.bars = bars;
    // Clamped because a forced single bar can hold more beats than the cue has.
    segment.beats = std::max (0.0, totalBeats - bars * quarterNotesPerBar);
    segment.totalBeats = totalBeats;
    segment.durationSeconds = cue.durationSeconds;

    MusicalStructure structure;
    structure.timecodeIn = cue.timecodeIn;
    structure.timecodeOut = cue.timecodeOut;
    structure.durationSeconds = cue.durationSeconds;
    structure.segments.push_back (std::move (segment));
    return structure;
}

ProjectData buildStressTestProject()
{
    StressRandom random;

    ProjectData project;
    project.setInfo (makeStressInfo());
    project.setScheduleCalendar (makeStressCalendar());
    const auto& calendar = project.getScheduleCalendar();

    // The earliest day the next scheduled cue's block may start.
    auto cursor = nextWorkingDay (calendar, projectStart);
    // Running position on the picture in seconds: each cue starts at t, and t then moves on by the
    // cue's length plus a gap.
    double t = 0.0;
    // Counts scheduled cues from 1, so block lengths and splits follow the position in the
    // schedule rather than v.
    std::int32_t u = 0;

    for (std::int32_t v = 0; v < cueCount; ++v)
    {
        Cue cue;
        cue.id = CueId ("stress-cue-" + zeroPadded (v + 1, 3));
        cue.reelNumber = v / 17 + 1;
        // For v = 20 this gives reel 2 and "R2 C4", with the name "City Approach 21".
        cue.cueNumber = std::string ("R").append (std::to_string (cue.reelNumber)).append (" C").append (std::to_string (v % 17 + 1));
        cue.cueName = std::string (cueNameStems[static_cast<size_t> (v % 17)]) + " " + std::to_string (v + 1);

        const auto range = durationRange (v);
        cue.durationSeconds = random.uniformReal (range[0], range[1]);
        cue.timecodeIn = stressTimecode (t);
        cue.timecodeOut = stressTimecode (cue.durationSeconds + t);
        cue.status = isStressCueCompleted (v) ? CueStatus::completed : CueStatus::inProgress;
        cue.difficulty = stressCueDifficulty (v);
        cue.notes = stressCueNotes (v);

        // Runs after the length and timecodes are set, because the structure copies them.
        if (v % 10 < 7)
            cue.musicalStructure = buildSyntheticStructure (cue, v);

        // Copied before the move because the cue is handed over to the project on the next line.
        const auto cueId = cue.id;
        const auto durationSeconds = cue.durationSeconds;
        project.addCue (std::move (cue));

        // Every tenth cue, from the first, stays unscheduled.
        if (v % 10 != 0)
        {
            ++u;
            const auto length = blockLength (u);
            // Starting from the cursor keeps blocks from overlapping; the start is pushed on until
            // all `length` days in a row are working days.
            const auto start = findWorkingBlockStart (calendar, cursor, length);
            // The end is inclusive: a one-day block has end equal to start.
            const auto end = addDays (start, length - 1);
            project.addScheduleAssignment ({ cueId, start, end });

            // Every eighth scheduled cue gets a second block a week or so
            // later; it does not hold up the blocks of the following cues.
            if (u % 8 == 0)
            {
                // u = 8 gives one day a week on, u = 24 one day eleven days on, u = 48 two days
                // eleven days on.
                const auto twoDays = u % 16 == 0;
                const auto from = addDays (end, u % 24 == 0 ? 11 : 7);
                const auto start2 = findWorkingBlockStart (calendar, from, twoDays ? 2 : 1);
                const auto end2 = addDays (start2, twoDays ? 1 : 0);

                // A second block that would end after the deadline is skipped, which leaves that
                // cue unsplit.
                if (! (projectDeadline < end2))
                    project.addScheduleAssignment ({ cueId, start2, end2 });
            }

            // The working day after the first block's end.
            cursor = nextWorkingDay (calendar, addDays (end, 1));
        }

        // Unscheduled cues move the timeline forward too, since this runs for every index.
        const auto gap = random.nextCanonical() * 31.0 + 4.0;
        t = t + (gap + durationSeconds);
    }

    return project;
}
} // namespace vellumar
