#pragma once

#include "support/TemporaryFolder.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <string>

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
} // namespace vellumar::test
