/*
 * Orders cues naturally by splitting each cue number into tokens: digit runs without leading
 * zeros, lower-cased letter runs, separator runs and single other bytes. Two numbers are compared
 * token by token, first by kind through cueNumberTokenRank, then numbers by digit count and bytes,
 * and everything else by bytes. White space between tokens is skipped, so "1 M2" and "1M2" compare
 * equal. cueSortsBefore compares reel numbers before this and lower-cased names after it.
 */
#include "project/NaturalCueOrder.h"

namespace vellumar
{
namespace
{
bool isCueNumberWhiteSpace (char byte) noexcept
{
    // This is skipped before each token. A space is also a separator byte, but it joins a run only
    // after another separator.
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

// Byte-wise comparison as unsigned bytes; a prefix comes first.
int compareBytes (const std::string& a, const std::string& b) noexcept
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();

    for (std::size_t i = 0; i < common; ++i)
    {
        // Compared as unsigned, bytes above 127 sort after every ASCII byte.
        const auto x = static_cast<unsigned char> (a[i]);
        const auto y = static_cast<unsigned char> (b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }

    if (a.size() == b.size())
        return 0;

    // The texts are equal up to the shorter length, so "ab" comes before "abc".
    return a.size() < b.size() ? -1 : 1;
}
} // namespace

bool isCueNumberSeparator (char byte) noexcept
{
    return byte == ' ' || byte == '-' || byte == '.' || byte == '/' || byte == '_';
}

bool isCueNumberLetter (char byte) noexcept
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool isCueNumberDigit (char byte) noexcept
{
    return byte >= '0' && byte <= '9';
}

char lowerCaseByte (char byte) noexcept
{
    // Only ASCII is lowered; every other byte, including those above 127, is returned unchanged.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<char> (byte - 'A' + 'a') : byte;
}

std::string lowerCaseText (const std::string& text)
{
    std::string lowered (text);
    for (auto& byte : lowered)
        byte = lowerCaseByte (byte);
    return lowered;
}

std::int32_t cueNumberTokenRank (CueNumberTokenType type) noexcept
{
    // The rank, not the enumerator value, sets the order: separators (enumerator 3) rank 1, ahead
    // of numbers and letters.
    switch (type)
    {
        case CueNumberTokenType::end:        return 0;
        case CueNumberTokenType::separators: return 1;
        case CueNumberTokenType::number:     return 2;
        case CueNumberTokenType::letters:    return 3;
    }
    // Reached only for a value outside the four enumerators, which then ranks as letters.
    return 3;
}

CueNumberToken nextCueNumberToken (const std::string& text, std::size_t& cursor)
{
    const std::size_t size = text.size();

    while (cursor < size && isCueNumberWhiteSpace (text[cursor]))
        ++cursor;

    if (cursor >= size)
    {
        // Clamps a cursor that was already past the end, so repeated calls keep returning end
        // tokens.
        cursor = size;
        return {};
    }

    const std::size_t start = cursor;
    const char first = text[start];

    if (isCueNumberDigit (first))
    {
        while (cursor < size && isCueNumberDigit (text[cursor]))
            ++cursor;

        // Leading zeros carry no value; an all-zero run keeps its last digit.
        std::size_t significant = start;
        // For "007" the start moves to the 7; for "000" it stops at the last 0, giving "0".
        while (significant + 1 < cursor && text[significant] == '0')
            ++significant;

        return { CueNumberTokenType::number, text.substr (significant, cursor - significant) };
    }

    if (isCueNumberLetter (first))
    {
        while (cursor < size && isCueNumberLetter (text[cursor]))
            ++cursor;

        return { CueNumberTokenType::letters, lowerCaseText (text.substr (start, cursor - start)) };
    }

    if (isCueNumberSeparator (first))
    {
        // Spaces inside a run belong to it: "- " is one token.
        while (cursor < size && isCueNumberSeparator (text[cursor]))
            ++cursor;

        return { CueNumberTokenType::separators, text.substr (start, cursor - start) };
    }

    // A byte in no class, such as '#' or a byte above 127, becomes a one-byte letters token, so it
    // compares by byte against real letters.
    ++cursor;
    return { CueNumberTokenType::letters, std::string (1, lowerCaseByte (first)) };
}

int compareCueNumbers (const std::string& a, const std::string& b)
{
    std::size_t cursorA = 0;
    std::size_t cursorB = 0;

    for (;;)
    {
        const CueNumberToken tokenA = nextCueNumberToken (a, cursorA);
        const CueNumberToken tokenB = nextCueNumberToken (b, cursorB);

        if (tokenA.type == CueNumberTokenType::end && tokenB.type == CueNumberTokenType::end)
            return 0;

        // Different kinds at one position decide by rank. "1" comes before "1A" because end ranks
        // before letters, and "1-A" comes before "1A" because separators rank before letters.
        if (tokenA.type != tokenB.type)
            return cueNumberTokenRank (tokenA.type) < cueNumberTokenRank (tokenB.type) ? -1 : 1;

        // Without leading zeros, fewer digits means a smaller number.
        if (tokenA.type == CueNumberTokenType::number && tokenA.text.size() != tokenB.text.size())
            return tokenA.text.size() < tokenB.text.size() ? -1 : 1;

        // Tokens of the same kind are decided by their bytes: equal-length numbers such as "12"
        // and "19" compare digit by digit, and letters compare without regard to case because they
        // are already lower-cased. Equal tokens move on to the next pair, and the loop ends once
        // either side reaches its end.
        if (const int order = compareBytes (tokenA.text, tokenB.text); order != 0)
            return order;
    }
}

bool cueSortsBefore (const Cue& a, const Cue& b)
{
    if (a.reelNumber != b.reelNumber)
        return a.reelNumber < b.reelNumber;

    if (const int order = compareCueNumbers (a.cueNumber, b.cueNumber); order != 0)
        return order < 0;

    // Names only break ties between equal cue numbers, such as "01M2" and "1m2". Identical
    // lower-cased names give false in both directions, as a strict weak ordering needs.
    return compareBytes (lowerCaseText (a.cueName), lowerCaseText (b.cueName)) < 0;
}
} // namespace vellumar
