#include "ui/project/ProjectModeComponent.h"

#include "project/ProjectFileStore.h"
#include "project/StressTestProject.h"
#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

class ProjectModeComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root.deleteRecursively();
        ASSERT_TRUE (root.createDirectory());

        model.resetToNewProject (buildStressTestProject());
        services.documentsFolder = root.getChildFile ("Documents");
        screen.emplace (model, services);
        screen->onProjectSaved = [this] { ++savedNotices; };
    }

    void TearDown() override
    {
        screen.reset();
        root.deleteRecursively();
    }

    void makeUnsavedChanges() { model.markModified(); }

    void ask() { screen->confirmUnsavedChanges ([this] { ++continued; }, "Save before leaving?", nullptr); }

    const test::FakeUiServices::Call& lastCall (Kind kind)
    {
        static const test::FakeUiServices::Call none;
        const auto* call = services.last (kind);
        EXPECT_NE (call, nullptr);
        return call != nullptr ? *call : none;
    }

    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-project-screen-test-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    ProjectModel model;
    test::FakeUiServices services;
    std::optional<ProjectModeComponent> screen;
    int continued = 0;
    int savedNotices = 0;
};

TEST_F (ProjectModeComponentTest, WithoutUnsavedChangesTheContinuationRunsAtOnce)
{
    ask();
    EXPECT_EQ (continued, 1);

    // An empty continuation is allowed.
    screen->confirmUnsavedChanges ({}, "Q?", nullptr);
    EXPECT_TRUE (services.calls.empty());
}

TEST_F (ProjectModeComponentTest, PromptAsksWithThreeAnswersAndTheirShortcuts)
{
    makeUnsavedChanges();
    juce::Label parent;
    screen->confirmSaveBeforeClosing ([this] { ++continued; }, &parent);

    const auto& prompt = lastCall (Kind::question);
    EXPECT_EQ (prompt.title, "Unsaved Changes");
    EXPECT_EQ (prompt.text,
               juce::String::fromUTF8 ("The current project has unsaved changes.\n\nSave before closing Vellumar\xc2\xb2?"));
    EXPECT_EQ (prompt.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (prompt.owner, &parent);
    ASSERT_EQ (prompt.buttonTexts(), juce::StringArray ({ "Save", "Don't Save", "Cancel" }));
    EXPECT_EQ (prompt.buttons[0].result, 1);
    EXPECT_EQ (prompt.buttons[1].result, 2);
    EXPECT_EQ (prompt.buttons[2].result, 0);
    EXPECT_EQ (prompt.buttons[0].shortcut, juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0));
    EXPECT_EQ (prompt.buttons[1].shortcut, juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0));
    EXPECT_EQ (prompt.buttons[2].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_EQ (continued, 0);
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());

    // Without a parent the prompt belongs to the screen.
    services.answerQuestion (0);
    ask();
    EXPECT_EQ (lastCall (Kind::question).owner, &*screen);
}

struct AnswerCase
{
    const char* name;
    int result;
    bool continues;
    bool saved;
};

void PrintTo (const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class PromptAnswerTest : public ProjectModeComponentTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P (PromptAnswerTest, EachAnswerWithAProjectFile)
{
    const auto file = root.getChildFile ("Score.vellumar");
    ASSERT_TRUE (model.saveProjectToFile (file).isOk());
    makeUnsavedChanges();
    ask();

    services.answerQuestion (GetParam().result);

    EXPECT_EQ (continued, GetParam().continues ? 1 : 0);
    EXPECT_EQ (savedNotices, GetParam().saved ? 1 : 0);
    EXPECT_EQ (model.isModified(), ! GetParam().saved);
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());
    EXPECT_EQ (services.count (Kind::fileChooser), 0);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

INSTANTIATE_TEST_SUITE_P (Answers,
                          PromptAnswerTest,
                          ::testing::Values (AnswerCase { "Save", 1, true, true },
                                             AnswerCase { "DontSave", 2, true, false },
                                             AnswerCase { "Cancel", 0, false, false }));

TEST_F (ProjectModeComponentTest, SaveWithoutAFileGoesThroughSaveAsFirst)
{
    model.data.info.projectName = "Score 2.1";
    makeUnsavedChanges();
    ask();
    services.answerQuestion (1);

    const auto& chooser = lastCall (Kind::fileChooser);
    EXPECT_EQ (chooser.chooser.title, "Save Vellumar Project");
    EXPECT_EQ (chooser.chooser.initialFile, services.documentsFolder.getChildFile ("Score 2.vellumar"));
    EXPECT_EQ (chooser.chooser.patterns, "*.vellumar");
    EXPECT_EQ (chooser.chooser.mode, UiServices::FileChooserRequest::Mode::save);
    EXPECT_TRUE (chooser.chooser.warnAboutOverwriting);

    // Still open while the file is being chosen: another request is ignored.
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());
    ask();
    EXPECT_EQ (services.count (Kind::question), 1);

    services.chooseFile (root.getChildFile ("Cue Ideas.txt"));
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (savedNotices, 1);
    EXPECT_EQ (model.getProjectFile(), root.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_TRUE (loadProjectFile (root.getChildFile ("Cue Ideas.vellumar")).result.isOk());
    EXPECT_FALSE (model.isModified());
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());

    // With a file, Save As proposes that file.
    screen->saveProjectAs ({});
    EXPECT_EQ (lastCall (Kind::fileChooser).chooser.initialFile, root.getChildFile ("Cue Ideas.vellumar"));
}

TEST_F (ProjectModeComponentTest, CancellingSaveAsRunsNothingAndAsksAgainNextTime)
{
    makeUnsavedChanges();
    ask();
    services.answerQuestion (1);

    services.chooseFile (juce::File());
    EXPECT_EQ (continued, 0);
    EXPECT_EQ (savedNotices, 0);
    EXPECT_TRUE (model.isModified());
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    ask();
    EXPECT_EQ (services.count (Kind::question), 2);
}

TEST_F (ProjectModeComponentTest, FailedSaveShowsWhyAndRunsNothing)
{
    makeUnsavedChanges();
    ask();
    services.answerQuestion (1);

    // The chosen file lies below a plain file, so no folder can be made for it.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    const auto target = blocker.getChildFile ("Score.vellumar");
    const auto expected = describeOperationError (saveProjectFile (model.data, target));
    services.chooseFile (target);

    const auto& failure = lastCall (Kind::messageBox);
    EXPECT_EQ (failure.title, "Save Project");
    EXPECT_EQ (failure.text, expected);
    EXPECT_EQ (failure.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (failure.owner, nullptr);
    EXPECT_EQ (continued, 0);
    EXPECT_EQ (savedNotices, 0);
    EXPECT_TRUE (model.isModified());
    EXPECT_FALSE (model.hasProjectFile());
}

TEST_F (ProjectModeComponentTest, SecondRequestWhilePromptIsOpenIsIgnored)
{
    makeUnsavedChanges();
    int secondContinued = 0;
    ask();
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);

    EXPECT_EQ (services.count (Kind::question), 1);
    services.answerQuestion (2);
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (secondContinued, 0);

    // Once answered, the next request asks again.
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);
    EXPECT_EQ (services.count (Kind::question), 2);
}

TEST_F (ProjectModeComponentTest, AnswerAfterTheScreenIsGoneDoesNothing)
{
    makeUnsavedChanges();
    ask();
    screen.reset();

    services.answerQuestion (2);
    EXPECT_EQ (continued, 0);
}

TEST_F (ProjectModeComponentTest, CalendarFillsTheScreenAndFollowsTheModel)
{
    auto& calendar = screen->getCalendar();
    EXPECT_EQ (calendar.getParentComponent(), &*screen);
    EXPECT_TRUE (calendar.isVisible());

    screen->setBounds (0, 0, 900, 500);
    EXPECT_EQ (calendar.getBounds(), screen->getLocalBounds());

    model.data.scheduleCalendar.setStartDate ({ 2025, 2, 3 });
    model.data.scheduleCalendar.setDeadline ({ 2025, 2, 9 });
    EXPECT_NE (calendar.getDays().size(), 7u);
    screen->refreshFromModel();
    ASSERT_EQ (calendar.getDays().size(), 7u);
    EXPECT_EQ (calendar.getDays().front(), CalendarDate ({ 2025, 2, 3 }));
}

TEST (ProjectOperationError, MessageAndFirstDetailUnlessRepeated)
{
    struct Case
    {
        OperationResult result;
        juce::String text;
    };
    Case cases[] = {
        { OperationResult (ResultCode::invalidData, "Project data is not valid for saving.", { "Cue 3 has no name.", "second" }),
          "Project data is not valid for saving.\n\nCue 3 has no name." },
        { OperationResult (ResultCode::writeFailed, "Could not write.", { "Could not write." }), "Could not write." },
        { OperationResult (ResultCode::writeFailed, "", { "/tmp/x.vellumar" }),
          "The project operation could not be completed.\n\n/tmp/x.vellumar" },
        { OperationResult (ResultCode::writeFailed, "", {}), "The project operation could not be completed." },
        { OperationResult (ResultCode::writeFailed, "Only.", {}), "Only." },
    };
    for (const auto& c : cases)
        EXPECT_EQ (describeOperationError (c.result), c.text) << c.text;
}

TEST (ProjectSaveAsFile, ProposalAndExtension)
{
    const juce::File docs ("/home/user/Documents");
    EXPECT_EQ (defaultSaveAsFile ("", docs), docs.getChildFile ("timeline_project.vellumar"));
    EXPECT_EQ (defaultSaveAsFile ("   ", docs), docs.getChildFile ("timeline_project.vellumar"));
    EXPECT_EQ (defaultSaveAsFile ("  Night Shift ", docs), docs.getChildFile ("Night Shift.vellumar"));
    EXPECT_EQ (defaultSaveAsFile ("Score 2.1", docs), docs.getChildFile ("Score 2.vellumar"));
    EXPECT_EQ (defaultSaveAsFile ("../../etc/passwd", docs).getParentDirectory(), docs);

    EXPECT_EQ (withProjectExtension (docs.getChildFile ("Cue Ideas.txt")), docs.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("Cue Ideas")), docs.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("SCORE.VELLUMAR")), docs.getChildFile ("SCORE.VELLUMAR"));
    EXPECT_EQ (withProjectExtension (docs.getChildFile ("a.vellumar")), docs.getChildFile ("a.vellumar"));
}
} // namespace
} // namespace vellumar
