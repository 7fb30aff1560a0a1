// vellamore-convert93 on inputs written byte by byte (kitolder.h): the 28 teams, the universe
// and the three older schedule files of the sibling product's 1993 data.
#include "interchange/sibling93.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kitolder.h"
#include "model/fixed_text.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Gives null unless the size is exactly that of the record. A missing file reads as empty bytes
// and so gives null too, and callers assert on the pointer before using it.
template <typename Record> std::unique_ptr<Record> record_file(const fs::path& path) {
    const std::string bytes = testing::read_bytes(path);
    if (bytes.size() != sizeof(Record)) return nullptr;
    auto record = std::make_unique<Record>();
    std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

// The number of entries is the file size divided by the entry size, so an incomplete entry at the
// end is dropped. A missing file gives an empty vector.
std::vector<ScheduleEntry> schedule_file(const fs::path& path) {
    const std::string bytes = testing::read_bytes(path);
    std::vector<ScheduleEntry> entries(bytes.size() / sizeof(ScheduleEntry));
    std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(ScheduleEntry));
    return entries;
}

// Each test gets its own tree with a complete, valid set of inputs under source and schedules. A
// test may damage some of them, then calls convert and reads the results from out.
class Convert93Test : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testing::make_temp_dir("vellamore-convert93");
        // Must stop here on failure: with an empty root the paths below would be relative and the
        // files would land in the working directory.
        ASSERT_FALSE(root_.empty());
        for (const char* dir : {"source", "schedules", "out"}) fs::create_directories(root_ / dir);
        const auto stems = sibling_team_stems();
        for (int i = 0; i < SIBLING_TEAMS; ++i) {
            OlderFile team = make_older_file(OlderKind::V20Team);
            put_text(team, 0, "CLUB " + std::to_string(i));
            // Slots 0 to 9 get 0, and slots 10 to 24 get 1 + slot % 8, which runs through 1 to 8:
            // slot 10 gets 3, slot 15 gets 8 and slot 16 gets 1.
            for (int slot = 0; slot < 25; ++slot)
                put_v20_player(team, slot, "S" + std::to_string(slot), slot < 10 ? 0 : 1 + slot % 8);
            put_v20_lineups(team, 10, 25);
            team.bytes[108] = 77; // the day of the team's last game
            ASSERT_TRUE(write_older_file(team, path("source", stems[i] + ".V20")));
        }
        OlderFile universe = make_older_file(OlderKind::Maj2Div);
        // The boundary days 160, 170 and 180 differ, so a mix-up between them shows in the checks.
        // 160 is expected twice, as the last day of the season and as the first day of round 0.
        put_text(universe, 0, "1993");
        put_fields(universe, 0, {{524, 1, 2}, {526, 1, 7}, {527, 1, 7}, {528, 1, 7}, {529, 1, 7},
                                 {530, 1, 5}, {531, 1, 160}, {532, 1, 170}, {533, 1, 180},
                                 {534, 1, 5}, {535, 1, 7}, {536, 1, 100}});
        // All values here belong to old team slot 9, addressed from the start of the league: stems
        // are 8 bytes apart, wins and losses 1 byte, games behind 2 bytes. The converter must move
        // them all to the same new slot.
        const std::size_t first = older_league_offset(OlderKind::Maj2Div, 0);
        put_text(universe, first + 319 + 8 * 9, stems[9]);
        put_fields(universe, first, {{466, 1, 9}, {467, 1, 255}, {482 + 9, 1, 50},
                                     {498 + 9, 1, 40}, {514 + 2 * 9, 2, 35}});
        ASSERT_TRUE(write_older_file(universe, path("source", "1993.MAJ")));
        // The three files get identical games, so any difference between the converted schedules
        // comes from which file was read and not from its contents.
        for (int number = 0; number < 3; ++number) {
            OlderFile schedule = make_older_file(OlderKind::Schedule93);
            put_older_game(schedule, 0, 3, 0, 0x01, 0x09, false, true);  // a night game
            put_older_game(schedule, 0, 5, 2, 0x0c, 0x07, true, true);   // a doubleheader
            put_older_game(schedule, 1, 10, 7, 0x1a, 0x12, false, false); // second league
            ASSERT_TRUE(write_older_file(schedule, path("schedules", old_schedule_files[number])));
        }
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string path(const char* dir, const std::string& name) const { return (root_ / dir / name).string(); }
    // Runs the converter in this process and returns its exit code, handing over the error text if
    // asked. The arguments are string views, so the three path strings are named locals that stay
    // alive through the call.
    int convert(std::string* err_text = nullptr) const {
        const std::string source = (root_ / "source").string();
        const std::string schedules = (root_ / "schedules").string();
        const std::string out_dir = (root_ / "out").string();
        const std::vector<std::string_view> args = {"--source", source, "--schedules", schedules,
                                                    "--out", out_dir};
        std::ostringstream out, err;
        const int code = run_convert93(args, out, err);
        if (err_text != nullptr) *err_text = err.str();
        return code;
    }

    fs::path root_;
};

TEST_F(Convert93Test, TeamsUniverseAndSchedulesAreWritten) {
    std::string err;
    ASSERT_EQ(convert(&err), 0) << err;
    const auto stems = sibling_team_stems();
    // The indices sit at the edges of groups of seven: the league is index / 14 and the division
    // is (index % 14) / 7. Index 13 gives league 0, division 1; index 21 gives league 1, division
    // 1.
    const struct {
        int index;
        std::uint8_t league, division;
    } places[] = {{0, 0, 0}, {6, 0, 0}, {7, 0, 1}, {13, 0, 1}, {14, 1, 0}, {21, 1, 1}, {27, 1, 1}};
    for (const auto& place : places) {
        auto team = record_file<TeamRecord>(path("out", stems[place.index] + ".t30"));
        ASSERT_NE(team, nullptr) << place.index;
        EXPECT_EQ(team->league, place.league) << place.index;
        EXPECT_EQ(team->division, place.division) << place.index;
        EXPECT_EQ(team->team_code, 0);
        EXPECT_EQ(field_text(team->file_stem), stems[place.index]);
        EXPECT_EQ(team->recent_results, 0xffff);
        EXPECT_EQ(team->last_game_day, 77);
        EXPECT_EQ(team->gm.scouting_emphasis[3], 20);
        EXPECT_EQ(team->manager_profile[7], 50);
        // Slot 2 is among the first ten, which SetUp wrote with position 0.
        const PlayerRecord& pitcher = team->players[0][2];
        EXPECT_EQ(pitcher.record_year, 1993);
        EXPECT_EQ(pitcher.sacrifice_flies, 1);
        EXPECT_EQ(pitcher.sacrifice_bunts, 0);
        EXPECT_EQ(player_pitch_type(pitcher, 4), 4);
        EXPECT_EQ(player_pitch_type(pitcher, 2), 0);
        EXPECT_GT(pitcher.ground_balls_induced, 0);
        // The whole record is compared, so block 4 must be an exact copy of block 0 for this slot,
        // including fields the test does not name.
        EXPECT_TRUE(std::memcmp(&team->players[4][2], &pitcher, sizeof pitcher) == 0);
        EXPECT_EQ(field_text(team->players[3][2].last_name), "S2");
    }

    auto universe = record_file<UniverseRecord>(path("out", "1993.m35"));
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->directory), "1993");
    EXPECT_EQ(field_text(universe->display_name), "1993");
    EXPECT_EQ(universe->season_first_day, 5);
    EXPECT_EQ(universe->season_last_day, 160);
    EXPECT_EQ(universe->round_first_day[0], 160);
    EXPECT_EQ(universe->round_first_day[1], 170);
    EXPECT_EQ(universe->round_first_day[2], 180);
    EXPECT_EQ(universe->series_length[1], 5);
    EXPECT_EQ(universe->series_length[2], 7);
    EXPECT_EQ(universe->all_star_day, 100);
    EXPECT_EQ(universe->leagues[0].designated_hitter, 1);
    EXPECT_EQ(universe->leagues[1].designated_hitter, 0);
    const LeagueRecord& league = universe->leagues[0];
    EXPECT_EQ(field_text(league.team_stems[11]), stems[9]); // old slot 9
    // The order list holds slot numbers, so its 9 must become 11 along with the team, while the
    // 255 after it must pass through unchanged.
    EXPECT_EQ(league.standings_order[0], 11);
    EXPECT_EQ(league.standings_order[1], 255);
    EXPECT_EQ(league.home_wins[11], 50);
    EXPECT_EQ(league.home_losses[11], 40);
    EXPECT_EQ(league.games_behind[11], 35);
    // The first entry of one league and entry 2499 of the other are sampled to show that the
    // schedules inside the universe are filled with the unused mark.
    EXPECT_EQ(league.schedule[0].day, SCHEDULE_UNUSED_DAY);
    EXPECT_EQ(universe->leagues[1].schedule[2499].day, SCHEDULE_UNUSED_DAY);

    // One entry per game, two for the doubleheader without its night flag; codes per schedule.
    const struct {
        // Files 0 and 1 keep code 7 and raise 9 and 12 by 2, to 11 and 14. File 2 raises 7 and 9
        // by 5, to 12 and 14, and 12 by 10, to 22. The second league's 0x1a is 0x10 | 10; its mark
        // becomes 0x20 and its 10 becomes 12 or 20.
        int number;
        std::uint8_t night_home, double_visitor, double_home, second_visitor;
    } schedules[] = {{0, 11, 14, 7, 0x20 | 12}, {1, 11, 14, 7, 0x20 | 12}, {2, 14, 22, 12, 0x20 | 20}};
    for (const auto& c : schedules) {
        const auto first_league = schedule_file(path("out", std::to_string(c.number) + "A.SCH"));
        // Three entries come from two games, because the doubleheader counts twice. The size is
        // asserted first as the lines below index up to entry 2.
        ASSERT_EQ(first_league.size(), 3u) << c.number;
        EXPECT_EQ(first_league[0].day, 3);
        EXPECT_EQ(first_league[0].flags, SCHEDULE_NIGHT);
        EXPECT_EQ(first_league[0].visitor, 1);
        EXPECT_EQ(first_league[0].home, c.night_home) << c.number;
        for (int i : {1, 2}) {
            EXPECT_EQ(first_league[i].day, 5);
            EXPECT_EQ(first_league[i].flags, 0);
            EXPECT_EQ(first_league[i].visitor, c.double_visitor) << c.number;
            EXPECT_EQ(first_league[i].home, c.double_home) << c.number;
        }
        const auto second_league = schedule_file(path("out", std::to_string(c.number) + "N.SCH"));
        ASSERT_EQ(second_league.size(), 1u);
        EXPECT_EQ(second_league[0].visitor, c.second_visitor) << c.number;
        EXPECT_EQ(second_league[0].day, 10);
    }
}

// Breaks one input in each of three ways: a team file missing, a team file of the wrong size, and
// a schedule missing. Exit code 1 means that something was reported, not that the run stopped, so
// outputs of the intact inputs must still exist.
TEST_F(Convert93Test, MissingOrShortFilesAreReportedAndTheRestConverted) {
    const auto stems = sibling_team_stems();
    fs::remove(path("source", stems[3] + ".V20"));
    fs::resize_file(path("source", stems[4] + ".V20"), 11734);
    fs::remove(path("schedules", old_schedule_files[1]));
    std::string err;
    EXPECT_EQ(convert(&err), 1);
    EXPECT_NE(err.find(stems[3] + ".V20"), std::string::npos) << err;
    EXPECT_NE(err.find(stems[4] + ".V20"), std::string::npos) << err;
    EXPECT_NE(err.find("162_2_28.SCH"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(path("out", stems[3] + ".t30")));
    EXPECT_FALSE(fs::exists(path("out", stems[4] + ".t30")));
    EXPECT_TRUE(fs::exists(path("out", stems[5] + ".t30")));
    EXPECT_TRUE(fs::exists(path("out", "1993.m35")));
    // Output numbers follow the input's place in the list: losing input 1 leaves out 1A.SCH, while
    // 2N.SCH keeps its number.
    EXPECT_FALSE(fs::exists(path("out", "1A.SCH")));
    EXPECT_TRUE(fs::exists(path("out", "2N.SCH")));

    std::ostringstream out, usage;
    // Leaves out two of the options that convert passes. The wrong command line has its own code,
    // 2, distinct from the 1 given for bad input files.
    const std::vector<std::string_view> wrong = {"--source", "x"};
    EXPECT_EQ(run_convert93(wrong, out, usage), 2);
}

} // namespace
} // namespace vellamore
