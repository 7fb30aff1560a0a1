// Telling a general-manager copy of a universe by its directory name, and starting the
// general-manager mode on the data kit's universe: the copy to the first free "gm_<k>", its
// own record book, the minor-league file, and a second start refused.
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "datakit.h"
#include "generic/msgbox.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/stload.h"
#include "model/utility.h"
#include "season/seasonui.h"
#include "model/roster.h"
#include "platform/files.h"
#include "shell/gmsetup.h"
#include "model/datapath.h"
#include "../season/kit_universe_fixture.h"
#include "../test_files.h"

namespace {

using namespace vellamore;

// Each name is put alone into a zeroed directory field. The prefix "gm_" counts when it stands at
// the very start: "gm3" lacks the underscore and "big_gm_" has it further on, so both give 0. The
// upper-casing happens even when the answer is 0, as "BIG_GM_" shows.
TEST(IsGmUniverse, DirectoryNameBeginsWithGmInAnyCase) {
    struct Case {
        const char* name;
        int gm;
        const char* stored; // the name after the call: upper-cased in place
    };
    const Case cases[] = {
        {"gm_3", 1, "GM_3"}, {"Gm_12", 1, "GM_12"},         {"GM_0", 1, "GM_0"},
        {"gm3", 0, "GM3"},   {"big_gm_", 0, "BIG_GM_"},     {"12", 0, "12"},
        {"", 0, ""},         {"gm_123456", 1, "GM_123456"}, // all nine bytes used, no terminator
    };
    auto universe = std::make_unique<UniverseRecord>();
    for (const Case& c : cases) {
        // Zeroing the whole field first terminates the shorter names and clears what the previous
        // case left. With "gm_123456" the copy below fills the field to its end, so a reader has
        // to stop at the field's size, not at a zero byte.
        std::memset(universe->directory, 0, sizeof(universe->directory));
        std::memcpy(universe->directory, c.name, std::strlen(c.name));
        // A lower-case guard value: upper-casing that ran on past the directory name into this
        // field would turn it into 'X'.
        universe->display_name[0] = 'x';
        EXPECT_EQ(is_gm_universe(*universe), c.gm) << c.name;
        EXPECT_EQ(std::string(field_text(universe->directory)), c.stored);
        EXPECT_EQ(universe->display_name[0], 'x') << "nothing beyond the name is touched";
    }
}

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;

// The kit's working tree with its universe and teams loaded, as the program has them at the
// main menu; the directory is restored and everything released afterwards.
class GmStart : public ::testing::Test {
  protected:
    // Each test gets its own installation under the temporary directory. The process moves into
    // its "work" directory because the code under test and the checks use relative paths such as
    // "teams35" and "records.set". The system record is loaded before the universe and the teams,
    // since it holds the universe's directory name.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vellamore-gmstart-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so after the call the pattern holds the
        // real path of the new directory.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ostringstream err;
        ASSERT_TRUE(make_installation({(root_ / "work").string(), (root_ / "data").string(), 7},
                                      err))
            << err.str();
        // Kept just before the move, so a setup that fails earlier leaves saved_ empty and
        // TearDown knows there is no directory to return to.
        saved_ = fs::current_path();
        fs::current_path(root_ / "work");
        reset_season_ui();
        load_system_record();
        load_universe();
        load_all_teams();
    }
    // GoogleTest calls this even when an ASSERT ends SetUp early. The teams and the universe are
    // global state and would otherwise carry over into the next test.
    void TearDown() override {
        free_all_teams();
        set_current_universe(nullptr);
        reset_season_ui();
        // The process has to leave the tree before the tree is deleted, or the next test would
        // start in a directory that no longer exists.
        if (!saved_.empty()) fs::current_path(saved_);
        fs::remove_all(root_);
    }
    // The path is relative, so it names the test's own tree only while the current directory is
    // the one SetUp chose.
    static fs::path teams() { return fs::path("teams35"); }

    fs::path root_;
    fs::path saved_;
};

TEST_F(GmStart, CopiesTheUniverseToTheFirstFreeGmNameAndStartsTheMode) {
    // The names are copied into strings before the start, because the start rewrites the record
    // they come from. They are needed later to find the original's files and to work out the new
    // display name.
    const std::string old_name(field_text(current_universe->directory));
    const std::string old_display(field_text(current_universe->display_name));
    const std::uint16_t year = current_universe->season_year;
    fs::create_directory(teams() / "gm_0"); // taken: the copy goes to gm_1

    ASSERT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    const UniverseRecord& u = *current_universe;
    EXPECT_TRUE(same_name_ignoring_case(field_text(u.directory), "gm_1"));
    EXPECT_TRUE(same_name_ignoring_case(field_text(system_record->universe_directory), "gm_1"));
    // The copy's display name is "gm " in front of the old one, cut to 14 characters, which leaves
    // room for eleven characters of the old name.
    EXPECT_EQ(std::string(field_text(u.display_name)), ("gm " + old_display).substr(0, 14));
    EXPECT_EQ(u.gm_mode, 1);
    EXPECT_EQ(u.minors_updated, 0);
    EXPECT_EQ(u.games_per_team, 0);
    // The start year is the season year the universe had before the start, which is why it was
    // read above.
    EXPECT_EQ(u.gm_start_year, year);

    const fs::path copy = teams() / "gm_1";
    EXPECT_TRUE(fs::exists(copy / "gm_1.m35"));
    // The League file bears its directory's name, so in the copy it is renamed and no file under
    // the old name may remain beside it.
    EXPECT_FALSE(fs::exists(copy / (old_name + ".m35")));
    // The record book is the template "records.set" byte for byte; the next check pins the size as
    // well, so two equally short files would not pass.
    EXPECT_EQ(read_bytes(copy / "records.use"), read_bytes("records.set"));
    EXPECT_EQ(read_bytes(copy / "records.use").size(), RECORDS_TEMPLATE_SIZE);
    EXPECT_EQ(fs::file_size(copy / "minors.pla"), MINORS_FILE_SIZE);
    // The Hall of Fame file has to exist and be empty. fs::file_size throws for a missing file, so
    // that case fails the test too.
    EXPECT_EQ(fs::file_size(copy / "hallof.fam"), 0u);
    // Every team file went along; the original universe stays as it was.
    int team_files = 0;
    // The original's directory gives the list of names, so a team file left out of the copy is
    // noticed.
    for (const auto& entry : fs::directory_iterator(teams() / old_name))
        if (entry.path().extension() == ".t35") {
            ++team_files;
            EXPECT_TRUE(fs::exists(copy / entry.path().filename())) << entry.path();
        }
    // Without this a directory with no team files would let the loop above pass without checking
    // anything.
    EXPECT_GT(team_files, 0);
    EXPECT_TRUE(fs::exists(teams() / old_name / (old_name + ".m35")));
    EXPECT_FALSE(fs::exists(teams() / old_name / "records.use"));
    // Slots without a team give null and are passed over. The others must carry a fresh
    // general-manager record, so the start resets the teams in the cache and not just the
    // universe.
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot)) {
            EXPECT_EQ(team->gm.seasons_completed, 0);
            // A fresh record holds 255 here, not 0, while the plain counters start at 0.
            EXPECT_EQ(team->gm.best_wins, 255);
            EXPECT_EQ(team->gm.wins, 0);
        }

    // A second start while the mode is on changes nothing.
    const int shown = last_message.count;
    EXPECT_EQ(start_gm_challenge(), MENU_TITLE_SCREEN);
    // The message count is compared with its value from before the call, so that the text checked
    // next belongs to this refusal and not to an earlier message.
    EXPECT_GT(last_message.count, shown);
    EXPECT_EQ(last_message.lines[1], "YOU ARE ALREADY IN THE DU RADAREVUD");
    // With gm_0 and gm_1 taken, gm_2 is the name another copy would have received.
    EXPECT_FALSE(fs::exists(teams() / "gm_2"));
}

// No gm_ name is taken here, so the first start copies to gm_0. The second finds the loaded
// universe already under such a name and just switches the mode on again.
TEST_F(GmStart, RestartOnAGmCopyReusesItWithoutCopying) {
    ASSERT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    // Clearing the flag leaves the universe in its gm_0 directory. With the flag still 1 the next
    // start would be refused, as the test above shows.
    current_universe->gm_mode = 0; // "Exit DU Radarevud"
    EXPECT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    EXPECT_TRUE(same_name_ignoring_case(field_text(current_universe->directory), "gm_0"));
    EXPECT_EQ(current_universe->gm_mode, 1);
    EXPECT_FALSE(fs::exists(teams() / "gm_1"));
}

// copy_records_template is called directly on the loaded universe. Without its source it returns
// 0, leaves no empty or partial "records.use" behind and adds a line to the log.
TEST_F(GmStart, MissingTemplateWritesNoRecordBookAndIsLogged) {
    fs::remove("records.set");
    EXPECT_EQ(copy_records_template(*current_universe), 0);
    const std::string dir(field_text(current_universe->directory));
    EXPECT_FALSE(fs::exists(teams() / dir / "records.use"));
    // The log is a file in the working directory; the search is for part of the text, so other
    // entries may stand around it.
    EXPECT_NE(read_bytes("debug.txt").find("cant read records"), std::string::npos);
}

// Asking for a name reserves nothing. The answer changes only as the test puts entries into
// "teams35": gm_0 at first, then gm_2, then gm_3.
TEST_F(GmStart, FirstFreeNameSkipsTakenOnesInAnyCase) {
    EXPECT_EQ(first_free_gm_directory(), "gm_0");
    // On a file system that tells case apart, "GM_0" and "gm_0" are different entries, so a plain
    // existence test for "gm_0" would miss this one.
    fs::create_directory(teams() / "GM_0");
    fs::create_directory(teams() / "gm_1");
    EXPECT_EQ(first_free_gm_directory(), "gm_2");
    std::ofstream(teams() / "gm_2") << "not a universe"; // a plain file takes the name too
    EXPECT_EQ(first_free_gm_directory(), "gm_3");
}

// ---- the shell's operations on the loaded kit universe ----

// The kit universe as the program has it at the main menu, with the user's team buffer.
class ShellOnKit : public KitUniverseTest {
  protected:
    // The base fixture comes first, as it loads the universe. The global current_team then points
    // at this fixture's buffer, with the loaded flag at 0, so each test starts with no team taken.
    void SetUp() override {
        KitUniverseTest::SetUp();
        current_team = team_buffer_.get();
        current_team_loaded = 0;
    }
    // The pointer is cleared because the buffer dies with the fixture while the global lives on.
    // The order is the reverse of SetUp.
    void TearDown() override {
        current_team = nullptr;
        current_team_loaded = 0;
        KitUniverseTest::TearDown();
    }
    static std::string system_directory() {
        return std::string(field_text(system_record->universe_directory));
    }
    // A second universe of the working tree: the kit's universe copied under another name.
    static void make_working_copy(const std::string& name) {
        const fs::path from = universe_dir();
        const fs::path to = work() / "teams35" / name;
        fs::copy(from, to, fs::copy_options::recursive);
        // The League file has to bear the name of its directory, so copying the directory is not
        // enough.
        fs::rename(to / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"), to / (name + ".m35"));
        // Opening for both reading and writing keeps the contents; an output stream alone would
        // empty the file. The write below then replaces just the first nine bytes, where the
        // record keeps its directory name.
        std::fstream majors(to / (name + ".m35"), std::ios::binary | std::ios::in | std::ios::out);
        // Zero-filled, so a shorter name is padded over all that is left of the old one. A name
        // given to this helper must fit into nine bytes.
        char directory[9] = {};
        std::memcpy(directory, name.data(), name.size());
        majors.write(directory, sizeof directory);
    }
    // The user's choices that belong to one universe.
    static void choose_user_teams() {
        // Every value set here differs from what expect_user_teams_forgotten looks for, so a
        // choice that was not cleared shows up.
        system_record->current_team_code = make_team_code(0, 2);
        system_record->trade_teams[0] = make_team_code(0, 1);
        system_record->trade_teams[1] = make_team_code(1, 3);
        system_record->box_score_team = make_team_code(1, 0);
        current_team_loaded = 1;
    }
    // The counterpart of choose_user_teams: the loaded flag and all four team codes must be back
    // at their empty values after a change of universe.
    static void expect_user_teams_forgotten() {
        EXPECT_EQ(current_team_loaded, 0);
        EXPECT_EQ(system_record->current_team_code, NO_TEAM);
        EXPECT_EQ(system_record->trade_teams[0], NO_TEAM);
        EXPECT_EQ(system_record->trade_teams[1], NO_TEAM);
        EXPECT_EQ(system_record->box_score_team, NO_TEAM);
    }

    // Owned here and lent to the global current_team between SetUp and TearDown.
    std::unique_ptr<TeamRecord> team_buffer_ = std::make_unique<TeamRecord>();
};

TEST_F(ShellOnKit, LoadingAnotherUniverseSavesTheOldTeamsAndForgetsTheUsersTeams) {
    // The copy is made before the home town changes, so SECOND keeps the old text and the two
    // universes can be told apart afterwards.
    make_working_copy("SECOND");
    choose_user_teams();
    // A change of a cached team that only the save at the change of universe writes.
    set_field_text(team_cache[0]->home_town, "CHANGED");
    teams_modified = 1;
    // Copied before the load, which replaces the cached team that the stem is read from.
    const std::string stem(field_text(team_cache[0]->file_stem));

    load_chosen_universe("SECOND");
    EXPECT_EQ(system_directory(), "SECOND");
    EXPECT_EQ(std::string(field_text(current_universe->directory)), "SECOND");
    expect_user_teams_forgotten();
    ASSERT_NE(cached_team(0), nullptr);
    // The new universe's teams are the copies as they were; the old universe's file took the
    // change.
    EXPECT_NE(std::string(field_text(cached_team(0)->home_town)), "CHANGED");
    // The old universe is no longer loaded, so its team is read from its file on disk to see
    // whether the change was saved.
    auto old_team = std::make_unique<TeamRecord>();
    ASSERT_EQ(host::read_exact("teams35\\" + std::string(KIT_UNIVERSE_DIRECTORY) + "\\" + stem +
                                   ".t35",
                               old_team.get(), sizeof(TeamRecord)),
              true);
    EXPECT_EQ(std::string(field_text(old_team->home_town)), "CHANGED");
}

// With directories "0" and "1" in place the copy becomes "2". The new universe is also loaded, so
// the system record, the current universe and the cache all have to follow.
TEST_F(ShellOnKit, ACopyOfAReadOnlyUniverseGoesToTheFirstFreeNumber) {
    fs::create_directory(work() / "teams35" / "0");
    fs::create_directory(work() / "teams35" / "1");
    choose_user_teams();
    const std::string source(KIT_UNIVERSE_DIRECTORY);

    // The 77 is a marker: copy_chosen_universe hands its last argument back when no name is free.
    // Getting the title screen instead shows that a name was found.
    EXPECT_EQ(copy_chosen_universe(source, false, 77), MENU_TITLE_SCREEN);
    const fs::path copy = work() / "teams35" / "2";
    EXPECT_TRUE(fs::exists(copy / "2.m35"));
    EXPECT_FALSE(fs::exists(copy / (source + ".m35")));
    EXPECT_EQ(system_directory(), "2");
    EXPECT_EQ(std::string(field_text(current_universe->directory)), "2");
    // The League copy is written with its new name at once.
    EXPECT_EQ(read_bytes(copy / "2.m35").substr(0, 2), std::string("2\0", 2));
    expect_user_teams_forgotten();
    EXPECT_NE(cached_team(0), nullptr);
}

// The second argument asks for the universe's own name, which is given while it is free. Otherwise
// the search runs through the numbers, and "0" is taken here, so it answers "1".
TEST_F(ShellOnKit, TheCopyNameIsTheFirstFreeNumberOrForTheGmMenuTheUniversesOwnName) {
    fs::create_directory(work() / "teams35" / "0");
    EXPECT_EQ(free_copy_directory("OTHER", true), "OTHER");
    EXPECT_EQ(free_copy_directory("OTHER", false), "1");
    // The working tree holds a universe of the kit's name: the GM copy takes a number too.
    EXPECT_EQ(free_copy_directory(std::string(KIT_UNIVERSE_DIRECTORY), true), "1");
    // Together with "0" from above this takes every number up to the last one allowed, after which
    // the search gives an empty name.
    for (int n = 1; n <= UNIVERSE_COPY_LAST_NUMBER; ++n)
        fs::create_directory(work() / "teams35" / std::to_string(n));
    EXPECT_EQ(free_copy_directory("OTHER", false), "");
    // The marker comes back because the call ends before any copying, and the system record still
    // names the kit's universe.
    EXPECT_EQ(copy_chosen_universe("OTHER", false, 77), 77) << "no free name: nothing copied";
    EXPECT_EQ(system_directory(), std::string(KIT_UNIVERSE_DIRECTORY));
}

// The source directory does not exist, but the number 0 is free. The failure therefore comes from
// the copying itself, and the call returns to the title screen with a message instead of handing
// back 77.
TEST_F(ShellOnKit, ACopyThatFailsIsRemovedAndTheUniverseStays) {
    choose_user_teams();
    const int shown = last_message.count;
    EXPECT_EQ(copy_chosen_universe("MISSING", false, 77), MENU_TITLE_SCREEN);
    EXPECT_GT(last_message.count, shown);
    EXPECT_EQ(last_message.lines[1], "THE UNIVERSE COULD NOT BE COPIED");
    // Number 0 was the target, so nothing half-made may be left there to take up the name.
    EXPECT_FALSE(fs::exists(work() / "teams35" / "0"));
    EXPECT_EQ(system_directory(), std::string(KIT_UNIVERSE_DIRECTORY));
    // The user's choices belong to the universe that is still loaded, so they have to survive a
    // failed copy.
    EXPECT_EQ(system_record->current_team_code, make_team_code(0, 2)) << "nothing forgotten";
    EXPECT_NE(cached_team(0), nullptr);
}

TEST_F(ShellOnKit, AFileNamedLikeACopyIsLeftAloneAndTheCopyTakesTheNextName) {
    // "teams35\0" is a plain file: it names no universe, but a directory cannot be made there,
    // so the copy goes to "1" and the file is neither taken for a copy nor removed.
    const fs::path file = work() / "teams35" / "0";
    { std::ofstream(file, std::ios::binary) << "keep"; }
    // The same file is met twice: once by the name search alone and once by the whole copy, and
    // both have to pass over it.
    EXPECT_EQ(free_copy_directory(std::string(KIT_UNIVERSE_DIRECTORY), false), "1");
    EXPECT_EQ(copy_chosen_universe(std::string(KIT_UNIVERSE_DIRECTORY), false, 77),
              MENU_TITLE_SCREEN);
    // An ASSERT, since reading the contents makes sense only while the entry is still a plain
    // file.
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(read_bytes(file), "keep");
    EXPECT_EQ(system_directory(), "1");
}

// The teams of all three divisions in both leagues are added up. One team in total is refused,
// while one in each league makes two and starts the draft, so the teams need not be in the same
// league.
TEST_F(ShellOnKit, FantasyDraftNeedsTwoTeams) {
    struct Case {
        std::uint8_t first[3];
        std::uint8_t second[3];
        std::uint8_t run_state;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 0, 0}, RUN_STATE_MENU},
        {{0, 0, 0}, {0, 0, 0}, RUN_STATE_MENU},
        {{0, 0, 1}, {1, 0, 0}, RUN_STATE_DRAFT},
        {{14, 0, 0}, {0, 0, 0}, RUN_STATE_DRAFT},
    };
    for (const Case& c : cases) {
        // Reset for each case, because an accepted one leaves the draft state behind and a later
        // refusal could not be told from it.
        system_record->run_state = RUN_STATE_MENU;
        for (int d = 0; d < 3; ++d) {
            current_universe->leagues[0].division_teams[d] = c.first[d];
            current_universe->leagues[1].division_teams[d] = c.second[d];
        }
        const int shown = last_message.count;
        // The return value is the same whether the draft starts or not; the run state set in the
        // system record makes the difference.
        EXPECT_EQ(main_menu_command(2), MENU_TITLE_SCREEN);
        EXPECT_EQ(system_record->run_state, c.run_state);
        if (c.run_state == RUN_STATE_MENU) {
            EXPECT_GT(last_message.count, shown);
            EXPECT_EQ(last_message.lines[0], "YOU DO NOT HAVE ENOUGH TEAMS");
            EXPECT_EQ(last_message.lines[1], "TO START THE FANTASY DRAFT.");
        }
    }
}

TEST_F(ShellOnKit, TheUsersTeamIsTakenFromTheCache) {
    const std::uint8_t code = make_team_code(1, 4);
    // The name is looked up through the code's cache slot and kept as a string, to compare with
    // the user's buffer after each step.
    const std::string cached_name(field_text(cached_team(team_code_slot(code))->name));

    // Not loaded: nothing happens.
    system_record->current_team_code = code;
    set_field_text(current_team->name, "UNTOUCHED");
    reload_current_team();
    EXPECT_EQ(std::string(field_text(current_team->name)), "UNTOUCHED");

    // The record's team is taken when an item needs it, and taken again after a change.
    EXPECT_EQ(ensure_current_team(), RESULT_ACCEPT);
    // This flag is what lets the reload below act; the same call did nothing while it was 0.
    EXPECT_EQ(current_team_loaded, 1);
    EXPECT_EQ(std::string(field_text(current_team->name)), cached_name);
    // The edit is made in the user's buffer and not in the cache, so the reload overwrites it with
    // the cached name.
    set_field_text(current_team->name, "EDITED");
    reload_current_team();
    EXPECT_EQ(std::string(field_text(current_team->name)), cached_name);

    // No team named: nothing to take.
    system_record->current_team_code = NO_TEAM;
    // The loaded flag is still 1 here, so it is the missing team code that stops the reload.
    set_field_text(current_team->name, "UNTOUCHED");
    reload_current_team();
    EXPECT_EQ(std::string(field_text(current_team->name)), "UNTOUCHED");
}

// A code comes back unchanged when the cache holds a team for it. Anything else becomes NO_TEAM,
// including a well-formed code whose place is empty, so callers need to test for one value.
TEST_F(ShellOnKit, TeamCodesFromTheSystemRecordMustNameCachedTeams) {
    EXPECT_EQ(checked_team_code(make_team_code(0, 0)), make_team_code(0, 0));
    EXPECT_EQ(checked_team_code(make_team_code(1, 20)), make_team_code(1, 20));
    EXPECT_EQ(checked_team_code(make_team_code(0, 5)), NO_TEAM) << "an index the kit leaves empty";
    EXPECT_EQ(checked_team_code(0x5F), NO_TEAM);
    EXPECT_EQ(checked_team_code(253), NO_TEAM) << "an All-Star code";
    EXPECT_EQ(checked_team_code(NO_TEAM), NO_TEAM);
}

// Both lists hold cache slot numbers, not team codes, and each has a count beside it and an end
// marker behind its last entry.
TEST_F(ShellOnKit, HumanAndComputerListsHoldCachedTeamsInCacheOrder) {
    cached_team(3)->human_managed = 1;
    cached_team(31)->human_managed = 1;
    team_cache[4].reset(); // an empty slot belongs to neither list
    EXPECT_EQ(count_human_teams(), 2);
    EXPECT_EQ(human_list_count, 2);
    EXPECT_EQ(human_list[0], 3);
    EXPECT_EQ(human_list[1], 31);
    // The marker follows directly after the two entries, so a reader can stop there without
    // knowing the count.
    EXPECT_EQ(human_list[2], NO_CACHE_SLOT);

    const int computer = list_computer_teams();
    // Three of the kit's teams are missing from this list: the two made human-managed and the one
    // removed from slot 4.
    EXPECT_EQ(computer, KIT_TEAMS - 3);
    EXPECT_EQ(computer_list_count, computer);
    for (int i = 0; i < computer; ++i) {
        const std::uint8_t slot = computer_list[static_cast<std::size_t>(i)];
        ASSERT_NE(cached_team(slot), nullptr);
        EXPECT_EQ(cached_team(slot)->human_managed, 0);
        // Strictly rising slots prove the cache order and also rule out a slot that is listed
        // twice.
        if (i > 0) {
            EXPECT_GT(slot, computer_list[static_cast<std::size_t>(i - 1)]);
        }
    }
    EXPECT_EQ(computer_list[static_cast<std::size_t>(computer)], NO_CACHE_SLOT);
}

// Both teams begin with the same manager name, so the difference afterwards comes from
// human_managed alone: the human's name stays and the computer team takes its own team name.
TEST_F(ShellOnKit, ResettingTheGmRecordsGivesComputerTeamsTheirTeamsNameAsManager) {
    TeamRecord& human = *cached_team(0);
    TeamRecord& computer = *cached_team(1);
    human.human_managed = 1;
    set_field_text(human.gm.name, "SOMEBODY");
    set_field_text(computer.gm.name, "SOMEBODY");
    // The figures are set to values a fresh record does not hold, so each check below shows a real
    // reset.
    GmRecord gm = computer.gm;
    gm.seasons_completed = 4;
    gm.best_wins = 99;
    gm.worst_losses = 90;
    gm.wins = 400;
    gm.finals_won = 2;
    gm.rating = 77;
    computer.gm = gm;
    // Cleared so that the 1 found afterwards comes from the reset, which has to mark the teams as
    // needing a save.
    teams_modified = 0;

    reset_all_gm_records();
    EXPECT_EQ(teams_modified, 1);
    EXPECT_EQ(std::string(field_text(cached_team(0)->gm.name)), "SOMEBODY");
    const GmRecord after = cached_team(1)->gm;
    EXPECT_EQ(std::string(field_text(after.name)), std::string(field_text(cached_team(1)->name)));
    EXPECT_EQ(after.seasons_completed, 0);
    // The best and worst season figures go back to 255 and the totals to 0, the same fresh values
    // that a start of the mode gives.
    EXPECT_EQ(after.best_wins, 255);
    EXPECT_EQ(after.worst_losses, 255);
    EXPECT_EQ(after.wins, 0);
    EXPECT_EQ(after.finals_won, 0);
    EXPECT_EQ(after.rating, 0);
}

} // namespace
