#pragma once

#include "calculator/CalculationResult.h"
#include "calculator/CueOptimiserStrategy.h"
#include "calculator/PerfectFitOption.h"
#include "calculator/SegmentData.h"

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vellumar
{
// A timecode-mode segment whose end lies before its start: it adds nothing to
// the timeline total and does not advance a chain.
bool isExcludedFromTimeline (const SegmentData& segment) noexcept;

// Sets the cue name and number; a non-empty reel text sets the reel number to
// its leading integer (readLeadingInteger, which saturates instead of
// wrapping), at least 1. An empty reel text keeps the reel number.
void applyCueIdentity (SegmentData& segment, const juce::String& cueName, const juce::String& cueNumber,
                       const juce::String& reelText);

// The calculator session: its segments (never empty), the selection, the id
// of the next new segment and the chained timeline with its total.
//
// Every edit changes the segments, recomputes the timeline and then sends an
// asynchronous change message, so a listener never sees a half-applied edit.
// An edit that cannot apply changes nothing and sends nothing. Message thread only.
class AppState : public juce::ChangeBroadcaster
{
public:
    // One default segment, "Segment 1"; sends no change message.
    AppState();
    ~AppState() override;

    AppState (const AppState&) = delete;
    AppState& operator= (const AppState&) = delete;
    AppState (AppState&&) = delete;
    AppState& operator= (AppState&&) = delete;

    // Derives the effective timecodes and durations and the total; sends nothing.
    void recomputeTimeline();

    // Appends the segments with new ids (naming the unnamed "Segment <id>")
    // and selects the first of them. Nothing happens for an empty vector.
    void appendSegments (std::vector<SegmentData> newSegments);

    // "Clear All": one fresh, empty segment numbered with the next id.
    void resetSegments();

    // Appends a segment that continues from the last one's end.
    void addSegment();

    // Nothing when only one segment is left.
    void removeSelectedSegment();

    // Appends a tap-tempo segment starting where the selected one ends.
    void splitTapSegment();

    // Edits the selected segment and clears its picked option and strategy,
    // since they were found for the old values. Always sends a change message.
    void updateSelectedSegment (const std::function<void (SegmentData&)>& update);

    // Edits one segment, keeping its picked option and strategy; nothing for
    // an index outside the list.
    void updateSegment (int index, const std::function<void (SegmentData&)>& update);

    // Clamps the index into the list; nothing when that is the current selection.
    void setSelectedIndex (int index);

    // Applies the cue identity to the whole chain when the selection is chained,
    // otherwise to the selected segment.
    void setCueIdentity (const juce::String& cueName, const juce::String& cueNumber, const juce::String& reelText);

    // At most one of the two picks is held: setting one clears the other.
    void setSelectedPerfectFitOption (std::optional<PerfectFitOption> option);
    void setSelectedCueOptimiserStrategy (std::optional<CueOptimiserStrategy> strategy);

    const std::vector<SegmentData>& getSegments() const noexcept { return segments; }
    std::int32_t getSelectedIndex() const noexcept { return selectedIndex; }
    std::int32_t getNextSegmentId() const noexcept { return nextSegmentId; }

    // Never null.
    const SegmentData* getSelectedSegment() const noexcept;

    // Whether the segment belongs to the selected cue group.
    bool isInSelectedChain (int index) const noexcept;

    // The selected cue group: every chained segment when the selection is
    // chained, otherwise the selected segment alone.
    std::vector<SegmentData> getSelectedChainSegments() const;

    CalculationResult calculateSelected() const;
    juce::String getResultsText() const;

    double getTotalTimelineSeconds() const noexcept { return totalTimelineSeconds; }

    // The total at the selected segment's frame rate.
    juce::String getTotalTimelineTimecode() const;

    // "12.500 s"
    juce::String getSelectedDurationText() const;

private:
    std::size_t clampedSelection() const noexcept;
    SegmentData& selected() noexcept;
    std::int32_t takeNextSegmentId() noexcept;
    void finishEdit();

    std::vector<SegmentData> segments;
    std::int32_t selectedIndex = 0;
    std::int32_t nextSegmentId = 2;
    double totalTimelineSeconds = 0.0;
};
} // namespace vellumar
