#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

namespace vellumar
{
// Byte builders of a Standard MIDI File. Each appends to the vector; every
// multi-byte integer is big-endian.
using MidiBytes = std::vector<std::uint8_t>;

// The largest delta a variable-length quantity of the four bytes that
// Standard MIDI Files allow can hold.
inline constexpr std::uint32_t maxMidiDeltaTicks = 0x0FFFFFFFu;

// The largest tempo the three-byte tempo field holds, in microseconds per
// quarter note.
inline constexpr std::uint32_t maxMidiTempoMicroseconds = 0xFFFFFFu;

void appendByte (MidiBytes& bytes, int value);             // the low 8 bits
void appendBigEndian16 (MidiBytes& bytes, std::uint16_t value);
void appendBigEndian32 (MidiBytes& bytes, std::uint32_t value);
void appendAsciiText (MidiBytes& bytes, const char* text); // chunk ids

// 7-bit groups, most significant first, bit 0x80 on every byte but the last;
// zero is the single byte 00. Up to five bytes for a 32-bit value.
void appendVariableLengthQuantity (MidiBytes& bytes, std::uint32_t value);

// Microseconds per quarter note for a tempo in quarter notes per minute:
// 60,000,000 / max (bpm, 0.001) rounded half away from zero, kept within the
// three-byte field (1 to 16,777,215) so that extreme tempi cannot wrap.
std::uint32_t midiTempoMicroseconds (double bpm) noexcept;

void appendTempoEvent (MidiBytes& bytes, std::uint32_t delta, double bpm);

// The numerator is clamped to 1..255; the denominator is written as its
// power of two (0 for 1 or less), or FF when it is not one.
void appendTimeSignatureEvent (MidiBytes& bytes, std::uint32_t delta, std::int32_t numerator,
                               std::int32_t denominator);

// The text trimmed, or "Cue Marker" when that leaves nothing; written as UTF-8.
void appendMarkerEvent (MidiBytes& bytes, std::uint32_t delta, const juce::String& text);

void appendEndOfTrackEvent (MidiBytes& bytes, std::uint32_t delta);
} // namespace vellumar
