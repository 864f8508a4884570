/*
 * Checks computeMainWindowGeometry, which sizes the main window from a content size of 1280 by 860
 * and an optional display user area. Each parameterised case feeds in one user area and compares
 * the width, height and minimum height, while the minimum width of 1100 and the maximum sizes of
 * 1800 and 1600 stay fixed. A separate test passes no display and expects the content size back
 * unchanged.
 */
#include "app/MainWindow.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
// One display case: the user area given, then the width, height and minimum height the window must
// take.
struct GeometryCase
{
    int userWidth;
    int userHeight;
    int width;
    int height;
    int minimumHeight;
};

// Names each case in gtest output by its user area, such as 1366x728, instead of printing raw
// bytes.
void PrintTo (const GeometryCase& c, std::ostream* os)
{
    *os << c.userWidth << "x" << c.userHeight;
}

class MainWindowGeometryTest : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P (MainWindowGeometryTest, FitsTheUserAreaWithMargins)
{
    const auto c = GetParam();
    const auto g = computeMainWindowGeometry (1280, 860, juce::Rectangle<int> (0, 0, c.userWidth, c.userHeight));
    EXPECT_EQ (g.width, c.width);
    EXPECT_EQ (g.height, c.height);
    EXPECT_EQ (g.minimumWidth, 1100);
    EXPECT_EQ (g.minimumHeight, c.minimumHeight);
    EXPECT_EQ (g.maximumWidth, 1800);
    EXPECT_EQ (g.maximumHeight, 1600);
}

// As these cases show, the height is the user area's height less 48 (728 gives 680, 968 gives
// 920), capped at 920 and clamped at 0 for a 30x30 area. The width stays between 1100 and 1280,
// and the minimum height is the height capped at 860.
INSTANTIATE_TEST_SUITE_P (Displays,
                          MainWindowGeometryTest,
                          ::testing::Values (GeometryCase { 1366, 728, 1280, 680, 680 },
                                             GeometryCase { 2560, 1400, 1280, 920, 860 },
                                             GeometryCase { 1000, 700, 1100, 652, 652 },
                                             GeometryCase { 1147, 968, 1100, 920, 860 },
                                             GeometryCase { 30, 30, 1100, 0, 0 }));

TEST (MainWindowGeometry, WithoutADisplayKeepsTheContentSize)
{
    const auto g = computeMainWindowGeometry (1280, 860, std::nullopt);
    EXPECT_EQ (g.width, 1280);
    EXPECT_EQ (g.height, 860);
    EXPECT_EQ (g.minimumHeight, 860);
}
} // namespace
} // namespace vellumar
