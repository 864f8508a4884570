#include "ui/calculator/MarkerKey.h"

#include "app/Settings.h"

namespace vellumar
{
bool isMarkerKeyPress (const juce::KeyPress& key, const juce::KeyPress& markerKey)
{
    const auto modifiers = key.getModifiers();

    if (modifiers.isCtrlDown() || modifiers.isAltDown())
        return false;

    // A code of 0 is no key at all, which the folding would read as m.
    return key.getKeyCode() > 0 && normaliseMarkerKeyCode (key.getKeyCode()) == markerKey.getKeyCode();
}

bool isMarkerKeyHeld (const juce::KeyPress& markerKey, const std::function<bool (int keyCode)>& isKeyDown)
{
    const auto code = markerKey.getKeyCode();

    if (isKeyDown (code))
        return true;

    return code >= 'a' && code <= 'z' && isKeyDown (code - ('a' - 'A'));
}
} // namespace vellumar
