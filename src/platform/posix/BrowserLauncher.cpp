/*
 * Makes sure a browser program exists before asking the framework to open an address. Each program
 * is looked for in every folder before the next program is tried, so the list's order wins over
 * the path's. The alternatives link also counts.
 */
#include "platform/BrowserLauncher.h"

#include <unistd.h>

namespace vellumar
{
juce::File findBrowserProgram (const juce::String& searchPath)
{
    // The programs the framework looks up on the path, in its order (it also
    // tries /etc/alternatives/x-www-browser by its full path).
    static const char* const programs[] = { "xdg-open", "firefox", "mozilla",
                                            "google-chrome", "chromium-browser", "opera", "konqueror" };

    const auto folders = juce::StringArray::fromTokens (searchPath, ":", {});

    for (const auto* program : programs)
        for (const auto& folder : folders)
        {
            if (! juce::File::isAbsolutePath (folder))
                continue;

            const auto candidate = juce::File (folder).getChildFile (program);
            // A file that exists but that this process may not execute does not count.
            if (candidate.existsAsFile() && ::access (candidate.getFullPathName().toRawUTF8(), X_OK) == 0)
                return candidate;
        }

    return {};
}

bool openInDefaultBrowser (const juce::URL& url)
{
    if (findBrowserProgram (juce::SystemStats::getEnvironmentVariable ("PATH", {})) == juce::File()
        && ! juce::File ("/etc/alternatives/x-www-browser").existsAsFile())
        return false;

    return url.launchInDefaultBrowser();
}
} // namespace vellumar
