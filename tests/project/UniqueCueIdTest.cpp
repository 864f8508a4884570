/*
 * Tests makeUniqueCueId: an id is "cue-" followed by 32 lower-case hex digits. The function keeps
 * drawing, from an optional supplied source, until no cue in the model has that id.
 */
#include "project/UniqueCueId.h"

#include "project/ProjectModel.h"

#include <gtest/gtest.h>

#include <regex>

namespace vellumar
{
namespace
{
TEST (UniqueCueId, CuePrefixAnd32LowerCaseHexDigits)
{
    ProjectModel model;
    const auto first = makeUniqueCueId (model);
    const auto second = makeUniqueCueId (model);

    EXPECT_TRUE (std::regex_match (first, std::regex ("cue-[0-9a-f]{32}"))) << first;
    EXPECT_NE (first, second);
}

TEST (UniqueCueId, DrawsAgainWhileACueHasTheId)
{
    ProjectModel model;
    for (const auto* id : { "cue-00000000000000000000000000000000", "cue-11111111111111111111111111111111" })
    {
        Cue cue;
        cue.id = CueId (id);
        model.data.cues.push_back (cue);
    }

    const juce::StringArray draws { "00000000000000000000000000000000", "11111111111111111111111111111111",
                                    "00000000000000000000000000000000", "2222222222222222222222222222222A" };
    int drawn = 0;

    // The first three draws match existing ids, one of them twice, and the fourth ends in an
    // upper-case letter that comes back lowered. That makes exactly four draws.
    EXPECT_EQ (makeUniqueCueId (model, [&] { return draws[drawn++]; }), "cue-2222222222222222222222222222222a");
    EXPECT_EQ (drawn, 4);
}
} // namespace
} // namespace vellumar
