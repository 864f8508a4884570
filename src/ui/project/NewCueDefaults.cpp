/*
 * Works out the New Cue dialog's proposals: the default reel, the next cue number on a reel, and
 * the reels to list. Cue numbers are handled as digit strings from start to end, so no conversion
 * to an integer can overflow.
 */
#include "ui/project/NewCueDefaults.h"

#include <algorithm>
#include <string>

namespace vellumar
{
namespace
{
// The digits of the number without leading zeros: "" stands for 0.
std::string significantDigits (const std::string& cueNumber)
{
    std::string digits;

    for (const auto c : cueNumber)
        if (c >= '0' && c <= '9' && ! (digits.empty() && c == '0'))
            digits += c;

    return digits;
}

// Numbers without leading zeros: the longer is larger, then the text decides.
bool isSmaller (const std::string& a, const std::string& b)
{
    // Holds only for strings without leading zeros: "99" is smaller than "100" by length, and "12"
    // is smaller than "19" by text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string plusOne (std::string digits)
{
    // Adds one as on paper, from right to left: each trailing 9 becomes 0 and the first other
    // digit goes up, so "129" gives "130". When every digit was 9 ("99"), or there were none, a 1
    // is put in front, giving "100" or "1".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
    {
        if (*it != '9')
        {
            ++*it;
            return digits;
        }

        *it = '0';
    }

    return "1" + digits;
}
} // namespace

std::int32_t defaultReelForNewCue (const ProjectData& project, int selectedIndex)
{
    const auto reelCount = std::max<std::int32_t> (1, project.info.reels);
    const auto& cues = project.cues;

    std::int32_t base = 1;

    // An index outside the cue list falls back to the last cue, as when nothing is selected.
    if (selectedIndex >= 0 && selectedIndex < (int) cues.size())
        base = cues[(size_t) selectedIndex].reelNumber;
    else if (! cues.empty())
        base = cues.back().reelNumber;

    // A stored reel of 0 or below becomes 1, and one above the reel count becomes the count.
    return std::min (reelCount, std::max<std::int32_t> (1, base));
}

juce::String suggestNextCueNumber (const ProjectData& project, std::int32_t reel)
{
    std::string largest;

    for (const auto& cue : project.cues)
        if (cue.reelNumber == reel)
            if (const auto digits = significantDigits (cue.cueNumber); isSmaller (largest, digits))
                largest = digits;

    return juce::String (plusOne (largest));
}

std::vector<std::int32_t> newCueReelChoices (std::int32_t reelCount, std::int32_t defaultReel)
{
    const auto listed = std::clamp<std::int32_t> (reelCount, 1, maxListedReels);

    std::vector<std::int32_t> reels;
    reels.reserve ((size_t) listed + 1);

    for (std::int32_t reel = 1; reel <= listed; ++reel)
        reels.push_back (reel);

    // The default reel is added only when it lies beyond the listed ones, so the list stays
    // ascending and holds each reel once.
    if (defaultReel > listed)
        reels.push_back (defaultReel);

    return reels;
}
} // namespace vellumar
