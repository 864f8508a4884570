/*
 * Owns the program's settings file and the typed reads and writes built on it. SettingsFile is a
 * PropertiesFile with framework saving switched off. Each property change calls
 * saveSafelyIfNeeded, which serialises every value with buildSettingsXml and writes the result
 * through writeFileSafely. getSettings returns the test override installed by ScopedSettingsFile,
 * or else a static file made on first use. The load and save helpers all go through getSettings,
 * so they follow the override while it is alive.
 */
#include "app/Settings.h"

#include "platform/FileSystemCalls.h"
#include "platform/SafeFileWriter.h"
#include "platform/SettingsFolder.h"

namespace vellumar
{
namespace
{
SettingsFile*& settingsOverride()
{
    // Null unless a ScopedSettingsFile is alive. It is returned by reference so that
    // ScopedSettingsFile can set and restore it.
    static SettingsFile* file = nullptr;
    return file;
}

// The framework is told never to write the file itself: every save goes
// through SettingsFile, which writes at once after each change.
juce::PropertiesFile::Options withoutFrameworkSaving (juce::PropertiesFile::Options options)
{
    // In JUCE, doNotSave makes the framework's own save do nothing, and a negative delay starts no
    // save timer.
    options.doNotSave = true;
    options.millisecondsBeforeSaving = -1;
    return options;
}
} // namespace

SettingsFile::SettingsFile (const juce::File& file, const Options& options)
    : juce::PropertiesFile (file, withoutFrameworkSaving (options))
{
    // The program's own settings file is a static that writes when it is
    // destroyed; the system's file calls must outlive it.
    getNativeFileSystemCalls();
}

SettingsFile::~SettingsFile()
{
    // A last attempt at destruction. Its result is dropped, since nothing can act on it here.
    saveSafelyIfNeeded();
}

bool SettingsFile::saveSafelyIfNeeded()
{
    // The lock keeps the check, the write and the flag reset together, so no change slips between
    // them.
    const juce::ScopedLock lock (getLock());

    // Nothing pending counts as success, and the disk is not touched.
    if (! needsToBeSaved())
        return true;

    // On failure the flag stays set, so the values remain marked unsaved.
    if (! writeFileSafely (getFile(), buildSettingsXml (getAllProperties())).isOk())
        return false;

    setNeedsToBeSaved (false);
    return true;
}

void SettingsFile::propertyChanged()
{
    // The base call is what marks the file as needing a save; with saving disabled it writes
    // nothing. The write therefore has to follow it.
    juce::PropertiesFile::propertyChanged();
    saveSafelyIfNeeded();
}

std::string buildSettingsXml (const juce::StringPairArray& values)
{
    // As the framework's properties file builds it: a value that parses as
    // XML is kept as an element, any other as the "val" attribute.
    juce::XmlElement document ("PROPERTIES");

    for (int i = 0; i < values.size(); ++i)
    {
        auto* element = document.createNewChildElement ("VALUE");
        element->setAttribute ("name", values.getAllKeys()[i]);

        // Example: the value "<a/>" becomes a child element, while "true" becomes val="true".
        if (auto child = juce::parseXML (values.getAllValues()[i]))
            element->addChildElement (child.release());
        else
            element->setAttribute ("val", values.getAllValues()[i]);
    }

    juce::MemoryOutputStream bytes;
    document.writeTo (bytes, {});
    // The size is passed explicitly because the stream's data is not null-terminated.
    return { static_cast<const char*> (bytes.getData()), bytes.getDataSize() };
}

juce::PropertiesFile::Options makeSettingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Vellumar";
    options.filenameSuffix = ".settings";
    options.folderName = getSettingsFolderName ("Orsolin");
    options.osxLibrarySubFolder = "Application Support";
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    // In SettingsFile these saving options are overridden by withoutFrameworkSaving.
    options.millisecondsBeforeSaving = 0;
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.processLock = nullptr;
    return options;
}

SettingsFile& getSettings()
{
    if (auto* file = settingsOverride())
        return *file;

    // Built once, on the first call made without an override.
    static SettingsFile settings (makeSettingsOptions().getDefaultFile(), makeSettingsOptions());
    return settings;
}

DragToDawPreferences loadDragToDawPreferences()
{
    auto& settings = getSettings();
    DragToDawPreferences preferences;
    // Missing keys mean the tempo and meter maps are exported and markers are not.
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

    // setValue saves only when a value actually changes. This call also writes any change an
    // earlier failed save left pending.
    settings.saveSafelyIfNeeded();
}

int normaliseMarkerKeyCode (int keyCode)
{
    // Example: 0 or −5 gives 109.
    if (keyCode <= 0)
        return defaultMarkerKeyCode;

    // Example: 'M' (77) gives 109. Digits and other codes pass through unchanged.
    if (keyCode >= 'A' && keyCode <= 'Z')
        return keyCode + ('a' - 'A');

    return keyCode;
}

int loadMarkerKeyCode()
{
    // The stored value is normalised again on read, whatever was written to the file.
    return normaliseMarkerKeyCode (getSettings().getIntValue (settingsKeys::markerKeyCode, defaultMarkerKeyCode));
}

void saveMarkerKeyCode (int keyCode)
{
    auto& settings = getSettings();
    settings.setValue (settingsKeys::markerKeyCode, normaliseMarkerKeyCode (keyCode));

    settings.saveSafelyIfNeeded();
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

    settings.saveSafelyIfNeeded();
}

ScopedSettingsFile::ScopedSettingsFile (const juce::File& file)
    : settings (std::make_unique<SettingsFile> (file, makeSettingsOptions())),
      previous (settingsOverride())
{
    // The file is built before the override is installed. Nested scopes unwind in reverse order,
    // each restoring what it found.
    settingsOverride() = settings.get();
}

ScopedSettingsFile::~ScopedSettingsFile()
{
    // The owned file is destroyed after this body runs, so its final save happens once getSettings
    // already points back to the previous file.
    settingsOverride() = previous;
}
} // namespace vellumar
