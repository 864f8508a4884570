// Writing the project report of a project whose name, composer and director
// are long pasted texts of accented letters (some precomposed, some as a letter
// and a combining mark), against the report of a short-named project, and the
// time to read that much text once: a 3 MB UTF-8 text file loaded into a
// framework string (File::loadFileAsString). Only the start of each text fits
// on the page, so a long text should cost little more than reading it.
//   ReportOfShortNamedProject     the baseline report
//   ReportOfLongNamedProject/N    each of the three texts N bytes of UTF-8
//   ReadThreeMegabytesOfText      3 x 1 MB of the same text from a file
#include "export/report/ProjectReport.h"
#include "platform/SystemTemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace vellumar
{
namespace
{
constexpr std::size_t megabyte = 1 << 20;

// `bytes` bytes of accented UTF-8 text, ending at a whole character.
std::string accentedText (std::size_t bytes)
{
    static const std::string pattern = "Zoe\xCC\x88 Ame\xCC\x81lie \xC3\x85ngstr\xC3\xB6m Nin\xCC\x83o \xC3\x87" "afe\xCC\x81 ";
    std::string text;
    text.reserve (bytes + pattern.size());
    while (text.size() < bytes)
        text += pattern;

    text.resize (bytes);
    while (! text.empty() && (static_cast<unsigned char> (text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (! text.empty() && static_cast<unsigned char> (text.back()) >= 0xC0)
        text.pop_back();
    return text;
}

ProjectData projectNamed (const std::string& name)
{
    ProjectData project;
    project.info.projectName = name;
    project.info.fps.label = "24";
    project.info.startDate = { 2026, 1, 5 };
    project.info.deadline = { 2026, 6, 26 };
    project.scheduleCalendar.setStartDate (project.info.startDate);
    project.scheduleCalendar.setDeadline (project.info.deadline);

    for (int i = 0; i < 40; ++i)
    {
        Cue cue;
        cue.id = CueId ("cue-" + std::to_string (i));
        cue.cueNumber = "1M" + std::to_string (i + 1);
        cue.durationSeconds = 20 + i * 7 % 90;
        cue.status = i % 3 == 0 ? CueStatus::completed : CueStatus::inProgress;
        project.cues.push_back (cue);
    }
    return project;
}

juce::File reportFile()
{
    return getSystemTemporaryFolder().getChildFile ("vellumar-benchmark-report.pdf");
}

void writeReport (benchmark::State& state, const ProjectData& project, const ExportDetails& details)
{
    const auto destination = reportFile();
    const auto generatedAt = juce::Time::getCurrentTime();

    for (auto _ : state)
    {
        const auto written = exportProjectReportPdf (project, details, destination, generatedAt);
        if (! written.isOk())
            state.SkipWithError ("the report could not be written");
    }

    destination.deleteFile();
}

void ReportOfShortNamedProject (benchmark::State& state)
{
    ExportDetails details;
    details.composer = "Ana Composer";
    details.director = "Dana Director";
    details.darkMode = true;
    writeReport (state, projectNamed ("Night Shift"), details);
}

void ReportOfLongNamedProject (benchmark::State& state)
{
    const auto text = accentedText (static_cast<std::size_t> (state.range (0)));
    auto project = projectNamed (text);
    project.info.composer = text;
    project.info.director = text;

    ExportDetails details;
    details.composer = juce::String::fromUTF8 (text.data(), static_cast<int> (text.size()));
    details.director = details.composer;
    details.darkMode = true;
    writeReport (state, project, details);
}

void ReadThreeMegabytesOfText (benchmark::State& state)
{
    const auto file = getSystemTemporaryFolder().getChildFile ("vellumar-benchmark-3mb.txt");
    const auto text = accentedText (megabyte);
    file.replaceWithData ((text + text + text).data(), text.size() * 3);

    for (auto _ : state)
        benchmark::DoNotOptimize (file.loadFileAsString());

    file.deleteFile();
}

BENCHMARK (ReportOfShortNamedProject)->Unit (benchmark::kMillisecond);
BENCHMARK (ReportOfLongNamedProject)->Arg (megabyte / 4)->Arg (megabyte)->Unit (benchmark::kMillisecond);
BENCHMARK (ReadThreeMegabytesOfText)->Unit (benchmark::kMillisecond);
} // namespace
} // namespace vellumar
