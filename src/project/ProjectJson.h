#pragma once

#include "project/CalendarDate.h"
#include "project/Cue.h"
#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace vellumar
{
// The project document identifier and the only version this program writes.
inline constexpr const char* projectDocumentFormat = "com.orsolin.vellumar.project";
inline constexpr int projectDocumentFormatVersion = 1;

// The whole project as one line of JSON: raw UTF-8, keys in a fixed order,
// doubles with at most 15 decimal places. Cannot fail.
juce::String projectToJsonText (const ProjectData& project);

// The step that refused a project text, so that a load can tell a version or
// format problem from bad data without reading the messages.
enum class ProjectParseFailure
{
    none,
    notJson,                  // not JSON, or refused by the parser's guards
    rootNotObject,            // migration: the root is no JSON object
    unsupportedFormatVersion, // migration or document check: no such version
    unsupportedFormat,        // document check: another program's document
    invalidDocument,          // document check: any other finding
    invalidData               // data check
};

// Parses, migrates, checks the document, reads it and checks the data. On
// success `out` is replaced and true returned; otherwise `out` is untouched,
// the reasons are appended to `messages` (earlier entries stay) and `failure`
// names the step that refused the text.
bool parseProjectJson (const juce::String& text, ProjectData& out, std::vector<std::string>& messages,
                       ProjectParseFailure& failure);
bool parseProjectJson (const juce::String& text, ProjectData& out, std::vector<std::string>& messages);

// The step between parsing and the document check. Version 1 is the only
// version, so it returns the document itself, adding a message when the root
// is no object or the version is not the 32-bit integer 1.
juce::var migrateProjectDocument (const juce::var& document, std::vector<std::string>& messages);

// Record writers: an object with every key of the record, in file order.
juce::var projectDataToVar (const ProjectData& project);
juce::var projectInfoToVar (const ProjectInfo& info);
juce::var fpsSettingToVar (const FpsSetting& fps);
juce::var scheduleCalendarToVar (const ScheduleCalendar& calendar);
juce::var cueToVar (const Cue& cue);
juce::var musicalStructureToVar (const MusicalStructure& structure);
juce::var musicalStructureSegmentToVar (const MusicalStructureSegment& segment);
juce::var scheduleAssignmentToVar (const ScheduleAssignment& assignment);

// Record readers. Tolerant: every field is assigned from its key, and a
// missing or wrongly typed value reads as 0, the empty text, false or no date
// (not as the record's default). Rejecting such documents is the document
// check's job.
ProjectData projectDataFromVar (const juce::var& root);
ProjectInfo projectInfoFromVar (const juce::var& value);
FpsSetting fpsSettingFromVar (const juce::var& value);
ScheduleCalendar scheduleCalendarFromVar (const juce::var& value);
Cue cueFromVar (const juce::var& value);
MusicalStructure musicalStructureFromVar (const juce::var& value);
MusicalStructureSegment musicalStructureSegmentFromVar (const juce::var& value);
ScheduleAssignment scheduleAssignmentFromVar (const juce::var& value);

// Enumeration texts. Unknown texts (letter case counts) read as standard and
// inProgress; values out of range are written as those.
juce::String cueDifficultyToText (CueDifficulty difficulty);
CueDifficulty cueDifficultyFromText (const juce::String& text);
juce::String cueStatusToText (CueStatus status);
CueStatus cueStatusFromText (const juce::String& text);

// A date as its YYYY-MM-DD text, valid or not; read back from a string only,
// anything else being no date.
juce::var dateToVar (const CalendarDate& date);
CalendarDate dateFromVar (const juce::var& value);
} // namespace vellumar
