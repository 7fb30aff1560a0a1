// The screen table, the screen runner and the palette groups.
//
// Every screen is run the same way: run_screen (number) looks its descriptor up in the screen
// table, loads the screen's palette group (fading out and in only when the group changes),
// draws the background and lets the screen's set-up draw its content, presents it, and then
// loops: poll an event, hand it to the run callback, present when something was drawn, until
// the callback returns a result without the RESULT_STAY bit.
//
// The table is filled by registration: each screen module registers its own descriptors
// (register_screen), so screens are added without touching the toolkit. A number nobody has
// registered is refused by the runner with a message, and the caller gets RESULT_NO_SCREEN.
#pragma once

#include <cstdint>

#include "engine/watchhook.h" // RESULT_STAY, the keep-going result shared with the engine
#include "generic/fields.h"

namespace vellamore {

// Screen results (besides RESULT_STAY, 0x4000, also as a bit: keep the loop going). A menu
// code (menu x 16 + item) ends a screen too.
constexpr int RESULT_ACCEPT = 256;
constexpr int RESULT_CANCEL = 257;
// What run_screen returns for a number no module has registered: the caller goes back as after
// a cancel.
constexpr int RESULT_NO_SCREEN = RESULT_CANCEL;

constexpr int SCREEN_COUNT = 109;
constexpr std::uint8_t NO_SCREEN_NUMBER = 0xFF;

// The screen numbers.
constexpr std::uint8_t SCREEN_STANDINGS = 0;
constexpr std::uint8_t SCREEN_LEAGUE_SCHEDULE = 1;
constexpr std::uint8_t SCREEN_CHOOSE_TEAM = 2;
constexpr std::uint8_t SCREEN_TEAM_SCHEDULE = 3;
constexpr std::uint8_t SCREEN_ALL_STAR = 4;
constexpr std::uint8_t SCREEN_CHOOSE_TEAMS = 5;
constexpr std::uint8_t SCREEN_GAME_OPTIONS = 6;
constexpr std::uint8_t SCREEN_LINEUP_EXCHANGE = 7;
constexpr std::uint8_t SCREEN_GAME_LINEUP = 8;
constexpr std::uint8_t SCREEN_STARTING_PITCHER = 9;
constexpr std::uint8_t SCREEN_GAME_DEFENSE = 10;
constexpr std::uint8_t SCREEN_PLAY_LEAGUE_GAMES = 11;
constexpr std::uint8_t SCREEN_YES_NO = 12;
constexpr std::uint8_t SCREEN_EMPTY_13 = 13;
constexpr std::uint8_t SCREEN_NEW_SEASON = 14;
constexpr std::uint8_t SCREEN_STADIUM_VIEW = 15;
constexpr std::uint8_t SCREEN_EMPTY_16 = 16;
constexpr std::uint8_t SCREEN_GAMES_OF_NOTE = 17;
constexpr std::uint8_t SCREEN_GAMES_OF_NOTE_18 = 18;
constexpr std::uint8_t SCREEN_BATTING_BOX = 19;
constexpr std::uint8_t SCREEN_PITCHING_BOX = 20;
constexpr std::uint8_t SCREEN_EMPTY_21 = 21;
constexpr std::uint8_t SCREEN_GAME_BALLPARK = 22;
constexpr std::uint8_t SCREEN_MANAGER_TIPS = 23;
constexpr std::uint8_t SCREEN_LOAD_GAME = 24;
constexpr std::uint8_t SCREEN_TROPHY = 25;
constexpr std::uint8_t SCREEN_EMPTY_26 = 26;
constexpr std::uint8_t SCREEN_HELP = 27;
constexpr std::uint8_t SCREEN_ALL_STAR_28 = 28;
constexpr std::uint8_t SCREEN_RESERVED_29 = 29;
constexpr std::uint8_t SCREEN_WATCH_STANDINGS = 30;
constexpr std::uint8_t SCREEN_WATCH_SCORES = 31;
constexpr std::uint8_t SCREEN_WATCH_TEAM = 32;
constexpr std::uint8_t SCREEN_WATCH_PLAYOFFS = 33;
constexpr std::uint8_t SCREEN_BOX_ARCHIVE = 34;
constexpr std::uint8_t SCREEN_LEADERS = 35;
constexpr std::uint8_t SCREEN_WATCH_POSTSEASON_2 = 36;
constexpr std::uint8_t SCREEN_WATCH_POSTSEASON_4 = 37;
constexpr std::uint8_t SCREEN_CHOOSE_POSITION = 38;
constexpr std::uint8_t SCREEN_CREATE_UNIVERSE = 39;
constexpr std::uint8_t SCREEN_ALIGNMENT = 40;
constexpr std::uint8_t SCREEN_PLAYOFF_TEAMS = 41;
constexpr std::uint8_t SCREEN_SELECT_UNIVERSE = 42;
constexpr std::uint8_t SCREEN_ADD_TEAMS = 43;
constexpr std::uint8_t SCREEN_GM_SETUP = 44;
constexpr std::uint8_t SCREEN_GM_NAME = 45;
constexpr std::uint8_t SCREEN_CALLUP_BATTERS = 46;
constexpr std::uint8_t SCREEN_CALLUP_PITCHERS = 47;
constexpr std::uint8_t SCREEN_SCOUTING = 48;
constexpr std::uint8_t SCREEN_YEAR_IN_REVIEW = 49;
constexpr std::uint8_t SCREEN_GM_REVIEW = 50;
constexpr std::uint8_t SCREEN_BATTING_ORDER = 51;
constexpr std::uint8_t SCREEN_DEFENSE = 52;
constexpr std::uint8_t SCREEN_ROTATION = 53;
constexpr std::uint8_t SCREEN_PLAYER_ROSTER = 54;
constexpr std::uint8_t SCREEN_PITCHING_STAFF = 55;
constexpr std::uint8_t SCREEN_MANAGER_PROFILE = 56;
constexpr std::uint8_t SCREEN_TRADES = 57;
constexpr std::uint8_t SCREEN_CREATE_TEAM_BATTERS = 58;
constexpr std::uint8_t SCREEN_CREATE_TEAM_PITCHERS = 59;
constexpr std::uint8_t SCREEN_PLAYER_NAME = 60;
constexpr std::uint8_t SCREEN_TEAM_NAMES = 61;
constexpr std::uint8_t SCREEN_TEAM_COLORS = 62;
constexpr std::uint8_t SCREEN_ASSIGN_STADIUMS = 63;
constexpr std::uint8_t SCREEN_PICK_PLAYER = 64;
constexpr std::uint8_t SCREEN_RESERVED_65 = 65;
constexpr std::uint8_t SCREEN_IMPORT = 66;
constexpr std::uint8_t SCREEN_AWARDS = 67;
constexpr std::uint8_t SCREEN_CONFIGURATION = 68;
constexpr std::uint8_t SCREEN_RESERVED_69 = 69;
constexpr std::uint8_t SCREEN_RESERVED_70 = 70;
constexpr std::uint8_t SCREEN_FIELDING_CARD = 71;
constexpr std::uint8_t SCREEN_PRINT_OPTIONS = 72;
constexpr std::uint8_t SCREEN_PROSPECT_REPORT = 73;
constexpr std::uint8_t SCREEN_TITLE = 74;
constexpr std::uint8_t SCREEN_EDIT_UNIVERSE = 75;
constexpr std::uint8_t SCREEN_ADD_BATTERS = 76;
constexpr std::uint8_t SCREEN_ADD_PITCHERS = 77;
constexpr std::uint8_t SCREEN_STANDINGS_10 = 78;
constexpr std::uint8_t SCREEN_CHOOSE_TEAM_10 = 79;
constexpr std::uint8_t SCREEN_WATCH_STANDINGS_10 = 80;
constexpr std::uint8_t SCREEN_CHOOSE_TEAMS_10 = 81;
constexpr std::uint8_t SCREEN_ALIGNMENT_10 = 82;
constexpr std::uint8_t SCREEN_RESERVED_83 = 83;
constexpr std::uint8_t SCREEN_RESERVED_84 = 84;
constexpr std::uint8_t SCREEN_RESERVED_85 = 85;
constexpr std::uint8_t SCREEN_RESERVED_86 = 86;
constexpr std::uint8_t SCREEN_RESERVED_87 = 87;
constexpr std::uint8_t SCREEN_SELECT_STADIUM = 88;
constexpr std::uint8_t SCREEN_IMPORT_STADIUM = 89;
constexpr std::uint8_t SCREEN_RESERVED_90 = 90;
constexpr std::uint8_t SCREEN_RESERVED_91 = 91;
constexpr std::uint8_t SCREEN_EDIT_BATTING_1 = 92;
constexpr std::uint8_t SCREEN_EDIT_BATTING_2 = 93;
constexpr std::uint8_t SCREEN_EDIT_BATTING_3 = 94;
constexpr std::uint8_t SCREEN_EDIT_PITCHING_1 = 95;
constexpr std::uint8_t SCREEN_EDIT_PITCHING_2 = 96;
constexpr std::uint8_t SCREEN_EDIT_PITCHING_3 = 97;
constexpr std::uint8_t SCREEN_EDIT_FIELDING = 98;
constexpr std::uint8_t SCREEN_SITUATIONAL_STATS = 99;
constexpr std::uint8_t SCREEN_HEAD_TO_HEAD = 100;
constexpr std::uint8_t SCREEN_BATTER_CARD_1 = 101;
constexpr std::uint8_t SCREEN_BATTER_CARD_2 = 102;
constexpr std::uint8_t SCREEN_BATTER_CARD_3 = 103;
constexpr std::uint8_t SCREEN_PITCHER_CARD_1 = 104;
constexpr std::uint8_t SCREEN_PITCHER_CARD_2 = 105;
constexpr std::uint8_t SCREEN_PITCHER_CARD_3 = 106;
constexpr std::uint8_t SCREEN_SELECT_PLAYER = 107;
constexpr std::uint8_t SCREEN_SAVE_NAME = 108;
// Screen 60 is also known by what it asks for: a new team's name, home town and abbreviation.
constexpr std::uint8_t SCREEN_NEW_TEAM_NAME = 60;

// The palette groups (index into the group files); NO_PALETTE_GROUP keeps what is loaded.
constexpr int NO_PALETTE_GROUP = -1;
constexpr int PALETTE_GROUP_STADIUM = 10; // always reloaded: the stadium changes

// The descriptor of every screen number (null: not registered).
extern const ScreenDescriptor* screen_table[SCREEN_COUNT];
// The palette group loaded last (NO_PALETTE_GROUP: none yet).
extern int screen_palette_group;
// The number of the screen being run or re-entered (NO_SCREEN_NUMBER at first).
extern std::uint8_t current_screen_number;

// Puts a descriptor under a screen number (null removes it); false for a number outside the
// table. Registering a number again replaces its descriptor.
bool register_screen(int number, const ScreenDescriptor* screen);
// The descriptor of a number (null when unregistered or outside the table).
const ScreenDescriptor* screen_descriptor(int number);

// current_screen := the table entry, and a full transfer is requested. Each set-up calls it
// with its own number. The headless script sees the number.
void make_screen_current(int number);
// current_screen := the table entry, nothing else.
void select_screen(int number);

// Runs a screen to its end; the run callback's first result without the RESULT_STAY bit.
int run_screen(int number);
// Makes the screen current again and redraws it without a loop (bit 1 of flags: the whole
// screen with its background, else the set-up with the flags). Returns the number.
int reenter_screen(int number, int flags);
// Draws the current screen: backgrounds, scrollers reset, set-up, the arrow, a full transfer.
void draw_screen();
// The loop of a screen: music, keys dropped, poll and run until a result without RESULT_STAY.
int screen_event_loop(int number);
// 1 for the screens drawn over the current picture.
int is_popup_screen(int number);
// The palette group of a screen and the file of a group ("" for none).
int screen_palette_group_of(int number);
const char* palette_group_file(int group);
// Loads the palette group of a screen when it differs from the one loaded (fading out first);
// 1 when a palette was loaded, else 0.
int load_screen_palette(int number);
// The next screen loads its palette again.
void forget_palette_group();
// The palette file the stadium view chooses before it runs its screen (group 10). Until one is
// set, that group loads nothing.
void set_stadium_palette_file(const char* name);
// Puts the pointer on a field (rows: column start + 1; boxes: left + 1; buttons: left + 4;
// y = top + 4) and sets screen_redrawn.
void warp_mouse_to_field(int field, int column);

// What the runner reaches in modules built later. A hook that is not set does nothing, except
// the music, which defaults to the music module.
struct ScreenHooks {
    void (*reset_options_menu)(int flags) = nullptr;
    void (*set_manager_menu_mask)(std::uint16_t mask) = nullptr;
    // Resets the list and column scrollers (all their arguments 0).
    void (*reset_scrollers)() = nullptr;
    void (*start_next_music_track)() = nullptr; // null: the music module's
    void (*stop_music)() = nullptr;             // null: the music module's
};
extern ScreenHooks screen_hooks;

} // namespace vellamore
