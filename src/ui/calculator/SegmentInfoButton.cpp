/*
 * Takes on the DRAG TO DAW info-badge look by passing itself to makeDragToDawInfoBadge at
 * construction.
 */
#include "ui/calculator/SegmentInfoButton.h"

#include "ui/DragToDawButton.h"

namespace vellumar
{
SegmentInfoButton::SegmentInfoButton()
{
    makeDragToDawInfoBadge (*this);
}

SegmentInfoButton::~SegmentInfoButton() = default;
} // namespace vellumar
