// The general manager's year end: closing the teams' year, aging, retirements with their
// replacements and entries, and emptying a roster slot.
#include "season/yearend.h"

#include <gtest/gtest.h>

#include "generic/yesno.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "generic/msgbox.h"
#include "generic/random.h"
#include "kit_universe_fixture.h"
#include "unreadable_file.h"
#include "manager/callup.h"
#include "manager/gmreview.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "season/awards.h"
#include "season/seasonui.h"
#include "season/startnew.h"
#include "season/yearin.h"

namespace vellamore {
namespace {

using testing_support::run_with_unreadable_files;

// Scripted draws: each draw takes the next value and records what was asked.
struct Script {
    // Handed out in order; once they run out, scripted answers further draws with 0.
    std::vector<int> values;
    // The range n of each draw, noted before the value is chosen, so a test can check both how
    // many draws were made and their ranges.
    std::vector<std::uint32_t> asked;
    std::size_t next = 0;
};
// Matches the hook form set_random_hook takes. The context pointer is the Script itself, which has
// to stay alive as long as the hook is installed.
int scripted(std::uint32_t n, void* context) {
    auto& script = *static_cast<Script*>(context);
    script.asked.push_back(n);
    const int value = script.next < script.values.size() ? script.values[script.next++] : 0;
    // Keeps the result within 0..n-1: with n = 4 a scripted 3 passes, while a 7 comes back as 0.
    // The cast makes a negative value huge, so it becomes 0 as well.
    return static_cast<std::uint32_t>(value) < n ? value : 0;
}

class YearEndTest : public KitUniverseTest {
  protected:
    // The hook points at a Script on the test's own stack. Clearing it here covers a test that
    // leaves early, so later draws do not go through a dead pointer.
    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        KitUniverseTest::TearDown();
    }
    // Gives a reference into team_cache, so what a test changes is what the year-end functions
    // work on, and their results show up in the same record.
    static TeamRecord& team(int slot) { return *team_cache[slot]; }
    // The first position player's slot of a team.
    static int first_batter(const TeamRecord& t) {
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p)
            if (team_slot_used(t, p) && !team_slot_is_pitcher(t, p)) return p;
        // Tests use the result directly as a slot index, so the team they pick needs at least one
        // used slot that is not a pitcher's.
        return -1;
    }
    // A player has one record per block, under the same slot number in each. A change made in one
    // block does not reach the others.
    static void set_in_all_blocks(TeamRecord& t, int slot, void (*change)(PlayerRecord&)) {
        for (int block = 0; block < PLAYER_BLOCKS; ++block) change(t.players[block][slot]);
    }
    // First and last name with one space between them, the form in which the retired and hall of
    // fame entries are searched below.
    static std::string name_of(const PlayerRecord& p) {
        return std::string(field_text(p.first_name)) + " " + std::string(field_text(p.last_name));
    }
};

TEST_F(YearEndTest, CloseTeamYearKeepsBestAndWorstSeasons) {
    TeamRecord& t = team(0);
    GmRecord gm = t.gm;
    gm.seasons_completed = 0;
    // 255 is higher than the 90 wins to come, so a plain comparison would leave it as the best.
    // The 90 expected below shows that the first season is stored without comparing.
    gm.best_wins = gm.best_losses = gm.worst_wins = gm.worst_losses = 255;
    gm.wins = 90;
    gm.losses = 72;
    t.gm = gm;
    // Home and away add up to the GM's own figures: 50 + 40 = 90 wins, 30 + 42 = 72 losses.
    t.home_wins = 50;
    t.away_wins = 40;
    t.home_losses = 30;
    t.away_losses = 42;
    close_team_year();
    GmRecord after = team(0).gm;
    EXPECT_EQ(after.seasons_completed, 1);
    EXPECT_EQ(after.best_wins, 90);
    EXPECT_EQ(after.best_losses, 72);
    EXPECT_EQ(after.worst_wins, 90); // a first season is both the best and the worst
    EXPECT_EQ(after.worst_losses, 72);
    // The stored rating has to equal the rating of the finished record, so it must be worked out
    // after the fields it depends on are updated.
    EXPECT_EQ(static_cast<std::uint32_t>(after.rating), gm_rating(after));

    // The second season is 35 + 35 = 70 wins and 46 + 46 = 92 losses. The test changes just the
    // team's figures and not gm.wins, so the new worst season must come from these sums.
    team(0).home_wins = 35;
    team(0).away_wins = 35;
    team(0).home_losses = 46;
    team(0).away_losses = 46;
    close_team_year();
    after = team(0).gm;
    EXPECT_EQ(after.seasons_completed, 2);
    EXPECT_EQ(after.best_wins, 90);
    EXPECT_EQ(after.worst_wins, 70);
    EXPECT_EQ(after.worst_losses, 92);
}

TEST_F(YearEndTest, AgingAddsAYearInEveryBlockAndMarksRookies) {
    TeamRecord& t = team(0);
    const int rookie = first_batter(t);
    ASSERT_GE(rookie, 0);
    // No experience yet is what makes him a rookie; aging must then set his rating_mode to 2 in
    // each block.
    set_in_all_blocks(t, rookie, [](PlayerRecord& p) { p.experience = 0; });
    // Set by hand, so that the availability check after aging does not rest on the kit's data
    // alone.
    t.players[PLAYER_BLOCK_PLAYING][rookie].month_availability = 5;
    // A full copy, taken after the setup. age_players changes the cached record in place, so a
    // reference would compare the new values with themselves.
    const auto before = std::make_unique<TeamRecord>(t);

    age_players();
    const TeamRecord& aged = team(0);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!team_slot_used(*before, slot)) continue;
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            SCOPED_TRACE(::testing::Message() << "slot " << slot << " block " << block);
            const PlayerRecord& was = before->players[block][slot];
            const PlayerRecord& is = aged.players[block][slot];
            EXPECT_EQ(is.age, was.age + 1);
            EXPECT_EQ(is.record_year, was.record_year + 1);
            EXPECT_EQ(is.experience, was.experience + 1);
            // For the other players rating_mode is left unchecked.
            if (slot == rookie) {
                EXPECT_EQ(is.rating_mode, 2);
            }
        }
        EXPECT_EQ(aged.players[PLAYER_BLOCK_PLAYING][slot].month_availability,
                  AVAILABLE_ALL_SEASON);
        // Compared within the aged record, not with the copy: what must hold afterwards is that
        // both blocks agree with the historical one.
        for (int block : {PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_CAREER})
            EXPECT_EQ(aged.players[block][slot].arm_range,
                      aged.players[PLAYER_BLOCK_HISTORICAL][slot].arm_range);
    }
}

// The first draw, from 4, is added to 34, and a player younger than the sum stays. Otherwise a
// second draw, from 8, is added to his age, and he retires if that passes 50. The asked lists also
// prove that no second draw is made once the first has kept him.
TEST_F(YearEndTest, RetirementRuleByAgeDraws) {
    struct Case {
        int age;
        std::vector<int> draws;
        int expected;                     // -1: decided by the player's value, not the age
        std::vector<std::uint32_t> asked; // the draws the rule asks for, in order
    };
    const Case cases[] = {
        {33, {0}, 0, {4}},        // nobody below 34 retires
        {36, {3}, 0, {4}},        // 36 < 34 + 3
        {44, {0, 7}, 1, {4, 8}},  // 44 + 7 > 50
        {51, {3, 0}, 1, {4, 8}},  // from 51 on always
        {44, {0, 6}, -1, {4, 8}}, // 50 is not above 50: his value decides
    };
    TeamRecord& t = team(0);
    const int slot = first_batter(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "age " << c.age);
        // Setting the age in the career block is enough to steer the rule; the other blocks keep
        // the kit's age.
        t.players[PLAYER_BLOCK_CAREER][slot].age = static_cast<std::uint8_t>(c.age);
        Script script{c.draws, {}, 0};
        set_random_hook(scripted, &script);
        const int result = should_retire(t, slot);
        // Taken out before the Script goes out of scope at the end of the pass.
        set_random_hook(nullptr, nullptr);
        if (c.expected >= 0) {
            EXPECT_EQ(result, c.expected);
        }
        // Checked even where the result is left open: deciding by value must not add a draw to the
        // two for age.
        EXPECT_EQ(script.asked, c.asked);
    }

    // An injury that ends his career retires him without a draw, with a message.
    t.players[PLAYER_BLOCK_CAREER][slot].retire_flag = 1;
    // The last case left his age at 44, and an empty script answers 0, so 44 + 0 would not retire
    // him by age. The 1 has to come from the flag.
    Script none{{}, {}, 0};
    set_random_hook(scripted, &none);
    EXPECT_EQ(should_retire(t, slot), 1);
    EXPECT_TRUE(none.asked.empty());
    EXPECT_EQ(last_message.lines[1], "HAS RETIRED BECAUSE OF AN INJURY");
}

TEST_F(YearEndTest, RecordsApproachedWithinTenPercentBelowOrEqual) {
    TeamRecord& t = team(0);
    const int slot = first_batter(t);
    PlayerRecord& career = t.players[PLAYER_BLOCK_CAREER][slot];
    EXPECT_EQ(count_records_approached(t, slot), 0) << "no record book yet";

    // The count reads the book from the universe's directory, so the template is copied there
    // under its working name.
    std::filesystem::copy_file(work() / "records.set", universe_dir() / "records.use");
    for (int entry : RECORD_BOOK_CAREER_ENTRIES) {
        RecordBookEntry book{};
        ASSERT_EQ(read_record(book, entry), 1);
        // Entry 13 is the first of the career half, home runs. With the other figures at 60000, a
        // count of 1 can come from home runs alone.
        book.value = entry == 13 ? 500 : 60000; // out of reach for the other figures
        ASSERT_EQ(write_record(book, entry), 1);
    }
    struct Case {
        std::uint16_t home_runs;
        int expected;
    };
    // Ten percent below 500 is 450, so 450 to 500 counts. 449 is too far off and 501 has already
    // passed the record.
    for (const Case c : {Case{449, 0}, Case{450, 1}, Case{500, 1}, Case{501, 0}}) {
        // Home runs are kept in two parts; with this one at 0 the total is the number in the case.
        career.home_runs[0] = 0;
        career.home_runs[1] = c.home_runs;
        EXPECT_EQ(count_records_approached(t, slot), c.expected) << c.home_runs << " home runs";
    }
}

// Whether the yes/no box could open the menu bar at each question.
std::vector<int> menu_bar_at_questions;

// Accepts the question whether the user wants to decide himself, then refuses what follows, which
// is the question about his own old player.
int answer_manual_then_no(const char* line1, const char*, const char*) {
    menu_bar_at_questions.push_back(yes_no_menu_allowed);
    return std::string(line1) == "DO YOU WISH TO RETIRE" ? RESULT_ACCEPT : RESULT_CANCEL;
}

TEST_F(YearEndTest, RetirementsReplacePlayersAndRecordTheirWholeCareers) {
    TeamRecord& computer = team(0);
    TeamRecord& human = team(1);
    // The two teams take different paths: the computer's player retires unasked, the user's player
    // after a question.
    computer.human_managed = 0;
    human.human_managed = 1;
    const int veteran = first_batter(computer);
    const int kept = first_batter(human);
    // At 60 the draws cannot matter: 60 is above the highest first limit, 34 + 3 = 37, and 60 + 0
    // already passes 50. The flag is cleared so that age and not injury decides.
    auto make_old = [](PlayerRecord& p) {
        p.age = 60;
        p.experience = 12;
        p.retire_flag = 0;
    };
    set_in_all_blocks(computer, veteran, make_old);
    set_in_all_blocks(human, kept, make_old);
    PlayerRecord& career = computer.players[PLAYER_BLOCK_CAREER][veteran];
    career.at_bats[0] = 0;
    career.at_bats[1] = 8000;
    career.hits[0] = 0;
    career.hits[1] = 2400;
    career.home_runs[1] = 600;
    career.runs = 1800;
    career.runs_batted_in = 1900;
    // The season just played is not yet in the career block, so retirement has to add the two
    // together.
    PlayerRecord& last_season = computer.players[PLAYER_BLOCK_SIMULATED][veteran];
    last_season.at_bats[0] = 0;
    last_season.at_bats[1] = 500;
    last_season.hits[0] = 0;
    last_season.hits[1] = 100;

    PlayerRecord whole{};
    career_with_final_season(computer, veteran, whole);
    // Makes sure the combined career qualifies before anything is retired; otherwise the missing
    // hall entry further down would prove nothing.
    ASSERT_EQ(hall_of_fame_eligible(whole), 1);
    // Names, team and code are copied out now because retire_players overwrites the slot.
    const std::string veteran_name = name_of(computer.players[PLAYER_BLOCK_HISTORICAL][veteran]);
    const std::string kept_name = name_of(human.players[PLAYER_BLOCK_HISTORICAL][kept]);
    const std::string team_name(field_text(computer.name));
    const std::uint8_t code = computer.team_code;

    season_ui.ask_yes_no = answer_manual_then_no;
    menu_bar_at_questions.clear();
    retire_players();
    // Exactly two questions: one about deciding by hand, one about the user's player. The
    // computer's team adds none.
    EXPECT_EQ(menu_bar_at_questions, (std::vector<int>{0, 0})) << "the questions keep the menu bar off";
    EXPECT_EQ(yes_no_menu_allowed, 1);

    // The veteran is gone: a new man of the team fills his slot in all five blocks.
    const TeamRecord& after = team(0);
    const PlayerRecord& newcomer = after.players[PLAYER_BLOCK_HISTORICAL][veteran];
    EXPECT_NE(name_of(newcomer), veteran_name);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(name_of(after.players[block][veteran]), name_of(newcomer)) << block;
        EXPECT_EQ(after.players[block][veteran].team_code, code) << block;
    }
    // The user said NO for his own player.
    EXPECT_EQ(name_of(team(1).players[PLAYER_BLOCK_HISTORICAL][kept]), kept_name);

    // His entry counts the final season: 2500 hits in 8500 at-bats.
    const auto retired = read_entries<RetiredEntry>(universe_dir() / "retired.pla");
    // Points into the vector, which therefore has to outlive it.
    const RetiredEntry* entry = nullptr;
    for (const RetiredEntry& e : retired)
        if (field_text(e.name) == veteran_name) entry = &e;
    ASSERT_NE(entry, nullptr);
    // 2500 / 8500 = .294, held in thousandths. The career block alone would give 2400 / 8000 =
    // .300, so 294 proves the last season was added.
    EXPECT_EQ(entry->career_value, 294);
    EXPECT_EQ(entry->years, 12);
    EXPECT_EQ(field_text(entry->team_name), team_name);
    for (const RetiredEntry& e : retired) EXPECT_NE(field_text(e.name), kept_name);

    const auto hall = read_entries<HallOfFameEntry>(universe_dir() / "hallof.fam");
    const HallOfFameEntry* inductee = nullptr;
    for (const HallOfFameEntry& e : hall)
        if (field_text(e.name) == veteran_name) inductee = &e;
    ASSERT_NE(inductee, nullptr);
    const int year = current_universe->season_year;
    // No random hook is installed here, so the year is checked as a range, five to nine years on,
    // and not as an exact value.
    EXPECT_GE(inductee->induction_year, year + 5);
    EXPECT_LE(inductee->induction_year, year + 9);
}

TEST_F(YearEndTest, SeasonCleanUpRemovesOnlyTheFilesItCanOpen) {
    namespace fs = std::filesystem;
    const char* readable[] = {"game.0", "playoffs.3", "series.35"};
    const char* unreadable[] = {"game.1", "series.3", "special.b35", "retired.pla"};
    for (const char* name : readable) std::ofstream(universe_dir() / name) << "x";
    std::vector<fs::path> locked;
    for (const char* name : unreadable) {
        // Known contents, so the test can tell a file left alone from one emptied or rewritten.
        std::ofstream(universe_dir() / name) << "kept";
        locked.push_back(universe_dir() / name);
    }
    // The four functions run while the listed files cannot be opened; the readable ones beside
    // them must still go, so one failure does not stop the rest.
    EXPECT_EQ(run_with_unreadable_files(locked, [] {
                  delete_postseason_copies();
                  delete_saved_games();
                  delete_special_archive();
                  delete_retired_list();
                  return 0;
              }),
              0);
    for (const char* name : readable) EXPECT_FALSE(fs::exists(universe_dir() / name)) << name;
    const std::string log = [] {
        std::ifstream in("debug.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const char* name : unreadable) {
        EXPECT_EQ(file_bytes(universe_dir() / name), std::vector<char>({'k', 'e', 'p', 't'})) << name;
        // Each file left behind needs its own log line, with the path relative to the program and
        // written with backslashes.
        EXPECT_NE(log.find(std::string("cant delete teams35\\VELLAMOR\\") + name), std::string::npos)
            << name << "\n" << log;
    }
}

TEST_F(YearEndTest, DeletingTheRetiredListAndAFailedAppend) {
    const auto path = universe_dir() / "retired.pla";
    { std::ofstream(path, std::ios::binary) << "x"; }
    delete_retired_list();
    EXPECT_FALSE(std::filesystem::exists(path));
    delete_retired_list(); // no file: nothing happens

    // retired.pla cannot be written (a directory stands in its place): he is replaced anyway.
    std::filesystem::create_directory(path);
    TeamRecord& t = team(0);
    const int slot = first_batter(t);
    const std::string name = name_of(t.players[PLAYER_BLOCK_HISTORICAL][slot]);
    // False reports the failed append, yet the slot already holds another man: replacing him does
    // not depend on the entry being written.
    EXPECT_FALSE(retire_player(t, slot));
    EXPECT_NE(name_of(t.players[PLAYER_BLOCK_HISTORICAL][slot]), name);
}

TEST(RemovePlayer, ClearsHisListEntriesButNotTheFieldingPositions) {
    auto team = std::make_unique<TeamRecord>();
    // In an all-zero record each list entry names slot 0, so the entries set below are the ones
    // that name 5 or 6.
    std::memset(team.get(), 0, sizeof(TeamRecord));
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        set_field_text(team->players[block][5].last_name, "GONE");
        set_field_text(team->players[block][6].last_name, "STAYS");
    }
    // Spread over different indices, up to the last batting place, so a search that skips one
    // order or stops early is caught.
    team->batting_orders[1][0][3] = 5;
    team->batting_orders[0][1][8] = 5;
    team->batting_orders[0][0][0] = 6;
    // This 5 is a fielding position that happens to equal the slot number, so it must survive the
    // removal.
    team->batting_positions[1][0][3] = 5;
    team->bench[1][1][6] = 5;
    team->reserve_list[14] = 5;
    team->rotation[0] = 5;

    remove_player(*team, 5);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(team->players[block][5].last_name[0], 0);
        EXPECT_EQ(field_text(team->players[block][6].last_name), "STAYS");
    }
    // Emptied entries get TEAM_NO_PLAYER and not 0, since 0 is a real slot.
    EXPECT_EQ(team->batting_orders[1][0][3], TEAM_NO_PLAYER);
    EXPECT_EQ(team->batting_orders[0][1][8], TEAM_NO_PLAYER);
    EXPECT_EQ(team->batting_orders[0][0][0], 6);
    EXPECT_EQ(team->batting_positions[1][0][3], 5);
    EXPECT_EQ(team->bench[1][1][6], TEAM_NO_PLAYER);
    EXPECT_EQ(team->reserve_list[14], TEAM_NO_PLAYER);
    EXPECT_EQ(team->rotation[0], 5); // the pitching staff is left as it is
}

} // namespace
} // namespace vellamore
