/*
 * Tests the cue context menu of the schedule calendar against a small project, using
 * FakeUiServices to record each popup menu, message box, form and file chooser the component
 * requests. A test first right-clicks a row label or a block, which makes the component request a
 * menu. The test then answers the menu by item id and checks the model's data, its undo steps and
 * the component's selection, schedule-change and open-in-calculator callbacks. Forms and file
 * choosers are answered the same way, and exports are read back from the test folder.
 */
#include "ui/calendar/CalendarScheduleComponent.h"

#include "app/Settings.h"
#include "export/ExportTestSupport.h"
#include "support/FakeUiServices.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

CalendarDate feb (int day)
{
    return { 2025, 2, day };
}

// Both ends of a block are days in the same month as feb, and they are inclusive.
ScheduleAssignment block (const char* cueId, int startDay, int endDay)
{
    return { CueId (cueId), feb (startDay), feb (endDay) };
}

MusicalStructureSegment section (const char* name, double bpm, int numerator, double totalBeats)
{
    MusicalStructureSegment s;
    s.segmentName = name;
    s.bpm = bpm;
    s.meterNumerator = numerator;
    s.meterDenominator = 4;
    s.totalBeats = totalBeats;
    // The section's length follows from its beats. 16 beats at 120 BPM make 8 s, and 12 beats at
    // 90 BPM also make 8 s. Together these match the cue's 16 s structure.
    s.durationSeconds = totalBeats * 60.0 / bpm;
    return s;
}

Cue makeCue (const char* id, const char* number, const char* name)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = number;
    cue.cueName = name;
    return cue;
}

// Four weeks from Monday 3 February 2025 (day 0), Friday 14 off. Rows:
// Alpha (a structure of two sections; blocks 3-7 and 10-11 February), Bravo
// (no structure; block 5-6), and an unnamed cue whose structure has no sections.
ProjectData makeProject()
{
    ProjectData project;
    // Day 0 of the drawn timeline is the start date. feb(14) is the one day off, which the
    // add-block refusal and the hidden-block test depend on.
    project.scheduleCalendar.setStartDate (feb (3));
    project.scheduleCalendar.setDeadline ({ 2025, 3, 2 });
    project.scheduleCalendar.setNonWorkingDays ({ feb (14) });

    auto alpha = makeCue ("a", "1M1", "Alpha");
    alpha.timecodeIn = "00:00:10:00";
    alpha.timecodeOut = "00:00:26:00";
    alpha.durationSeconds = 16.0;
    // Two sections, one in 4/4 and one in 3/4, with different tempos. The tempo map export writes
    // both tempo and meter changes from these.
    alpha.musicalStructure = MusicalStructure { "00:00:10:00", "00:00:26:00", 16.0,
                                                { section ("Segment 1", 120.0, 4, 16.0), section ("Segment 2", 90.0, 3, 12.0) } };

    auto unnamed = makeCue ("c", "1M3", "");
    // The structure is present but has no sections, which the menu must treat like no structure at
    // all.
    unnamed.musicalStructure = MusicalStructure {};

    project.cues = { alpha, makeCue ("b", "1M2", "Bravo"), unnamed };
    // Alpha's blocks are stored with Bravo's between them. The component's block indexes count
    // only Alpha's blocks, so index 1 is the later pair of days.
    project.scheduleAssignments = { block ("a", 3, 7), block ("b", 5, 6), block ("a", 10, 11) };
    return project;
}

// At 48 px a day, day d spans x = 48 d to 48 d + 48; row r's blocks lie
// around y = 42 + 38 r + 15.
constexpr int rowY (int row)
{
    // A 42 px header, then 38 px per row, with the click 15 px into the row.
    return 42 + 38 * row + 15;
}

constexpr int dayX (int day)
{
    // The middle of day column d, so a click never falls on a day boundary.
    return 48 * day + 24;
}

const juce::ModifierKeys rightButton (juce::ModifierKeys::rightButtonModifier);

juce::MouseEvent rightClickAt (juce::Component& target, juce::Point<int> position)
{
    const auto pos = position.toFloat();
    const auto now = juce::Time::getCurrentTime();
    // The event's component and origin are both the canvas clicked, with a click count of 1 and
    // only the right-button modifier set.
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), pos, rightButton,
                             juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now,
                             pos, now, 1, false);
}

// The menu as "id text", "-" for a separator, greyed items marked.
std::vector<std::string> describeMenu (const juce::PopupMenu& menu)
{
    std::vector<std::string> items;
    // Only the menu's own level is walked, which is enough for the flat menus checked here.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        items.push_back (item.isSeparator ? std::string ("-")
                                          : std::to_string (item.itemID) + " " + item.text.toStdString()
                                                + (item.isEnabled ? "" : " (greyed)"));
    }
    return items;
}

class CalendarCueMenuTest : public test::ExportFolderTest
{
protected:
    void SetUp() override
    {
        ExportFolderTest::SetUp();
        // The model is reset before the component is built, so the component's first layout
        // already holds the three rows.
        model.resetToNewProject (makeProject());
        // The export chooser proposes its initial file inside this folder.
        services.documentsFolder = folder.getChildFile ("Documents");
        calendar.emplace (model, services);
        calendar->setSize (1700, 400);
        // The callbacks only record what the component reports, for later checks on the selection,
        // schedule changes and opened cues.
        calendar->onSelectionChanged = [this] (const CueId& id, int index) { selections.push_back ({ id.text(), index }); };
        calendar->onScheduleChanged = [this] { ++scheduleChanges; };
        calendar->onOpenInCalculator = [this] (const CueId& id) { opened.push_back (id.text()); };
    }

    void TearDown() override
    {
        calendar.reset();
        ExportFolderTest::TearDown();
    }

    // Right-clicks and returns where the menu was asked to open.
    juce::Point<int> rightClickLabel (int row)
    {
        auto& labels = calendar->getLabelCanvas();
        // mouseDown is delivered straight to the canvas, skipping any hit test. The returned
        // global point is where the menu's target area is expected.
        labels.mouseDown (rightClickAt (labels, { 40, rowY (row) }));
        return labels.localPointToGlobal (juce::Point<int> (40, rowY (row)));
    }

    juce::Point<int> rightClickBlock (int day, int row)
    {
        auto& canvas = calendar->getTimelineCanvas();
        canvas.mouseDown (rightClickAt (canvas, { dayX (day), rowY (row) }));
        return canvas.localPointToGlobal (juce::Point<int> (dayX (day), rowY (row)));
    }

    std::vector<ScheduleAssignment> blocksOf (const char* cueId) const { return model.getCueBlocks (CueId (cueId)); }
    juce::StringArray undoSteps() const { return model.undoManager.getUndoDescriptions(); }

    // The latest box, as "title: text", and whether it is a warning.
    std::string lastBox() const
    {
        const auto* box = services.last (Kind::messageBox);
        if (box == nullptr)
            return "(none)";
        // A box that is not a warning gets a visible prefix, so an expected string fails whenever
        // the icon is wrong.
        return (box->icon == juce::MessageBoxIconType::WarningIcon ? "" : "(not a warning) ")
             + (box->title + ": " + box->text).toStdString();
    }

    ProjectModel model;
    test::FakeUiServices services;
    // Held in an optional so that SetUp can build it after the model is loaded and TearDown can
    // destroy it before the base tear-down.
    std::optional<CalendarScheduleComponent> calendar;
    std::vector<std::pair<std::string, int>> selections;
    std::vector<std::string> opened;
    int scheduleChanges = 0;
};

TEST_F (CalendarCueMenuTest, LabelsAndBlocksOpenTheMenuAtTheClick)
{
    const std::vector<std::string> labelMenu { "1 Open in Calculator", "-", "2 Copy Timecodes", "-",
                                               "3 Copy Musical Structure", "4 Export MIDI Tempo Map...", "-",
                                               "5 Duplicate Cue", "6 Delete Cue" };
    auto greyedExport = labelMenu;
    // Index 5 is the tempo map export, which is greyed for cues without sections.
    greyedExport[5] += " (greyed)";
    auto blockMenu = labelMenu;
    // Inserting at index 4 places the block items before the musical-structure copy. The item ids
    // stay the same even though the order differs.
    blockMenu.insert (blockMenu.begin() + 4, { "7 Add Schedule Block...", "8 Delete Block", "-" });

    const struct
    {
        bool onBlock;
        int day, row;
        std::vector<std::string> items;
    } cases[] = {
        { false, 0, 0, labelMenu },    // Alpha, with a structure
        { true, 8, 0, blockMenu },     // Alpha's second block
        { false, 0, 1, greyedExport }, // Bravo, without a structure
        { false, 0, 2, greyedExport }, // a structure without sections
    };

    for (const auto& c : cases)
    {
        const auto at = c.onBlock ? rightClickBlock (c.day, c.row) : rightClickLabel (c.row);
        const auto* menu = services.last (Kind::popupMenu);
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (describeMenu (menu->menu), c.items) << "row " << c.row;
        // The menu is anchored to a 1 x 1 rectangle at the click's global position, with no owner
        // component.
        EXPECT_EQ (menu->menuTargetArea, juce::Rectangle<int> (at.x, at.y, 1, 1));
        EXPECT_EQ (menu->owner, nullptr);
        // Id 0 dismisses the menu without choosing anything.
        services.answerMenu (0);
    }

    // Dismissing did nothing, and no other request was made.
    EXPECT_EQ (services.calls.size(), 4u);
    EXPECT_EQ (scheduleChanges, 0);
    EXPECT_TRUE (opened.empty());
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_FALSE (model.isModified());
}

TEST_F (CalendarCueMenuTest, OpenInCalculatorAndTheCopies)
{
    rightClickLabel (0);
    services.answerMenu (2);
    EXPECT_EQ (services.clipboardText, "Timecode In: 00:00:10:00\nTimecode Out: 00:00:26:00\nDuration: 16.000 s");

    rightClickBlock (2, 0);
    // Right-clicking a block shows the same copy items as the label, so item 3 copies Alpha's
    // musical structure here too.
    services.answerMenu (3);
    EXPECT_TRUE (services.clipboardText.startsWith ("Cue: R1 C1M1 - Alpha\nTimecode In: 00:00:10:00\n"))
        << services.clipboardText;
    EXPECT_TRUE (services.clipboardText.contains ("\n--- Segment 2 ---\n\n")) << services.clipboardText;
    EXPECT_TRUE (services.clipboardText.endsWith ("Total Quarter Notes: 12.00\n")) << services.clipboardText;

    // A cue that goes while its menu is open: nothing is copied, but Open
    // in Calculator still reports its id.
    const auto copies = services.count (Kind::clipboard);
    for (const auto item : { 2, 3, 1 })
    {
        // The menu is open on Bravo's row, then Bravo is deleted before the answer. Undo and
        // refresh bring the row back for the next item.
        rightClickLabel (1);
        ASSERT_TRUE (model.deleteCue (CueId ("b")).isOk());
        services.answerMenu (item);
        ASSERT_TRUE (model.undo());
        calendar->refreshCalendar();
    }
    EXPECT_EQ (services.count (Kind::clipboard), copies);
    // Of items 2, 3 and 1, only item 1 (Open in Calculator) gives any result, and it reports the
    // id even though the cue was missing at that moment.
    EXPECT_EQ (opened, std::vector<std::string> { "b" });
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

// A cue whose session text is crafted (it once crashed the program wherever
// the session was read): the copies and the tempo map come out as for a cue
// without a session, and Open in Calculator still reports the cue.
TEST_F (CalendarCueMenuTest, ACraftedSessionLeavesTheCopiesAndTheExportAsWithout)
{
    const auto copyBoth = [this] {
        juce::StringArray copies;
        for (const auto item : { 2, 3 })
        {
            rightClickLabel (0);
            services.answerMenu (item);
            copies.add (services.clipboardText);
        }
        return copies;
    };
    const auto exportMap = [this] (const char* name) {
        const auto target = folder.getChildFile (name);
        // The export opens a chooser, and chooseFile answers it. Only after that is the file
        // written and read back as bytes.
        calendar->exportCueTempoMap (CueId ("a"));
        services.chooseFile (target);
        return test::readBytes (target);
    };

    const auto copiesWithout = copyBoth();
    const auto mapWithout = exportMap ("without.mid");

    auto project = makeProject();
    // A large session string that stands in place of a real session. Copies and export must ignore
    // it entirely.
    project.cues[0].calculatorSession = juce::String::repeatedString ("[-],", 100000).toStdString();
    model.resetToNewProject (project);
    calendar->refreshCalendar();

    EXPECT_EQ (copyBoth(), copiesWithout);
    EXPECT_EQ (exportMap ("crafted.mid"), mapWithout);
    rightClickLabel (0);
    services.answerMenu (1);
    EXPECT_EQ (opened, std::vector<std::string> { "a" });
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (CalendarCueMenuTest, DuplicateAddsACopyWithoutBlocksInOneUndoStep)
{
    rightClickBlock (2, 0);
    services.answerMenu (5);

    ASSERT_EQ (model.data.cues.size(), 4u);
    const auto& copy = model.data.cues.back();
    const auto& alpha = model.data.cues.front();
    // A new id is made for the copy: "cue-" followed by 32 lowercase hex digits.
    EXPECT_TRUE (std::regex_match (copy.id.text(), std::regex ("cue-[0-9a-f]{32}"))) << copy.id.text();
    EXPECT_EQ (copy.cueName, "Alpha Copy");
    EXPECT_EQ (copy.cueNumber, "1M1");
    EXPECT_EQ (copy.timecodeOut, alpha.timecodeOut);
    EXPECT_EQ (copy.musicalStructure, alpha.musicalStructure);
    // The copy gets no schedule blocks, and Alpha keeps both of its own.
    EXPECT_TRUE (blocksOf (copy.id.text().c_str()).empty());
    EXPECT_EQ (blocksOf ("a").size(), 2u);
    EXPECT_EQ (calendar->getRows().size(), 4u); // the calendar has refreshed
    EXPECT_EQ (scheduleChanges, 1);
    // Duplicating leaves the selection on the cue that was clicked.
    EXPECT_EQ (calendar->getSelectedCueId(), "a");
    EXPECT_EQ (undoSteps().size(), 1);

    // Duplicating made one undo step, so a single undo removes the copy.
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (model.data.cues.size(), 3u);
    calendar->refreshCalendar();

    // An unnamed cue's copy is called "Copy".
    rightClickLabel (2);
    services.answerMenu (5);
    EXPECT_EQ (model.data.cues.back().cueName, "Copy");
}

TEST_F (CalendarCueMenuTest, DeleteCueTakesItsBlocksAndTheSelectionInOneUndoStep)
{
    const auto before = model.data;
    // Right-clicking a block also selects its cue, so the delete must clear that selection.
    rightClickBlock (8, 0);
    ASSERT_EQ (calendar->getSelectedCueId(), "a");
    services.answerMenu (6);

    EXPECT_EQ (model.data.cues.size(), 2u);
    EXPECT_TRUE (blocksOf ("a").empty());
    // Alpha's two blocks go with the cue, which leaves only Bravo's block.
    EXPECT_EQ (model.data.scheduleAssignments.size(), 1u);
    EXPECT_EQ (calendar->getSelectedCueId(), "");
    EXPECT_EQ (selections.back(), std::make_pair (std::string(), 0));
    EXPECT_EQ (calendar->getRows().size(), 2u);
    EXPECT_EQ (scheduleChanges, 1);
    EXPECT_EQ (services.count (Kind::question), 0); // no confirmation
    EXPECT_EQ (undoSteps().size(), 1);

    ASSERT_TRUE (model.undo());
    EXPECT_EQ (model.data.cues, before.cues);
    EXPECT_EQ (blocksOf ("a").size(), 2u);

    // A cue that has gone meanwhile: the model's refusal is shown.
    calendar->deleteCue (CueId ("zzz"));
    EXPECT_EQ (lastBox(), "Delete Cue: Cue could not be removed because the cue ID was not found.");
}

TEST_F (CalendarCueMenuTest, AddScheduleBlockFormIsFilledFromTheClickedBlock)
{
    rightClickBlock (2, 0); // 3-7 February
    services.answerMenu (7);

    const auto* form = services.last (Kind::form);
    ASSERT_NE (form, nullptr);
    EXPECT_EQ (form->title, "Add Schedule Block");
    EXPECT_EQ (form->text, "");
    EXPECT_EQ (form->icon, juce::MessageBoxIconType::NoIcon);
    ASSERT_EQ (form->fields.size(), 2u);
    // The form's dates are day-month-year with two-digit day and month, taken from the clicked
    // block's first and last days.
    EXPECT_EQ (form->fields[0].name + "|" + form->fields[0].label + "|" + form->fields[0].text, "start|New Schedule Start|03-02-2025");
    EXPECT_EQ (form->fields[1].name + "|" + form->fields[1].label + "|" + form->fields[1].text, "end|New Schedule End|07-02-2025");
    ASSERT_EQ (form->buttons.size(), 2u);
    EXPECT_EQ (form->buttons[0].text, "Add Block");
    EXPECT_EQ (form->buttons[0].result, 1);
    EXPECT_EQ (form->buttons[0].shortcut, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (form->buttons[1].text, "Cancel");
    EXPECT_EQ (form->buttons[1].result, 0);
    EXPECT_EQ (form->buttons[1].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));

    // Unchanged dates overlap the block they came from.
    services.answerForm (1);
    EXPECT_EQ (lastBox(), "Add Schedule Block: Schedule blocks for the same cue cannot overlap.");

    // The second block, and an index past the end, fill from that block.
    for (const auto index : { 1, 9 })
    {
        // Index 1 is Alpha's second block. Index 9 lies past the end and falls back to the last
        // drawn block.
        calendar->showAddBlockDialog (CueId ("a"), index);
        EXPECT_EQ (services.last (Kind::form)->fields[0].text, "10-02-2025");
        services.answerForm (0);
    }

    // A cue without drawn blocks starts empty.
    calendar->showAddBlockDialog (CueId ("c"), 0);
    EXPECT_EQ (services.last (Kind::form)->fields[0].text + services.last (Kind::form)->fields[1].text, "");
    services.answerForm (0);

    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_EQ (scheduleChanges, 0);
}

TEST_F (CalendarCueMenuTest, AddScheduleBlockChecksTheDatesThenAddsOneUndoStep)
{
    const struct
    {
        const char* start;
        const char* end;
        const char* refusal; // null: added
    } cases[] = {
        { "13-02-2025", "14-02-2025", "Schedule assignment includes non-working day 2025-02-14." },
        { "2025-02-17", "2025-02-18", "Schedule assignment must have a valid start and end date." },
        { "18-02-2025", "17-02-2025", "Schedule assignment must have a valid start and end date." },
        { "28-02-2025", "3-3-2025", "Schedule assignment is outside the project date range." },
        { "6-2-2025", "8-2-2025", "Schedule blocks for the same cue cannot overlap." },
        { "9-2-2025", "10-2-2025", "Schedule blocks for the same cue cannot overlap." },
        { "99999999999-2-2025", "10-2-2025", "Schedule assignment must have a valid start and end date." },
        { "8-2-2025", "9-2-2025", nullptr }, // between the two blocks, touching both
        { " 17-2-2025 ", "18-02-2025", nullptr },
    };

    int added = 0;
    for (const auto& c : cases)
    {
        const auto boxes = services.count (Kind::messageBox);
        const auto before = model.data.scheduleAssignments;
        calendar->showAddBlockDialog (CueId ("a"), 0);
        services.answerForm (1, { { "start", c.start }, { "end", c.end } });

        if (c.refusal != nullptr)
        {
            EXPECT_EQ (lastBox(), std::string ("Add Schedule Block: ") + c.refusal) << c.start;
            EXPECT_EQ (model.data.scheduleAssignments, before) << c.start;
            continue;
        }

        ++added;
        EXPECT_EQ (services.count (Kind::messageBox), boxes) << c.start;
        EXPECT_EQ (blocksOf ("a").size(), 2u + (size_t) added) << c.start;
        EXPECT_EQ (calendar->getVisibleBlocks (CueId ("a")).size(), 2u + (size_t) added) << c.start;
    }

    // Only the two accepted blocks count as schedule changes and undo steps. Refusals leave the
    // data untouched.
    EXPECT_EQ (scheduleChanges, 2);
    EXPECT_EQ (undoSteps(), juce::StringArray ({ "Add Schedule Block", "Add Schedule Block" }));
    ASSERT_TRUE (model.undo());
    EXPECT_EQ (blocksOf ("a").size(), 3u);

    // Cancel adds nothing, whatever was typed.
    calendar->showAddBlockDialog (CueId ("a"), 0);
    services.answerForm (0, { { "start", "24-02-2025" }, { "end", "25-02-2025" } });
    EXPECT_EQ (blocksOf ("a").size(), 3u);
}

TEST_F (CalendarCueMenuTest, DeleteBlockRemovesTheClickedBlockOnly)
{
    rightClickBlock (8, 0); // Alpha's second block
    ASSERT_EQ (calendar->getSelectedBlockIndex(), 1);
    // The clicked block is index 1 among Alpha's drawn blocks. After it goes, the selection moves
    // to the one that remains.
    services.answerMenu (8);

    EXPECT_EQ (blocksOf ("a"), std::vector<ScheduleAssignment> { block ("a", 3, 7) });
    EXPECT_EQ (blocksOf ("b").size(), 1u);
    EXPECT_EQ (calendar->getSelectedBlockIndex(), 0);
    EXPECT_EQ (calendar->getVisibleBlocks (CueId ("a")).size(), 1u);
    EXPECT_EQ (scheduleChanges, 1);
    EXPECT_EQ (services.count (Kind::question), 0);
    EXPECT_EQ (undoSteps(), juce::StringArray ("Delete Schedule Block"));

    ASSERT_TRUE (model.undo());
    EXPECT_EQ (blocksOf ("a").size(), 2u);

    // An index outside the drawn blocks does nothing.
    calendar->deleteBlock (CueId ("a"), 2);
    calendar->deleteBlock (CueId ("a"), -1);
    EXPECT_EQ (blocksOf ("a").size(), 2u);
    EXPECT_EQ (scheduleChanges, 1);
}

TEST_F (CalendarCueMenuTest, ACueWithAHiddenBlockCannotChangeItsBlocks)
{
    // A block on the day off: valid dates, but not drawn.
    auto project = makeProject();
    // The block's dates are valid, but they fall on the day off, so the timeline does not draw it
    // and Alpha still shows two blocks.
    project.scheduleAssignments.push_back (block ("a", 14, 14));
    model.resetToNewProject (project);
    calendar->refreshCalendar();
    ASSERT_EQ (calendar->getVisibleBlocks (CueId ("a")).size(), 2u);

    // With a stored block that is not drawn, drawn index 0 cannot be matched to the stored blocks,
    // so both editing paths refuse with the same generic message.
    calendar->deleteBlock (CueId ("a"), 0);
    EXPECT_EQ (lastBox(), "Delete Block: Schedule operation failed.");

    const auto added = calendar->addScheduleBlock (CueId ("a"), feb (18), feb (19));
    EXPECT_EQ (added.message, "Schedule operation failed.");

    EXPECT_EQ (model.data.scheduleAssignments, project.scheduleAssignments);
    EXPECT_TRUE (undoSteps().isEmpty());
    EXPECT_EQ (scheduleChanges, 0);
}

TEST_F (CalendarCueMenuTest, TempoMapExportRefusesBeforeAnyDialog)
{
    auto zeroTempo = model.data.cues.front();
    zeroTempo.id = CueId ("z");
    // The copy has a structure, but its second section's tempo is zero. This is the only refusal
    // that comes from the section data.
    zeroTempo.musicalStructure->segments[1].bpm = 0.0;
    ASSERT_TRUE (model.addCue (zeroTempo).isOk());

    const struct
    {
        const char* cueId;
        const char* box;
    } cases[] = {
        { "", "No Cue Selected: Select a cue with musical structure before exporting a tempo map." },
        { "gone", "No Cue Selected: Select a cue with musical structure before exporting a tempo map." },
        { "b", "No Musical Structure: This cue does not contain Calculator-generated musical structure.\n\n"
               "Open the cue in Calculator or send it from Calculator before exporting a tempo map." },
        { "c", "No Musical Structure: This cue does not contain Calculator-generated musical structure.\n\n"
               "Open the cue in Calculator or send it from Calculator before exporting a tempo map." },
        { "z", "Export MIDI Tempo Map: A musical segment contains an invalid BPM value." },
    };

    for (const auto& c : cases)
    {
        calendar->exportCueTempoMap (CueId (c.cueId));
        EXPECT_EQ (lastBox(), c.box) << c.cueId;
    }

    // Each refusal happens before a file chooser is requested, so nothing is written.
    EXPECT_EQ (services.count (Kind::fileChooser), 0);
    EXPECT_TRUE (test::listFolder (folder).isEmpty());
}

TEST_F (CalendarCueMenuTest, TempoMapExportWritesTempoAndMeterButNeverMarkers)
{
    // Settings that ask for markers and nothing else do not apply here.
    ScopedSettingsFile settings (folder.getChildFile ("settings.xml"));
    // These saved preferences enable only markers, yet the tempo map below must still contain
    // tempo and meter events and no markers.
    saveDragToDawPreferences ({ false, false, true });

    rightClickLabel (0);
    services.answerMenu (4);

    const auto* chooser = services.last (Kind::fileChooser);
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (chooser->chooser.title, "Export MIDI Tempo Map");
    // The proposed file name is built from the cue's number and placed in the services' documents
    // folder.
    EXPECT_EQ (chooser->chooser.initialFile, services.documentsFolder.getChildFile ("R1_C1M1_TempoMap.mid"));
    EXPECT_EQ (chooser->chooser.patterns, "*.mid;*.midi");
    EXPECT_EQ (chooser->chooser.mode, UiServices::FileChooserRequest::Mode::save);
    EXPECT_TRUE (chooser->chooser.warnAboutOverwriting);

    // Cancelled: nothing written, nothing shown.
    const auto files = test::listFolder (folder);
    // An empty file stands for a cancelled chooser.
    services.chooseFile ({});
    EXPECT_EQ (test::listFolder (folder), files);

    // A cue deleted while the dialog is open: nothing written.
    calendar->exportCueTempoMap (CueId ("a"));
    // The cue is deleted between the request and the answer, so the export finds nothing to write.
    ASSERT_TRUE (model.deleteCue (CueId ("a")).isOk());
    services.chooseFile (folder.getChildFile ("gone.mid"));
    EXPECT_EQ (test::listFolder (folder), files);
    ASSERT_TRUE (model.undo());

    calendar->exportCueTempoMap (CueId ("a"));
    const auto target = folder.getChildFile ("map.mid");
    services.chooseFile (target);
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    const auto run = test::runTool ({ "midicsv", target.getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    // At 480 ticks per quarter, tempo is microseconds per quarter: 60000000 / 120 = 500000 and
    // 60000000 / 90 = 666667. The 3/4 section starts after 16 quarters x 480 = 7680 ticks, and the
    // track ends 12 x 480 ticks later, at 13440. The meter's denominator is written as a power of
    // two, so 2 means a quarter note.
    EXPECT_EQ (run.output, "0, 0, Header, 0, 1, 480\n"
                           "1, 0, Start_track\n"
                           "1, 0, Tempo, 500000\n"
                           "1, 0, Time_signature, 4, 2, 24, 8\n"
                           "1, 7680, Tempo, 666667\n"
                           "1, 7680, Time_signature, 3, 2, 24, 8\n"
                           "1, 13440, End_track\n"
                           "0, 0, End_of_file\n");
    EXPECT_TRUE (undoSteps().isEmpty()); // an export is no change of the project
}

TEST_F (CalendarCueMenuTest, TempoMapWriterFailureIsShown)
{
    const auto notAFolder = folder.getChildFile ("plain.txt");
    ASSERT_TRUE (notAFolder.replaceWithText ("x"));

    calendar->exportCueTempoMap (CueId ("a"));
    // The target's parent is an ordinary file, so the writer cannot create the file and the
    // failure is shown as a warning.
    services.chooseFile (notAFolder.getChildFile ("map.mid"));

    EXPECT_EQ (lastBox(), "Export MIDI Tempo Map: The MIDI file could not be created.");
}
} // namespace
} // namespace vellumar
