/*
 * Keeps two lists of team cache slots, human-managed and computer-managed, and moves teams between
 * them by dragging. Opening the screen builds both lists from the cached human_managed bytes.
 * After that a drag edits a private copy of the team, stores it and moves its slot by hand, so
 * byte, lists and counts have to change together. A move to the human side first goes through
 * gm_name_popup, which can call it off. Each redraw returns both lists to their top and derives
 * scroll bars, drag classes and fields from them.
 */
#include "shell/gmsetup.h"

#include <cstring>
#include <memory>

#include "generic/cmpload.h"
#include "generic/drag.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "shell/barkeys.h"

namespace vellamore {

std::array<std::uint8_t, TEAM_CACHE_SLOTS> human_list = [] {
    std::array<std::uint8_t, TEAM_CACHE_SLOTS> list{};
    list.fill(NO_CACHE_SLOT);
    return list;
}();
// Copies the filled list above, so this definition has to stay below human_list.
std::array<std::uint8_t, TEAM_CACHE_SLOTS> computer_list = human_list;
std::uint8_t human_list_count = 0;
std::uint8_t computer_list_count = 0;

namespace {

// Fills the list with the slots of the cached teams whose human-managed byte is (or is not)
// set; returns how many.
int list_teams(std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list, bool human) {
    // Clears the whole list first; otherwise a shorter result would leave old slots behind the new
    // ones.
    list.fill(NO_CACHE_SLOT);
    int count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        if ((team->human_managed != 0) != human) continue;
        // Slots are visited in ascending order, so the list comes out in cache order with no gaps.
        list[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot);
    }
    return count;
}

} // namespace

int count_human_teams() {
    const int count = list_teams(human_list, true);
    human_list_count = static_cast<std::uint8_t>(count);
    return count;
}

int list_computer_teams() {
    const int count = list_teams(computer_list, false);
    computer_list_count = static_cast<std::uint8_t>(count);
    return count;
}

void reset_gm_record(TeamRecord& team) {
    GmRecord gm = team.gm;
    // Reads human_managed, so a caller changing hands sets that byte first. A human manager keeps
    // the name already in the record.
    if (team.human_managed == 0) set_field_text(gm.name, field_text(team.name));
    gm.seasons_completed = 0;
    // 255 stands for no season stored yet; 0 would read as a real record of no wins or losses.
    gm.best_wins = 255;
    gm.best_losses = 255;
    gm.worst_wins = 255;
    gm.worst_losses = 255;
    gm.wins = 0;
    gm.losses = 0;
    gm.postseason_wins = 0;
    gm.postseason_losses = 0;
    gm.series_won = 0;
    gm.series_lost = 0;
    gm.finals_won = 0;
    gm.finals_lost = 0;
    gm.rating = 0;
    // The record was edited as a copy of the old one, so fields not assigned above keep their
    // values.
    team.gm = gm;
}

void reset_all_gm_records() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        // A slot that yields no team is skipped, so nothing is stored for it.
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        reset_gm_record(*team);
        store_team(*team);
    }
    teams_modified = 1;
}

namespace {

// ---- The screen's geometry ----

constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 125;
constexpr int ROW_PITCH = 14;
constexpr std::uint16_t FIRST_ROW_TOP = 120;
constexpr std::uint16_t HUMAN_ROW_LEFT = 27;
constexpr std::uint16_t COMPUTER_ROW_LEFT = 425;
constexpr std::uint16_t MANAGER_COLUMN_X = 168; // the human rows' second column

// Both scroll bars run beside their lists over the same rows.
constexpr int SCROLL_TOP = 144;
constexpr int SCROLL_BOTTOM = 323;
constexpr int HUMAN_SCROLL_X = 378;
constexpr int COMPUTER_SCROLL_X = 573;

// Human rows take eight words (their column break lies in the last word of the table),
// computer rows six.
constexpr std::size_t ROW_WORDS = 8;
constexpr std::size_t BOX_WORDS = 6;
// Word 0 holds the picture, so human rows start at 1 and computer rows at 1 + 16 * 8 = 129. The
// break word follows at 129 + 16 * 6 = 225, which makes 226 words.
constexpr std::size_t FIRST_BOX_WORD = 1 + GM_SETUP_ROWS * ROW_WORDS;
constexpr std::size_t BREAK_WORD = FIRST_BOX_WORD + GM_SETUP_ROWS * BOX_WORDS;
constexpr std::size_t GM_WORD_COUNT = BREAK_WORD + 1;

// Writes the table in the order that make_fields relies on: picture, human rows, computer rows,
// break. Changing the number of values in a row means changing ROW_WORDS or BOX_WORDS too, or the
// field offsets point into the wrong row.
constexpr std::array<std::uint16_t, GM_WORD_COUNT> make_words() {
    std::array<std::uint16_t, GM_WORD_COUNT> words{};
    words[0] = GM_SETUP_PICTURE;
    std::size_t at = 1;
    for (int row = 0; row < GM_SETUP_ROWS; ++row) {
        const auto top = static_cast<std::uint16_t>(FIRST_ROW_TOP + ROW_PITCH * row);
        // The last value is the index of the shared break word, so moving the second column for
        // all sixteen rows takes one change.
        for (std::uint16_t value : {ROW_FILL, top, HUMAN_ROW_LEFT, std::uint16_t{344},
                                    std::uint16_t{13}, ROW_HIGHLIGHT, std::uint16_t{1},
                                    static_cast<std::uint16_t>(BREAK_WORD)})
            words[at++] = value;
    }
    for (int row = 0; row < GM_SETUP_ROWS; ++row) {
        const auto top = static_cast<std::uint16_t>(FIRST_ROW_TOP + ROW_PITCH * row);
        for (std::uint16_t value : {ROW_FILL, top, COMPUTER_ROW_LEFT, std::uint16_t{140},
                                    std::uint16_t{13}, ROW_HIGHLIGHT})
            words[at++] = value;
    }
    words[BREAK_WORD] = MANAGER_COLUMN_X;
    return words;
}
// Gives each field the offset of its first word. Human row 2 is field 2 at word 17; computer row 2
// is field 18 at word 129 + 12 = 141. The extra last entry ends the table.
constexpr std::array<FieldEntry, GM_SETUP_FIELDS + 1> make_fields() {
    std::array<FieldEntry, GM_SETUP_FIELDS + 1> fields{};
    for (int row = 0; row < GM_SETUP_ROWS; ++row) {
        fields[static_cast<std::size_t>(row)] = {FIELD_ROW,
                                                 static_cast<std::uint16_t>(1 + row * ROW_WORDS)};
        fields[static_cast<std::size_t>(GM_SETUP_FIRST_COMPUTER_ROW + row)] = {
            FIELD_BOX, static_cast<std::uint16_t>(FIRST_BOX_WORD + row * BOX_WORDS)};
    }
    fields[GM_SETUP_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, GM_WORD_COUNT> gm_words = make_words();
constexpr std::array<FieldEntry, GM_SETUP_FIELDS + 1> gm_fields = make_fields();
std::array<std::uint8_t, GM_SETUP_FIELDS> gm_drag_classes = {};
constexpr BackgroundEntry gm_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

// The computer list's scrolling (the human list uses the shared list_first_row and
// list_thumb_percent).
std::uint32_t computer_first_row = 0;
std::uint32_t computer_thumb_percent = 0;
// The field the last drag started from (NO_FIELD: none).
std::uint8_t drag_source = NO_FIELD;

// The picture under the fields when the screen is drawn again.
enum class Picture { current, background, reloaded };

// The popup used until the program sets another. Turning RESULT_ACCEPT into RESULT_CANCEL keeps
// make_human from moving a team whose manager was never named.
int refuse_gm_name(TeamRecord&) {
    const int result = run_screen(SCREEN_GM_NAME);
    // Until the popup's own entry is connected, DONE cannot have written a name either.
    return result == RESULT_ACCEPT || result == RESULT_CANCEL ? RESULT_CANCEL : result;
}

std::uint8_t entry_slot(const std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list,
                        std::uint32_t index) {
    // An index past the end reads like an empty entry, so callers need only the one test for
    // NO_CACHE_SLOT.
    return index < list.size() ? list[index] : NO_CACHE_SLOT;
}
std::uint8_t human_row_slot(int row) {
    return entry_slot(human_list, list_first_row + static_cast<std::uint32_t>(row));
}
std::uint8_t computer_row_slot(int row) {
    return entry_slot(computer_list, computer_first_row + static_cast<std::uint32_t>(row));
}

// The name the league's table gives the team of a cache slot.
std::string_view slot_team_name(std::uint8_t slot) {
    if (current_universe == nullptr || slot >= TEAM_CACHE_SLOTS) return {};
    // The slots of league 0 come first: slot LEAGUE_TEAMS is team 0 of league 1.
    const int league = slot < LEAGUE_TEAMS ? 0 : 1;
    return league_team_name(*current_universe, make_team_code(league, slot - league * LEAGUE_TEAMS));
}

// ---- Drawing ----

void set_drag_classes() {
    // Classes belong to visible rows, not to teams, so this has to run again after every change to
    // a list or its first row. An empty human row can take a drop; an empty computer row takes no
    // part in dragging.
    for (int row = 0; row < GM_SETUP_ROWS; ++row) {
        gm_drag_classes[static_cast<std::size_t>(row)] =
            human_row_slot(row) != NO_CACHE_SLOT ? DRAG_SOURCE : DROP_TARGET;
        gm_drag_classes[static_cast<std::size_t>(GM_SETUP_FIRST_COMPUTER_ROW + row)] =
            computer_row_slot(row) != NO_CACHE_SLOT ? DRAG_SOURCE : DRAG_NONE;
    }
}

void set_up_scroll_bars() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, HUMAN_SCROLL_X, GM_SETUP_ROWS,
                        human_list_count, list_first_row);
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, COMPUTER_SCROLL_X, GM_SETUP_ROWS,
                        computer_list_count, computer_first_row);
}

void reset_scrolling() {
    list_first_row = 0;
    list_thumb_percent = 0;
    computer_first_row = 0;
    computer_thumb_percent = 0;
}

void draw_gm_fields() {
    for (int field = 0; field < GM_SETUP_FIELDS; ++field) draw_field(field);
}

void gm_setup(const ScreenDescriptor*, int) {
    restrict_options_to_music();
    // Both lists are rebuilt before the scroll bars, drag classes and fields, which all read them.
    count_human_teams();
    list_computer_teams();
    draw_status_bar();
    selected_field = NO_FIELD;
    drag_source = NO_FIELD;
    // list_first_row and list_thumb_percent are shared, so values from elsewhere could still be in
    // them.
    reset_scrolling();
    set_up_scroll_bars();
    set_drag_classes();
    draw_gm_fields();
    draw_menu_bar();
}

// Draws from the lists as they stand and doesn't rebuild them from the cache, so make_human and
// give_back update them first. Picture::current keeps whatever is already in the work screen.
void redraw(Picture picture) {
    selected_field = NO_FIELD;
    drag_source = NO_FIELD;
    restrict_options_to_music();
    make_screen_current(SCREEN_GM_SETUP);
    current_screen_number = SCREEN_GM_SETUP;
    if (picture == Picture::background) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    } else if (picture == Picture::reloaded) {
        load_screen_image(GM_SETUP_PICTURE);
    }
    draw_status_bar();
    reset_scrolling();
    set_up_scroll_bars();
    set_drag_classes();
    draw_gm_fields();
    draw_menu_bar();
    // Scouting Emphasis needs a human general manager.
    set_gm_menu_mask(human_list_count > 0 ? 2 : 0xfffd);
    present_screen();
}

void redraw_after_help() { redraw(Picture::reloaded); }

void copy_upper(char* text, std::string_view from) {
    // Longer names are cut to leave room for the terminator, which a string view doesn't bring
    // along.
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

void gm_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field >= 0 && field < GM_SETUP_ROWS) {
        // Human rows read the cached record, so a new manager's name shows once the team is
        // stored. Computer rows need just the team name and take it from the league's table.
        const TeamRecord* team = cached_team(human_row_slot(field));
        if (team == nullptr) return;
        copy_upper(text, column == 0 ? field_text(team->name) : field_text(team->gm.name));
    } else if (field >= GM_SETUP_FIRST_COMPUTER_ROW && field < GM_SETUP_FIELDS) {
        copy_upper(text, slot_team_name(computer_row_slot(field - GM_SETUP_FIRST_COMPUTER_ROW)));
    }
}

// ---- Changing hands ----

void store_changed_team(TeamRecord& team, std::uint8_t human_managed) {
    // The byte is set before the reset, which reads it to decide on the manager's name. The store
    // comes before the reload, so the current team is read again with the change in it.
    team.human_managed = human_managed;
    reset_gm_record(team);
    store_team(team);
    reload_current_team();
}

void pack_both_lists() {
    pack_team_list(human_list);
    pack_team_list(computer_list);
}

// A computer team dropped on human row `row`: it goes to the first empty human entry from
// that row on, once its general manager has a name.
int make_human(int computer_row, int row) {
    // The row counts from the top of the visible part, so the scroll position is added to get the
    // list index.
    const std::uint32_t computer_index = computer_first_row + static_cast<std::uint32_t>(computer_row);
    const std::uint8_t slot = entry_slot(computer_list, computer_index);
    // The popup writes into this copy, so leaving it without DONE doesn't alter the cached team.
    auto team = std::make_unique<TeamRecord>();
    if (slot == NO_CACHE_SLOT || copy_cached_team(slot, *team, 255) == 0) return RESULT_STAY;
    std::uint32_t target = list_first_row + static_cast<std::uint32_t>(row);
    while (target < human_list.size() && human_list[target] != NO_CACHE_SLOT) ++target;
    // With no free entry from that row on, the drop is ignored before any name is asked for.
    if (target >= human_list.size()) return RESULT_STAY;

    const int answer = gm_name_popup != nullptr ? gm_name_popup(*team) : RESULT_CANCEL;
    teams_modified = 1;
    if (answer == RESULT_CANCEL) {
        redraw(Picture::background);
        return RESULT_STAY;
    }
    // Any other code is a menu choice made in the popup; it leaves this screen with the team still
    // on the computer's side.
    if (answer != RESULT_STAY) return answer;
    // The name just entered survives the reset because the team is already marked human-managed by
    // then.
    store_changed_team(*team, 1);
    human_list[target] = slot;
    computer_list[computer_index] = NO_CACHE_SLOT;
    ++human_list_count;
    --computer_list_count;
    // Closes the gap in the computer list and any gap before the target: with three human teams, a
    // drop on row 10 lands in entry 10 and is packed into entry 3.
    pack_both_lists();
    redraw(Picture::background);
    return RESULT_STAY;
}

// A human team dragged off its row goes back to the computer, at the end of its list.
int give_back(int row) {
    const std::uint32_t human_index = list_first_row + static_cast<std::uint32_t>(row);
    const std::uint8_t slot = entry_slot(human_list, human_index);
    auto team = std::make_unique<TeamRecord>();
    if (slot == NO_CACHE_SLOT || copy_cached_team(slot, *team, 255) == 0) return RESULT_STAY;
    // The count is used as an index below, so a full list has to be turned away first.
    if (computer_list_count >= computer_list.size()) return RESULT_STAY;
    store_changed_team(*team, 0);
    // In a packed list the count is also the first free entry. The team stays last until the
    // screen is set up again and the lists return to cache order.
    computer_list[computer_list_count] = slot;
    human_list[human_index] = NO_CACHE_SLOT;
    --human_list_count;
    ++computer_list_count;
    pack_both_lists();
    teams_modified = 1;
    // No popup was drawn over the screen here, so the picture needn't be restored.
    redraw(Picture::current);
    return RESULT_STAY;
}

// Where a drag from `source` ended (`target`, NO_FIELD off every field).
int finish_drag(std::uint16_t source, std::uint16_t target) {
    const bool target_human = target < GM_SETUP_ROWS;
    if (source >= GM_SETUP_FIRST_COMPUTER_ROW && source < GM_SETUP_FIELDS) {
        // A computer team let go anywhere but on a human row stays where it was.
        if (!target_human) return RESULT_STAY;
        return make_human(source - GM_SETUP_FIRST_COMPUTER_ROW, target);
    }
    // Let go on its own row, it was only a click.
    if (source < GM_SETUP_ROWS && target != source) return give_back(source);
    return RESULT_STAY;
}

// ---- Events ----

int scroll_human_list(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(list_first_row, list_thumb_percent, code, human_list_count, 0,
                     GM_SETUP_ROWS, SCROLL_TOP, SCROLL_BOTTOM, HUMAN_SCROLL_X, highlighted, 1);
    // Other teams now stand in the visible rows, so the drag classes are worked out again.
    set_drag_classes();
    return RESULT_STAY;
}

int scroll_computer_list(std::uint16_t code) {
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(computer_first_row, computer_thumb_percent, code, computer_list_count,
                     GM_SETUP_FIRST_COMPUTER_ROW, GM_SETUP_ROWS, SCROLL_TOP, SCROLL_BOTTOM,
                     COMPUTER_SCROLL_X, highlighted, 1);
    set_drag_classes();
    return RESULT_STAY;
}

int gm_mouse_down() {
    // The scroll bars get the click first, the human one before the computer one; only a click
    // that neither takes can start a drag.
    if (list_scroll_mouse(list_first_row, list_thumb_percent, HUMAN_SCROLL_X, SCROLL_TOP,
                          SCROLL_BOTTOM, human_list_count, GM_SETUP_ROWS) == KEY_ENTER) {
        return scroll_human_list(selected_field);
    }
    if (list_scroll_mouse(computer_first_row, computer_thumb_percent, COMPUTER_SCROLL_X,
                          SCROLL_TOP, SCROLL_BOTTOM, computer_list_count,
                          GM_SETUP_ROWS) == KEY_ENTER) {
        return scroll_computer_list(selected_field);
    }
    // Cleared so that a source left from an earlier drag can't be taken for this one.
    drag_source = NO_FIELD;
    if (drag_between_fields(drag_source) != KEY_ENTER) return RESULT_STAY;
    const std::uint16_t source = drag_source;
    return finish_drag(source, selected_field);
}

int gm_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) return gm_mouse_down();
    int result = RESULT_STAY;
    // The bar's result counts only when it reports the event as handled; everything else stays on
    // the screen.
    if (answer_bar_event(event, SCREEN_GM_SETUP, redraw_after_help, result)) return result;
    return RESULT_STAY;
}

const ScreenDescriptor gm_setup_screen = make_screen_descriptor(
    gm_background, gm_fields.data(), gm_words, gm_drag_classes, gm_setup, gm_text, gm_event);

} // namespace

int (*gm_name_popup)(TeamRecord& team) = refuse_gm_name;

void pack_team_list(std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list) {
    std::size_t to = 0;
    // Packs in place: the write position never passes the read position, so no entry is
    // overwritten before it is read. 4, empty, 7 becomes 4, 7, empty.
    for (std::uint8_t slot : list)
        if (slot != NO_CACHE_SLOT) list[to++] = slot;
    for (; to < list.size(); ++to) list[to] = NO_CACHE_SLOT;
}

void register_gm_setup_screen() { register_screen(SCREEN_GM_SETUP, &gm_setup_screen); }

} // namespace vellamore
