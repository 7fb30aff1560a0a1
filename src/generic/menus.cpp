// The menu definitions and their enable masks.
#include "generic/menus.h"

#include "generic/fields.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// Titles first (label index = menu), then the items menu by menu.
const std::array<const char*, MENU_LABEL_COUNT> menu_labels = {
    "Main", "League", "Season", "Manager", "Utilities", "Help", "Opt", "GM Options",
    // 8: Main
    "Exhibition Game", "Load Saved Game", "Fantasy Draft", "DU Radarevud", "Credits",
    "Main Menu", "Exit to System",
    // 15: League
    "Load/Erase Universe", "Create Baseball Universe", "Edit Baseball Universe",
    "Add/Remove Teams", "Divisional Alignment",
    // 20: Season
    "Play League Games", "Start New Season", "Team Schedule", "League Schedule", "Standings",
    "Statistical Leaders", "Games of Note", "All-Star Matchup",
    // 28: Manager
    "Player Roster", "Starting Defense", "Batting Order", "Pitching Staff", "Pitching Rotation",
    "Manager Profile", "Trades", "Select New Team(s)...F6",
    // 36: Utilities
    "Create Team", "Edit Team Names", "Edit Team Colors", "Edit Player Stats",
    "Add Players To Team", "Assign Stadiums", "Import Stats", "Import Stadiums",
    "Export Team to Text File", "Export Universe to Text File",
    // 46: Help
    "Help On...F10",
    // 47: Opt
    "Player Info...F1", "See Historical Stats...F2", "See Simulated Stats...F3",
    "See Career Stats...F4", "Print Options...F5", "Select New Team(s)...F6",
    "Music On/Off...F7", "Head To Head Stats...F8",
    // 55: GM Options
    "GM Set Up", "Scouting Emphasis", "Call Up Minors", "GM Review", "Year In Review", "Awards",
    "Load/Erase Universe", "Exit DU Radarevud",
    // 63..67 unused
    "", "", "", "", ""};

namespace {

// A menu's labels must stand together in menu_labels: Season starts at 20, so its item 3 shows
// label 23, "League Schedule". The count must not exceed MENU_MAX_ITEMS, the size of label_index.
MenuRecord make_menu(std::uint32_t count, std::uint32_t mask, std::uint32_t first_label,
                     std::uint32_t width, std::uint32_t x, std::uint32_t pull_down_x) {
    MenuRecord record{};
    record.item_count = count;
    record.enable_mask = mask;
    for (std::uint32_t i = 0; i < count; ++i) record.label_index[i] = first_label + i;
    record.title_width = width;
    record.title_x = x;
    record.pull_down_x = pull_down_x;
    return record;
}

// Each title starts where the one before ends (0 + 75 = 75, 75 + 100 = 175), so a changed width
// moves all later titles. GM Options repeats League's place because it is shown instead of it.
// Help and Opt open their pull-downs left of their titles: Opt's 190 columns run from 450 to 639.
// Manager's 0xff7f starts with item 7 off.
std::array<MenuRecord, MENU_COUNT> static_menus() {
    return {make_menu(7, 0xffff, 8, 75, 0, 0),       make_menu(5, 0xffff, 15, 100, 75, 75),
            make_menu(8, 0xffff, 20, 109, 175, 175), make_menu(8, 0xff7f, 28, 112, 284, 284),
            make_menu(10, 0xffff, 36, 111, 396, 396), make_menu(1, 0xffff, 46, 78, 507, 397),
            make_menu(8, 0xffff, 47, 56, 585, 450),  make_menu(8, 0xffff, 55, 100, 75, 75)};
}

MenuBar static_bar() {
    MenuBar bar{};
    bar.title_count = MENU_COUNT;
    bar.unused = 0xffff;
    // The label index equals the menu number because the eight titles lead menu_labels.
    for (std::uint32_t m = 0; m < MENU_COUNT; ++m) bar.titles[m] = MenuTitle{m, 0x8000, m, {0, 0}};
    return bar;
}

void apply_mask(int menu, std::uint16_t mask) {
    MenuRecord& record = menu_records[static_cast<std::size_t>(menu)];
    // ANDing with 0xffff would change nothing, so that value resets the mask instead. Other masks
    // add up: 0xff7f and then 0xfffe leave 0xff7e, with items 0 and 7 off until a reset.
    if (mask == 0xffff) {
        record.enable_mask = 0xffff;
    } else {
        record.enable_mask &= mask;
    }
}

void clear_item(int menu, int item) {
    menu_records[static_cast<std::size_t>(menu)].enable_mask &= ~(1u << item);
}

void set_item(int menu, int item) {
    menu_records[static_cast<std::size_t>(menu)].enable_mask |= (1u << item);
}

// The overall champion of the universe is known.
bool champion_decided() {
    return first_league != nullptr &&
           first_league->postseason_teams[POSTSEASON_OVERALL_CHAMPION] != 255;
}

// A season cannot be played on: no schedule in either league (unless the schedule mode is 4),
// or the overall champion is decided.
bool league_games_unplayable() {
    if (current_universe == nullptr || first_league == nullptr) return true;
    // A first entry with day 0xffff marks a league without a schedule. A missing second league
    // counts the same, so one league with a schedule is enough to play on.
    const bool no_schedules = first_league->schedule[0].day == 0xffff &&
                              (second_league == nullptr || second_league->schedule[0].day == 0xffff);
    if (current_universe->schedule_mode != 4 && no_schedules) return true;
    return champion_decided();
}

} // namespace

std::array<MenuRecord, MENU_COUNT> menu_records = static_menus();
const MenuBar menu_bar = static_bar();
const std::array<std::uint32_t, 2> options_menu_presets = {0xffff, 0xffdf};

const char* menu_item_label(int menu, int item) {
    if (menu < 0 || menu >= MENU_COUNT || item < 0 || item >= MENU_MAX_ITEMS) return "";
    const MenuRecord& record = menu_records[static_cast<std::size_t>(menu)];
    if (static_cast<std::uint32_t>(item) >= record.item_count) return "";
    return menu_labels[record.label_index[item]];
}

const char* menu_title_label(int menu) {
    if (menu < 0 || menu >= MENU_COUNT) return "";
    return menu_labels[menu_bar.titles[menu].label_index];
}

bool menu_item_enabled(int menu, int item) {
    if (menu < 0 || menu >= MENU_COUNT || item < 0 || item >= MENU_MAX_ITEMS) return false;
    return (menu_records[static_cast<std::size_t>(menu)].enable_mask >> item) & 1u;
}

void set_season_menu_mask(std::uint16_t mask) { apply_mask(MENU_SEASON, mask); }
void set_help_menu_mask(std::uint16_t mask) { apply_mask(MENU_HELP, mask); }
void set_manager_menu_mask(std::uint16_t mask) { apply_mask(MENU_MANAGER, mask); }

// Cannot turn an item back on, not even with 0xffff; that happens when set_league_menus or
// set_gm_challenge_menus replaces the mask.
void mask_utilities_menu(std::uint16_t mask) {
    menu_records[MENU_UTILITIES].enable_mask &= mask;
}

void set_gm_menu_mask(std::uint16_t mask) {
    // 2 is a command here, not a mask: ANDing it would turn off everything but item 1, while this
    // adds item 1 and leaves the rest.
    if (mask == 2) {
        set_item(MENU_GM_OPTIONS, 1);
    } else {
        apply_mask(MENU_GM_OPTIONS, mask);
    }
}

void set_options_menu_mask(int mask) {
    apply_mask(MENU_OPT, static_cast<std::uint16_t>(mask));
    // Views 0 to 2 belong to items 1 to 3, so view 2 turns off "See Career Stats...F4". Unlike
    // mark_stats_view_items, this does not turn the other two on.
    if (stats_view_mode <= 2) clear_item(MENU_OPT, stats_view_mode + 1);
}

void reset_options_menu(int preset) {
    menu_records[MENU_OPT].enable_mask = options_menu_presets[preset == 1 ? 1 : 0];
    mark_stats_view_items();
}

void mark_stats_view_items() {
    // 0x0e covers items 1 to 3. When all three are off they stay off, so a screen can withdraw the
    // whole group. Otherwise a change from view 1 to view 0 turns 0xfffb into 0xfffd.
    if ((menu_records[MENU_OPT].enable_mask & 0x0e) == 0 || stats_view_mode > 2) return;
    for (int item = 1; item <= 3; ++item) {
        if (item == stats_view_mode + 1) {
            clear_item(MENU_OPT, item);
        } else {
            set_item(MENU_OPT, item);
        }
    }
}

bool player_info_enabled() { return menu_records[MENU_OPT].enable_mask & 1u; }

// Replaces the Main, Utilities and Season masks, so what the setters did to them is lost when the
// bar opens. The League, Manager, Help and Opt masks are left as they are.
void set_league_menus() {
    menu_records[MENU_MAIN].enable_mask = 0xffff;
    menu_records[MENU_UTILITIES].enable_mask = 0xffff;
    menu_records[MENU_SEASON].enable_mask = 0xffff;
    if (league_games_unplayable()) clear_item(MENU_SEASON, 0);
}

void set_gm_challenge_menus() {
    menu_records[MENU_MAIN].enable_mask = 0xffff;
    clear_item(MENU_MAIN, 2);
    clear_item(MENU_MAIN, 3);
    menu_records[MENU_UTILITIES].enable_mask = 0xffff;
    clear_item(MENU_UTILITIES, 0);
    clear_item(MENU_UTILITIES, 4);
    menu_records[MENU_GM_OPTIONS].enable_mask = 0xffff;
    menu_records[MENU_SEASON].enable_mask = 0xffff;
    const int games = current_universe != nullptr ? current_universe->games_per_team : 0;
    if (league_games_unplayable() || games == 0) clear_item(MENU_SEASON, 0);
    // "Start New Season" is off only while a season is under way. With no games per team, or once
    // the champion is decided, it is on and "Play League Games" is off.
    if (games != 0 && !champion_decided()) clear_item(MENU_SEASON, 1);
    // Without human teams both "Scouting Emphasis" and "Call Up Minors" go off; with them, only
    // the latter waits for minors_updated.
    if (human_team_count() == 0) {
        clear_item(MENU_GM_OPTIONS, 1);
        clear_item(MENU_GM_OPTIONS, 2);
    } else if (current_universe == nullptr || current_universe->minors_updated == 0) {
        clear_item(MENU_GM_OPTIONS, 2);
    }
}

// Items 0 and 6 do their work here and return RESULT_STAY, so the caller sees no key for them.
int opt_menu_command(int code) {
    int result = RESULT_STAY;
    switch (code & 15) {
    case 0:
        show_message("TO SEE A PLAYER'S STATS, RIGHT", "CLICK ON THE PLAYER.", "", 1);
        break;
    case 1: stats_view_mode = 0; result = KEY_F2; break;
    case 2: stats_view_mode = 1; result = KEY_F3; break;
    case 3: stats_view_mode = 2; result = KEY_F4; break;
    case 4: result = KEY_F5; break;
    case 5: result = KEY_F6; break;
    case 6:
        if (system_record != nullptr) {
            // Flipped first, because the test below starts or stops the music by the new setting.
            system_record->music_on = system_record->music_on != 0 ? 0 : 1;
            if (system_record->music_on != 0) {
                start_next_music_track();
            } else {
                stop_music();
            }
        }
        break;
    case 7: result = KEY_F8; break;
    default: break;
    }
    // Must follow the switch, which may have changed stats_view_mode, so that the new view's item
    // goes off.
    mark_stats_view_items();
    return result;
}

int pass_menu_mask(int mask) { return mask; }
void menus_ready() {}

// Fills the hooks through which the screen runner, input poll and field drawer reach these
// functions. Calling it again stores the same pointers.
void connect_menu_bar() {
    screen_hooks.reset_options_menu = reset_options_menu;
    screen_hooks.set_manager_menu_mask = set_manager_menu_mask;
    screen_hooks.reset_scrollers = reset_scrollers;
    input_hooks.player_info_enabled = player_info_enabled;
    input_hooks.mark_stats_view_items = mark_stats_view_items;
    bar_piece_hooks.draw_raised_bar = draw_raised_bar;
    bar_piece_hooks.draw_pressed_bar = draw_pressed_bar;
    bar_piece_hooks.draw_bar_left_end = draw_bar_left_end;
    bar_piece_hooks.draw_bar_right_end = draw_bar_right_end;
}

} // namespace vellamore
