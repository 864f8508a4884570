/*
 * Tests pin the guide's fixed text. Titles and descriptions are looked up by section id, with 0 to
 * 33 forming the table: 1 to 16 belong to the Calculator and 17 to 33 to the Project screen.
 * Sections 1 to 4 also carry named entries with heights. Ids outside the table return empty
 * strings and no entries. The workflow catalogue is a vector of seven workflows, and
 * applyGuideMarkerKeyName rewrites one step of that vector in place, returning whether it found
 * that step.
 */
#include "app/GuideSections.h"
#include "app/GuideWorkflows.h"

#include <gtest/gtest.h>

#include <set>

namespace vellumar
{
namespace
{
TEST (GuideSections, EveryIdOfBothScreensHasATitleAndADescription)
{
    // Tallies how many ids fall on each screen, using the split at id 16 on the unnumbered line
    // below, so a shifted boundary fails the counts.
    int calculatorSections = 0;
    int projectSections = 0;
    std::set<juce::String> descriptions;
    // Starts at 1 because id 0 has a title and description too, but belongs to neither screen; the
    // parameterised table checks it.
    for (int id = 1; id <= 33; ++id)
    {
        SCOPED_TRACE (id);
        EXPECT_TRUE (guideSectionTitle (id).isNotEmpty());
        EXPECT_TRUE (guideSectionDescription (id).isNotEmpty());
        // A std::set drops equal strings, so its final size counts distinct descriptions.
        descriptions.insert (guideSectionDescription (id));
        (id <= 16 ? calculatorSections : projectSections) += 1;
    }
    EXPECT_EQ (calculatorSections, 16);
    EXPECT_EQ (projectSections, 17);
    // Ids 12 and 24 share a title, so only descriptions are required to be unique; 33 ids must
    // give 33 distinct texts.
    EXPECT_EQ (descriptions.size(), 33u) << "a description was pasted twice";
}

TEST (GuideSections, IdsOutsideTheTableAreEmpty)
{
    // -1 lies below the table and 34 is one past the last Project id; all three lookups must come
    // back empty.
    for (int id : { -1, 34, 1000 })
    {
        EXPECT_EQ (guideSectionTitle (id), juce::String());
        EXPECT_EQ (guideSectionDescription (id), juce::String());
        EXPECT_TRUE (guideSectionEntries (id).empty());
    }
}

// One row of the exact-text table: a section's full title, the first and last line of its
// description, and how many lines the description splits into on newline characters. For a
// one-line description the first and last line are the same text.
struct SectionCase
{
    int id;
    const char* title;
    const char* firstLine;
    const char* lastLine;
    int lineCount;
};

// The case's name in the test's name: its section's id and title.
void PrintTo (const SectionCase& c, std::ostream* os)
{
    *os << c.id << " " << c.title;
}

class GuideSectionTextTest : public ::testing::TestWithParam<SectionCase>
{
};

TEST_P (GuideSectionTextTest, TitleAndLinesAreExact)
{
    // A copy of the current row from the Values list below.
    const auto c = GetParam();
    // Literals are read as UTF-8, so both sides compare as the same decoded text.
    EXPECT_EQ (guideSectionTitle (c.id), juce::String::fromUTF8 (c.title));

    juce::StringArray lines;
    lines.addTokens (guideSectionDescription (c.id), "\n", {});
    // ASSERT rather than EXPECT: on a wrong count the case stops here, so the first and last line
    // comparisons are not reported as further failures.
    ASSERT_EQ (lines.size(), c.lineCount);
    EXPECT_EQ (lines[0], juce::String::fromUTF8 (c.firstLine));
    EXPECT_EQ (lines[lines.size() - 1], juce::String::fromUTF8 (c.lastLine));
}

// Rows cover id 0, the first and last id of each screen (1, 16, 17, 33) and multi-line
// descriptions from 3 to 17 lines, such as Working Days (27) at 17.
INSTANTIATE_TEST_SUITE_P (
    Table,
    GuideSectionTextTest,
    ::testing::Values (
        SectionCase { 0, "Calculator", "Select any highlighted Calculator section to display its description.",
                      "Select any highlighted Calculator section to display its description.", 1 },
        SectionCase { 1, "Input Mode", "Determines how Vellumar receives timing information.",
                      "Determines how Vellumar receives timing information.", 1 },
        SectionCase { 12, "Drag to DAW", "Creates a Standard MIDI File. Can be dragged directly into a DAW or onto the desktop. Export contents (Tempo Map, Meter Map and Markers) are configured in Settings. Available only when an export-ready solution exists.",
                      "Creates a Standard MIDI File. Can be dragged directly into a DAW or onto the desktop. Export contents (Tempo Map, Meter Map and Markers) are configured in Settings. Available only when an export-ready solution exists.", 1 },
        SectionCase { 16, "Musical Mode", "Switches result presentation between musical phrasing and technical numeric detail.",
                      "Switches result presentation between musical phrasing and technical numeric detail.", 1 },
        SectionCase { 17, "Project Info", "Defines the whole project: Project Name, Start Date, Deadline, FPS and Reels.",
                      "Set these first so cue planning and workload values have the correct project context.", 6 },
        SectionCase { 22, "Difficulty", "A personal estimate of how challenging a cue will be to compose.",
                      "High-effort cue, often involving dense writing, changes or detailed picture work.", 12 },
        SectionCase { 25, "Schedule Block", "A Schedule Block represents one planned working period for the selected cue.",
                      "To create a new Schedule Block, right-click an existing block and select \"Add Schedule Block\".", 5 },
        SectionCase { 27, "Working Days", "Defines working and non-working days used for scheduling and workload calculations.",
                      "The Working Day calendar directly affects Schedule assignment, Working Days Left, Average Output / Day and overall workload calculations.", 17 },
        SectionCase { 30, "Avg. Output / Day", "Displays the average amount of music that must be completed per working day in order to reach the project deadline.",
                      "This is a planning value, not a judgement.", 3 },
        SectionCase { 33, "Deadline", "The project's target completion date.",
                      "Scheduling statistics, workload estimates and average daily output are calculated relative to this deadline.", 3 }));

TEST (GuideSections, TheTwoDragToDawSectionsDifferOnlyInDescription)
{
    // Both sections are titled "Drag to DAW", one on each screen, so only their descriptions tell
    // them apart.
    EXPECT_EQ (guideSectionTitle (12), guideSectionTitle (24));
    EXPECT_NE (guideSectionDescription (12), guideSectionDescription (24));
    EXPECT_TRUE (guideSectionDescription (24).endsWith ("Look for the Musical Structure icon displayed in both the Cue List and Cue Details."));
}

TEST (GuideSections, NamedEntriesBelongToTheFirstFourSections)
{
    // Expected shape of one section's entries: how many there are, the sum of their heights, and
    // the names at both ends.
    struct EntryCount
    {
        int id;
        size_t count;
        int totalHeight;
        const char* firstName;
        const char* lastName;
    };
    // For example, section 1 must have exactly 3 entries whose heights add up to 156, starting
    // with "Timecode" and ending with "Tap Tempo".
    for (const auto& c : { EntryCount { 1, 3, 156, "Timecode", "Tap Tempo" },
                           EntryCount { 2, 5, 184, "Start Timecode", "Timing Mode" },
                           EntryCount { 3, 6, 222, "Bars / Beats", "Export-ready Results" },
                           EntryCount { 4, 4, 220, "Meter", "Tempo Tolerance" } })
    {
        SCOPED_TRACE (c.id);
        const auto entries = guideSectionEntries (c.id);
        // Must hold before front() and back() are used, because calling either on an empty vector
        // is undefined.
        ASSERT_EQ (entries.size(), c.count);
        int total = 0;
        for (const auto& e : entries)
        {
            EXPECT_TRUE (e.text.isNotEmpty());
            total += e.height;
        }
        EXPECT_EQ (total, c.totalHeight);
        EXPECT_EQ (entries.front().name, c.firstName);
        EXPECT_EQ (entries.back().name, c.lastName);
    }

    // Section 0, section 5 (just after the four with entries), both ends of each screen and the
    // last id all have no entries.
    for (int id : { 0, 5, 16, 17, 33 })
        EXPECT_TRUE (guideSectionEntries (id).empty()) << id;

    // The last entry of section 4 is "Tempo Tolerance". At 104 of the section's 220 total height,
    // it is checked on its own.
    const auto tolerance = guideSectionEntries (4).back();
    EXPECT_EQ (tolerance.height, 104);
    EXPECT_TRUE (tolerance.text.startsWith ("Used only by Cue Optimiser. Expands or narrows"));
    EXPECT_TRUE (tolerance.text.endsWith ("changing the expected cue tempo or the resulting number of bars."));
}

TEST (GuideWorkflows, CatalogueHasSevenWorkflowsInOrder)
{
    const auto workflows = makeGuideWorkflows();
    ASSERT_EQ (workflows.size(), 7u);

    // Title and step count of each workflow, in catalogue order; the step counts run from 6 to 14.
    const std::vector<std::pair<const char*, size_t>> expected {
        { "In and Out, Quickly", 6 },
        { "From Timecodes to DAW in 2 Minutes", 7 },
        { "Hitpoints? No Problem", 14 },
        { "Can I Actually Finish This On Time?", 9 },
        { "Tap Tempo Goodness", 8 },
        { "From Project to DAW", 8 },
        { "The Full Project Schedule", 9 },
    };
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (workflows[i].title, expected[i].first);
        EXPECT_EQ (workflows[i].steps.size(), expected[i].second);
        // Every workflow needs a subtitle, a result and a label on each step. Hints may be empty
        // (see the next test).
        EXPECT_TRUE (workflows[i].subtitle.isNotEmpty());
        EXPECT_TRUE (workflows[i].result.isNotEmpty());
        for (const auto& s : workflows[i].steps)
            EXPECT_TRUE (s.label.isNotEmpty());
    }

    // Each of the seven indices is checked once; index 2 is checked last.
    EXPECT_EQ (workflows[0].estimatedTime, "1 minute");
    EXPECT_EQ (workflows[1].estimatedTime, "2 minutes");
    EXPECT_EQ (workflows[3].estimatedTime, "2 minutes");
    EXPECT_EQ (workflows[4].estimatedTime, "2-3 minutes");
    EXPECT_EQ (workflows[5].estimatedTime, "2-3 minutes");
    EXPECT_EQ (workflows[6].estimatedTime, "5 minutes");
    EXPECT_EQ (workflows[2].estimatedTime, "3 minutes");
}

TEST (GuideWorkflows, FieldsAndStepsAreExact)
{
    const auto workflows = makeGuideWorkflows();
    ASSERT_EQ (workflows.size(), 7u);

    const auto& first = workflows[0];
    EXPECT_EQ (first.subtitle, "A 16-bar, 30-second cue.");
    EXPECT_EQ (first.result, "16 Bars\n120 BPM\nCue ready for composition.");
    EXPECT_EQ (first.steps[0].label, "Open Calculator Mode");
    // A step without a hint compares equal to an empty juce::String.
    EXPECT_EQ (first.steps[0].hint, juce::String());
    EXPECT_EQ (first.steps[5].label, "Enter Bars");
    EXPECT_EQ (first.steps[5].hint, "16");

    // "Hitpoints? No Problem" has 14 steps, so step 13 is its last one.
    const auto& hitpoints = workflows[2];
    EXPECT_EQ (hitpoints.steps[8].label, "Cue Perfect Fit");
    EXPECT_EQ (hitpoints.steps[11].label, "Link Segments");
    EXPECT_EQ (hitpoints.steps[11].hint, "Green chain = same cue");
    EXPECT_EQ (hitpoints.steps[13].label, "Drag to DAW");

    // Index 3 is "Can I Actually Finish This On Time?". Its step 8 is the last of its 9 steps.
    const auto& schedule = workflows[3];
    EXPECT_EQ (schedule.steps[5].hint, "Click \"Assign Schedule\"");
    EXPECT_EQ (schedule.steps[8].hint, "Shows how many minutes of music must be completed each day to reach the deadline.");

    // Index 4 is "Tap Tempo Goodness". Its step 3 is the only label the marker key rewrites, and
    // its catalogue default names the M key.
    const auto& tap = workflows[4];
    EXPECT_EQ (tap.result, "Multi-segment cue stored in Project.\nReady for scheduling or Drag to DAW.");
    EXPECT_EQ (tap.steps[2].hint, "Mouse, Spacebar or MIDI");
    EXPECT_EQ (tap.steps[3].label, "Press M While Tapping");
    EXPECT_EQ (tap.steps[3].hint, "Add Segment");

    // Index 6 is "The Full Project Schedule", and steps[8] is the last of its 9 steps.
    const auto& full = workflows[6];
    EXPECT_EQ (full.subtitle, "Track an entire scoring project from start to finish.");
    EXPECT_EQ (full.steps[2].hint, "or import cues from Calculator using \"Send to Project\"");
    EXPECT_EQ (full.steps[6].label, "Assign Difficulty & Notes");
    EXPECT_EQ (full.steps[8].hint, "Automatically updates as cue completion changes.");
}

TEST (GuideWorkflows, MarkerKeyNameRewritesOnlyTheMarkerStep)
{
    // One catalogue is rewritten and a second is kept as the reference for every other label.
    auto workflows = makeGuideWorkflows();
    const auto before = makeGuideWorkflows();

    // Returns true because workflow 5 exists and has at least four steps.
    EXPECT_TRUE (applyGuideMarkerKeyName (workflows, "F5"));
    EXPECT_EQ (workflows[4].steps[3].label, "Press F5 While Tapping");
    // Only the label changes; the hint "Add Segment" stays.
    EXPECT_EQ (workflows[4].steps[3].hint, "Add Segment");

    // After "F5" the label no longer contains "M", yet this restores the default. The label is
    // therefore rebuilt from the new name, not edited from the old one.
    EXPECT_TRUE (applyGuideMarkerKeyName (workflows, "M"));
    EXPECT_EQ (workflows[4].steps[3].label, before[4].steps[3].label);

    // A two-byte UTF-8 sequence stands for a non-ASCII key name, which must reach the label
    // unchanged.
    const auto nonAscii = juce::String::fromUTF8 ("\xc3\x9c");
    EXPECT_TRUE (applyGuideMarkerKeyName (workflows, nonAscii));
    EXPECT_EQ (workflows[4].steps[3].label, "Press " + nonAscii + " While Tapping");

    // Every other label of every workflow must still equal the untouched catalogue.
    for (size_t w = 0; w < workflows.size(); ++w)
        for (size_t s = 0; s < workflows[w].steps.size(); ++s)
            if (! (w == 4 && s == 3))
                EXPECT_EQ (workflows[w].steps[s].label, before[w].steps[s].label);
}

TEST (GuideWorkflows, MarkerKeyNameNeedsAFifthWorkflowWithAFourthStep)
{
    auto four = makeGuideWorkflows();
    // Keeping four workflows removes the fifth, "Tap Tempo Goodness", which the rewrite needs.
    four.resize (4);
    const auto fourBefore = four;
    EXPECT_FALSE (applyGuideMarkerKeyName (four, "F5"));
    // On failure the function must leave every remaining label as it was.
    for (size_t w = 0; w < four.size(); ++w)
        for (size_t s = 0; s < four[w].steps.size(); ++s)
            EXPECT_EQ (four[w].steps[s].label, fourBefore[w].steps[s].label);

    auto shortFifth = makeGuideWorkflows();
    // The fifth workflow now ends at "Tap", one step before the marker step.
    shortFifth[4].steps.resize (3);
    EXPECT_FALSE (applyGuideMarkerKeyName (shortFifth, "F5"));
    EXPECT_EQ (shortFifth[4].steps[2].label, "Tap");

    // An empty catalogue also returns false.
    std::vector<GuideWorkflow> none;
    EXPECT_FALSE (applyGuideMarkerKeyName (none, "F5"));
}
} // namespace
} // namespace vellumar
