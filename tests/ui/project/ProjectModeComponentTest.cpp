/*
 * Tests the project screen component: its unsaved-changes prompt, its save and Save As flow, its
 * child layout and styles, its guide targets, and the free helpers for error text and proposed
 * file names. A fake UI services object records every question, file chooser and message box
 * instead of showing them. Tests then answer through answerQuestion or chooseFile and check the
 * effects on counters, the model and the recorded calls. The fixture keeps the screen in an
 * optional, so a test can destroy it while a prompt is still waiting for its answer.
 */
#include "ui/project/ProjectModeComponent.h"

#include "project/ProjectFileStore.h"
#include "project/StressTestProject.h"
#include "project/Today.h"
#include "support/FakeUiServices.h"
#include "support/TemporaryFolder.h"
#include "theme/Palette.h"
#include "ui/calculator/MainComponent.h"
#include "ui/project/ProjectScreenDefaults.h"
#include "ui/project/ProjectScreenLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>
#include <vector>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// Each test gets a temporary root folder, a model filled with the stress-test project, and the
// fake services with their documents folder under that root. It also gets a screen built on the
// model and services, plus counters for continuations that ran and saves the screen reported.
class ProjectModeComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The model is filled before the screen is built, because a screen built over an already
        // open project keeps it rather than starting a default one.
        model.resetToNewProject (buildStressTestProject());
        // Pointing the documents folder into the temporary root means proposed Save As files never
        // land in a real user folder.
        services.documentsFolder = root.getChildFile ("Documents");
        // The screen is built only after the services are set up, since it keeps references to
        // both the model and the services.
        screen.emplace (model, services);
        // Counts each save the screen reports, so tests can tell a real save apart from a
        // cancelled or failed one.
        screen->onProjectSaved = [this] { ++savedNotices; };
    }

    // Destroys the screen explicitly while the model and services it refers to are still alive.
    void TearDown() override { screen.reset(); }

    // A modified model is what makes confirmUnsavedChanges ask a question instead of running the
    // continuation at once.
    void makeUnsavedChanges() { model.markModified(); }

    // The continuation only increments continued, so a test can tell whether it ran and how often;
    // the null parent makes the screen itself own the prompt.
    void ask() { screen->confirmUnsavedChanges ([this] { ++continued; }, "Save before leaving?", nullptr); }

    // Returns the most recent recorded call of the given kind. If there is none, it records a
    // non-fatal failure and hands back a static empty call, so callers can still read fields
    // without dereferencing null.
    const test::FakeUiServices::Call& lastCall (Kind kind)
    {
        static const test::FakeUiServices::Call none;
        const auto* call = services.last (kind);
        EXPECT_NE (call, nullptr);
        return call != nullptr ? *call : none;
    }

    test::TemporaryFolder root { "project-screen-test" };
    ProjectModel model;
    test::FakeUiServices services;
    std::optional<ProjectModeComponent> screen;
    int continued = 0;
    int savedNotices = 0;
};

TEST_F (ProjectModeComponentTest, WithoutUnsavedChangesTheContinuationRunsAtOnce)
{
    ask();
    EXPECT_EQ (continued, 1);

    // An empty continuation is allowed.
    screen->confirmUnsavedChanges ({}, "Q?", nullptr);
    // Neither request recorded any call, so an unmodified model never raises a prompt, even when
    // the continuation is empty.
    EXPECT_TRUE (services.calls.empty());
}

TEST_F (ProjectModeComponentTest, PromptAsksWithThreeAnswersAndTheirShortcuts)
{
    makeUnsavedChanges();
    juce::Label parent;
    screen->confirmSaveBeforeClosing ([this] { ++continued; }, &parent);

    const auto& prompt = lastCall (Kind::question);
    EXPECT_EQ (prompt.title, "Unsaved Changes");
    EXPECT_EQ (prompt.text,
               juce::String::fromUTF8 ("The current project has unsaved changes.\n\nSave before closing Vellumar\xc2\xb2?"));
    EXPECT_EQ (prompt.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (prompt.owner, &parent);
    ASSERT_EQ (prompt.buttonTexts(), juce::StringArray ({ "Save", "Don't Save", "Cancel" }));
    // The answer codes are Save 1, Don't Save 2 and Cancel 0; these are the values the other tests
    // feed to answerQuestion.
    EXPECT_EQ (prompt.buttons[0].result, 1);
    EXPECT_EQ (prompt.buttons[1].result, 2);
    EXPECT_EQ (prompt.buttons[2].result, 0);
    EXPECT_EQ (prompt.buttons[0].shortcut, juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0));
    EXPECT_EQ (prompt.buttons[1].shortcut, juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0));
    EXPECT_EQ (prompt.buttons[2].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
    // The continuation waits for an answer, and until then the prompt counts as pending.
    EXPECT_EQ (continued, 0);
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());

    // Without a parent the prompt belongs to the screen.
    services.answerQuestion (0);
    ask();
    EXPECT_EQ (lastCall (Kind::question).owner, &*screen);
}

// One answer to the prompt, with whether the continuation should then run and whether the project
// should end up saved.
struct AnswerCase
{
    const char* name;
    int result;
    bool continues;
    bool saved;
};

// Google Test uses this to print the parameter by name in failure output instead of dumping its
// bytes.
void PrintTo (const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class PromptAnswerTest : public ProjectModeComponentTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// When the model already has a project file, Save writes straight to it, so no chooser and no
// message box may appear for any answer.
TEST_P (PromptAnswerTest, EachAnswerWithAProjectFile)
{
    const auto file = root.getChildFile ("Score.vellumar");
    // Saving first gives the model a project file, which is what takes the Save answer past Save
    // As.
    ASSERT_TRUE (model.saveProjectToFile (file).isOk());
    makeUnsavedChanges();
    ask();

    services.answerQuestion (GetParam().result);

    EXPECT_EQ (continued, GetParam().continues ? 1 : 0);
    EXPECT_EQ (savedNotices, GetParam().saved ? 1 : 0);
    // Only a save clears the modified flag; Don't Save continues but leaves the project modified.
    EXPECT_EQ (model.isModified(), ! GetParam().saved);
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());
    EXPECT_EQ (services.count (Kind::fileChooser), 0);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

// Save (1) continues and saves, Don't Save (2) continues without saving, and Cancel (0) does
// neither.
INSTANTIATE_TEST_SUITE_P (Answers,
                          PromptAnswerTest,
                          ::testing::Values (AnswerCase { "Save", 1, true, true },
                                             AnswerCase { "DontSave", 2, true, false },
                                             AnswerCase { "Cancel", 0, false, false }));

TEST_F (ProjectModeComponentTest, SaveWithoutAFileGoesThroughSaveAsFirst)
{
    // The proposal drops the last dot and what follows it, so "Score 2.1" becomes "Score 2" plus
    // the project extension.
    model.data.info.projectName = "Score 2.1";
    screen->refreshFromModel();
    makeUnsavedChanges();
    ask();
    // Answering Save while the model has no file opens the Save As chooser instead of writing
    // anything.
    services.answerQuestion (1);

    const auto& chooser = lastCall (Kind::fileChooser);
    EXPECT_EQ (chooser.chooser.title, "Save Vellumar Project");
    EXPECT_EQ (chooser.chooser.initialFile, services.documentsFolder.getChildFile ("Score 2.vellumar"));
    EXPECT_EQ (chooser.chooser.patterns, "*.vellumar");
    EXPECT_EQ (chooser.chooser.mode, UiServices::FileChooserRequest::Mode::save);
    EXPECT_TRUE (chooser.chooser.warnAboutOverwriting);

    // Still open while the file is being chosen: another request is ignored.
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());
    ask();
    // Still one question: the request made while the chooser was open was dropped, not queued.
    EXPECT_EQ (services.count (Kind::question), 1);

    // The chosen ".txt" name gets its extension replaced, and the file written there must load
    // back without error.
    services.chooseFile (root.getChildFile ("Cue Ideas.txt"));
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (savedNotices, 1);
    EXPECT_EQ (model.getProjectFile(), root.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_TRUE (loadProjectFile (root.getChildFile ("Cue Ideas.vellumar")).result.isOk());
    EXPECT_FALSE (model.isModified());
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());

    // With a file, Save As proposes that file.
    screen->saveProjectAs ({});
    EXPECT_EQ (lastCall (Kind::fileChooser).chooser.initialFile, root.getChildFile ("Cue Ideas.vellumar"));
}

TEST_F (ProjectModeComponentTest, CancellingSaveAsRunsNothingAndAsksAgainNextTime)
{
    makeUnsavedChanges();
    ask();
    services.answerQuestion (1);

    // An empty file stands for a cancelled chooser: nothing is saved, no error is shown and the
    // prompt closes.
    services.chooseFile (juce::File());
    EXPECT_EQ (continued, 0);
    EXPECT_EQ (savedNotices, 0);
    EXPECT_TRUE (model.isModified());
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    ask();
    // Cancelling did not leave the prompt stuck, so the next request asks again.
    EXPECT_EQ (services.count (Kind::question), 2);
}

TEST_F (ProjectModeComponentTest, FailedSaveShowsWhyAndRunsNothing)
{
    makeUnsavedChanges();
    ask();
    services.answerQuestion (1);

    // The chosen file lies below a plain file, so no folder can be made for it.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    const auto target = blocker.getChildFile ("Score.vellumar");
    // The expected text comes from running the same failing save directly, so the test does not
    // depend on the system's exact error wording.
    const auto expected = describeOperationError (saveProjectFile (model.data, target));
    services.chooseFile (target);

    const auto& failure = lastCall (Kind::messageBox);
    EXPECT_EQ (failure.title, "Save Project");
    EXPECT_EQ (failure.text, expected);
    EXPECT_EQ (failure.icon, juce::MessageBoxIconType::WarningIcon);
    // The failure box has no owner component, unlike the question, which falls back to the screen.
    EXPECT_EQ (failure.owner, nullptr);
    EXPECT_EQ (continued, 0);
    EXPECT_EQ (savedNotices, 0);
    EXPECT_TRUE (model.isModified());
    // A failed Save As does not adopt the target as the project's file.
    EXPECT_FALSE (model.hasProjectFile());
}

TEST_F (ProjectModeComponentTest, SecondRequestWhilePromptIsOpenIsIgnored)
{
    makeUnsavedChanges();
    int secondContinued = 0;
    ask();
    // The second request comes while the first prompt is open, so its continuation must never run,
    // even after the first is answered.
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);

    EXPECT_EQ (services.count (Kind::question), 1);
    services.answerQuestion (2);
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (secondContinued, 0);

    // Once answered, the next request asks again.
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);
    EXPECT_EQ (services.count (Kind::question), 2);
}

TEST_F (ProjectModeComponentTest, AnswerAfterTheScreenIsGoneDoesNothing)
{
    makeUnsavedChanges();
    ask();
    // Destroying the screen while the question is still open.
    screen.reset();

    // The late answer must neither reach the destroyed screen nor run the continuation.
    services.answerQuestion (2);
    EXPECT_EQ (continued, 0);
}

TEST_F (ProjectModeComponentTest, CalendarFollowsTheModel)
{
    auto& calendar = screen->getCalendar();
    EXPECT_EQ (calendar.getParentComponent(), &*screen);
    EXPECT_TRUE (calendar.isVisible());
    EXPECT_FALSE (calendar.isHeaderVisible());

    model.data.scheduleCalendar.setStartDate ({ 2025, 2, 3 });
    model.data.scheduleCalendar.setDeadline ({ 2025, 2, 9 });
    // Model changes reach the calendar only through refreshFromModel; 3 to 9 February inclusive is
    // seven days.
    EXPECT_NE (calendar.getDays().size(), 7u);
    screen->refreshFromModel();
    ASSERT_EQ (calendar.getDays().size(), 7u);
    EXPECT_EQ (calendar.getDays().front(), CalendarDate ({ 2025, 2, 3 }));
}

TEST (ProjectScreenConstruction, WithoutAnOpenProjectStartsTheDefaultProject)
{
    // Pins today's date so the default project's start date can be checked.
    const ScopedFixedToday fixed ({ 2025, 3, 5 });
    ProjectModel model;
    test::FakeUiServices services;
    ASSERT_FALSE (model.isProjectOpen());

    ProjectModeComponent screen (model, services);

    EXPECT_TRUE (model.isProjectOpen());
    EXPECT_TRUE (model.isUntitled());
    EXPECT_FALSE (model.isModified());
    EXPECT_FALSE (model.undoManager.canUndo());
    // The default project's info must equal what makeDefaultProject builds for the same pinned
    // day.
    EXPECT_EQ (model.data.info, makeDefaultProject (today()).info);
    EXPECT_EQ (model.data.scheduleCalendar.startDate, CalendarDate ({ 2025, 3, 5 }));
    EXPECT_TRUE (model.data.cues.empty());
    EXPECT_TRUE (services.calls.empty());

    // Today's single day on the timeline.
    ASSERT_EQ (screen.getCalendar().getDays().size(), 1u);
    EXPECT_EQ (screen.getCalendar().getDays().front(), CalendarDate ({ 2025, 3, 5 }));
}

TEST_F (ProjectModeComponentTest, AnOpenProjectIsKept)
{
    ASSERT_TRUE (model.isProjectOpen());
    makeUnsavedChanges();
    const auto before = model.data.cues;

    // A second screen over an open, modified model keeps its cues, name and modified flag
    // untouched.
    ProjectModeComponent second (model, services);

    EXPECT_EQ (model.data.cues, before);
    EXPECT_NE (model.data.info.projectName, "Untitled Project");
    EXPECT_TRUE (model.isModified());
}

// The screen's children found by what they show.
template <typename Type>
Type* findChild (juce::Component& parent, const juce::String& text)
{
    // Looks only at direct children and returns the first one of the given type whose text
    // matches. Buttons match by button text, labels by label text and combo boxes by their first
    // item's text; any other type never matches.
    for (auto* child : parent.getChildren())
    {
        auto* typed = dynamic_cast<Type*> (child);
        if (typed == nullptr)
            continue;

        if constexpr (std::is_base_of_v<juce::Button, Type>)
        {
            if (typed->getButtonText() == text)
                return typed;
        }
        else if constexpr (std::is_base_of_v<juce::Label, Type>)
        {
            if (typed->getText() == text)
                return typed;
        }
        else if constexpr (std::is_base_of_v<juce::ComboBox, Type>)
        {
            if (typed->getNumItems() > 0 && typed->getItemText (0) == text)
                return typed;
        }
    }

    // The failure is non-fatal and null is returned, so the caller's ASSERT_NE is what stops the
    // test.
    ADD_FAILURE() << "no child showing " << text;
    return nullptr;
}

TEST_F (ProjectModeComponentTest, ChildrenTakeTheirPlacesAndStyles)
{
    screen->setBounds (0, 0, 1240, 800);
    // The layout is computed for the same size the screen was given, so every child's bounds can
    // be compared with it.
    const auto l = computeProjectScreenLayout (1240, 800);
    auto& s = *screen;

    EXPECT_EQ (s.getCalendar().getBounds(), l.calendar);
    // Combo boxes are identified by the text of their first item.
    EXPECT_EQ (findChild<juce::ComboBox> (s, "Day")->getBounds(), l.zoomCombo);
    EXPECT_EQ (findChild<juce::ComboBox> (s, "Project Report (PDF)")->getBounds(), l.exportFormatCombo);
    EXPECT_EQ (findChild<juce::ComboBox> (s, "23.976")->getBounds(), l.fps.field);
    EXPECT_EQ (findChild<juce::ComboBox> (s, "Standard")->getBounds(), l.difficulty.field);
    EXPECT_EQ (findChild<juce::ComboBox> (s, "In Progress")->getBounds(), l.status.field);
    EXPECT_EQ (findChild<juce::Label> (s, "AVG OUTPUT / DAY")->getBounds(), l.averagePerDay.caption);
    EXPECT_EQ (findChild<juce::Label> (s, "SCHEDULE END")->getBounds(), l.scheduleEnd.caption);

    // The identity display starts out as its caption and is empty while no cue is selected.
    const juce::Label* identity = nullptr;
    // The identity label shows empty text, so it is found by its layout bounds instead.
    for (auto* child : s.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getBounds() == l.identityLabel)
            identity = label;
    ASSERT_NE (identity, nullptr);
    EXPECT_EQ (identity->getText(), "");

    struct ButtonCase
    {
        const char* text;
        juce::Rectangle<int> bounds;
        bool accent;
    };
    // Accent buttons must use the deep blue colour, all others navy.
    const ButtonCase buttons[] = {
        { "New Project", l.newProjectButton, false },      { "Open", l.openButton, false },
        { "Save", l.saveButton, true },                     { "Save As", l.saveAsButton, false },
        { "Cue Order", l.cueOrderButton, true },            { "Schedule", l.scheduleOrderButton, false },
        { "+ New Shell Cue", l.newShellCueButton, true },   { "Working Days v", l.workingDaysButton, false },
        { "Assign Schedule", l.assignScheduleButton, true }, { "Remove Schedule", l.removeScheduleButton, false },
        { "DRAG TO DAW", l.dragToDawButton, true },
    };
    for (const auto& b : buttons)
    {
        auto* button = findChild<juce::TextButton> (s, b.text);
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->getBounds(), b.bounds) << b.text;
        EXPECT_TRUE (button->isVisible()) << b.text;
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), b.accent ? theme::blueDeep : theme::navy) << b.text;
    }

    // The badge lies on the drag button, in front of it.
    auto* badge = findChild<ProjectInfoBadgeButton> (s, juce::String::charToString ((juce::juce_wchar) 0x2139));
    ASSERT_NE (badge, nullptr);
    EXPECT_EQ (badge->getBounds(), l.infoBadge);
    // A higher child index comes later in the z-order, so the badge is painted over the drag
    // button.
    EXPECT_GT (s.getIndexOfChildComponent (badge),
               s.getIndexOfChildComponent (findChild<juce::TextButton> (s, "DRAG TO DAW")));

    // Week is the first zoom; no export is chosen yet.
    EXPECT_EQ (findChild<juce::ComboBox> (s, "Day")->getSelectedId(), 2);
    auto* exports = findChild<juce::ComboBox> (s, "Project Report (PDF)");
    // Id 0 means no item is selected, which is why the placeholder text shows.
    EXPECT_EQ (exports->getSelectedId(), 0);
    EXPECT_EQ (exports->getTextWhenNothingSelected(), "Select Output");
    // Eleven frame-rate items, with ids running up to 11 for the last.
    EXPECT_EQ (findChild<juce::ComboBox> (s, "23.976")->getNumItems(), 11);
    EXPECT_EQ (findChild<juce::ComboBox> (s, "23.976")->getItemId (10), 11);

    // Children that never show take no room; the three hidden project fields
    // are kept but not shown.
    for (const char* hidden : { "CUE LIST", "CUE TIMELINE", "EXPORT FORMAT", "PROJECT TYPE", "DIRECTOR", "COMPOSER" })
    {
        auto* label = findChild<juce::Label> (s, hidden);
        ASSERT_NE (label, nullptr);
        EXPECT_TRUE (label->getBounds().isEmpty()) << hidden;
    }
    for (const char* invisible : { "CUE LIST", "PROJECT TYPE", "DIRECTOR", "COMPOSER" })
        EXPECT_FALSE (findChild<juce::Label> (s, invisible)->isVisible()) << invisible;

    // Every editor is visible exactly when it has non-empty bounds; 13 are shown, and 3 are
    // read-only while enabled.
    int shownEditors = 0, readOnlyEditors = 0;
    for (auto* child : s.getChildren())
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
        {
            shownEditors += editor->isVisible() ? 1 : 0;
            // A disabled editor (CUE DETAILS without a cue) also reads as read-only.
            readOnlyEditors += editor->isReadOnly() && editor->isEnabled() ? 1 : 0;
            EXPECT_TRUE (editor->isVisible() != editor->getBounds().isEmpty());
        }
    EXPECT_EQ (shownEditors, 13);
    EXPECT_EQ (readOnlyEditors, 3); // timecode in, timecode out, duration
}

TEST_F (ProjectModeComponentTest, ShownChildrenDoNotOverlapExceptWhereDesigned)
{
    // Pairs of visible children with an area that overlap, by name (the
    // badge is meant to lie on the drag button).
    auto overlaps = [this] (int width) {
        screen->setBounds (0, 0, width, 800);
        std::vector<juce::Component*> shown;
        for (auto* child : screen->getChildren())
            if (child->isVisible() && ! child->getBounds().isEmpty() && dynamic_cast<ProjectInfoBadgeButton*> (child) == nullptr)
                shown.push_back (child);

        // Names a child by its button or label text, with a fallback to the calendar or to its
        // bounds, so a failure shows which two children collide.
        auto name = [this] (juce::Component* c) -> juce::String {
            if (c == &screen->getCalendar())
                return "calendar";
            if (auto* b = dynamic_cast<juce::Button*> (c))
                return b->getButtonText();
            if (auto* label = dynamic_cast<juce::Label*> (c))
                return label->getText();
            return c->getBounds().toString();
        };

        juce::StringArray pairs;
        // Starting j at i + 1 checks each unordered pair once and never compares a child with
        // itself.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i]->getBounds().intersects (shown[j]->getBounds()))
                    pairs.add (name (shown[i]) + " / " + name (shown[j]) + " by "
                               + shown[i]->getBounds().getIntersection (shown[j]->getBounds()).toString());
        return pairs;
    };

    // Wide enough for "Working Days v" at full size; a header row where it
    // shrinks between "Remove Schedule" and FOCUS; the two-row header, whose
    // schedule fields end where the calendar starts.
    for (const auto width : { 1300, 1240, 1196, 1195, 1045 })
        EXPECT_EQ (overlaps (width), juce::StringArray()) << width;
}

TEST_F (ProjectModeComponentTest, GuideTargetsFrameTheSections)
{
    using R = juce::Rectangle<int>;

    // A screen that was never given bounds reports fallback targets, 16 by 16 at -8,-8, except the
    // second, which is 286 wide.
    ProjectModeComponent unplaced (model, services);
    const auto before = unplaced.getGuideTargetBounds();
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ (before[i], i == 1 ? R (-8, -8, 286, 16) : R (-8, -8, 16, 16)) << i;

    screen->setBounds (0, 0, 1240, 800);
    const auto t = screen->getGuideTargetBounds();
    EXPECT_EQ (t[0], R (2, 543, 225, 193));   // PROJECT INFO, caption to FPS and REELS
    EXPECT_EQ (t[1], R (0, 39, 286, 508));    // the timeline's cue labels
    EXPECT_EQ (t[2], R (28, 0, 230, 53));     // VIEW
    EXPECT_EQ (t[3], R (265, 10, 102, 42));   // + New Shell Cue
    EXPECT_EQ (t[4], R (228, 543, 373, 112)); // CUE DETAILS, caption to REEL
    EXPECT_EQ (t[7], R (443, 753, 158, 46));  // DRAG TO DAW
    EXPECT_EQ (t[9], R (494, 2, 282, 53));    // schedule start and end
    EXPECT_EQ (t[10], R (1030, 10, 128, 44)); // Working Days v
    EXPECT_EQ (t[11], R (1148, -1, 92, 53));  // FOCUS
    EXPECT_EQ (t[12], R (602, 543, 398, 169)); // summary down to the cue counts
    EXPECT_EQ (t[13], R (895, 654, 105, 58)); // AVG OUTPUT / DAY
    EXPECT_EQ (t[14], R (1001, 543, 237, 63)); // EXPORT
    EXPECT_EQ (t[16], R (1115, 666, 123, 54)); // DEADLINE

    // The main component hands them to the guide overlay as ids 17 to 33, in
    // the overlay's coordinates (its top lies 100 px down the window).
    MainComponent main (services);
    const auto& project = main.getProjectScreen();
    const auto expected = main.getProjectScreen().getGuideTargetBounds();
    const auto& handed = main.getGuideOverlay().getProjectTargets();
    ASSERT_EQ (handed.size(), 17u);
    for (size_t i = 0; i < handed.size(); ++i)
    {
        EXPECT_EQ (handed[i].id, (int) i + 17);
        EXPECT_EQ (handed[i].bounds, expected[i].translated (project.getX(), project.getY() - 100)) << i;
    }
    // A width above 16 proves the targets were taken after layout and not from the unplaced
    // fallback.
    EXPECT_GT (expected[0].getWidth(), 16) << "laid out before the targets were taken";
}

TEST_F (ProjectModeComponentTest, SelectingAListRowSelectsThatCueOnTheTimeline)
{
    ASSERT_GE (model.data.cues.size(), 2u);
    EXPECT_EQ (screen->getNumRows(), (int) model.data.cues.size());

    // Selecting list row 1 selects cue index 1 and passes that cue's id text to the calendar.
    screen->selectedRowsChanged (1);
    EXPECT_EQ (screen->getSelectedCueIndex(), 1);
    EXPECT_EQ (screen->getCalendar().getSelectedCueId(), model.data.cues[1].id.text());

    // Indices outside the list are stored unchanged but clear the calendar's selection.
    for (const int outside : { -1, (int) model.data.cues.size() })
    {
        screen->selectedRowsChanged (outside);
        EXPECT_EQ (screen->getSelectedCueIndex(), outside);
        EXPECT_EQ (screen->getCalendar().getSelectedCueId(), "");
    }
}

// The text is the message, a blank line and the first detail. A detail equal to the message is
// dropped, an empty message is replaced by a generic sentence, and with no details the message
// stands alone.
TEST (ProjectOperationError, MessageAndFirstDetailUnlessRepeated)
{
    struct Case
    {
        OperationResult result;
        juce::String text;
    };
    Case cases[] = {
        { OperationResult (ResultCode::invalidData, "Project data is not valid for saving.", { "Cue 3 has no name.", "second" }),
          "Project data is not valid for saving.\n\nCue 3 has no name." },
        { OperationResult (ResultCode::writeFailed, "Could not write.", { "Could not write." }), "Could not write." },
        { OperationResult (ResultCode::writeFailed, "", { "/tmp/x.vellumar" }),
          "The project operation could not be completed.\n\n/tmp/x.vellumar" },
        { OperationResult (ResultCode::writeFailed, "", {}), "The project operation could not be completed." },
        { OperationResult (ResultCode::writeFailed, "Only.", {}), "Only." },
    };
    for (const auto& c : cases)
        EXPECT_EQ (describeOperationError (c.result), c.text) << c.text;
}

TEST (ProjectSaveAsFile, ProposalAndExtension)
{
    const juce::File docs ("/home/user/Documents");
    struct Case
    {
        const char* projectName;
        const char* proposed;
    };
    // Blank names, names made only of dots or starting with a dot, and path-like names fall back
    // to the default file name. Names are trimmed, path and control characters are removed, and
    // the last dot suffix is replaced by the lowercase project extension.
    const Case cases[] = {
        { "", "timeline_project.vellumar" },        { "   ", "timeline_project.vellumar" },
        { "  Night Shift ", "Night Shift.vellumar" }, { "Score 2.1", "Score 2.vellumar" },
        { "Score.VELLUMAR", "Score.vellumar" },      { "..", "timeline_project.vellumar" },
        { ".", "timeline_project.vellumar" },        { ".hidden", "timeline_project.vellumar" },
        { "../../etc/passwd", "timeline_project.vellumar" }, { "a/b\\c: d?", "abc d.vellumar" },
        { "Smith, Jones #2; take @3", "Smith, Jones #2; take @3.vellumar" },
        { "tab\there", "tabhere.vellumar" },
    };
    for (const auto& c : cases)
    {
        const auto proposal = defaultSaveAsFile (c.projectName, docs);
        EXPECT_EQ (proposal.getFullPathName(), docs.getChildFile (c.proposed).getFullPathName()) << c.projectName;
        // Every proposal stays directly in the given folder, whatever the project name contains.
        EXPECT_EQ (proposal.getParentDirectory(), docs) << c.projectName;
    }

    // A different extension is replaced, a missing one is added, and an existing project extension
    // is kept in any case.
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("Cue Ideas.txt")), docs.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("Cue Ideas")), docs.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("SCORE.VELLUMAR")), docs.getChildFile ("SCORE.VELLUMAR"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("a.vellumar")), docs.getChildFile ("a.vellumar"));
}
} // namespace
} // namespace vellumar
