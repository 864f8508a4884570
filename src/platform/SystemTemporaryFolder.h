#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The system's folder for temporary files. On POSIX systems $TMPDIR when it
// names an absolute path, otherwise /tmp (the framework's own temporary
// folder there is /var/tmp and ignores TMPDIR, so it is not used); on Windows
// the user's temporary folder, as GetTempPathW gives it. The headless smoke
// test writes its output below this folder.
juce::File getSystemTemporaryFolder();
} // namespace vellumar
