#pragma once

#include "project/ProjectModel.h"
#include "ui/UiServices.h"
#include "ui/calendar/CalendarGeometry.h"
#include "ui/calendar/CalendarRowOrder.h"
#include "ui/calendar/ScheduleZoom.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vellumar
{
// The Project screen's cue timeline: one column per day of the project's
// schedule range, one row per cue, and on each row the cue's schedule
// blocks. A label column on the left and the day grid on the right sit in two
// viewports that scroll together vertically.
//
// It works on the open project, which it never owns, and reads it afresh on
// every refreshCalendar: the project screen calls that after each change, and
// the calendar after its own edits. Blocks that it cannot draw (bad dates,
// outside the range, on a non-working day, without a cue) are left out and
// counted in the header's warning.
class CalendarScheduleComponent : public juce::Component
{
public:
    // The day grid with the blocks. Its day header is drawn at the top of
    // the view, so it stays in sight while the rows scroll under it.
    class TimelineCanvas : public juce::Component
    {
    public:
        explicit TimelineCanvas (CalendarScheduleComponent& ownerToUse) : owner (&ownerToUse) {}
        ~TimelineCanvas() override = default;

        void mouseMove (const juce::MouseEvent& event) override;
        void mouseDown (const juce::MouseEvent& event) override;
        void mouseDrag (const juce::MouseEvent& event) override;
        void mouseUp (const juce::MouseEvent& event) override;
        void paint (juce::Graphics& g) override;

    private:
        CalendarScheduleComponent* owner;
    };

    // The cue label column, with its "CUES" header scrolling with the rows.
    class CueLabelCanvas : public juce::Component
    {
    public:
        explicit CueLabelCanvas (CalendarScheduleComponent& ownerToUse) : owner (&ownerToUse) {}
        ~CueLabelCanvas() override = default;

        void mouseDown (const juce::MouseEvent& event) override;
        void paint (juce::Graphics& g) override;

    private:
        CalendarScheduleComponent* owner;
    };

    // Either of the two viewports; a vertical scroll of one moves the other.
    class ScheduleViewport : public juce::Viewport
    {
    public:
        ScheduleViewport (CalendarScheduleComponent& ownerToUse, bool isTimelineViewport);
        ~ScheduleViewport() override;

        void visibleAreaChanged (const juce::Rectangle<int>& newVisibleArea) override;

    private:
        CalendarScheduleComponent* owner;
        bool isTimeline;
        int lastViewY = 0;
    };

    CalendarScheduleComponent (ProjectModel& modelToUse, UiServices& servicesToUse);
    ~CalendarScheduleComponent() override;

    void resized() override;

    //==============================================================================
    // Called synchronously on the message thread; empty ones are skipped.

    // (cue id, block index) when a cue or block is selected; an empty id and 0
    // when the selection is cleared.
    std::function<void (const CueId&, int)> onSelectionChanged;
    std::function<void (const CueId&)> onOpenInCalculator;
    // The new range text, every time it is worked out.
    std::function<void (const juce::String&)> onVisibleRangeChanged;
    // After a schedule or cue edit made from the calendar.
    std::function<void()> onScheduleChanged;

    //==============================================================================
    // For the project screen

    // Rebuilds days, blocks and rows from the model, sizes the canvases and
    // updates both header texts.
    void refreshCalendar();

    // Keeps the first visible day first. The same zoom again does nothing.
    void setZoom (ScheduleZoom newZoom);
    ScheduleZoom getZoom() const noexcept { return zoom; }
    float getPixelsPerDay() const noexcept { return pixelsPerDay (zoom); }

    // Switch the row order and refresh; nothing when it is already in use.
    void useCueOrder();
    void useScheduleOrder();
    CalendarRowOrder getRowOrder() const noexcept { return rowOrder; }

    void rebuildRowOrder();

    // Sizes both canvases from the days, the rows and the timeline viewport,
    // and puts both viewports at the same allowed vertical position.
    void updateContentSize();

    void clearDaySelection();

    // Stores and repaints; the same id again does nothing.
    void setSelectedCueId (const std::string& cueId);

    // Scrolls the rows just enough to show the selected cue's row whole,
    // when the selection or its row has changed since the last time: a row
    // that shows whole already, or one the user has clicked, stays where it
    // is, and a view the user has scrolled away from an unchanged selection
    // is left alone.
    void revealSelectedCue();
    const std::string& getSelectedCueId() const noexcept { return selectedCueId; }
    int getSelectedBlockIndex() const noexcept { return selectedBlockIndex; }

    // Hides the header row for good; the project screen shows its own.
    void hideHeader();
    bool isHeaderVisible() const noexcept { return headerVisible; }

    // The days inside the selected range, non-working days included.
    std::vector<CalendarDate> getSelectedDates() const;
    bool isDaySelected (const CalendarDate& date) const;

    // Selects the day at the index; with extend and an anchor, the range from
    // the anchor to it. An index outside the days does nothing.
    void selectDay (int dayIndex, bool extend);
    const CalendarDate& getDayAnchor() const noexcept { return dayAnchor; }

    //==============================================================================
    // For the canvases, the mouse handlers and the cue menu

    void rebuildFromModel();
    void updateVisibleRangeText();

    // y limited to 0 .. the smaller of the two viewports' scroll limits.
    int clampScrollY (int y) const;

    // The first cue with exactly this id, else null.
    const Cue* findCue (const CueId& cueId) const;
    const Cue* getCueForRow (int row) const;
    int getRowForCue (const Cue& cue) const;

    // Copies of the cue's blocks with valid dates in order, drawn or not,
    // sorted by start then end. Empty for an empty id.
    std::vector<ScheduleAssignment> getCueAssignments (const CueId& cueId) const;

    // The cue's drawn blocks sorted by start then end; a block's index in
    // this list is its block index everywhere in the calendar.
    std::vector<const ScheduleAssignment*> getVisibleBlocks (const CueId& cueId) const;

    // In canvas coordinates; empty when the block cannot be placed.
    juce::Rectangle<float> getBlockBounds (const Cue& cue, const ScheduleAssignment& block) const;

    // The first of the cue's drawn blocks under the point, else -1.
    int getBlockIndexAt (const Cue& cue, juce::Point<int> point) const;
    BlockDragMode getBlockDragMode (const Cue& cue, int blockIndex, juce::Point<int> point) const;

    // A block was pressed and its gesture has not ended: the project may hold
    // a preview that no undo step records, so nothing else may change or save
    // the project until the release.
    bool isBlockGestureActive() const noexcept { return dragMode != BlockDragMode::none; }
    BlockDragMode getDragMode() const noexcept { return dragMode; }

    static void styleZoomButton (juce::TextButton& button, bool selected);

    //==============================================================================
    // The cue menu and its actions (CalendarCueMenu.cpp). Each looks the cue up
    // again by id and does nothing when it has gone; a refusal is shown in a
    // warning box titled after the action and changes nothing.

    // Shows the cue menu at the screen position, with the block items when
    // opened on the block at `blockIndex` of a cue that has drawn blocks.
    void showCueContextMenu (const Cue& cue, juce::Point<int> screenPosition, bool withBlockItems, int blockIndex);

    // The cue's timecodes, or its musical structure, to the clipboard.
    void copyCueTimecodes (const CueId& cueId);
    void copyMusicalStructureText (const CueId& cueId);

    // Checks the cue's structure, then asks where to write its tempo map.
    void exportCueTempoMap (const CueId& cueId);

    // Adds a copy named "<name> Copy" (or "Copy") with a new id and no blocks.
    void duplicateCue (const CueId& cueId);

    // Removes the cue with its blocks, without asking, and clears the selection.
    void deleteCue (const CueId& cueId);

    // The "Add Schedule Block" form, filled with the dates of the drawn block
    // at blockIndex (limited to the cue's drawn blocks), else empty.
    void showAddBlockDialog (const CueId& cueId, int blockIndex);

    // Adds the block as one undo step after checking its dates against the
    // project and the cue's drawn blocks; nothing is refreshed or shown here.
    OperationResult addScheduleBlock (const CueId& cueId, CalendarDate start, CalendarDate end);

    // Removes the cue's drawn block at blockIndex, without asking.
    void deleteBlock (const CueId& cueId, int blockIndex);

    // What a click on empty timeline space does: no day, no cue.
    void clearSelection();

    // Selects the cue (not an empty id) and reports it with block 0.
    void selectCue (const std::string& cueId);

    //==============================================================================
    const std::vector<CalendarDate>& getDays() const noexcept { return days; }
    const std::vector<ScheduleAssignment>& getDrawnBlocks() const noexcept { return visibleBlocks; }
    const std::vector<size_t>& getRows() const noexcept { return rows; }
    int getHiddenAssignmentCount() const noexcept { return hiddenAssignmentCount; }
    const juce::String& getVisibleRangeText() const noexcept { return visibleRangeText; }

    juce::Label& getTitleLabel() noexcept { return titleLabel; }
    juce::Label& getRangeLabel() noexcept { return rangeLabel; }
    juce::Label& getWarningLabel() noexcept { return warningLabel; }
    juce::TextButton& getDayButton() noexcept { return dayButton; }
    juce::TextButton& getWeekButton() noexcept { return weekButton; }
    juce::TextButton& getMonthButton() noexcept { return monthButton; }
    juce::Component& getLabelCanvas() noexcept { return *labelCanvas; }
    juce::Component& getTimelineCanvas() noexcept { return *timelineCanvas; }
    juce::Viewport& getLabelViewport() noexcept { return *labelViewport; }
    juce::Viewport& getTimelineViewport() noexcept { return *timelineViewport; }

private:
    // What a conflict question's continuation works from: the calendar (gone
    // when the screen is), the dragged block's index in the project's list,
    // the block where the drag left it, and the indexes of the blocks it ran
    // into in the list as it was at the press.
    struct BlockConflictPrompt
    {
        juce::Component::SafePointer<CalendarScheduleComponent> calendar;
        int assignmentIndex = -1;
        ScheduleAssignment candidate;
        std::vector<int> conflicts;
    };

    // The day index of a date, -1 when it is invalid or before the first day.
    int dayIndexOf (const CalendarDate& date) const;

    // Painting (CalendarPainting.cpp).
    void paintTimeline (juce::Graphics& g, int width, int height) const;
    void paintCueLabels (juce::Graphics& g, int width, int height) const;
    int getTimelineViewY() const;

    // The mouse and the block drag (CalendarBlockDrag.cpp).
    void pressLabelColumn (const juce::MouseEvent& event);
    void pressTimeline (const juce::MouseEvent& event);
    void hoverTimeline (const juce::MouseEvent& event);
    void dragTimeline (const juce::MouseEvent& event);
    void selectBlock (const std::string& cueId, int index);
    void applyDragPreview (CalendarDate start, CalendarDate end);
    void restoreDraggedBlock();
    void commitBlockDrag();
    void endGesture();
    void keepModifiedFlagIfUnchanged();
    int findAssignmentIndex (const ScheduleAssignment& block) const;
    int findVisibleBlockIndex (const CueId& cueId, const CalendarDate& start, const CalendarDate& end) const;
    void applyMoveReplacingOverlaps (const BlockConflictPrompt& prompt, int result);
    void mergeTouchingBlocks (const BlockConflictPrompt& prompt, int result);
    void showBlockAlert (const juce::String& title, const std::string& message, const juce::String& fallback);

    // After a change of the schedule: the calendar rebuilt, then onScheduleChanged.
    void refreshAfterScheduleChange();

    // The answers of the cue menu, the block form and the tempo-map dialog.
    void handleCueMenuResult (int result, const CueId& cueId, int blockIndex);
    void addScheduleBlockFromDialog (const UiServices::FormAnswer& answer, const CueId& cueId);
    void writeTempoMapTo (const CueId& cueId, const juce::File& chosen);

    ProjectModel* model;
    UiServices& services;
    std::vector<CalendarDate> days;
    std::vector<ScheduleAssignment> visibleBlocks;
    std::vector<size_t> rows;
    int hiddenAssignmentCount = 0;
    ScheduleZoom zoom = ScheduleZoom::week;
    CalendarRowOrder rowOrder = CalendarRowOrder::cueOrder;
    std::string selectedCueId;
    int selectedBlockIndex = 0;
    std::string revealedCueId;
    int revealedRow = -1;
    CalendarDate dayAnchor;
    CalendarDate daySelectionStart;
    CalendarDate daySelectionEnd;
    bool syncingViewports = false;
    bool headerVisible = true;
    juce::String visibleRangeText;

    // The block drag's state.
    BlockDragMode dragMode = BlockDragMode::none;
    bool dragMoved = false;
    std::string dragCueId;
    int dragBlockIndex = -1;
    int dragAssignmentIndex = -1;
    int dragStartDay = -1;
    ScheduleAssignment dragOriginal;
    ScheduleAssignment dragPreview;
    std::vector<ScheduleAssignment> dragCueBlocksBefore;
    std::vector<ScheduleAssignment> dragScheduleBefore;
    bool dragModifiedBefore = false; // the project's modified flag at the press

    juce::Label titleLabel;
    juce::Label rangeLabel;
    juce::Label warningLabel;
    juce::TextButton dayButton { "Day" };
    juce::TextButton weekButton { "Week" };
    juce::TextButton monthButton { "Month" };

    // The tempo-map save dialog while it is open.
    std::unique_ptr<juce::FileChooser> fileChooser;

    std::unique_ptr<CueLabelCanvas> labelCanvas;
    std::unique_ptr<TimelineCanvas> timelineCanvas;
    std::unique_ptr<ScheduleViewport> labelViewport;
    std::unique_ptr<ScheduleViewport> timelineViewport;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CalendarScheduleComponent)
};
} // namespace vellumar
