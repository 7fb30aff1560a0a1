/*
 * Works on a snapshot of the team cache: list_teams copies the names from the occupied slots into
 * listed, picked is an index into that list, and three entry arrays hold the text being typed.
 * Clicking a row loads the entries, keys change them, and DONE fetches the full team record, puts
 * the new names into it and stores it. DONE and CANCEL both keep the screen open, so several teams
 * can be renamed in turn. The list's scroll position is shared with the scroll bar code through
 * list_first_row and list_thumb_percent.
 */
#include "shell/editname.h"

#include <array>
#include <cstring>
#include <string_view>

#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "model/utility.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

constexpr int SCROLL_X = 580;
constexpr int SCROLL_TOP = 120;
constexpr int SCROLL_BOTTOM = 420;
constexpr std::uint8_t BUTTON_INK = 82;
// Stands for "no pick" in picked, which otherwise holds an index into listed, so no listed team
// may have this index.
constexpr std::uint8_t NO_TEAM_PICKED = 255;

using NameFields = FieldList<1 + TEAM_NAMES_FIELDS * 6, TEAM_NAMES_FIELDS>;

NameFields make_name_fields() {
    NameFields list(TEAM_NAMES_PICTURE);
    // Rows are 14 apart and 13 high, which leaves a one-pixel gap. They come first so that a row's
    // field number is also its position in the visible list.
    for (int row = 0; row < TEAM_NAMES_ROWS; ++row) list.box(362, 102 + 14 * row, 206, 13, 126, 124);
    list.box(162, 97, 166, 16, 87, 87);
    list.box(162, 132, 166, 16, 87, 5);
    list.box(162, 168, 166, 16, 87, 5);
    list.box(244, 204, 36, 16, 87, 5);
    list.button(BUTTON_BEVEL, 208, 244, 91, 27, 3);
    list.button(BUTTON_BEVEL, 54, 244, 91, 27, 3);
    return list;
}

NameFields name_fields = make_name_fields();
std::array<std::uint8_t, TEAM_NAMES_FIELDS> name_drag_classes = {};
constexpr BackgroundEntry name_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// The teams as they were listed: their names and the cache slot each stands for.
struct ListedTeam {
    std::array<char, 15> name{};
    std::array<char, 15> home_town{};
    std::array<char, 4> abbreviation{};
    // Needed because the list skips empty slots: with slots 0, 2 and 5 occupied, the team at index
    // 1 lives in slot 2.
    int slot = 0;
};
std::array<ListedTeam, TEAM_CACHE_SLOTS> listed = {};
int listed_count = 0;
int picked = NO_TEAM_PICKED;

// The entries being typed, with room for the limit and the NUL.
std::array<char, 15> name_entry = {};
// These have the same array types as the names in ListedTeam, so fill_entries and done_pressed can
// assign them whole, NUL included.
std::array<char, 15> home_entry = {};
std::array<char, 4> abbreviation_entry = {};

// Cuts the text to N - 1 characters, and the zero fill provides the ending NUL: an array of 4
// keeps three characters.
template <std::size_t N> void copy_bounded(std::array<char, N>& to, std::string_view from) {
    to.fill('\0');
    std::memcpy(to.data(), from.data(), std::min(from.size(), N - 1));
}

void list_teams() {
    listed_count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        // Empty slots are skipped without advancing listed_count, so the list has no gaps.
        if (team == nullptr) continue;
        ListedTeam& entry = listed[static_cast<std::size_t>(listed_count++)];
        copy_bounded(entry.name, field_text(team->name));
        copy_bounded(entry.home_town, field_text(team->home_town));
        copy_bounded(entry.abbreviation, field_text(team->abbreviation));
        entry.slot = slot;
    }
}

// The entries take the picked team's listed names, or are emptied without one.
void fill_entries() {
    if (picked == NO_TEAM_PICKED) {
        name_entry.fill('\0');
        home_entry.fill('\0');
        abbreviation_entry.fill('\0');
        return;
    }
    const ListedTeam& entry = listed[static_cast<std::size_t>(picked)];
    name_entry = entry.name;
    home_entry = entry.home_town;
    abbreviation_entry = entry.abbreviation;
}

bool is_entry(int field) {
    return field >= TEAM_NAMES_NAME_FIELD && field <= TEAM_NAMES_ABBREVIATION_FIELD;
}

void draw_name_fields() {
    for (int field = 0; field < TEAM_NAMES_FIELDS; ++field) draw_field(field);
    // Turns the pick into a visible row. With team 30 picked and the list starting at 10, row 20
    // is highlighted; once the list starts at 31 the result is -1 and the pick is out of view,
    // though still picked.
    const int row = picked - static_cast<int>(list_first_row);
    if (picked != NO_TEAM_PICKED && row >= 0 && row < TEAM_NAMES_ROWS) draw_field_highlighted(row);
    if (is_entry(selected_field)) draw_field_highlighted(selected_field);
}

// Puts the list back at its top. It needs listed_count, so list_teams must have run before it.
void set_up_list() {
    list_first_row = 0;
    list_thumb_percent = 0;
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, TEAM_NAMES_ROWS,
                        static_cast<std::uint32_t>(listed_count), 0);
}

void draw_whole_screen() {
    restrict_options_menu_to_music();
    draw_status_bar();
    draw_name_fields();
    draw_menu_bar();
}

// The pick and the typed entries survive help; only the selection and the scroll position are
// reset.
void team_names_after_help() {
    selected_field = NO_FIELD;
    make_screen_current(SCREEN_TEAM_NAMES);
    set_up_list();
    redraw_season_screen(SCREEN_TEAM_NAMES, TEAM_NAMES_PICTURE, 2, draw_whole_screen);
}

void team_names_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    // The pick is cleared before fill_entries, which then empties the entries instead of reading
    // an index left from an earlier visit.
    picked = NO_TEAM_PICKED;
    list_teams();
    fill_entries();
    set_up_list();
    draw_whole_screen();
}

void team_names_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field < TEAM_NAMES_ROWS) {
        const int index = field + static_cast<int>(list_first_row);
        // Rows past the end of a short list stay blank, as text was emptied above.
        if (index < listed_count)
            copy_text(text, FIELD_TEXT_BYTES, listed[static_cast<std::size_t>(index)].name.data());
    } else if (field == TEAM_NAMES_PICKED_FIELD) {
        if (picked != NO_TEAM_PICKED)
            copy_text(text, FIELD_TEXT_BYTES, listed[static_cast<std::size_t>(picked)].name.data());
    } else if (field == TEAM_NAMES_NAME_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, name_entry.data());
    } else if (field == TEAM_NAMES_HOME_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, home_entry.data());
    } else if (field == TEAM_NAMES_ABBREVIATION_FIELD) {
        copy_text(text, FIELD_TEXT_BYTES, abbreviation_entry.data());
    } else {
        style.ink = BUTTON_INK;
        style.shadow = 0;
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, field == TEAM_NAMES_DONE_FIELD ? "DONE" : "CANCEL");
    }
}

void pick_row(int row) {
    const int index = row + static_cast<int>(list_first_row);
    // A click on a blank row changes nothing and keeps the current pick.
    if (index >= listed_count) return;
    picked = index;
    fill_entries();
    // Selecting the name entry lets the user type at once, without a second click.
    selected_field = TEAM_NAMES_NAME_FIELD;
    draw_name_fields();
}

// Each limit is its array's size less the NUL. All three entries are redrawn before the selected
// one is highlighted, which clears the highlight of the entry used before it.
void type_key(int key) {
    const int field = selected_field;
    if (field == TEAM_NAMES_NAME_FIELD) edit_text_key(name_entry.data(), key, 14);
    if (field == TEAM_NAMES_HOME_FIELD) edit_text_key(home_entry.data(), key, 14);
    if (field == TEAM_NAMES_ABBREVIATION_FIELD) edit_text_key(abbreviation_entry.data(), key, 3);
    for (int f = TEAM_NAMES_NAME_FIELD; f <= TEAM_NAMES_ABBREVIATION_FIELD; ++f) draw_field(f);
    draw_field_highlighted(field);
}

// The team's entries in the tables of the league that lists its file, the first league before
// the second at each index.
void rename_in_league_tables(const TeamRecord& team) {
    // The file stem identifies the team here because this screen does not change it, while the
    // name and abbreviation in the record are already the new ones.
    const std::string_view stem = field_text(team.file_stem);
    if (stem.empty() || current_universe == nullptr) return;
    for (int k = 0; k < LEAGUE_TEAMS; ++k) {
        for (LeagueRecord& league : current_universe->leagues) {
            if (!same_name_ignoring_case(field_text(league.team_stems[k]), stem)) continue;
            set_field_text(league.team_names[k], field_text(team.name));
            set_field_text(league.team_abbreviations[k], field_text(team.abbreviation));
            // Only the first match is updated. A match in the second league at index 3 is found
            // before one in the first league at index 5.
            return;
        }
    }
}

void done_pressed() {
    if (picked == NO_TEAM_PICKED) return;
    // Only the name has a substitute when left empty; the home town and abbreviation may be stored
    // blank.
    if (name_entry[0] == '\0') copy_bounded(name_entry, "NO NAME");
    ListedTeam& entry = listed[static_cast<std::size_t>(picked)];
    TeamRecord team{};
    // The whole record is fetched so that everything except the three names goes back unchanged.
    // If the copy does not succeed, nothing is stored and the typed text is dropped along with the
    // pick below.
    if (copy_cached_team(entry.slot, team, 255) == 1) {
        set_field_text(team.name, name_entry.data());
        set_field_text(team.abbreviation, abbreviation_entry.data());
        set_field_text(team.home_town, home_entry.data());
        // The snapshot is updated too, so the list shows the new name without being built again.
        entry.name = name_entry;
        entry.home_town = home_entry;
        entry.abbreviation = abbreviation_entry;
        rename_in_league_tables(team);
        store_team(team);
        write_team_file(team);
        teams_modified = 1;
    }
    picked = NO_TEAM_PICKED;
    fill_entries();
    selected_field = NO_FIELD;
    draw_name_fields();
}

int team_names_click(int field) {
    if (field < TEAM_NAMES_ROWS) {
        pick_row(field);
    } else if (field == TEAM_NAMES_CANCEL_FIELD) {
        // CANCEL reloads the listed names but keeps the team picked. After an earlier DONE those
        // are the names stored then.
        fill_entries();
        draw_name_fields();
    } else if (field == TEAM_NAMES_DONE_FIELD) {
        done_pressed();
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, static_cast<std::uint16_t>(field),
                         static_cast<std::uint32_t>(listed_count), 0, TEAM_NAMES_ROWS, SCROLL_TOP,
                         SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
        draw_name_fields();
    } else if (is_entry(field)) {
        type_key(KEY_ENTER);
    }
    return RESULT_STAY;
}

int team_names_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // The scroll bar sees a mouse press first, unless a menu title is under the pointer, and
        // the event it returns replaces the press for the tests below.
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, static_cast<std::uint32_t>(listed_count),
                                  TEAM_NAMES_ROWS);
    }
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, SCREEN_TEAM_NAMES, team_names_after_help))
        return result;
    if (event == KEY_ENTER) return team_names_click(selected_field);
    if (event != EVENT_NONE && is_entry(selected_field)) type_key(event);
    return RESULT_STAY;
}

// A wrapper around the event handler, so that each way out of the screen passes through one place.
int team_names_run(int event) {
    const int result = team_names_event(event);
    // The user's own team shows its new names on the next screens.
    if (result != RESULT_STAY) reload_current_team();
    return result;
}

const ScreenDescriptor team_names_screen = make_screen_descriptor(
    name_background, name_fields.fields.data(), name_fields.words, name_drag_classes,
    team_names_setup, team_names_text, team_names_run);

} // namespace

void register_team_names_screen() { register_screen(SCREEN_TEAM_NAMES, &team_names_screen); }

} // namespace vellamore
