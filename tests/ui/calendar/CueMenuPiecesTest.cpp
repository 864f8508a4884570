#include "ui/calendar/TempoMapExport.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (CueMenuPieces, TempoMapFileNamesAreSafe)
{
    const struct
    {
        int reel;
        const char* number;
        const char* name;
    } cases[] = {
        { 1, "2M1", "R1_C2M1_TempoMap.mid" },
        { 0, "1M3", "R1_C1M3_TempoMap.mid" },
        { -4, " 1M3 ", "R1_C1M3_TempoMap.mid" },
        { 2, "4/5 A", "R2_C4_5_A_TempoMap.mid" },
        { 3, "", "R3_C-_TempoMap.mid" },
        { 3, " \t ", "R3_C-_TempoMap.mid" },
        { 12, "a\\b:c*d?e\"f<g>h|i", "R12_Ca_b_c_d_e_f_g_h_i_TempoMap.mid" },
        { 1, "../x", "R1_C.._x_TempoMap.mid" },
    };

    for (const auto& c : cases)
    {
        Cue cue;
        cue.reelNumber = c.reel;
        cue.cueNumber = c.number;
        EXPECT_EQ (makeTempoMapFileName (cue), c.name) << c.number;
    }

    // A cue number of 300 characters is cut so the name and the writer's
    // temporary sibling of it fit the file system's limit.
    Cue cue;
    cue.reelNumber = 2;
    cue.cueNumber = std::string (300, '7');
    EXPECT_EQ (makeTempoMapFileName (cue), "R2_C" + juce::String::repeatedString ("7", 241 - 4 - 13) + "_TempoMap.mid");
}
} // namespace
} // namespace vellumar
