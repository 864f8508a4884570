#include "app/GuideOverlayComponent.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

juce::MouseEvent eventAt (juce::Component& c, juce::Point<int> p)
{
    const auto pos = p.toFloat();
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, {},
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, pos, now, 1, false);
}

int distance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
         + std::abs (a.getBlue() - b.getBlue());
}

// The overlay as the main window shows it: sixteen sections in a column, so
// that no badge lies under the description panel.
class GuideOverlayPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overlay.setBounds (0, 100, 1280, 764);
        std::array<R, 16> sections;
        for (size_t i = 0; i < sections.size(); ++i)
            sections[i] = R (40, 60 + 42 * (int) i, 200, 36);
        overlay.setCalculatorTargets (sections);
        overlay.setOpacity (1.0f);
    }

    juce::Image paint()
    {
        juce::Image image (juce::Image::ARGB, overlay.getWidth(), overlay.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        overlay.paintEntireComponent (g, true);
        return image;
    }

    static int count (const juce::Image& image, R area, std::function<bool (juce::Colour)> matches)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += matches (image.getPixelAt (x, y)) ? 1 : 0;
        return n;
    }

    theme::EmbeddedFonts fonts;
    GuideOverlayComponent overlay;
};

TEST_F (GuideOverlayPaintTest, BadgesNumberTheSectionsAndThePanelOpensBesideTheSelection)
{
    overlay.mouseDown (eventAt (overlay, { 140, 60 + 42 * 2 + 18 })); // section 3
    ASSERT_EQ (overlay.getSelectedTargetId(), 3);
    const auto panel = overlay.placeDescriptionPanel();
    ASSERT_EQ (panel.getX(), 240 + 18) << "right of the section";

    const auto image = paint();

    // Left part of each badge circle, clear of its number: amber, and the
    // selected one in the lighter amber.
    auto badgeSample = [&image] (int index) { return image.getPixelAt (40 + 8 + 4, 60 + 42 * index + 8 + 9); };
    const auto plain = badgeSample (0);
    const auto selected = badgeSample (2);
    EXPECT_LT (distance (plain, juce::Colours::black.overlaidWith (theme::amber.withAlpha (0.78f))), 40) << plain.toString();
    EXPECT_LT (distance (selected, juce::Colours::black.overlaidWith (theme::amberLight.withAlpha (0.96f))), 40) << selected.toString();
    EXPECT_GT (selected.getGreen(), plain.getGreen() + 40);

    // Outside the badges and the panel only the faint wash shows.
    EXPECT_LT (image.getPixelAt (600, 700).getRed(), 60);

    // The panel body, near its bottom edge and away from the text: the card's
    // dark surface, well apart from the wash around it.
    const auto body = image.getPixelAt (panel.getX() + 12, panel.getBottom() - 10);
    EXPECT_LT (distance (body, theme::surface), 24) << body.toString();

    // Its title, bold and light, in the first row of the content.
    const auto titleInk = count (image, { panel.getX() + 24, panel.getY() + 18, 300, 34 },
                                 [] (juce::Colour c) { return c.getGreen() > 180; });
    EXPECT_GT (titleInk, 150);
}

TEST_F (GuideOverlayPaintTest, ThePanelStaysInvisibleUntilTheOverlayIsPastAThirdOpaque)
{
    overlay.mouseDown (eventAt (overlay, { 140, 60 + 42 * 2 + 18 }));
    const auto panel = overlay.placeDescriptionPanel();
    const juce::Point<int> insidePanel (panel.getX() + 12, panel.getBottom() - 10);

    overlay.setOpacity (0.35f);
    const auto withSelection = paint();

    // The same overlay without a selection draws nothing there either.
    overlay.setActiveTab (GuideTab::project);
    overlay.setActiveTab (GuideTab::calculator);
    ASSERT_EQ (overlay.getSelectedTargetId(), 0);
    const auto without = paint();

    EXPECT_EQ (withSelection.getPixelAt (insidePanel.x, insidePanel.y), without.getPixelAt (insidePanel.x, insidePanel.y));

    // Tabs and badges are already fading in.
    EXPECT_GT (withSelection.getPixelAt (40 + 8 + 4, 60 + 8 + 9).getRed(), 60);
}

TEST_F (GuideOverlayPaintTest, WorkflowPageDrawsItsButtonsStepsAndResult)
{
    overlay.setActiveTab (GuideTab::workflows);
    const auto image = paint();
    const auto next = overlay.getNextButtonBounds();
    ASSERT_FALSE (next.isEmpty());
    EXPECT_TRUE (overlay.getPreviousButtonBounds().isEmpty());

    auto isAmberLight = [] (juce::Colour c) { return distance (c, theme::amberLight) < 60; };

    // The triangle on the Next button: a solid glyph of the embedded font.
    EXPECT_GT (count (image, next.reduced (12), isAmberLight), 150);
    // Nothing where the Previous button would be on a later workflow.
    EXPECT_EQ (count (image, R (overlay.placeDescriptionPanel().getX() + 18, next.getY(), 58, 58), isAmberLight), 0);

    // An arrow head between every two boxes, the last one pointing at the result.
    const auto viewport = overlay.getStepsViewport();
    const int centre = viewport.getX() + viewport.getWidth() / 2;
    const int firstTop = viewport.getY() + 61; // a column of six steps, centred
    const auto arrow = juce::Colours::black.overlaidWith (theme::amberLight.withAlpha (0.78f));
    for (int k = 1; k <= 6; ++k)
        EXPECT_LT (distance (image.getPixelAt (centre, firstTop + 60 * k - 5), arrow), 40) << k;
    EXPECT_GT (distance (image.getPixelAt (centre, firstTop + 60 * 6 + 30), arrow), 100) << "no arrow inside the result box";

    // The check mark of the result box draws in the accent green.
    const R resultMarker (centre - 285 / 2 + 12 + 3, firstTop + 60 * 6 + 7 + 15, 34, 34);
    EXPECT_GT (count (image, resultMarker.reduced (8), [] (juce::Colour c) { return c.getGreen() > c.getRed() + 40; }), 10);
}
} // namespace
} // namespace vellumar
