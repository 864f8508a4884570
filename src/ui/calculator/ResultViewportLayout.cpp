#include "ui/calculator/ResultViewportLayout.h"

#include <algorithm>

namespace vellumar
{
ResultViewportLayout computeResultViewportLayout (int viewportWidth, int viewportHeight, int scrollBarThickness,
                                                  const std::function<int (int width)>& preferredHeight)
{
    auto width = std::max (viewportWidth, 1);
    const auto height = std::max (viewportHeight, 1);

    // The scroll bar takes its width from the box only when it will show.
    if (preferredHeight (width) > height + 2)
        width = std::max (width - scrollBarThickness, 1);

    const auto wanted = preferredHeight (width);
    const auto scrolling = wanted > height + 2;
    return { width, scrolling ? wanted : height, scrolling };
}
} // namespace vellumar
