#pragma once

#include "export/report/PdfColour.h"

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vellumar
{
// One image of the page, as raw 8-bit RGB without alpha. Images are large, so
// they travel by move only.
struct PdfImage
{
    juce::String name;           // resource name, without the slash
    std::int32_t width = 0;      // 0 when the image could not be decoded
    std::int32_t height = 0;
    std::string rgb;             // rows top to bottom, pixels left to right, R G B

    PdfImage() = default;
    PdfImage (PdfImage&&) noexcept = default;
    PdfImage& operator= (PdfImage&&) noexcept = default;
    PdfImage (const PdfImage&) = delete;
    PdfImage& operator= (const PdfImage&) = delete;
    ~PdfImage() = default;
};

// Decodes an encoded image (PNG, JPEG, ...) and composites its alpha over the
// background colour. An image that does not decode keeps its name, with a size
// of 0 x 0 and no bytes.
// Meant for the program's own embedded images: with the system libpng, the
// framework's PNG decoder cannot recover from a corrupt PNG stream.
PdfImage loadPdfImage (const juce::String& name, const void* encodedData, std::size_t encodedSize,
                       const PdfColour& background);
} // namespace vellumar
