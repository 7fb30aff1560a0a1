// What a user meets when the program cannot start as asked: a data directory without the data,
// the headless backend without a script, no display for the window, --help and an unknown
// option. Each run ends by itself within a few seconds with its message and exit code. Also
// the launcher under the headless backend: it plays its script once and stops.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/stload.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_backend.h"
#include "shell/startup.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

constexpr int TIMED_OUT = 124; // the exit code of timeout(1)

struct ProgramRun {
    int code = -1;
    std::string out;
    std::string err;
};

// A kit installation for the suite; each run starts from a fresh copy of its working tree.
class ProgramStart : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-start");
        std::ostringstream err;
        made_ = !root_.empty() &&
                make_installation({(root_ / "pristine").string(), data().string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    static fs::path build() {
        const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
        return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
    }

    static std::string write_script(const std::vector<std::string>& lines) {
        const fs::path path = root_ / "script.txt";
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
        return path.string();
    }

    // Runs `command` in the working tree with the environment settings in front of it (after
    // the display and backend variables are cleared), stopped after `seconds`.
    static ProgramRun run(const std::string& environment, const std::string& command,
                          int seconds = 5) {
        const std::string line = "cd '" + work().string() +
                                 "' && env -u DISPLAY -u WAYLAND_DISPLAY -u VELLAMORE_BACKEND "
                                 "-u VELLAMORE_SCRIPT -u SDL_VIDEODRIVER " +
                                 environment + " timeout " + std::to_string(seconds) + " " +
                                 command + " >'" + (root_ / "out.txt").string() + "' 2>'" +
                                 (root_ / "err.txt").string() + "'";
        const int status = std::system(line.c_str());
        ProgramRun result;
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = read_bytes(root_ / "out.txt");
        result.err = read_bytes(root_ / "err.txt");
        return result;
    }
    static std::string program() { return "'" + (build() / "vellamore").string() + "'"; }

    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(ProgramStart, RunsThatCannotStartEndAtOnceWithTheirMessage) {
    const std::string exit_script =
        "VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
        write_script({"expect-screen 74", "key ESC", "key UP", "key ENTER"}) + "'";
    const std::string missing_data = (root_ / "no-such-data").string();
    struct Case {
        const char* what;
        std::string environment;
        std::string arguments;
        int code;
        std::vector<std::string> messages; // on the standard error stream
    };
    const Case cases[] = {
        {"a data directory without the data", exit_script, "'" + missing_data + "'", 8,
         {"SYSTEM ERROR", "button.ani", "data directory '" + missing_data + "'",
          PROGRAM_USAGE}},
        {"headless without a script", "VELLAMORE_BACKEND=headless", "'" + data().string() + "'",
         host::SCRIPT_EXIT_BAD_SCRIPT, {"VELLAMORE_SCRIPT=FILE"}},
        {"no display for the window", "", "'" + data().string() + "'", host::SDL_NO_DISPLAY_EXIT,
         {"no display", "VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT=FILE"}},
        {"an unknown option", exit_script, "--data", EXIT_BAD_COMMAND_LINE,
         {"unknown option '--data'", PROGRAM_USAGE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string system_before = read_bytes(work() / "system.35");
        const ProgramRun result = run(c.environment, program() + " " + c.arguments);
        EXPECT_EQ(result.code, c.code) << result.err;
        for (const std::string& message : c.messages)
            EXPECT_TRUE(has(result.err, message)) << message << " in:\n" << result.err;
        EXPECT_EQ(read_bytes(work() / "system.35"), system_before) << "nothing written";
    }
}

TEST_F(ProgramStart, HelpPrintsTheUsageAndTheExitCodes) {
    const ProgramRun result = run("", program() + " --help");
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_TRUE(has(result.out, PROGRAM_USAGE)) << result.out;
    for (const char* code : {"64", "70", "71"}) EXPECT_TRUE(has(result.out, code)) << result.out;
    EXPECT_EQ(result.err, "");
}

// A script that picks the fantasy draft ends the program with 6; a launcher that started the
// program again would replay the script from its top for ever.
TEST_F(ProgramStart, TheHeadlessLauncherPlaysItsScriptOnceAndStops) {
    const std::string script =
        write_script({"expect-screen 74", "key ESC", "key DOWN", "key DOWN", "key ENTER"});
    const fs::path launch = fs::path(VELLAMORE_SOURCE_DIR) / "scripts" / "launch";
    const std::string launcher = "'" + launch.string() + "' '" + build().string() + "' '" +
                                 work().string() + "' '" + data().string() + "'";
    const ProgramRun result =
        run("VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" + script + "'", launcher, 20);
    EXPECT_EQ(result.code, RUN_STATE_DRAFT) << result.err << result.out;
    std::size_t starts = 0;
    for (std::size_t at = result.out.find("fantasy draft"); at != std::string::npos;
         at = result.out.find("fantasy draft", at + 1))
        ++starts;
    EXPECT_EQ(starts, 1u) << result.out;
}

TEST(VideoDriver, OnlyAskedForDriversThatShowNothingAreTaken) {
    struct Case {
        const char* driver;
        const char* requested;
        bool refused;
    };
    const Case cases[] = {
        {"x11", "", false},          {"wayland", "x11", false},
        {"offscreen", "", true},     {"dummy", "", true},
        {"offscreen", "offscreen", false}, {"dummy", "x11,DUMMY", false},
        {"offscreen", "x11", true},  {"offscreen", "offscreenx", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::video_driver_refused(c.driver, c.requested), c.refused)
            << c.driver << " with SDL_VIDEODRIVER='" << c.requested << "'";
}

} // namespace
} // namespace vellamore
