/*
 * Holds one identifier per key of the project document, grouped by the record that uses it.
 * Several records share a key: startDate appears in info, calendar and assignment, and timecodeIn,
 * timecodeOut and durationSeconds appear in cue, structure and segment. Changing one text
 * therefore changes every record that uses it and makes existing files unreadable under the old
 * name.
 */
#pragma once

#include <juce_core/juce_core.h>

namespace vellumar::projectKeys
{
// The keys of the project document, made once: building an identifier goes
// through the framework's string pool, which large projects would otherwise
// hit for every field of every cue.
inline const juce::Identifier format { "format" };
// Migration accepts this key only when it holds the 32-bit integer 1.
inline const juce::Identifier formatVersion { "formatVersion" };
// The key of the object that holds the four top-level project records.
inline const juce::Identifier project { "project" };

// The keys of the project object's records.
inline const juce::Identifier info { "info" };
inline const juce::Identifier scheduleCalendar { "scheduleCalendar" };
inline const juce::Identifier cues { "cues" };
inline const juce::Identifier scheduleAssignments { "scheduleAssignments" };

// The keys of the project information record. startDate and deadline also serve the calendar and
// assignments.
inline const juce::Identifier projectName { "projectName" };
inline const juce::Identifier projectType { "projectType" };
inline const juce::Identifier director { "director" };
inline const juce::Identifier composer { "composer" };
inline const juce::Identifier fps { "fps" };
inline const juce::Identifier reels { "reels" };
inline const juce::Identifier startDate { "startDate" };
inline const juce::Identifier deadline { "deadline" };

// The keys of the fps object nested in the information record.
inline const juce::Identifier label { "label" };
inline const juce::Identifier framesPerSecond { "framesPerSecond" };
inline const juce::Identifier dropFrame { "dropFrame" };

inline const juce::Identifier nonWorkingDays { "nonWorkingDays" };

// The keys of a cue. The timecode and duration keys also serve the structure and its segments.
inline const juce::Identifier id { "id" };
inline const juce::Identifier cueNumber { "cueNumber" };
inline const juce::Identifier cueName { "cueName" };
inline const juce::Identifier reelNumber { "reelNumber" };
inline const juce::Identifier timecodeIn { "timecodeIn" };
inline const juce::Identifier timecodeOut { "timecodeOut" };
inline const juce::Identifier durationSeconds { "durationSeconds" };
inline const juce::Identifier difficulty { "difficulty" };
inline const juce::Identifier status { "status" };
inline const juce::Identifier notes { "notes" };
inline const juce::Identifier musicalStructure { "musicalStructure" };
inline const juce::Identifier calculatorSession { "calculatorSession" };

// The keys of a musical structure and its segments.
inline const juce::Identifier segments { "segments" };
inline const juce::Identifier segmentIndex { "segmentIndex" };
inline const juce::Identifier segmentName { "segmentName" };
inline const juce::Identifier bpm { "bpm" };
inline const juce::Identifier meterNumerator { "meterNumerator" };
inline const juce::Identifier meterDenominator { "meterDenominator" };
inline const juce::Identifier bars { "bars" };
inline const juce::Identifier beats { "beats" };
inline const juce::Identifier totalBeats { "totalBeats" };

// The keys of an assignment. It also uses startDate.
inline const juce::Identifier cueId { "cueId" };
inline const juce::Identifier endDate { "endDate" };
} // namespace vellumar::projectKeys
