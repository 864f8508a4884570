#include "platform/FileNameLength.h"

#include "platform/SafeFileWriter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

juce::String repeated (const juce::String& text, int times)
{
    juce::String result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Letters of one, two, three and four bytes of UTF-8; the last is two UTF-16 units.
struct Letter
{
    const char* utf8;
    int bytes;
    int utf16Units;
};

const Letter letters[] = {
    { "a", 1, 1 },
    { "\xC3\xA9", 2, 1 },         // é
    { "\xD7\xA9", 2, 1 },         // Hebrew shin
    { "\xE6\xB5\xB7", 3, 1 },     // 海
    { "\xF0\x9F\x8E\xAC", 4, 2 }, // clapper board
};

TEST (FileNameLength, CountsBytesOnLinuxAndUtf16UnitsOnWindows)
{
    for (const auto& letter : letters)
    {
        SCOPED_TRACE (letter.utf8);
        const auto name = repeated (utf8 (letter.utf8), 3) + ".mid";
        EXPECT_EQ (fileNameLength (name, FileNameUnit::utf8Byte), 3 * letter.bytes + 4);
        EXPECT_EQ (fileNameLength (name, FileNameUnit::utf16Unit), 3 * letter.utf16Units + 4);
    }

   #if JUCE_WINDOWS
    EXPECT_EQ (nativeFileNameUnit, FileNameUnit::utf16Unit);
   #else
    EXPECT_EQ (nativeFileNameUnit, FileNameUnit::utf8Byte);
   #endif
}

// 300 letters of each width, under each unit: the proposal keeps the
// extension, is as long as it can be without cutting a letter, and leaves
// room for the safe writer's temporary sibling.
TEST (FileNameLength, ProposalsOfLongNamesFitWithTheirTemporarySibling)
{
    const juce::String extension (".vellumar");
    const int room = maxFileNameLength - temporarySiblingExtraLength;

    for (const auto unit : { FileNameUnit::utf8Byte, FileNameUnit::utf16Unit })
        for (const auto& letter : letters)
        {
            SCOPED_TRACE (juce::String (letter.utf8) + (unit == FileNameUnit::utf8Byte ? " in bytes" : " in UTF-16 units"));
            const auto one = utf8 (letter.utf8);
            const int width = unit == FileNameUnit::utf8Byte ? letter.bytes : letter.utf16Units;

            const auto stem = fitProposedFileStem (repeated (one, 300), extension, unit);
            const int kept = (room - extension.length()) / width;
            EXPECT_EQ (stem, repeated (one, kept)) << "only whole letters, as many as fit";

            const auto name = stem + extension;
            EXPECT_LE (fileNameLength (name, unit), room);
            EXPECT_GT (fileNameLength (name, unit), room - width);
            EXPECT_LE (fileNameLength (".", unit) + fileNameLength (name, unit) + fileNameLength ("_tempffffffff", unit),
                       maxFileNameLength);
        }
}

TEST (FileNameLength, CutsNeverPartALetterFromWhatBelongsToIt)
{
    struct Case
    {
        const char* stem;
        int maxLength;
        const char* fitted;
    };
    const Case cases[] = {
        { "short enough.", 13, "short enough." },                 // fits: kept as it is
        { "abcdef", 4, "abcd" },
        { "ab cdef", 3, "ab" },                                   // no trailing space
        { "ab..cdef", 4, "ab" },                                  // nor dots
        { "Zoe\xCC\x88 and more", 4, "Zo" },                      // e with a combining diaeresis stays whole
        { "Zoe\xCC\x88 and more", 5, "Zoe\xCC\x88" },
        { "a\xD7\xA9\xD6\xB8\xD7\x9C", 4, "a" },                  // Hebrew shin with its qamats point
        { "\xE2\x9D\xA4\xEF\xB8\x8F!", 5, "" },                   // heart with its variation selector
        { "x\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9", 9, "x" }, // man, joiner, woman
        { "abc", 0, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stem);
        EXPECT_EQ (fitFileNameStem (utf8 (c.stem), {}, c.maxLength, FileNameUnit::utf8Byte), utf8 (c.fitted));
    }

    EXPECT_EQ (fitFileNameStem ("abc", ".toolongextension", 10, FileNameUnit::utf8Byte), "");
    EXPECT_EQ (fitFileNameStem ("abcdef", ".txt", 7, FileNameUnit::utf8Byte), "abc");
}

// What is proposed can be written, in a real folder, by the safe writer.
TEST (FileNameLength, AProposedNameIsWrittenInARealFolder)
{
    test::TemporaryFolder folder ("long-names");

    for (const auto& letter : letters)
    {
        SCOPED_TRACE (letter.utf8);
        const juce::String extension (".vellumar");
        const auto name = fitProposedFileStem (repeated (utf8 (letter.utf8), 300), extension) + extension;

       #if JUCE_WINDOWS
        // Under Wine the files land on a Linux file system, which counts
        // bytes, not the UTF-16 units Windows counts.
        if (fileNameLength (name, FileNameUnit::utf8Byte) + temporarySiblingExtraLength > maxFileNameLength)
            continue;
       #endif

        const auto target = folder.getChildFile (name);
        const auto outcome = writeFileSafely (target, std::string ("{}"));
        ASSERT_TRUE (outcome.isOk()) << static_cast<int> (outcome.status);
        EXPECT_EQ (target.loadFileAsString(), "{}");
        EXPECT_TRUE (fileNameFits (outcome.temporaryFile.getFileName()));
        ASSERT_TRUE (target.deleteFile());
    }

    EXPECT_EQ (folder.getFile().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}
} // namespace
} // namespace vellumar
