#include "app/GuideOverlayComponent.h"
#include "app/GuidePainting.h"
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
        prepare (overlay);
    }

    static void prepare (GuideOverlayComponent& o)
    {
        o.setBounds (0, 100, 1280, 764);
        std::array<R, 16> sections;
        for (size_t i = 0; i < sections.size(); ++i)
            sections[i] = R (40, 60 + 42 * (int) i, 200, 36);
        o.setCalculatorTargets (sections);
        o.setOpacity (1.0f);
    }

    juce::Image paint() { return paint (overlay); }

    static juce::Image paint (GuideOverlayComponent& o)
    {
        juce::Image image (juce::Image::ARGB, o.getWidth(), o.getHeight(), true);
        repaint (o, image, image.getBounds());
        return image;
    }

    void repaint (juce::Image& image, const juce::RectangleList<int>& areas) { repaint (overlay, image, areas); }

    // Paints the overlay anew over the given areas of an image only, as the
    // window does for a repaint of those areas.
    static void repaint (GuideOverlayComponent& o, juce::Image& image, const juce::RectangleList<int>& areas)
    {
        juce::Graphics g (image);
        g.reduceClipRegion (areas);
        g.fillAll (juce::Colours::black);
        o.paintEntireComponent (g, true);
    }

    static int count (const juce::Image& image, R area, std::function<bool (juce::Colour)> matches)
    {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += matches (image.getPixelAt (x, y)) ? 1 : 0;
        return n;
    }

    // Pixels that differ between two paints of the same size.
    static juce::RectangleList<int> differences (const juce::Image& a, const juce::Image& b, int tolerance = 0)
    {
        juce::RectangleList<int> changed;
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (distance (a.getPixelAt (x, y), b.getPixelAt (x, y)) > tolerance)
                    changed.addWithoutMerging ({ x, y, 1, 1 });
        return changed;
    }

    theme::EmbeddedFonts fonts;
    double nowMs = 0.0; // paces the selection frame's pulse
    GuideOverlayComponent overlay { [this] { return nowMs; } };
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

TEST_F (GuideOverlayPaintTest, ThePulseChangesNothingOutsideTheFrameBands)
{
    // The pulse at its brightest (sin = 1) and at its faintest (sin = -1).
    const double brightest = juce::MathConstants<double>::halfPi / 0.006;
    const double faintest = 3.0 * juce::MathConstants<double>::halfPi / 0.006;

    // Each case moves one section and selects it; the bands then cross the
    // other badges, the overlay's outline, the tabs or the panel's shadow.
    struct Case
    {
        const char* name;
        int id;
        R section;
    };
    for (const auto& c : { Case { "a row", 3, R (40, 144, 200, 36) },
                           Case { "a large area", 3, R (300, 300, 500, 400) },
                           Case { "a tiny one by a badge", 3, R (60, 700, 7, 6) },
                           Case { "by the overlay's outline", 3, R (14, 14, 120, 40) },
                           Case { "just under the tabs", 3, R (1000, 40, 200, 60) },
                           Case { "with the panel just above", 14, R (300, 500, 300, 100) } })
    {
        std::array<R, 16> sections;
        for (size_t i = 0; i < sections.size(); ++i)
            sections[i] = R (40, 60 + 42 * (int) i, 200, 36);
        sections[(size_t) c.id - 1] = c.section;
        overlay.setCalculatorTargets (sections);
        overlay.mouseDown (eventAt (overlay, c.section.getCentre()));
        ASSERT_EQ (overlay.getSelectedTargetId(), c.id) << c.name;
        ASSERT_TRUE (overlay.hasSelectionFrame());

        if (c.id == 14)
            ASSERT_EQ (overlay.placeDescriptionPanel().getBottom() + 14, c.section.getY() - 4) << "the shadow reaches into the top band";

        nowMs = brightest;
        const auto bright = paint();
        nowMs = faintest;
        const auto faint = paint();

        juce::RectangleList<int> bands;
        for (const auto& band : overlay.getSelectionFrameBands())
            bands.add (band);

        const auto changed = differences (bright, faint);
        EXPECT_GT (changed.getNumRectangles(), 2 * (c.section.getWidth() + c.section.getHeight())) << c.name;
        for (const auto& pixel : changed)
            ASSERT_TRUE (bands.containsRectangle (pixel)) << c.name << ": " << pixel.toString();

        // Repainting just the bands brings the faint picture to the bright
        // one: nothing that lies in them is left out of a clipped paint.
        auto ticked = faint.createCopy();
        nowMs = brightest;
        repaint (ticked, bands);
        // (Clipping can shift a blend by a level or two along a band's edge.)
        const auto missed = differences (ticked, bright, 6);
        EXPECT_TRUE (missed.isEmpty()) << c.name << ": " << missed.getBounds().toString();
    }

    // Without a frame there are no bands to repaint.
    overlay.setActiveTab (GuideTab::workflows);
    EXPECT_FALSE (overlay.hasSelectionFrame());
    for (const auto& band : overlay.getSelectionFrameBands())
        EXPECT_TRUE (band.isEmpty());
}

TEST_F (GuideOverlayPaintTest, TheWashFollowsEverySizeAndOpacity)
{
    // At rest (opacity 1) the wash comes from a kept image, during a slide it
    // is painted; either way it must be the wash of that size and opacity.
    struct Case
    {
        juce::Point<int> size;
        float opacity;
    };
    for (const auto& c : { Case { { 1280, 764 }, 1.0f }, Case { { 640, 400 }, 1.0f }, Case { { 640, 400 }, 0.6f },
                           Case { { 1280, 764 }, 0.6f }, Case { { 1280, 764 }, 1.0f } })
    {
        overlay.setSize (c.size.x, c.size.y);
        overlay.setOpacity (c.opacity);
        const auto drawn = paint();

        juce::Image painted (juce::Image::ARGB, c.size.x, c.size.y, true);
        {
            juce::Graphics g (painted);
            g.fillAll (juce::Colours::black);
            paintGuideWash (g, c.size.x, c.size.y, c.opacity);
        }

        // A strip along the bottom that holds nothing but the wash.
        const R washOnly (260, c.size.y - 60, c.size.x - 300, 30);
        for (int y = washOnly.getY(); y < washOnly.getBottom(); y += 3)
            for (int x = washOnly.getX(); x < washOnly.getRight(); x += 3)
                ASSERT_LE (distance (drawn.getPixelAt (x, y), painted.getPixelAt (x, y)), 3)
                    << c.size.toString() << " at opacity " << c.opacity << ", " << x << ", " << y;
    }
}

TEST_F (GuideOverlayPaintTest, AtRestItLooksAsItDoesPaintedLayerByLayer)
{
    // Open and at rest the wash and the panel's card are drawn from images;
    // a hair below full opacity everything is painted. Beside one section,
    // beside another with a panel of the same size, and on the Workflows
    // page, both must look the same.
    GuideOverlayComponent painted { [this] { return nowMs; } };
    prepare (painted);
    painted.setOpacity (0.99999f);

    const std::function<void (GuideOverlayComponent&)> steps[] = {
        [] (GuideOverlayComponent& o) { o.mouseDown (eventAt (o, { 140, 60 + 42 * 9 + 18 })); },  // section 10
        [] (GuideOverlayComponent& o) { o.mouseDown (eventAt (o, { 140, 60 + 42 * 10 + 18 })); }, // section 11
        [] (GuideOverlayComponent& o) { o.setActiveTab (GuideTab::workflows); },
    };

    for (size_t n = 0; n < std::size (steps); ++n)
    {
        steps[n] (overlay);
        steps[n] (painted);

        // A frame of a slide first, then the rest at full opacity.
        overlay.setOpacity (0.6f);
        paint();
        overlay.setOpacity (1.0f);

        // Layers blended into an image first round a level or two differently.
        const auto different = differences (paint(), paint (painted), 8);
        EXPECT_TRUE (different.isEmpty()) << "step " << n << ": " << different.getBounds().toString();
    }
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
