/*
 * Drives the project screen's drag-to-DAW button through fake services, checking when the button
 * is enabled, when a press and move becomes one file drag, and which MIDI events the dragged file
 * holds. SetUp builds three cues of known shape and a screen over them. The helpers then send
 * mouse events straight to the button, so no real pointer is involved. The services' clock names
 * each temporary file, so tests advance it between drags, and the services record every file drag
 * and message box for the tests to count.
 */
#include "ui/project/ProjectModeComponent.h"

#include "app/Settings.h"
#include "export/ExportTestSupport.h"
#include "support/FakeUiServices.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// Builds a cue whose name repeats its number. Given a tempo, the cue also gets one section of
// eight beats and four seconds, so cues made with different tempos differ only in the section's
// bpm.
Cue makeCue (const char* id, const char* number, std::optional<double> bpm)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = number;

    if (bpm.has_value())
    {
        MusicalStructureSegment section;
        section.segmentName = "Opening";
        section.bpm = *bpm;
        section.totalBeats = 8.0;
        section.durationSeconds = 4.0;
        cue.musicalStructure = MusicalStructure { "00:00:00:00", "00:00:04:00", 4.0, { section } };
    }

    return cue;
}

// These are the three tooltips the button can show: no usable cue selected, ready to drag, and a
// structure that could not be written.
const char* const noCueTooltip = "Select a solved cue with musical structure before dragging to DAW.";
const char* const readyTooltip = "Drag tempo map into your DAW.";
const char* const failureTooltip = "Could not create a MIDI tempo map for this cue.";

class ProjectDragToDawTest : public test::ExportFolderTest
{
protected:
    // The temporary folder is created and handed to the services before the screen is built. The
    // model gets its three cues first, so the screen's list shows all three rows.
    void SetUp() override
    {
        ExportFolderTest::SetUp();
        settings.emplace (folder.getChildFile ("settings.xml"));
        temporary = folder.getChildFile ("tmp");
        ASSERT_TRUE (temporary.createDirectory());
        services.temporaryFolder = temporary;

        // Rows: 0 ready (120 BPM), 1 without a structure, 2 with a tempo of 0.
        ProjectData project;
        project.cues = { makeCue ("ready", "1M1", 120.0), makeCue ("plain", "1M2", std::nullopt),
                         makeCue ("zero", "1M3", 0.0) };
        model.resetToNewProject (project);
        screen.emplace (model, services);
        screen->setBounds (0, 0, 1240, 800);
    }

    // The screen is destroyed first, the reverse of SetUp, before the settings file and the folder
    // go.
    void TearDown() override
    {
        screen.reset();
        settings.reset();
        ExportFolderTest::TearDown();
    }

    // Returns the first list box among the screen's direct children; a screen without one throws
    // instead of returning a reference.
    juce::ListBox& cueList()
    {
        for (auto* child : screen->getChildren())
            if (auto* list = dynamic_cast<juce::ListBox*> (child))
                return *list;

        throw std::runtime_error ("no cue list");
    }

    // A negative row clears the selection, which is how the cases below put the button back into
    // its idle state.
    void select (int row)
    {
        if (row < 0)
            cueList().deselectAllRows();
        else
            cueList().selectRow (row);
    }

    ProjectDragToDawButton& button() { return screen->getDragToDawButton(); }

    // Aims the event at the button and uses the last press position as its mouse-down point; the
    // event counts as dragged whenever it is away from that point.
    juce::MouseEvent mouse (juce::Point<float> position, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods,
                                 juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &button(), &button(), now,
                                 pressedAt, now, 1, position != pressedAt);
    }

    // Remembers the press point so that later moves and the release are measured from it.
    void press (juce::Point<float> at)
    {
        pressedAt = at;
        button().mouseDown (mouse (at));
    }

    void moveTo (juce::Point<float> at) { button().mouseDrag (mouse (at)); }
    // The release happens at the press point with no buttons held, so it never counts as a drag of
    // its own.
    void release() { button().mouseUp (mouse (pressedAt, {})); }

    juce::StringArray temporaryFiles() const { return test::listFolder (temporary); }

    std::optional<ScopedSettingsFile> settings;
    juce::File temporary;
    ProjectModel model;
    test::FakeUiServices services;
    std::optional<ProjectModeComponent> screen;
    juce::Point<float> pressedAt;
};

TEST_F (ProjectDragToDawTest, TheButtonIsReadyForACueWithAStructure)
{
    // Each case selects a row and checks the button. The last case, -1, checks that clearing the
    // selection after a ready row disables the button again.
    const struct
    {
        int row;
        bool enabled;
        float alpha;
        const char* tooltip;
    } cases[] = {
        { -1, false, 0.44f, noCueTooltip },
        { 0, true, 1.0f, readyTooltip },
        { 1, false, 0.44f, noCueTooltip },
        { 2, true, 1.0f, readyTooltip }, // the tempo of 0 is only found at the drag
        { -1, false, 0.44f, noCueTooltip },
    };

    for (const auto& c : cases)
    {
        select (c.row);
        EXPECT_EQ (button().isEnabled(), c.enabled) << c.row;
        EXPECT_NEAR (button().getAlpha(), c.alpha, 1.0f / 255.0f) << c.row; // kept as a byte
        EXPECT_EQ (button().getTooltip(), c.tooltip) << c.row;
    }

    // The info badge's text is fixed, including the symbol that marks cues ready for dragging.
    EXPECT_EQ (screen->getInfoBadge().getTooltip(),
               juce::String::fromUTF8 ("Drag to DAW exports the selected musical cue directly to your DAW or desktop as a "
                                       "Standard MIDI File.\n\nExport options (Tempo Map, Meter Map and Markers) are "
                                       "configured in Settings.\n\nOnly cues displaying the \xe2\x99\xaa symbol are ready "
                                       "for Drag to DAW export.\n\nIf the \xe2\x99\xaa symbol is not visible, open the cue "
                                       "in Calculator and select an export-ready solution using Perfect Fit or Cue "
                                       "Optimiser."));
}

TEST_F (ProjectDragToDawTest, FourRoundedPixelsStartOneDragPerPress)
{
    // Worked distances from the press at (10, 10): 3 px and then 3.39 px both round to 3 and start
    // nothing, while 3.54 px rounds to 4 and starts the drag. The later move and the release add
    // no second drag.
    select (0);
    press ({ 10.0f, 10.0f });
    moveTo ({ 13.0f, 10.0f });   // 3 px
    moveTo ({ 12.4f, 12.4f });   // 3.39 px
    EXPECT_EQ (services.count (Kind::fileDrag), 0);
    EXPECT_TRUE (temporaryFiles().isEmpty());

    moveTo ({ 12.5f, 12.5f });   // 3.54 px, rounded to 4
    moveTo ({ 40.0f, 10.0f });
    release();

    ASSERT_EQ (services.count (Kind::fileDrag), 1);
    const auto* drag = services.last (Kind::fileDrag);
    // The file name ends in the services' clock in milliseconds, so the tests tell drags apart by
    // advancing that clock.
    const auto first = temporary.getChildFile ("Vellumar_ProjectCue_1700000000000.mid");
    EXPECT_EQ (drag->files, juce::StringArray (first.getFullPathName()));
    // The file is offered for copying only, and once released the button no longer reports a
    // started drag.
    EXPECT_FALSE (drag->canMoveFiles);
    EXPECT_TRUE (first.existsAsFile());
    EXPECT_FALSE (button().isDragStarted());

    // The next press, a second later, drags a second file; the first stays.
    services.currentTimeMillis += 1000;
    press ({ 10.0f, 10.0f });
    // A move of exactly 4 px straight down is already enough to start the drag.
    moveTo ({ 10.0f, 14.0f });
    EXPECT_EQ (services.count (Kind::fileDrag), 2);
    EXPECT_EQ (temporaryFiles(), juce::StringArray ({ "Vellumar_ProjectCue_1700000000000.mid",
                                                      "Vellumar_ProjectCue_1700000001000.mid" }));
    release();

    // A drag the system did not start is tried again by the next movement,
    // and each refused try takes its file away again.
    services.dragStarts = false;
    services.currentTimeMillis += 1000;
    press ({ 10.0f, 10.0f });
    moveTo ({ 20.0f, 10.0f });
    // The clock moves by one between the two tries, so each refused try writes under its own name.
    // The count rises by two, from 2 to 4, and no new file remains afterwards.
    services.currentTimeMillis += 1;
    moveTo ({ 30.0f, 10.0f });
    release();
    EXPECT_EQ (services.count (Kind::fileDrag), 4);
    EXPECT_EQ (temporaryFiles(), juce::StringArray ({ "Vellumar_ProjectCue_1700000000000.mid",
                                                      "Vellumar_ProjectCue_1700000001000.mid" }));

    // A disabled button starts nothing.
    select (1);
    press ({ 10.0f, 10.0f });
    moveTo ({ 30.0f, 10.0f });
    release();
    EXPECT_EQ (services.count (Kind::fileDrag), 4);
    // Pressing a disabled button raises no message box either.
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (ProjectDragToDawTest, AStructureThatCannotBeWrittenSetsTheFailureTooltip)
{
    // Row 2's tempo of 0 passes the enable check, but it fails when the 6 px move asks for the
    // file.
    select (2);
    press ({ 10.0f, 10.0f });
    moveTo ({ 16.0f, 10.0f });

    EXPECT_EQ (services.count (Kind::fileDrag), 0);
    EXPECT_TRUE (temporaryFiles().isEmpty());
    EXPECT_EQ (button().getTooltip(), failureTooltip);
    EXPECT_FALSE (button().isDragStarted());
    EXPECT_EQ (services.count (Kind::messageBox), 0);
    release();

    // It stays until the button is next set from the selection.
    select (0);
    select (2);
    EXPECT_EQ (button().getTooltip(), readyTooltip);

    // A temporary folder that cannot take the file fails the same way.
    const auto plainFile = folder.getChildFile ("plain.txt");
    ASSERT_TRUE (plainFile.replaceWithText ("x"));
    // The temporary "folder" is now a plain file, so no drag file can be created inside it.
    services.temporaryFolder = plainFile;
    select (0);
    // Called directly, the file maker returns an empty path and starting the drag returns false;
    // both set the same failure tooltip.
    EXPECT_EQ (screen->createProjectCueDragFile(), "");
    EXPECT_FALSE (screen->startCueDrag());
    EXPECT_EQ (button().getTooltip(), failureTooltip);
}

TEST_F (ProjectDragToDawTest, TheDraggedFileFollowsTheSettingsOfTheMoment)
{
    // Writes a drag file with the current preferences and advances the clock so the next call gets
    // a fresh name. It then dumps the file with midicsv and returns the event kinds found, in file
    // order, matched only as whole CSV fields.
    auto eventsOf = [this] {
        const auto path = screen->createProjectCueDragFile();
        services.currentTimeMillis += 1;
        const auto run = test::runTool ({ "midicsv", path });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        juce::StringArray kinds;
        for (const auto& line : juce::StringArray::fromLines (run.output))
            for (const auto* kind : { "Tempo", "Time_signature", "Marker_t" })
                if (line.contains (juce::String (", ") + kind + ","))
                    kinds.add (kind);
        return kinds.joinIntoString (" ");
    };

    select (0);
    EXPECT_EQ (eventsOf(), "Tempo Time_signature"); // the defaults: no markers

    // The three flags are tempo, meter and markers, in that order, as the two results below show.
    saveDragToDawPreferences ({ true, false, true });
    EXPECT_EQ (eventsOf(), "Tempo Marker_t");

    saveDragToDawPreferences ({ false, true, false });
    EXPECT_EQ (eventsOf(), "Time_signature");
}
} // namespace
} // namespace vellumar
