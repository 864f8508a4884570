#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>
#include <optional>

namespace vellumar
{
enum class MidiTapType : std::int32_t
{
    none = 0,
    note = 1,
    cc = 2
};

// The learned MIDI tap source: a note or a controller on one channel.
struct MidiTapBinding
{
    MidiTapType type = MidiTapType::none;
    int channel = 0;  // 1 to 16 once learned
    int number = -1;  // note or controller number once learned

    // "MIDI Tap: CH 10 Note 36", "MIDI Tap: CH 1 CC 64", or "MIDI Tap: Not
    // learned" for a binding that cannot match anything.
    juce::String describeMidiTapBinding() const;

    // A note binding takes a note-on with a velocity above 0, a cc binding a
    // controller message of any value; channel and number must be the
    // binding's. An unlearned binding matches nothing.
    bool matchesMidiTapBinding (const juce::MidiMessage& message) const;

    bool isLearned() const noexcept;

    bool operator== (const MidiTapBinding&) const = default;
};

// Whether the message can tap or be learned: a note-on with a velocity above
// 0, or a controller message. Note-offs (and note-ons at velocity 0) cannot.
bool isMidiTapMessage (const juce::MidiMessage& message);

// The binding the message teaches, on whatever channel it came: its note or
// controller number. Nothing for a message that cannot tap.
std::optional<MidiTapBinding> learnMidiTapBinding (const juce::MidiMessage& message);

// The settings file's words for the type: "note", "cc" and "none"; any other
// word reads as none.
juce::String midiTapTypeName (MidiTapType type);
MidiTapType parseMidiTapType (const juce::String& name);
} // namespace vellumar
