/*
 * Checks writeAfterAskingToReplace with fake UI services. The write runs at once unless the
 * adjusted target is an existing file other than the one the user chose. In that case a
 * Replace/Cancel warning is asked, and the write runs only if Replace answers 1.
 */
#include "ui/ReplaceFileQuestion.h"

#include "support/FakeUiServices.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

TEST (ReplaceFileQuestion, AsksOnlyWhenTheAdjustedNameHoldsAFile)
{
    const test::TemporaryFolder folder { "replace-question" };
    const auto existing = folder.getChildFile ("Take 1.csv");
    ASSERT_TRUE (existing.replaceWithText ("x"));
    ASSERT_TRUE (folder.getChildFile ("Folder.csv").createDirectory().wasOk());

    test::FakeUiServices services;
    int writes = 0;
    auto offer = [&] (const char* chosen, const juce::File& target) {
        // Each call counts one write when the writer callback runs.
        writeAfterAskingToReplace (services, "Export CSV", folder.getChildFile (chosen), target, [&] { ++writes; });
    };

    // The dialog asked about the file it answered with; a new name, or a
    // folder in the way (which the writer refuses), needs no question.
    offer ("Take 1.csv", existing);
    offer ("Take 2", folder.getChildFile ("Take 2.csv"));
    offer ("Folder", folder.getChildFile ("Folder.csv"));
    EXPECT_EQ (writes, 3);
    // No call of any kind reached the fake services for those three offers.
    EXPECT_TRUE (services.calls.empty());

    // The chosen name "Take 1" becomes "Take 1.csv", which exists as a file, so the user is asked
    // before the write.
    offer ("Take 1", existing);
    EXPECT_EQ (writes, 3);
    const auto* question = services.last (Kind::question);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->title, "Export CSV");
    EXPECT_EQ (question->icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (question->text, "The file \"Take 1.csv\" already exists in \"" + folder.getFile().getFullPathName()
                                   + "\".\n\nDo you want to replace it?");
    ASSERT_EQ (question->buttonTexts(), juce::StringArray ({ "Replace", "Cancel" }));
    EXPECT_EQ (question->buttons[0].result, 1);
    EXPECT_EQ (question->buttons[0].shortcut, juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (question->buttons[1].result, 0);
    EXPECT_EQ (question->buttons[1].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));

    // Cancel answers 0, and nothing is written.
    services.answerQuestion (0);
    EXPECT_EQ (writes, 3);

    offer ("Take 1", existing);
    // Replace answers 1, and the write runs.
    services.answerQuestion (1);
    EXPECT_EQ (writes, 4);
}
} // namespace
} // namespace vellumar
