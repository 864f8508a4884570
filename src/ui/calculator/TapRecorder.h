#pragma once

#include "calculator/AppState.h"
#include "calculator/TapTempoTracker.h"
#include "theme/Palette.h"

#include <juce_graphics/juce_graphics.h>

namespace vellumar
{
// Records a performance of taps (Space, clicks on Tap Tempo, MIDI) into the
// calculator session's selected segment: each tap writes the run's elapsed
// time and tempo at once, and the marker key ends the segment so that the
// next tap begins a new one right after it.
//
// Knows nothing of clocks or keyboards: every time (milliseconds of the
// high-resolution counter) and whether the marker key is held come from the
// caller, which also decides whether the Calculator is showing at all. After
// each call the caller rereads the status lines and keeps its timer running
// while isPending() holds, calling expire() on every tick.
class TapRecorder
{
public:
    static constexpr double runTimeoutMs = 2500.0;      // a longer gap starts a new run; this much quiet ends it
    static constexpr double markerWindowMs = 1400.0;    // an armed marker waits this long for its tap
    static constexpr double markerNearTapMs = 250.0;    // a marker this close after a tap ends the segment at once
    static constexpr double closingTapAfterMs = 120.0;  // a tap further back than this gets a closing tap
    static constexpr double tapPulseMs = 160.0;
    static constexpr double splitPulseMs = 220.0;
    static constexpr double splitStatusMs = 1100.0;
    static inline const juce::Colour splitPulseColour { 0xffb478ff };

    explicit TapRecorder (AppState& stateToRecordInto);

    // One tap. Ignored (false) unless the selected segment is in Tap Tempo
    // input. With checkMarker, an armed marker within its window, or the
    // marker key held down, ends the segment at this tap.
    bool registerTap (double nowMs, TapSource source, bool checkMarker, bool markerKeyDown);

    // Ends the current segment at now (with a closing tap unless the last tap
    // is that close), so that the next tap starts a new one.
    void recordSegmentSplit (double nowMs);

    // The marker key, already matched: ends the segment when a tap was just
    // made, else arms it for the next tap when the run has taps. False
    // (not consumed) unless the selected segment is in Tap Tempo input.
    bool handleMarkerKey (double nowMs);

    // The selected segment takes taps and a run is going on.
    bool isTapRecording() const;

    // What a timer tick ended.
    struct Expiry
    {
        bool pulseEnded = false;
        bool statusEnded = false;
        bool runFinished = false;
    };

    // Ends a pulse or status text whose time has come, disarms a marker
    // left waiting past its window, and finishes a run quiet for too long.
    Expiry expire (double nowMs);

    // Something still waits for its time: a pulse, a status text, a run or an
    // armed marker.
    bool isPending() const;

    // Forgets the run, the pulse, the status text, a pending split and an
    // armed marker.
    void reset();

    // Lights the tap indicator in the colour until then (a tap, a split).
    void startPulse (double untilMs, juce::Colour colour);

    struct StatusTexts
    {
        juce::String status;
        juce::String sources;

        bool operator== (const StatusTexts&) const = default;
    };

    // The two tap lines under the input-mode buttons; both empty unless the
    // selected segment is in Tap Tempo input.
    StatusTexts statusTexts (double nowMs) const;

    const TapTempoTracker& getTracker() const noexcept { return tapTracker; }
    double getPulseUntilMs() const noexcept { return tapPulseUntilMs; }
    juce::Colour getPulseColour() const noexcept { return tapPulseColour; }
    bool isNewSegmentPending() const noexcept { return newTapSegmentPending; }
    bool isMarkerArmed() const noexcept { return markerArmed; }
    double getMarkerArmedAtMs() const noexcept { return markerArmedAtMs; }

private:
    bool selectedTakesTaps() const;

    AppState& appState;
    TapTempoTracker tapTracker;
    double tapPulseUntilMs = 0.0;
    juce::Colour tapPulseColour = theme::accent;
    juce::String tapStatusText;
    double tapStatusUntilMs = 0.0;
    bool newTapSegmentPending = false;
    bool markerArmed = false;
    double markerArmedAtMs = 0.0;
};
} // namespace vellumar
