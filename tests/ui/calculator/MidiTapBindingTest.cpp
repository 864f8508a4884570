/*
 * Tests the MIDI tap binding, a learned note or controller on a 1-based channel with a number. The
 * tests cover which incoming messages fire it, the texts that describe it, learning a binding from
 * a message, and the type names written to the settings file. A binding is read as learned only
 * when its type is note or cc, its channel is at least 1 and its number is not negative. The label
 * helpers combine learning state, device identifier, open state and binding into one status line.
 */
#include "ui/calculator/MidiTapBinding.h"
#include "ui/calculator/MidiTapLabels.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Builds a raw three-byte message, where the status low nibble is the channel minus one: 0x99 is a
// note-on on channel 10 and 0xb0 a controller on channel 1.
juce::MidiMessage bytes (int status, int data1, int data2)
{
    return juce::MidiMessage (status, data1, data2);
}

// Channel 10 here matches status 0x99, one above the status nibble 9.
const MidiTapBinding noteOn10_36 { MidiTapType::note, 10, 36 };
const MidiTapBinding cc1_64 { MidiTapType::cc, 1, 64 };

TEST (MidiTapBinding, MatchesOnlyItsOwnNoteOrController)
{
    struct Case
    {
        const char* what;
        MidiTapBinding binding;
        juce::MidiMessage message;
        bool matches;
    };

    // Note bindings need a note-on with velocity above 0, following the MIDI convention that
    // velocity 0 is a release, while controller bindings fire at any value, 0 included. The 0xf2
    // case checks that a system message is rejected before its low nibble is read as channel 3.
    const Case cases[] = {
        { "the learned note", noteOn10_36, bytes (0x99, 36, 100), true },
        { "velocity 1 still taps", noteOn10_36, bytes (0x99, 36, 1), true },
        { "note-on at velocity 0 is a release", noteOn10_36, bytes (0x99, 36, 0), false },
        { "note-off", noteOn10_36, bytes (0x89, 36, 64), false },
        { "another note", noteOn10_36, bytes (0x99, 37, 100), false },
        { "another channel", noteOn10_36, bytes (0x98, 36, 100), false },
        { "a controller with the note's number", noteOn10_36, bytes (0xb9, 36, 100), false },
        { "the learned controller", cc1_64, bytes (0xb0, 64, 127), true },
        { "the controller at value 0 taps too", cc1_64, bytes (0xb0, 64, 0), true },
        { "another controller", cc1_64, bytes (0xb0, 65, 127), false },
        { "the controller on channel 16", cc1_64, bytes (0xbf, 64, 127), false },
        { "a note with the controller's number", cc1_64, bytes (0x90, 64, 127), false },
        { "system message whose bytes would read as channel 3", { MidiTapType::note, 3, 36 }, bytes (0xf2, 36, 100), false },
        { "clock", { MidiTapType::cc, 9, 0 }, juce::MidiMessage::midiClock(), false },
        { "unlearned type", { MidiTapType::none, 10, 36 }, bytes (0x99, 36, 100), false },
        { "channel 0", { MidiTapType::note, 0, 36 }, bytes (0x9f, 36, 100), false },
        { "number -1", { MidiTapType::cc, 1, -1 }, bytes (0xb0, 0, 100), false },
    };

    // Each case's text is printed with a failing check so the row can be found.
    for (const auto& c : cases)
        EXPECT_EQ (c.binding.matchesMidiTapBinding (c.message), c.matches) << c.what;
}

TEST (MidiTapBinding, DescriptionsAndLabels)
{
    // The description reads "CH <channel> Note|CC <number>", with the channel as stored, 1 to 16.
    EXPECT_EQ (noteOn10_36.describeMidiTapBinding(), "MIDI Tap: CH 10 Note 36");
    EXPECT_EQ (cc1_64.describeMidiTapBinding(), "MIDI Tap: CH 1 CC 64");
    EXPECT_EQ ((MidiTapBinding { MidiTapType::cc, 16, 0 }).describeMidiTapBinding(), "MIDI Tap: CH 16 CC 0");

    // A default binding, type none, channel 0 or number -1 all count as not learned.
    for (const auto& unlearned : { MidiTapBinding {}, MidiTapBinding { MidiTapType::none, 1, 1 },
                                   MidiTapBinding { MidiTapType::note, 0, 36 }, MidiTapBinding { MidiTapType::note, 1, -1 } })
        EXPECT_EQ (unlearned.describeMidiTapBinding(), "MIDI Tap: Not learned");

    struct Case
    {
        bool learning;
        const char* identifier;
        bool open;
        MidiTapBinding binding;
        const char* status;
    };

    // From these rows: learning always shows "Waiting...". Otherwise a non-empty identifier whose
    // device is not open shows "Device missing". In every other case the binding's own description
    // is shown, including when the identifier is empty.
    const Case cases[] = {
        { true, "hw:1", true, noteOn10_36, "MIDI Tap: Waiting..." },
        { true, "", false, {}, "MIDI Tap: Waiting..." },
        { false, "hw:1", false, noteOn10_36, "MIDI Tap: Device missing" },
        { false, "hw:1", true, noteOn10_36, "MIDI Tap: CH 10 Note 36" },
        { false, "", false, cc1_64, "MIDI Tap: CH 1 CC 64" },
        { false, "", false, {}, "MIDI Tap: Not learned" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (midiTapStatusText (c.learning, c.identifier, c.open, c.binding), juce::String (c.status))
            << c.learning << " " << c.identifier << " " << c.open;

    EXPECT_EQ (midiLearnButtonText (true), "Learning");
    EXPECT_EQ (midiLearnButtonText (false), "Learn");
}

TEST (MidiTapBinding, LearningTakesANoteOnOrControllerFromAnyChannel)
{
    struct Case
    {
        juce::MidiMessage message;
        std::optional<MidiTapBinding> learned;
    };

    // The learned channel is the status nibble plus one, so 0x9f gives 16 and 0xb4 gives 5. Only
    // note-ons with velocity above 0 and controllers are learned, while note-off, velocity-0
    // note-on, pitch bend, program change and start give nothing.
    const Case cases[] = {
        { bytes (0x90, 60, 90), MidiTapBinding { MidiTapType::note, 1, 60 } },
        { bytes (0x9f, 0, 1), MidiTapBinding { MidiTapType::note, 16, 0 } },
        { bytes (0xb4, 7, 0), MidiTapBinding { MidiTapType::cc, 5, 7 } },
        { bytes (0x90, 60, 0), std::nullopt },
        { bytes (0x80, 60, 90), std::nullopt },
        { bytes (0xe0, 0, 64), std::nullopt },                      // pitch bend
        { juce::MidiMessage::programChange (3, 12), std::nullopt },
        { juce::MidiMessage::midiStart(), std::nullopt },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (learnMidiTapBinding (c.message), c.learned) << c.message.getDescription();
        // isMidiTapMessage must agree with learnMidiTapBinding on every message.
        EXPECT_EQ (isMidiTapMessage (c.message), c.learned.has_value()) << c.message.getDescription();

        // What is learned taps from then on.
        if (c.learned)
            EXPECT_TRUE (c.learned->matchesMidiTapBinding (c.message));
    }
}

TEST (MidiTapBinding, TypeNamesOfTheSettingsFile)
{
    // Every type's name parses back to the same type, so a saved setting reads back unchanged.
    for (auto type : { MidiTapType::none, MidiTapType::note, MidiTapType::cc })
        EXPECT_EQ (parseMidiTapType (midiTapTypeName (type)), type);

    EXPECT_EQ (midiTapTypeName (MidiTapType::note), "note");
    EXPECT_EQ (midiTapTypeName (MidiTapType::cc), "cc");
    EXPECT_EQ (midiTapTypeName (MidiTapType::none), "none");

    // Parsing is case- and space-sensitive, and anything unknown falls back to none rather than
    // failing.
    for (const auto* unknown : { "", "Note", "CC", "controller", " note" })
        EXPECT_EQ (parseMidiTapType (unknown), MidiTapType::none) << unknown;
}
} // namespace
} // namespace vellumar
