// The Select a Player popup.
#include "statistics/newplay.h"

#include <cstring>

#include "engine/initgame.h"
#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"

namespace vellamore {

// Builds a list of up to 40 of one team's players, shows it in a ten-row scrolled popup and leaves
// the picked roster slot in chosen_player_slot. select_player fills the list before it runs the
// screen, because the setup sizes the scroller from player_list_count and the rows read these
// globals directly. Entry i of the slots and entry i of the names describe the same player, and
// only entries below player_list_count are live. A click on a row becomes a list index by adding
// list_first_row, and the index then gives the slot.
std::array<std::uint8_t, PLAYER_LIST_SIZE> player_list_slots = [] {
    std::array<std::uint8_t, PLAYER_LIST_SIZE> slots{};
    slots.fill(NO_PLAYER_SLOT);
    return slots;
}();
std::array<std::array<char, PLAYER_LIST_NAME_BYTES>, PLAYER_LIST_SIZE> player_list_names{};
std::uint8_t player_list_count = 0;
std::uint8_t chosen_player_slot = NO_PLAYER_SLOT;

// The result is 0 for the visitors and also when there is no game, so fill_player_list tests
// game_record itself before it indexes by side.
int game_side_of(const TeamRecord& team) {
    // By code, not by pointer: a caller's copy of the home team is the home team too.
    return game_record != nullptr && team.team_code == game_record->home_code ? 1 : 0;
}

namespace {

// An empty last name marks a free slot. The index is not checked here, so add_entry tests the
// upper bound before it calls this.
bool slot_used(const TeamRecord& team, int slot) { return team.players[0][slot].last_name[0] != '\0'; }

bool listed(int slot) {
    for (int i = 0; i < player_list_count; ++i)
        if (player_list_slots[static_cast<std::size_t>(i)] == slot) return true;
    return false;
}

// Slots already listed are dropped silently, so fill_player_list can offer the same player from
// several sources; the first offer fixes his place in the list.
void add_entry(const TeamRecord& team, std::uint8_t slot) {
    // A stale slot of the game (255, from 40, or a slot left empty since) lists nobody.
    if (slot >= PLAYER_LIST_SIZE || player_list_count >= PLAYER_LIST_SIZE || listed(slot) ||
        !slot_used(team, slot))
        return;
    const PlayerRecord& player = team.players[0][slot];
    std::string name(field_text(player.first_name));
    name += " ";
    name += field_text(player.last_name);
    auto& entry = player_list_names[player_list_count];
    entry.fill('\0');
    // Copies at most 22 characters, so the zero written by fill survives in the last byte and a
    // longer name is cut.
    std::memcpy(entry.data(), name.data(), std::min(name.size(), entry.size() - 1));
    player_list_slots[player_list_count++] = slot;
}

} // namespace

void restrict_head_to_head_menus() {
    set_help_menu_mask(0xfffd);
    // Bits 0 to 5 and bit 7 are each clear in one of these masks; bit 6 is the only one of the low
    // eight set in all five.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

int fill_player_list(int kind, const TeamRecord& team) {
    // The old list has to go first, since add_entry compares each new slot with the live entries
    // and stops at a full count.
    player_list_slots.fill(NO_PLAYER_SLOT);
    for (auto& name : player_list_names) name.fill('\0');
    player_list_count = 0;
    if (kind == PLAYER_LIST_PITCHERS) {
        for (int slot = 0; slot < PLAYER_LIST_SIZE; ++slot)
            if (slot_used(team, slot) && team.players[0][slot].position == 0)
                add_entry(team, static_cast<std::uint8_t>(slot));
        return player_list_count;
    }
    const int side = game_side_of(team);
    if (game_record != nullptr) {
        // The batting order goes in before the bench, so a player found in both keeps his batting
        // place.
        for (std::uint8_t slot : game_record->batting_order[side]) add_entry(team, slot);
        for (int i = 0; i < 7; ++i) add_entry(team, game_record->bench[side][i]);
    }
    // Without a game this is the only source, and the list is the whole used roster in slot order.
    // With a game it adds just the players not yet listed.
    if (game_record == nullptr || game_record->designated_hitter == 0) {
        for (int slot = 0; slot < PLAYER_LIST_SIZE; ++slot)
            if (slot_used(team, slot)) add_entry(team, static_cast<std::uint8_t>(slot));
    }
    return player_list_count;
}

namespace {

constexpr std::uint16_t ROW_FILL = 125;
constexpr std::uint16_t ROW_HIGHLIGHT = 127;
constexpr int OVERLAY_TOP = 90;
constexpr int OVERLAY_LEFT = 190;
constexpr int SCROLL_TOP = 154;
constexpr int SCROLL_BOTTOM = 265;
constexpr int SCROLL_X = 440;

constexpr std::size_t FIELD_WORDS = 6;
constexpr std::array<std::uint16_t, SELECT_PLAYER_FIELDS * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, SELECT_PLAYER_FIELDS * FIELD_WORDS> words{};
    std::size_t at = 0;
    // Row tops run from 140 to 266 in steps of 14; with a height of 13 that leaves one line
    // between rows.
    for (int row = 0; row < SELECT_PLAYER_ROWS; ++row)
        for (std::uint16_t value : {ROW_FILL, static_cast<std::uint16_t>(140 + 14 * row),
                                    std::uint16_t{250}, std::uint16_t{183}, std::uint16_t{13},
                                    ROW_HIGHLIGHT})
            words[at++] = value;
    // The caption's words come last because it is field 10, after rows 0 to 9.
    for (std::uint16_t value : {RESTORE_COLOUR, std::uint16_t{116}, std::uint16_t{250},
                                std::uint16_t{183}, std::uint16_t{15}, RESTORE_COLOUR})
        words[at++] = value;
    return words;
}
// Each entry points at the first of its field's six words, so field 3 starts at word 18. The
// additional last entry ends the table.
constexpr std::array<FieldEntry, SELECT_PLAYER_FIELDS + 1> make_fields() {
    std::array<FieldEntry, SELECT_PLAYER_FIELDS + 1> fields{};
    for (int field = 0; field < SELECT_PLAYER_FIELDS; ++field)
        fields[static_cast<std::size_t>(field)] = {FIELD_BOX,
                                                   static_cast<std::uint16_t>(field * FIELD_WORDS)};
    fields[SELECT_PLAYER_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, SELECT_PLAYER_FIELDS * FIELD_WORDS> select_words = make_words();
constexpr std::array<FieldEntry, SELECT_PLAYER_FIELDS + 1> select_fields = make_fields();
std::array<std::uint8_t, SELECT_PLAYER_FIELDS> select_drag_classes = {};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

void select_player_field_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field < SELECT_PLAYER_ROWS) {
        // With list_first_row at 5, field 3 shows entry 8. Rows past the end of the list keep the
        // empty text set above.
        const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
        if (index >= player_list_count) return;
        std::memcpy(text, player_list_names[index].data(), PLAYER_LIST_NAME_BYTES);
        text[PLAYER_LIST_NAME_BYTES - 1] = '\0';
        upper_case_text(text);
    } else if (field == SELECT_PLAYER_CAPTION) {
        style = TextStyle{FONT_MAIN, 6, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        std::strcpy(text, "Select a Player");
    }
}

void draw_select_fields() {
    for (int field = 0; field < SELECT_PLAYER_FIELDS; ++field) draw_field(field);
}

void select_player_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_SELECT_PLAYER);
    // Cleared on entry, so leaving through a menu code cannot hand back the slot of an earlier
    // run.
    chosen_player_slot = NO_PLAYER_SLOT;
    restrict_head_to_head_menus();
    draw_overlay_image(SELECT_PLAYER_OVERLAY, OVERLAY_TOP, OVERLAY_LEFT, work_screen);
    list_first_row = 0;
    list_thumb_percent = 0;
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, SELECT_PLAYER_ROWS, player_list_count, 0);
    draw_select_fields();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

int select_player_run(int event) {
    // A press away from the menu titles continues below only if the scroller code turns it into
    // KEY_ENTER. A mouse press that still reaches the next test is therefore one for the menu bar.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, player_list_count, SELECT_PLAYER_ROWS);
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    if (event == KEY_ESC || event == EVENT_MOUSE_DOWN) {
        const int result = popup_menu_event(event);
        if (result != RESULT_STAY) return result;
        draw_select_fields();
        return RESULT_STAY;
    }
    if (event != KEY_ENTER) return RESULT_STAY;
    const std::uint16_t field = selected_field;
    if (field < SELECT_PLAYER_ROWS) {
        draw_field_highlighted(field);
        const std::uint32_t index = list_first_row + field;
        // Clicking an empty row chooses nothing: control falls to the redraw at the end, which
        // draws the row again without its highlight.
        if (index < player_list_count && player_list_names[index][0] != '\0') {
            chosen_player_slot = player_list_slots[index];
            return RESULT_ACCEPT;
        }
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, player_list_count, 0,
                         SELECT_PLAYER_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
    }
    draw_select_fields();
    return RESULT_STAY;
}

const ScreenDescriptor select_player_screen =
    make_screen_descriptor(kept_picture, select_fields.data(), select_words, select_drag_classes,
                           select_player_setup, select_player_field_text, select_player_run);

} // namespace

int select_player(int kind, const TeamRecord& team) {
    // The count is at most 40, so the narrowing cast loses nothing.
    player_list_count = static_cast<std::uint8_t>(fill_player_list(kind, team));
    register_select_player_screen();
    return run_screen(SCREEN_SELECT_PLAYER);
}

void register_select_player_screen() { register_screen(SCREEN_SELECT_PLAYER, &select_player_screen); }

} // namespace vellamore
