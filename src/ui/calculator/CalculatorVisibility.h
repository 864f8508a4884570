#pragma once

#include "app/AppMode.h"
#include "calculator/SegmentData.h"

namespace vellumar
{
// Which of the main component's screens and rows show.
struct CalculatorVisibility
{
    bool calculatorPanel = false; // the Calculator's controls
    bool midiTapRow = false;      // the header's MIDI IN row
    bool projectScreen = false;

    bool operator== (const CalculatorVisibility&) const = default;
};

// The Calculator's controls on the Calculator screen, the MIDI IN row there
// too while the selected segment takes taps, and the Project screen otherwise.
CalculatorVisibility calculatorVisibility (AppMode mode, const SegmentData& selected) noexcept;
} // namespace vellumar
