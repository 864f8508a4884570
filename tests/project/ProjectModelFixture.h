#pragma once

#include "project/ProjectModel.h"
#include "support/ResultCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vellumar
{
// Readable failure output for the records the model tests compare.
inline void PrintTo (const CalendarDate& date, std::ostream* os)
{
    *os << formatIsoDate (date);
}

inline void PrintTo (const ScheduleAssignment& block, std::ostream* os)
{
    *os << "{" << block.cueId.text() << " " << formatIsoDate (block.startDate) << ".." << formatIsoDate (block.endDate) << "}";
}

namespace test
{
using Blocks = std::vector<ScheduleAssignment>;

// A day of March 2026, the month every model test plans in.
inline CalendarDate march (int day)
{
    return { 2026, 3, day };
}

inline Cue makeCue (const std::string& id, const std::string& name = "Cue")
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueNumber = id;
    cue.cueName = name;
    cue.durationSeconds = 30.0;
    return cue;
}

inline ScheduleAssignment block (const std::string& cueId, int firstDay, int lastDay)
{
    return { CueId (cueId), march (firstDay), march (lastDay) };
}

inline ProjectInfo makeInfo()
{
    ProjectInfo info;
    info.projectName = "Northern Lights";
    info.projectType = "Feature";
    info.director = "D. Irector";
    info.composer = "C. Omposer";
    info.startDate = march (1);
    info.deadline = march (31);
    return info;
}

// Cues A, B and C in March 2026 with the weekend of the 7th and 8th off. The
// blocks of A are interleaved with the others, so that any change of block
// order shows.
inline ProjectData makeSampleProject()
{
    ProjectData project;
    project.info = makeInfo();
    project.cues = { makeCue ("A", "Opening"), makeCue ("B", "Chase"), makeCue ("C", "End Titles") };
    project.scheduleCalendar.startDate = march (1);
    project.scheduleCalendar.deadline = march (31);
    project.scheduleCalendar.nonWorkingDays = { march (7), march (8) };
    project.scheduleAssignments = { block ("A", 2, 4), block ("B", 5, 6), block ("A", 10, 12), block ("C", 15, 16) };
    return project;
}

inline void expectSameProject (const ProjectData& actual, const ProjectData& expected)
{
    EXPECT_TRUE (actual.info == expected.info);
    ASSERT_EQ (actual.cues.size(), expected.cues.size());

    for (std::size_t i = 0; i < actual.cues.size(); ++i)
        EXPECT_TRUE (actual.cues[i] == expected.cues[i]) << "cue " << i << ": " << actual.cues[i].id.text();

    EXPECT_EQ (actual.scheduleCalendar.startDate, expected.scheduleCalendar.startDate);
    EXPECT_EQ (actual.scheduleCalendar.deadline, expected.scheduleCalendar.deadline);
    EXPECT_EQ (actual.scheduleCalendar.nonWorkingDays, expected.scheduleCalendar.nonWorkingDays);
    EXPECT_EQ (actual.scheduleAssignments, expected.scheduleAssignments);
}

// Transactions that undo can step back through.
inline int undoableSteps (const ProjectModel& model)
{
    return model.undoManager.getUndoDescriptions().size();
}

// One row of an operation table. The operation runs on a model that holds
// the (prepared) sample project without being marked open, so that the flag
// changes of every outcome show.
struct OperationCase
{
    const char* name;
    std::function<OperationResult (ProjectModel&)> run;
    std::string message;                // empty: success
    std::vector<std::string> details;
    const char* transaction = nullptr;  // nullptr: nothing may be recorded
    std::function<void (ProjectData&)> expectedChange = {}; // turns the sample into the expected project
    bool noOpOpensProject = false;      // a success without a transaction marks the project open
    std::function<void (ProjectData&)> prepare = {};        // applied to the sample before the run
};

inline void PrintTo (const OperationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Checks the result, the recorded transaction and the flags, and that undo
// and redo move between exactly the two states, block order included.
inline void checkOperationCase (const OperationCase& c)
{
    auto before = makeSampleProject();

    if (c.prepare)
        c.prepare (before);

    ProjectModel model;
    model.data = before;

    const auto result = c.run (model);
    EXPECT_EQ (test::codeOf (result), c.message.empty() ? ResultCode::ok : ResultCode::invalidData);
    EXPECT_EQ (result.message, c.message);
    EXPECT_EQ (result.details, c.details);

    if (c.transaction == nullptr)
    {
        expectSameProject (model.data, before);
        EXPECT_EQ (undoableSteps (model), 0);
        EXPECT_FALSE (model.isModified());
        EXPECT_EQ (model.isProjectOpen(), c.message.empty() && c.noOpOpensProject);
        return;
    }

    auto after = before;

    if (c.expectedChange)
        c.expectedChange (after);

    expectSameProject (model.data, after);
    ASSERT_EQ (undoableSteps (model), 1);
    EXPECT_EQ (model.undoManager.getUndoDescription(), juce::String (c.transaction));
    EXPECT_TRUE (model.isModified());
    EXPECT_TRUE (model.isProjectOpen());

    model.modified = false;
    ASSERT_TRUE (model.undo());
    EXPECT_TRUE (model.isModified());
    expectSameProject (model.data, before);

    ASSERT_TRUE (model.redo());
    expectSameProject (model.data, after);

    ASSERT_TRUE (model.undo());
    expectSameProject (model.data, before);
    EXPECT_TRUE (model.undoManager.canRedo());
    EXPECT_TRUE (model.getLastActionResult().isOk());
}

// A model holding the sample project, freshly opened: not modified, no history.
struct ModelTest : public ::testing::Test
{
    ModelTest() { model.resetToNewProject (makeSampleProject()); }

    ProjectModel model;
};
} // namespace test
} // namespace vellumar
