/*
 * Covers two checkers. validateProjectDocument reads a parsed JSON tree and returns path-named
 * messages in a fixed order: format and version, then info, fps, the calendar, each cue and each
 * schedule block. A section that is missing or of the wrong kind gives one message, and its
 * contents go unchecked. validateProjectData applies similar rules to the loaded records with
 * shorter messages. Most tests start from the fixture's full project, serialised with
 * projectDataToVar or projectToJsonText, and break one piece, so any message that appears must
 * come from that piece.
 */
#include "ProjectFixtures.h"

#include "common/JsonHelpers.h"
#include "common/JsonReader.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
using Messages = std::vector<std::string>;

// Parses UTF-8 text with juce::JSON::parse and validates the result. Text that fails to parse
// yields a void var, which the checker reports as a root that is not an object.
Messages checkText (const char* text)
{
    return validateProjectDocument (juce::JSON::parse (juce::String::fromUTF8 (text)));
}

// A valid document to break one piece at a time.
juce::var validDocument()
{
    // The fixture's full project passes every document rule, so it serves as the unbroken starting
    // point.
    return projectDataToVar (test::makeFullProject());
}

juce::var projectOf (const juce::var& document)
{
    // juce::var holds objects by reference, so edits made through the returned var change the
    // document itself.
    return getJsonProperty (document, "project");
}

TEST (ProjectDocumentCheck, ValidDocumentHasNoFindings)
{
    EXPECT_TRUE (validateProjectDocument (validDocument()).empty());
}

TEST (ProjectDocumentCheck, RootThatIsNoObjectGivesOneMessage)
{
    // An array, a plain string and a void var each fail before any other check, so this single
    // message is all that comes back.
    const Messages expected { "Document root must be a JSON object." };
    EXPECT_EQ (checkText ("[{\"format\": \"com.orsolin.vellumar.project\"}]"), expected);
    EXPECT_EQ (validateProjectDocument (juce::var ("text")), expected);
    EXPECT_EQ (validateProjectDocument (juce::var()), expected);
}

TEST (ProjectDocumentCheck, DefaultDocumentFindingsInOrder)
{
    const Messages expected {
        "project.info.projectName is required and must be a non-empty string.",
        "project.info.projectType is required and must be a non-empty string.",
        "project.info.director is required and must be a non-empty string.",
        "project.info.composer is required and must be a non-empty string.",
        "project.info.startDate is required and must be an ISO date.",
        "project.info.deadline is required and must be an ISO date.",
        "project.scheduleCalendar.startDate is required and must be an ISO date.",
        "project.scheduleCalendar.deadline is required and must be an ISO date.",
        "project.cues must contain at least one cue.",
    };
    // A default project serialises with the right format and structure, but it leaves the four
    // text fields empty, its dates invalid and its cue list empty. Its fps and reels pass because
    // their defaults are valid.
    EXPECT_EQ (validateProjectDocument (projectDataToVar (ProjectData {})), expected);
}

TEST (ProjectDocumentCheck, EveryRuleInOrder)
{
    // Each field here breaks one rule. The four text fields are a blank name, a number, an empty
    // string and null. Reels is written as 2.0, which is not a whole number. Each deadline falls a
    // day before its start. Three non-working days are invalid (a word, an impossible day of
    // month, a number), while the fourth, a real date, is silent. Cue 0 is not an object, cue 1 is
    // valid, and cue 2 breaks every cue rule and repeats cue 1's id.
    const auto findings = checkText (R"({
        "format": "x", "formatVersion": 2,
        "project": {
            "info": {"projectName": "   ", "projectType": 5, "director": "", "composer": null,
                     "fps": {"label": "", "framesPerSecond": 0, "dropFrame": "no"},
                     "reels": 2.0, "startDate": "2024-05-01", "deadline": "2024-04-30"},
            "scheduleCalendar": {"startDate": "2024-05-01", "deadline": "2024-04-30",
                                 "nonWorkingDays": ["x", "2024-02-30", 3, "2024-05-01"]},
            "cues": [
                7,
                {"id": "a", "cueName": "A", "timecodeIn": "1", "timecodeOut": "2", "reelNumber": 1,
                 "durationSeconds": 0, "difficulty": "standard", "status": "completed", "notes": ""},
                {"id": "a", "cueName": " ", "timecodeIn": "", "timecodeOut": 1, "reelNumber": 0,
                 "durationSeconds": -1, "difficulty": "Complex", "status": "done", "notes": null}
            ],
            "scheduleAssignments": [
                "x",
                {"cueId": "b", "startDate": "2024-05-02", "endDate": "2024-05-01"},
                {"cueId": " ", "startDate": 5},
                {"cueId": "a", "startDate": "2024-05-02", "endDate": "2024-05-02"}
            ]
        }})");

    // The order follows the checker's sequence, not the JSON's: info text fields, then reels, the
    // date pair, then fps. Enum values compare case-sensitively, so "Complex" fails. Block 1's id
    // b matches no cue and its end precedes its start. Block 2 lacks a usable id, has a numeric
    // start and no end. Block 3 matches cue a and adds nothing.
    const Messages expected {
        "Document format is not supported.",
        "Document formatVersion is not supported.",
        "project.info.projectName is required and must be a non-empty string.",
        "project.info.projectType is required and must be a non-empty string.",
        "project.info.director is required and must be a non-empty string.",
        "project.info.composer is required and must be a non-empty string.",
        "project.info.reels is required and must be at least 1.",
        "project.info.deadline must be on or after project.info.startDate.",
        "project.info.fps.label is required and must be a non-empty string.",
        "project.info.fps.framesPerSecond must be a positive number.",
        "project.info.fps.dropFrame must be a boolean.",
        "project.scheduleCalendar.deadline must be on or after project.scheduleCalendar.startDate.",
        "project.scheduleCalendar.nonWorkingDays contains an invalid ISO date.",
        "project.scheduleCalendar.nonWorkingDays contains an invalid ISO date.",
        "project.scheduleCalendar.nonWorkingDays contains an invalid ISO date.",
        "project.cues[0] must be an object.",
        "project.cues[2].id duplicates another cue ID.",
        "project.cues[2].cueName is required and must be a non-empty string.",
        "project.cues[2].timecodeIn is required and must be a non-empty string.",
        "project.cues[2].timecodeOut is required and must be a non-empty string.",
        "project.cues[2].reelNumber must be at least 1.",
        "project.cues[2].durationSeconds must be a non-negative number.",
        "project.cues[2].difficulty must be standard, difficult, or complex.",
        "project.cues[2].status must be inProgress or completed.",
        "project.cues[2].notes must be a string.",
        "project.scheduleAssignments[0] must be an object.",
        "project.scheduleAssignments[1].cueId does not match any project cue.",
        "project.scheduleAssignments[1].endDate must be on or after startDate.",
        "project.scheduleAssignments[2].cueId is required and must be a non-empty string.",
        "project.scheduleAssignments[2].startDate is required and must be an ISO date.",
        "project.scheduleAssignments[2].endDate is required and must be an ISO date.",
    };
    EXPECT_EQ (findings, expected);
}

TEST (ProjectDocumentCheck, MissingSectionsAndStops)
{
    // A project that is not an object stops the check at once, leaving exactly one message.
    EXPECT_EQ (checkText (R"({"format": "com.orsolin.vellumar.project", "formatVersion": 1, "project": []})"),
               Messages { "project is required and must be an object." });

    // An empty project object gets one message per missing section and nothing about their
    // contents.
    EXPECT_EQ (checkText (R"({"format": "com.orsolin.vellumar.project", "formatVersion": 1, "project": {}})"),
               (Messages { "project.info is required and must be an object.",
                           "project.scheduleCalendar is required and must be an object.",
                           "project.cues is required and must be an array.",
                           "project.scheduleAssignments is required and must be an array." }));

    auto document = validDocument();
    auto project = projectOf (document);
    // Removing fps and turning nonWorkingDays into a string each give only the section message,
    // with nothing about the fields inside.
    getJsonProperty (project, "info").getDynamicObject()->removeProperty ("fps");
    getJsonProperty (project, "scheduleCalendar").getDynamicObject()->setProperty ("nonWorkingDays", "2024-03-01");
    EXPECT_EQ (validateProjectDocument (document),
               (Messages { "project.info.fps is required and must be an object.",
                           "project.scheduleCalendar.nonWorkingDays is required and must be an array." }));
}

TEST (ProjectDocumentCheck, NumberKindsFollowTheTypeTests)
{
    // Each case sets one key in one section of a fresh valid document. An empty section means the
    // document root, and "cue" means the first cue.
    struct Case
    {
        const char* section;
        const char* key;
        juce::var value;
        Messages expected;
    };
    // Whole-number fields take only integer vars. A double such as 1.0 or a bool fails for reels
    // and reelNumber, and an int64 past 32 bits is reported as too large. formatVersion rejects
    // even an int64 holding 1. framesPerSecond accepts an int but not a bool or a numeric string,
    // and dropFrame needs a real boolean, not 0. The format string and enum strings compare
    // case-sensitively. Notes may be empty but not void.
    const Case cases[] = {
        { "", "formatVersion", 1.0, { "Document formatVersion is not supported." } },
        { "", "formatVersion", (juce::int64) 1, { "Document formatVersion is not supported." } },
        { "", "format", "COM.ORSOLIN.VELLUMAR.PROJECT", { "Document format is not supported." } },
        { "info", "reels", 2.0, { "project.info.reels is required and must be at least 1." } },
        { "info", "reels", (juce::int64) 4294967296, { "project.info.reels is too large: the largest allowed is 2147483647." } },
        { "info", "reels", true, { "project.info.reels is required and must be at least 1." } },
        { "info", "reels", 1, {} },
        { "fps", "framesPerSecond", 24, {} },
        { "fps", "framesPerSecond", true, { "project.info.fps.framesPerSecond must be a positive number." } },
        { "fps", "framesPerSecond", "24", { "project.info.fps.framesPerSecond must be a positive number." } },
        { "fps", "dropFrame", 0, { "project.info.fps.dropFrame must be a boolean." } },
        { "info", "projectName", "   ", { "project.info.projectName is required and must be a non-empty string." } },
        { "cue", "notes", "", {} },
        { "cue", "notes", juce::var(), { "project.cues[0].notes must be a string." } },
        { "cue", "durationSeconds", 0, {} },
        { "cue", "reelNumber", 1.0, { "project.cues[0].reelNumber must be at least 1." } },
        { "cue", "difficulty", "Standard", { "project.cues[0].difficulty must be standard, difficult, or complex." } },
        { "cue", "status", "inprogress", { "project.cues[0].status must be inProgress or completed." } },
    };

    for (const auto& c : cases)
    {
        auto document = validDocument();
        const auto project = projectOf (document);
        const auto info = getJsonProperty (project, "info");
        const juce::String section (c.section);
        // target starts as the document root. Because vars share their objects, setting a property
        // on info, fps or the first cue writes into the document that is validated.
        juce::var target = document;
        if (section == "info")
            target = info;
        else if (section == "fps")
            target = getJsonProperty (info, "fps");
        else if (section == "cue")
            target = getJsonProperty (project, "cues")[0];

        setJsonProperty (target, c.key, c.value);
        EXPECT_EQ (validateProjectDocument (document), c.expected) << c.section << "." << c.key;
    }
}

// Whole numbers as a project file holds them, read by the program's reader
// (an int64 past 32 bits): one too large for its field is there, and the
// message says it is too large, not that it is missing.
TEST (ProjectDocumentCheck, AWholeNumberPastItsFieldIsTooLargeNotMissing)
{
    // Each case replaces a field's value in the serialised project text, so the new value arrives
    // through the program's own JSON reader, as it would when a file is loaded.
    struct Case
    {
        const char* field; // the text as written, to be replaced
        const char* value;
        Messages expected;
    };
    // These must match the fixture's serialised text exactly, and the ASSERT below stops a case if
    // the text is not found.
    const char* reels = R"("reels": 6)";
    const char* reelNumber = R"("reelNumber": 1)";
    // Values past 2147483647: large positive ones are reported as too large, while large negative
    // ones and 0 fall under "at least 1". Adding ".0" makes the value a double, which is no whole
    // number at all. 2147483647 itself passes. formatVersion keeps its single unsupported message
    // whatever the value.
    const Case cases[] = {
        { reels, "4294967297", { "project.info.reels is too large: the largest allowed is 2147483647." } },
        { reels, "2147483648", { "project.info.reels is too large: the largest allowed is 2147483647." } },
        { reels, "999999999999999999", { "project.info.reels is too large: the largest allowed is 2147483647." } },
        { reels, "2147483647", {} },
        { reels, "-4294967297", { "project.info.reels is required and must be at least 1." } },
        { reels, "0", { "project.info.reels is required and must be at least 1." } },
        { reels, "4294967297.0", { "project.info.reels is required and must be at least 1." } },
        { reelNumber, "4294967297", { "project.cues[0].reelNumber is too large: the largest allowed is 2147483647." } },
        { reelNumber, "2147483647", {} },
        { reelNumber, "-2147483649", { "project.cues[0].reelNumber must be at least 1." } },
        { R"("formatVersion": 1)", "4294967297", { "Document formatVersion is not supported." } },
    };

    const auto text = projectToJsonText (test::makeFullProject()).toStdString();
    for (const auto& c : cases)
    {
        const std::string field (c.field);
        auto changed = text;
        const auto at = changed.find (field);
        ASSERT_NE (at, std::string::npos) << field;
        // Keeps everything up to two characters past the colon (the key, the colon and the space)
        // and appends the new value text. For "reels": 6 it keeps "reels": and the space, then
        // adds the new digits.
        changed.replace (at, field.size(), field.substr (0, field.find (':') + 2) + c.value);

        juce::var document;
        // The guarded parse must accept the text, so any message comes from validation and not
        // from a parse failure.
        ASSERT_TRUE (parseJsonGuarded (juce::String (changed), document)) << c.value;
        EXPECT_EQ (validateProjectDocument (document), c.expected) << field << " -> " << c.value;
    }

    // Through the whole parse, as a file is loaded.
    auto changed = text;
    changed.replace (changed.find (reels), std::string (reels).size(), R"("reels": 4294967297)");
    ProjectData project;
    Messages messages;
    // Loading refuses the project and reports the same single message that the direct document
    // check gives.
    EXPECT_FALSE (parseProjectJson (juce::String (changed), project, messages));
    EXPECT_EQ (messages, Messages { "project.info.reels is too large: the largest allowed is 2147483647." });
}

TEST (ProjectDocumentCheck, BlocksAreMatchedOnlyAgainstUsableCueIds)
{
    // One block referencing cue x, which none of the cue lists below contain.
    const char* blocks = R"("scheduleAssignments": [{"cueId": "x", "startDate": "2024-03-04", "endDate": "2024-03-05"}])";
    const auto withCues = [blocks] (const char* cues)
    {
        return juce::String (R"({"format": "com.orsolin.vellumar.project", "formatVersion": 1, "project": {)")
             + R"("info": {"projectName": "P", "projectType": "T", "director": "D", "composer": "C",)"
             + R"( "fps": {"label": "24", "framesPerSecond": 24, "dropFrame": false}, "reels": 1,)"
             + R"( "startDate": "2024-03-01", "deadline": "2024-03-31"},)"
             + R"("scheduleCalendar": {"startDate": "2024-03-01", "deadline": "2024-03-31", "nonWorkingDays": []},)"
             + cues + ", " + blocks + "}}";
    };

    // With an empty cue array, a non-array cues value, or only a blank cue id, the block's
    // unmatched x is not reported, because there is no usable id to match it against.
    EXPECT_EQ (validateProjectDocument (juce::JSON::parse (withCues (R"("cues": [])"))),
               Messages { "project.cues must contain at least one cue." });

    EXPECT_EQ (validateProjectDocument (juce::JSON::parse (withCues (R"("cues": 3)"))),
               Messages { "project.cues is required and must be an array." });

    const auto blankIds = validateProjectDocument (juce::JSON::parse (withCues (
        R"("cues": [{"id": " ", "cueName": "A", "timecodeIn": "1", "timecodeOut": "2", "reelNumber": 1,)"
        R"( "durationSeconds": 0, "difficulty": "standard", "status": "completed", "notes": ""}])")));
    EXPECT_EQ (blankIds, Messages { "project.cues[0].id is required and must be a non-empty string." });

    // The data check, given the same block, reports it even without cues.
    ProjectData data = test::makeFullProject();
    data.cues.clear();
    data.scheduleAssignments = { { CueId ("x"), { 2024, 3, 4 }, { 2024, 3, 5 } } };
    EXPECT_EQ (validateProjectData (data), Messages { "Schedule assignment references missing cue ID 'x'." });
}

TEST (ProjectDocumentCheck, NonFiniteNumbersAreNamedByPath)
{
    auto text = projectToJsonText (test::makeFullProject());
    // The replacements push numbers beyond double range: 1e999 and 1E400 read as positive
    // infinity, and -1e999 as negative infinity. The search text must equal the fixture's
    // serialised numbers for the replacement to happen.
    text = text.replace ("\"framesPerSecond\": 29.97002997002997", "\"framesPerSecond\": 1e999")
               .replaceFirstOccurrenceOf ("\"durationSeconds\": 30.03", "\"durationSeconds\": -1e999")
               .replace ("\"bpm\": 120.0", "\"bpm\": 1E400");

    // Negative infinity breaks two rules. The sign message comes first, and the finiteness
    // messages follow after the other findings, in path order.
    const Messages expected {
        "project.cues[0].durationSeconds must be a non-negative number.",
        "project.info.fps.framesPerSecond must be a finite number.",
        "project.cues[0].durationSeconds must be a finite number.",
        "project.cues[0].musicalStructure.segments[1].bpm must be a finite number.",
    };
    EXPECT_EQ (validateProjectDocument (juce::JSON::parse (text)), expected);
}

TEST (ProjectDataCheck, DefaultProjectFindings)
{
    const Messages expected {
        "Project name is required.",
        "Project type is required.",
        "Director is required.",
        "Composer is required.",
        "Project start date is invalid.",
        "Project deadline is invalid.",
        "Schedule calendar date range is invalid.",
    };
    // Unlike the document check, the data check reports no structural problems and does not
    // complain about an empty cue list. The calendar's two bad dates give one range message.
    EXPECT_EQ (validateProjectData (ProjectData {}), expected);
    EXPECT_TRUE (validateProjectData (test::makeFullProject()).empty());
}

TEST (ProjectDataCheck, EveryRuleInOrder)
{
    ProjectData project = test::makeFullProject();
    project.info.projectName = "   "; // white space is content here
    project.info.reels = 0;
    project.info.deadline = { 2024, 2, 1 };
    project.info.fps.label = "";
    // An impossible day of month makes the calendar's range invalid, rather than giving a separate
    // before-start message.
    project.scheduleCalendar.deadline = { 2024, 2, 30 };

    Cue blank;
    blank.cueName = "";
    blank.timecodeIn = "";
    Cue good;
    good.id = CueId ("a");
    good.cueName = "A";
    Cue duplicate;
    duplicate.id = CueId ("a");
    duplicate.reelNumber = 0;
    duplicate.timecodeOut = "";
    duplicate.durationSeconds = -1.0;
    Cue infinite = good;
    infinite.id = CueId ("b");
    infinite.durationSeconds = std::numeric_limits<double>::infinity();
    Cue notANumber = good;
    notANumber.id = CueId ("c");
    notANumber.durationSeconds = std::numeric_limits<double>::quiet_NaN();
    // Messages name a cue by its id. The blank cue has an empty id and gets only the id message,
    // not messages for its empty name and timecode. The 'a' messages after the duplicate notice
    // all come from duplicate, whose default name is empty; good has a name.
    project.cues = { blank, good, duplicate, infinite, notANumber };

    // Block ids are looked up among the cue ids: 'zz' matches none, and 'b' matches the cue with
    // the infinite duration, which still counts as present.
    project.scheduleAssignments = {
        { CueId (""), { 2024, 3, 4 }, { 2024, 3, 5 } },
        { CueId ("a"), { 2024, 3, 5 }, { 2024, 3, 4 } },
        { CueId ("zz"), { 2024, 3, 4 }, { 2024, 3, 4 } },
        { CueId ("b"), { 2024, 3, 4 }, { 2024, 3, 4 } },
    };

    const Messages expected {
        "Project reels must be at least 1.",
        "Project deadline must be on or after the start date.",
        "Project FPS setting is invalid.",
        "Schedule calendar date range is invalid.",
        "Cue ID is required.",
        "Cue ID 'a' is duplicated.",
        "Cue 'a' is missing a cue name.",
        "Cue 'a' has an invalid reel number.",
        "Cue 'a' is missing timecode values.",
        "Cue 'a' has a negative duration.",
        "Cue 'b' has a duration that is not a finite number.",
        "Cue 'c' has a duration that is not a finite number.",
        "Schedule assignment has an invalid date range.",
        "Schedule assignment has an invalid date range.",
        "Schedule assignment references missing cue ID 'zz'.",
    };
    EXPECT_EQ (validateProjectData (project), expected);
}

TEST (ProjectDataCheck, FrameRateMustBePositiveAndFinite)
{
    // Zero, negative, infinite and NaN rates each produce exactly the one fps message, with
    // nothing else changed in the full project.
    for (double rate : { 0.0, -24.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
    {
        auto project = test::makeFullProject();
        project.info.fps.framesPerSecond = rate;
        EXPECT_EQ (validateProjectData (project), Messages { "Project FPS setting is invalid." }) << rate;
    }
}
} // namespace
} // namespace vellumar
