/*
 * Tests the project JSON writer and readers: exact single-line output, raw UTF-8 and escaping,
 * full round trips, the key set and order of a cue, tolerant reading of missing or wrongly typed
 * values, ISO date handling and the failure kinds of parseProjectJson. Each test builds data or
 * text, sends it through projectToJsonText, the var converters or parseProjectJson, and checks the
 * values, failure kind and messages that come back.
 */
#include "ProjectFixtures.h"

#include "common/JsonHelpers.h"
#include "common/JsonText.h"
#include "project/ProjectJson.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Decodes the literal's bytes as UTF-8; juce::String's plain const char* constructor is meant for
// ASCII, so non-ASCII test text has to go through here.
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

juce::var parsed (const juce::String& text)
{
    return juce::JSON::parse (text);
}

juce::var firstCueOf (const juce::var& root)
{
    // Reads the first element of the root's project.cues array.
    return getJsonProperty (getJsonProperty (root, "project"), "cues")[0];
}

TEST (ProjectJsonText, DefaultProjectIsWrittenExactly)
{
    // A default project writes empty strings, 24 fps without drop frame, one reel, zero dates as
    // "0000-00-00" and empty arrays, in this key order, with ", " and ": " separators and 24
    // written as 24.0.
    const auto expected =
        "{\"format\": \"com.orsolin.vellumar.project\", \"formatVersion\": 1, \"project\": {"
        "\"info\": {\"projectName\": \"\", \"projectType\": \"\", \"director\": \"\", \"composer\": \"\", "
        "\"fps\": {\"label\": \"24\", \"framesPerSecond\": 24.0, \"dropFrame\": false}, \"reels\": 1, "
        "\"startDate\": \"0000-00-00\", \"deadline\": \"0000-00-00\"}, "
        "\"scheduleCalendar\": {\"startDate\": \"0000-00-00\", \"deadline\": \"0000-00-00\", \"nonWorkingDays\": []}, "
        "\"cues\": [], \"scheduleAssignments\": []}}";

    EXPECT_EQ (projectToJsonText (ProjectData {}), juce::String (expected));
}

TEST (ProjectJsonText, FullProjectIsOneLineOfRawUtf8)
{
    const auto text = projectToJsonText (test::makeFullProject());

    EXPECT_TRUE (text.startsWith ("{\"format\": "));
    // Neither a raw CR nor a raw LF may appear: the line breaks in the notes must come out as
    // backslash escapes.
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_FALSE (text.contains ("\\u"));
    EXPECT_TRUE (text.contains (utf8 ("\"projectName\": \"Les Misérables — Ñandú 日本\"")));
    // Expected escapes: newline as \n, quote as \", CRLF as \r\n, tab as \t, backslash as \\,
    // while the forward slash stays as it is.
    EXPECT_TRUE (text.contains ("\"notes\": \"Line one\\nLine \\\"two\\\"\\r\\n\\ttabbed \\\\ back\\\\slash / end\""));
    EXPECT_TRUE (text.contains ("\"framesPerSecond\": 29.97002997002997, \"dropFrame\": true"));
    EXPECT_TRUE (text.contains ("\"difficulty\": \"complex\", \"status\": \"completed\""));
    EXPECT_TRUE (text.contains ("\"nonWorkingDays\": [\"2024-03-29\", \"2024-04-01\"]"));
}

TEST (ProjectJsonText, FullProjectRoundTripsEqual)
{
    const auto project = test::makeFullProject();

    ProjectData read;
    std::vector<std::string> messages;
    ASSERT_TRUE (parseProjectJson (projectToJsonText (project), read, messages));
    EXPECT_TRUE (messages.empty());
    EXPECT_TRUE (test::projectsEqual (project, read));
    // Compares the escaped notes directly, so a mismatch there is reported by value.
    EXPECT_EQ (read.cues[0].notes, project.cues[0].notes);
    // Writing the read-back project gives the same text again, so nothing changes over a full
    // cycle.
    EXPECT_EQ (projectToJsonText (read), projectToJsonText (project));
}

TEST (ProjectJsonText, CueKeysDependOnStructureAndSession)
{
    Cue cue;
    // A default cue writes 10 keys; musicalStructure and calculatorSession are written only when
    // set.
    EXPECT_EQ (cueToVar (cue).getDynamicObject()->getProperties().size(), 10);

    // A session that is present but empty still writes its key, giving 11.
    cue.calculatorSession = "";
    const auto withSession = cueToVar (cue);
    EXPECT_EQ (withSession.getDynamicObject()->getProperties().size(), 11);
    EXPECT_EQ (toJsonText (withSession, JsonLayout::singleLine).fromLastOccurrenceOf (", ", false, false),
               "\"calculatorSession\": \"\"}");
    // An empty session string reads back as no session, so empty and absent end up the same after
    // reading.
    EXPECT_FALSE (cueFromVar (withSession).calculatorSession.has_value());

    cue.musicalStructure = MusicalStructure {};
    const auto both = cueToVar (cue);
    const auto& props = both.getDynamicObject()->getProperties();
    ASSERT_EQ (props.size(), 12);
    // The two optional keys follow the ten fixed ones, the structure before the session.
    const char* order[] = { "id", "cueNumber", "cueName", "reelNumber", "timecodeIn", "timecodeOut", "durationSeconds",
                            "difficulty", "status", "notes", "musicalStructure", "calculatorSession" };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ (props.getName (i).toString(), juce::String (order[i]));
}

TEST (ProjectJsonText, TextEndsAtFirstZeroByte)
{
    Cue cue;
    // The std::string holds 11 bytes with a zero byte after "Half"; only the text before that byte
    // reaches the var.
    cue.cueName = std::string ("Half\0hidden", 11);
    EXPECT_EQ (getJsonProperty (cueToVar (cue), "cueName").toString(), "Half");
}

TEST (ProjectJsonText, EnumerationsAreExactAndOutOfRangeValuesWriteDefaults)
{
    // Out-of-range enum values write the defaults; reading is case-sensitive, and unknown or empty
    // text reads as the default.
    EXPECT_EQ (cueDifficultyToText (static_cast<CueDifficulty> (7)), "standard");
    EXPECT_EQ (cueStatusToText (static_cast<CueStatus> (-1)), "inProgress");
    EXPECT_EQ (cueDifficultyFromText ("Complex"), CueDifficulty::standard);
    EXPECT_EQ (cueDifficultyFromText (""), CueDifficulty::standard);
    EXPECT_EQ (cueDifficultyFromText ("difficult"), CueDifficulty::difficult);
    EXPECT_EQ (cueStatusFromText ("Completed"), CueStatus::inProgress);
    EXPECT_EQ (cueStatusFromText ("completed"), CueStatus::completed);
}

TEST (ProjectJsonReaders, MissingKeysReadAsZeroNotAsRecordDefaults)
{
    // A missing key reads as zero or empty rather than as the record default: reelNumber becomes
    // 0, although a default project writes 1 reel.
    const auto cue = cueFromVar (parsed ("{}"));
    EXPECT_EQ (cue.reelNumber, 0);
    EXPECT_EQ (cue.timecodeIn, "");
    EXPECT_FALSE (cue.musicalStructure.has_value());
    EXPECT_FALSE (cue.calculatorSession.has_value());

    const auto segment = musicalStructureSegmentFromVar (parsed ("{}"));
    EXPECT_EQ (segment.meterDenominator, 0);
    EXPECT_EQ (segment.timecodeIn, "");

    // An fps given as a string rather than an object reads as an empty label, a zero rate and,
    // with reels missing, zero reels.
    const auto info = projectInfoFromVar (parsed ("{\"fps\": \"24\"}"));
    EXPECT_EQ (info.fps.label, "");
    EXPECT_EQ (info.fps.framesPerSecond, 0.0);
    EXPECT_EQ (info.reels, 0);
}

TEST (ProjectJsonReaders, WrongKindsReadTolerantly)
{
    // Objects and arrays in text fields read as empty, never as the
    // framework's description of an object.
    const auto cue = cueFromVar (parsed (
        "{\"id\": {\"a\": 1}, \"cueNumber\": 12, \"cueName\": [\"x\"], \"notes\": {}, \"reelNumber\": \"3rd\", "
        "\"durationSeconds\": \"2.5\", \"difficulty\": {}, \"status\": null, \"calculatorSession\": {\"x\": 1}, "
        "\"musicalStructure\": \"none\"}"));
    // Results traced: the object id reads empty, the number 12 reads as text "12", "3rd" reads as
    // 3 and "2.5" as 2.5, wrong kinds for the enums read as defaults, and the session object and
    // structure string read as absent.
    EXPECT_EQ (cue.id.text(), "");
    EXPECT_EQ (cue.cueNumber, "12");
    EXPECT_EQ (cue.cueName, "");
    EXPECT_EQ (cue.notes, "");
    EXPECT_EQ (cue.reelNumber, 3);
    EXPECT_DOUBLE_EQ (cue.durationSeconds, 2.5);
    EXPECT_EQ (cue.difficulty, CueDifficulty::standard);
    EXPECT_EQ (cue.status, CueStatus::inProgress);
    EXPECT_FALSE (cue.calculatorSession.has_value());
    EXPECT_FALSE (cue.musicalStructure.has_value());

    // The non-object entry 5 is dropped, leaving one segment, and bars 2.9 becomes 2.
    const auto structure = musicalStructureFromVar (parsed ("{\"segments\": [5, {\"bpm\": 100, \"bars\": 2.9}]}"));
    ASSERT_EQ (structure.segments.size(), 1u);
    EXPECT_DOUBLE_EQ (structure.segments[0].bpm, 100.0);
    EXPECT_EQ (structure.segments[0].bars, 2);

    // Days are sorted and de-duplicated, and the non-string 7 becomes an empty date that sorts
    // first: {}, March 1, March 5. An object in place of the array gives no days.
    const auto calendar = scheduleCalendarFromVar (
        parsed ("{\"nonWorkingDays\": [\"2024-03-05\", \"2024-03-01\", \"2024-03-05\", 7]}"));
    const std::vector<CalendarDate> expectedDays { {}, { 2024, 3, 1 }, { 2024, 3, 5 } };
    EXPECT_EQ (calendar.nonWorkingDays, expectedDays);
    EXPECT_EQ (scheduleCalendarFromVar (parsed ("{\"nonWorkingDays\": {}}")).nonWorkingDays.size(), 0u);
}

TEST (ProjectJsonReaders, DatesComeOnlyFromIsoStrings)
{
    // 2024 is a leap year, so February 29 is kept; in 2023 it is not a real date, and an integer
    // is never read as a date. Writing pads to a four-digit year and two-digit month and day.
    EXPECT_EQ (dateFromVar ("2024-02-29"), (CalendarDate { 2024, 2, 29 }));
    EXPECT_EQ (dateFromVar ("2023-02-29"), CalendarDate {});
    EXPECT_EQ (dateFromVar (20240229), CalendarDate {});
    EXPECT_EQ (dateToVar ({}).toString(), "0000-00-00");
    EXPECT_EQ (dateToVar ({ 5, 3, 7 }).toString(), "0005-03-07");
}

TEST (ProjectJsonParse, StopsAtTheFirstFailingStep)
{
    const std::string unparsable = "JSON could not be parsed.";
    using enum ProjectParseFailure;
    struct Case
    {
        const char* text;
        ProjectParseFailure failure;
        std::vector<std::string> expected;
    };
    // Text that fails to parse, and even a string root, counts as notJson; an array root is
    // rootNotObject; formatVersion must be the integer 1, so 2, 1.0 and "1" are all refused; a
    // wrong format still goes on to the document check and adds its message; the right format
    // without a project object is invalidDocument.
    const Case cases[] = {
        { "", notJson, { unparsable } },
        { "not json", notJson, { unparsable } },
        { "{\"format\": ", notJson, { unparsable } },
        { "\"a string root\"", notJson, { unparsable } },
        { "[1, 2]", rootNotObject, { "Document root must be a JSON object before migration." } },
        { "{\"format\": \"x\", \"formatVersion\": 2}", unsupportedFormatVersion, { "No migration path exists for this formatVersion." } },
        { "{\"formatVersion\": 1.0}", unsupportedFormatVersion, { "No migration path exists for this formatVersion." } },
        { "{\"formatVersion\": \"1\"}", unsupportedFormatVersion, { "No migration path exists for this formatVersion." } },
        { "{\"format\": \"x\", \"formatVersion\": 1}", unsupportedFormat, { "Document format is not supported.", "project is required and must be an object." } },
        { "{\"format\": \"com.orsolin.vellumar.project\", \"formatVersion\": 1}", invalidDocument, { "project is required and must be an object." } },
    };

    for (const auto& c : cases)
    {
        ProjectData out;
        // This marker shows that a failed parse writes nothing into the output project.
        out.info.projectName = "untouched";
        // Starting with one message shows that new messages are appended after existing ones,
        // never replacing them.
        std::vector<std::string> messages { "earlier" };
        auto failure = none;
        EXPECT_FALSE (parseProjectJson (c.text, out, messages, failure)) << c.text;
        EXPECT_EQ (failure, c.failure) << c.text;

        auto expected = c.expected;
        expected.insert (expected.begin(), "earlier");
        EXPECT_EQ (messages, expected) << c.text;
        EXPECT_EQ (out.info.projectName, "untouched");
    }
}

// The default project writes and parses as JSON but fails validation because it has no cue; that
// reason is the last message.
TEST (ProjectJsonParse, DefaultProjectFailsTheDocumentCheck)
{
    ProjectData out;
    std::vector<std::string> messages;
    EXPECT_FALSE (parseProjectJson (projectToJsonText (ProjectData {}), out, messages));
    ASSERT_FALSE (messages.empty());
    EXPECT_EQ (messages.back(), "project.cues must contain at least one cue.");
}

TEST (ProjectJsonParse, DeeplyNestedTextIsRefusedWithoutOverflowingTheStack)
{
    // 200000 nested arrays: the parser must refuse them with the plain parse message rather than
    // recurse until the stack overflows.
    const auto depth = 200000;
    const auto text = juce::String ("{\"format\": ") + juce::String::repeatedString ("[", depth)
                    + juce::String::repeatedString ("]", depth) + "}";

    ProjectData out;
    std::vector<std::string> messages;
    EXPECT_FALSE (parseProjectJson (text, out, messages));
    EXPECT_EQ (messages, std::vector<std::string> { "JSON could not be parsed." });
}

TEST (ProjectJsonParse, EmptySessionComesBackAsNoSession)
{
    auto project = test::makeFullProject();
    // Only the plain cue gets an empty session; it reads back as none while the scored cue keeps
    // its session.
    project.cues[1].calculatorSession = "";

    ProjectData read;
    std::vector<std::string> messages;
    ASSERT_TRUE (parseProjectJson (projectToJsonText (project), read, messages));
    EXPECT_FALSE (read.cues[1].calculatorSession.has_value());
    EXPECT_TRUE (read.cues[0].calculatorSession.has_value());
}
} // namespace
} // namespace vellumar
