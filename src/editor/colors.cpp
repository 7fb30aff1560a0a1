/*
 * Holds the fixed colour ramps a team can wear and moves them from table to team record to live
 * palette. The setters change just the team record, so a screen that shows the team needs
 * apply_team_palette afterwards. These functions store no preset number: the find functions
 * recover it by comparing the team's bytes with the table rows.
 */
#include "editor/colors.h"

#include <cstring>

#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "model/team.h"

namespace vellamore {

// The row is the preset number, and its triples fill consecutive palette entries from
// TEAM_PRIMARY_ENTRY up: with preset 13, entry 58 gets 57, 0, 0 and entry 63 gets 25, 0, 0. After
// a change to a row, teams saved with its old bytes no longer match it.
const std::uint8_t primary_color_presets[COLOR_PRESETS][PRIMARY_COLOR_BYTES] = {
    {29, 29, 29, 18, 18, 18, 10, 10, 10, 5, 5, 5, 0, 0, 0, 0, 0, 0},
    {26, 26, 36, 13, 12, 29, 10, 9, 23, 5, 4, 14, 3, 2, 10, 2, 1, 7},
    {29, 27, 46, 16, 14, 38, 12, 10, 30, 8, 6, 22, 6, 4, 17, 4, 2, 12},
    {28, 30, 43, 15, 18, 35, 11, 14, 30, 8, 11, 25, 5, 8, 20, 2, 5, 15},
    {33, 42, 55, 21, 32, 50, 16, 27, 45, 12, 23, 40, 9, 19, 35, 7, 15, 29},
    {29, 34, 56, 15, 22, 49, 10, 17, 44, 5, 12, 39, 3, 9, 32, 1, 6, 22},
    {33, 38, 49, 20, 26, 41, 16, 22, 36, 12, 18, 32, 8, 14, 26, 4, 10, 20},
    {21, 36, 43, 4, 26, 35, 0, 21, 29, 0, 16, 23, 0, 11, 18, 0, 7, 13},
    {20, 46, 49, 0, 40, 43, 0, 35, 38, 0, 29, 32, 0, 23, 26, 0, 15, 18},
    {12, 26, 13, 2, 21, 2, 0, 16, 0, 0, 12, 0, 0, 9, 0, 0, 6, 0},
    {13, 34, 13, 0, 26, 0, 0, 21, 0, 0, 16, 0, 0, 12, 0, 0, 8, 0},
    {42, 26, 26, 31, 13, 12, 27, 11, 10, 23, 9, 8, 20, 8, 7, 17, 7, 6},
    {48, 0, 0, 38, 0, 0, 36, 0, 0, 32, 0, 0, 27, 0, 0, 21, 0, 0},
    {57, 0, 0, 46, 0, 0, 42, 0, 0, 38, 0, 0, 31, 0, 0, 25, 0, 0},
    {51, 15, 15, 44, 10, 10, 44, 7, 7, 39, 6, 6, 33, 6, 6, 27, 6, 6},
    {56, 18, 28, 47, 8, 18, 44, 3, 15, 40, 0, 10, 34, 0, 7, 29, 0, 2},
    {55, 15, 15, 50, 6, 6, 49, 2, 2, 43, 0, 0, 37, 0, 0, 29, 0, 0},
    {63, 27, 16, 56, 17, 6, 51, 13, 4, 47, 8, 2, 42, 6, 1, 37, 5, 0},
    {28, 25, 29, 28, 16, 29, 23, 11, 25, 18, 6, 20, 13, 6, 16, 10, 2, 13},
    {36, 23, 39, 32, 19, 35, 28, 15, 31, 24, 11, 27, 20, 7, 23, 16, 3, 19},
};

const std::uint8_t secondary_color_presets[COLOR_PRESETS][SECONDARY_COLOR_BYTES] = {
    {12, 12, 12, 7, 7, 7, 5, 5, 5, 3, 3, 3},
    {25, 25, 25, 21, 21, 21, 17, 17, 17, 13, 13, 13},
    {40, 40, 40, 35, 35, 35, 30, 30, 30, 25, 25, 25},
    {7, 38, 7, 4, 36, 4, 2, 30, 2, 1, 23, 1},
    {31, 6, 56, 24, 0, 47, 18, 0, 40, 13, 0, 32},
    {20, 20, 42, 10, 10, 35, 8, 8, 30, 6, 6, 24},
    {18, 18, 40, 13, 13, 34, 10, 10, 29, 8, 8, 24},
    {23, 23, 40, 17, 17, 34, 13, 13, 29, 9, 9, 24},
    {23, 23, 56, 14, 14, 51, 10, 10, 46, 6, 6, 41},
    {23, 23, 53, 17, 17, 49, 13, 13, 44, 9, 9, 39},
    {32, 32, 63, 26, 26, 63, 21, 21, 57, 16, 16, 50},
    {36, 41, 63, 33, 38, 63, 28, 33, 56, 23, 27, 46},
    {51, 3, 16, 48, 0, 13, 42, 0, 11, 35, 0, 9},
    {54, 5, 17, 52, 3, 15, 47, 3, 12, 41, 2, 10},
    {60, 17, 17, 58, 13, 13, 51, 10, 10, 44, 7, 7},
    {60, 25, 16, 58, 22, 13, 53, 19, 11, 48, 16, 9},
    {62, 35, 17, 58, 31, 13, 53, 27, 11, 49, 24, 9},
    {58, 41, 13, 52, 35, 11, 47, 30, 8, 42, 26, 7},
    {63, 53, 17, 58, 50, 13, 53, 45, 10, 47, 39, 8},
    {59, 59, 22, 58, 58, 19, 51, 51, 15, 46, 46, 12},
};

void set_primary_colors(TeamRecord& team, int preset) {
    if (preset < 0 || preset >= COLOR_PRESETS) return;
    std::memcpy(team.primary_colors, primary_color_presets[preset], PRIMARY_COLOR_BYTES);
}

void set_secondary_colors(TeamRecord& team, int preset) {
    if (preset < 0 || preset >= COLOR_PRESETS) return;
    std::memcpy(team.secondary_colors, secondary_color_presets[preset], SECONDARY_COLOR_BYTES);
}

// No two rows are equal, so a preset copied in by set_primary_colors is found again under its own
// number. A result of 19 means either a match with the last row or no match, as with the zeroed
// colours that init_new_team leaves.
int find_primary_preset(const TeamRecord& team) {
    for (int n = 0; n < COLOR_PRESETS; ++n)
        if (std::memcmp(team.primary_colors, primary_color_presets[n], PRIMARY_COLOR_BYTES) == 0)
            return n;
    return COLOR_PRESETS - 1;
}

int find_secondary_preset(const TeamRecord& team) {
    for (int n = 0; n < COLOR_PRESETS; ++n)
        if (std::memcmp(team.secondary_colors, secondary_color_presets[n], SECONDARY_COLOR_BYTES) == 0)
            return n;
    return COLOR_PRESETS - 1;
}

void apply_team_palette(const TeamRecord& team, bool copy_only) {
    // The secondary bytes land at 144..155 (from 3 x 48) and the primary ones at 174..191 (from 3
    // x 58); entries 52 to 57 between them keep their colours.
    std::memcpy(live_palette.data() + 3 * TEAM_SECONDARY_ENTRY, team.secondary_colors,
                SECONDARY_COLOR_BYTES);
    std::memcpy(live_palette.data() + 3 * TEAM_PRIMARY_ENTRY, team.primary_colors,
                PRIMARY_COLOR_BYTES);
    // With copy_only the new colours wait in live_palette until the palette is next sent.
    if (!copy_only) set_palette_range(live_palette.data(), 0, 256);
}

} // namespace vellamore
