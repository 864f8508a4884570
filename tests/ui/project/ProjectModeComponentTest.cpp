#include "ui/project/ProjectModeComponent.h"

#include "project/ProjectFileStore.h"
#include "project/StressTestProject.h"
#include "support/ModalWindows.h"
#include "support/X11Errors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vellumar
{
namespace
{
using test::currentAlert;

juce::StringArray buttonTextsOf (const juce::AlertWindow& alert)
{
    juce::StringArray texts;
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
            texts.add (button->getButtonText());
    return texts;
}

// Waits until the prompt on top has been answered and its callback has run.
bool waitUntilClosed (juce::AlertWindow* alert)
{
    juce::Component::SafePointer<juce::Component> safe (alert);
    return test::dispatchUntil ([&] { return safe == nullptr; });
}

class ProjectModeComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ignoreX11Errors();
        root.deleteRecursively();
        ASSERT_TRUE (root.createDirectory());

        model.resetToNewProject (buildStressTestProject());
        screen.emplace (model, [this] (const juce::File& defaultFile, std::function<void (const juce::File&)> onChosen) {
            chooserDefaults.push_back (defaultFile);
            pendingChoice = std::move (onChosen);
        });
        screen->onProjectSaved = [this] { ++savedNotices; };
    }

    void TearDown() override
    {
        while (test::dismissModal())
        {
        }
        screen.reset();
        root.deleteRecursively();
    }

    void makeUnsavedChanges() { model.markModified(); }

    void ask() { screen->confirmUnsavedChanges ([this] { ++continued; }, "Save before leaving?", nullptr); }

    // Answers the Save As dialog that the screen asked for.
    void choose (const juce::File& file)
    {
        ASSERT_TRUE ((bool) pendingChoice);
        auto onChosen = std::exchange (pendingChoice, nullptr);
        onChosen (file);
    }

    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("vellumar-project-screen-test-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    ProjectModel model;
    std::optional<ProjectModeComponent> screen;
    std::vector<juce::File> chooserDefaults;
    std::function<void (const juce::File&)> pendingChoice;
    int continued = 0;
    int savedNotices = 0;
};

TEST_F (ProjectModeComponentTest, WithoutUnsavedChangesTheContinuationRunsAtOnce)
{
    ask();
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (currentAlert(), nullptr);

    // An empty continuation is allowed.
    screen->confirmUnsavedChanges ({}, "Q?", nullptr);
    EXPECT_EQ (test::currentModal(), nullptr);
}

TEST_F (ProjectModeComponentTest, PromptAsksWithThreeAnswersAndTheirShortcuts)
{
    makeUnsavedChanges();
    screen->confirmSaveBeforeClosing ([this] { ++continued; }, nullptr);

    auto* alert = currentAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "Unsaved Changes");
    EXPECT_EQ (test::alertMessage (*alert),
               juce::String::fromUTF8 ("The current project has unsaved changes.\n\nSave before closing Vellumar\xc2\xb2?"));
    EXPECT_EQ (alert->getAlertType(), juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (buttonTextsOf (*alert), juce::StringArray ({ "Save", "Don't Save", "Cancel" }));
    EXPECT_EQ (continued, 0);
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());

    for (auto* child : alert->getChildren())
    {
        auto* button = dynamic_cast<juce::TextButton*> (child);
        if (button == nullptr)
            continue;
        const auto text = button->getButtonText();
        EXPECT_EQ (button->isRegisteredForShortcut (juce::KeyPress ('S', juce::ModifierKeys::commandModifier, 0)), text == "Save");
        EXPECT_EQ (button->isRegisteredForShortcut (juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0)), text == "Don't Save");
        EXPECT_EQ (button->isRegisteredForShortcut (juce::KeyPress (juce::KeyPress::escapeKey)), text == "Cancel");
    }
}

struct AnswerCase
{
    const char* name;
    std::optional<juce::KeyPress> key; // otherwise the button of that name
    const char* button;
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

    auto* alert = currentAlert();
    ASSERT_NE (alert, nullptr);
    if (GetParam().key.has_value())
        EXPECT_TRUE (static_cast<juce::Component*> (alert)->keyPressed (*GetParam().key));
    else
        alert->triggerButtonClick (GetParam().button);
    ASSERT_TRUE (waitUntilClosed (alert));

    EXPECT_EQ (continued, GetParam().continues ? 1 : 0);
    EXPECT_EQ (savedNotices, GetParam().saved ? 1 : 0);
    EXPECT_EQ (model.isModified(), ! GetParam().saved);
    EXPECT_FALSE (screen->isUnsavedChangesPromptPending());
    EXPECT_TRUE (chooserDefaults.empty());
    EXPECT_EQ (currentAlert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P (
    Answers,
    PromptAnswerTest,
    ::testing::Values (
        AnswerCase { "Save", std::nullopt, "Save", true, true },
        AnswerCase { "DontSave", std::nullopt, "Don't Save", true, false },
        AnswerCase { "Cancel", std::nullopt, "Cancel", false, false },
        AnswerCase { "CtrlS", juce::KeyPress ('s', juce::ModifierKeys::commandModifier, 0), "", true, true },
        AnswerCase { "CtrlD", juce::KeyPress ('d', juce::ModifierKeys::commandModifier, 0), "", true, false },
        AnswerCase { "Escape", juce::KeyPress (juce::KeyPress::escapeKey), "", false, false }));

TEST_F (ProjectModeComponentTest, SaveWithoutAFileGoesThroughSaveAsFirst)
{
    model.data.info.projectName = "Score 2.1";
    makeUnsavedChanges();
    ask();
    currentAlert()->triggerButtonClick ("Save");
    ASSERT_TRUE (test::dispatchUntil ([&] { return (bool) pendingChoice; }));

    ASSERT_EQ (chooserDefaults.size(), 1u);
    EXPECT_EQ (chooserDefaults[0],
               juce::File::getSpecialLocation (juce::File::userDocumentsDirectory).getChildFile ("Score 2.vellumar"));

    // Still open while the file is being chosen: another request is ignored.
    EXPECT_TRUE (screen->isUnsavedChangesPromptPending());
    ask();
    EXPECT_EQ (currentAlert(), nullptr);

    choose (root.getChildFile ("Cue Ideas.txt"));
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (savedNotices, 1);
    EXPECT_EQ (model.getProjectFile(), root.getChildFile ("Cue Ideas.vellumar"));
    EXPECT_TRUE (loadProjectFile (root.getChildFile ("Cue Ideas.vellumar")).result.isOk());
    EXPECT_FALSE (model.isModified());
    EXPECT_TRUE (test::dispatchUntil ([&] { return ! screen->isUnsavedChangesPromptPending(); }));
}

TEST_F (ProjectModeComponentTest, CancellingSaveAsRunsNothingAndAsksAgainNextTime)
{
    makeUnsavedChanges();
    ask();
    currentAlert()->triggerButtonClick ("Save");
    ASSERT_TRUE (test::dispatchUntil ([&] { return (bool) pendingChoice; }));

    choose (juce::File());
    EXPECT_EQ (continued, 0);
    EXPECT_EQ (savedNotices, 0);
    EXPECT_TRUE (model.isModified());
    EXPECT_TRUE (test::dispatchUntil ([&] { return ! screen->isUnsavedChangesPromptPending(); }));

    ask();
    EXPECT_NE (currentAlert(), nullptr);
}

TEST_F (ProjectModeComponentTest, FailedSaveShowsWhyAndRunsNothing)
{
    makeUnsavedChanges();
    ask();
    currentAlert()->triggerButtonClick ("Save");
    ASSERT_TRUE (test::dispatchUntil ([&] { return (bool) pendingChoice; }));

    // The chosen file lies below a plain file, so no folder can be made for it.
    const auto blocker = root.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    const auto target = blocker.getChildFile ("Score.vellumar");
    const auto expected = describeOperationError (saveProjectFile (model.data, target));
    choose (target);

    auto* failure = currentAlert();
    ASSERT_NE (failure, nullptr);
    EXPECT_EQ (failure->getName(), "Save Project");
    EXPECT_EQ (test::alertMessage (*failure), expected);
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
    auto* alert = currentAlert();
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);

    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 1);
    alert->triggerButtonClick ("Don't Save");
    ASSERT_TRUE (waitUntilClosed (alert));
    EXPECT_EQ (continued, 1);
    EXPECT_EQ (secondContinued, 0);

    // Once answered, the next request asks again.
    screen->confirmUnsavedChanges ([&] { ++secondContinued; }, "Again?", nullptr);
    EXPECT_NE (currentAlert(), nullptr);
}

TEST_F (ProjectModeComponentTest, AnswerAfterTheScreenIsGoneDoesNothing)
{
    makeUnsavedChanges();
    ask();
    auto* alert = currentAlert();
    screen.reset();

    alert->triggerButtonClick ("Don't Save");
    ASSERT_TRUE (waitUntilClosed (alert));
    EXPECT_EQ (continued, 0);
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
