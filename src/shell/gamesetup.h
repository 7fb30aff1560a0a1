// The screens the lineup exchange screen opens on the game being set up: the starting
// pitchers, the defence and the batting order. They edit the game record only.
#pragma once

#include "engine/initgame.h"
#include "generic/fields.h"

namespace vellamore {

// Screen 9 on the game: RESULT_ACCEPT for DONE, else a menu code.
int run_starter_screen(GameRecord& game);
// Screen 10 on the game, with a copy taken now for RESTORE: RESULT_CANCEL for DONE (also DONE
// on the batting-order screen), else a menu code.
int run_defense_screen(GameRecord& game);
// Screen 8 on the game with the defence screen's copy: RESULT_ACCEPT for STARTING DEFENSE,
// RESULT_CANCEL for DONE, else a menu code.
int run_lineup_screen(GameRecord& game, const GameRecord& saved);

void register_starter_screen();
void register_game_defense_screens();
// The descriptors, for the stand-in pictures that paint their fields' places.
const ScreenDescriptor& starter_screen_descriptor();
const ScreenDescriptor& game_defense_screen_descriptor();
const ScreenDescriptor& game_lineup_screen_descriptor();

} // namespace vellamore

namespace vellamore {

// ---- The starting pitchers ----

// The pitcher lists of a side: the current pitcher, the five starters, the two relief lists,
// the closer.
enum class PitcherList { current, starters, relief_a, relief_b, closer };
struct PitcherPlace {
    PitcherList list;
    int index; // within the list
};
// In the five starters and each relief list, empty entries (255) move to the end; the others
// keep their order.
void compact_pitcher_lists(GameRecord& game, int side);
// The team's rotation entries that are named pitchers off the reserve list.
int active_starter_count(const TeamRecord& team);
// A pair of clicks: `first` selected, then `second`. The current pitcher cannot be emptied,
// a starter cannot leave for an empty place while only four starters are active, and a pitcher
// out injured (1..127 days) cannot become the current pitcher; otherwise the pitcher moved
// onto the current place starts (and stays in his list too) and any other pair exchanges.
// When the current place was one of the two, every batting place at the pitcher's position
// gets the current pitcher. False when refused.
bool move_pitchers(GameRecord& game, const TeamRecord& team, int side, PitcherPlace first,
                   PitcherPlace second);

} // namespace vellamore

namespace vellamore {

// ---- The defence and the batting order ----

// Position rows of the defence screen: row r (0..8) shows position code r + 1 (8 the DH).
constexpr int DEFENSE_POSITION_ROWS = 9;
// The batting place (0..8) that holds a position, or -1 when none does.
int place_holding_position(const GameRecord& game, int side, int position);
// The bench entries that are set (they are kept at the front).
int game_bench_count(const GameRecord& game, int side);

// Moves of the defence screen. Two positions: the players holding them exchange positions
// (the batting order stays). A position and bench entry n: the bench player takes the place
// and its position, the player there goes to bench entry n. False when nothing moved.
bool exchange_defense_positions(GameRecord& game, int side, int position_a, int position_b);
bool bring_in_from_bench(GameRecord& game, int side, int position, int bench_index);

// Moves of the batting-order screen. Two places exchange players and positions (the order
// changes, each keeps his position). A place and a bench entry exchange players; the place
// keeps its position, and a place at the pitcher's position keeps its player (he follows the
// starting pitcher). Two bench entries exchange. False when nothing moved.
bool exchange_batting_places(GameRecord& game, int side, int place_a, int place_b);
bool exchange_place_with_bench(GameRecord& game, int side, int place, int bench_index);
bool exchange_bench_entries(GameRecord& game, int side, int bench_a, int bench_b);

// The batting-order screen's own scrolling of bench rows 10..16 over bench entries
// 1 .. count - 1: the new first row and highlight for a scroll code; true when it moved.
bool scroll_lineup_bench(std::uint32_t& top, std::uint16_t& highlight, std::uint16_t code,
                         int bench_count, std::uint32_t percent);

} // namespace vellamore
