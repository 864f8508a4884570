#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The fixed parts of the cue sheet package, each a complete XML part with its
// declaration line.
juce::String buildContentTypesXml();
juce::String buildPackageRelationshipsXml();
juce::String buildWorkbookXml();
juce::String buildWorkbookRelationshipsXml();
juce::String buildStylesXml();
juce::String buildAppPropertiesXml();

// The guide sheet's one relationship: its hyperlink to `address`.
juce::String buildGuideSheetRelationshipsXml (const juce::String& address);

// Title, creator and the creation time (`generatedAt` in local time, ISO 8601).
juce::String buildCorePropertiesXml (const juce::Time& generatedAt);
} // namespace vellumar
