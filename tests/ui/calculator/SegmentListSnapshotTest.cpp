#include "support/FakeUiServices.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/calculator/SegmentListComponent.h"
#include "ui/calculator/SegmentListLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
int channelDistance (juce::Colour a, juce::Colour b)
{
    return std::max ({ std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()) });
}

// A card's body at a row of pixels, over black: the card's shadow, then its
// gradient from the card's top (1 px into the row) to its bottom (63 px).
juce::Colour cardPixel (int yInRow, juce::uint32 top, juce::uint32 bottom)
{
    const auto proportion = ((float) yInRow + 0.5f - 1.0f) / 62.0f;
    return juce::Colours::black.overlaidWith (juce::Colour (0x66000000))
        .overlaidWith (juce::Colour (top).interpolatedWith (juce::Colour (bottom), proportion));
}

// Three cards as a session shows them: a cue of its own (selected), a chained
// segment outside the selected group, and a segment whose end lies before its
// start. Written as SegmentList.png next to the test binaries.
TEST (SegmentListSnapshot, ThreeCardsSingleChainedAndExcluded)
{
    theme::EmbeddedFonts fonts;
    AppState state;
    test::FakeUiServices services;

    state.addSegment();
    state.addSegment();
    state.updateSegment (0, [] (SegmentData& s) {
        s.cueName = "Main Title";
        s.cueNumber = "1M1";
        s.hasReelNumber = true;
    });
    state.updateSegment (1, [] (SegmentData& s) {
        s.isChained = true;
        s.endTimecode = "00:00:16:12";
    });
    state.updateSegment (2, [] (SegmentData& s) {
        s.startTimecode = "00:00:20:00";
        s.endTimecode = "00:00:15:00";
    });
    state.setSelectedIndex (0);

    SegmentListComponent list (state, services);
    list.setBounds (0, 0, 248, 480);
    list.setVisible (true);
    list.refreshSegmentListState();

    juce::Image image (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        list.paintEntireComponent (g, true);
    }

    const auto file = juce::File (VELLUMAR_SNAPSHOT_DIR).getChildFile ("SegmentList.png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }

    const auto listArea = computeSegmentListLayout (248, 480).list;
    const auto rowWidth = listArea.getWidth();

    const struct
    {
        const char* card;
        juce::uint32 top, bottom;
        juce::Colour stripe;
    } rows[] = {
        { "single, selected", 0xd1685981, 0x668674a1, theme::violetLight.withAlpha (0.92f) },
        { "chained, outside the group", 0x521b5a43, 0x2e247355, theme::accent.withAlpha (0.58f) },
        { "excluded", 0x52d2962f, 0x2e9b6f22, theme::warning.withAlpha (0.58f) },
    };

    for (int i = 0; i < 3; ++i)
    {
        const auto& r = rows[i];
        const auto rowTop = listArea.getY() + 64 * i;

        // Right of the texts, above the chain toggle.
        const auto body = image.getPixelAt (listArea.getX() + rowWidth - 40, rowTop + 10);
        EXPECT_LE (channelDistance (body, cardPixel (10, r.top, r.bottom)), 3)
            << r.card << ": " << body.toDisplayString (false);

        // The stripe, 3 px wide, 8 px in from the row's right edge.
        const auto stripe = image.getPixelAt (listArea.getX() + rowWidth - 8, rowTop + 32);
        const auto expected = cardPixel (32, r.top, r.bottom).overlaidWith (r.stripe);
        EXPECT_LE (channelDistance (stripe, expected), 3)
            << r.card << " stripe: " << stripe.toDisplayString (false) << " for " << expected.toDisplayString (false);

        // The name is written in light text at the card's top left.
        int light = 0;
        for (int y = rowTop + 7; y < rowTop + 24; ++y)
            for (int x = listArea.getX() + 15; x < listArea.getX() + 80; ++x)
                light += image.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;
        EXPECT_GT (light, 10) << r.card;
    }

    // The "i" over DRAG TO DAW keeps its light green while the button is dimmed.
    const auto layout = computeSegmentListLayout (248, 480);
    int mark = 0;
    for (int y = layout.dragInfo.getY(); y < layout.dragInfo.getBottom(); ++y)
        for (int x = layout.dragInfo.getX(); x < layout.dragInfo.getRight(); ++x)
            mark += channelDistance (image.getPixelAt (x, y), theme::accent.brighter (0.55f)) < 40 ? 1 : 0;
    EXPECT_GT (mark, 4);

    // Nothing is drawn under the last card.
    const auto below = image.getPixelAt (listArea.getX() + rowWidth / 2, listArea.getY() + 64 * 3 + 20);
    EXPECT_EQ (below, juce::Colours::black);
}
} // namespace
} // namespace vellumar
