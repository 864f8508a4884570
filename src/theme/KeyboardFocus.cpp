/*
 * Keeps one program-wide note of the control reached with Tab, and the looks consult it through
 * showsKeyboardFocus. Noting a new control or forgetting the old one repaints both, so rings
 * appear and vanish at once. KeyboardFocusMouseWatcher forgets the note on every mouse press.
 */
#include "theme/KeyboardFocus.h"

#include <algorithm>

namespace vellumar::theme
{
namespace
{
juce::Component::SafePointer<juce::Component>& notedControl()
{
    // A SafePointer, so a noted control that is deleted reads back as null and never matches a
    // live control.
    static juce::Component::SafePointer<juce::Component> control;
    return control;
}

void repaintIfAlive (juce::Component* control)
{
    if (control != nullptr)
        control->repaint();
}
} // namespace

void noteKeyboardFocusMove (juce::Component& control)
{
    auto& noted = notedControl();

    if (noted.getComponent() == &control)
        return;

    // The old control repaints so that it drops its ring.
    repaintIfAlive (noted.getComponent());
    noted = &control;
    control.repaint();
}

void forgetKeyboardFocusMove()
{
    auto& noted = notedControl();
    auto* previous = noted.getComponent();
    // Cleared before the repaint, so the old control paints without a ring.
    noted = nullptr;
    repaintIfAlive (previous);
}

bool showsKeyboardFocus (const juce::Component& control)
{
    // hasKeyboardFocus (true) also counts the focus held by a child of the control.
    return notedControl().getComponent() == &control && control.hasKeyboardFocus (true);
}

void drawKeyboardFocusRing (juce::Graphics& g, juce::Rectangle<float> bounds, float cornerRadius, juce::Colour colour)
{
    const auto ring = bounds.reduced (1.0f);

    // Bounds under 2 px on either side leave nothing to draw once reduced by 1 px.
    if (ring.getWidth() <= 0.0f || ring.getHeight() <= 0.0f)
        return;

    g.setColour (colour.brighter (0.45f).withAlpha (1.0f));
    // The corner radius shrinks with the inset, and is never allowed below zero.
    g.drawRoundedRectangle (ring, std::max (0.0f, cornerRadius - 0.5f), 2.0f);
}

KeyboardFocusMouseWatcher::KeyboardFocusMouseWatcher()
{
    juce::Desktop::getInstance().addGlobalMouseListener (this);
}

KeyboardFocusMouseWatcher::~KeyboardFocusMouseWatcher()
{
    juce::Desktop::getInstance().removeGlobalMouseListener (this);
    forgetKeyboardFocusMove();
}

void KeyboardFocusMouseWatcher::mouseDown (const juce::MouseEvent& e)
{
    // The note is forgotten before the callback, so onMousePress can note a control again.
    forgetKeyboardFocusMove();

    if (onMousePress != nullptr && e.originalComponent != nullptr)
        onMousePress (*e.originalComponent);
}
} // namespace vellumar::theme
