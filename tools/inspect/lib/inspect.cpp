/*
 * Dispatches the vellamore-inspect command line: the first argument is looked up in one constant
 * table and the remaining arguments go to the matching entry's function. The same table feeds the
 * usage text and inspect_commands, so an entry added there can be both run and listed. Apart from
 * random, the entries go through small adapters that rebuild an argc/argv pair and ignore the two
 * streams they are handed.
 */
#include "inspect.h"

#include <array>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "inspect_check.h"
#include "inspect_files.h"
#include "inspect_game.h"
#include "inspect_shot.h"

namespace vellamore {

namespace {

using MainStyleCommand = int (*)(int argc, char** argv);

// Runs a subcommand written like a program's main (argv[0] its name), which prints on the
// standard streams itself.
int run_main_style(MainStyleCommand command, std::string_view name, InspectArgs args) {
    std::vector<std::string> words;
    words.emplace_back(name);
    for (std::string_view arg : args) words.emplace_back(arg);
    // Pointers are taken only once words is complete, since a later growth could move the strings
    // and leave these dangling.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // The closing null is not counted in argc, as for a real main: "team PATH" gives argc 2 and
    // three pointers.
    argv.push_back(nullptr);
    int code = command(static_cast<int>(words.size()), argv.data());
    std::cout.flush();
    return code;
}

int inspect_universe(InspectArgs args, std::ostream&, std::ostream&) {
    return run_main_style(inspect_universe_command, "universe", args);
}

int inspect_team(InspectArgs args, std::ostream&, std::ostream&) {
    return run_main_style(inspect_team_command, "team", args);
}

int inspect_check(InspectArgs args, std::ostream&, std::ostream&) {
    return run_main_style(inspect_check_command, "check", args);
}

int inspect_game(InspectArgs args, std::ostream&, std::ostream&) {
    return run_main_style(inspect_game_setup_command, "game-setup", args);
}

int inspect_shot(InspectArgs args, std::ostream&, std::ostream&) {
    return run_main_style(inspect_shot_command, "shot", args);
}

// Usage lists the entries in this order, and lookup takes the first equal name. The size is
// explicit, so a seventh entry needs it raised.
constexpr std::array<InspectCommand, 6> commands = {{
    {"random", "--seed S --count N [--below M]",
     "N draws of the generator seeded with S (raw 15-bit values, or random_below(M))",
     inspect_random},
    {"universe", "PATH", "a universe's majors file: names, days, leagues, teams, each schedule day by day",
     inspect_universe},
    {"team", "PATH", "a team file: names, code, stadium, the 40 players, staff, batting orders",
     inspect_team},
    {"check", "--work DIR",
     "loads the universe of DIR/system.35 with its teams and lists invariant violations",
     inspect_check},
    {"game-setup",
     "--work DIR --home N --visitor M --seed S [--data DIR] [--kind K] [--night] [--write]",
     "sets up one game between two cache slots and prints starters, lineups, benches, weather",
     inspect_game},
    {"shot", "--data DIR --image N --palette NAME --out FILE.png [--work DIR]",
     "shows picture N in the palette extras35\\NAME headless and writes the screen as PNG",
     inspect_shot},
}};

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-inspect COMMAND [ARGUMENTS]\n";
    for (const InspectCommand& command : commands)
        stream << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
               << '\n';
}

} // namespace

// The span views an array of static storage, so it stays valid after the return.
std::span<const InspectCommand> inspect_commands() { return commands; }

int run_inspect(InspectArgs args, std::ostream& out, std::ostream& err) {
    // This test must come first, because args[0] is read below.
    if (args.empty()) {
        write_usage(err);
        return INSPECT_BAD_ARGUMENTS;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        write_usage(out);
        return INSPECT_OK;
    }
    // subspan(1) drops the command's name; run_main_style puts it back as argv[0].
    for (const InspectCommand& command : commands)
        if (command.name == args[0]) return command.run(args.subspan(1), out, err);
    err << "vellamore-inspect: unknown command '" << args[0]
        << "' (run without arguments for the list)\n";
    return INSPECT_BAD_ARGUMENTS;
}

} // namespace vellamore
