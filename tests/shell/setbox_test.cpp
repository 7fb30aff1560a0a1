// The games-of-note screen on the kit's universe: every check box and label switches its own
// criterion, and the followed team is chosen in the picker, shown with the mark of its box
// and cleared by a click on its name; a byte naming no team of the universe counts as none.
#include "shell/setbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generic/menus.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/display.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

// Where the boxes stand: three columns, 26 rows apart.
struct Column {
    int first, boxes, left, top, label_left;
};
constexpr Column COLUMNS[] = {{0, 5, 34, 258, 58}, {5, 4, 186, 105, 211}, {9, 5, 334, 258, 356}};

struct Point {
    int x, y;
};
Point box_top_left(int box) {
    for (const Column& c : COLUMNS)
        if (box >= c.first && box < c.first + c.boxes) return {c.left, c.top + 26 * (box - c.first)};
    return {0, 0};
}
// The middle of a check box or of its label.
Point centre_of(int field) {
    const bool label = field >= NOTE_FIRST_LABEL;
    const int box = label ? field - NOTE_FIRST_LABEL : field;
    const Point corner = box_top_left(box);
    for (const Column& c : COLUMNS)
        if (box >= c.first && box < c.first + c.boxes)
            return label ? Point{c.label_left + 128, corner.y + 10} : Point{corner.x + 10, corner.y + 10};
    return {0, 0};
}
constexpr int NAME_LEFT = 480, NAME_TOP = 337, NAME_WIDTH = 115, NAME_HEIGHT = 15;
constexpr std::uint8_t NAME_INK = 24;
constexpr std::uint8_t BOX_FILL = 126;
// A team of the picker: the first league's third column, first row.
constexpr int PICKER_TEAM_X = 468, PICKER_TEAM_Y = 125;

class GamesOfNote : public ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_games_of_note_screens();
        register_picker_screens();
        for (std::uint8_t& on : system_record->notable_game_criteria) on = 0;
    }
    // Leaves the screen through Main, its first item.
    static void leave(Script& script) { script.key(KEY_ESC).key(KEY_ENTER); }
    static int run(Script script) {
        play(std::move(script));
        const int result = run_screen(SCREEN_GAMES_OF_NOTE);
        EXPECT_TRUE(script_finished());
        return result;
    }
    static std::vector<int> switched_on() {
        std::vector<int> on;
        for (int i = 0; i < NOTABLE_GAME_CRITERIA; ++i)
            if (system_record->notable_game_criteria[i] != 0) on.push_back(i);
        return on;
    }
    static bool name_shown() { return area_has(NAME_LEFT, NAME_TOP, NAME_WIDTH, NAME_HEIGHT, NAME_INK); }
    static bool box_marked(int box) {
        const Point p = box_top_left(box);
        return !area_all(p.x, p.y, 21, 21, BOX_FILL);
    }
};

TEST_F(GamesOfNote, EachBoxAndLabelSwitchesItsOwnCriterionAndASecondClickSwitchesItBack) {
    // field -> criterion: the boxes run down three columns in the picture's order.
    const int criterion_of_box[NOTE_CHECK_BOXES] = {0, 1, 2, 3, 4, 9, 6, 7, 8, 5, 10, 11, 12, 13};
    std::vector<std::string> faults;
    Script script;
    for (int field = 0; field < NOTE_FIRST_LABEL + NOTE_CHECK_BOXES; ++field) {
        const int box = field % NOTE_FIRST_LABEL;
        if (box == FOLLOWED_TEAM_BOX) continue; // the followed team: below
        const int criterion = criterion_of_box[box];
        const Point p = centre_of(field);
        script.click(p.x, p.y).then([&faults, field, criterion, box] {
            if (switched_on() != std::vector<int>{criterion})
                faults.push_back("field " + std::to_string(field) + " once");
            if (!box_marked(box)) faults.push_back("field " + std::to_string(field) + " unmarked");
        });
        script.click(p.x, p.y).then([&faults, field, box] {
            if (!switched_on().empty()) faults.push_back("field " + std::to_string(field) + " twice");
            if (box_marked(box)) faults.push_back("field " + std::to_string(field) + " marked");
        });
    }
    leave(script);
    EXPECT_EQ(run(script), menu_code(MENU_MAIN, 0));
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(GamesOfNote, AFollowedTeamIsChosenShownWithItsMarkAndClearedByAClickOnItsName) {
    // The kit leaves index 5 of the first league empty: that byte follows no team.
    system_record->box_score_team = make_team_code(0, 5);
    bool shown_before = true;
    int picker_screen = -1;
    Script choose;
    choose.then([&] { shown_before = name_shown() || box_marked(FOLLOWED_TEAM_BOX); })
        .click(NAME_LEFT + 50, NAME_TOP + 7)
        .then([&] { picker_screen = host::current_screen_number(); })
        .click(PICKER_TEAM_X, PICKER_TEAM_Y);
    EXPECT_EQ(run(choose), GAMES_OF_NOTE_CODE) << "shown again by the main-menu loop";
    EXPECT_FALSE(shown_before);
    EXPECT_EQ(picker_screen, SCREEN_CHOOSE_TEAMS);
    const std::uint8_t followed = system_record->box_score_team;
    EXPECT_EQ(followed, picked_team_code[0]);
    EXPECT_NE(checked_team_code(followed), NO_TEAM);
    EXPECT_EQ(switched_on(), std::vector<int>{12});

    bool shown = false;
    bool marked = false;
    bool shown_after = true;
    bool marked_after = true;
    Script clear;
    clear.then([&] {
            shown = name_shown();
            marked = box_marked(FOLLOWED_TEAM_BOX);
        })
        .click(NAME_LEFT + 50, NAME_TOP + 7)
        .then([&] {
            shown_after = name_shown();
            marked_after = box_marked(FOLLOWED_TEAM_BOX);
        });
    leave(clear);
    EXPECT_EQ(run(clear), menu_code(MENU_MAIN, 0));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(marked);
    EXPECT_FALSE(shown_after);
    EXPECT_FALSE(marked_after);
    EXPECT_EQ(system_record->box_score_team, NO_TEAM);
    EXPECT_EQ(switched_on(), std::vector<int>{});
}

} // namespace
} // namespace vellamore::testing
