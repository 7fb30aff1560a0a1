// vellamore-inspect views of the program's record files: a universe's majors file (".m35")
// and a team file (".t35"), printed as plain text, one fact per line or a table.
//
// Both take the arguments as a program's main does: argv[0] is the subcommand's name
// ("universe", "team"), argv[1] the host path of the file. They print on stdout and return the
// exit code: 0 when the file was shown, 1 when it is missing or not of the record's size (one
// line on stderr), 2 when the path is not given (usage on stderr).
#pragma once

namespace vellamore {

constexpr int INSPECT_FILE_SHOWN = 0;
constexpr int INSPECT_FILE_UNREADABLE = 1;
constexpr int INSPECT_FILE_USAGE = 2;

// universe PATH: names, settings, leagues in use, division counts, each league's teams with
// their codes and stems, the schedule entries used and played, the current and play-until day.
int inspect_universe_command(int argc, char** argv);

// team PATH: names, code, stadium, the 40 slots of block 0 with name, position, role and
// injury, the rotation, relievers, closer and the four batting orders.
int inspect_team_command(int argc, char** argv);

} // namespace vellamore
