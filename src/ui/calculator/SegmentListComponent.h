#pragma once

#include "calculator/AppState.h"
#include "ui/DragToDawButton.h"
#include "ui/UiServices.h"
#include "ui/calculator/SegmentInfoButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace vellumar
{
// The Calculator's left column: the session's segments as cards, the running
// timeline total and the segment commands (Add Segment, Remove, Edit Cue,
// Send To Project, DRAG TO DAW).
//
// It changes the calculator state only through AppState's operations and
// does not listen to it: whoever owns it calls refreshSegmentListState after
// every change message. Dialogs and the drag go through the services.
// Message thread only.
class SegmentListComponent : public juce::Component, public juce::ListBoxModel
{
public:
    using SendToProjectHandler = std::function<void (const std::vector<SegmentData>&)>;

    SegmentListComponent (AppState& state, UiServices& servicesToUse, SendToProjectHandler sendToProject = {});
    ~SegmentListComponent() override;

    // Called with copies of the selected cue group; without one, Send To
    // Project does nothing.
    SendToProjectHandler onSendToProject;

    // Writes the cards, the selection, the totals and the buttons' states
    // from the state.
    void refreshSegmentListState();

    void resized() override;
    // The list's focus ring, while Tab has put the keyboard focus on it.
    void paintOverChildren (juce::Graphics& g) override;

    int getNumRows() override;
    void paintListBoxItem (int rowNumber, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    juce::Component* refreshComponentForRow (int rowNumber, bool isRowSelected, juce::Component* existing) override;
    void selectedRowsChanged (int lastRowSelected) override;

    // Writes the selected cue group's tempo map into a new
    // "Vellumar_Cue_<ms>.mid" in the temporary folder and drags it to another
    // program; false, with the button's tooltip saying so, when no file could
    // be written, and false when the drag did not start (the file is removed).
    bool startCueDrag();

    // The full path of that file, or empty when the group is not export-ready
    // or its tempo map cannot be written.
    juce::String createCueDragFile();

    // The "Edit Cue" form for the selected segment's cue name, number and reel.
    void showEditCueDialog();
    // Its answer: Save applies the identity to the selected cue group unless
    // the name is blank or the reel is not a positive number (a warning says so).
    void applyEditCueDialog (const UiServices::FormAnswer& answer);

    juce::ListBox& getListBox() noexcept { return segmentListBox; }
    juce::Label& getTotalTimecodeLabel() noexcept { return totalTimecodeLabel; }
    juce::Label& getTotalSecondsLabel() noexcept { return totalSecondsLabel; }
    juce::TextButton& getAddSegmentButton() noexcept { return addSegmentButton; }
    juce::TextButton& getRemoveSegmentButton() noexcept { return removeSegmentButton; }
    juce::TextButton& getEditCueButton() noexcept { return editCueButton; }
    juce::TextButton& getSendToProjectButton() noexcept { return sendToProjectButton; }
    DragToDawButton& getDragToDawButton() noexcept { return dragToDawButton; }
    SegmentInfoButton& getDragInfoButton() noexcept { return dragInfoButton; }

private:
    AppState& appState;
    UiServices& services;
    juce::Label titleLabel;
    juce::ListBox segmentListBox;
    juce::Label totalCaptionLabel;
    juce::Label totalTimecodeLabel;
    juce::Label totalSecondsLabel;
    juce::TextButton addSegmentButton { "Add Segment" };
    juce::TextButton removeSegmentButton { "Remove" };
    juce::TextButton editCueButton { "Edit Cue" };
    juce::TextButton sendToProjectButton { "Send To Project" };
    DragToDawButton dragToDawButton;
    SegmentInfoButton dragInfoButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SegmentListComponent)
};
} // namespace vellumar
