#include "ui/calculator/MainLayout.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
using R = juce::Rectangle<int>;

// The built-in logo is 1600 x 118; the layout tests give the title the
// design's 170 px, whatever this machine's fonts measure.
const HeaderMeasures designHeader { 170, 1600, 118 };

TEST (MainHeaderLayout, WorkedValuesAt1400By900WithA170PxTitle)
{
    const auto l = computeMainLayout (1400, 900, designHeader);

    EXPECT_EQ (l.headerLogo, R (605, 26, 190, 14));
    EXPECT_EQ (l.titleLabel, R (609, 44, 170, 28));
    EXPECT_EQ (l.midiInCaption, R (871, 29, 210, 12));
    EXPECT_EQ (l.midiLearnButton, R (1023, 41, 58, 22));
    EXPECT_EQ (l.midiInputCombo, R (871, 41, 147, 22));
    EXPECT_EQ (l.midiTapStatusLabel, R (871, 66, 210, 21));
}

TEST (MainHeaderLayout, WithoutTheImageTheLogoIs12PxAndTheTitleMovesUp)
{
    const auto l = computeMainLayout (1400, 900, { 170, 0, 0 });
    EXPECT_EQ (l.headerLogo, R (605, 26, 190, 12));
    EXPECT_EQ (l.titleLabel, R (609, 42, 170, 28));

    struct Case
    {
        int width, height, expected;
    };
    for (const auto& c : { Case { 1600, 118, 14 }, Case { 0, 0, 12 }, Case { 800, 0, 12 }, Case { 190, 95, 95 },
                           Case { 100000, 1, 1 }, Case { 400, 3, 1 }, Case { 400, 5, 2 } })
        EXPECT_EQ (headerLogoHeight (c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST (MainHeaderLayout, TheMidiBlockStaysBetween150And210PxAndRightOfTheTitle)
{
    for (const auto width : { 700, 900, 1100, 1180, 1280, 1400, 1600, 2400 })
    {
        for (const auto titleWidth : { 150, 170, 200 })
        {
            const auto l = computeMainLayout (width, 900, { titleWidth, 1600, 118 });
            const auto block = l.midiInCaption;
            const auto where = juce::String (width) + " px, title " + juce::String (titleWidth);

            EXPECT_GE (block.getWidth(), 150) << where;
            EXPECT_LE (block.getWidth(), 210) << where;
            EXPECT_GE (block.getX(), l.titleLabel.getRight()) << where;

            // The combo, a 5 px gap and the Learn button fill the block.
            EXPECT_EQ (l.midiInputCombo.getX(), block.getX()) << where;
            EXPECT_EQ (l.midiLearnButton.getRight(), block.getRight()) << where;
            EXPECT_EQ (l.midiLearnButton.getX() - l.midiInputCombo.getRight(), 5) << where;
            EXPECT_EQ (l.midiTapStatusLabel.getWidth(), block.getWidth()) << where;

            // Clear of the target duration wherever the window leaves room.
            if (width >= 1280)
                EXPECT_LE (block.getRight(), l.targetDurationCaption.getX()) << where;
        }
    }

    // The logo stays 190 px wide on the window's centre.
    for (const auto width : { 700, 1400, 2400 })
        EXPECT_EQ (computeMainLayout (width, 900, designHeader).headerLogo.getCentreX(), width / 2) << width;
}
} // namespace
} // namespace vellumar
