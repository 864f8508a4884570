#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace vellumar
{
// How the program reads a document file's text: UTF-16 in either byte order
// after its byte-order mark (a surrogate pair as its character, an unpaired
// half as U+FFFD, an odd last byte dropped), otherwise UTF-8 text (isUtf8Text)
// after an optional byte-order mark. Bytes that are not such UTF-8 are
// refused, never read in another encoding. As everywhere, the text ends at
// its first zero character.
enum class DocumentTextError
{
    none,
    unreadable, // the stream gave fewer bytes than it holds, or could not go back
    notUtf8,
    tooLarge // the text would take more UTF-8 bytes than the limit
};

struct DocumentText
{
    DocumentTextError error = DocumentTextError::none;
    juce::String text; // empty unless error is none
};

// The most bytes asked of the stream at once.
inline constexpr int documentTextChunkBytes = 1 << 20;

// Reads the text from the stream's position to its end, holding no more
// than the limit. UTF-16 is first only measured, a chunk at a time, and
// refused as soon as its UTF-8 passes the limit; only a text within it is
// read again and converted, into a buffer of its measured size. UTF-8 is
// refused unread when the stream announces more bytes than the limit (and a
// byte-order mark).
DocumentText readDocumentText (juce::InputStream& stream, size_t maxUtf8Bytes);
} // namespace vellumar
