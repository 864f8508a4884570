/*
 * Checks the plain-text project cue list: project information, working-day counts, then a block
 * per cue, scheduled cues before unscheduled ones. It also covers the musical summary, the
 * conversion to CRLF line ends and the file export. makeSmallProject and listTime give a fixed
 * project and generation instant. ScopedFixedToday pins the day from which working days left are
 * counted, apart from that instant. cueTitles pulls out each cue's title line so ordering can be
 * checked without comparing whole texts.
 */
#include "export/ProjectCueList.h"

#include "ExportTestSupport.h"
#include "project/Today.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>


namespace vellumar
{
namespace
{
Cue makeCue (const char* id, const char* number, const char* name, int reel)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = name;
    cue.reelNumber = reel;
    return cue;
}

// Only meter, tempo and bars are set, and these are all the summary reads.
MusicalStructureSegment segment (int numerator, int denominator, double bpm, int bars)
{
    MusicalStructureSegment s;
    s.meterNumerator = numerator;
    s.meterDenominator = denominator;
    s.bpm = bpm;
    s.bars = bars;
    return s;
}

// Project info and schedule calendar get the same range, so moving it in one test changes both.
void setRange (ProjectData& project, CalendarDate start, CalendarDate deadline)
{
    project.info.startDate = start;
    project.info.deadline = deadline;
    project.scheduleCalendar.startDate = start;
    project.scheduleCalendar.deadline = deadline;
}

// Two cues, one scheduled with a structure and notes, one not.
ProjectData makeSmallProject()
{
    ProjectData project;
    // Outer spaces are trimmed in the output, and the UTF-8 text must pass through unchanged.
    project.info.projectName = "  Nocturne f\xc3\xbcr Streicher  ";
    project.info.fps.label = "23.976";
    project.info.reels = 2;
    setRange (project, { 2026, 3, 2 }, { 2026, 3, 13 });
    project.scheduleCalendar.nonWorkingDays = { { 2026, 3, 7 }, { 2026, 3, 8 } };

    // Spaces around the cue number are trimmed in the title. The blank notes produce no Notes
    // section at all.
    auto finale = makeCue ("u", " 2M1 ", "Finale \xe2\x80\x93 Coda", 2);
    finale.timecodeIn = "01:00:10:00";
    finale.timecodeOut = "01:02:00:00";
    finale.durationSeconds = 3725.4;
    finale.difficulty = CueDifficulty::complex;
    finale.status = CueStatus::completed;
    finale.notes = "   ";
    project.cues.push_back (finale);

    auto opening = makeCue ("s", "1M2", "Opening", 1);
    // The timecode is trimmed, and 59.6 seconds shows as 1:00.
    opening.timecodeIn = " 00:01:00:00 ";
    opening.timecodeOut = "00:01:59:14";
    opening.durationSeconds = 59.6;
    opening.difficulty = CueDifficulty::difficult;
    opening.notes = "First line\nSecond line ";
    opening.musicalStructure = MusicalStructure {};
    // Tempos that differ by 4e-7 still read as one 120 BPM, while 6/8 and 4/4 give Meter:
    // Multiple. Bars add up to 8 + 4 = 12.
    opening.musicalStructure->segments = { segment (6, 8, 120.0, 8), segment (4, 4, 120.0000004, 4) };
    project.cues.push_back (opening);

    // This block alone makes Opening scheduled, from 4 to 5 March.
    project.scheduleAssignments.push_back ({ CueId ("s"), { 2026, 3, 4 }, { 2026, 3, 5 } });
    return project;
}

// When the lists below are made; the fixed today of each test decides the
// working days left.
juce::Time listTime()
{
    return test::localTime (2026, 3, 10, 14, 5, 30);
}

// Only lines ended by a line feed are returned, and any trailing fragment is dropped.
std::vector<std::string> linesOf (const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const auto c : text)
    {
        if (c == '\n')
        {
            lines.push_back (line);
            line.clear();
        }
        else
        {
            line += c;
        }
    }
    return lines;
}

// The title line of every cue block, in document order.
std::vector<std::string> cueTitles (const std::string& text)
{
    const auto lines = linesOf (text);
    const std::string rule (58, '-');
    std::vector<std::string> titles;
    // A title is any line framed by two 58-dash rules, and i is moved onto the title so the scan
    // goes on from there.
    for (size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i] == rule && lines[i + 2] == rule)
            titles.push_back (lines[++i]);
    return titles;
}

TEST (ProjectCueListText, SmallProjectReadsExactlyAsLaidOut)
{
    // 2 to 13 March is 12 days less the two non-working days, giving 10. Counting from the fixed
    // 10 March, the 10th to the 13th leave 4.
    ScopedFixedToday fixedToday ({ 2026, 3, 10 });
    const auto text = buildProjectCueListText (makeSmallProject(), listTime());
    const std::string rule = std::string (58, '-') + "\n";

    const std::string expected =
        "PROJECT CUE LIST\n================\n\n"
        "Generated: 10-03-2026 14:05\n\n"
        "Project Information\n-------------------\n"
        "Project Name: Nocturne f\xc3\xbcr Streicher\n"
        "Start Date: 02-03-2026\nDeadline: 13-03-2026\nFPS: 23.976\nReels: 2\n"
        "Working Days: 10\nWorking Days Left: 4\n\n"
        "Scheduled Cues\n--------------\n\n"
        + rule + "1M2 - Opening (R1 C1M2)\n" + rule
        + "Cue Name: Opening\nReel: 1\nStatus: In Progress\nDifficulty: Difficult\nSegments/Hitpoints: 2\n\n"
          "Timing:\nTimecode In: 00:01:00:00\nTimecode Out: 00:01:59:14\nDuration: 1:00\n\n"
          "Schedule:\nSchedule Start: 04-03-2026\nSchedule End: 05-03-2026\n\n"
          "Musical\n-------\nMeter: Multiple\nTempo: 120 BPM\nBars: 12\n\n"
          "Notes:\nFirst line\nSecond line\n\n"
          "\nUnscheduled Cues\n----------------\n\n"
        + rule + "2M1 - Finale \xe2\x80\x93 Coda (R2 C2M1)\n" + rule
        + "Cue Name: Finale \xe2\x80\x93 Coda\nReel: 2\nStatus: Completed\nDifficulty: Complex\nSegments/Hitpoints: 0\n\n"
          "Timing:\nTimecode In: 01:00:10:00\nTimecode Out: 01:02:00:00\nDuration: 1:02:05\n\n"
          "Schedule:\nSchedule Start: Unscheduled\nSchedule End: Unscheduled\n\n"
          "Musical\n-------\nNot embedded\n\n";

    EXPECT_EQ (text, expected);
}

// Date and time come from the one instant, so a list made in the last moment
// of a day is not dated the next day, nor one made at midnight the day before.
TEST (ProjectCueListText, GeneratedLineTakesDateAndTimeFromOneInstant)
{
    for (const auto& generated : test::instantsAroundMidnight())
    {
        const auto text = buildProjectCueListText (makeSmallProject(), generated.instant);
        EXPECT_NE (text.find ("\n\nGenerated: " + std::string (generated.date) + " " + generated.hoursAndMinutes + "\n\n"),
                   std::string::npos) << text.substr (0, 60);
    }
}

TEST (ProjectCueListText, EmptyProjectEndsAfterTheInformationWithDashesForMissingValues)
{
    ProjectData project;
    // Blank texts show a dash. Reels defaults to 1, and without dates no working days are counted.
    project.info.projectName = "   ";
    project.info.fps.label = "";
    const auto text = buildProjectCueListText (project, listTime());

    const std::string dash = "\xe2\x80\x94";
    EXPECT_NE (text.find ("Project Name: " + dash + "\nStart Date: " + dash + "\nDeadline: " + dash
                          + "\nFPS: " + dash + "\nReels: 1\nWorking Days: 0\nWorking Days Left: 0\n\n"
                          + "No cues available.\n"),
               std::string::npos) << text;
    // 19 is the length of this last line, so nothing may follow it.
    EXPECT_EQ (text.substr (text.size() - 19), "No cues available.\n");
}

TEST (ProjectCueListText, ScheduledCuesByFirstBlockThenCueOrderThenProjectOrder)
{
    ProjectData project;
    setRange (project, { 2026, 3, 2 }, { 2026, 3, 20 });
    project.cues = {
        makeCue ("c", "2M1", "Late", 2),   // its only block ends before it starts
        makeCue ("t2", "1M3", "TWIN", 1),  // ties with "t1" in every respect but project order
        makeCue ("b", "1M10", "Chase", 1), // two blocks, the earlier listed second
        makeCue ("a", "1M2", "Opening", 1),
        makeCue ("d", "1M1", "", 0),       // no blocks
        makeCue ("t1", "1M3", "Twin", 1),
    };
    project.scheduleAssignments = {
        { CueId ("c"), { 2026, 3, 6 }, { 2026, 3, 5 } },
        { CueId ("t1"), { 2026, 3, 4 }, { 2026, 3, 5 } },
        { CueId ("b"), { 2026, 3, 9 }, { 2026, 3, 10 } },
        { CueId ("t2"), { 2026, 3, 4 }, { 2026, 3, 5 } },
        { CueId ("a"), { 2026, 3, 4 }, { 2026, 3, 5 } },
        { CueId ("b"), { 2026, 3, 2 }, { 2026, 3, 3 } },
        { CueId ("d"), { 2026, 2, 30 }, { 2026, 3, 3 } },  // not a date
        { CueId (""), { 2026, 3, 1 }, { 2026, 3, 1 } },
    };

    const auto text = buildProjectCueListText (project, listTime());
    // Chase comes first because its earlier block starts 2 March. Opening, TWIN and Twin all start
    // 4 March, so 1M2 goes before 1M3, and the two 1M3 cues keep project order. Late and the cue
    // whose only date is invalid end up unscheduled, and the assignment with an empty id matches
    // no cue.
    EXPECT_EQ (cueTitles (text), (std::vector<std::string> { "1M10 - Chase (R1 C1M10)", "1M2 - Opening (R1 C1M2)",
                                                            "1M3 - TWIN (R1 C1M3)", "1M3 - Twin (R1 C1M3)",
                                                            "2M1 - Late (R2 C2M1)", "1M1 -  (R1 C1M1)" }));

    const auto scheduled = text.find ("Scheduled Cues\n--------------\n\n");
    const auto unscheduled = text.find ("\n\nUnscheduled Cues\n----------------\n\n");
    ASSERT_NE (scheduled, std::string::npos);
    ASSERT_NE (unscheduled, std::string::npos);
    EXPECT_LT (scheduled, text.find ("1M10 - Chase"));
    EXPECT_LT (unscheduled, text.find ("2M1 - Late"));
    EXPECT_GT (unscheduled, text.find ("1M3 - Twin"));

    // The two blocks in date order, and no single-block lines for that cue.
    const auto chase = text.substr (text.find ("1M10 - Chase"), text.find ("1M2 - Opening") - text.find ("1M10 - Chase"));
    EXPECT_NE (chase.find ("Schedule:\nBlock 1: 02-03-2026 -> 03-03-2026\nBlock 2: 09-03-2026 -> 10-03-2026\n\n"),
               std::string::npos) << chase;
    EXPECT_EQ (chase.find ("Schedule Start"), std::string::npos);

    const auto late = text.substr (text.find ("2M1 - Late"));
    EXPECT_NE (late.find ("Schedule Start: Unscheduled\nSchedule End: Unscheduled\n"), std::string::npos);
    // The body shows cue d's empty name and reel 0 as stored.
    EXPECT_NE (text.find ("Cue Name: \nReel: 0\n"), std::string::npos);
}

TEST (ProjectCueListText, OnlyScheduledCuesGetNoUnscheduledHeading)
{
    auto project = makeSmallProject();
    // This removes Finale, the only unscheduled cue.
    project.cues.erase (project.cues.begin());
    const auto text = buildProjectCueListText (project, listTime());
    EXPECT_NE (text.find ("Scheduled Cues"), std::string::npos);
    EXPECT_EQ (text.find ("Unscheduled Cues"), std::string::npos);

    // With no assignments, Opening becomes unscheduled and the Scheduled heading goes away.
    project.scheduleAssignments.clear();
    const auto unscheduledOnly = buildProjectCueListText (project, listTime());
    EXPECT_EQ (unscheduledOnly.find ("Scheduled Cues"), std::string::npos);
    EXPECT_NE (unscheduledOnly.find ("Working Days Left: 0\n\nUnscheduled Cues\n"), std::string::npos);
}

TEST (ProjectCueListText, MusicalSummaryValues)
{
    struct Case
    {
        std::vector<MusicalStructureSegment> segments;
        const char* expected;
    };
    // Tempo shows three decimals unless it rounds to a whole number: 120.25 gives 120.250 and
    // 89.9996 gives 90. A zero numerator or BPM gives dashes, and equal meters with different
    // tempos give Tempo: Multiple.
    const Case cases[] {
        { {}, "Musical\n-------\nNot embedded\n" },
        { { segment (4, 4, 120.25, 3) }, "Meter: 4/4\nTempo: 120.250 BPM\nBars: 3\n" },
        { { segment (3, 4, 89.9996, 2), segment (3, 4, 89.9996, 5) }, "Meter: 3/4\nTempo: 90 BPM\nBars: 7\n" },
        { { segment (0, 4, 0.0, 0) }, "Meter: \xe2\x80\x94\nTempo: \xe2\x80\x94\nBars: 0\n" },
        { { segment (4, 4, 100.0, 1), segment (4, 4, 101.0, 1) }, "Meter: 4/4\nTempo: Multiple\nBars: 2\n" },
    };

    for (const auto& c : cases)
    {
        Cue cue;
        cue.musicalStructure = MusicalStructure {};
        cue.musicalStructure->segments = c.segments;
        std::string text;
        appendMusicalSummary (text, cue);
        EXPECT_NE (text.find (c.expected), std::string::npos) << text;
    }
}

TEST (ProjectCueListText, DatesOutsideTheCalendarCountNoWorkingDays)
{
    ScopedFixedToday fixedToday ({ 2026, 3, 1 });
    auto project = makeSmallProject();
    // With the start after the deadline, the range holds no working days.
    setRange (project, { 2026, 3, 13 }, { 2026, 3, 2 });
    const auto text = buildProjectCueListText (project, listTime());
    EXPECT_NE (text.find ("Working Days: 0\nWorking Days Left: 0\n"), std::string::npos);
}

TEST (CueListLineEnds, EveryLoneLineFeedBecomesCrLf)
{
    // Existing CRLF pairs and lone carriage returns are left as they are.
    const std::pair<std::string, std::string> cases[] {
        { "a\nb\n", "a\r\nb\r\n" },
        { "a\r\nb", "a\r\nb" },
        { "a\rb\n\n", "a\rb\r\n\r\n" },
        { "", "" },
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ (withWindowsLineEnds (input), expected);
}

class ProjectCueListFileTest : public test::ExportFolderTest
{
};

TEST_F (ProjectCueListFileTest, WritesUtf8WithCrLfOnEveryLine)
{
    auto project = makeSmallProject();
    // Notes that mix both line ends must come out with CRLF throughout and no doubled carriage
    // return.
    project.cues[1].notes = "Windows\r\nnotes\nmixed";
    const auto target = folder.getChildFile ("lists/cue list.txt");

    const auto result = exportProjectCueList (project, target, listTime());
    EXPECT_EQ (test::codeOf (result), ResultCode::ok);
    EXPECT_TRUE (result.message.empty());
    EXPECT_TRUE (result.details.empty());

    const auto bytes = test::readBytes (target);
    ASSERT_GT (bytes.size(), 4u);
    // No UTF-8 byte order mark is written.
    EXPECT_NE (bytes.substr (0, 3), "\xef\xbb\xbf");
    EXPECT_EQ (bytes.substr (bytes.size() - 4), "\r\n\r\n");
    EXPECT_NE (bytes.find ("Project Name: Nocturne f\xc3\xbcr Streicher\r\n"), std::string::npos);
    EXPECT_NE (bytes.find ("Notes:\r\nWindows\r\nnotes\r\nmixed\r\n"), std::string::npos);
    EXPECT_EQ (bytes.find ("\r\r"), std::string::npos);
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n')
            ASSERT_TRUE (i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;

    // The missing lists folder is created, and it holds only the list.
    EXPECT_EQ (test::listFolder (folder.getChildFile ("lists")), juce::StringArray ("cue list.txt"));
}

// Failures while writing are in the writers' fault table.
TEST_F (ProjectCueListFileTest, AFailedWriteIsCodeSevenAndLeavesNoFile)
{
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("keep", false, false, "\n"));
    const auto existing = folder.getChildFile ("list.txt");
    ASSERT_TRUE (existing.replaceWithText ("old list", false, false, "\n"));
    ASSERT_TRUE (existing.setReadOnly (true));
    const auto before = test::listFolder (folder);

    // The targets are a path under a regular file, a read-only existing file, and the folder
    // itself.
    for (const auto& target : { blocker.getChildFile ("list.txt"), existing, folder.getFile() })
    {
        const auto result = exportProjectCueList (makeSmallProject(), target, listTime());
        EXPECT_EQ (test::codeOf (result), ResultCode::writeFailed) << target.getFullPathName();
        EXPECT_EQ (result.message, "Could not write the Project Cue List file.");
        EXPECT_TRUE (result.details.empty());
    }

    // After all three failures, the folder's contents and both existing files must be unchanged.
    EXPECT_EQ (test::listFolder (folder), before);
    EXPECT_EQ (test::readBytes (existing), "old list");
    EXPECT_EQ (test::readBytes (blocker), "keep");
}
} // namespace
} // namespace vellumar
