// The painters of the manager screens' pictures: the player roster, the pitching staff, the
// rotation and bullpen and the manager profile.
// The program draws the rows, buttons and the team name itself; the pictures carry the column
// headings over the rows and the rule between the active roster and the reserves.
#include <array>
#include <string_view>

#include "kitassets.h"
#include "kitscreens.h"
#include "manager/profscr.h"
#include "manager/rotscr.h"
#include "model/team.h"

namespace vellamore {

namespace {

// The rows' geometry of the roster screens (manager/rosterscr.h).
constexpr int ROW_LEFT = 20;
constexpr int ROW_TOP = 94;
constexpr int ROW_PITCH = 14;
constexpr int ROW_WIDTH = 600;

KitTextStyle heading_ink() {
    KitTextStyle style;
    style.ink = KC_GOLD;
    style.shadow = KC_BLACK;
    return style;
}

// Headings centred over the columns that start at each break; the first over the names.
template <std::size_t N>
void column_heads(KitCanvas& c, int y, std::string_view first, const std::array<int, N>& breaks,
                  const std::array<std::string_view, N>& heads, int rows_right = ROW_LEFT + ROW_WIDTH) {
    kit_draw_text(c, heading_ink(), ROW_LEFT, y, first);
    for (std::size_t k = 0; k < N; ++k) {
        const int right = k + 1 < N ? breaks[k + 1] : rows_right;
        kit_draw_text_centred(c, heading_ink(), (breaks[k] + right) / 2, y, heads[k]);
    }
}

// A dark well under the rows and a gold rule above the first reserve row.
void rows_well(KitCanvas& c, int rows, int active_rows) {
    canvas_fill(c, ROW_LEFT - 1, ROW_TOP - 1, ROW_WIDTH + 2, rows * ROW_PITCH + 1, KC_PANEL_RAMP + 1);
    canvas_fill(c, ROW_LEFT - 1, ROW_TOP + active_rows * ROW_PITCH - 1, ROW_WIDTH + 2, 1, KC_GOLD);
}

// The pitcher columns of the staff and rotation screens, after the name.
constexpr std::array<std::string_view, 9> PITCHER_HEADS = {"DU", "T", "IP", "ERA", "W-L", "SV", "K", "BB", "END"};

} // namespace

void paint_player_roster_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    constexpr std::array<int, 8> breaks = {270, 313, 356, 399, 423, 466, 509, 552};
    constexpr std::array<std::string_view, 8> heads = {"DU", "POS1", "POS2", "B", "AB", "AVG", "HR", "SB"};
    column_heads(c, ROW_TOP - 14, "ACTIVE / RESERVE", breaks, heads);
    rows_well(c, 24, 15);
}

void paint_pitching_staff_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    constexpr std::array<int, 9> breaks = {270, 313, 337, 380, 423, 466, 509, 552, 595};
    column_heads(c, ROW_TOP - 14, "ACTIVE / RESERVE", breaks, PITCHER_HEADS);
    rows_well(c, 16, 10);
}

// Four groups of rows (rotation, long relief, short relief, closer), each under its heading
// and the pitcher columns, in a dark well; the program draws the relief lists' scroll bars.
void paint_rotation_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    constexpr std::array<int, 9> breaks = {242, 285, 309, 352, 395, 437, 481, 524, 567};
    struct Group {
        std::string_view heading;
        int top;
        int rows;
    };
    constexpr std::array<Group, 4> groups = {Group{"ROTATION", ROTATION_TOP, ROTATION_SIZE},
                                             Group{"LONG RELIEF", LONG_RELIEF_TOP, 7},
                                             Group{"SHORT RELIEF", SHORT_RELIEF_TOP, 7},
                                             Group{"CLOSER", CLOSER_TOP, 1}};
    for (const Group& group : groups) {
        column_heads(c, group.top - 14, group.heading, breaks, PITCHER_HEADS, ROTATION_ROW_LEFT + ROTATION_ROW_WIDTH);
        canvas_fill(c, ROTATION_ROW_LEFT - 1, group.top - 1, ROTATION_ROW_WIDTH + 2, group.rows * ROW_PITCH + 1,
                    KC_PANEL_RAMP + 1);
    }
}

// The profile's four tracks alike on one flat panel, so that the strip the program saves
// behind row 0's slider serves every row: each track every pixel non-zero (the program paints
// the filled part over those), ticks at 0, 50 and 100 per cent below it.
void paint_profile_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    const int panel_bottom = PROFILE_STRIP_TOP + PROFILE_ROWS * PROFILE_ROW_PITCH + 4;
    canvas_fill(c, PROFILE_STRIP_LEFT - 4, PROFILE_STRIP_TOP - 4, PROFILE_STRIP_WIDTH + 8,
                panel_bottom - PROFILE_STRIP_TOP + 4, KC_PANEL_RAMP + 2);
    constexpr int track_left = 180, track_width = 300;
    for (int r = 0; r < PROFILE_ROWS; ++r) {
        const int top = PROFILE_TRACK_TOP + PROFILE_ROW_PITCH * r;
        canvas_fill(c, track_left, top, track_width, PROFILE_TRACK_HEIGHT, KC_DARK_GREY);
        canvas_fill(c, track_left + 1, top + 1, track_width - 2, PROFILE_TRACK_HEIGHT - 2, KC_PANEL_RAMP + 6);
        for (int tick : {0, 150, 299})
            canvas_fill(c, track_left + tick, top + PROFILE_TRACK_HEIGHT + 1, 1, 3, KC_LIGHT_GREY);
    }
}

} // namespace vellamore
