#include "project/ProjectInfoValidation.h"

#include <cmath>

namespace vellumar
{
namespace
{
bool isBlank (const std::string& text)
{
    return text.find_first_not_of (" \t\r\n") == std::string::npos;
}

OperationResult refuse (const char* message)
{
    return { ResultCode::invalidData, message };
}
} // namespace

OperationResult validateProjectInfoInput (const ProjectInfo& info)
{
    if (isBlank (info.projectName))
        return refuse ("Project name is required.");

    if (info.reels <= 0)
        return refuse ("Number of reels must be at least 1.");

    if (info.fps.label.empty() || ! std::isfinite (info.fps.framesPerSecond) || ! (info.fps.framesPerSecond > 0.0))
        return refuse ("FPS selection is invalid.");

    if (! isValidDate (info.startDate))
        return refuse ("Start date must use DD-MM-YYYY format.");

    if (! isValidDate (info.deadline))
        return refuse ("Deadline must use DD-MM-YYYY format.");

    if (info.deadline < info.startDate)
        return refuse ("Deadline must be on or after the start date.");

    return {};
}
} // namespace vellumar
