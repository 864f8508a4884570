/*
 * Builds form fields, reads a form's answers back by name with defaults, and makes the two
 * confirmation buttons with their keys.
 */
#include "ui/UiServices.h"

namespace vellumar
{
UiServices::FormField UiServices::FormField::textEditor (juce::String name, juce::String label, juce::String initialText)
{
    // Only a text editor's members are set; items stay empty and selectedId stays 0.
    FormField field;
    field.kind = Kind::textEditor;
    field.name = std::move (name);
    field.label = std::move (label);
    field.text = std::move (initialText);
    return field;
}

UiServices::FormField UiServices::FormField::comboBox (juce::String name, juce::String label,
                                                       std::vector<std::pair<juce::String, int>> items, int selectedId)
{
    FormField field;
    field.kind = Kind::comboBox;
    field.name = std::move (name);
    field.label = std::move (label);
    field.items = std::move (items);
    field.selectedId = selectedId;
    return field;
}

juce::String UiServices::FormAnswer::getText (const juce::String& name) const
{
    // An unknown name gives an empty string without adding an entry, since the map is only
    // searched.
    const auto found = texts.find (name);
    return found != texts.end() ? found->second : juce::String();
}

int UiServices::FormAnswer::getSelectedId (const juce::String& name) const
{
    const auto found = selectedIds.find (name);
    // The 0 for an unknown name equals the value of a combo box with nothing selected, so the two
    // read alike.
    return found != selectedIds.end() ? found->second : 0;
}

std::vector<UiServices::DialogButton> okCancelButtons (const juce::String& okText, const juce::String& cancelText)
{
    const auto firstLetter = [] (const juce::String& text) {
        // The key is the first character in lower case with no modifiers: "Replace" gives r.
        return text.isEmpty() ? juce::KeyPress() : juce::KeyPress ((int) juce::CharacterFunctions::toLowerCase (text[0]), 0, 0);
    };

    const auto okLetter = firstLetter (okText);
    auto cancelLetter = firstLetter (cancelText);
    // Clearing the second letter keeps one key from pressing both buttons: "Save" and "Skip" both
    // give s, so "Skip" keeps only Escape.
    if (cancelLetter == okLetter)
        cancelLetter = juce::KeyPress();

    return { { okText, 1, juce::KeyPress (juce::KeyPress::returnKey), okLetter },
             { cancelText, 0, juce::KeyPress (juce::KeyPress::escapeKey), cancelLetter } };
}
} // namespace vellumar
