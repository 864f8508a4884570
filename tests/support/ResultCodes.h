#pragma once

#include "calculator/OperationResult.h"

#include <ostream>

namespace vellumar
{
// A failed comparison of result codes names them.
inline void PrintTo (ResultCode code, std::ostream* os)
{
    switch (code)
    {
        case ResultCode::ok:                       *os << "ok"; return;
        case ResultCode::fileNotFound:             *os << "fileNotFound"; return;
        case ResultCode::wrongFileExtension:       *os << "wrongFileExtension"; return;
        case ResultCode::unsupportedFormat:        *os << "unsupportedFormat"; return;
        case ResultCode::unsupportedFormatVersion: *os << "unsupportedFormatVersion"; return;
        case ResultCode::invalidData:              *os << "invalidData"; return;
        case ResultCode::unreadableFile:           *os << "unreadableFile"; return;
        case ResultCode::writeFailed:              *os << "writeFailed"; return;
        case ResultCode::noFilePath:               *os << "noFilePath"; return;
    }
    *os << "code " << static_cast<int> (code);
}

namespace test
{
// A result's code by its name, for EXPECT_EQ (codeOf (result), ResultCode::writeFailed).
inline ResultCode codeOf (const OperationResult& result)
{
    return static_cast<ResultCode> (result.code);
}
} // namespace test
} // namespace vellumar
