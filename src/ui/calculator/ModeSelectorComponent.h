#pragma once

#include "calculator/CalcMode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace vellumar
{
// The CALCULATION MODE row's geometry at a size: the caption, then a row of
// five buttons separated by 10 px gaps, squeezed from the right.
struct ModeSelectorLayout
{
    juce::Rectangle<int> title;
    std::array<juce::Rectangle<int>, 5> buttons;
};

ModeSelectorLayout layoutModeSelector (int width, int height);

// The CALCULATION MODE row: a caption and one button per calculation mode, in
// CalcMode order. One mode shows as current; Time Length can be switched off
// (for a segment entered as a plain duration), and then it is dimmed and
// refuses clicks. Every accepted click is reported; the owner writes the
// segment's mode back with setMode, so a mode the segment refused does not
// stay shown. Message thread only.
class ModeSelectorComponent : public juce::Component
{
public:
    explicit ModeSelectorComponent (std::function<void (CalcMode)> onModeChanged);
    ~ModeSelectorComponent() override;

    void setMode (CalcMode mode);
    void setTimeLengthEnabled (bool enabled);

    CalcMode getMode() const noexcept { return currentMode; }
    bool isTimeLengthEnabled() const noexcept { return timeLengthEnabled; }

    juce::Label& getTitleLabel() noexcept { return titleLabel; }
    juce::TextButton& getModeButton (CalcMode mode) noexcept { return modeButtons[(std::size_t) mode]; }

    void resized() override;

private:
    void selectMode (CalcMode mode);
    void updateModeButtons();

    juce::Label titleLabel;
    std::array<juce::TextButton, 5> modeButtons;
    std::function<void (CalcMode)> onModeChanged;
    CalcMode currentMode = CalcMode::barsBeats;
    bool timeLengthEnabled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeSelectorComponent)
};
} // namespace vellumar
