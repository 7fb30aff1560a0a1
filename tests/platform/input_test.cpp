// The host input layer: the DOS key queue, mouse events with the handler hook, and the pump.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/input.h"

namespace vellamore::host {
namespace {

// Checks that keys and mouse states put into the input layer come out as a DOS program would read
// them. The hook notes each call in the shared hook_calls, together with the pointer position at
// that moment, and the list is emptied before every test. Pushed mouse states wait until
// pump_events() runs, so the test pushes first, then pumps, and only then looks at calls, position
// and motion.
struct HookCall {
    std::uint16_t mask;
    std::uint16_t buttons;
    int x, y;
};
std::vector<HookCall> hook_calls;
void record_hook(std::uint16_t mask, std::uint16_t buttons) {
    hook_calls.push_back({mask, buttons, mouse_x(), mouse_y()});
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        select_backend(BackendKind::headless);
        reset_input();
        hook_calls.clear();
        set_mouse_hook(record_hook);
    }
    void TearDown() override {
        set_mouse_hook(nullptr);
        reset_input();
    }
};

TEST_F(InputTest, KeysAreReadTheDosWay) {
    EXPECT_TRUE(push_key('a'));
    EXPECT_TRUE(push_key(EXTENDED_KEY + SCAN_F1));
    EXPECT_TRUE(push_key(13));
    EXPECT_FALSE(push_key(0));
    EXPECT_FALSE(push_key(300));
    EXPECT_FALSE(push_key(EXTENDED_KEY));
    std::vector<int> reads;
    while (key_waiting()) reads.push_back(read_key());
    // Three accepted keys give four reads, because F1 comes out as 0 followed by its scan code
    // 0x3B. The refused codes left nothing in the queue.
    EXPECT_EQ(reads, (std::vector<int>{'a', 0, 0x3B, 13}));
    EXPECT_EQ(read_key(), 0);
    push_key('x');
    clear_keys();
    EXPECT_FALSE(key_waiting());
}

TEST_F(InputTest, MouseEventsRunTheHandlerFromThePump) {
    push_mouse(100, 50, 0);
    push_mouse(100, 50, MOUSE_LEFT);
    push_mouse(100, 50, MOUSE_LEFT); // nothing changed: no event
    push_mouse(120, 40, MOUSE_RIGHT);
    push_mouse(900, -5, 0); // cut to the screen
    EXPECT_TRUE(hook_calls.empty());
    EXPECT_EQ(mouse_x(), 0); // nothing is taken up before the pump
    pump_events();
    ASSERT_EQ(hook_calls.size(), 4u);
    EXPECT_EQ(hook_calls[0].mask, MOUSE_MOVED);
    EXPECT_EQ(hook_calls[1].mask, MOUSE_LEFT_PRESSED);
    EXPECT_EQ(hook_calls[1].buttons, MOUSE_LEFT);
    // Changing from the left button to the right one while moving is a single call with all three
    // bits set.
    EXPECT_EQ(hook_calls[2].mask, MOUSE_MOVED | MOUSE_LEFT_RELEASED | MOUSE_RIGHT_PRESSED);
    EXPECT_EQ(hook_calls[2].x, 120);
    EXPECT_EQ(hook_calls[3].mask, MOUSE_MOVED | MOUSE_RIGHT_RELEASED);
    EXPECT_EQ(mouse_x(), 639);
    EXPECT_EQ(mouse_y(), 0);
    EXPECT_EQ(mouse_buttons(), 0);

    // The motion counters hold the motion since the last read.
    int dx = 0, dy = 0;
    read_mouse_motion(dx, dy);
    // The counters follow the position after the cut to the screen: x goes 0, 100, 120, 639 and
    // never 900, while y rises to 50 and falls back to 0.
    EXPECT_EQ(dx, 639);
    EXPECT_EQ(dy, 0);
    push_mouse(630, 10, 0);
    pump_events();
    read_mouse_motion(dx, dy);
    EXPECT_EQ(dx, -9);
    EXPECT_EQ(dy, 10);
    read_mouse_motion(dx, dy);
    EXPECT_EQ(dx, 0);
}

TEST_F(InputTest, CurrentScreenNumberIsKept) {
    set_current_screen_number(42);
    EXPECT_EQ(current_screen_number(), 42);
}

} // namespace
} // namespace vellamore::host
