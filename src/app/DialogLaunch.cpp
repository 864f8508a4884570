/*
 * Launches dialogs without blocking, restoring the content's pre-launch size and recentring the
 * window, and hands the keyboard focus back when the dialog closes.
 */
#include "app/DialogLaunch.h"

namespace vellumar
{
juce::ModalComponentManager::Callback* makeFocusReturnCallback (juce::Component* returnFocusTo)
{
    // A SafePointer reads null once the component is deleted, so the callback skips a component
    // that is gone.
    juce::Component::SafePointer<juce::Component> target (returnFocusTo);

    return juce::ModalCallbackFunction::create ([target] (int) {
        if (target != nullptr && target->isShowing())
            target->grabKeyboardFocus();
    });
}

juce::DialogWindow* launchDialogAsync (juce::DialogWindow::LaunchOptions& options, juce::Component* returnFocusTo)
{
    const auto* content = options.content.get();
    // Without content there is no size to restore, so nothing is launched.
    if (content == nullptr)
        return nullptr;

    const auto contentWidth = content->getWidth();
    const auto contentHeight = content->getHeight();

    auto* dialog = options.launchAsync();
    // The content is resized first and the window centred after, so the centring uses the window's
    // final size.
    dialog->setContentComponentSize (contentWidth, contentHeight);
    dialog->centreAroundComponent (options.componentToCentreAround, dialog->getWidth(), dialog->getHeight());

    if (returnFocusTo != nullptr)
        juce::ModalComponentManager::getInstance()->attachCallback (dialog, makeFocusReturnCallback (returnFocusTo));

    return dialog;
}
} // namespace vellumar
