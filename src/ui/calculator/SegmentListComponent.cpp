/*
 * Implements the segment column as a ListBoxModel over AppState. The model supplies one
 * SegmentRowComponent per segment and writes list selection back into the state.
 * refreshSegmentListState copies the state into the list, the total labels and the button states.
 * Button clicks call AppState operations, the send handler, the drag path or the Edit Cue form.
 * The form's answer comes back asynchronously to applyEditCueDialog. The drag writes the selected
 * cue group as a MIDI tempo-map file through the services.
 */
#include "ui/calculator/SegmentListComponent.h"

#include "calculator/NumberText.h"
#include "project/CalculatorCueConversion.h"
#include "theme/KeyboardFocus.h"
#include "theme/MonospaceFont.h"
#include "theme/Palette.h"
#include "ui/TempoMapDragFile.h"
#include "ui/calculator/CueExportReadiness.h"
#include "ui/calculator/SegmentListLayout.h"
#include "ui/calculator/SegmentRowComponent.h"

namespace vellumar
{
namespace
{
// This text becomes the info button's tooltip.
const char* const dragHelpText =
    "Drag to DAW exports the selected musical cue directly to your DAW or desktop as a Standard MIDI File.\n\n"
    "Export options (Tempo Map, Meter Map and Markers) are configured in Settings.\n\n"
    "For your protection, Drag to DAW is only enabled after selecting an export-ready solution using Perfect Fit or "
    "Cue Optimiser.";

// The DRAG TO DAW button uses this tooltip when the selected group is not export-ready.
const char* const dragNotReadyTooltip =
    "Select a complete Perfect Fit or Cue Optimiser interpretation before dragging to DAW.";

// Every button of the list shows its text in capitals.
void styleSegmentListButton (juce::TextButton& button, bool primary)
{
    // The button's current text is upper-cased in place, so the labels passed at construction
    // appear in capitals.
    button.setButtonText (button.getButtonText().toUpperCase());
    // Primary buttons, here only Send To Project, get the accent fill and outline; the others get
    // the field colours.
    button.setColour (juce::TextButton::buttonColourId,
                      primary ? theme::accentMid.withAlpha (0.78f) : theme::fieldBackground.withAlpha (0.94f));
    button.setColour (juce::ComboBox::outlineColourId,
                      primary ? theme::accent.withAlpha (0.76f) : theme::surfaceHover.withAlpha (0.82f));
    button.setColour (juce::TextButton::textColourOffId, theme::textPrimary);
    button.setColour (juce::TextButton::textColourOnId, theme::textPrimary);
}

void styleTotalLabel (juce::Label& label, juce::Colour colour, const juce::Font& font)
{
    label.setColour (juce::Label::textColourId, colour);
    label.setFont (font);
    label.setJustificationType (juce::Justification::centred);
}
} // namespace

// The send handler is moved into the public onSendToProject, so callers can also replace it later.
SegmentListComponent::SegmentListComponent (AppState& state, UiServices& servicesToUse, SendToProjectHandler sendToProject)
    : onSendToProject (std::move (sendToProject)), appState (state), services (servicesToUse)
{
    titleLabel.setText ("Segments", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, theme::textMuted);
    titleLabel.setFont (juce::Font (11.0f, juce::Font::bold));

    // This component serves as the list's model. Rows are 64 px, and the transparent background
    // and outline let the row cards and the parent show through.
    segmentListBox.setModel (this);
    segmentListBox.setRowHeight (64);
    segmentListBox.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    segmentListBox.setColour (juce::ListBox::outlineColourId, juce::Colours::transparentBlack);

    totalCaptionLabel.setText ("TIMELINE TOTAL", juce::dontSendNotification);
    styleTotalLabel (totalCaptionLabel, theme::textSecondary.withAlpha (0.84f), theme::monospaceFont (12.5f));
    styleTotalLabel (totalTimecodeLabel, theme::textPrimary, theme::monospaceFont (15.5f, juce::Font::bold));
    styleTotalLabel (totalSecondsLabel, theme::textPrimary, theme::monospaceFont (15.5f, juce::Font::bold));

    styleSegmentListButton (addSegmentButton, false);
    styleSegmentListButton (removeSegmentButton, false);
    styleSegmentListButton (editCueButton, false);
    styleSegmentListButton (sendToProjectButton, true);
    styleSegmentListButton (dragToDawButton, false);
    dragInfoButton.setTooltip (dragHelpText);

    // The button handlers change only AppState; the view updates when the owner calls
    // refreshSegmentListState.
    addSegmentButton.onClick = [this] { appState.addSegment(); };
    removeSegmentButton.onClick = [this] { appState.removeSelectedSegment(); };
    editCueButton.onClick = [this] { showEditCueDialog(); };
    // The handler receives the selected chain. If no handler is set, the click is ignored.
    sendToProjectButton.onClick = [this] {
        if (onSendToProject)
            onSendToProject (appState.getSelectedChainSegments());
    };
    // The drag button asks startCueDrag when a drag begins and gets back whether the drag started.
    dragToDawButton.onDragStart = [this] { return startCueDrag(); };

    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &segmentListBox, &totalCaptionLabel,
                                                                 &totalTimecodeLabel, &totalSecondsLabel, &addSegmentButton,
                                                                 &removeSegmentButton, &editCueButton, &sendToProjectButton,
                                                                 &dragToDawButton, &dragInfoButton })
        addAndMakeVisible (child);

    // An initial refresh makes the rows, totals and button states match the state before any
    // change message arrives.
    refreshSegmentListState();
}

SegmentListComponent::~SegmentListComponent()
{
    // The list box's rows go before the model they call.
    segmentListBox.setModel (nullptr);
}

void SegmentListComponent::refreshSegmentListState()
{
    // updateContent runs first so the row count is current before the state's index is selected.
    segmentListBox.updateContent();
    segmentListBox.selectRow (appState.getSelectedIndex());

    totalCaptionLabel.setText ("TIMELINE TOTAL", juce::dontSendNotification);
    totalTimecodeLabel.setText (appState.getTotalTimelineTimecode(), juce::dontSendNotification);
    totalSecondsLabel.setText (formatSeconds (appState.getTotalTimelineSeconds()), juce::dontSendNotification);

    const auto count = appState.getSegments().size();
    // Remove needs at least two segments, so the last segment can never be removed. Edit Cue and
    // Send To Project need at least one.
    removeSegmentButton.setEnabled (count >= 2);
    editCueButton.setEnabled (count >= 1);
    sendToProjectButton.setEnabled (count >= 1);

    // The drag is enabled only for an export-ready group. Otherwise the button is dimmed to 0.44
    // and its tooltip says why.
    const auto ready = isCueGroupExportReady (appState.getSelectedChainSegments());
    dragToDawButton.setEnabled (ready);
    dragToDawButton.setAlpha (ready ? 1.0f : 0.44f);
    dragToDawButton.setTooltip (ready ? dragToDawReadyTooltip() : juce::String (dragNotReadyTooltip));
}

void SegmentListComponent::paintOverChildren (juce::Graphics& g)
{
    // The ring is painted over the children, so the list box's rows do not cover it.
    if (theme::showsKeyboardFocus (segmentListBox))
        theme::drawKeyboardFocusRing (g, segmentListBox.getBounds().toFloat(), 5.0f, theme::accent);
}

void SegmentListComponent::resized()
{
    // All bounds come from computeSegmentListLayout, which keeps positions testable apart from
    // this component.
    const auto l = computeSegmentListLayout (getWidth(), getHeight());

    titleLabel.setBounds (l.title);
    segmentListBox.setBounds (l.list);
    totalCaptionLabel.setBounds (l.totalCaption);
    totalTimecodeLabel.setBounds (l.totalTimecode);
    totalSecondsLabel.setBounds (l.totalSeconds);
    addSegmentButton.setBounds (l.addSegment);
    removeSegmentButton.setBounds (l.removeSegment);
    editCueButton.setBounds (l.editCue);
    sendToProjectButton.setBounds (l.sendToProject);
    dragToDawButton.setBounds (l.dragToDaw);
    dragInfoButton.setBounds (l.dragInfo);
    // This keeps the info badge above the DRAG TO DAW button it overlaps, and false means it does
    // not take focus.
    dragInfoButton.toFront (false);
}

//==============================================================================
int SegmentListComponent::getNumRows()
{
    // There is one row per segment in the state.
    return (int) appState.getSegments().size();
}

// Each row paints itself as a component, so nothing is drawn here.
void SegmentListComponent::paintListBoxItem (int, juce::Graphics&, int, int, bool)
{
    // The rows are components.
}

juce::Component* SegmentListComponent::refreshComponentForRow (int rowNumber, bool isRowSelected, juce::Component* existing)
{
    // An existing row is reused when it is a SegmentRowComponent. Otherwise the offered component
    // is deleted and a new row is made. The list box owns whatever component is returned.
    auto* row = dynamic_cast<SegmentRowComponent*> (existing);

    if (row == nullptr)
    {
        delete existing;
        row = new SegmentRowComponent (appState);
    }

    // A row is drawn highlighted when the list selects it and also when it belongs to the selected
    // chain.
    row->setRow (rowNumber, isRowSelected || appState.isInSelectedChain (rowNumber));
    return row;
}

void SegmentListComponent::selectedRowsChanged (int lastRowSelected)
{
    // A negative value means no row is selected. It is ignored, so the state keeps its index.
    if (lastRowSelected >= 0)
        appState.setSelectedIndex (lastRowSelected);
}

//==============================================================================
bool SegmentListComponent::startCueDrag()
{
    // The file path may be empty when no file could be written; dragTempoMapFileFrom gets it as
    // is.
    return dragTempoMapFileFrom (dragToDawButton, services, createCueDragFile());
}

juce::String SegmentListComponent::createCueDragFile()
{
    const auto group = appState.getSelectedChainSegments();

    // Readiness is checked again here, not only through the button's enabled state.
    if (! isCueGroupExportReady (group))
        return {};

    const auto conversion = makeCueFromCalculatorSegments (group);

    // If the conversion fails, the result is an empty path and no file is written.
    if (! conversion.result.isOk())
        return {};

    return writeTempoMapDragFile (services, conversion.cue, "Vellumar_Cue_");
}

//==============================================================================
void SegmentListComponent::showEditCueDialog()
{
    const auto& segments = appState.getSegments();
    const auto index = appState.getSelectedIndex();

    // When no segment is selected, or the index is out of range, the form does not open.
    if (! juce::isPositiveAndBelow (index, (int) segments.size()))
        return;

    const auto& segment = segments[(size_t) index];
    const auto cueName = segment.cueName.trim();

    UiServices::FormDialog form;
    form.title = "Edit Cue";
    form.text = "Cue metadata for the selected calculator segment.";
    // The cue name falls back to the segment name when the trimmed cue name is blank. The reel
    // field is empty when the segment has no reel.
    form.fields = { UiServices::FormField::textEditor ("cueName", "Cue Name", cueName.isNotEmpty() ? cueName : segment.name),
                    UiServices::FormField::textEditor ("cueNumber", "Cue Number", segment.cueNumber),
                    UiServices::FormField::textEditor ("reelNumber", "Reel",
                                                       segment.hasReelNumber ? juce::String (segment.reelNumber) : juce::String()) };
    // Cancel returns 0 and answers Escape. Save returns 1 and answers Return; applyEditCueDialog
    // acts only on 1.
    form.buttons = { { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) },
                     { "Save", 1, juce::KeyPress (juce::KeyPress::returnKey) } };
    form.owner = this;

    // The form answers later, so the SafePointer drops the answer if this component has been
    // deleted meanwhile.
    services.showForm (form, [safeThis = juce::Component::SafePointer<SegmentListComponent> (this)] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->applyEditCueDialog (answer);
    });
}

void SegmentListComponent::applyEditCueDialog (const UiServices::FormAnswer& answer)
{
    // Cancel, or any result other than Save, leaves the state unchanged.
    if (answer.result != 1)
        return;

    const auto warn = [this] (const juce::String& title, const juce::String& text) {
        services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon, title, text, this });
    };

    const auto cueName = answer.getText ("cueName").trim();
    // The name is checked after trimming, so a name of only spaces is rejected.
    if (cueName.isEmpty())
    {
        warn ("Cue Name", "Cue name cannot be empty.");
        return;
    }

    // The same reader as the state's, so that a reel accepted here is the reel stored.
    const auto reel = answer.getText ("reelNumber").trim();
    // An empty reel is allowed. A non-empty reel must read as an integer of at least 1.
    if (reel.isNotEmpty() && readLeadingInteger (reel) < 1)
    {
        warn ("Reel Number", "Reel number must be a positive number.");
        return;
    }

    // The cue number is trimmed and may be empty. The reel goes to the state as trimmed text for
    // the state to read.
    appState.setCueIdentity (cueName, answer.getText ("cueNumber").trim(), reel);
}
} // namespace vellumar
