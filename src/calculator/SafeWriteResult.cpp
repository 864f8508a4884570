/*
 * Turns a safe writer's outcome into the caller's OperationResult. Each status picks one of the
 * caller's messages, and when paths are enabled a failure also names the temporary file or the
 * target, depending on where the write stopped.
 */
#include "calculator/SafeWriteResult.h"

#include <vector>

namespace vellumar
{
OperationResult toOperationResult (const SafeWriteOutcome& outcome, const juce::File& target,
                                   const SafeWriteMessages& messages)
{
    const auto failure = [&messages] (const std::string& message, const juce::File& file,
                                      ResultCode code = ResultCode::writeFailed) {
        std::vector<std::string> details;
        if (messages.withPaths)
            details.push_back (file.getFullPathName().toStdString());
        return OperationResult (code, message, std::move (details));
    };

    // A folder that could not be made leaves no temporary file to name.
    const auto temporaryOrTarget = outcome.temporaryFile == juce::File() ? target : outcome.temporaryFile;

    switch (outcome.status)
    {
        case SafeWriteStatus::ok:              return {};
        // A missing path has no file to name, so it carries only the caller's code and message.
        case SafeWriteStatus::noPath:          return { messages.noPathCode, messages.noPath };
        case SafeWriteStatus::nameTooLong:     return failure (messages.nameTooLong, target);
        case SafeWriteStatus::protectedTarget: return failure (messages.protectedTarget, target);
        case SafeWriteStatus::cannotCreate:    return failure (messages.cannotCreate, temporaryOrTarget);
        case SafeWriteStatus::writeFailed:
        // A failed check after writing is reported like a failed write, naming the temporary file.
        case SafeWriteStatus::checkFailed:     return failure (messages.writeFailed, outcome.temporaryFile);
        case SafeWriteStatus::replaceFailed:   return failure (messages.replaceFailed, target);
    }
    // This is reached only for a status value outside the listed cases.
    return failure (messages.writeFailed, outcome.temporaryFile);
}
} // namespace vellumar
