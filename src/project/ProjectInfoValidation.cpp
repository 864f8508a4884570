/*
 * Checks the project details a user enters in a fixed order. It returns invalidData with the
 * message of the first failure only, or success when every check passes.
 */
#include "project/ProjectInfoValidation.h"

#include "common/Utf8Text.h"

#include <cmath>

namespace vellumar
{
OperationResult validateProjectInfoInput (const ProjectInfo& info)
{
    if (isBlankText (info.projectName))
        return { ResultCode::invalidData, "Project name is required." };

    if (info.reels <= 0)
        return { ResultCode::invalidData, "Number of reels must be at least 1." };

    // Refuses an empty label, an infinite or NaN rate, and any rate at or below zero, such as 0 or
    // -24.
    if (info.fps.label.empty() || ! std::isfinite (info.fps.framesPerSecond) || ! (info.fps.framesPerSecond > 0.0))
        return { ResultCode::invalidData, "FPS selection is invalid." };

    if (! isValidDate (info.startDate))
        return { ResultCode::invalidData, "Start date must use DD-MM-YYYY format." };

    if (! isValidDate (info.deadline))
        return { ResultCode::invalidData, "Deadline must use DD-MM-YYYY format." };

    // Equal dates pass, so a project that starts and ends on the same day is valid.
    if (info.deadline < info.startDate)
        return { ResultCode::invalidData, "Deadline must be on or after the start date." };

    return {};
}
} // namespace vellumar
