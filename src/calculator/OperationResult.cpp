#include "calculator/OperationResult.h"

#include <utility>

namespace vellumar
{
OperationResult::OperationResult (int resultCode, std::string resultMessage, std::vector<std::string> resultDetails)
    : code (resultCode),
      message (std::move (resultMessage)),
      details (std::move (resultDetails))
{
}

OperationResult::OperationResult (ResultCode resultCode, std::string resultMessage, std::vector<std::string> resultDetails)
    : OperationResult (static_cast<int> (resultCode), std::move (resultMessage), std::move (resultDetails))
{
}

OperationResult& OperationResult::operator= (OperationResult&& other) noexcept
{
    // The standard library's own moves empty a string or vector moved onto
    // itself, so a self-assignment is answered here.
    if (this == &other)
        return *this;

    code = other.code;
    message = std::move (other.message);
    details = std::move (other.details);
    return *this;
}
} // namespace vellumar
