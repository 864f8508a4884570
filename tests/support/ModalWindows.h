#pragma once

#include "support/MessageLoop.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vellumar::test
{
// The modal window on top (an alert, a dialog), or null.
inline juce::Component* currentModal()
{
    return juce::ModalComponentManager::getInstance()->getModalComponent (0);
}

// The modal window on top when it is an alert window, or null.
inline juce::AlertWindow* currentAlert()
{
    return dynamic_cast<juce::AlertWindow*> (currentModal());
}

// An alert window's message: the framework keeps it only in the window's
// accessible description, after the title and ". ".
inline juce::String alertMessage (const juce::AlertWindow& alert)
{
    return alert.getDescription().fromFirstOccurrenceOf (alert.getName() + ". ", false, false);
}

// Ends the modal window on top with the given result and waits until the
// framework has run its callback and deleted it. False when there was none.
inline bool dismissModal (int result = 0)
{
    juce::Component::SafePointer<juce::Component> modal (currentModal());
    if (modal == nullptr)
        return false;

    modal->exitModalState (result);
    return dispatchUntil ([&] { return modal == nullptr; });
}
} // namespace vellumar::test
