/*
 * Builds the report page as a single content string, drawn from back to front. The page and card
 * backgrounds come first because each later fill paints over the earlier ones. Then come the
 * header, the cue map with its legend, the information and summary boxes, and the footer rule,
 * caption and images. The footer images are decoded before drawing, and the same vector goes to
 * writePdfDocument, which declares them under their names. images[0] and images[1] therefore rely
 * on the order in loadFooterImages. Texts taken from the project go through fitTextToWidth so that
 * they stay inside their columns.
 */
#include "export/report/ProjectReport.h"

#include "common/DurationText.h"
#include "common/Utf8Text.h"
#include "export/report/PdfDocumentWriter.h"
#include "export/report/PdfDrawing.h"
#include "export/report/PdfImage.h"
#include "export/report/PdfTextMetrics.h"
#include "export/report/ReportBarLayout.h"
#include "export/report/ReportText.h"
#include "project/DisplayDate.h"
#include "project/ProjectSummary.h"
#include "project/Today.h"

#include <BinaryData.h>

#include <algorithm>
#include <vector>

namespace vellumar
{
namespace
{
// Resource names of the two fonts the document writer declares: F1 is regular and F2 is bold.
const juce::String regular ("F1");
const juce::String bold ("F2");

// The cue map's bar area inside the chart box, and the bars' vertical range.
constexpr double barAreaLeft = 74.0;
// The bars span x 74 to 538, inside the chart box that runs from 54 to 558.
constexpr double barAreaWidth = 464.0;
// The bars are centred on y 279 inside the chart box from 203 to 365, so the tallest bar spans 223
// to 335.
constexpr double barCentreY = 279.0;
constexpr double tallestBar = 112.0;
constexpr double shortestBar = 8.0;

// Text stays inside the boxes' 504-point width: the header from x 54, the
// boxes' values from x 72 to 18 points before the right edge, each value at
// least this far short of the next column.
constexpr double printableRight = 558.0;
constexpr double boxValueRight = 540.0;
// A row of labelled values keeps this many points free before the next column's x.
constexpr double columnGap = 10.0;

// One column of a labelled row; x is the column's left edge and also the baseline start of its
// label and value.
struct LabelledValue
{
    juce::String label;
    juce::String value;
    double x;
};

// One row of labelled values, each within the room its column leaves before
// the next one (the last within the box).
void drawLabelledRow (std::string& content, const PdfPalette& palette, double y, const std::vector<LabelledValue>& row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        // Each column's width runs to the next column minus the gap, and the last runs to
        // boxValueRight. In the first information row, the column at 72 gets 212 - 10 - 72 = 130
        // points, and the column at 452 gets 540 - 452 = 88.
        const double right = i + 1 < row.size() ? row[i + 1].x - columnGap : boxValueRight;
        drawLabelledValue (content, palette, row[i].label, row[i].value, row[i].x, y, right - row[i].x);
    }
}

// A header line in the printable width.
void drawHeaderText (std::string& content, const juce::String& text, double y, double fontSize,
                     const PdfColour& colour, const juce::String& font)
{
    // The header lines start at x 54 and are fitted to 558 - 54 = 504 points.
    constexpr double x = 54;
    drawText (content, fitTextToWidth (text, fontSize, font == "F2", printableRight - x), x, y, fontSize, colour, font);
}

std::vector<PdfImage> loadFooterImages (bool darkMode, const PdfColour& background)
{
    std::vector<PdfImage> images;

    // Both branches push ImOrsolin first and ImKavrel second, an order the footer indexes by. Dark
    // mode takes the white and light artwork.
    if (darkMode)
    {
        // Composited over the card colour, since the footer images sit on the card.
        images.push_back (loadPdfImage ("ImOrsolin", BinaryData::orsolin_wordmark_white_png,
                                        BinaryData::orsolin_wordmark_white_pngSize, background));
        images.push_back (loadPdfImage ("ImKavrel", BinaryData::kavrel_badge_light_png,
                                        BinaryData::kavrel_badge_light_pngSize, background));
    }
    else
    {
        images.push_back (loadPdfImage ("ImOrsolin", BinaryData::orsolin_wordmark_black_png,
                                        BinaryData::orsolin_wordmark_black_pngSize, background));
        images.push_back (loadPdfImage ("ImKavrel", BinaryData::kavrel_badge_dark_png,
                                        BinaryData::kavrel_badge_dark_pngSize, background));
    }

    return images;
}

void drawHeader (std::string& content, const PdfPalette& palette, const juce::String& projectName,
                 const ExportDetails& details, const juce::Time& generatedAt)
{
    drawText (content, "PROJECT REPORT", 54, 61, 10, palette.accent, bold);
    drawHeaderText (content, projectName, 86, 20.5, palette.text, bold);

    // y moves on 15 points only for a person who is named, so absent people leave no gap. With all
    // three named, the date lands at 113 + 45 = 158.
    double y = 113;
    const auto personLine = [&] (const char* label, const juce::String& name)
    {
        if (name.isEmpty())
            return;

        drawHeaderText (content, label + name, y, 10, palette.mutedText, regular);
        y += 15;
    };

    personLine ("Composer: ", details.composer);
    personLine ("Director: ", details.director);
    personLine ("Producer: ", details.producer);
    drawHeaderText (content, "Date Generated: " + formatDisplayDate (localDateOf (generatedAt)), y, 10,
                    palette.mutedText, regular);
}

void drawCueBars (std::string& content, const PdfPalette& palette, const std::vector<Cue>& cues)
{
    if (cues.empty())
    {
        // Shown instead of bars when there are no cues; computeBarLayout is not called.
        drawText (content, "No cues available.", 238, 285, 13, palette.mutedText, regular);
        return;
    }

    // The longest duration sets the scale, so the longest cue gets the tallest bar.
    double longest = cues.front().durationSeconds;

    for (const auto& cue : cues)
        if (cue.durationSeconds > longest)
            longest = cue.durationSeconds;

    // The count is clamped to the largest int before the cast, so a huge cue list cannot overflow
    // the layout's int parameter.
    const auto layout = computeBarLayout (static_cast<int> (std::min<std::size_t> (cues.size(), 0x7FFFFFFF)),
                                          barAreaWidth);
    // Centres the bars in the area: 10 cues at 5-point bars with 7-point gaps take 113 points, so
    // they start at (464 - 113) / 2 + 74 = 249.5.
    const double left = (barAreaWidth - layout.totalWidth) / 2.0 + barAreaLeft;
    const double step = layout.barWidth + layout.gap;
    // A floor of one second keeps the division away from zero when every duration is 0 or shorter
    // than a second.
    const double scale = std::max (longest, 1.0);

    for (std::size_t i = 0; i < cues.size(); ++i)
    {
        // With a longest cue of 120 s, a 60 s cue is 56 points tall and a 4 s cue (3.7 points) is
        // raised to 8.
        double height = cues[i].durationSeconds / scale * tallestBar;

        // Also catches durations that are not numbers at all.
        if (! (height >= shortestBar))
            height = shortestBar;
        else if (height > tallestBar)
            height = tallestBar;

        // Placed by index rather than by a running sum, so that thousands of
        // bars do not drift past the box.
        const double x = left + static_cast<double> (i) * step;
        // The top edge is half a height above the centre line, so every bar is centred on
        // barCentreY.
        fillRect (content, x, barCentreY - height / 2.0, layout.barWidth, height, cueBarColour (cues[i]));
    }
}

void drawLegend (std::string& content, const PdfPalette& palette)
{
    double x = 54;
    // x is passed by reference and moves 88 points per item, so the swatches sit at 54, 142, 230
    // and 318.
    drawLegendItem (content, palette, reportBarColours::completed, "Completed", x, 379);
    drawLegendItem (content, palette, reportBarColours::standard, "Standard", x, 379);
    drawLegendItem (content, palette, reportBarColours::difficult, "Challenging", x, 379);
    drawLegendItem (content, palette, reportBarColours::complex, "Difficult", x, 379);
    drawText (content, "Taller bars represent longer cue durations.", 54, 397, 8.8, palette.mutedText, regular);
}

void drawInformation (std::string& content, const PdfPalette& palette, const ProjectData& project,
                      const juce::String& projectName, const ProjectSummary& summary)
{
    const auto& info = project.info;
    const auto& calendar = project.scheduleCalendar;
    const auto workingDays = countWorkingDays (calendar, calendar.startDate, calendar.deadline);

    drawText (content, "Project Information", 54, 435, 13.5, palette.text, bold);
    // The box covers y 452 to 537; its rows' label baselines are at 472 and 512.
    fillRect (content, 54, 452, 504, 85, palette.shade);
    drawLabelledRow (content, palette, 472,
                     { { "Project Name", projectName, 72 },
                       { "Start Date", formatDisplayDate (info.startDate), 212 },
                       { "Deadline", formatDisplayDate (info.deadline), 332 },
                       { "FPS", toJuceString (info.fps.label), 452 } });
    drawLabelledRow (content, palette, 512,
                     { { "Reels", juce::String (info.reels), 72 },
                       { "Working Days", juce::String (workingDays), 212 },
                       { "Working Days Left", juce::String (summary.workingDays), 332 } });
}

void drawSummary (std::string& content, const PdfPalette& palette, const ProjectSummary& summary)
{
    drawText (content, "Project Summary", 54, 574, 13.5, palette.text, bold);
    // The box covers y 591 to 699; its rows' label baselines are at 612 and 660.
    fillRect (content, 54, 591, 504, 108, palette.shade);
    drawLabelledRow (content, palette, 612,
                     { { "Total Music", formatSummaryDuration (summary.totalSeconds), 72 },
                       { "Completed Music", formatSummaryDuration (summary.completedSeconds), 192 },
                       { "Remaining Music", formatSummaryDuration (summary.remainingSeconds), 332 },
                       { "Completion", formatCompletionPercent (summary.completedSeconds, summary.totalSeconds), 452 } });
    drawLabelledRow (content, palette, 660,
                     { { "Total Cues", juce::String (summary.cueCount), 72 },
                       { "Completed Cues", juce::String (summary.completedCount), 192 },
                       { "Remaining Cues", juce::String (summary.remainingCount), 332 },
                       { "Avg Output / Day", formatSummaryDuration (summary.perDaySeconds), 452 } });
}
} // namespace

void drawLabelledValue (std::string& content, const PdfPalette& palette, const juce::String& label,
                        const juce::String& value, double x, double y, double maxWidth)
{
    // The label is 8.5-point text in the muted colour, and the value below it 11-point text; each
    // is fitted separately, with regular metrics, to the same maxWidth.
    drawText (content, fitTextToWidth (label, 8.5, false, maxWidth), x, y, 8.5, palette.mutedText, regular);
    // The value's baseline is 13 points below the label's, and an empty value is drawn as "-" so
    // the column never looks blank.
    drawText (content, fitTextToWidth (value.isEmpty() ? juce::String ("-") : value, 11, false, maxWidth), x, y + 13,
              11, palette.text, regular);
}

void drawLegendItem (std::string& content, const PdfPalette& palette, const PdfColour& colour,
                     const juce::String& label, double& x, double y)
{
    // The 9-point swatch runs from 8 points above the label's baseline to 1 point below it.
    fillRect (content, x, y - 8, 9, 9, colour);
    drawText (content, label, x + 14, y, 8.8, palette.mutedText, regular);
    // Moves x past this item, so the next drawLegendItem call continues the row.
    x += 88;
}

OperationResult exportProjectReportPdf (const ProjectData& project, const ExportDetails& details,
                                        const juce::File& destination, const juce::Time& generatedAt)
{
    const auto palette = reportPalette (details.darkMode);
    const auto images = loadFooterImages (details.darkMode, palette.card);

    std::string content;
    // The reservation allows for the fixed page drawing plus about 64 bytes for each cue's bar.
    content.reserve (16384 + project.cues.size() * 64);

    // Covers the whole US Letter page, so the page colour does not depend on the viewer's
    // background.
    fillRect (content, 0, 0, 612, 792, palette.page);
    // The card is inset 30 points from the sides and 28 from the top and bottom; the accent border
    // is stroked on its edge.
    fillRect (content, 30, 28, 552, 736, palette.card);
    strokeRect (content, 30, 28, 552, 736, palette.accent, 1);

    const auto summary = computeProjectSummary (project, countWorkingDaysLeft (project));
    // The same name, with "Untitled Project" for an empty one, appears in both the header and the
    // information box.
    const auto projectName = project.info.projectName.empty() ? juce::String ("Untitled Project")
                                                              : toJuceString (project.info.projectName);

    drawHeader (content, palette, projectName, details, generatedAt);

    drawCentredText (content, "Cue Map", 306, 184, 14, palette.text, bold);
    fillRect (content, 54, 203, 504, 162, palette.shade);
    strokeRect (content, 54, 203, 504, 162, palette.rule, 0.7);
    drawCueBars (content, palette, project.cues);
    drawLegend (content, palette);

    drawInformation (content, palette, project, projectName, summary);
    drawSummary (content, palette, summary);

    drawLine (content, 54, 710, 558, 710, palette.rule, 0.7);
    drawCentredText (content, "Generated by Vellumar 2", 306, 724, 9, palette.mutedText, regular);
    // These draw nothing for an image that failed to decode, though the writer still receives its
    // entry.
    drawImageCentred (content, images[0], 306, 725, 84);
    drawImageCentred (content, images[1], 306, 741, 78);

    // The writer's result is passed on unchanged; the drawing itself produces no failure.
    return writePdfDocument (destination, content, images);
}
} // namespace vellumar
