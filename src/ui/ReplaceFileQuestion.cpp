/*
 * Asks before writing over a file that the save dialog never checked, and builds the question's
 * text.
 */
#include "ui/ReplaceFileQuestion.h"

namespace vellumar
{
juce::String replaceFileQuestionText (const juce::File& file)
{
    return "The file \"" + file.getFileName() + "\" already exists in \"" + file.getParentDirectory().getFullPathName()
         + "\".\n\nDo you want to replace it?";
}

void writeAfterAskingToReplace (UiServices& services,
                                const juce::String& title,
                                const juce::File& chosen,
                                const juce::File& target,
                                std::function<void()> write)
{
    // A folder in the way is not asked about: the writer refuses it and says so.
    if (target == chosen || ! target.existsAsFile())
    {
        // The dialog already answered for `chosen`, and a missing target needs no question.
        if (write)
            write();
        return;
    }

    UiServices::QuestionBox question;
    question.icon = juce::MessageBoxIconType::WarningIcon;
    question.title = title;
    question.text = replaceFileQuestionText (target);
    // okCancelButtons gives "Replace" the result 1, which the callback below tests for.
    question.buttons = okCancelButtons ("Replace", "Cancel");

    // `write` is moved into the callback, so it lives until the answer comes. Any other result,
    // including 0 from Escape or closing the box, drops it unrun.
    services.askQuestion (question, [write = std::move (write)] (int result) {
        if (result == 1 && write)
            write();
    });
}
} // namespace vellumar
