#include "ui/project/NewCueDefaults.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
Cue cueOn (std::int32_t reel, const std::string& number)
{
    Cue cue;
    cue.id = CueId ("cue-" + std::to_string (reel) + "-" + number);
    cue.cueName = "Cue";
    cue.cueNumber = number;
    cue.reelNumber = reel;
    return cue;
}

ProjectData projectWith (std::int32_t reels, std::vector<Cue> cues)
{
    ProjectData project;
    project.info.reels = reels;
    project.cues = std::move (cues);
    return project;
}

TEST (NewCueDefaults, DefaultReelFollowsTheSelectedOrLastCueWithinTheReelCount)
{
    const auto project = projectWith (3, { cueOn (2, "1"), cueOn (5, "1"), cueOn (1, "4") });

    struct Case
    {
        std::int32_t reels;
        int selected;
        std::int32_t reel;
    };
    const Case cases[] = {
        { 3, 1, 3 },   // a reel-5 cue selected in a three-reel project
        { 3, 0, 2 },
        { 9, 1, 5 },
        { 3, -1, 1 },  // nothing selected: the last cue's reel
        { 3, 7, 1 },   // an index past the cues counts as nothing selected
        { 0, 1, 1 },   // a reel count below 1 counts as 1
    };

    for (const auto& c : cases)
    {
        auto p = project;
        p.info.reels = c.reels;
        EXPECT_EQ (defaultReelForNewCue (p, c.selected), c.reel) << c.reels << " reels, cue " << c.selected;
    }

    EXPECT_EQ (defaultReelForNewCue (projectWith (4, {}), -1), 1);

    // Cue reels below 1 come back as reel 1.
    EXPECT_EQ (defaultReelForNewCue (projectWith (4, { cueOn (-7, "1") }), 0), 1);
}

TEST (NewCueDefaults, NextCueNumberReadsOnlyTheDigitsOfTheReelsCues)
{
    struct Case
    {
        const char* name;
        std::vector<Cue> cues;
        const char* next;
    };
    const Case cases[] = {
        { "no cues on the reel", { cueOn (2, "40") }, "1" },
        { "1, 2A, 10", { cueOn (1, "1"), cueOn (1, "2A"), cueOn (1, "10"), cueOn (2, "77") }, "11" },
        { "digits wherever they stand", { cueOn (1, "1M2") }, "13" },
        { "no digits read 0", { cueOn (1, "Main Title") }, "1" },
        { "leading zeros", { cueOn (1, "007"), cueOn (1, "6") }, "8" },
        { "carry", { cueOn (1, "1M99") }, "200" },
        // Far past any integer type: followed exactly, never wrapped.
        { "30 digits", { cueOn (1, "123456789012345678901234567890"), cueOn (1, "99") }, "123456789012345678901234567891" },
        { "30 nines", { cueOn (1, std::string (30, '9')) }, "1000000000000000000000000000000" },
        { "longer beats larger digits", { cueOn (1, "99"), cueOn (1, "100") }, "101" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (suggestNextCueNumber (projectWith (3, c.cues), 1), c.next) << c.name;
}

TEST (NewCueDefaults, ReelListIsBoundedAndKeepsTheDefault)
{
    using Reels = std::vector<std::int32_t>;
    EXPECT_EQ (newCueReelChoices (3, 2), (Reels { 1, 2, 3 }));
    EXPECT_EQ (newCueReelChoices (0, 1), (Reels { 1 }));
    EXPECT_EQ (newCueReelChoices (-5, 1), (Reels { 1 }));

    const auto huge = std::numeric_limits<std::int32_t>::max();

    // A project file may claim two billion reels: the list stops, and the
    // default reel beyond it is still offered, last.
    const auto many = newCueReelChoices (huge, huge);
    ASSERT_EQ (many.size(), (size_t) maxListedReels + 1);
    EXPECT_EQ (many.front(), 1);
    EXPECT_EQ (many[(size_t) maxListedReels - 1], maxListedReels);
    EXPECT_EQ (many.back(), huge);

    EXPECT_EQ (newCueReelChoices (huge, 12).size(), (size_t) maxListedReels);
    EXPECT_EQ (newCueReelChoices (maxListedReels, maxListedReels).size(), (size_t) maxListedReels);
}
} // namespace
} // namespace vellumar
