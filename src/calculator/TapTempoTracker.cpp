/*
 * Tracks a tap run through three states: idle, then tapping while taps arrive, then finished by a
 * timeout, a call to finish, or a fresh run. Every time comes from the caller, and after each tap
 * the tempo is recomputed from the first and last taps of the run.
 */
#include "calculator/TapTempoTracker.h"

namespace vellumar
{
void TapTempoTracker::registerTap (double nowMs, TapSource source, double timeoutMs)
{
    // A tap after a finished run, or after too long a gap, starts a new run instead of extending
    // the old one.
    if (state == TapTempoState::finished)
        reset();
    else if (hasTaps() && nowMs - lastTapMs > timeoutMs)
        reset();

    if (! hasTaps())
        start (nowMs, source);

    tapSource = source;
    tapTimesMs.push_back (nowMs);
    lastTapMs = nowMs;
    // A new tap clears any earlier finish time.
    finishedAtMs = 0.0;
    state = TapTempoState::tapping;
    recompute();
}

bool TapTempoTracker::poll (double nowMs, double timeoutMs)
{
    // Finishes the run only once, while tapping, and only after a full timeout has passed since
    // the last tap.
    if (state != TapTempoState::tapping || ! hasTaps() || nowMs - lastTapMs < timeoutMs)
        return false;

    state = TapTempoState::finished;
    finishedAtMs = nowMs;
    return true;
}

bool TapTempoTracker::finish (double nowMs)
{
    // With no taps there is nothing to finish, so the tracker returns to idle.
    if (! hasTaps())
    {
        reset();
        return false;
    }

    state = TapTempoState::finished;
    finishedAtMs = nowMs;
    return true;
}

void TapTempoTracker::reset()
{
    tapTimesMs.clear();
    state = TapTempoState::idle;
    tapSource = TapSource::mouse;
    firstTapMs = 0.0;
    finishedAtMs = 0.0;
    lastTapMs = 0.0;
    elapsedSeconds = 0.0;
    bpm = 0.0;
}

void TapTempoTracker::start (double nowMs, TapSource source)
{
    firstTapMs = nowMs;
    lastTapMs = nowMs;
    finishedAtMs = 0.0;
    elapsedSeconds = 0.0;
    bpm = 0.0;
    state = TapTempoState::tapping;
    tapSource = source;
}

// The average over the whole run, from its first to its last tap; constant time.
void TapTempoTracker::recompute()
{
    const auto count = tapTimesMs.size();

    if (count < 2)
    {
        elapsedSeconds = 0.0;
        bpm = 0.0;
        return;
    }

    elapsedSeconds = (tapTimesMs.back() - tapTimesMs.front()) / 1000.0;
    // There are count − 1 intervals between taps; for example, 5 taps spread over 2 s give 4 × 60
    // / 2 = 120 BPM. Taps all at the same time give 0.
    bpm = elapsedSeconds > 0.0 ? static_cast<double> (count - 1) * 60.0 / elapsedSeconds : 0.0;
}
} // namespace vellumar
