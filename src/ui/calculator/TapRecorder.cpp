/*
 * Turns timed taps and marker-key presses into edits of the selected segment. It also keeps
 * short-lived UI state (a pulse, a status line, an armed marker) that expire clears on timer
 * ticks. registerTap feeds the TapTempoTracker and writes the elapsed time and tempo into the
 * segment at once. recordSegmentSplit closes the run and sets a pending flag; the next tap on an
 * empty tracker then calls AppState::splitTapSegment first, so it lands in a fresh segment.
 * handleMarkerKey either splits at once or arms the marker for the next registerTap made with
 * checkMarker.
 */
#include "ui/calculator/TapRecorder.h"

#include "calculator/NumberText.h"


namespace vellumar
{
TapRecorder::TapRecorder (AppState& stateToRecordInto) : appState (stateToRecordInto)
{
}

bool TapRecorder::selectedTakesTaps() const
{
    return appState.getSelectedSegment()->isTapTempoMode;
}

bool TapRecorder::isTapRecording() const
{
    return selectedTakesTaps() && tapTracker.isTapping();
}

bool TapRecorder::registerTap (double nowMs, TapSource source, bool checkMarker, bool markerKeyDown)
{
    if (! selectedTakesTaps())
        return false;

    // Only the first tap after a split makes the new segment: the tracker is empty after
    // recordSegmentSplit's reset, and clearing the flag keeps later taps in that segment.
    if (newTapSegmentPending && ! tapTracker.hasTaps())
    {
        appState.splitTapSegment();
        newTapSegmentPending = false;
    }

    tapTracker.registerTap (nowMs, source, runTimeoutMs);

    startPulse (nowMs + tapPulseMs, theme::accent);
    // A tap clears any timed status such as "Segment recorded", so the status line goes back to
    // the live tap count.
    tapStatusText = {};
    tapStatusUntilMs = 0.0;

    const auto elapsed = tapTracker.getElapsedSeconds();
    const auto bpm = tapTracker.getBpm();
    // One tap gives no interval, so the tempo stays as it was until the second tap; a BPM of zero
    // or below is ignored too.
    const bool hasTempo = tapTracker.getTapCount() >= 2 && bpm > 0.0;

    appState.updateSelectedSegment ([elapsed, bpm, hasTempo] (SegmentData& s) {
        s.isDurationMode = true;
        s.isTapTempoMode = true;
        // Elapsed time of zero or below is stored as 0.
        s.durationSeconds = elapsed > 0.0 ? elapsed : 0.0;

        if (hasTempo)
            s.tempo = bpm;
    });

    if (! checkMarker)
        return true;

    // An armed marker counts only within markerWindowMs. If it was armed at 1000, a tap at 2300
    // splits and a tap at 2500 does not. The arming is used up either way.
    const bool armedPressCounts = markerArmed && nowMs - markerArmedAtMs <= markerWindowMs;
    markerArmed = false;
    markerArmedAtMs = 0.0;

    if ((armedPressCounts || markerKeyDown) && isTapRecording())
        recordSegmentSplit (nowMs);

    return true;
}

void TapRecorder::recordSegmentSplit (double nowMs)
{
    if (! isTapRecording())
        return;

    // A last tap at 0, or more than 120 ms before now, gets a closing tap at now; that call passes
    // checkMarker false, so it cannot split a second time.
    const auto lastTap = tapTracker.getLastTapMs();

    // The segment ends at the marker, not at a tap long gone.
    if (lastTap <= 0.0 || nowMs - lastTap > closingTapAfterMs)
        registerTap (nowMs, TapSource::keyboard, false, false);

    // The run is closed at now before the tracker is cleared for the next segment.
    tapTracker.finish (nowMs);
    tapTracker.reset();

    startPulse (nowMs + splitPulseMs, splitPulseColour);
    // The next segment is made by the next tap, not here, so a split with no taps after it adds no
    // segment.
    newTapSegmentPending = true;
    markerArmed = false;
    markerArmedAtMs = 0.0;
    tapStatusText = "Segment recorded";
    tapStatusUntilMs = nowMs + splitStatusMs;
}

bool TapRecorder::handleMarkerKey (double nowMs)
{
    if (! selectedTakesTaps())
        return false;

    const auto lastTap = tapTracker.getLastTapMs();

    // A marker within 250 ms of the last tap splits at once. After a tap at 5000, a marker at 5200
    // splits; a marker at 5400 arms instead, if the run has taps.
    if (tapTracker.isTapping() && lastTap > 0.0 && nowMs - lastTap <= markerNearTapMs && isTapRecording())
    {
        markerArmed = false;
        markerArmedAtMs = 0.0;
        recordSegmentSplit (nowMs);
    }
    else if (tapTracker.hasTaps())
    {
        markerArmedAtMs = nowMs;
        markerArmed = true;
    }

    // The key is consumed even when there are no taps and it does nothing.
    return true;
}

TapRecorder::Expiry TapRecorder::expire (double nowMs)
{
    Expiry ended;

    // A deadline of 0 means none is set; each deadline, once passed, is cleared and reported a
    // single time.
    if (tapPulseUntilMs > 0.0 && nowMs >= tapPulseUntilMs)
    {
        tapPulseUntilMs = 0.0;
        ended.pulseEnded = true;
    }

    if (tapStatusUntilMs > 0.0 && nowMs >= tapStatusUntilMs)
    {
        tapStatusText = {};
        tapStatusUntilMs = 0.0;
        ended.statusEnded = true;
    }

    // Both go: an armed flag left behind would keep the timer running.
    if (markerArmed && nowMs - markerArmedAtMs > markerWindowMs)
    {
        markerArmed = false;
        markerArmedAtMs = 0.0;
    }

    // runFinished is whatever the tracker's poll reports for a run that has been quiet for
    // runTimeoutMs.
    if (tapTracker.isTapping() && tapTracker.hasTaps())
        ended.runFinished = tapTracker.poll (nowMs, runTimeoutMs);

    return ended;
}

bool TapRecorder::isPending() const
{
    // False only when both deadlines are 0, no run is going and no marker is armed.
    return tapStatusUntilMs > 0.0 || tapPulseUntilMs > 0.0 || tapTracker.isTapping() || markerArmed;
}

void TapRecorder::reset()
{
    tapTracker.reset();
    tapPulseUntilMs = 0.0;
    tapPulseColour = theme::accent;
    tapStatusText = {};
    tapStatusUntilMs = 0.0;
    newTapSegmentPending = false;
    markerArmed = false;
    markerArmedAtMs = 0.0;
}

void TapRecorder::startPulse (double untilMs, juce::Colour colour)
{
    tapPulseUntilMs = untilMs;
    tapPulseColour = colour;
}

TapRecorder::StatusTexts TapRecorder::statusTexts (double nowMs) const
{
    const auto& s = *appState.getSelectedSegment();

    if (! s.isTapTempoMode)
        return {};

    // The bullet character, U+2022, separates the source names.
    const auto bullet = juce::String::charToString ((juce::juce_wchar) 0x2022);
    StatusTexts texts;
    texts.sources = "Space " + bullet + " Mouse " + bullet + " MIDI";

    const auto taps = tapTracker.getTapCount();

    // A timed message comes first, then a finished run, then the live line such as "Taps 4  |
    // 120.0 BPM  |  12.500 s", then the first-tap and idle hints.
    if (tapStatusText.isNotEmpty() && nowMs < tapStatusUntilMs)
        texts.status = tapStatusText;
    else if (tapTracker.isFinished())
        texts.status = "Tap recording ended";
    else if (taps >= 2)
        texts.status = "Taps " + juce::String (taps) + "  |  " + juce::String (s.tempo + 0.0, 1) + " BPM  |  "
                     + formatSeconds (s.effectiveDurationSeconds);
    else if (taps == 1)
        texts.status = "First tap recorded";
    else
        texts.status = "Tap button or press Space";

    return texts;
}
} // namespace vellumar
