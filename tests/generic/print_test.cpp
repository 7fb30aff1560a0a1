// Printing a screen as text: the page built from a screen's fields (against a golden page of the
// demonstration screen), the column headers, the edge of the page, the leaders screen's own
// rule, the print popup driven through the headless backend, and where the page goes: a file
// that is replaced, the printer device, a printer that does not answer, a file that cannot be
// written.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "demo_screen.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/print.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "scripted_steps.h"
#include "toolkit_fixture.h"
#include "../test_files.h"

namespace vellamore::testing {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;

// The golden page of the demonstration screen, beside this file.
const fs::path GOLDEN_PAGE = fs::path(__FILE__).parent_path() / "golden" / "SCREEN.TXT";

// The script of the test (scripted_steps.h); its fallback clicks CANCEL on the print popup.
auto& steps = scripted.steps;
auto& next_step = scripted.next;
auto& fallback_used = scripted.fallback_used;

// A click takes two polls, the press and the release over the field; the poll that takes up the
// release acts on it, so an idle step follows before the pointer moves on.
void click(int x, int y) {
    steps.push_back([x, y] { mouse_to(x, y, host::MOUSE_LEFT); });
    steps.push_back([x, y] { mouse_to(x, y, 0); });
    steps.push_back([] {});
}
void click_printer() {
    click(208 + 13, 181 + 10);
}
void click_file() {
    click(208 + 13, 215 + 10);
}
void click_name() {
    click(335 + 80, 215 + 10);
}
void click_done() {
    click(240 + 50, 254 + 13);
}
void click_cancel() {
    click(380 + 50, 254 + 13);
}
void key(int code) {
    steps.push_back([code] { host::push_key(code); });
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string grid_row(const TextGrid& grid, int row) {
    return std::string(grid[static_cast<std::size_t>(row)].data(), PRINT_LINE_CHARACTERS);
}

// Texts for the demonstration screen: a name for every column of the row (too long for the
// narrow columns, so the page shows them cut to their width), a right-aligned box, a centred box
// anchored at its top, and buttons, which are not printed.
void answer_demo_texts() {
    demo.answer = [](int field, int column, TextStyle& style, std::string& text) {
        style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
        switch (field) {
        case DEMO_ROW:
            text = "C" + std::to_string(column) + "WIDE TEXT";
            break;
        case DEMO_BOX:
            text = "RIGHT BOX";
            style.alignment = ALIGN_RIGHT;
            break;
        case DEMO_RESTORE_BOX:
            text = "CENTRED TOP";
            style.alignment = ALIGN_CENTRE | ALIGN_NO_VERTICAL_CENTRE;
            break;
        default:
            text = "BUTTON";
            break;
        }
    };
}

class PrintTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        const char* command = std::getenv(host::PRINTER_COMMAND_VARIABLE);
        saved_command_ = command != nullptr ? std::optional<std::string>(command) : std::nullopt;
        unsetenv(host::PRINTER_COMMAND_VARIABLE);
        host::set_printer_online(true);
        host::clear_printed_text();
        remove_outputs();
        connect_menu_bar();
        for (auto& record : menu_records)
            record.enable_mask = 0xffff;
        mouse_buttons_last = 0;
        scripted.reset({{430, 267}});
        host::add_poll_hook(run_scripted_step);
        show_demo(SCREEN_TRADES); // a screen without column headers
        answer_demo_texts();
    }
    void TearDown() override {
        host::remove_poll_hook(run_scripted_step);
        input_hooks = InputHooks{};
        bar_piece_hooks = BarPieceHooks{};
        remove_outputs();
        host::set_printer_online(true);
        if (saved_command_) setenv(host::PRINTER_COMMAND_VARIABLE, saved_command_->c_str(), 1);
        ToolkitTest::TearDown();
    }
    static void remove_outputs() {
        for (const char* name : {"SCREEN.TXT", "SCREENX.TXT", "GOLDEN.TXT", "TWICE.TXT",
                                 "piped.txt", host::PRINTER_FILE}) {
            fs::remove(root_ / name);
        }
        fs::remove_all(root_ / "BLOCKED.TXT");
    }
    static std::string demo_page() {
        return print_grid_text(build_print_grid(SCREEN_TRADES, &demo_screen));
    }

    std::optional<std::string> saved_command_;
};

TEST_F(PrintTest, PageOfTheDemonstrationScreenMatchesTheGoldenPage) {
    const std::string page = demo_page();
    const std::vector<std::string> lines = lines_of(page);
    ASSERT_EQ(lines.size(), 34u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(page.find("BUTTON"), std::string::npos); // buttons are not printed
    EXPECT_EQ(page, read_bytes(GOLDEN_PAGE));
    // print_screen writes the same page for the current screen.
    EXPECT_EQ(print_screen(SCREEN_TRADES, "GOLDEN"), 1);
    EXPECT_EQ(read_bytes(root_ / "GOLDEN.TXT"), page);
}

TEST_F(PrintTest, HeadersOfTheStandingsGoAboveTheFields) {
    demo.answer = [](int, int, TextStyle&, std::string& text) { text.clear(); };
    const TextGrid grid = build_print_grid(SCREEN_STANDINGS, &demo_screen);
    const std::string east =
        "                       EAST           W   L      %  GB   L10  STREAK HOME AWAY";
    EXPECT_EQ(grid_row(grid, 5), east + std::string(79 - east.size(), ' '));
    EXPECT_EQ(grid_row(grid, 14).substr(0, 30), "                       CENTRAL");
    EXPECT_EQ(grid_row(grid, 22).substr(23, 4), "WEST");
    EXPECT_EQ(grid_row(grid, 6), std::string(79, ' '));
    for (const auto& row : grid)
        EXPECT_EQ(row[PRINT_LINE_CHARACTERS], '\0');
    // Another screen number prints no headers.
    EXPECT_EQ(grid_row(build_print_grid(SCREEN_TRADES, &demo_screen), 5), std::string(79, ' '));
}

TEST_F(PrintTest, TextAnchoredAtTheLastColumnIsNotPrinted) {
    // The row's last column reaches the right edge; its text is anchored three pixels into it.
    struct Case {
        std::uint16_t last_break;
        bool printed; // at column 78
    };
    const Case cases[] = {{624, true}, {628, true}, {629, false}, {636, false}};
    demo_words[DEMO_WORD_ROW + WORD_WIDTH] = 640 - 186;
    demo.answer = [](int field, int column, TextStyle& style, std::string& text) {
        style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
        text = field == DEMO_ROW && column == 8 ? "Z" : "";
    };
    for (const Case& c : cases) {
        demo_words[DEMO_WORD_BREAKS + 7] = c.last_break;
        const TextGrid grid = build_print_grid(SCREEN_TRADES, &demo_screen);
        const std::string page = print_grid_text(grid);
        EXPECT_EQ(page.find('Z') != std::string::npos, c.printed) << c.last_break;
        if (c.printed) {
            const std::size_t at = page.find('Z');
            EXPECT_EQ(at % 81, 78u) << c.last_break; // 81 bytes a line with its line end
        }
    }
}

// A leaders-like screen: buttons before, inside and after fields 12 to 18.
std::array<std::uint16_t, 6 * 15> leaders_words = [] {
    std::array<std::uint16_t, 6 * 15> words{};
    for (int f = 0; f < 15; ++f) {
        const std::size_t at = static_cast<std::size_t>(f) * 6;
        words[at + WORD_FILL] = BUTTON_BEVEL;
        words[at + WORD_TOP] = static_cast<std::uint16_t>(40 + 28 * f);
        words[at + WORD_LEFT] = 300;
        words[at + WORD_WIDTH] = 100;
        words[at + WORD_HEIGHT] = 20;
        words[at + WORD_HIGHLIGHT_FILL] = 2;
    }
    words[12 * 6 + WORD_FILL] = BUTTON_BAR; // field 12: a bar button
    return words;
}();
std::array<std::uint8_t, 15> leaders_drags{};
const FieldEntry leaders_fields[] = {
    {FIELD_BUTTON, 0},  {FIELD_BUTTON, 6},  {FIELD_BUTTON, 12}, {FIELD_BUTTON, 18},
    {FIELD_BUTTON, 24}, {FIELD_BUTTON, 30}, {FIELD_BUTTON, 36}, {FIELD_BUTTON, 42},
    {FIELD_BUTTON, 48}, {FIELD_BUTTON, 54}, {FIELD_BUTTON, 60}, {FIELD_BUTTON, 66},
    {FIELD_BUTTON, 72}, {FIELD_BUTTON, 78}, {FIELD_BUTTON, 84}, {FIELD_END, 0}};
const BackgroundEntry leaders_background[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};
void leaders_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_LEFT};
    std::snprintf(text, FIELD_TEXT_BYTES, "F%d", field);
}
const ScreenDescriptor leaders_like =
    make_screen_descriptor(leaders_background, leaders_fields, leaders_words, leaders_drags,
                           nullptr, leaders_text, nullptr);

TEST_F(PrintTest, LeadersScreenPrintsItsButtonsTwelveToEighteenRightAligned) {
    const TextGrid grid = build_print_grid(SCREEN_LEADERS, &leaders_like);
    const std::string page = print_grid_text(grid);
    EXPECT_EQ(page.find("F11"), std::string::npos);
    // Field 12, a bar button, is anchored at its centre (pixel 350, column 43), 10 pixels below
    // its top (y 376, row 26): the text ends just before the anchor.
    EXPECT_EQ(grid_row(grid, (376 + 10) * 34 / 480).substr(40, 3), "F12");
    for (const char* text : {"F13", "F14"}) {
        const std::size_t at = page.find(text);
        ASSERT_NE(at, std::string::npos) << text;
        EXPECT_EQ(at % 81, 40u) << text;
    }
    // Elsewhere buttons are never printed.
    EXPECT_EQ(print_grid_text(build_print_grid(SCREEN_BOX_ARCHIVE, &leaders_like)),
              print_grid_text(build_print_grid(SCREEN_BOX_ARCHIVE, nullptr)));
}

TEST_F(PrintTest, DoneWithTheFileAndAnEmptyNameWritesScreenTxt) {
    click_file();
    click_name();
    for (int n = 0; n < 6; ++n)
        key(KEY_BACKSPACE);
    click_done();
    int menu = 0;
    EXPECT_EQ(print_current_screen_dialog(SCREEN_TRADES, &menu), 1);
    EXPECT_EQ(menu, RESULT_STAY);
    EXPECT_EQ(read_bytes(root_ / "SCREEN.TXT"), demo_page());
    // The popup is gone: the work screen is the background picture again, and the caller is
    // the current screen once more.
    EXPECT_EQ(work_pixel(PRINT_POPUP_X + 20, PRINT_POPUP_Y + 20),
              background_screen[(PRINT_POPUP_Y + 20) * SCREEN_WIDTH + PRINT_POPUP_X + 20]);
    EXPECT_EQ(current_screen, &demo_screen);
    EXPECT_FALSE(fallback_used);
}

TEST_F(PrintTest, EscDoesNothingAndTypedLettersGoIntoTheName) {
    click_file();
    click_name();
    key(KEY_ESC); // neither leaves nor opens the menu bar: the next letter still reaches the name
    key('x');
    click_done();
    std::string name = "unchanged";
    EXPECT_EQ(ask_print_target(name), RESULT_ACCEPT);
    EXPECT_EQ(name, "SCREENX");
    EXPECT_FALSE(fallback_used);
}

TEST_F(PrintTest, CancelPrintsNothing) {
    click_file();
    click_cancel();
    std::string name = "unchanged";
    EXPECT_EQ(ask_print_target(name), RESULT_STAY);
    EXPECT_EQ(name, "unchanged");

    steps.clear();
    next_step = 0;
    click_cancel();
    EXPECT_EQ(print_current_screen_dialog(SCREEN_TRADES), 1);
    EXPECT_EQ(host::printed_text_count(), 0);
    EXPECT_FALSE(fs::exists(root_ / "SCREEN.TXT"));
    EXPECT_FALSE(fallback_used);
}

TEST_F(PrintTest, AMenuChoiceInThePopupIsHandedToTheCaller) {
    const int season_x = 175 + 54;
    const int standings_y = 27 + 24 * 4 + 12;
    steps.push_back([=] { mouse_to(season_x, 10, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, 10, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, standings_y, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, standings_y, 0); });
    int menu = 0;
    EXPECT_EQ(print_current_screen_dialog(SCREEN_TRADES, &menu), 0);
    EXPECT_EQ(menu, menu_code(MENU_SEASON, 4));
    EXPECT_EQ(host::printed_text_count(), 0);
    EXPECT_FALSE(fallback_used);
}

TEST_F(PrintTest, ThePopupGivesTheCallerItsOptMenuBack) {
    menu_records[MENU_OPT].enable_mask = 0xff50;
    click_cancel();
    std::string name;
    ask_print_target(name);
    EXPECT_EQ(menu_records[MENU_OPT].enable_mask, 0xff50u);
}

TEST_F(PrintTest, DoneWithThePrinterSendsThePageToPrnTxt) {
    click_printer();
    click_done();
    EXPECT_EQ(print_current_screen_dialog(SCREEN_TRADES), 1);
    EXPECT_EQ(host::printed_text_count(), 1);
    EXPECT_EQ(host::last_printed_text(), demo_page());
    EXPECT_EQ(read_bytes(root_ / host::PRINTER_FILE), demo_page());
    // A second page is added after the first.
    EXPECT_EQ(print_screen(SCREEN_TRADES, ""), 1);
    EXPECT_EQ(read_bytes(root_ / host::PRINTER_FILE), demo_page() + demo_page());
    EXPECT_FALSE(fallback_used);
}

TEST_F(PrintTest, PrintingTwiceToTheSameNameReplacesTheFile) {
    demo.text = "FIRST";
    demo.answer = nullptr;
    ASSERT_EQ(print_screen(SCREEN_STANDINGS, "TWICE"), 1);
    demo.text = "SECOND";
    ASSERT_EQ(print_screen(SCREEN_STANDINGS, "twice"), 1); // the same file, by its DOS name
    const std::string page = read_bytes(root_ / "TWICE.TXT");
    EXPECT_EQ(page.find("FIRST"), std::string::npos);
    EXPECT_NE(page.find("SECOND"), std::string::npos);
    const std::vector<std::string> lines = lines_of(page);
    ASSERT_EQ(lines.size(), 34u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 80u);
    EXPECT_EQ(lines[5].substr(23, 4), "EAST");
}

TEST_F(PrintTest, PrinterThatDoesNotAnswerIsReported) {
    host::set_printer_online(false);
    EXPECT_EQ(print_screen(SCREEN_TRADES, ""), 0);
    EXPECT_EQ(last_message.lines[0], "YOUR PRINTER IS NOT RESPONDING.");
    EXPECT_EQ(last_message.lines[1], "PLEASE, CHECK THE PRINTER");
    EXPECT_EQ(last_message.lines[2], "CONNECTED TO THE LPT1 PORT.");
    EXPECT_EQ(last_message.mode, 1);
    EXPECT_EQ(host::printed_text_count(), 0);
    EXPECT_FALSE(fs::exists(root_ / host::PRINTER_FILE));
}

TEST_F(PrintTest, FileThatCannotBeWrittenIsReported) {
    fs::create_directory(root_ / "BLOCKED.TXT");
    EXPECT_EQ(print_screen(SCREEN_TRADES, "BLOCKED"), 0);
    EXPECT_EQ(last_message.lines[0], "UNABLE TO WRITE THE FILE");
    EXPECT_EQ(last_message.lines[1], "BLOCKED.TXT");
    EXPECT_EQ(last_message.mode, 1);
}

TEST_F(PrintTest, PrinterCommandGetsThePageOnItsInput) {
    struct Case {
        const char* command;
        int printed;
    };
    const Case cases[] = {
        {"cat > piped.txt", 1}, {"cat > /dev/null; exit 3", 0}, {"wc -c > /dev/null", 1}};
    for (const Case& c : cases) {
        setenv(host::PRINTER_COMMAND_VARIABLE, c.command, 1);
        last_message = ShownMessage{};
        EXPECT_EQ(print_screen(SCREEN_TRADES, ""), c.printed) << c.command;
        EXPECT_EQ(last_message.count, c.printed == 1 ? 0 : 1) << c.command;
    }
    EXPECT_EQ(read_bytes(root_ / "piped.txt"), demo_page());
    EXPECT_FALSE(fs::exists(root_ / host::PRINTER_FILE)); // the command stands for the file
}

TEST_F(PrintTest, TheFileNameStaysAPlainNameInTheCurrentDirectory) {
    // A blank typed into the name: nothing is written, and the user is told so.
    click_file();
    click_name();
    for (int n = 0; n < 6; ++n)
        key(KEY_BACKSPACE);
    key('a');
    key(' ');
    key('b');
    click_done();
    click(100, 300); // ends the message
    EXPECT_EQ(print_current_screen_dialog(SCREEN_TRADES), 1);
    EXPECT_FALSE(fs::exists(root_ / "A B.TXT"));
    EXPECT_EQ(last_message.lines[0], "UNABLE TO WRITE THE FILE");
    EXPECT_FALSE(fallback_used);

    // Names a caller hands in: none may leave the current directory or exceed 8 characters.
    const fs::path outside = root_.parent_path() / "OUTSIDE.TXT";
    fs::remove(outside);
    fs::create_directory(root_ / "SUB");
    for (const char* name : {"../OUTSIDE", "SUB/X", "SUB\\X", "C:X", "TOOLONGNAME", "   "}) {
        last_message = ShownMessage{};
        EXPECT_EQ(print_screen(SCREEN_TRADES, name), 0) << name;
        EXPECT_EQ(last_message.lines[0], "UNABLE TO WRITE THE FILE") << name;
    }
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(fs::is_empty(root_ / "SUB"));
    EXPECT_FALSE(fs::exists(root_ / "X.TXT"));
    EXPECT_FALSE(fs::exists(root_ / "TOOLONGNAME.TXT"));
    EXPECT_FALSE(fs::exists(root_ / "   .TXT"));
    fs::remove(outside);
    fs::remove_all(root_ / "SUB");
}

TEST_F(PrintTest, ThePrinterCommandRunsWithTheBrokenPipeSignalAsUsual) {
    // The program ignores the signal only while it writes; the command must not inherit that.
    // SIGPIPE is signal 13, bit 0x1000 of the shell's ignored-signal mask.
    setenv(host::PRINTER_COMMAND_VARIABLE,
           "cat > /dev/null; m=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status); "
           "[ $(( 0x$m & 0x1000 )) -eq 0 ]",
           1);
    EXPECT_EQ(print_screen(SCREEN_TRADES, ""), 1);
    EXPECT_EQ(last_message.count, 0);
}

} // namespace
} // namespace vellamore::testing
