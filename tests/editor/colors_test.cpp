/*
 * Checks the colour presets in three ways: a preset written to a team is found again, sample cells
 * of the tables hold their values, and a team's colours land in the right part of the live
 * palette. Colours are three bytes per entry throughout, so an entry number is multiplied by 3 to
 * get its byte.
 */
#include "editor/colors.h"

#include <gtest/gtest.h>

#include <memory>

#include "generic/sctrans.h"
#include "model/team.h"

namespace vellamore {
namespace {

// The two searches get different numbers, n and 19 - n, which are never equal, so a mix-up of the
// primary and secondary colours would show.
TEST(ColorPresets, EveryPresetIsFoundAgainAndNoMatchGivesTheLast) {
    auto team = std::make_unique<TeamRecord>();
    for (int n = 0; n < COLOR_PRESETS; ++n) {
        set_primary_colors(*team, n);
        set_secondary_colors(*team, COLOR_PRESETS - 1 - n);
        EXPECT_EQ(find_primary_preset(*team), n);
        EXPECT_EQ(find_secondary_preset(*team), COLOR_PRESETS - 1 - n);
    }
    // One byte off in the last entry matches no preset.
    set_primary_colors(*team, 3);
    team->primary_colors[PRIMARY_COLOR_BYTES - 1] ^= 1;
    set_secondary_colors(*team, 2);
    team->secondary_colors[0] ^= 1;
    // 19 is also the number of a real preset, so the result alone does not tell a match with the
    // last one from no match.
    EXPECT_EQ(find_primary_preset(*team), 19);
    EXPECT_EQ(find_secondary_preset(*team), 19);
}

TEST(ColorPresets, TheTablesHoldTheirRampsFromLightToDark) {
    struct Cell {
        bool primary;
        int preset, entry;
        std::uint8_t r, g, b;
    };
    const Cell cells[] = {
        {true, 0, 0, 29, 29, 29},  {true, 7, 1, 4, 26, 35},    {true, 11, 5, 17, 7, 6},
        {true, 17, 0, 63, 27, 16}, {true, 19, 5, 16, 3, 19},   {false, 0, 3, 3, 3, 3},
        {false, 4, 0, 31, 6, 56},  {false, 11, 2, 28, 33, 56}, {false, 14, 3, 44, 7, 7},
        {false, 19, 0, 59, 59, 22},
    };
    for (const Cell& c : cells) {
        const std::uint8_t* at = (c.primary ? primary_color_presets[c.preset]
                                            : secondary_color_presets[c.preset]) + 3 * c.entry;
        EXPECT_EQ(at[0], c.r) << c.preset << "/" << c.entry;
        EXPECT_EQ(at[1], c.g) << c.preset << "/" << c.entry;
        EXPECT_EQ(at[2], c.b) << c.preset << "/" << c.entry;
    }
}

TEST(ColorPresets, TheTeamPaletteGoesIntoEntries48And58) {
    auto team = std::make_unique<TeamRecord>();
    set_primary_colors(*team, 12);
    set_secondary_colors(*team, 18);
    // The filler 1 shows which bytes were left alone. The secondary block covers entries 48..51
    // and the primary one starts at 58, so 52 and the last byte of 57 must keep it.
    live_palette.fill(1);
    apply_team_palette(*team, true);
    for (int k = 0; k < PRIMARY_COLOR_BYTES; ++k)
        EXPECT_EQ(live_palette[3 * 58 + static_cast<std::size_t>(k)], primary_color_presets[12][k]);
    for (int k = 0; k < SECONDARY_COLOR_BYTES; ++k)
        EXPECT_EQ(live_palette[3 * 48 + static_cast<std::size_t>(k)], secondary_color_presets[18][k]);
    EXPECT_EQ(live_palette[3 * 52], 1); // between the two blocks
    EXPECT_EQ(live_palette[3 * 57 + 2], 1);
}

} // namespace
} // namespace vellamore
