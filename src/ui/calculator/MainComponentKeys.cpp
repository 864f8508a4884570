// The window's keys: the marker key, Ctrl+S and Ctrl+, before any child's own
// handling; Tab, Space and Ctrl+Z (undo and redo of the project) after it;
// and the Preferences window that Ctrl+, opens. The main window hands the
// keys that reach it with nothing focused to the same handling.
#include "ui/calculator/MainComponent.h"

#include "app/DialogLaunch.h"
#include "app/DragToDawPreferencesComponent.h"
#include "app/Settings.h"
#include "theme/Palette.h"
#include "ui/calculator/WindowShortcut.h"
#include "ui/project/ProjectModeComponent.h"

namespace vellumar
{
void MainComponent::addKeyListenerRecursively (juce::Component& component)
{
    component.addKeyListener (this);

    for (auto* child : component.getChildren())
        addKeyListenerRecursively (*child);
}

bool MainComponent::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // Every key typed into a control notes it, so that Tab after Return goes
    // on from the field that was left.
    noteTabStartingPoint();

    if (handleMarkerKey (key))
        return true;

    const auto shortcut = findWindowShortcut (key);
    return comesBeforeFocusedControl (shortcut) && runWindowShortcut (shortcut);
}

bool MainComponent::keyPressed (const juce::KeyPress& key)
{
    if (handleMarkerKey (key))
        return true;

    if (key.getKeyCode() == juce::KeyPress::tabKey && ! key.getModifiers().isCommandDown() && ! key.getModifiers().isAltDown())
    {
        moveFocusAlongTabOrder (! key.getModifiers().isShiftDown());
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::spaceKey)
    {
        if (! canTapWithSpace())
            return false;

        registerTap (TapSource::keyboard, true);
        return true;
    }

    return runWindowShortcut (findWindowShortcut (key));
}

bool MainComponent::runWindowShortcut (WindowShortcut shortcut)
{
    if (shortcut == WindowShortcut::none)
        return false;

    // Mid-drag the project holds a block preview that no undo step records:
    // an undo would shift the entries under the drag, a save would write a
    // half-made schedule. The keys are swallowed until the release.
    if (shortcut != WindowShortcut::preferences && projectScreen.isCalendarGestureActive())
        return true;

    switch (shortcut)
    {
        case WindowShortcut::save: projectScreen.saveProject ({}); break;
        case WindowShortcut::preferences: showPreferencesDialog(); break;
        case WindowShortcut::undo: undoOrRedo (false); break;
        case WindowShortcut::redo: undoOrRedo (true); break;
        case WindowShortcut::none: break;
    }

    return true;
}

void MainComponent::undoOrRedo (bool redo)
{
    // Nothing to step is no error: the key is taken and nothing happens.
    if (redo ? ! projectModel.undoManager.canRedo() : ! projectModel.undoManager.canUndo())
        return;

    const auto fieldsHeldTyping = projectScreen.holdsUncommittedTyping();

    if (redo ? projectModel.redo() : projectModel.undo())
    {
        projectModel.markModified();
        projectScreen.refreshAfterUndoOrRedo (fieldsHeldTyping);
        updateHeader();
        repaint();
        return;
    }

    // A step that could not be applied has taken the history with it; the
    // screen shows the project as it now stands.
    showOperationError (services, redo ? "Redo" : "Undo", projectModel.getLastActionResult());
    projectScreen.refreshFromModel();
}

void MainComponent::showPreferencesDialog()
{
    juce::Component::SafePointer<MainComponent> safeThis (this);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Preferences";
    options.dialogBackgroundColour = theme::windowBackground;
    options.content.setOwned (new DragToDawPreferencesComponent (markerKey, [safeThis] (const juce::KeyPress& key) {
        if (safeThis != nullptr)
            safeThis->setMarkerKey (key);
    }));
    options.componentToCentreAround = this;
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    launchDialogAsync (options, this);
}

void MainComponent::setMarkerKey (const juce::KeyPress& key)
{
    const auto code = normaliseMarkerKeyCode (key.getKeyCode());
    markerKey = juce::KeyPress (code, juce::ModifierKeys(), 0);
    saveMarkerKeyCode (code);
    updateTapTooltip();
}
} // namespace vellumar
