#pragma once

#include <cstdint>
#include <vector>

namespace vellumar
{
enum class TapTempoState : std::int32_t
{
    idle = 0,
    tapping = 1,
    finished = 2
};

enum class TapSource : std::int32_t
{
    keyboard = 0,
    mouse = 1,
    midi = 2
};

// Turns a run of taps into a tempo and a duration. Knows nothing of clocks:
// every time (in milliseconds) comes from the caller.
class TapTempoTracker
{
public:
    // Adds one tap; a finished run, or a gap longer than the timeout, starts a new run.
    void registerTap (double nowMs, TapSource source, double timeoutMs);

    // Finishes the run once the timeout has passed since the last tap; true when this call did.
    bool poll (double nowMs, double timeoutMs);

    // Finishes the run at now; false (and a reset) when there were no taps.
    bool finish (double nowMs);

    void reset();
    void start (double nowMs, TapSource source);
    void recompute();

    double getBpm() const noexcept { return bpm; }
    double getElapsedSeconds() const noexcept { return elapsedSeconds; }
    double getLastTapMs() const noexcept { return lastTapMs; }
    int getTapCount() const noexcept { return static_cast<int> (tapTimesMs.size()); }
    bool hasTaps() const noexcept { return ! tapTimesMs.empty(); }
    bool isTapping() const noexcept { return state == TapTempoState::tapping; }
    bool isFinished() const noexcept { return state == TapTempoState::finished; }
    TapSource getTapSource() const noexcept { return tapSource; }

private:
    std::vector<double> tapTimesMs;
    TapTempoState state = TapTempoState::idle;
    TapSource tapSource = TapSource::mouse;
    double firstTapMs = 0.0;
    double finishedAtMs = 0.0;
    double lastTapMs = 0.0;
    double elapsedSeconds = 0.0;
    double bpm = 0.0;
};
} // namespace vellumar
