#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar
{
// The window's Ctrl shortcuts, which work on either screen whatever holds
// the keyboard focus.
enum class WindowShortcut
{
    none,
    save,        // Ctrl+S
    preferences, // Ctrl+comma
    undo,        // Ctrl+Z
    redo         // Ctrl+Shift+Z
};

// Which shortcut the key press is: a letter in either case with Ctrl; Shift
// tells redo from undo and is not looked at otherwise, nor is Alt.
WindowShortcut findWindowShortcut (const juce::KeyPress& key) noexcept;

// Whether the shortcut is taken before the focused control sees the key.
// Save and Preferences are: a text field would type Ctrl+comma as a comma.
// Undo and redo are not: a field being edited undoes its own typing first,
// and passes the key on when it has nothing of its own to undo.
bool comesBeforeFocusedControl (WindowShortcut shortcut) noexcept;
} // namespace vellumar
