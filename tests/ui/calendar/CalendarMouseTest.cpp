#include "ui/calendar/CalendarScheduleComponent.h"

#include "ui/calculator/MainComponent.h"
#include "support/FakeUiServices.h"
#include "support/ModalWindows.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

inline void PrintTo (const ScheduleAssignment& block, std::ostream* os)
{
    *os << block.cueId.text() << " " << formatIsoDate (block.startDate) << ".." << formatIsoDate (block.endDate);
}

namespace
{
using Kind = test::FakeUiServices::Kind;
using Blocks = std::vector<ScheduleAssignment>;

CalendarDate feb (int day)
{
    return { 2025, 2, day };
}

ScheduleAssignment block (const char* cueId, int startDay, int endDay)
{
    return { CueId (cueId), feb (startDay), feb (endDay) };
}

Cue makeCue (const char* id, const char* number, const char* name)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = name;
    return cue;
}

// Four weeks from Monday 3 February 2025 (day 0), Friday 14 off (day 11).
// Rows: Alpha (blocks on days 2-3 and 7-8), Bravo (days 2-4), Charlie (none).
// At 48 px a day, day d spans x = 48 d to 48 d + 48; a block's card is 3 px
// inside its days, 30 px high from 4 px below its row's top (row r at
// y = 42 + 38 r).
ProjectData makeProject()
{
    ProjectData project;
    project.scheduleCalendar.setStartDate (feb (3));
    project.scheduleCalendar.setDeadline ({ 2025, 3, 2 });
    project.scheduleCalendar.setNonWorkingDays ({ feb (14) });
    project.cues = { makeCue ("a", "1", "Alpha"), makeCue ("b", "2", "Bravo"), makeCue ("c", "3", "Charlie") };
    project.scheduleAssignments = { block ("a", 5, 6), block ("b", 5, 7), block ("a", 10, 11) };
    return project;
}

// A height inside row r's blocks, and the middle of day d.
constexpr int rowY (int row)
{
    return 42 + 38 * row + 15;
}

constexpr int dayX (int day)
{
    return 48 * day + 24;
}

juce::MouseEvent mouseAt (juce::Component& target, juce::Point<int> position, juce::ModifierKeys mods)
{
    const auto pos = position.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, mods,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                             pos, now, 1, false);
}

const juce::ModifierKeys leftButton (juce::ModifierKeys::leftButtonModifier);
const juce::ModifierKeys rightButton (juce::ModifierKeys::rightButtonModifier);
const juce::ModifierKeys shiftClick (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);

// The mouse on a calendar's canvases, in canvas coordinates.
void press (CalendarScheduleComponent& calendar, int x, int y, juce::ModifierKeys mods = leftButton)
{
    auto& canvas = calendar.getTimelineCanvas();
    canvas.mouseDown (mouseAt (canvas, { x, y }, mods));
}

void dragTo (CalendarScheduleComponent& calendar, int x, int y)
{
    auto& canvas = calendar.getTimelineCanvas();
    canvas.mouseDrag (mouseAt (canvas, { x, y }, leftButton));
}

void release (CalendarScheduleComponent& calendar, int x, int y)
{
    auto& canvas = calendar.getTimelineCanvas();
    canvas.mouseUp (mouseAt (canvas, { x, y }, {}));
}

// Press, the steps along x on the same height, release at the last.
void drag (CalendarScheduleComponent& calendar, int fromX, int y, std::initializer_list<int> steps)
{
    press (calendar, fromX, y);
    for (const auto x : steps)
        dragTo (calendar, x, y);
    release (calendar, steps.size() > 0 ? *(steps.end() - 1) : fromX, y);
}

class CalendarMouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.resetToNewProject (makeProject());
        calendar.emplace (model, services);
        calendar->setSize (1700, 400); // wider than the 28 x 48 = 1344 px of days
        calendar->onSelectionChanged = [this] (const CueId& id, int index) { selections.push_back ({ id.text(), index }); };
        calendar->onScheduleChanged = [this] { ++scheduleChanges; };
    }

    void press (int x, int y, juce::ModifierKeys mods = leftButton) { vellumar::press (*calendar, x, y, mods); }
    void dragTo (int x, int y) { vellumar::dragTo (*calendar, x, y); }
    void release (int x, int y) { vellumar::release (*calendar, x, y); }
    void drag (int fromX, int y, std::initializer_list<int> steps) { vellumar::drag (*calendar, fromX, y, steps); }

    void hover (int x, int y)
    {
        auto& canvas = calendar->getTimelineCanvas();
        canvas.mouseMove (mouseAt (canvas, { x, y }, {}));
    }

    void pressLabel (int y, juce::ModifierKeys mods = leftButton)
    {
        auto& labels = calendar->getLabelCanvas();
        labels.mouseDown (mouseAt (labels, { 40, y }, mods));
    }

    const Blocks& schedule() const { return model.data.scheduleAssignments; }
    juce::StringArray undoSteps() const { return model.undoManager.getUndoDescriptions(); }

    std::pair<std::string, int> lastSelection() const
    {
        return selections.empty() ? std::pair<std::string, int>() : selections.back();
    }

    // The question last asked, answered with the button of that caption.
    void answer (const juce::String& caption)
    {
        const auto* question = services.last (Kind::question);
        ASSERT_NE (question, nullptr);
        const auto* button = question->findButton (caption);
        ASSERT_NE (button, nullptr) << caption;
        services.answerQuestion (button->result);
    }

    ProjectModel model;
    test::FakeUiServices services;
    std::optional<CalendarScheduleComponent> calendar;
    std::vector<std::pair<std::string, int>> selections;
    int scheduleChanges = 0;
};

TEST_F (CalendarMouseTest, BlocksSelectEmptySpaceClearsAndTheLabelColumnSelectsCues)
{
    calendar->selectDay (20, false);

    // Alpha's second block: the cue with block index 1; the days stay.
    press (dayX (7), rowY (0));
    release (dayX (7), rowY (0));
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("a"), 1));
    EXPECT_EQ (calendar->getSelectedCueId(), "a");
    EXPECT_EQ (calendar->getSelectedDates().size(), 1u);

    // A right-click on a block selects it and arms no drag.
    press (dayX (3), rowY (1), rightButton);
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("b"), 0));
    EXPECT_FALSE (calendar->isBlockGestureActive());

    // Empty space, with either button, clears the cue and the days.
    for (const auto mods : { leftButton, rightButton })
    {
        calendar->selectCue ("a");
        calendar->selectDay (20, false);
        press (dayX (12), rowY (1), mods);
        EXPECT_EQ (lastSelection(), std::make_pair (std::string(), 0));
        EXPECT_EQ (calendar->getSelectedCueId(), "");
        EXPECT_TRUE (calendar->getSelectedDates().empty());
    }

    // The label column: its header band and the space below the last row do
    // nothing; a row, with either button, selects its cue with block 0 and
    // leaves the selected block index alone.
    press (dayX (7), rowY (0));
    release (dayX (7), rowY (0));
    const auto reported = selections.size();
    pressLabel (0);
    pressLabel (41);
    pressLabel (42 + 38 * 3 + 2);
    EXPECT_EQ (selections.size(), reported);

    pressLabel (42 + 38 + 37, rightButton);
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("b"), 0));
    EXPECT_EQ (calendar->getSelectedCueId(), "b");
    EXPECT_EQ (calendar->getSelectedBlockIndex(), 1);
    pressLabel (42);
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("a"), 0));

    // The cue menu opened for the right-clicked block and label, not for
    // empty space.
    EXPECT_EQ (services.count (Kind::popupMenu), 2);
    EXPECT_TRUE (undoSteps().isEmpty());
}

TEST_F (CalendarMouseTest, HeaderClicksSelectDaysAtTheViewTop)
{
    const auto& days = calendar->getDays();
    auto selected = [this] { return calendar->getSelectedDates(); };

    press (dayX (4), 20, shiftClick); // Shift without an anchor: one day
    EXPECT_EQ (selected(), (std::vector { days[4] }));
    press (dayX (6), 5);
    press (dayX (2), 41, shiftClick);
    EXPECT_EQ (selected(), (std::vector { days[2], days[3], days[4], days[5], days[6] }));
    press (dayX (8), 30, shiftClick);
    EXPECT_EQ (selected(), (std::vector { days[6], days[7], days[8] }));
    EXPECT_TRUE (selections.empty()) << "no cue selection from the header";

    // Right of the last day nothing changes.
    ASSERT_GT (calendar->getTimelineCanvas().getWidth(), 28 * 48 + 10);
    press (28 * 48 + 10, 20);
    EXPECT_EQ (selected().size(), 3u);

    // Scrolled down, the header lies over Alpha's row: a press there picks a
    // day, not the block under the header.
    calendar->setSize (1700, 160);
    calendar->getTimelineViewport().setViewPosition (0, 28);
    ASSERT_EQ (calendar->getTimelineViewport().getViewPositionY(), 28);
    press (dayX (2), 60);
    EXPECT_EQ (selected(), (std::vector { days[2] }));
    EXPECT_TRUE (selections.empty());
    EXPECT_FALSE (calendar->isBlockGestureActive());
}

TEST_F (CalendarMouseTest, HoverCursorOnlyOverTheSelectedBlock)
{
    auto cursorAt = [this] (int x, int y) {
        hover (x, y);
        return calendar->getTimelineCanvas().getMouseCursor();
    };
    const juce::MouseCursor resize (juce::MouseCursor::LeftRightResizeCursor);
    const juce::MouseCursor hand (juce::MouseCursor::DraggingHandCursor);

    EXPECT_EQ (cursorAt (48 * 2 + 4, rowY (0)), juce::MouseCursor()) << "nothing selected";

    calendar->selectCue ("a"); // its first block
    EXPECT_EQ (cursorAt (48 * 2 + 4, rowY (0)), resize);
    EXPECT_EQ (cursorAt (dayX (3), rowY (0)), hand);
    EXPECT_EQ (cursorAt (48 * 4 - 4, rowY (0)), resize);
    EXPECT_EQ (cursorAt (dayX (7), rowY (0)), juce::MouseCursor()) << "Alpha's other block";
    EXPECT_EQ (cursorAt (dayX (3), rowY (1)), juce::MouseCursor()) << "another cue's block";
    EXPECT_EQ (cursorAt (dayX (12), rowY (0)), juce::MouseCursor());
}

TEST_F (CalendarMouseTest, DragAwayAndBackRecordsNothingAndLeavesTheProjectUnmodified)
{
    ASSERT_FALSE (model.isModified());
    const auto before = schedule();

    press (dayX (3), rowY (0));
    EXPECT_EQ (calendar->getDragMode(), BlockDragMode::move);
    dragTo (dayX (5), rowY (0));
    EXPECT_EQ (schedule()[0], block ("a", 7, 8)) << "the preview is in the project";
    EXPECT_TRUE (model.isModified());
    dragTo (dayX (3), rowY (0));
    release (dayX (3), rowY (0));

    EXPECT_EQ (schedule(), before);
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (model.isModified()) << "an unchanged project must not ask to be saved";
    EXPECT_FALSE (calendar->isBlockGestureActive());
    EXPECT_EQ (scheduleChanges, 0);

    // Later drag and release events of a press that armed nothing do nothing.
    press (dayX (12), rowY (0));
    dragTo (dayX (20), rowY (0));
    release (dayX (20), rowY (0));
    EXPECT_EQ (schedule(), before);
    EXPECT_FALSE (model.isModified());
}

TEST_F (CalendarMouseTest, MoveFollowsThePointerAndCommitsOneUndoStep)
{
    model.modified = true; // unsaved edits from before stay unsaved
    const auto before = schedule();

    // Alpha's second block (days 7-8), pressed on day 8 and pulled three
    // days right: 13-14 February covers Friday 14, as does 14-15; one day
    // back fits. The pointer's height does not matter.
    press (dayX (8), rowY (0));
    dragTo (dayX (11), 390);
    EXPECT_EQ (schedule()[2], block ("a", 12, 13));
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("a"), 1));

    // Beyond the last day the pointer counts as on it: the block ends on the deadline.
    dragTo (5000, rowY (0));
    EXPECT_EQ (schedule()[2], (ScheduleAssignment { CueId ("a"), { 2025, 3, 1 }, { 2025, 3, 2 } }));

    // Left of the first block: the preview passes over Alpha's other block
    // freely; the release checks.
    dragTo (dayX (1), rowY (0));
    EXPECT_EQ (schedule()[2], block ("a", 3, 4));
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("a"), 0)) << "now the first of the cue's blocks";

    dragTo (dayX (16), rowY (0));
    release (dayX (16), rowY (0));
    // The cue's blocks are written anew, after the other cues' blocks.
    EXPECT_EQ (schedule(), (Blocks { block ("b", 5, 7), block ("a", 5, 6), block ("a", 18, 19) }));
    EXPECT_EQ (undoSteps(), juce::StringArray ("Move Schedule Block"));
    EXPECT_EQ (scheduleChanges, 1);
    EXPECT_EQ (services.count (Kind::question), 0);
    EXPECT_TRUE (model.isModified());

    // One undo gives back the project as it was at the press.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (schedule(), before);
    EXPECT_FALSE (model.undoManager.canUndo());
}

TEST_F (CalendarMouseTest, ResizeEitherEdgeStopsAtOneDayAndCommits)
{
    // Bravo (days 2-4): the right edge two days on, then a single step far
    // past the left edge ends at a one-day block on the first day.
    press (48 * 5 - 4, rowY (1));
    ASSERT_EQ (calendar->getDragMode(), BlockDragMode::resizeEnd);
    dragTo (48 * 7 - 4, rowY (1));
    EXPECT_EQ (schedule()[1], block ("b", 5, 9));
    dragTo (0, rowY (1));
    EXPECT_EQ (schedule()[1], block ("b", 5, 5));
    release (0, rowY (1));
    EXPECT_EQ (undoSteps(), juce::StringArray ("Resize Schedule Block"));

    // Alpha's first block (days 2-3): the left edge past the right one in one step.
    press (48 * 2 + 4, rowY (0));
    ASSERT_EQ (calendar->getDragMode(), BlockDragMode::resizeStart);
    dragTo (dayX (10), rowY (0));
    EXPECT_EQ (schedule()[0], block ("a", 6, 6));

    // A resize onto the day off is not taken: the block keeps the last one.
    dragTo (dayX (1), rowY (0));
    EXPECT_EQ (schedule()[0], block ("a", 4, 6));
    release (dayX (1), rowY (0));
    EXPECT_EQ (undoSteps().size(), 2);

    press (48 * 9 - 4, rowY (0)); // Alpha's second block, right edge
    dragTo (dayX (12), rowY (0));   // 10-15 covers Friday 14
    EXPECT_EQ (schedule()[2], block ("a", 10, 11));
    dragTo (dayX (10), rowY (0));
    EXPECT_EQ (schedule()[2], block ("a", 10, 13));
}

TEST_F (CalendarMouseTest, MoveOntoAnotherBlockAsksToReplaceIt)
{
    const auto before = schedule();

    // Alpha's first block (5-6) moved four days right, onto its second (10-11).
    drag (dayX (3), rowY (0), { dayX (7) });

    const auto* question = services.last (Kind::question);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->title, "Replace existing scheduled cue?");
    EXPECT_EQ (question->text, "The selected schedule block overlaps another scheduled block.");
    EXPECT_EQ (question->buttonTexts(), juce::StringArray ("Yes", "Cancel"));
    EXPECT_EQ (question->icon, juce::MessageBoxIconType::QuestionIcon);
    EXPECT_EQ (question->owner, &*calendar);

    // Asked with the block back in place and the project as it was.
    EXPECT_EQ (schedule(), before);
    EXPECT_FALSE (model.isModified());
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (calendar->isBlockGestureActive());

    answer ("Cancel");
    EXPECT_EQ (schedule(), before);
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (model.isModified());
    EXPECT_EQ (scheduleChanges, 0);

    // Again, and Yes: the block moves and the one it covered goes, in one step.
    drag (dayX (3), rowY (0), { dayX (7) });
    answer ("Yes");
    EXPECT_EQ (schedule(), (Blocks { block ("a", 9, 10), block ("b", 5, 7) }));
    EXPECT_EQ (undoSteps(), juce::StringArray ("Move Schedule Block"));
    EXPECT_EQ (scheduleChanges, 1);
    EXPECT_EQ (calendar->getVisibleBlocks (CueId ("a")).size(), 1u);

    ASSERT_TRUE (model.undo());
    EXPECT_EQ (schedule(), before);
    calendar->refreshCalendar();

    // Touching only (ending the day before the other starts) needs no question.
    drag (dayX (3), rowY (0), { dayX (6) });
    EXPECT_EQ (calendar->getCueAssignments (CueId ("a")), (Blocks { block ("a", 8, 9), block ("a", 10, 11) }));
    EXPECT_EQ (services.count (Kind::question), 2);

    // Blocks of other cues may share days.
    drag (dayX (3), rowY (1), { dayX (7) });
    EXPECT_EQ (calendar->getCueAssignments (CueId ("b")), (Blocks { block ("b", 9, 11) }));
    EXPECT_EQ (services.count (Kind::question), 2);
}

TEST_F (CalendarMouseTest, ResizeTouchingAnotherBlockAsksToMerge)
{
    const auto before = schedule();

    // Alpha's second block (10-11), its left edge pulled three days back to
    // the 7th: it now touches the first block (5-6).
    drag (48 * 7 + 4, rowY (0), { dayX (4) });

    const auto* question = services.last (Kind::question);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->title, "Merge schedule blocks?");
    EXPECT_EQ (question->text, "The resized schedule block touches or overlaps another schedule block.");
    EXPECT_EQ (question->buttonTexts(), juce::StringArray ("Yes", "Cancel"));
    EXPECT_EQ (schedule(), before);
    EXPECT_EQ (calendar->getSelectedBlockIndex(), 1);

    answer ("Cancel");
    EXPECT_EQ (schedule(), before);
    EXPECT_FALSE (model.isModified());

    drag (48 * 7 + 4, rowY (0), { dayX (4) });
    answer ("Yes");
    EXPECT_EQ (schedule(), (Blocks { block ("b", 5, 7), block ("a", 5, 11) }));
    EXPECT_EQ (undoSteps(), juce::StringArray ("Merge Schedule Blocks"));
    EXPECT_EQ (calendar->getSelectedBlockIndex(), 0) << "the merged block is selected";
    EXPECT_EQ (lastSelection(), std::make_pair (std::string ("a"), 0));
    EXPECT_EQ (scheduleChanges, 1);

    ASSERT_TRUE (model.undo());
    EXPECT_EQ (schedule(), before);
}

TEST_F (CalendarMouseTest, MergeOverAnUnavailableDateIsRefused)
{
    // Alpha also has a block over Friday 14, which the calendar hides.
    model.data.scheduleAssignments.push_back (block ("a", 13, 15));
    calendar->refreshCalendar();
    const auto before = schedule();

    // The second block's right edge to the 12th touches it; merged, it would
    // take in the 14th.
    drag (48 * 9 - 4, rowY (0), { dayX (9) });
    answer ("Yes");

    const auto* alert = services.last (Kind::messageBox);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->title, "Merge schedule blocks");
    EXPECT_EQ (alert->text, "The merged schedule block would include unavailable dates.");
    EXPECT_EQ (alert->icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (schedule(), before);
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (model.isModified());
}

TEST_F (CalendarMouseTest, CueWithAHiddenBlockCannotBeRescheduled)
{
    model.data.scheduleAssignments.push_back (block ("a", 13, 15)); // over the day off, not drawn
    calendar->refreshCalendar();
    const auto before = schedule();

    drag (dayX (3), rowY (0), { dayX (4) });

    auto* alert = services.last (Kind::messageBox);
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->title, "Schedule Block");
    EXPECT_EQ (alert->text, "Schedule operation failed.");
    EXPECT_EQ (alert->icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (schedule(), before) << "the block is back";
    EXPECT_EQ (calendar->getVisibleBlocks (CueId ("a"))[0]->startDate, feb (5));
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (model.isModified());
    EXPECT_EQ (scheduleChanges, 1) << "the screen still hears of it";

    // Another cue moves freely; but while any block is hidden so, replacing
    // blocks is refused for every cue.
    drag (dayX (3), rowY (1), { dayX (2) });
    EXPECT_EQ (calendar->getCueAssignments (CueId ("b")), (Blocks { block ("b", 4, 6) }));
    EXPECT_EQ (undoSteps(), juce::StringArray ("Move Schedule Block"));

    ASSERT_TRUE (model.appendScheduleBlock (CueId ("b"), { block ("b", 4, 6), block ("b", 10, 11) }, {}).isOk());
    calendar->refreshCalendar();
    const auto withTwo = schedule();
    drag (dayX (3), rowY (1), { dayX (8) }); // 4-6 onto 9-11
    answer ("Yes");

    alert = services.last (Kind::messageBox);
    EXPECT_EQ (alert->title, "Replace existing scheduled cue");
    EXPECT_EQ (alert->text, "Schedule operation failed.");
    EXPECT_EQ (schedule(), withTwo);
    EXPECT_EQ (undoSteps().size(), 2);
}

TEST_F (CalendarMouseTest, ProjectChangedUnderTheDragEndsTheGesture)
{
    press (dayX (7), rowY (0)); // Alpha's second block, entry 2
    dragTo (dayX (9), rowY (0));
    ASSERT_EQ (schedule()[2], block ("a", 12, 13));

    // Something else rewrites the list mid-drag: entry 2 is now Bravo's.
    model.data.scheduleAssignments = { block ("a", 5, 6), block ("a", 12, 13), block ("b", 5, 7) };
    dragTo (dayX (10), rowY (0));

    EXPECT_EQ (schedule(), (Blocks { block ("a", 5, 6), block ("a", 12, 13), block ("b", 5, 7) }));
    EXPECT_FALSE (calendar->isBlockGestureActive());
    release (dayX (10), rowY (0));
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_EQ (calendar->getDrawnBlocks(), schedule()) << "rebuilt from the project as it is";
}

// The main component's undo, redo and save keys during a drag.
class CalendarGestureKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        main = std::make_unique<MainComponent> (services);
        auto& model = main->getProjectModel();
        model.resetToNewProject (makeProject());
        ASSERT_TRUE (model.updateCue (makeCue ("c", "3", "Charlie, edited")).isOk());
        main->setAppMode (AppMode::project);
        main->getProjectScreen().refreshFromModel();
    }

    void TearDown() override
    {
        while (test::dismissModal())
        {
        }
        main.reset();
    }

    bool key (int code, juce::ModifierKeys mods)
    {
        return main->keyPressed (juce::KeyPress (code, mods, 0));
    }

    test::FakeUiServices services;
    std::unique_ptr<MainComponent> main;
};

TEST_F (CalendarGestureKeysTest, UndoRedoAndSaveWaitForTheRelease)
{
    auto& model = main->getProjectModel();
    auto& calendar = main->getProjectScreen().getCalendar();
    const juce::ModifierKeys command (juce::ModifierKeys::commandModifier);
    const auto commandShift = command.withFlags (juce::ModifierKeys::shiftModifier);

    const auto bounds = calendar.getBlockBounds (model.data.cues[0], model.data.scheduleAssignments[2]);
    ASSERT_FALSE (bounds.isEmpty());
    const auto y = (int) bounds.getCentreY();
    const auto x = (int) bounds.getCentreX();

    press (calendar, x, y);
    dragTo (calendar, x + 96, y);
    ASSERT_EQ (model.data.scheduleAssignments[2], block ("a", 12, 13));
    ASSERT_TRUE (main->getProjectScreen().isCalendarGestureActive());

    // Swallowed: nothing undone (the edit of Charlie stays), no save asked for.
    EXPECT_TRUE (key ('z', command));
    EXPECT_TRUE (key ('z', commandShift));
    EXPECT_TRUE (key ('s', command));
    EXPECT_EQ (model.data.cues[2].cueName, "Charlie, edited");
    EXPECT_EQ (model.data.scheduleAssignments[2], block ("a", 12, 13));
    EXPECT_EQ (model.undoManager.getUndoDescriptions(), juce::StringArray ("Edit Cue"));
    EXPECT_EQ (services.count (Kind::fileChooser), 0);

    // The drag goes on where it was and commits as usual.
    dragTo (calendar, x + 48, y);
    release (calendar, x + 48, y);
    EXPECT_FALSE (main->getProjectScreen().isCalendarGestureActive());
    EXPECT_EQ (model.data.scheduleAssignments[2], block ("a", 11, 12));

    // Now the keys work: the move is undone, then the edit.
    EXPECT_TRUE (key ('z', command));
    EXPECT_EQ (model.data.scheduleAssignments[2], block ("a", 10, 11));
    EXPECT_TRUE (key ('z', command));
    EXPECT_EQ (model.data.cues[2].cueName, "Charlie");
}
} // namespace
} // namespace vellumar
