#pragma once

#include "project/Cue.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vellumar
{
// Kinds of cue-number pieces. At one position the end of a number sorts
// first, then separators, then numbers, then letters (see cueNumberTokenRank).
enum class CueNumberTokenType : std::int32_t
{
    end = 0,
    number = 1,     // digits without leading zeros ("0" when all are zeros)
    letters = 2,    // a run of letters lower-cased, or any other single byte
    separators = 3  // a run of " ", "-", ".", "/", "_" as written
};

struct CueNumberToken
{
    CueNumberTokenType type = CueNumberTokenType::end;
    std::string text;
};

// Byte classes, taken byte by byte on UTF-8 text as the C locale classifies
// them: bytes above 127 are in no class.
bool isCueNumberSeparator (char byte) noexcept;
bool isCueNumberLetter (char byte) noexcept;
bool isCueNumberDigit (char byte) noexcept;
char lowerCaseByte (char byte) noexcept;
std::string lowerCaseText (const std::string& text);

std::int32_t cueNumberTokenRank (CueNumberTokenType type) noexcept;

// Reads the token starting at `cursor` (white space before it is skipped) and
// advances `cursor` past it. At the end of the text, an end token.
CueNumberToken nextCueNumberToken (const std::string& text, std::size_t& cursor);

// -1, 0 or 1: natural order of two cue numbers ("1M2" before "1M10").
int compareCueNumbers (const std::string& a, const std::string& b);

// The order in which cues are listed: by reel, then cue number in natural
// order, then the lower-cased name. A strict weak ordering for std::sort.
bool cueSortsBefore (const Cue& a, const Cue& b);
} // namespace vellumar
