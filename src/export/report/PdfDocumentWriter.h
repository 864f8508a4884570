#pragma once

#include "calculator/OperationResult.h"
#include "export/report/PdfImage.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace vellumar
{
// Writes a one-page PDF 1.4 document: US Letter, the fonts Helvetica (F1) and
// Helvetica-Bold (F2), the images as XObjects named by their resource names,
// and the content stream. The file is written to a temporary sibling and
// replaces the destination only when complete, so a failure (code 7) leaves an
// existing destination untouched.
OperationResult writePdfDocument (const juce::File& destination, const std::string& content,
                                  const std::vector<PdfImage>& images);
} // namespace vellumar
