#pragma once

namespace vellumar
{
// A colour of the report page, each channel from 0 to 1.
struct PdfColour
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};
} // namespace vellumar
