// vellamore-play: stands in for the separate play program that plays a game the user chose to
// play himself. The program hands the game over in "game.35" (exit code 3); this stand-in
// reads it from the current directory, plays it from where it stands to the end with the
// program's own engine (the computer managing both sides), and leaves it finished for the
// take-back of the next start, which books it:
// - the game-over byte is 1, the line score, box counters and play log are filled, and the
//   pitchers of record and the save are settled;
// - each side's injury counters hold every slot's injury byte as the game left it (0 for a
//   healthy player), since the take-back copies them over the team's injury bytes;
// - nothing is booked and no team file is written: the take-back books the game once.
#pragma once

#include <iosfwd>
#include <string>

namespace vellamore {

struct GameRecord;
struct TeamRecord;

constexpr int PLAY_OK = 0;
constexpr int PLAY_FAILED = 1;

// The file the game comes in and goes back in, in the current directory.
inline constexpr const char* PLAY_GAME_FILE = "game.35";

// The whole program in the current directory: reads and checks "game.35", loads the system
// record, the universe and the team cache (or the All-Star team files for an All-Star game),
// plays the game to its end and rewrites "game.35" atomically. PLAY_OK when the finished game
// was written (or the game was finished already), PLAY_FAILED with the reason on err when
// "game.35" is missing or unsound, the working tree cannot be read, or the file cannot be
// written. Seeds the generator first (VELLAMORE_SEED or the clock). Leaves no record, team or
// universe loaded.
int run_play(std::ostream& out, std::ostream& err);

// Reads "game.35" exactly and checks it; true with the record in `game`, else false with the
// reason in *problem.
bool read_handed_game(GameRecord& game, std::string* problem);

// Plays game_record between home_team and visiting_team (leagues set) from the half-inning it
// stands at to the end, as the whole-game loop does: the first 17 half-innings without
// walk-offs, then the home side's half when it does not lead, and pairs of half-innings while
// the score is tied. Sets the game-over byte. False when the half-inning counter would run
// past its largest value (the game is then left unfinished).
bool play_game_to_end();

// The game stands between two half-innings: none started yet, or the last one ended with
// three outs. A game saved in the middle of a half-inning cannot be continued by the engine.
bool game_between_half_innings(const GameRecord& game);

// Every slot's injury counter of the side = the team's playing-block injury byte.
void store_injury_counters(GameRecord& game, const TeamRecord& team, int side);

} // namespace vellamore
