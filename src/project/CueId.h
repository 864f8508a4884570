#pragma once

#include <string>

namespace vellumar
{
// The identifier text of a cue. Opaque: compared byte for byte, never parsed,
// trimmed or case-folded, and without an order.
class CueId
{
public:
    CueId() = default;

    // Takes the text over; an rvalue argument is left empty.
    explicit CueId (std::string identifierText) noexcept;

    CueId (const CueId&) = default;
    CueId& operator= (const CueId&) = default;

    // The source is left with an empty text.
    CueId (CueId&& other) noexcept;
    CueId& operator= (CueId&& other) noexcept;

    ~CueId() = default;

    const std::string& text() const noexcept { return identifier; }

    // An identifier is valid when its text is not empty.
    bool isValid() const noexcept { return ! identifier.empty(); }

    bool operator== (const CueId& other) const noexcept { return identifier == other.identifier; }

private:
    std::string identifier;
};
} // namespace vellumar
