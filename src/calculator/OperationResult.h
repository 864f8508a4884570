#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar
{
enum class ResultCode : std::int32_t
{
    ok = 0,
    fileNotFound = 1,
    wrongFileExtension = 2,
    unsupportedFormat = 3,
    unsupportedFormatVersion = 4,
    invalidData = 5,
    unreadableFile = 6,
    writeFailed = 7,
    noFilePath = 8
};

// The result of every operation that can fail for a reason the user must be
// told. Travels by move only; moved onto itself it stays as it was.
struct OperationResult
{
    std::int32_t code = 0;
    std::string message;
    std::vector<std::string> details;

    OperationResult() = default;
    OperationResult (int resultCode, std::string resultMessage, std::vector<std::string> resultDetails);
    OperationResult (ResultCode resultCode, std::string resultMessage, std::vector<std::string> resultDetails = {});

    OperationResult (OperationResult&& other) noexcept = default;
    OperationResult& operator= (OperationResult&& other) noexcept;
    OperationResult (const OperationResult&) = delete;
    OperationResult& operator= (const OperationResult&) = delete;
    ~OperationResult() = default;

    bool isOk() const noexcept { return code == 0; }
};
} // namespace vellumar
