#pragma once

#include "common/DragToDawPreferences.h"
#include "ui/calculator/MidiTapBinding.h"

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <string>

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

// The framework's properties file, read as the framework reads it and saved
// in the framework's XML, but only ever written through the safe writer: the
// framework's own save reports a short write as success and, when its rename
// fails, deletes the old file before copying. A failed save keeps the old
// file as it was and the values in memory; the next change, an explicit save
// and the end of the program try again.
class SettingsFile final : public juce::PropertiesFile
{
public:
    SettingsFile (const juce::File& file, const Options& options);
    ~SettingsFile() override;

    // Writes the file when it has unsaved changes. False when that failed.
    bool saveSafelyIfNeeded();

protected:
    void propertyChanged() override;

private:
    JUCE_DECLARE_NON_COPYABLE (SettingsFile)
};

// The bytes the framework's properties file writes for these values in its
// XML format: "PROPERTIES" with a "VALUE" element per key.
std::string buildSettingsXml (const juce::StringPairArray& values);

// The program's one settings file, made on first use and written once more at
// exit if it still has changes.
SettingsFile& getSettings();

// The three drag-to-DAW choices, read anew on every call.
DragToDawPreferences loadDragToDawPreferences();
// Writes all three drag-to-DAW keys and makes sure the file is on disk.
void saveDragToDawPreferences (const DragToDawPreferences& preferences);

// Capital letters fold to small ones and codes of 0 or below become m, so that a
// marker key reads the same however it was stored.
int normaliseMarkerKeyCode (int keyCode);
int loadMarkerKeyCode();
void saveMarkerKeyCode (int keyCode);

// The MIDI tap source: the chosen input device (empty identifier: none) and
// the learned binding.
struct MidiTapSettings
{
    juce::String midiInputIdentifier;
    juce::String midiInputName;
    MidiTapBinding binding;

    bool operator== (const MidiTapSettings&) const = default;
};

// Missing keys read as no device and no binding; an unknown tap type as none.
MidiTapSettings readMidiTapSettings();
// Writes all five keys and makes sure the file is on disk.
void writeMidiTapSettings (const MidiTapSettings& midiTap);

// Points getSettings at another file while it exists, so that tests never touch
// the user's own settings.
class ScopedSettingsFile
{
public:
    explicit ScopedSettingsFile (const juce::File& file);
    ~ScopedSettingsFile();

    SettingsFile& getFile() noexcept { return *settings; }

private:
    std::unique_ptr<SettingsFile> settings;
    SettingsFile* previous = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ScopedSettingsFile)
};
} // namespace vellumar
