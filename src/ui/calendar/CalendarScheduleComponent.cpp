/*
 * Implements the calendar's core: two viewports kept at one vertical position, the header layout,
 * the rebuild of days, drawn blocks and rows from the project, zoom, row order, and the day and
 * cue selection. refreshCalendar is the main path: rebuildFromModel fills days, visibleBlocks and
 * rows, and updateContentSize then sizes both canvases from them. Scrolling runs through
 * ScheduleViewport::visibleAreaChanged, which moves the other viewport and refreshes the range
 * text. Block lookups used by painting and the mouse go from a cue to its row, then to its sorted
 * drawn blocks and their bounds.
 */
#include "ui/calendar/CalendarScheduleComponent.h"

#include "project/ScheduleValidation.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/calendar/CalendarContentSize.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarText.h"

#include <algorithm>
#include <limits>

namespace vellumar
{
namespace
{
// Orders blocks by start, then by end. Blocks equal on both compare equal, so the stable sorts
// that use this keep their list order.
bool startsEarlier (const ScheduleAssignment& a, const ScheduleAssignment& b)
{
    if (a.startDate != b.startDate)
        return a.startDate < b.startDate;

    return a.endDate < b.endDate;
}
} // namespace

//==============================================================================
CalendarScheduleComponent::ScheduleViewport::ScheduleViewport (CalendarScheduleComponent& ownerToUse, bool isTimelineViewport)
    : owner (&ownerToUse), isTimeline (isTimelineViewport)
{
}

CalendarScheduleComponent::ScheduleViewport::~ScheduleViewport() = default;

// Runs for either viewport after any scroll or resize. A setViewPosition below can call back into
// this method on the other viewport, and syncingViewports stops that nested call from moving the
// pair again.
void CalendarScheduleComponent::ScheduleViewport::visibleAreaChanged (const juce::Rectangle<int>& newVisibleArea)
{
    auto& calendar = *owner;

    if (! calendar.syncingViewports && calendar.labelViewport != nullptr && calendar.timelineViewport != nullptr)
    {
        calendar.syncingViewports = true;
        // Clamped to the smaller of the two scroll limits, e.g. limits 200 and 180 turn a y of 250
        // into 180 for both views.
        const auto y = calendar.clampScrollY (newVisibleArea.getY());

        if (isTimeline)
        {
            // The timeline keeps its own x; only its y is replaced by the clamped one.
            setViewPosition (getViewPositionX(), y);
            calendar.labelViewport->setViewPosition (0, y);
        }
        else
        {
            calendar.labelViewport->setViewPosition (0, y);
            calendar.timelineViewport->setViewPosition (calendar.timelineViewport->getViewPositionX(), y);
        }

        calendar.syncingViewports = false;
    }

    if (isTimeline)
    {
        // The range text depends on the horizontal position, so it is rebuilt on every timeline
        // change, horizontal scroll and resize included.
        calendar.updateVisibleRangeText();

        // The day header is painted at the view's top: a vertical scroll must
        // repaint the canvas, not only the uncovered strip.
        if (getViewPositionY() != lastViewY)
        {
            lastViewY = getViewPositionY();
            if (calendar.timelineCanvas != nullptr)
                calendar.timelineCanvas->repaint();
        }
    }
}

//==============================================================================
CalendarScheduleComponent::CalendarScheduleComponent (ProjectModel& modelToUse, UiServices& servicesToUse)
    : model (&modelToUse),
      services (servicesToUse),
      labelCanvas (std::make_unique<CueLabelCanvas> (*this)),
      timelineCanvas (std::make_unique<TimelineCanvas> (*this)),
      labelViewport (std::make_unique<ScheduleViewport> (*this, false)),
      timelineViewport (std::make_unique<ScheduleViewport> (*this, true))
{
    labelCanvas->setOpaque (false);
    timelineCanvas->setOpaque (false);
    setOpaque (false);

    titleLabel.setText ("CUE TIMELINE", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, theme::blue);
    titleLabel.setFont (juce::Font (10.2f, juce::Font::bold));
    addAndMakeVisible (titleLabel);

    rangeLabel.setColour (juce::Label::textColourId, theme::textSecondary.brighter (0.08f));
    rangeLabel.setFont (theme::monospaceFont (10.5f));
    rangeLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (rangeLabel);

    warningLabel.setColour (juce::Label::textColourId, theme::warning);
    warningLabel.setFont (juce::Font (9.8f, juce::Font::bold));
    warningLabel.setJustificationType (juce::Justification::centredRight);
    addAndMakeVisible (warningLabel);

    dayButton.onClick = [this] { setZoom (ScheduleZoom::day); };
    weekButton.onClick = [this] { setZoom (ScheduleZoom::week); };
    monthButton.onClick = [this] { setZoom (ScheduleZoom::month); };
    // The buttons show the starting zoom at once; the member default is week.
    styleZoomButton (dayButton, zoom == ScheduleZoom::day);
    styleZoomButton (weekButton, zoom == ScheduleZoom::week);
    styleZoomButton (monthButton, zoom == ScheduleZoom::month);

    for (auto* button : { &dayButton, &weekButton, &monthButton })
        addAndMakeVisible (*button);

    // The label column follows the timeline and never scrolls by itself, not
    // even by the wheel.
    labelViewport->setViewedComponent (labelCanvas.get(), false);
    labelViewport->setScrollBarsShown (false, false, false, false);

    timelineViewport->setViewedComponent (timelineCanvas.get(), false);
    timelineViewport->setScrollBarsShown (true, true, true, true);
    // Scroll-bar single steps are 24 px across and one row height down.
    timelineViewport->setSingleStepSizes (24, calendarGeometry::rowHeight);

    for (auto* bar : { &timelineViewport->getVerticalScrollBar(), &timelineViewport->getHorizontalScrollBar() })
    {
        bar->setColour (juce::ScrollBar::thumbColourId, theme::blueDeep);
        bar->setColour (juce::ScrollBar::trackColourId, theme::navy);
    }

    addAndMakeVisible (*labelViewport);
    addAndMakeVisible (*timelineViewport);

    // Built at once, so the getters reflect the project before the first resize.
    refreshCalendar();
}

CalendarScheduleComponent::~CalendarScheduleComponent()
{
    // The callbacks are cleared first, so nothing reaches the owner while the children are torn
    // down.
    onSelectionChanged = nullptr;
    onOpenInCalculator = nullptr;
    onVisibleRangeChanged = nullptr;
    onScheduleChanged = nullptr;

    for (auto* button : { &dayButton, &weekButton, &monthButton })
        button->onClick = nullptr;

    fileChooser.reset();

    // The viewports were given their canvases without ownership, so the canvases are detached
    // before anything is destroyed.
    labelViewport->setViewedComponent (nullptr, false);
    timelineViewport->setViewedComponent (nullptr, false);

    // The viewports go while the canvases still exist, then the canvases.
    timelineViewport.reset();
    labelViewport.reset();
    timelineCanvas.reset();
    labelCanvas.reset();
}

//==============================================================================
void CalendarScheduleComponent::resized()
{
    const auto layout = computeCalendarLayout (getWidth(), getHeight(), headerVisible);

    titleLabel.setBounds (layout.titleLabel);
    rangeLabel.setBounds (layout.rangeLabel);
    warningLabel.setBounds (layout.warningLabel);
    dayButton.setBounds (layout.dayButton);
    weekButton.setBounds (layout.weekButton);
    monthButton.setBounds (layout.monthButton);
    labelViewport->setBounds (layout.labelViewport);
    timelineViewport->setBounds (layout.timelineViewport);

    // The content size depends on the timeline viewport's size, which is set just above.
    updateContentSize();
    updateVisibleRangeText();
}

void CalendarScheduleComponent::refreshCalendar()
{
    rebuildFromModel();
    updateContentSize();
    // The warning uses the count that rebuildFromModel has just recomputed.
    warningLabel.setText (describeHiddenAssignments (hiddenAssignmentCount), juce::dontSendNotification);
    updateVisibleRangeText();
    labelCanvas->repaint();
    timelineCanvas->repaint();
}

void CalendarScheduleComponent::rebuildFromModel()
{
    const auto& project = model->data;
    days = datesInRange (project.scheduleCalendar.startDate, project.scheduleCalendar.deadline);

    // Both are reset on every rebuild, so after it visibleBlocks.size() plus hiddenAssignmentCount
    // equals the number of assignments.
    visibleBlocks.clear();
    hiddenAssignmentCount = 0;

    for (const auto& block : project.scheduleAssignments)
    {
        // A block is drawn only when validation reports nothing and its cue exists; every other
        // block adds to the hidden count.
        if (validateScheduleAssignment (*model, block).empty() && findCue (block.cueId) != nullptr)
            visibleBlocks.push_back (block);
        else
            ++hiddenAssignmentCount;
    }

    // The rows go last, from the same project data.
    rebuildRowOrder();
}

void CalendarScheduleComponent::rebuildRowOrder()
{
    rows = orderCalendarRows (model->data, rowOrder);
}

void CalendarScheduleComponent::updateContentSize()
{
    // The pointers are reset one by one during destruction; this returns rather than touch one
    // that is gone.
    if (labelCanvas == nullptr || timelineCanvas == nullptr || labelViewport == nullptr || timelineViewport == nullptr)
        return;

    // Worked out whole before either canvas is touched: each resize makes the
    // viewport lay out its bars again, and a size that has not changed makes
    // no resize at all.
    const auto size = computeCalendarContentSize ((int) days.size(), getPixelsPerDay(), (int) rows.size(),
                                                  timelineViewport->getWidth(), timelineViewport->getHeight(),
                                                  timelineViewport->getScrollBarThickness());

    // The label canvas has a fixed width but the same height as the timeline canvas, so both views
    // scroll over the same rows.
    labelCanvas->setSize (calendarGeometry::labelColumnWidth, size.height);
    timelineCanvas->setSize (size.width, size.height);

    // After a resize the old y can lie past the new limit, so it is clamped again and both views
    // are put at it.
    const auto y = clampScrollY (timelineViewport->getViewPositionY());
    labelViewport->setViewPosition (0, y);
    timelineViewport->setViewPosition (timelineViewport->getViewPositionX(), y);
}

int CalendarScheduleComponent::clampScrollY (int y) const
{
    // A negative y, or any part that is gone, gives 0.
    if (labelCanvas == nullptr || timelineCanvas == nullptr || labelViewport == nullptr || timelineViewport == nullptr || y < 0)
        return 0;

    // The limit is each canvas height minus its view height, floored at 0, and the smaller wins.
    // For example, a 600 px canvas in a 400 px view and a 600 px canvas in a 420 px view give 180.
    const auto limit = std::min (std::max (0, timelineCanvas->getHeight() - timelineViewport->getViewHeight()),
                                 std::max (0, labelCanvas->getHeight() - labelViewport->getViewHeight()));
    return std::min (y, limit);
}

void CalendarScheduleComponent::updateVisibleRangeText()
{
    // Without a timeline viewport there is no position to describe, so a fixed text is used.
    const auto text = timelineViewport == nullptr
                          ? juce::String ("No schedule range")
                          : describeVisibleRange (days, timelineViewport->getViewPositionX(),
                                                  timelineViewport->getViewWidth(), getPixelsPerDay());

    visibleRangeText = text;
    rangeLabel.setText (text, juce::dontSendNotification);

    // It fires on every recomputation, even when the text is unchanged.
    if (onVisibleRangeChanged)
        onVisibleRangeChanged (text);
}

//==============================================================================
void CalendarScheduleComponent::setZoom (ScheduleZoom newZoom)
{
    if (newZoom == zoom)
        return;

    // Both are read before the zoom changes, to find the first visible day at the old scale.
    const auto oldPixelsPerDay = getPixelsPerDay();
    const auto x = timelineViewport != nullptr ? timelineViewport->getViewPositionX() : 0;

    zoom = newZoom;
    styleZoomButton (dayButton, zoom == ScheduleZoom::day);
    styleZoomButton (weekButton, zoom == ScheduleZoom::week);
    styleZoomButton (monthButton, zoom == ScheduleZoom::month);

    // The canvas is resized first, so it is already wide enough for the scaled x.
    updateContentSize();

    if (timelineViewport != nullptr)
    {
        // Truncation keeps a partly shown day first. For example, x 95 at 10 px a day gives day 9,
        // and at 30 px a day the view moves to 270.
        const auto firstDay = oldPixelsPerDay > 0.0f ? (int) ((double) x / (double) oldPixelsPerDay) : 0;
        timelineViewport->setViewPosition ((int) ((double) firstDay * (double) getPixelsPerDay()),
                                           timelineViewport->getViewPositionY());
    }

    updateVisibleRangeText();
    timelineCanvas->repaint();
}

// refreshCalendar rebuilds the rows from the model with the new rowOrder and repaints both
// canvases.
void CalendarScheduleComponent::useCueOrder()
{
    if (rowOrder == CalendarRowOrder::cueOrder)
        return;

    rowOrder = CalendarRowOrder::cueOrder;
    rebuildRowOrder();
    updateContentSize();
    // Also refreshes the warning and range texts along with the repaint.
    refreshCalendar();
}

void CalendarScheduleComponent::useScheduleOrder()
{
    if (rowOrder == CalendarRowOrder::scheduleOrder)
        return;

    rowOrder = CalendarRowOrder::scheduleOrder;
    rebuildRowOrder();
    updateContentSize();
    refreshCalendar();
}

// The selected button gets the deep-blue fill, a blue outline and primary text; the others get
// navy with muted text.
void CalendarScheduleComponent::styleZoomButton (juce::TextButton& button, bool selected)
{
    button.setColour (juce::TextButton::buttonColourId, selected ? theme::blueDeep : theme::navy);
    button.setColour (juce::ComboBox::outlineColourId,
                      selected ? theme::blue.withAlpha ((juce::uint8) 0xc7) : theme::navyLight.withAlpha ((juce::uint8) 0x9e));
    button.setColour (juce::TextButton::textColourOffId, selected ? theme::textPrimary : theme::textMuted);
}

void CalendarScheduleComponent::hideHeader()
{
    headerVisible = false;

    // All six header children are hidden, and resized lays the rest out with headerVisible false.
    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &rangeLabel, &warningLabel,
                                                                 &dayButton, &weekButton, &monthButton })
        child->setVisible (false);

    resized();
}

//==============================================================================
void CalendarScheduleComponent::clearDaySelection()
{
    // The dates are reset to their defaults. selectDay extends a range only from an anchor that
    // isValidDate accepts.
    dayAnchor = {};
    daySelectionStart = {};
    daySelectionEnd = {};
    timelineCanvas->repaint();
}

void CalendarScheduleComponent::selectDay (int dayIndex, bool extend)
{
    // An index outside the days changes nothing and does not repaint.
    if (dayIndex < 0 || dayIndex >= (int) days.size())
        return;

    const auto day = days[(size_t) dayIndex];

    // Extending leaves the anchor in place, e.g. anchor day 5 and a click on day 2 select days 2
    // to 5, and a later click on day 8 selects days 5 to 8.
    if (extend && isValidDate (dayAnchor))
    {
        daySelectionStart = std::min (day, dayAnchor);
        daySelectionEnd = std::max (day, dayAnchor);
    }
    else
    {
        // A plain click makes the day the anchor and both ends of the range.
        dayAnchor = daySelectionStart = daySelectionEnd = day;
    }

    timelineCanvas->repaint();
}

std::vector<CalendarDate> CalendarScheduleComponent::getSelectedDates() const
{
    std::vector<CalendarDate> selected;

    // Walks the days, so only dates in the range count, and they come in day order.
    for (const auto& day : days)
        if (isDaySelected (day))
            selected.push_back (day);

    return selected;
}

bool CalendarScheduleComponent::isDaySelected (const CalendarDate& date) const
{
    // Both ends must be valid, and both bounds are inclusive.
    return isValidDate (daySelectionStart) && isValidDate (daySelectionEnd)
        && daySelectionStart <= date && date <= daySelectionEnd;
}

void CalendarScheduleComponent::setSelectedCueId (const std::string& cueId)
{
    if (cueId == selectedCueId)
        return;

    selectedCueId = cueId;
    labelCanvas->repaint();
    timelineCanvas->repaint();
}

void CalendarScheduleComponent::revealSelectedCue()
{
    const auto* cue = findCue (CueId (selectedCueId));
    const auto row = cue != nullptr ? getRowForCue (*cue) : -1;

    // With the same selection on the same row nothing moves, so a view the user scrolled is kept.
    if (selectedCueId == revealedCueId && row == revealedRow)
        return;

    // Recorded before the early exit, so a selection without a row is not tried again until the
    // selection or its row changes.
    revealedCueId = selectedCueId;
    revealedRow = row;

    if (row < 0 || timelineViewport == nullptr)
        return;

    const auto y = timelineViewport->getViewPositionY();
    // Clamping the largest int yields the vertical scroll limit itself.
    const auto maxY = clampScrollY (std::numeric_limits<int>::max());
    const auto wanted = viewTopShowingRow (y, timelineViewport->getViewHeight(), row, maxY);

    if (wanted != y)
        timelineViewport->setViewPosition (timelineViewport->getViewPositionX(), wanted);
}

void CalendarScheduleComponent::clearSelection()
{
    clearDaySelection();
    setSelectedCueId ({});

    // A cleared selection is reported as an empty id with block 0.
    if (onSelectionChanged)
        onSelectionChanged (CueId(), 0);
}

void CalendarScheduleComponent::selectCue (const std::string& cueId)
{
    // An empty id leaves the current selection as it is; clearSelection is the way to empty it.
    if (cueId.empty())
        return;

    setSelectedCueId (cueId);

    if (onSelectionChanged)
        onSelectionChanged (CueId (cueId), 0);
}

//==============================================================================
const Cue* CalendarScheduleComponent::findCue (const CueId& cueId) const
{
    // A linear search that returns the first cue whose id matches.
    for (const auto& cue : model->data.cues)
        if (cue.id == cueId)
            return &cue;

    return nullptr;
}

const Cue* CalendarScheduleComponent::getCueForRow (int row) const
{
    if (row < 0 || row >= (int) rows.size())
        return nullptr;

    const auto index = rows[(size_t) row];
    // The index is checked against the cue list too, in case rows was built for a longer list.
    return index < model->data.cues.size() ? &model->data.cues[index] : nullptr;
}

int CalendarScheduleComponent::getRowForCue (const Cue& cue) const
{
    // Matched by id, so with duplicate ids every such cue maps to the first row holding that id;
    // -1 when none does.
    for (size_t row = 0; row < rows.size(); ++row)
        if (const auto* rowCue = getCueForRow ((int) row); rowCue != nullptr && rowCue->id == cue.id)
            return (int) row;

    return -1;
}

std::vector<ScheduleAssignment> CalendarScheduleComponent::getCueAssignments (const CueId& cueId) const
{
    std::vector<ScheduleAssignment> blocks;

    if (! cueId.isValid())
        return blocks;

    // Uses the same date test as the row order, not the validation, so blocks that are not drawn
    // are included.
    for (const auto& block : model->data.scheduleAssignments)
        if (block.cueId == cueId && isValidDate (block.startDate) && isValidDate (block.endDate)
            && block.startDate <= block.endDate)
            blocks.push_back (block);

    std::stable_sort (blocks.begin(), blocks.end(), startsEarlier);
    return blocks;
}

std::vector<const ScheduleAssignment*> CalendarScheduleComponent::getVisibleBlocks (const CueId& cueId) const
{
    std::vector<const ScheduleAssignment*> blocks;

    // The pointers point into visibleBlocks and stay valid only until the next rebuildFromModel
    // clears it.
    for (const auto& block : visibleBlocks)
        if (block.cueId == cueId)
            blocks.push_back (&block);

    std::stable_sort (blocks.begin(), blocks.end(), [] (const auto* a, const auto* b) { return startsEarlier (*a, *b); });
    return blocks;
}

int CalendarScheduleComponent::dayIndexOf (const CalendarDate& date) const
{
    // The offset in days from the first day; -1 only when there are no days.
    return days.empty() ? -1 : (int) daysBetween (days.front(), date);
}

juce::Rectangle<float> CalendarScheduleComponent::getBlockBounds (const Cue& cue, const ScheduleAssignment& block) const
{
    if (days.empty())
        return {};

    // blockBounds places the block from its start and end day indexes, the cue's row, the day
    // count and the current scale.
    return blockBounds (dayIndexOf (block.startDate), dayIndexOf (block.endDate), getRowForCue (cue),
                        (int) days.size(), getPixelsPerDay());
}

int CalendarScheduleComponent::getBlockIndexAt (const Cue& cue, juce::Point<int> point) const
{
    // With no days, or a cue without a row, no block can be hit.
    if (days.empty() || getRowForCue (cue) < 0)
        return -1;

    const auto blocks = getVisibleBlocks (cue.id);

    // The blocks are tested in start order, so where drawn blocks overlap, the earliest under the
    // point wins.
    for (size_t i = 0; i < blocks.size(); ++i)
        if (getBlockBounds (cue, *blocks[i]).contains (point.toFloat()))
            return (int) i;

    return -1;
}

BlockDragMode CalendarScheduleComponent::getBlockDragMode (const Cue& cue, int blockIndex, juce::Point<int> point) const
{
    const auto blocks = getVisibleBlocks (cue.id);

    // An index outside the cue's drawn blocks gives no drag mode.
    if (blockIndex < 0 || blockIndex >= (int) blocks.size())
        return BlockDragMode::none;

    return blockDragModeAt (getBlockBounds (cue, *blocks[(size_t) blockIndex]), point.toFloat());
}
} // namespace vellumar
