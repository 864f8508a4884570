#include "export/report/PdfTextMetrics.h"
#include "export/report/WinAnsiText.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}

TEST (WinAnsiText, TranscodesLatinAndTypographicCharactersAndReplacesTheRest)
{
    EXPECT_EQ (toWinAnsi (utf8 ("Zo\xC3\xAB")), "Zo\xEB");
    EXPECT_EQ (toWinAnsi (utf8 ("Caf\xC3\xA9 \xC3\x9F\xC3\xBF")), "Caf\xE9 \xDF\xFF");
    // Euro sign, en dash, curly quotes, bullet, trademark, Y with diaeresis.
    EXPECT_EQ (toWinAnsi (utf8 ("\xE2\x82\xAC \xE2\x80\x93 \xE2\x80\x9C\xE2\x80\x9D \xE2\x80\xA2\xE2\x84\xA2\xC5\xB8")),
               "\x80 \x96 \x93\x94 \x95\x99\x9F");
    // CJK, an emoji, a combining mark and control characters have no glyph.
    EXPECT_EQ (toWinAnsi (utf8 ("\xE6\xBC\xA2\xF0\x9F\x8E\xB5" "e\xCC\x88")), "??e?");
    EXPECT_EQ (toWinAnsi (utf8 ("a\tb\nc\x7F")), "a?b?c?");
    // C1 controls share their numbers with WinAnsi's typographic block but are not those characters.
    EXPECT_EQ (toWinAnsi (juce::String::charToString (0x80)), "?");
}

TEST (WinAnsiText, EscapesBackslashesBeforeParentheses)
{
    EXPECT_EQ (escapePdfText ("plain"), "plain");
    EXPECT_EQ (escapePdfText ("a(b)c"), "a\\(b\\)c");
    EXPECT_EQ (escapePdfText ("C:\\cues"), "C:\\\\cues");
    EXPECT_EQ (escapePdfText ("\\("), "\\\\\\(");
    EXPECT_EQ (escapePdfText (utf8 ("(Zo\xC3\xAB)")), "\\(Zo\xEB\\)");
}

TEST (PdfTextMetrics, MeasuresWithHelveticaWidths)
{
    EXPECT_DOUBLE_EQ (measureTextWidth ("Hello", 10.0, false), 22.78);
    EXPECT_DOUBLE_EQ (measureTextWidth ("Hello", 10.0, true), 24.45);
    EXPECT_DOUBLE_EQ (measureTextWidth ("Cue Map", 14.0, true), 58.338);
    EXPECT_DOUBLE_EQ (measureTextWidth (utf8 ("Zo\xC3\xAB"), 10.0, false), 17.23);
    EXPECT_DOUBLE_EQ (measureTextWidth ({}, 12.0, false), 0.0);
}

TEST (PdfTextMetrics, MeasuresAReplacedCharacterAsTheQuestionMarkThatIsDrawn)
{
    EXPECT_DOUBLE_EQ (measureTextWidth (utf8 ("\xE6\xBC\xA2"), 10.0, false), measureTextWidth ("?", 10.0, false));
    EXPECT_DOUBLE_EQ (measureTextWidth (utf8 ("\xE6\xBC\xA2"), 10.0, true), measureTextWidth ("?", 10.0, true));
}
} // namespace
} // namespace vellumar
