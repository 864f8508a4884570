#pragma once

#include "calculator/OperationResult.h"
#include "project/ProjectInfo.h"

namespace vellumar
{
// What project information the user may commit: a name, at least one reel, a
// usable frame rate and two valid dates in order. The first problem decides.
OperationResult validateProjectInfoInput (const ProjectInfo& info);
} // namespace vellumar
