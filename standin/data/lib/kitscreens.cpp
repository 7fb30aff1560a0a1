// The painters of the toolkit's and the shell's pictures (see kitscreens.h). Every place below
// is the one the screen's fields use; the looks follow the toolkit's own (bevels, wells, the
// status bar's rows, the scroll track's columns), so the picture and what the program draws
// over it join without seams.
#include "kitscreens.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "generic/screens2.h"
#include "generic/vga.h"
#include "generic/fields.h"
#include "shell/ballpark.h"
#include "shell/gameopts.h"
#include "shell/gamesetup.h"
#include "shell/lineupx.h"
#include "kitassets.h"
#include "statistics/cardpop.h"
#include "statistics/statscr.h"

namespace vellamore {

namespace {

struct Rect {
    int left, top, width, height;
};

Rect grown(Rect r, int by) { return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by}; }

// A picture with the screen place of its top-left corner: the painters work in screen
// coordinates, so an overlay's boxes are given where the screen's fields are.
struct Sheet {
    KitCanvas& canvas;
    int x0 = 0;
    int y0 = 0;
};

Sheet sheet_of(KitCanvas& canvas, int image) {
    const KitPictureLayout layout = kit_picture_layout(image);
    if (layout.kind == KitPictureKind::overlay) return {canvas, layout.x, layout.y};
    return {canvas, 0, 0};
}

void fill(Sheet& s, Rect r, std::uint8_t colour) {
    canvas_fill(s.canvas, r.left - s.x0, r.top - s.y0, r.width, r.height, colour);
}
void ring(Sheet& s, Rect r, std::uint8_t colour) {
    canvas_ring(s.canvas, r.left - s.x0, r.top - s.y0, r.width, r.height, colour);
}
void put(Sheet& s, int x, int y, std::uint8_t colour) { canvas_put(s.canvas, x - s.x0, y - s.y0, colour); }
void bevel(Sheet& s, Rect r, std::uint8_t light, std::uint8_t dark, std::uint8_t face, int depth) {
    canvas_bevel(s.canvas, r.left - s.x0, r.top - s.y0, r.width, r.height, light, dark, face, depth);
}
void text(Sheet& s, const KitTextStyle& style, int x, int y, std::string_view words) {
    kit_draw_text(s.canvas, style, x - s.x0, y - s.y0, words);
}
void text_centred(Sheet& s, const KitTextStyle& style, int x, int y, std::string_view words) {
    kit_draw_text_centred(s.canvas, style, x - s.x0, y - s.y0, words);
}

// ---- looks ----

// The fills the screens give these fields; the picture holds the same under them.
constexpr std::uint8_t HELP_ROW_FILL = 113;
constexpr std::uint8_t YES_NO_LINE_FILL = 116;
constexpr std::uint8_t CHOICE_BOX_FILL = 87;
constexpr std::uint8_t NAME_BOX_FILL = 85;
constexpr std::uint8_t MARK_BOX_FILL = 20;
constexpr std::uint8_t CAPTION_FILL = 29;
constexpr std::uint8_t RESERVE_ROW_FILL = 83;
constexpr std::uint8_t MIDDLE_ROW_FILL = 124;

// Rows of the main bitmap font (the regular face) and of its capitals.
constexpr int MAIN_FONT_ROWS = REGULAR_FACE_ROWS;
constexpr int CAPITAL_ROWS = 7;

constexpr int STATUS_BAR_TOP = 451;
constexpr int BAR_ROWS = 29;

KitTextStyle plain_style(std::uint8_t ink, std::uint8_t shadow) {
    KitTextStyle style;
    style.ink = ink;
    style.shadow = shadow;
    return style;
}
// Labels on the panels: white with a shadow; headings in gold.
KitTextStyle label_style() { return plain_style(KC_WHITE, KC_BLACK); }
KitTextStyle heading_style() { return plain_style(KC_GOLD, KC_BLACK); }

// The capitals of a one-line label centred on a box's height.
int label_top(Rect box) { return box.top + (box.height - CAPITAL_ROWS) / 2; }

// A sunken well: the box filled, a dark edge above and left of it and a light one below and
// right.
void paint_well(Sheet& s, Rect box, std::uint8_t face) {
    const Rect edge = grown(box, 1);
    fill(s, edge, KC_PANEL_RAMP + 13);
    fill(s, {edge.left, edge.top, edge.width - 1, 1}, KC_PANEL_RAMP + 1);
    fill(s, {edge.left, edge.top, 1, edge.height - 1}, KC_PANEL_RAMP + 1);
    fill(s, box, face);
}

// An engraved frame round a group of boxes.
void paint_group_frame(Sheet& s, Rect frame) {
    ring(s, {frame.left + 1, frame.top + 1, frame.width, frame.height}, KC_PANEL_RAMP + 11);
    ring(s, frame, KC_PANEL_RAMP + 1);
}

// A raised popup panel on a full-screen picture, like the plain overlay.
void paint_panel(Sheet& s, Rect panel) {
    fill(s, panel, KC_BLACK);
    bevel(s, grown(panel, -1), KC_PANEL_RAMP + 12, KC_PANEL_RAMP + 2, KC_PANEL_RAMP + 7, 2);
    ring(s, grown(panel, -6), KC_PANEL_RAMP + 10);
}

// A bevelled button with its label where the program centres a button's text.
void paint_button_place(Sheet& s, Rect button, std::string_view label, std::uint8_t ink) {
    bevel(s, button, KC_BEVEL_LIGHT, KC_BEVEL_DARK, KC_BEVEL_FACE, 2);
    int y = button.top + button.height / 2 - MAIN_FONT_ROWS / 2;
    if (button.height % 2 == 1) ++y;
    text_centred(s, plain_style(ink, KC_BLACK), button.left + button.width / 2, y, label);
}

// A label inside a box, placed as the program places a box's text (left-aligned three
// pixels in, or centred).
void paint_box_label(Sheet& s, Rect box, std::string_view label, const KitTextStyle& style,
                     bool centred) {
    const int y = box.top + (box.height - MAIN_FONT_ROWS) / 2 + 2;
    if (centred)
        text_centred(s, style, box.left + box.width / 2, y, label);
    else
        text(s, style, box.left + 3, y, label);
}

// The status bar in the rows of the toolkit's raised bar.
std::uint8_t bar_row_colour(int row) {
    if (row == 0 || row == 7) return 94;
    if ((row >= 1 && row <= 5) || row == 23) return 91;
    if (row >= 25) return 95;
    return 92;
}
void paint_status_bar(Sheet& s) {
    for (int row = 0; row < BAR_ROWS; ++row)
        fill(s, {0, STATUS_BAR_TOP + row, SCREEN_WIDTH, 1}, bar_row_colour(row));
}
// A bar button's place on the status bar: parted from the bar by a groove on each side, its
// label where the button font is drawn (10 rows down).
void paint_bar_button(Sheet& s, int left, int width, std::string_view label) {
    for (int x : {left - 1, left + width}) {
        fill(s, {x, STATUS_BAR_TOP + 2, 1, BAR_ROWS - 4}, 95);
        fill(s, {x + 1, STATUS_BAR_TOP + 2, 1, BAR_ROWS - 4}, 91);
    }
    text_centred(s, label_style(), left + width / 2, STATUS_BAR_TOP + 10, label);
}

// The vertical scroll track in the columns the toolkit's scroller draws (27 wide from x, the
// track between top and bottom, the arrows 14 rows above and below), in a well.
constexpr int TRACK_WIDTH = 27;
constexpr int ARROW_ROWS = 14;
std::uint8_t track_colour(int column) {
    if (column == 0 || column == 25 || column == 26) return KC_TRACK_OUTLINE;
    if (column >= 1 && column <= 3) return KC_TRACK_LIGHT;
    if (column == 10) return KC_TRACK_LINE;
    if (column >= 11 && column <= 13) return KC_TRACK_GROOVE;
    if (column == 14 || column == 22) return KC_TRACK_SHADE;
    if (column == 23 || column == 24) return KC_TRACK_DARK;
    return KC_TRACK_BODY;
}
void paint_arrow_place(Sheet& s, Rect place, bool up) {
    bevel(s, place, KC_BEVEL_LIGHT, KC_BEVEL_DARK, KC_BEVEL_FACE, 1);
    const int centre = place.left + place.width / 2;
    for (int k = 0; k < 6; ++k) {
        const int y = up ? place.top + 4 + k : place.top + place.height - 5 - k;
        fill(s, {centre - k, y, 2 * k + 1, 1}, KC_TRACK_LIGHT);
    }
}
void paint_scroll_track(Sheet& s, int x, int top, int bottom) {
    paint_well(s, {x, top - ARROW_ROWS, TRACK_WIDTH, bottom - top + 2 * ARROW_ROWS}, KC_BLACK);
    for (int y = top; y < bottom; ++y)
        for (int column = 0; column < TRACK_WIDTH; ++column) put(s, x + column, y, track_colour(column));
    paint_arrow_place(s, {x, top - ARROW_ROWS, TRACK_WIDTH, ARROW_ROWS}, true);
    paint_arrow_place(s, {x, bottom, TRACK_WIDTH, ARROW_ROWS}, false);
}

// Rows of list boxes: a dark well round them (the gaps between the rows show it), each row in
// its fill.
void paint_list_rows(Sheet& s, int left, int top, int width, int height, int pitch, int rows,
                     std::uint8_t face) {
    paint_well(s, {left, top, width, pitch * (rows - 1) + height}, KC_PANEL_RAMP + 2);
    for (int r = 0; r < rows; ++r)
        fill(s, {left, top + pitch * r, width, height}, face);
}

// An infield in a picture box: a clay diamond of half-widths rx, ry round a grass square,
// white bases, the mound; cut to the box.
void paint_infield(Sheet& s, Rect box, int centre_x, int centre_y, int rx, int ry) {
    auto inside = [&box](int x, int y) {
        return x >= box.left && y >= box.top && x < box.left + box.width && y < box.top + box.height;
    };
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            // Reach in 1/100 of the diamond's size.
            const int reach = (std::abs(dx) * 100) / rx + (std::abs(dy) * 100) / ry;
            if (reach > 100 || !inside(centre_x + dx, centre_y + dy)) continue;
            const std::uint8_t colour = reach > 75 ? KC_CLAY_RAMP + 8 : KC_GRASS_RAMP + 7;
            put(s, centre_x + dx, centre_y + dy, colour);
        }
    const int bases[4][2] = {{0, ry * 7 / 8}, {rx * 7 / 8, 0}, {0, -ry * 7 / 8}, {-rx * 7 / 8, 0}};
    const int base_size = std::max(3, std::min(rx, ry) / 8);
    for (const auto& b : bases)
        for (int y = 0; y < base_size; ++y)
            for (int x = 0; x < base_size; ++x) {
                const int px = centre_x + b[0] - base_size / 2 + x;
                const int py = centre_y + b[1] - base_size / 2 + y;
                if (inside(px, py)) put(s, px, py, KC_WHITE);
            }
    for (int y = -base_size / 2; y <= base_size / 2; ++y)
        for (int x = -base_size; x <= base_size; ++x)
            if (inside(centre_x + x, centre_y + y)) put(s, centre_x + x, centre_y + y, KC_CLAY_RAMP + 10);
}

// One of the three camera views of the configuration picture: sky above the horizon (none
// from overhead), grass, the infield as that camera sees it.
struct CameraView {
    std::string_view caption;
    int horizon;                 // sky rows from the top
    int centre_y, rx, ry;        // the infield, from the box's top and centre
};
constexpr std::array<CameraView, 3> CAMERA_VIEWS = {{
    {"PLATE VIEW", 44, 104, 54, 26},
    {"OVERHEAD VIEW", 0, 75, 56, 56},
    {"OUTFIELD VIEW", 30, 78, 40, 16},
}};
void paint_camera_view(Sheet& s, Rect box, const CameraView& view) {
    canvas_shaded(s.canvas, box.left - s.x0, box.top - s.y0, box.width, view.horizon,
                  KC_GREY_RAMP, 14, 10);
    canvas_shaded(s.canvas, box.left - s.x0, box.top + view.horizon - s.y0, box.width,
                  box.height - view.horizon, KC_GRASS_RAMP, 4, 9);
    if (view.horizon > 0)
        fill(s, {box.left, box.top + view.horizon, box.width, 3}, KC_GRASS_RAMP + 2); // the fence
    paint_infield(s, box, box.left + box.width / 2, box.top + view.centre_y, view.rx, view.ry);
    ring(s, box, KC_BLACK);
}

void paint_caption(Sheet& s, int centre_x, int y, std::string_view words, int scale) {
    text_centred(s, kit_title_style(scale), centre_x, y, words);
}

constexpr const std::uint8_t TITLE_RAMP[] = {KC_BUTTON_INK, KC_GOLD, KC_GOLD, 80};

// ---- the credits ----

struct CreditsPage {
    std::string_view heading;
    std::array<std::string_view, 5> lines;
    bool infield;
};
constexpr std::array<CreditsPage, 5> CREDITS_PAGES = {{
    {"VELLAMORE",
     {"A BASEBALL LEAGUE", "FOR THE MANAGER'S OFFICE", "", "", ""},
     true},
    {"PROGRAMMING",
     {"THE LEAGUE AND ITS SEASONS", "THE GAME ENGINE", "THE SCREENS AND THE TOOLKIT",
      "THE MANAGER'S OFFICE", "THE VELLAMORE DEVELOPERS"},
     false},
    {"BASEBALL RULES",
     {"PLATE APPEARANCE BY PLATE APPEARANCE", "RATINGS FROM STATISTICS",
      "AGING, AWARDS AND THE HALL OF FAME", "THE COMPUTER MANAGER", "THE POST-SEASON"},
     false},
    {"STAND-IN DATA",
     {"EVERY PICTURE, FONT AND PALETTE,", "EVERY NAME, TEAM AND UNIVERSE", "IS MADE BY THE STAND-IN KIT",
      "FROM THE PROGRAM'S OWN RULES", ""},
     false},
    {"THANKS FOR PLAYING",
     {"SEE YOU AT THE BALLPARK", "", "", "", ""},
     true},
}};

} // namespace

KitTextStyle kit_title_style(int scale) {
    KitTextStyle style;
    style.scale = scale;
    style.bold = true;
    style.outline = KC_BLACK;
    style.gap = scale;
    style.ink_ramp = TITLE_RAMP;
    style.ink_ramp_count = 4;
    return style;
}

void paint_kit_diamond(KitCanvas& canvas, int centre_x, int centre_y, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int reach = std::abs(dx) + std::abs(dy);
            if (reach > radius) continue;
            const std::uint8_t colour =
                reach > radius * 3 / 4 ? KC_CLAY_RAMP + 8 : KC_GRASS_RAMP + 7 + (dy / 8) % 2;
            canvas_put(canvas, centre_x + dx, centre_y + dy, colour);
        }
    const int base = radius * 7 / 8;
    const int bases[4][2] = {{0, base}, {base, 0}, {0, -base}, {-base, 0}};
    for (const auto& b : bases)
        canvas_fill(canvas, centre_x + b[0] - 3, centre_y + b[1] - 3, 7, 7, KC_WHITE);
    canvas_fill(canvas, centre_x - 6, centre_y - 4, 13, 9, KC_CLAY_RAMP + 10);
}

// The help viewer: 20 text rows (x 34, y 106 + 15 r, 532 x 16), the scroll track at x 580
// (y 130-395), INDEX and DONE on the status bar.
void paint_help_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "HELP", 3);
    text_centred(s, label_style(), 320, 85, "CLICK A LINE OF THE INDEX TO READ ITS TOPIC");
    paint_well(s, {34, 106, 532, 15 * 19 + 16}, HELP_ROW_FILL);
    paint_scroll_track(s, 580, 130, 395);
    paint_status_bar(s);
    paint_bar_button(s, 180, 100, "INDEX");
    paint_bar_button(s, 360, 100, "DONE");
}

// The print target popup: the printer and file choice boxes with their labels, the file
// name, DONE and CANCEL.
void paint_print_popup(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    text_centred(s, kit_title_style(1), 360, 159, "PRINT TO");
    const Rect printer{208, 181, 27, 21};
    const Rect file{208, 215, 27, 21};
    const Rect name{335, 215, 176, 21};
    paint_well(s, printer, CHOICE_BOX_FILL);
    paint_well(s, file, CHOICE_BOX_FILL);
    text(s, label_style(), 242, label_top(printer), "PRINTER");
    text(s, label_style(), 242, label_top(file), "FILE");
    text(s, label_style(), name.left, name.top - 12, "FILE NAME");
    paint_well(s, name, NAME_BOX_FILL);
    paint_button_place(s, {240, 254, 100, 27}, "DONE", KC_BUTTON_INK);
    paint_button_place(s, {380, 254, 100, 27}, "CANCEL", KC_BUTTON_INK);
}

// The yes/no box: three question lines (x 160, y 165 / 178 / 191, 292 x 12) and YES / NO.
void paint_yes_no_box(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_well(s, {160, 165, 292, 38}, YES_NO_LINE_FILL);
    paint_button_place(s, {219, 229, 58, 21}, "YES", KC_GOLD);
    paint_button_place(s, {335, 229, 58, 21}, "NO", KC_GOLD);
}

// The team picker of leagues with three divisions: the caption line, each league's name plate
// and its three division columns of eight team boxes (left 107 / 253 / 399, 140 x 13, rows
// 14 apart from y 118 and 272). The columns hold the teams of division 1, 2 and 0, the ones
// the standings show as west, central and east.
void paint_division_team_picker(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_well(s, {157, 58, 332, 15}, CAPTION_FILL);
    constexpr int lefts[3] = {107, 253, 399};
    constexpr std::uint8_t fills[3] = {RESERVE_ROW_FILL, MIDDLE_ROW_FILL, KC_ROW_FILL};
    constexpr std::string_view divisions[3] = {"WEST", "CENTRAL", "EAST"};
    constexpr int name_tops[2] = {82, 236};
    constexpr int row_tops[2] = {118, 272};
    for (int league = 0; league < 2; ++league) {
        paint_well(s, {252, name_tops[league], 142, 15}, KC_ROW_FILL);
        for (int column = 0; column < 3; ++column) {
            text_centred(s, heading_style(), lefts[column] + 70, row_tops[league] - 12,
                         divisions[column]);
            paint_list_rows(s, lefts[column], row_tops[league], 140, 13, 14, 8, fills[column]);
        }
    }
}

// The team picker of one-division leagues: the caption line, the league name plates (y 102)
// and ten team boxes a league (left 180 / 326, 140 x 13, rows 14 apart from y 118).
void paint_league_team_picker(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_well(s, {157, 58, 330, 14}, CAPTION_FILL);
    paint_well(s, {180, 102, 140, 13}, KC_ROW_FILL);
    paint_well(s, {326, 102, 140, 13}, KC_ROW_FILL);
    paint_list_rows(s, 180, 118, 140, 13, 14, 10, RESERVE_ROW_FILL);
    paint_list_rows(s, 326, 118, 140, 13, 14, 10, KC_ROW_FILL);
    paint_kit_diamond(canvas, 320, 350, 70);
}

// The position picker's strip under its buttons: a caption, the sixteen filters in four
// columns of four (139 x 22) and CANCEL.
void paint_position_picker(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 270, "SELECT A POSITION", 2);
    paint_group_frame(s, {28, 297, 573, 104});
    constexpr int lefts[4] = {33, 174, 316, 457};
    constexpr int tops[4] = {302, 326, 350, 374};
    constexpr std::string_view labels[16] = {
        "ALL BATTERS",   "STARTER",        "FIRST BASEMEN", "LEFT FIELDER",
        "ALL PITCHERS",  "CLOSER",         "SECOND BASEMEN", "CENTER FIELDER",
        "INFIELDER",     "MIDDLE RELIEF",  "THIRD BASEMEN", "RIGHT FIELDER",
        "OUTFIELDER",    "CATCHER",        "SHORTSTOP",     "DESIGNATED HITTER"};
    for (int field = 0; field < 16; ++field)
        paint_button_place(s, {lefts[field / 4], tops[field % 4], 139, 22}, labels[field], KC_WHITE);
    paint_button_place(s, {273, 412, 87, 22}, "CANCEL", KC_WHITE);
}

// The credits: five full-screen pages, shown with the cursor hidden and no bars.
void paint_credits_page(KitCanvas& canvas, int image) {
    const int page = std::clamp(image - 100, 0, static_cast<int>(CREDITS_PAGES.size()) - 1);
    const CreditsPage& content = CREDITS_PAGES[static_cast<std::size_t>(page)];
    canvas_shaded(canvas, 0, 0, canvas.width, canvas.height, KC_PANEL_RAMP, 2, 8);
    canvas_ring(canvas, 8, 8, canvas.width - 16, canvas.height - 16, KC_PANEL_RAMP + 11);
    canvas_ring(canvas, 9, 9, canvas.width - 18, canvas.height - 18, KC_PANEL_RAMP + 1);
    Sheet s{canvas, 0, 0};
    const int heading_scale = content.heading.size() > 12 ? 4 : 5;
    paint_caption(s, 320, 70, content.heading, heading_scale);
    KitTextStyle line = plain_style(KC_WHITE, KC_BLACK);
    line.scale = 2;
    line.gap = 2;
    int y = 150;
    for (std::string_view words : content.lines) {
        if (!words.empty()) text_centred(s, line, 320, y, words);
        y += 34;
    }
    if (content.infield) paint_kit_diamond(canvas, 320, 340, 70);
    text_centred(s, heading_style(), 320, 452, page + 1 < static_cast<int>(CREDITS_PAGES.size())
                                                   ? "ANY KEY: NEXT PAGE    ESC: END"
                                                   : "ANY KEY: END");
}

// The configuration picture: the labels of the graphics detail (x 70, y 104 / 118 / 132) and
// of the player size (x 307, y 104 / 118) with their mark boxes, the three camera views
// (y 215, 135 x 151) with their captions and mark boxes (y 196), DONE on the status bar.
void paint_configuration_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "GAME CONFIGURATION", 2);
    const KitTextStyle on_plate = plain_style(KC_NAVY_INK, KIT_NO_COLOUR);

    paint_group_frame(s, {62, 82, 232, 68});
    text(s, heading_style(), 70, 88, "GRAPHICS DETAIL");
    constexpr std::string_view details[3] = {"LOW DETAIL", "MEDIUM DETAIL", "HIGH DETAIL"};
    for (int v = 0; v < 3; ++v) {
        const Rect label{70, 104 + 14 * v, 186, 13};
        paint_well(s, label, KC_ROW_FILL);
        paint_box_label(s, label, details[v], on_plate, false);
        paint_well(s, {257, 104 + 14 * v, 28, 13}, MARK_BOX_FILL);
    }

    paint_group_frame(s, {299, 82, 190, 68});
    text(s, heading_style(), 307, 88, "PLAYER SIZE");
    constexpr std::string_view sizes[2] = {"SMALL PLAYERS", "LARGE PLAYERS"};
    for (int k = 0; k < 2; ++k) {
        const Rect label{307, 104 + 14 * k, 146, 13};
        paint_well(s, label, KC_ROW_FILL);
        paint_box_label(s, label, sizes[k], on_plate, false);
        paint_well(s, {453, 104 + 14 * k, 28, 13}, MARK_BOX_FILL);
    }

    paint_group_frame(s, {70, 172, 504, 202});
    text_centred(s, heading_style(), 320, 178, "CAMERA VIEW");
    constexpr int picture_lefts[3] = {78, 251, 424};
    constexpr int mark_lefts[3] = {194, 367, 539};
    for (int v = 0; v < 3; ++v) {
        const CameraView& view = CAMERA_VIEWS[static_cast<std::size_t>(v)];
        paint_box_label(s, {picture_lefts[v], 196, mark_lefts[v] - picture_lefts[v], 13},
                        view.caption, label_style(), false);
        paint_well(s, {mark_lefts[v], 196, 28, 13}, MARK_BOX_FILL);
        paint_camera_view(s, {picture_lefts[v], 215, 135, 151}, view);
    }

    paint_status_bar(s);
    paint_bar_button(s, 250, 140, "DONE");
}

// The universe selection: a panel with the caption, the CD-ROM / HD source buttons, ten list
// rows (x 264, y 155 + 14 r, 138 x 13) with the scroll track at x 410 (y 170-270), and LOAD,
// CANCEL, ERASE.
void paint_universe_selection(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_panel(s, {188, 66, 332, 290});
    paint_caption(s, 354, 84, "SELECT A UNIVERSE", 2);
    paint_button_place(s, {237, 119, 86, 20}, "CD-ROM", KC_GOLD);
    paint_button_place(s, {383, 119, 86, 20}, "HD", KC_GOLD);
    paint_list_rows(s, 264, 155, 138, 13, 14, 10, KC_ROW_FILL);
    paint_scroll_track(s, 410, 170, 270);
    paint_button_place(s, {202, 317, 87, 21}, "LOAD", KC_GOLD);
    paint_button_place(s, {310, 317, 87, 21}, "CANCEL", KC_GOLD);
    paint_button_place(s, {419, 317, 87, 21}, "ERASE", KC_GOLD);
}

// The text file name: a panel with the caption, the name box (x 232, y 134, 176 x 21), the two
// option boxes (x 232, y 214 / 231, 20 x 15) with their labels, CANCEL and DONE. The screen
// loads it as its full-screen background, so the panel is painted on a plain screen.
void paint_save_name_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_panel(s, {200, 90, 240, 206});
    paint_caption(s, 320, 98, "SAVE AS TEXT", 2);
    const Rect name{232, 134, 176, 21};
    text(s, label_style(), name.left, name.top - 11, "FILE NAME");
    paint_well(s, name, NAME_BOX_FILL);
    text(s, heading_style(), 232, 199, "STATISTICS TO WRITE");
    constexpr std::string_view options[2] = {"HISTORICAL STATS", "SIMULATED STATS"};
    for (int option = 0; option < 2; ++option) {
        const Rect box{232, option == 0 ? 214 : 231, 20, 15};
        paint_well(s, box, CHOICE_BOX_FILL);
        text(s, label_style(), box.left + box.width + 8, label_top(box), options[option]);
    }
    paint_button_place(s, {220, 254, 91, 27}, "CANCEL", KC_BUTTON_INK);
    paint_button_place(s, {328, 254, 91, 27}, "DONE", KC_BUTTON_INK);
}

// The saved games: ten list rows (x 117, y 95 + 14 r, 374 x 13) with the scroll track at
// x 500 (y 120-217), the five detail lines of the chosen game (x 122, y 263 + 14 k, 364 x 13,
// drawn in gold over the picture) and LOAD GAME on the status bar.
void paint_load_game_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "LOAD SAVED GAME", 2);
    text(s, heading_style(), 117, 82, "SAVED GAMES");
    paint_list_rows(s, 117, 95, 374, 13, 14, 10, KC_ROW_FILL);
    paint_scroll_track(s, 500, 120, 217);
    text(s, heading_style(), 122, 250, "THE CHOSEN GAME");
    paint_well(s, {122, 263, 364, 14 * 4 + 13}, KC_PANEL_RAMP + 2);
    paint_status_bar(s);
    paint_bar_button(s, 260, 120, "LOAD GAME");
}

// The games of note: fourteen check boxes in three columns (21 x 21; x 34 from y 258, x 186
// from y 105, x 334 from y 258; 26 rows apart) with their labels beside them, the followed
// team's name box (x 480, y 337, 115 x 15) in the label of its box, SEE BOX SCORES on the
// status bar. The labels say what each criterion keeps; the boxes run in the screen's order.
void paint_games_of_note_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "GAMES OF NOTE", 2);
    text_centred(s, label_style(), 320, 80, "KEEP THE BOX SCORES OF GAMES WITH");
    struct Column {
        int left, top, label_left;
        std::array<std::string_view, 5> labels;
        int boxes;
    };
    const Column columns[3] = {
        {34, 258, 58,
         {"A BATTER HITTING FOR THE CYCLE", "FIVE HITS BY A BATTER", "THREE HOME RUNS BY A BATTER",
          "FOUR STOLEN BASES BY A PLAYER", "FIVE RUNS SCORED BY A PLAYER"},
         5},
        {186, 105, 211,
         {"AN EXTRA-INNING SHUTOUT", "A NO-HITTER", "A ONE-HITTER",
          "14 STRIKEOUTS BY A PITCHER", ""},
         4},
        {334, 258, 356,
         {"A PINCH-HIT GRAND SLAM", "15 OR MORE INNINGS", "20 RUNS BY A SIDE", "THE TEAM",
          "EVERY GAME"},
         5},
    };
    for (const Column& column : columns)
        for (int k = 0; k < column.boxes; ++k) {
            const Rect box{column.left, column.top + 26 * k, 21, 21};
            paint_well(s, box, KC_ROW_FILL);
            text(s, label_style(), column.label_left + 4, label_top(box),
                 column.labels[static_cast<std::size_t>(k)]);
        }
    paint_well(s, {480, 337, 115, 15}, KC_ROW_FILL);
    paint_status_bar(s);
    paint_bar_button(s, 225, 190, "SEE BOX SCORES");
}

// ---- the box scores ----

// Column headings centred over the columns of a row (x breaks between them; the first column
// starts at left, the last ends at right).
void paint_column_headings(Sheet& s, int left, int right, const int* breaks, int break_count,
                           const std::string_view* headings, int first, int y) {
    for (int column = first; column <= break_count; ++column) {
        const int start = column == 0 ? left : breaks[column - 1];
        const int end = column == break_count ? right : breaks[column];
        text_centred(s, heading_style(), (start + end) / 2, y, headings[column]);
    }
}

// The archive browser: ten entries of two lines (x 28, y 113 + 28 r, 267 x 27) under the
// archive's name box (y 97, 267 x 15), their scroll track at x 300 (y 128-378), and the
// toggle button on the status bar.
void paint_box_archive_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "BOX SCORES", 2);
    paint_well(s, {28, 97, 267, 15}, 89);
    paint_list_rows(s, 28, 113, 267, 27, 28, 10, KC_ROW_FILL);
    paint_scroll_track(s, 300, 128, 378);
    text(s, label_style(), 350, 150, "CLICK A GAME TO SEE");
    text(s, label_style(), 350, 164, "ITS BOX SCORE.");
    text(s, label_style(), 350, 192, "LEAVE THROUGH THE");
    text(s, label_style(), 350, 206, "MENU BAR.");
    paint_status_bar(s);
    paint_bar_button(s, 215, 210, "SEE ALL TIME BOX SCORES");
}

// The batting box score: sixteen batter rows (x 26, y 95 + 14 r, 490 x 13) with the column
// headings above them, the totals row at y 319, the scroll track at x 522 (y 110-304).
void paint_batting_box_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    constexpr int breaks[] = {201, 232, 263, 287, 311, 335, 366, 390, 414, 438, 462, 486};
    constexpr std::string_view headings[] = {"BATTERS", "AB", "H", "2B", "3B", "HR", "RBI",
                                             "SO", "BB", "SB", "CS", "E", "R"};
    text(s, heading_style(), 26, 66, headings[0]);
    paint_column_headings(s, 26, 516, breaks, 12, headings, 1, 82);
    paint_list_rows(s, 26, 95, 490, 13, 14, 16, KC_ROW_FILL);
    paint_well(s, {26, 319, 490, 13}, KC_ROW_FILL);
    text(s, label_style(), 29, 322, "TOTALS");
    paint_scroll_track(s, 522, 110, 304);
    paint_status_bar(s);
}

// The pitching box score: nine pitcher rows (x 26, y 95 + 14 r, 492 x 13) with their headings,
// the totals row at y 221, the labels of the side's LOB and DP (y 243, 257), the decisions
// (y 279-307, boxes from x 59), the length, attendance and park (boxes from x 367), and the
// line score's heading over the rows at y 345 and 359.
void paint_pitching_box_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    constexpr int breaks[] = {201, 244, 275, 306, 337, 368, 392, 416, 440, 471, 495};
    constexpr std::string_view headings[] = {"PITCHERS", "IP", "ER", "SO", "BB", "H",
                                             "2B", "3B", "HR", "R", "BK", "WP"};
    text(s, heading_style(), 26, 66, headings[0]);
    paint_column_headings(s, 26, 518, breaks, 11, headings, 1, 82);
    paint_list_rows(s, 26, 95, 492, 13, 14, 9, KC_ROW_FILL);
    paint_well(s, {26, 221, 492, 13}, KC_ROW_FILL);
    text(s, label_style(), 29, 224, "TOTALS");
    paint_scroll_track(s, 523, 110, 206);
    // The side's LOB and DP, the decisions, and the game's length, attendance and park.
    constexpr int left_tops[] = {243, 257, 279, 293, 307};
    constexpr std::string_view left_labels[] = {"LOB", "DP", "WIN", "LOSS", "SAVE"};
    for (int k = 0; k < 5; ++k) {
        paint_well(s, {59, left_tops[k], 215, 13}, KC_ROW_FILL);
        text(s, label_style(), 24, label_top({59, left_tops[k], 215, 13}), left_labels[k]);
    }
    constexpr std::string_view right_labels[] = {"TIME", "ATT.", "PARK"};
    for (int k = 0; k < 3; ++k) {
        const Rect box{367, 279 + 14 * k, 152, 13};
        paint_well(s, box, KC_ROW_FILL);
        text(s, label_style(), 324, label_top(box), right_labels[k]);
    }
    paint_well(s, {26, 345, 392, 27}, KC_ROW_FILL);
    paint_well(s, {426, 345, 92, 27}, KC_ROW_FILL);
    constexpr int line_breaks[] = {156, 182, 208, 234, 260, 286, 312, 338, 364, 390};
    constexpr std::string_view line_headings[] = {"", "1", "2", "3", "4", "5",
                                                  "6", "7", "8", "9", "X"};
    paint_column_headings(s, 26, 418, line_breaks, 10, line_headings, 1, 333);
    constexpr int rhe_breaks[] = {457, 488};
    constexpr std::string_view rhe_headings[] = {"R", "H", "E"};
    paint_column_headings(s, 426, 518, rhe_breaks, 2, rhe_headings, 0, 333);
    paint_status_bar(s);
}

// ---- head-to-head statistics ----

// The head-to-head screen: the two portrait frames (y 101, x 142 and 367, 123 x 127) with the
// name and team boxes under them, the labels of the rate boxes (x 245) and the count boxes
// (x 390, y 319 + 14 k), New Batter and New Pitcher beside them, DONE and OTHER TEAM on the
// status bar.
void paint_head_to_head_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "HEAD TO HEAD", 2);
    text_centred(s, heading_style(), 203, 88, "BATTER");
    text_centred(s, heading_style(), 428, 88, "PITCHER");
    for (int left : {142, 367}) paint_group_frame(s, grown({left, 101, 123, 127}, 2));
    for (int left : {135, 360}) paint_well(s, {left, 240, 130, 28}, KC_PANEL_RAMP + 2);
    for (int left : {51, 326}) paint_well(s, {left, 284, 257, 21}, KC_PANEL_RAMP + 2);
    constexpr std::string_view rates[] = {"AVG", "SLG", "OBP"};
    for (int k = 0; k < 3; ++k) {
        const Rect box{245, 319 + 14 * k, 41, 13};
        paint_well(s, box, KC_ROW_FILL);
        text(s, label_style(), 216, label_top(box), rates[k]);
    }
    constexpr std::string_view counts[] = {"AT BATS", "HITS", "DOUBLES", "TRIPLES",
                                           "HOME RUNS", "STRIKEOUTS", "WALKS"};
    for (int k = 0; k < 7; ++k) {
        const Rect box{390, 319 + 14 * k, 41, 13};
        paint_well(s, box, KC_ROW_FILL);
        text(s, label_style(), 310, label_top(box), counts[k]);
    }
    paint_status_bar(s);
    paint_bar_button(s, 120, 120, "DONE");
    paint_bar_button(s, 400, 120, "OTHER TEAM");
}

// The Select a Player list on the "selectst" popup: ten rows (x 250, y 140 + 14 r, 183 x 13)
// under the caption (y 116) and their scroll track at x 440 (y 154-265).
void paint_player_list_boxes(Sheet& s) {
    paint_list_rows(s, 250, 140, 183, 13, 14, 10, 125);
    paint_scroll_track(s, 440, 154, 265);
}

// GM Set Up: the sixteen human-managed rows (x 27, y 120 + 14 r, 344 x 13, the manager's
// column from x 168) with their scroll track at x 378, the sixteen computer-managed rows
// (x 425, 140 x 13) with theirs at x 573 (both y 144-323), and the headings above them.
void paint_gm_setup_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "GM SET UP", 2);
    text(s, heading_style(), 27, 92, "HUMAN-MANAGED TEAMS");
    text(s, label_style(), 27, 107, "TEAM");
    text(s, label_style(), 168, 107, "GENERAL MANAGER");
    text(s, heading_style(), 425, 92, "COMPUTER-MANAGED");
    text(s, label_style(), 425, 107, "TEAM");
    paint_list_rows(s, 27, 120, 344, 13, 14, 16, KC_ROW_FILL);
    fill(s, {167, 120, 1, 14 * 15 + 13}, KC_PANEL_RAMP + 2);
    paint_scroll_track(s, 378, 144, 323);
    paint_list_rows(s, 425, 120, 140, 13, 14, 16, KC_ROW_FILL);
    paint_scroll_track(s, 573, 144, 323);
    text_centred(s, label_style(), 320, 380, "DRAG A TEAM FROM ONE LIST TO THE OTHER");
    paint_status_bar(s);
}

// The general manager's name (overlay at x 165, y 105): the team's name box (x 265, y 142,
// 132 x 17), the entry (x 265, y 179, 218 x 17) with their labels, and DONE (x 282, y 205).
void paint_gm_name_popup(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    text_centred(s, heading_style(), 330, 116, "NAME THE GENERAL MANAGER");
    const Rect team{265, 142, 132, 17};
    const Rect entry{265, 179, 218, 17};
    text(s, label_style(), 180, label_top(team), "TEAM");
    paint_well(s, team, 121);
    text(s, label_style(), 180, label_top(entry), "GM NAME");
    paint_well(s, entry, 116);
    paint_button_place(s, {282, 205, 97, 27}, "DONE", KC_BUTTON_INK);
}

// The pages that fill a team from the player pools (create team 61 and 62, add players 98 and
// 99): the team's rows (x 23) and the pool's (x 308), both from y 107, 14 apart, 275 x 13, with
// the column headings over them, the pool's scroll track at x 594 (y 121-429), and the status
// bar with the three buttons' places (x 80, 260, 420).
void paint_pool_page_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    const bool pitchers = image == 62 || image == 99;
    const bool adding = image >= 98;
    const char* caption = adding ? (pitchers ? "ADD PITCHERS TO TEAM" : "ADD BATTERS TO TEAM")
                                 : (pitchers ? "CREATE TEAM: PITCHERS" : "CREATE TEAM: BATTERS");
    paint_caption(s, 320, 42, caption, 2);
    constexpr std::array<int, 5> starts = {0, 152, 181, 213, 245};
    constexpr std::array<int, 5> ends = {152, 181, 213, 245, 275};
    const std::array<std::string_view, 5> heads =
        pitchers ? std::array<std::string_view, 5>{"NAME", "T", "ERA", "W", "SV"}
                 : std::array<std::string_view, 5>{"NAME", "POS", "AVG", "HR", "SB"};
    for (int left : {23, 308}) {
        text(s, heading_style(), left, 80, left == 23 ? (adding ? "THE TEAM" : "NEW TEAM") : "PLAYER POOL");
        for (std::size_t k = 0; k < heads.size(); ++k) {
            if (k == 0)
                text(s, label_style(), left + 3, 94, heads[k]);
            else
                text_centred(s, label_style(), left + (starts[k] + ends[k]) / 2, 94, heads[k]);
        }
    }
    paint_list_rows(s, 23, 107, 275, 13, 14, pitchers ? 16 : 24, KC_ROW_FILL);
    paint_list_rows(s, 308, 107, 275, 13, 14, 24, KC_ROW_FILL);
    paint_scroll_track(s, 594, 121, 429);
    paint_status_bar(s);
    paint_bar_button(s, 80, 140, pitchers ? "BATTING STAFF" : "PITCHING STAFF");
    paint_bar_button(s, 260, 120, adding ? "RESTORE" : "DONE");
    paint_bar_button(s, 420, 140, "NEW SOURCE");
}

// The new team's names (overlay at x 200, y 100): the name (x 304, y 131, 165 x 17), the home
// town (y 167) and the abbreviation (x 360, y 203, 35 x 17) with their labels, and ACCEPT
// (x 306, y 246, 87 x 21).
void paint_new_team_name_popup(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    text_centred(s, heading_style(), 350, 110, "NAME THE NEW TEAM");
    const Rect name{304, 131, 165, 17};
    const Rect town{304, 167, 165, 17};
    const Rect abbreviation{360, 203, 35, 17};
    text(s, label_style(), 214, label_top(name), "TEAM NAME");
    text(s, label_style(), 214, label_top(town), "HOME TOWN");
    text(s, label_style(), 214, label_top(abbreviation), "ABBREVIATION");
    for (const Rect& box : {name, town, abbreviation}) paint_well(s, box, 116);
    paint_button_place(s, {306, 246, 87, 21}, "ACCEPT", KC_BUTTON_INK);
}

// Scouting emphasis: the eleven grooves (199 pixels from x 101 for the left column, x 334 for
// the right, 19 rows from 22 above each knob line; the knob lines 55 apart from y 129), in the
// groove colours only, so that the knob cursor shows the screen through them; each category's
// label beside its groove, OTHER TEAM and RESTORE on the status bar.
void paint_scouting_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    constexpr std::string_view labels[11] = {"SP", "RP", "CL", "LF", "CF", "RF",
                                             "C",  "1B", "2B", "3B", "SS"};
    text_centred(s, heading_style(), 320, 76, "SCOUTING EMPHASIS");
    for (int slider = 0; slider < 11; ++slider) {
        const bool left = slider < 6;
        const int start = left ? 101 : 334;
        const int bar_top = (left ? 129 + 55 * slider : 55 * slider - 201) - 22;
        fill(s, {start - 1, bar_top - 1, 201, 21}, 111);
        fill(s, {start, bar_top, 199, 19}, 39);
        for (int k = 0; k < 8; ++k) fill(s, {start, bar_top + 2 * k + 2, 199, 1}, 96 + k);
        const Rect label_box{left ? 40 : 552, bar_top, 40, 19};
        text(s, label_style(), label_box.left, label_top(label_box), labels[slider]);
    }
    paint_status_bar(s);
    paint_bar_button(s, 150, 140, "OTHER TEAM");
    paint_bar_button(s, 350, 140, "RESTORE");
}

// The call-up screens: the team's name box (x 20, y 40), the column headings over sixteen
// roster rows (y 106 + 14 r, cream) and six prospect rows (y 350 + 14 r, their own fill), both
// from x 20 with their scroll tracks at x 560, and the buttons on the status bar.
void paint_callup_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    const bool batters = image == 48;
    const int width = batters ? 513 : 528;
    const std::vector<std::pair<int, std::string_view>> headings =
        batters ? std::vector<std::pair<int, std::string_view>>{
                      {20, "NAME"}, {170, "AGE"}, {205, "YRS"}, {240, "POS"}, {275, "POS2"},
                      {310, "BAT"}, {340, "AB"}, {385, "AVG"}, {430, "HR"}, {470, "SB"},
                      {500, "FLD"}}
                : std::vector<std::pair<int, std::string_view>>{
                      {20, "NAME"}, {165, "AGE"}, {195, "YRS"}, {225, "THR"}, {255, "IP"},
                      {300, "ERA"}, {345, "ER"}, {380, "W-L"}, {430, "SV"}, {460, "K"},
                      {490, "BB"}, {520, "END"}};
    const int column_ends_at = 20 + width;
    for (int list = 0; list < 2; ++list) {
        const int top = list == 0 ? 106 : 350;
        // The prospects' headings sit right under the roster: no room for a caption there.
        if (list == 0) text(s, heading_style(), 20, top - 26, batters ? "POSITION PLAYERS" : "PITCHERS");
        for (std::size_t k = 0; k < headings.size(); ++k) {
            const int left = headings[k].first;
            const int right = k + 1 < headings.size() ? headings[k + 1].first : column_ends_at;
            if (k == 0)
                text(s, label_style(), left + 3, top - 12, headings[k].second);
            else
                text_centred(s, label_style(), (left + right) / 2, top - 12, headings[k].second);
        }
        const int rows = list == 0 ? 16 : 6;
        paint_list_rows(s, 20, top, width, 13, 14, rows, list == 0 ? KC_ROW_FILL : RESERVE_ROW_FILL);
        if (list == 0 && batters) paint_scroll_track(s, 560, top + 14, top + 15 * 14 - 1);
        if (list == 1) paint_scroll_track(s, 560, top + 14, top + 5 * 14 - 1);
    }
    paint_status_bar(s);
    paint_bar_button(s, 30, 140, batters ? "SEE PITCHERS" : "SEE BATTERS");
    paint_bar_button(s, 250, 120, "RESTORE");
    paint_bar_button(s, 450, 140, "OTHER TEAM");
}

// The prospect report (overlay at x 110, y 136): the scout's three lines (x 128, y 171, 184,
// 197, 362 x 12) on a well and the two buttons CUT (x 230) and KEEP (x 320), y 241, 40 x 30.
void paint_prospect_report(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    text_centred(s, heading_style(), 310, 152, "SCOUTING REPORT");
    paint_well(s, {128, 171, 362, 38}, KC_ROW_FILL);
    for (const auto& [left, label] : {std::pair<int, std::string_view>{230, "CUT"}, {320, "KEEP"}}) {
        const Rect button{left, 241, 40, 30};
        ring(s, grown(button, 1), KC_BLACK);
        fill(s, button, KC_WHITE);
        paint_box_label(s, button, label, plain_style(KC_BLACK, KC_WHITE), true);
    }
}

// The general managers' review: the chosen manager's name box (x 92, y 108, 260 wide), his
// eight figures (x 92, 69 wide, y 141 + 21 k) with their labels beside them as the printout
// heads them, the ranking's headings over six rows (x 41, y 345 + 14 r, 362 wide, columns
// from x 84 and 336) and its scroll track at x 410.
void paint_gm_review_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "GM REVIEW", 2);
    text(s, heading_style(), 92, 95, "GENERAL MANAGER");
    paint_well(s, {92, 108, 260, 17}, KC_ROW_FILL);
    constexpr std::string_view labels[8] = {"YEARS MANAGED", "OVERALL RECORD", "WINNING PERCENTAGE",
                                            "BEST RECORD",   "WORST RECORD",   "PENNANTS WON",
                                            "CAMPIONSHIPS WON", "POST SEASON RECORD"};
    for (int k = 0; k < 8; ++k) {
        const Rect box{92, 141 + 21 * k, 69, 17};
        paint_well(s, box, KC_ROW_FILL);
        text(s, label_style(), 168, label_top(box), labels[k]);
    }
    text_centred(s, heading_style(), 62, 332, "RANK");
    text(s, heading_style(), 87, 332, "NAME");
    text_centred(s, heading_style(), 370, 332, "SCORE");
    paint_list_rows(s, 41, 345, 362, 13, 14, 6, KC_ROW_FILL);
    paint_scroll_track(s, 410, 359, 414);
    paint_status_bar(s);
}

// ---- the game-day screens ----

namespace {

std::string option_number(const char* prefix, int value) { return prefix + std::to_string(value); }

Rect rect_of(OptionsFieldPlace p) { return {p.left, p.top, p.width, p.height}; }

// The label of an option field of the pre-game options (2..38, 81, 89).
std::string game_option_label(int field) {
    constexpr const char* CONTROLLERS[4] = {"CONTROLLER 0", "JOYSTICK 1", "JOYSTICK 2", "CONTROLLER 3"};
    constexpr int SIDE_SWITCH_BITS[3] = {1, 2, 4};
    if (field >= OPTIONS_HOME_MODE_LABELS && field < OPTIONS_SWITCH_LABELS) {
        const int first = field < OPTIONS_VISITORS_MODE_LABELS ? OPTIONS_HOME_MODE_LABELS
                                                               : OPTIONS_VISITORS_MODE_LABELS;
        const int k = field - first;
        if (k < 3) return option_number("CONTROL MODE ", k);
        if (k < 7) return CONTROLLERS[k - 3];
        return option_number("SWITCH ", SIDE_SWITCH_BITS[k - 7]);
    }
    constexpr int SWITCH_BYTES[13] = {20905, 20840, 21136, 21137, 21135, 21138, 21139,
                                      21141, 21145, 21142, 21143, 21144, 21140};
    if (field >= OPTIONS_SWITCH_LABELS && field < OPTIONS_CHOICE_LABELS) {
        switch (SWITCH_BYTES[field - OPTIONS_SWITCH_LABELS]) {
        case 20905: return "DESIGNATED HITTER";
        case 20840: return "NIGHT GAME";
        case 21137: return "INJURIES";
        case 21143: return "MUSIC";
        default: return option_number("OPTION ", SWITCH_BYTES[field - OPTIONS_SWITCH_LABELS]);
        }
    }
    constexpr int CHOICE_VALUES[4] = {0, 1, 3, 2};
    if (field >= OPTIONS_CHOICE_LABELS && field < OPTIONS_FIRST_MINUS)
        return option_number("CHOICE ", CHOICE_VALUES[field - OPTIONS_CHOICE_LABELS]);
    if (field == OPTIONS_SWITCH_21149_LABEL) return "OPTION 21149";
    return "OPTION 20856";
}

} // namespace

// The pre-game options: the two team names, each side's control modes, controllers and
// switches, the game's switches, the four-way choice and the three counters with their value
// boxes (the program draws the minus and plus buttons), DONE and SELECT STADIUM on the bar.
void paint_game_options_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_well(s, rect_of(options_field_place(OPTIONS_HOME_NAME)), KC_PANEL_RAMP + 2);
    paint_well(s, rect_of(options_field_place(OPTIONS_VISITORS_NAME)), KC_PANEL_RAMP + 2);
    text(s, heading_style(), options_field_place(OPTIONS_HOME_NAME).left, 31, "HOME TEAM");
    text(s, heading_style(), options_field_place(OPTIONS_VISITORS_NAME).left, 31, "VISITING TEAM");
    std::vector<int> labels;
    for (int field = OPTIONS_HOME_MODE_LABELS; field < OPTIONS_FIRST_MINUS; ++field) labels.push_back(field);
    labels.push_back(OPTIONS_SWITCH_21149_LABEL);
    labels.push_back(OPTIONS_SWITCH_20856_LABEL);
    for (int field : labels) {
        const Rect label = rect_of(options_field_place(field));
        const int box = field < OPTIONS_FIRST_MINUS ? field + OPTIONS_CHECK_BOX_OFFSET : field + 1;
        paint_box_label(s, label, game_option_label(field), label_style(), false);
        paint_well(s, rect_of(options_field_place(box)), MARK_BOX_FILL);
    }
    constexpr int VALUES[3] = {OPTIONS_FIRST_VALUE, OPTIONS_SECOND_VALUE, OPTIONS_THIRD_VALUE};
    for (int c = 0; c < 3; ++c) {
        const Rect value = rect_of(options_field_place(VALUES[c]));
        text(s, label_style(), 340, label_top(value), option_number("COUNTER ", 21146 + c));
        paint_well(s, value, KC_ROW_FILL);
    }
    paint_status_bar(s);
    const OptionsFieldPlace select = options_field_place(OPTIONS_SELECT_STADIUM);
    const OptionsFieldPlace done = options_field_place(OPTIONS_DONE);
    paint_bar_button(s, select.left, select.width, "SELECT STADIUM");
    paint_bar_button(s, done.left, done.width, "DONE");
}

// The ballpark and weather: the park's name, the stadium list with its scroll bar, the five
// adjustable values (the program draws their minus and plus buttons), the fences, capacity
// and expected crowd, the two trivia lines, VIEW STADIUM and DONE on the bar.
void paint_ballpark_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    auto place = [](int field) {
        const BallparkFieldPlace p = ballpark_field_place(field);
        return Rect{p.left, p.top, p.width, p.height};
    };
    paint_well(s, place(BALLPARK_NAME), KC_PANEL_RAMP + 2);
    const Rect first_row = place(BALLPARK_LIST_ROWS);
    text(s, heading_style(), first_row.left, first_row.top - 14, "STADIUMS");
    paint_list_rows(s, first_row.left, first_row.top, first_row.width, first_row.height, 14,
                    BALLPARK_VISIBLE_ROWS, KC_ROW_FILL);
    paint_scroll_track(s, BALLPARK_SCROLL_X, BALLPARK_SCROLL_TOP, BALLPARK_SCROLL_BOTTOM);
    constexpr std::string_view values[5] = {"WIND SPEED", "WIND", "HUMIDITY", "TEMPERATURE", "PARK VALUE"};
    for (int row = 0; row < 5; ++row) {
        const Rect value = place(BALLPARK_WIND_SPEED + row);
        text(s, label_style(), 262, label_top(value), values[row]);
        paint_well(s, value, KC_PANEL_RAMP + 2);
    }
    constexpr std::string_view fences[5] = {"LEFT", "LEFT CENTER", "CENTER", "RIGHT CENTER", "RIGHT"};
    text(s, heading_style(), 60, 246, "FENCES");
    for (int k = 0; k < 5; ++k) {
        const Rect fence = place(BALLPARK_FENCES + k);
        text_centred(s, label_style(), fence.left + fence.width / 2, fence.top - 12, fences[k]);
        paint_well(s, fence, KC_PANEL_RAMP + 2);
    }
    for (int field : {BALLPARK_CAPACITY, BALLPARK_ATTENDANCE}) {
        const Rect box = place(field);
        text(s, label_style(), 60, label_top(box), field == BALLPARK_CAPACITY ? "CAPACITY" : "EXPECTED CROWD");
        paint_well(s, box, KC_PANEL_RAMP + 2);
    }
    const Rect trivia = place(BALLPARK_TRIVIA);
    text(s, heading_style(), trivia.left, trivia.top - 14, "DID YOU KNOW?");
    paint_well(s, {trivia.left, trivia.top, trivia.width, 27}, KC_PANEL_RAMP + 2);
    paint_status_bar(s);
    const Rect view = place(BALLPARK_VIEW_STADIUM);
    const Rect done = place(BALLPARK_DONE);
    paint_bar_button(s, view.left, view.width, "VIEW STADIUM");
    paint_bar_button(s, done.left, done.width, "DONE");
}

// "selectst", the popup the stadium chooser and the Select a Player list share: the caption
// plate and ten rows (x 250, y 140 + 14 r, 183 x 13) with the stadium list's scroll track at
// x 445 (y 155-255), and the player list's boxes.
void paint_select_list_overlay(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_well(s, {250, 116, 183, 14}, KC_PANEL_RAMP + 2);
    paint_list_rows(s, 250, 140, 183, 13, 14, 10, 125);
    paint_scroll_track(s, 445, 155, 255);
    paint_player_list_boxes(s);
}

namespace {

struct Heading {
    int x, y;
    std::string_view words;
    bool gold;
};

// The fields of a set-up screen as its descriptor places them: table rows in their fill in a
// well, text boxes as wells, bar buttons with their labels; then the headings.
void paint_setup_screen(KitCanvas& canvas, int image, const ScreenDescriptor& screen,
                        std::string_view caption, std::initializer_list<Heading> headings) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    if (!caption.empty()) paint_caption(s, 320, 30, caption, 1);
    paint_status_bar(s);
    FieldGeometry g;
    for (int field = 0; descriptor_field(&screen, field, g); ++field) {
        if (g.type == 0) continue;
        const Rect r{g.q[WORD_LEFT], g.q[WORD_TOP], g.q[WORD_WIDTH], g.q[WORD_HEIGHT]};
        if (g.type == FIELD_ROW) {
            paint_well(s, r, static_cast<std::uint8_t>(g.q[WORD_FILL]));
        } else if (g.type == FIELD_BUTTON && g.q[WORD_FILL] == BUTTON_BAR) {
            TextStyle style{};
            char label[FIELD_TEXT_BYTES] = {};
            if (screen.field_text != nullptr) screen.field_text(field, 0, style, label);
            paint_bar_button(s, r.left, r.width, label);
        } else if (g.type == FIELD_BOX) {
            paint_well(s, r, KC_PANEL_RAMP + 2);
        }
    }
    for (const Heading& h : headings) text(s, h.gold ? heading_style() : label_style(), h.x, h.y, h.words);
}

} // namespace

// The lineup exchange: both sides' pitcher rows and batting orders with their headings, the
// team names above, the three buttons on the bar.
void paint_lineup_exchange_picture(KitCanvas& canvas, int image) {
    const int home = EXCHANGE_SIDE_LEFT[1], visitors = EXCHANGE_SIDE_LEFT[0];
    const int pitcher_y = EXCHANGE_PITCHER_TOP - 11, batter_y = EXCHANGE_BATTER_TOP - 11;
    paint_setup_screen(canvas, image, lineup_exchange_descriptor(), "",
                       {{home, pitcher_y, "PITCHER      T  ERA   VEL", true},
                        {visitors, pitcher_y, "PITCHER      T  ERA   VEL", true},
                        {home, batter_y, "POS  BATTER    B  AVG   POW", true},
                        {visitors, batter_y, "POS  BATTER    B  AVG   POW", true},
                        {home, 262, "HOME TEAM", false},
                        {visitors, 262, "VISITING TEAM", false}});
}

// The starting pitchers: the current pitcher, the rotation, the two relief lists with their
// scroll tracks, the closer, DONE and OTHER TEAM on the bar.
void paint_starter_picture(KitCanvas& canvas, int image) {
    paint_setup_screen(canvas, image, starter_screen_descriptor(), "",
                       {{20, 49, "STARTING PITCHER          INJ  T    IP    ERA   W-L  SV   K   BB  END", true},
                        {20, 79, "ROTATION", true},
                        {20, 165, "LONG RELIEF", true},
                        {20, 251, "SHORT RELIEF", true},
                        {20, 337, "CLOSER", true}});
    Sheet s = sheet_of(canvas, image);
    paint_scroll_track(s, 585, 190, 231);
    paint_scroll_track(s, 585, 276, 317);
}

// The defence (with and without the designated hitter): the nine position rows, the bench
// with its scroll track, the four buttons on the bar.
void paint_game_defense_picture(KitCanvas& canvas, int image) {
    constexpr std::string_view positions[9] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    paint_setup_screen(canvas, image, game_defense_screen_descriptor(), "",
                       {{24, 49, "PLAYER                   INJ  POS  2ND  B   AVG  FLD1  FLD2  ARM RNG", true},
                        {20, 231, "BENCH", true}});
    Sheet s = sheet_of(canvas, image);
    for (int row = 0; row < (image == 55 ? 9 : 8); ++row)
        text(s, label_style(), 4, 63 + 16 * row, positions[row]);
    paint_scroll_track(s, 598, 256, 326);
}

// The batting order: nine places, the first bench entry and seven bench rows with their
// scroll track, the four buttons on the bar.
void paint_game_lineup_picture(KitCanvas& canvas, int image) {
    paint_setup_screen(canvas, image, game_lineup_screen_descriptor(), "",
                       {{24, 49, "BATTER                   INJ  POS  B   AVG   HR   SB   AB", true},
                        {20, 259, "BENCH", true}});
    Sheet s = sheet_of(canvas, image);
    for (int row = 0; row < 9; ++row)
        text(s, label_style(), 6, 63 + 16 * row, std::to_string(row + 1));
    paint_scroll_track(s, 550, 299, 355);
}

} // namespace vellamore


// ---- the statistics screens and the player card ----

namespace vellamore {

namespace {

// The boxes of a registered screen's fields, in screen coordinates.
Rect field_rect(const ScreenDescriptor* screen, int field) {
    FieldGeometry g;
    if (!descriptor_field(screen, field, g) || g.type == 0) return {0, 0, 0, 0};
    const int top = static_cast<std::int16_t>(g.q[WORD_TOP]);
    const int left = static_cast<std::int16_t>(g.q[WORD_LEFT]);
    if (g.type == FIELD_SPRITE_BUTTON) return {left, top, 0, 0};
    return {left, top, g.q[WORD_WIDTH], g.q[WORD_HEIGHT]};
}

KitTextStyle small_label_style() {
    KitTextStyle style = plain_style(KC_WHITE, KC_BLACK);
    style.face = KitFace::small;
    return style;
}

// An engraved frame round fields first..last of a screen.
void frame_fields(Sheet& s, const ScreenDescriptor* screen, int first, int last) {
    Rect all = field_rect(screen, first);
    for (int field = first + 1; field <= last; ++field) {
        const Rect r = field_rect(screen, field);
        const int right = std::max(all.left + all.width, r.left + r.width);
        const int bottom = std::max(all.top + all.height, r.top + r.height);
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.width = right - all.left;
        all.height = bottom - all.top;
    }
    paint_group_frame(s, grown(all, 3));
}

const ScreenDescriptor* registered(int number, void (*register_screens)()) {
    if (screen_descriptor(number) == nullptr) register_screens();
    return screen_descriptor(number);
}

// The list of both statistics screens: its well and rows, and the captions of the first four
// columns above it.
void paint_leader_list(Sheet& s, int left, int width, std::initializer_list<std::pair<int, std::string_view>> captions) {
    paint_list_rows(s, left, 94, width, 13, 14, 12, KC_ROW_FILL);
    for (const auto& [x, caption] : captions) text(s, small_label_style(), x, 82, caption);
    paint_scroll_track(s, 591, 108, 247);
}

} // namespace

void paint_leaders_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    const ScreenDescriptor* screen = registered(SCREEN_LEADERS, register_leaders_screen);
    paint_caption(s, 320, 42, "STATISTICAL LEADERS", 2);
    paint_leader_list(s, 10, 577, {{12, "RANK"}, {39, "NAME"}, {187, "TEAM"}, {235, "POS"}});
    for (const auto& [first, last] : {std::pair{19, 20}, {21, 23}, {24, 26}, {27, 30}, {31, 33},
                                      {34, 38}, {39, 40}})
        frame_fields(s, screen, first, last);
    paint_status_bar(s);
}

void paint_situational_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    const ScreenDescriptor* screen = registered(SCREEN_SITUATIONAL_STATS, register_situational_screen);
    paint_caption(s, 376, 42, "SITUATIONAL STATS", 2);
    paint_leader_list(s, 165, 422, {{167, "RANK"}, {202, "NAME"}, {325, "TEAM"}, {359, "POS"}});
    // The situation buttons 35-48 and their labels; the park surfaces are named by the park's
    // surface flag alone.
    static constexpr std::string_view SITUATION_LABELS[14] = {
        "APR",        "MAY",           "JUNE",        "JULY",        "AUGUST",
        "SEPT / OCT", "LATE & CLOSE",  "SCORING POS", "HOME",        "AWAY",
        "SURFACE ONE", "SURFACE TWO",  "DAY",         "NIGHT"};
    for (int i = 0; i < 14; ++i) {
        const Rect r = field_rect(screen, 35 + i);
        text(s, small_label_style(), r.left + KIT_SMALL_SPRITE_BUTTON_WIDTH + 4, r.top + 4,
             SITUATION_LABELS[i]);
    }
    text(s, heading_style(), 14, 66, "SITUATION");
    for (const auto& [first, last] : {std::pair{19, 22}, {23, 25}, {26, 27}, {30, 31}, {32, 33}})
        frame_fields(s, screen, first, last);
    frame_fields(s, screen, 29, 29);
    paint_status_bar(s);
}

namespace {

// The labels of a card page: a label above a box, or left of it.
struct CardLabel {
    int field;
    std::string_view words;
    bool left = false;
};

const std::vector<CardLabel> HEADER_LABELS = {
    {0, "LAST NAME"}, {1, "FIRST"}, {2, "NO"}, {3, "PORT"}, {4, "YEAR"}, {5, "AGE"},
    {6, "EXP"},       {7, "B"},     {8, "T"},  {10, "POS1"}, {11, "POS2"}};

// The rows of a split grid: rates and counts in ten columns, rows total, vs left, vs right.
std::vector<CardLabel> split_grid_labels(int first_rate, int first_count,
                                         std::initializer_list<std::string_view> columns) {
    std::vector<CardLabel> labels;
    int i = 0;
    for (std::string_view column : columns) {
        labels.push_back({i < 3 ? first_rate + i : first_count + i - 3, column});
        ++i;
    }
    labels.push_back({first_rate, "TOTAL", true});
    labels.push_back({first_rate + 3, "VS LEFT", true});
    labels.push_back({first_rate + 6, "VS RIGHT", true});
    return labels;
}

std::vector<CardLabel> row_labels(int first, std::initializer_list<std::string_view> words) {
    std::vector<CardLabel> labels;
    int field = first;
    for (std::string_view w : words) labels.push_back({field++, w});
    return labels;
}

std::vector<CardLabel> join(std::initializer_list<std::vector<CardLabel>> parts) {
    std::vector<CardLabel> all = HEADER_LABELS;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct CardPicture {
    int image;
    int screen;
    std::vector<CardLabel> labels;
    int first_selector; // -1: none
    int first_tab;      // -1: none
};

const std::vector<CardPicture>& card_pictures() {
    static const std::vector<CardPicture> pictures = {
        {72, SCREEN_BATTER_CARD_1,
         join({split_grid_labels(12, 21, {"AVG", "SA", "OBA", "AB", "H", "2B", "3B", "HR", "SO", "BB"}),
               row_labels(42, {"SPEED", "POWER", "BUNT", "CONTACT"})}),
         -1, 50},
        {210, SCREEN_BATTER_CARD_2,
         join({row_labels(12, {"APR", "MAY", "JUN", "JUL", "AUG", "SEP"}),
               row_labels(18, {"G", "R", "RBI", "SF", "SH", "IBB", "HBP", "SB", "CS"}),
               row_labels(27, {"GB", "GB PUL", "GB OPP", "FB PUL", "FB OPP"}),
               row_labels(32, {"PH AB", "PH H", "PH HR", "GIDP"}),
               row_labels(36, {"L+C", "SCPOS", "STRK", "D/N", "H/A", "T/G"})}),
         -1, 46},
        {211, SCREEN_BATTER_CARD_3,
         join({row_labels(13, {"AVG", "SA", "OBA", "AB", "H", "2B", "3B", "HR", "SO", "BB"})}), 26, 40},
        {73, SCREEN_PITCHER_CARD_1,
         join({row_labels(13, {"ERA", "ER", "IP", "END"}),
               row_labels(17, {"PITCH 1", "PITCH 2", "PITCH 3", "PITCH 4"}),
               split_grid_labels(25, 34, {"AVG", "SA", "OBA", "BF", "H", "2B", "3B", "HR", "BB", "SO"}),
               {{21, "QUALITY", true}}}),
         -1, 58},
        {213, SCREEN_PITCHER_CARD_2,
         join({row_labels(13, {"G", "W", "L", "CG", "GS", "SHO", "SV", "R", "WP", "HB", "DP"}),
               row_labels(24, {"GB", "GB PUL", "GB OPP", "FB PUL", "FB OPP"}),
               row_labels(29, {"APR", "MAY", "JUN", "JUL", "AUG", "SEP"}),
               row_labels(35, {"L+C", "SCPOS", "STRK", "D/N", "H/A", "T/G", "PICK", "REL"}),
               row_labels(49, {"VELO", "CTRL"})}),
         -1, 46},
        {214, SCREEN_PITCHER_CARD_3,
         join({row_labels(13, {"AVG", "SA", "OBA", "BF", "H", "2B", "3B", "HR", "BB", "SO"})}), 26, 40},
        {74, SCREEN_FIELDING_CARD,
         join({{{13, "TOTAL"}, {19, "POS1"}, {26, "POS2"}, {33, "ARM", true}, {34, "RANGE", true}},
               {{13, "PUTOUTS", true}, {14, "ASSISTS", true}, {15, "ERRORS", true},
                {16, "DBL PLAYS", true}, {17, "PASSED", true}, {18, "CAUGHT", true},
                {25, "FLD AVG", true}}}),
         -1, -1},
    };
    return pictures;
}

} // namespace

void paint_card_page(KitCanvas& canvas, int image) {
    paint_plain_overlay(canvas, image);
    Sheet s = sheet_of(canvas, image);
    const CardPicture* picture = nullptr;
    for (const CardPicture& p : card_pictures())
        if (p.image == image) picture = &p;
    if (picture == nullptr) return;
    const ScreenDescriptor* screen = registered(picture->screen, register_card_screens);
    // The portrait's place, then a box for every text field.
    paint_well(s, {picture->image == 73 ? 42 : 40, picture->image == 73 ? 45 : 43, 125, 128},
               KC_PANEL_RAMP + 4);
    FieldGeometry g;
    for (int field = 0; descriptor_field(screen, field, g); ++field)
        if (g.type == FIELD_BOX && g.q[WORD_FILL] != RESTORE_COLOUR)
            paint_well(s, field_rect(screen, field), KC_ROW_FILL);
    for (const CardLabel& label : picture->labels) {
        const Rect r = field_rect(screen, label.field);
        if (label.left)
            kit_draw_text_right(s.canvas, small_label_style(), r.left - 4 - s.x0, r.top + 4 - s.y0,
                                label.words);
        else
            text(s, small_label_style(), r.left, r.top - 9, label.words);
    }
    if (picture->first_tab >= 0) {
        static constexpr std::string_view TABS[3] = {"PAGE 1", "PAGE 2", "PAGE 3"};
        for (int i = 0; i < 3; ++i) {
            const Rect r = field_rect(screen, picture->first_tab + i);
            text_centred(s, small_label_style(), r.left + KIT_WIDE_SPRITE_BUTTON_WIDTH / 2,
                         r.top - 9, TABS[i]);
        }
    }
    if (picture->first_selector >= 0) {
        static constexpr std::string_view SITUATIONS[14] = {
            "APRIL", "MAY",  "JUNE", "JULY", "AUGUST", "SEPT / OCT", "LATE & CLOSE",
            "SCORING POS", "HOME", "SURFACE ONE", "DAY", "AWAY", "SURFACE TWO", "NIGHT"};
        for (int k = 0; k < 14; ++k) {
            const Rect r = field_rect(screen, picture->first_selector + k);
            text(s, small_label_style(), r.left + KIT_SMALL_SPRITE_BUTTON_WIDTH + 4, r.top + 4,
                 SITUATIONS[k]);
        }
    }
}

// The import screen: the list panel under its ten rows (x 15, y 246 + 14 r, 337 x 13) with the
// scroll track at x 360 (y 270-368), frames round the four drive buttons (x 52 + 41 d, y 187,
// 21 x 22) and round the four labels (fields 15-18), and IMPORT on the status bar. The program
// draws the rows, the drive letters and the labels' texts.
void paint_import_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    Sheet s = sheet_of(canvas, image);
    paint_caption(s, 320, 42, "IMPORT", 2);
    paint_group_frame(s, {24, 91, 334, 52});
    paint_group_frame(s, {44, 181, 165, 34});
    for (int drive = 0; drive < 4; ++drive) paint_well(s, {52 + 41 * drive, 187, 21, 22}, 87);
    paint_list_rows(s, 15, 246, 337, 13, 14, 10, 121);
    paint_scroll_track(s, 360, 270, 368);
    paint_status_bar(s);
    paint_bar_button(s, 270, 100, "IMPORT");
}

} // namespace vellamore
