#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// The first program of the framework's browser list (xdg-open first) that the
// given colon-separated search path holds as an executable file; the empty
// file when none.
juce::File findBrowserProgram (const juce::String& searchPath);

// Opens the address in the default browser. The framework reports success on
// Linux as soon as it has started a shell, even when no browser exists, so
// this first makes sure there is one to start.
bool openInDefaultBrowser (const juce::URL& url);
} // namespace vellumar
