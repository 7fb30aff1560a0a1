// The title screen through the headless backend: the picture buttons and their main-menu
// codes, the draft refused in the general-manager mode, the keys and Opt items that do nothing
// here, the manager tips, help, and the credits and splash under the virtual clock.
#include "shell/title.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

// The centres of the five buttons.
constexpr int EXHIBITION_X = 221, EXHIBITION_Y = 136;
constexpr int EXIT_X = 418, EXIT_Y = 136;
constexpr int DRAFT_X = 221, DRAFT_Y = 190;
constexpr int GM_X = 418, GM_Y = 190;
constexpr int TIPS_X = 319, TIPS_Y = 232;

constexpr int EXIT_TO_SYSTEM = menu_code(MENU_MAIN, 6);

class TitleTest : public ShellScreenTest {
  protected:
    int run_title(Script script) {
        play(std::move(script));
        register_title_screen();
        return run_screen(SCREEN_TITLE);
    }
};

TEST_F(TitleTest, EachPictureButtonGivesItsMainMenuCode) {
    struct Case {
        int x, y;
        int code;
    };
    const Case cases[] = {
        {EXHIBITION_X, EXHIBITION_Y, menu_code(MENU_MAIN, 0)},
        {EXIT_X, EXIT_Y, EXIT_TO_SYSTEM},
        {DRAFT_X, DRAFT_Y, menu_code(MENU_MAIN, 2)},
        {GM_X, GM_Y, menu_code(MENU_MAIN, 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run_title(Script{}.click(c.x, c.y)), c.code) << c.x << "," << c.y;
        EXPECT_EQ(last_message.count, 0);
    }
}

TEST_F(TitleTest, TheDraftIsRefusedInTheGeneralManagerMode) {
    universe_->gm_mode = 1;
    // The refusal waits for a key; the title screen stays and the exit button still works.
    EXPECT_EQ(run_title(Script{}.click(DRAFT_X, DRAFT_Y).key(' ').click(EXIT_X, EXIT_Y)),
              EXIT_TO_SYSTEM);
    EXPECT_EQ(last_message.count, 1);
    EXPECT_EQ(last_message.lines[0], "YOU CAN NOT DRAFT TEAMS");
    EXPECT_EQ(last_message.lines[1], "WHILE IN THE DU RADAREVUD.");
    EXPECT_EQ(last_message.lines[2], "");
}

TEST_F(TitleTest, FunctionKeysAndOptItemsDoNothingButF7TogglesTheMusic) {
    system_->music_on = 1;
    Script script;
    for (int key = KEY_F1; key <= KEY_F6; ++key) script.key(key);
    script.key(KEY_F7);
    // The Opt menu (left of Main): Enter on its first two items, then close it.
    script.key(KEY_ESC).key(KEY_LEFT).key(KEY_ENTER).key(KEY_DOWN).key(KEY_ENTER).key(KEY_ESC);
    script.click(EXIT_X, EXIT_Y);
    EXPECT_EQ(run_title(script), EXIT_TO_SYSTEM) << "nothing before the exit ended the screen";
    EXPECT_EQ(system_->music_on, 0);
    EXPECT_EQ(last_message.count, 0) << "not even the player-info hint of F1";
    for (int item = 0; item < 8; ++item) {
        EXPECT_EQ(menu_item_enabled(MENU_OPT, item), item == 6) << "Opt item " << item;
    }
}

// The tips screen: what it returns, set by the test.
int tips_result = RESULT_ACCEPT;
int tips_run(int) { return tips_result; }
constexpr FieldEntry no_fields[] = {{FIELD_END, 0}};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};
std::array<std::uint16_t, 1> tips_words = {0};
std::array<std::uint8_t, 1> tips_drags = {};
const ScreenDescriptor tips_screen = make_screen_descriptor(
    kept_picture, no_fields, tips_words, tips_drags, nullptr, nullptr, tips_run);

TEST_F(TitleTest, TheTipsButtonComesBackUnlessTheTipsChoseAMenu) {
    // Left with their own button: back on the title screen.
    tips_result = RESULT_ACCEPT;
    register_screen(SCREEN_MANAGER_TIPS, &tips_screen);
    EXPECT_EQ(run_title(Script{}.click(TIPS_X, TIPS_Y).click(EXIT_X, EXIT_Y)), EXIT_TO_SYSTEM);
    // Left through the menu bar: that choice comes next.
    tips_result = menu_code(MENU_SEASON, 1);
    register_screen(SCREEN_MANAGER_TIPS, &tips_screen);
    EXPECT_EQ(run_title(Script{}.click(TIPS_X, TIPS_Y)), menu_code(MENU_SEASON, 1));
    EXPECT_EQ(last_message.count, 0);
}

TEST_F(TitleTest, TipsThatAreNotThereAreTakenAsLeftNormally) {
    register_screen(SCREEN_MANAGER_TIPS, nullptr);
    EXPECT_EQ(run_title(Script{}.click(TIPS_X, TIPS_Y).key(' ').click(EXIT_X, EXIT_Y)),
              EXIT_TO_SYSTEM);
    EXPECT_EQ(last_message.lines[0], "THIS SCREEN IS NOT AVAILABLE.");
}

TEST_F(TitleTest, F10AndTheHelpMenuShowHelpAndComeBack) {
    // No help text in this tree: help says so and the title screen is drawn again.
    std::vector<Script> scripts(2);
    scripts[0].key(KEY_F10).key(' ');
    // Help is the menu left of Opt, which is left of Main.
    scripts[1].key(KEY_ESC).key(KEY_LEFT).key(KEY_LEFT).key(KEY_ENTER).key(' ');
    for (Script& script : scripts) {
        last_message = ShownMessage{};
        script.click(EXIT_X, EXIT_Y);
        EXPECT_EQ(run_title(script), EXIT_TO_SYSTEM);
        EXPECT_EQ(last_message.count, 1);
        EXPECT_EQ(last_message.lines[0], "HELP FILE NOT FOUND");
    }
}

// The picture now in video memory is full-screen image n.
bool video_shows_picture(int picture) {
    show_cursor(0); // the cursor is drawn into video memory
    std::vector<std::uint8_t> shown(host::video_memory(), host::video_memory() + SCREEN_BYTES);
    load_screen_image(picture);
    return std::memcmp(shown.data(), work_screen, SCREEN_BYTES) == 0;
}

TEST_F(TitleTest, CreditsStepOnByKeyEndOnEscAndOtherwiseTakeFifteenSecondsEach) {
    struct Case {
        const char* name;
        Script keys;
        int last_picture;
        std::uint32_t least_ms, most_ms;
    };
    Case cases[] = {
        {"untouched", Script{}, 104, 75000, 80000},
        {"a key on each", Script{}.keys("abcde"), 104, 0, 2000},
        {"Esc on the second", Script{}.key('a').key(KEY_ESC), 101, 0, 2000},
    };
    for (Case& c : cases) {
        play(c.keys);
        const std::uint32_t start = host::now_ms();
        EXPECT_EQ(show_credits(), RESULT_STAY) << c.name;
        const std::uint32_t elapsed = host::now_ms() - start;
        EXPECT_GE(elapsed, c.least_ms) << c.name;
        EXPECT_LE(elapsed, c.most_ms) << c.name;
        EXPECT_TRUE(script_finished()) << c.name;
        EXPECT_EQ(mouse_state.cursor_visible, 1) << c.name;
        EXPECT_TRUE(video_shows_picture(c.last_picture)) << c.name;
        EXPECT_EQ(screen_palette_group, NO_PALETTE_GROUP) << c.name << ": the next screen loads its palette";
    }
}

TEST_F(TitleTest, TheSplashShowsItsPictureThenLeavesTheMainMenuPalette) {
    std::ifstream in("extras35/mainmenu.pal", std::ios::binary);
    const std::vector<char> main_menu((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(main_menu.size(), live_palette.size());
    const std::uint32_t start = host::now_ms();
    show_title_splash();
    EXPECT_GE(host::now_ms() - start, TITLE_SPLASH_MS);
    EXPECT_EQ(std::memcmp(live_palette.data(), main_menu.data(), main_menu.size()), 0);
    EXPECT_TRUE(video_shows_picture(TITLE_SPLASH_PICTURE));
}

} // namespace
} // namespace vellamore::testing
