/*
 * Checks the small helpers behind the schedule timeline: how a block's caption grows with its
 * width, how the eighth-note sign is painted in a glyph's slot, which colours a cue and its card
 * take, where a block may be placed or resized within the working calendar, and which blocks of
 * the same cue a dragged one collides with and how they merge. Most tests are tables of cases run
 * in a loop, with the case's inputs streamed after each expectation so a failure names its row.
 * The placement tests share one fixture project held in a model, while the conflict tests work on
 * plain assignment lists with no model at all.
 */
#include "project/ProjectModel.h"
#include "theme/EmbeddedFonts.h"
#include "theme/Palette.h"
#include "ui/calendar/BlockConflicts.h"
#include "ui/calendar/BlockPlacement.h"
#include "ui/calendar/BlockTitle.h"
#include "ui/calendar/EighthNoteSign.h"
#include "ui/calendar/TimelineColours.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
// Lets gtest print a CalendarDate in failure messages as its ISO text; it sits in the type's own
// namespace so argument-dependent lookup finds it.
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

namespace
{
// Every date in these tests falls in February 2025, so feb (7) is Friday 7 February, the fixture's
// day off.
CalendarDate feb (int day)
{
    return { 2025, 2, day };
}

// Builds an assignment of a cue to the inclusive days from startDate to endDate; nothing here
// orders the two, which lets the conflict test build a reversed entry.
ScheduleAssignment block (const char* cueId, int startDay, int endDay)
{
    return { CueId (cueId), feb (startDay), feb (endDay) };
}

// A cue on reel 1 with a padded number and a 95.5-second duration; with withStructure it also gets
// a structure holding one section, which is what lets the title carry the note.
Cue titledCue (bool withStructure)
{
    Cue cue;
    cue.id = CueId ("c");
    cue.reelNumber = 1;
    cue.cueNumber = " 101 ";
    // Stored as UTF-8 bytes, and compared below against the same bytes read back through
    // juce::String::fromUTF8.
    cue.cueName = "Th\xc3\xa8me";
    cue.durationSeconds = 95.5;
    if (withStructure)
        cue.musicalStructure = MusicalStructure { "00:00:00:00", "00:01:35:12", 95.5, { MusicalStructureSegment() } };
    return cue;
}

TEST (BlockTitle, GainsTheNoteFrom130AndTheDurationFrom150Pixels)
{
    // The note character as a one-character juce::String, joined into the expected titles.
    const auto note = juce::String::charToString ((juce::juce_wchar) 0x266a);
    const auto name = juce::String::fromUTF8 ("Th\xc3\xa8me");

    struct Case
    {
        bool withStructure;
        int width;
        juce::String title;
    };
    // Below 130 px the title is only reel, number and name; from 130 the note is added after the
    // reel and number, and from 150 the duration too. The padded number is trimmed to C101, and a
    // width as small as 20 still gives the base title rather than nothing.
    const Case cases[] = {
        { true, 129, "R1 C101  " + name },
        { true, 130, "R1 C101  " + note + "  " + name },
        { true, 149, "R1 C101  " + note + "  " + name },
        { true, 150, "R1 C101  " + note + "  " + name + "  95.5s" },
        { false, 150, "R1 C101  " + name + "  95.5s" }, // no structure, no note
        { true, 20, "R1 C101  " + name },
    };

    // Streaming the width names the failing row.
    for (const auto& c : cases)
        EXPECT_EQ (formatBlockTitle (titledCue (c.withStructure), c.width), c.title) << c.width;

    // A structure without a section is no structure; reel 0 reads as 1 and a
    // blank number as "-".
    auto bare = titledCue (true);
    // Clearing the segments leaves the optional engaged; at 200 px the duration still shows, so
    // only the note is withheld.
    bare.musicalStructure->segments.clear();
    bare.reelNumber = 0;
    bare.cueNumber = "  ";
    EXPECT_EQ (formatBlockTitle (bare, 200), "R1 C-  " + name + "  95.5s");
}

TEST (EighthNoteSign, DrawnAsAShapeInTheSlotOfAGlyph)
{
    // The embedded faces have no eighth note: the sign is drawn where a
    // stand-in glyph would go, and the text around it stays where it was.
    theme::EmbeddedFonts fonts;
    // The same font and area are used for both painting paths and for the comparison layout, so
    // glyph positions line up.
    const juce::Font font (11.5f, juce::Font::bold);
    const juce::Rectangle<int> area (4, 4, 200, 22);
    const auto note = juce::String::charToString ((juce::juce_wchar) 0x266a);

    // Paints text white onto a black 220 by 30 image, either through the note-aware drawer or
    // straight through Graphics::drawFittedText with one line, so the two paths can be compared
    // pixel by pixel.
    auto draw = [&] (const juce::String& text, bool withSigns) {
        juce::Image image (juce::Image::RGB, 220, 30, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        if (withSigns)
            drawFittedTextWithNoteSigns (g, text, font, area, juce::Justification::centredLeft);
        else
        {
            g.setFont (font);
            g.drawFittedText (text, area, juce::Justification::centredLeft, 1);
        }
        return image;
    };
    // Counts pixels over the full height in columns fromX up to but not including toX whose
    // brightness exceeds 0.3, that is, visible ink.
    auto ink = [] (const juce::Image& image, int fromX, int toX) {
        int n = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = fromX; x < toX; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.3f ? 1 : 0;
        return n;
    };

    // Lays out the text with a plain o where the note goes; glyph 7 is that o (R, 1, space, C, 1
    // and two spaces come first), and its edges rounded outward bound the slot the note must fill.
    juce::GlyphArrangement layout;
    layout.addFittedText (font, "R1 C1  o  Main", 4.0f, 4.0f, 200.0f, 22.0f, juce::Justification::centredLeft, 1);
    const auto slotLeft = (int) std::floor (layout.getGlyph (7).getLeft());
    const auto slotRight = (int) std::ceil (layout.getGlyph (7).getRight());

    const auto withSign = draw ("R1 C1  " + note + "  Main", true);
    const auto withStandIn = draw ("R1 C1  o  Main", false);

    // More than 10 bright pixels inside the slot show that a shape was drawn there.
    EXPECT_GT (ink (withSign, slotLeft, slotRight), 10);

    // Every differing pixel is tallied by whether it lies in the slot; none may differ outside it,
    // so the sign replaces the glyph without shifting the text on either side.
    int differing = 0, outside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 220; ++x)
        {
            const bool same = withSign.getPixelAt (x, y) == withStandIn.getPixelAt (x, y);
            (x >= slotLeft && x < slotRight ? differing : outside) += same ? 0 : 1;
        }
    EXPECT_GT (differing, 5) << "a note, not the stand-in";
    EXPECT_EQ (outside, 0);

    // Text without the sign is drawn as the framework draws it.
    const auto plain = draw ("R1 C1  Main", true);
    // With no note in the text the drawer must match the framework exactly: not one pixel may
    // differ.
    const auto framework = draw ("R1 C1  Main", false);
    int plainDiffers = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 220; ++x)
            plainDiffers += plain.getPixelAt (x, y) != framework.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (plainDiffers, 0);
}

TEST (TimelineColours, CompletedIsGreenWhateverTheDifficulty)
{
    struct Case
    {
        CueDifficulty difficulty;
        CueStatus status;
        juce::uint32 colour;
    };
    // Colours are whole ARGB values; while in progress each difficulty has its own colour, and
    // completed gives one colour for both difficulties tried.
    const Case cases[] = {
        { CueDifficulty::standard, CueStatus::inProgress, 0xffd8c047 },
        { CueDifficulty::difficult, CueStatus::inProgress, 0xffd78732 },
        { CueDifficulty::complex, CueStatus::inProgress, 0xffc5443f },
        { CueDifficulty::complex, CueStatus::completed, 0xff3f9b5f },
        { CueDifficulty::standard, CueStatus::completed, 0xff3f9b5f },
    };

    for (const auto& c : cases)
    {
        Cue cue;
        cue.difficulty = c.difficulty;
        cue.status = c.status;
        // The enums are cast to int so the failing case prints.
        EXPECT_EQ (cueStatusColour (cue), juce::Colour (c.colour)) << (int) c.difficulty << " " << (int) c.status;
    }
}

TEST (TimelineColours, CardColoursByOpacityAndSelection)
{
    struct Case
    {
        juce::uint32 cue;
        double opacity;
        bool selected;
        juce::uint32 top, bottom, border;
    };
    // Each row gives a cue colour, an opacity and a selection, and the exact top, bottom and
    // border colours of the card. Opacity scales each alpha: top 0xeb (235) times 0.58 is about
    // 136, 0x88. A selected card's border takes one colour whatever the cue, the same RGB in both
    // selected rows and only its alpha scaled.
    const Case cases[] = {
        { 0xff3f9b5f, 1.0, false, 0xeb4da26a, 0xe034814f, 0xbd6bb283 },
        { 0xffd78732, 1.0, false, 0xebd98f41, 0xe0b37029, 0xbde0a261 },
        { 0xffc5443f, 1.0, false, 0xebc9514d, 0xe0a43834, 0xbdd26f6b },
        { 0xffd8c047, 1.0, false, 0xebdac454, 0xe0b4a03b, 0xbde1ce71 },
        { 0xffd8c047, 1.0, true, 0xebdac454, 0xe0b4a03b, 0xf268b7f0 },
        { 0xffd8c047, 0.58, false, 0x88dac454, 0x82b4a03b, 0x6de1ce71 },
        { 0xffc5443f, 0.58, true, 0x88c9514d, 0x82a43834, 0x8d68b7f0 },
    };

    for (const auto& c : cases)
    {
        const auto colours = blockCardColours (juce::Colour (c.cue), c.opacity, c.selected);
        EXPECT_EQ (colours.top, juce::Colour (c.top)) << std::hex << c.cue << " " << c.opacity;
        EXPECT_EQ (colours.bottom, juce::Colour (c.bottom)) << std::hex << c.cue << " " << c.opacity;
        EXPECT_EQ (colours.border, juce::Colour (c.border)) << std::hex << c.cue << " " << c.opacity << " " << c.selected;
    }

    // Its integer argument gives full opacity at 0 and 0.58 for every other value tried.
    EXPECT_EQ (blockOpacity (0), 1.0);
    EXPECT_EQ (blockOpacity (1), 0.58);
    EXPECT_EQ (blockOpacity (5), 0.58);
}

// Monday 3 to Sunday 16 February 2025 (14 days), Friday 7 off, one cue.
class BlockPlacementTest : public ::testing::Test
{
protected:
    // A project running 3 to 16 February with the 7th as its only non-working day and one cue, a,
    // with no assignments added; resetToNewProject loads it into the model that every placement
    // check reads.
    void SetUp() override
    {
        ProjectData project;
        project.scheduleCalendar.setStartDate (feb (3));
        project.scheduleCalendar.setDeadline (feb (16));
        project.scheduleCalendar.setNonWorkingDays ({ feb (7) });
        Cue cue;
        cue.id = CueId ("a");
        cue.cueName = "A";
        project.cues.push_back (cue);
        model.resetToNewProject (project);
    }

    // gtest builds a new fixture per TEST_F, so each test starts from the same project.
    ProjectModel model;
};

TEST_F (BlockPlacementTest, NearestFittingPlaceLaterBeforeEarlier)
{
    struct Case
    {
        int target, length;
        int start; // 0 = nothing fits
    };
    // The target span is tried first, then one day later, one earlier, two later and so on; the
    // first span inside the calendar that misses the day off wins. Trace for 1 and 2: 1-2 and 2-3
    // start too early, 0-1 too, then 3-4 fits at two days later. A length of 0 finds nothing.
    const Case cases[] = {
        { 3, 2, 3 },   // fits where it is
        { 7, 1, 8 },   // the day off: +1 and -1 both fit, +1 first
        { 6, 2, 5 },   // 6-7 and then 7-8 cover the day off: one day earlier
        { 15, 3, 14 }, // past the deadline: back into the range
        { 1, 2, 3 },   // before the start
        { 8, 10, 0 },  // ten days clear of the day off do not exist
        { 3, 15, 0 },  // longer than the range
        { 3, 0, 0 },
    };

    for (const auto& c : cases)
    {
        const auto placed = findFreeBlockPlacement (model, CueId ("a"), feb (c.target), c.length, 14);
        // A start of 0 marks the rows where nothing fits; they skip the date checks.
        if (c.start == 0)
        {
            EXPECT_FALSE (placed.has_value()) << c.target << "+" << c.length;
            continue;
        }

        // ASSERT ends the test before an empty optional would be dereferenced.
        ASSERT_TRUE (placed.has_value()) << c.target << "+" << c.length;
        EXPECT_EQ (placed->startDate, feb (c.start)) << c.target << "+" << c.length;
        // The end is inclusive: length 3 from the 14th ends on the 16th.
        EXPECT_EQ (placed->endDate, feb (c.start + c.length - 1));
        EXPECT_EQ (placed->cueId, CueId ("a"));
    }

    // A cue the project does not have fits nowhere.
    EXPECT_FALSE (findFreeBlockPlacement (model, CueId ("z"), feb (3), 1, 14).has_value());
}

TEST_F (BlockPlacementTest, ResizeStopsAtOneDay)
{
    const auto original = block ("a", 10, 12);

    struct Case
    {
        BlockDragMode mode;
        int delta;
        int start, end;
    };
    // resizeStart moves only the start and resizeEnd only the end, each clamped so the block keeps
    // at least one day. Trace for resizeStart +9 on 10-12: the start would reach 19, past the end,
    // so it stops at 12. move leaves both dates as they were.
    const Case cases[] = {
        { BlockDragMode::resizeStart, -2, 8, 12 },
        { BlockDragMode::resizeStart, 2, 12, 12 },
        { BlockDragMode::resizeStart, 9, 12, 12 }, // a fast pointer past the other edge
        { BlockDragMode::resizeEnd, 3, 10, 15 },
        { BlockDragMode::resizeEnd, -2, 10, 10 },
        { BlockDragMode::resizeEnd, -9, 10, 10 },
        { BlockDragMode::move, 4, 10, 12 },
    };

    for (const auto& c : cases)
    {
        const auto resized = resizeBlock (original, c.mode, c.delta);
        EXPECT_EQ (resized.startDate, feb (c.start)) << (int) c.mode << " " << c.delta;
        EXPECT_EQ (resized.endDate, feb (c.end)) << (int) c.mode << " " << c.delta;
    }

    // A valid span lies wholly inside the calendar and holds no day off; 8-12 qualifies because it
    // begins just after the 7th.
    EXPECT_TRUE (isBlockPlacementValid (model, CueId ("a"), feb (8), feb (12)));
    EXPECT_FALSE (isBlockPlacementValid (model, CueId ("a"), feb (6), feb (8)));   // the day off
    EXPECT_FALSE (isBlockPlacementValid (model, CueId ("a"), feb (15), feb (17))); // past the deadline
}

TEST (BlockConflicts, MoveCollidesOnSharedDaysResizeAlsoOnTouching)
{
    // Index 1 is the dragged block.
    const std::vector<ScheduleAssignment> snapshot = {
        block ("a", 3, 4),
        block ("a", 6, 7),
        block ("b", 5, 9),   // another cue never collides
        block ("a", 10, 12),
        block ("a", 14, 13), // reversed dates are not a block
        block ("", 5, 9),
    };

    struct Case
    {
        ScheduleAssignment candidate;
        bool resizing;
        std::vector<int> conflicts;
    };
    // The candidate is checked against every entry except the skipped index, and only entries of
    // its own cue whose start is not after their end count. Moving collides on a shared day;
    // resizing also when one ends the day before the other starts. Trace for 5-9 resizing: 3-4
    // ends on the 4th and 10-12 starts on the 10th, so 0 and 3. A candidate with an empty cue id
    // collides with nothing, not even the empty-id entry.
    const Case cases[] = {
        { block ("a", 4, 6), false, { 0 } },
        { block ("a", 5, 9), false, {} },     // touches 3-4 and 10-12 only
        { block ("a", 5, 9), true, { 0, 3 } }, // a resize merges what it touches
        { block ("a", 8, 9), true, { 3 } },
        { block ("a", 2, 13), false, { 0, 3 } },
        { block ("a", 13, 14), true, { 3 } },
        { block ("", 5, 9), false, {} },
    };

    // Results are indexes in snapshot order.
    for (const auto& c : cases)
        EXPECT_EQ (findBlockConflicts (snapshot, c.candidate, 1, c.resizing), c.conflicts)
            << formatIsoDate (c.candidate.startDate) << (c.resizing ? " resizing" : " moving");

    // Without a skipped index the block's own entry collides with it.
    EXPECT_EQ (findBlockConflicts (snapshot, block ("a", 6, 7), -1, false), (std::vector<int> { 1 }));
}

TEST (BlockConflicts, MergedSpanAndTheSchedulesThatReplaceOrMerge)
{
    // Index 2, a 6-7 block of cue a, is the dragged block in the replace and merge calls.
    const std::vector<ScheduleAssignment> list = { block ("a", 3, 4), block ("b", 5, 9), block ("a", 6, 7),
                                                   block ("a", 10, 12), block ("a", 20, 21) };

    // The span widens to the earliest start and latest end of the candidate and the listed blocks:
    // 5-8 with 3-4 and 10-12 gives 3-12, with 10-12 alone 5-12, with none it stays 5-8.
    EXPECT_EQ (mergedBlockSpan (block ("a", 5, 8), list, { 0, 3 }), block ("a", 3, 12));
    EXPECT_EQ (mergedBlockSpan (block ("a", 5, 8), list, { 3 }), block ("a", 5, 12));
    EXPECT_EQ (mergedBlockSpan (block ("a", 5, 8), list, { 0, 9, -1 }), block ("a", 3, 8)); // stale indexes ignored
    EXPECT_EQ (mergedBlockSpan (block ("a", 5, 8), list, {}), block ("a", 5, 8));

    // Replace: the moved block stays in its place, the overlapped ones go.
    EXPECT_EQ (replaceOverlappedBlocks (list, 2, block ("a", 9, 11), { 3 }),
               (std::vector { block ("a", 3, 4), block ("b", 5, 9), block ("a", 9, 11), block ("a", 20, 21) }));

    // Merge: only the cue's own blocks, in list order.
    EXPECT_EQ (mergedCueBlocks (list, 2, block ("a", 3, 12), { 0, 3 }),
               (std::vector { block ("a", 3, 12), block ("a", 20, 21) }));
}
} // namespace
} // namespace vellumar
