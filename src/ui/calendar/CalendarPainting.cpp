// The two canvases' painting: the cue label column, and the day grid with
// its rows, blocks, today line and the day header that stays at the top of
// the view.
#include "ui/calendar/CalendarScheduleComponent.h"

#include "common/Utf8Text.h"
#include "export/CueTextFormat.h"
#include "theme/CardPainter.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/calendar/BlockTitle.h"
#include "ui/calendar/CalendarText.h"
#include "ui/calendar/EighthNoteSign.h"
#include "ui/calendar/TimelineColours.h"

#include <algorithm>
#include <cmath>

namespace vellumar
{
namespace
{
using namespace calendarGeometry;

// Rounds to the nearest integer, halves away from zero.
int rounded (float value)
{
    return (int) std::lround (value);
}

// Only what meets the clip is drawn; the framework would clip the rest away,
// but laying it out costs time on a year of days and hundreds of rows.
struct Span
{
    int first = 0;
    // The defaults give an empty span, so a loop from first to last runs zero times.
    int last = -1; // inclusive
};

// The rows (of `count`) that meet the vertical extent top..bottom.
Span rowsMeeting (int top, int bottom, int count)
{
    // Widened by one row on each side, which also covers integer division truncating toward zero
    // above the header: top 100, bottom 300 give rows 0 to 7; with no rows last is −1 and nothing
    // is drawn.
    return { std::max (0, (top - headerHeight) / rowHeight - 1), std::min (count - 1, (bottom - headerHeight) / rowHeight + 1) };
}

// The days (of `count`, px wide) that meet the horizontal extent left..right,
// widened on the left by `reach` pixels for what a day draws to its right.
Span daysMeeting (int left, int right, float px, int count, float reach = 0.0f)
{
    // Example: left 100, right 300 at 20 px with no reach gives days 4 to 16, one past each edge.
    return { std::max (0, (int) std::floor (((float) left - reach) / px) - 1),
             std::min (count - 1, (int) std::ceil ((float) right / px) + 1) };
}

// A cue row's band across the canvas (`width` px, `w` as a float): its fill
// and the line at its foot.
void paintRowBand (juce::Graphics& g, int row, int width, float w, juce::Colour fill, juce::Colour line)
{
    // t + 79 is headerHeight + rowHeight − 1, the band's bottom pixel row.
    const int t = rowHeight * row;
    g.setColour (fill);
    g.fillRect (0, t + headerHeight, width, rowHeight);
    g.setColour (line);
    g.drawHorizontalLine (t + 79, 0.0f, w);
}

// "03-2025": the label of a month in the day header.
juce::String monthLabel (const CalendarDate& date)
{
    return juce::String (date.month).paddedLeft ('0', 2) + "-" + juce::String (date.year).paddedLeft ('0', 4);
}
} // namespace

// Each canvas hands its size to the calendar, which does the painting.
void CalendarScheduleComponent::TimelineCanvas::paint (juce::Graphics& g)
{
    owner->paintTimeline (g, getWidth(), getHeight());
}

void CalendarScheduleComponent::CueLabelCanvas::paint (juce::Graphics& g)
{
    owner->paintCueLabels (g, getWidth(), getHeight());
}

int CalendarScheduleComponent::getTimelineViewY() const
{
    // Without a viewport the view is taken to start at the canvas top.
    return timelineViewport != nullptr ? timelineViewport->getViewPositionY() : 0;
}

//==============================================================================
void CalendarScheduleComponent::paintCueLabels (juce::Graphics& g, int width, int height) const
{
    const auto w = (float) width;
    // The header band is cut to the canvas height when the canvas is shorter.
    const auto headerBottom = std::min (height, headerHeight);

    // The whole column is filled first and the header band drawn over its top.
    g.setColour (withAlphaFraction (theme::navy, 0.34));
    g.fillRect (0, 0, width, height);

    g.setColour (withAlphaFraction (theme::navy, 0.88));
    g.fillRect (0, 0, width, headerBottom);
    g.setColour (withAlphaFraction (theme::navyLight, 0.58));
    g.drawHorizontalLine (headerBottom - 1, 0.0f, w);

    g.setColour (withAlphaFraction (theme::blue, 0.86));
    g.setFont (juce::Font (10.2f, juce::Font::bold));
    g.drawText ("CUES", 9, 0, width - 18, headerBottom, juce::Justification::centredLeft, true);

    // The content box of a row, split into the dot, name, note and duration columns.
    const int dotColumn = 15, durationColumn = 56, noteColumn = 20;
    // For a 270 px column: name from 24, note column from 185, duration from 205, leaving the name
    // 161 px; a narrow column gives the name width 0, not less.
    const int nameX = 9 + dotColumn;
    const int durationX = width - 9 - durationColumn;
    const int noteX = durationX - noteColumn;
    const int nameWidth = std::max (0, noteX - nameX);
    const auto statusColour = theme::textMuted.brighter (0.08f);
    const auto clip = g.getClipBounds();
    // Only rows meeting the clip are drawn.
    const auto shownRows = rowsMeeting (clip.getY(), clip.getBottom(), (int) rows.size());

    for (int row = shownRows.first; row <= shownRows.last; ++row)
    {
        // Rows with no cue leave a gap, with no band drawn.
        const auto* cue = getCueForRow (row);
        if (cue == nullptr)
            continue;

        const int t = rowHeight * row;
        // A row is selected when its cue's id text matches selectedCueId.
        const bool selected = cue->id.text() == selectedCueId;

        paintRowBand (g, row, width, w,
                      selected ? withAlphaFraction (theme::blueDeep, 0.42) : withAlphaFraction (theme::fieldBackground, 0.2),
                      selected ? withAlphaFraction (theme::blue, 0.66) : withAlphaFraction (theme::navyLight, 0.28));

        g.setColour (cueStatusColour (*cue));
        // The 8 px dot sits at t + 57 to t + 65, centred on the row's middle at t + 42 + 19.
        g.fillEllipse (9.0f, (float) (t + 57), 8.0f, 8.0f);

        g.setColour (theme::textSecondary);
        g.setFont (theme::monospaceFont (10.0f));
        // The duration is right-aligned in a 30 px box from t + 46, in the right column.
        g.drawText (formatSecondsShort (cue->durationSeconds), durationX, t + 46, durationColumn, 30,
                    juce::Justification::centredRight, false);

        // The eighth-note sign marks cues with musical structure, in the column left of the
        // duration.
        if (cue->hasMusicalStructure())
        {
            g.setColour (selected ? withAlphaFraction (theme::blue, 0.86) : withAlphaFraction (theme::textMuted, 0.68));
            drawEighthNoteSign (g, juce::Rectangle<int> (noteX, t + 46, noteColumn, 30).toFloat(),
                                eighthNoteSignHeight (13.0f));
        }

        g.setColour (selected ? theme::textPrimary : theme::textSecondary);
        g.setFont (juce::Font (12.1f, selected ? juce::Font::bold : juce::Font::plain));
        // The name line takes 17 px from t + 46 and the status 13 px below it from t + 63; both
        // end in an ellipsis when too long.
        g.drawText (formatCueIdentity (*cue) + "  " + toJuceString (cue->cueName), nameX, t + 46, nameWidth, 17,
                    juce::Justification::centredLeft, true);

        g.setColour (statusColour);
        g.setFont (juce::Font (9.4f));
        g.drawText (cueStatusText (cue->status), nameX, t + 63, nameWidth, 13,
                    juce::Justification::centredLeft, true);
    }
}

//==============================================================================
void CalendarScheduleComponent::paintTimeline (juce::Graphics& g, int width, int height) const
{
    const auto w = (float) width;
    const auto h = (float) height;

    g.setColour (withAlphaFraction (theme::navy, 0.18));
    g.fillRect (0, 0, width, height);

    // With no days there is nothing to lay out, so only the message is drawn.
    if (days.empty())
    {
        g.setColour (theme::textSecondary);
        g.setFont (juce::Font (13.0f));
        // Centred in the part of the canvas in view: with many cues the
        // canvas is taller than the view, and its middle may lie out of sight.
        const auto viewY = std::clamp (getTimelineViewY(), 0, height);
        // Without a viewport the whole canvas counts as in view.
        const auto viewHeight = timelineViewport != nullptr ? timelineViewport->getViewHeight() : height;
        // The text box is clamped so it stays inside the canvas even when the view top lies near
        // its bottom.
        g.drawText ("Set a valid project start date and deadline to display the schedule.", 0, viewY, width,
                    std::clamp (viewHeight, 0, height - viewY), juce::Justification::centred, true);
        return;
    }

    const auto px = getPixelsPerDay();
    const auto dayCount = (int) days.size();
    const auto viewY = getTimelineViewY();
    const auto vy = (float) viewY;

    // A non-working date is marked only when its index is within the days and the day at that
    // index is that same date.
    std::vector<char> offDay ((size_t) dayCount, 0);
    for (const auto& date : model->data.scheduleCalendar.nonWorkingDays)
        if (const auto index = dayIndexOf (date); index >= 0 && index < dayCount && days[(size_t) index] == date)
            offDay[(size_t) index] = 1;

    // The today line and marker are drawn only when today falls within the days.
    const auto todayIndex = dayIndexOf (services.getToday());
    const bool todayShown = todayIndex >= 0 && todayIndex < dayCount;

    // A month starts at the first day or where a day's month differs from the day before.
    const auto monthStarts = [this] (int i) { return i == 0 || days[(size_t) i].month != days[(size_t) i - 1].month; };

    const auto clip = g.getClipBounds();
    // Only day columns and rows meeting the clip are drawn.
    const auto shownDays = daysMeeting (clip.getX(), clip.getRight(), px, dayCount);
    const auto shownRows = rowsMeeting (clip.getY(), clip.getBottom(), (int) rows.size());

    // Day columns.
    for (int i = shownDays.first; i <= shownDays.last; ++i)
    {
        const auto x = (float) i * px;
        const auto column = (int) x;
        const bool off = offDay[(size_t) i] != 0;

        // A month start gets a line from the canvas top; otherwise every seventh day index gets a
        // fainter line starting at 18 px, below the month label.
        if (monthStarts (i))
        {
            g.setColour (withAlphaFraction (theme::navyLight, 0.72));
            g.drawVerticalLine (column, 0.0f, h);
        }
        else if (i % 7 == 0)
        {
            g.setColour (withAlphaFraction (theme::navyLight, 0.3));
            g.drawVerticalLine (column, 18.0f, h);
        }

        // Each day's body starts at 18 px, leaving the top strip for the month label.
        const juce::Rectangle<float> body (x, 18.0f, px, std::max (0.0f, h - 18.0f));
        g.setColour (withAlphaFraction (theme::navy, 0.24));
        g.fillRect (body);

        if (off)
        {
            g.setColour (withAlphaFraction (theme::paperShade, 0.09));
            g.fillRect (body);
        }

        // A selected day is tinted below the header, with lines at both of its edges.
        if (isDaySelected (days[(size_t) i]))
        {
            g.setColour (withAlphaFraction (theme::blue, 0.18));
            g.fillRect (juce::Rectangle<float> (x, (float) headerHeight, px, std::max (0.0f, h - (float) headerHeight)));
            g.setColour (withAlphaFraction (theme::blue, 0.42));
            g.drawVerticalLine (column, (float) headerHeight, h);
            g.drawVerticalLine ((int) (x + px - 1.0f), (float) headerHeight, h);
        }

        // The day divider is drawn last, over the fills, lighter on non-working days.
        g.setColour (off ? withAlphaFraction (theme::paper, 0.22) : withAlphaFraction (theme::navyLight, 0.3));
        g.drawVerticalLine (column, 18.0f, h);
    }

    // Rows and their blocks.
    const juce::Font titleFont (11.5f, juce::Font::bold);
    const auto titleColour = withAlphaFraction (theme::windowBackground, 0.74);

    for (int row = shownRows.first; row <= shownRows.last; ++row)
    {
        const auto* cue = getCueForRow (row);
        if (cue == nullptr)
            continue;

        const bool selected = cue->id.text() == selectedCueId;
        paintRowBand (g, row, width, w,
                      selected ? withAlphaFraction (theme::blueDeep, 0.22) : withAlphaFraction (theme::surface, 0.11),
                      selected ? withAlphaFraction (theme::blue, 0.64) : withAlphaFraction (theme::navyLight, 0.26));

        // Each visible block of the cue is drawn; its position in the list sets its opacity.
        const auto blocks = getVisibleBlocks (cue->id);
        const auto cueColour = cueStatusColour (*cue);

        for (int j = 0; j < (int) blocks.size(); ++j)
        {
            const auto bounds = blockBounds (dayIndexOf (blocks[(size_t) j]->startDate), dayIndexOf (blocks[(size_t) j]->endDate),
                                             row, dayCount, px);
            // Blocks that blockBounds rejects, such as ones whose start lies outside the days, are
            // skipped.
            if (bounds.isEmpty())
                continue;

            const auto colours = blockCardColours (cueColour, blockOpacity (j), selected);
            theme::drawCard (g, bounds, colours.top, colours.bottom, colours.border, 1.8f, 0.75f);

            g.setColour (titleColour);
            // The title box is inset 9 px on each side and 4 px from the block's top, 22 px high;
            // the title is formatted for the block's width.
            drawFittedTextWithNoteSigns (g, formatBlockTitle (*cue, (int) bounds.getWidth()), titleFont,
                                         { rounded (bounds.getX() + 9.0f), rounded (bounds.getY() + 4.0f),
                                           rounded (std::max (0.0f, bounds.getWidth() - 18.0f)), 22 },
                                         juce::Justification::centredLeft);
        }
    }

    // The today line runs through the middle of today's column.
    const auto todayX = (float) todayIndex * px + px / 2.0f;

    if (todayShown)
    {
        g.setColour (withAlphaFraction (theme::accent, 0.58));
        // The line starts below the sticky header at the current view top and runs to the canvas
        // bottom.
        g.drawLine (todayX, vy + (float) headerHeight, todayX, h, 1.2f);
    }

    // The sticky day header.
    g.setColour (withAlphaFraction (theme::navy, 0.94));
    // The header is painted at the view's top after the rows and blocks, so it covers whatever is
    // scrolled beneath it.
    g.fillRect (0, viewY, width, headerHeight);
    g.setColour (withAlphaFraction (theme::navyLight, 0.64));
    g.drawHorizontalLine (viewY + headerHeight - 1, 0.0f, w);

    const juce::Font monthFont (10.2f, juce::Font::bold);
    const juce::Font weekdayFont (9.6f);
    const auto dayFont = theme::monospaceFont (13.2f, juce::Font::bold);
    // A month label runs right by max(72, 4 × px), so cells starting that far left of the clip are
    // still drawn: at 10 px a day the reach is 72 px, and the label box is 64 px wide.
    const auto shownCells = daysMeeting (clip.getX(), clip.getRight(), px, dayCount, std::max (72.0f, 4.0f * px));

    for (int i = shownCells.first; i <= shownCells.last; ++i)
    {
        const auto& date = days[(size_t) i];
        const auto x = (float) i * px;
        const auto column = (int) x;
        const bool off = offDay[(size_t) i] != 0;

        if (isDaySelected (date))
        {
            // A selected day gets a tinted, outlined cell within the 42 px header, inset by 1 px.
            g.setColour (theme::blue.withAlpha ((juce::uint8) 0x33));
            g.fillRect (juce::Rectangle<float> (x + 1.0f, vy + 1.0f, std::max (0.0f, px - 2.0f), 40.0f));
            g.setColour (theme::blue.withAlpha ((juce::uint8) 0x85));
            g.drawRect (juce::Rectangle<float> (x + 0.5f, vy + 0.5f, std::max (0.0f, px - 1.0f), 41.0f), 1.0f);
        }

        if (monthStarts (i))
        {
            g.setColour (theme::navyLight.withAlpha ((juce::uint8) 0xb8));
            g.drawVerticalLine (column, vy, vy + (float) headerHeight);
            g.setColour (theme::blue.withAlpha ((juce::uint8) 0xdb));
            g.setFont (monthFont);
            // The month label is 15 px high at the header top, 8 px narrower than the reach used
            // to choose the cells.
            g.drawText (monthLabel (date), rounded (x + 4.0f), viewY, rounded (std::max (72.0f, 4.0f * px) - 8.0f), 15,
                        juce::Justification::centredLeft, true);
        }
        else if (i % 7 == 0)
        {
            g.setColour (theme::navyLight.withAlpha ((juce::uint8) 0x4c));
            g.drawVerticalLine (column, vy + 18.0f, vy + (float) headerHeight);
        }

        // Day cells are inset 3 px on each side; the weekday takes 10 px from 15 px down and the
        // day number 15 px from 25 px down.
        const auto cellWidth = rounded (std::max (0.0f, px - 6.0f));

        g.setColour (off ? theme::textSecondary.brighter (0.14f) : theme::textSecondary);
        g.setFont (weekdayFont);
        g.drawFittedText (weekdayShortName (date), rounded (x + 3.0f), viewY + 15, cellWidth, 10, juce::Justification::centred, 1);

        g.setColour (off ? theme::textPrimary.brighter (0.08f) : theme::textPrimary);
        g.setFont (dayFont);
        g.drawFittedText (juce::String (date.day), rounded (x + 3.0f), viewY + 25, cellWidth, 15, juce::Justification::centred, 1);
    }

    if (todayShown)
    {
        // The today marker is a small triangle just below the header, 9 px wide at its top edge
        // and pointing down to 5 px below the header.
        const auto base = vy + (float) headerHeight;
        juce::Path marker;
        marker.addTriangle (todayX, base + 5.0f, todayX - 4.5f, base + 1.0f, todayX + 4.5f, base + 1.0f);
        g.setColour (theme::accent.withAlpha ((juce::uint8) 0xc7));
        g.fillPath (marker);
        g.setColour (theme::windowBackground.withAlpha ((juce::uint8) 0x80));
        g.strokePath (marker, juce::PathStrokeType (0.7f));
    }
}
} // namespace vellumar
