/*
 * Tests opening a project cue in the Calculator. segmentFromProjectCue builds one segment from a
 * cue with no stored session, and the rules test covers trimming, the fallback name, reel and
 * duration clamping. The flow tests use ProjectLinkFixture's main component. They open cues from
 * the timeline's context menu or through openCueInCalculator. Stored session segments are
 * appended, renumbered and tied to the cue, and the Calculator view comes to the front. An
 * unreadable session only raises a warning box. The last test follows a cue out to the project,
 * through a saved and reopened file, and back as an update.
 */
#include "ui/calculator/OpenInCalculator.h"

#include "ProjectLinkFixture.h"
#include "calculator/CalculatorSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

TEST (OpenInCalculatorRules, ACueWithoutSessionBecomesOneSegmentOfItsOwnFields)
{
    struct Case
    {
        const char* name;
        const char* number;
        int reel;
        double seconds;
        const char* segmentName;
        int segmentReel;
        double segmentSeconds;
    };

    // The name is trimmed. An empty name becomes "R<reel> C<trimmed number>", and the untrimmed
    // number is kept in cueNumber. Reel 0 becomes 1, and negative or NaN seconds become 0.
    const Case cases[] = {
        { "  Main Title ", "1M1", 2, 12.5, "Main Title", 2, 12.5 },
        { "", " 7M1 ", 0, 0.0, "R1 C7M1", 1, 0.0 },
        { " ", "", 3, -4.0, "R3 C", 3, 0.0 },
        { "Dawn", "2M4", 1, std::numeric_limits<double>::quiet_NaN(), "Dawn", 1, 0.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.segmentName);

        Cue cue;
        cue.id = CueId ("cue-x");
        cue.cueName = c.name;
        cue.cueNumber = c.number;
        cue.reelNumber = c.reel;
        cue.timecodeIn = "01:00:00:00";
        cue.timecodeOut = "01:00:12:12";
        cue.durationSeconds = c.seconds;

        const auto s = segmentFromProjectCue (cue);
        EXPECT_EQ (s.name, c.segmentName);
        EXPECT_EQ (s.cueName, c.segmentName);
        EXPECT_EQ (s.cueNumber, c.number);
        EXPECT_EQ (s.sourceProjectCueId, "cue-x");
        EXPECT_EQ (s.reelNumber, c.segmentReel);
        EXPECT_TRUE (s.hasReelNumber);
        EXPECT_EQ (s.startTimecode, "01:00:00:00");
        EXPECT_EQ (s.endTimecode, "01:00:12:12");
        EXPECT_EQ (s.effectiveStartTimecode, "01:00:00:00");
        EXPECT_EQ (s.effectiveEndTimecode, "01:00:12:12");
        // The duration is clamped before use, so -4 and NaN both end up as 0.
        EXPECT_EQ (s.durationSeconds, c.segmentSeconds);
        EXPECT_EQ (s.effectiveDurationSeconds, c.segmentSeconds);
        // Duration mode is on only when a positive duration came through, as in the 12.5 s case.
        EXPECT_EQ (s.isDurationMode, c.segmentSeconds > 0.0);
        EXPECT_FALSE (s.isTapTempoMode);
        EXPECT_FALSE (s.isChained);
        // The rest as a new segment has it.
        EXPECT_EQ (s.tempo, SegmentData (1).tempo);
        EXPECT_EQ (s.fpsLabel, SegmentData (1).fpsLabel);
    }
}

//==============================================================================
class OpenInCalculatorFlow : public test::ProjectLinkFixture
{
protected:
    // A cue holding a session of two chained segments, the second unnamed.
    static Cue cueWithSession()
    {
        // Session ids 7 and 8 are deliberately unlike the ids the appended segments receive.
        SegmentData first (7);
        first.name = "Intro";
        // The stale cue name and number are overwritten by the cue's own values on opening.
        first.cueName = "Old Name";
        first.cueNumber = "9Z9";
        first.isChained = true;
        first.tempo = 96.0;
        first.startTimecode = first.effectiveStartTimecode = "01:00:00:00";
        first.endTimecode = first.effectiveEndTimecode = "01:00:10:00";

        SegmentData second (8);
        second.name = "";
        second.isChained = true;
        second.startTimecode = second.effectiveStartTimecode = "01:00:10:00";
        second.endTimecode = second.effectiveEndTimecode = "01:00:20:00";

        Cue cue;
        cue.id = CueId ("cue-s");
        cue.cueNumber = "1M1";
        cue.cueName = " Main Title";
        // Reel 0 on the cue shows up as reel 1 on every opened segment.
        cue.reelNumber = 0;
        // The session is stored on the cue as the text writeCalculatorSession produces, the same
        // form a saved project holds.
        cue.calculatorSession = writeCalculatorSession ({ first, second }).toStdString();
        return cue;
    }

    const std::vector<SegmentData>& segments() { return main->getAppState().getSegments(); }

    // Opens the cue through the timeline's cue menu.
    void openFromTimeline (const Cue& cue)
    {
        // The fake answers the popup with item 1, and the test then checks that the cue opened.
        main->getProjectScreen().getCalendar().showCueContextMenu (cue, {}, false, 0);
        services.answerMenu (1);
    }
};

TEST_F (OpenInCalculatorFlow, ASessionIsAppendedTiedToTheCueAndTheCalculatorComesToTheFront)
{
    model().data.cues.push_back (cueWithSession());
    main->getProjectScreen().refreshFromModel();
    main->setAppMode (AppMode::project);
    // The guide overlay is opened while in project mode, so the test can see it follow the switch
    // to calculator mode.
    main->toggleGuide();
    ASSERT_EQ (main->getGuideOverlay().getAppMode(), AppMode::project);

    openFromTimeline (model().data.cues.back());

    // A fresh AppState holds one segment, and the two session segments are added after it.
    ASSERT_EQ (segments().size(), 3u);
    EXPECT_EQ (segments()[0].sourceProjectCueId, "") << "the earlier segment stays as it was";
    // Selection moves to the first appended segment, index 1.
    EXPECT_EQ (main->getAppState().getSelectedIndex(), 1);

    // The unnamed second segment is named from its new id 3, not from its session id 8.
    const char* names[] = { "Intro", "Segment 3" };
    for (size_t i = 1; i < 3; ++i)
    {
        const auto& s = segments()[i];
        EXPECT_EQ (s.id, (int) i + 1) << "numbered on from the session";
        EXPECT_EQ (s.name, names[i - 1]);
        EXPECT_EQ (s.sourceProjectCueId, "cue-s");
        // The cue's name is kept untrimmed, leading space included.
        EXPECT_EQ (s.cueName, " Main Title");
        EXPECT_EQ (s.cueNumber, "1M1");
        EXPECT_EQ (s.reelNumber, 1);
        EXPECT_TRUE (s.hasReelNumber);
        EXPECT_TRUE (s.isChained);
    }
    EXPECT_EQ (segments()[1].tempo, 96.0);

    EXPECT_EQ (main->getAppMode(), AppMode::calculator);
    EXPECT_EQ (main->getGuideOverlay().getAppMode(), AppMode::calculator);
    EXPECT_FALSE (main->getProjectScreen().isVisible());
    EXPECT_TRUE (main->getSegmentList().isVisible());
    EXPECT_EQ (main->getStartTimecodeEditor().getText(), "01:00:00:00");
    // The tempo editor shows three decimals, so 96 reads "96.000".
    EXPECT_EQ (main->getTempoEditor().getText(), "96.000");
    // The popup menu is the only UI call, which shows that no message box appeared.
    EXPECT_TRUE (services.calls.size() == 1 && services.calls[0].kind == Kind::popupMenu) << "no box";
}

TEST_F (OpenInCalculatorFlow, ACueWithoutSessionOpensAsOneSegmentAndTheScreenStays)
{
    Cue cue;
    cue.id = CueId ("cue-n");
    cue.cueNumber = " 7M1 ";
    cue.reelNumber = 1;
    cue.timecodeIn = "00:10:00:00";
    cue.timecodeOut = "00:10:12:12";
    cue.durationSeconds = 12.5;
    cue.calculatorSession = "";

    // A direct call with no menu, so the fake should record no calls at all.
    main->openCueInCalculator (cue);

    ASSERT_EQ (segments().size(), 2u);
    const auto& s = segments()[1];
    EXPECT_EQ (main->getAppState().getSelectedIndex(), 1);
    EXPECT_EQ (s.name, "R1 C7M1");
    // Unlike segmentFromProjectCue alone, which puts the fallback "R1 C7M1" in cueName, the opened
    // segment keeps the cue's own empty name.
    EXPECT_EQ (s.cueName, "") << "tied to the cue's own empty name";
    EXPECT_EQ (s.cueNumber, " 7M1 ");
    EXPECT_EQ (s.sourceProjectCueId, "cue-n");
    EXPECT_TRUE (s.isDurationMode);
    EXPECT_EQ (main->getDurationEditor().getText(), "12.500");
    EXPECT_EQ (main->getAppMode(), AppMode::calculator);
    EXPECT_TRUE (services.calls.empty());
}

TEST_F (OpenInCalculatorFlow, AnUnreadableSessionChangesNothing)
{
    auto cue = cueWithSession();
    model().data.cues.push_back (cue);
    main->setAppMode (AppMode::project);

    // The last, a crafted text, once crashed the program here.
    const std::string texts[] = { "{ not json", R"({"format":"other","formatVersion":1,"segments":[{}]})",
                                  R"({"format":"com.orsolin.vellumar.calculatorSession","formatVersion":1,"segments":[]})",
                                  juce::String::repeatedString ("[-],", 100000).toStdString() };
    // The texts are broken JSON, a wrong format tag, the right format with no segments, and a long
    // run of invalid array fragments; each must end in the same single warning.
    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substr (0, 40));
        // Cleared per text, so the count of one message box belongs to this attempt alone.
        services.calls.clear();
        model().data.cues.back().calculatorSession = text;

        openFromTimeline (model().data.cues.back());
        settle();

        ASSERT_EQ (services.count (Kind::messageBox), 1);
        const auto* box = services.last (Kind::messageBox);
        EXPECT_EQ (box->icon, juce::MessageBoxIconType::WarningIcon);
        EXPECT_EQ (box->title, "Open in Calculator");
        EXPECT_EQ (box->text, "The saved Calculator session could not be restored.");
        // Still only the starting segment, and the screen stays on the project.
        EXPECT_EQ (segments().size(), 1u);
        EXPECT_EQ (main->getAppMode(), AppMode::project);
    }
}

// The round trip a user makes: a cue sent, the project saved and opened
// again, the cue opened in the Calculator and sent back as an update.
TEST_F (OpenInCalculatorFlow, ASentCueComesBackFromTheSavedProjectAndGoesBackAsAnUpdate)
{
    // A file holds only what is valid: the blocks with impossible dates go.
    auto& blocks = model().data.scheduleAssignments;
    // Removes the fixture's reversed and impossible-date blocks, keeping only blocks whose isValid
    // returns true.
    blocks.erase (std::remove_if (blocks.begin(), blocks.end(), [] (const ScheduleAssignment& b) { return ! b.isValid(); }),
                  blocks.end());

    main->getAppState().updateSelectedSegment ([] (SegmentData& s) {
        s.cueName = "Storm";
        s.cueNumber = "1M1";
        s.reelNumber = 1;
        s.hasReelNumber = true;
        s.tempo = 132.0;
        s.bars = 12;
    });
    settle();
    // The segment has no source cue yet, so sending adds a fourth cue to the three in the fixture.
    main->getSegmentList().getSendToProjectButton().triggerClick();
    settle();
    ASSERT_EQ (services.last (Kind::messageBox)->text, "Cue added to the current project.");

    const auto file = root.getChildFile ("Storm.vellumar");
    const auto saved = model().saveProjectToFile (file);
    ASSERT_TRUE (saved.isOk()) << saved.message << (saved.details.empty() ? "" : saved.details[0]);
    // The model is emptied before reopening, so the cue opened next can only come from the file.
    model().resetToNewProject (ProjectData());
    ASSERT_TRUE (model().openProjectFile (file).isOk());

    const auto stored = model().data.cues.back();
    // The reset leaves one default segment, so the opened cue is appended as the second.
    main->getAppState().resetSegments();
    main->openCueInCalculator (stored);

    ASSERT_EQ (segments().size(), 2u);
    const auto& back = segments()[1];
    EXPECT_EQ (back.sourceProjectCueId, juce::String (stored.id.text()));
    EXPECT_EQ (back.cueName, "Storm");
    EXPECT_EQ (back.tempo, 132.0);
    EXPECT_EQ (back.bars, 12);

    main->getAppState().updateSelectedSegment ([] (SegmentData& s) { s.bars = 16; });
    settle();
    services.calls.clear();
    main->getSegmentList().getSendToProjectButton().triggerClick();
    settle();

    // The segment is already tied to a cue, so sending updates that cue without asking: the count
    // stays at 4, the last cue keeps its id, and only its stored session changes.
    EXPECT_FALSE (services.hasPending (Kind::question));
    EXPECT_EQ (services.last (Kind::messageBox)->text, "Project cue updated.");
    EXPECT_EQ (model().data.cues.size(), 4u);
    EXPECT_EQ (model().data.cues.back().id, stored.id);
    EXPECT_NE (model().data.cues.back().calculatorSession, stored.calculatorSession);
}
} // namespace
} // namespace vellumar
