/*
 * Holds the calculator's segment list and derives its chained timeline. The editing methods change
 * the segments, then call finishEdit, which recomputes the timeline before it sends the change
 * message. setSelectedIndex only sends the message. Reads of the selection go through
 * clampedSelection, so an out-of-range selectedIndex still names a real segment. New segments draw
 * their ids from nextSegmentId, which starts at 2 because the constructor's segment is number 1.
 */
#include "calculator/AppState.h"

#include "calculator/CalculatorEngine.h"
#include "calculator/FrameRate.h"
#include "calculator/NumberText.h"
#include "calculator/Timecode.h"

#include <algorithm>
#include <iterator>

namespace vellumar
{
namespace
{
// The fields a segment gets when it starts a new cue of its own.
void makeNewCue (SegmentData& segment, std::int32_t id)
{
    // The cue number, the source project cue link and both recommendation picks are cleared, so
    // the copied segment inherits none of them.
    segment.id = id;
    segment.name = "Segment " + juce::String (id);
    segment.cueName = segment.name;
    segment.cueNumber = {};
    segment.sourceProjectCueId = {};
    segment.selectedCueOptimiserStrategy.reset();
    segment.selectedPerfectFitOption.reset();
}
} // namespace

bool isExcludedFromTimeline (const SegmentData& segment) noexcept
{
    // A duration-mode segment is never excluded, since its length is clamped at zero.
    return ! segment.isDurationMode && segment.effectiveDurationSeconds < 0.0;
}

void applyCueIdentity (SegmentData& segment, const juce::String& cueName, const juce::String& cueNumber,
                       const juce::String& reelText)
{
    segment.cueName = cueName;
    segment.cueNumber = cueNumber;
    segment.hasReelNumber = reelText.isNotEmpty();

    // Text whose leading integer reads as 0 still gives reel 1.
    if (segment.hasReelNumber)
        segment.reelNumber = std::max<std::int32_t> (1, readLeadingInteger (reelText));
}

AppState::AppState()
{
    // This first segment takes id 1 directly, without takeNextSegmentId; nextSegmentId's initial 2
    // keeps the next id from repeating it.
    segments.emplace_back (1);
    recomputeTimeline();
}

AppState::~AppState() = default;

std::size_t AppState::clampedSelection() const noexcept
{
    if (selectedIndex < 0 || segments.empty())
        return 0;

    // An index past the end is pulled back to the last segment; e.g. selectedIndex 5 with 3
    // segments gives 2.
    return std::min (static_cast<std::size_t> (selectedIndex), segments.size() - 1);
}

SegmentData& AppState::selected() noexcept
{
    return segments[clampedSelection()];
}

std::int32_t AppState::takeNextSegmentId() noexcept
{
    return nextSegmentId++;
}

void AppState::finishEdit()
{
    // The recompute comes first, so listeners that react to the message read up-to-date effective
    // timecodes and totals.
    recomputeTimeline();
    sendChangeMessage();
}

void AppState::recomputeTimeline()
{
    totalTimelineSeconds = 0.0;
    double chainEnd = 0.0;
    bool chainStarted = false;

    for (auto& segment : segments)
    {
        const auto& rate = findFrameRate (segment.fpsLabel);
        double start = timecodeToSeconds (segment.startTimecode, rate);
        const double end = timecodeToSeconds (segment.endTimecode, rate);

        // In duration mode a non-positive duration counts as 0; in timecode mode the length is end
        // minus start and may be negative.
        const double length = segment.isDurationMode ? (segment.durationSeconds > 0.0 ? segment.durationSeconds : 0.0)
                                                     : end - start;

        // A chained segment after an earlier counted chained segment starts where that one ended,
        // with its own start ignored; unchained segments between them neither break nor move the
        // chain. E.g. chained A 10 s to 20 s and chained B 60 s to 65 s: B becomes 20 s to 25 s,
        // and the total is 15 s.
        if (segment.isChained && chainStarted)
            start = chainEnd;

        // Each segment's times are read and written at its own frame rate, and the effective
        // fields are set even for excluded segments.
        segment.effectiveStartTimecode = secondsToTimecode (start, rate);
        segment.effectiveEndTimecode = secondsToTimecode (start + length, rate);
        segment.effectiveDurationSeconds = length;

        // A timecode segment with negative length adds nothing to the total and leaves chainEnd
        // where it was.
        if (segment.isDurationMode || length >= 0.0)
        {
            totalTimelineSeconds += std::max (length, 0.0);

            if (segment.isChained)
            {
                chainEnd = start + length;
                chainStarted = true;
            }
        }
    }
}

void AppState::appendSegments (std::vector<SegmentData> newSegments)
{
    if (newSegments.empty())
        return;

    const auto firstAppended = segments.size();
    segments.reserve (segments.size() + newSegments.size());

    for (auto& segment : newSegments)
    {
        // Incoming ids are always replaced, so appended segments cannot clash with existing ones.
        segment.id = takeNextSegmentId();

        if (segment.name.trim().isEmpty())
            segment.name = "Segment " + juce::String (segment.id);

        segments.push_back (std::move (segment));
    }

    // Selects the first appended segment, not the last.
    selectedIndex = static_cast<std::int32_t> (firstAppended);
    finishEdit();
}

void AppState::resetSegments()
{
    segments.clear();

    // The fresh segment takes the next id rather than 1; e.g. after segments 1 to 3 were made, it
    // becomes "Segment 4". Fields not set below keep their values from SegmentData's constructor.
    auto& segment = segments.emplace_back (takeNextSegmentId());
    selectedIndex = 0;

    segment.endTimecode = "00:00:00:00";
    segment.cueName = segment.name;
    segment.cueNumber = {};
    segment.reelNumber = 1;
    segment.hasReelNumber = false;
    segment.bars = 4;
    segment.durationSeconds = 0.0;
    segment.isChained = false;
    segment.isTapTempoMode = false;

    finishEdit();
}

void AppState::addSegment()
{
    // A copy of the last segment, so the new one keeps its other settings, such as the frame rate
    // and tempo.
    auto segment = segments.back();
    const auto lastEnd = segment.endTimecode;

    makeNewCue (segment, takeNextSegmentId());
    // The reel number is raised to at least 1.
    segment.reelNumber = std::max<std::int32_t> (1, segment.reelNumber);
    segment.startTimecode = lastEnd;
    segment.endTimecode = lastEnd;
    segment.isChained = false;
    segment.isTapTempoMode = false;

    segments.push_back (std::move (segment));
    selectedIndex = static_cast<std::int32_t> (segments.size() - 1);
    finishEdit();
}

void AppState::removeSelectedSegment()
{
    // This guard keeps the list from ever becoming empty.
    if (segments.size() <= 1)
        return;

    const auto index = clampedSelection();
    segments.erase (segments.begin() + static_cast<std::ptrdiff_t> (index));
    // The selection moves to the segment that took the removed one's place, or to the new last
    // segment when the last one was removed.
    selectedIndex = static_cast<std::int32_t> (std::min (index, segments.size() - 1));
    finishEdit();
}

void AppState::splitTapSegment()
{
    if (segments.empty())
        return;

    auto segment = selected();
    const auto& rate = findFrameRate (segment.fpsLabel);
    // The effective end is turned into seconds and back, so the split point is the form
    // secondsToTimecode writes at this rate.
    const auto splitPoint = secondsToTimecode (timecodeToSeconds (segment.effectiveEndTimecode, rate), rate);

    makeNewCue (segment, takeNextSegmentId());
    segment.startTimecode = splitPoint;
    segment.endTimecode = splitPoint;
    segment.effectiveStartTimecode = splitPoint;
    segment.effectiveEndTimecode = splitPoint;
    segment.durationSeconds = 0.0;
    segment.effectiveDurationSeconds = 0.0;
    // A zero-length duration-mode segment adds nothing to the total until its duration is set.
    segment.isDurationMode = true;
    segment.isTapTempoMode = true;
    segment.isChained = false;

    // A duration calculation becomes bars/beats; any other mode is kept.
    if (segment.mode == CalcMode::duration)
        segment.mode = CalcMode::barsBeats;

    segments.push_back (std::move (segment));
    selectedIndex = static_cast<std::int32_t> (segments.size() - 1);
    finishEdit();
}

void AppState::updateSelectedSegment (const std::function<void (SegmentData&)>& update)
{
    auto& segment = selected();
    update (segment);
    // The picks are cleared after the update runs, so they are dropped even if the update set
    // them.
    segment.selectedCueOptimiserStrategy.reset();
    segment.selectedPerfectFitOption.reset();
    finishEdit();
}

void AppState::updateSegment (int index, const std::function<void (SegmentData&)>& update)
{
    // The unsigned cast turns a negative index into a very large one, so this one test rejects
    // both negative and too-large indexes.
    if (static_cast<unsigned int> (index) >= segments.size())
        return;

    update (segments[static_cast<std::size_t> (index)]);
    // Unlike updateSelectedSegment, the picks survive this edit.
    finishEdit();
}

void AppState::setSelectedIndex (int index)
{
    const auto last = static_cast<int> (segments.size()) - 1;
    // max(last, 0) keeps the clamp range valid even for an empty list, where the result is 0.
    const auto clamped = std::clamp (index, 0, std::max (last, 0));

    // Only a message is sent, because the selection does not change the timeline.
    if (clamped == selectedIndex)
        return;

    selectedIndex = clamped;
    sendChangeMessage();
}

void AppState::setCueIdentity (const juce::String& cueName, const juce::String& cueNumber, const juce::String& reelText)
{
    if (segments.empty())
        return;

    // When the selection is chained, every chained segment in the list gets the identity,
    // including chained segments that are separated by unchained ones.
    if (segments[clampedSelection()].isChained)
    {
        for (auto& segment : segments)
            if (segment.isChained)
                applyCueIdentity (segment, cueName, cueNumber, reelText);
    }
    else
    {
        applyCueIdentity (selected(), cueName, cueNumber, reelText);
    }

    finishEdit();
}

void AppState::setSelectedPerfectFitOption (std::optional<PerfectFitOption> option)
{
    if (segments.empty())
        return;

    auto& segment = selected();
    segment.selectedPerfectFitOption = std::move (option);

    // The perfect-fit option and the cue-optimiser strategy are kept mutually exclusive; clearing
    // one with an empty value leaves the other alone.
    if (segment.selectedPerfectFitOption.has_value() && segment.selectedCueOptimiserStrategy.has_value())
        segment.selectedCueOptimiserStrategy.reset();

    finishEdit();
}

void AppState::setSelectedCueOptimiserStrategy (std::optional<CueOptimiserStrategy> strategy)
{
    if (segments.empty())
        return;

    auto& segment = selected();
    segment.selectedCueOptimiserStrategy = std::move (strategy);

    if (segment.selectedCueOptimiserStrategy.has_value() && segment.selectedPerfectFitOption.has_value())
        segment.selectedPerfectFitOption.reset();

    finishEdit();
}

const SegmentData* AppState::getSelectedSegment() const noexcept
{
    return &segments[clampedSelection()];
}

bool AppState::isInSelectedChain (int index) const noexcept
{
    const auto size = segments.size();

    // An out-of-range selectedIndex is not clamped here; it makes the answer false.
    if (static_cast<unsigned int> (index) >= size || static_cast<unsigned int> (selectedIndex) >= size)
        return false;

    // All chained segments form one group, wherever they sit in the list.
    if (segments[static_cast<std::size_t> (selectedIndex)].isChained)
        return segments[static_cast<std::size_t> (index)].isChained;

    return index == selectedIndex;
}

std::vector<SegmentData> AppState::getSelectedChainSegments() const
{
    std::vector<SegmentData> group;

    if (segments.empty())
        return group;

    const auto& current = segments[clampedSelection()];

    if (! current.isChained)
    {
        group.push_back (current);
        return group;
    }

    // The group keeps list order.
    std::copy_if (segments.begin(), segments.end(), std::back_inserter (group),
                  [] (const SegmentData& segment) { return segment.isChained; });
    return group;
}

CalculationResult AppState::calculateSelected() const
{
    return CalculatorEngine::calculateSegment (segments[clampedSelection()]);
}

juce::String AppState::getResultsText() const
{
    return CalculatorEngine::formatResultText (segments);
}

juce::String AppState::getTotalTimelineTimecode() const
{
    // The same total shows as different text when the selection moves to a segment with another
    // frame rate.
    return secondsToTimecode (totalTimelineSeconds, findFrameRate (segments[clampedSelection()].fpsLabel));
}

juce::String AppState::getSelectedDurationText() const
{
    return formatSeconds (segments[clampedSelection()].effectiveDurationSeconds);
}
} // namespace vellumar
