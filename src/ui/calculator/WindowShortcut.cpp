/*
 * Maps a key press to one of the window's shortcuts and tells which of them the window takes
 * before the focused control. Nothing matches without the command modifier, and the key code is
 * lowercased first, so S and s give the same shortcut.
 */
#include "ui/calculator/WindowShortcut.h"

namespace vellumar
{
WindowShortcut findWindowShortcut (const juce::KeyPress& key) noexcept
{
    const auto modifiers = key.getModifiers();

    if (! modifiers.isCommandDown())
        return WindowShortcut::none;

    switch (juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode()))
    {
        case 's': return WindowShortcut::save;
        case ',': return WindowShortcut::preferences;
        // Shift is read only for this key; with the other keys it changes nothing.
        case 'z': return modifiers.isShiftDown() ? WindowShortcut::redo : WindowShortcut::undo;
        default: return WindowShortcut::none;
    }
}

bool comesBeforeFocusedControl (WindowShortcut shortcut) noexcept
{
    return shortcut == WindowShortcut::save || shortcut == WindowShortcut::preferences;
}
} // namespace vellumar
