// The stand-in installation (fonts, palettes, sprite sets, pictures) written once into a
// scratch directory that is both the current and the data directory, with the headless
// backend, fresh screens, the fonts, sprites and cursor loaded, an empty screen table and the
// demonstration screen reset, for the field and screen-runner tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "datakit.h"
#include "demo_screen.h"
#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "kitassets.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "model/datapath.h"
#include "toolkit_start.h"

namespace vellamore::testing {

// Suite set-up writes the asset files once and finds the first picture of kind screen; each test
// then works inside that directory with the toolkit started from blank and the demo pointed at
// that picture. The toolkit's state is global, so TearDown takes it apart and puts back the
// directory and data path that SetUp saved. A derived fixture calls this SetUp first and this
// TearDown last, so that its own code runs while the screens and hooks exist.
class ToolkitTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vellamore-toolkit-XXXXXX").string();
        // mkdtemp writes the unique suffix over the six X's in the string's own buffer, so root_
        // can be taken from pattern only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        const std::string dir = root_.string();
        made_ = write_bitmap_fonts(dir) && write_palettes(dir) && write_sprite_sets(dir) &&
                write_sprite_fonts(dir) && write_pictures(dir);
        for (int image = 0; image < IMAGE_COUNT; ++image) {
            if (kit_picture_layout(image).kind == KitPictureKind::screen) {
                screen_image_ = image;
                break;
            }
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(root_); }

    void SetUp() override {
        ASSERT_TRUE(made_);
        ASSERT_GE(screen_image_, 0);
        host::select_backend(host::BackendKind::headless);
        host::reset_input();
        previous_cwd_ = std::filesystem::current_path();
        previous_data_ = data_path();
        std::filesystem::current_path(root_);
        set_data_path(root_.string());
        // Runs after both paths point at the kit's files, which it loads. It also resets
        // screen_hooks, so the two counting lambdas have to be installed after it or they would be
        // lost.
        start_toolkit_fresh();
        screen_hooks.start_next_music_track = [] { ++music_starts_; };
        screen_hooks.stop_music = [] { ++music_stops_; };
        music_starts_ = 0;
        music_stops_ = 0;
        last_message = ShownMessage{};
        reset_demo();
        demo_words[DEMO_WORD_IMAGE] = static_cast<std::uint16_t>(screen_image_);
    }
    void TearDown() override {
        release_mouse();
        platform_hooks.release_mouse = nullptr;
        mouse_state = MouseState{};
        host::reset_input();
        set_current_descriptor(nullptr);
        for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
        screen_hooks = ScreenHooks{};
        free_sprite_sets();
        clear_font_tables();
        free_screens();
        set_data_path(previous_data_);
        std::filesystem::current_path(previous_cwd_);
    }

    // Makes the demo the current screen without running it.
    static void show_demo(int number = SCREEN_PLAYER_ROSTER) {
        // Registered first, because make_screen_current() is given only the number and not the
        // screen.
        register_screen(number, &demo_screen);
        demo.number = number;
        make_screen_current(number);
    }

    // Pixels lie row by row, one byte each: with 640 columns, (5, 2) is byte 2 * 640 + 5 = 1285.
    // Both coordinates must be on the screen.
    static std::uint8_t work_pixel(int x, int y) {
        return work_screen[static_cast<std::size_t>(y) * SCREEN_WIDTH + x];
    }

    static inline std::filesystem::path root_;
    static inline bool made_ = false;
    static inline int screen_image_ = -1;
    static inline int music_starts_ = 0;
    static inline int music_stops_ = 0;

  private:
    std::filesystem::path previous_cwd_;
    std::string previous_data_;
};

} // namespace vellamore::testing
