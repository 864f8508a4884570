#pragma once

#include "support/TemporaryFolder.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellumar::test
{
// A fresh folder per test.
class ExportFolderTest : public ::testing::Test
{
protected:
    TemporaryFolder folder { "export" };
};

inline std::string readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

// Every file and folder below `folder`, as sorted relative paths written with
// "/" on every system.
inline juce::StringArray listFolder (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
        names.add (entry.getFile().getRelativePathFrom (folder).replaceCharacter ('\\', '/'));
    names.sort (false);
    return names;
}

inline juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

// A local time, the month counted from 1.
inline juce::Time localTime (int year, int month, int day, int hours, int minutes, int seconds = 0,
                             int milliseconds = 0)
{
    return juce::Time (year, month - 1, day, hours, minutes, seconds, milliseconds, true);
}

// An instant a document is generated at, with the local date and hours and
// minutes it must print.
struct GeneratedInstant
{
    juce::Time instant;
    const char* date;
    const char* hoursAndMinutes;
};

// The last tenth of a second of a day and the first moment of the next: a
// document made at either shows one day throughout, never a mix of the two.
inline std::vector<GeneratedInstant> instantsAroundMidnight()
{
    return { { localTime (2026, 12, 14, 23, 59, 59, 900), "14-12-2026", "23:59" },
             { localTime (2026, 12, 15, 0, 0), "15-12-2026", "00:00" } };
}
} // namespace vellumar::test
