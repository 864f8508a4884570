#include "platform/BrowserLauncher.h"

namespace vellumar
{
// The shell opens the address with the user's browser and says whether it could.
bool openInDefaultBrowser (const juce::URL& url)
{
    return url.launchInDefaultBrowser();
}
} // namespace vellumar
