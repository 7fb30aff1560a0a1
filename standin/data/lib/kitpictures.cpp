// The kit's pictures: every name of image_names, as a full-screen picture under "scrns35\" or
// an overlay under "ovrlys35\", painted by its number's painter and labelled in a corner with
// its numbers and name.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/vga.h"
#include "kitassets.h"
#include "kitcommon.h"
#include "kitscreens.h"
#include "model/player.h"
#include "model/utility.h"

namespace vellamore {

const std::array<KitTitleButton, 5> kit_title_buttons = {{
    {134, 121, 175, 30, "EXHIBITION GAME", 20, 116, 121},
    {331, 121, 175, 30, "EXIT TO SYSTEM", 19, 317, 118},
    {134, 175, 175, 30, "FANTASY DRAFT", 22, 119, 175},
    {331, 175, 175, 30, "DU RADAREVUD", 23, 331, 175},
    {238, 221, 162, 23, "MANAGER TIPS", KIT_FRAME2_TITLE_BALL, 227, 221},
}};

namespace {

// The overlays: their sizes and where the screens draw them. The boxes the screens put on an
// overlay lie inside it: the yes/no box's lines and buttons (x 160-452, y 165-250), the
// prospect report's lines and buttons (x 128-490, y 171-271), the position picker's buttons
// (y 302-434), the name entry (x 265-483, y 142-232), the print popup's choices and name (x 208-511, y 181-281), the
// stadium and player lists with their scroll bar (x 250-472, y 133-279), and the player cards
// (with the portrait at x 40-165, y 43-171) above the status bar.
struct OverlayPlace {
    int image;
    int width, height, x, y;
};
constexpr OverlayPlace OVERLAY_PLACES[] = {
    {11, 340, 125, 150, 145},  // yesno: the yes/no box
    {15, 400, 150, 110, 136},  // cutminor: the prospect report
    {40, 640, 200, 0, 250},    // getpos: the position picker
    {47, 330, 145, 165, 105},  // namegm: the general manager's name
    {63, 300, 180, 200, 100},  // namepop: the new team's names
    {72, 578, 405, 31, 33},    // batpop1: batter card page 1
    {73, 578, 405, 33, 35},    // pitpop1: pitcher card page 1
    {74, 578, 405, 31, 33},    // fieldpop: fielding card
    {76, 320, 150, 200, 150},  // printpop: the print target (its name box reaches x 511)
    {192, 300, 250, 190, 90},  // selectst: the stadium and player lists
    {209, 578, 405, 31, 33},   // batpop1
    {210, 578, 405, 31, 33},   // batpop2
    {211, 578, 405, 31, 33},   // batpop3
    {212, 578, 405, 33, 35},   // pitpop1
    {213, 578, 405, 31, 33},   // pitpop2
    {214, 578, 405, 31, 33},   // pitpop3
    {215, 300, 250, 190, 90},  // selectst
};

// Pictures that have a painter of their own; every other picture is a plain panel.
struct PainterEntry {
    int image;
    KitPicturePainter paint;
};

void paint_title_splash(KitCanvas& canvas, int image);

constexpr PainterEntry PAINTERS[] = {
    {1, paint_standings_picture},
    {2, paint_league_schedule_picture},
    {3, paint_division_team_picker},
    {4, paint_team_schedule_picture},
    {5, paint_game_options_picture},
    {6, paint_lineup_exchange_picture},
    {8, paint_starter_picture},
    {10, paint_play_league_games_picture},
    {11, paint_yes_no_box},
    {13, paint_new_season_picture},
    {15, paint_prospect_report},
    {16, paint_games_of_note_picture},
    {17, paint_box_archive_picture},
    {18, paint_batting_box_picture},
    {19, paint_pitching_box_picture},
    {21, paint_ballpark_picture},
    {22, paint_title_picture},
    {23, paint_load_game_picture},
    {24, paint_trophy_picture},
    {27, paint_all_star_picture},
    {34, paint_watch_scores_picture},
    {35, paint_team_schedule_picture}, // the watch screens' team calendar, the same cells
    {36, paint_current_series_picture},
    {37, paint_bracket_2_picture},
    {38, paint_bracket_4_picture},
    {39, paint_leaders_picture},
    {40, paint_position_picker},
    {41, paint_create_universe_picture},
    {42, paint_alignment_picture},
    {43, paint_playoff_teams_picture},
    {44, paint_universe_selection},
    {45, paint_add_teams_picture},
    {46, paint_gm_setup_picture},
    {47, paint_gm_name_popup},
    {48, paint_callup_picture},
    {49, paint_callup_picture},
    {50, paint_scouting_picture},
    {51, paint_year_in_review_picture},
    {52, paint_gm_review_picture},
    {53, paint_game_lineup_picture},
    {54, paint_game_defense_picture},
    {55, paint_game_defense_picture},
    {56, paint_player_roster_picture},
    {57, paint_pitching_staff_picture},
    {58, paint_rotation_picture},
    {59, paint_profile_picture},
    {60, paint_trades_picture},
    {61, paint_pool_page_picture},
    {62, paint_pool_page_picture},
    {63, paint_new_team_name_popup},
    {64, paint_team_names_picture},
    {65, paint_assign_stadiums_picture},
    {67, paint_pick_player_picture},
    {68, paint_import_picture},
    {69, paint_batter_colors_picture},
    {70, paint_awards_picture},
    {71, paint_configuration_picture},
    {72, paint_card_page},
    {73, paint_card_page},
    {74, paint_card_page},
    {75, paint_help_picture},
    {76, paint_print_popup},
    {77, paint_edit_universe_picture},
    {78, paint_pitcher_colors_picture},
    {79, paint_tips_picture},
    {100, paint_credits_page},
    {101, paint_credits_page},
    {102, paint_credits_page},
    {103, paint_credits_page},
    {104, paint_credits_page},
    {98, paint_pool_page_picture},
    {99, paint_pool_page_picture},
    {105, paint_alignment_10_picture},
    {106, paint_standings_10_picture},
    {107, paint_league_team_picker},
    {110, paint_title_splash},
    {192, paint_select_list_overlay},
    {200, paint_player_editor_page},
    {201, paint_player_editor_page},
    {202, paint_player_editor_page},
    {203, paint_player_editor_page},
    {204, paint_player_editor_page},
    {205, paint_player_editor_page},
    {206, paint_player_editor_page},
    {207, paint_situational_picture},
    {208, paint_head_to_head_picture},
    {210, paint_card_page},
    {211, paint_card_page},
    {213, paint_card_page},
    {214, paint_card_page},
    {215, paint_select_list_overlay},
    {216, paint_save_name_picture},
};

bool has_name(int image) {
    return image >= 0 && image < IMAGE_COUNT &&
           image_names[static_cast<std::size_t>(image)][0] != '\0';
}

std::string_view name_of(int image) { return image_names[static_cast<std::size_t>(image)]; }

// The first number naming the same file: the one that writes it.
int first_number_of(int image) {
    for (int n = 0; n < image; ++n)
        if (has_name(n) && name_of(n) == name_of(image)) return n;
    return image;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

void add_corner_label(KitCanvas& canvas, int image, KitPictureKind kind) {
    KitTextStyle style;
    style.face = KitFace::small;
    style.ink = KC_TRACK_LIGHT;
    style.shadow = KC_BLACK;
    const std::string label = kit_picture_label(image);
    if (kind == KitPictureKind::screen) {
        // Above the status bar, which the program draws over the bottom 29 rows.
        kit_draw_text_right(canvas, style, canvas.width - 6, 451 - kit_glyph_cell_height(style) - 2,
                            label);
    } else {
        kit_draw_text_right(canvas, style, canvas.width - 5,
                            canvas.height - kit_glyph_cell_height(style) - 4, label);
    }
}

void paint_title_splash(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    const KitTextStyle style = kit_title_style(6);
    kit_draw_text_centred(canvas, style, 320, 180, "VELLAMORE");
    paint_kit_diamond(canvas, 320, 350, 70);
}

} // namespace

KitPictureLayout kit_picture_layout(int image) {
    KitPictureLayout layout;
    if (!has_name(image)) return layout;
    for (const OverlayPlace& place : OVERLAY_PLACES)
        if (place.image == image) {
            layout.kind = KitPictureKind::overlay;
            layout.width = place.width;
            layout.height = place.height;
            layout.x = place.x;
            layout.y = place.y;
            return layout;
        }
    layout.kind = KitPictureKind::screen;
    layout.width = SCREEN_WIDTH;
    layout.height = SCREEN_HEIGHT;
    return layout;
}

void paint_plain_screen(KitCanvas& canvas, int) {
    canvas_fill(canvas, 0, 0, canvas.width, canvas.height, KC_PANEL_RAMP + 3);
    // The rows between the menu bar (27 rows) and the status bar (29 rows).
    canvas_shaded(canvas, 0, 27, canvas.width, 424, KC_PANEL_RAMP, 8, 3);
    canvas_ring(canvas, 6, 33, canvas.width - 12, 412, KC_PANEL_RAMP + 11);
    canvas_ring(canvas, 7, 34, canvas.width - 14, 410, KC_PANEL_RAMP + 1);
}

void paint_plain_overlay(KitCanvas& canvas, int) {
    canvas_fill(canvas, 0, 0, canvas.width, canvas.height, KC_BLACK);
    canvas_bevel(canvas, 1, 1, canvas.width - 2, canvas.height - 2, KC_PANEL_RAMP + 12,
                 KC_PANEL_RAMP + 2, KC_PANEL_RAMP + 7, 2);
    canvas_ring(canvas, 6, 6, canvas.width - 12, canvas.height - 12, KC_PANEL_RAMP + 10);
}

// The title picture: the program's name, the five picture buttons and an infield.
void paint_title_picture(KitCanvas& canvas, int image) {
    paint_plain_screen(canvas, image);
    kit_draw_text_centred(canvas, kit_title_style(4), 320, 50, "VELLAMORE");
    KitTextStyle label;
    label.ink = KC_GOLD;
    label.shadow = KC_BLACK;
    for (const KitTitleButton& button : kit_title_buttons) {
        canvas_bevel(canvas, button.left, button.top, button.width, button.height, KC_BEVEL_LIGHT,
                     KC_BEVEL_DARK, KC_BEVEL_FACE, 2);
        kit_draw_text_centred(canvas, label, button.left + button.width / 2,
                              button.top + (button.height - kit_glyph_cell_height(label)) / 2 + 1,
                              button.label);
    }
    paint_kit_diamond(canvas, 320, 350, 80);
}

std::string kit_picture_label(int image) {
    if (!has_name(image)) return "";
    std::string numbers;
    for (int n = 0; n < IMAGE_COUNT; ++n)
        if (has_name(n) && name_of(n) == name_of(image)) {
            if (!numbers.empty()) numbers += '/';
            numbers += std::to_string(n);
        }
    return numbers + " " + upper(name_of(image));
}

KitCanvas kit_picture(int image) {
    const KitPictureLayout layout = kit_picture_layout(image);
    if (layout.kind == KitPictureKind::none) return KitCanvas{};
    KitCanvas canvas = make_canvas(layout.width, layout.height, KC_TRANSPARENT);
    KitPicturePainter paint =
        layout.kind == KitPictureKind::screen ? paint_plain_screen : paint_plain_overlay;
    for (const PainterEntry& entry : PAINTERS)
        if (entry.image == image) paint = entry.paint;
    paint(canvas, image);
    add_corner_label(canvas, image, layout.kind);
    return canvas;
}

bool write_pictures(const std::string& data_dir) {
    if (!make_directories(kit_path(data_dir, "scrns35")) ||
        !make_directories(kit_path(data_dir, "ovrlys35")))
        return false;
    for (int image = 0; image < IMAGE_COUNT; ++image) {
        if (!has_name(image) || first_number_of(image) != image) continue;
        const KitPictureLayout layout = kit_picture_layout(image);
        const KitCanvas canvas = kit_picture(image);
        const bool screen = layout.kind == KitPictureKind::screen;
        const std::string relative =
            std::string(screen ? "scrns35\\" : "ovrlys35\\") + std::string(name_of(image));
        const std::uint16_t kind =
            screen ? CMP_KIND_COMPRESSED
                   : static_cast<std::uint16_t>(CMP_KIND_COMPRESSED | (KC_TRANSPARENT << 8));
        if (!write_cmp_image(kit_path(data_dir, relative), canvas.pixels.data(), canvas.width,
                             canvas.height, kind))
            return false;
    }
    return true;
}

namespace {

// One portrait: a shaded backdrop, a face and a cap whose shades and sizes follow the number,
// so that neighbouring portraits differ.
std::vector<std::uint8_t> portrait_pixels(int number) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(PORTRAIT_WIDTH) * PORTRAIT_HEIGHT);
    const int face_rx = 30 + number % 9;
    const int face_ry = 38 + number % 7;
    const std::uint8_t skin = static_cast<std::uint8_t>(KC_CLAY_RAMP + 6 + number % 8);
    const std::uint8_t cap = static_cast<std::uint8_t>(KC_PANEL_RAMP + number % 16);
    for (int y = 0; y < PORTRAIT_HEIGHT; ++y)
        for (int x = 0; x < PORTRAIT_WIDTH; ++x) {
            const int dx = x - PORTRAIT_WIDTH / 2;
            const int dy = y - 70;
            std::uint8_t colour = static_cast<std::uint8_t>(KC_GREY_RAMP + 4 + y * 8 / PORTRAIT_HEIGHT);
            if (dx * dx * face_ry * face_ry + dy * dy * face_rx * face_rx <=
                face_rx * face_rx * face_ry * face_ry)
                colour = skin;
            if (y < 70 - face_ry + 18 && std::abs(dx) <= face_rx + 4 && y > 70 - face_ry - 6)
                colour = cap;
            if (y > 118) colour = cap; // the shirt
            pixels[static_cast<std::size_t>(y) * PORTRAIT_WIDTH + x] = colour;
        }
    for (int eye : {-12, 12})
        for (int y = 62; y < 67; ++y)
            for (int x = PORTRAIT_WIDTH / 2 + eye - 2; x < PORTRAIT_WIDTH / 2 + eye + 3; ++x)
                pixels[static_cast<std::size_t>(y) * PORTRAIT_WIDTH + x] = KC_BLACK;
    return pixels;
}

} // namespace

bool write_portraits(const std::string& data_dir) {
    std::vector<std::uint8_t> file;
    const std::uint16_t count = PORTRAIT_MAX + 1;
    file.reserve(PORTRAIT_FIRST_FRAME + std::size_t{count} * PORTRAIT_FRAME_SIZE);
    file.push_back(static_cast<std::uint8_t>(count & 0xff));
    file.push_back(static_cast<std::uint8_t>(count >> 8));
    for (int number = 0; number < count; ++number) {
        SpriteFrameHeader header{};
        header.height = PORTRAIT_HEIGHT;
        header.width = PORTRAIT_WIDTH;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&header);
        file.insert(file.end(), bytes, bytes + sizeof header);
        const std::vector<std::uint8_t> pixels = portrait_pixels(number);
        file.insert(file.end(), pixels.begin(), pixels.end());
    }
    return write_kit_file(data_dir, "port35\\portrait.ani", file.data(), file.size());
}

} // namespace vellamore
