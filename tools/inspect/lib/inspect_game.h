// vellamore-inspect game-setup --work DIR --home N --visitor M --seed S [--write]
//                              [--data DIR] [--kind regular|postseason|exhibition] [--night]
//
// Sets up one game the way the program starts a game, without any screen: loads "system.35",
// the universe it names and the team cache of the working tree DIR, the stadium configurations
// of the data root (DIR itself unless --data names another; parks without a file take the
// default climate), points the game at cache slots N (home) and M (visitors), seeds the
// generator with S and runs the game's option and record set-up. It prints both starters, both
// batting orders with their positions, the benches and pitching lists, the park and weather
// bytes and the pre-game injuries. With --write the record, its starters entered, is also
// written to "game.35" in DIR (atomically). Nothing else is written: the teams' changes (the
// rotation pointer, injuries) stay in memory.
#pragma once

namespace vellamore {

// argv[0] is the command's name ("game-setup"). Exit code 0 when set up (and written), 1 when
// "game.35" could not be written, 2 for bad arguments or a working tree whose "system.35",
// majors file or teams cannot be read. Output on stdout, messages on stderr.
int inspect_game_setup_command(int argc, char** argv);

} // namespace vellamore
