#pragma once

#include <functional>

namespace vellumar
{
// How the RESULTS box sits in its viewport: as wide as the viewport (less the
// scroll bar when the box must scroll) and as tall as it asks for, or, when
// that fits, exactly as tall as the viewport.
struct ResultViewportLayout
{
    int boxWidth = 1;
    int boxHeight = 1;
    bool scrolling = false;
};

// preferredHeight gives the box's wanted height at a width. A box up to 2 px
// taller than the viewport does not scroll.
ResultViewportLayout computeResultViewportLayout (int viewportWidth, int viewportHeight, int scrollBarThickness,
                                                  const std::function<int (int width)>& preferredHeight);
} // namespace vellumar
