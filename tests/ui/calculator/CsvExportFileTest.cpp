/*
 * Checks withCsvExtension, which swaps only the last extension of a chosen file for .csv and keeps
 * an existing .csv in any letter case as it is. Also checks the default export file in a folder.
 * The folder's own name holds a dot, so the cases show that only the file's extension is touched.
 */
#include "ui/calculator/CsvExportFile.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (CsvExportFile, TheChosenNameEndsInCsv)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("cues.v2");

    struct Case
    {
        const char* chosen;
        const char* written;
    };
    for (const auto& c : { Case { "timings.txt", "timings.csv" }, Case { "timings.csv", "timings.csv" },
                           Case { "TIMINGS.CSV", "TIMINGS.CSV" }, Case { "Timings.Csv", "Timings.Csv" },
                           Case { "timings", "timings.csv" }, Case { "timings.", "timings.csv" },
                           Case { "reel.2.mix", "reel.2.csv" }, Case { "timings.csvx", "timings.csv" } })
        EXPECT_EQ (withCsvExtension (folder.getChildFile (c.chosen)), folder.getChildFile (c.written)) << c.chosen;

    EXPECT_EQ (defaultCsvExportFile (folder), folder.getChildFile ("vellumar_export.csv"));
}
} // namespace
} // namespace vellumar
