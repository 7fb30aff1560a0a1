// The SDL backend in a real window: an X server of its own (Xvfb) is started, a picture is
// drawn through the toolkit and presented, and the window's pixels are read back. Keyboard
// and mouse events sent to the window arrive as DOS key codes and 640 x 480 positions.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "generic/font.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/sdl/sdl_backend.h"
#include "xvfb_fixture.h"

// The session bus library that SDL's video start-up loads keeps one buffer it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace vellamore {
namespace {

class SdlSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xvfb_.display().empty()) {
            GTEST_SKIP() << "Xvfb could not be started";
        }
        ::setenv("DISPLAY", xvfb_.display().c_str(), 1);
        ::setenv("VELLAMORE_SCALE", "2", 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1); // no GL driver on a virtual server
        host::select_backend(host::BackendKind::sdl);
        host::reset_input();
        allocate_screens();
    }
    void TearDown() override {
        free_screens();
        // The SDL backend stays: SDL keeps its libraries loaded until the process ends.
    }
    testing::Xvfb xvfb_{"1400x1050x24"};
};

TEST_F(SdlSmokeTest, PresentedPictureIsInTheWindowScaledAndInputArrives) {
    // A palette of three colours and a picture of a few pixels on colour 0.
    live_palette.fill(0);
    const std::uint8_t red[3] = {63, 0, 0}, green[3] = {0, 32, 0}, blue[3] = {10, 20, 63};
    std::copy(red, red + 3, live_palette.begin() + 3);
    std::copy(green, green + 3, live_palette.begin() + 6);
    std::copy(blue, blue + 3, live_palette.begin() + 9);
    set_palette_range(live_palette.data(), 0, 256);
    std::fill(work_screen, work_screen + SCREEN_BYTES, 0);
    work_screen[0] = 1;
    work_screen[10 * 640 + 20] = 2;
    work_screen[479 * 640 + 639] = 3;
    // A "T" of a one-glyph bitmap font: a bar of three pixels over a stem of two.
    clear_font_tables();
    BitmapGlyph& glyph = bitmap_fonts[FONT_MAIN]['T' - FIRST_GLYPH_CHARACTER];
    glyph.height = 3;
    glyph.width = 3;
    glyph.data_size = 3;
    glyph.bitmap = {0xE0, 0x40, 0x40};
    glyph.loaded = true;
    TextStyle style;
    style.ink = 2;
    draw_text(style, 200, 300, "T");
    init_video_driver();
    request_full_transfer();
    present_screen();

    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(host::sdl_read_window(pixels, width, height)) << SDL_GetError();
    int scale = host::sdl_window_scale();
    ASSERT_EQ(scale, 2);
    ASSERT_EQ(width, 640 * scale);
    ASSERT_EQ(height, 480 * scale);
    auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
    // Each picture pixel is a 2 x 2 block; 6-bit components are widened (63 -> 255).
    EXPECT_EQ(at(0, 0), 0xFF0000u);
    EXPECT_EQ(at(1, 1), 0xFF0000u);
    EXPECT_EQ(at(2, 0), 0x000000u);
    EXPECT_EQ(at(40, 20), 0x008200u);
    EXPECT_EQ(at(41, 21), 0x008200u);
    EXPECT_EQ(at(42, 20), 0x000000u);
    EXPECT_EQ(at(1279, 959), 0x2851FFu);
    EXPECT_EQ(at(1278, 958), 0x2851FFu);
    EXPECT_EQ(at(600, 600), 0x000000u);
    const int letter_t[3][3] = {{1, 1, 1}, {0, 1, 0}, {0, 1, 0}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(at((300 + column) * 2 + 1, (200 + row) * 2 + 1),
                      letter_t[row][column] ? 0x008200u : 0u)
                << "text pixel " << column << "," << row;
        }
    }
    clear_font_tables();

    // Input sent to the window.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = host::sdl_window_id();
    event.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&event);
    event.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&event);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = host::sdl_window_id();
    text.text.text[0] = 'y';
    SDL_PushEvent(&text);
    // The pointer moved over the window by the X server arrives as a motion event.
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(host::sdl_window_id()), 200, 100);
    for (int i = 0; i < 200 && host::mouse_x() != 100; ++i) {
        SDL_Delay(10);
        host::pump_events();
    }
    EXPECT_EQ(host::mouse_x(), 100);
    EXPECT_EQ(host::mouse_y(), 50);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.windowID = host::sdl_window_id();
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 200; // window pixels; the picture's (100, 50)
    click.button.y = 100;
    SDL_PushEvent(&click);
    host::pump_events();

    std::vector<int> keys;
    while (host::key_waiting()) keys.push_back(host::read_key());
    EXPECT_EQ(keys, (std::vector<int>{0, host::SCAN_F1, 13, 'y'}));
    EXPECT_EQ(host::mouse_x(), 100);
    EXPECT_EQ(host::mouse_y(), 50);
    EXPECT_EQ(host::mouse_buttons(), host::MOUSE_LEFT);
}

} // namespace
} // namespace vellamore
