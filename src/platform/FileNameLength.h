#pragma once

#include <juce_core/juce_core.h>

namespace vellumar
{
// File systems limit the length of one name, and count it in their own units:
// bytes of UTF-8 on Linux, UTF-16 code units on Windows. A name of 128
// letters can thus be far too long ("海" is three bytes, "🎬" four bytes and
// two UTF-16 units).
enum class FileNameUnit
{
    utf8Byte,
    utf16Unit
};

// The longest name, in the system's units, that the file systems this program
// writes to take.
inline constexpr int maxFileNameLength = 255;

inline constexpr FileNameUnit nativeFileNameUnit =
   #if JUCE_WINDOWS
    FileNameUnit::utf16Unit;
   #else
    FileNameUnit::utf8Byte;
   #endif

// The name's length in the given units.
int fileNameLength (const juce::String& name, FileNameUnit unit = nativeFileNameUnit);

inline bool fileNameFits (const juce::String& name, FileNameUnit unit = nativeFileNameUnit)
{
    return fileNameLength (name, unit) <= maxFileNameLength;
}

// The longest start of `stem` that, followed by `tail`, is at most `maxLength`
// units long: the stem itself when it fits. A cut falls between characters,
// never inside one, and never between a letter and the combining marks,
// variation selectors or joined characters that belong to it; trailing spaces
// and dots are dropped after a cut. Empty when not even the tail fits.
juce::String fitFileNameStem (const juce::String& stem, const juce::String& tail, int maxLength,
                              FileNameUnit unit = nativeFileNameUnit);

// The stem of a file name to propose in a save dialog, shortened as
// fitFileNameStem shortens it so that the stem and the tail (the extension,
// or a suffix such as " Report.pdf", kept whole) leave room for the safe
// writer's temporary sibling of the name: whatever the dialog returns
// unchanged can be written. May come back empty; the caller decides what then.
juce::String fitProposedFileStem (const juce::String& stem, const juce::String& tail,
                                  FileNameUnit unit = nativeFileNameUnit);
} // namespace vellumar
