/*
 * Tests the calculation-mode selector, a caption above a row of five mode buttons. The pure
 * layoutModeSelector function is checked at normal, narrow, short and oversized sizes. The
 * component is checked for its start state, for clicks reporting through the constructor's
 * callback and re-marking the current button, and for disabling the Time Length button
 * (CalcMode::duration). The mode changes through the message loop after triggerClick, so some
 * tests dispatch pending messages before checking.
 */
#include "support/MessageLoop.h"
#include "theme/Palette.h"
#include "ui/calculator/ModeSelectorComponent.h"

#include <gtest/gtest.h>

#include <vector>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// Left-to-right button order; indexes into this array line up with the label texts and with
// "button 0 is current" in the colour checks.
constexpr CalcMode allModes[] = { CalcMode::barsBeats, CalcMode::tempo, CalcMode::duration, CalcMode::perfectFit,
                                  CalcMode::cueOptimiser };

TEST (ModeSelectorLayout, FiveButtonsBelowTheCaption)
{
    // At 540 px five 100 px buttons and four 10 px gaps fill the width exactly (5 × 100 + 4 × 10 =
    // 540), so button i starts at 110 × i.
    auto layout = layoutModeSelector (540, 58);
    EXPECT_EQ (layout.title, R (0, 0, 540, 18));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (layout.buttons[(std::size_t) i], R (110 * i, 27, 100, 29)) << i;

    // Too narrow for the gaps: every button is empty, the gaps take what there is.
    layout = layoutModeSelector (30, 58);
    for (const auto& button : layout.buttons)
        EXPECT_EQ (button.getWidth(), 0);
    EXPECT_EQ (layout.buttons[3].getX(), 30);

    // Short: the caption and the gap come first, the row gets the rest.
    layout = layoutModeSelector (540, 30);
    EXPECT_EQ (layout.buttons[0], R (0, 27, 100, 2));
    // At 10 px the caption takes the whole height and the button row is left with none.
    layout = layoutModeSelector (540, 10);
    EXPECT_EQ (layout.title.getHeight(), 10);
    EXPECT_EQ (layout.buttons[0], R (0, 11, 100, 0));

    // A width left over after the five buttons stays free on the right.
    layout = layoutModeSelector (544, 58);
    EXPECT_EQ (layout.buttons[4], R (440, 27, 100, 29));
}

TEST (ModeSelector, StartsOnBarsBeatsWithEveryButtonOpen)
{
    // An empty callback is accepted; clicks then only change the marking.
    ModeSelectorComponent selector ({});
    EXPECT_EQ (selector.getMode(), CalcMode::barsBeats);
    EXPECT_EQ (selector.getTitleLabel().getText(), "CALCULATION MODE");

    const char* const texts[] = { "Bars / Beats", "Tempo", "Time Length", "Perfect Fit", "Cue Optimiser" };
    for (std::size_t i = 0; i < 5; ++i)
    {
        auto& button = selector.getModeButton (allModes[i]);
        EXPECT_EQ (button.getButtonText(), texts[i]);
        EXPECT_EQ (button.getName(), texts[i]);
        EXPECT_TRUE (button.isEnabled());
        EXPECT_FLOAT_EQ (button.getAlpha(), 1.0f);
        EXPECT_TRUE (button.isVisible());
        // The current button (index 0, Bars / Beats) gets the accent colours, and every other
        // button gets the surface colours.
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), i == 0 ? theme::accentMid : theme::surfaceRaised);
        EXPECT_EQ (button.findColour (juce::ComboBox::outlineColourId), i == 0 ? theme::accent : theme::surfaceHover);
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), i == 0 ? theme::textPrimary : theme::textSecondary);
    }

    selector.setBounds (0, 0, 540, 58);
    // Perfect Fit is index 3, so 3 × 110 = 330.
    EXPECT_EQ (selector.getModeButton (CalcMode::perfectFit).getBounds(), R (330, 27, 100, 29));
}

TEST (ModeSelector, ClicksReportTheModeAndMarkIt)
{
    std::vector<CalcMode> reported;
    ModeSelectorComponent selector ([&] (CalcMode m) { reported.push_back (m); });

    for (auto mode : { CalcMode::cueOptimiser, CalcMode::duration, CalcMode::tempo })
    {
        auto& button = selector.getModeButton (mode);
        // triggerClick delivers the click asynchronously, so the loop is pumped until the mode
        // follows.
        button.triggerClick();
        ASSERT_TRUE (test::dispatchUntil ([&] { return selector.getMode() == mode; }));
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), theme::accentMid);
    }
    // Reports come in click order, and the button that was current before goes back to the plain
    // surface colour.
    EXPECT_EQ (reported, (std::vector<CalcMode> { CalcMode::cueOptimiser, CalcMode::duration, CalcMode::tempo }));
    EXPECT_EQ (selector.getModeButton (CalcMode::cueOptimiser).findColour (juce::TextButton::buttonColourId),
               theme::surfaceRaised);

    // Without a handler a click only changes the look.
    ModeSelectorComponent quiet ({});
    // Calling onClick directly runs the handler at once, with no dispatch needed.
    quiet.getModeButton (CalcMode::perfectFit).onClick();
    EXPECT_EQ (quiet.getMode(), CalcMode::perfectFit);
}

TEST (ModeSelector, DisabledTimeLengthIsDimmedAndRefusesClicks)
{
    std::vector<CalcMode> reported;
    ModeSelectorComponent selector ([&] (CalcMode m) { reported.push_back (m); });
    selector.setMode (CalcMode::tempo);
    selector.setTimeLengthEnabled (false);

    auto& timeLength = selector.getModeButton (CalcMode::duration);
    EXPECT_FALSE (timeLength.isEnabled());
    // Dimming is done through the alpha value, about 0.36.
    EXPECT_NEAR (timeLength.getAlpha(), 0.36f, 0.005f);
    EXPECT_EQ (timeLength.findColour (juce::TextButton::textColourOffId), theme::textMuted);
    // Both checks pin the same outline: surfaceHover darkened by 0.18.
    EXPECT_EQ (timeLength.findColour (juce::ComboBox::outlineColourId), juce::Colour (0xff1a2121));
    EXPECT_EQ (timeLength.findColour (juce::ComboBox::outlineColourId), theme::surfaceHover.darker (0.18f));

    // The framework delivers no click to a disabled button; one that arrives
    // anyway is refused without a report.
    timeLength.triggerClick();
    // A direct onClick call stands for a click that reaches the disabled button anyway.
    timeLength.onClick();
    ASSERT_TRUE (test::dispatchPending());
    EXPECT_TRUE (reported.empty());
    EXPECT_EQ (selector.getMode(), CalcMode::tempo);
    EXPECT_EQ (selector.getModeButton (CalcMode::tempo).findColour (juce::TextButton::buttonColourId), theme::accentMid);

    // The owner may still show Time Length as current: marked, but closed.
    selector.setMode (CalcMode::duration);
    EXPECT_EQ (timeLength.findColour (juce::TextButton::buttonColourId), theme::accentMid);
    EXPECT_FALSE (timeLength.isEnabled());
    EXPECT_EQ (timeLength.findColour (juce::TextButton::textColourOffId), theme::textMuted);

    // The others stay open, and Time Length opens again.
    for (auto mode : allModes)
        if (mode != CalcMode::duration)
            EXPECT_TRUE (selector.getModeButton (mode).isEnabled());
    // Enabling again restores full alpha and, since duration is still the current mode, the accent
    // outline.
    selector.setTimeLengthEnabled (true);
    EXPECT_TRUE (timeLength.isEnabled());
    EXPECT_FLOAT_EQ (timeLength.getAlpha(), 1.0f);
    EXPECT_EQ (timeLength.findColour (juce::ComboBox::outlineColourId), theme::accent);
}
} // namespace
} // namespace vellumar
