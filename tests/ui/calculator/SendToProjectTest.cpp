/*
 * Tests sending calculator segments to a project, first through the pure rules for matching cues,
 * wording failures and building the two questions. It then runs the whole flow through the main
 * component of the project link fixture. In the flow, the fake services record each message box
 * and hold each question until the test answers it. The fixture's helpers describe the resulting
 * boxes, cues, schedule blocks and undo steps as strings for comparison.
 */
#include "ui/calculator/SendToProject.h"

#include "ProjectLinkFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// A cue with only its number and reel set, which is all the matching rule reads.
Cue numbered (const std::string& number, int reel)
{
    Cue cue;
    cue.cueNumber = number;
    cue.reelNumber = reel;
    return cue;
}

// Each pair is checked both ways round, so the rule must be symmetric. Surrounding whitespace,
// tabs and newlines included, is trimmed and case is ignored. The reels must be equal, a longer
// number is a different one, and blank numbers never match, not even each other.
TEST (SendToProjectRules, CuesMatchByTrimmedNumberIgnoringCaseOnTheSameReel)
{
    struct Case
    {
        const char* a;
        int reelA;
        const char* b;
        int reelB;
        bool same;
    };

    const Case cases[] = {
        { " 1M2 ", 1, "1m2", 1, true },
        { "1M2", 1, "1M2", 2, false },
        { "1M2", 1, "1M20", 1, false },
        { "", 1, "", 1, false },
        { "  ", 1, "", 1, false },
        { "\t2M1\n", 3, "2m1", 3, true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (isSameCueNumberAndReel (numbered (c.a, c.reelA), numbered (c.b, c.reelB)), c.same)
            << "'" << c.a << "' R" << c.reelA << " vs '" << c.b << "' R" << c.reelB;
        EXPECT_EQ (isSameCueNumberAndReel (numbered (c.b, c.reelB), numbered (c.a, c.reelA)), c.same);
    }
}

// The message is preferred, then the first detail, then the fallback, and an empty first detail
// falls back too. Any text that mentions the cue ID, however it is capitalised in these cases, is
// replaced by the fallback.
TEST (SendToProjectRules, AFailureTextNeverNamesTheCueId)
{
    const juce::String fallback ("Cue could not be added to the project.");

    struct Case
    {
        OperationResult result;
        juce::String shown;
    };

    Case cases[] = {
        { { 5, "Cue name is required.", { "ignored" } }, "Cue name is required." },
        { { 5, "", { "First detail.", "Second." } }, "First detail." },
        { { 5, "", {} }, fallback },
        { { 5, "", { "" } }, fallback },
        { { 5, "Cue ID duplicates an existing project cue.", {} }, fallback },
        { { 5, "Cue could not be updated because the cue ID was not found.", {} }, fallback },
        { { 5, "", { "Schedule assignment references missing CUE id." } }, fallback },
        // UTF-8 from the model arrives intact.
        { { 5, "Cue \xc3\xa9 refused.", {} }, juce::String::fromUTF8 ("Cue \xc3\xa9 refused.") },
    };

    for (const auto& c : cases)
        EXPECT_EQ (cueOperationFailureText (c.result, fallback), c.shown) << c.result.message;
}

TEST (SendToProjectRules, TheQuestionsAnswerByTheirButtonsAndKeys)
{
    Cue matching = numbered (" 1M2 ", 3);
    matching.cueName = "Opening";
    juce::Component owner;

    // The cue number appears trimmed in the text, and the question is owned by the component
    // passed in.
    const auto update = updateCueQuestion (matching, &owner);
    EXPECT_EQ (update.text, "A project cue already exists with Reel 3 / Cue 1M2: Opening.\n\nUpdate this cue?");
    EXPECT_EQ (update.owner, &owner);
    ASSERT_EQ (update.buttons.size(), 2u);
    EXPECT_EQ (update.buttons[0].result, 1);
    EXPECT_EQ (update.buttons[0].shortcut, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (update.buttons[1].result, 0);
    EXPECT_EQ (update.buttons[1].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));

    const auto split = splitScheduleQuestion (&owner);
    EXPECT_EQ (split.icon, juce::MessageBoxIconType::QuestionIcon);
    ASSERT_EQ (split.buttons.size(), 3u);
    EXPECT_EQ (split.buttons[0].result, 1);
    EXPECT_EQ (split.buttons[0].shortcut, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (split.buttons[1].result, 2);
    // The middle choice has no key at all, so only a click picks it.
    EXPECT_FALSE (split.buttons[1].shortcut.isValid());
    EXPECT_FALSE (split.buttons[1].secondShortcut.isValid());
    EXPECT_EQ (split.buttons[2].result, 0);
    EXPECT_EQ (split.buttons[2].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
}

//==============================================================================
// Send To Project through the main component: each row sets up the project,
// sends a group and answers the questions in turn, then checks every box, the
// cues, the blocks and the undo history.
class SendToProjectFlow : public test::ProjectLinkFixture
{
protected:
    // Descriptions of the link project's cues as the fixture writes them. cueA keeps spaces around
    // its number, so any match against it relies on trimming. sentA and sentB are cueA and cueB
    // after an update: the identity and name are unchanged, and the rest comes from the sent
    // segment.
    static constexpr const char* cueA = "cue-a| 1M2 |Opening|1|1|1|Brass|01:00:00:00|01:00:30:00|30|-";
    static constexpr const char* cueB = "cue-b|2M1|Chase|2|0|0||00:00:00:00|00:00:00:00|45|-";
    static constexpr const char* cueC = "cue-c|3M1|Finale|1|0|0||00:00:00:00|00:00:00:00|0|-";
    static constexpr const char* sentA = "cue-a| 1M2 |Opening|1|1|1|Brass|00:01:00:00|00:01:20:00|20|session";
    static constexpr const char* sentB = "cue-b|2M1|Chase|2|0|0||00:01:00:00|00:01:20:00|20|session";

    // The schedule blocks after a reset to the link project: two for cue-a and four for cue-b.
    // They include one block that ends before it starts and one with a day that does not exist.
    static std::vector<std::string> baseBlocks()
    {
        return { "cue-a 2025-03-10..2025-03-12", "cue-a 2025-04-02..2025-04-01", "cue-b 2025-03-20..2025-03-22",
                 "cue-b 2025-03-05..2025-03-09", "cue-b 2025-03-05..2025-03-06", "cue-b 2025-02-30..2025-03-02" };
    }
};

// One row of the decision table: an optional project change, the group sent, and the answers given
// in order to each pending question. It also holds the boxes, cues, blocks and undo steps expected
// afterwards. Rows that start from a closed project expect the empty name of a new one.
struct SendRow
{
    const char* name;
    std::function<void (ProjectModel&)> setUp;
    std::vector<SegmentData> group;
    std::vector<int> answers;
    std::vector<std::string> boxes;
    std::vector<std::string> cues;
    std::vector<std::string> blocks;
    std::vector<std::string> undo;
    std::string projectName = "Night Shift";
};

TEST_F (SendToProjectFlow, DecisionTable)
{
    // Each box reads as its kind letter, title, text and comma-joined button names, separated by
    // bars.
    const std::string added = "I|Send To Project|Cue added to the current project.|";
    const std::string updated = "I|Send To Project|Project cue updated.|";
    const std::string required = "W|Send To Project|Cue Number and Reel Number are required before sending a cue to Project.|";
    const std::string askA = "Q|Send To Project|A project cue already exists with Reel 1 / Cue 1M2: Opening.\n\nUpdate this cue?|Update,Cancel";
    const std::string askB = "Q|Send To Project|A project cue already exists with Reel 2 / Cue 2M1: Chase.\n\nUpdate this cue?|Update,Cancel";
    const std::string askSplit = "Q|This cue has a split schedule.|Choose how Vellumar should handle the existing schedule blocks."
                                 "|Keep existing split schedule,Keep only original schedule block,Cancel";
    // A project with 0 reels is described, and accepted, as one with 1 reel: reel 1 goes in, while
    // reel 3 is refused with the same text as for 1 reel.
    const auto reelText = [] (const std::string& contains) {
        return "W|Invalid Reel Number|This project currently contains " + contains
             + ".\n\nThe Calculator cue is assigned to Reel 3.\n\n"
               "Please select a valid reel or update the Project Information before importing this cue.|";
    };
    const auto reels = [] (int n) { return [n] (ProjectModel& m) { m.data.info.reels = n; }; };
    const auto closed = [] (ProjectModel& m) { m.projectOpen = false; };
    const auto fromSource = [] (SegmentData s, const char* source) {
        s.sourceProjectCueId = source;
        return s;
    };

    // A blank cue name and a blank segment name make the conversion fail with the cue-name
    // warning.
    auto nameless = sentSegment ("1M1", 1);
    nameless.cueName = "";
    nameless.name = " ";
    auto negative = sentSegment ("1M1", 1);
    negative.effectiveDurationSeconds = -1.0;

    const auto base = baseBlocks();
    // What the keep-only-original answer leaves: cue-a's two blocks untouched and, of cue-b's
    // four, only the one with the earliest start and then the earliest end. The block with the
    // impossible day goes as well.
    const std::vector<std::string> trimmed { base[0], base[1], "cue-b 2025-03-05..2025-03-06" };

    // Some rows turn on the source cue. Its id is matched after trimming but with case kept, and
    // an existing source cue is updated without a question whatever the segment's number and reel
    // say; a missing one falls back to the number checks. The update question comes first, and the
    // split question follows only when the cue has more than one valid block.
    const SendRow rows[] = {
        { "no project open, and the conversion fails", closed, { nameless }, {},
          { "W|Send To Project|Calculator segment must have a cue name before it can be added to a project.|" },
          {}, {}, {}, "" },
        { "no project open: the cue goes into a new empty one", closed, { sentSegment ("1M1", 1) }, {},
          { added }, { "new|1M1|Sent Cue|1|0|0||00:01:00:00|00:01:20:00|20|session" }, {}, { "Add Cue" }, "" },
        { "conversion fails", {}, { negative }, {},
          { "W|Send To Project|Calculator segment duration must be a valid non-negative value.|" },
          { cueA, cueB, cueC }, base, {} },
        { "source cue exists: updated whatever its number and reel say now", {}, { fromSource (sentSegment ("9Z9", 3), " cue-a ") }, {},
          { updated }, { sentA, cueB, cueC }, base, { "Edit Cue" } },
        { "source cue deleted: checked as a new cue", {}, { fromSource (sentSegment ("", 1), "cue-gone") }, {},
          { required }, { cueA, cueB, cueC }, base, {} },
        { "source id in another case is another cue", {}, { fromSource (sentSegment (" ", 1), "CUE-A") }, {},
          { required }, { cueA, cueB, cueC }, base, {} },
        { "no reel given", {}, { sentSegment ("4M1", 1, false) }, {},
          { required }, { cueA, cueB, cueC }, base, {} },
        { "reels 0 against reel 3", reels (0), { sentSegment ("4M1", 3) }, {},
          { reelText ("1 reel") }, { cueA, cueB, cueC }, base, {} },
        { "reels 1 against reel 3", reels (1), { sentSegment ("4M1", 3) }, {},
          { reelText ("1 reel") }, { cueA, cueB, cueC }, base, {} },
        { "reels 2 against reel 3", reels (2), { sentSegment ("4M1", 3) }, {},
          { reelText ("2 reels") }, { cueA, cueB, cueC }, base, {} },
        { "reels 0 takes reel 1", reels (0), { sentSegment ("4M1", 1) }, {},
          { added }, { cueA, cueB, cueC, "new|4M1|Sent Cue|1|0|0||00:01:00:00|00:01:20:00|20|session" }, base, { "Add Cue" } },
        { "matching number, Update (one valid block: no split question)", {}, { sentSegment ("1m2", 1) }, { 1 },
          { askA, updated }, { sentA, cueB, cueC }, base, { "Edit Cue" } },
        { "matching number, Cancel", {}, { sentSegment ("1m2", 1) }, { 0 },
          { askA }, { cueA, cueB, cueC }, base, {} },
        { "the same number on another reel is a new cue", {}, { sentSegment ("1M2", 2) }, {},
          { added }, { cueA, cueB, cueC, "new|1M2|Sent Cue|2|0|0||00:01:00:00|00:01:20:00|20|session" }, base, { "Add Cue" } },
        { "no block: no split question", {}, { sentSegment ("3M1", 1) }, { 1 },
          { "Q|Send To Project|A project cue already exists with Reel 1 / Cue 3M1: Finale.\n\nUpdate this cue?|Update,Cancel", updated },
          { cueA, cueB, "cue-c|3M1|Finale|1|0|0||00:01:00:00|00:01:20:00|20|session" }, base, { "Edit Cue" } },
        { "split schedule kept", {}, { sentSegment ("2M1", 2) }, { 1, 1 },
          { askB, askSplit, updated }, { cueA, sentB, cueC }, base, { "Edit Cue" } },
        { "only the original block kept: the earliest start, then the earliest end", {}, { sentSegment ("2M1", 2) }, { 1, 2 },
          { askB, askSplit, updated }, { cueA, sentB, cueC }, trimmed, { "Edit Cue", "Keep Original Schedule Block" } },
        { "split schedule question cancelled", {}, { sentSegment ("2M1", 2) }, { 1, 0 },
          { askB, askSplit }, { cueA, cueB, cueC }, base, {} },
        { "a refused trim leaves the update and says only why",
          [] (ProjectModel& m) { m.data.scheduleCalendar.nonWorkingDays = { { 2025, 3, 6 } }; },
          { sentSegment ("2M1", 2) }, { 1, 2 },
          { askB, askSplit, "W|Send To Project|Schedule operation failed.|" }, { cueA, sentB, cueC }, base, { "Edit Cue" } },
    };

    // Each row resets the project and clears the recorded calls, so no row sees another's state.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        services.calls.clear();
        model().resetToNewProject (makeLinkProject());
        if (row.setUp)
            row.setUp (model());

        // Returns with any question still pending; the loop below answers them.
        main->sendSegmentsToProject (row.group);

        for (const auto answer : row.answers)
        {
            // An answer with no question waiting ends the whole test, not just the row.
            ASSERT_TRUE (services.hasPending (Kind::question));
            services.answerQuestion (answer);
        }

        EXPECT_FALSE (services.hasPending (Kind::question));
        EXPECT_EQ (boxes(), row.boxes);
        EXPECT_EQ (cues(), row.cues);
        EXPECT_EQ (blocks(), row.blocks);
        EXPECT_EQ (undoSteps(), row.undo);
        // Even rows that began with no project end with one open.
        EXPECT_TRUE (model().isProjectOpen());
        EXPECT_EQ (model().data.info.projectName, row.projectName);

        // Every box and question is owned by the main component.
        for (const auto& call : services.calls)
            EXPECT_EQ (call.owner, main.get());
    }
}

TEST_F (SendToProjectFlow, UndoingTheTrimRestoresEveryBlockIncludingUnusableOnes)
{
    model().resetToNewProject (makeLinkProject());
    main->sendSegmentsToProject ({ sentSegment ("2M1", 2) });
    services.answerQuestion (1);
    services.answerQuestion (2);
    // Update, then keep only the original block: two undo steps.
    ASSERT_EQ (undoSteps(), (std::vector<std::string> { "Edit Cue", "Keep Original Schedule Block" }));

    // The cue's block with an impossible date was not among those the trim
    // kept, but it is still the user's: the undo must bring it back.
    ASSERT_TRUE (model().undo());
    // One undo reverts the trim alone and brings back all six blocks, the impossible one included.
    EXPECT_EQ (blocks(), baseBlocks());
}

TEST_F (SendToProjectFlow, TheNewProjectIsTheEmptyDefault)
{
    model().projectOpen = false;
    // Sent with no project open and a blank cue number, so no cue is added.
    main->sendSegmentsToProject ({ sentSegment ("", 1) });

    const ProjectData empty;
    EXPECT_EQ (model().data.info, empty.info);
    EXPECT_TRUE (model().data.cues.empty());
    EXPECT_TRUE (model().isUntitled());
    EXPECT_FALSE (model().hasProjectFile());
}

TEST_F (SendToProjectFlow, ACueDeletedWhileAskedIsReportedWithoutItsId)
{
    main->sendSegmentsToProject ({ sentSegment ("1M2", 1) });
    // The matched cue is deleted while its update question waits.
    ASSERT_TRUE (model().deleteCue (CueId ("cue-a")).isOk());
    services.answerQuestion (1);

    // The answer finds the cue gone and reports it without its id; only the deletion is on the
    // undo stack.
    EXPECT_EQ (boxes().back(), "W|Send To Project|Cue could not be updated in the project.|");
    EXPECT_EQ (undoSteps(), std::vector<std::string> { "Delete Cue" });
}

TEST_F (SendToProjectFlow, AnAnswerAfterTheWindowClosedDoesNothing)
{
    main->sendSegmentsToProject ({ sentSegment ("2M1", 2) });
    services.answerQuestion (1);
    ASSERT_TRUE (services.hasPending (Kind::question)) << "the split-schedule question";
    // A second send while the split question is still pending.
    main->sendSegmentsToProject ({ sentSegment ("1M2", 1) });
    const auto callsBefore = services.calls.size();

    main.reset();
    // Answers arriving after the main component is gone add no box or question.
    services.answerQuestion (1);
    services.answerQuestion (2);

    EXPECT_EQ (services.calls.size(), callsBefore);
}

TEST_F (SendToProjectFlow, TheButtonSendsTheSelectedChainAsOneCue)
{
    auto& state = main->getAppState();
    // The selected segment and a new one, both chained, form the group the button sends.
    state.updateSelectedSegment ([] (SegmentData& s) {
        s = sentSegment ("5M1", 2);
        s.isChained = true;
    });
    state.addSegment();
    state.updateSelectedSegment ([] (SegmentData& s) {
        s.isChained = true;
        s.isDurationMode = true;
        s.durationSeconds = 10.0;
    });
    // Delivers pending change messages so the list reflects the new segments before the click.
    settle();

    main->getSegmentList().getSendToProjectButton().triggerClick();
    settle();

    ASSERT_EQ (boxes(), std::vector<std::string> { "I|Send To Project|Cue added to the current project.|" });
    const auto& cue = model().data.cues.back();
    // The chain becomes one cue: the sent segment's 20 s plus the second segment's 10 s give 30 s.
    EXPECT_EQ (describe (cue), "new|5M1|Sent Cue|2|0|0||00:01:00:00|00:01:30:00|30|session");
    ASSERT_TRUE (cue.hasMusicalStructure());

    // The Project screen's timeline has a row for it already.
    EXPECT_EQ (main->getProjectScreen().getCalendar().getRows().size(), model().data.cues.size());
}
} // namespace
} // namespace vellumar
