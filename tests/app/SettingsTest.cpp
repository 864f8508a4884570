/*
 * Tests the settings layer: makeSettingsOptions, the ScopedSettingsFile that makes getSettings
 * return a given file while it lives, and the helpers that read and write the drag-to-DAW
 * preferences, the marker key code and the MIDI tap source. Every test works in a temporary folder
 * and inspects the XML on disk, so a value counts as saved only once the file holds it.
 * FullDiskCalls, installed through ScopedFileSystemCalls, makes each write and rename report no
 * space, to show that a failed save keeps the old file and the values in memory and is retried
 * later.
 */
#include "app/Settings.h"

#include "platform/FileSystemCalls.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace vellumar
{
namespace
{
// A disk that has filled up: no write takes a byte and no rename goes through.
class FullDiskCalls final : public FileSystemCalls
{
public:
    // Folder and file creation, syncing, closing and removal go to the real calls, so a temporary
    // file can be made and cleaned up; only write and replace fail.
    std::error_code createFolder (const juce::File& folder) override { return native.createFolder (folder); }
    std::error_code createNewFile (const juce::File& f, Handle& h) override { return native.createNewFile (f, h); }
    std::error_code write (Handle, const void*, std::size_t, std::size_t& written) override
    {
        // Reports that no byte was written, so a caller retrying partial writes makes no progress
        // either.
        written = 0;
        return full();
    }
    std::error_code syncFile (Handle handle) override { return native.syncFile (handle); }
    std::error_code close (Handle handle) override { return native.close (handle); }
    std::error_code replace (const juce::File&, const juce::File&) override { return full(); }
    std::error_code syncFolder (const juce::File& folder) override { return native.syncFolder (folder); }
    std::error_code remove (const juce::File& file) override { return native.remove (file); }

private:
    static std::error_code full() { return std::make_error_code (std::errc::no_space_on_device); }
    // The real calls, taken once when the object is built.
    FileSystemCalls& native = getNativeFileSystemCalls();
};

// The whole file as raw bytes, for byte-for-byte comparison; when the load fails the block stays
// empty and the string is empty.
std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { static_cast<const char*> (block.getData()), block.getSize() };
}

class SettingsTest : public ::testing::Test
{
protected:
    test::TemporaryFolder root { "settings" };
    // The settings file sits in a subfolder that does not exist yet, so tests also see whether
    // saving creates it.
    juce::File file = root.getChildFile ("Orsolin").getChildFile ("Vellumar.settings");

    // What the file on disk holds right now, key by key.
    std::map<juce::String, juce::String> valuesOnDisk() const
    {
        std::map<juce::String, juce::String> values;
        auto xml = juce::parseXML (file);
        // A missing or unparsable file reads as no values at all.
        if (xml == nullptr)
            return values;

        // The root must be the properties file's PROPERTIES tag; each VALUE child holds one key in
        // its name attribute and the value in its val attribute.
        EXPECT_EQ (xml->getTagName(), juce::String ("PROPERTIES"));
        for (auto* e : xml->getChildWithTagNameIterator ("VALUE"))
            values[e->getStringAttribute ("name")] = e->getStringAttribute ("val");
        return values;
    }
};

TEST_F (SettingsTest, OptionsPlaceOneXmlFileInTheUsersConfigFolder)
{
    const auto options = makeSettingsOptions();
    EXPECT_EQ (options.getDefaultFile(),
               juce::File ("~/.config/Orsolin/Vellumar.settings"));
    EXPECT_EQ (options.storageFormat, juce::PropertiesFile::storeAsXML);
    // Zero means each change is written at once rather than after a delay.
    EXPECT_EQ (options.millisecondsBeforeSaving, 0);
    EXPECT_FALSE (options.commonToAllUsers);
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);
    EXPECT_FALSE (options.doNotSave);
    EXPECT_EQ (options.processLock, nullptr);
}

TEST_F (SettingsTest, FirstStartReadsEveryDefault)
{
    ScopedSettingsFile scoped (file);
    // While scoped lives, getSettings returns its file.
    ASSERT_EQ (&getSettings(), &scoped.getFile());

    const auto preferences = loadDragToDawPreferences();
    EXPECT_TRUE (preferences.exportTempoMap);
    EXPECT_TRUE (preferences.exportMeterMap);
    EXPECT_FALSE (preferences.exportMarkers);
    // 109 is the default marker key, the same code that a capital M folds to.
    EXPECT_EQ (loadMarkerKeyCode(), 109);

    // No MIDI tap source is learned yet.
    auto& settings = getSettings();
    EXPECT_TRUE (settings.getValue (settingsKeys::midiInputIdentifier).isEmpty());
    EXPECT_TRUE (settings.getValue (settingsKeys::midiInputName).isEmpty());
    EXPECT_TRUE (settings.getValue (settingsKeys::tapType).isEmpty());
    // No key is stored, so the defaults passed in come back: channel 0 and number -1.
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapChannel, defaultTapChannel), 0);
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapNumber, defaultTapNumber), -1);
    EXPECT_FALSE (file.exists()) << "reading alone writes nothing";
}

TEST_F (SettingsTest, EveryChangeIsOnDiskAtOnceAndReadBackOnTheNextStart)
{
    {
        ScopedSettingsFile scoped (file);
        // The three booleans in order are tempo map, meter map and markers, as the reads on the
        // second start confirm.
        saveDragToDawPreferences ({ false, true, true });

        auto onDisk = valuesOnDisk();
        // Booleans are stored as the integers 0 and 1.
        EXPECT_EQ (onDisk[settingsKeys::exportTempoMap], "0");
        EXPECT_EQ (onDisk[settingsKeys::exportMeterMap], "1");
        EXPECT_EQ (onDisk[settingsKeys::exportMarkers], "1");

        auto& settings = getSettings();
        // The identifier carries non-ASCII text and the name carries XML special characters; the
        // checks below expect both stored unchanged.
        settings.setValue (settingsKeys::midiInputIdentifier, juce::String::fromUTF8 ("hw:1,0 \xc3\xa9"));
        settings.setValue (settingsKeys::midiInputName, "Pad <8>");
        settings.setValue (settingsKeys::tapType, "cc");
        settings.setValue (settingsKeys::tapChannel, 16);
        settings.setValue (settingsKeys::tapNumber, 64);
        // 0x71 is stored in decimal, as 113.
        saveMarkerKeyCode (0x71);

        onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::midiInputIdentifier], juce::String::fromUTF8 ("hw:1,0 \xc3\xa9"));
        EXPECT_EQ (onDisk[settingsKeys::midiInputName], "Pad <8>");
        EXPECT_EQ (onDisk[settingsKeys::tapType], "cc");
        EXPECT_EQ (onDisk[settingsKeys::tapChannel], "16");
        EXPECT_EQ (onDisk[settingsKeys::tapNumber], "64");
        EXPECT_EQ (onDisk[settingsKeys::markerKeyCode], "113");
        // Nine keys: three preferences, five MIDI tap keys and the marker key code.
        EXPECT_EQ (onDisk.size(), 9u);
        // Nothing is left pending, since every setValue has already reached the disk.
        EXPECT_FALSE (settings.needsToBeSaved());
    }

    // A second start.
    ScopedSettingsFile scoped (file);
    // A new scoped file reads everything back from disk.
    const auto preferences = loadDragToDawPreferences();
    EXPECT_FALSE (preferences.exportTempoMap);
    EXPECT_TRUE (preferences.exportMeterMap);
    EXPECT_TRUE (preferences.exportMarkers);
    EXPECT_EQ (loadMarkerKeyCode(), 0x71);

    auto& settings = getSettings();
    EXPECT_EQ (settings.getValue (settingsKeys::midiInputIdentifier), juce::String::fromUTF8 ("hw:1,0 \xc3\xa9"));
    EXPECT_EQ (settings.getValue (settingsKeys::midiInputName), "Pad <8>");
    EXPECT_EQ (settings.getValue (settingsKeys::tapType), "cc");
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapChannel, defaultTapChannel), 16);
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapNumber, defaultTapNumber), 64);
}

TEST_F (SettingsTest, MarkerKeyCodesFoldCapitalsAndReplaceCodesBelowOne)
{
    // Capitals A to Z (65 to 90) fold to lower case by adding 32, so 77 gives 109. Zero,
    // negatives, empty and non-numeric text give the default 109, and other codes such as 49, 91
    // and 120 are kept.
    const std::pair<const char*, int> cases[] = {
        { "77", 109 }, { "65", 97 }, { "90", 122 }, { "0", 109 }, { "-5", 109 },
        { "120", 120 }, { "49", 49 }, { "", 109 }, { "abc", 109 }, { "91", 91 },
    };

    for (const auto& [stored, expected] : cases)
    {
        // Each case starts with no file, so only the one stored value is read.
        file.deleteFile();
        ScopedSettingsFile scoped (file);
        getSettings().setValue (settingsKeys::markerKeyCode, juce::String (stored));
        EXPECT_EQ (loadMarkerKeyCode(), expected) << "stored \"" << stored << "\"";
    }

    ScopedSettingsFile scoped (file);
    // Saving folds as well: M is stored as 109.
    saveMarkerKeyCode ('M');
    EXPECT_EQ (valuesOnDisk()[settingsKeys::markerKeyCode], "109");
}

TEST_F (SettingsTest, BooleansReadTheStoredIntegerAndUnreadableFilesReadAsEmpty)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    // A hand-written file that stores markers as 2 and the tempo map as no, and leaves the meter
    // map out.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"dragToDaw.exportMarkers\" val=\"2\"/>"
                                       "<VALUE name=\"dragToDaw.exportTempoMap\" val=\"no\"/></PROPERTIES>"));
    {
        ScopedSettingsFile scoped (file);
        const auto preferences = loadDragToDawPreferences();
        // A stored 2 reads as true, the text no reads as false, and the absent meter map takes its
        // default of true.
        EXPECT_TRUE (preferences.exportMarkers);
        EXPECT_FALSE (preferences.exportTempoMap);
        EXPECT_TRUE (preferences.exportMeterMap);
    }

    // A truncated file that cannot be parsed reads as empty, so every default returns.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name="));
    ScopedSettingsFile scoped (file);
    const auto preferences = loadDragToDawPreferences();
    EXPECT_TRUE (preferences.exportTempoMap);
    EXPECT_TRUE (preferences.exportMeterMap);
    EXPECT_FALSE (preferences.exportMarkers);
    EXPECT_EQ (loadMarkerKeyCode(), 109);
}

TEST_F (SettingsTest, TheMidiTapSourceIsWrittenAtOnceAndReadBack)
{
    {
        ScopedSettingsFile scoped (file);
        // With nothing stored, the read equals a default-constructed MidiTapSettings.
        EXPECT_EQ (readMidiTapSettings(), MidiTapSettings {}) << "nothing stored: no device, nothing learned";

        writeMidiTapSettings ({ "hw:2,0", "Pad Kit", { MidiTapType::note, 10, 36 } });

        auto onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::midiInputIdentifier], "hw:2,0");
        EXPECT_EQ (onDisk[settingsKeys::midiInputName], "Pad Kit");
        EXPECT_EQ (onDisk[settingsKeys::tapType], "note");
        EXPECT_EQ (onDisk[settingsKeys::tapChannel], "10");
        EXPECT_EQ (onDisk[settingsKeys::tapNumber], "36");
        EXPECT_FALSE (getSettings().needsToBeSaved());

        // Choosing "No MIDI Input" and forgetting the binding writes empties.
        writeMidiTapSettings ({});
        onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::midiInputIdentifier], "");
        // An empty binding is stored as type none, channel 0 and number -1.
        EXPECT_EQ (onDisk[settingsKeys::tapType], "none");
        EXPECT_EQ (onDisk[settingsKeys::tapChannel], "0");
        EXPECT_EQ (onDisk[settingsKeys::tapNumber], "-1");

        // Left on disk for the next start, to show that an empty name and a control number of 0
        // survive the round trip.
        writeMidiTapSettings ({ "hw:5,0", "", { MidiTapType::cc, 16, 0 } });
    }

    ScopedSettingsFile scoped (file);
    EXPECT_EQ (readMidiTapSettings(), (MidiTapSettings { "hw:5,0", "", { MidiTapType::cc, 16, 0 } }));

    // A type text the code does not know reads as none, which describes itself as not learned.
    getSettings().setValue (settingsKeys::tapType, "pad");
    EXPECT_EQ (readMidiTapSettings().binding.type, MidiTapType::none);
    EXPECT_EQ (readMidiTapSettings().binding.describeMidiTapBinding(), "MIDI Tap: Not learned");
}

TEST_F (SettingsTest, TheSeamRestoresThePreviousFile)
{
    // Scopes nest: the inner one takes over getSettings and, when destroyed, hands back the outer
    // file.
    ScopedSettingsFile outer (file);
    {
        ScopedSettingsFile inner (file.getSiblingFile ("Other.settings"));
        EXPECT_EQ (&getSettings(), &inner.getFile());
    }
    EXPECT_EQ (&getSettings(), &outer.getFile());
}

// The file holds exactly what the framework's own properties file writes for
// the same values, XML-looking values and characters to escape included, so
// that it reads back the same way; only the way to the disk differs.
TEST_F (SettingsTest, WritesTheFrameworksOwnXml)
{
    // Values with XML markup, quotes, an ampersand and non-ASCII text, plus a negative number.
    const std::pair<const char*, juce::String> values[] = {
        { settingsKeys::exportTempoMap, "0" },
        { settingsKeys::midiInputName, juce::String::fromUTF8 ("Pad <8> & \"Kit\" \xC3\xA9\xF0\x9F\x8E\xB9") },
        { settingsKeys::midiInputIdentifier, "<device id=\"3\"/>" },
        { settingsKeys::tapNumber, "-1" },
    };

    const auto frameworkFile = root.getChildFile ("framework").getChildFile ("Vellumar.settings");
    {
        // A plain framework properties file with the same options writes the reference file.
        juce::PropertiesFile framework (frameworkFile, makeSettingsOptions());
        for (const auto& [key, value] : values)
            framework.setValue (key, value);
    }
    {
        ScopedSettingsFile scoped (file);
        for (const auto& [key, value] : values)
            getSettings().setValue (key, value);
    }

    ASSERT_TRUE (frameworkFile.existsAsFile());
    // The two files must match byte for byte.
    EXPECT_EQ (readBytes (file), readBytes (frameworkFile));

    ScopedSettingsFile scoped (file);
    // The scoped file also reads every value back unchanged.
    for (const auto& [key, value] : values)
        EXPECT_EQ (getSettings().getValue (key), value) << key;
}

// On a full disk the framework's own save deletes the old file before its
// copy fails. Here a failed save leaves the old file byte for byte and the
// values in memory; the next change, and closing the file, write them.
TEST_F (SettingsTest, AFailedSaveKeepsTheOldFileAndTheValuesAndTriesAgain)
{
    // The marker key code currently on disk.
    const auto marker = [this] { return valuesOnDisk()[settingsKeys::markerKeyCode]; };
    {
        ScopedSettingsFile scoped (file);
        // Writes a first file whose bytes are the state that must survive.
        saveDragToDawPreferences ({ true, true, false });
    }
    const auto before = readBytes (file);

    {
        ScopedSettingsFile scoped (file);
        {
            FullDiskCalls full;
            // While inPlace lives, the settings use the full-disk calls; the native calls return
            // at the end of this block.
            ScopedFileSystemCalls inPlace (full);
            saveDragToDawPreferences ({ false, false, true });
        }

        EXPECT_EQ (readBytes (file), before);
        // Only the settings file remains in its folder, so the failed save removed its temporary
        // file.
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
            << "no temporary file is left behind";
        // The change is still pending, and the values in memory are the new ones.
        EXPECT_TRUE (getSettings().needsToBeSaved());
        const auto inMemory = loadDragToDawPreferences();
        EXPECT_FALSE (inMemory.exportTempoMap);
        EXPECT_FALSE (inMemory.exportMeterMap);
        EXPECT_TRUE (inMemory.exportMarkers);

        // With the real disk back, this change also writes the values still pending from the
        // failed save, not just the marker key.
        saveMarkerKeyCode ('q');
        auto onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::exportTempoMap], "0");
        EXPECT_EQ (onDisk[settingsKeys::exportMarkers], "1");
        EXPECT_EQ (marker(), "113");

        {
            FullDiskCalls full;
            ScopedFileSystemCalls inPlace (full);
            // This save fails, so the disk keeps 113 while the code for r, 114, waits in memory.
            saveMarkerKeyCode ('r');
        }
        EXPECT_EQ (marker(), "113");
    }

    EXPECT_EQ (marker(), "114") << "closing the file tries once more";
}
} // namespace
} // namespace vellumar
