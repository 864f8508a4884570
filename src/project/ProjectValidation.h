#pragma once

#include "project/CalendarDate.h"
#include "project/ProjectData.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace vellumar
{
// Both checks collect every finding as one English sentence, in a fixed
// order; an empty list means valid. They change nothing and never throw.

// The document check's findings on the document's identity.
inline constexpr const char* unsupportedDocumentFormatMessage = "Document format is not supported.";
inline constexpr const char* unsupportedDocumentFormatVersionMessage = "Document formatVersion is not supported.";

// The shape of a parsed (and migrated) project document: required keys, their
// JSON types and ranges, each finding naming its JSON path below "project".
std::vector<std::string> validateProjectDocument (const juce::var& document);

// The meaning of a project record: required texts, dates and ranges, unique
// cue IDs and blocks that point at existing cues.
std::vector<std::string> validateProjectData (const ProjectData& project);

// Field rules of the document check. `object` is the parent value, `path` the
// full JSON path of the field.
void requireNonEmptyString (const juce::var& object, const juce::Identifier& key,
                            const std::string& path, std::vector<std::string>& messages);
void requireIsoDate (const juce::var& object, const juce::Identifier& key,
                     const std::string& path, std::vector<std::string>& messages);

// The date of a string value; {0, 0, 0} for anything else.
CalendarDate readDateProperty (const juce::var& object, const juce::Identifier& key);

// Exact, case-sensitive comparisons with the enumeration texts.
bool isValidStatusText (const juce::String& text);
bool isValidDifficultyText (const juce::String& text);
} // namespace vellumar
