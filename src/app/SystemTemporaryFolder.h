#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The system's folder for temporary files: $TMPDIR when it names an absolute
// path, otherwise /tmp. (The framework's own temporary folder on Linux is
// /var/tmp and ignores TMPDIR, so it is not used.) On Windows it is the
// user's temporary folder. The headless smoke test writes its output below
// this folder.
juce::File getSystemTemporaryFolder();
} // namespace vellumar
