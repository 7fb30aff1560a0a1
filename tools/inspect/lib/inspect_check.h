// vellamore-inspect check --work DIR: loads the universe that "system.35" of the working tree
// names, with every team of both leagues, and checks the invariants the program relies on:
//   - a used slot (block-0 last name set) has a last name in every other block too;
//   - every used slot of every block carries the team's code;
//   - the nine ratings are in range (speed, power, bunt, contact, arm, range, control and
//     velocity 1..12, endurance 1..10);
//   - the header's slot lists (rotation, relievers, closer, batting orders, benches, reserve
//     list) hold slots 0..39 or 255;
//   - no player (same identity bytes) is on two teams.
// Each violation is listed on a line of its own, then one summary line:
//   "<teams> teams, <players> players, <violations> invariant violations"
// A team file that cannot be read counts as a violation.
#pragma once

namespace vellamore {

// argv[0] is the command's name ("check"); the options follow. Exit code 0 without
// violations, 1 with any, 2 for bad arguments or a working tree without a readable
// "system.35" or majors file. Output on stdout, messages on stderr.
int inspect_check_command(int argc, char** argv);

} // namespace vellamore
