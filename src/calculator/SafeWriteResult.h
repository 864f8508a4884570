#pragma once

#include "calculator/OperationResult.h"
#include "platform/SafeFileWriter.h"

#include <string>

namespace vellumar
{
// A name the user typed that no file system takes is said to be that, since
// "could not be written" would send the user looking at the disk.
inline constexpr const char* fileNameTooLongMessage = "The file name is too long.";

// What one caller of the safe writer tells the user for each way a write can
// fail. Every failure is code 7 except a missing path, whose code the caller
// chooses.
struct SafeWriteMessages
{
    std::string noPath;
    std::string protectedTarget;
    std::string cannotCreate;
    std::string writeFailed;
    std::string replaceFailed;
    ResultCode noPathCode = ResultCode::writeFailed;

    // With paths, a failure carries one detail: the temporary file's full path
    // when it could not be created or written, otherwise the target's.
    bool withPaths = false;

    std::string nameTooLong = fileNameTooLongMessage;
};

// The caller's result for a write: success, or the code and message that go
// with the writer's status. A refusal by the caller's own check is the
// caller's to report; it maps like a failed write here.
OperationResult toOperationResult (const SafeWriteOutcome& outcome, const juce::File& target,
                                   const SafeWriteMessages& messages);
} // namespace vellumar
