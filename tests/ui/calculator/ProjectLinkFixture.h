/*
 * Fixture for the tests that link the Calculator to the project. SetUp cleans a random temporary
 * directory, points a scoped settings file into it, builds a MainComponent whose boxes and menus
 * go to FakeUiServices, and loads a small fixed project. TearDown tears these down in reverse, the
 * component first, then the settings, then the directory. The helpers flatten cues, schedule
 * blocks, undo steps and recorded boxes into strings so tests can compare whole lists at once.
 */
#pragma once

#include "app/Settings.h"
#include "project/CalendarDate.h"
#include "support/FakeUiServices.h"
#include "support/MessageLoop.h"
#include "support/X11Errors.h"
#include "ui/calculator/MainComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vellumar::test
{
// A main component off the desktop over a small project, with every box
// going to the fake. The project (reels 2, March and April 2025):
//   cue-a " 1M2 " "Opening", reel 1, difficult, completed, notes "Brass":
//         one valid block (10-12 March) and a reversed one;
//   cue-b "2M1" "Chase", reel 2: three valid blocks (20-22, 5-9 and 5-6 March)
//         and one with an impossible date;
//   cue-c "3M1" "Finale", reel 1: no block.
class ProjectLinkFixture : public ::testing::Test
{
protected:
    // The project described above the class, built in memory with no file behind it.
    static ProjectData makeLinkProject()
    {
        ProjectData project;
        project.info.projectName = "Night Shift";
        project.info.projectType = "Feature Film";
        project.info.director = "A. Director";
        project.info.composer = "A. Composer";
        project.info.reels = 2;
        project.info.startDate = { 2025, 3, 1 };
        project.info.deadline = { 2025, 4, 30 };
        project.scheduleCalendar.startDate = project.info.startDate;
        project.scheduleCalendar.deadline = project.info.deadline;

        Cue a;
        a.id = CueId ("cue-a");
        // The padded number lets tests see where cue numbers are trimmed and where they are kept
        // as typed.
        a.cueNumber = " 1M2 ";
        a.cueName = "Opening";
        a.reelNumber = 1;
        a.difficulty = CueDifficulty::difficult;
        a.status = CueStatus::completed;
        a.notes = "Brass";
        a.timecodeIn = "01:00:00:00";
        a.timecodeOut = "01:00:30:00";
        a.durationSeconds = 30.0;

        Cue b;
        b.id = CueId ("cue-b");
        b.cueNumber = "2M1";
        b.cueName = "Chase";
        b.reelNumber = 2;
        b.durationSeconds = 45.0;

        Cue c;
        c.id = CueId ("cue-c");
        c.cueNumber = "3M1";
        c.cueName = "Finale";

        project.cues = { a, b, c };
        // The second cue-a block ends before it starts, and the last cue-b block has a date that
        // cannot exist; tests that need a savable project remove these first.
        project.scheduleAssignments = {
            { CueId ("cue-a"), { 2025, 3, 10 }, { 2025, 3, 12 } },
            { CueId ("cue-a"), { 2025, 4, 2 }, { 2025, 4, 1 } },
            { CueId ("cue-b"), { 2025, 3, 20 }, { 2025, 3, 22 } },
            { CueId ("cue-b"), { 2025, 3, 5 }, { 2025, 3, 9 } },
            { CueId ("cue-b"), { 2025, 3, 5 }, { 2025, 3, 6 } },
            { CueId ("cue-b"), { 2025, 2, 30 }, { 2025, 3, 2 } },
        };
        return project;
    }

    // A calculator segment of cue "Sent Cue" from 00:01:00:00 to 00:01:20:00.
    static SegmentData sentSegment (const juce::String& number, int reel, bool hasReel = true)
    {
        // Id 1, the id a first calculator segment has.
        SegmentData s (1);
        s.cueName = "Sent Cue";
        s.cueNumber = number;
        s.reelNumber = reel;
        s.hasReelNumber = hasReel;
        // The effective fields equal the plain ones, and 00:01:00:00 to 00:01:20:00 is the 20 s
        // set below.
        s.startTimecode = s.effectiveStartTimecode = "00:01:00:00";
        s.endTimecode = s.effectiveEndTimecode = "00:01:20:00";
        s.durationSeconds = s.effectiveDurationSeconds = 20.0;
        return s;
    }

    void SetUp() override
    {
        ignoreX11Errors();
        // A leftover directory of the same name is removed first, so createDirectory starts empty.
        root.deleteRecursively();
        ASSERT_TRUE (root.createDirectory());
        // The settings file is put in place before MainComponent is built, so the component is
        // created while the scoped file is active.
        settings.emplace (root.getChildFile ("Vellumar.settings"));
        main = std::make_unique<MainComponent> (services);
        // The project screen is refreshed by hand after the model is replaced.
        model().resetToNewProject (makeLinkProject());
        main->getProjectScreen().refreshFromModel();
    }

    void TearDown() override
    {
        // The component goes before the settings object and the directory it uses.
        main.reset();
        settings.reset();
        root.deleteRecursively();
    }

    ProjectModel& model() { return main->getProjectModel(); }

    // Lets the session's change message arrive and the screen refresh.
    static void settle() { ASSERT_TRUE (test::dispatchPending()); }

    // "id|number|name|reel|difficulty|status|notes|in|out|seconds|session";
    // a fresh random id reads "new".
    static std::string describe (const Cue& cue)
    {
        const auto& id = cue.id.text();
        // A generated id has 36 characters: "cue-" plus 32 lowercase hex digits. Anything else,
        // such as "cue-a", is printed as it is.
        const bool fresh = id.size() == 36 && id.rfind ("cue-", 0) == 0
                        && juce::String (id.substr (4)).containsOnly ("0123456789abcdef");

        // Difficulty and status print as their integer values, and the session shows only as
        // present or "-".
        return (fresh ? std::string ("new") : id) + "|" + cue.cueNumber + "|" + cue.cueName + "|"
             + std::to_string (cue.reelNumber) + "|" + std::to_string ((int) cue.difficulty) + "|"
             + std::to_string ((int) cue.status) + "|" + cue.notes + "|" + cue.timecodeIn + "|" + cue.timecodeOut + "|"
             + juce::String (cue.durationSeconds).toStdString() + "|" + (cue.hasCalculatorSession() ? "session" : "-");
    }

    std::vector<std::string> cues()
    {
        std::vector<std::string> texts;
        for (const auto& cue : model().data.cues)
            texts.push_back (describe (cue));
        return texts;
    }

    std::vector<std::string> blocks()
    {
        std::vector<std::string> texts;
        for (const auto& block : model().data.scheduleAssignments)
            texts.push_back (block.cueId.text() + " " + formatIsoDate (block.startDate) + ".." + formatIsoDate (block.endDate));
        return texts;
    }

    // The undo history, oldest step first.
    std::vector<std::string> undoSteps()
    {
        std::vector<std::string> names;
        // Each name is put at the front, which reverses the undo manager's order so the oldest
        // step comes first.
        for (const auto& name : model().undoManager.getUndoDescriptions())
            names.insert (names.begin(), name.toStdString());
        return names;
    }

    // Every box and question, "icon|title|text|buttons" (W, I or Q).
    std::vector<std::string> boxes()
    {
        std::vector<std::string> texts;
        for (const auto& call : services.calls)
        {
            // Any icon other than warning, info or question prints as "?".
            const auto icon = call.icon == juce::MessageBoxIconType::WarningIcon ? "W"
                            : call.icon == juce::MessageBoxIconType::InfoIcon    ? "I"
                            : call.icon == juce::MessageBoxIconType::QuestionIcon ? "Q"
                                                                                  : "?";
            texts.push_back (std::string (icon) + "|" + call.title.toStdString() + "|" + call.text.toStdString() + "|"
                             + call.buttonTexts().joinIntoString (",").toStdString());
        }
        return texts;
    }

    // A random suffix keeps separate test runs from sharing a directory.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-project-link-test-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    // Optional so it can be created in SetUp after the directory exists and destroyed in TearDown
    // before the directory is deleted.
    std::optional<ScopedSettingsFile> settings;
    FakeUiServices services;
    // Held by pointer so SetUp can build it after the settings and TearDown can destroy it first.
    std::unique_ptr<MainComponent> main;
};
} // namespace vellumar::test
