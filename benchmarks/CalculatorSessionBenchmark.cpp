// Reading a Calculator session whose timecode texts are very long, as a
// damaged or hostile project file may hold them: the texts are sanitised on
// reading, and the time must grow linearly with their length (the complexity
// line of the output says how it grows), up to megabytes.
#include "calculator/CalculatorSession.h"

#include <benchmark/benchmark.h>

namespace
{
void readLongTimecodeTexts (benchmark::State& state)
{
    const auto length = (int) state.range (0);
    const auto timecode = juce::String::repeatedString ("1:", length / 2);
    const auto text = "{\"format\": \"com.orsolin.vellumar.calculatorSession\", \"formatVersion\": 1, \"segments\": "
                      "[{\"startTimecode\": \"" + timecode + "\", \"endTimecode\": \"" + timecode + "\"}]}";

    for (auto _ : state)
    {
        std::vector<vellumar::SegmentData> segments;
        if (! vellumar::readCalculatorSession (text, segments))
            state.SkipWithError ("the session was refused");
        benchmark::DoNotOptimize (segments);
    }
    state.SetComplexityN (length);
}
} // namespace

BENCHMARK (readLongTimecodeTexts)->RangeMultiplier (8)->Range (1 << 12, 1 << 21)->Unit (benchmark::kMillisecond)->Complexity();
