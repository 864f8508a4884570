#include "app/Settings.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace vellumar
{
namespace
{
class SettingsTest : public ::testing::Test
{
protected:
    test::TemporaryFolder root { "settings" };
    juce::File file = root.getChildFile ("Orsolin").getChildFile ("Vellumar.settings");

    // What the file on disk holds right now, key by key.
    std::map<juce::String, juce::String> valuesOnDisk() const
    {
        std::map<juce::String, juce::String> values;
        auto xml = juce::parseXML (file);
        if (xml == nullptr)
            return values;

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
    EXPECT_EQ (options.millisecondsBeforeSaving, 0);
    EXPECT_FALSE (options.commonToAllUsers);
    EXPECT_FALSE (options.ignoreCaseOfKeyNames);
    EXPECT_FALSE (options.doNotSave);
    EXPECT_EQ (options.processLock, nullptr);
}

TEST_F (SettingsTest, FirstStartReadsEveryDefault)
{
    ScopedSettingsFile scoped (file);
    ASSERT_EQ (&getSettings(), &scoped.getFile());

    const auto preferences = loadDragToDawPreferences();
    EXPECT_TRUE (preferences.exportTempoMap);
    EXPECT_TRUE (preferences.exportMeterMap);
    EXPECT_FALSE (preferences.exportMarkers);
    EXPECT_EQ (loadMarkerKeyCode(), 109);

    // No MIDI tap source is learned yet.
    auto& settings = getSettings();
    EXPECT_TRUE (settings.getValue (settingsKeys::midiInputIdentifier).isEmpty());
    EXPECT_TRUE (settings.getValue (settingsKeys::midiInputName).isEmpty());
    EXPECT_TRUE (settings.getValue (settingsKeys::tapType).isEmpty());
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapChannel, defaultTapChannel), 0);
    EXPECT_EQ (settings.getIntValue (settingsKeys::tapNumber, defaultTapNumber), -1);
    EXPECT_FALSE (file.exists()) << "reading alone writes nothing";
}

TEST_F (SettingsTest, EveryChangeIsOnDiskAtOnceAndReadBackOnTheNextStart)
{
    {
        ScopedSettingsFile scoped (file);
        saveDragToDawPreferences ({ false, true, true });

        auto onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::exportTempoMap], "0");
        EXPECT_EQ (onDisk[settingsKeys::exportMeterMap], "1");
        EXPECT_EQ (onDisk[settingsKeys::exportMarkers], "1");

        auto& settings = getSettings();
        settings.setValue (settingsKeys::midiInputIdentifier, juce::String::fromUTF8 ("hw:1,0 \xc3\xa9"));
        settings.setValue (settingsKeys::midiInputName, "Pad <8>");
        settings.setValue (settingsKeys::tapType, "cc");
        settings.setValue (settingsKeys::tapChannel, 16);
        settings.setValue (settingsKeys::tapNumber, 64);
        saveMarkerKeyCode (0x71);

        onDisk = valuesOnDisk();
        EXPECT_EQ (onDisk[settingsKeys::midiInputIdentifier], juce::String::fromUTF8 ("hw:1,0 \xc3\xa9"));
        EXPECT_EQ (onDisk[settingsKeys::midiInputName], "Pad <8>");
        EXPECT_EQ (onDisk[settingsKeys::tapType], "cc");
        EXPECT_EQ (onDisk[settingsKeys::tapChannel], "16");
        EXPECT_EQ (onDisk[settingsKeys::tapNumber], "64");
        EXPECT_EQ (onDisk[settingsKeys::markerKeyCode], "113");
        EXPECT_EQ (onDisk.size(), 9u);
        EXPECT_FALSE (settings.needsToBeSaved());
    }

    // A second start.
    ScopedSettingsFile scoped (file);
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
    const std::pair<const char*, int> cases[] = {
        { "77", 109 }, { "65", 97 }, { "90", 122 }, { "0", 109 }, { "-5", 109 },
        { "120", 120 }, { "49", 49 }, { "", 109 }, { "abc", 109 }, { "91", 91 },
    };

    for (const auto& [stored, expected] : cases)
    {
        file.deleteFile();
        ScopedSettingsFile scoped (file);
        getSettings().setValue (settingsKeys::markerKeyCode, juce::String (stored));
        EXPECT_EQ (loadMarkerKeyCode(), expected) << "stored \"" << stored << "\"";
    }

    ScopedSettingsFile scoped (file);
    saveMarkerKeyCode ('M');
    EXPECT_EQ (valuesOnDisk()[settingsKeys::markerKeyCode], "109");
}

TEST_F (SettingsTest, BooleansReadTheStoredIntegerAndUnreadableFilesReadAsEmpty)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"dragToDaw.exportMarkers\" val=\"2\"/>"
                                       "<VALUE name=\"dragToDaw.exportTempoMap\" val=\"no\"/></PROPERTIES>"));
    {
        ScopedSettingsFile scoped (file);
        const auto preferences = loadDragToDawPreferences();
        EXPECT_TRUE (preferences.exportMarkers);
        EXPECT_FALSE (preferences.exportTempoMap);
        EXPECT_TRUE (preferences.exportMeterMap);
    }

    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name="));
    ScopedSettingsFile scoped (file);
    const auto preferences = loadDragToDawPreferences();
    EXPECT_TRUE (preferences.exportTempoMap);
    EXPECT_TRUE (preferences.exportMeterMap);
    EXPECT_FALSE (preferences.exportMarkers);
    EXPECT_EQ (loadMarkerKeyCode(), 109);
}

TEST_F (SettingsTest, TheSeamRestoresThePreviousFile)
{
    ScopedSettingsFile outer (file);
    {
        ScopedSettingsFile inner (file.getSiblingFile ("Other.settings"));
        EXPECT_EQ (&getSettings(), &inner.getFile());
    }
    EXPECT_EQ (&getSettings(), &outer.getFile());
}
} // namespace
} // namespace vellumar
