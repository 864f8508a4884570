#pragma once

#include <array>
#include <cstdint>

namespace vellumar
{
// Advance widths of Helvetica and Helvetica-Bold for each WinAnsi byte, in
// thousandths of the font size; 0 where the encoding has no character.
extern const std::array<std::uint16_t, 256> helveticaWidths;
extern const std::array<std::uint16_t, 256> helveticaBoldWidths;
} // namespace vellumar
