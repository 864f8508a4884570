#include "export/report/AccentComposition.h"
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
    // CJK, an emoji, a combining mark with no precomposed letter in the
    // encoding (s with a diaeresis) and control characters have no glyph.
    EXPECT_EQ (toWinAnsi (utf8 ("\xE6\xBC\xA2\xF0\x9F\x8E\xB5" "s\xCC\x88")), "??s?");
    // A letter and its combining accent are the one accented letter.
    EXPECT_EQ (toWinAnsi (utf8 ("Zoe\xCC\x88 Ame\xCC\x81lie")), "Zo\xEB Am\xE9lie");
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

// Every pair of a letter and a combining mark that the encoding has as one
// letter becomes that letter; anything else is left as it was.
TEST (AccentComposition, ComposesThePairsTheEncodingHas)
{
    struct Case
    {
        const char* decomposed;
        const char* composed;
    };
    const Case cases[] = {
        { "Zoe\xCC\x88", "Zo\xC3\xAB" },
        { "Ame\xCC\x81lie", "Am\xC3\xA9lie" },
        { "A\xCC\x80 a\xCC\x82 n\xCC\x83 Y\xCC\x81 y\xCC\x88 Y\xCC\x88",
          "\xC3\x80 \xC3\xA2 \xC3\xB1 \xC3\x9D \xC3\xBF \xC5\xB8" },
        { "A\xCC\x8A c\xCC\xA7 S\xCC\x8C z\xCC\x8C", "\xC3\x85 \xC3\xA7 \xC5\xA0 \xC5\xBE" },
        { "O\xCC\x88\xCC\x81", "\xC3\x96\xCC\x81" },         // a second mark does not compose further
        { "s\xCC\x88 \xCC\x81x", "s\xCC\x88 \xCC\x81x" },     // no such letter; a mark with no letter
        { "Zo\xC3\xAB", "Zo\xC3\xAB" },                          // already composed
        { "\xCC\x88", "\xCC\x88" },
        { "", "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (composeAccents (utf8 (c.decomposed)), utf8 (c.composed)) << c.decomposed;

    // The whole table: each composed letter is one the fonts can show.
    const juce::String letters ("AEIOUYaeiouyNnCcSsZz");
    for (const auto mark : { 0x300, 0x301, 0x302, 0x303, 0x308, 0x30A, 0x327, 0x30C })
        for (const auto letter : letters)
        {
            const auto composed = composeAccents (juce::String::charToString (letter) + juce::String::charToString (mark));
            if (composed.length() == 1)
                EXPECT_NE (toWinAnsiByte (composed[0]), '?') << composed;
            else
                EXPECT_EQ (composed.length(), 2);
        }
}

TEST (PdfTextMetrics, LongTextIsShortenedWithAnEllipsisToFitItsWidth)
{
    // "Hello" is 22.78 points at 10 points; the ellipsis 10.
    EXPECT_EQ (fitTextToWidth ("Hello", 10, false, 22.78), "Hello");
    EXPECT_EQ (fitTextToWidth ("Hello", 10, false, 22.77), utf8 ("H\xE2\x80\xA6"));
    EXPECT_EQ (fitTextToWidth ("He llo world", 10, false, 26), utf8 ("He\xE2\x80\xA6")) << "no space before the ellipsis";
    EXPECT_EQ (fitTextToWidth ("Hello", 10, false, 9), "");
    EXPECT_EQ (fitTextToWidth (utf8 ("Zoe\xCC\x88 Smith"), 10, false, 28), utf8 ("Zo\xC3\xAB\xE2\x80\xA6"))
        << "cut after the composed letter, never between it and its accent";

    const auto name = juce::String::repeatedString ("The Lighthouse Keeper's Daughter ", 10);
    for (const double width : { 40.0, 130.0, 504.0 })
        for (const bool bold : { false, true })
        {
            const auto fitted = fitTextToWidth (name, 11, bold, width);
            EXPECT_LE (measureTextWidth (fitted, 11, bold), width) << width;
            EXPECT_GT (measureTextWidth (fitted, 11, bold), width - 15) << width; // one letter and a space at most
            EXPECT_TRUE (fitted.endsWith (utf8 ("\xE2\x80\xA6")));
            EXPECT_EQ (toWinAnsi (fitted).back(), '\x85');
        }
}
} // namespace
} // namespace vellumar
