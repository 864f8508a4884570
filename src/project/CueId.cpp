/*
 * Moves a cue identifier's text and clears the source after each move, so a moved-from CueId reads
 * as invalid.
 */
#include "project/CueId.h"

#include <utility>

namespace vellumar
{
CueId::CueId (std::string identifierText) noexcept
    : identifier (std::move (identifierText))
{
}

CueId::CueId (CueId&& other) noexcept
    : identifier (std::move (other.identifier))
{
    other.identifier.clear();
}

CueId& CueId::operator= (CueId&& other) noexcept
{
    // On a self-move the clear is skipped; otherwise it would wipe the text that was just kept.
    if (this != &other)
    {
        identifier = std::move (other.identifier);
        other.identifier.clear();
    }
    return *this;
}
} // namespace vellumar
