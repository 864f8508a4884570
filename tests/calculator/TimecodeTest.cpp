/*
 * Tests the timecode helpers. They convert seconds to text and back for each frame-rate table row,
 * split text into hour, minute, second and frame fields, clean typed text, and normalise fields so
 * that overflowing values carry upward. Drop-frame rates write ';' before the frames and skip the
 * first two (at 29.97) or four (at 59.94) frame labels of each minute not divisible by ten.
 * Negative and NaN times give zero, and values beyond 32 bits hold hours at the int32 maximum.
 */
#include "calculator/Timecode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vellumar
{
namespace
{
// This is the saturation value for hours and for fields that overflow.
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

TEST (Timecode, SecondsToTimecode)
{
    struct Case
    {
        double seconds;
        const char* rate;
        const char* expected;
    };

    // At 29.97 DF, 120 s is about 3596.4 frames and is written as 00:01:59;28, which reads back as
    // frame 3596. 60.06 s is exactly 1800 frames, the first frame of minute 1, which is labelled
    // ;02 because ;00 and ;01 are skipped.
    const Case cases[] {
        { 10.0, "24", "00:00:10:00" },
        { 10.5, "24", "00:00:10:12" },
        { 360000.0, "25", "100:00:00:00" },
        { 120.0, "29.97 DF", "00:01:59;28" },
        { 60.06, "29.97 DF", "00:01:00;02" },
        { 599.9994, "29.97 DF", "00:10:00;00" },
        { 3599.9964, "59.94 DF", "01:00:00;00" },
        { 0.0, "29.97 DF", "00:00:00;00" },
        // Fractional non-drop rates: frames beyond the whole real seconds, not the count modulo 24.
        { 100.0, "23.976", "00:01:40:00" },
        { 100.5, "23.976", "00:01:40:12" },
        { 3600.0, "59.94", "01:00:00:00" },
        // Counts beyond 32 bits no longer wrap.
        { 1.0e9, "25", "277777:46:40:00" },
        { 1.0e300, "24", "2147483647:34:50:16" },
        { std::numeric_limits<double>::infinity(), "24", "2147483647:34:50:16" },
        { std::numeric_limits<double>::quiet_NaN(), "24", "00:00:00:00" },
        { -0.01, "24", "00:00:00:00" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.seconds, 4) + " @ " + c.rate);
        EXPECT_EQ (secondsToTimecode (c.seconds, findFrameRate (c.rate)), juce::String (c.expected));
    }
}

TEST (Timecode, NegativeTimesAreZeroAtEveryRate)
{
    for (const auto& row : frameRateTable())
    {
        SCOPED_TRACE (row.label);
        // Negative times give zero at every rate, with ';' as the frame separator at drop-frame
        // rates.
        EXPECT_EQ (secondsToTimecode (-5.0, row), row.dropFrame ? "00:00:00;00" : "00:00:00:00");
        EXPECT_EQ (secondsToTimecode (-1.0e12, row), row.dropFrame ? "00:00:00;00" : "00:00:00:00");
    }
}

TEST (Timecode, TimecodeToSeconds)
{
    struct Case
    {
        const char* text;
        const char* rate;
        double expected;
    };

    // Frames at or above the rate carry into seconds, so 40 frames at 25 fps read as 1.6 s. Bare
    // digits are split into fields, so "1234" at 25 fps is 12 s plus 34 frames, or 13.36 s. Text
    // without digits reads as 0.
    const Case cases[] {
        { "00:01:59;28", "29.97 DF", 3596.0 * 1001.0 / 30000.0 },
        { "00:01:00;02", "29.97 DF", 60.06 },
        { "00:10:00;00", "29.97 DF", 599.9994 },
        { "01:00:00;00", "59.94 DF", 3599.9964 },
        { "00:00:10:12", "24", 10.5 },
        { "00:01:40:00", "23.976", 100.0 },
        { "00:00:00:12", "29.97", 12.0 / 29.97 },
        { "1234", "25", 12.0 + 34.0 / 25.0 },
        { "00:00:00:40", "25", 1.6 },
        { "abc", "24", 0.0 },
        { "", "29.97 DF", 0.0 },
        // Totals that overflow 32 bits are computed in 64.
        { "999999999:00:00:00", "24", 999999999.0 * 3600.0 },
        { "999999999:00:00;00", "29.97 DF", 3599996396400.0034 },
        { "99999999999:00:00:00", "24", static_cast<double> (intMax) * 3600.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " @ " + c.rate);
        // The tolerance grows with the expected value, so the very large totals are compared
        // relative to their size.
        EXPECT_NEAR (timecodeToSeconds (c.text, findFrameRate (c.rate)), c.expected, std::abs (c.expected) * 1.0e-12 + 1.0e-9);
    }
}

// Every frame count written as a drop-frame label reads back as exactly that
// count, and no label that drop-frame counting skips is ever written.
TEST (Timecode, DropFrameLabelsSkipAndRoundTrip)
{
    for (const auto* label : { "29.97 DF", "59.94 DF" })
    {
        SCOPED_TRACE (label);
        const auto& row = findFrameRate (label);
        const auto n = nominalFrameRate (row);
        // Drop-frame counting skips 2 labels per minute at a nominal 30 fps and 4 at 60 fps.
        const auto skipped = n == 30 ? 2 : 4;
        const auto rate = n * 1000.0 / 1001.0;
        int labelsAtMinuteStart = 0;

        // Twenty-five minutes of frames (45000 at 29.97) take in minute 10, which keeps all its
        // labels, as well as minutes that skip labels.
        for (std::int64_t count = 0; count < 25LL * 60 * n; ++count)
        {
            const auto text = secondsToTimecode (static_cast<double> (count) / rate, row);
            const auto fields = parseTimecodeFields (text);

            // At second zero of any minute not divisible by ten, the frame written must be at
            // least the number of skipped labels.
            if (fields.seconds == 0 && fields.minutes % 10 != 0)
            {
                ASSERT_GE (fields.frames, skipped) << text;
                ++labelsAtMinuteStart;
            }

            // Index 8 is the separator before the frames as long as hours keep two digits, which
            // holds within 25 minutes.
            ASSERT_EQ (text[8], ';') << text;
            // Reading the label back and multiplying by the real rate must give back the exact
            // frame count.
            ASSERT_NEAR (timecodeToSeconds (text, row) * rate, static_cast<double> (count), 1.0e-6) << text;
        }

        // This guards against the loop finishing without ever reaching a minute start that needed
        // the check.
        EXPECT_GT (labelsAtMinuteStart, 0);
    }
}

// Non-drop rates: the written text reads back at or below the time, less than one frame short.
TEST (Timecode, NonDropTextsReadBackWithinOneFrame)
{
    for (const auto& row : frameRateTable())
    {
        if (row.dropFrame)
            continue;

        SCOPED_TRACE (row.label);

        // Steps of 37.123 s land at many different fractions of a frame across about two hours.
        for (double x = 0.0; x < 7300.0; x += 37.123)
        {
            const auto count = std::round (x * row.fps);
            const auto readBack = timecodeToSeconds (secondsToTimecode (x, row), row);
            // The read-back time may not exceed the rounded frame count's time beyond a rounding
            // margin, and it must stay within one frame below it.
            ASSERT_LE (readBack, count / row.fps + 1.0e-9) << x;
            ASSERT_GT (readBack, (count - 1.0) / row.fps) << x;
        }
    }
}

TEST (Timecode, ParseTimecodeFields)
{
    struct Case
    {
        const char* text;
        TimecodeFields expected;
    };

    // With separators, fields fill from hours onward and any fifth field is dropped. Without
    // separators, non-digits are removed and digits are taken in pairs from the right, with any
    // remainder going to hours. So 12345 becomes 0:1:23:45 and 12345678901234 leaves 12345678 for
    // hours.
    const Case cases[] {
        { "1:2:3", { 1, 2, 3, 0 } },
        { "01::03:04", { 1, 0, 3, 4 } },
        { "12;34;56;78", { 12, 34, 56, 78 } },
        { "1:2:3:4:5", { 1, 2, 3, 4 } },
        { ":7", { 0, 7, 0, 0 } },
        { "5", { 0, 0, 0, 5 } },
        { "123", { 0, 0, 1, 23 } },
        { "1234", { 0, 0, 12, 34 } },
        { "12345", { 0, 1, 23, 45 } },
        { "1234567", { 1, 23, 45, 67 } },
        { "01020304", { 1, 2, 3, 4 } },
        { "123456789", { 123, 45, 67, 89 } },
        { "12345678901234", { 12345678, 90, 12, 34 } },
        { "a1b2", { 0, 0, 0, 12 } },
        { "", { 0, 0, 0, 0 } },
        { "no digits", { 0, 0, 0, 0 } },
        // Fields beyond the 32-bit range saturate.
        { "99999999999:1:2:3", { intMax, 1, 2, 3 } },
        { "1:2:3:99999999999999999999", { 1, 2, 3, intMax } },
        { "99999999999999999999000000", { intMax, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        const auto f = parseTimecodeFields (c.text);
        EXPECT_EQ (f.hours, c.expected.hours);
        EXPECT_EQ (f.minutes, c.expected.minutes);
        EXPECT_EQ (f.seconds, c.expected.seconds);
        EXPECT_EQ (f.frames, c.expected.frames);
    }
}

TEST (Timecode, SanitiseTimecodeText)
{
    // Eight bare digits or space-separated groups gain colons. Other digit counts, semicolons and
    // existing colons stay as typed, while letters and other non-digits are removed.
    const std::pair<juce::String, juce::String> cases[] {
        { "01020304", "01:02:03:04" },
        { "01 02 03 04", "01:02:03:04" },
        { "1234567", "1234567" },
        { "123456789", "123456789" },
        { "01;02;03;04", "01;02;03;04" },
        { "0102030;4", "0102030;4" },
        { "a1b2", "12" },
        { "1::2", "1::2" },
        { "xyz", "" },
        { juce::String::fromUTF8 ("\xd9\xa1\xd9\xa2 12"), "12" },
    };

    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE (text);
        EXPECT_EQ (sanitiseTimecodeText (text), expected);
    }
}

TEST (Timecode, NormaliseTimecodeText)
{
    struct Case
    {
        const char* text;
        const char* rate;
        const char* expected;
    };

    // Frames carry into seconds, seconds into minutes and minutes into hours, with no 24-hour
    // wrap. For example, 30 frames at 25 fps is 1 s plus 5 frames, so 75 s and 30 frames becomes
    // 00:01:16:05. At drop-frame rates a skipped label moves up to the first label that exists, so
    // 00:01:00;00 and ;01 both become ;02.
    const Case cases[] {
        { "00:00:75:30", "25", "00:01:16:05" },
        { "1:2:3:4", "29.97 DF", "01:02:03;04" },
        { "00:00:00:60", "59.94", "00:00:01:00" },
        { "00:00:00:59", "59.94 DF", "00:00:00;59" },
        { "00:00:00:24", "23.976", "00:00:01:00" },
        { "99:59:59:24", "24", "100:00:00:00" },
        { "00:01:00;00", "29.97 DF", "00:01:00;02" },
        { "00:00:59:30", "29.97 DF", "00:01:00;02" },
        { "00:01:00;01", "29.97 DF", "00:01:00;02" },
        { "00:01:00;03", "29.97 DF", "00:01:00;03" },
        { "00:01:01;00", "29.97 DF", "00:01:01;00" },
        { "00:10:00;00", "29.97 DF", "00:10:00;00" },
        { "01:00:00;00", "29.97 DF", "01:00:00;00" },
        { "00:00:59:60", "59.94 DF", "00:01:00;04" },
        { "00:02:00;03", "59.94 DF", "00:02:00;04" },
        { "00:01:00:00", "29.97", "00:01:00:00" },
        { "00:01:00:00", "30", "00:01:00:00" },
        { "00:90:00:00", "30", "01:30:00:00" },
        { "20000000", "25", "20:00:00:00" },
        { "", "24", "00:00:00:00" },
        { "2147483647:59:59:24", "24", "2147483647:00:00:00" },
        { "99999999999:99999999999:99999999999:99999999999", "60", "2147483647:24:21:07" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.text) + " @ " + c.rate);
        EXPECT_EQ (normaliseTimecodeText (c.text, findFrameRate (c.rate)), juce::String (c.expected));
    }
}

// Counting frames on from the last labels of a minute, at a drop-frame rate:
// no committed text may be an earlier time than the one before it.
TEST (Timecode, NormalisedDropFrameTextsKeepTheirOrder)
{
    for (const auto* label : { "29.97 DF", "59.94 DF" })
    {
        const auto& row = findFrameRate (label);
        const auto n = nominalFrameRate (row);

        // Minutes 0 and 1 roll into minutes that skip labels, minute 9 rolls into minute 10, which
        // skips none, and minute 10 rolls into minute 11, which does.
        for (const auto minute : { 0, 1, 9, 10 })
        {
            auto previous = -1.0;

            // Frames run from three below the nominal rate to seven above it, so the typed text
            // overflows into the next minute.
            for (auto frames = n - 3; frames < n + 8; ++frames)
            {
                const auto typed = formatTimecodeFields ({ 0, minute, 59, frames }, false);
                const auto seconds = timecodeToSeconds (normaliseTimecodeText (typed, row), row);
                SCOPED_TRACE (juce::String (label) + " " + typed);
                EXPECT_GE (seconds, previous);
                previous = seconds;
            }
        }
    }
}

TEST (Timecode, NormaliseFieldsCountsNegativesAsZero)
{
    const TimecodeFields expected { 1, 10, 0, 3 };
    // Negative hours and seconds count as zero, and 70 minutes carry into 1 hour and 10 minutes.
    EXPECT_EQ (normaliseTimecodeFields ({ -1, 70, -5, 3 }, findFrameRate ("25")), expected);
}

TEST (Timecode, FormatTimecodeFields)
{
    // A negative field prints as 00 and a field wider than two digits prints in full. The flag
    // chooses ';' or ':' before the frames.
    EXPECT_EQ (formatTimecodeFields ({ -3, 5, 100, 7 }, false), "00:05:100:07");
    EXPECT_EQ (formatTimecodeFields ({ 100, 0, 0, 0 }, true), "100:00:00;00");
    EXPECT_EQ (formatTimecodeFields ({ intMax, 59, 59, 29 }, true), "2147483647:59:59;29");
    EXPECT_EQ (formatTimecodeField (std::numeric_limits<std::int32_t>::min()), "00");
    EXPECT_EQ (formatTimecodeField (7), "07");
}
} // namespace
} // namespace vellumar
