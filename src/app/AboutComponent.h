#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace vellumar
{
// The About box: product, version and build, the maker's images, slogans,
// addresses, rights and a line about the system, with Close, Website and
// Support buttons.
class AboutComponent : public juce::Component
{
public:
    // Opens an address in the browser or mail program; returns whether it was
    // handed over. The framework's launcher unless a test supplies its own.
    using UrlLauncher = std::function<bool (const juce::URL&)>;

    explicit AboutComponent (UrlLauncher launcher = {});

    void paint (juce::Graphics& g) override;
    void resized() override;

    struct TextRow
    {
        int top = 0;
        juce::String text;
        float height = 0.0f;
        juce::Colour colour;
        bool bold = false;
    };

    // The text rows in the order they are drawn, each centred in a 22 px box.
    std::vector<TextRow> getTextRows() const;

    const juce::Image& getWordmarkImage() const noexcept { return wordmarkImage; }
    const juce::Image& getCreditBadgeImage() const noexcept { return creditBadgeImage; }

private:
    juce::Image wordmarkImage;
    juce::Image creditBadgeImage;
    juce::TextButton closeButton { "Close" };
    juce::TextButton websiteButton { "Website" };
    juce::TextButton supportButton { "Support" };
    UrlLauncher launchUrl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutComponent)
};

// The system line, e.g. "JUCE v7.0.5  |  Unknown OS  |  Intel 64-bit".
juce::String describeSystem (const juce::String& frameworkVersion,
                             juce::SystemStats::OperatingSystemType osType);
juce::String describeOperatingSystem (juce::SystemStats::OperatingSystemType osType);

void styleAboutButton (juce::TextButton& button);

// Opens the About box in its own modal dialog and returns at once; the dialog
// owns and deletes its content. It is centred on the given component, or on
// the screen when that is null, and gives the keyboard focus back to
// returnFocusTo (when not null) as it closes.
void showAboutDialog (juce::Component* centreAround, juce::Component* returnFocusTo = nullptr);
} // namespace vellumar
