#include "export/report/ProjectReport.h"

#include "export/ExportTestSupport.h"
#include "export/report/AccentComposition.h"
#include "export/report/HelveticaWidthTable.h"
#include "export/report/PdfTextMetrics.h"
#include "export/report/ReportBarLayout.h"
#include "export/report/WinAnsiText.h"
#include "project/Today.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <sstream>

namespace vellumar
{
namespace
{
using test::runTool;

std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

// pdfinfo pads its field names to a width that differs between versions.
std::string collapseSpaces (const std::string& text)
{
    std::string collapsed;

    for (const char c : text)
        if (c != ' ' || collapsed.empty() || collapsed.back() != ' ')
            collapsed += c;

    return collapsed;
}

// The page's content stream: the document's last object, uncompressed.
std::string contentStream (const std::string& document)
{
    const auto object = document.rfind (" 0 obj\n<< /Length ");
    if (object == std::string::npos)
        return {};

    const auto length = std::stoul (document.substr (object + 18));
    const auto start = document.find (">>\nstream\n", object) + 10;
    return document.substr (start, length);
}

// The x, width and height of every rectangle filled in one of the cue bar
// colours and centred on the bars' line (the legend's swatches are not).
struct Bar
{
    double x, width, height;
};

std::vector<Bar> cueBars (const std::string& content)
{
    static const std::set<std::string> barColours { "0.27 0.76 0.43 rg", "0.9 0.71 0.26 rg",
                                                    "0.93 0.455 0.18 rg", "0.835 0.21 0.185 rg" };
    std::vector<Bar> bars;
    std::istringstream lines (content);
    std::string previous, line;

    while (std::getline (lines, line))
    {
        double x, y, w, h;
        char tail[8] = {};

        if (barColours.count (previous) > 0
            && std::sscanf (line.c_str(), "%lf %lf %lf %lf re %7s", &x, &y, &w, &h, tail) == 5
            && std::abs (y + h / 2.0 - (792.0 - 279.0)) < 1e-3)
            bars.push_back ({ x, w, h });

        previous = line;
    }

    return bars;
}

Cue makeCue (const char* id, double seconds, CueStatus status = CueStatus::inProgress,
             CueDifficulty difficulty = CueDifficulty::standard)
{
    Cue cue;
    cue.id = CueId (id);
    cue.cueName = id;
    cue.durationSeconds = seconds;
    cue.status = status;
    cue.difficulty = difficulty;
    return cue;
}

ProjectData makeProject()
{
    ProjectData project;
    project.info.projectName = "Zo\xC3\xAB's (Last) Summer";
    project.info.fps.label = "23.976";
    project.info.reels = 6;
    project.info.startDate = { 2024, 3, 1 };
    project.info.deadline = { 2024, 3, 31 };
    project.scheduleCalendar.startDate = { 2024, 3, 1 };
    project.scheduleCalendar.deadline = { 2024, 3, 31 };
    project.scheduleCalendar.setNonWorkingDays ({ { 2024, 3, 5 }, { 2024, 3, 20 } });
    project.addCue (makeCue ("1M1", 60));
    project.addCue (makeCue ("1M2", 90, CueStatus::completed, CueDifficulty::complex));
    project.addCue (makeCue ("1M3", 30, CueStatus::inProgress, CueDifficulty::difficult));
    return project;
}

ExportDetails makeDetails (bool darkMode)
{
    ExportDetails details;
    details.composer = juce::String::fromUTF8 ("Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m");
    details.director = "Ada Reyes";
    details.producer = "QA Producer";
    details.publisher = "Not on the report";
    details.darkMode = darkMode;
    return details;
}

// A run of text on the page, as the content stream places it: its box from
// the baseline's left end across the Helvetica width of its bytes, from the
// font's descent to its ascent (in the page's bottom-up points).
struct TextBox
{
    std::string text; // WinAnsi bytes, unescaped
    double baseline, left, bottom, right, top;

    bool overlaps (const TextBox& other) const
    {
        constexpr double tolerance = 0.01;
        return left < other.right - tolerance && other.left < right - tolerance
               && bottom < other.top - tolerance && other.bottom < top - tolerance;
    }
};

std::vector<TextBox> textBoxes (const std::string& content)
{
    static const std::regex drawn (R"(BT /(F1|F2) ([0-9.]+) Tf ([0-9.]+) ([0-9.]+) Td \(((?:[^\\)]|\\.)*)\) Tj ET)");
    std::vector<TextBox> boxes;

    for (auto match = std::sregex_iterator (content.begin(), content.end(), drawn); match != std::sregex_iterator(); ++match)
    {
        const auto& widths = (*match)[1] == "F2" ? helveticaBoldWidths : helveticaWidths;
        const double size = std::stod ((*match)[2]);
        const double x = std::stod ((*match)[3]);
        const double y = std::stod ((*match)[4]);

        std::string text;
        const std::string escaped = (*match)[5];
        for (std::size_t i = 0; i < escaped.size(); ++i)
            text += escaped[i] == '\\' ? escaped[++i] : escaped[i];

        double width = 0;
        for (const char byte : text)
            width += widths[static_cast<unsigned char> (byte)] * size / 1000.0;

        boxes.push_back ({ text, y, x, y - 0.207 * size, x + width, y + 0.718 * size });
    }

    return boxes;
}

// The project whose name, people and values are the longest the page gets.
ProjectData makeLongProject (const juce::String& name)
{
    auto project = makeProject();
    project.info.projectName = name.toStdString();
    project.info.fps.label = "29.97 DF (NTSC, drop frame, broadcast)";
    project.info.reels = 1234567890;
    return project;
}

ExportDetails makeLongDetails()
{
    auto details = makeDetails (true);
    details.composer = juce::String::repeatedString (juce::String::fromUTF8 ("Zoe\xCC\x88 Ame\xCC\x81lie Fairweather-Lindqvist "), 6);
    details.director = juce::String::repeatedString ("Director with a very long name ", 8);
    details.producer = juce::String::repeatedString ("P", 300);
    return details;
}

const char* const lighthouse = "The Lighthouse Keeper's Daughter";

class ProjectReportTest : public ::testing::Test
{
protected:
    // Writes the report, generated on the fixed day unless told otherwise,
    // and returns the whole file.
    std::string writeReport (const ProjectData& project, const ExportDetails& details,
                             const juce::Time& generatedAt = test::localTime (2024, 3, 6, 16, 45))
    {
        const auto result = exportProjectReportPdf (project, details, target(), generatedAt);
        EXPECT_TRUE (result.isOk()) << result.message;
        return readBytes (target());
    }

    juce::File target() const { return folder.getChildFile ("report.pdf"); }

    test::TemporaryFolder folder { "report" };
    ScopedFixedToday fixedToday { { 2024, 3, 6 } }; // the working days left count from it
};

TEST_F (ProjectReportTest, AValidOnePageLetterDocumentThatReadsBackInFull)
{
    VELLUMAR_LINUX_TOOLS_ONLY ("qpdf, pdfinfo and pdftotext");
    for (const bool dark : { true, false })
    {
        writeReport (makeProject(), makeDetails (dark));

        const auto check = runTool ({ "qpdf", "--check", target().getFullPathName() });
        EXPECT_EQ (check.exitCode, 0) << check.output;
        EXPECT_NE (check.output.find ("No syntax or stream encoding errors"), std::string::npos) << check.output;

        const auto info = runTool ({ "pdfinfo", target().getFullPathName() });
        EXPECT_NE (collapseSpaces (info.output).find ("Pages: 1\n"), std::string::npos) << info.output;
        EXPECT_NE (info.output.find ("612 x 792 pts"), std::string::npos) << info.output;

        const auto text = runTool ({ "pdftotext", "-raw", "-enc", "UTF-8", target().getFullPathName(), "-" });
        ASSERT_EQ (text.exitCode, 0) << text.output;

        for (const char* expected : {
                 "PROJECT REPORT", "Zo\xC3\xAB's (Last) Summer", "Composer: Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m",
                 "Director: Ada Reyes", "Producer: QA Producer", "Date Generated: 06-03-2024", "Cue Map",
                 "Completed", "Standard", "Challenging", "Difficult", "Taller bars represent longer cue durations.",
                 "Project Information", "Project Name", "Start Date", "Deadline", "FPS", "Reels",
                 "Working Days", "Working Days Left", "01-03-2024", "31-03-2024", "23.976",
                 "Project Summary", "Total Music", "Completed Music", "Remaining Music", "Completion",
                 "Total Cues", "Completed Cues", "Remaining Cues", "Avg Output / Day",
                 "3:00", "1:30", "50%", "Generated by Vellumar 2" })
            EXPECT_NE (text.output.find (expected), std::string::npos) << expected << " in\n" << text.output;

        EXPECT_EQ (text.output.find ("Not on the report"), std::string::npos);
        EXPECT_EQ (text.output.find ("\xC3\x83"), std::string::npos) << "UTF-8 read as Latin-1";
    }
}

TEST_F (ProjectReportTest, FiguresAreDrawnWhereTheyBelong)
{
    const auto content = contentStream (writeReport (makeProject(), makeDetails (false)));

    for (const char* expected : {
             // Header, the three people and the date 15 points apart.
             "BT /F2 10 Tf 54 731 Td (PROJECT REPORT) Tj ET\n",
             "BT /F1 10 Tf 54 679 Td (Composer: Zo\xEB \xC5ngstr\xF6m) Tj ET\n",
             "BT /F1 10 Tf 54 649 Td (Producer: QA Producer) Tj ET\n",
             "BT /F1 10 Tf 54 634 Td (Date Generated: 06-03-2024) Tj ET\n",
             // Parentheses in the name are escaped.
             "BT /F2 20.5 Tf 54 706 Td (Zo\xEB's \\(Last\\) Summer) Tj ET\n",
             "0.76 0.79 0.785 RG\n0.7 w\n54 427 504 162 re S\n",
             // Information: 31 days less 2 off, 25 of them from today (the 6th) on.
             "BT /F1 11 Tf 212 267 Td (29) Tj ET\n",
             "BT /F1 11 Tf 332 267 Td (25) Tj ET\n",
             "BT /F1 11 Tf 72 267 Td (6) Tj ET\n",
             // Summary: 90 s left over 25 days rounds to 4 s a day.
             "BT /F1 11 Tf 332 167 Td (1:30) Tj ET\n",
             "BT /F1 11 Tf 452 167 Td (50%) Tj ET\n",
             "BT /F1 11 Tf 332 119 Td (2) Tj ET\n",
             "BT /F1 11 Tf 452 119 Td (4 s) Tj ET\n",
             "0.76 0.79 0.785 RG\n0.7 w\n54 82 m 558 82 l S\n",
             "/ImOrsolin Do\n", "/ImKavrel Do\n" })
        EXPECT_NE (content.find (expected), std::string::npos) << expected;

    // Legend swatches 88 points apart.
    EXPECT_NE (content.find ("0.27 0.76 0.43 rg\n54 412 9 9 re f\n"), std::string::npos);
    EXPECT_NE (content.find ("0.835 0.21 0.185 rg\n318 412 9 9 re f\n"), std::string::npos);

    // Three bars 7 apart, by length; the completed complex cue is green.
    const auto bars = cueBars (content);
    ASSERT_EQ (bars.size(), 3u);
    EXPECT_NE (content.find ("0.9 0.71 0.26 rg\n291.5 475.667 5 74.6667 re f\n"), std::string::npos);
    EXPECT_NE (content.find ("0.27 0.76 0.43 rg\n303.5 457 5 112 re f\n"), std::string::npos);
    EXPECT_NE (content.find ("0.93 0.455 0.18 rg\n315.5 494.333 5 37.3333 re f\n"), std::string::npos);
}

TEST_F (ProjectReportTest, DarkAndLightStylesDifferInColoursAndImages)
{
    const struct
    {
        bool dark;
        const char* page;
        const char* badgeWidth;
        std::string cornerPixel; // the card colour under the transparent image corner
    } styles[] = {
        { true, "0.055 0.075 0.085 rg\n0 0 612 792 re f\n0.09 0.12 0.135 rg\n30 28 552 736 re f\n"
                "0.847 0.643 0.208 RG\n1 w\n30 28 552 736 re S\n",
          "/Width 1110 /Height 151", std::string ("\x17\x1F\x22", 3) },
        { false, "0.965 0.97 0.965 rg\n0 0 612 792 re f\n1 1 0.995 rg\n30 28 552 736 re f\n"
                 "0.62 0.43 0.12 RG\n1 w\n30 28 552 736 re S\n",
          "/Width 1076 /Height 151", std::string ("\xFF\xFF\xFE", 3) },
    };

    for (const auto& style : styles)
    {
        const auto document = writeReport (makeProject(), makeDetails (style.dark));
        EXPECT_EQ (contentStream (document).rfind (style.page, 0), 0u) << style.dark;
        EXPECT_NE (document.find ("/ImOrsolin 6 0 R /ImKavrel 7 0 R"), std::string::npos);
        EXPECT_NE (document.find ("6 0 obj\n<< /Type /XObject /Subtype /Image /Width 2000 /Height 338"), std::string::npos);
        EXPECT_NE (document.find ("7 0 obj\n<< /Type /XObject /Subtype /Image " + std::string (style.badgeWidth)),
                   std::string::npos) << style.dark;

        const auto wordmark = document.find ("\nstream\n", document.find ("6 0 obj\n")) + 8;
        EXPECT_EQ (document.substr (wordmark, 3), style.cornerPixel) << style.dark;
    }
}

TEST_F (ProjectReportTest, HeaderLinesCloseUpWithoutPeopleAndMissingValuesShowAsDashes)
{
    ProjectData project;
    project.info.fps.label.clear();
    project.info.startDate = { 2024, 2, 30 };
    project.scheduleCalendar.startDate = { 2024, 5, 1 };
    project.scheduleCalendar.deadline = { 2024, 4, 1 };

    ExportDetails nobody;
    nobody.publisher = "Not a header line";
    nobody.darkMode = true;
    const auto content = contentStream (writeReport (project, nobody));

    for (const char* expected : {
             "BT /F1 10 Tf 54 679 Td (Date Generated: 06-03-2024) Tj ET\n",
             "BT /F2 20.5 Tf 54 706 Td (Untitled Project) Tj ET\n",
             "BT /F1 11 Tf 72 307 Td (Untitled Project) Tj ET\n",
             "BT /F1 11 Tf 212 307 Td (-) Tj ET\n",
             "BT /F1 11 Tf 332 307 Td (-) Tj ET\n",
             "BT /F1 11 Tf 452 307 Td (-) Tj ET\n",
             "BT /F1 11 Tf 212 267 Td (0) Tj ET\n",   // reversed schedule
             "BT /F1 11 Tf 332 267 Td (0) Tj ET\n",
             "BT /F1 13 Tf 238 507 Td (No cues available.) Tj ET\n",
             "BT /F1 11 Tf 452 167 Td (0%) Tj ET\n" })
        EXPECT_NE (content.find (expected), std::string::npos) << expected;

    for (const char* person : { "Composer: ", "Director: ", "Producer: " })
        EXPECT_EQ (content.find (person), std::string::npos) << person;

    EXPECT_TRUE (cueBars (content).empty());
}

TEST_F (ProjectReportTest, BarHeightsFollowTheLongestCueWithinLimits)
{
    const struct
    {
        std::vector<double> seconds;
        std::vector<double> heights;
    } cases[] = {
        { { 90 }, { 112 } },
        { { 1, 600 }, { 8, 112 } },      // not 0.19
        { { 0, 0, 0 }, { 8, 8, 8 } },
        { { 0.5 }, { 56 } },             // measured against at least one second
        { { -20, 30 }, { 8, 112 } },
    };

    for (const auto& c : cases)
    {
        ProjectData project;
        for (const double seconds : c.seconds)
            project.addCue (makeCue ("c", seconds));

        const auto bars = cueBars (contentStream (writeReport (project, makeDetails (false))));
        ASSERT_EQ (bars.size(), c.heights.size());
        for (std::size_t i = 0; i < bars.size(); ++i)
            EXPECT_NEAR (bars[i].height, c.heights[i], 1e-3) << c.seconds[i];
    }

    ProjectData single;
    single.addCue (makeCue ("1M1", 90));
    EXPECT_NE (contentStream (writeReport (single, makeDetails (false))).find ("303.5 457 5 112 re f\n"),
               std::string::npos);
}

// However many cues there are, every bar stays within the chart's bar area
// (x 74 to 538), inside the chart box that ends at 558.
TEST_F (ProjectReportTest, BarsStayInsideTheChartForAnyNumberOfCues)
{
    const struct
    {
        int cues;
        double firstX, width;
    } cases[] = {
        { 100, 82.25, 2 },
        { 250, 74, 1 },
        { 1857, 74, 464.0 / 1857.0 },
        { 5000, 74, 464.0 / 5000.0 },
    };

    for (const auto& c : cases)
    {
        ProjectData project;
        project.cues.resize (static_cast<std::size_t> (c.cues));
        for (auto& cue : project.cues)
            cue.durationSeconds = 60;

        const auto bars = cueBars (contentStream (writeReport (project, makeDetails (true))));

        ASSERT_EQ (bars.size(), static_cast<std::size_t> (c.cues));
        EXPECT_NEAR (bars.front().x, c.firstX, 1e-3) << c.cues;
        EXPECT_NEAR (bars.front().width, c.width, 1e-5) << c.cues;

        for (const auto& bar : bars)
        {
            ASSERT_GE (bar.x, 74 - 1e-3) << c.cues;
            ASSERT_LE (bar.x + bar.width, 538 + 1e-3) << c.cues;
        }

        EXPECT_NEAR (bars.back().x + bars.back().width, 538 - (464 - computeBarLayout (c.cues, 464).totalWidth) / 2,
                     1e-3) << c.cues;
    }
}

// A real film title, a 300-character name and long people: every text keeps
// to its place (the header to the printable width, each value to the room
// before the next column), shortened with an ellipsis, and no text is drawn
// over another.
TEST_F (ProjectReportTest, LongNamesAndValuesAreShortenedAndNeverOverprint)
{
    const juce::String names[] = { lighthouse, juce::String::repeatedString ("Long Film Title ", 19).substring (0, 300) };

    for (const auto& name : names)
    {
        SCOPED_TRACE (name.length());
        const auto boxes = textBoxes (contentStream (writeReport (makeLongProject (name), makeLongDetails())));
        ASSERT_GT (boxes.size(), 40u);

        for (std::size_t i = 0; i < boxes.size(); ++i)
        {
            EXPECT_LE (boxes[i].right, 558 + 1e-6) << boxes[i].text;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE (boxes[i].overlaps (boxes[j])) << boxes[i].text << " | " << boxes[j].text;
        }

        // The title keeps its place and size, in full when it fits the page.
        const auto title = std::find_if (boxes.begin(), boxes.end(), [] (const TextBox& b) { return b.baseline == 706; });
        ASSERT_NE (title, boxes.end());
        EXPECT_EQ (title->left, 54);
        if (name == lighthouse)
            EXPECT_EQ (title->text, lighthouse);
        else
        {
            EXPECT_EQ (title->text.back(), '\x85') << title->text;
            EXPECT_TRUE (name.startsWith (juce::String (title->text.substr (0, title->text.size() - 1)))) << title->text;
        }
    }

    // Beside the start date the 32-character name is shortened, not run on.
    const auto content = contentStream (writeReport (makeLongProject (lighthouse), makeLongDetails()));
    EXPECT_NE (content.find ("BT /F1 11 Tf 72 307 Td (The Lighthouse Keeper'\x85) Tj ET\n"), std::string::npos) << content;
    EXPECT_NE (content.find ("BT /F1 11 Tf 212 307 Td (01-03-2024) Tj ET\n"), std::string::npos);
}

// The same read back by a PDF reader: the word boxes it finds never overlap,
// and a name typed with combining accents reads as the accented letters.
TEST_F (ProjectReportTest, APdfReaderFindsNoOverlapsAndComposedAccents)
{
    VELLUMAR_LINUX_TOOLS_ONLY ("pdftotext");

    const juce::String names[] = { lighthouse, juce::String::repeatedString ("Long Film Title ", 19).substring (0, 300),
                                   juce::String::fromUTF8 ("Zoe\xCC\x88 Ame\xCC\x81lie") };
    for (const auto& name : names)
    {
        SCOPED_TRACE (name.length());
        writeReport (makeLongProject (name), makeLongDetails());
        const auto html = runTool ({ "pdftotext", "-bbox", "-enc", "UTF-8", target().getFullPathName(), "-" });
        ASSERT_EQ (html.exitCode, 0) << html.output;

        struct Word
        {
            double xMin, yMin, xMax, yMax;
            std::string text;
        };
        std::vector<Word> words;
        static const std::regex word (R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
        for (auto m = std::sregex_iterator (html.output.begin(), html.output.end(), word); m != std::sregex_iterator(); ++m)
            words.push_back ({ std::stod ((*m)[1]), std::stod ((*m)[2]), std::stod ((*m)[3]), std::stod ((*m)[4]), (*m)[5] });

        ASSERT_GT (words.size(), 60u) << html.output;
        for (std::size_t i = 0; i < words.size(); ++i)
        {
            EXPECT_LE (words[i].xMax, 558.5) << words[i].text;
            for (std::size_t j = i + 1; j < words.size(); ++j)
            {
                const auto& a = words[i];
                const auto& b = words[j];
                const bool overlap = a.xMin < b.xMax - 0.01 && b.xMin < a.xMax - 0.01
                                     && a.yMin < b.yMax - 0.01 && b.yMin < a.yMax - 0.01;
                EXPECT_FALSE (overlap) << a.text << " | " << b.text;
            }
        }
    }

    const auto text = runTool ({ "pdftotext", "-raw", "-enc", "UTF-8", target().getFullPathName(), "-" });
    EXPECT_NE (text.output.find ("Zo\xC3\xAB Am\xC3\xA9lie\n"), std::string::npos) << text.output;
    EXPECT_NE (text.output.find ("Composer: Zo\xC3\xAB Am\xC3\xA9lie Fairweather"), std::string::npos) << text.output;
    EXPECT_EQ (text.output.find ("?"), std::string::npos) << text.output;
}
// The date on the page is the local date of the instant the report is
// generated at, however close to midnight.
TEST_F (ProjectReportTest, DateGeneratedIsTheLocalDateOfTheInstantGiven)
{
    for (const auto& generated : test::instantsAroundMidnight())
    {
        const auto content = contentStream (writeReport (makeProject(), makeDetails (false), generated.instant));
        EXPECT_NE (content.find ("BT /F1 10 Tf 54 634 Td (Date Generated: " + std::string (generated.date) + ") Tj ET\n"),
                   std::string::npos) << generated.date;
    }
}

// The rule the page has always been drawn by, written the plain way: compose
// the whole text, measure all of it, and when it is too wide keep the composed
// characters that fit before the ellipsis. Slow for a long text, plainly right.
std::u32string composeWhole (const juce::String& text)
{
    std::u32string composed;
    for (const auto c : text)
    {
        if (! composed.empty())
        {
            // Which pairs make a letter is the composition table's own test.
            const auto pair = composeAccents (juce::String::charToString (static_cast<juce::juce_wchar> (composed.back()))
                                              + juce::String::charToString (c));
            if (pair.length() == 1)
            {
                composed.back() = static_cast<char32_t> (pair[0]);
                continue;
            }
        }
        composed.push_back (static_cast<char32_t> (c));
    }
    return composed;
}

class WholeTextRule
{
public:
    explicit WholeTextRule (const juce::String& textToFit) : text (textToFit), composed (composeWhole (textToFit))
    {
        for (const auto c : composed)
        {
            total[0] += helveticaWidths[toWinAnsiByte (static_cast<juce::juce_wchar> (c))];
            total[1] += helveticaBoldWidths[toWinAnsiByte (static_cast<juce::juce_wchar> (c))];
        }
    }

    juce::String fit (double fontSize, bool bold, double maxWidth) const
    {
        const auto& widths = bold ? helveticaBoldWidths : helveticaWidths;

        if (static_cast<double> (total[bold ? 1 : 0]) * fontSize / 1000.0 <= maxWidth)
            return text;

        const auto room = static_cast<long> (std::floor (maxWidth * 1000.0 / fontSize)) - widths[0x85];
        if (room < 0)
            return {};

        juce::String kept;
        long used = 0;
        for (const auto c : composed)
        {
            used += widths[toWinAnsiByte (static_cast<juce::juce_wchar> (c))];
            if (used > room)
                break;
            kept += juce::String::charToString (static_cast<juce::juce_wchar> (c));
        }
        return kept.trimEnd() + juce::String::charToString (0x2026);
    }

private:
    juce::String text;
    std::u32string composed;
    long total[2] = {}; // its whole width, regular and bold
};

// The text as the content stream holds it: composed, in WinAnsi, escaped.
std::string drawnBytes (const juce::String& text)
{
    std::string bytes;
    for (const auto c : composeWhole (text))
    {
        const auto byte = static_cast<char> (toWinAnsiByte (static_cast<juce::juce_wchar> (c)));
        if (byte == '\\' || byte == '(' || byte == ')')
            bytes += '\\';
        bytes += byte;
    }
    return bytes;
}

// `count` characters of the pattern, repeated.
juce::String repeatedToLength (const char* patternUtf8, int count)
{
    const auto pattern = juce::String::fromUTF8 (patternUtf8);
    return juce::String::repeatedString (pattern, count / pattern.length() + 1).substring (0, count);
}

// Letters with their accents as separate marks, a mark that makes no letter
// ("?"), spaces to trim before the ellipsis and characters to escape.
const char* const mixedPattern = "Noe\xCC\x88l A\xCC\x8Angstro\xCC\x88m s\xCC\x88 (Cafe\xCC\x81) \\ ";
// Every letter followed by its mark: wherever a width ends, the next
// character is a mark that belongs to the letter before it.
const char* const markedPattern = "e\xCC\x88";

struct ReportText
{
    const char* what;
    juce::String text;
    std::string titleBytes;       // the header as the earlier program drew it (composing the whole text)
    std::string projectNameBytes; // the information box's value, likewise
};

std::vector<ReportText> reportTexts()
{
    const std::string mixedName = "No\xEB" "l \xC5" "ngstr\xF6" "m s? \\(Caf\xE9";
    const std::string mixedTitle = mixedName + "\\) \\\\ No\xEB" "l \xC5" "ngstr\xF6" "m s? \\(Caf\x85";
    return {
        { "short", juce::String::fromUTF8 ("Zoe\xCC\x88 Ame\xCC\x81lie (Cafe\xCC\x81)"), "Zo\xEB Am\xE9lie \\(Caf\xE9\\)",
          "Zo\xEB Am\xE9lie \\(Caf\xE9\\)" },
        { "1,000 marked", repeatedToLength (markedPattern, 1000), std::string (42, '\xEB') + "\x85",
          std::string (19, '\xEB') + "\x85" },
        { "1,000 mixed", repeatedToLength (mixedPattern, 1000), mixedTitle, mixedName + "\x85" },
        { "100,000 marked", repeatedToLength (markedPattern, 100000), std::string (42, '\xEB') + "\x85",
          std::string (19, '\xEB') + "\x85" },
        { "100,000 mixed", repeatedToLength (mixedPattern, 100000), mixedTitle, mixedName + "\x85" },
    };
}

// Every width a value may get, in every size the page uses: the text fitted
// in one pass is the text fitted by the whole-text rule.
TEST (ReportTextFitting, MatchesTheWholeTextRuleAtEveryWidth)
{
    for (const auto& t : reportTexts())
    {
        const WholeTextRule rule (t.text);
        for (const double fontSize : { 8.5, 10.0, 11.0, 20.5 })
            for (const bool bold : { false, true })
                for (double width = 0; width <= 560; width += 1.3)
                    ASSERT_EQ (fitTextToWidth (t.text, fontSize, bold, width), rule.fit (fontSize, bold, width))
                        << t.what << " at " << fontSize << (bold ? " bold" : "") << " in " << width;
    }
}

// The same texts as the project's name, composer and director: the page draws
// what the whole-text rule drew, and what the earlier program drew.
TEST_F (ProjectReportTest, LongTextsAreDrawnAsBefore)
{
    for (const auto& t : reportTexts())
    {
        SCOPED_TRACE (t.what);
        auto project = makeProject();
        project.info.projectName = t.text.toStdString();
        auto details = makeDetails (true);
        details.composer = t.text;
        details.director = t.text;
        const auto content = contentStream (writeReport (project, details));

        const struct
        {
            const char* place;
            juce::String text;
            double fontSize;
            bool bold;
            double width;
        } lines[] = {
            { "BT /F2 20.5 Tf 54 706 Td (", t.text, 20.5, true, 504 },
            { "BT /F1 10 Tf 54 679 Td (", "Composer: " + t.text, 10, false, 504 },
            { "BT /F1 10 Tf 54 664 Td (", "Director: " + t.text, 10, false, 504 },
            { "BT /F1 11 Tf 72 307 Td (", t.text, 11, false, 130 },
        };
        for (const auto& line : lines)
        {
            const auto fitted = WholeTextRule (line.text).fit (line.fontSize, line.bold, line.width);
            const auto expected = line.place + drawnBytes (fitted) + ") Tj ET\n";
            EXPECT_NE (content.find (expected), std::string::npos) << expected;
        }

        EXPECT_NE (content.find ("BT /F2 20.5 Tf 54 706 Td (" + t.titleBytes + ") Tj ET\n"), std::string::npos);
        EXPECT_NE (content.find ("BT /F1 11 Tf 72 307 Td (" + t.projectNameBytes + ") Tj ET\n"), std::string::npos);
    }
}
} // namespace
} // namespace vellumar
