/*
 * Describes each export document as a function-local static record: its export box id, chooser
 * title and pattern, file name suffix and extension, box texts, and the writer that produces it.
 * It also builds the details forms and reads their answers into the ExportDetails each writer
 * receives. The screen matches a document by item id, proposes a name with makeExportFileName,
 * adds a missing extension with withExportExtension, and calls the document's write. Both forms
 * start from the same three people editors and Continue/Cancel buttons, and each reader adds its
 * own fields on top of readPeople's result.
 */
#include "ui/project/ProjectExports.h"

#include "export/CueSheetWorkbook.h"
#include "export/ProjectCueList.h"
#include "export/report/ProjectReport.h"
#include "platform/FileNameLength.h"

namespace vellumar
{
namespace
{
// Adapts the cue list writer to the ProjectDocumentWriter signature; the cue list asks for no
// details, so they are ignored here.
OperationResult writeCueList (const ProjectData& project, const ExportDetails&, const juce::File& file,
                              const juce::Time& generatedAt)
{
    return exportProjectCueList (project, file, generatedAt);
}

std::vector<UiServices::DialogButton> continueCancelButtons()
{
    // The values are the form's result: 1 for Continue is the only one the screen proceeds on, and
    // 0 for Cancel makes it clear the export box.
    return { { "Continue", 1, juce::KeyPress (juce::KeyPress::returnKey) },
             { "Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey) } };
}

UiServices::FormDialog detailsForm (const juce::String& title)
{
    UiServices::FormDialog form;
    form.title = title;
    // The field ids "composer", "director" and "producer" are the keys readPeople reads back, so
    // the two must change together.
    form.fields = { UiServices::FormField::textEditor ("composer", "Composer"),
                    UiServices::FormField::textEditor ("director", "Director"),
                    UiServices::FormField::textEditor ("producer", "Producer") };
    form.buttons = continueCancelButtons();
    return form;
}

// The details both documents start from: nobody named, dark style.
ExportDetails readPeople (const UiServices::FormAnswer& answer)
{
    ExportDetails details;
    details.composer = answer.getText ("composer").trim();
    details.director = answer.getText ("director").trim();
    details.producer = answer.getText ("producer").trim();
    details.darkMode = true;
    return details;
}
} // namespace

const ProjectExport& projectReportExport()
{
    // The record is built once on first call and lives until the program ends, which is why
    // callbacks may hold a reference to it. Id 4 must equal the export box's "Project Report
    // (PDF)" item.
    static const ProjectExport kind { 4,
                                      "Export Project Report PDF",
                                      "*.pdf",
                                      " Report.pdf",
                                      ".pdf",
                                      "Project Report",
                                      "Project Report PDF exported.",
                                      exportProjectReportPdf };
    return kind;
}

const ProjectExport& projectCueListExport()
{
    // Id 5 must equal the box's cue list item. Its writer is the adapter above, which drops the
    // details.
    static const ProjectExport kind { 5,
                                      "Export Project Cue List",
                                      "*.txt",
                                      " Cue List.txt",
                                      ".txt",
                                      "Project Cue List",
                                      "Project Cue List exported.",
                                      writeCueList };
    return kind;
}

const ProjectExport& cueSheetExport()
{
    // Id 6 must equal the box's cue sheet item. Unlike the others, its suffix carries " - ", so
    // "Score" becomes "Score - Cue Sheet.xlsx".
    static const ProjectExport kind { 6,
                                      "Export Cue Sheet",
                                      "*.xlsx",
                                      " - Cue Sheet.xlsx",
                                      ".xlsx",
                                      "Cue Sheet",
                                      "Cue Sheet exported.",
                                      exportCueSheetWorkbook };
    return kind;
}

juce::String makeExportFileName (const juce::String& projectName, const juce::String& suffix)
{
    // Every character outside the listed set is removed and the rest joined. For example, "Café
    // Noir #2" keeps "Caf Noir 2".
    auto base = projectName.retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -_").trim();

    // A name made only of dropped characters, or only spaces, leaves nothing, so "Project" stands
    // in as the stem.
    if (base.isEmpty())
        base = "Project";

    // The stem is fitted with the suffix's length in mind, and the suffix itself is always
    // appended whole.
    return fitProposedFileStem (base, suffix) + suffix;
}

juce::File withExportExtension (const juce::File& chosen, const juce::String& extension)
{
    // The framework counts a trailing dot as an extension of its own.
    if (chosen.getFileExtension().isNotEmpty())
        return chosen;

    // For example, "Score" with ".pdf" becomes "Score.pdf".
    return chosen.withFileExtension (extension);
}

UiServices::FormDialog projectReportDetailsForm()
{
    auto form = detailsForm ("Project Report Details");
    // Id 1 (Dark Mode) is the preselected choice, and the reader treats every id except 2 as dark.
    form.fields.push_back (UiServices::FormField::comboBox ("pdfStyle", "PDF Style", { { "Dark Mode", 1 }, { "Light Mode", 2 } }, 1));
    return form;
}

UiServices::FormDialog cueSheetDetailsForm()
{
    auto form = detailsForm ("Cue Sheet Details");
    // The ids "publisher", "proSociety" and "ipiCaeNumber" must match the keys readCueSheetDetails
    // reads.
    form.fields.push_back (UiServices::FormField::textEditor ("publisher", "Publisher"));
    form.fields.push_back (UiServices::FormField::textEditor ("proSociety", "PRO/Society"));
    form.fields.push_back (UiServices::FormField::textEditor ("ipiCaeNumber", "IPI/CAE Number"));
    return form;
}

ExportDetails readProjectReportDetails (const UiServices::FormAnswer& answer)
{
    auto details = readPeople (answer);
    // Any id other than 2, including 0 if nothing is selected, keeps readPeople's dark mode.
    details.darkMode = answer.getSelectedId ("pdfStyle") != 2;
    return details;
}

ExportDetails readCueSheetDetails (const UiServices::FormAnswer& answer)
{
    auto details = readPeople (answer);
    // The cue sheet has no style field, so readPeople's darkMode of true stays.
    details.publisher = answer.getText ("publisher").trim();
    details.proSociety = answer.getText ("proSociety").trim();
    details.ipiCaeNumber = answer.getText ("ipiCaeNumber").trim();
    return details;
}
} // namespace vellumar
