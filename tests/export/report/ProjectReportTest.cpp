#include "export/report/ProjectReport.h"

#include "export/report/ReportBarLayout.h"
#include "project/Today.h"
#include "support/TemporaryFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <cstdio>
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

class ProjectReportTest : public ::testing::Test
{
protected:
    // Writes the report and returns the whole file.
    std::string writeReport (const ProjectData& project, const ExportDetails& details)
    {
        const auto result = exportProjectReportPdf (project, details, target());
        EXPECT_TRUE (result.isOk()) << result.message;
        return readBytes (target());
    }

    juce::File target() const { return folder.getChildFile ("report.pdf"); }

    test::TemporaryFolder folder { "report" };
    ScopedFixedToday fixedToday { { 2024, 3, 6 } };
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

} // namespace
} // namespace vellumar
