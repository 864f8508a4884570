/*
 * Builds the plain-text Project Cue List and writes it with Windows line ends. The project's valid
 * schedule blocks are grouped by cue id, each cue becomes an entry with its blocks in date order,
 * and the entries are sorted so that scheduled cues come first, by earliest block. The text opens
 * with project facts. One block per cue follows under the "Scheduled Cues" and "Unscheduled Cues"
 * headings, and blank values show as emDash.
 */
#include "export/ProjectCueList.h"

#include "calculator/SafeWriteResult.h"
#include "common/DurationText.h"
#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"
#include "project/ProjectSummary.h"
#include "project/DisplayDate.h"
#include "project/NaturalCueOrder.h"
#include "project/Today.h"

#include <algorithm>
#include <unordered_map>

namespace vellumar
{
namespace
{
// Placeholder for blank values and dates, kept as raw UTF-8 bytes so that it can be appended
// straight to the std::string text.
const char* const emDash = "\xe2\x80\x94";
const char* const writeFailedMessage = "Could not write the Project Cue List file.";

void appendLine (std::string& text, const juce::String& line)
{
    // The juce::String is appended as UTF-8.
    text += line.toStdString();
    text += '\n';
}

// With no argument this writes an empty line.
void appendLine (std::string& text, const char* line = "")
{
    text += line;
    text += '\n';
}

juce::String difficultyText (CueDifficulty difficulty)
{
    switch (difficulty)
    {
        case CueDifficulty::difficult: return "Difficult";
        case CueDifficulty::complex:   return "Complex";
        case CueDifficulty::standard:  break;
    }
    // Standard, and any value the switch does not name, print as "Standard".
    return "Standard";
}
} // namespace

bool scheduleBlockBefore (const ScheduleAssignment* a, const ScheduleAssignment* b)
{
    // The earlier start comes first; equal starts fall back to the earlier end.
    if (a->startDate != b->startDate)
        return a->startDate < b->startDate;

    return a->endDate < b->endDate;
}

bool cueListEntryBefore (const CueListEntry& a, const CueListEntry& b)
{
    // Scheduled entries precede unscheduled ones. Scheduled entries compare by their earliest
    // block, then by natural cue order. Pairs still tied, and every pair of unscheduled entries,
    // keep project order through the index, which makes the order total.
    const bool aScheduled = ! a.blocks.empty();
    const bool bScheduled = ! b.blocks.empty();
    if (aScheduled != bScheduled)
        return aScheduled;

    if (aScheduled)
    {
        if (scheduleBlockBefore (a.blocks.front(), b.blocks.front()))
            return true;
        if (scheduleBlockBefore (b.blocks.front(), a.blocks.front()))
            return false;
        if (cueSortsBefore (*a.cue, *b.cue))
            return true;
        if (cueSortsBefore (*b.cue, *a.cue))
            return false;
    }

    return a.index < b.index;
}

std::vector<CueListEntry> buildCueListEntries (const ProjectData& project)
{
    // One pass over the blocks instead of one per cue.
    std::unordered_map<std::string, std::vector<const ScheduleAssignment*>> blocksByCue;
    // Only valid blocks count. Blocks whose cue id matches no cue are never looked up, so they are
    // left out of the list.
    for (const auto& block : project.getScheduleAssignments())
        if (block.isValid())
            blocksByCue[block.cueId.text()].push_back (&block);

    // Entries point into the project's cues and schedule assignments, so they stay valid only
    // while the project is unchanged.
    std::vector<CueListEntry> entries;
    entries.reserve (project.getCues().size());

    int index = 0;
    for (const auto& cue : project.getCues())
    {
        CueListEntry entry;
        entry.cue = &cue;
        entry.index = index++;

        if (const auto found = blocksByCue.find (cue.id.text()); found != blocksByCue.end())
        {
            entry.blocks = found->second;
            // Sorting here puts each cue's earliest block at the front, which is the block
            // cueListEntryBefore compares.
            std::stable_sort (entry.blocks.begin(), entry.blocks.end(), scheduleBlockBefore);
        }

        entries.push_back (std::move (entry));
    }

    std::stable_sort (entries.begin(), entries.end(), cueListEntryBefore);
    return entries;
}

juce::String formatCueListDate (const CalendarDate& date)
{
    const auto text = formatDisplayDate (date);
    // A date that formats to nothing prints as emDash.
    return text.isEmpty() ? juce::String::fromUTF8 (emDash) : text;
}

void appendLabelLine (std::string& text, const juce::String& label, const juce::String& value)
{
    text += label.toStdString();
    text += ": ";
    // An empty value prints as the label, ": " and emDash rather than nothing.
    text += value.isEmpty() ? std::string (emDash) : value.toStdString();
    text += '\n';
}

void appendMusicalSummary (std::string& text, const Cue& cue)
{
    appendLine (text, "Musical");
    appendLine (text, "-------");

    if (! cue.hasMusicalStructure())
    {
        appendLine (text, "Not embedded");
        return;
    }

    const auto summary = summariseMusicalStructure (*cue.musicalStructure);
    // Sections that differ print "Multiple". A single meter whose summary text is empty, because a
    // part of it is 0 or less, prints emDash.
    appendLabelLine (text, "Meter", summary.sameMeter ? summary.meter : juce::String ("Multiple"));
    appendLabelLine (text, "Tempo", summary.sameTempo ? summary.tempo : juce::String ("Multiple"));
    appendLabelLine (text, "Bars", juce::String (summary.bars));
}

void appendCueListBlock (std::string& text, const CueListEntry& entry)
{
    const auto& cue = *entry.cue;
    const auto number = trimmedString (cue.cueNumber);
    const auto name = trimmedString (cue.cueName);
    const auto rule = std::string (58, '-');

    appendLine (text, rule.c_str());
    // A heading such as "12 - Main Title (R1 C12)". Unlike the Reel line below, the identity
    // raises a reel below 1 to 1 and shows a blank number as "-".
    appendLine (text, number + " - " + name + " (" + formatCueIdentity (cue) + ")");
    appendLine (text, rule.c_str());
    // This line uses appendLine, so a blank name leaves "Cue Name: " without emDash.
    appendLine (text, "Cue Name: " + name);
    appendLabelLine (text, "Reel", juce::String (cue.reelNumber));
    appendLabelLine (text, "Status", cueStatusText (cue.status));
    appendLabelLine (text, "Difficulty", difficultyText (cue.difficulty));
    // The count is 0 when the cue has no musical structure.
    appendLabelLine (text, "Segments/Hitpoints",
                     juce::String (cue.musicalStructure ? cue.musicalStructure->segments.size() : 0));

    appendLine (text);
    appendLine (text, "Timing:");
    appendLabelLine (text, "Timecode In", trimmedString (cue.timecodeIn));
    appendLabelLine (text, "Timecode Out", trimmedString (cue.timecodeOut));
    appendLabelLine (text, "Duration", formatCueDuration (cue.durationSeconds));

    appendLine (text);
    appendLine (text, "Schedule:");
    // One block gives Start and End lines, several give numbered "Block k" lines in date order,
    // and none gives "Unscheduled" for both.
    if (entry.blocks.size() == 1)
    {
        appendLabelLine (text, "Schedule Start", formatCueListDate (entry.blocks.front()->startDate));
        appendLabelLine (text, "Schedule End", formatCueListDate (entry.blocks.front()->endDate));
    }
    else if (entry.blocks.size() > 1)
    {
        int k = 1;
        for (const auto* block : entry.blocks)
            appendLine (text, "Block " + juce::String (k++) + ": " + formatCueListDate (block->startDate)
                                  + " -> " + formatCueListDate (block->endDate));
    }
    else
    {
        appendLabelLine (text, "Schedule Start", "Unscheduled");
        appendLabelLine (text, "Schedule End", "Unscheduled");
    }

    appendLine (text);
    appendMusicalSummary (text, cue);

    const auto notes = trimmedString (cue.notes);
    // The notes section appears only when the trimmed notes are not blank.
    if (notes.isNotEmpty())
    {
        appendLine (text);
        appendLine (text, "Notes:");
        appendLine (text, notes);
    }

    appendLine (text);
}

std::string buildProjectCueListText (const ProjectData& project, const juce::Time& generatedAt)
{
    const auto& info = project.getInfo();
    const auto& calendar = project.getScheduleCalendar();
    std::string text;

    appendLine (text, "PROJECT CUE LIST");
    appendLine (text, "================");
    appendLine (text);
    // Date and time from the one instant: two clock readings could straddle midnight.
    appendLine (text, "Generated: " + formatDisplayDate (localDateOf (generatedAt)) + generatedAt.formatted (" %H:%M"));
    appendLine (text);
    appendLine (text, "Project Information");
    appendLine (text, "-------------------");
    appendLabelLine (text, "Project Name", trimmedString (info.projectName));
    appendLabelLine (text, "Start Date", formatCueListDate (info.startDate));
    appendLabelLine (text, "Deadline", formatCueListDate (info.deadline));
    appendLabelLine (text, "FPS", toJuceString (info.fps.label));
    appendLabelLine (text, "Reels", juce::String (info.reels));
    // Working days are counted from the calendar's start date to its deadline.
    appendLabelLine (text, "Working Days",
                     juce::String (countWorkingDays (calendar, calendar.getStartDate(), calendar.getDeadline())));
    appendLabelLine (text, "Working Days Left", juce::String (countWorkingDaysLeft (project)));
    appendLine (text);

    // No cues means no cue headings at all, only this line.
    if (project.getCues().empty())
    {
        appendLine (text, "No cues available.");
        return text;
    }

    bool scheduledWritten = false;
    bool unscheduledHeadingWritten = false;
    for (const auto& entry : buildCueListEntries (project))
    {
        // The sort puts every scheduled entry before any unscheduled one, so each heading is
        // written once, before the first entry of its group. The unscheduled heading gets an extra
        // blank line only when scheduled cues came before it.
        if (! entry.blocks.empty() && ! scheduledWritten)
        {
            appendLine (text, "Scheduled Cues");
            appendLine (text, "--------------");
            appendLine (text);
            scheduledWritten = true;
        }
        else if (entry.blocks.empty() && ! unscheduledHeadingWritten)
        {
            if (scheduledWritten)
                appendLine (text);
            appendLine (text, "Unscheduled Cues");
            appendLine (text, "----------------");
            appendLine (text);
            unscheduledHeadingWritten = true;
        }

        appendCueListBlock (text, entry);
    }

    return text;
}

std::string withWindowsLineEnds (const std::string& text)
{
    std::string result;
    // The reserve only estimates the added carriage returns; the string grows past it when needed.
    result.reserve (text.size() + text.size() / 16);

    char previous = 0;
    for (const auto c : text)
    {
        // A lone \n becomes \r\n and an existing \r\n stays as it is, so "a\nb\r\n" gives
        // "a\r\nb\r\n".
        if (c == '\n' && previous != '\r')
            result += '\r';
        result += c;
        previous = c;
    }
    return result;
}

OperationResult exportProjectCueList (const ProjectData& project, const juce::File& destination,
                                      const juce::Time& generatedAt)
{
    const auto bytes = withWindowsLineEnds (buildProjectCueListText (project, generatedAt));

    // Every kind of write failure reports the same message.
    const SafeWriteMessages messages { .noPath = writeFailedMessage,
                                       .protectedTarget = writeFailedMessage,
                                       .cannotCreate = writeFailedMessage,
                                       .writeFailed = writeFailedMessage,
                                       .replaceFailed = writeFailedMessage };

    return toOperationResult (writeFileSafely (destination, bytes), destination, messages);
}
} // namespace vellumar
