/*
 * Drives the drag-to-DAW button of a segment list with synthetic mouse events. Through the fake UI
 * services, it checks when a cue's tempo-map file is written, handed to an external file drag, and
 * kept or removed in the test's temporary folder. Every move is measured from the stored press
 * point, so press must come before moveBy and release. The midicsv tool reads back which event
 * kinds a written file holds.
 */
#include "support/ToolRun.h"
#include "ui/calculator/SegmentListFixture.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// Expected tooltip whenever the list cannot produce a drag file.
const char* const failureTooltip = "Could not create a MIDI tempo map for this cue.";

class SegmentListDragTest : public test::SegmentListFixture
{
protected:
    DragToDawButton& button() { return list->getDragToDawButton(); }

    // Every event is addressed to the button and carries the stored press point as its drag start.
    // It counts as dragged whenever it lies away from that point.
    juce::MouseEvent mouse (juce::Point<float> position, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &button(), &button(),
                                 now, pressedAt, now, 1, position != pressedAt);
    }

    void press (juce::Point<float> at)
    {
        pressedAt = at;
        button().mouseDown (mouse (at));
    }

    // Offsets are from the press point, not cumulative: moveBy (3.4, 0) then moveBy (3.5, 0) place
    // the mouse 3.4 px and then 3.5 px from the press.
    void moveBy (float dx, float dy) { button().mouseDrag (mouse (pressedAt + juce::Point<float> (dx, dy))); }
    // Released at the press point with no buttons held.
    void release() { button().mouseUp (mouse (pressedAt, {})); }

    // The kinds of events in the dragged file, as midicsv lists them.
    juce::String eventsOf (const juce::String& path)
    {
        const auto run = test::runTool ({ "midicsv", path });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        juce::StringArray kinds;
        // Kinds come out in the order of the CSV lines, one entry per matching line, so a tempo
        // line followed by a time signature line gives "Tempo Time_signature".
        for (const auto& line : juce::StringArray::fromLines (run.output))
            for (const auto* kind : { "Tempo", "Time_signature", "Marker_t" })
                if (line.contains (juce::String (", ") + kind + ","))
                    kinds.add (kind);
        return kinds.joinIntoString (" ");
    }

    juce::Point<float> pressedAt;
};

TEST_F (SegmentListDragTest, FourRoundedPixelsStartOneExportPerPress)
{
    pickPerfectFit();
    ASSERT_TRUE (button().isEnabled());

    press ({ 20.0f, 10.0f });
    moveBy (3.4f, 0.0f); // rounds to 3
    EXPECT_EQ (services.count (Kind::fileDrag), 0);
    EXPECT_TRUE (temporaryFiles().isEmpty());

    moveBy (3.5f, 0.0f); // rounds to 4
    // Further movement within the same press starts no second drag.
    moveBy (30.0f, 5.0f);
    release();

    ASSERT_EQ (services.count (Kind::fileDrag), 1);
    const auto file = temporary.getChildFile ("Vellumar_Cue_1700000000000.mid");
    EXPECT_EQ (services.last (Kind::fileDrag)->files, juce::StringArray (file.getFullPathName()));
    // The drag offers the file to copy, not to move.
    EXPECT_FALSE (services.last (Kind::fileDrag)->canMoveFiles);
    EXPECT_EQ (temporaryFiles(), juce::StringArray ("Vellumar_Cue_1700000000000.mid"));
    EXPECT_FALSE (button().isDragStarted());

    // The next press exports again; a started drag leaves its file for the DAW.
    services.currentTimeMillis += 1000;
    press ({ 20.0f, 10.0f });
    // A purely vertical 6 px move also crosses the threshold, and the first file stays in the
    // folder beside the second.
    moveBy (0.0f, 6.0f);
    release();
    EXPECT_EQ (services.count (Kind::fileDrag), 2);
    EXPECT_EQ (temporaryFiles().size(), 2);
}

TEST_F (SegmentListDragTest, TheFileHoldsTheTempoMapWithTheSettingsOfTheMoment)
{
    pickPerfectFit();

    const auto path = list->createCueDragFile();
    ASSERT_TRUE (juce::File (path).existsAsFile());
    EXPECT_EQ (eventsOf (path), "Tempo Time_signature"); // the defaults: no markers

    // The file written afterwards follows the preferences saved just before it, so each export
    // reads the preferences as they are at that moment.
    saveDragToDawPreferences ({ true, true, true });
    services.currentTimeMillis += 1;
    EXPECT_EQ (eventsOf (list->createCueDragFile()), "Tempo Time_signature Marker_t");
}

TEST_F (SegmentListDragTest, AGroupThatCannotBeWrittenSetsTheFailureTooltip)
{
    // Not ready: no pick (asked directly; the disabled button would not ask).
    EXPECT_FALSE (list->startCueDrag());
    EXPECT_EQ (button().getTooltip(), failureTooltip);

    // Ready, but the temporary folder cannot take the file.
    pickPerfectFit();
    EXPECT_EQ (button().getTooltip(), "Drag tempo map into your DAW.");
    const auto plainFile = folder.getChildFile ("plain.txt");
    ASSERT_TRUE (plainFile.replaceWithText ("x"));
    // A plain file where the folder should be means nothing can be created inside it.
    services.temporaryFolder = plainFile;

    press ({ 20.0f, 10.0f });
    moveBy (10.0f, 0.0f);
    EXPECT_EQ (button().getTooltip(), failureTooltip);
    EXPECT_FALSE (button().isDragStarted());
    release();

    EXPECT_EQ (services.count (Kind::fileDrag), 0);
    // The failure shows only in the tooltip; there is no drag and no message box.
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (SegmentListDragTest, ARefusedDragLeavesNoFile)
{
    pickPerfectFit();
    // Makes the fake report each external drag as not started.
    services.dragStarts = false;

    press ({ 20.0f, 10.0f });
    moveBy (10.0f, 0.0f);
    services.currentTimeMillis += 1;
    // A refused drag does not end the press: this movement tries once more, and neither attempt
    // leaves its file behind.
    moveBy (20.0f, 0.0f); // a later movement of the same press tries again
    release();

    EXPECT_EQ (services.count (Kind::fileDrag), 2);
    EXPECT_TRUE (temporaryFiles().isEmpty());
}
} // namespace
} // namespace vellumar
