/*
 * Reads a message's raw bytes once per call into ChannelBytes. The note-on and controller tests
 * decide what can be learned, what can tap and what matches a binding. A message that teaches a
 * binding therefore later matches it. The type names convert the binding's type to and from the
 * settings file's words.
 */
#include "ui/calculator/MidiTapBinding.h"

namespace vellumar
{
namespace
{
// Status and first data byte, when the message has both.
struct ChannelBytes
{
    int status = 0;
    int data1 = 0;
    int data2 = 0;
    int size = 0;
};

ChannelBytes readBytes (const juce::MidiMessage& message)
{
    ChannelBytes bytes;
    bytes.size = message.getRawDataSize();
    const auto* raw = message.getRawData();

    // A message shorter than two bytes gives an all-zero result, whose status 0 fails every test
    // below.
    if (raw == nullptr || bytes.size < 2)
        return {};

    bytes.status = raw[0];
    bytes.data1 = raw[1];
    bytes.data2 = bytes.size >= 3 ? raw[2] : 0;
    return bytes;
}

bool isNoteOnWithVelocity (const ChannelBytes& b)
{
    // A note-on at velocity 0 is treated as a note-off and never taps.
    return (b.status & 0xf0) == 0x90 && b.size >= 3 && b.data2 != 0;
}

bool isController (const ChannelBytes& b)
{
    return (b.status & 0xf0) == 0xb0;
}
} // namespace

bool MidiTapBinding::isLearned() const noexcept
{
    return type != MidiTapType::none && channel > 0 && number >= 0;
}

juce::String MidiTapBinding::describeMidiTapBinding() const
{
    if (! isLearned())
        return "MIDI Tap: Not learned";

    return "MIDI Tap: CH " + juce::String (channel) + (type == MidiTapType::note ? " Note " : " CC ") + juce::String (number);
}

bool MidiTapBinding::matchesMidiTapBinding (const juce::MidiMessage& message) const
{
    if (! isLearned())
        return false;

    const auto b = readBytes (message);

    // Only channel messages, 0x80 to 0xEF, can match; system messages are rejected.
    if (b.status < 0x80 || b.status >= 0xf0)
        return false;

    const bool kindMatches = type == MidiTapType::note ? isNoteOnWithVelocity (b) : isController (b);
    // The status's low nibble 0 to 15 is channel 1 to 16: status 0x99 is channel 10.
    return kindMatches && (b.status & 0x0f) + 1 == channel && b.data1 == number;
}

bool isMidiTapMessage (const juce::MidiMessage& message)
{
    const auto b = readBytes (message);
    return isNoteOnWithVelocity (b) || isController (b);
}

std::optional<MidiTapBinding> learnMidiTapBinding (const juce::MidiMessage& message)
{
    if (! isMidiTapMessage (message))
        return std::nullopt;

    const auto b = readBytes (message);
    // A message that passed isMidiTapMessage and is not a controller is a note-on, so it becomes a
    // note binding.
    return MidiTapBinding { isController (b) ? MidiTapType::cc : MidiTapType::note, (b.status & 0x0f) + 1, b.data1 };
}

juce::String midiTapTypeName (MidiTapType type)
{
    switch (type)
    {
        case MidiTapType::note: return "note";
        case MidiTapType::cc: return "cc";
        case MidiTapType::none: break;
    }
    // none and any value outside the enum give "none".
    return "none";
}

MidiTapType parseMidiTapType (const juce::String& name)
{
    if (name == "note")
        return MidiTapType::note;
    if (name == "cc")
        return MidiTapType::cc;
    return MidiTapType::none;
}
} // namespace vellumar
