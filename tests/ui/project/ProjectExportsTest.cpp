/*
 * Checks the project screen's document exports: how export file names are built and given
 * extensions, what the report and cue sheet forms ask for and read back, and the full path from
 * the export box. Picking an item in that box opens a details form, for the report and the cue
 * sheet only, and then a save chooser. The chosen file goes to the real writer, the outcome
 * appears in a message box, and the box falls back to no selection. The fake services record each
 * form, chooser, question and message box and let the tests answer them, so every step is driven
 * and checked in order.
 */
#include "ProjectScreenFixture.h"

#include "export/CueSheetWorkbook.h"
#include "export/ProjectCueList.h"
#include "export/report/ProjectReport.h"
#include "ui/ReplaceFileQuestion.h"
#include "ui/project/ProjectExports.h"
#include "support/TemporaryFolder.h"

namespace vellumar
{
namespace
{
using Kind = test::FakeUiServices::Kind;

// Colons, slashes, dots and brackets are dropped, as are the non-ASCII bytes of the UTF-8 cases,
// and the rest is trimmed. A name left empty becomes "Project"; for example "v1.2 (final)" loses
// its dot and brackets and gives "v12 final".
TEST (ProjectExportNames, DefaultFileNameKeepsOnlyPlainCharacters)
{
    struct Case
    {
        const char* projectName; // UTF-8
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        { "Score: Act I/II", " Report.pdf", "Score Act III Report.pdf" },
        { "  Night_Shift - 2 ", " Cue List.txt", "Night_Shift - 2 Cue List.txt" },
        { "Caf\xc3\xa9 Noir", " - Cue Sheet.xlsx", "Caf Noir - Cue Sheet.xlsx" },
        { "\xc3\x89t\xc3\xa9", " Report.pdf", "t Report.pdf" },
        { "v1.2 (final)", " Report.pdf", "v12 final Report.pdf" },
        { "../..", " Cue List.txt", "Project Cue List.txt" },
        { "\xe2\x98\x85 : !", " Report.pdf", "Project Report.pdf" },
        { "   ", " - Cue Sheet.xlsx", "Project - Cue Sheet.xlsx" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (makeExportFileName (juce::String::fromUTF8 (c.projectName), c.suffix), c.expected) << c.projectName;

    // A long name keeps its suffix whole and leaves room for the temporary
    // sibling the writer makes: 241 characters in all, no space before the suffix.
    const auto longName = juce::String::repeatedString ("Long Film Title ", 19).substring (0, 300);
    for (const auto* suffix : { " Report.pdf", " Cue List.txt", " - Cue Sheet.xlsx" })
    {
        const auto name = makeExportFileName (longName, suffix);
        EXPECT_TRUE (name.endsWith (suffix)) << name;
        EXPECT_LE (name.length(), 241) << name;
        EXPECT_GT (name.length(), 241 - 6) << name;
        EXPECT_TRUE (longName.startsWith (name.dropLastCharacters (juce::String (suffix).length()))) << name;
        EXPECT_FALSE (name.contains ("  ")) << name;
    }
}

// The extension is added only when the chosen name has none: "Report." and "v1.2 mix" already
// count as having one, and "Report.PDF" is kept as typed.
TEST (ProjectExportNames, ChosenNameGetsTheExtensionOnlyWhenItHasNone)
{
    const juce::File docs ("/home/user/Documents");
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        { "Report", "Report.pdf" },   { "Report.txt", "Report.txt" }, { "Report.PDF", "Report.PDF" },
        { "Report.", "Report." },     { "v1.2 mix", "v1.2 mix" },     { "Report.pdf", "Report.pdf" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (withExportExtension (docs.getChildFile (c.chosen), ".pdf"), docs.getChildFile (c.written)) << c.chosen;
}

// Both forms list the same three people first. Only the cue sheet adds the publisher, society and
// IPI/CAE fields, and only the report has the style combo, with Dark Mode as id 1 (preselected)
// and Light Mode as id 2.
TEST (ProjectExportDetails, FormsAskForTheirPeopleAndReadThemBackTrimmed)
{
    const auto report = projectReportDetailsForm();
    EXPECT_EQ (report.title, "Project Report Details");
    EXPECT_TRUE (report.text.isEmpty());
    EXPECT_EQ (report.icon, juce::MessageBoxIconType::NoIcon);
    const auto sheet = cueSheetDetailsForm();
    EXPECT_EQ (sheet.title, "Cue Sheet Details");

    auto fieldsOf = [] (const UiServices::FormDialog& form) {
        juce::StringArray fields;
        for (const auto& field : form.fields)
            fields.add (field.name + "=" + field.label + (field.kind == UiServices::FormField::Kind::comboBox ? " (combo)" : ""));
        return fields;
    };
    EXPECT_EQ (fieldsOf (report), juce::StringArray ({ "composer=Composer", "director=Director", "producer=Producer",
                                                       "pdfStyle=PDF Style (combo)" }));
    EXPECT_EQ (fieldsOf (sheet), juce::StringArray ({ "composer=Composer", "director=Director", "producer=Producer",
                                                      "publisher=Publisher", "proSociety=PRO/Society",
                                                      "ipiCaeNumber=IPI/CAE Number" }));

    const auto& style = report.fields.back();
    EXPECT_EQ (style.items, (std::vector<std::pair<juce::String, int>> { { "Dark Mode", 1 }, { "Light Mode", 2 } }));
    EXPECT_EQ (style.selectedId, 1);

    // In both forms, Continue returns 1 on Return and Cancel returns 0 on Escape.
    for (const auto* form : { &report, &sheet })
    {
        ASSERT_EQ (form->buttons.size(), 2u);
        EXPECT_EQ (form->buttons[0].text, "Continue");
        EXPECT_EQ (form->buttons[0].result, 1);
        EXPECT_EQ (form->buttons[0].shortcut, juce::KeyPress (juce::KeyPress::returnKey));
        EXPECT_EQ (form->buttons[1].text, "Cancel");
        EXPECT_EQ (form->buttons[1].result, 0);
        EXPECT_EQ (form->buttons[1].shortcut, juce::KeyPress (juce::KeyPress::escapeKey));
    }

    UiServices::FormAnswer answer;
    answer.result = 1;
    // The typed values carry spaces, a tab and a newline, and the readers trim all of them.
    answer.texts = { { "composer", "  Ann  " }, { "director", "\tBo\n" }, { "producer", "" }, { "publisher", " Pub " },
                     { "proSociety", " PRS " }, { "ipiCaeNumber", " 123 " } };

    struct StyleCase
    {
        std::map<juce::String, int> ids;
        bool darkMode;
    };
    // A pdfStyle of 1, or no entry at all, reads as dark; only 2 gives light.
    for (const auto& c : { StyleCase { { { "pdfStyle", 1 } }, true }, StyleCase { { { "pdfStyle", 2 } }, false },
                           StyleCase { {}, true } })
    {
        answer.selectedIds = c.ids;
        const auto details = readProjectReportDetails (answer);
        EXPECT_EQ (details.darkMode, c.darkMode);
        EXPECT_EQ (details.composer, "Ann");
        EXPECT_EQ (details.director, "Bo");
        EXPECT_EQ (details.producer, "");
        EXPECT_EQ (details.publisher, ""); // the report asks for three people only
        EXPECT_EQ (details.ipiCaeNumber, "");

        // The cue sheet is always dark.
        const auto sheetDetails = readCueSheetDetails (answer);
        EXPECT_TRUE (sheetDetails.darkMode);
        EXPECT_EQ (sheetDetails.composer, "Ann");
        EXPECT_EQ (sheetDetails.publisher, "Pub");
        EXPECT_EQ (sheetDetails.proSociety, "PRS");
        EXPECT_EQ (sheetDetails.ipiCaeNumber, "123");
    }
}

// The export box driven as the user does, with the real writers into a folder
// of the test's own (also the documents folder).
class ProjectExportsTest : public test::ProjectScreenFixture
{
protected:
    // The documents folder is set before the base SetUp runs, so the proposed files and the writes
    // land in this test's folder.
    void SetUp() override
    {
        services.documentsFolder = folder;
        ProjectScreenFixture::SetUp();
    }

    void TearDown() override { ProjectScreenFixture::TearDown(); }

    juce::ComboBox& exportBox() { return childShowing<juce::ComboBox> ("Project Report (PDF)"); }

    // Picks the document in the export box, as a click on its item does.
    void pick (int itemId) { exportBox().setSelectedId (itemId, juce::sendNotificationSync); }

    // Picks the document and gets past its details form with Continue.
    void pickAndContinue (int itemId, const std::map<juce::String, juce::String>& typed = {},
                          const std::map<juce::String, int>& chosen = {})
    {
        pick (itemId);
        // Item 5, the cue list, has no details form, so no form is answered for it.
        if (itemId != 5)
            services.answerForm (1, typed, chosen);
    }

    // When nothing of this kind was recorded, the expectation fails and a shared empty call comes
    // back, so the test goes on without dereferencing null.
    const test::FakeUiServices::Call& lastCall (Kind kind)
    {
        static const test::FakeUiServices::Call none;
        const auto* call = services.last (kind);
        EXPECT_NE (call, nullptr);
        return call != nullptr ? *call : none;
    }

    // Reads the file's raw bytes so that binary headers can be compared; a missing file gives an
    // empty string.
    static std::string readBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return std::string (static_cast<const char*> (block.getData()), block.getSize());
    }

    test::TemporaryFolder folder { "project-exports" };
};

// firstBytes are the leading bytes of each file: the PDF header, the cue list's first line, and
// the zip signature that an xlsx starts with.
struct DocumentCase
{
    int itemId;
    const char* form;
    const char* chooserTitle;
    const char* pattern;
    const char* proposed;
    const char* written; // for the name "Out" chosen
    const char* boxTitle;
    const char* message;
    const char* firstBytes;
};

const DocumentCase documents[] = {
    { 4, "Project Report Details", "Export Project Report PDF", "*.pdf", "Night Shift Report.pdf", "Out.pdf",
      "Project Report", "Project Report PDF exported.", "%PDF" },
    { 5, "", "Export Project Cue List", "*.txt", "Night Shift Cue List.txt", "Out.txt", "Project Cue List",
      "Project Cue List exported.", "PROJECT CUE LIST\r\n" },
    { 6, "Cue Sheet Details", "Export Cue Sheet", "*.xlsx", "Night Shift - Cue Sheet.xlsx", "Out.xlsx", "Cue Sheet",
      "Cue Sheet exported.", "PK" },
};

TEST_F (ProjectExportsTest, EachDocumentIsWrittenWhereChosenAndReported)
{
    for (const auto& d : documents)
    {
        // Calls are cleared for each document, so the form count below belongs to that document
        // alone.
        services.calls.clear();
        pick (d.itemId);

        // Only the report and the cue sheet ask for details first.
        EXPECT_EQ (services.count (Kind::form), juce::String (d.form).isEmpty() ? 0 : 1) << d.itemId;
        if (services.hasPending (Kind::form))
        {
            EXPECT_EQ (lastCall (Kind::form).title, d.form);
            services.answerForm (1);
        }

        const auto& chooser = lastCall (Kind::fileChooser).chooser;
        EXPECT_EQ (chooser.title, d.chooserTitle);
        // The proposed file joins the project's name to the document's suffix, inside the
        // documents folder.
        EXPECT_EQ (chooser.initialFile, folder.getChildFile (d.proposed));
        EXPECT_EQ (chooser.patterns, d.pattern);
        EXPECT_EQ (chooser.mode, UiServices::FileChooserRequest::Mode::save);
        EXPECT_TRUE (chooser.warnAboutOverwriting);

        // "Out" has no extension, so it is written as Out.pdf, Out.txt or Out.xlsx.
        services.chooseFile (folder.getChildFile ("Out"));

        const auto written = folder.getChildFile (d.written);
        EXPECT_EQ (readBytes (written).rfind (d.firstBytes, 0), 0u) << d.written;
        const auto& box = lastCall (Kind::messageBox);
        EXPECT_EQ (box.icon, juce::MessageBoxIconType::InfoIcon);
        EXPECT_EQ (box.title, d.boxTitle);
        EXPECT_EQ (box.text, d.message);
        // After each export the box falls back to id 0, so the same item can be picked again.
        EXPECT_EQ (exportBox().getSelectedId(), 0) << d.itemId;

        // A name with another extension is written as chosen.
        pickAndContinue (d.itemId);
        // ".data" counts as an extension, so this name is used as it is.
        services.chooseFile (folder.getChildFile ("Out.data"));
        EXPECT_EQ (readBytes (folder.getChildFile ("Out.data")).rfind (d.firstBytes, 0), 0u) << d.itemId;
        EXPECT_EQ (exportBox().getSelectedId(), 0) << d.itemId;
    }
}

TEST_F (ProjectExportsTest, TheReportTakesTheStyleAndTheTrimmedPeopleFromItsForm)
{
    // These are the page background fills that the two styles write into the PDF; the light report
    // must not contain the dark one.
    const std::string dark = "0.055 0.075 0.085 rg\n0 0 612 792 re f\n";
    const std::string light = "0.965 0.97 0.965 rg\n0 0 612 792 re f\n";

    // The style combo stays at its preselected id 1, so this report is dark, and the padded names
    // come out trimmed.
    pickAndContinue (4, { { "composer", "  Ann Lee " }, { "director", " Bo " } });
    services.chooseFile (folder.getChildFile ("Dark.pdf"));
    const auto darkReport = readBytes (folder.getChildFile ("Dark.pdf"));
    EXPECT_NE (darkReport.find (dark), std::string::npos);
    EXPECT_NE (darkReport.find ("(Composer: Ann Lee)"), std::string::npos);
    EXPECT_NE (darkReport.find ("(Director: Bo)"), std::string::npos);

    pickAndContinue (4, {}, { { "pdfStyle", 2 } });
    services.chooseFile (folder.getChildFile ("Light.pdf"));
    const auto lightReport = readBytes (folder.getChildFile ("Light.pdf"));
    EXPECT_NE (lightReport.find (light), std::string::npos);
    EXPECT_EQ (lightReport.find (dark), std::string::npos);
}

// The screen dates each document by the services' clock, read once: the last
// tenth of a second of a day gives that day's date (and the cue list's time).
TEST_F (ProjectExportsTest, DocumentsAreDatedByTheServicesClock)
{
    // JUCE counts months from 0, so month 11 is December and the documents show 14-12-2026. The
    // time 23:59:59.900, in local time, shows as 23:59 rather than rounding up.
    services.currentTimeMillis = juce::Time (2026, 11, 14, 23, 59, 59, 900, true).toMilliseconds();

    pickAndContinue (5);
    services.chooseFile (folder.getChildFile ("List.txt"));
    EXPECT_NE (readBytes (folder.getChildFile ("List.txt")).find ("\r\nGenerated: 14-12-2026 23:59\r\n"), std::string::npos);

    pickAndContinue (4);
    services.chooseFile (folder.getChildFile ("Report.pdf"));
    EXPECT_NE (readBytes (folder.getChildFile ("Report.pdf")).find ("(Date Generated: 14-12-2026)"), std::string::npos);

    pickAndContinue (6);
    services.chooseFile (folder.getChildFile ("Sheet.xlsx"));
    juce::ZipFile sheet (folder.getChildFile ("Sheet.xlsx"));
    // An xlsx is a zip, so the first sheet's XML is read from its entry to find the date cell.
    std::unique_ptr<juce::InputStream> cells (sheet.createStreamForEntry (sheet.getIndexOfFileName ("xl/worksheets/sheet1.xml")));
    ASSERT_NE (cells, nullptr);
    EXPECT_TRUE (cells->readEntireStreamAsString().contains (">14-12-2026</t>"));
}

TEST_F (ProjectExportsTest, CancelInTheFormOrTheChooserWritesNothing)
{
    // Cancel (result 0) in a details form stops the export before any chooser opens.
    for (const int itemId : { 4, 6 })
    {
        pick (itemId);
        services.answerForm (0);
        EXPECT_EQ (services.count (Kind::fileChooser), 0) << itemId;
        EXPECT_EQ (exportBox().getSelectedId(), 0) << itemId;
    }

    for (const auto& d : documents)
    {
        pickAndContinue (d.itemId);
        // An empty file from the chooser counts as a cancel.
        services.chooseFile (juce::File());
        EXPECT_EQ (exportBox().getSelectedId(), 0) << d.itemId;
    }

    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);

    // The same document can be picked again straight away.
    pick (6);
    // Five forms in all: two cancelled in the first loop, two from the report and the cue sheet in
    // the second loop (the cue list adds none), and this one.
    EXPECT_EQ (services.count (Kind::form), 5);
    EXPECT_EQ (lastCall (Kind::form).title, "Cue Sheet Details");
}

TEST_F (ProjectExportsTest, AFailingDestinationShowsTheWritersMessageUnderTheDocumentsTitle)
{
    // A plain file where the destination's folder should be.
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("x"));

    for (const auto& d : documents)
    {
        // The target's parent is the plain file, so every writer fails.
        const auto target = blocker.getChildFile (d.written);
        const auto now = juce::Time::getCurrentTime();
        // The expected text comes from calling the same writer directly on the same data, so the
        // check does not depend on the writer's wording.
        const auto expected = d.itemId == 5 ? exportProjectCueList (model.data, target, now)
                            : d.itemId == 4 ? exportProjectReportPdf (model.data, {}, target, now)
                                            : exportCueSheetWorkbook (model.data, {}, target, now);
        ASSERT_FALSE (expected.isOk());

        pickAndContinue (d.itemId);
        services.chooseFile (target);

        const auto& box = lastCall (Kind::messageBox);
        EXPECT_EQ (box.icon, juce::MessageBoxIconType::WarningIcon);
        EXPECT_EQ (box.title, d.boxTitle);
        EXPECT_EQ (box.text, describeOperationError (expected));
        EXPECT_EQ (exportBox().getSelectedId(), 0) << d.itemId;
    }
    // None of the failed writes touched the blocking file.
    EXPECT_EQ (blocker.loadFileAsString(), "x");
}

TEST_F (ProjectExportsTest, AnExistingFileUnderTheAdjustedNameIsReplacedOnlyAfterAsking)
{
    for (const auto& d : documents)
    {
        // The file sits under the adjusted name, which the chooser never saw, so the screen itself
        // must ask before replacing it.
        const auto existing = folder.getChildFile (d.written);
        ASSERT_TRUE (existing.replaceWithText ("kept"));
        services.calls.clear();

        pickAndContinue (d.itemId);
        services.chooseFile (folder.getChildFile ("Out"));

        const auto& question = lastCall (Kind::question);
        EXPECT_EQ (question.title, d.boxTitle);
        EXPECT_EQ (question.text, replaceFileQuestionText (existing));
        EXPECT_EQ (question.buttonTexts(), juce::StringArray ({ "Replace", "Cancel" }));
        EXPECT_EQ (exportBox().getSelectedId(), 0) << d.itemId;

        // Answer 0 leaves the file as it was and shows no message box; answer 1, below, replaces
        // it.
        services.answerQuestion (0);
        EXPECT_EQ (existing.loadFileAsString(), "kept") << d.itemId;
        EXPECT_EQ (services.count (Kind::messageBox), 0) << d.itemId;

        pickAndContinue (d.itemId);
        services.chooseFile (folder.getChildFile ("Out"));
        services.answerQuestion (1);
        EXPECT_EQ (readBytes (existing).rfind (d.firstBytes, 0), 0u) << d.itemId;
        EXPECT_EQ (lastCall (Kind::messageBox).text, d.message);

        // The file chosen as it is was the dialog's to ask about.
        pickAndContinue (d.itemId);
        services.chooseFile (existing);
        // Each document ends with two questions (from choosing "Out" twice) and two message boxes
        // (after Replace and after this write).
        EXPECT_EQ (services.count (Kind::question), 2) << d.itemId;
        EXPECT_EQ (services.count (Kind::messageBox), 2) << d.itemId;
    }
}

TEST_F (ProjectExportsTest, AnswersAfterTheScreenIsGoneWriteNothing)
{
    // The cue list has no form, so its chooser is pending at once; the screen is destroyed before
    // the chooser is answered.
    pick (5);
    screen.reset();
    services.chooseFile (folder.getChildFile ("Out.txt"));
    EXPECT_FALSE (folder.getChildFile ("Out.txt").exists());
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}
} // namespace
} // namespace vellumar
