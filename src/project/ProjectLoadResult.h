#pragma once

#include "calculator/OperationResult.h"
#include "project/ProjectData.h"

namespace vellumar
{
// What loading a project file gives: the outcome and, on success, the project
// read from the file (the default project otherwise). Move-only, like its
// result.
struct ProjectLoadResult
{
    OperationResult result;
    ProjectData project;
};
} // namespace vellumar
