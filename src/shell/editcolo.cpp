/*
 * Edits the colours of one team at a time on a working copy and shows them through the palette.
 * Setup lists the cached teams that the leagues name and copies the first into color_team, with a
 * second copy as backup. A swatch changes color_team, RESTORE copies the backup over it, and
 * store_team receives it when another team is picked or the screen is left. The words of
 * color_fields are rewritten while the screen runs, so that the samples and the background picture
 * follow the team and the view.
 */
#include "shell/editcolo.h"

#include <array>
#include <cstring>
#include <memory>

#include "editor/colors.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "generic/yesno.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

constexpr int SCROLL_X = 230;
constexpr int SCROLL_TOP = 131;
constexpr int SCROLL_BOTTOM = 262;
constexpr int SWATCH_LEFT = 45;
constexpr int SWATCH_PITCH = 28;
constexpr int PRIMARY_SWATCH_TOP = 368;
constexpr int SECONDARY_SWATCH_TOP = 416;

using ColorFields = FieldList<1 + TEAM_COLORS_FIELDS * 6, TEAM_COLORS_FIELDS>;

// The order gives the field numbers: two samples, primary swatches, secondary swatches, team rows,
// the name and two buttons. The range tests in team_colors_click rely on it. Swatches are 24 wide
// at a pitch of 28, so number 3 starts at x = 45 + 84 = 129 and gaps of 4 remain.
ColorFields make_color_fields() {
    ColorFields list(TEAM_COLORS_PICTURE);
    list.box(520, 150, 60, 40, 192, 192);
    list.box(520, 230, 60, 40, 212, 212);
    for (int n = 0; n < COLOR_PRESETS; ++n) {
        const auto colour = static_cast<std::uint16_t>(primary_swatch_colour(n));
        list.box(SWATCH_LEFT + SWATCH_PITCH * n, PRIMARY_SWATCH_TOP, 24, 18, colour, colour);
    }
    for (int n = 0; n < COLOR_PRESETS; ++n) {
        const auto colour = static_cast<std::uint16_t>(secondary_swatch_colour(n));
        list.box(SWATCH_LEFT + SWATCH_PITCH * n, SECONDARY_SWATCH_TOP, 24, 18, colour, colour);
    }
    for (int row = 0; row < TEAM_COLORS_ROWS; ++row) list.box(78, 107 + 14 * row, 144, 13, 126, 124);
    list.box(260, 52, 320, 24, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BAR, 340, 451, 120, 29, 0);
    list.button(BUTTON_BAR, 180, 451, 120, 29, 0);
    return list;
}

ColorFields color_fields = make_color_fields();
std::array<std::uint8_t, TEAM_COLORS_FIELDS> color_drag_classes = {};
constexpr BackgroundEntry color_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

std::array<std::uint8_t, TEAM_CACHE_SLOTS> color_team_list = {};
int color_team_count = 0;
std::unique_ptr<TeamRecord> color_team;
std::unique_ptr<TeamRecord> color_team_backup;
int color_view = 0;

// Setup allocates the records even when no team is listed, and a blank one has no file stem. This
// test keeps such a record from being coloured or stored.
bool holds_team(const TeamRecord* team) { return team != nullptr && team->file_stem[0] != '\0'; }

// The teams the leagues list: cache slots whose index names a team file in its league.
void list_color_teams() {
    color_team_list.fill(NO_CACHE_SLOT);
    color_team_count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (cached_team(slot) == nullptr || current_universe == nullptr) continue;
        // Slots below LEAGUE_TEAMS belong to the first league and the rest to the second: slot
        // LEAGUE_TEAMS + 2 is index 2 of the second.
        const LeagueRecord& league = current_universe->leagues[slot < LEAGUE_TEAMS ? 0 : 1];
        if (field_empty(league.team_stems[slot % LEAGUE_TEAMS])) continue;
        color_team_list[static_cast<std::size_t>(color_team_count++)] = static_cast<std::uint8_t>(slot);
    }
}

// Writes the colours into the field words, for the plain and the highlighted fill alike, so a
// sample looks the same in both states. Nothing is drawn here; the callers draw the samples
// afterwards. Without a team preset 0 is used, giving 192 and 212.
void set_sample_colours() {
    const bool team = holds_team(color_team.get());
    const int primary = team ? find_primary_preset(*color_team) : 0;
    const int secondary = team ? find_secondary_preset(*color_team) : 0;
    const std::size_t first = color_fields.fields[TEAM_COLORS_PRIMARY_SAMPLE].word_index;
    const std::size_t second = color_fields.fields[TEAM_COLORS_SECONDARY_SAMPLE].word_index;
    for (int word : {WORD_FILL, WORD_HIGHLIGHT_FILL}) {
        color_fields.words[first + static_cast<std::size_t>(word)] =
            static_cast<std::uint16_t>(primary_swatch_colour(primary));
        color_fields.words[second + static_cast<std::size_t>(word)] =
            static_cast<std::uint16_t>(secondary_swatch_colour(secondary));
    }
}

void show_team_palette(bool copy_only) {
    if (holds_team(color_team.get())) apply_team_palette(*color_team, copy_only);
}

int picture_of_view() { return color_view == 0 ? TEAM_COLORS_PICTURE : TEAM_COLORS_PICTURE_2; }

void draw_color_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, TEAM_COLORS_ROWS,
                        static_cast<std::uint32_t>(color_team_count), list_first_row);
    set_sample_colours();
    for (int field = 0; field < TEAM_COLORS_FIELDS; ++field) draw_field(field);
    selected_field = NO_FIELD;
    show_team_palette(true);
    draw_menu_bar();
}

// how 0 draws over the screen, 1 over the saved background, 2 over the view's picture loaded
// again; reset scrolls the list back to its first row.
void redraw_team_colors(int how, bool reset) {
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    // Word 0 of the list is the picture number. It is set for every value of how, so that it
    // agrees with color_view.
    color_fields.words[0] = static_cast<std::uint16_t>(picture_of_view());
    if (how == 0) {
        draw_color_fields();
        return;
    }
    redraw_season_screen(SCREEN_TEAM_COLORS, picture_of_view(), how, draw_color_fields);
}

void team_colors_setup(const ScreenDescriptor*, int) {
    color_view = 0;
    // Both records exist even when the list is empty, because RESTORE dereferences them without a
    // test.
    color_team = std::make_unique<TeamRecord>();
    color_team_backup = std::make_unique<TeamRecord>();
    list_color_teams();
    if (color_team_count > 0) {
        copy_cached_team(color_team_list[0], *color_team, 255);
        *color_team_backup = *color_team;
    }
    list_first_row = 0;
    list_thumb_percent = 0;
    draw_color_fields();
}

void team_colors_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field >= TEAM_COLORS_FIRST_ROW && field < TEAM_COLORS_NAME_FIELD) {
        // Rows count from the first visible entry: with list_first_row 4, row 3 shows entry 7.
        // Rows past the last team stay blank.
        const std::size_t index = static_cast<std::size_t>(field - TEAM_COLORS_FIRST_ROW) + list_first_row;
        if (index >= static_cast<std::size_t>(color_team_count)) return;
        const TeamRecord* team = cached_team(color_team_list[index]);
        if (team != nullptr) copy_text(text, FIELD_TEXT_BYTES, field_text(team->name));
    } else if (field == TEAM_COLORS_NAME_FIELD) {
        style.font = FONT_TITLE;
        style.alignment = ALIGN_CENTRE;
        if (holds_team(color_team.get())) copy_text(text, FIELD_TEXT_BYTES, field_text(color_team->name));
    } else if (field == TEAM_COLORS_RESTORE_FIELD) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, "RESTORE");
    } else if (field == TEAM_COLORS_VIEW_FIELD) {
        style.alignment = ALIGN_CENTRE;
        // The button names the view it leads to, not the one on show.
        std::strcpy(text, color_view == 0 ? "PITCHER VIEW" : "BATTER VIEW");
    }
    upper_case_text(text);
}

// The distance from the first swatch of its group is the preset number. The change stays in
// color_team, where RESTORE can still undo it, until store_color_team runs.
void apply_swatch(int field) {
    if (!holds_team(color_team.get())) return;
    if (field < TEAM_COLORS_FIRST_SECONDARY) {
        set_primary_colors(*color_team, field - TEAM_COLORS_FIRST_PRIMARY);
    } else {
        set_secondary_colors(*color_team, field - TEAM_COLORS_FIRST_SECONDARY);
    }
    set_sample_colours();
    draw_field(TEAM_COLORS_PRIMARY_SAMPLE);
    draw_field(TEAM_COLORS_SECONDARY_SAMPLE);
    apply_team_palette(*color_team, false);
    teams_modified = 1;
}

void store_color_team() {
    if (holds_team(color_team.get())) store_team(*color_team);
}

void choose_row(int row) {
    const std::size_t index = static_cast<std::size_t>(row) + list_first_row;
    if (index >= static_cast<std::size_t>(color_team_count)) return;
    const int field = TEAM_COLORS_FIRST_ROW + row;
    draw_field_highlighted(field);
    present_screen();
    // Must come before the copy below, which overwrites color_team and would lose the edits of the
    // team being left.
    store_color_team();
    // The backup moves on with the pick, so RESTORE returns to the team as it was when picked and
    // can't reach the team before it.
    if (copy_cached_team(color_team_list[index], *color_team, 255) == 1) *color_team_backup = *color_team;
    set_sample_colours();
    draw_field(TEAM_COLORS_PRIMARY_SAMPLE);
    draw_field(TEAM_COLORS_SECONDARY_SAMPLE);
    draw_field_highlighted(field);
    draw_field(TEAM_COLORS_NAME_FIELD);
    show_team_palette(false);
}

// Returns RESULT_STAY for every field; the screen is left through the menu codes in
// team_colors_event.
int team_colors_click(int field) {
    if (field >= TEAM_COLORS_FIRST_PRIMARY && field < TEAM_COLORS_FIRST_ROW) {
        apply_swatch(field);
    } else if (field >= TEAM_COLORS_FIRST_ROW && field < TEAM_COLORS_NAME_FIELD) {
        choose_row(field - TEAM_COLORS_FIRST_ROW);
    } else if (field == TEAM_COLORS_RESTORE_FIELD) {
        draw_field_highlighted(field);
        present_screen();
        *color_team = *color_team_backup;
        redraw_team_colors(0, false);
        show_team_palette(false);
    } else if (field == TEAM_COLORS_VIEW_FIELD) {
        draw_field_highlighted(field);
        present_screen();
        color_view = 1 - color_view;
        redraw_team_colors(2, false);
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        // The call may change list_first_row, from which the row texts are worked out, so all rows
        // are drawn again after it.
        list_scroll_keys(list_first_row, list_thumb_percent, static_cast<std::uint16_t>(field),
                         static_cast<std::uint32_t>(color_team_count), TEAM_COLORS_FIRST_ROW,
                         TEAM_COLORS_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
        for (int row = 0; row < TEAM_COLORS_ROWS; ++row) draw_field(TEAM_COLORS_FIRST_ROW + row);
    }
    return RESULT_STAY;
}

int team_colors_event(int event) {
    // A press on a menu title goes on to the menu unchanged. Elsewhere the scroller may turn it
    // into an event of its own, which the code below handles.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, static_cast<std::uint32_t>(color_team_count),
                                  TEAM_COLORS_ROWS);
    }
    const int code = season_menu_code(event);
    // F10 is answered here and does not reach season_menu_result, which is given no redraw
    // function. When the help returns RESULT_STAY, the menu code returned makes team_colors_run
    // store the team and release the records.
    if (code == KEY_F10) return show_help(SCREEN_TEAM_COLORS) == RESULT_STAY ? MENU_EDIT_TEAM_COLORS : RESULT_STAY;
    if (code != 0) return season_menu_result(code, KEY_F6, SCREEN_TEAM_COLORS, nullptr);
    if (event == KEY_ENTER) return team_colors_click(selected_field);
    return RESULT_STAY;
}

int team_colors_run(int event) {
    const int result = team_colors_event(event);
    if (result != RESULT_STAY) {
        // The store must come before the release: without a record store_color_team does nothing,
        // and the edits would be lost silently. reload_current_team follows, so the current team
        // is read again after the store.
        store_color_team();
        color_team.reset();
        color_team_backup.reset();
        // The runner loads the batter's picture when the screen opens again.
        color_fields.words[0] = TEAM_COLORS_PICTURE;
        reload_current_team();
    }
    return result;
}

const ScreenDescriptor team_colors_screen = make_screen_descriptor(
    color_background, color_fields.fields.data(), color_fields.words, color_drag_classes,
    team_colors_setup, team_colors_text, team_colors_run);

} // namespace

int primary_swatch_colour(int preset) { return 192 + preset; }

// Presets 0 to 11 run up from 212 to 223. From 12 on the colours run down from 239: 251 - 12 =
// 239, 251 - 13 = 238.
int secondary_swatch_colour(int preset) { return preset < 12 ? 212 + preset : 251 - preset; }

void register_team_colors_screen() { register_screen(SCREEN_TEAM_COLORS, &team_colors_screen); }

} // namespace vellamore
