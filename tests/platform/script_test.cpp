// The headless backend's script: parsing each kind of line, playing it poll by poll, the two
// exit codes, and the PNG shots.
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless/png_shot.h"
#include "platform/headless/script.h"
#include "platform/input.h"

namespace vellamore::host {
namespace {

// Checks the script from the single line up to the running backend. Lines are parsed into steps,
// and a Script then plays the steps from on_poll(), which returns 0 to go on or an exit code with
// a message. Mouse steps show only after pump_events(), so the play tests pair each poll with a
// pump. The file tests run the backend in a child process, because there the end of a script ends
// the process, and the last one reads a shot back through libpng.
TEST(ScriptParser, EveryKindOfLine) {
    struct Case {
        const char* line;
        StepKind kind;
        std::vector<int> values;
        const char* file;
    };
    // Named keys without a character carry 512 plus their scan code: F1 is 512 + 59 = 571, where
    // 59 is 0x3B. A single digit stands for its character, so "key 7" gives '7', while a longer
    // number such as 13 is the key code itself.
    const Case cases[] = {
        {"key ENTER", StepKind::key, {13}, ""},
        {"key ESC", StepKind::key, {27}, ""},
        {"  key   F1  ", StepKind::key, {571}, ""},
        {"key F10", StepKind::key, {580}, ""},
        {"key F11", StepKind::key, {645}, ""},
        {"key F12", StepKind::key, {646}, ""},
        {"key UP", StepKind::key, {584}, ""},
        {"key DOWN", StepKind::key, {592}, ""},
        {"key LEFT", StepKind::key, {587}, ""},
        {"key RIGHT", StepKind::key, {589}, ""},
        {"key PGUP", StepKind::key, {585}, ""},
        {"key PGDN", StepKind::key, {593}, ""},
        {"key HOME", StepKind::key, {583}, ""},
        {"key END", StepKind::key, {591}, ""},
        {"key BACKSPACE", StepKind::key, {8}, ""},
        {"key SPACE", StepKind::key, {32}, ""},
        {"key Y", StepKind::key, {'Y'}, ""},
        {"key n", StepKind::key, {'n'}, ""},
        {"key 7", StepKind::key, {'7'}, ""},
        {"key 13", StepKind::key, {13}, ""},
        {"key 584", StepKind::key, {584}, ""},
        {"click 10 20", StepKind::click, {10, 20}, ""},
        {"rclick 630 470", StepKind::rclick, {630, 470}, ""},
        {"move 5 6", StepKind::move, {5, 6}, ""},
        {"press", StepKind::press, {}, ""},
        {"release", StepKind::release, {}, ""},
        {"drag 1 2 3 4", StepKind::drag, {1, 2, 3, 4}, ""},
        {"polls 12", StepKind::polls, {12}, ""},
        {"wait 2000", StepKind::wait, {2000}, ""},
        {"shot out/menu.png", StepKind::shot, {}, "out/menu.png"},
        {"expect-screen 3", StepKind::expect_screen, {3}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        std::optional<ScriptStep> step = parse_script_line(c.line, error);
        ASSERT_TRUE(step.has_value()) << error;
        EXPECT_EQ(step->kind, c.kind);
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(step->values[i], c.values[i]);
        EXPECT_EQ(step->file, c.file);
    }
}

TEST(ScriptParser, BlankCommentAndBadLines) {
    std::string error;
    // Both a line to skip and a bad line give no step. Only the error text tells them apart, and
    // it stays empty for a blank line or a comment.
    EXPECT_FALSE(parse_script_line("", error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(parse_script_line("   # a comment", error));
    EXPECT_TRUE(error.empty());
    for (const char* bad : {"key", "key F13", "key ENTERX", "key 00", "key 300", "click 10",
                            "click 10 x", "move 1 2 3", "polls -1", "wait", "shot",
                            "expect-screen", "jump 3", "press 4"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_script_line(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

class ScriptPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        select_backend(BackendKind::headless);
        reset_input();
    }
    void TearDown() override { reset_input(); }

    void play(const std::vector<std::string>& lines) {
        std::vector<ScriptStep> steps;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string error;
            std::optional<ScriptStep> step = parse_script_line(lines[i], error);
            // Blank lines and comments have no step and fail here, so the scripts given to play()
            // must hold steps only.
            ASSERT_TRUE(step.has_value()) << lines[i] << ": " << error;
            step->line = static_cast<int>(i + 1);
            steps.push_back(*step);
        }
        script_.set_steps(steps);
    }
    // One poll: the script's step, then the pump takes up the mouse events.
    int poll() {
        // Emptied first, so that a text found afterwards comes from this poll and not from an
        // earlier one.
        message_.clear();
        int code = script_.on_poll(message_);
        pump_events();
        return code;
    }

    Script script_;
    std::string message_;
};

TEST_F(ScriptPlayTest, KeysWaitUntilTheLastOneIsRead) {
    play({"key A", "key F1"});
    EXPECT_EQ(poll(), 0);
    EXPECT_EQ(poll(), 0); // 'A' is unread: F1 is held back
    ASSERT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), 'A');
    EXPECT_FALSE(key_waiting());
    EXPECT_EQ(poll(), 0);
    // The held-back F1 arrives one poll after 'A' was read, and takes two reads.
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), SCAN_F1);
    EXPECT_EQ(poll(), SCRIPT_EXIT_ENDED);
}

TEST_F(ScriptPlayTest, ClickIsAPressAndAReleaseAtTheNextPoll) {
    play({"click 30 40", "rclick 50 60", "drag 1 2 300 200", "move 7 8", "press", "release"});
    struct Expected {
        int x, y;
        std::uint16_t buttons;
    };
    // Six steps take ten polls: two for each click, three for the drag (press at the start, move
    // with the button held, release at the end) and one for each of the rest. The plain press and
    // release name no place and act where the move left the pointer, at 7, 8.
    const Expected polls[] = {{30, 40, MOUSE_LEFT}, {30, 40, 0},          {50, 60, MOUSE_RIGHT},
                              {50, 60, 0},          {1, 2, MOUSE_LEFT},   {300, 200, MOUSE_LEFT},
                              {300, 200, 0},        {7, 8, 0},            {7, 8, MOUSE_LEFT},
                              {7, 8, 0}};
    for (const Expected& e : polls) {
        ASSERT_EQ(poll(), 0);
        EXPECT_EQ(mouse_x(), e.x);
        EXPECT_EQ(mouse_y(), e.y);
        EXPECT_EQ(mouse_buttons(), e.buttons);
    }
    EXPECT_EQ(poll(), SCRIPT_EXIT_ENDED);
}

TEST_F(ScriptPlayTest, PollsWaitAndExpectScreen) {
    set_current_screen_number(5);
    play({"polls 3", "wait 750", "expect-screen 5", "key X", "expect-screen 6"});
    std::uint32_t t0 = now_ms();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(poll(), 0);
        EXPECT_FALSE(key_waiting()) << "poll " << i;
    }
    // Wait and a matching screen need no poll of their own: the key comes with them.
    EXPECT_EQ(poll(), 0);
    // The match is exact because the wait moves the clock on by its own 750 ms, and the three idle
    // polls before it add nothing.
    EXPECT_EQ(now_ms(), t0 + 750);
    EXPECT_EQ(read_key(), 'X');
    EXPECT_EQ(poll(), SCRIPT_EXIT_MISMATCH);
    EXPECT_NE(message_.find("line 5"), std::string::npos) << message_;
    EXPECT_NE(message_.find("expected screen 6"), std::string::npos) << message_;
    EXPECT_NE(message_.find("on screen 5"), std::string::npos) << message_;
}

TEST_F(ScriptPlayTest, EndOfScriptNamesTheScreen) {
    set_current_screen_number(17);
    // With no steps at all the very first poll reports the end.
    play({});
    EXPECT_EQ(poll(), SCRIPT_EXIT_ENDED);
    EXPECT_EQ(message_, "script ended on screen 17");
}

// ---- The whole backend, run from the environment in a child process ----

class ScriptFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // directory.
        directory_ = std::filesystem::temp_directory_path() /
                     ("vellamore-script-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The form with an error code does not throw, so a failed clean-up does not fail the test.
        std::filesystem::remove_all(directory_, ignored);
    }
    std::string write_script(const char* name, const std::string& text) {
        std::string path = (directory_ / name).string();
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before a child opens it.
        std::ofstream(path) << text;
        return path;
    }
    // Runs the headless backend on the script, pumping like a screen loop that reads keys.
    static void run_script(const std::string& path, int screen) {
        ::setenv("VELLAMORE_SCRIPT", path.c_str(), 1);
        // The variable must be set before this call, since the backend takes its script from the
        // environment.
        select_backend(BackendKind::headless);
        set_current_screen_number(screen);
        // The bound keeps a script that never ends from hanging the test: after 1000 pumps the
        // child exits with 0, which none of the tests expects. Keys are read on each round because
        // an unread one holds back the next key step.
        for (int i = 0; i < 1000; ++i) {
            pump_events();
            while (key_waiting()) read_key();
        }
        std::exit(0);
    }
    std::filesystem::path directory_;
};

TEST_F(ScriptFileTest, RunningOutEndsWith71) {
    std::string path = write_script("ends.txt", "# menu\nkey ENTER\nclick 10 10\nexpect-screen 4\n");
    EXPECT_EXIT(run_script(path, 4), ::testing::ExitedWithCode(71), "script ended on screen 4");
}

TEST_F(ScriptFileTest, WrongScreenEndsWith70) {
    std::string path = write_script("wrong.txt", "key ENTER\n\nexpect-screen 9\nkey ESC\n");
    EXPECT_EXIT(run_script(path, 4), ::testing::ExitedWithCode(70),
                "script line 3: expected screen 9, the program is on screen 4");
}

TEST_F(ScriptFileTest, BadScriptIsRefusedNamingTheLine) {
    std::string path = write_script("bad.txt", "key ENTER\nfly 3\n");
    EXPECT_EXIT(run_script(path, 1), ::testing::ExitedWithCode(SCRIPT_EXIT_BAD_SCRIPT),
                "bad.txt:2: unknown step 'fly'");
}

TEST_F(ScriptFileTest, ShotWritesTheScreenAsPng) {
    std::uint8_t* video = video_memory();
    std::memset(video, 0, VIDEO_BYTES);
    video[0] = 1;
    // The last pixel of the screen, at offset 307199. With the first pixel it frames the picture,
    // so a shifted or shortened shot would show.
    video[479 * 640 + 639] = 2;
    // Three colours of three components, each from 0 to 63: black, full red and a mixed blue. In
    // the PNG a 63 must come out as 255.
    std::uint8_t colours[9] = {0, 0, 0, 63, 0, 0, 10, 20, 63};
    set_video_palette(0, 3, colours);

    std::string png = (directory_ / "screen.png").string();
    // The pixels and palette set above have to outlast this call, as the shot is compared with
    // them.
    select_backend(BackendKind::headless);
    Script script;
    std::string error;
    ASSERT_TRUE(script.load(write_script("shot.txt", "shot " + png + "\nkey ESC\n"), error))
        << error;
    std::string message;
    EXPECT_EQ(script.on_poll(message), 0);
    // This fixture does not reset the input layer, so a key pushed by the script is dropped here
    // before it can reach a later test.
    clear_keys();

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, png.c_str())) << image.message;
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 480u);
    // The file itself must hold palette indices; the expansion to RGB below is done by libpng on
    // reading.
    EXPECT_TRUE(image.format & PNG_FORMAT_FLAG_COLORMAP);
    // Has to come before PNG_IMAGE_SIZE, which works out the buffer from the format: 640 * 480 * 3
    // = 921600 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[1], 0);
    EXPECT_EQ(rgb[3], 0); // the second pixel is colour 0
    // Pixel 307199 times 3 is 921597, the start of the last three bytes in the buffer.
    std::size_t last = (static_cast<std::size_t>(479) * 640 + 639) * 3;
    EXPECT_EQ(rgb[last], widen_component(10));
    EXPECT_EQ(rgb[last + 1], widen_component(20));
    EXPECT_EQ(rgb[last + 2], 255);
}

} // namespace
} // namespace vellamore::host
