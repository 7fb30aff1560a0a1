// The painters of the editors' pictures: creating a universe, the universe and league names,
// the team names. The program draws the entry boxes, buttons and texts itself; the pictures
// carry the captions and the labels beside them.
#include <initializer_list>
#include <string_view>

#include "kitassets.h"
#include "kitscreens.h"

namespace vellamore {

namespace {

KitTextStyle editor_label_ink() {
    KitTextStyle style;
    style.ink = KC_WHITE;
    style.shadow = KC_BLACK;
    return style;
}

// A label ending a little left of the box it names (boxes are 17 rows high).
void label_before(KitCanvas& c, int box_left, int box_top, std::string_view words) {
    kit_draw_text_right(c, editor_label_ink(), box_left - 8, box_top + 3, words);
}

void caption(KitCanvas& c, int y, std::string_view words) {
    KitTextStyle style = editor_label_ink();
    style.ink = KC_GOLD;
    kit_draw_text_centred(c, style, 320, y, words);
}

// A dark well one pixel round a box.
void well(KitCanvas& c, int left, int top, int width, int height) {
    canvas_fill(c, left - 1, top - 1, width + 2, height + 2, KC_PANEL_RAMP + 1);
}

// The universe name, its abbreviation and the two leagues' names and abbreviations, in the
// places both universe screens use.
void paint_universe_name_labels(KitCanvas& c) {
    label_before(c, 218, 91, "UNIVERSE NAME");
    label_before(c, 218, 114, "ABBREVIATION");
    label_before(c, 218, 137, "FIRST LEAGUE");
    label_before(c, 218, 160, "SECOND LEAGUE");
    label_before(c, 489, 137, "ABBREVIATION");
    label_before(c, 489, 160, "ABBREVIATION");
    for (int top : {91, 114, 137, 160}) well(c, 218, top, 160, 17);
    for (int top : {137, 160}) well(c, 489, top, 47, 17);
}

// A player figure in the team's colours: the primary entries 58-63 (light to dark) for the cap,
// jersey and socks, the secondary ones 48-51 for trim, sleeves and belt. The pitcher raises
// his throwing arm; the batter holds a bat over his shoulder.
void paint_uniform_figure(KitCanvas& c, bool pitcher) {
    constexpr int x = 330;
    canvas_fill(c, x + 30, 92, 40, 12, 58);       // cap
    canvas_fill(c, x + 26, 102, 48, 4, 48);       // brim
    canvas_fill(c, x + 34, 106, 32, 28, KC_CLAY_RAMP + 12); // face
    canvas_fill(c, x + 16, 136, 68, 70, 59);      // jersey
    canvas_fill(c, x + 16, 136, 68, 6, 48);       // collar trim
    canvas_fill(c, x + 44, 150, 12, 50, 60);      // buttons' placket
    canvas_fill(c, x + 16, 204, 68, 6, 51);       // belt
    canvas_fill(c, x + 18, 210, 28, 70, 61);      // legs
    canvas_fill(c, x + 54, 210, 28, 70, 62);
    canvas_fill(c, x + 18, 280, 28, 20, 63);      // socks
    canvas_fill(c, x + 54, 280, 28, 20, 63);
    canvas_fill(c, x + 20, 292, 24, 6, 49);       // stripes
    canvas_fill(c, x + 56, 292, 24, 6, 49);
    canvas_fill(c, x, 140, 16, 50, 50);           // left sleeve and arm
    if (pitcher) {
        canvas_fill(c, x + 84, 80, 16, 60, 50);   // the throwing arm, raised
        canvas_fill(c, x + 82, 70, 20, 12, KC_WHITE);
    } else {
        canvas_fill(c, x + 84, 140, 16, 40, 50);
        canvas_fill(c, x + 96, 60, 8, 90, KC_CLAY_RAMP + 6); // the bat
    }
}

// The swatches of the 20 primary and 20 secondary presets, in the entries the screen fills.
void paint_swatches(KitCanvas& c) {
    for (int n = 0; n < 20; ++n) {
        canvas_fill(c, 45 + 28 * n, 368, 24, 18, static_cast<std::uint8_t>(192 + n));
        canvas_fill(c, 45 + 28 * n, 416, 24, 18,
                    static_cast<std::uint8_t>(n < 12 ? 212 + n : 251 - n));
    }
}

void paint_team_colors_picture(KitCanvas& c, int image, bool pitcher) {
    paint_plain_screen(c, image);
    kit_draw_text(c, editor_label_ink(), 78, 90, "TEAMS");
    well(c, 78, 107, 144, 12 * 14 - 1);
    kit_draw_text(c, editor_label_ink(), 520, 134, "PRIMARY");
    kit_draw_text(c, editor_label_ink(), 520, 214, "SECONDARY");
    kit_draw_text(c, editor_label_ink(), 45, 352, "PRIMARY COLORS");
    kit_draw_text(c, editor_label_ink(), 45, 400, "SECONDARY COLORS");
    paint_uniform_figure(c, pitcher);
    paint_swatches(c);
}

} // namespace

void paint_batter_colors_picture(KitCanvas& c, int image) { paint_team_colors_picture(c, image, false); }
void paint_pitcher_colors_picture(KitCanvas& c, int image) { paint_team_colors_picture(c, image, true); }

void paint_assign_stadiums_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption(c, 50, "ASSIGN STADIUMS");
    label_before(c, 165, 83, "STADIUM");
    constexpr std::string_view left[6] = {"LEFT FIELD",   "LEFT CENTER", "CENTER FIELD",
                                          "RIGHT CENTER", "RIGHT FIELD", "CAPACITY"};
    constexpr std::string_view right[6] = {"WIND SPEED",     "WIND",       "WEATHER A",
                                           "WEATHER B",      "PARK VALUE", "ATTENDANCE"};
    for (int k = 0; k < 6; ++k) {
        label_before(c, 165, 124 + 24 * k, left[k]);
        label_before(c, 401, 124 + 24 * k, right[k]);
    }
    kit_draw_text(c, editor_label_ink(), 27, 264, "TRIVIA");
    kit_draw_text(c, editor_label_ink(), 27, 312, "TEAMS");
    kit_draw_text(c, editor_label_ink(), 309, 312, "STADIUMS");
    well(c, 27, 326, 225, 8 * 14 - 1);
    well(c, 309, 326, 267, 8 * 14 - 1);
}

void paint_create_universe_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption(c, 50, "CREATE A BASEBALL UNIVERSE");
    paint_universe_name_labels(c);
    canvas_ring(c, 30, 188, 21, 21, KC_PANEL_RAMP + 11);
    canvas_ring(c, 30, 224, 21, 21, KC_PANEL_RAMP + 11);
    kit_draw_text(c, editor_label_ink(), 58, 193, "EMPTY UNIVERSE");
    kit_draw_text(c, editor_label_ink(), 58, 229, "COPY UNIVERSE");
    well(c, 218, 224, 160, 17);
}

void paint_edit_universe_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption(c, 50, "EDIT BASEBALL UNIVERSE");
    paint_universe_name_labels(c);
}

void paint_team_names_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption(c, 50, "EDIT TEAM NAMES");
    kit_draw_text(c, editor_label_ink(), 362, 86, "TEAMS");
    well(c, 362, 102, 206, 24 * 14 - 1);
    kit_draw_text(c, editor_label_ink(), 162, 82, "TEAM");
    kit_draw_text(c, editor_label_ink(), 162, 118, "NAME");
    kit_draw_text(c, editor_label_ink(), 162, 154, "HOME TOWN");
    label_before(c, 244, 204, "ABBREVIATION");
    for (int top : {97, 132, 168}) well(c, 162, top, 166, 16);
    well(c, 244, 204, 36, 16);
}

} // namespace vellamore

namespace vellamore {

namespace {

void caption_left(KitCanvas& c, int x, int y, std::string_view words) {
    KitTextStyle style = editor_label_ink();
    style.ink = KC_GOLD;
    kit_draw_text(c, style, x, y, words);
}

// A column of slots with its heading above it.
void slot_column(KitCanvas& c, int left, int top, int width, int rows, std::string_view heading) {
    kit_draw_text(c, editor_label_ink(), left, top - 16, heading);
    well(c, left, top, width, rows * 14 - 1);
}

// Lines of instructions, one under the other.
void text_lines(KitCanvas& c, int x, int y, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        kit_draw_text(c, editor_label_ink(), x, y, line);
        y += 16;
    }
}

void alignment_team_list(KitCanvas& c, int left) {
    kit_draw_text(c, editor_label_ink(), left, 84, "TEAMS");
    well(c, left, 100, 210, 13 * 14 - 1);
}

} // namespace

void paint_alignment_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption_left(c, 20, 46, "DIVISIONAL ALIGNMENT");
    alignment_team_list(c, 11);
    text_lines(c, 270, 130, {"DRAG A TEAM FROM THE LIST", "INTO A DIVISION, OR OUT OF",
                             "A DIVISION TO TAKE IT OUT."});
    slot_column(c, 11, 334, 169, 8, "WEST DIVISION");
    slot_column(c, 235, 334, 169, 8, "CENTRAL DIVISION");
    slot_column(c, 458, 334, 170, 8, "EAST DIVISION");
}

void paint_alignment_10_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption_left(c, 20, 46, "DIVISIONAL ALIGNMENT");
    alignment_team_list(c, 10);
    text_lines(c, 270, 130, {"ONE DIVISION IN EACH LEAGUE", "DRAG A TEAM FROM THE LIST",
                             "INTO A LEAGUE, OR OUT OF A", "LEAGUE TO TAKE IT OUT."});
    kit_draw_text(c, editor_label_ink(), 10, 273, "FIRST LEAGUE");
    kit_draw_text(c, editor_label_ink(), 192, 273, "SECOND LEAGUE");
    well(c, 10, 305, 169, 10 * 14 - 1);
    well(c, 192, 305, 169, 10 * 14 - 1);
}

void paint_add_teams_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    caption(c, 50, "ADD / REMOVE TEAMS");
    kit_draw_text(c, editor_label_ink(), 29, 88, "THIS UNIVERSE");
    kit_draw_text(c, editor_label_ink(), 224, 88, "SOURCE UNIVERSE");
    well(c, 29, 145, 139, 16 * 14 - 1);
    well(c, 224, 145, 139, 16 * 14 - 1);
    text_lines(c, 420, 160, {"DRAG A SOURCE TEAM", "ONTO THIS UNIVERSE", "TO ADD A COPY."});
    text_lines(c, 420, 224, {"DRAG A TEAM OUT OF", "THIS UNIVERSE TO", "REMOVE IT."});
}

} // namespace vellamore
