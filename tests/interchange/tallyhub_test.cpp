// The statistics supplier's season file: its columns, names, splits, positions and fielding
// estimates, and the universe "TALLYHUB" built from a whole file (kitolder.h writes them).
#include "interchange/tallyhub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "generic/random.h"
#include "kitolder.h"
#include "model/fixed_text.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Columns count from 1, and within a field only the digits matter: " -4 5x" over six columns gives
// 45, the sign, blank and letter being dropped. A field that runs past the end of the line uses
// what is there, so "12" with a width of 5 gives 12, and a field without digits gives 0.
TEST(Tallyhub, NumberFieldsTakeTheDigitsOfTheirColumns) {
    const struct {
        const char* line;
        int first, width;
        std::uint32_t value;
    } cases[] = {
        {"  123.2", 3, 3, 123}, {"  123.2", 7, 1, 2}, {" -4 5x", 1, 6, 45},
        {"     ", 1, 5, 0},     {"12", 1, 5, 12},     {"", 1, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_column_number(c.line, c.first, c.width), c.value) << c.line;
}

// The initial needs a comma among the first 11 characters, then one blank, then a capital.
// "Abcdefghij, Z" has its comma as the 11th character and gives "Z."; one letter more and the last
// name is still cut at the comma but the initial is lost.
TEST(Tallyhub, NamesAreCutAtTheCommaAndGiveAnInitial) {
    const struct {
        const char* line;
        const char* last;
        const char* first;
    } cases[] = {
        {"Smith, John    01", "Smith", "J."},
        {"Smith,John     01", "Smith", ""},      // no blank after the comma
        {"Smith, john    01", "Smith", ""},      // not a capital
        {"Abcdefghijklmn 01", "Abcdefghijkl", ""}, // no comma in the first 12
        {"Abcdefghijk, Z 01", "Abcdefghijk", ""},  // the comma is the 12th character
        {"Abcdefghij, Z  01", "Abcdefghij", "Z."},
    };
    for (const auto& c : cases) {
        // A fresh record for each line, so an initial left by an earlier case cannot hide in one
        // that expects none.
        PlayerRecord p{};
        read_tallyhub_name(c.line, p);
        EXPECT_EQ(field_text(p.last_name), c.last) << c.line;
        EXPECT_EQ(field_text(p.first_name), c.first) << c.line;
    }
}

// The supplier numbers teams from 1 to 28, and those numbers do not follow the index order: 28 is
// index 15, while the file tests below use 1 for index 0 and 20 for index 16. Numbers on either
// side of the range give the unknown team.
TEST(Tallyhub, TeamNumbersAndCodes) {
    EXPECT_EQ(tallyhub_team_index(28), 15);
    EXPECT_EQ(tallyhub_team_code(15), 33);
    EXPECT_EQ(tallyhub_team_index(0), TALLYHUB_UNKNOWN_TEAM);
    EXPECT_EQ(tallyhub_team_index(29), TALLYHUB_UNKNOWN_TEAM);
    // Apart from the last pair, these are the two ends of runs of indexes that share one offset: 5
    // to 9 become 20 to 24, and 14 to 18 become 32 to 36. Checking both ends shows a run that
    // starts or stops one place off. Index 28 gives 0.
    const std::pair<unsigned, std::uint8_t> codes[] = {{0, 0},   {4, 4},   {5, 20},  {9, 24},
                                                       {10, 10}, {13, 13}, {14, 32}, {18, 36},
                                                       {19, 52}, {23, 56}, {24, 42}, {27, 45},
                                                       {28, 0}};
    for (auto [index, code] : codes) EXPECT_EQ(tallyhub_team_code(index), code) << index;
}

// The games are indexed by position, and the two largest counts give first and second position,
// the lower index winning a tie: 10 games each at 3 and 5 give 3, then 5. A single game at 0 makes
// the player a pitcher in both fields, even against 90 games at 5.
TEST(Tallyhub, PositionsFromTheGamesFields) {
    const struct {
        const char* what;
        std::uint32_t games[10];
        std::uint8_t position, second;
    } cases[] = {
        {"2B, SS, 3B", {0, 0, 0, 10, 5, 10, 0, 0, 0, 0}, 3, 5},
        {"any game at P", {1, 50, 0, 0, 0, 90, 0, 0, 0, 0}, 0, 0},
        {"one position only", {0, 0, 0, 0, 0, 0, 0, 40, 0, 0}, 7, 7},
        {"no games: as it was", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 6},
        {"DH and 1B", {0, 0, 20, 0, 0, 0, 0, 0, 0, 100}, 9, 2},
    };
    for (const auto& c : cases) {
        PlayerRecord p{};
        // Without any games this value must survive, and second_position, which starts at 0, must
        // become 6 as well.
        p.position = 6;
        choose_tallyhub_positions(c.games, p);
        EXPECT_EQ(p.position, c.position) << c.what;
        EXPECT_EQ(p.second_position, c.second) << c.what;
    }
}

// A team of its own holding one player in slot 0, completed.
PlayerRecord finished(std::uint8_t position, std::uint8_t second, std::uint16_t games,
                      std::uint16_t errors) {
    auto team = std::make_unique<TeamRecord>();
    PlayerRecord& p = team->players[0][0];
    set_field_text(p.last_name, "FIELDER");
    p.position = position;
    p.second_position = second;
    p.games = games;
    // Errors are entered for the first position only; finishing the player decides where they end
    // up.
    p.errors[0] = errors;
    p.at_bats[1] = 100;
    finish_tallyhub_player(*team, 0);
    // The player was put into block 0 and is read back from block 4, so each use of this helper
    // also shows that the completed record reached the last block.
    return team->players[4][0];
}

TEST(Tallyhub, FieldingEstimates) {
    // Position 9 is the designated hitter, who does not field, so the estimates go to the second
    // position. The 3 errors entered at index 0 move to index 1 with them.
    PlayerRecord dh = finished(9, 2, 60, 3);
    EXPECT_EQ(dh.putouts[1], 363);
    EXPECT_EQ(dh.assists[1], 30);
    EXPECT_EQ(dh.putouts[0], 0);
    EXPECT_EQ(dh.errors[1], 3);
    EXPECT_EQ(dh.errors[0], 0);

    // Both rows have 150 games, so only the errors differ: 20 more of them raise putouts and
    // assists by 300 each, from 175 to 475 and from 325 to 625.
    const struct {
        std::uint16_t errors, putouts, assists;
    } shortstops[] = {{60, 475, 625}, {40, 175, 325}};
    for (const auto& c : shortstops) {
        PlayerRecord ss = finished(5, 5, 150, c.errors);
        EXPECT_EQ(ss.putouts[0], c.putouts) << c.errors;
        EXPECT_EQ(ss.assists[0], c.assists) << c.errors;
        // With the same first and second position nothing may be counted a second time at index 1.
        EXPECT_EQ(ss.putouts[1], 0);
    }
    PlayerRecord two = finished(4, 3, 162, 0); // 3B with 2B as the second position
    EXPECT_EQ(two.putouts[0], 82);
    // The second position gets a third of the first's estimate, rounded down: 82 putouts give 27
    // and 218 assists give 72.
    EXPECT_EQ(two.putouts[1], 82 / 3);
    EXPECT_EQ(two.assists[1], 218 / 3);
    // Neither the year nor the age was set by the helper; finishing the player fills both in.
    EXPECT_EQ(two.record_year, 1995);
    EXPECT_EQ(two.age, 25);
    PlayerRecord catcher = finished(1, 1, 100, 0);
    // The attempts are held to a range, 20 to 169, instead of one figure, and the runners caught
    // to half of them rounded down.
    EXPECT_GE(catcher.steal_attempts_against, 20);
    EXPECT_LT(catcher.steal_attempts_against, 170);
    EXPECT_LE(catcher.runners_caught, catcher.steal_attempts_against / 2);
}

// The state behind scripted_draw. Once the listed answers are used up, split draws get the same
// middle value as other draws.
struct ScriptedDraws {
    std::vector<int> splits; // answers to the split draws (n = 3000), in order
    std::size_t next = 0;
};

// Stands in for the random generator. Only draws with n = 3000 consume the script, so draws for
// other purposes cannot shift the order of the split answers; those get n / 2, which makes them
// repeatable.
int scripted_draw(std::uint32_t n, void* context) {
    auto& draws = *static_cast<ScriptedDraws*>(context);
    if (n == 3000 && draws.next < draws.splits.size()) return draws.splits[draws.next++];
    return static_cast<int>(n / 2);
}

// Fixture with an empty teams35 directory and a full set of initialised teams. The reader takes
// plain pointers, so owned_ keeps the records alive and teams_ only refers to them.
class TallyhubFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_directory_ = fs::current_path();
        root_ = testing::make_temp_dir("vellamore-tallyhub");
        ASSERT_FALSE(root_.empty());
        fs::current_path(root_);
        fs::create_directories("teams35");
        for (auto& team : owned_) team = std::make_unique<TeamRecord>();
        for (int i = 0; i < TALLYHUB_TEAMS; ++i) {
            init_tallyhub_team(*owned_[i], static_cast<unsigned>(i));
            teams_[i] = owned_[i].get();
        }
    }
    void TearDown() override {
        // The hook is global and may point to a variable of the test that has just ended, so it is
        // taken out before anything else is done.
        set_random_hook(nullptr, nullptr);
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }
    bool read(const std::string& text) {
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before the reader opens it.
        std::ofstream("season.txt") << text;
        return read_tallyhub_sections("season.txt", teams_);
    }

    fs::path old_directory_;
    fs::path root_;
    std::array<std::unique_ptr<TeamRecord>, TALLYHUB_TEAMS> owned_;
    std::array<TeamRecord*, TALLYHUB_TEAMS> teams_{};
};

TEST_F(TallyhubFileTest, SplitsFollowTheDrawAndTheBattersAreLimited) {
    ScriptedDraws draws{{0, 39, 2999}};
    // The hook keeps the address of this local variable; TearDown removes it before another test
    // can draw.
    set_random_hook(scripted_draw, &draws);
    std::vector<std::string> batting;
    // Each field is a column, a width and a value: at-bats stand at column 25 and games at column
    // 21.
    batting.push_back(supplier_line("Low, Al", 1, {{25, 3, 100}, {21, 3, 50}}));
    batting.push_back(supplier_line("High, Bo", 1, {{25, 3, 100}, {21, 3, 50}}));
    batting.push_back(supplier_line("lower case", 1, {{25, 3, 100}}));
    batting.push_back(supplier_line("Nobody, Cy", 1, {{21, 3, 5}}));  // no plate appearances
    // 40 lies outside the supplier's numbers 1 to 28, so the line belongs to no team and is passed
    // over without stopping the import.
    batting.push_back(supplier_line("Stranger, D", 40, {{25, 3, 100}})); // unknown team
    for (int i = 0; i < 24; ++i)
        batting.push_back(supplier_line("Extra" + std::to_string(i), 2, {{25, 3, 10}}));
    ASSERT_TRUE(read(supplier_file(batting, {}, {})));
    const TeamRecord& baltimore = *teams_[0];
    // The scripted draws give the two ends of the range of shares. Low gets 30 percent of 100
    // at-bats at index 1 and the remaining 70 at index 0; High gets 69 and 31.
    EXPECT_EQ(baltimore.players[0][0].at_bats[1], 30);
    EXPECT_EQ(baltimore.players[0][0].at_bats[0], 70);
    EXPECT_EQ(baltimore.players[0][1].at_bats[1], 69);
    EXPECT_EQ(baltimore.players[0][1].at_bats[0], 31);
    EXPECT_FALSE(team_slot_used(baltimore, 2)); // neither the lower-case line nor Nobody
    // The 25th batter of Boston is passed over.
    EXPECT_TRUE(team_slot_used(*teams_[1], 23));
    EXPECT_FALSE(team_slot_used(*teams_[1], 24));
    // Completed though no fielding line named them: all five blocks hold the player.
    for (int block = 1; block < PLAYER_BLOCKS; ++block)
        EXPECT_TRUE(player_present(baltimore.players[block][1])) << block;
}

// A pitching line is matched to the batting line of the same name and team and fills that record,
// so Ace keeps slot 0. Relief has no batting line and takes the next slot, while the line without
// innings takes none.
TEST_F(TallyhubFileTest, APitcherWithABattingLineFillsThatRecord) {
    std::vector<std::string> batting = {supplier_line("Ace, Al", 20, {{21, 3, 33}, {25, 3, 60}})};
    std::vector<std::string> pitching = {
        supplier_line("Ace, Al", 20, {{26, 2, 32}, {42, 3, 200}, {46, 1, 1}, {47, 4, 800}}),
        supplier_line("Relief, Bo", 20, {{26, 2, 60}, {42, 3, 123}, {46, 1, 2}}),
        supplier_line("Unused, Cy", 20, {{26, 2, 3}}), // no innings
    };
    std::vector<std::string> fielding = {supplier_line("Ace, Al", 20, {{20, 3, 32}, {26, 3, 1}})};
    ASSERT_TRUE(read(supplier_file(batting, pitching, fielding)));
    // The supplier's team 20 is index 16.
    const TeamRecord& montreal = *teams_[16];
    const PlayerRecord& ace = montreal.players[4][0];
    EXPECT_EQ(field_text(ace.last_name), "Ace");
    EXPECT_EQ(ace.position, 0);
    // Innings are stored as tenfold whole innings plus the odd thirds: 200 and 1 make 2001.
    EXPECT_EQ(ace.innings_pitched, 2001);
    EXPECT_EQ(ace.pitcher_games, 32);
    // The 33 games of the batting line stay apart from the 32 games of the pitching line.
    EXPECT_EQ(ace.games, 33);
    // No hook is installed here, so only the sum of the two halves is known in advance.
    EXPECT_EQ(ace.at_bats[0] + ace.at_bats[1], 60);
    EXPECT_EQ(ace.team_code, 34);
    const PlayerRecord& relief = montreal.players[4][1];
    EXPECT_EQ(field_text(relief.last_name), "Relief");
    EXPECT_EQ(relief.pitcher_games, 60);
    EXPECT_EQ(relief.innings_pitched, 1232); // "123.2": 123 innings and two thirds
    // Without a batting line the games are taken from the pitching line.
    EXPECT_EQ(relief.games, 60);
    EXPECT_EQ(player_pitch_type(relief, 4), 4);
    EXPECT_FALSE(team_slot_used(montreal, 2));
}

TEST_F(TallyhubFileTest, TheImportWritesTallyhubUnderTheNextNumber) {
    // With 0 and 1 taken, the import must choose 2, both for the directory and for the universe
    // file inside it.
    fs::create_directories("teams35/0");
    fs::create_directories("teams35/1");
    std::ofstream("season.txt") << kit_supplier_season(4);
    // A fixed seed makes the draws, and so any failure, repeatable.
    set_random_seed(11);
    std::string message;
    ASSERT_TRUE(import_tallyhub_file("season.txt", message)) << message;
    const std::string universe_bytes = testing::read_bytes("teams35/2/2.m35");
    ASSERT_EQ(universe_bytes.size(), sizeof(UniverseRecord));
    auto universe = std::make_unique<UniverseRecord>();
    std::memcpy(universe.get(), universe_bytes.data(), sizeof(UniverseRecord));
    EXPECT_EQ(field_text(universe->display_name), "TALLYHUB");
    // A team's file stem is its index in decimal. Place 1 of the second league holds index 15, the
    // team that the supplier numbers 28.
    EXPECT_EQ(field_text(universe->leagues[1].team_stems[1]), "15");
    EXPECT_EQ(field_text(universe->leagues[1].team_names[1]), "Florida");
    EXPECT_EQ(universe->leagues[0].closed_park[4], 1);
    // The file brings no schedule, so the first entry already carries the unused mark.
    EXPECT_EQ(universe->leagues[0].schedule[0].day, SCHEDULE_UNUSED_DAY);

    auto team = std::make_unique<TeamRecord>();
    for (int index = 0; index < TALLYHUB_TEAMS; ++index) {
        const std::string bytes = testing::read_bytes("teams35/2/" + std::to_string(index) + ".t35");
        ASSERT_EQ(bytes.size(), sizeof(TeamRecord)) << index;
        std::memcpy(team.get(), bytes.data(), sizeof(TeamRecord));
        EXPECT_EQ(team->team_code, tallyhub_team_code(static_cast<unsigned>(index)));
        EXPECT_EQ(team->human_managed, 0);
        EXPECT_EQ(field_text(team->stadium), "FENWAY");
        int players = 0;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (!team_slot_used(*team, slot)) continue;
            ++players;
            for (int block = 1; block < PLAYER_BLOCKS; ++block)
                ASSERT_TRUE(player_present(team->players[block][slot])) << index << " " << slot;
            // One share of 30 to 69 percent against right-handers for every split field.
            const PlayerRecord& p = team->players[0][slot];
            // The fields are reached by offset so that one loop can test all eight. Each must be a
            // pair of 16-bit numbers, or the copy below would read something else.
            const std::size_t pairs[] = {
                offsetof(PlayerRecord, at_bats),      offsetof(PlayerRecord, hits),
                offsetof(PlayerRecord, walks),        offsetof(PlayerRecord, strikeouts),
                offsetof(PlayerRecord, faced),        offsetof(PlayerRecord, hits_allowed),
                offsetof(PlayerRecord, walks_allowed), offsetof(PlayerRecord, strikeouts_pitched)};
            bool one_share = false;
            // Rounding lets several shares fit a small total: 7 splits into 2 and 5 for each share
            // from 30 to 42. A candidate therefore counts only if it fits all eight fields at
            // once, and the search stops at the first that does.
            for (int share = 30; share <= 69 && !one_share; ++share) {
                one_share = true;
                for (std::size_t offset : pairs) {
                    std::uint16_t pair[2];
                    std::memcpy(pair, reinterpret_cast<const std::uint8_t*>(&p) + offset, sizeof pair);
                    const unsigned total = pair[0] + pair[1];
                    // Index 1 holds the rounded-down share; index 0 holds the rest, so that
                    // nothing of the total is lost.
                    one_share = one_share && pair[1] == total * static_cast<unsigned>(share) / 100;
                }
            }
            EXPECT_TRUE(one_share) << index << " " << slot;
        }
        // Unused slots are skipped above, so without this count a team with no players would pass
        // unnoticed.
        EXPECT_EQ(players, 24) << index;
    }
}

TEST_F(TallyhubFileTest, AFileThatCannotBeReadWritesNothing) {
    std::string message;
    EXPECT_FALSE(import_tallyhub_file("missing.txt", message));
    EXPECT_EQ(message, "THE FILE COULD NOT BE READ.");
    // The directory itself comes from SetUp; a failed import may not leave even an empty numbered
    // directory in it.
    EXPECT_TRUE(fs::is_empty("teams35"));
}

} // namespace
} // namespace vellamore
