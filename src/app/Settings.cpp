#include "app/Settings.h"

#include "platform/SettingsFolder.h"

namespace vellumar
{
namespace
{
juce::PropertiesFile*& settingsOverride()
{
    static juce::PropertiesFile* file = nullptr;
    return file;
}
} // namespace

juce::PropertiesFile::Options makeSettingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Vellumar";
    options.filenameSuffix = ".settings";
    options.folderName = getSettingsFolderName ("Orsolin");
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = 0;
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.processLock = nullptr;
    return options;
}

juce::PropertiesFile& getSettings()
{
    if (auto* file = settingsOverride())
        return *file;

    static juce::PropertiesFile settings (makeSettingsOptions());
    return settings;
}

DragToDawPreferences loadDragToDawPreferences()
{
    auto& settings = getSettings();
    DragToDawPreferences preferences;
    preferences.exportTempoMap = settings.getBoolValue (settingsKeys::exportTempoMap, true);
    preferences.exportMeterMap = settings.getBoolValue (settingsKeys::exportMeterMap, true);
    preferences.exportMarkers = settings.getBoolValue (settingsKeys::exportMarkers, false);
    return preferences;
}

void saveDragToDawPreferences (const DragToDawPreferences& preferences)
{
    auto& settings = getSettings();
    settings.setValue (settingsKeys::exportTempoMap, preferences.exportTempoMap);
    settings.setValue (settingsKeys::exportMeterMap, preferences.exportMeterMap);
    settings.setValue (settingsKeys::exportMarkers, preferences.exportMarkers);

    const juce::ScopedLock lock (settings.getLock());
    settings.saveIfNeeded();
}

int normaliseMarkerKeyCode (int keyCode)
{
    if (keyCode <= 0)
        return defaultMarkerKeyCode;

    if (keyCode >= 'A' && keyCode <= 'Z')
        return keyCode + ('a' - 'A');

    return keyCode;
}

int loadMarkerKeyCode()
{
    return normaliseMarkerKeyCode (getSettings().getIntValue (settingsKeys::markerKeyCode, defaultMarkerKeyCode));
}

void saveMarkerKeyCode (int keyCode)
{
    auto& settings = getSettings();
    settings.setValue (settingsKeys::markerKeyCode, normaliseMarkerKeyCode (keyCode));

    const juce::ScopedLock lock (settings.getLock());
    settings.saveIfNeeded();
}

MidiTapSettings readMidiTapSettings()
{
    auto& settings = getSettings();
    MidiTapSettings midiTap;
    midiTap.midiInputIdentifier = settings.getValue (settingsKeys::midiInputIdentifier);
    midiTap.midiInputName = settings.getValue (settingsKeys::midiInputName);
    midiTap.binding.type = parseMidiTapType (settings.getValue (settingsKeys::tapType));
    midiTap.binding.channel = settings.getIntValue (settingsKeys::tapChannel, defaultTapChannel);
    midiTap.binding.number = settings.getIntValue (settingsKeys::tapNumber, defaultTapNumber);
    return midiTap;
}

void writeMidiTapSettings (const MidiTapSettings& midiTap)
{
    auto& settings = getSettings();
    settings.setValue (settingsKeys::midiInputIdentifier, midiTap.midiInputIdentifier);
    settings.setValue (settingsKeys::midiInputName, midiTap.midiInputName);
    settings.setValue (settingsKeys::tapType, midiTapTypeName (midiTap.binding.type));
    settings.setValue (settingsKeys::tapChannel, midiTap.binding.channel);
    settings.setValue (settingsKeys::tapNumber, midiTap.binding.number);

    const juce::ScopedLock lock (settings.getLock());
    settings.saveIfNeeded();
}

ScopedSettingsFile::ScopedSettingsFile (const juce::File& file)
    : settings (std::make_unique<juce::PropertiesFile> (file, makeSettingsOptions())),
      previous (settingsOverride())
{
    settingsOverride() = settings.get();
}

ScopedSettingsFile::~ScopedSettingsFile()
{
    settingsOverride() = previous;
}
} // namespace vellumar
