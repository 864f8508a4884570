#include "project/NaturalCueOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vellumar
{
namespace
{
Cue makeCue (int reel, std::string number, std::string name = "Cue")
{
    Cue cue;
    cue.reelNumber = reel;
    cue.cueNumber = std::move (number);
    cue.cueName = std::move (name);
    return cue;
}

std::vector<CueNumberToken> tokenise (const std::string& text)
{
    std::vector<CueNumberToken> tokens;
    std::size_t cursor = 0;

    for (;;)
    {
        tokens.push_back (nextCueNumberToken (text, cursor));
        if (tokens.back().type == CueNumberTokenType::end)
            return tokens;
    }
}

TEST (NaturalCueOrder, TokeniserReadsEveryKindOfToken)
{
    using T = CueNumberTokenType;
    const auto tokens = tokenise ("  007-- Ab#1\xC3\xA9 000 _/x");

    const std::vector<std::pair<T, std::string>> expected {
        { T::number, "7" },
        { T::separators, "-- " },
        { T::letters, "ab" },
        { T::letters, "#" },
        { T::number, "1" },
        { T::letters, "\xC3" },
        { T::letters, "\xA9" },
        { T::number, "0" },
        { T::separators, "_/" },
        { T::letters, "x" },
        { T::end, "" },
    };

    ASSERT_EQ (tokens.size(), expected.size());
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        EXPECT_EQ (tokens[i].type, expected[i].first) << i;
        EXPECT_EQ (tokens[i].text, expected[i].second) << i;
    }

    // The end is sticky, and a cursor past the text reads an end token.
    std::size_t cursor = 100;
    EXPECT_EQ (nextCueNumberToken ("12", cursor).type, T::end);
    cursor = 0;
    EXPECT_EQ (nextCueNumberToken (" \t\r\n\v\f", cursor).type, T::end);
    EXPECT_EQ (cursor, 6u);
}

TEST (NaturalCueOrder, ByteClassesAndRanks)
{
    for (int b = 0; b < 256; ++b)
    {
        const char byte = static_cast<char> (b);
        const bool upper = b >= 'A' && b <= 'Z';
        EXPECT_EQ (isCueNumberLetter (byte), upper || (b >= 'a' && b <= 'z')) << b;
        EXPECT_EQ (isCueNumberDigit (byte), b >= '0' && b <= '9') << b;
        EXPECT_EQ (isCueNumberSeparator (byte), b == ' ' || b == '-' || b == '.' || b == '/' || b == '_') << b;
        EXPECT_EQ (lowerCaseByte (byte), upper ? static_cast<char> (b + 32) : byte) << b;
    }

    EXPECT_EQ (lowerCaseText ("Cue 1M2 \xC3\x89"), "cue 1m2 \xC3\x89");
    EXPECT_EQ (cueNumberTokenRank (CueNumberTokenType::end), 0);
    EXPECT_EQ (cueNumberTokenRank (CueNumberTokenType::separators), 1);
    EXPECT_EQ (cueNumberTokenRank (CueNumberTokenType::number), 2);
    EXPECT_EQ (cueNumberTokenRank (CueNumberTokenType::letters), 3);
}

// Ascending; each neighbour pair shows one rule.
const std::vector<std::string> sortedCueNumbers {
    "",      // an end token sorts before everything
    "0",
    "1",     // numbers by value
    "1-2",   // end before separator
    "1- 2",  // a space inside a separator run is part of it; a prefix comes first
    "1.2",   // "-" is a lower byte than "."
    "1.5",
    "1 2",   // separator before number ("1 2" is the numbers 1 and 2)
    "1A",    // number before letters
    "1M2",
    "1M2A",  // end before letters
    "1M10",  // 2 before 10
    "2",
    "10",    // fewer significant digits is the smaller number
    "12",    // "1 2" was far earlier: 1 has fewer digits than 12
    "#1",    // any other byte is a letters token, compared by byte
    "A1",
    "B",
    "\xC3\xA9", // bytes above 127 sort after the ASCII letters
};

TEST (NaturalCueOrder, CompareCueNumbersFollowsEveryTokenRule)
{
    for (std::size_t i = 0; i < sortedCueNumbers.size(); ++i)
    {
        for (std::size_t j = 0; j < sortedCueNumbers.size(); ++j)
        {
            const int expected = i < j ? -1 : (i > j ? 1 : 0);
            EXPECT_EQ (compareCueNumbers (sortedCueNumbers[i], sortedCueNumbers[j]), expected)
                << '"' << sortedCueNumbers[i] << "\" vs \"" << sortedCueNumbers[j] << '"';
        }
    }
}

TEST (NaturalCueOrder, EquivalentAndDistinctSpellings)
{
    struct Case { const char* a; const char* b; int order; };
    const Case cases[] = {
        { "02", "2", 0 },
        { "000", "0", 0 },
        { "1m2", "1M2", 0 },
        { " 1A ", "1A", 0 },
        { "1 A", "1A", 0 },
        { "1\tM\n2", "1M2", 0 },
        { "1 -A", "1-A", 0 },
        { "1-A", "1- A", -1 },
        { "1", "1.5", -1 },
        { "1.5", "1A", -1 },
        { "1A", "A1", -1 },
        { "1M2", "1M10", -1 },
        { "1-2", "1.2", -1 },
        { "1 2", "12", -1 },
        { "99999999999999999999", "100000000000000000000", -1 },
        { "Z", "\x80", -1 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (compareCueNumbers (c.a, c.b), c.order) << '"' << c.a << "\" vs \"" << c.b << '"';
        EXPECT_EQ (compareCueNumbers (c.b, c.a), -c.order) << '"' << c.b << "\" vs \"" << c.a << '"';
    }
}

TEST (NaturalCueOrder, SortingCuesByReelNumberAndName)
{
    std::vector<Cue> expected;
    for (const auto& number : sortedCueNumbers)
        expected.push_back (makeCue (1, number));

    // Same number spelled differently: the lower-cased names decide.
    expected.push_back (makeCue (1, "B", "alpha"));
    expected.push_back (makeCue (1, "b", "Beta"));
    expected.push_back (makeCue (1, "\xC3\xA9 ", "zeta"));
    // Reel 2 comes after every reel-1 cue, whatever its number.
    expected.push_back (makeCue (2, ""));
    expected.push_back (makeCue (2, "1"));
    expected.push_back (makeCue (10, "0"));

    // Among the three "B" cues the names sort as alpha, Beta, Cue.
    const auto byOrder = [] (const Cue& a, const Cue& b) { return cueSortsBefore (a, b); };
    std::vector<Cue> sortedOnce = expected;
    std::sort (sortedOnce.begin(), sortedOnce.end(), byOrder);

    std::vector<std::string> labels;
    for (const auto& cue : sortedOnce)
        labels.push_back (std::to_string (cue.reelNumber) + "|" + cue.cueNumber + "|" + cue.cueName);

    const std::vector<std::string> expectedLabels {
        "1||Cue", "1|0|Cue", "1|1|Cue", "1|1-2|Cue", "1|1- 2|Cue", "1|1.2|Cue", "1|1.5|Cue", "1|1 2|Cue",
        "1|1A|Cue", "1|1M2|Cue", "1|1M2A|Cue", "1|1M10|Cue", "1|2|Cue", "1|10|Cue", "1|12|Cue", "1|#1|Cue",
        "1|A1|Cue", "1|B|alpha", "1|b|Beta", "1|B|Cue", "1|\xC3\xA9|Cue", "1|\xC3\xA9 |zeta", "2||Cue", "2|1|Cue",
        "10|0|Cue",
    };
    EXPECT_EQ (labels, expectedLabels);

    // Any starting order gives the same result.
    std::mt19937 random (12345);
    for (int round = 0; round < 20; ++round)
    {
        std::vector<Cue> shuffled = expected;
        std::shuffle (shuffled.begin(), shuffled.end(), random);
        std::sort (shuffled.begin(), shuffled.end(), byOrder);
        ASSERT_EQ (shuffled, sortedOnce) << round;
    }
}

TEST (NaturalCueOrder, EquivalentCuesSortBeforeNeitherWay)
{
    const Cue a = makeCue (1, "02", "Main Title");
    const Cue b = makeCue (1, "2", "MAIN TITLE");
    EXPECT_FALSE (cueSortsBefore (a, b));
    EXPECT_FALSE (cueSortsBefore (b, a));
    EXPECT_FALSE (cueSortsBefore (a, a));

    const Cue emptyA = makeCue (3, "", "apple");
    const Cue emptyB = makeCue (3, "", "Banana");
    EXPECT_TRUE (cueSortsBefore (emptyA, emptyB));
    EXPECT_FALSE (cueSortsBefore (emptyB, emptyA));

    // The reel decides before the number, even against the natural order.
    EXPECT_TRUE (cueSortsBefore (makeCue (1, "99"), makeCue (2, "1")));
    EXPECT_TRUE (cueSortsBefore (makeCue (-1, "Z"), makeCue (0, "")));
}
} // namespace
} // namespace vellumar
