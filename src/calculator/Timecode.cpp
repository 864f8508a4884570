#include "calculator/Timecode.h"

#include "common/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vellumar
{
namespace
{
constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();

// Frame counts stay far below this, so that the drop-frame label arithmetic
// cannot overflow 64 bits; hours beyond the 32-bit range saturate anyway.
constexpr double frameCountLimit = 1152921504606846976.0; // 2^60

bool isTimecodeDigit (juce::juce_wchar c) noexcept
{
    return c >= '0' && c <= '9';
}

// A count of frames from a real-valued one. Zero or less (and NaN) give 0,
// which formats as all zeros just as negative fields do.
std::int64_t roundedFrameCount (double frames) noexcept
{
    if (! (frames > 0.0))
        return 0;

    return static_cast<std::int64_t> (roundHalfEven (std::min (frames, frameCountLimit)));
}

std::int32_t dropFrameSkip (std::int64_t nominal) noexcept
{
    return nominal == 30 ? 2 : 4;
}

double dropFrameRate (std::int64_t nominal) noexcept
{
    return static_cast<double> (nominal) * 1000.0 / 1001.0;
}

TimecodeFields dropFrameLabel (std::int64_t count, std::int64_t n)
{
    const std::int64_t k = dropFrameSkip (n);
    const std::int64_t per10 = 600 * n - 9 * k;
    const std::int64_t perMinute = 60 * n - k;
    const std::int64_t tens = count / per10;
    const std::int64_t rest = count % per10;

    auto label = count + 9 * k * tens;

    if (rest > k)
        label += k * ((rest - k) / perMinute);

    return { saturateToInt32 (label / (3600 * n)),
             static_cast<std::int32_t> ((label % (3600 * n)) / (60 * n)),
             static_cast<std::int32_t> ((label % (60 * n)) / n),
             static_cast<std::int32_t> (label % n) };
}

TimecodeFields wholeRateLabel (std::int64_t count, std::int64_t n)
{
    return { saturateToInt32 (count / (3600 * n)),
             static_cast<std::int32_t> ((count % (3600 * n)) / (60 * n)),
             static_cast<std::int32_t> ((count % (60 * n)) / n),
             static_cast<std::int32_t> (count % n) };
}

// Hours, minutes and seconds are real seconds here; the frames are the whole
// frames of the count beyond those seconds, so the text reads back to within
// one frame of the count.
TimecodeFields fractionalRateLabel (double count, double fps)
{
    const auto hours = std::floor (count / (3600.0 * fps));
    const auto minutes = std::floor (std::fmod (count, 3600.0 * fps) / (60.0 * fps));
    const auto seconds = std::floor (std::fmod (count, 60.0 * fps) / fps);
    const auto wholeSeconds = hours * 3600.0 + minutes * 60.0 + seconds;
    const auto frames = std::clamp (std::floor (count - wholeSeconds * fps + 1.0e-9), 0.0, std::floor (fps));

    return { saturateToInt32 (hours), saturateToInt32 (minutes), saturateToInt32 (seconds), saturateToInt32 (frames) };
}
} // namespace

juce::String formatTimecodeField (std::int32_t value)
{
    return juce::String (std::max (value, std::int32_t { 0 })).paddedLeft ('0', 2);
}

std::int32_t timecodeFieldValue (const juce::String& piece)
{
    std::int64_t value = 0;

    for (auto p = piece.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (isTimecodeDigit (c))
            value = std::min<std::int64_t> (value * 10 + (c - '0'), intMax);
    }

    return static_cast<std::int32_t> (value);
}

TimecodeFields parseTimecodeDigits (const juce::String& digits)
{
    const auto length = digits.length();
    const auto piece = [&] (int end, int width) { return timecodeFieldValue (digits.substring (std::max (0, end - width), end)); };

    TimecodeFields fields;
    fields.frames = piece (length, 2);
    fields.seconds = length > 2 ? piece (length - 2, 2) : 0;
    fields.minutes = length > 4 ? piece (length - 4, 2) : 0;
    fields.hours = length > 6 ? timecodeFieldValue (digits.substring (0, length - 6)) : 0;
    return fields;
}

juce::String sanitiseTimecodeText (const juce::String& text)
{
    // Collected as plain bytes: appending to a juce::String one character at
    // a time copies the whole text each time, which takes minutes on the long
    // texts a damaged session can hold.
    std::string kept;
    kept.reserve (text.getNumBytesAsUTF8());
    bool hasSeparator = false;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (isTimecodeDigit (c) || c == ':' || c == ';')
        {
            kept.push_back (static_cast<char> (c));
            hasSeparator = hasSeparator || ! isTimecodeDigit (c);
        }
    }

    if (! hasSeparator && kept.size() == 8)
        kept = kept.substr (0, 2) + ":" + kept.substr (2, 2) + ":" + kept.substr (4, 2) + ":" + kept.substr (6, 2);

    return juce::String (kept);
}

TimecodeFields parseTimecodeFields (const juce::String& text)
{
    const auto s = sanitiseTimecodeText (text).replaceCharacter (';', ':');

    if (! s.containsChar (':'))
        return parseTimecodeDigits (s);

    std::int32_t values[4] {};
    int pieceIndex = 0;
    int start = 0;

    while (pieceIndex < 4)
    {
        const auto colon = s.indexOfChar (start, ':');
        const auto end = colon < 0 ? s.length() : colon;
        values[pieceIndex++] = timecodeFieldValue (s.substring (start, end));

        if (colon < 0)
            break;

        start = colon + 1;
    }

    return { values[0], values[1], values[2], values[3] };
}

juce::String formatTimecodeFields (const TimecodeFields& fields, bool dropFrame)
{
    return formatTimecodeField (fields.hours) + ":" + formatTimecodeField (fields.minutes) + ":"
         + formatTimecodeField (fields.seconds) + (dropFrame ? ";" : ":") + formatTimecodeField (fields.frames);
}

TimecodeFields normaliseTimecodeFields (const TimecodeFields& fields, const FrameRateOption& row)
{
    const std::int64_t g = nominalFrameRate (row);
    const auto atLeastZero = [] (std::int32_t v) { return static_cast<std::int64_t> (std::max (v, std::int32_t { 0 })); };

    const auto total = g * (atLeastZero (fields.hours) * 3600 + atLeastZero (fields.minutes) * 60 + atLeastZero (fields.seconds))
                     + atLeastZero (fields.frames);
    const auto withinHour = total % (g * 3600);
    const auto withinMinute = withinHour % (g * 60);

    TimecodeFields normalised { saturateToInt32 (total / (g * 3600)),
                                static_cast<std::int32_t> (withinHour / (g * 60)),
                                static_cast<std::int32_t> (withinMinute / g),
                                static_cast<std::int32_t> (withinMinute % g) };

    // Drop-frame counting has no labels for the first frames of a minute that
    // is not a tenth minute. Such a label reads as the frames just before the
    // minute, so a typed 00:00:59:30 would commit as an earlier time than
    // 00:00:59;29; it moves on to the minute's first label instead.
    if (row.dropFrame && normalised.minutes % 10 != 0 && normalised.seconds == 0)
        normalised.frames = std::max (normalised.frames, dropFrameSkip (g));

    return normalised;
}

juce::String normaliseTimecodeText (const juce::String& text, const FrameRateOption& row)
{
    return formatTimecodeFields (normaliseTimecodeFields (parseTimecodeFields (text), row), row.dropFrame);
}

double timecodeToSeconds (const juce::String& text, const FrameRateOption& row)
{
    const auto f = parseTimecodeFields (text);

    // Parsed fields are at least 0 and at most the 32-bit maximum; in 64 bits
    // none of the products below can overflow.
    const std::int64_t totalMinutes = static_cast<std::int64_t> (f.hours) * 60 + f.minutes;
    const std::int64_t totalSeconds = totalMinutes * 60 + f.seconds;

    if (row.dropFrame)
    {
        const std::int64_t n = nominalFrameRate (row);
        const std::int64_t k = dropFrameSkip (n);
        const auto frameNumber = totalSeconds * n + f.frames - k * (totalMinutes - totalMinutes / 10);
        return static_cast<double> (frameNumber) / dropFrameRate (n);
    }

    if (! (row.fps > 0.0))
        return static_cast<double> (totalSeconds);

    return (static_cast<double> (totalSeconds) * row.fps + f.frames) / row.fps;
}

juce::String secondsToTimecode (double seconds, const FrameRateOption& row)
{
    if (row.dropFrame)
    {
        const std::int64_t n = nominalFrameRate (row);
        return formatTimecodeFields (dropFrameLabel (roundedFrameCount (dropFrameRate (n) * seconds), n), true);
    }

    if (! (row.fps > 0.0 && std::isfinite (row.fps)))
        return formatTimecodeFields ({}, false);

    const auto count = roundedFrameCount (row.fps * seconds);

    if (row.fps == std::floor (row.fps) && row.fps < 1.0e9)
        return formatTimecodeFields (wholeRateLabel (count, static_cast<std::int64_t> (row.fps)), false);

    return formatTimecodeFields (fractionalRateLabel (static_cast<double> (count), row.fps), false);
}
} // namespace vellumar
