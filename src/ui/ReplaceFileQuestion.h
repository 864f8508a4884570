#pragma once

#include "ui/UiServices.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace vellumar
{
// A save dialog asks before replacing the file the user picked, but a command
// that then changes the name (adds or swaps the extension) writes somewhere
// the dialog never checked. This asks about that file instead.

// "The file "<name>" already exists in "<folder>".\n\nDo you want to replace it?"
juce::String replaceFileQuestionText (const juce::File& file);

// Runs `write` at once when `target` is the file the dialog answered with, or
// when no file stands at `target`. Otherwise asks first, in a warning box
// titled like the command's failure box, with "Replace" (Return) and "Cancel"
// (Escape): `write` runs only on "Replace". The answer comes later on the
// message thread, so `write` must check that what it works on still exists.
void writeAfterAskingToReplace (UiServices& services,
                                const juce::String& title,
                                const juce::File& chosen,
                                const juce::File& target,
                                std::function<void()> write);
} // namespace vellumar
