// The Project screen's EXPORT box: a details form for the report and the cue
// sheet, then a save chooser, then the document's writer and a box saying
// how it went. ProjectExports holds the documents.
#include "ui/project/ProjectModeComponent.h"

#include "common/Utf8Text.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/project/ProjectExports.h"

namespace vellumar
{
// Runs from the export box's onChange and routes by item id: the report and the cue sheet first
// ask for details, and the cue list goes straight to the save chooser. Any other id, including 0
// after resetExportChoice, starts nothing.
void ProjectModeComponent::startExport()
{
    // Refilling the controls can move the box without anyone choosing a format, so no export
    // starts then.
    if (isUpdatingControls)
        return;

    const auto id = exportFormatCombo.getSelectedId();

    if (id == projectReportExport().itemId)
        showProjectReportDetailsDialog();
    else if (id == projectCueListExport().itemId)
        chooseCueListFile();
    else if (id == cueSheetExport().itemId)
        showCueSheetDetailsDialog();
}

void ProjectModeComponent::showProjectReportDetailsDialog()
{
    // The form answers later, and the SafePointer is null by then if the screen has been deleted,
    // so the answer is dropped instead of reaching a dead object.
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showForm (projectReportDetailsForm(), [safeThis] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->handleProjectReportDetails (answer);
    });
}

void ProjectModeComponent::showCueSheetDetailsDialog()
{
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    services.showForm (cueSheetDetailsForm(), [safeThis] (const UiServices::FormAnswer& answer) {
        if (safeThis != nullptr)
            safeThis->handleCueSheetDetails (answer);
    });
}

void ProjectModeComponent::handleProjectReportDetails (const UiServices::FormAnswer& answer)
{
    // Only result 1, the "Continue" button, goes on. Cancel or a dismissed form puts the box back
    // to "Select Output", so that picking the same format again still fires onChange.
    if (answer.result != 1)
    {
        resetExportChoice();
        return;
    }

    chooseProjectReportFile (readProjectReportDetails (answer));
}

void ProjectModeComponent::handleCueSheetDetails (const UiServices::FormAnswer& answer)
{
    if (answer.result != 1)
    {
        resetExportChoice();
        return;
    }

    // The trimmed answers travel with the request into the chooser's callback and reach the writer
    // unchanged.
    chooseCueSheetFile (readCueSheetDetails (answer));
}

void ProjectModeComponent::chooseProjectReportFile (ExportDetails details)
{
    chooseExportFile (projectReportExport(), std::move (details));
}

void ProjectModeComponent::chooseCueListFile()
{
    // The cue list has no details form, so empty details go along with it.
    chooseExportFile (projectCueListExport(), {});
}

void ProjectModeComponent::chooseCueSheetFile (ExportDetails details)
{
    chooseExportFile (cueSheetExport(), std::move (details));
}

// Proposes the cleaned project name plus the document's suffix in the documents folder. For
// example, project "Score" and the report give "Score Report.pdf". The chooser object is stored in
// exportChooser; launching another chooser replaces the stored one.
void ProjectModeComponent::chooseExportFile (const ProjectExport& document, ExportDetails details)
{
    const auto name = makeExportFileName (toJuceString (model.data.info.projectName), document.fileNameSuffix);

    UiServices::FileChooserRequest request;
    request.title = document.chooserTitle;
    request.initialFile = services.getDocumentsFolder().getChildFile (name);
    request.patterns = document.pattern;
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;

    // The documents are statics, so the reference outlives every callback.
    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    // The details are moved into the callback so they stay alive until a file is picked.
    exportChooser = services.launchFileChooser (request, [safeThis, &document, details = std::move (details)] (const juce::File& chosen) {
        if (safeThis != nullptr)
            safeThis->writeExportTo (document, chosen, details);
    });
}

void ProjectModeComponent::writeExportTo (const ProjectExport& document, const juce::File& chosen, const ExportDetails& details)
{
    // The chooser is released and the box cleared first, so this also happens when the dialog was
    // dismissed.
    exportChooser.reset();
    resetExportChoice();

    // A default-constructed File is what the chooser hands back when no file was picked.
    if (chosen == juce::File())
        return;

    // The dialog asked about the name it gave; the extension may change it.
    const auto target = withExportExtension (chosen, document.extension);

    juce::Component::SafePointer<ProjectModeComponent> safeThis (this);
    // Both the name the dialog showed and the extended target are passed on, so a replace question
    // can be asked about the target as well; the write itself waits in this callback.
    writeAfterAskingToReplace (services, document.boxTitle, chosen, target, [safeThis, &document, target, details] {
        if (safeThis != nullptr)
            safeThis->writeExportFile (document, target, details);
    });
}

void ProjectModeComponent::writeExportFile (const ProjectExport& document, const juce::File& file, const ExportDetails& details)
{
    // The generated-at stamp is the services' current time in milliseconds, so every document
    // takes its time from the services, not from a clock of its own.
    const auto written = document.write (model.data, details, file, juce::Time (services.getCurrentTimeMillis()));

    // A failed write shows the error under the document's box title, and the success box is not
    // shown.
    if (! written.isOk())
    {
        showOperationError (services, document.boxTitle, written);
        return;
    }

    services.showMessageBox ({ juce::MessageBoxIconType::InfoIcon, document.boxTitle, document.successMessage });
}

void ProjectModeComponent::resetExportChoice()
{
    // Id 0 selects nothing, so the box shows its "Select Output" text. dontSendNotification keeps
    // this from calling startExport again.
    exportFormatCombo.setSelectedId (0, juce::dontSendNotification);
}
} // namespace vellumar
