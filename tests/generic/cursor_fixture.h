// The screen fixture with the mouse set up: sprite set 0 holding a 16 x 16 arrow as frame 6 (and
// a 20 x 24 frame 7), clear video memory, the cursor started and the mouse released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/mouse.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "platform/display.h"
#include "platform/input.h"
#include "screen_fixture.h"

namespace vellamore::testing {

constexpr std::uint8_t CURSOR_CLEAR = 0; // the transparent colour of the test frames

// A frame with a transparent diagonal stripe pattern, so that drawing shows where the cursor
// lets the screen through.
inline std::unique_ptr<SpriteFrame> cursor_frame(int width, int height, std::uint8_t ink) {
    auto frame = std::make_unique<SpriteFrame>();
    frame->header.kind = static_cast<std::uint16_t>(CURSOR_CLEAR << 8);
    frame->header.width = static_cast<std::uint16_t>(width);
    frame->header.height = static_cast<std::uint16_t>(height);
    frame->pixels.resize(static_cast<std::size_t>(width) * height);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            frame->pixels[static_cast<std::size_t>(j) * width + i] =
                (i + j) % 3 == 0 ? CURSOR_CLEAR : static_cast<std::uint8_t>(ink + (i + j) % 5);
        }
    }
    return frame;
}

class MouseCursorTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        free_sprite_sets();
        for (int n = 0; n < 8; ++n) {
            sprite_frames.frames.push_back(n == 7 ? cursor_frame(20, 24, 100)
                                                  : cursor_frame(16, 16, 200));
        }
        sprite_frames.first = {0, 8};
        sprite_frames.count = {8, 0};
        sprite_frame_count = 8;
        mouse_state = MouseState{};
        drag_offset_x = 0;
        drag_offset_y = 0;
        std::fill_n(host::video_memory(), host::VIDEO_MEMORY_BYTES, std::uint8_t{0});
        cursor_startup();
    }
    void TearDown() override {
        release_mouse();
        platform_hooks.release_mouse = nullptr;
        mouse_state = MouseState{};
        free_sprite_sets();
        host::reset_input();
        ScreenTest::TearDown();
    }

    // The host pointer goes to (x, y) with the buttons held; the pump runs the handler.
    static void mouse_to(int x, int y, std::uint16_t buttons = 0) {
        host::push_mouse(x, y, buttons);
        host::pump_events();
    }
    static std::uint8_t video(int x, int y) {
        return host::video_memory()[static_cast<std::size_t>(y) * host::VIDEO_WIDTH + x];
    }
    // Fills the picture with a pattern no cursor pixel uses.
    static void paint_video_background() {
        std::uint8_t* memory = host::video_memory();
        for (std::size_t k = 0; k < host::VIDEO_BYTES; ++k) {
            memory[k] = static_cast<std::uint8_t>(1 + k % 61);
        }
    }
    static std::uint8_t background_at(int x, int y) {
        return static_cast<std::uint8_t>(1 + (static_cast<std::size_t>(y) * host::VIDEO_WIDTH + x) % 61);
    }
    // Whether video memory shows the current cursor image at (x, y) over the background pattern.
    static bool cursor_shown_at(int x, int y) {
        const MouseState& mouse = mouse_state;
        for (int j = 0; j < mouse.cursor_height; ++j) {
            for (int i = 0; i < mouse.cursor_width; ++i) {
                std::uint8_t pixel = mouse.cursor_image[j * mouse.cursor_width + i];
                std::uint8_t expected = pixel == CURSOR_CLEAR ? background_at(x + i, y + j) : pixel;
                if (video(x + i, y + j) != expected) return false;
            }
        }
        return true;
    }
    // Whether the rectangle shows the background pattern only.
    static bool background_shown(int x, int y, int width, int height) {
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                if (video(x + i, y + j) != background_at(x + i, y + j)) return false;
            }
        }
        return true;
    }
};

} // namespace vellamore::testing
