/*
 * Exercises the calculator's Copy Result and Export CSV buttons through a MainComponent fixture
 * whose fake UI services record every clipboard copy, file chooser, question and message box, and
 * let the test answer them. Each export test clicks the button, answers the recorded chooser with
 * chooseFile, then inspects the bytes and names found in the fixture's documents folder. SetUp
 * adds two segments, giving three in all, and pumps messages so the component has caught up before
 * each test starts.
 */
#include "MainComponentFixture.h"

#include "calculator/CalculatorCsv.h"
#include "support/FaultyFileSystemCalls.h"
#include "ui/ReplaceFileQuestion.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// Counts change broadcasts, so a test can show that an action changed no state.
struct ChangeCounter : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    int count = 0;
};

// Copy Result and Export CSV as the user drives them, with the real safe
// writer into the test's folder.
class CalculatorExportTest : public test::MainComponentFixture
{
protected:
    void SetUp() override
    {
        MainComponentFixture::SetUp();

        auto& state = main->getAppState();
        state.addSegment();
        state.addSegment();
        // Lets the component catch up with the two added segments before the test starts.
        pump();
    }

    // "Export CSV" clicked and the chooser answered with the file.
    void exportTo (const juce::File& chosen)
    {
        // Clicking registers the chooser with the fake services, and chooseFile then answers it
        // with the given file.
        main->getExportCsvButton().onClick();
        services.chooseFile (chosen);
    }

    static std::string readBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        // Raw bytes are read, so CR LF line endings stay exactly as written.
        return std::string (static_cast<const char*> (block.getData()), block.getSize());
    }

    // Hidden ones (a temporary file left behind) included.
    juce::StringArray filesInDocuments() const
    {
        juce::StringArray names;
        for (const auto& f : documents.findChildFiles (juce::File::findFilesAndDirectories, false))
            names.add (f.getFileName());
        // The sort ignores case, so "a.csv", "B.CSV" and "c.csv" come out in that order.
        names.sort (true);
        return names;
    }
};

TEST_F (CalculatorExportTest, CopyResultPutsOneBlockPerSegmentOnTheClipboardWhicheverIsSelected)
{
    auto& state = main->getAppState();
    ChangeCounter changes;
    state.addChangeListener (&changes);

    // Repeated for each selected segment to show that the copied text does not depend on the
    // selection.
    for (const auto selected : { 0, 1, 2 })
    {
        state.setSelectedIndex (selected);
        pump();
        // Reset after the selection change, so only what the copy itself broadcasts is counted.
        changes.count = 0;

        main->getCopyResultButton().onClick();
        pump();

        const auto text = lastCall (Kind::clipboard).text;
        EXPECT_EQ (text, state.getResultsText()) << selected;

        // Three blocks in list order, the later ones after one empty line.
        juce::StringArray headings;
        for (const auto& line : juce::StringArray::fromLines (text))
            if (line.startsWith ("--- "))
                headings.add (line);
        EXPECT_EQ (headings, juce::StringArray ({ "--- Segment 1 ---", "--- Segment 2 ---", "--- Segment 3 ---" })) << text;
        EXPECT_TRUE (text.startsWith ("--- Segment 1 ---\n")) << text;
        EXPECT_TRUE (text.contains ("\n\n--- Segment 2 ---\n")) << text;
        EXPECT_TRUE (text.contains ("\n\n--- Segment 3 ---\n")) << text;

        EXPECT_EQ (changes.count, 0) << "copying changes nothing";
        EXPECT_EQ (state.getSelectedIndex(), selected);
    }

    EXPECT_EQ (services.count (Kind::messageBox), 0);
    state.removeChangeListener (&changes);
}

TEST_F (CalculatorExportTest, ExportWritesTheSessionWithCrLfWhereChosenAndSaysNothing)
{
    // A name with a line break, to check the quoting and the line endings inside a field.
    main->getAppState().updateSegment (0, [] (SegmentData& s) { s.name = "Main\nTitle"; });
    pump();

    main->getExportCsvButton().onClick();
    const auto& chooser = lastCall (Kind::fileChooser);
    EXPECT_EQ (chooser.title, "Export CSV");
    EXPECT_EQ (chooser.chooser.initialFile, documents.getChildFile ("vellumar_export.csv"));
    EXPECT_EQ (chooser.chooser.patterns, "*.csv");
    EXPECT_EQ (chooser.chooser.mode, UiServices::FileChooserRequest::Mode::save);
    EXPECT_TRUE (chooser.chooser.warnAboutOverwriting);
    EXPECT_TRUE (main->isCsvChooserOpen());

    // The chosen .txt name is written as timings.csv.
    services.chooseFile (documents.getChildFile ("timings.txt"));
    EXPECT_FALSE (main->isCsvChooserOpen());

    const auto file = documents.getChildFile ("timings.csv");
    const auto bytes = readBytes (file);
    EXPECT_EQ (filesInDocuments(), juce::StringArray ({ "timings.csv" }));

    // Every line, and the break inside the quoted name, ends in CR LF; with
    // LF alone it is the session's CSV text.
    std::string lf;
    // Builds an LF-only copy by dropping each CR. Along the way it asserts that every CR is
    // followed by LF and that every LF follows a CR.
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\r')
        {
            ASSERT_LT (i + 1, bytes.size());
            ASSERT_EQ (bytes[i + 1], '\n') << "a lone CR at " << i;
            continue;
        }
        if (bytes[i] == '\n')
            ASSERT_TRUE (i > 0 && bytes[i - 1] == '\r') << "a bare LF at " << i;
        lf += bytes[i];
    }
    EXPECT_EQ (lf, buildCalculatorCsv (main->getAppState()).toStdString());
    // rfind with position 0 equals 0 only when the bytes start with the given header.
    EXPECT_EQ (bytes.rfind ("segment_name,timeline_included,", 0), 0u);
    EXPECT_NE (bytes.find ("\r\n\"Main\r\nTitle\",TRUE,"), std::string::npos);
    EXPECT_NE (bytes.find ("\r\nTIMELINE TOTAL,"), std::string::npos) << bytes;

    EXPECT_EQ (services.count (Kind::messageBox), 0);
    EXPECT_EQ (services.count (Kind::question), 0);
}

TEST_F (CalculatorExportTest, TheChosenNameGetsTheCsvExtension)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // ".txt" is replaced by ".csv", an upper-case ".CSV" is kept as it is, and a name without an
    // extension gains ".csv".
    for (const auto& c : { Case { "a.txt", "a.csv" }, Case { "B.CSV", "B.CSV" }, Case { "c", "c.csv" } })
    {
        exportTo (documents.getChildFile (c.chosen));
        EXPECT_TRUE (documents.getChildFile (c.written).existsAsFile()) << c.chosen;
        // When the name was adjusted, nothing may be created under the name as chosen.
        if (juce::String (c.chosen) != c.written)
            EXPECT_FALSE (documents.getChildFile (c.chosen).exists()) << c.chosen;
    }
    EXPECT_EQ (filesInDocuments(), juce::StringArray ({ "a.csv", "B.CSV", "c.csv" }));
}

TEST_F (CalculatorExportTest, AnExistingFileUnderTheAdjustedNameIsReplacedOnlyAfterAsking)
{
    const auto existing = documents.getChildFile ("timings.csv");
    ASSERT_TRUE (existing.replaceWithText ("kept"));

    // timings.txt becomes timings.csv, which already exists, so a question comes before any write.
    exportTo (documents.getChildFile ("timings.txt"));
    const auto& question = lastCall (Kind::question);
    EXPECT_EQ (question.title, "Export CSV");
    EXPECT_EQ (question.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (question.text, replaceFileQuestionText (existing));
    EXPECT_EQ (question.buttonTexts(), juce::StringArray ({ "Replace", "Cancel" }));

    // Cancel (0) leaves the old contents and creates no file under the chosen name either.
    services.answerQuestion (0);
    EXPECT_EQ (readBytes (existing), "kept");
    EXPECT_FALSE (documents.getChildFile ("timings.txt").exists());

    exportTo (documents.getChildFile ("timings.txt"));
    services.answerQuestion (1);
    EXPECT_EQ (readBytes (existing).rfind ("segment_name,", 0), 0u);

    // The name chosen as it is was the dialog's own to ask about.
    ASSERT_TRUE (existing.replaceWithText ("kept"));
    // Choosing the existing file by its exact name asks nothing more, so the count stays at 2 and
    // the file is overwritten.
    exportTo (existing);
    EXPECT_EQ (services.count (Kind::question), 2);
    EXPECT_EQ (readBytes (existing).rfind ("segment_name,", 0), 0u);
    EXPECT_EQ (services.count (Kind::messageBox), 0);
}

TEST_F (CalculatorExportTest, AFailedWriteSaysSoAndLeavesTheOldFileAsItWas)
{
    const auto existing = documents.getChildFile ("timings.csv");
    ASSERT_TRUE (existing.replaceWithText ("old,bytes\r\n"));

    {
        // The faulty calls are installed only for this block through ScopedFileSystemCalls.
        // faultHappened confirms that the export actually reached the fault.
        test::FaultyFileSystemCalls faulty;
        faulty.shortenWrite (1);
        ScopedFileSystemCalls scoped (faulty);
        exportTo (existing);
        EXPECT_TRUE (faulty.faultHappened());
    }

    const auto& box = lastCall (Kind::messageBox);
    EXPECT_EQ (box.icon, juce::MessageBoxIconType::WarningIcon);
    EXPECT_EQ (box.title, "Export CSV");
    EXPECT_EQ (box.text, "The CSV file could not be saved to the selected location.");
    EXPECT_EQ (readBytes (existing), "old,bytes\r\n");
    // Besides the old file being intact, no temporary file may remain, hidden files included.
    EXPECT_EQ (filesInDocuments(), juce::StringArray ({ "timings.csv" })) << "no temporary file left";

    // A folder that cannot be made fails the same way.
    const auto blocker = documents.getChildFile ("blocker");
    // A plain file named blocker means no folder can be made at that path for out.csv.
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    exportTo (blocker.getChildFile ("out.csv"));
    EXPECT_EQ (services.count (Kind::messageBox), 2);
    EXPECT_EQ (readBytes (blocker), "x");
}

// A name typed longer than the file system takes is not a failed disk.
TEST_F (CalculatorExportTest, ANameTooLongForTheFileSystemIsSaidToBeSo)
{
    // 252 t's plus ".csv" make a 256-character name, one more than the 255-byte name limit of
    // common Linux file systems.
    exportTo (documents.getChildFile (juce::String::repeatedString ("t", 252) + ".csv"));

    const auto& box = lastCall (Kind::messageBox);
    EXPECT_EQ (box.title, "Export CSV");
    EXPECT_EQ (box.text, "The file name is too long.");
    EXPECT_TRUE (filesInDocuments().isEmpty());
}

TEST_F (CalculatorExportTest, ACancelledChooserWritesNothingAndTheNextClickStartsAnother)
{
    main->getExportCsvButton().onClick();
    // An empty File is the cancel answer, so the chooser closes and nothing is written or
    // reported.
    services.chooseFile ({});
    EXPECT_FALSE (main->isCsvChooserOpen());
    EXPECT_EQ (filesInDocuments(), juce::StringArray());
    EXPECT_EQ (services.count (Kind::messageBox), 0);

    exportTo (documents.getChildFile ("second"));
    // The second click opened a new chooser.
    EXPECT_EQ (services.count (Kind::fileChooser), 2);
    EXPECT_TRUE (documents.getChildFile ("second.csv").existsAsFile());

    // An answer that arrives after the window is gone writes nothing.
    main->getExportCsvButton().onClick();
    // The component is destroyed while its chooser is still waiting for an answer.
    main.reset();
    services.chooseFile (documents.getChildFile ("late.csv"));
    EXPECT_FALSE (documents.getChildFile ("late.csv").exists());
}
} // namespace
} // namespace vellumar
