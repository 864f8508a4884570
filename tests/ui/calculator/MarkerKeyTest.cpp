/*
 * Tests isMarkerKeyPress and isMarkerKeyHeld with case tables. For a letter marker, a press
 * matches in either case and with Shift, but not with Ctrl or Alt. Non-letter markers match on
 * their key code, also under Shift. Held checks ask a predicate about key codes, where a letter
 * counts in either case but a shifted digit's character does not count as the digit.
 */
#include "ui/calculator/MarkerKey.h"

#include <gtest/gtest.h>

#include <set>

namespace vellumar
{
namespace
{
using Mods = juce::ModifierKeys;

TEST (MarkerKey, PressesThatAreTheMarker)
{
    const juce::KeyPress m ('m', {}, 0);
    const juce::KeyPress f5 (juce::KeyPress::F5Key, {}, 0);
    const juce::KeyPress digit ('1', {}, 0);

    struct Case
    {
        const char* what;
        juce::KeyPress marker;
        juce::KeyPress press;
        bool matches;
    };

    const Case cases[] = {
        { "m", m, juce::KeyPress ('m', {}, 'm'), true },
        { "M as the keyboard reports a letter", m, juce::KeyPress ('M', {}, 'm'), true },
        { "Shift+M", m, juce::KeyPress ('M', Mods::shiftModifier, 'M'), true },
        { "Ctrl+M", m, juce::KeyPress ('M', Mods::ctrlModifier, 0), false },
        { "Alt+m", m, juce::KeyPress ('m', Mods::altModifier, 0), false },
        { "Ctrl+Shift+M", m, juce::KeyPress ('M', Mods (Mods::ctrlModifier | Mods::shiftModifier), 0), false },
        { "another letter", m, juce::KeyPress ('n', {}, 'n'), false },
        { "Space", m, juce::KeyPress (juce::KeyPress::spaceKey), false },
        { "no key at all", m, juce::KeyPress (0, {}, 0), false },
        { "a function key marker", f5, juce::KeyPress (juce::KeyPress::F5Key, {}, 0), true },
        { "a digit marker with Shift", digit, juce::KeyPress ('1', Mods::shiftModifier, '!'), true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (isMarkerKeyPress (c.press, c.marker), c.matches) << c.what;
}

TEST (MarkerKey, HeldDownUnderEitherCaseOfItsLetter)
{
    struct Case
    {
        int marker;
        std::set<int> down;
        bool held;
    };

    const Case cases[] = {
        { 'm', {}, false },
        { 'm', { 'm' }, true },
        { 'm', { 'M' }, true },
        { 'm', { 'n', 'N' }, false },
        { '1', { '1' }, true },
        { '1', { '!' }, false },
        { juce::KeyPress::F5Key, { juce::KeyPress::F5Key }, true },
    };

    for (const auto& c : cases)
    {
        // isDown answers from the case's set of codes, so each case decides which keys are down.
        const auto isDown = [&c] (int code) { return c.down.count (code) > 0; };
        EXPECT_EQ (isMarkerKeyHeld (juce::KeyPress (c.marker, {}, 0), isDown), c.held) << c.marker;
    }
}
} // namespace
} // namespace vellumar
