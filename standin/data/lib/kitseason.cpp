// The painters of the season screens' pictures: the Play League Games calendar, the
// standings, the league and team schedules, the new-season choices and the post-season
// bracket. The program draws the fields' boxes, buttons and texts itself; the pictures carry
// the labels, headings and frames around them at the places the fields use.
#include <array>
#include <string_view>

#include "kitassets.h"
#include "kitscreens.h"

namespace vellamore {

namespace {

KitTextStyle label_ink() {
    KitTextStyle style;
    style.ink = KC_WHITE;
    style.shadow = KC_BLACK;
    return style;
}
KitTextStyle heading_ink() {
    KitTextStyle style = label_ink();
    style.ink = KC_GOLD;
    return style;
}

void label(KitCanvas& c, int x, int y, std::string_view words) { kit_draw_text(c, label_ink(), x, y, words); }
void heading(KitCanvas& c, int x, int y, std::string_view words) {
    kit_draw_text(c, heading_ink(), x, y, words);
}
void heading_centred(KitCanvas& c, int x, int y, std::string_view words) {
    kit_draw_text_centred(c, heading_ink(), x, y, words);
}

// An engraved frame round a group of fields.
void frame(KitCanvas& c, int left, int top, int width, int height) {
    canvas_ring(c, left + 1, top + 1, width, height, KC_PANEL_RAMP + 11);
    canvas_ring(c, left, top, width, height, KC_PANEL_RAMP + 1);
}

// A dark well under a field (one pixel round it).
void well(KitCanvas& c, int left, int top, int width, int height) {
    canvas_fill(c, left - 1, top - 1, width + 2, height + 2, KC_PANEL_RAMP + 1);
}

constexpr std::array<std::string_view, 7> WEEKDAYS = {"S", "M", "T", "W", "T", "F", "S"};

// The column labels of a standings row: the break x positions of the standings screens.
constexpr std::array<int, 8> STANDINGS_BREAKS = {296, 327, 358, 401, 444, 487, 539, 582};
constexpr std::array<std::string_view, 8> STANDINGS_HEADS = {"W",  "L",      "%",    "GB",
                                                             "L10", "STREAK", "HOME", "AWAY"};

void standings_heads(KitCanvas& c, int y) {
    for (std::size_t k = 0; k < STANDINGS_BREAKS.size(); ++k) {
        const int right = k + 1 < STANDINGS_BREAKS.size() ? STANDINGS_BREAKS[k + 1] : 624;
        heading_centred(c, (STANDINGS_BREAKS[k] + right) / 2, y, STANDINGS_HEADS[k]);
    }
}

} // namespace

void paint_play_league_games_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    label(c, 40, 93, "SEASON:");
    label(c, 40, 120, "TODAY:");
    heading(c, 74, 154, "PLAY UNTIL");
    well(c, 74, 168, 226, 17);
    frame(c, 24, 240, 300, 162);
    constexpr std::array<std::string_view, 6> buttons = {
        "ONE MORE DAY",  "END OF REGULAR SEASON", "END OF FIRST ROUND",
        "START OF FINAL", "END OF SEASON",        "DAY AFTER THE FEATURED GAME"};
    for (std::size_t k = 0; k < buttons.size(); ++k)
        label(c, 70, 254 + 23 * static_cast<int>(k), buttons[k]);
    well(c, 75, 383, 200, 14);
    frame(c, 325, 250, 200, 380 - 250);
    well(c, 371, 273, 7 * 21, 6 * 17);
    for (std::size_t d = 0; d < WEEKDAYS.size(); ++d)
        kit_draw_text_centred(c, heading_ink(), 371 + 21 * static_cast<int>(d) + 10, 242, WEEKDAYS[d]);
}

void paint_standings_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    label(c, 30, 90, "STANDINGS ON");
    constexpr std::array<std::string_view, 3> divisions = {"EAST", "CENTRAL", "WEST"};
    constexpr std::array<int, 3> tops = {95, 215, 335};
    for (std::size_t k = 0; k < divisions.size(); ++k) {
        heading(c, 190, tops[k] - 12, divisions[k]);
        standings_heads(c, tops[k] - 12);
        well(c, 186, tops[k], 438, 8 * 13 - 1);
    }
}

void paint_standings_10_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    label(c, 30, 90, "STANDINGS ON");
    for (int top : {95, 251}) {
        standings_heads(c, top - 13);
        well(c, 186, top, 438, 10 * 14 - 1);
    }
}

void paint_league_schedule_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 47, 72, "GAMES OF");
    frame(c, 28, 136, 200, 270 - 136);
    well(c, 76, 157, 7 * 21, 6 * 17);
    frame(c, 260, 80, 356, 376 - 80);
    for (int r = 0; r < 8; ++r) well(c, 267, 99 + 37 * r, 21 + 280, 21);
}

void paint_team_schedule_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    frame(c, 16, 96, 620, 406 - 96);
    well(c, 81, 106, 7 * 80 - 2, 6 * 50 - 2);
}

void paint_new_season_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 75, 90, "LEAGUE STRUCTURE");
    heading(c, 36, 162, "SCHEDULE");
    well(c, 36, 175, 289, 16);
    heading(c, 360, 94, "SCHEDULE MODES");
    frame(c, 352, 88, 276, 210 - 88);
    heading(c, 32, 205, "DESIGNATED HITTER");
    label(c, 32, 264, "INJURIES");
    label(c, 32, 304, "GAMES");
    heading(c, 32, 328, "SERIES LENGTHS");
    label(c, 32, 344, "FIRST ROUND");
    label(c, 32, 363, "SECOND ROUND");
    label(c, 32, 403, "FINAL");
    for (int top : {219, 237, 261}) well(c, 192, top, 21, 16);
    heading(c, 400, 240, "RATINGS");
    for (int k = 0; k < 3; ++k) {
        label(c, 420, 259 + 18 * k, k == 0 ? "OPTION 0" : k == 1 ? "OPTION 1" : "OPTION 2");
        well(c, 507, 256 + 18 * k, 21, 16);
    }
    label(c, 400, 353, "HEAD-TO-HEAD");
    well(c, 550, 350, 21, 16);
}

namespace {

// A bracket line from the right edge of two boxes (left, tops) to the box they lead to.
void bracket_join(KitCanvas& c, int right, int top_a, int top_b, int next_left, int next_top) {
    const int a = top_a + 10;
    const int b = top_b + 10;
    const int x = (right + next_left) / 2;
    canvas_fill(c, right, a, x - right + 1, 1, KC_GOLD);
    canvas_fill(c, right, b, x - right + 1, 1, KC_GOLD);
    canvas_fill(c, x, a, 1, b - a + 1, KC_GOLD);
    canvas_fill(c, x, next_top + 10, next_left - x, 1, KC_GOLD);
}

} // namespace

void paint_playoff_teams_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 22, 82, "FIRST LEAGUE");
    heading(c, 22, 254, "SECOND LEAGUE");
    heading(c, 446, 138, "TEAMS");
    // Boxes 0-1 lead to 8, 2-3 to 9, 8-9 to 12; the second league's 4-5 to 10, 6-7 to 11,
    // 10-11 to 13.
    bracket_join(c, 127, 96, 140, 145, 117);
    bracket_join(c, 127, 180, 224, 145, 201);
    bracket_join(c, 250, 117, 201, 276, 159);
    bracket_join(c, 127, 268, 312, 145, 289);
    bracket_join(c, 127, 352, 396, 145, 373);
    bracket_join(c, 250, 289, 373, 276, 331);
    well(c, 446, 152, 122, 16 * 14 - 1);
}

} // namespace vellamore

namespace vellamore {

void paint_watch_scores_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 30, 88, "GAMES PLAYED");
    heading(c, 365, 88, "YESTERDAY'S GAMES");
    well(c, 28, 100, 270, 29 * 11 - 1);
    well(c, 365, 100, 260, 29 * 10 - 1);
}

// The name boxes of a bracket: a box for the name with its record beneath.
void bracket_box(KitCanvas& c, int left, int top) { well(c, left, top, 150, 27); }

void paint_bracket_2_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    for (int top : {110, 170, 290, 350}) bracket_box(c, 30, top);
    for (int top : {140, 320}) bracket_box(c, 245, top);
    bracket_join(c, 180, 110, 170, 245, 140);
    bracket_join(c, 180, 290, 350, 245, 320);
    bracket_join(c, 395, 140, 320, 440, 230);
    heading(c, 440, 215, "CHAMPION");
    frame(c, 438, 228, 194, 34);
}

void paint_bracket_4_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    for (int first : {100, 280}) {
        for (int k = 0; k < 4; ++k) bracket_box(c, 20, first + 40 * k);
        for (int k = 0; k < 2; ++k) bracket_box(c, 190, first + 20 + 80 * k);
        bracket_box(c, 360, first + 60);
        bracket_join(c, 170, first, first + 40, 190, first + 20);
        bracket_join(c, 170, first + 80, first + 120, 190, first + 100);
        bracket_join(c, 340, first + 20, first + 100, 360, first + 60);
    }
    bracket_join(c, 510, 160, 340, 520, 250);
    heading(c, 520, 235, "CHAMPION");
    frame(c, 518, 248, 119, 34);
}

} // namespace vellamore

namespace vellamore {

// The cup's place: the trophy movie plays in the frame; the champion's name goes beneath it.
void paint_trophy_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    frame(c, 179, 70, 282, 344);
    heading_centred(c, 320, 396, "CHAMPIONS");
}

} // namespace vellamore

namespace vellamore {

// The three bases of the All-Star selection, each with its check box to the left.
void paint_all_star_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 189, 130, "CHOOSE THE ALL-STARS ON");
    constexpr std::array<std::string_view, 3> bases = {
        "HISTORICAL STATISTICS", "THIS SEASON'S STATISTICS", "CAREER STATISTICS"};
    for (std::size_t k = 0; k < bases.size(); ++k) {
        const int top = 154 + 26 * static_cast<int>(k);
        well(c, 189, top + 1, 21, 21);
        label(c, 216, top + 6, bases[k]);
    }
}

} // namespace vellamore

namespace vellamore {

// The current series: nine game rows, each with the picture, the two teams and the results or
// the starters.
void paint_current_series_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    frame(c, 185, 80, 440, 37 * 9 + 8);
    for (int r = 0; r < 9; ++r) well(c, 190, 87 + 37 * r, 430, 32);
}

} // namespace vellamore

namespace vellamore {

namespace {

// A cream panel under rows of dark text, framed like a well.
void cream_well(KitCanvas& c, int left, int top, int width, int height) {
    well(c, left, top, width, height);
    canvas_fill(c, left, top, width, height, KC_ROW_FILL);
}

} // namespace

// The year in review: the three lists under their headings, each in a well with its scroll bar
// at the right.
void paint_year_in_review_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    heading(c, 16, 88, "RETIRED PLAYERS");
    cream_well(c, 16, 104, 562, 14 * 9 - 1);
    heading(c, 16, 234, "SEASON RECORDS BROKEN");
    cream_well(c, 16, 250, 562, 14 * 5 - 1);
    heading(c, 16, 323, "CAREER RECORDS BROKEN");
    cream_well(c, 16, 339, 562, 14 * 5 - 1);
}

// The awards: the eight awards' names at the left of both leagues' winners, and the Hall of
// Fame's inductees beneath.
void paint_awards_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    constexpr std::array<std::string_view, 8> awards = {
        "MVP",           "PITCHER OF THE YEAR", "ROOKIE OF THE YEAR", "MANAGER OF THE YEAR",
        "BATTING TITLE", "HOME RUN TITLE",      "STOLEN BASE TITLE",  "GAMES WON"};
    constexpr std::array<int, 8> tops = {114, 128, 156, 170, 198, 226, 240, 268};
    for (std::size_t k = 0; k < awards.size(); ++k) {
        label(c, 16, tops[k] + 3, awards[k]);
        cream_well(c, 170, tops[k], 225, 13);
        cream_well(c, 405, tops[k], 225, 13);
    }
    heading(c, 40, 304, "INDUCTED INTO THE HALL OF FAME");
    cream_well(c, 40, 320, 525, 14 * 5 - 1);
}

} // namespace vellamore
