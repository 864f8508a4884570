#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
#if ! JUCE_WINDOWS
// The first program of the framework's browser list (xdg-open first) that the
// given colon-separated search path holds as an executable file; the empty
// file when none.
juce::File findBrowserProgram (const juce::String& searchPath);
#endif

// Opens the address in the default browser. The framework reports success on
// Linux as soon as it has started a shell, even when no browser exists, so
// there this first makes sure there is one to start; Windows answers for the
// browser itself.
bool openInDefaultBrowser (const juce::URL& url);
} // namespace vellumar
