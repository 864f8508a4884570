/*
 * Tests the About box: its helpers that describe the system, its fixed size and button row, the
 * web and mail buttons going through an injected opener, its painted pixels, and Close ending a
 * dialog that hosts it. Components are built directly. The painting test loads the embedded fonts
 * first, and the dialog test runs the message loop until the window is deleted.
 */
#include "app/AboutComponent.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
// Buttons are looked up by child index, so these tests depend on the order the component adds its
// children: Close, Website, Support.
juce::TextButton& buttonAt (AboutComponent& about, int index)
{
    auto* button = dynamic_cast<juce::TextButton*> (about.getChildComponent (index));
    EXPECT_NE (button, nullptr);
    return *button;
}

TEST (AboutComponent, SystemLineNamesTheFrameworkAndFallsBackForUnlistedSystems)
{
    using OS = juce::SystemStats;
    // Each listed Windows type maps to its own name, while Linux, a macOS type and UnknownOS all
    // fall back to "Unknown OS".
    const std::pair<OS::OperatingSystemType, const char*> cases[] = {
        { OS::Windows11, "Windows 11" }, { OS::Windows10, "Windows 10" }, { OS::Windows8_1, "Windows 8.1" },
        { OS::Windows8_0, "Windows 8.0" }, { OS::Windows7, "Windows 7" }, { OS::WinVista, "Windows Vista" },
        { OS::WinXP, "Windows XP" }, { OS::Win2000, "Windows 2000" }, { OS::Linux, "Unknown OS" },
        { OS::MacOS_13, "Unknown OS" }, { OS::UnknownOS, "Unknown OS" },
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ (describeOperatingSystem (type), juce::String (name));

    // describeSystem joins the framework version, the system name and the processor text with two
    // spaces, a bar and two spaces between them.
    EXPECT_EQ (describeSystem ("JUCE v7.0.5", OS::Linux), "JUCE v7.0.5  |  Unknown OS  |  Intel 64-bit");
    EXPECT_EQ (describeSystem ("JUCE v8.0.12", OS::Windows11), "JUCE v8.0.12  |  Windows 11  |  Intel 64-bit");

    // The box describes the running system: this one is not in the table.
    AboutComponent about;
    const auto rows = about.getTextRows();
    // The box draws fifteen text rows, and the last one, at y 595, holds the system line.
    ASSERT_EQ (rows.size(), 15u);
    EXPECT_EQ (rows.back().top, 595);
    EXPECT_EQ (rows.back().text, juce::SystemStats::getJUCEVersion() + "  |  Unknown OS  |  Intel 64-bit");
    EXPECT_EQ (rows[0].text, "Vellumar 2");
    EXPECT_TRUE (rows[0].bold);
    EXPECT_FLOAT_EQ (rows[0].height, 25.0f);
    EXPECT_EQ (rows[5].text, "Build 20260709");
}

TEST (AboutComponent, HasItsSizeButtonsAndImages)
{
    AboutComponent about;
    // The box sets its own size of 500 by 680 when it is constructed.
    EXPECT_EQ (about.getWidth(), 500);
    EXPECT_EQ (about.getHeight(), 680);

    const char* texts[] = { "Close", "Website", "Support" };
    // Buttons are 96 wide with 20 px gaps, starting at x 85 and sitting at y 637.
    const int xs[] = { 85, 201, 317 };
    for (int i = 0; i < 3; ++i)
    {
        auto& button = buttonAt (about, i);
        EXPECT_EQ (button.getButtonText(), juce::String (texts[i]));
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (xs[i], 637, 96, 30));
        EXPECT_TRUE (button.isVisible());
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff192123));
        EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff1b5a43));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colour (0xffe5ebe6));
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), juce::Colour (0xff0b0f11));
    }

    // A short box keeps the buttons centred in its last 56 px (or all of it).
    about.setSize (400, 40);
    // At 400 by 40 the button strip is the whole height, so the 30-high button sits at y 5. Its x
    // of 35 is 50 less than at width 500, which is half of the 100 px the box lost.
    EXPECT_EQ (buttonAt (about, 0).getBounds(), juce::Rectangle<int> (35, 5, 96, 30));

    // The images keep their full source pixel sizes, whatever the box's bounds.
    EXPECT_EQ (about.getWordmarkImage().getBounds(), juce::Rectangle<int> (0, 0, 2000, 338));
    EXPECT_EQ (about.getCreditBadgeImage().getBounds(), juce::Rectangle<int> (0, 0, 1110, 151));
}

TEST (AboutComponent, WebsiteAndSupportOpenTheirAddresses)
{
    juce::StringArray opened;
    // The injected opener records each URL instead of launching it, and reports success.
    AboutComponent about ([&opened] (const juce::URL& url) {
        opened.add (url.toString (true));
        return true;
    });

    buttonAt (about, 1).onClick();
    buttonAt (about, 2).onClick();
    ASSERT_EQ (opened.size(), 2);
    EXPECT_TRUE (opened[0].startsWith ("https://"));
    EXPECT_TRUE (opened[1].startsWith ("mailto:"));

    // The addresses drawn are the ones opened.
    const auto rows = about.getTextRows();
    // rows[9] and rows[11] are the drawn website and mail address rows.
    EXPECT_TRUE (opened[0].endsWith (rows[9].text));
    EXPECT_EQ (opened[1], "mailto:" + rows[11].text);

    // Outside a dialog, Close does nothing.
    buttonAt (about, 0).onClick();
}

TEST (AboutComponent, PaintsFrameDividersTextAndImages)
{
    theme::EmbeddedFonts fonts;
    AboutComponent about;
    // The snapshot is taken at scale 1, so pixel coordinates match component coordinates.
    const auto image = about.createComponentSnapshot (about.getLocalBounds(), true, 1.0f);
    ASSERT_EQ (image.getWidth(), 500);

    const juce::Colour background (0xff0b0f11);
    EXPECT_EQ (image.getPixelAt (5, 5), background);
    EXPECT_EQ (image.getPixelAt (250, 230), background);

    // Dividers: the outline colour at alpha 122 over the background, from x 96 to W - 96.
    const auto divider = background.overlaidWith (theme::outline.withAlpha ((juce::uint8) 0x7a));
    // Allows one step per channel, to absorb rounding when the translucent divider is blended.
    auto near = [] (juce::Colour a, juce::Colour b) {
        return std::abs (a.getRed() - b.getRed()) <= 1 && std::abs (a.getGreen() - b.getGreen()) <= 1
            && std::abs (a.getBlue() - b.getBlue()) <= 1;
    };
    // Each divider row is checked at its first and last coloured pixel and one pixel beyond each
    // end. W - 96 is 404, which stays background.
    for (int y : { 216, 334, 413, 527 })
    {
        EXPECT_TRUE (near (image.getPixelAt (96, y), divider)) << y;
        EXPECT_TRUE (near (image.getPixelAt (403, y), divider)) << y;
        EXPECT_EQ (image.getPixelAt (95, y), background) << y;
        EXPECT_EQ (image.getPixelAt (404, y), background) << y;
    }

    // Frame: a faint line around x 34 and y 26.
    EXPECT_GT (image.getPixelAt (250, 26).getGreen(), background.getGreen());
    EXPECT_GT (image.getPixelAt (34, 340).getGreen(), background.getGreen());

    // Counts pixels whose green channel exceeds the threshold, a brightness test suited to the
    // dark background.
    auto countBright = [&image] (juce::Rectangle<int> area, int threshold) {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getGreen() > threshold ? 1 : 0;
        return n;
    };

    // The bold title and the two images carry light pixels; the gaps between rows do not.
    EXPECT_GT (countBright ({ 38, 48, 424, 22 }, 150), 150);
    EXPECT_GT (countBright ({ 164, 240, 172, 29 }, 200), 300);
    EXPECT_GT (countBright ({ 179, 292, 142, 19 }, 150), 150);
    // A full-width strip and a left strip at the images' height must have no pixel above 60, so
    // nothing is drawn into those gaps.
    EXPECT_EQ (countBright ({ 38, 270, 424, 20 }, 60), 0);
    EXPECT_EQ (countBright ({ 0, 240, 160, 30 }, 60), 0);
}

TEST (AboutComponent, CloseEndsTheDialogThatHoldsIt)
{
    // Kept off the desktop: a test binary has no window manager to talk to.
    auto* window = new juce::DialogWindow ("Vellumar 2", juce::Colour (0xff0b0f11), true, false);
    // setContentOwned hands the component to the window, so the test deletes neither raw pointer
    // itself.
    auto* about = new AboutComponent();
    window->setContentOwned (about, true);
    // The SafePointer becomes null once the dialog is deleted, and that is what the wait below
    // checks.
    juce::Component::SafePointer<juce::DialogWindow> dialog (window);
    // Modal with no callback and with deleteWhenDismissed set, so ending the modal state deletes
    // the window.
    window->enterModalState (false, nullptr, true);
    ASSERT_TRUE (window->isCurrentlyModal());

    buttonAt (*about, 0).onClick();
    // Deletion is awaited by running messages, rather than checked straight after the click.
    EXPECT_TRUE (test::dispatchUntil ([&] { return dialog == nullptr; }));
}
} // namespace
} // namespace vellumar
