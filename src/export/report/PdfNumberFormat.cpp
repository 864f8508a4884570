/*
 * Formats numbers for the content stream with std::to_chars, which does not depend on the locale,
 * using six significant digits in general form. Only when that form produces an exponent does
 * formatWithoutExponent spell the same digits out in plain decimal.
 */
#include "export/report/PdfNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vellumar
{
namespace
{
constexpr int significantDigits = 6;

// Spells out a value that %g would give in exponent form, keeping the same six
// significant digits.
std::string formatWithoutExponent (double value)
{
    char buffer[64];
    // Scientific form with five decimals has the same six significant digits as the general form:
    // 1234567 becomes "1.23457e+06".
    const auto written = std::to_chars (buffer, buffer + sizeof (buffer), value,
                                        std::chars_format::scientific, significantDigits - 1);
    const std::string scientific (buffer, written.ptr);

    const auto exponentPosition = scientific.find ('e');
    const bool negative = scientific.front() == '-';
    std::string digits;

    // Collects the mantissa digits without the sign or point, then drops trailing zeros:
    // "1.00000e+06" leaves "1".
    for (std::size_t i = negative ? 1 : 0; i < exponentPosition; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const int exponent = std::atoi (scientific.c_str() + exponentPosition + 1);
    std::string text = negative ? "-" : "";

    if (exponent >= 0)
    {
        // Only reached from 1e6 upwards, so the digits never reach past the point.
        text += digits;
        // The digits are padded with zeros up to exponent + 1 places: "123457" with exponent 6
        // gives "1234570", and "1" gives "1000000".
        text.append (static_cast<std::size_t> (exponent + 1) - digits.size(), '0');
    }
    else
    {
        // Negative exponents get -exponent - 1 leading zeros after "0.": 1.23e-05 gives
        // "0.0000123".
        text += "0.";
        text.append (static_cast<std::size_t> (-exponent - 1), '0');
        text += digits;
    }

    return text;
}
} // namespace

double flipY (double y) noexcept
{
    // A top-down y of 61 gives 792 - 61 = 731.
    return pdfPageHeight - y;
}

std::string formatPdfNumber (double value)
{
    // NaN and the infinities have no PDF spelling, so they are written as 0.
    if (! std::isfinite (value))
        return "0";

    char buffer[64];
    const auto written = std::to_chars (buffer, buffer + sizeof (buffer), value,
                                        std::chars_format::general, significantDigits);
    std::string text (buffer, written.ptr);

    if (text.find ('e') != std::string::npos)
        text = formatWithoutExponent (value);

    // Only an exact negative zero prints as "-0"; tiny negative values have already become plain
    // decimals on the exponent path.
    if (text == "-0")
        return "0";

    return text;
}
} // namespace vellumar
