// The save-name popup: what DONE, CANCEL and the menu bar give back, and the editing of the
// name (emptied, a ninth letter, Esc).
#include "shell/savename.h"

#include <gtest/gtest.h>

#include <string>

#include "generic/input.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

// Click points on the popup in screen pixels. The two options sit 17 pixels apart in one column,
// and DONE and CANCEL share a row, so a moved layout needs these changed together.
constexpr int NAME_X = 320, NAME_Y = 144;
constexpr int OPTION_0_X = 242, OPTION_0_Y = 221;
constexpr int OPTION_1_X = 242, OPTION_1_Y = 238;
constexpr int DONE_X = 373, DONE_Y = 267;
constexpr int CANCEL_X = 265, CANCEL_Y = 267;

using SaveNameTest = ShellScreenTest;

// Works on its own copy of the script and returns it, so a case can chain more steps onto the
// result. The click on the name comes first so that the backspaces reach the field; letters must
// cover the whole name, as 8 does for "TEAMFILE".
Script erase_name(Script script, int letters) {
    script.click(NAME_X, NAME_Y);
    for (int n = 0; n < letters; ++n) script.key(KEY_BACKSPACE);
    return script;
}

TEST_F(SaveNameTest, TheResultAndTheNameAfterEachWayOut) {
    struct Case {
        const char* what;
        std::string name;
        Script script;
        int result;
        std::string after;
    };
    // DONE alone gives SAVE_NAME_OPTION_1, so the second option is the one preset. Typed letters
    // are appended in capitals ("AB" and "c7" give "ABC7"), while an untouched "export" keeps its
    // small letters. The eight-letter limit also cuts a default nobody edited.
    Case cases[] = {
        {"DONE unchanged", "export", Script{}.click(DONE_X, DONE_Y), SAVE_NAME_OPTION_1, "export"},
        {"the first option", "export",
         Script{}.click(OPTION_0_X, OPTION_0_Y).click(DONE_X, DONE_Y), SAVE_NAME_OPTION_0,
         "export"},
        {"the first option and back", "export",
         Script{}.click(OPTION_0_X, OPTION_0_Y).click(OPTION_1_X, OPTION_1_Y).click(DONE_X, DONE_Y),
         SAVE_NAME_OPTION_1, "export"},
        {"typed", "AB", Script{}.click(NAME_X, NAME_Y).keys("c7").click(DONE_X, DONE_Y),
         SAVE_NAME_OPTION_1, "ABC7"},
        {"emptied", "TEAMFILE", erase_name(Script{}, 8).click(DONE_X, DONE_Y),
         SAVE_NAME_OPTION_1, "TEAMFILE"},
        {"a ninth letter", "TEAMFILE", erase_name(Script{}, 8).keys("ABCDEFGHI").click(DONE_X, DONE_Y),
         SAVE_NAME_OPTION_1, "ABCDEFGH"},
        {"Esc", "export", Script{}.click(NAME_X, NAME_Y).key(KEY_ESC).click(DONE_X, DONE_Y),
         SAVE_NAME_OPTION_1, "export"},
        {"a long default", "LONGERNAME", Script{}.click(DONE_X, DONE_Y), SAVE_NAME_OPTION_1,
         "LONGERNA"},
        {"CANCEL", "export", Script{}.click(NAME_X, NAME_Y).keys("xyz").click(CANCEL_X, CANCEL_Y),
         RESULT_CANCEL, "export"},
    };
    for (Case& c : cases) {
        play(c.script);
        // The popup changes the name through its argument, so each case passes a copy and checks
        // it afterwards.
        std::string name = c.name;
        EXPECT_EQ(ask_save_name(name), c.result) << c.what;
        EXPECT_EQ(name, c.after) << c.what;
    }
}

TEST_F(SaveNameTest, AMenuChoiceComesBackAsItIs) {
    // A press on the Main title opens it; the release there highlights its first item.
    const int x = static_cast<int>(menu_records[MENU_MAIN].title_x) + 10;
    Script script;
    // Press and release are separate steps, each followed by a quiet one, so the popup meets them
    // as two mouse states; ENTER then takes item 0.
    script.then([x] { host::push_mouse(x, 5, host::MOUSE_LEFT); }).quiet();
    script.then([x] { host::push_mouse(x, 5, 0); }).quiet().key(KEY_ENTER);
    play(script);
    std::string name = "export";
    EXPECT_EQ(ask_save_name(name), menu_code(MENU_MAIN, 0));
    EXPECT_EQ(name, "export");
}

} // namespace
} // namespace vellamore::testing
