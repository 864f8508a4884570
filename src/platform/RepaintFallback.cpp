/*
 * Turns one window's state into the fallback's next step.
 */
#include "platform/RepaintFallback.h"

#include <cmath>

namespace vellumar
{
RepaintFallbackStep decideRepaintFallback (const RepaintFallbackState& window)
{
    using namespace repaintFallback;

    if (! window.repaintsPending || window.msSinceVBlank < vblankGraceMs)
        return {};

    // For example, 10 ms after the last pass it checks again in ceil(16 − 10) = 6 ms.
    if (window.msSincePass < framePeriodMs)
        return { false, (int) std::ceil (framePeriodMs - window.msSincePass) };

    return { true, restCheckMs };
}
} // namespace vellumar
