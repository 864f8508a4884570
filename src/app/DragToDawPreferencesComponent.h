#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vellumar
{
// The content of the "Preferences" window: what every drag-to-DAW MIDI export
// holds (written to the settings at once on each click) and the choice of the
// tap-tempo marker key (handed to the owner, which stores it).
class DragToDawPreferencesComponent : public juce::Component
{
public:
    using MarkerKeyCallback = std::function<void (const juce::KeyPress&)>;

    DragToDawPreferencesComponent (const juce::KeyPress& currentMarkerKey, MarkerKeyCallback onMarkerKeyChangedToUse);
    ~DragToDawPreferencesComponent() override;

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;

    // The name shown for a marker key: a letter in upper case, otherwise the
    // framework's description of the key, or "M" when that is empty.
    static juce::String describeMarkerKey (int keyCode);
    // Keys that tapping or the dialog itself need, and any Ctrl or Alt chord.
    static bool isReservedMarkerKey (const juce::KeyPress& key);

    const juce::KeyPress& getMarkerKey() const noexcept { return markerKey; }
    bool isListening() const noexcept { return listening; }

private:
    void saveExportToggles();
    void startKeyCapture();
    void refreshMarkerKeyControls();

    juce::Label titleLabel;
    juce::Label descriptionLabel;
    juce::ToggleButton exportTempoMapToggle { "Export Tempo Map" };
    juce::ToggleButton exportMeterMapToggle { "Export Meter Map" };
    juce::ToggleButton exportMarkersToggle { "Export Markers" };
    juce::Label tapTempoLabel;
    juce::Label markerKeyLabel;
    juce::Label markerKeyValueLabel;
    juce::TextButton changeButton { "Change" };
    juce::Label statusLabel;
    juce::KeyPress markerKey;
    MarkerKeyCallback onMarkerKeyChanged;
    bool listening = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragToDawPreferencesComponent)
};
} // namespace vellumar
