// The shell's screens under the headless backend: the stand-in pictures, fonts, palettes and
// sprite sets in a scratch directory (the current and the data directory at once), fresh
// screens, the cursor, the menu bar connected, and a system record and a universe of the
// test's own. ShellUniverseTest works on a copy of the whole stand-in installation instead,
// with its system record loaded.
//
// Input comes from a script: one step is played at each pump of the event loop, so a step
// that pushes a key or a mouse event is seen by the next poll of whatever loop is running.
// A mouse event pushed by a step is taken up at the next pump, so a click is three steps (the
// press, the release, and a quiet poll that takes the release up) and the next step's key
// cannot hide the release. A script that runs out while a screen still
// waits ends the test binary with a failure instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "kitassets.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "model/datapath.h"
#include "../generic/toolkit_start.h"

namespace vellamore::testing {

using Step = std::function<void()>;

// The input of one test, step by step.
struct Script {
    std::vector<Step> steps;

    Script& key(int code) {
        steps.push_back([code] { host::push_key(code); });
        return *this;
    }
    Script& keys(const char* text) {
        for (; *text != '\0'; ++text) key(static_cast<unsigned char>(*text));
        return *this;
    }
    Script& click(int x, int y) {
        steps.push_back([x, y] { host::push_mouse(x, y, host::MOUSE_LEFT); });
        steps.push_back([x, y] { host::push_mouse(x, y, 0); });
        return quiet();
    }
    // A poll with nothing new.
    Script& quiet() {
        steps.push_back([] {});
        return *this;
    }
    // Runs at its pump; for looking at the screen between inputs.
    Script& then(Step step) {
        steps.push_back(std::move(step));
        return *this;
    }
};

class ShellScreenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { make_tree(false); }
    static void TearDownTestSuite() {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    // The scratch tree: the stand-in assets only, or the whole installation ("pristine" and
    // "data") when the tests need universes.
    static void make_tree(bool whole_installation) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vellamore-shell-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        if (root_.empty()) return;
        whole_ = whole_installation;
        if (whole_installation) {
            std::ostringstream err;
            made_ = make_installation({(root_ / "pristine").string(), (root_ / "data").string(), 7},
                                      err);
            messages_ = err.str();
        } else {
            const std::string dir = root_.string();
            made_ = write_bitmap_fonts(dir) && write_palettes(dir) && write_sprite_sets(dir) &&
                    write_sprite_fonts(dir) && write_pictures(dir);
        }
    }

    void SetUp() override {
        namespace fs = std::filesystem;
        ASSERT_TRUE(made_) << messages_;
        host::select_backend(host::BackendKind::headless);
        host::reset_input();
        saved_cwd_ = fs::current_path();
        if (whole_) {
            fs::remove_all(work());
            fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
            fs::current_path(work());
            set_data_path(data_root().string());
        } else {
            fs::current_path(root_);
            set_data_path(root_.string());
        }
        start_toolkit_fresh();
        connect_menu_bar();
        screen_hooks.start_next_music_track = [] {};
        screen_hooks.stop_music = [] {};
        reset_music();
        last_message = ShownMessage{};

        if (whole_) {
            load_system_record();
        } else {
            system_ = std::make_unique<SystemRecord>();
            system_->music_on = 1;
            system_->current_team_code = 255;
            system_record = system_.get();
        }
        universe_ = std::make_unique<UniverseRecord>();
        set_current_universe(universe_.get());

        script_ = {};
        next_step_ = 0;
        idle_pumps_ = 0;
        host::add_poll_hook(play_step);
    }

    void TearDown() override {
        host::remove_poll_hook(play_step);
        set_free_disk_space_override(std::nullopt);
        set_current_universe(nullptr);
        if (!whole_) system_record = nullptr;
        release_mouse();
        platform_hooks.release_mouse = nullptr;
        mouse_state = MouseState{};
        host::reset_input();
        set_current_descriptor(nullptr);
        for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
        screen_hooks = ScreenHooks{};
        reset_music();
        free_sprite_sets();
        clear_font_tables();
        free_screens();
        set_data_path("");
        std::filesystem::current_path(saved_cwd_);
        if (whole_) std::filesystem::remove_all(work());
    }

    static void play(Script script) {
        script_ = std::move(script);
        next_step_ = 0;
        idle_pumps_ = 0;
    }
    static bool script_finished() { return next_step_ >= script_.steps.size(); }

    static std::filesystem::path work() { return root_ / "work"; }
    static std::filesystem::path data_root() { return root_ / "data"; }

    // Whether any pixel of the rectangle of the work screen has (or lacks) the colour.
    static bool area_has(int left, int top, int width, int height, std::uint8_t colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (work_screen[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] == colour) return true;
        return false;
    }
    static bool area_all(int left, int top, int width, int height, std::uint8_t colour) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (work_screen[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] != colour) return false;
        return true;
    }

    std::unique_ptr<SystemRecord> system_;
    std::unique_ptr<UniverseRecord> universe_;

  private:
    static void play_step() {
        if (next_step_ < script_.steps.size()) {
            script_.steps[next_step_++]();
            return;
        }
        constexpr int IDLE_LIMIT = 300000;
        if (++idle_pumps_ == IDLE_LIMIT) {
            ADD_FAILURE() << "the script ran out while the program was still waiting for input"
                          << " (screen " << host::current_screen_number() << ", last message \""
                          << last_message.lines[0] << "\")";
            std::fflush(nullptr);
            std::_Exit(3);
        }
    }

    static inline std::filesystem::path root_;
    static inline bool whole_ = false;
    static inline bool made_ = false;
    static inline std::string messages_;
    static inline Script script_;
    static inline std::size_t next_step_ = 0;
    static inline int idle_pumps_ = 0;
    std::filesystem::path saved_cwd_;
};

class ShellUniverseTest : public ShellScreenTest {
  protected:
    static void SetUpTestSuite() { make_tree(true); }
};

// The whole installation with the kit's universe and its teams loaded, as at the main menu.
class ShellTeamsTest : public ShellUniverseTest {
  protected:
    void SetUp() override {
        ShellUniverseTest::SetUp();
        load_universe();
        load_all_teams();
        system_record->run_state = RUN_STATE_MENU;
    }
    void TearDown() override {
        free_all_teams();
        ShellUniverseTest::TearDown();
    }
    static std::filesystem::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }
    // A drag of the left button from one point to another, as four polls.
    static void drag(Script& script, int x1, int y1, int x2, int y2) {
        script.then([=] { host::push_mouse(x1, y1, host::MOUSE_LEFT); })
            .then([=] { host::push_mouse(x2, y2, host::MOUSE_LEFT); })
            .then([=] { host::push_mouse(x2, y2, 0); })
            .quiet();
    }
};

} // namespace vellamore::testing
