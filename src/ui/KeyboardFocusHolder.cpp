#include "ui/KeyboardFocusHolder.h"

namespace vellumar
{
KeyboardFocusHolder::KeyboardFocusHolder (juce::Component& holderToUse) : holder (holderToUse)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

KeyboardFocusHolder::~KeyboardFocusHolder()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void KeyboardFocusHolder::globalFocusChanged (juce::Component*)
{
    // Told after the change, so the focus may have moved on since.
    if (juce::Component::getCurrentlyFocusedComponent() != nullptr)
        return;

    // Never take the system's focus from another program or a dialog.
    auto* peer = holder.getPeer();
    if (peer == nullptr || ! peer->isFocused() || ! holder.isShowing() || holder.isCurrentlyBlockedByAnotherModalComponent())
        return;

    holder.grabKeyboardFocus();
}
} // namespace vellumar
