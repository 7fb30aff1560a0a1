// The universe editors in the whole program, run headless with a script from the title screen
// in a stand-in installation: a new universe is made empty or as a copy, and the loaded
// universe's and its leagues' names are edited; the files are checked after Exit to System.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datakit.h"
#include "editor/colors.h"
#include "generic/fields.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "engine/initgame.h"
#include "platform/headless/png_shot.h"
#include "program_tree.h"
#include "shot_pixels.h"
#include "shell/assignst.h"
#include "shell/editcolo.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;

// A click inside a field, and typing a text one key a step.
std::vector<std::string> type_into(int x, int y, const std::string& text) {
    std::vector<std::string> steps = {"click " + std::to_string(x) + " " + std::to_string(y)};
    for (char c : text) steps.push_back(c == ' ' ? "key SPACE" : std::string("key ") + c);
    return steps;
}

// The same after emptying the field with backspaces.
std::vector<std::string> retype(int x, int y, const std::string& text) {
    std::vector<std::string> steps = type_into(x, y, "");
    steps.insert(steps.end(), 14, "key BACKSPACE");
    const std::vector<std::string> keys = type_into(x, y, text);
    steps.insert(steps.end(), keys.begin() + 1, keys.end());
    return steps;
}

std::vector<std::string> league_item(int item) {
    std::vector<std::string> steps = {"expect-screen 74", "key ESC", "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}
const std::vector<std::string> CREATE_UNIVERSE = joined({league_item(1), {"expect-screen 39"}});
const std::vector<std::string> EDIT_UNIVERSE = joined({league_item(2), {"expect-screen 75"}});
const std::vector<std::string> EXIT_TO_SYSTEM = {"expect-screen 74", "key ESC", "key UP",
                                                 "key ENTER"};
// On the create screen: DONE, and the copy option's label, which opens the universe selection.
const std::vector<std::string> CREATE_DONE = {"click 320 462"};
const std::vector<std::string> CHOOSE_SOURCE = {"click 100 234", "expect-screen 42"};
// On the universe selection: the first row, LOAD, CANCEL.
const std::vector<std::string> FIRST_ROW_LOADED = {"click 300 160", "click 245 327",
                                                   "expect-screen 39"};
const std::vector<std::string> SELECTION_CANCEL = {"click 353 327"};

class UniverseEditors : public ::vellamore::testing::ProgramTree<class UniverseEditorsTag> {
  protected:
    static fs::path universe_dir(const std::string& name) { return work() / "teams35" / name; }
    static fs::path majors(const std::string& name) {
        return universe_dir(name) / (name + ".m35");
    }
    static std::string kit() { return std::string(KIT_UNIVERSE_DIRECTORY); }
    static std::unique_ptr<UniverseRecord> read_universe(const std::string& name) {
        return ::vellamore::testing::read_whole_record<UniverseRecord>(majors(name));
    }
    // The team file of a league's team index in the kit's universe.
    static std::unique_ptr<TeamRecord> team_file(const LeagueRecord& league, int index) {
        return ::vellamore::testing::read_whole_record<TeamRecord>(
            universe_dir(kit()) / (std::string(field_text(league.team_stems[index])) + ".t35"));
    }
};

TEST_F(UniverseEditors, AnEmptyUniverseTakesTheNextNumberTheNamesAndTheLoadedUniversesOptions) {
    for (const char* taken : {"0", "1", "2", "3"}) fs::create_directories(universe_dir(taken));
    const auto loaded = read_universe(kit());
    ASSERT_NE(loaded, nullptr);
    std::string err;
    // DONE without a name is refused with a message (a key closes it) and the screen stays;
    // the fifteenth and fourth characters are not taken, lower case is stored upper case.
    const int code = run(joined({CREATE_UNIVERSE, CREATE_DONE, {"key ENTER", "expect-screen 39"},
                                 type_into(225, 98, "new universe xy"), type_into(225, 121, "nuvw"),
                                 type_into(225, 144, "alpha"), type_into(495, 144, "al"),
                                 type_into(225, 167, "beta"), CREATE_DONE, {"expect-screen 42"},
                                 SELECTION_CANCEL, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto made = read_universe("4");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(field_text(made->directory), "4");
    EXPECT_EQ(field_text(made->display_name), "NEW UNIVERSE X");
    EXPECT_EQ(field_text(made->abbreviation), "NUV");
    EXPECT_EQ(field_text(made->leagues[0].name), "ALPHA");
    EXPECT_EQ(field_text(made->leagues[0].abbreviation), "AL");
    EXPECT_EQ(field_text(made->leagues[1].name), "BETA");
    EXPECT_EQ(made->season_year, 1995);
    EXPECT_EQ(made->head_to_head, loaded->head_to_head);
    EXPECT_EQ(made->stats_option, loaded->stats_option);
    EXPECT_EQ(made->source_year, loaded->source_year);
    EXPECT_EQ(made->leagues_in_use, 0);
    EXPECT_TRUE(field_empty(made->team_pool[0]));
    EXPECT_EQ(made->leagues[0].schedule[0].day, 0);
    // The majors file is all the new directory holds.
    EXPECT_EQ(std::distance(fs::directory_iterator(universe_dir("4")), fs::directory_iterator()), 1);
}

TEST_F(UniverseEditors, ACopyKeepsItsFirstSourceWhenASecondChoiceIsCancelled) {
    const auto source = read_universe(kit());
    ASSERT_NE(source, nullptr);
    std::string err;
    const int code = run(joined({CREATE_UNIVERSE, type_into(225, 98, "copy"), CHOOSE_SOURCE,
                                 FIRST_ROW_LOADED, CHOOSE_SOURCE, SELECTION_CANCEL,
                                 {"expect-screen 39"}, CREATE_DONE, {"expect-screen 42"},
                                 SELECTION_CANCEL, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto copy = read_universe("0");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(field_text(copy->directory), "0");
    EXPECT_EQ(field_text(copy->display_name), "COPY");
    EXPECT_EQ(field_text(copy->abbreviation), "");
    EXPECT_EQ(field_text(copy->leagues[0].name), "");
    EXPECT_EQ(copy->leagues_in_use, source->leagues_in_use);
    EXPECT_EQ(std::memcmp(copy->team_pool, source->team_pool, sizeof copy->team_pool), 0);
    EXPECT_EQ(std::memcmp(&copy->leagues[0].schedule, &source->leagues[0].schedule,
                          sizeof copy->leagues[0].schedule),
              0);
    EXPECT_FALSE(fs::exists(universe_dir("0") / (kit() + ".m35")));
    const std::string stem(field_text(source->team_pool[0]));
    EXPECT_EQ(read_bytes(universe_dir("0") / (stem + ".t35")),
              read_bytes(universe_dir(kit()) / (stem + ".t35")));
}

// The universe-names screen's buttons.
const std::vector<std::string> EDIT_DONE = {"click 235 462", "expect-screen 74"};
const std::vector<std::string> EDIT_RESTORE = {"click 405 462"};

TEST_F(UniverseEditors, EditedNamesAreWrittenAtDoneAndRestoreBringsBackTheLoadedOnes) {
    const auto before = read_universe(kit());
    ASSERT_NE(before, nullptr);
    std::string err;
    // The name typed before RESTORE is lost; the abbreviation takes three characters.
    const int code = run(joined({EDIT_UNIVERSE, retype(225, 98, "lost"), EDIT_RESTORE,
                                 retype(225, 121, "wxyz"), retype(225, 167, "other"),
                                 retype(495, 167, "ol"), EDIT_DONE, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = read_universe(kit());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(field_text(after->display_name), field_text(before->display_name));
    EXPECT_EQ(field_text(after->abbreviation), "WXY");
    EXPECT_EQ(field_text(after->leagues[0].name), field_text(before->leagues[0].name));
    EXPECT_EQ(field_text(after->leagues[1].name), "OTHER");
    EXPECT_EQ(field_text(after->leagues[1].abbreviation), "OL");
}

TEST_F(UniverseEditors, LeavingTheUniverseNamesThroughTheMenuBarWritesNoName) {
    const auto before = read_universe(kit());
    ASSERT_NE(before, nullptr);
    std::string err;
    const int code = run(joined({EDIT_UNIVERSE, retype(225, 98, "lost"),
                                 {"key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = read_universe(kit());
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(field_text(after->display_name), field_text(before->display_name));
}

// Utilities "Edit Team Names"; a row of its list; its buttons.
const std::vector<std::string> TEAM_NAMES = {"expect-screen 74", "key ESC",  "key RIGHT",
                                             "key RIGHT",        "key RIGHT", "key RIGHT",
                                             "key DOWN",         "key ENTER", "expect-screen 61"};
std::vector<std::string> team_row(int row) {
    return {"click 400 " + std::to_string(108 + 14 * row)};
}
const std::vector<std::string> NAMES_DONE = {"click 100 257"};
const std::vector<std::string> NAMES_CANCEL = {"click 250 257"};

TEST_F(UniverseEditors, TeamNamesGoIntoTheTeamFileAndTheTablesOfItsOwnLeague) {
    const auto before = read_universe(kit());
    ASSERT_NE(before, nullptr);
    const int second = KIT_TEAMS_PER_LEAGUE; // the second league's first team in the list
    std::string err;
    // A second-league team renamed; the first team's name emptied (NO NAME); the third team's
    // typing cancelled before its DONE.
    const int code = run(joined({TEAM_NAMES, team_row(second), retype(200, 140, "renamed"),
                                 retype(200, 176, "new town"), retype(250, 212, "rnmx"), NAMES_DONE,
                                 team_row(0), retype(200, 140, ""), NAMES_DONE, team_row(2),
                                 retype(200, 140, "lost"), NAMES_CANCEL, NAMES_DONE,
                                 {"key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = read_universe(kit());
    ASSERT_NE(after, nullptr);
    const auto renamed = team_file(after->leagues[1], 0);
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(field_text(renamed->name), "RENAMED");
    EXPECT_EQ(field_text(renamed->home_town), "NEW TOWN");
    EXPECT_EQ(field_text(renamed->abbreviation), "RNM");
    EXPECT_EQ(field_text(after->leagues[1].team_names[0]), "RENAMED");
    EXPECT_EQ(field_text(after->leagues[1].team_abbreviations[0]), "RNM");
    EXPECT_EQ(field_text(after->leagues[0].team_names[0]), "NO NAME");
    EXPECT_EQ(field_text(after->leagues[0].team_abbreviations[0]),
              field_text(before->leagues[0].team_abbreviations[0]));
    EXPECT_EQ(field_text(after->leagues[0].team_names[1]), field_text(before->leagues[0].team_names[1]));
    EXPECT_EQ(field_text(after->leagues[0].team_names[2]), field_text(before->leagues[0].team_names[2]));
    const auto kept = team_file(after->leagues[0], 2);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(field_text(kept->name), field_text(before->leagues[0].team_names[2]));
}

// Utilities "Edit Team Colors"; its team rows, swatches and RESTORE.
const std::vector<std::string> TEAM_COLORS = {"expect-screen 74", "key ESC",  "key RIGHT",
                                              "key RIGHT",        "key RIGHT", "key RIGHT",
                                              "key DOWN",         "key DOWN", "key ENTER",
                                              "expect-screen 62"};
std::vector<std::string> color_row(int row) {
    return {"click 150 " + std::to_string(113 + 14 * row)};
}
std::vector<std::string> swatch(bool primary, int preset) {
    return {"click " + std::to_string(57 + 28 * preset) + (primary ? " 377" : " 425")};
}
const std::vector<std::string> COLORS_RESTORE = {"click 400 462"};

TEST_F(UniverseEditors, ColoursAreKeptWhenAnotherTeamIsChosenAndRestoreUndoesOnlyTheLastTeam) {
    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    const auto second_before = team_file(universe->leagues[0], 2);
    ASSERT_NE(second_before, nullptr);
    std::string err;
    const int code = run(joined({TEAM_COLORS, color_row(1), swatch(true, 7), swatch(false, 14),
                                 color_row(2),
                                 swatch(true, 3), swatch(false, 3), COLORS_RESTORE,
                                 {"key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto first = team_file(universe->leagues[0], 1);
    const auto second = team_file(universe->leagues[0], 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(find_primary_preset(*first), 7);
    EXPECT_EQ(find_secondary_preset(*first), 14);
    EXPECT_EQ(std::memcmp(second->primary_colors, second_before->primary_colors, PRIMARY_COLOR_BYTES), 0);
    EXPECT_EQ(std::memcmp(second->secondary_colors, second_before->secondary_colors, SECONDARY_COLOR_BYTES), 0);
}

// The samples take the swatches' palette entries; the secondary ones run back down from 239.
TEST(TeamColorSamples, ShowThePresetsInTheSwatchEntries) {
    EXPECT_EQ(primary_swatch_colour(7), 199);
    EXPECT_EQ(secondary_swatch_colour(11), 223);
    EXPECT_EQ(secondary_swatch_colour(12), 239);
    EXPECT_EQ(secondary_swatch_colour(14), 237);
    EXPECT_EQ(secondary_swatch_colour(19), 232);
}

// Utilities "Assign Stadiums".
const std::vector<std::string> ASSIGN_STADIUMS = {"key ESC",  "key RIGHT", "key RIGHT",
                                                  "key RIGHT", "key RIGHT", "key DOWN",
                                                  "key DOWN", "key DOWN",  "key DOWN",
                                                  "key DOWN", "key ENTER", "expect-screen 63"};
std::vector<std::string> stadium_row(int row) { return {"click 400 " + std::to_string(332 + 14 * row)}; }
std::vector<std::string> assign_team_row(int row) { return {"click 100 " + std::to_string(332 + 14 * row)}; }

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(UniverseEditors, AStadiumClickedGoesToTheSelectedTeamOnlyAndIsInItsFileAfterTheEnd) {
    std::vector<std::string> parks;
    for (const auto& entry : fs::directory_iterator(data() / "sdms35"))
        if (entry.path().extension() == ".cfg") parks.push_back(lower(entry.path().stem().string()));
    std::sort(parks.begin(), parks.end());
    ASSERT_GE(parks.size(), 28u);
    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    const auto second_before = team_file(universe->leagues[0], 1);
    ASSERT_NE(second_before, nullptr);
    std::string err;
    // The first team is selected when the screen opens; the second is selected and let go
    // again, so the stadium clicked then changes no team.
    const int code = run(joined({{"expect-screen 74"}, ASSIGN_STADIUMS, stadium_row(3),
                                 assign_team_row(1), assign_team_row(1), stadium_row(5),
                                 {"key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto first = team_file(universe->leagues[0], 0);
    const auto second = team_file(universe->leagues[0], 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(lower(std::string(field_text(first->stadium))), parks[3]);
    EXPECT_EQ(field_text(second->stadium), field_text(second_before->stadium));
}

// The parks of the data directory as the stadium list shows them: by file name.
std::vector<fs::path> listed_parks(const fs::path& data) {
    std::vector<fs::path> parks;
    for (const auto& entry : fs::directory_iterator(data / "sdms35"))
        if (entry.path().extension() == ".cfg") parks.push_back(entry.path());
    std::sort(parks.begin(), parks.end(), [](const fs::path& a, const fs::path& b) {
        return lower(a.stem().string()) < lower(b.stem().string());
    });
    return parks;
}

// From any screen back to the title screen through the File menu.
const std::vector<std::string> TO_TITLE = {"key ESC", "key UP", "key UP", "key ENTER", "expect-screen 74"};
// Utilities "Add Players To Team": it loads the user's team named in "system.35".
const std::vector<std::string> ADD_PLAYERS = {"expect-screen 74", "key ESC",  "key RIGHT", "key RIGHT",
                                              "key RIGHT",        "key RIGHT", "key DOWN",  "key DOWN",
                                              "key DOWN",         "key DOWN",  "key ENTER", "expect-screen 76"};
// An exhibition from the title screen, the first team of the first league's second division
// (the picker's first column) at the second team of its first division (the last column),
// through the configuration and the options to the ballpark screen, on to PLAY BALL.
const std::vector<std::string> EXHIBITION_TO_BALLPARK = {
    "expect-screen 74", "click 200 135", "expect-screen 5", "click 150 124", "click 450 138",
    "expect-screen 68", "click 320 465", "expect-screen 6", "click 100 465", "expect-screen 22"};
const std::vector<std::string> BALLPARK_TO_PLAY_BALL = {"click 500 465", "expect-screen 6", "click 500 465",
                                                        "expect-screen 7", "click 520 465"};

TEST_F(UniverseEditors, AParkGivenToTheUsersTeamIsTheParkOfItsNextHomeExhibition) {
    // The user's team is the first league's second team, loaded by a screen of its own
    // before the park is given; the exhibition picker then stores the user's working copy.
    const std::uint8_t user = make_team_code(0, 1);
    auto system = ::vellamore::testing::read_whole_record<SystemRecord>(work() / "system.35");
    ASSERT_NE(system, nullptr);
    system->current_team_code = user;
    std::ofstream(work() / "system.35", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(system.get()), sizeof(SystemRecord));
    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    const auto before = team_file(universe->leagues[0], 1);
    ASSERT_NE(before, nullptr);
    const std::vector<fs::path> parks = listed_parks(data());
    ASSERT_GE(parks.size(), 8u);
    int given = 0;
    while (lower(parks[static_cast<std::size_t>(given)].stem().string()) ==
           lower(std::string(field_text(before->stadium))))
        ++given;
    const std::string key = lower(parks[static_cast<std::size_t>(given)].stem().string());
    std::string err;
    const int code = run(joined({ADD_PLAYERS, TO_TITLE, ASSIGN_STADIUMS, assign_team_row(1), stadium_row(given),
                                 TO_TITLE, EXHIBITION_TO_BALLPARK, BALLPARK_TO_PLAY_BALL}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_PLAY_GAME) << err;
    const auto game = ::vellamore::testing::read_whole_record<GameRecord>(work() / "game.35");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->home_code, user);
    EXPECT_EQ(lower(std::string(field_text(game->park_key))), key);
    const auto after = team_file(universe->leagues[0], 1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(lower(std::string(field_text(after->stadium))), key);
}

// F5 on Assign Stadiums, the printer chosen: the page goes to "prn.txt".
const std::vector<std::string> PRINT_TO_PRINTER = {"key F5", "polls 2", "expect-screen 72", "click 290 267",
                                                   "polls 2"};

TEST_F(UniverseEditors, AssignStadiumsPrintsTheTeamsTheParksAndTheChosenParksDetails) {
    const std::vector<fs::path> parks = listed_parks(data());
    ASSERT_GE(parks.size(), static_cast<std::size_t>(ASSIGN_ROWS));
    const auto park = ::vellamore::testing::read_whole_record<StadiumConfigRecord>(parks[4]);
    ASSERT_NE(park, nullptr);
    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    std::string err;
    const int code = run(joined({{"expect-screen 74"}, ASSIGN_STADIUMS, stadium_row(4), PRINT_TO_PRINTER,
                                 {"expect-screen 63", "key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const std::string page = read_bytes(work() / "prn.txt");
    ASSERT_FALSE(page.empty());
    // The list's rows: the first league's teams by index.
    int rows = 0;
    for (int index = 0; index < LEAGUE_TEAMS && rows < ASSIGN_ROWS; ++index) {
        if (field_empty(universe->leagues[0].team_stems[index])) continue;
        const auto team = team_file(universe->leagues[0], index);
        ASSERT_NE(team, nullptr);
        EXPECT_NE(page.find(std::string(field_text(team->name))), std::string::npos) << index;
        ++rows;
    }
    EXPECT_EQ(rows, ASSIGN_ROWS);
    std::string name(field_text(park->name));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_NE(page.find(name), std::string::npos);
    // The fences and the capacity of the park clicked.
    char text[FIELD_TEXT_BYTES];
    for (int field : {0, 1, 2, 3, 4, 5}) {
        stadium_detail_text(*park, field, text);
        EXPECT_NE(page.find(text), std::string::npos) << field << ": " << text;
    }
}

// A rectangle of a shot's pixels, row by row.
std::vector<std::uint8_t> area(const ::vellamore::testing::Shot& shot, int left, int top, int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) pixels.push_back(shot.at(x, y));
    return pixels;
}
// Whether the rectangle holds a pixel of another colour than its fill: text drawn in it.
bool holds_text(const ::vellamore::testing::Shot& shot, int left, int top, int width, int height, int fill) {
    const std::vector<std::uint8_t> pixels = area(shot, left, top, width, height);
    return std::any_of(pixels.begin(), pixels.end(), [fill](std::uint8_t p) { return p != fill; });
}

TEST_F(UniverseEditors, AssignStadiumsShowsTheListsAndTheDetailsOfTheParkClicked) {
    const std::vector<fs::path> parks = listed_parks(data());
    ASSERT_GE(parks.size(), static_cast<std::size_t>(ASSIGN_ROWS));
    const auto fourth = ::vellamore::testing::read_whole_record<StadiumConfigRecord>(parks[4]);
    const auto sixth = ::vellamore::testing::read_whole_record<StadiumConfigRecord>(parks[6]);
    ASSERT_NE(fourth, nullptr);
    ASSERT_NE(sixth, nullptr);
    const fs::path first = shot("park4.png"), other = shot("park6.png"), again = shot("park4again.png");
    std::string err;
    // The pointer is moved off the lists and boxes before each shot.
    const auto shot_at = [](const fs::path& file) {
        return std::vector<std::string>{"move 625 300", "polls 2", "shot " + file.string()};
    };
    const int code = run(joined({{"expect-screen 74"}, ASSIGN_STADIUMS, stadium_row(4), shot_at(first),
                                 stadium_row(6), shot_at(other), stadium_row(4), shot_at(again),
                                 {"key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto shown = ::vellamore::testing::read_shot(first);
    ASSERT_FALSE(shown.pixels.empty());
    // The team list: the first team selected when the screen opens, every row a name.
    EXPECT_EQ(shown.at(28, 327), 117);
    for (int row = 0; row < ASSIGN_ROWS; ++row) {
        if (row > 0) {
            EXPECT_EQ(shown.at(28, 327 + 14 * row), 116) << row;
        }
        EXPECT_TRUE(holds_text(shown, 27, 326 + 14 * row, 225, 13, row == 0 ? 117 : 116)) << row;
        EXPECT_TRUE(holds_text(shown, 309, 326 + 14 * row, 267, 13, 118)) << row;
    }
    // The details: the twelve values and the park's name; the same park clicked again shows
    // the same pixels, another park with other fences other ones.
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(holds_text(shown, 165, 124 + 24 * k, 90, 16, 126)) << k;
        EXPECT_TRUE(holds_text(shown, 401, 124 + 24 * k, 200, 16, 126)) << k;
    }
    EXPECT_TRUE(holds_text(shown, 165, 83, 400, 18, 126));
    const auto shown_other = ::vellamore::testing::read_shot(other);
    const auto shown_again = ::vellamore::testing::read_shot(again);
    ASSERT_FALSE(shown_other.pixels.empty());
    ASSERT_FALSE(shown_again.pixels.empty());
    for (int k = 0; k < 5; ++k) {
        const auto before = area(shown, 165, 124 + 24 * k, 90, 16);
        EXPECT_EQ(area(shown_again, 165, 124 + 24 * k, 90, 16), before) << k;
        if (fourth->fences[k] != sixth->fences[k]) {
            EXPECT_NE(area(shown_other, 165, 124 + 24 * k, 90, 16), before) << k;
        }
    }
    EXPECT_NE(area(shown_other, 165, 83, 400, 18), area(shown, 165, 83, 400, 18));
}

TEST_F(UniverseEditors, TeamColorsShowsTheSwatchesAndTheChosenPresetsInSamplesAndFigure) {
    const fs::path chosen = shot("colors.png");
    std::string err;
    const int code = run(joined({TEAM_COLORS, color_row(1), swatch(true, 7), swatch(false, 14),
                                 {"move 600 300", "polls 2", "shot " + chosen.string(), "key ESC", "key UP", "key ENTER"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto shown = ::vellamore::testing::read_shot(chosen);
    ASSERT_FALSE(shown.pixels.empty());
    const auto rgb = [&shown](int entry, int component) {
        return shown.palette[static_cast<std::size_t>(entry) * 3 + static_cast<std::size_t>(component)];
    };
    const auto widened = [](std::uint8_t c) { return host::widen_component(c); };
    // Every swatch at its place in its own entry, which holds a shade of its preset.
    for (int n = 0; n < COLOR_PRESETS; ++n) {
        EXPECT_EQ(shown.at(57 + 28 * n, 377), primary_swatch_colour(n)) << n;
        EXPECT_EQ(shown.at(57 + 28 * n, 425), secondary_swatch_colour(n)) << n;
        bool shade = false;
        for (int e = 0; e < PRIMARY_COLOR_BYTES / 3; ++e) {
            bool same = true;
            for (int c = 0; c < 3; ++c)
                same = same && rgb(primary_swatch_colour(n), c) == widened(primary_color_presets[n][e * 3 + c]);
            shade = shade || same;
        }
        EXPECT_TRUE(shade) << "primary swatch " << n;
    }
    // The samples show the chosen presets' swatches.
    EXPECT_EQ(shown.at(550, 170), primary_swatch_colour(7));
    EXPECT_EQ(shown.at(550, 250), secondary_swatch_colour(14));
    // The figure's entries hold the chosen presets, and the figure is drawn in them.
    for (int e = 0; e < PRIMARY_COLOR_BYTES / 3; ++e)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rgb(TEAM_PRIMARY_ENTRY + e, c), widened(primary_color_presets[7][e * 3 + c])) << e;
    for (int e = 0; e < SECONDARY_COLOR_BYTES / 3; ++e)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rgb(TEAM_SECONDARY_ENTRY + e, c), widened(secondary_color_presets[14][e * 3 + c])) << e;
    const auto in_figure = [](std::uint8_t p) {
        return (p >= TEAM_PRIMARY_ENTRY && p < TEAM_PRIMARY_ENTRY + 6) ||
               (p >= TEAM_SECONDARY_ENTRY && p < TEAM_SECONDARY_ENTRY + 4);
    };
    EXPECT_GT(std::count_if(shown.pixels.begin(), shown.pixels.end(), in_figure), 100);
}

TEST(StadiumDetails, ShowFencesCapacityWindWeatherAndAttendance) {
    auto park = std::make_unique<StadiumConfigRecord>();
    const std::uint16_t fences[5] = {330, 375, 400, 380, 325};
    std::memcpy(park->fences, fences, sizeof fences);
    park->capacity = 45000;
    park->average_fill = 60;
    park->park_value = 512;
    // April to September count; the other months must not.
    for (int month = 0; month < 12; ++month) {
        const bool season = month >= 3 && month <= 8;
        park->monthly_weather_a[month] = static_cast<std::uint8_t>(season ? 60 + month : 200);
        park->monthly_weather_b[month] = static_cast<std::uint16_t>(season ? 70 : 999);
    }
    const char* expected[12] = {"330", "375", "400",  "380", "325", "45,000",
                                "0",   "CALM", "70",  "65",  "512", "27,000"};
    char text[FIELD_TEXT_BYTES];
    for (int field = 0; field < 12; ++field) {
        stadium_detail_text(*park, field, text);
        EXPECT_STREQ(text, expected[field]) << field;
    }
    // A capacity past what 32 bits hold at full fill still gives a count, not an overflow.
    park->capacity = 2000000000;
    park->average_fill = 100;
    stadium_detail_text(*park, 11, text);
    EXPECT_STREQ(text, "2,000,000,000");
}

} // namespace
} // namespace vellamore
