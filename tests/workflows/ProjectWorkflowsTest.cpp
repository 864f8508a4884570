// The guide's Project workflows, each from its first click to its result in
// the real window, then saved and checked again after a new start of the
// program. The summary's figures are worked out by hand: music time is the
// sum of the cues' durations, the working days are the days from the start
// (later than today) to the deadline that are not marked off, and the output
// a day is the music not yet completed over those days.
#include "workflows/WorkflowDriver.h"
#include "workflows/WorkflowOutcomes.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using test::blocksOf;
using test::cueNumbered;
using test::structureOf;
using test::workflowToday;

// PROJECT INFO for a project from Monday 2 to Friday 13 June 2025: twelve
// days. The deadline goes first: a start typed after the deadline that a new
// project has (today) is refused until the deadline moves.
void completeProjectInfo (test::WorkflowDriver& app, const juce::String& name, const juce::String& reels)
{
    app.enter ("PROJECT NAME", name);
    app.enter ("DEADLINE", "13-06-2025");
    app.enter ("START DATE", "02-06-2025");
    app.choose ("FPS", "25");
    app.enter ("REELS", reels);
}

// "+ New Shell Cue", answered.
void createShellCue (test::WorkflowDriver& app, const juce::String& name, const juce::String& reel,
                     const juce::String& number, const juce::String& approximateDuration)
{
    app.click ("+ New Shell Cue");
    app.answerForm ("New Cue", "Create",
                    { { "Cue Name", name }, { "Cue Number", number }, { "Approx. Duration", approximateDuration } },
                    { { "Reel Number", reel } });
}

// The selected cue's block from start to end, through "Assign Schedule".
void assignSchedule (test::WorkflowDriver& app, const juce::String& start, const juce::String& end)
{
    app.type (app.field<juce::TextEditor> ("SCHEDULE START"), start);
    app.type (app.field<juce::TextEditor> ("SCHEDULE END"), end);
    app.click ("Assign Schedule");
}

// Every figure of PROJECT SUMMARY and the two of EXPORT, caption: value.
std::vector<std::string> summaryOf (test::WorkflowDriver& app)
{
    std::vector<std::string> figures;
    for (const auto* caption : { "TOTAL MUSIC", "COMPLETED MUSIC", "REMAINING MUSIC", "COMPLETION", "TOTAL CUES",
                                 "COMPLETED CUES", "REMAINING CUES", "AVG OUTPUT / DAY", "WORKING DAYS LEFT", "DEADLINE" })
        figures.push_back (std::string (caption) + ": " + app.valueUnder (caption).toStdString());
    return figures;
}

// 4. "Can I Actually Finish This On Time?": three cues planned over the
// twelve days, and the music they need a day.
TEST (Workflows, CanIFinishThisOnTime)
{
    test::WorkflowDriver app (workflowToday);

    app.showProject();
    completeProjectInfo (app, "Night Shift", "2");

    createShellCue (app, "Opening", "1", "1M1", "2:30");
    assignSchedule (app, "02-06-2025", "04-06-2025");

    createShellCue (app, "Chase", "1", "1M2", "1:30");
    assignSchedule (app, "05-06-2025", "06-06-2025");
    app.choose ("DIFFICULTY", "Difficult");

    createShellCue (app, "Finale", "2", "2M1", "3:00");
    assignSchedule (app, "09-06-2025", "13-06-2025");
    app.choose ("DIFFICULTY", "Complex");

    // 150 + 90 + 180 = 420 s of music, nothing done yet, over 12 working
    // days: 35 s a day.
    const std::vector<std::string> summary { "TOTAL MUSIC: 7:00",      "COMPLETED MUSIC: 0:00", "REMAINING MUSIC: 7:00",
                                             "COMPLETION: 0%",         "TOTAL CUES: 3",         "COMPLETED CUES: 0",
                                             "REMAINING CUES: 3",      "AVG OUTPUT / DAY: 0:35", "WORKING DAYS LEFT: 12",
                                             "DEADLINE: 13-06-2025" };

    const auto checkPlan = [&] {
        EXPECT_EQ (summaryOf (app), summary);

        const auto& info = app.project().info;
        EXPECT_EQ (info.projectName, "Night Shift");
        EXPECT_EQ (info.fps.label, "25");
        EXPECT_EQ (info.reels, 2);

        const auto& p = app.project();
        EXPECT_EQ (blocksOf (p, cueNumbered (p, "1M1")), (std::vector<std::string> { "2025-06-02..2025-06-04" }));
        EXPECT_EQ (blocksOf (p, cueNumbered (p, "1M2")), (std::vector<std::string> { "2025-06-05..2025-06-06" }));
        EXPECT_EQ (blocksOf (p, cueNumbered (p, "2M1")), (std::vector<std::string> { "2025-06-09..2025-06-13" }));
        EXPECT_EQ (cueNumbered (p, "1M1").difficulty, CueDifficulty::standard);
        EXPECT_EQ (cueNumbered (p, "1M2").difficulty, CueDifficulty::difficult);
        EXPECT_EQ (cueNumbered (p, "2M1").difficulty, CueDifficulty::complex);
        EXPECT_EQ (cueNumbered (p, "2M1").reelNumber, 2);
        EXPECT_EQ (cueNumbered (p, "2M1").durationSeconds, 180.0);
    };
    checkPlan();

    const auto saved = app.file ("Night Shift.vellumar");
    app.saveProject (saved);
    EXPECT_TRUE (app.main().getSaveToast().isVisible());
    app.reopen (saved);
    checkPlan();
}

// 6. "From Project to DAW": a scheduled shell cue opened in the Calculator,
// given a whole-bar structure and sent back, then dragged out.
TEST (Workflows, FromProjectToDaw)
{
    test::WorkflowDriver app (workflowToday);

    app.showProject();
    completeProjectInfo (app, "Night Shift", "1");
    createShellCue (app, "Chase", "1", "1M3", "0:32");
    assignSchedule (app, "03-06-2025", "05-06-2025");
    const auto id = cueNumbered (app.project(), "1M3").id;

    app.openInCalculator (cueNumbered (app.project(), "1M3"));
    ASSERT_EQ (app.main().getAppMode(), AppMode::calculator);
    EXPECT_EQ (app.field<juce::TextEditor> ("DURATION (SECONDS)").getText(), "32.000");

    // 32 s of 4/4 at 118 BPM is 15.73 bars; whole bars fit at n x 4 x 60 / 32
    // = 7.5 n BPM: 15 at 112.5 and 16 at 120, the nearer one.
    app.enter ("TIME SIGNATURE", "4");
    app.enter ("TEMPO (BPM)", "118");
    app.click ("Perfect Fit");
    app.selectRecommendation ("Nearest Complete Fit");

    // Sent back, it updates the cue it came from: name, number, reel and
    // schedule stay, the structure is new.
    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().title, "Send To Project");
    EXPECT_EQ (app.lastMessage().text, "Project cue updated.");

    // 120 BPM is 500,000 us a quarter; 16 bars of 4 quarters of 480 ticks.
    const juce::StringArray tempoMap { "0, Tempo, 500000", "0, Time_signature, 4, 2, 24, 8", "30720, End_track" };

    const auto checkCue = [&] {
        const auto& p = app.project();
        ASSERT_EQ (p.cues.size(), 1u);
        const auto& cue = p.cues.front();
        EXPECT_EQ (cue.id, id);
        EXPECT_EQ (cue.cueName, "Chase");
        EXPECT_EQ (cue.cueNumber, "1M3");
        EXPECT_EQ (cue.durationSeconds, 32.0);
        EXPECT_EQ (structureOf (cue), (std::vector<std::string> { "120.000 4/4 16 32.000 64.000" }));
        EXPECT_EQ (blocksOf (p, cue), (std::vector<std::string> { "2025-06-03..2025-06-05" }));

        app.showProject();
        app.clickCueInTimeline (cue);
        EXPECT_EQ (test::WorkflowDriver::midiEvents (app.dragOutOf (app.button ("DRAG TO DAW"))), tempoMap);
    };
    checkCue();

    const auto saved = app.file ("Project to DAW.vellumar");
    app.saveProject (saved);
    app.reopen (saved);
    checkCue();
}

// 7. "The Full Project Schedule": three cues, one of them sent from the
// Calculator, a weekend taken off, the cues scheduled around it, two of them
// completed, and the progress tracked.
TEST (Workflows, TheFullProjectSchedule)
{
    test::WorkflowDriver app (workflowToday);

    app.showProject();
    completeProjectInfo (app, "Long Haul", "2");
    createShellCue (app, "Prologue", "1", "1M1", "1:00");
    createShellCue (app, "Storm", "1", "1M2", "2:00");

    // The third cue comes from the Calculator: three minutes, sent to the
    // project that is open.
    app.showCalculator();
    app.click ("Duration");
    app.enter ("DURATION (SECONDS)", "180");
    app.click ("EDIT CUE");
    app.answerForm ("Edit Cue", "Save", { { "Cue Name", "Homecoming" }, { "Cue Number", "2M1" }, { "Reel", "2" } });
    app.click ("SEND TO PROJECT");
    EXPECT_EQ (app.lastMessage().text, "Cue added to the current project.");
    app.showProject();
    ASSERT_EQ (app.project().cues.size(), 3u);

    // Saturday 7 and Sunday 8 June off.
    app.clickDayInTimeline ({ 2025, 6, 7 });
    app.clickDayInTimeline ({ 2025, 6, 8 }, juce::ModifierKeys::shiftModifier);
    app.click ("Working Days v");
    app.answerMenu ("Toggle Selected Day(s)");
    EXPECT_EQ (app.project().scheduleCalendar.nonWorkingDays, (std::vector<CalendarDate> { { 2025, 6, 7 }, { 2025, 6, 8 } }));

    // A block across the weekend is refused; the working days take it.
    const auto cue = [&] (const std::string& number) -> const Cue& { return cueNumbered (app.project(), number); };
    app.clickCueInTimeline (cue ("1M1"));
    assignSchedule (app, "05-06-2025", "09-06-2025");
    EXPECT_EQ (app.lastMessage().title, "Non-Working Day");
    EXPECT_TRUE (blocksOf (app.project(), cue ("1M1")).empty());
    assignSchedule (app, "02-06-2025", "04-06-2025");

    app.clickCueInTimeline (cue ("1M2"));
    assignSchedule (app, "05-06-2025", "06-06-2025");

    app.clickCueInTimeline (cue ("2M1"));
    assignSchedule (app, "09-06-2025", "13-06-2025");
    app.choose ("DIFFICULTY", "Complex");
    app.type (app.field<juce::TextEditor> ("NOTES"), "Full orchestra");

    // Two cues done.
    for (const auto* number : { "1M1", "1M2" })
    {
        app.clickCueInTimeline (cue (number));
        app.choose ("STATUS", "Completed");
    }

    // 60 + 120 of 360 s done: half. 180 s left over the 12 days less the
    // weekend: 18 s a day.
    const std::vector<std::string> summary { "TOTAL MUSIC: 6:00",      "COMPLETED MUSIC: 3:00", "REMAINING MUSIC: 3:00",
                                             "COMPLETION: 50%",        "TOTAL CUES: 3",         "COMPLETED CUES: 2",
                                             "REMAINING CUES: 1",      "AVG OUTPUT / DAY: 0:18", "WORKING DAYS LEFT: 10",
                                             "DEADLINE: 13-06-2025" };

    const auto checkProgress = [&] {
        EXPECT_EQ (summaryOf (app), summary);

        const auto& p = app.project();
        EXPECT_EQ (p.scheduleCalendar.nonWorkingDays, (std::vector<CalendarDate> { { 2025, 6, 7 }, { 2025, 6, 8 } }));
        EXPECT_EQ (blocksOf (p, cue ("1M1")), (std::vector<std::string> { "2025-06-02..2025-06-04" }));
        EXPECT_EQ (blocksOf (p, cue ("1M2")), (std::vector<std::string> { "2025-06-05..2025-06-06" }));
        EXPECT_EQ (blocksOf (p, cue ("2M1")), (std::vector<std::string> { "2025-06-09..2025-06-13" }));
        EXPECT_EQ (cue ("1M1").status, CueStatus::completed);
        EXPECT_EQ (cue ("1M2").status, CueStatus::completed);
        EXPECT_EQ (cue ("2M1").status, CueStatus::inProgress);
        EXPECT_EQ (cue ("2M1").difficulty, CueDifficulty::complex);
        EXPECT_EQ (cue ("2M1").notes, "Full orchestra");
    };
    checkProgress();

    const auto saved = app.file ("Long Haul.vellumar");
    app.saveProject (saved);
    app.reopen (saved);
    checkProgress();
}
} // namespace
} // namespace vellumar
