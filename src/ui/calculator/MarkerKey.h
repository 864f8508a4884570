#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// Whether the key press is the tap marker key: its code, with a capital
// letter read as the small one, is the marker's, and neither Ctrl nor Alt is
// held. Shift does not matter.
bool isMarkerKeyPress (const juce::KeyPress& key, const juce::KeyPress& markerKey);

// Whether the marker key is held down now, asking isKeyDown for its code and,
// for a letter, for the capital letter's code too.
bool isMarkerKeyHeld (const juce::KeyPress& markerKey, const std::function<bool (int keyCode)>& isKeyDown);
} // namespace vellumar
