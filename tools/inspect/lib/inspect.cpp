#include "inspect.h"

#include <array>
#include <ostream>

namespace vellamore {

namespace {

constexpr std::array<InspectCommand, 1> commands = {{
    {"random", "--seed S --count N [--below M]",
     "N draws of the generator seeded with S (raw 15-bit values, or random_below(M))",
     inspect_random},
}};

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-inspect COMMAND [ARGUMENTS]\n";
    for (const InspectCommand& command : commands)
        stream << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
               << '\n';
}

} // namespace

std::span<const InspectCommand> inspect_commands() { return commands; }

int run_inspect(InspectArgs args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        write_usage(err);
        return INSPECT_BAD_ARGUMENTS;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        write_usage(out);
        return INSPECT_OK;
    }
    for (const InspectCommand& command : commands)
        if (command.name == args[0]) return command.run(args.subspan(1), out, err);
    err << "vellamore-inspect: unknown command '" << args[0]
        << "' (run without arguments for the list)\n";
    return INSPECT_BAD_ARGUMENTS;
}

} // namespace vellamore
