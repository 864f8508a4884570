#pragma once

#include "calculator/OperationResult.h"
#include "project/ProjectData.h"

namespace vellumar
{
// Success when the project still has the stress-test generator's shape;
// otherwise code 5 with the first failing rule's message and no details.
OperationResult checkStressTestProject (const ProjectData& project);
} // namespace vellumar
