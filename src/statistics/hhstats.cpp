// The head-to-head statistics screen.
#include "statistics/hhstats.h"

#include <cstring>
#include <string>

#include "engine/initgame.h"
#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/utility.h"
#include "statistics/newplay.h"

namespace vellamore {

// The screen's only state: the borrowed team pointers, the two slots and the record last read. The
// field texts and portraits are drawn from it, so whatever changes a team or a slot must also call
// read_shown_pair before the redraw, or the names would change while the counts stayed those of
// the old pair.
HeadToHeadView head_to_head_view;

HeadToHeadRecord head_to_head_pair(const PlayerRecord& batter, const PlayerRecord& pitcher) {
    HeadToHeadRecord record{};
    // A player without an id has no key to look up, so the zeroed record goes back before the file
    // is loaded. This is the path a slot naming nobody takes, through no_player.
    if (batter.player_id == PLAYER_ID_NONE || pitcher.player_id == PLAYER_ID_NONE) return record;
    // The screen reads the file whether or not the universe's games use it.
    load_head_to_head_on_demand();
    // The result of the read is not looked at: record was zeroed above, and those zeros are what a
    // pair without a record shows.
    read_head_to_head_record(batter.player_id, pitcher.player_id, record);
    return record;
}

namespace {

// A slot that names nobody (255 or from 40): an empty name, no portrait, zero counts.
const PlayerRecord& no_player() {
    // Static because callers receive a reference. Value initialisation leaves the names empty; the
    // id is then set to PLAYER_ID_NONE explicitly, which makes head_to_head_pair answer with
    // zeros.
    static const PlayerRecord none = [] {
        PlayerRecord player{};
        player.player_id = PLAYER_ID_NONE;
        return player;
    }();
    return none;
}
bool names_player(std::uint8_t slot) { return slot < TEAM_PLAYER_SLOTS; }
const PlayerRecord& shown_batter() {
    const std::uint8_t slot = head_to_head_view.batter_slot;
    // The slot is tested before the team pointer is followed. A default view has slot 0, which
    // does name a player, so with null teams this line must not be reached; the drawing, text and
    // event routines check the teams first.
    return names_player(slot) ? head_to_head_view.batter_team->players[0][slot] : no_player();
}
const PlayerRecord& shown_pitcher() {
    const std::uint8_t slot = head_to_head_view.pitcher_slot;
    return names_player(slot) ? head_to_head_view.pitcher_team->players[0][slot] : no_player();
}

void read_shown_pair() { head_to_head_view.record = head_to_head_pair(shown_batter(), shown_pitcher()); }

std::uint8_t checked_slot(int slot) {
    // The range is tested on the int, before narrowing: a slot of 256 cast first would turn into 0
    // and show a real player. Negative slots and those from TEAM_PLAYER_SLOTS up become
    // NO_PLAYER_SLOT.
    return slot >= 0 && slot < TEAM_PLAYER_SLOTS ? static_cast<std::uint8_t>(slot) : NO_PLAYER_SLOT;
}

} // namespace

void swap_head_to_head_teams() {
    HeadToHeadView& view = head_to_head_view;
    std::swap(view.batter_team, view.pitcher_team);
    if (game_record != nullptr) {
        // Looked up after the teams have been exchanged, so side belongs to the team now batting
        // and 1 - side to its opponent. If the new batting team is side 1, the batter is
        // batting_order[1][0] and the pitcher current_pitcher[0].
        const int side = game_side_of(*view.batter_team);
        view.batter_slot = checked_slot(game_record->batting_order[side][0]);
        view.pitcher_slot = checked_slot(game_record->current_pitcher[1 - side]);
    } else {
        // Without a game there is no batting order to consult, so each slot follows its team and
        // the same two players change roles: batter slot 3 of one team against pitcher slot 20 of
        // the other becomes batter slot 20 against pitcher slot 3.
        std::swap(view.batter_slot, view.pitcher_slot);
    }
    read_shown_pair();
}

namespace {

constexpr std::uint16_t STAT_FILL = 126;
constexpr std::uint8_t BUTTON_INK = 5;

struct Box {
    std::uint16_t type, fill, top, left, width, height, second;
};
constexpr Box box_of(int field) {
    constexpr std::uint16_t R = RESTORE_COLOUR;
    if (field >= 6 && field <= 8)
        return {FIELD_BOX, STAT_FILL, static_cast<std::uint16_t>(319 + 14 * (field - 6)), 245, 41, 13, STAT_FILL};
    if (field >= 9 && field <= 15)
        return {FIELD_BOX, STAT_FILL, static_cast<std::uint16_t>(319 + 14 * (field - 9)), 390, 41, 13, STAT_FILL};
    switch (field) {
    case 0: return {FIELD_BOX, R, 101, 142, 123, 127, R};
    case 1: return {FIELD_BOX, R, 101, 367, 123, 127, R};
    case 2: return {FIELD_BOX, R, 240, 135, 130, 28, R};
    case 3: return {FIELD_BOX, R, 240, 360, 130, 28, R};
    case 4: return {FIELD_BOX, R, 284, 51, 257, 21, R};
    case 5: return {FIELD_BOX, R, 284, 326, 257, 21, R};
    case HEAD_TO_HEAD_NEW_BATTER: return {FIELD_BUTTON, BUTTON_BEVEL, 320, 77, 107, 25, 2};
    case HEAD_TO_HEAD_NEW_PITCHER: return {FIELD_BUTTON, BUTTON_BEVEL, 320, 452, 107, 25, 2};
    case HEAD_TO_HEAD_DONE: return {FIELD_BUTTON, BUTTON_BAR, 451, 120, 120, 29, 0};
    default: return {FIELD_BUTTON, BUTTON_BAR, 451, 400, 120, 29, 0};
    }
}
constexpr std::size_t FIELD_WORDS = 6;
struct Tables {
    std::array<std::uint16_t, 1 + HEAD_TO_HEAD_FIELDS * FIELD_WORDS> words{};
    std::array<FieldEntry, HEAD_TO_HEAD_FIELDS + 1> fields{};
};
constexpr Tables make_tables() {
    Tables t;
    t.words[0] = HEAD_TO_HEAD_PICTURE;
    // Word 0 holds the picture number, so field n starts at word 1 + 6n: field 0 at 1, field 16 at
    // 97, and the last field, 19, fills words 115 to 120. The array is sized for exactly that, so
    // a value added to Box needs FIELD_WORDS raised as well.
    std::size_t at = 1;
    for (int field = 0; field < HEAD_TO_HEAD_FIELDS; ++field) {
        const Box b = box_of(field);
        t.fields[static_cast<std::size_t>(field)] = {b.type, static_cast<std::uint16_t>(at)};
        for (std::uint16_t value : {b.fill, b.top, b.left, b.width, b.height, b.second}) t.words[at++] = value;
    }
    t.fields[HEAD_TO_HEAD_FIELDS] = {FIELD_END, 0};
    return t;
}
constexpr Tables h2h_tables = make_tables();
std::array<std::uint16_t, 1 + HEAD_TO_HEAD_FIELDS * FIELD_WORDS> h2h_words = h2h_tables.words;
std::array<std::uint8_t, HEAD_TO_HEAD_FIELDS> h2h_drag_classes = {};
constexpr BackgroundEntry h2h_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

void copy_upper(char* text, const std::string& from) {
    // Longer text is cut so that the terminator still fits within FIELD_TEXT_BYTES.
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

std::string player_name(const PlayerRecord& player) {
    // Without this test a player with no name would give a single space instead of an empty text.
    if (player.last_name[0] == '\0' && player.first_name[0] == '\0') return {};
    return std::string(field_text(player.first_name)) + " " + std::string(field_text(player.last_name));
}

int statistic_of(int field) {
    const HeadToHeadRecord& r = head_to_head_view.record;
    const int at_bats = r.at_bats;
    switch (field) {
    case 6: return rate(r.hits, at_bats);
    // Total bases: hits already counts each hit once, so a double adds one more, a triple two and
    // a home run three. Ten hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
    case 7: return rate(r.hits + r.doubles + 2 * r.triples + 3 * r.home_runs, at_bats);
    case 8: return rate(r.hits + r.walks, at_bats + r.walks);
    case 9: return at_bats;
    case 10: return r.hits;
    case 11: return r.doubles;
    case 12: return r.triples;
    case 13: return r.home_runs;
    case 14: return r.strikeouts;
    case 15: return r.walks;
    default: return 0;
    }
}

void head_to_head_field_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    // Fields 0 and 1, the portrait boxes, match no case below and keep this empty text.
    text[0] = '\0';
    const HeadToHeadView& view = head_to_head_view;
    if (view.batter_team == nullptr || view.pitcher_team == nullptr) return;
    switch (field) {
    case 2:
    case 3:
        style.font = FONT_PORTRAIT;
        copy_upper(text, player_name(field == 2 ? shown_batter() : shown_pitcher()));
        return;
    case 4:
    case 5:
        style.font = FONT_BIG;
        copy_upper(text, std::string(field_text((field == 4 ? view.batter_team : view.pitcher_team)->name)));
        return;
    case HEAD_TO_HEAD_NEW_BATTER:
    case HEAD_TO_HEAD_NEW_PITCHER:
        style.ink = BUTTON_INK;
        style.shadow = 0;
        copy_upper(text, field == HEAD_TO_HEAD_NEW_BATTER ? "New Batter" : "New Pitcher");
        return;
    case HEAD_TO_HEAD_DONE: std::strcpy(text, "DONE"); return;
    case HEAD_TO_HEAD_OTHER_TEAM: std::strcpy(text, "OTHER TEAM"); return;
    default: break;
    }
    if (field >= 6 && field <= 8) {
        format_fixed(static_cast<std::uint32_t>(statistic_of(field)), 3, text);
    } else if (field >= 9 && field <= 15) {
        format_number(static_cast<std::uint32_t>(statistic_of(field)), text);
    }
}

void draw_head_to_head_fields() {
    for (int field = 0; field < HEAD_TO_HEAD_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
    // The portraits go to the top left corners of fields 0 and 1, after the loop that draws those
    // boxes, so that the boxes cannot cover them.
    if (names_player(head_to_head_view.batter_slot))
        draw_portrait(work_screen, shown_batter().portrait, 101, 142);
    if (names_player(head_to_head_view.pitcher_slot))
        draw_portrait(work_screen, shown_pitcher().portrait, 101, 367);
    screen_redrawn = 1;
}

void redraw_head_to_head(int mode) {
    draw_status_bar();
    restrict_head_to_head_menus();
    make_screen_current(SCREEN_HEAD_TO_HEAD);
    current_screen_number = SCREEN_HEAD_TO_HEAD;
    // Mode 1 restores the work screen from the background copy, mode 2 loads the picture again;
    // another mode would draw over what is there. Either must come before the fields are drawn,
    // since it replaces the picture under them.
    if (mode == 1) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
        request_full_transfer();
    } else if (mode == 2) {
        load_screen_image(HEAD_TO_HEAD_PICTURE);
    }
    draw_status_bar();
    selected_field = NO_FIELD;
    draw_head_to_head_fields();
}

void head_to_head_setup(const ScreenDescriptor*, int) {
    draw_status_bar();
    restrict_head_to_head_menus();
    selected_field = NO_FIELD;
    // The field drawing includes the menu bar, so the bar is drawn separately only when there are
    // no teams to show.
    if (head_to_head_view.batter_team != nullptr && head_to_head_view.pitcher_team != nullptr)
        draw_head_to_head_fields();
    else
        draw_menu_bar();
}

// New Batter or New Pitcher: the popup over the screen, and the chosen player shown.
int choose_player(bool batter) {
    HeadToHeadView& view = head_to_head_view;
    const TeamRecord& team = batter ? *view.batter_team : *view.pitcher_team;
    const int result = select_player(batter ? PLAYER_LIST_BATTERS : PLAYER_LIST_PITCHERS, team);
    // Any result but acceptance goes straight back to the screen runner, which is how a menu code
    // chosen inside the popup leaves this screen too. Nothing is redrawn here in that case.
    if (result != RESULT_ACCEPT) return result;
    // An accepted slot out of range leaves the current pair alone, but the screen is still redrawn
    // and kept.
    if (chosen_player_slot < TEAM_PLAYER_SLOTS) {
        (batter ? view.batter_slot : view.pitcher_slot) = chosen_player_slot;
        read_shown_pair();
    }
    redraw_head_to_head(2);
    return RESULT_STAY;
}

int head_to_head_run(int event) {
    // Without teams the screen ends at its first event, before a button could dereference a null
    // pointer.
    if (head_to_head_view.batter_team == nullptr || head_to_head_view.pitcher_team == nullptr)
        return RESULT_ACCEPT;
    if (event == KEY_ESC || event == EVENT_MOUSE_DOWN) return popup_menu_event(event);
    if (event != KEY_ENTER) return RESULT_STAY;
    // Copied because the redraws started below reset selected_field to NO_FIELD.
    const std::uint16_t field = selected_field;
    switch (field) {
    case HEAD_TO_HEAD_NEW_BATTER:
    case HEAD_TO_HEAD_NEW_PITCHER:
        draw_field_highlighted(field);
        present_screen();
        return choose_player(field == HEAD_TO_HEAD_NEW_BATTER);
    case HEAD_TO_HEAD_DONE:
        draw_field_highlighted(field);
        return RESULT_ACCEPT;
    case HEAD_TO_HEAD_OTHER_TEAM:
        draw_field_highlighted(field);
        present_screen();
        swap_head_to_head_teams();
        redraw_head_to_head(1);
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

const ScreenDescriptor head_to_head_screen =
    make_screen_descriptor(h2h_background, h2h_tables.fields.data(), h2h_words, h2h_drag_classes,
                           head_to_head_setup, head_to_head_field_text, head_to_head_run);

} // namespace

int show_head_to_head(const TeamRecord& batter_team, const TeamRecord& pitcher_team,
                      int batter_slot, int pitcher_slot) {
    HeadToHeadView& view = head_to_head_view;
    // The view must be complete before run_screen, whose setup draws from it. The pointers refer
    // to the caller's records, which therefore have to outlive this call.
    view.batter_team = &batter_team;
    view.pitcher_team = &pitcher_team;
    view.batter_slot = checked_slot(batter_slot);
    view.pitcher_slot = checked_slot(pitcher_slot);
    read_shown_pair();
    register_head_to_head_screens();
    const int result = run_screen(SCREEN_HEAD_TO_HEAD);
    set_help_menu_mask(0xffff);
    // Drops the borrowed pointers, so the view does not keep addresses of teams the caller may
    // release afterwards.
    view = HeadToHeadView{};
    return result;
}

void register_head_to_head_screens() {
    register_screen(SCREEN_HEAD_TO_HEAD, &head_to_head_screen);
    register_select_player_screen();
}

} // namespace vellamore
