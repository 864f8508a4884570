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

OperationResult::OperationResult (OperationResult&& other) noexcept
    : code (other.code),
      message (std::move (other.message)),
      details (std::move (other.details))
{
    other.message.clear();
    other.details.clear();
}

OperationResult& OperationResult::operator= (OperationResult&& other) noexcept
{
    // Self-assignment must leave the result intact rather than emptying it.
    if (this == &other)
        return *this;

    code = other.code;
    message = std::move (other.message);
    details = std::move (other.details);
    other.message.clear();
    other.details.clear();
    return *this;
}
} // namespace vellumar
