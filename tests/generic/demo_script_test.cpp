// A scripted headless run of the demonstration screen, the way a user would go through it: every
// one of the eight menus opened and an item chosen, a row dragged onto a box, help opened from
// the Help menu, and PNG shots of an open menu and of the help index, whose pixels must show the
// pull-down and the help rows.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "demo_screen.h"
#include "generic/drag.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/sctrans.h"
#include "kithelp.h"
#include "model/universe.h"
#include "platform/headless/png_shot.h"
#include "platform/headless/script.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

namespace fs = std::filesystem;

// What the scripted screen saw: the codes chosen from the menu bar and the fields rows were
// dropped on.
std::vector<int> chosen_codes;
std::vector<int> drop_fields;
UniverseRecord scripted_universe{};
ScreenDescriptor scripted_screen{};

host::Script script;
bool script_ended = false;

int polls_after_end = 0;

void play_script() {
    if (script_ended) {
        // A script that ends too early still ends help (DONE) and the screen ('Q').
        const int phase = polls_after_end++ % 10;
        if (phase == 0) host::push_key('Q');
        if (phase == 3) host::push_mouse(410, 458, host::MOUSE_LEFT);
        if (phase == 4) host::push_mouse(410, 458, 0);
        return;
    }
    std::string message;
    if (script.on_poll(message) != 0) script_ended = true;
}

void redraw_scripted_screen() {
    set_current_descriptor(&scripted_screen);
    draw_screen();
    present_screen();
}

int after_menu(int code) {
    if (code == RESULT_STAY) return RESULT_STAY;
    chosen_codes.push_back(code);
    if (code == KEY_F10) {
        show_help(demo.number);
        redraw_scripted_screen();
    }
    return RESULT_STAY;
}

// The demonstration screen run as a real screen would run it: the menu bar from its titles,
// drags from its rows, 'G' switching the universe into the general-manager mode (whose menu
// takes the League title's place) and 'Q' ending it.
int scripted_run(int event) {
    switch (event) {
    case 'Q':
        return RESULT_ACCEPT;
    case 'G':
        scripted_universe.gm_mode = 1;
        draw_menu_bar();
        present_screen();
        return RESULT_STAY;
    case EVENT_MOUSE_DOWN: {
        if (menu_title_at_mouse() != 0) return after_menu(run_menu_bar(1));
        std::uint8_t slot = NO_FIELD;
        if (drag_between_fields(slot) == KEY_ENTER) drop_fields.push_back(selected_field);
        return RESULT_STAY;
    }
    default:
        return RESULT_STAY;
    }
}

void scripted_setup(const ScreenDescriptor* screen, int flags) {
    demo_screen.setup(screen, flags);
    draw_menu_bar();
}

// The RGB of each pixel of a PNG file, or nothing.
std::vector<std::uint8_t> read_png_rgb(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    if (image.width != SCREEN_WIDTH || image.height != SCREEN_HEIGHT) return {};
    return rgb;
}

// Whether the shot's pixel shows palette colour `colour` of the palette on the screen.
bool shows_colour(const std::vector<std::uint8_t>& rgb, int x, int y, std::uint8_t colour) {
    const std::size_t at = (static_cast<std::size_t>(y) * SCREEN_WIDTH + x) * 3;
    for (int c = 0; c < 3; ++c) {
        if (rgb[at + c] != host::widen_component(live_palette[colour * 3u + c])) return false;
    }
    return true;
}

class DemoScriptTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(write_help_text(root_.string()));
        shots_ = root_ / "shots";
        fs::create_directories(shots_);
        connect_menu_bar();
        for (auto& record : menu_records)
            record.enable_mask = 0xffff;
        stats_view_mode = 0;
        scripted_universe = UniverseRecord{};
        previous_universe_ = current_universe;
        current_universe = &scripted_universe;
        chosen_codes.clear();
        drop_fields.clear();
        script_ended = false;
        polls_after_end = 0;
        scripted_screen = demo_screen;
        scripted_screen.setup = scripted_setup;
        scripted_screen.run = scripted_run;
        demo.number = SCREEN_LEAGUE_SCHEDULE; // a full screen with a palette, no help page
        register_screen(SCREEN_LEAGUE_SCHEDULE, &scripted_screen);
        mouse_buttons_last = 0;
        host::add_poll_hook(play_script);
    }
    void TearDown() override {
        host::remove_poll_hook(play_script);
        current_universe = previous_universe_;
        input_hooks = InputHooks{};
        bar_piece_hooks = BarPieceHooks{};
        fs::remove_all(shots_);
        ToolkitTest::TearDown();
    }
    void set_script(const std::vector<std::string>& lines) {
        std::vector<host::ScriptStep> parsed;
        for (const std::string& line : lines) {
            std::string error;
            std::optional<host::ScriptStep> step = host::parse_script_line(line, error);
            ASSERT_TRUE(error.empty()) << line << ": " << error;
            if (step) parsed.push_back(*step);
        }
        script = host::Script{};
        script.set_steps(std::move(parsed));
    }

    fs::path shots_;
    UniverseRecord* previous_universe_ = nullptr;
};

// The centre of a title, and a point of an item of its pull-down.
std::string title_click(int x) {
    return "click " + std::to_string(x) + " 10";
}
std::string item_click(int pull_down_x, int item) {
    return "click " + std::to_string(pull_down_x + 40) + " " + std::to_string(27 + 24 * item + 12);
}

TEST_F(DemoScriptTest, EveryMenuADragAndHelpWithShots) {
    const std::string menu_shot = (shots_ / "season.png").string();
    const std::string help_shot = (shots_ / "help.png").string();
    set_script({
        // A click on a title leaves its pull-down open; a click on an item chooses it.
        title_click(37),
        item_click(0, 4), // Main: Credits
        title_click(125),
        item_click(75, 0), // League: Load/Erase Universe
        title_click(229),
        "polls 1", // Season, open
        "shot " + menu_shot,
        item_click(175, 4), //   Standings
        title_click(340),
        item_click(284, 0), // Manager: Player Roster
        title_click(451),
        item_click(396, 9), // Utilities: Export Universe
        title_click(612),
        item_click(450, 2),   // Opt: See Simulated Stats...F3
        "drag 200 48 60 110", // the row onto the box
        "polls 2",
        "key G", // the general-manager mode
        title_click(125),
        item_click(75, 3), // GM Options: GM Review
        title_click(546),
        item_click(397, 0), // Help: Help On...F10
        "polls 2",
        "expect-screen 27",
        "shot " + help_shot,
        "click 410 458", // DONE
        "polls 2",
        "expect-screen 1",
        "key Q",
    });
    EXPECT_EQ(run_screen(SCREEN_LEAGUE_SCHEDULE), RESULT_ACCEPT);
    EXPECT_FALSE(script_ended) << "the script ran out before the screen ended";

    const std::vector<int> expected = {menu_code(MENU_MAIN, 4),       menu_code(MENU_LEAGUE, 0),
                                       menu_code(MENU_SEASON, 4),     menu_code(MENU_MANAGER, 0),
                                       menu_code(MENU_UTILITIES, 9),  KEY_F3,
                                       menu_code(MENU_GM_OPTIONS, 3), KEY_F10};
    EXPECT_EQ(chosen_codes, expected);
    EXPECT_EQ(drop_fields, std::vector<int>{DEMO_BOX});

    // The open Season menu: its first item highlighted, the others in the item colour, and
    // below the pull-down the screen as it was.
    const std::vector<std::uint8_t> menu = read_png_rgb(menu_shot);
    ASSERT_FALSE(menu.empty());
    const int item_x = 175 + 178;
    EXPECT_TRUE(shows_colour(menu, item_x, 27 + 5, 94));
    EXPECT_TRUE(shows_colour(menu, item_x, 27 + 24 * 3 + 5, 92));
    EXPECT_TRUE(shows_colour(menu, item_x, 27 + 24 * 7 + 5, 92));
    EXPECT_TRUE(shows_colour(menu, item_x, 27 + 24 * 9 + 10, work_pixel(item_x, 27 + 24 * 9 + 10)));

    // The help index: every row filled with the row colour, and the first index line written
    // in the colour of lines that begin with a blank.
    const std::vector<std::uint8_t> help = read_png_rgb(help_shot);
    ASSERT_FALSE(help.empty());
    for (int row = 0; row < HELP_VISIBLE_ROWS; ++row) {
        EXPECT_TRUE(shows_colour(help, HELP_ROW_LEFT + HELP_ROW_WIDTH - 4,
                                 HELP_ROW_TOP + HELP_ROW_STEP * row + 8, 113))
            << "row " << row;
    }
    int ink_pixels = 0;
    for (int y = HELP_ROW_TOP; y < HELP_ROW_TOP + HELP_ROW_HEIGHT; ++y) {
        for (int x = HELP_ROW_LEFT; x < HELP_ROW_LEFT + 200; ++x) {
            if (shows_colour(help, x, y, HELP_INDENTED_INK)) ++ink_pixels;
        }
    }
    EXPECT_GT(ink_pixels, 20);
}

} // namespace
} // namespace vellamore::testing
