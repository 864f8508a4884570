/*
 * Lays out and drives the calculation-mode row. layoutModeSelector computes the caption and five
 * button rectangles from a size, and resized applies them. Each click goes through selectMode,
 * which rejects the duration mode while Time Length is off, stores the mode, restyles the buttons
 * and then reports the mode. setMode and setTimeLengthEnabled restyle without reporting.
 * updateModeButtons is the only place the buttons' enabled state, alpha and colours are set, so
 * every state change has to end by calling it.
 */
#include "ui/calculator/ModeSelectorComponent.h"

#include "theme/Palette.h"
#include "ui/LayoutBudget.h"

#include <algorithm>

namespace vellumar
{
namespace
{
// Indexed by button position, which is also cast to CalcMode, so this order must match the
// CalcMode enumerators.
constexpr std::array<const char*, 5> modeButtonTexts { "Bars / Beats", "Tempo", "Time Length", "Perfect Fit",
                                                       "Cue Optimiser" };

constexpr int buttonGap = 10;
} // namespace

ModeSelectorLayout layoutModeSelector (int width, int height)
{
    ModeSelectorLayout layout;
    LayoutBudget down { height };
    const auto titleHeight = down.take (18);
    layout.title = layoutBox (0, 0, width, titleHeight);

    const auto rowTop = titleHeight + down.take (8);
    const auto row = down.take (31);
    // Five buttons and four gaps share the width: for width 500, (500 - 40) / 5 = 92, so the
    // buttons start at x 0, 102, 204, 306 and 408, and any remainder of the division stays unused
    // on the right.
    const auto buttonWidth = (width - 4 * buttonGap) / 5;

    LayoutBudget across { width };
    auto x = 0;
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
    {
        const auto w = across.take (buttonWidth);
        // Buttons sit 1 px inside the 31 px row, so below the 18 px title and 8 px gap they start
        // at y 27 and are 29 px tall when the height covers it.
        layout.buttons[i] = layoutBox (x, rowTop + 1, w, row - 2);
        x += w;

        // No gap is taken after the last button.
        if (i + 1 < layout.buttons.size())
            x += across.take (buttonGap);
    }

    return layout;
}

ModeSelectorComponent::ModeSelectorComponent (std::function<void (CalcMode)> onModeChangedToUse)
    : onModeChanged (std::move (onModeChangedToUse))
{
    titleLabel.setText ("CALCULATION MODE", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    titleLabel.setFont (juce::Font (11.0f, juce::Font::bold));
    addAndMakeVisible (titleLabel);

    for (std::size_t i = 0; i < modeButtons.size(); ++i)
    {
        auto& button = modeButtons[i];
        button.setButtonText (modeButtonTexts[i]);
        button.setName (modeButtonTexts[i]);
        button.onClick = [this, mode = (CalcMode) i] { selectMode (mode); };
        addAndMakeVisible (button);
    }

    // Applies the initial state, barsBeats current and Time Length enabled, before the row is
    // first shown.
    updateModeButtons();
}

ModeSelectorComponent::~ModeSelectorComponent() = default;

void ModeSelectorComponent::setMode (CalcMode mode)
{
    currentMode = mode;
    updateModeButtons();
}

void ModeSelectorComponent::setTimeLengthEnabled (bool enabled)
{
    timeLengthEnabled = enabled;
    updateModeButtons();
}

void ModeSelectorComponent::selectMode (CalcMode mode)
{
    // The button is disabled too; this covers a click delivered anyway.
    if (mode == CalcMode::duration && ! timeLengthEnabled)
        return;

    // The mode is stored and shown before the callback, so a setMode call the owner makes inside
    // it has the last word.
    currentMode = mode;
    updateModeButtons();

    if (onModeChanged)
        onModeChanged (mode);
}

void ModeSelectorComponent::updateModeButtons()
{
    for (std::size_t i = 0; i < modeButtons.size(); ++i)
    {
        auto& button = modeButtons[i];
        const auto mode = (CalcMode) i;
        const auto selected = mode == currentMode;
        // Only the duration mode depends on timeLengthEnabled; a disabled button can still be the
        // current one, and is then filled with the accent but given muted text.
        const auto enabled = mode != CalcMode::duration || timeLengthEnabled;

        button.setEnabled (enabled);
        button.setAlpha (enabled ? 1.0f : 0.36f);
        button.setColour (juce::TextButton::buttonColourId, selected ? theme::accentMid : theme::surfaceRaised);

        const auto textOff = ! enabled ? theme::textMuted : (selected ? theme::textPrimary : theme::textSecondary);
        button.setColour (juce::TextButton::textColourOffId, textOff);
        button.setColour (juce::TextButton::textColourOnId, theme::textPrimary);

        // The look-and-feel outlines buttons in this colour.
        const auto outline = ! enabled ? theme::surfaceHover.darker (0.18f)
                                       : (selected ? theme::accent : theme::surfaceHover);
        button.setColour (juce::ComboBox::outlineColourId, outline);
    }
}

void ModeSelectorComponent::resized()
{
    const auto layout = layoutModeSelector (getWidth(), getHeight());
    titleLabel.setBounds (layout.title);

    for (std::size_t i = 0; i < modeButtons.size(); ++i)
        modeButtons[i].setBounds (layout.buttons[i]);
}
} // namespace vellumar
