// Loading, validating and saving a large project: 10,000 cues, about 70 percent
// of them sent from the Calculator (musical structure and session text), one
// schedule block each. Compare the load and save times with `jq .` on the file
// this program leaves at <temp folder>/vellumar-benchmark-10000-cues.vellumar.
#include "common/JsonReader.h"
#include "project/ProjectFileStore.h"
#include "project/ProjectJson.h"
#include "project/ProjectValidation.h"

#include <benchmark/benchmark.h>

#include <random>

namespace vellumar
{
namespace
{
// Sets how many cues the large project holds; the cue loop and its reserve both use it, so the
// saved file grows with it.
constexpr int cueCount = 10000;

// Each call takes 32 draws from the shared generator, so every cue id depends on how many draws
// came before it. Under the fixed seed the ids therefore repeat from run to run only while the
// order of draws in largeProject stays the same.
std::string hexId (std::mt19937& random)
{
    static const char digits[] = "0123456789abcdef";
    std::string id = "cue-";
    for (int i = 0; i < 32; ++i)
        id += digits[random() % 16];
    return id;
}

// Hours, minutes and seconds come from totalSeconds, and the frame field is totalSeconds % 24. For
// example, 3725 gives 01:02:05:05. The values used here stay under four hours, so the eleven
// characters fit the buffer.
std::string timecode (int totalSeconds)
{
    char text[16];
    std::snprintf (text, sizeof (text), "%02d:%02d:%02d:%02d", totalSeconds / 3600, totalSeconds / 60 % 60,
                   totalSeconds % 60, totalSeconds % 24);
    return text;
}

// A session text of the size the Calculator embeds for a three-section cue.
std::string sessionText (int index)
{
    // Segment numbers run index * 3 + s, so they differ across cues: cue 2 gets 6, 7 and 8.
    std::string text = "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": [";
    for (int s = 0; s < 3; ++s)
    {
        if (s > 0)
            text += ", ";
        text += "{\"segmentNumber\": " + std::to_string (index * 3 + s) + ", \"segmentName\": \"Section "
              + std::to_string (s) + "\", \"timecodeIn\": \"01:00:00:00\", \"timecodeOut\": \"01:00:20:00\", "
              + "\"frameRate\": \"24\", \"calcMode\": \"bars\", \"bpm\": 117.5, \"meterNumerator\": 4, "
              + "\"meterDenominator\": 4, \"bars\": 10, \"notes\": \"\"}";
    }
    return text + "]}";
}

const ProjectData& largeProject()
{
    // The project is built once, on the first call, and every benchmark then reads the same
    // constant object. The fixed seed of 10000 makes its contents identical on every run.
    static const ProjectData project = []
    {
        std::mt19937 random (10000);
        ProjectData p;
        p.info.projectName = "Large Production — Ünïcode";
        p.info.projectType = "Series";
        p.info.director = "Director";
        p.info.composer = "Composer";
        p.info.reels = 12;
        p.info.startDate = { 2026, 1, 5 };
        p.info.deadline = { 2026, 12, 18 };
        p.scheduleCalendar.setStartDate (p.info.startDate);
        p.scheduleCalendar.setDeadline (p.info.deadline);
        // Adds one day a week for 40 weeks, five days after each week's start. Counted from Monday
        // 5 January, these are the Saturdays from 10 January on.
        for (int d = 0; d < 40; ++d)
            p.scheduleCalendar.addNonWorkingDay (dateFromDays (daysSinceEpoch (p.info.startDate) + d * 7 + 5));

        p.cues.reserve (cueCount);
        for (int i = 0; i < cueCount; ++i)
        {
            Cue cue;
            cue.id = CueId (hexId (random));
            cue.reelNumber = 1 + i % 12;
            cue.cueNumber = std::to_string (cue.reelNumber) + "M" + std::to_string (i / 12 + 1);
            cue.cueName = "Cue name " + std::to_string (i);
            // In-points lie between 3600 and 10599 seconds, and lengths between 10 and 209
            // seconds. The duration then adds a random number of 24ths of a second.
            const int in = 3600 + (int) (random() % 7000);
            const int length = 10 + (int) (random() % 200);
            cue.timecodeIn = timecode (in);
            cue.timecodeOut = timecode (in + length);
            cue.durationSeconds = length + (random() % 24) / 24.0;
            cue.difficulty = static_cast<CueDifficulty> (i % 3);
            cue.status = static_cast<CueStatus> (i % 2);
            cue.notes = i % 4 == 0 ? "Strings only.\nHold the last chord." : "";

            // About seven cues in ten get a three-section structure and a session text. Since this
            // draw sits among the others, moving it would change every later id and date.
            if (random() % 10 < 7)
            {
                MusicalStructure structure;
                structure.timecodeIn = cue.timecodeIn;
                structure.timecodeOut = cue.timecodeOut;
                structure.durationSeconds = cue.durationSeconds;
                for (int s = 0; s < 3; ++s)
                {
                    MusicalStructureSegment segment;
                    segment.segmentIndex = s;
                    segment.segmentName = "Section " + std::to_string (s);
                    segment.timecodeIn = cue.timecodeIn;
                    segment.timecodeOut = cue.timecodeOut;
                    segment.bpm = 80.0 + (random() % 8000) / 100.0;
                    segment.bars = 4 + s;
                    segment.beats = 1.5;
                    segment.totalBeats = 17.5 + s * 4;
                    segment.durationSeconds = cue.durationSeconds / 3.0;
                    structure.segments.push_back (segment);
                }
                cue.musicalStructure = structure;
                cue.calculatorSession = sessionText (i);
            }

            // Each block starts within the first 300 days and ends on the next date.
            const auto start = dateFromDays (daysSinceEpoch (p.info.startDate) + (int) (random() % 300));
            // The id text is copied here because the cue is moved away on the next line.
            p.scheduleAssignments.push_back ({ CueId (cue.id.text()), start, nextDate (start) });
            p.cues.push_back (std::move (cue));
        }
        return p;
    }();
    return project;
}

juce::File benchmarkFile()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("vellumar-benchmark-10000-cues.vellumar");
}

// The project is saved only once, on the first call, and every benchmark that reads the file
// shares it. A failed save aborts, because no read could then be timed.
const juce::File& savedFile()
{
    static const juce::File file = []
    {
        const auto target = benchmarkFile();
        if (! saveProjectFile (largeProject(), target).isOk())
            std::abort();
        return target;
    }();
    return file;
}

void setFileSizeCounter (benchmark::State& state)
{
    // Reports the size in decimal megabytes, so 2,500,000 bytes shows as 2.5.
    state.counters["MB"] = (double) savedFile().getSize() / 1.0e6;
}

void BM_LoadProjectFile (benchmark::State& state)
{
    const auto& file = savedFile();
    for (auto _ : state)
    {
        auto loaded = loadProjectFile (file);
        if (! loaded.result.isOk())
            state.SkipWithError ("load failed");
        benchmark::DoNotOptimize (loaded);
    }
    setFileSizeCounter (state);
}

void BM_ParseDocumentOnly (benchmark::State& state)
{
    // The text is read once, outside the loop, so only parsing into a fresh var is timed.
    const auto text = savedFile().loadFileAsString();
    for (auto _ : state)
    {
        juce::var document;
        benchmark::DoNotOptimize (parseJsonGuarded (text, document));
    }
}

void BM_ValidateProjectDocument (benchmark::State& state)
{
    juce::var document;
    // Parses once outside the loop, so only the document validation is timed.
    if (! parseJsonGuarded (savedFile().loadFileAsString(), document))
        std::abort();
    for (auto _ : state)
        benchmark::DoNotOptimize (validateProjectDocument (document));
}

void BM_ValidateProjectData (benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize (validateProjectData (largeProject()));
}

void BM_ProjectToJsonText (benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize (projectToJsonText (largeProject()));
}

void BM_SaveProjectFile (benchmark::State& state)
{
    // Saves to a sibling file, leaving the file the load benchmarks read untouched. It is
    // overwritten on each iteration and deleted afterwards.
    const auto target = benchmarkFile().getSiblingFile ("vellumar-benchmark-save.vellumar");
    for (auto _ : state)
    {
        if (! saveProjectFile (largeProject(), target).isOk())
            state.SkipWithError ("save failed");
    }
    target.deleteFile();
    setFileSizeCounter (state);
}

// A damaged file that the loader refuses: a small project whose cue list
// holds a single-quoted string of N brackets and then N nested arrays, the
// shape that once took the parser's time (and stack) out of all proportion.
// The time should grow linearly with N.
void BM_ParseDeeplyNestedDamage (benchmark::State& state)
{
    const auto depth = (size_t) state.range (0);
    const auto valid = projectToJsonText (ProjectData {}).toStdString();
    // Offset 9 below is the length of this key text, so the damage goes right after the cue list's
    // opening bracket.
    const auto cues = valid.find ("\"cues\": [");
    if (cues == std::string::npos)
    {
        state.SkipWithError ("no cue list in the project text");
        return;
    }

    auto damaged = valid;
    // With depth 512, the inserted text is a single-quoted run of 512 brackets, a comma, and then
    // 512 brackets that are never closed.
    damaged.insert (cues + 9, "'" + std::string (depth, '[') + "', " + std::string (depth, '['));
    const auto text = juce::String::fromUTF8 (damaged.data(), (int) damaged.size());

    for (auto _ : state)
    {
        ProjectData loaded;
        std::vector<std::string> messages;
        // The parse has to refuse the text; acceptance marks the run as an error.
        if (parseProjectJson (text, loaded, messages))
            state.SkipWithError ("the damaged text was accepted");
        benchmark::DoNotOptimize (messages);
    }
    // N is the depth. With multiplier 8 over 512 to 2^18, the depths run 512, 4096, 32768 and
    // 262144.
    state.SetComplexityN ((benchmark::IterationCount) depth);
}

BENCHMARK (BM_LoadProjectFile)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ParseDocumentOnly)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ValidateProjectDocument)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ValidateProjectData)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ProjectToJsonText)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_SaveProjectFile)->Unit (benchmark::kMillisecond);
// Complexity() fits the times to these depths, so the output shows whether the growth stays
// linear.
BENCHMARK (BM_ParseDeeplyNestedDamage)->RangeMultiplier (8)->Range (512, 1 << 18)->Unit (benchmark::kMillisecond)->Complexity();
} // namespace
} // namespace vellumar
