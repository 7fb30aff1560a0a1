// The screen runner on the demonstration screen: palette groups and fades, popups, results
// with and without the keep-going bit, unregistered numbers, events from the headless
// backend, the cursor after a screen, re-entering and putting the pointer on a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "generic/input.h"
#include "generic/mouse.h"
#include "generic/screens2.h"
#include "platform/display.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// Runs the demonstration screens through the screen runner and checks what each run leaves behind:
// palette, music counts, events, background and cursor. run_demo registers the demo under a
// number, loads a script of results and actions, and returns what the runner returned; each pass
// through the loop uses the next of both. The fixture's palette observer adds to black_uploads for
// each all-black palette, so a fade shows as a count above zero. That count runs on until a test
// or SetUp clears it.
int black_uploads = 0;
void count_black(const std::uint8_t* palette) {
    // The 768 bytes are 256 colours of three components, and a single nonzero one keeps the upload
    // from counting.
    if (std::all_of(palette, palette + 768, [](std::uint8_t c) { return c == 0; })) {
        ++black_uploads;
    }
}

class ScreenRunnerTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        black_uploads = 0;
        host::set_palette_observer(&count_black);
    }
    void TearDown() override {
        // Cleared before the base tear-down, so that uploads made there or in another fixture's
        // tests no longer reach count_black.
        host::set_palette_observer(nullptr);
        ToolkitTest::TearDown();
    }
    // Runs the demo under a number with a fresh script.
    static int run_demo(int number, std::vector<int> results = {},
                        std::vector<std::function<void()>> actions = {}) {
        register_screen(number, &demo_screen);
        demo.number = number;
        // The demo object is shared, so the last run's events go first and the list holds this run
        // alone. For the same reason a nested screen is started with run_screen: a second run_demo
        // would replace the script the outer screen is still using.
        demo.events.clear();
        demo.results = std::move(results);
        demo.actions = std::move(actions);
        return run_screen(number);
    }
};

TEST_F(ScreenRunnerTest, FadesOnlyWhenThePaletteGroupChanges) {
    EXPECT_EQ(run_demo(SCREEN_DEFENSE), RESULT_ACCEPT);
    EXPECT_GT(black_uploads, 0); // the first screen loads its group
    EXPECT_EQ(screen_palette_group, 4);

    // The rotation screen belongs to the group the defense screen has just loaded, so a new screen
    // alone must not cause a fade.
    black_uploads = 0;
    // Filled in from inside the loop, while the screen is up; -1 at the end would mean that the
    // action never ran.
    int number_seen = -1;
    EXPECT_EQ(run_demo(SCREEN_ROTATION, {}, {[&] { number_seen = host::current_screen_number(); }}),
              RESULT_ACCEPT);
    EXPECT_EQ(black_uploads, 0);
    EXPECT_EQ(number_seen, SCREEN_ROTATION);
    EXPECT_EQ(current_screen_number, SCREEN_ROTATION);

    run_demo(SCREEN_TITLE);
    EXPECT_GT(black_uploads, 0);
    EXPECT_EQ(screen_palette_group, 7);
    // The fade has to end with the colours up again: the flag clear, the file's colours in
    // live_palette, and the same 768 bytes in the backend.
    EXPECT_EQ(palette_faded, 0);
    const KitPalette expected = kit_palette("mainmenu.pal");
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), live_palette.begin()));
    EXPECT_EQ(std::memcmp(host::video_palette(), live_palette.data(), 768), 0);
}

TEST_F(ScreenRunnerTest, PopupKeepsPictureMusicAndPalette) {
    register_screen(SCREEN_YES_NO, &demo_popup);
    std::vector<std::uint8_t> background_before;
    bool background_kept = false;
    int popup_result = 0;
    int blacks_in_popup = -1;
    int music_in_popup = -1;
    int screen_after_popup = -1;
    auto popup = [&] {
        background_before.assign(background_screen, background_screen + SCREEN_BYTES);
        // The roster has already faded in and started its music by now, so the popup's share is
        // the difference across run_screen.
        const int blacks = black_uploads;
        // Starts and stops are added together, so a stop followed by a start counts as two and
        // does not cancel out.
        const int music = music_starts_ + music_stops_;
        popup_result = run_screen(SCREEN_YES_NO);
        blacks_in_popup = black_uploads - blacks;
        music_in_popup = music_starts_ + music_stops_ - music;
        background_kept = std::equal(background_before.begin(), background_before.end(),
                                     background_screen);
        screen_after_popup = host::current_screen_number();
    };
    // Call 0 (the roster) runs the popup, whose own first call is call 1.
    EXPECT_EQ(run_demo(SCREEN_PLAYER_ROSTER, {RESULT_STAY, RESULT_ACCEPT, RESULT_CANCEL}, {popup}),
              RESULT_CANCEL);
    EXPECT_EQ(popup_result, RESULT_ACCEPT);
    EXPECT_EQ(blacks_in_popup, 0);
    EXPECT_EQ(music_in_popup, 0);
    EXPECT_TRUE(background_kept);
    EXPECT_EQ(screen_after_popup, SCREEN_PLAYER_ROSTER);
    // Both screens draw on one script: STAY keeps the roster going, ACCEPT ends the popup after
    // its single call, and CANCEL ends the roster on its second call. That makes three events.
    EXPECT_EQ(demo.events.size(), 3u);
    EXPECT_EQ(music_starts_, 1);
    EXPECT_EQ(music_stops_, 1);
    EXPECT_EQ(screen_palette_group, 4);
}

TEST_F(ScreenRunnerTest, TheStayBitKeepsTheLoopGoing) {
    // The first two results have the stay bit set, so the loop calls again in spite of their low
    // bits. 0x0001 has it clear and is returned as it is.
    EXPECT_EQ(run_demo(SCREEN_PLAYER_ROSTER, {0x4001, RESULT_STAY | RESULT_ACCEPT, 0x0001}), 1);
    EXPECT_EQ(demo.events.size(), 3u);
    EXPECT_EQ(run_demo(SCREEN_PLAYER_ROSTER, {0x50}), 0x50); // a menu code ends it at once
    EXPECT_EQ(demo.events.size(), 1u);
}

TEST_F(ScreenRunnerTest, QuietScreensStartNoMusicButStopIt) {
    run_demo(SCREEN_WATCH_STANDINGS);
    EXPECT_EQ(music_starts_, 0);
    EXPECT_EQ(music_stops_, 1);
    run_demo(SCREEN_STANDINGS);
    EXPECT_EQ(music_starts_, 1);
    // The counts carry on from the quiet screen: this one adds one start to 0 and one stop to 1.
    EXPECT_EQ(music_stops_, 2);
}

TEST_F(ScreenRunnerTest, UnregisteredNumbersAreRefusedAndTheCallerGoesOn) {
    // Puts a screen up without running its loop, so there is a current screen to preserve and
    // demo.events stays empty.
    show_demo(SCREEN_PLAYER_ROSTER);
    const ScreenDescriptor* before = current_screen;
    for (int number : {int{SCREEN_RESERVED_29}, int{SCREEN_TRADES}, 200}) {
        // Taken afresh for each number, so every refusal must show exactly one message of its own.
        const int shown = last_message.count;
        EXPECT_EQ(run_screen(number), RESULT_NO_SCREEN) << number;
        EXPECT_EQ(last_message.count, shown + 1);
        EXPECT_EQ(last_message.mode, 1);
    }
    // 200 was the last number tried, so its message is the one still held.
    EXPECT_EQ(last_message.lines[1], "SCREEN 200");
    // Re-entry gives back the number it was asked for even when nothing is registered under it,
    // and leaves current_screen alone.
    EXPECT_EQ(reenter_screen(SCREEN_TRADES, 2), SCREEN_TRADES);
    EXPECT_EQ(current_screen, before);
    EXPECT_TRUE(demo.events.empty());
    EXPECT_EQ(music_starts_ + music_stops_, 0);
    EXPECT_EQ(screen_palette_group, NO_PALETTE_GROUP);
    // SCREEN_COUNT is itself out of range for registering.
    EXPECT_FALSE(register_screen(SCREEN_COUNT, &demo_screen));
}

TEST_F(ScreenRunnerTest, KeysAndClicksReachTheRunCallback) {
    // The box is at (20, 100), 120 x 20: its hit box starts one pixel inside.
    const std::vector<std::function<void()>> actions = {
        [] { host::push_key('X'); },
        [] { host::push_mouse(21, 101, host::MOUSE_LEFT); },
        [] { host::push_mouse(21, 101, 0); },
    };
    EXPECT_EQ(run_demo(SCREEN_PLAYER_ROSTER, {RESULT_STAY, RESULT_STAY, RESULT_STAY, RESULT_ACCEPT},
                       actions),
              RESULT_ACCEPT);
    // An action's input is seen by the call after it. Call 0 has no event, then come the key and
    // the press, and the release on the same pixel turns the click into KEY_ENTER with the box
    // selected.
    EXPECT_EQ(demo.events, (std::vector<int>{0, 'X', EVENT_MOUSE_DOWN, KEY_ENTER}));
    EXPECT_EQ(selected_field, DEMO_BOX);
}

TEST_F(ScreenRunnerTest, KeysWaitingBeforeTheLoopAreDropped) {
    host::push_key('Q');
    run_demo(SCREEN_PLAYER_ROSTER);
    // The single call must see no event; a 'Q' still in the queue would appear here in place of
    // the 0.
    EXPECT_EQ(demo.events, (std::vector<int>{0}));
}

TEST_F(ScreenRunnerTest, TheArrowIsShownAfterEveryScreen) {
    const SpriteFrame* arrow = sprite_frame(SPRITE_SET_MISC, CURSOR_ARROW);
    ASSERT_NE(arrow, nullptr);
    // Changes the cursor while the screen is up, so the arrow found afterwards must have been put
    // back by the end of the run.
    run_demo(SCREEN_PLAYER_ROSTER, {}, {[] { set_cursor_image(7, 0); }});
    EXPECT_EQ(mouse_state.cursor_visible, 1);
    // Compares addresses: the cursor must use the arrow sprite's own pixels.
    EXPECT_EQ(mouse_state.cursor_image, arrow->pixels.data());
}

TEST_F(ScreenRunnerTest, PaletteGroupsLoadOnceExceptTheStadium) {
    set_stadium_palette_file("main.pal");
    // The result is 1 when a palette was loaded and 0 when the current one was kept. The stadium
    // view loads twice in a row, while the defense screen finds its group already loaded by the
    // rotation screen.
    EXPECT_EQ(load_screen_palette(SCREEN_STADIUM_VIEW), 1);
    EXPECT_EQ(load_screen_palette(SCREEN_STADIUM_VIEW), 1);
    EXPECT_EQ(load_screen_palette(SCREEN_ROTATION), 1);
    EXPECT_EQ(load_screen_palette(SCREEN_DEFENSE), 0);
    EXPECT_EQ(load_screen_palette(SCREEN_YES_NO), 0); // popups keep what is loaded
    EXPECT_EQ(load_screen_palette(SCREEN_BATTER_CARD_2), 0);
    forget_palette_group();
    // The same screen gave 0 a few lines up; with the group forgotten it has to load again.
    EXPECT_EQ(load_screen_palette(SCREEN_DEFENSE), 1);
    set_stadium_palette_file("");
    EXPECT_EQ(load_screen_palette(SCREEN_STADIUM_VIEW), 0);
    EXPECT_STREQ(palette_group_file(screen_palette_group_of(SCREEN_SAVE_NAME)), "namepop.pal");
    EXPECT_STREQ(palette_group_file(screen_palette_group_of(SCREEN_CHOOSE_TEAMS_10)), "choose.pal");
}

TEST_F(ScreenRunnerTest, ReenteringRedrawsWithoutALoop) {
    register_screen(SCREEN_WATCH_SCORES, &demo_screen);
    demo.number = SCREEN_WATCH_SCORES;
    // Starting from all zeros lets the number of zero bytes tell whether a picture was drawn.
    zero_bytes(background_screen, SCREEN_BYTES);
    EXPECT_EQ(reenter_screen(SCREEN_WATCH_SCORES, 1), SCREEN_WATCH_SCORES);
    EXPECT_EQ(demo.setup_calls, 1);
    EXPECT_EQ(std::count(background_screen, background_screen + SCREEN_BYTES, 0),
              static_cast<long>(SCREEN_BYTES)); // the set-up only: no picture
    EXPECT_EQ(reenter_screen(SCREEN_WATCH_SCORES, 2), SCREEN_WATCH_SCORES);
    EXPECT_EQ(demo.setup_calls, 2);
    EXPECT_LT(std::count(background_screen, background_screen + SCREEN_BYTES, 0),
              static_cast<long>(SCREEN_BYTES)); // the whole screen with its picture
    // Neither re-entry may call the run callback, since the loop belongs to run_screen.
    EXPECT_TRUE(demo.events.empty());
    EXPECT_EQ(current_screen_number, SCREEN_WATCH_SCORES);
    EXPECT_EQ(host::current_screen_number(), SCREEN_WATCH_SCORES);
}

TEST_F(ScreenRunnerTest, WarpPutsThePointerInsideTheField) {
    show_demo();
    // The box starts at (20, 100) and its hit box at (21, 101), so (21, 104) is on the first
    // column that hits. Column 2 of the row lies 141 pixels right of column 0, yet both must
    // select the same field.
    struct Case {
        int field;
        int column;
        int x;
        int y;
    } const cases[] = {{DEMO_ROW, 0, 187, 44},
                       {DEMO_ROW, 2, 328, 44},
                       {DEMO_BOX, 0, 21, 104},
                       {DEMO_BEVEL_BUTTON, 0, 24, 284},
                       {DEMO_SMALL_SPRITE, 0, 24, 424}};
    for (const Case& c : cases) {
        warp_mouse_to_field(c.field, c.column);
        int x = 0;
        int y = 0;
        get_mouse_position(x, y);
        EXPECT_EQ(x, c.x) << c.field;
        EXPECT_EQ(y, c.y) << c.field;
        // No event is pumped here, so the button is set by hand before hit_test_fields is asked
        // directly.
        mouse_buttons_last = host::MOUSE_LEFT; // as after a left-button release
        EXPECT_EQ(hit_test_fields(), KEY_ENTER);
        EXPECT_EQ(selected_field, c.field);
    }
}

} // namespace
} // namespace vellamore::testing
