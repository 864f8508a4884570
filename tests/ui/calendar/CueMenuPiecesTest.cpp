#include "ui/calendar/CalendarText.h"
#include "ui/calendar/TempoMapExport.h"

#include <gtest/gtest.h>

namespace vellumar
{
namespace
{
TEST (CueMenuPieces, DayMonthYearIsReadPieceByPieceWithABound)
{
    const struct
    {
        const char* text;
        CalendarDate date;
    } cases[] = {
        { "03-02-2025", { 2025, 2, 3 } },
        { "3-2-2025", { 2025, 2, 3 } },
        { "  3-2-2025\t", { 2025, 2, 3 } },
        { " 3- +2- 2025x", { 2025, 2, 3 } },       // white space, a sign, trailing letters
        { "2025-02-03", { 3, 2, 2025 } },          // read as given; the block check refuses it
        { "aa-bb-cc", { 0, 0, 0 } },
        { "--", { 0, 0, 0 } },                     // three empty pieces
        { "03-02", { 0, 0, 0 } },
        { "03-02-2025-1", { 0, 0, 0 } },
        { "-3-2-2025", { 0, 0, 0 } },              // a leading dash makes four pieces
        { "", { 0, 0, 0 } },
        { "3-2-2147483647", { 2147483647, 2, 3 } },
        { "3-2-2147483648", { 0, 2, 3 } },         // beyond an int: 0, so never a date
        { "99999999999999999999-2-2025", { 2025, 2, 0 } },
    };

    for (const auto& c : cases)
    {
        const auto date = parseDayMonthYear (c.text);
        EXPECT_TRUE (date.year == c.date.year && date.month == c.date.month && date.day == c.date.day)
            << c.text << " gave " << date.year << "/" << date.month << "/" << date.day;
    }
}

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
}
} // namespace
} // namespace vellumar
