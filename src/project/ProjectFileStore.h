#pragma once

#include "calculator/OperationResult.h"
#include "project/ProjectData.h"
#include "project/ProjectJson.h"
#include "project/ProjectLoadResult.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace vellumar
{
// The extension every project file carries (letter case ignored).
inline constexpr const char* projectFileExtension = ".vellumar";

// Saves the project as JSON. The text goes to a temporary sibling, is read
// back and validated from disk, and only then replaces the target; on any
// failure the target is untouched and no temporary file remains. Codes:
// 8 no path, 2 wrong extension, 7 folder/write/replace failures, 5 invalid
// data, or the read-back load's own code.
OperationResult saveProjectFile (const ProjectData& project, const juce::File& file);

// Loads a project file. Codes: 1 not found, 2 wrong extension, 6 unreadable
// or empty, 5 for a file that is not UTF-8 text (UTF-16 after a byte-order
// mark is read too) or is too large, and 3, 4 or 5 for a document that does
// not parse or validate. Nothing on disk changes.
ProjectLoadResult loadProjectFile (const juce::File& file);

// Success, or code 5 with every finding of the data check as details.
OperationResult validateProjectForSaving (const ProjectData& project);

// The code of a failed parse from the step that refused it: 4 for a version
// problem, 3 for an unknown format, otherwise 5. The messages, which quote
// the user's own texts, play no part.
std::int32_t classifyProjectLoadFailure (ProjectParseFailure failure);
} // namespace vellumar
