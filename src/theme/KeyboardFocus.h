#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar::theme
{
// Which control shows that it has the keyboard focus. A control reached with
// Tab or Shift+Tab is noted here and shows the focus while it keeps it; a
// mouse press anywhere forgets it, so a control focused by a click keeps the
// look it always had. The keyboard focus belongs to the whole program, and so
// does the note.
void noteKeyboardFocusMove (juce::Component& control);
void forgetKeyboardFocusMove();
bool showsKeyboardFocus (const juce::Component& control);

// The focus ring drawn by the looks: a 2 px line just inside the control's
// edge, brighter than the given colour so that it stands out on a border
// of that colour too.
void drawKeyboardFocusRing (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerRadius, juce::Colour colour);

// Forgets the noted control on every mouse press, in any window, while it
// lives. The main component holds one.
class KeyboardFocusMouseWatcher : private juce::MouseListener
{
public:
    KeyboardFocusMouseWatcher();
    ~KeyboardFocusMouseWatcher() override;

    // Told of each press after the note is forgotten, with the component pressed.
    std::function<void (juce::Component& pressed)> onMousePress;

private:
    void mouseDown (const juce::MouseEvent&) override;

    JUCE_DECLARE_NON_COPYABLE (KeyboardFocusMouseWatcher)
};
} // namespace vellumar::theme
