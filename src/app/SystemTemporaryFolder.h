#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The system's folder for temporary files: $TMPDIR when it names an absolute
// path, otherwise /tmp. (The framework's own temporary folder on Linux also
// takes $TMPDIR first, but takes it as it is, so an empty or relative value
// gives no usable folder; here /tmp stands in then.) The drag files and the
// headless smoke test's output go below this folder; other systems keep the
// rule here.
juce::File getSystemTemporaryFolder();
} // namespace vellumar
