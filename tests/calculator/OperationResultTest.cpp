/*
 * Checks OperationResult as a value type. A default one is a success with no message or details.
 * The constructor takes a code, a message and detail lines. Move construction and move assignment,
 * including assignment onto itself, must carry the code, message and details across unchanged.
 */
#include "calculator/OperationResult.h"

#include "support/ResultCodes.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (OperationResult, DefaultIsSuccess)
{
    const OperationResult r;
    EXPECT_TRUE (r.isOk());
    EXPECT_EQ (test::codeOf (r), ResultCode::ok);
    EXPECT_TRUE (r.message.empty());
    EXPECT_TRUE (r.details.empty());
}

TEST (OperationResult, ConstructionTakesTextsByMoveAndKeepsOrder)
{
    std::string message = "The project data is not valid.";
    std::vector<std::string> details { "first", "second", "third" };
    // The code is given as the plain int 5 and must read back through test::codeOf as
    // ResultCode::invalidData. The details must keep their order after being moved in.
    const OperationResult r (5, std::move (message), std::move (details));
    EXPECT_FALSE (r.isOk());
    EXPECT_EQ (test::codeOf (r), ResultCode::invalidData);
    EXPECT_EQ (r.message, "The project data is not valid.");
    EXPECT_EQ (r.details, (std::vector<std::string> { "first", "second", "third" }));
}

TEST (OperationResult, MovingAFailureOverASuccessCarriesItWhole)
{
    OperationResult target;
    OperationResult failure (ResultCode::writeFailed, "Could not write.", { "disk full" });
    // Moving a failure over a default success must replace all three parts, not just the code.
    target = std::move (failure);
    EXPECT_EQ (test::codeOf (target), ResultCode::writeFailed);
    EXPECT_EQ (target.message, "Could not write.");
    EXPECT_EQ (target.details, std::vector<std::string> { "disk full" });

    OperationResult constructed (std::move (target));
    EXPECT_EQ (test::codeOf (constructed), ResultCode::writeFailed);
    EXPECT_EQ (constructed.message, "Could not write.");
    EXPECT_EQ (constructed.details, std::vector<std::string> { "disk full" });
}

TEST (OperationResult, SelfMoveAssignmentLeavesTheResultIntact)
{
    OperationResult r (ResultCode::fileNotFound, "Missing.", { "a", "b" });
    auto& alias = r;
    // Moving through a reference to the same object must leave it as it was, so move assignment
    // has to tolerate self-assignment.
    r = std::move (alias);
    EXPECT_EQ (test::codeOf (r), ResultCode::fileNotFound);
    EXPECT_EQ (r.message, "Missing.");
    EXPECT_EQ (r.details.size(), 2u);
}

TEST (OperationResult, ZeroCodeWithMessageIsStillSuccess)
{
    // A zero code is success even with a message, so isOk looks only at the code.
    const OperationResult r (0, "note", {});
    EXPECT_TRUE (r.isOk());
}
} // namespace
} // namespace vellumar
