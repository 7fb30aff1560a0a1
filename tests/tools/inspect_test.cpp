/*
 * Checks the random command of vellamore-inspect in two ways. One test starts the built program
 * through a shell and reads its output from a pipe, which covers the real exit code; the others
 * call run_inspect directly with string streams, so that standard output and the error text can be
 * compared separately. Both ways use seed 1, so the scaled draws can be worked out from the raw
 * ones.
 */
#include "inspect.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace vellamore {
namespace {

// The environment variable wins when it is set and not empty; otherwise the path compiled in as a
// macro is used.
std::string binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

struct ProgramRun {
    // Stays -1 when the pipe cannot be opened, so no expected exit code matches.
    int exit_code = -1;
    std::string out;
};

ProgramRun run_program(const std::string& arguments) {
    // The quotes keep a path with spaces in one piece, while the arguments stay open for the shell
    // to split.
    std::string command = "'" + binary_dir() + "/vellamore-inspect' " + arguments + " 2>/dev/null";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 256> chunk;
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) run.out.append(chunk.data(), n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code itself; a program ended by a signal counts as
    // -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct InProcessRun {
    int exit_code;
    std::string out, err;
};

InProcessRun run_in_process(std::vector<std::string_view> args) {
    std::ostringstream out, err;
    int code = run_inspect(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(InspectProgram, RandomPrintsTheRawDraws) {
    ProgramRun run = run_program("random --seed 1 --count 5");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, "16838\n5758\n10113\n17515\n31051\n");

    EXPECT_EQ(run_program("random --seed 1").exit_code, INSPECT_BAD_ARGUMENTS);
}

TEST(InspectRandom, BelowScalesEachDraw) {
    InProcessRun run = run_in_process({"random", "--count", "5", "--seed", "1", "--below", "1000"});
    EXPECT_EQ(run.exit_code, INSPECT_OK);
    // The raw draws of seed 1 times 1000 / 32768, fraction dropped: 16838 gives 513 and 31051
    // gives 947.
    EXPECT_EQ(run.out, "513\n175\n308\n534\n947\n");
    EXPECT_EQ(run.err, "");
}

TEST(InspectRandom, BadArgumentsGiveOneLineAndExitCode2) {
    // 4294967296 is 2^32, one more than 32 unsigned bits can hold.
    const std::vector<std::vector<std::string_view>> bad = {
        {"random"},
        {"random", "--seed", "1"},
        {"random", "--count", "5"},
        {"random", "--seed", "x", "--count", "5"},
        {"random", "--seed", "-1", "--count", "5"},
        {"random", "--seed", "4294967296", "--count", "5"},
        {"random", "--seed", "1", "--count"},
        {"random", "--seed", "1", "--count", "5", "--below"},
        {"random", "--seed", "1", "--seed", "2", "--count", "5"},
        {"random", "--seed", "1", "--count", "5", "--colour", "red"},
        {"nosuch"},
    };
    for (const auto& args : bad) {
        InProcessRun run = run_in_process(args);
        // The label needs at least one word in each case, so the empty argument list has its own
        // test below.
        std::string shown = args.size() > 1 ? std::string(args[1]) : std::string(args[0]);
        EXPECT_EQ(run.exit_code, INSPECT_BAD_ARGUMENTS) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(InspectRandom, NoArgumentsShowTheUsage) {
    InProcessRun run = run_in_process({});
    EXPECT_EQ(run.exit_code, INSPECT_BAD_ARGUMENTS);
    EXPECT_NE(run.err.find("usage: vellamore-inspect"), std::string::npos);
    EXPECT_NE(run.err.find("random --seed S --count N [--below M]"), std::string::npos);
}

} // namespace
} // namespace vellamore
