/*
 * Checks a project in two forms: validateProjectDocument walks the parsed JSON document, and
 * validateProjectData checks an in-memory ProjectData. Each returns user-facing messages, empty
 * when nothing is wrong. Each keeps going after a problem so one pass reports as much as it can,
 * stopping only where a container it needs is missing or not an object. In the document check,
 * checkCues fills the set of cue IDs that checkAssignments then matches against, so cues are
 * checked first.
 */
#include "project/ProjectValidation.h"

#include "common/JsonHelpers.h"
#include "common/JsonText.h"
#include "project/ProjectJson.h"
#include "project/ProjectJsonKeys.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace vellumar
{
namespace keys = projectKeys;

namespace
{
using Messages = std::vector<std::string>;
using CueIdSet = std::unordered_set<std::string>;

bool isNonEmptyString (const juce::var& value)
{
    // White space alone is no content, but the stored text is not trimmed.
    return value.isString() && value.toString().containsNonWhitespaceChars();
}

// Only a plain int passes; an int64 or a double such as 2.0 does not, so counts must be whole
// numbers that fit in int.
bool isInt (const juce::var& value)
{
    return value.isInt();
}

bool isNumber (const juce::var& value)
{
    return value.isInt() || value.isInt64() || value.isDouble();
}

// Callers check isNumber first; the cast covers int, int64 and double.
double numberOf (const juce::var& value)
{
    return static_cast<double> (value);
}

// A whole number at least 1 that fits the field's 32 bits passes. One past
// those bits is there, only too large, and is told so: "required" would send
// the user looking for a field that is in the file.
void requireCount (const juce::var& object, const juce::Identifier& key, const std::string& path,
                   const std::string& otherwise, Messages& messages)
{
    const auto value = getJsonProperty (object, key);
    // Zero, negatives, doubles, strings and a missing key all fail this test.
    if (isInt (value) && static_cast<int> (value) >= 1)
        return;

    // Only an int64 above the 32-bit maximum gets the size message; a negative int64 gets the
    // general one.
    if (value.isInt64() && static_cast<juce::int64> (value) > std::numeric_limits<std::int32_t>::max())
        messages.push_back (path + " is too large: the largest allowed is "
                            + std::to_string (std::numeric_limits<std::int32_t>::max()) + ".");
    else
        messages.push_back (otherwise);
}

std::string indexedPath (const std::string& path, int index)
{
    // Example: path project.cues and index 2 give project.cues[2].
    return path + "[" + std::to_string (index) + "]";
}

void requireDateOrder (const juce::var& object, const juce::Identifier& firstKey, const juce::Identifier& laterKey,
                       const std::string& message, Messages& messages)
{
    const auto first = readDateProperty (object, firstKey);
    const auto later = readDateProperty (object, laterKey);
    // Reported only when both dates are valid, so a malformed date is named once, by
    // requireIsoDate, and not again here.
    if (isValidDate (first) && isValidDate (later) && later < first)
        messages.push_back (message);
}

void checkInfo (const juce::var& project, Messages& messages)
{
    const auto info = getJsonProperty (project, keys::info);
    // Without an info object none of its fields can be read, so the rest of this check is skipped.
    if (! isJsonObject (info))
    {
        messages.push_back ("project.info is required and must be an object.");
        return;
    }

    requireNonEmptyString (info, keys::projectName, "project.info.projectName", messages);
    requireNonEmptyString (info, keys::projectType, "project.info.projectType", messages);
    requireNonEmptyString (info, keys::director, "project.info.director", messages);
    requireNonEmptyString (info, keys::composer, "project.info.composer", messages);
    requireIsoDate (info, keys::startDate, "project.info.startDate", messages);
    requireIsoDate (info, keys::deadline, "project.info.deadline", messages);

    requireCount (info, keys::reels, "project.info.reels", "project.info.reels is required and must be at least 1.",
                  messages);

    requireDateOrder (info, keys::startDate, keys::deadline,
                      "project.info.deadline must be on or after project.info.startDate.", messages);

    // fps is checked last, so returning on a missing fps object skips only the fps checks.
    const auto fps = getJsonProperty (info, keys::fps);
    if (! isJsonObject (fps))
    {
        messages.push_back ("project.info.fps is required and must be an object.");
        return;
    }

    requireNonEmptyString (fps, keys::label, "project.info.fps.label", messages);

    const auto rate = getJsonProperty (fps, keys::framesPerSecond);
    // Rejects zero, negatives, non-numbers and NaN, since NaN > 0 is false.
    if (! (isNumber (rate) && numberOf (rate) > 0.0))
        messages.push_back ("project.info.fps.framesPerSecond must be a positive number.");

    // Must be a real boolean; a number such as 0 or 1 does not pass.
    if (! getJsonProperty (fps, keys::dropFrame).isBool())
        messages.push_back ("project.info.fps.dropFrame must be a boolean.");
}

void checkCalendar (const juce::var& project, Messages& messages)
{
    const auto calendar = getJsonProperty (project, keys::scheduleCalendar);
    if (! isJsonObject (calendar))
    {
        messages.push_back ("project.scheduleCalendar is required and must be an object.");
        return;
    }

    requireIsoDate (calendar, keys::startDate, "project.scheduleCalendar.startDate", messages);
    requireIsoDate (calendar, keys::deadline, "project.scheduleCalendar.deadline", messages);
    requireDateOrder (calendar, keys::startDate, keys::deadline,
                      "project.scheduleCalendar.deadline must be on or after project.scheduleCalendar.startDate.",
                      messages);

    const auto days = getJsonProperty (calendar, keys::nonWorkingDays);
    auto* dayList = days.getArray();
    if (dayList == nullptr)
    {
        messages.push_back ("project.scheduleCalendar.nonWorkingDays is required and must be an array.");
        return;
    }

    // Each bad entry adds its own copy of the same message, so the number of messages matches the
    // number of bad dates.
    for (const auto& day : *dayList)
        if (! isValidDate (dateFromVar (day)))
            messages.push_back ("project.scheduleCalendar.nonWorkingDays contains an invalid ISO date.");
}

void checkCue (const juce::var& cue, const std::string& path, CueIdSet& cueIds, Messages& messages)
{
    const auto id = getJsonProperty (cue, keys::id);
    if (isNonEmptyString (id))
    {
        // insert returns false for an ID already seen, which marks the later cue as the duplicate.
        // The set filled here is what checkAssignments matches against.
        if (! cueIds.insert (id.toString().toStdString()).second)
            messages.push_back (path + ".id duplicates another cue ID.");
    }
    else
    {
        messages.push_back (path + ".id is required and must be a non-empty string.");
    }

    requireNonEmptyString (cue, keys::cueName, path + ".cueName", messages);
    requireNonEmptyString (cue, keys::timecodeIn, path + ".timecodeIn", messages);
    requireNonEmptyString (cue, keys::timecodeOut, path + ".timecodeOut", messages);

    requireCount (cue, keys::reelNumber, path + ".reelNumber", path + ".reelNumber must be at least 1.", messages);

    const auto duration = getJsonProperty (cue, keys::durationSeconds);
    // Written as not-below-zero, so only negative numbers fail here; non-finite values other than
    // negative infinity are left to findNonFiniteNumbers.
    if (! (isNumber (duration) && ! (numberOf (duration) < 0.0)))
        messages.push_back (path + ".durationSeconds must be a non-negative number.");

    const auto difficulty = getJsonProperty (cue, keys::difficulty);
    if (! (difficulty.isString() && isValidDifficultyText (difficulty.toString())))
        messages.push_back (path + ".difficulty must be standard, difficult, or complex.");

    const auto status = getJsonProperty (cue, keys::status);
    if (! (status.isString() && isValidStatusText (status.toString())))
        messages.push_back (path + ".status must be inProgress or completed.");

    // An empty string passes; notes only has to be present as a string.
    if (! getJsonProperty (cue, keys::notes).isString())
        messages.push_back (path + ".notes must be a string.");
}

void checkCues (const juce::var& project, CueIdSet& cueIds, Messages& messages)
{
    const auto cues = getJsonProperty (project, keys::cues);
    auto* cueList = cues.getArray();
    if (cueList == nullptr)
    {
        messages.push_back ("project.cues is required and must be an array.");
        return;
    }

    // Reported, but checking carries on and the caller still goes on to the assignments.
    if (cueList->isEmpty())
        messages.push_back ("project.cues must contain at least one cue.");

    cueIds.reserve ((size_t) cueList->size());
    for (int i = 0; i < cueList->size(); ++i)
    {
        const auto path = indexedPath ("project.cues", i);
        const auto& cue = cueList->getReference (i);
        // Non-object entries are reported and contribute no ID to the set.
        if (isJsonObject (cue))
            checkCue (cue, path, cueIds, messages);
        else
            messages.push_back (path + " must be an object.");
    }
}

void checkAssignments (const juce::var& project, const CueIdSet& cueIds, Messages& messages)
{
    const auto blocks = getJsonProperty (project, keys::scheduleAssignments);
    auto* blockList = blocks.getArray();
    if (blockList == nullptr)
    {
        messages.push_back ("project.scheduleAssignments is required and must be an array.");
        return;
    }

    for (int i = 0; i < blockList->size(); ++i)
    {
        const auto path = indexedPath ("project.scheduleAssignments", i);
        const auto& block = blockList->getReference (i);
        if (! isJsonObject (block))
        {
            messages.push_back (path + " must be an object.");
            continue;
        }

        const auto cueId = getJsonProperty (block, keys::cueId);
        if (isNonEmptyString (cueId))
        {
            // Without any usable cue ID there is nothing to match against.
            if (! cueIds.empty() && cueIds.count (cueId.toString().toStdString()) == 0)
                messages.push_back (path + ".cueId does not match any project cue.");
        }
        else
        {
            messages.push_back (path + ".cueId is required and must be a non-empty string.");
        }

        // Dates are checked whether or not the cue ID matched, so one block can add several
        // messages.
        requireIsoDate (block, keys::startDate, path + ".startDate", messages);
        requireIsoDate (block, keys::endDate, path + ".endDate", messages);
        requireDateOrder (block, keys::startDate, keys::endDate, path + ".endDate must be on or after startDate.",
                          messages);
    }
}

// The reader turns a non-finite number into 0 and the writer would turn it
// into null, which no later load accepts; such a document is refused, each
// offending value named by its path.
void findNonFiniteNumbers (const juce::var& value, const std::string& path, Messages& messages)
{
    // Only doubles can be non-finite; ints, strings and other values are skipped.
    if (value.isDouble())
    {
        if (! std::isfinite (static_cast<double> (value)))
            messages.push_back (path + " must be a finite number.");
    }
    else if (auto* array = value.getArray())
    {
        for (int i = 0; i < array->size(); ++i)
            findNonFiniteNumbers (array->getReference (i), indexedPath (path, i), messages);
    }
    else if (auto* object = value.getDynamicObject())
    {
        // Property names extend the path, as in project.cues[2].durationSeconds.
        for (const auto& property : object->getProperties())
            findNonFiniteNumbers (property.value, path + "." + property.name.toString().toStdString(), messages);
    }
}
} // namespace

void requireNonEmptyString (const juce::var& object, const juce::Identifier& key,
                            const std::string& path, std::vector<std::string>& messages)
{
    if (! isNonEmptyString (getJsonProperty (object, key)))
        messages.push_back (path + " is required and must be a non-empty string.");
}

void requireIsoDate (const juce::var& object, const juce::Identifier& key,
                     const std::string& path, std::vector<std::string>& messages)
{
    // Any value that does not read as a valid date, a missing key included, gets this one message.
    if (! isValidDate (readDateProperty (object, key)))
        messages.push_back (path + " is required and must be an ISO date.");
}

CalendarDate readDateProperty (const juce::var& object, const juce::Identifier& key)
{
    return dateFromVar (getJsonProperty (object, key));
}

bool isValidStatusText (const juce::String& text)
{
    // Exact, case-sensitive matches only.
    return text == "inProgress" || text == "completed";
}

bool isValidDifficultyText (const juce::String& text)
{
    return text == "standard" || text == "difficult" || text == "complex";
}

std::vector<std::string> validateProjectDocument (const juce::var& document)
{
    Messages messages;
    // Anything but an object at the root ends the check with this single message.
    if (! isJsonObject (document))
    {
        messages.push_back ("Document root must be a JSON object.");
        return messages;
    }

    // A wrong format or version is reported but does not stop the checks, so the user also sees
    // any content problems.
    const auto format = getJsonProperty (document, keys::format);
    if (! (format.isString() && format.toString() == projectDocumentFormat))
        messages.push_back (unsupportedDocumentFormatMessage);

    const auto version = getJsonProperty (document, keys::formatVersion);
    if (! (isInt (version) && static_cast<int> (version) == projectDocumentFormatVersion))
        messages.push_back (unsupportedDocumentFormatVersionMessage);

    const auto project = getJsonProperty (document, keys::project);
    if (! isJsonObject (project))
    {
        messages.push_back ("project is required and must be an object.");
        return messages;
    }

    // Messages come out in the order of these calls: info, calendar, cues, then assignments.
    CueIdSet cueIds;
    checkInfo (project, messages);
    checkCalendar (project, messages);
    checkCues (project, cueIds, messages);
    checkAssignments (project, cueIds, messages);

    // containsNonFiniteNumber only answers yes or no; only when it finds something is the tree
    // walked again to name each path.
    if (containsNonFiniteNumber (project))
        findNonFiniteNumbers (project, "project", messages);

    return messages;
}

std::vector<std::string> validateProjectData (const ProjectData& project)
{
    Messages messages;
    const auto& info = project.info;

    // These use empty(), so text of spaces alone passes here, unlike in the document check.
    if (info.projectName.empty())
        messages.push_back ("Project name is required.");
    if (info.projectType.empty())
        messages.push_back ("Project type is required.");
    if (info.director.empty())
        messages.push_back ("Director is required.");
    if (info.composer.empty())
        messages.push_back ("Composer is required.");
    if (info.reels < 1)
        messages.push_back ("Project reels must be at least 1.");

    const bool startValid = isValidDate (info.startDate);
    const bool deadlineValid = isValidDate (info.deadline);
    if (! startValid)
        messages.push_back ("Project start date is invalid.");
    if (! deadlineValid)
        messages.push_back ("Project deadline is invalid.");
    if (startValid && deadlineValid && info.deadline < info.startDate)
        messages.push_back ("Project deadline must be on or after the start date.");

    // An infinite rate would be written as null and never load again.
    const auto rate = info.fps.framesPerSecond;
    // ! (rate > 0.0) catches NaN as well as zero and negatives, and the finite test catches
    // positive infinity.
    if (info.fps.label.empty() || ! (rate > 0.0) || ! std::isfinite (rate))
        messages.push_back ("Project FPS setting is invalid.");

    if (! project.scheduleCalendar.hasValidRange())
        messages.push_back ("Schedule calendar date range is invalid.");

    CueIdSet cueIds;
    cueIds.reserve (project.cues.size());
    for (const auto& cue : project.cues)
    {
        const auto& id = cue.id.text();
        // A cue without an ID gets one message, and its other fields are not checked.
        if (id.empty())
        {
            messages.push_back ("Cue ID is required.");
            continue;
        }

        // A duplicate's fields are still checked and reported under the shared ID.
        if (! cueIds.insert (id).second)
            messages.push_back ("Cue ID '" + id + "' is duplicated.");
        if (cue.cueName.empty())
            messages.push_back ("Cue '" + id + "' is missing a cue name.");
        if (cue.reelNumber < 1)
            messages.push_back ("Cue '" + id + "' has an invalid reel number.");
        if (cue.timecodeIn.empty() || cue.timecodeOut.empty())
            messages.push_back ("Cue '" + id + "' is missing timecode values.");
        // Negative infinity is reported as negative; NaN and positive infinity are reported as not
        // finite.
        if (cue.durationSeconds < 0.0)
            messages.push_back ("Cue '" + id + "' has a negative duration.");
        else if (! std::isfinite (cue.durationSeconds))
            messages.push_back ("Cue '" + id + "' has a duration that is not a finite number.");
    }

    for (const auto& block : project.scheduleAssignments)
    {
        // A block with a bad date range gets only that message; the cue match is checked only for
        // blocks with a valid range. cueIds holds only the non-empty IDs collected above.
        if (! block.isValid())
            messages.push_back ("Schedule assignment has an invalid date range.");
        else if (cueIds.count (block.cueId.text()) == 0)
            messages.push_back ("Schedule assignment references missing cue ID '" + block.cueId.text() + "'.");
    }

    return messages;
}
} // namespace vellumar
