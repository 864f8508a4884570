#pragma once

#include <string>

namespace vellumar
{
// The page is US Letter; drawing code works top-down, the page description bottom-up.
inline constexpr double pdfPageWidth = 612.0;
inline constexpr double pdfPageHeight = 792.0;

// Turns a top-down y (points from the page's top edge) into the page's bottom-up y.
double flipY (double y) noexcept;

// Writes a number as printf's %g would (at most 6 significant digits, no trailing
// zeros, no point for whole numbers), independent of the locale. Values that %g
// would write with an exponent are written in plain decimal instead, because a
// page description has no exponent syntax; negative zero and non-finite values
// are written as 0.
std::string formatPdfNumber (double value);
} // namespace vellumar
