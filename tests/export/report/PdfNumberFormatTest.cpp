/*
 * Tests formatPdfNumber, which writes doubles for page content as plain decimals of at most six
 * significant digits, with no trailing zeros and no exponent, and writes zero for values that have
 * no finite nonzero form.
 */
#include "export/report/PdfNumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellumar
{
namespace
{
// A value and the exact text expected for it.
struct NumberCase
{
    double value;
    const char* expected;
};

// 0.1 + 0.2 prints as 0.3 because six digits hide the rounding error; 123456.7 rounds to 123457.
TEST (PdfNumberFormat, WritesAtMostSixSignificantDigitsWithoutTrailingZeros)
{
    const NumberCase cases[] = {
        { 0.965, "0.965" },
        { 612.0, "612" },
        { 84.0 * 338.0 / 2000.0, "14.196" },
        { 792.0 - 28.0 - 736.0, "28" },
        { 0.0, "0" },
        { 0.35, "0.35" },
        { 0.1 + 0.2, "0.3" },
        { 1.0 / 3.0, "0.333333" },
        { 2.0 / 3.0, "0.666667" },
        { 100.0 / 3.0, "33.3333" },
        { 123456.7, "123457" },
        { 0.0001, "0.0001" },
        { -3.5, "-3.5" },
        { -612.0, "-612" },
        { -0.125, "-0.125" },
        { -2.0 / 3.0, "-0.666667" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatPdfNumber (c.value), c.expected) << "value " << c.value;
}

// %g switches to exponent form below 1e-4 and from 1e6 up; a page description
// cannot read that, so these keep their digits in plain decimal.
TEST (PdfNumberFormat, WritesTinyAndHugeValuesWithoutExponent)
{
    // Below 1e-4, the six significant digits follow the leading zeros.
    const NumberCase cases[] = {
        { 0.00001234, "0.00001234" },
        { 1e-7, "0.0000001" },
        { -2.5e-5, "-0.000025" },
        { 5.684341886080802e-14, "0.0000000000000568434" },
        { 1e6, "1000000" },
        { 1234567.0, "1234570" },
        { 999999.5, "1000000" },
        { -25000000.0, "-25000000" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatPdfNumber (c.value), c.expected) << "value " << c.value;
}

TEST (PdfNumberFormat, WritesNegativeZeroAndNonFiniteValuesAsZero)
{
    // Negative zero prints without its sign.
    EXPECT_EQ (formatPdfNumber (-0.0), "0");
    // The product underflows to negative zero.
    EXPECT_EQ (formatPdfNumber (-1e-300 * 1e-300), "0");
    // NaN and both infinities have no decimal form, and they print as 0.
    EXPECT_EQ (formatPdfNumber (std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ (formatPdfNumber (std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ (formatPdfNumber (-std::numeric_limits<double>::infinity()), "0");
}
} // namespace
} // namespace vellumar
