// The statistics screens in the whole program, run headless on the stand-in after a season
// played with vellamore-season: Season > Statistical Leaders, its settings, SIT STATS and back,
// and a player's card, each printed with F5 (to "prn.txt"). The test reads the team files and
// the post-season copies itself and checks every printed row: rank, name, team, position and
// values, in the order of the list's direction.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/fields.h"
#include "model/fixed_text.h"
#include "model/stutil.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "model/universe.h"
#include "statistics/cardpop.h"
#include "statistics/sitstats.h"
#include "statistics/statlead.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

// One printed list row: rank, name, team, position and seven values.
struct PrintedRow {
    int rank = 0;
    std::string name, team, position;
    std::vector<std::string> values;
};

// The character columns where the printout anchors the eleven columns of a list row (the
// rank and the category columns centred, the name left-aligned), on either screen. A text
// runs to the next anchor, where the next column's text begins.
constexpr int LEADERS_ANCHORS[11] = {2, 4, 25, 31, 36, 42, 48, 53, 59, 64, 70};
constexpr int SITUATIONAL_ANCHORS[11] = {22, 25, 42, 45, 49, 53, 57, 60, 64, 67, 71};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

PrintedRow parse_row(const std::string& line, const int (&anchors)[11]) {
    const auto column = [&](int k) {
        const int from = anchors[k];
        const int to = k + 1 < 11 ? anchors[k + 1] : 79;
        return static_cast<int>(line.size()) > from ? trimmed(line.substr(from, to - from)) : std::string();
    };
    PrintedRow row;
    const std::string rank = column(0);
    row.rank = rank.empty() ? 0 : std::stoi(rank);
    row.name = column(1);
    row.team = column(2);
    row.position = column(3);
    for (int k = 4; k < 11; ++k) row.values.push_back(column(k));
    return row;
}

// The pages of prn.txt: 34 lines each.
std::vector<std::vector<std::string>> printed_pages(const fs::path& file) {
    std::istringstream in(read_bytes(file));
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> page;
    for (std::string line; std::getline(in, line);) {
        page.push_back(line);
        if (page.size() == 34) {
            pages.push_back(page);
            page.clear();
        }
    }
    return pages;
}

// The list rows of a page: the lines that start with a rank.
std::vector<PrintedRow> list_rows(const std::vector<std::string>& page, bool situational) {
    const int (&anchors)[11] = situational ? SITUATIONAL_ANCHORS : LEADERS_ANCHORS;
    std::vector<PrintedRow> rows;
    for (const std::string& line : page) {
        const int at = anchors[0];
        if (static_cast<int>(line.size()) <= at + 1) continue;
        if (!std::isdigit(static_cast<unsigned char>(line[at])) &&
            !std::isdigit(static_cast<unsigned char>(line[at + 1])))
            continue;
        rows.push_back(parse_row(line, anchors));
    }
    return rows;
}

// The settings a printed page was made with.
struct Settings {
    std::uint8_t group = LEADER_GROUP_BATTING;
    std::uint8_t kind = LEADER_KIND_HISTORICAL;
    std::uint8_t direction = LEADER_MOST;
    std::uint8_t qualify = 1;
    std::uint8_t view = LEADER_VIEW_ALL;
    std::uint8_t filter = LEADER_FILTER_ALL_BATTERS;
    int category = 0;
    bool situational = false;
    int situation = 0;
    std::uint32_t first_column = 0;
    bool one_team = false;
    std::uint8_t team_code = NO_TEAM; // ONE TEAM: the working team
};

class LeadersProgram : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "vellamore-leaders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ostringstream err;
        made_ = make_installation({work().string(), data().string(), 7}, err);
        messages_ = err.str();
        if (made_) {
            // A short season with its post-season.
            made_ = run_tool("vellamore-season", "--work . --data '" + data().string() +
                                                     "' --seed 5 --mode 3 --games 12 --until champion") == 0;
            if (!made_) messages_ = read_bytes(root_ / "err.txt");
        }
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove(work() / "prn.txt");
        universe_ = std::make_unique<UniverseRecord>();
        const std::string bytes = read_bytes(universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"));
        ASSERT_EQ(bytes.size(), sizeof(UniverseRecord));
        std::memcpy(universe_.get(), bytes.data(), sizeof(UniverseRecord));
        set_current_universe(universe_.get());
    }
    void TearDown() override { set_current_universe(nullptr); }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    static fs::path universe_dir() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }

    static int run_tool(const std::string& program, const std::string& arguments,
                        const std::string& environment = "") {
        const std::string command = "cd '" + work().string() + "' && " + environment + "'" +
                                    (binary_dir() / program).string() + "' " + arguments +
                                    " >'" + (root_ / "out.txt").string() + "' 2>'" +
                                    (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static int run_program(const std::vector<std::string>& script) {
        std::ofstream out(root_ / "script.txt", std::ios::trunc);
        for (const std::string& line : script) out << line << "\n";
        out.close();
        return run_tool("vellamore", "'" + data().string() + "'",
                        "VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
                            (root_ / "script.txt").string() + "' VELLAMORE_SEED=3 ");
    }

    // Every team (or post-season copy) of the kind, read from the files.
    std::vector<TeamRecord> teams_of(std::uint8_t kind) {
        std::vector<TeamRecord> teams;
        for (int league = 0; league < 2; ++league)
            for (int index = 0; index < LEAGUE_TEAMS; ++index) {
                const std::uint8_t code = make_team_code(league, index);
                fs::path file;
                if (kind == LEADER_KIND_PLAYOFFS || kind == LEADER_KIND_CHAMPIONSHIP) {
                    file = universe_dir() / ((kind == LEADER_KIND_PLAYOFFS ? "playoffs." : "series.") +
                                             std::to_string(code));
                } else {
                    const std::string stem(field_text(universe_->leagues[league].team_stems[index]));
                    if (stem.empty()) continue;
                    file = universe_dir() / (stem + ".t35");
                }
                const std::string bytes = read_bytes(file);
                if (bytes.size() != sizeof(TeamRecord)) continue;
                teams.emplace_back();
                std::memcpy(&teams.back(), bytes.data(), sizeof(TeamRecord));
            }
        return teams;
    }

    static int block_of(std::uint8_t kind) {
        return kind == LEADER_KIND_CAREER ? 2 : kind == LEADER_KIND_HISTORICAL ? 0 : 1;
    }

    static std::uint32_t cell(const PlayerRecord& r, int category, char* text, const Settings& s) {
        if (s.situational)
            return s.group == LEADER_GROUP_PITCHING ? pitching_situation_value(r, category, 2, text)
                                                    : batting_situation_value(r, category, 2, text);
        if (s.group == LEADER_GROUP_PITCHING) return pitching_leader_value(r, category, 2, text);
        if (s.group == LEADER_GROUP_FIELDING) return fielding_leader_value(r, category, text);
        return batting_leader_value(r, category, 2, text);
    }

    // Checks a printed page against the files: every row's player (or team) is there with
    // the printed team and position, the seven values are his, the ranks count from 1 and the
    // keys of the sort column follow the direction; the first row holds the best key of all.
    void check_page(const std::vector<std::string>& page, const Settings& s, const char* what) {
        SCOPED_TRACE(what);
        leader_group = s.group;
        leader_kind = s.kind;
        leader_direction = s.direction;
        leader_qualify = s.qualify;
        leader_view = s.view;
        leader_position_filter = s.filter;
        situation_index = s.situation;
        situational_qualify = s.qualify;
        const bool by_team = s.view == LEADER_VIEW_BY_TEAM;
        const std::vector<PrintedRow> rows = list_rows(page, s.situational);
        std::vector<TeamRecord> teams = teams_of(s.kind);
        if (s.one_team)
            std::erase_if(teams, [&s](const TeamRecord& t) { return t.team_code != s.team_code; });
        const bool pitchers = s.group == LEADER_GROUP_PITCHING;
        // Every record of the list the screen gathers, with its team's abbreviation.
        std::vector<std::pair<PlayerRecord, std::string>> all;
        for (const TeamRecord& team : teams) {
            const std::string abbreviation(field_text(team.abbreviation));
            if (by_team) {
                PlayerRecord total{};
                team_totals(team, block_of(s.kind), total);
                total.team_code = team.team_code;
                all.emplace_back(total, std::string(field_text(team.name)));
                continue;
            }
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
                if (team_slot_used(team, slot) && team_slot_is_pitcher(team, slot) == pitchers)
                    all.emplace_back(team.players[block_of(s.kind)][slot], abbreviation);
        }
        ASSERT_EQ(rows.size(), std::min<std::size_t>(12, all.size()));
        char text[LEADER_TEXT_SIZE];
        std::uint32_t best = 0;
        for (const auto& [record, label] : all) {
            const std::uint32_t key = cell(record, s.category, text, s);
            if (s.direction == LEADER_MOST ? key > best : (best == 0 || key < best)) best = key;
        }
        std::uint32_t previous = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PrintedRow& row = rows[i];
            EXPECT_EQ(row.rank, static_cast<int>(i) + 1);
            const PlayerRecord* found = nullptr;
            for (const auto& [record, label] : all) {
                char name[40] = {};
                if (by_team)
                    std::snprintf(name, sizeof name, "%s", label.c_str());
                else
                    player_full_name(record, name);
                // A long name is cut where the next column's text begins.
                const bool named = !row.name.empty() && std::string(name).rfind(row.name, 0) == 0;
                if (named && (by_team || row.team == label)) found = &record;
                if (by_team) {
                    EXPECT_TRUE(row.team.empty() && row.position.empty());
                }
            }
            ASSERT_NE(found, nullptr) << row.name << " of " << row.team;
            if (!by_team) {
                char position[8] = {};
                if (found->position == 0)
                    hand_letter(player_throws(*found), position);
                else
                    position_name(found->position, position);
                EXPECT_EQ(row.position, position) << row.name;
            }
            for (int column = 0; column < 7; ++column) {
                cell(*found, static_cast<int>(s.first_column) + column, text, s);
                EXPECT_EQ(row.values[static_cast<std::size_t>(column)], text) << row.name << " column " << column;
            }
            const std::uint32_t key = cell(*found, s.category, text, s);
            if (i == 0) {
                EXPECT_EQ(key, best) << row.name;
            }
            if (i > 0) {
                EXPECT_TRUE(s.direction == LEADER_MOST ? key <= previous : key >= previous)
                    << row.name << " after a key of " << previous;
            }
            previous = key;
        }
    }

    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
    std::unique_ptr<UniverseRecord> universe_;
};

// Season > Statistical Leaders from the title screen.
const std::vector<std::string> OPEN_LEADERS = {
    "expect-screen 74", "key ESC", "key RIGHT", "key RIGHT", "key DOWN", "key DOWN",
    "key DOWN",         "key DOWN", "key DOWN", "key ENTER", "expect-screen 35"};
// F5 and DONE with the printer chosen: the page goes to prn.txt.
const std::vector<std::string> PRINT = {"key F5", "polls 2", "expect-screen 72", "click 290 267",
                                        "polls 2"};
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};

std::vector<std::string> click(int x, int y) { return {"click " + std::to_string(x) + " " + std::to_string(y), "polls 2"}; }

void add(std::vector<std::string>& script, const std::vector<std::string>& more) {
    script.insert(script.end(), more.begin(), more.end());
}

TEST_F(LeadersProgram, TheListsPrintTheRowsOfTheTeamFilesAndCopies) {
    std::vector<std::string> script = OPEN_LEADERS;
    std::vector<Settings> pages;
    Settings s; // the screen's settings as the clicks change them
    const auto print = [&] {
        add(script, PRINT);
        add(script, {"expect-screen " + std::to_string(s.situational ? 99 : 35)});
        pages.push_back(s);
    };
    // Every heading of a group, the columns scrolled one step at a time to reach it.
    const auto every_heading = [&](int categories) {
        for (int category = 1; category < categories; ++category) {
            while (category > static_cast<int>(s.first_column) + 6) {
                add(script, click(576, 283)); // the column scroller's right arrow
                ++s.first_column;
            }
            add(script, click(294 + 45 * (category - static_cast<int>(s.first_column)), 85));
            s.category = category;
            print();
        }
    };
    print();                         // both leagues' batters, HIST SEASON, AB, MOST, QUALIFY
    every_heading(BATTING_CATEGORIES);
    add(script, click(268, 388));    // FIELDING
    s.group = LEADER_GROUP_FIELDING;
    s.category = 0;
    s.first_column = 0;
    print();
    every_heading(FIELDING_CATEGORIES);
    add(script, click(268, 364));    // PITCHING
    s.group = LEADER_GROUP_PITCHING;
    s.category = 0;
    s.first_column = 0;
    print();
    every_heading(PITCHING_CATEGORIES);
    add(script, click(268, 340));    // BATTING again
    s.group = LEADER_GROUP_BATTING;
    s.category = 0;
    s.first_column = 0;
    add(script, click(574, 364));    // SIM SEASON
    s.kind = LEADER_KIND_SIMULATED;
    print();
    add(script, click(339, 85));     // the AVG heading
    s.category = 1;
    print();
    add(script, click(64, 364));     // LEAST
    s.direction = LEADER_LEAST;
    print();
    add(script, click(64, 340));     // MOST, PITCHING
    add(script, click(268, 364));
    s.direction = LEADER_MOST;
    s.group = LEADER_GROUP_PITCHING;
    s.category = 0;
    print();
    add(script, click(339, 85));     // the ERA heading keeps MOST: the worst ERA first
    s.category = 1;
    print();
    add(script, click(576, 283));    // the columns one step on
    add(script, click(576, 283));
    s.first_column = 2;
    print();
    add(script, click(370, 412));    // BY POSITION: OUTFIELDER while pitching
    add(script, {"expect-screen 38"});
    add(script, click(520, 310));
    s.view = LEADER_VIEW_BY_POSITION;
    s.filter = LEADER_FILTER_OUTFIELDERS;
    s.group = LEADER_GROUP_BATTING;
    s.category = 1;
    s.first_column = 0;
    print();
    add(script, click(370, 388));    // BY TEAM turns QUALIFY off
    s.view = LEADER_VIEW_BY_TEAM;
    s.qualify = 0;
    print();
    add(script, click(574, 388));    // SIM PLAYOFFS, SIM CHAMPS: the copies' teams
    s.kind = LEADER_KIND_PLAYOFFS;
    print();
    add(script, click(574, 412));
    s.kind = LEADER_KIND_CHAMPIONSHIP;
    print();
    add(script, click(370, 340));    // ALL PLAYERS of the champions' copies
    s.view = LEADER_VIEW_ALL;
    print();
    add(script, click(574, 340));    // HIST SEASON, ONE TEAM through the picker
    add(script, click(370, 364));
    add(script, {"expect-screen 2"});
    add(script, click(468, 125));
    add(script, {"expect-screen 35"});
    s.kind = LEADER_KIND_HISTORICAL;
    s.view = LEADER_VIEW_TEAM;
    s.one_team = true;
    print();
    add(script, click(64, 412));     // SIT STATS: simulated batters, situation 0
    s = Settings{};
    s.situational = true;
    s.kind = LEADER_KIND_SIMULATED;
    print();
    add(script, click(30, 215));     // away games
    s.situation = 11;
    print();
    add(script, click(64, 412));     // REG STATS: the leaders' settings again
    s = Settings{};
    print();
    add(script, click(64, 412));     // SIT STATS again: the away games still chosen
    s.situational = true;
    s.kind = LEADER_KIND_SIMULATED;
    s.situation = 11;
    print();
    add(script, EXIT_FROM_SCREEN);
    ASSERT_EQ(run_program(script), 8) << read_bytes(root_ / "err.txt");

    const std::string system_bytes = read_bytes(work() / "system.35");
    ASSERT_EQ(system_bytes.size(), sizeof(SystemRecord));
    SystemRecord system{};
    std::memcpy(&system, system_bytes.data(), sizeof system);
    const auto printed = printed_pages(work() / "prn.txt");
    ASSERT_EQ(printed.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].one_team) pages[i].team_code = system.current_team_code;
        check_page(printed[i], pages[i], ("page " + std::to_string(i + 1)).c_str());
    }
}

TEST_F(LeadersProgram, PostSeasonKindsWithoutCopiesSayWhyAndKeepTheList) {
    for (const fs::directory_entry& entry : fs::directory_iterator(universe_dir())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("playoffs.", 0) == 0) fs::rename(entry.path(), root_ / name);
    }
    std::vector<std::string> script = OPEN_LEADERS;
    add(script, click(574, 388)); // SIM PLAYOFFS: the message, then the list as it was
    add(script, {"key X", "polls 2"}); // ends the message's wait; the screen ignores it
    add(script, PRINT);
    add(script, EXIT_FROM_SCREEN);
    const int code = run_program(script);
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("playoffs.", 0) == 0) fs::rename(entry.path(), universe_dir() / name);
    }
    ASSERT_EQ(code, 8) << read_bytes(root_ / "err.txt");
    const auto printed = printed_pages(work() / "prn.txt");
    ASSERT_EQ(printed.size(), 1u);
    check_page(printed[0], Settings{}, "after SIM PLAYOFFS");
}

// The words of a page and how often each stands there.
std::map<std::string, int> word_counts(const std::vector<std::string>& page) {
    std::map<std::string, int> counts;
    for (const std::string& line : page)
        for (const std::string& w : words(line)) ++counts[w];
    return counts;
}

TEST_F(LeadersProgram, ARightClickOpensTheCardWhosePagesPrintTheRecordOfTheView) {
    // A batter's card from the first row, a pitcher's from the first row of the pitching
    // group: every page through its tabs and buttons, each printed; F3 and F4 on the way.
    struct PagePrint {
        int screen;
        int block;
    };
    std::vector<PagePrint> expected;
    std::vector<std::string> script = OPEN_LEADERS;
    const auto page = [&](int screen, int block, const std::vector<std::string>& how) {
        add(script, how);
        add(script, {"expect-screen " + std::to_string(screen)});
        add(script, PRINT);
        expected.push_back({screen, block});
    };
    page(101, 0, {"rclick 100 100", "polls 3"});
    page(101, 1, {"key F3", "polls 2"});          // the simulated season
    page(102, 1, click(190, 388));
    page(103, 1, click(280, 388));
    page(71, 1, click(525, 414));                  // FIELDING
    page(104, 1, click(525, 414));                 // PITCHING
    add(script, click(115, 414));                  // DONE: the leaders in their own view
    add(script, {"expect-screen 35"});
    add(script, PRINT);
    add(script, click(268, 364));                  // PITCHING: the first pitcher's card
    page(104, 0, {"rclick 100 100", "polls 3"});
    page(105, 0, click(190, 388));
    page(106, 0, click(280, 388));
    page(106, 2, {"key F4", "polls 2"});           // the career block
    page(101, 2, click(300, 414));                 // BATTING
    page(102, 2, click(190, 388));
    page(103, 2, click(280, 388));
    add(script, click(115, 414));
    add(script, {"expect-screen 35"});
    add(script, EXIT_FROM_SCREEN);
    ASSERT_EQ(run_program(script), 8) << read_bytes(root_ / "err.txt");
    const auto printed = printed_pages(work() / "prn.txt");
    ASSERT_EQ(printed.size(), expected.size() + 1);

    // The two players: the first rows of the lists, found in the files.
    const std::vector<TeamRecord> teams = teams_of(LEADER_KIND_HISTORICAL);
    const auto find_player = [&teams](const std::string& name, const std::string& team_name,
                                      int& team_index, int& slot_found) {
        for (std::size_t t = 0; t < teams.size(); ++t)
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                char full[40] = {};
                player_full_name(teams[t].players[0][slot], full);
                if (team_slot_used(teams[t], slot) && name == full &&
                    team_name == field_text(teams[t].abbreviation)) {
                    team_index = static_cast<int>(t);
                    slot_found = slot;
                }
            }
    };
    const std::vector<PrintedRow> batters = list_rows(printed[6], false); // after the first DONE
    check_page(printed[6], Settings{}, "after the batter's card");
    ASSERT_FALSE(batters.empty());
    int batter_team = -1, batter_slot = -1;
    find_player(batters[0].name, batters[0].team, batter_team, batter_slot);
    ASSERT_GE(batter_team, 0) << batters[0].name;
    // The pitcher: the best innings of the historical block with QUALIFY on, as the list ranks.
    Settings pitching;
    pitching.group = LEADER_GROUP_PITCHING;
    leader_group = LEADER_GROUP_PITCHING;
    leader_kind = LEADER_KIND_HISTORICAL;
    leader_qualify = 1;
    leader_direction = LEADER_MOST;
    leader_view = LEADER_VIEW_ALL;
    int pitcher_team = -1, pitcher_slot = -1;
    std::uint32_t best = 0;
    char scratch[LEADER_TEXT_SIZE];
    for (std::size_t t = 0; t < teams.size(); ++t)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (!team_slot_used(teams[t], slot) || !team_slot_is_pitcher(teams[t], slot)) continue;
            const std::uint32_t key = pitching_leader_value(teams[t].players[0][slot], 0, 2, scratch);
            if (pitcher_team < 0 || key > best) {
                best = key;
                pitcher_team = static_cast<int>(t);
                pitcher_slot = slot;
            }
        }
    ASSERT_GE(pitcher_team, 0);

    card_situation = 0;
    card_pitching_situation = 0;
    std::size_t at = 0;
    for (std::size_t i = 0; i < expected.size(); ++i, ++at) {
        if (i == 6) ++at; // the leaders' page printed between the two cards
        const bool first_card = i < 6;
        TeamRecord team = teams[static_cast<std::size_t>(first_card ? batter_team : pitcher_team)];
        PlayerRecord record = team.players[expected[i].block][first_card ? batter_slot : pitcher_slot];
        SCOPED_TRACE("card page " + std::to_string(expected[i].screen) + " of block " +
                     std::to_string(expected[i].block));
        // Every text of the page stands on the printout (the fielding page's fixed header
        // lines run into its boxes, so only its title and counts are looked for there).
        std::map<std::string, int> wanted;
        const int last_field = expected[i].screen == 71 ? 12 : 60;
        for (int field = 0; field <= last_field; ++field) {
            char text[FIELD_TEXT_BYTES] = {};
            card_field_text(expected[i].screen, record, field, text);
            for (const std::string& w : words(text)) ++wanted[w];
        }
        const std::map<std::string, int> have = word_counts(printed[at]);
        for (const auto& [w, n] : wanted) {
            const auto found = have.find(w);
            EXPECT_GE(found == have.end() ? 0 : found->second, n) << "\"" << w << "\"";
        }
    }
}

} // namespace
} // namespace vellamore
