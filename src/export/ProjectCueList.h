#pragma once

#include "calculator/OperationResult.h"
#include "project/CalendarDate.h"
#include "project/Cue.h"
#include "project/ProjectData.h"
#include "project/ScheduleAssignment.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace vellumar
{
// One cue as the cue list shows it. Points into the project being written and
// lives only while the text is built.
struct CueListEntry
{
    const Cue* cue = nullptr;
    std::vector<const ScheduleAssignment*> blocks; // the valid ones, by date
    int index = 0;                                  // position in the project's cue list
};

// Earlier start first, then earlier end.
bool scheduleBlockBefore (const ScheduleAssignment* a, const ScheduleAssignment* b);

// Scheduled cues by their first block (ties by cue order, then project
// order), then unscheduled cues in project order.
bool cueListEntryBefore (const CueListEntry& a, const CueListEntry& b);

std::vector<CueListEntry> buildCueListEntries (const ProjectData& project);

// "DD-MM-YYYY", or an em dash for an invalid date.
juce::String formatCueListDate (const CalendarDate& date);

// "label: value\n", with an em dash for an empty value.
void appendLabelLine (std::string& text, const juce::String& label, const juce::String& value);
void appendMusicalSummary (std::string& text, const Cue& cue);
void appendCueListBlock (std::string& text, const CueListEntry& entry);

// The whole document with "\n" line ends; the "Generated:" line gives the
// local date, hours and minutes of `generatedAt`.
std::string buildProjectCueListText (const ProjectData& project, const juce::Time& generatedAt);

// Every "\n" not already preceded by "\r" becomes "\r\n".
std::string withWindowsLineEnds (const std::string& text);

// Writes the cue list, generated at `generatedAt`, as UTF-8 with CR LF line
// ends through a temporary sibling; a failure (code 7) leaves the destination
// as it was.
OperationResult exportProjectCueList (const ProjectData& project, const juce::File& destination,
                                      const juce::Time& generatedAt);
} // namespace vellumar
