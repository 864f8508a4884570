#include "ui/calculator/CalculatorVisibility.h"

namespace vellumar
{
CalculatorVisibility calculatorVisibility (AppMode mode, const SegmentData& selected) noexcept
{
    const bool calculator = mode == AppMode::calculator;
    return { calculator, calculator && selected.isTapTempoMode, ! calculator };
}
} // namespace vellumar
