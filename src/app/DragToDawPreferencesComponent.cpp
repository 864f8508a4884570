/*
 * Builds the drag-to-DAW preferences panel: three export toggles backed by the settings, and a
 * marker-key picker. Each toggle click rewrites all three settings through saveExportToggles. The
 * Change button starts listening and takes the keyboard focus. The next key press that is not
 * reserved ends the listening; it is stored without modifiers and in lower case, then passed to
 * the owner's callback. refreshMarkerKeyControls keeps the value label and the button text in step
 * with the listening flag.
 */
#include "app/DragToDawPreferencesComponent.h"

#include "app/Settings.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"

namespace vellumar
{
namespace
{
juce::Font sans (float height, bool bold)
{
    return juce::Font (height, bold ? juce::Font::bold : juce::Font::plain);
}

void styleLabel (juce::Label& label, const juce::String& text, juce::Colour colour, const juce::Font& font)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, colour);
    label.setFont (font);
    label.setJustificationType (juce::Justification::centredLeft);
}

void styleToggle (juce::ToggleButton& toggle)
{
    toggle.setColour (juce::ToggleButton::textColourId, theme::textPrimary);
    toggle.setColour (juce::ToggleButton::tickColourId, theme::accent);
    toggle.setColour (juce::ToggleButton::tickDisabledColourId, theme::textMuted);
}

// Only the 26 ASCII capitals count; every other key code passes through foldCapitalLetter
// unchanged.
bool isCapitalLetter (int keyCode)
{
    return keyCode >= 'A' && keyCode <= 'Z';
}

int foldCapitalLetter (int keyCode)
{
    // Adds the 32 between the two cases, so 'M' (77) becomes 'm' (109).
    return isCapitalLetter (keyCode) ? keyCode + ('a' - 'A') : keyCode;
}
} // namespace

DragToDawPreferencesComponent::DragToDawPreferencesComponent (const juce::KeyPress& currentMarkerKey,
                                                              MarkerKeyCallback onMarkerKeyChangedToUse)
{
    styleLabel (titleLabel, "Drag to DAW Export", theme::textPrimary, sans (17.0f, true));
    styleLabel (descriptionLabel,
                "Choose which MIDI components are included in every Drag to DAW export.",
                theme::textSecondary,
                sans (12.5f, false));

    for (auto* toggle : { &exportTempoMapToggle, &exportMeterMapToggle, &exportMarkersToggle })
        styleToggle (*toggle);

    styleLabel (tapTempoLabel, "Tap Tempo", theme::textPrimary, sans (17.0f, true));
    styleLabel (markerKeyLabel, "Marker Key", theme::textSecondary, sans (12.5f, false));

    markerKeyValueLabel.setColour (juce::Label::textColourId, theme::textPrimary);
    markerKeyValueLabel.setColour (juce::Label::backgroundColourId, theme::fieldBackground);
    markerKeyValueLabel.setColour (juce::Label::outlineColourId, theme::outline);
    markerKeyValueLabel.setFont (theme::monospaceFont (14.0f, juce::Font::bold));
    markerKeyValueLabel.setJustificationType (juce::Justification::centred);

    changeButton.setColour (juce::TextButton::buttonColourId, theme::panelBackground);
    changeButton.setColour (juce::ComboBox::outlineColourId, theme::outline);
    changeButton.setColour (juce::TextButton::textColourOffId, theme::textPrimary);

    styleLabel (statusLabel, {}, theme::textMuted, sans (10.5f, true));

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &descriptionLabel,
                                                                 &exportTempoMapToggle, &exportMeterMapToggle,
                                                                 &exportMarkersToggle, &tapTempoLabel, &markerKeyLabel,
                                                                 &markerKeyValueLabel, &changeButton, &statusLabel })
        addAndMakeVisible (child);

    // markerKey and listening must be set before refreshMarkerKeyControls runs at the end of the
    // constructor, because it displays them.
    markerKey = currentMarkerKey;
    onMarkerKeyChanged = std::move (onMarkerKeyChangedToUse);
    listening = false;

    const auto preferences = loadDragToDawPreferences();
    // The states are set without notification and before onClick is assigned, so loading the
    // settings does not write them back.
    exportTempoMapToggle.setToggleState (preferences.exportTempoMap, juce::dontSendNotification);
    exportMeterMapToggle.setToggleState (preferences.exportMeterMap, juce::dontSendNotification);
    exportMarkersToggle.setToggleState (preferences.exportMarkers, juce::dontSendNotification);

    for (auto* toggle : { &exportTempoMapToggle, &exportMeterMapToggle, &exportMarkersToggle })
        toggle->onClick = [this] { saveExportToggles(); };

    changeButton.onClick = [this] { startKeyCapture(); };

    // Lets keyPressed receive keys once startKeyCapture has grabbed the focus.
    setWantsKeyboardFocus (true);
    refreshMarkerKeyControls();
    setSize (420, 270);
}

DragToDawPreferencesComponent::~DragToDawPreferencesComponent()
{
    // The owner's callback is released in the body, which runs before any member is destroyed.
    onMarkerKeyChanged = nullptr;
}

juce::String DragToDawPreferencesComponent::describeMarkerKey (int keyCode)
{
    // Folding first means 'M' and 'm' both show as "M"; a letter is turned back to upper case for
    // display.
    const auto code = foldCapitalLetter (keyCode);

    if (code >= 'a' && code <= 'z')
        return juce::String::charToString ((juce::juce_wchar) (code - ('a' - 'A')));

    // Other codes are described by the framework with no modifiers, and an empty description falls
    // back to "M".
    const auto description = juce::KeyPress (code, juce::ModifierKeys(), 0).getTextDescription();
    return description.isEmpty() ? juce::String ("M") : description;
}

bool DragToDawPreferencesComponent::isReservedMarkerKey (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    // Any Ctrl or Alt chord is refused whatever the key; Shift is not checked, and keyPressed
    // drops modifiers from accepted keys anyway.
    if (modifiers.isCtrlDown() || modifiers.isAltDown())
        return true;

    const auto code = key.getKeyCode();

    // Code 0 counts as reserved, so an empty key code is never stored.
    return code == 0
        || code == juce::KeyPress::spaceKey
        || code == juce::KeyPress::escapeKey
        || code == juce::KeyPress::leftKey
        || code == juce::KeyPress::rightKey
        || (code >= juce::KeyPress::F1Key && code <= juce::KeyPress::F35Key);
}

void DragToDawPreferencesComponent::saveExportToggles()
{
    // A fresh object is filled from all three toggles, so each click writes the full set and not
    // just the toggle that was clicked.
    DragToDawPreferences preferences;
    preferences.exportTempoMap = exportTempoMapToggle.getToggleState();
    preferences.exportMeterMap = exportMeterMapToggle.getToggleState();
    preferences.exportMarkers = exportMarkersToggle.getToggleState();
    saveDragToDawPreferences (preferences);
}

void DragToDawPreferencesComponent::startKeyCapture()
{
    listening = true;
    // The prompt shows only while listening; a successful key press clears it.
    statusLabel.setText ("Press a key...", juce::dontSendNotification);
    refreshMarkerKeyControls();
    // Taking the focus routes the next key press here rather than to other components.
    grabKeyboardFocus();
}

void DragToDawPreferencesComponent::refreshMarkerKeyControls()
{
    markerKeyValueLabel.setText (listening ? juce::String ("...") : describeMarkerKey (markerKey.getKeyCode()),
                                 juce::dontSendNotification);

    const juce::String buttonText (listening ? "Listening" : "Change");

    // The text is compared first so that it is only set when it changes.
    if (changeButton.getButtonText() != buttonText)
        changeButton.setButtonText (buttonText);
}

bool DragToDawPreferencesComponent::keyPressed (const juce::KeyPress& key)
{
    // Returning false when not listening lets the key press go on to other handlers.
    if (! listening)
        return false;

    // A reserved key is swallowed with a warning, and listening continues so another key can be
    // tried.
    if (isReservedMarkerKey (key))
    {
        statusLabel.setColour (juce::Label::textColourId, theme::warning);
        statusLabel.setText ("That key is reserved.", juce::dontSendNotification);
        return true;
    }

    // The key is stored in lower case with no modifiers, so Shift with M becomes plain m.
    markerKey = juce::KeyPress (foldCapitalLetter (key.getKeyCode()), juce::ModifierKeys(), 0);
    listening = false;
    statusLabel.setColour (juce::Label::textColourId, theme::textMuted);
    statusLabel.setText ({}, juce::dontSendNotification);
    refreshMarkerKeyControls();

    // The owner is told only after the display has been refreshed; an unset callback is skipped.
    if (onMarkerKeyChanged)
        onMarkerKeyChanged (markerKey);

    return true;
}

void DragToDawPreferencesComponent::paint (juce::Graphics& g)
{
    g.fillAll (theme::windowBackground);
}

void DragToDawPreferencesComponent::resized()
{
    // Each row takes at most what is left, so a small window squeezes the last rows.
    auto area = getLocalBounds().reduced (18, 16);

    titleLabel.setBounds (area.removeFromTop (24));
    descriptionLabel.setBounds (area.removeFromTop (34));
    area.removeFromTop (8);
    exportTempoMapToggle.setBounds (area.removeFromTop (26));
    exportMeterMapToggle.setBounds (area.removeFromTop (26));
    exportMarkersToggle.setBounds (area.removeFromTop (26));
    area.removeFromTop (18);
    tapTempoLabel.setBounds (area.removeFromTop (24));

    auto row = area.removeFromTop (30);
    // The marker row is split left to right into a 96 px label, a 72 px value, a 10 px gap and a
    // 92 px button; the rest stays empty.
    markerKeyLabel.setBounds (row.removeFromLeft (96));
    markerKeyValueLabel.setBounds (row.removeFromLeft (72));
    row.removeFromLeft (10);
    changeButton.setBounds (row.removeFromLeft (92));

    // At the default 270 px height the reduced area is 238 px high while the rows ask for 240, so
    // this label gets 22 px.
    statusLabel.setBounds (area.removeFromTop (24));
}
} // namespace vellumar
