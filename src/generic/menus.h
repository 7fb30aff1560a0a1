// The eight menus of the menu bar: their items, geometry and enable masks, the mask setters
// the screens use, the masks of the two universe modes and the Opt menu's key translation.
#pragma once

#include <array>
#include <cstdint>

namespace vellamore {

constexpr int MENU_COUNT = 8;
constexpr int MENU_MAX_ITEMS = 16;
constexpr int MENU_LABEL_COUNT = 68;
constexpr int MENU_TITLE_POSITIONS = 7; // positions 0..6 are drawn

constexpr int MENU_MAIN = 0;
constexpr int MENU_LEAGUE = 1;
constexpr int MENU_SEASON = 2;
constexpr int MENU_MANAGER = 3;
constexpr int MENU_UTILITIES = 4;
constexpr int MENU_HELP = 5;
constexpr int MENU_OPT = 6;
constexpr int MENU_GM_OPTIONS = 7;

// A menu code: menu x 16 + item.
constexpr int menu_code(int menu, int item) { return menu * 16 + item; }

struct MenuRecord {
    std::uint32_t item_count;
    std::uint32_t enable_mask; // bit i: item i can be chosen (low 16 bits)
    std::uint32_t label_index[MENU_MAX_ITEMS];
    std::uint32_t title_width;
    std::uint32_t title_x;
    std::uint32_t pull_down_x;
};

struct MenuTitle {
    std::uint32_t menu;
    std::uint32_t flags; // 0x8000 on every title
    std::uint32_t label_index;
    std::uint32_t zero[2];
};

struct MenuBar {
    std::uint32_t title_count;
    std::uint32_t unused; // 0xffff
    MenuTitle titles[16];
};

extern std::array<MenuRecord, MENU_COUNT> menu_records;
extern const MenuBar menu_bar;
extern const std::array<const char*, MENU_LABEL_COUNT> menu_labels;
extern const std::array<std::uint32_t, 2> options_menu_presets;

// The label of a menu's item, or of its title ("" outside the tables).
const char* menu_item_label(int menu, int item);
const char* menu_title_label(int menu);
bool menu_item_enabled(int menu, int item);

// 0xffff turns every item on, any other value is ANDed into the mask.
void set_season_menu_mask(std::uint16_t mask);
void set_help_menu_mask(std::uint16_t mask);
void set_manager_menu_mask(std::uint16_t mask);
// Only ANDs.
void mask_utilities_menu(std::uint16_t mask);
// 2 enables item 1, 0xffff all, else AND.
void set_gm_menu_mask(std::uint16_t mask);
// As the setters above (-1 or 0xffff: all on), then the current statistics view's item off.
void set_options_menu_mask(int mask);
// Opt mask := preset 0 (all) or 1 (all but "Select New Team(s)...F6"), then the view items.
void reset_options_menu(int preset);
// When any statistics view item is on: the current view's off, the other two on.
void mark_stats_view_items();
bool player_info_enabled();

// The masks of the two universe modes, applied each time the bar opens.
void set_league_menus();
void set_gm_challenge_menus();

// An Opt menu code (item = code & 15) turned into the key it stands for, or 0x4000.
int opt_menu_command(int code);

int pass_menu_mask(int mask);
void menus_ready();

// Sets the screen runner's and the input poll's hooks to the menu bar and the scroll bars.
void connect_menu_bar();

} // namespace vellamore
