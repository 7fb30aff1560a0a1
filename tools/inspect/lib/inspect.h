// vellamore-inspect: developer views of the program's state, one subcommand each.
// main.cpp hands its arguments to run_inspect; each subcommand is a function in this library so
// the tests can call it directly. A new subcommand adds its function here and a line to the
// table in inspect.cpp.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace vellamore {

// Exit codes of the tool.
constexpr int INSPECT_OK = 0;
constexpr int INSPECT_BAD_ARGUMENTS = 2;

// A subcommand gets the arguments after its name and writes its output to out and its
// messages to err; it returns the exit code.
using InspectArgs = std::span<const std::string_view>;
using InspectFunction = int (*)(InspectArgs args, std::ostream& out, std::ostream& err);

struct InspectCommand {
    std::string_view name;
    std::string_view usage;   // arguments after the name
    std::string_view summary; // one line on what it shows
    InspectFunction run;
};

std::span<const InspectCommand> inspect_commands();

// Runs the subcommand named by args[0]; usage on stderr (exit code 2) when there is none.
int run_inspect(InspectArgs args, std::ostream& out, std::ostream& err);

// random --seed S --count N [--below M]: N draws after seeding with S, one per line: the raw
// 15-bit values, or random_below(M).
int inspect_random(InspectArgs args, std::ostream& out, std::ostream& err);

} // namespace vellamore
