// "Copy Result" and "Export CSV": every segment's results on the clipboard,
// or in a CSV file written through the safe writer.
#include "ui/calculator/MainComponent.h"

#include "calculator/CalculatorCsv.h"
#include "export/ProjectCueList.h"
#include "platform/SafeFileWriter.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/calculator/CsvExportFile.h"

namespace vellumar
{
void MainComponent::copyResultToClipboard()
{
    services.copyTextToClipboard (appState.getResultsText());
}

void MainComponent::chooseCsvExportFile()
{
    UiServices::FileChooserRequest request;
    request.title = "Export CSV";
    request.initialFile = defaultCsvExportFile (services.getDocumentsFolder());
    request.patterns = "*.csv";
    request.mode = UiServices::FileChooserRequest::Mode::save;
    request.warnAboutOverwriting = true;

    juce::Component::SafePointer<MainComponent> safeThis (this);
    csvChooser = services.launchFileChooser (request, [safeThis] (const juce::File& chosen) {
        if (safeThis != nullptr)
            safeThis->writeCsvExport (chosen);
    });
}

void MainComponent::writeCsvExport (const juce::File& chosen)
{
    csvChooser.reset();

    if (chosen == juce::File())
        return;

    // The dialog asked about the name it gave; the extension may change it.
    const auto target = withCsvExtension (chosen);

    juce::Component::SafePointer<MainComponent> safeThis (this);
    writeAfterAskingToReplace (services, "Export CSV", chosen, target, [safeThis, target] {
        if (safeThis == nullptr)
            return;

        // Spreadsheets want CR LF, also for the line breaks inside quoted cells.
        const auto bytes = withWindowsLineEnds (buildCalculatorCsv (safeThis->appState).toStdString());

        if (const auto written = writeFileSafely (target, bytes); ! written.isOk())
            safeThis->services.showMessageBox ({ juce::MessageBoxIconType::WarningIcon,
                                                 "Export CSV",
                                                 csvExportFailureMessage (written) });
    });
}
} // namespace vellumar
