#pragma once

#include "common/DragToDawPreferences.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace vellumar
{
// Keys of the settings file; every value is stored as text.
namespace settingsKeys
{
inline constexpr const char* exportTempoMap = "dragToDaw.exportTempoMap";
inline constexpr const char* exportMeterMap = "dragToDaw.exportMeterMap";
inline constexpr const char* exportMarkers = "dragToDaw.exportMarkers";
inline constexpr const char* markerKeyCode = "tapTempo.markerKeyCode";
inline constexpr const char* midiInputIdentifier = "tapTempo.midiInputIdentifier";
inline constexpr const char* midiInputName = "tapTempo.midiInputName";
inline constexpr const char* tapType = "tapTempo.tapType";
inline constexpr const char* tapChannel = "tapTempo.tapChannel";
inline constexpr const char* tapNumber = "tapTempo.tapNumber";
} // namespace settingsKeys

// The letter m: the marker key until the user picks another.
inline constexpr int defaultMarkerKeyCode = 109;
inline constexpr int defaultTapChannel = 0;
inline constexpr int defaultTapNumber = -1;

// Options of the one settings file: ~/.config/Orsolin/Vellumar.settings here,
// XML, written at once after every change.
juce::PropertiesFile::Options makeSettingsOptions();

// The program's one settings file, made on first use and written once more at
// exit if it still has changes.
juce::PropertiesFile& getSettings();

// The three drag-to-DAW choices, read anew on every call.
DragToDawPreferences loadDragToDawPreferences();
// Writes all three drag-to-DAW keys and makes sure the file is on disk.
void saveDragToDawPreferences (const DragToDawPreferences& preferences);

// Capital letters fold to small ones and codes of 0 or below become m, so that a
// marker key reads the same however it was stored.
int normaliseMarkerKeyCode (int keyCode);
int loadMarkerKeyCode();
void saveMarkerKeyCode (int keyCode);

// Points getSettings at another file while it exists, so that tests never touch
// the user's own settings.
class ScopedSettingsFile
{
public:
    explicit ScopedSettingsFile (const juce::File& file);
    ~ScopedSettingsFile();

    juce::PropertiesFile& getFile() noexcept { return *settings; }

private:
    std::unique_ptr<juce::PropertiesFile> settings;
    juce::PropertiesFile* previous = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScopedSettingsFile)
};
} // namespace vellumar
