// The yes/no box answered by a click on each button, by Enter only on a button hit in the box
// itself, and through the menu bar.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "generic/input.h"
#include "generic/yesno.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// One scripted input step for each event pump.
std::vector<std::function<void()>> steps;
std::size_t next_step = 0;
int menu_answer = 0;
constexpr int SCRIPT_ENDED = 0x3777; // without the stay bit, so it ends the box

// Once the script is used up, a menu code no test expects ends the box instead of a hang.
void run_next_step();

int menu_opened_from = -1;
int answer_menu(int from_mouse) {
    menu_opened_from = from_mouse;
    return menu_answer;
}
int end_of_script_menu(int) { return SCRIPT_ENDED; }

void run_next_step() {
    if (next_step < steps.size()) {
        steps[next_step++]();
    } else if (++next_step > steps.size() + 50) {
        popup_menu_hooks.run_menu_bar = end_of_script_menu;
        yes_no_menu_allowed = 1;
        host::push_key(KEY_ESC);
    }
}

class YesNoTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        show_demo();
        register_screen(SCREEN_YES_NO, &yes_no_screen);
        steps.clear();
        next_step = 0;
        menu_opened_from = -1;
        popup_menu_hooks = PopupMenuHooks{};
        yes_no_menu_allowed = 1;
        host::add_poll_hook(run_next_step);
    }
    void TearDown() override {
        host::remove_poll_hook(run_next_step);
        popup_menu_hooks = PopupMenuHooks{};
        yes_no_menu_allowed = 1;
        ToolkitTest::TearDown();
    }
    // A click takes two polls: the press, then the release over the button.
    static std::function<void()> press_at(int x, int y) {
        return [x, y] { host::push_mouse(x, y, host::MOUSE_LEFT); };
    }
    static std::function<void()> release_at(int x, int y) {
        return [x, y] { host::push_mouse(x, y, 0); };
    }
    static std::function<void()> key(int code) {
        return [code] { host::push_key(code); };
    }
    static int ask() {
        return ask_yes_no("Do you really want to", "erase this universe?", "", YES_NO_IMAGE);
    }
};

TEST_F(YesNoTest, AClickOnEachButtonAnswersIt) {
    struct Case {
        int x;
        int answer;
        int field;
    };
    for (const Case& c : {Case{240, RESULT_ACCEPT, YES_NO_YES_FIELD},
                          Case{360, RESULT_CANCEL, YES_NO_NO_FIELD}}) {
        steps = {press_at(c.x, 240), release_at(c.x, 240)};
        next_step = 0;
        show_demo();
        EXPECT_EQ(ask(), c.answer) << c.x;
        EXPECT_EQ(selected_field, c.field);
    }
}

TEST_F(YesNoTest, TheBoxPictureIsDrawnBehindTheQuestion) {
    zero_bytes(work_screen, SCREEN_BYTES);
    steps = {press_at(240, 240), release_at(240, 240)};
    ask();
    bool painted = false;
    for (int y = YES_NO_IMAGE_Y; y < 165 && !painted; ++y) {
        for (int x = YES_NO_IMAGE_X; x < YES_NO_IMAGE_X + 340 && !painted; ++x) {
            painted = work_pixel(x, y) != 0;
        }
    }
    EXPECT_TRUE(painted) << "image 11 above the first line";
}

TEST_F(YesNoTest, EnterAnswersOnlyWithAButtonOfTheBoxHit) {
    // The calling screen (or the last box, answered YES) left the YES field chosen: the box
    // opens with none, so Enter does nothing until a button of the box is hit. A right click
    // on NO chooses it without answering; Enter then answers NO.
    selected_field = YES_NO_YES_FIELD;
    steps = {key(KEY_ENTER),
             key(KEY_ENTER),
             [] { host::push_mouse(360, 240, host::MOUSE_RIGHT); },
             release_at(360, 240),
             [] {}, // the release is taken up by this poll
             key(KEY_ENTER)};
    EXPECT_EQ(ask(), RESULT_CANCEL);
    EXPECT_EQ(next_step, steps.size()) << "both first Enters were ignored";
}

TEST_F(YesNoTest, EscapeOpensTheMenuBarWhileAllowed) {
    popup_menu_hooks.run_menu_bar = answer_menu;
    // A housekeeping code keeps the box up; a real menu code ends it.
    menu_answer = 575;
    selected_field = NO_FIELD;
    steps = {key(KEY_ESC), [] { menu_answer = 0x0301; }, key(KEY_ESC)};
    EXPECT_EQ(ask(), 0x0301);
    EXPECT_EQ(menu_opened_from, 0);

    // Not allowed: Escape is ignored and only a button ends the box.
    yes_no_menu_allowed = 0;
    menu_opened_from = -1;
    steps = {key(KEY_ESC), press_at(240, 240), release_at(240, 240)};
    next_step = 0;
    EXPECT_EQ(ask(), RESULT_ACCEPT);
    EXPECT_EQ(menu_opened_from, -1);
}

} // namespace
} // namespace vellamore::testing
