#include "ui/calendar/CalendarScheduleComponent.h"

#include "project/Today.h"
#include "project/WorkingDayRuns.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/calendar/TimelineColours.h"
#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace vellumar
{
namespace
{
CalendarDate feb (int day)
{
    return { 2025, 2, day };
}

Cue makeCue (const char* id, const char* number, const char* name, double seconds, CueDifficulty difficulty,
             CueStatus status, bool withStructure)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = name;
    cue.durationSeconds = seconds;
    cue.difficulty = difficulty;
    cue.status = status;

    if (withStructure)
    {
        MusicalStructure structure;
        structure.segments.emplace_back();
        structure.segments.back().bpm = 120.0;
        cue.musicalStructure = structure;
    }

    return cue;
}

// Four weeks from Monday 3 February 2025, weekends off. Eight cues in every
// colour, one of them with two blocks.
ProjectData makeProject()
{
    ProjectData project;
    project.scheduleCalendar.setStartDate (feb (3));
    project.scheduleCalendar.setDeadline ({ 2025, 3, 2 });

    std::vector<CalendarDate> weekends;
    for (const auto& day : datesInRange (feb (3), { 2025, 3, 2 }))
        if (isWeekend (day))
            weekends.push_back (day);
    project.scheduleCalendar.setNonWorkingDays (weekends);

    project.cues = {
        makeCue ("opening", "1M1", "Main Title", 95.5, CueDifficulty::standard, CueStatus::inProgress, true),
        makeCue ("chase", "1M2", "Rooftop Chase", 142.0, CueDifficulty::difficult, CueStatus::inProgress, false),
        makeCue ("storm", "1M3", "The Storm", 61.2, CueDifficulty::complex, CueStatus::inProgress, true),
        makeCue ("reunion", "2M1", "Reunion", 48.0, CueDifficulty::complex, CueStatus::completed, false),
        makeCue ("credits", "2M2", "End Credits", 180.0, CueDifficulty::standard, CueStatus::inProgress, false),
        makeCue ("source-1", "3M1", "Radio Song", 30.0, CueDifficulty::standard, CueStatus::inProgress, false),
        makeCue ("source-2", "3M2", "Jukebox", 30.0, CueDifficulty::standard, CueStatus::inProgress, false),
        makeCue ("tag", "3M3", "Tag", 12.0, CueDifficulty::standard, CueStatus::completed, false),
    };

    project.scheduleAssignments = {
        { CueId ("opening"), feb (4), feb (6) },   // days 1-3
        { CueId ("opening"), feb (11), feb (14) }, // days 8-11, the second block
        { CueId ("chase"), feb (3), feb (3) },     // one day
        { CueId ("storm"), feb (5), feb (7) },
        { CueId ("reunion"), feb (10), feb (13) },
        { CueId ("credits"), feb (17), feb (21) },
    };
    return project;
}

juce::File snapshotFile (const char* name)
{
    return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (name);
}

void writePng (const juce::Image& image, const juce::File& file)
{
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk());
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));
}

int distance (juce::Colour a, juce::Colour b)
{
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen())
         + std::abs (a.getBlue() - b.getBlue());
}

class CalendarPaintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.resetToNewProject (makeProject());
        calendar.emplace (model, services);
        calendar->setSize (1300, 300);
        calendar->selectCue ("opening");
    }

    juce::Image paint()
    {
        juce::Image image (juce::Image::RGB, calendar->getWidth(), calendar->getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (theme::windowBackground);
        calendar->paintEntireComponent (g, true);
        return image;
    }

    // The pixel of a snapshot taken at the viewport's vertical view position
    // viewY that shows the point (x, y) of the timeline canvas.
    juce::Colour onTimeline (const juce::Image& shot, int x, int y, int viewY = 0)
    {
        const auto p = calendar->getTimelineViewport().getPosition() + juce::Point<int> (x, y - viewY);
        return shot.getPixelAt (p.x, p.y);
    }

    theme::EmbeddedFonts fonts;
    ScopedFixedToday fixedToday { feb (12) }; // day 9
    ProjectModel model;
    test::FakeUiServices services;
    std::optional<CalendarScheduleComponent> calendar;
};

TEST_F (CalendarPaintTest, WeekZoomSnapshotWithProbes)
{
    calendar->selectDay (15, false);
    calendar->selectDay (16, true);

    const auto image = paint();
    writePng (image, snapshotFile ("calendar-week-snapshot.png"));

    auto at = [this] (const juce::Image& shot, int x, int y) { return onTimeline (shot, x, y); };
    auto over = [] (juce::Colour base, juce::Colour colour, double alpha) {
        return base.overlaidWith (withAlphaFraction (colour, alpha));
    };
    auto expectNear = [] (juce::Colour actual, juce::Colour expected, const char* what) {
        EXPECT_LE (distance (actual, expected), 8) << what << ": " << actual.toString() << " for " << expected.toString();
    };

    // Layers of the grid under the rows: the canvas, the day column, the
    // shade of a day off, the row band.
    const auto grid = over (over (theme::windowBackground, theme::navy, 0.18), theme::navy, 0.24);
    const auto plainRow = over (grid, theme::surface, 0.11);
    const auto selectedRow = over (grid, theme::blueDeep, 0.22);

    expectNear (at (image, 360, 137), plainRow, "Monday 10, the storm's row");
    expectNear (at (image, 260, 137), over (over (grid, theme::paperShade, 0.09), theme::surface, 0.11), "Saturday 8");
    expectNear (at (image, 20, 60), selectedRow, "the selected cue's row");
    expectNear (at (image, 760, 137), over (over (grid, theme::blue, 0.18), theme::surface, 0.11), "selected Tuesday 18");

    // The opening's first block (days 1 to 3, x 51 to 189): its gradient
    // body over the card's shadow, and the blue border of the selected cue
    // just outside its left edge (the 0.75 px line covers 3/8 of the pixel).
    const auto card = blockCardColours (juce::Colour (0xffd8c047), 1.0, true);
    const auto shadowed = selectedRow.overlaidWith (juce::Colours::black.withAlpha ((juce::uint8) 0x66));
    expectNear (at (image, 175, 52), shadowed.overlaidWith (card.top.interpolatedWith (card.bottom, 6.5f / 30.0f)), "block body");
    expectNear (at (image, 50, 61), selectedRow.overlaidWith (card.border.withMultipliedAlpha (0.375f)), "block border");

    // The storm is not selected: its border is its own colour, brightened.
    const auto storm = blockCardColours (juce::Colour (0xffc5443f), 1.0, false);
    expectNear (at (image, 98, 137), plainRow.overlaidWith (storm.border.withMultipliedAlpha (0.375f)), "storm border");

    // Today, Wednesday 12 (day 9): the 1.2 px line centred at x 456 covers
    // six tenths of pixels 455 and 456, below the marker under the header.
    expectNear (at (image, 456, 240), over (plainRow, theme::accent, 0.58 * 0.6), "today line");
    expectNear (at (image, 455, 240), over (plainRow, theme::accent, 0.58 * 0.6), "today line");
    expectNear (at (image, 440, 240), plainRow, "beside the today line");
    EXPECT_GT (at (image, 456, 44).getGreen(), at (image, 456, 60).getGreen()) << "the marker";

    // Scrolled down two rows, the day header is drawn at the top of the view
    // over the rows, while the label column's header has scrolled away.
    calendar->getTimelineViewport().setViewPosition (0, 76);
    ASSERT_EQ (calendar->getTimelineViewport().getViewPositionY(), 76);
    const auto scrolled = paint();
    writePng (scrolled, snapshotFile ("calendar-week-snapshot-scrolled.png"));

    // The header band over the scrolled rows: near the window background
    // under navy at 0.94, whatever lies below it. Its texts are where they were.
    const auto header = over (theme::windowBackground, theme::navy, 0.94);
    for (const int x : { 200, 420, 900 })
        EXPECT_LE (distance (onTimeline (scrolled, x, 76 + 8, 76), header), 12) << x;

    int sameText = 0, lit = 0;
    for (int y = 15; y < 40; ++y)
    {
        for (int x = 0; x < 96; ++x)
        {
            const auto before = onTimeline (image, x, y);
            if (distance (before, header) > 100)
            {
                ++lit;
                sameText += distance (before, onTimeline (scrolled, x, 76 + y, 76)) <= 12 ? 1 : 0;
            }
        }
    }
    EXPECT_GT (lit, 50) << "weekday names and day numbers of Monday 3 and Tuesday 4";
    EXPECT_GE (sameText, lit * 9 / 10);

    const auto labelsTop = calendar->getLabelViewport().getPosition() + juce::Point<int> (30, 10);
    EXPECT_NE (scrolled.getPixelAt (labelsTop.x, labelsTop.y), image.getPixelAt (labelsTop.x, labelsTop.y));
}

TEST_F (CalendarPaintTest, APartialRepaintDrawsWhatTheWholeOneDrawsThere)
{
    // Only what meets the clip is laid out: a month label that starts left
    // of the repainted area, a block that starts before it and a row half in
    // it must still be drawn there as a whole repaint draws them.
    calendar->getTimelineViewport().setViewPosition (0, 30);
    auto& canvas = calendar->getTimelineCanvas();

    for (const auto zoom : { ScheduleZoom::month, ScheduleZoom::week, ScheduleZoom::day })
    {
        calendar->setZoom (zoom);
        juce::Image whole (juce::Image::RGB, canvas.getWidth(), canvas.getHeight(), true);
        {
            juce::Graphics g (whole);
            canvas.paintEntireComponent (g, true);
        }

        for (const auto area : { juce::Rectangle<int> (30, 30, 300, 200), juce::Rectangle<int> (710, 30, 100, 60),
                                 juce::Rectangle<int> (130, 95, 57, 70) })
        {
            juce::Image part (juce::Image::RGB, canvas.getWidth(), canvas.getHeight(), true);
            {
                juce::Graphics g (part);
                g.reduceClipRegion (area);
                canvas.paintEntireComponent (g, true);
            }

            // The renderer may shade the clip's edge a few levels differently.
            int differing = 0;
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    differing += distance (whole.getPixelAt (x, y), part.getPixelAt (x, y)) > 8 ? 1 : 0;
            EXPECT_EQ (differing, 0) << (int) zoom << " " << area.toString();
        }
    }
}

TEST_F (CalendarPaintTest, InvalidRangeShowsOnlyTheMessageInViewWhileTheLabelsStay)
{
    model.data.scheduleCalendar.setDeadline (feb (1));
    calendar->refreshCalendar();

    // The eight rows make the canvas taller than the view: the message is
    // centred in what the view shows, not in the whole canvas.
    auto& viewport = calendar->getTimelineViewport();
    ASSERT_GT (calendar->getTimelineCanvas().getHeight(), viewport.getViewHeight());
    ASSERT_EQ (viewport.getViewPositionY(), 0);

    const auto image = paint();
    writePng (image, snapshotFile ("calendar-invalid-range.png"));
    const juce::Rectangle<int> view (viewport.getX(), viewport.getY(), viewport.getViewWidth(), viewport.getViewHeight());
    const auto background = theme::windowBackground.overlaidWith (withAlphaFraction (theme::navy, 0.18));

    int lit = 0, elsewhere = 0;
    for (int y = view.getY(); y < view.getBottom(); ++y)
    {
        for (int x = view.getX(); x < view.getRight(); ++x)
        {
            if (distance (image.getPixelAt (x, y), background) <= 3)
                continue;
            (std::abs (y - view.getCentreY()) < 10 ? lit : elsewhere)++;
        }
    }
    EXPECT_GT (lit, 200);
    EXPECT_EQ (elsewhere, 0);

    // Every cue still has its label: the status dots down the column.
    for (int row = 0; row < 5; ++row)
    {
        const auto dot = calendar->getLabelViewport().getPosition() + juce::Point<int> (13, 38 * row + 61);
        EXPECT_GT (distance (image.getPixelAt (dot.x, dot.y), theme::windowBackground), 100) << row;
    }
}
} // namespace
} // namespace vellumar
