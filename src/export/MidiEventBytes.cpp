/*
 * Writes the pieces of a Standard MIDI File into a growing byte vector: chunk ids, big-endian
 * header integers, variable-length deltas, and the tempo, time-signature, marker and end-of-track
 * meta events. Every event writer starts with its delta as a variable-length quantity, then FF,
 * the meta type and the data length. Callers therefore only have to append the events in time
 * order.
 */
#include "export/MidiEventBytes.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
void appendByte (MidiBytes& bytes, int value)
{
    // Masking keeps only the low byte, so callers can pass shifted values without clearing the
    // higher bits first.
    bytes.push_back (static_cast<std::uint8_t> (value & 0xFF));
}

void appendBigEndian16 (MidiBytes& bytes, std::uint16_t value)
{
    appendByte (bytes, value >> 8);
    appendByte (bytes, value);
}

void appendBigEndian32 (MidiBytes& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        appendByte (bytes, static_cast<int> ((value >> shift) & 0xFFu));
}

void appendAsciiText (MidiBytes& bytes, const char* text)
{
    for (; *text != 0; ++text)
        appendByte (bytes, static_cast<unsigned char> (*text));
}

void appendVariableLengthQuantity (MidiBytes& bytes, std::uint32_t value)
{
    std::uint8_t groups[5];
    int count = 0;

    do
    {
        // Groups are collected least significant first and written in reverse: 200 (0xC8) gives
        // the groups 0x48 and 0x01, and so the bytes 81 48.
        groups[count++] = static_cast<std::uint8_t> (value & 0x7Fu);
        value >>= 7;
    }
    while (value != 0);

    while (count > 1)
        appendByte (bytes, groups[--count] | 0x80);

    appendByte (bytes, groups[0]);
}

std::uint32_t midiTempoMicroseconds (double bpm) noexcept
{
    // NaN must not slip through max() into the conversion.
    const double tempo = std::isnan (bpm) ? 0.001 : std::max (bpm, 0.001);
    // 120 BPM gives 500,000. At 0.001 BPM the result is 6e10, which is clamped to 16,777,215,
    // while a huge or infinite tempo rounds to 0 and is clamped up to 1.
    const double microseconds = std::round (60000000.0 / tempo);
    return static_cast<std::uint32_t> (std::clamp (microseconds, 1.0, static_cast<double> (maxMidiTempoMicroseconds)));
}

void appendTempoEvent (MidiBytes& bytes, std::uint32_t delta, double bpm)
{
    const auto microseconds = midiTempoMicroseconds (bpm);
    appendVariableLengthQuantity (bytes, delta);
    appendByte (bytes, 0xFF);
    appendByte (bytes, 0x51);
    appendByte (bytes, 0x03);
    // Three bytes, top first; the clamp guarantees the value needs no more than 24 bits.
    appendByte (bytes, static_cast<int> (microseconds >> 16));
    appendByte (bytes, static_cast<int> (microseconds >> 8));
    appendByte (bytes, static_cast<int> (microseconds));
}

void appendTimeSignatureEvent (MidiBytes& bytes, std::uint32_t delta, std::int32_t numerator,
                               std::int32_t denominator)
{
    int power = 0;

    if (denominator > 1)
    {
        // A power-of-two denominator is written as its exponent, so 8 gives 3; any other
        // denominator, such as 6, gets FF.
        if ((denominator & (denominator - 1)) != 0)
            power = 0xFF;
        else
            while ((1 << power) < denominator)
                ++power;
    }

    appendVariableLengthQuantity (bytes, delta);
    appendByte (bytes, 0xFF);
    appendByte (bytes, 0x58);
    appendByte (bytes, 0x04);
    appendByte (bytes, std::clamp (numerator, 1, 255));
    appendByte (bytes, power);
    appendByte (bytes, 24); // MIDI clocks per metronome click
    appendByte (bytes, 8);  // thirty-second notes per quarter note
}

void appendMarkerEvent (MidiBytes& bytes, std::uint32_t delta, const juce::String& text)
{
    auto marker = text.trim();

    if (marker.isEmpty())
        marker = "Cue Marker";

    const char* const utf8 = marker.toRawUTF8();
    // The length field counts UTF-8 bytes rather than characters, so a name with accented letters
    // takes more bytes than it has characters.
    const auto size = marker.getNumBytesAsUTF8();

    appendVariableLengthQuantity (bytes, delta);
    appendByte (bytes, 0xFF);
    appendByte (bytes, 0x06);
    appendVariableLengthQuantity (bytes, static_cast<std::uint32_t> (size));

    for (std::size_t i = 0; i < size; ++i)
        appendByte (bytes, static_cast<unsigned char> (utf8[i]));
}

void appendEndOfTrackEvent (MidiBytes& bytes, std::uint32_t delta)
{
    appendVariableLengthQuantity (bytes, delta);
    appendByte (bytes, 0xFF);
    appendByte (bytes, 0x2F);
    appendByte (bytes, 0x00);
}
} // namespace vellumar
