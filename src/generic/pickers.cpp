// The team pickers and the position picker.
#include "generic/pickers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "generic/cmpload.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// From model/utility.h, which cannot be included next to generic/vga.h (both name the screen
// size).
void debug_log(std::string_view message);

// Filled with EMPTY_PICK because 0 is a real code, the first team of the first league; a zeroed
// array would read as sixty choices of that team.
std::array<std::uint8_t, PICK_LIST_SIZE> picked_team_code = [] {
    std::array<std::uint8_t, PICK_LIST_SIZE> codes{};
    codes.fill(EMPTY_PICK);
    return codes;
}();
PickerList wide_picker_list;
PickerList narrow_picker_list;
TeamSelection team_selection;

namespace {

constexpr int LEAGUE_CACHE_SLOTS = 30;
// Added to a second-league team index to make its code. First-league codes run from 0 to 29 and
// second-league codes from 32 to 61, so the two ranges cannot meet.
constexpr std::uint8_t SECOND_LEAGUE_CODE = 0x20;
// Only the pointer is kept, and team_picker_text reads it whenever the caption field is drawn, so
// the caller's string must stay alive until run_screen returns.
const char* picker_caption = "";

// Empty slots must hold EMPTY_PICK, not 0, since index 0 is a team. Clearing first also removes
// teams left from an earlier build, as file_league writes only the slots it fills.
void clear_list(PickerList& list) {
    list.index.fill(EMPTY_PICK);
    list.mark.fill(0);
}

bool in_general_manager_mode() {
    return current_universe != nullptr && current_universe->gm_mode == 1;
}

void log_left_out(const TeamRecord& team, const char* why) {
    std::string line = "picker: team ";
    line += field_text(team.name);
    line += ' ';
    line += why;
    debug_log(line);
}

// Files one league's cached teams into both layouts.
void file_league(int league) {
    std::array<int, 3> in_division{};
    int in_league = 0;
    for (int index = 0; index < LEAGUE_CACHE_SLOTS; ++index) {
        // Cache positions are packed 30 to a league, so team 5 of the second league is at 35,
        // while its team code is 0x20 + 5 = 37. The two numberings must not be mixed.
        const TeamRecord* team = cached_team(league * LEAGUE_CACHE_SLOTS + index);
        if (team == nullptr) continue;
        const std::uint8_t mark =
            in_general_manager_mode() && team->human_managed == 1 ? 1 : 0;
        // The narrow layout ignores divisions, so its slot is given out before the division checks
        // below can skip the team.
        if (in_league < NARROW_LEAGUE_SLOTS) {
            const int slot = league * NARROW_LEAGUE_SLOTS + in_league;
            narrow_picker_list.index[slot] = static_cast<std::uint8_t>(index);
            narrow_picker_list.mark[slot] = mark;
        }
        ++in_league;
        const std::uint8_t division = team->division;
        // The division byte picks a counter in in_division, which has three entries, so a larger
        // value must be turned away before it is used.
        if (division > 2) {
            log_left_out(*team, "has no division");
            continue;
        }
        // Divisions 1 and 2 come first on the screen, division 0 last.
        const int group = division == 0 ? 2 : division - 1;
        if (in_division[group] >= DIVISION_SLOTS) {
            log_left_out(*team, "does not fit its division");
            continue;
        }
        // For example, the third team of division 0 in the second league has group 2 and two teams
        // before it: 1 * 24 + 2 * 8 + 2 = slot 42.
        const int slot = league * WIDE_LEAGUE_SLOTS + group * DIVISION_SLOTS + in_division[group];
        ++in_division[group];
        wide_picker_list.index[slot] = static_cast<std::uint8_t>(index);
        wide_picker_list.mark[slot] = mark;
    }
}

bool wide_layout(int number) {
    return number == SCREEN_CHOOSE_TEAM || number == SCREEN_CHOOSE_TEAMS;
}
int league_slots(int number) { return wide_layout(number) ? WIDE_LEAGUE_SLOTS : NARROW_LEAGUE_SLOTS; }
const PickerList& list_of(int number) {
    return wide_layout(number) ? wide_picker_list : narrow_picker_list;
}
// Field numbers follow the slots of both leagues: two league names, then the caption. That gives
// 48, 49 and 50 in the wide layout and 20, 21 and 22 in the narrow one, the order in which the
// word tables below place their boxes.
int first_name_field(int number) { return 2 * league_slots(number); }
int caption_field(int number) { return first_name_field(number) + 2; }

// ---- Geometry ----

constexpr BackgroundEntry wide_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};
constexpr BackgroundEntry narrow_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

// Words each field takes in the tables below. put_box fills one such group, and box_fields steps
// by the same amount, so the two must agree.
constexpr int BOX_WORDS = 6;
void put_box(std::uint16_t* q, int fill, int top, int left, int width, int height, int highlight) {
    q[WORD_FILL] = static_cast<std::uint16_t>(fill);
    q[WORD_TOP] = static_cast<std::uint16_t>(top);
    q[WORD_LEFT] = static_cast<std::uint16_t>(left);
    q[WORD_WIDTH] = static_cast<std::uint16_t>(width);
    q[WORD_HEIGHT] = static_cast<std::uint16_t>(height);
    q[WORD_HIGHLIGHT_FILL] = static_cast<std::uint16_t>(highlight);
}

// Word 0 is the background image; the fields' words follow.
constexpr int WIDE_FIELDS = 51;
// Slots run down a column of eight, then across three columns, then on to the second league,
// matching the slot order of file_league. Field 30 is league 1, column 0, row 6, so its box is at
// top 272 + 14 * 6 = 356, left 107.
std::array<std::uint16_t, 1 + WIDE_FIELDS * BOX_WORDS> wide_words = [] {
    std::array<std::uint16_t, 1 + WIDE_FIELDS * BOX_WORDS> words{};
    words[0] = 3;
    constexpr int lefts[3] = {107, 253, 399};
    constexpr int fills[3][2] = {{83, 82}, {124, 123}, {126, 125}};
    for (int field = 0; field < 48; ++field) {
        const int league = field / 24;
        const int column = (field % 24) / 8;
        const int row = field % 8;
        put_box(&words[1 + field * BOX_WORDS], fills[column][0], (league == 0 ? 118 : 272) + 14 * row,
                lefts[column], 140, 13, fills[column][1]);
    }
    put_box(&words[1 + 48 * BOX_WORDS], RESTORE_COLOUR, 82, 252, 142, 15, RESTORE_COLOUR);
    put_box(&words[1 + 49 * BOX_WORDS], RESTORE_COLOUR, 236, 252, 142, 15, RESTORE_COLOUR);
    put_box(&words[1 + 50 * BOX_WORDS], 29, 58, 157, 332, 15, 29);
    return words;
}();
constexpr int NARROW_FIELDS = 23;
std::array<std::uint16_t, 1 + NARROW_FIELDS * BOX_WORDS> narrow_words = [] {
    std::array<std::uint16_t, 1 + NARROW_FIELDS * BOX_WORDS> words{};
    words[0] = 107;
    // One column of ten for each league: field 13 is the second league's fourth row, at top 118 +
    // 14 * 3 = 160, left 326.
    for (int field = 0; field < 20; ++field) {
        const bool second = field >= 10;
        put_box(&words[1 + field * BOX_WORDS], second ? 126 : 83, 118 + 14 * (field % 10),
                second ? 326 : 180, 140, 13, second ? 125 : 82);
    }
    put_box(&words[1 + 20 * BOX_WORDS], RESTORE_COLOUR, 102, 180, 140, 13, RESTORE_COLOUR);
    put_box(&words[1 + 21 * BOX_WORDS], RESTORE_COLOUR, 102, 326, 140, 13, RESTORE_COLOUR);
    put_box(&words[1 + 22 * BOX_WORDS], 29, 58, 157, 330, 14, 29);
    return words;
}();
constexpr int POSITION_FIELDS = 17;
// There is no background image word here, so the boxes start at word 0 and position_fields is
// built with first word 0. Buttons run down each column of four: field 6 is at top 350, left 174.
std::array<std::uint16_t, POSITION_FIELDS * BOX_WORDS> position_words = [] {
    std::array<std::uint16_t, POSITION_FIELDS * BOX_WORDS> words{};
    constexpr int lefts[4] = {33, 174, 316, 457};
    constexpr int tops[4] = {302, 326, 350, 374};
    for (int field = 0; field < 16; ++field) {
        put_box(&words[field * BOX_WORDS], BUTTON_BEVEL_FLAT, tops[field % 4], lefts[field / 4],
                139, 22, 3);
    }
    put_box(&words[16 * BOX_WORDS], BUTTON_BEVEL_FLAT, 412, 273, 87, 22, 3);
    return words;
}();

// Field n points at word first_word + 6 * n, so field 2 of a picker whose boxes start at word 1
// points at word 13. The extra last entry holds the end mark that closes the list.
template <int COUNT>
constexpr std::array<FieldEntry, COUNT + 1> box_fields(std::uint16_t type, int first_word) {
    std::array<FieldEntry, COUNT + 1> fields{};
    for (int n = 0; n < COUNT; ++n) {
        fields[n] = FieldEntry{type, static_cast<std::uint16_t>(first_word + n * BOX_WORDS)};
    }
    fields[COUNT] = FieldEntry{FIELD_END, 0};
    return fields;
}
constexpr auto wide_fields = box_fields<WIDE_FIELDS>(FIELD_BOX, 1);
constexpr auto narrow_fields = box_fields<NARROW_FIELDS>(FIELD_BOX, 1);
constexpr auto position_fields = box_fields<POSITION_FIELDS>(FIELD_BUTTON, 0);
std::array<std::uint8_t, WIDE_FIELDS> wide_drag_classes{};
std::array<std::uint8_t, NARROW_FIELDS> narrow_drag_classes{};
std::array<std::uint8_t, POSITION_FIELDS> position_drag_classes{};

// The order is that of the boxes in position_words, column by column. The index is also what
// callers get back, added to POSITION_PICK_BASE, so moving a label changes the meaning of a
// result.
const char* const position_labels[POSITION_FIELDS] = {
    "ALL BATTERS", "STARTER",        "FIRST BASEMEN", "LEFT FIELDER",      "ALL PITCHERS",
    "CLOSER",      "SECOND BASEMEN", "CENTER FIELDER", "INFIELDER",        "MIDDLE RELIEF",
    "THIRD BASEMEN", "RIGHT FIELDER", "OUTFIELDER",   "CATCHER",           "SHORTSTOP",
    "DESIGNATED HITTER", "CANCEL"};

// ---- Callbacks ----

void restrict_menus(bool team_picker) {
    if (popup_menu_hooks.set_options_menu_mask != nullptr) {
        // The masks have zeros at bit 0, bits 1 to 3, bit 4, bit 5 and bit 7, each group passed in
        // a call of its own.
        for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) {
            popup_menu_hooks.set_options_menu_mask(mask);
        }
    }
    if (team_picker && popup_menu_hooks.set_help_menu_mask != nullptr) {
        popup_menu_hooks.set_help_menu_mask(0xfffd);
    }
}

void draw_all_fields() {
    for (int field = 0; field < current_field_count(); ++field) draw_field(field);
    selected_field = NO_FIELD;
    if (popup_menu_hooks.draw_menu_bar != nullptr) popup_menu_hooks.draw_menu_bar();
}

// The team picker being run. Taken from the descriptor by the set-up: the runner makes the
// screen's number current only after the set-up has drawn the fields, so the callbacks cannot
// read the layout from current_screen_number.
int picker_number = SCREEN_CHOOSE_TEAM;
// Declared ahead because of a circle: the set-up needs this function, the function compares
// addresses of the descriptors, and the descriptors name the set-up.
int picker_screen_of(const ScreenDescriptor* screen);

void team_picker_setup(const ScreenDescriptor* screen, int) {
    picker_number = picker_screen_of(screen);
    const bool single = picker_number == SCREEN_CHOOSE_TEAM ||
                        picker_number == SCREEN_CHOOSE_TEAM_10;
    // A pick in a single-team picker overwrites current_team, so the loaded team is stored first.
    // The multi-team pickers leave current_team alone and skip this.
    if (single && current_team_loaded == 1 && current_team != nullptr) store_team(*current_team);
    // The lists must be rebuilt before the fields are drawn, because team_picker_text takes each
    // slot's team from them.
    build_picker_lists();
    restrict_menus(true);
    draw_all_fields();
}

void copy_text(char* text, std::string_view from) {
    // Longer text is cut to leave room for the terminator, which memcpy does not add and which
    // must be in place before upper_case_text runs.
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

void team_picker_text(int field, int, TextStyle& style, char* text) {
    const int number = picker_number;
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    const int slots = league_slots(number);
    if (field < 2 * slots) {
        const PickerList& list = list_of(number);
        const std::uint8_t index = list.index[field];
        const LeagueRecord* league = field < slots ? first_league : second_league;
        // An empty slot or a league that is not loaded returns with the empty text set above, so
        // the box stays blank.
        if (index == EMPTY_PICK || league == nullptr || index >= LEAGUE_CACHE_SLOTS) return;
        // Marked teams, the human-managed ones in general-manager mode, stand out by their ink.
        style.ink = list.mark[field] == 1 ? 99 : 0;
        copy_text(text, field_text(league->team_names[index]));
    } else if (field < caption_field(number)) {
        const LeagueRecord* league = field == first_name_field(number) ? first_league : second_league;
        if (league != nullptr) copy_text(text, field_text(league->name));
    } else {
        style.ink = 24;
        style.shadow = number == SCREEN_CHOOSE_TEAMS ? NO_SHADOW : 0;
        copy_text(text, picker_caption != nullptr ? picker_caption : "");
    }
}

// The code of the slot clicked, EMPTY_PICK when the event is no click on a filled slot.
std::uint8_t clicked_team(int event) {
    const int number = picker_number;
    // The league names and the caption are fields too, numbered from 2 * league_slots up, and a
    // click on them must not count as a team.
    if (event != KEY_ENTER || selected_field >= 2 * league_slots(number)) return EMPTY_PICK;
    return slot_team_code(list_of(number), league_slots(number), selected_field);
}

// A click on a team ends the picker at once and records the choice in three places:
// picked_team_code[0], the system record and current_team, which is filled from the cache. A click
// elsewhere stays, and other events go to the popup menu, whose code may end the screen.
int single_picker_run(int event) {
    int result = RESULT_STAY;
    const std::uint8_t code = clicked_team(event);
    if (code != EMPTY_PICK) {
        draw_field_highlighted(selected_field);
        present_screen();
        picked_team_code[0] = code;
        current_team_loaded = 1;
        if (system_record != nullptr) system_record->current_team_code = code;
        if (current_team != nullptr) copy_cached_team(team_code_slot(code), *current_team, 255);
        result = RESULT_ACCEPT;
    } else if (event != KEY_ENTER) {
        result = popup_menu_event(event);
    }
    // Runs on both ways out, a pick or a menu code, so the mask narrowed by the set-up does not
    // outlast the picker.
    if (result != RESULT_STAY && popup_menu_hooks.set_help_menu_mask != nullptr) {
        popup_menu_hooks.set_help_menu_mask(0xffff);
    }
    return result;
}

int multi_picker_run(int event) {
    int result = RESULT_STAY;
    const std::uint8_t code = clicked_team(event);
    if (code != EMPTY_PICK) {
        draw_field_highlighted(selected_field);
        present_screen();
        // The field was highlighted before the toggle; when the click took the team out of the
        // selection, it is drawn plain again.
        if (!toggle_team_selection(code)) draw_field(selected_field);
        // The picker closes by itself on the last pick needed. With two wanted, clicking A, A, B,
        // C gives counts 1, 0, 1, 2 and accepts on C.
        if (team_selection.count == team_selection.wanted) result = RESULT_ACCEPT;
    } else if (event != KEY_ENTER) {
        result = popup_menu_event(event);
    }
    if (result != RESULT_STAY && popup_menu_hooks.set_options_menu_mask != nullptr) {
        popup_menu_hooks.set_options_menu_mask(0xffff);
    }
    return result;
}

void position_picker_setup(const ScreenDescriptor*, int) {
    restrict_menus(false);
    // Drawn before the buttons, which would otherwise be covered where the image overlaps them.
    draw_overlay_image(40, 250, 0, work_screen);
    draw_all_fields();
}

void position_picker_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 6, 0, ALIGN_CENTRE, ALIGN_CENTRE};
    copy_text(text, field >= 0 && field < POSITION_FIELDS ? position_labels[field] : "");
}

// A click on a button returns 1000 plus its field, so "CATCHER" gives 1013. "CANCEL" comes back
// the same way, as 1016, and the caller has to test for it.
int position_picker_run(int event) {
    if (event == KEY_ENTER && selected_field < POSITION_FIELDS) {
        draw_field_highlighted(selected_field);
        present_screen();
        return POSITION_PICK_BASE + selected_field;
    }
    if (event == KEY_ENTER) return RESULT_STAY;
    return popup_menu_event(event);
}

// The one-team and several-team screens of a layout share fields, words and callbacks and differ
// in the run function. Each still needs its own descriptor, since picker_screen_of tells them
// apart by address.
const ScreenDescriptor choose_team_screen = make_screen_descriptor(
    wide_background, wide_fields.data(), wide_words, wide_drag_classes, team_picker_setup,
    team_picker_text, single_picker_run);
const ScreenDescriptor choose_teams_screen = make_screen_descriptor(
    wide_background, wide_fields.data(), wide_words, wide_drag_classes, team_picker_setup,
    team_picker_text, multi_picker_run);
const ScreenDescriptor choose_team_10_screen = make_screen_descriptor(
    narrow_background, narrow_fields.data(), narrow_words, narrow_drag_classes,
    team_picker_setup, team_picker_text, single_picker_run);
const ScreenDescriptor choose_teams_10_screen = make_screen_descriptor(
    narrow_background, narrow_fields.data(), narrow_words, narrow_drag_classes,
    team_picker_setup, team_picker_text, multi_picker_run);
const ScreenDescriptor choose_position_screen = make_screen_descriptor(
    kept_picture, position_fields.data(), position_words, position_drag_classes,
    position_picker_setup, position_picker_text, position_picker_run);

int picker_screen_of(const ScreenDescriptor* screen) {
    if (screen == &choose_teams_screen) return SCREEN_CHOOSE_TEAMS;
    if (screen == &choose_team_10_screen) return SCREEN_CHOOSE_TEAM_10;
    if (screen == &choose_teams_10_screen) return SCREEN_CHOOSE_TEAMS_10;
    return SCREEN_CHOOSE_TEAM;
}

// Without a universe this is false, so the wide layout is used.
bool universe_is_single_division() {
    return current_universe != nullptr && single_division_leagues(*current_universe);
}

} // namespace

void build_picker_lists() {
    clear_list(wide_picker_list);
    clear_list(narrow_picker_list);
    file_league(0);
    file_league(1);
}

// In the wide layout, index 7 in slot 5 gives code 7, while index 7 in slot 30 lies in the second
// league and gives 7 + 32 = 39. A slot outside both leagues counts as empty.
std::uint8_t slot_team_code(const PickerList& list, int slots_per_league, int slot) {
    if (slot < 0 || slot >= 2 * slots_per_league) return EMPTY_PICK;
    const std::uint8_t index = list.index[slot];
    if (index == EMPTY_PICK) return EMPTY_PICK;
    return static_cast<std::uint8_t>(slot < slots_per_league ? index : index + SECOND_LEAGUE_CODE);
}

void clear_team_selection(int wanted) {
    team_selection.codes.fill(EMPTY_PICK);
    team_selection.count = 0;
    // A wanted count of 0 could not be met by a first pick, and one above the list size could not
    // be reached at all, so both are brought into range.
    team_selection.wanted = std::clamp(wanted, 1, PICK_LIST_SIZE);
}

bool toggle_team_selection(std::uint8_t code) {
    TeamSelection& s = team_selection;
    for (int n = 0; n < s.count; ++n) {
        if (s.codes[n] != code) continue;
        // Closes the gap so that picking order is kept and the codes stay packed at the front:
        // removing A from A, B, C leaves B, C and EMPTY_PICK.
        for (int m = n; m + 1 < PICK_LIST_SIZE; ++m) s.codes[m] = s.codes[m + 1];
        s.codes[PICK_LIST_SIZE - 1] = EMPTY_PICK;
        --s.count;
        return false;
    }
    if (s.count >= PICK_LIST_SIZE) return false;
    s.codes[s.count++] = code;
    return true;
}

void register_picker_screens() {
    register_screen(SCREEN_CHOOSE_TEAM, &choose_team_screen);
    register_screen(SCREEN_CHOOSE_TEAMS, &choose_teams_screen);
    register_screen(SCREEN_CHOOSE_TEAM_10, &choose_team_10_screen);
    register_screen(SCREEN_CHOOSE_TEAMS_10, &choose_teams_10_screen);
    register_screen(SCREEN_CHOOSE_POSITION, &choose_position_screen);
}

// Caption and table entries must be in place before run_screen, which draws the fields through the
// callbacks.
int choose_team(const char* caption) {
    picker_caption = caption != nullptr ? caption : "";
    register_picker_screens();
    return run_screen(universe_is_single_division() ? SCREEN_CHOOSE_TEAM_10 : SCREEN_CHOOSE_TEAM);
}

int choose_teams(int wanted, std::uint8_t* out, const char* caption) {
    picker_caption = caption != nullptr ? caption : "";
    clear_team_selection(wanted);
    register_picker_screens();
    const int result = run_screen(universe_is_single_division() ? SCREEN_CHOOSE_TEAMS_10
                                                                : SCREEN_CHOOSE_TEAMS);
    if (result == RESULT_ACCEPT && out != nullptr) {
        // Copies the whole list, not just the wanted codes, so out needs room for PICK_LIST_SIZE
        // bytes.
        std::copy(team_selection.codes.begin(), team_selection.codes.end(), out);
    }
    return result;
}

} // namespace vellamore
