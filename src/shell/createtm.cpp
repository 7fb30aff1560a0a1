/*
 * Takes a blank team record through two roster pages and a name popup and stores it. create_team
 * checks the disk space and the free slots, then runs the batters' and the pitchers' page in turn.
 * DONE on a page reaches finish_new_team through pool_page_hooks.done, which validates the roster,
 * has ask_new_team_names run the popup and stores the team. The popup edits working copies of the
 * names, and the record takes them over after ACCEPT.
 */
#include "shell/createtm.h"

#include <array>
#include <cstring>
#include <memory>

#include "editor/newteam.h"
#include "editor/teamfile.h"
#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"
#include "shell/barkeys.h"
#include "shell/poolpage.h"

namespace vellamore {

namespace {

constexpr int POPUP_FIELDS = NEW_TEAM_ACCEPT_FIELD + 1;
constexpr std::uint16_t ENTRY_FILL = 116, ENTRY_HIGHLIGHT = 5;

using PopupFields = FieldList<1 + POPUP_FIELDS * 6, POPUP_FIELDS>;

// The order of the calls gives the field numbers: name 0, town 1, abbreviation 2, ACCEPT 3.
PopupFields make_popup_fields() {
    PopupFields list(NEW_TEAM_NAME_PICTURE);
    list.box(304, 131, 165, 17, ENTRY_FILL, ENTRY_HIGHLIGHT);
    list.box(304, 167, 165, 17, ENTRY_FILL, ENTRY_HIGHLIGHT);
    list.box(360, 203, 35, 17, ENTRY_FILL, ENTRY_HIGHLIGHT);
    list.button(BUTTON_BEVEL, 306, 246, 87, 21, 3);
    return list;
}

PopupFields popup_fields = make_popup_fields();
std::array<std::uint8_t, POPUP_FIELDS> popup_drag_classes = {};
// The popup loads no background of its own: the page below stays, and popup_setup draws the
// overlay on it.
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

// The working copies, each with room for its limit and the NUL.
std::array<char, 15> name_entry = {};
std::array<char, 15> town_entry = {};
std::array<char, 4> abbreviation_entry = {};
// The field now highlighted, which popup_run draws plain again when another is picked; NO_FIELD
// before the first pick.
std::uint8_t popup_picked = NO_FIELD;
int accept_state = 1; // 0 while ACCEPT is pressed

// At most N - 1 characters are copied over the zeros, so a NUL always ends the text: with N = 4,
// "ABCD" becomes "ABC".
template <std::size_t N> void copy_bounded(std::array<char, N>& to, std::string_view from) {
    to.fill('\0');
    std::memcpy(to.data(), from.data(), std::min(from.size(), N - 1));
}

void popup_setup(const ScreenDescriptor*, int) {
    restrict_options_to_music();
    popup_picked = NO_FIELD;
    accept_state = 1;
    selected_field = NO_FIELD;
    draw_overlay_image(NEW_TEAM_NAME_PICTURE, NEW_TEAM_NAME_Y, NEW_TEAM_NAME_X, work_screen);
    for (int field = 0; field < POPUP_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

void popup_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    switch (field) {
    case NEW_TEAM_NAME_FIELD: copy_text(text, FIELD_TEXT_BYTES, name_entry.data()); break;
    case NEW_TEAM_TOWN_FIELD: copy_text(text, FIELD_TEXT_BYTES, town_entry.data()); break;
    case NEW_TEAM_ABBREVIATION_FIELD: copy_text(text, FIELD_TEXT_BYTES, abbreviation_entry.data()); break;
    default:
        style.alignment = ALIGN_CENTRE;
        style.ink = accept_state == 0 ? 10 : 6;
        style.shadow = accept_state == 0 ? 7 : NO_SHADOW;
        std::strcpy(text, "ACCEPT");
    }
}

// The entry of a field and its limit.
char* entry_of(int field, std::size_t& limit) {
    limit = field == NEW_TEAM_ABBREVIATION_FIELD ? 3 : 14;
    if (field == NEW_TEAM_NAME_FIELD) return name_entry.data();
    if (field == NEW_TEAM_TOWN_FIELD) return town_entry.data();
    return abbreviation_entry.data();
}

// Esc and F10 do nothing here; the bar's Opt items and help stay, other codes leave.
int popup_run(int event) {
    if (event == KEY_ESC || event == KEY_F10) return RESULT_STAY;
    const int bar = open_menu_bar(event);
    // This test must precede the next one, which would return these codes as the popup's result
    // and close it.
    if ((bar >= KEY_F1 && bar <= KEY_F6) || bar == KEY_F10) return RESULT_STAY;
    if (bar >= 0) return bar;
    if (event == EVENT_NONE) return RESULT_STAY;
    const int field = selected_field;
    if (field >= POPUP_FIELDS) return RESULT_STAY;
    if (field != popup_picked) {
        if (popup_picked != NO_FIELD) draw_field(popup_picked);
        draw_field_highlighted(field);
        popup_picked = static_cast<std::uint8_t>(field);
        present_screen();
    }
    if (field != NEW_TEAM_ACCEPT_FIELD) {
        std::size_t limit = 0;
        char* entry = entry_of(field, limit);
        if (edit_text_key(entry, event, limit) != 0) {
            draw_field_highlighted(field);
            present_screen();
        }
        return RESULT_STAY;
    }
    if (event != KEY_ENTER) return RESULT_STAY;
    // Set before the draw because popup_text chooses the pressed colours by it; popup_setup puts
    // it back to 1 at the next opening.
    accept_state = 0;
    draw_field_highlighted(field);
    present_screen();
    return RESULT_ACCEPT;
}

const ScreenDescriptor new_team_name_screen = make_screen_descriptor(
    kept_picture, popup_fields.fields.data(), popup_fields.words, popup_drag_classes, popup_setup,
    popup_text, popup_run);

// DONE on either page: the roster checked and reset, the names asked, the own universe loaded
// again and the team stored. The wizard ends whatever the popup answered.
int finish_new_team(TeamRecord& team) {
    if (validate_team_roster(team, true) == 0) return RESULT_STAY;
    const int answer = ask_new_team_names(team);
    // This has to come before the store, which works on the current universe, while the players
    // may have been taken from another one.
    restore_own_universe();
    if (store_new_team(team) == TEAM_POOL_FULL)
        show_message("THERE IS NO MORE SLOTS", "AVAILABLE FOR MORE TEAMS", "IN THIS UNIVERSE.", 1);
    // RESULT_ACCEPT can't be handed on, because create_team's loop takes it from a page as a move
    // to the other page. RESULT_CANCEL ends the loop and becomes RESULT_STAY there. A menu code
    // passes unchanged, after the attempt to store the team.
    return answer == RESULT_ACCEPT ? RESULT_CANCEL : answer;
}

} // namespace

int ask_new_team_names(TeamRecord& team) {
    copy_bounded(name_entry, field_text(team.name));
    copy_bounded(town_entry, field_text(team.home_town));
    copy_bounded(abbreviation_entry, field_text(team.abbreviation));
    const int result = run_screen(SCREEN_NEW_TEAM_NAME);
    if (result != RESULT_ACCEPT) return result;
    // Only the name has a replacement when empty; an empty town or abbreviation goes into the
    // record as it is.
    if (name_entry[0] == '\0') copy_bounded(name_entry, "NO NAME");
    set_field_text(team.name, name_entry.data());
    set_field_text(team.home_town, town_entry.data());
    set_field_text(team.abbreviation, abbreviation_entry.data());
    return RESULT_ACCEPT;
}

int create_team() {
    min_batters = NEW_TEAM_MIN_BATTERS;
    min_pitchers = NEW_TEAM_MIN_PITCHERS;
    if (enough_disk_space(NEW_TEAM_DISK_SPACE) == 0) {
        show_message("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
        return RESULT_STAY;
    }
    // Tested before team_pool_full, which is given the universe by dereferencing this pointer.
    if (current_universe == nullptr) return RESULT_STAY;
    begin_roster_editing();
    if (team_pool_full(*current_universe) == 1) {
        show_message("THERE IS NO MORE SLOTS", "AVAILABLE FOR MORE TEAMS", "IN THIS UNIVERSE.", 1);
        return RESULT_STAY;
    }
    auto team = std::make_unique<TeamRecord>();
    init_new_team(*team);
    // The hook is set for this wizard's pages and cleared after the loop, so that a later use of
    // the pages does not end in finish_new_team.
    pool_page_hooks.done = finish_new_team;
    int result = RESULT_ACCEPT;
    do {
        // RESULT_ACCEPT from the batters' page opens the pitchers' page, and from there it leads
        // back to the batters; any other result ends the loop. The same record serves both pages,
        // so the picks survive the change.
        result = run_create_batters_page(*team);
        if (result == RESULT_ACCEPT) result = run_create_pitchers_page(*team);
    } while (result == RESULT_ACCEPT);
    pool_page_hooks.done = nullptr;
    release_pools();
    return result == RESULT_CANCEL ? RESULT_STAY : result;
}

// create_team runs both the pool pages and the popup, so this must be called before it.
void register_create_team_screens() {
    register_pool_pages();
    register_screen(SCREEN_NEW_TEAM_NAME, &new_team_name_screen);
}

} // namespace vellamore
