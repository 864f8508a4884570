/*
 * Turns a ProjectData into a JSON value tree and back. The writers build one object per record,
 * nest them under a root that carries the format name and version, and set keys in a fixed order.
 * The readers walk the same shape with the same keys and fill each field from its key. They do not
 * check what they read: parseProjectJson validates the document before these readers run and
 * validates the data after. Arrays are read through elementsOf, so a value that is not an array
 * reads as an empty list.
 */
#include "project/ProjectJson.h"

#include "common/JsonHelpers.h"
#include "common/JsonText.h"
#include "common/Utf8Text.h"
#include "project/ProjectJsonKeys.h"

#include <utility>

namespace vellumar
{
namespace keys = projectKeys;

namespace
{
// The project's std::string fields go through toJuceString before they are stored, so every text
// key holds a framework string.
juce::var textToVar (const std::string& text)
{
    return toJuceString (text);
}

std::string readText (const juce::var& object, const juce::Identifier& key)
{
    // The key's value goes through readJsonText first, so what that helper gives for a missing or
    // non-text value decides the field.
    return readJsonText (getJsonProperty (object, key)).toStdString();
}

std::int32_t readInt (const juce::var& object, const juce::Identifier& key)
{
    return readJsonInt (getJsonProperty (object, key));
}

double readDouble (const juce::var& object, const juce::Identifier& key)
{
    return readJsonDouble (getJsonProperty (object, key));
}

CalendarDate readDate (const juce::var& object, const juce::Identifier& key)
{
    return dateFromVar (getJsonProperty (object, key));
}

// Writes the records in vector order, each turned into a var by `write`. The result is a JSON
// array of the same length, including an empty array for no records.
template <typename Record, typename Writer>
juce::var arrayToVar (const std::vector<Record>& records, Writer&& write)
{
    juce::Array<juce::var> elements;
    // Sizes the array once so that adding records does not reallocate.
    elements.ensureStorageAllocated ((int) records.size());
    for (const auto& record : records)
        elements.add (write (record));
    return juce::var (std::move (elements));
}

// The elements of an array value; none for anything else. The reference lives
// as long as the value it came from.
const juce::Array<juce::var>& elementsOf (const juce::var& value)
{
    // One shared empty array lets a non-array value return a reference that stays valid. Callers
    // keep the var they passed in a named local, because the reference they get back points into
    // that var.
    static const juce::Array<juce::var> none;
    if (auto* array = value.getArray())
        return *array;
    return none;
}
} // namespace

juce::var dateToVar (const CalendarDate& date)
{
    // An invalid date is still written as its text, so the document check, not this writer,
    // rejects it.
    return juce::String (formatIsoDate (date));
}

CalendarDate dateFromVar (const juce::var& value)
{
    // Numbers, objects and null all read as a default-constructed date, without trying to convert
    // them.
    if (! value.isString())
        return {};
    return parseIsoDate (value.toString().toStdString());
}

juce::String cueDifficultyToText (CueDifficulty difficulty)
{
    switch (difficulty)
    {
        case CueDifficulty::difficult: return "difficult";
        case CueDifficulty::complex:   return "complex";
        // standard breaks out to the shared return below, so a value outside the three cases is
        // also written as "standard".
        case CueDifficulty::standard:  break;
    }
    return "standard";
}

CueDifficulty cueDifficultyFromText (const juce::String& text)
{
    // The match is exact. For example, "Difficult" or "difficult " falls through to standard.
    if (text == "difficult")
        return CueDifficulty::difficult;
    if (text == "complex")
        return CueDifficulty::complex;
    return CueDifficulty::standard;
}

juce::String cueStatusToText (CueStatus status)
{
    // Every value other than completed, including one out of range, is written as "inProgress".
    return status == CueStatus::completed ? "completed" : "inProgress";
}

CueStatus cueStatusFromText (const juce::String& text)
{
    return text == "completed" ? CueStatus::completed : CueStatus::inProgress;
}

//==============================================================================
juce::var fpsSettingToVar (const FpsSetting& fps)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::label, textToVar (fps.label));
    // Stored as a double. Drop-frame is a separate boolean, not part of the label.
    setJsonProperty (object, keys::framesPerSecond, fps.framesPerSecond);
    setJsonProperty (object, keys::dropFrame, fps.dropFrame);
    return object;
}

juce::var projectInfoToVar (const ProjectInfo& info)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::projectName, textToVar (info.projectName));
    setJsonProperty (object, keys::projectType, textToVar (info.projectType));
    setJsonProperty (object, keys::director, textToVar (info.director));
    setJsonProperty (object, keys::composer, textToVar (info.composer));
    setJsonProperty (object, keys::fps, fpsSettingToVar (info.fps));
    // The count is cast to int before it is stored.
    setJsonProperty (object, keys::reels, (int) info.reels);
    setJsonProperty (object, keys::startDate, dateToVar (info.startDate));
    setJsonProperty (object, keys::deadline, dateToVar (info.deadline));
    return object;
}

juce::var scheduleCalendarToVar (const ScheduleCalendar& calendar)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::startDate, dateToVar (calendar.startDate));
    setJsonProperty (object, keys::deadline, dateToVar (calendar.deadline));
    // The free function dateToVar is the writer, so each day becomes its YYYY-MM-DD text in list
    // order.
    setJsonProperty (object, keys::nonWorkingDays, arrayToVar (calendar.nonWorkingDays, dateToVar));
    return object;
}

juce::var musicalStructureSegmentToVar (const MusicalStructureSegment& segment)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::segmentIndex, (int) segment.segmentIndex);
    setJsonProperty (object, keys::segmentName, textToVar (segment.segmentName));
    setJsonProperty (object, keys::timecodeIn, textToVar (segment.timecodeIn));
    setJsonProperty (object, keys::timecodeOut, textToVar (segment.timecodeOut));
    setJsonProperty (object, keys::bpm, segment.bpm);
    // The integer fields are cast to int. beats, totalBeats and durationSeconds stay doubles.
    setJsonProperty (object, keys::meterNumerator, (int) segment.meterNumerator);
    setJsonProperty (object, keys::meterDenominator, (int) segment.meterDenominator);
    setJsonProperty (object, keys::bars, (int) segment.bars);
    setJsonProperty (object, keys::beats, segment.beats);
    setJsonProperty (object, keys::totalBeats, segment.totalBeats);
    setJsonProperty (object, keys::durationSeconds, segment.durationSeconds);
    return object;
}

juce::var musicalStructureToVar (const MusicalStructure& structure)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::timecodeIn, textToVar (structure.timecodeIn));
    setJsonProperty (object, keys::timecodeOut, textToVar (structure.timecodeOut));
    setJsonProperty (object, keys::durationSeconds, structure.durationSeconds);
    // The segments are nested as an array of segment objects, in vector order.
    setJsonProperty (object, keys::segments, arrayToVar (structure.segments, musicalStructureSegmentToVar));
    return object;
}

juce::var cueToVar (const Cue& cue)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::id, textToVar (cue.id.text()));
    setJsonProperty (object, keys::cueNumber, textToVar (cue.cueNumber));
    setJsonProperty (object, keys::cueName, textToVar (cue.cueName));
    setJsonProperty (object, keys::reelNumber, (int) cue.reelNumber);
    setJsonProperty (object, keys::timecodeIn, textToVar (cue.timecodeIn));
    setJsonProperty (object, keys::timecodeOut, textToVar (cue.timecodeOut));
    setJsonProperty (object, keys::durationSeconds, cue.durationSeconds);
    setJsonProperty (object, keys::difficulty, cueDifficultyToText (cue.difficulty));
    setJsonProperty (object, keys::status, cueStatusToText (cue.status));
    setJsonProperty (object, keys::notes, textToVar (cue.notes));
    // The two optional members get a key only when they hold a value. An absent key is how the
    // reader restores "none". An empty session text is still written, but it reads back as no
    // session.
    if (cue.musicalStructure.has_value())
        setJsonProperty (object, keys::musicalStructure, musicalStructureToVar (*cue.musicalStructure));
    if (cue.calculatorSession.has_value())
        setJsonProperty (object, keys::calculatorSession, textToVar (*cue.calculatorSession));
    return object;
}

juce::var scheduleAssignmentToVar (const ScheduleAssignment& assignment)
{
    auto object = makeJsonObject();
    setJsonProperty (object, keys::cueId, textToVar (assignment.cueId.text()));
    setJsonProperty (object, keys::startDate, dateToVar (assignment.startDate));
    setJsonProperty (object, keys::endDate, dateToVar (assignment.endDate));
    return object;
}

juce::var projectDataToVar (const ProjectData& project)
{
    auto projectObject = makeJsonObject();
    setJsonProperty (projectObject, keys::info, projectInfoToVar (project.info));
    setJsonProperty (projectObject, keys::scheduleCalendar, scheduleCalendarToVar (project.scheduleCalendar));
    setJsonProperty (projectObject, keys::cues, arrayToVar (project.cues, cueToVar));
    setJsonProperty (projectObject, keys::scheduleAssignments, arrayToVar (project.scheduleAssignments, scheduleAssignmentToVar));

    auto root = makeJsonObject();
    // The root holds format, formatVersion and the project object in that order. The version is
    // stored as a plain int, which is the only form migration accepts.
    setJsonProperty (root, keys::format, projectDocumentFormat);
    setJsonProperty (root, keys::formatVersion, projectDocumentFormatVersion);
    setJsonProperty (root, keys::project, projectObject);
    return root;
}

juce::String projectToJsonText (const ProjectData& project)
{
    // Every record goes through projectDataToVar and is then laid out on a single line.
    return toJsonText (projectDataToVar (project), JsonLayout::singleLine);
}

//==============================================================================
FpsSetting fpsSettingFromVar (const juce::var& value)
{
    FpsSetting fps;
    fps.label = readText (value, keys::label);
    fps.framesPerSecond = readDouble (value, keys::framesPerSecond);
    // The boolean is read directly through the JSON helper, since no text or number wrapper
    // applies.
    fps.dropFrame = readJsonBool (getJsonProperty (value, keys::dropFrame));
    return fps;
}

ProjectInfo projectInfoFromVar (const juce::var& value)
{
    ProjectInfo info;
    info.projectName = readText (value, keys::projectName);
    info.projectType = readText (value, keys::projectType);
    info.director = readText (value, keys::director);
    info.composer = readText (value, keys::composer);
    // fps is a nested object, so its own reader runs on the value found under the key.
    info.fps = fpsSettingFromVar (getJsonProperty (value, keys::fps));
    info.reels = readInt (value, keys::reels);
    info.startDate = readDate (value, keys::startDate);
    info.deadline = readDate (value, keys::deadline);
    return info;
}

ScheduleCalendar scheduleCalendarFromVar (const juce::var& value)
{
    ScheduleCalendar calendar;
    // The calendar is filled through its setters, start date first, then deadline, then the day
    // list, rather than by assigning fields.
    calendar.setStartDate (readDate (value, keys::startDate));
    calendar.setDeadline (readDate (value, keys::deadline));

    // Kept in a local because `stored` refers into it.
    const auto storedDays = getJsonProperty (value, keys::nonWorkingDays);
    const auto& stored = elementsOf (storedDays);
    std::vector<CalendarDate> days;
    days.reserve ((size_t) stored.size());
    for (const auto& element : stored)
        days.push_back (dateFromVar (element));
    calendar.setNonWorkingDays (std::move (days));
    return calendar;
}

MusicalStructureSegment musicalStructureSegmentFromVar (const juce::var& value)
{
    MusicalStructureSegment segment;
    segment.segmentIndex = readInt (value, keys::segmentIndex);
    segment.segmentName = readText (value, keys::segmentName);
    segment.timecodeIn = readText (value, keys::timecodeIn);
    segment.timecodeOut = readText (value, keys::timecodeOut);
    segment.bpm = readDouble (value, keys::bpm);
    segment.meterNumerator = readInt (value, keys::meterNumerator);
    segment.meterDenominator = readInt (value, keys::meterDenominator);
    segment.bars = readInt (value, keys::bars);
    segment.beats = readDouble (value, keys::beats);
    segment.totalBeats = readDouble (value, keys::totalBeats);
    segment.durationSeconds = readDouble (value, keys::durationSeconds);
    return segment;
}

MusicalStructure musicalStructureFromVar (const juce::var& value)
{
    MusicalStructure structure;
    structure.timecodeIn = readText (value, keys::timecodeIn);
    structure.timecodeOut = readText (value, keys::timecodeOut);
    structure.durationSeconds = readDouble (value, keys::durationSeconds);

    // Only objects count as sections; anything else in the list is skipped.
    const auto segments = getJsonProperty (value, keys::segments);
    // Iterates over the local `segments`, which keeps the referenced array alive for the whole
    // loop.
    for (const auto& element : elementsOf (segments))
        if (isJsonObject (element))
            structure.segments.push_back (musicalStructureSegmentFromVar (element));
    return structure;
}

Cue cueFromVar (const juce::var& value)
{
    Cue cue;
    cue.id = CueId (readText (value, keys::id));
    cue.cueNumber = readText (value, keys::cueNumber);
    cue.cueName = readText (value, keys::cueName);
    cue.reelNumber = readInt (value, keys::reelNumber);
    cue.timecodeIn = readText (value, keys::timecodeIn);
    cue.timecodeOut = readText (value, keys::timecodeOut);
    cue.durationSeconds = readDouble (value, keys::durationSeconds);
    // Difficulty and status are texts mapped back through the enumeration readers, so a missing or
    // unknown text gives standard and inProgress.
    cue.difficulty = cueDifficultyFromText (readJsonText (getJsonProperty (value, keys::difficulty)));
    cue.status = cueStatusFromText (readJsonText (getJsonProperty (value, keys::status)));
    cue.notes = readText (value, keys::notes);

    const auto structure = getJsonProperty (value, keys::musicalStructure);
    // The structure is read only when the value is an object. Any other value leaves the optional
    // empty.
    if (isJsonObject (structure))
        cue.musicalStructure = musicalStructureFromVar (structure);

    // An empty session text is no session.
    auto session = readText (value, keys::calculatorSession);
    if (! session.empty())
        cue.calculatorSession = std::move (session);
    return cue;
}

ScheduleAssignment scheduleAssignmentFromVar (const juce::var& value)
{
    ScheduleAssignment assignment;
    // The stored text is wrapped in a CueId as it stands. Whether it names an existing cue is
    // checked later by the data check.
    assignment.cueId = CueId (readText (value, keys::cueId));
    assignment.startDate = readDate (value, keys::startDate);
    assignment.endDate = readDate (value, keys::endDate);
    return assignment;
}

ProjectData projectDataFromVar (const juce::var& root)
{
    // Every record below is read from the "project" object. The root's format keys are not read
    // here.
    const auto projectObject = getJsonProperty (root, keys::project);

    ProjectData project;
    project.info = projectInfoFromVar (getJsonProperty (projectObject, keys::info));
    project.scheduleCalendar = scheduleCalendarFromVar (getJsonProperty (projectObject, keys::scheduleCalendar));

    // Kept in a local because `cues` refers into it. Unlike segments, elements are not filtered by
    // type: each element becomes a cue, whatever its kind.
    const auto cuesValue = getJsonProperty (projectObject, keys::cues);
    const auto& cues = elementsOf (cuesValue);
    project.cues.reserve ((size_t) cues.size());
    for (const auto& element : cues)
        project.cues.push_back (cueFromVar (element));

    const auto blocksValue = getJsonProperty (projectObject, keys::scheduleAssignments);
    const auto& blocks = elementsOf (blocksValue);
    project.scheduleAssignments.reserve ((size_t) blocks.size());
    // Assignments keep their file order, and each is read as it stands.
    for (const auto& element : blocks)
        project.scheduleAssignments.push_back (scheduleAssignmentFromVar (element));
    return project;
}
} // namespace vellumar
