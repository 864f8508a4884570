/*
 * Prepares text for XML parts. removeForbiddenXmlCharacters drops what XML 1.0 forbids,
 * limitCellTextLength cuts text to the cell limit, and escapeXmlText strips forbidden characters
 * and then writes entities. Each function returns its input unchanged when there is nothing to
 * change.
 */
#include "export/XmlText.h"

namespace vellumar
{
namespace
{
bool isAllowedXmlCharacter (juce::juce_wchar c) noexcept
{
    const auto code = static_cast<juce::uint32> (c);
    // This is the Char production of XML 1.0; the surrogate codes D800 to DFFF fall in the gap
    // between the second and third ranges.
    return code == 0x09 || code == 0x0a || code == 0x0d
        || (code >= 0x20 && code <= 0xd7ff)
        || (code >= 0xe000 && code <= 0xfffd)
        || (code >= 0x10000 && code <= 0x10ffff);
}
} // namespace

juce::String removeForbiddenXmlCharacters (const juce::String& text)
{
    bool allAllowed = true;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        allAllowed = isAllowedXmlCharacter (p.getAndAdvance()) && allAllowed;

    if (allAllowed)
        return text;

    juce::MemoryOutputStream out (text.getNumBytesAsUTF8());
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (isAllowedXmlCharacter (c))
            out.appendUTF8Char (c);
    }
    return out.toUTF8();
}

juce::String limitCellTextLength (const juce::String& text)
{
    int units = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
    {
        const auto start = p;
        const auto c = p.getAndAdvance();
        units += static_cast<juce::uint32> (c) >= 0x10000 ? 2 : 1;

        if (units > maximumCellTextLength)
            return juce::String (text.getCharPointer(), start);
    }
    return text;
}

juce::String escapeXmlText (const juce::String& text)
{
    const auto clean = removeForbiddenXmlCharacters (text);
    if (! clean.containsAnyOf ("&<>\"'"))
        return clean;

    juce::MemoryOutputStream out (clean.getNumBytesAsUTF8() + 64);
    for (auto p = clean.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        switch (c)
        {
            case '&':  out << "&amp;"; break;
            case '<':  out << "&lt;"; break;
            case '>':  out << "&gt;"; break;
            case '"':  out << "&quot;"; break;
            case '\'': out << "&apos;"; break;
            default:   out.appendUTF8Char (c); break;
        }
    }
    return out.toUTF8();
}

juce::String withXmlDeclaration (const juce::String& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + text;
}
} // namespace vellumar
