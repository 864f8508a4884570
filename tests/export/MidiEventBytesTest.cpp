/*
 * Pins the byte output of the MIDI writing helpers against hand-built sequences: variable-length
 * quantities, big-endian integers and ASCII chunk ids, and tempo, time signature, marker and
 * end-of-track meta events. Each event appender first writes its delta time as a variable-length
 * quantity, so every expected event starts with that delta. The tempo and time signature tables
 * also fix how out-of-range inputs are clamped rather than wrapped.
 */
#include "export/MidiEventBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
TEST (MidiEventBytes, VariableLengthQuantities)
{
    // Each byte carries seven bits, with the high bit set on all but the last. So 0x80 becomes
    // 0x81 0x00, 15360 becomes 0xF8 0x00, and values above 28 bits need a fifth byte.
    const struct
    {
        std::uint32_t value;
        MidiBytes bytes;
    } cases[] = {
        { 0, { 0x00 } },
        { 0x7F, { 0x7F } },
        { 0x80, { 0x81, 0x00 } },
        { 0x3FFF, { 0xFF, 0x7F } },
        { 0x4000, { 0x81, 0x80, 0x00 } },
        { 15360, { 0xF8, 0x00 } },
        { maxMidiDeltaTicks, { 0xFF, 0xFF, 0xFF, 0x7F } },
        { 0x10000000, { 0x81, 0x80, 0x80, 0x80, 0x00 } },
        { 0xFFFFFFFF, { 0x8F, 0xFF, 0xFF, 0xFF, 0x7F } },
    };

    for (const auto& c : cases)
    {
        // The 0xAA lead byte shows the helper appends to existing content rather than replacing
        // it.
        MidiBytes bytes { 0xAA };
        appendVariableLengthQuantity (bytes, c.value);
        MidiBytes expected { 0xAA };
        expected.insert (expected.end(), c.bytes.begin(), c.bytes.end());
        EXPECT_EQ (bytes, expected) << c.value;
    }
}

TEST (MidiEventBytes, BigEndianIntegersAndChunkIds)
{
    MidiBytes bytes;
    appendAsciiText (bytes, "MTrk");
    appendBigEndian32 (bytes, 0x01020304);
    appendBigEndian16 (bytes, 480);
    // Only the low eight bits are kept, so 0x1FF is written as 0xFF; 480 is 0x01E0.
    appendByte (bytes, 0x1FF);
    EXPECT_EQ (bytes, (MidiBytes { 'M', 'T', 'r', 'k', 1, 2, 3, 4, 0x01, 0xE0, 0xFF }));
}

// Tempi whose microsecond count leaves the three-byte field are held at its
// ends instead of wrapping into a wildly different tempo.
TEST (MidiEventBytes, TempoEventsStayWithinTheirThreeBytes)
{
    // The value is 60,000,000 / bpm microseconds per quarter note, rounded, so 120 BPM gives
    // 500000.
    const struct
    {
        double bpm;
        std::uint32_t microseconds;
    } cases[] = {
        { 120.0, 500000 },
        { 90.0, 666667 },                     // 666,666.67 rounded
        { 60000000.0 / 2.5, 3 },              // 2.5 rounds away from zero
        { 3.6, 16666667 },                    // just inside the field
        { 3.0, maxMidiTempoMicroseconds },    // 20,000,000 would not fit
        { 0.0001, maxMidiTempoMicroseconds }, // below the 0.001 floor
        { 1.0e9, 1 },                         // 0.06 would round to a tempo of 0
        { std::numeric_limits<double>::infinity(), 1 },
        { std::nan (""), maxMidiTempoMicroseconds },
    };

    for (const auto& c : cases)
        EXPECT_EQ (midiTempoMicroseconds (c.bpm), c.microseconds) << c.bpm;

    MidiBytes bytes;
    appendTempoEvent (bytes, 0x80, 120.0);
    appendTempoEvent (bytes, 0, 3.0);
    // Each event is the delta, then FF 51 03, then three bytes. 500000 is 07 A1 20, and 3 BPM is
    // held at FF FF FF.
    EXPECT_EQ (bytes, (MidiBytes { 0x81, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                                   0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF }));
}

TEST (MidiEventBytes, TimeSignatureEvents)
{
    const struct
    {
        std::int32_t numerator, denominator;
        std::uint8_t nn, dd;
    } cases[] = {
        { 4, 4, 4, 2 },
        { 6, 8, 6, 3 },
        { 300, 8, 255, 3 },
        { 3, 1, 3, 0 },
        { 3, 0, 3, 0 },
        { 0, 2, 1, 1 },
        { 7, 6, 7, 0xFF },
        { 5, 1 << 30, 5, 30 },
    };

    // dd is the power of two of the denominator, so 8 gives 3. The trailing 24 and 8 are the same
    // in every case.
    for (const auto& c : cases)
    {
        MidiBytes bytes;
        appendTimeSignatureEvent (bytes, 0, c.numerator, c.denominator);
        EXPECT_EQ (bytes, (MidiBytes { 0x00, 0xFF, 0x58, 0x04, c.nn, c.dd, 0x18, 0x08 }))
            << c.numerator << "/" << c.denominator;
    }
}

TEST (MidiEventBytes, MarkerAndEndOfTrackEvents)
{
    MidiBytes bytes;
    // Marker text is trimmed first, so "  Intro \t" writes five bytes.
    appendMarkerEvent (bytes, 5, "  Intro \t");
    // Blank text falls back to "Cue Marker", whose 10 bytes give length 0x0A.
    appendMarkerEvent (bytes, 0, "   ");
    // The length counts UTF-8 bytes, so three characters take four bytes.
    appendMarkerEvent (bytes, 0, juce::String::fromUTF8 ("Zo\xC3\xAB"));
    appendEndOfTrackEvent (bytes, 15360);

    EXPECT_EQ (bytes, (MidiBytes { 0x05, 0xFF, 0x06, 0x05, 'I', 'n', 't', 'r', 'o',
                                   0x00, 0xFF, 0x06, 0x0A, 'C', 'u', 'e', ' ', 'M', 'a', 'r', 'k', 'e', 'r',
                                   0x00, 0xFF, 0x06, 0x04, 'Z', 'o', 0xC3, 0xAB,
                                   0xF8, 0x00, 0xFF, 0x2F, 0x00 }));

    // A text of 200 bytes needs a two-byte length.
    MidiBytes longMarker;
    appendMarkerEvent (longMarker, 0, juce::String::repeatedString ("x", 200));
    ASSERT_EQ (longMarker.size(), 5u + 200u);
    // 200 as a variable-length quantity is 0x81 0x48, that is 1 × 128 + 72.
    EXPECT_EQ (longMarker[3], 0x81);
    EXPECT_EQ (longMarker[4], 0x48);
}
} // namespace
} // namespace vellumar
