#include "project/Today.h"
#include "support/FakeUiServices.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/project/ProjectModeComponent.h"
#include "ui/project/ProjectScreenLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

// What a card's body shows at a row, on the screen's background, over black:
// the background fill, the card's shadow, then its gradient.
juce::Colour cardPixel (R card, int y, juce::uint32 top, juce::uint32 bottom)
{
    const auto proportion = ((float) y + 0.5f - (float) card.getY()) / (float) card.getHeight();
    const auto body = juce::Colour (top).interpolatedWith (juce::Colour (bottom), proportion);
    return juce::Colours::black.overlaidWith (juce::Colour (0xf50b0f11))
        .overlaidWith (juce::Colour (0x66000000))
        .overlaidWith (body);
}

juce::Image renderScreen (ProjectModeComponent& screen)
{
    juce::Image image (juce::Image::ARGB, screen.getWidth(), screen.getHeight(), true);
    juce::Graphics g (image);
    g.fillAll (juce::Colours::black);
    screen.paintEntireComponent (g, true);
    return image;
}

int countPixels (const juce::Image& image, R area, const std::function<bool (juce::Colour)>& matches)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += matches (image.getPixelAt (x, y)) ? 1 : 0;
    return n;
}

// The screen as a new user first sees it, drawn into an image and written as
// ProjectScreen.png next to the test binaries for a look by eye.
TEST (ProjectScreenSnapshot, FiveCardsAndStyledControlsAt1240By800)
{
    theme::EmbeddedFonts fonts;
    const ScopedFixedToday fixed ({ 2025, 3, 5 });
    ProjectModel model;
    test::FakeUiServices services;
    ProjectModeComponent screen (model, services);
    screen.setBounds (0, 0, 1240, 800);
    const auto l = computeProjectScreenLayout (1240, 800);

    juce::Image image (juce::Image::ARGB, 1240, 800, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        screen.paintEntireComponent (g, true);
    }

    const auto file = juce::File (VELLUMAR_SNAPSHOT_DIR).getChildFile ("ProjectScreen.png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 10000);

    // Outside every card: the screen's own background.
    EXPECT_LE (channelDistance (image.getPixelAt (2, 300), juce::Colours::black.overlaidWith (juce::Colour (0xf50b0f11))), 1);

    // Inside each card, clear of its controls.
    struct Probe
    {
        const char* card;
        R bounds;
        juce::Point<int> at;
        juce::uint32 top, bottom;
    };
    const Probe probes[] = {
        { "timeline", l.timelineSection, { 370, 12 }, 0xc70d1d2a, 0xc7161d1f },
        { "PROJECT INFO", l.infoPanel, { 100, 760 }, 0xa8141b1d, 0x6b0d1d2a },
        { "CUE DETAILS", l.detailsPanel, { 400, 730 }, 0xa8192123, 0x700d1d2a },
        { "PROJECT SUMMARY", l.summaryPanel, { 800, 750 }, 0x94141b1d, 0x610d1d2a },
        { "EXPORT", l.exportPanel, { 1100, 750 }, 0x8a141b1d, 0x5c0d1d2a },
    };
    for (const auto& p : probes)
    {
        const auto pixel = image.getPixelAt (p.at.x, p.at.y);
        const auto expected = cardPixel (p.bounds, p.at.y, p.top, p.bottom);
        EXPECT_LE (channelDistance (pixel, expected), 3)
            << p.card << ": " << pixel.toDisplayString (false) << " for " << expected.toDisplayString (false);
    }

    // "Save" has the blue accent face, "Open" the navy one (left of their captions).
    const auto save = image.getPixelAt (l.saveButton.getX() + 4, l.saveButton.getCentreY());
    const auto open = image.getPixelAt (l.openButton.getX() + 4, l.openButton.getCentreY());
    EXPECT_LE (channelDistance (save, theme::blueDeep), 14) << save.toDisplayString (false);
    EXPECT_LE (channelDistance (open, theme::navy), 10) << open.toDisplayString (false);

    // An editor's outline is lighter than its inside.
    const auto name = l.projectName.field;
    const auto edge = image.getPixelAt (name.getCentreX(), name.getY());
    const auto inside = image.getPixelAt (name.getCentreX(), name.getCentreY());
    EXPECT_GT (edge.getGreen() + edge.getBlue(), inside.getGreen() + inside.getBlue() + 10)
        << edge.toDisplayString (false) << " over " << inside.toDisplayString (false);

    // The badge: its light blue mark on the drag button's blue face, which
    // is dimmed to 0.44 while no cue is selected.
    const auto badge = l.infoBadge;
    const auto face = image.getPixelAt (badge.getX(), badge.getY());
    const auto dimmedFace = cardPixel (l.detailsPanel, badge.getY(), 0xa8192123, 0x700d1d2a)
                                .overlaidWith (theme::blueDeep.withAlpha (0.44f));
    EXPECT_LE (channelDistance (face, dimmedFace), 8) << face.toDisplayString (false);
    EXPECT_GT (countPixels (image, badge, [] (juce::Colour c) { return c.getRed() > 0x60 && c.getBlue() > 0xd0; }), 4);

    // Captions are drawn: the blue of "PROJECT INFO", the grey of "FPS".
    EXPECT_GT (countPixels (image, l.projectInfoCaption, [] (juce::Colour c) { return c.getBlue() > 0x90 && c.getRed() < 0x70; }), 20);
    EXPECT_GT (countPixels (image, l.fps.caption, [] (juce::Colour c) { return c.getGreen() > 0x80; }), 10);
}

// Two thirds of the music completed: the bar is filled in the accent up to two
// thirds of its inner width, the rest shows the navy track, and "67%" is
// written over the middle.
TEST (ProjectScreenSnapshot, CompletionBarFillsToTheCompletedShare)
{
    theme::EmbeddedFonts fonts;
    const ScopedFixedToday fixed ({ 2025, 3, 5 });
    ProjectModel model;
    test::FakeUiServices services;
    ProjectModeComponent screen (model, services);

    Cue open, done;
    open.id = CueId ("cue-open");
    open.durationSeconds = 60.0;
    done.id = CueId ("cue-done");
    done.durationSeconds = 120.0;
    done.status = CueStatus::completed;
    model.data.cues = { open, done };
    screen.setBounds (0, 0, 1240, 800);
    screen.refreshFromModel();

    const auto image = renderScreen (screen);
    {
        const auto file = juce::File (VELLUMAR_SNAPSHOT_DIR).getChildFile ("ProjectScreenProgress.png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }

    const auto l = computeProjectScreenLayout (1240, 800);
    const auto bar = l.completionBar;
    ASSERT_GT (bar.getWidth(), 100);
    ASSERT_GT (bar.getHeight(), 6);

    // The card under the bar, the track on it, and the fill on the track.
    const auto y = bar.getY() + 3;
    const auto card = cardPixel (l.summaryPanel, y, 0x94141b1d, 0x610d1d2a);
    const auto track = card.overlaidWith (theme::navy.withAlpha ((juce::uint8) 0xd1));
    const auto fill = track.overlaidWith (theme::accentMid.withAlpha ((juce::uint8) 0xeb));
    const auto fillEnd = bar.getX() + 1 + (bar.getWidth() - 2) * 2 / 3;

    struct Probe
    {
        const char* where;
        int x;
        juce::Colour expected;
    };
    const Probe probes[] = {
        { "near the start", bar.getX() + 6, fill },
        { "just before the fill's end", fillEnd - 3, fill },
        { "just after it", fillEnd + 3, track },
        { "near the end", bar.getRight() - 6, track },
    };
    for (const auto& p : probes)
    {
        const auto pixel = image.getPixelAt (p.x, y);
        EXPECT_LE (channelDistance (pixel, p.expected), 3)
            << p.where << ": " << pixel.toDisplayString (false) << " for " << p.expected.toDisplayString (false);
    }

    // The percentage is written in the middle, in light text over the fill.
    const R middle (bar.getCentreX() - 20, bar.getY(), 40, bar.getHeight());
    EXPECT_GT (countPixels (image, middle, [] (juce::Colour c) { return c.getRed() > 0xa0 && c.getGreen() > 0xa0; }), 10);
}
} // namespace
} // namespace vellumar
