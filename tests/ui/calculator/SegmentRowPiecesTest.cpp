/*
 * Checks the pure helpers behind a segment card against fixed tables. These cover the four text
 * lines derived from a segment, the card and stripe colours chosen from its flags, and the
 * rectangles of the segment list column at given sizes. Each table row names or encodes its case,
 * so a failure points at that row.
 */
#include "theme/Palette.h"
#include "ui/calculator/SegmentCardColours.h"
#include "ui/calculator/SegmentListLayout.h"
#include "ui/calculator/SegmentRowText.h"

#include <gtest/gtest.h>

#include <functional>

namespace vellumar
{
namespace
{
// Every case starts from a default segment, whose texts are "Segment 1", no cue, a start of
// 00:00:00:00 and "10.000 s", and changes one thing. The cue number is trimmed and joined to the
// reel by two spaces, the reel shows only when flagged, and a stored reel of 0 reads as R1.
TEST (SegmentRowText, CardLines)
{
    const struct
    {
        const char* what;
        std::function<void (SegmentData&)> edit;
        const char* title;
        const char* cue;
        const char* start;
        const char* duration;
    } cases[] = {
        { "cue number and reel", [] (SegmentData& s) { s.cueNumber = " 1M3 "; s.reelNumber = 2; s.hasReelNumber = true; },
          "Segment 1", "1M3  R2", "00:00:00:00", "10.000 s" },
        { "a stored reel 0 shows as R1", [] (SegmentData& s) { s.reelNumber = 0; s.hasReelNumber = true; },
          "Segment 1", "R1", "00:00:00:00", "10.000 s" },
        { "a reel that is not set", [] (SegmentData& s) { s.cueNumber = "2M1"; s.reelNumber = 4; },
          "Segment 1", "2M1", "00:00:00:00", "10.000 s" },
        { "nothing set", [] (SegmentData& s) { s.cueNumber = "   "; },
          "Segment 1", "Cue name and number not set", "00:00:00:00", "10.000 s" },
        { "the trimmed cue name before the segment's name", [] (SegmentData& s) { s.cueName = "  Main Title "; },
          "Main Title", "Cue name and number not set", "00:00:00:00", "10.000 s" },
        { "a blank cue name gives the segment's name", [] (SegmentData& s) { s.cueName = " "; s.name = "Intro"; },
          "Intro", "Cue name and number not set", "00:00:00:00", "10.000 s" },
        { "timecode input: the effective start and duration",
          [] (SegmentData& s) { s.effectiveStartTimecode = "01:00:12:05"; s.effectiveDurationSeconds = 12.5; },
          "Segment 1", "Cue name and number not set", "01:00:12:05", "12.500 s" },
        { "duration input: the duration alone",
          [] (SegmentData& s) { s.isDurationMode = true; s.effectiveDurationSeconds = 7.25; },
          "Segment 1", "Cue name and number not set", "", "7.250 s" },
        { "an end before the start", [] (SegmentData& s) { s.effectiveDurationSeconds = -2.0; },
          "Segment 1", "Cue name and number not set", "00:00:00:00", "-2.000 s" },
    };

    // A fresh segment per case keeps one case's edit out of the next.
    for (const auto& c : cases)
    {
        SegmentData segment;
        c.edit (segment);
        const auto texts = segmentRowTexts (segment);
        EXPECT_EQ (texts.title, c.title) << c.what;
        EXPECT_EQ (texts.cue, c.cue) << c.what;
        EXPECT_EQ (texts.start, c.start) << c.what;
        EXPECT_EQ (texts.duration, c.duration) << c.what;
    }
}

// The flags are excluded, chained, in group and highlighted, in call order. Excluded rows give the
// same colours whatever chained and in-group say, and a chained card outside the group gives the
// same colours whether highlighted or not.
TEST (SegmentCardColours, SevenCasesWithExclusionFirst)
{
    const struct
    {
        bool excluded, chained, inGroup, highlighted;
        juce::uint32 top, bottom, border;
    } cases[] = {
        { true, false, false, true, 0xccd59d3e, 0x61d2962f, 0xbdd2962f },
        { true, true, true, true, 0xccd59d3e, 0x61d2962f, 0xbdd2962f }, // excluded before chained
        { true, false, false, false, 0x52d2962f, 0x2e9b6f22, 0x7ad2962f },
        { false, true, true, true, 0xd11b5a43, 0x94247355, 0xd13a8c6c },
        { false, true, true, false, 0x6b1b5a43, 0x38247355, 0x7a3a8c6c },
        { false, true, false, false, 0x521b5a43, 0x2e247355, 0x663a8c6c },
        { false, true, false, true, 0x521b5a43, 0x2e247355, 0x663a8c6c },
        { false, false, true, true, 0xd1685981, 0x668674a1, 0xc78674a1 },
        { false, false, true, false, 0x754f4263, 0x38685981, 0x758674a1 },
    };

    for (const auto& c : cases)
    {
        const auto colours = segmentCardColours (c.excluded, c.chained, c.inGroup, c.highlighted);
        // Labels a failure with the four flags in call order.
        const auto where = ::testing::Message() << c.excluded << c.chained << c.inGroup << c.highlighted;
        EXPECT_EQ (colours.top.getARGB(), c.top) << where;
        EXPECT_EQ (colours.bottom.getARGB(), c.bottom) << where;
        EXPECT_EQ (colours.border.getARGB(), c.border) << where;
    }
}

// The hue follows the card, warning for an excluded card and accent for a chained one, while
// highlighting raises the alpha from 0.58 to 0.92.
TEST (SegmentCardColours, StripeHueFollowsTheCardAndBrightensWhenHighlighted)
{
    EXPECT_EQ (segmentStripeColour (true, true, true).getARGB(), theme::warning.withAlpha (0.92f).getARGB());
    EXPECT_EQ (segmentStripeColour (false, true, false).getARGB(), theme::accent.withAlpha (0.58f).getARGB());
    EXPECT_EQ (segmentStripeColour (false, false, true).getARGB(), 0xeb8674a1u);
    EXPECT_EQ (segmentStripeColour (false, false, false).getARGB(), 0x948674a1u);
}

// At 248 px wide, the 16 px margins leave 216 px. The two totals take 102 px each around a 12 px
// gap (16 + 102 + 12 = 130), and each button pair takes 104 px each around an 8 px gap (16 + 104 +
// 8 = 128). Down the column, the caption follows the list at 512, the totals sit at 530 and the
// button rows at 566, 601 and 637, leaving 33 px below the drag button at 700.
TEST (SegmentListLayout, BottomBlockUnderTheCards)
{
    using R = juce::Rectangle<int>;

    // The column as the main window gives it at its default size.
    auto l = computeSegmentListLayout (248, 700);
    EXPECT_EQ (l.title, R (16, 18, 216, 18));
    EXPECT_EQ (l.list, R (16, 48, 216, 464));
    EXPECT_EQ (l.totalCaption, R (16, 512, 216, 18));
    EXPECT_EQ (l.totalTimecode, R (16, 530, 102, 28));
    EXPECT_EQ (l.totalSeconds, R (130, 530, 102, 28));
    EXPECT_EQ (l.addSegment, R (16, 566, 104, 28));
    EXPECT_EQ (l.removeSegment, R (128, 566, 104, 28));
    EXPECT_EQ (l.editCue, R (16, 601, 104, 28));
    EXPECT_EQ (l.sendToProject, R (128, 601, 104, 28));
    EXPECT_EQ (l.dragToDaw, R (16, 637, 216, 30));
    // The info mark sits inside the drag button, 2 px below its top and 4 px in from its right
    // edge (212 + 16 = 228 against 232).
    EXPECT_EQ (l.dragInfo, R (212, 639, 16, 16));

    // Short of room the list gives way first, then the block from the bottom.
    l = computeSegmentListLayout (248, 120);
    // At 120 px the list collapses to no height, and the caption moves up to where the list would
    // begin.
    EXPECT_EQ (l.list.getHeight(), 0);
    EXPECT_EQ (l.totalCaption, R (16, 48, 216, 18));
    EXPECT_EQ (l.editCue.getHeight(), 0);
    EXPECT_EQ (l.dragToDaw.getHeight(), 0);

    // Narrow: the totals keep 40 px each while there is room for them.
    l = computeSegmentListLayout (100, 400);
    // At 100 px only 68 px remain between the margins: the timecode keeps 40 px, the 12 px gap
    // puts the seconds at 68, and the seconds get the last 16 px.
    EXPECT_EQ (l.totalTimecode, R (16, l.totalTimecode.getY(), 40, 28));
    EXPECT_EQ (l.totalSeconds, R (68, l.totalSeconds.getY(), 16, 28));
    EXPECT_EQ (l.addSegment.getWidth() + 8 + l.removeSegment.getWidth(), 68);
}
} // namespace
} // namespace vellumar
