#include "calculator/MusicalLength.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
TEST (MusicalLength, FormatBarsAndFrames)
{
    struct Case
    {
        double seconds;
        double tempo;
        int numerator;
        int denominator;
        double fps;
        const char* expected;
    };

    const Case cases[] {
        { 10.0, 120.0, 4, 4, 24.0, "5 Bars" },
        { 10.0, 120.0, 4, 4, 29.97, "5 Bars" },
        { 10.0, 100.0, 4, 4, 24.0, "4 Bars + 1 Eighth Note + 1 Thirty-second Note + approx. 1 frame" },
        { 3.0, 120.0, 4, 4, 24.0, "1 Bar + 2 Quarter Notes" },
        { 2.5, 120.0, 4, 4, 24.0, "1 Bar + 1 Quarter Note" },
        { 2.0, 120.0, 6, 8, 24.0, "1 Bar + 2 Eighth Notes" },
        { 0.0, 120.0, 4, 4, 24.0, "0 Bars" },
        { 10.0, 0.0, 4, 4, 24.0, "0 Bars" },
        // Meters below 2 read as 1/1: a bar is a whole note, the rest goes to half notes and smaller.
        { 3.0, 120.0, 0, 0, 24.0, "1 Bar + 1 Half Note" },
        // At 2/2 the rest of a beat starts at quarter notes.
        { 1.75, 120.0, 2, 2, 24.0, "0 Bars + 1 Half Note + 1 Quarter Note + 1 Eighth Note" },
        // At 6/8 only sixteenths and thirty-seconds cover the rest of a beat.
        { 0.375, 120.0, 6, 8, 24.0, "0 Bars + 1 Eighth Note + 1 Sixteenth Note" },
        // A rest of 1/16 quarter note (0.0625 s at 60 BPM): frames round halves to even.
        { 4.6875, 60.0, 4, 4, 24.0, "1 Bar + 1 Eighth Note + 1 Thirty-second Note + approx. 2 frames" },
        { 4.6875, 60.0, 4, 4, 40.0, "1 Bar + 1 Eighth Note + 1 Thirty-second Note + approx. 2 frames" },
        { 4.6875, 60.0, 4, 4, 56.0, "1 Bar + 1 Eighth Note + 1 Thirty-second Note + approx. 4 frames" },
        { 4.6875, 60.0, 4, 4, 8.0, "1 Bar + 1 Eighth Note + 1 Thirty-second Note" },
        // A rest under a millisecond adds no frame part; one that rounds to 0 frames neither.
        { 1.0005, 120.0, 4, 4, 24.0, "0 Bars + 2 Quarter Notes" },
        { 2.01, 120.0, 4, 4, 24.0, "1 Bar" },
        { std::numeric_limits<double>::quiet_NaN(), 120.0, 4, 4, 24.0, "0 Bars" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.seconds) + " s @ " + juce::String (c.tempo) + " BPM " + juce::String (c.numerator)
                      + "/" + juce::String (c.denominator));
        const auto result = formatBarsAndFrames (c.seconds, c.tempo, c.numerator, c.denominator, c.fps);
        EXPECT_EQ (result.text, juce::String (c.expected));

        if (std::isfinite (c.seconds))
            EXPECT_DOUBLE_EQ (result.quarterNotes, c.tempo * c.seconds / 60.0);
    }
}

TEST (MusicalLength, HugeLengthsFinishAndNeverWrap)
{
    const auto huge = formatBarsAndFrames (10.0, 1.0e300, 4, 4, 24.0);
    EXPECT_TRUE (huge.text.endsWith (" Bars")) << huge.text;
    EXPECT_FALSE (huge.text.startsWith ("-")) << huge.text;

    // 2^31 bars and more, beyond the 32-bit range.
    const auto long32 = formatBarsAndFrames (4.0 * 4294967296.0, 60.0, 4, 4, 24.0);
    EXPECT_EQ (long32.text, "4294967296 Bars");
}

TEST (MusicalLength, NoteValueNames)
{
    struct Case
    {
        int value;
        int count;
        const char* expected;
    };

    const Case cases[] {
        { 1, 1, "Whole Note" },     { 2, 2, "Half Notes" },        { 4, 1, "Quarter Note" },
        { 8, 3, "Eighth Notes" },   { 16, 1, "Sixteenth Note" },   { 32, 2, "Thirty-second Notes" },
        { 64, 1, "64th Note" },     { 3, 2, "3th Notes" },          { 4, 0, "Quarter Notes" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (noteValueName (c.value, c.count), juce::String (c.expected));
}
} // namespace
} // namespace vellumar
