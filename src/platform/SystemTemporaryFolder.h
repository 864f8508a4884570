#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The system's folder for temporary files. On POSIX systems $TMPDIR when it
// names an absolute path, otherwise /tmp (the framework's own temporary
// folder there also takes $TMPDIR first, but as it is, so an empty or
// relative value gives no usable folder); on Windows the user's temporary
// folder, as GetTempPathW gives it. The drag files and the headless smoke
// test's output go below this folder.
juce::File getSystemTemporaryFolder();
} // namespace vellumar
