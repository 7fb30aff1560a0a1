// Gathering the leaders' list over a small universe of three cached teams and post-season
// copies written beside it: cache and slot order, the block of the kind, the working team, the
// BY TEAM totals of teams and of copies, selections without players, and the situational
// values of the situation screen.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "statistics/sitstats.h"
#include "statistics/statlead.h"
#include "statistics/statscr.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// A used slot: its name in block 0, its at-bats (or batters faced) in block `block` marking it.
void put_player(TeamRecord& team, int slot, const char* name, bool pitcher, std::uint8_t code) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& p = team.players[block][slot];
        set_field_text(p.last_name, name);
        set_field_text(p.first_name, "JO");
        p.position = pitcher ? 0 : 8;
        p.team_code = code;
        p.at_bats[0] = static_cast<std::uint16_t>(100 * block + slot);
    }
}

std::unique_ptr<TeamRecord> make_team(std::uint8_t code, const char* prefix) {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0, sizeof(TeamRecord));
    team->team_code = code;
    for (int slot = 0; slot < 3; ++slot)
        put_player(*team, slot, (std::string(prefix) + std::to_string(slot)).c_str(), slot == 1, code);
    return team;
}

class LeaderListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vellamore-leaders-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        saved_cwd_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories(root_ / "teams35" / "LEAGUE");
        universe_ = std::make_unique<UniverseRecord>();
        std::memset(universe_.get(), 0, sizeof(UniverseRecord));
        set_field_text(universe_->directory, "LEAGUE");
        universe_->leagues[0].division_teams[0] = 2;
        universe_->leagues[1].division_teams[0] = 1;
        set_current_universe(universe_.get());
        team_cache[0] = make_team(0, "A");
        team_cache[1] = make_team(1, "B");
        team_cache[30] = make_team(32, "C");
        // A block-1 record without a name stays a row of its own.
        team_cache[1]->players[1][0].last_name[0] = '\0';
        working_ = make_team(1, "B");
        current_team = working_.get();
        current_team_loaded = 1;
        leader_view = LEADER_VIEW_ALL;
        replace_leader_rows(0);
    }
    void TearDown() override {
        for (auto& slot : team_cache) slot.reset();
        current_team = nullptr;
        current_team_loaded = 0;
        set_current_universe(nullptr);
        free_leader_rows();
        leader_view = LEADER_VIEW_ALL;
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
    }

    // A post-season copy of the kind's name, its players carrying the code 255.
    void write_copy(const char* name, std::uint8_t code, std::uint8_t header_code) {
        auto copy = make_team(NO_TEAM, "P");
        copy->team_code = header_code;
        set_field_text(copy->file_stem, name);
        write_team_copy(*copy, code);
    }

    static std::vector<int> marks() {
        std::vector<int> out;
        for (int i = 0; i < leader_count; ++i) out.push_back(leader_rows[static_cast<std::size_t>(i)].at_bats[0]);
        return out;
    }

    fs::path root_, saved_cwd_;
    std::unique_ptr<UniverseRecord> universe_;
    std::unique_ptr<TeamRecord> working_;
};

TEST_F(LeaderListTest, PlayersComeInCacheAndSlotOrderFromTheBlockOfTheKind) {
    struct Case {
        std::uint8_t view, leagues, players, kind;
        std::vector<int> marks;
    };
    const std::vector<Case> cases = {
        {LEADER_VIEW_ALL, LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_SIMULATED,
         {100, 102, 100, 102, 100, 102}},
        {LEADER_VIEW_ALL, 1, LEADER_LIST_PITCHERS, LEADER_KIND_CAREER, {201}},
        {LEADER_VIEW_BY_POSITION, 0, LEADER_LIST_PITCHERS, LEADER_KIND_HISTORICAL, {1, 1}},
        {LEADER_VIEW_TEAM, LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_CAREER, {200, 202}},
    };
    for (const Case& c : cases) {
        leader_view = c.view;
        gather_leaders(c.leagues, c.players, c.kind);
        EXPECT_EQ(marks(), c.marks) << "view " << int(c.view) << " kind " << int(c.kind);
    }
    // The nameless block-1 record of team B is the third row, not overwritten by the next.
    leader_view = LEADER_VIEW_ALL;
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_SIMULATED);
    EXPECT_EQ(leader_rows[2].last_name[0], '\0');
    EXPECT_EQ(std::string(field_text(leader_rows[3].last_name)), "B2");
}

TEST_F(LeaderListTest, ASelectionWithoutPlayersKeepsTheList) {
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_HISTORICAL);
    const std::vector<int> before = marks();
    // No copies at all, a working team without pitchers, a league without teams.
    gather_leaders(0, LEADER_LIST_BATTERS, LEADER_KIND_PLAYOFFS);
    for (PlayerRecord& p : working_->players[0]) p.position = p.last_name[0] != 0 ? 7 : 0;
    leader_view = LEADER_VIEW_TEAM;
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_PITCHERS, LEADER_KIND_HISTORICAL);
    leader_view = LEADER_VIEW_BY_TEAM;
    universe_->leagues[1].division_teams[0] = 0;
    gather_leaders(1, LEADER_LIST_BATTERS, LEADER_KIND_HISTORICAL);
    EXPECT_EQ(marks(), before);
}

TEST_F(LeaderListTest, ByTeamTotalsFillTheCountedRowsOnly) {
    leader_view = LEADER_VIEW_BY_TEAM;
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_SIMULATED);
    ASSERT_EQ(leader_count, 3);
    const std::vector<int> codes = {leader_rows[0].team_code, leader_rows[1].team_code,
                                    leader_rows[2].team_code};
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 32}));
    EXPECT_EQ(leader_rows[0].at_bats[0], 100 + 101 + 102);
    // The league counts one team less than it caches: the second is never written past it.
    universe_->leagues[0].division_teams[0] = 1;
    gather_leaders(0, LEADER_LIST_BATTERS, LEADER_KIND_SIMULATED);
    ASSERT_EQ(leader_count, 1);
    EXPECT_EQ(leader_rows.size(), 1u);
    EXPECT_EQ(leader_rows[0].team_code, 0);
}

TEST_F(LeaderListTest, PostSeasonCopiesOfTwoTeamsGiveTheirPlayersAndTotals) {
    write_copy("playoffs", 0, 0);
    write_copy("playoffs", 1, 1);
    // A copy that is not whole counts as none.
    { std::ofstream(root_ / "teams35" / "LEAGUE" / "playoffs.32") << "short"; }
    EXPECT_EQ(count_postseason_copies(0, LEADER_KIND_PLAYOFFS), 2);
    EXPECT_EQ(count_postseason_copies(1, LEADER_KIND_PLAYOFFS), 0);
    EXPECT_EQ(count_postseason_copies(0, LEADER_KIND_CHAMPIONSHIP), 0);

    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_PLAYOFFS);
    EXPECT_EQ(marks(), (std::vector<int>{100, 102, 100, 102}));

    // The players carry code 255; each team still gets its own row with its header's code.
    leader_view = LEADER_VIEW_BY_TEAM;
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_BATTERS, LEADER_KIND_PLAYOFFS);
    ASSERT_EQ(leader_count, 2);
    EXPECT_EQ(leader_rows[0].team_code, 0);
    EXPECT_EQ(leader_rows[1].team_code, 1);
    EXPECT_EQ(leader_rows[1].at_bats[0], 100 + 101 + 102);

    // ONE TEAM: the working team (code 1) finds its copy by the header's code.
    EXPECT_EQ(current_team_postseason_code(LEADER_KIND_PLAYOFFS), 1);
    leader_view = LEADER_VIEW_TEAM;
    gather_leaders(LEADER_BOTH_LEAGUES, LEADER_LIST_PITCHERS, LEADER_KIND_PLAYOFFS);
    EXPECT_EQ(marks(), (std::vector<int>{101}));
    working_->team_code = 32;
    EXPECT_EQ(current_team_postseason_code(LEADER_KIND_PLAYOFFS), NO_TEAM);
}

TEST_F(LeaderListTest, RowTeamTextsNeedAnIndexBelowThirty) {
    set_field_text(universe_->leagues[1].team_names[0], "COMETS");
    set_field_text(universe_->leagues[1].team_abbreviations[0], "COM");
    PlayerRecord record{};
    for (std::uint8_t code : {std::uint8_t{32}, std::uint8_t{0x3E}, std::uint8_t{255}}) {
        record.team_code = code;
        const bool named = code == 32;
        EXPECT_EQ(row_team_name(record), named ? "COMETS" : "") << int(code);
        EXPECT_EQ(row_team_abbreviation(record), named ? "COM" : "") << int(code);
    }
}

TEST_F(LeaderListTest, KindButtonsNameTheSeasonsOfTheGeneralManagerMode) {
    struct Case {
        std::uint8_t gm_mode, kind;
        const char* label;
    };
    for (const Case& c : {Case{0, LEADER_KIND_HISTORICAL, "HIST SEASON"},
                          Case{0, LEADER_KIND_SIMULATED, "SIM SEASON"},
                          Case{1, LEADER_KIND_HISTORICAL, "LAST SEASON"},
                          Case{1, LEADER_KIND_SIMULATED, "THIS SEASON"},
                          Case{1, LEADER_KIND_PLAYOFFS, "SIM PLAYOFFS"},
                          Case{1, LEADER_KIND_CHAMPIONSHIP, "SIM CHAMPS"},
                          Case{1, LEADER_KIND_CAREER, "CAREER"}}) {
        universe_->gm_mode = c.gm_mode;
        EXPECT_EQ(leader_kind_label(c.kind), c.label);
    }
}

// ---- situational values ----

class SituationalValueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        situation_index = 0;
        situational_qualify = 1;
        leader_direction = LEADER_MOST;
        leader_view = LEADER_VIEW_ALL;
    }
    void TearDown() override { situation_index = 0; }
    char text[LEADER_TEXT_SIZE] = {};
};

TEST_F(SituationalValueTest, ComplementsQualifyAndCapTheirCounts) {
    PlayerRecord batter{};
    batter.position = 8;
    batter.at_bats[0] = 200;
    batter.at_bats[1] = 300;
    batter.sit_at_bats[8] = 200; // home
    batter.hits[1] = 280;
    batter.sit_hits[8] = 10;
    situation_index = 11; // away: the totals minus the home games
    EXPECT_EQ(batting_situation_value(batter, 0, 2, text), 300u + LEADER_QUALIFY_RAISE);
    EXPECT_STREQ(text, "300");
    EXPECT_EQ(batting_situation_value(batter, 1, 2, text), 255u + LEADER_QUALIFY_RAISE);
    EXPECT_STREQ(text, "255");
    situation_index = 8;
    EXPECT_EQ(batting_situation_value(batter, 0, 2, text), 200u + LEADER_QUALIFY_RAISE);
    // Totals below the situation (an edited record) stop at 0.
    batter.at_bats[0] = batter.at_bats[1] = 0;
    situation_index = 11;
    EXPECT_EQ(batting_situation_value(batter, 0, 2, text), 0u);
    EXPECT_EQ(batting_situation_value(batter, 7, 2, text), 0u);
    EXPECT_STREQ(text, ".000");
}

TEST_F(SituationalValueTest, PitchersRatesAndThresholds) {
    PlayerRecord pitcher{};
    situation_index = 6; // late and close: 40 faced qualify a pitcher
    pitcher.sit_faced[6] = 30;
    pitcher.sit_walks_allowed[6] = 5;
    pitcher.sit_hits_allowed[6] = 5;
    pitcher.sit_doubles_allowed[6] = 1;
    EXPECT_EQ(pitching_situation_value(pitcher, 7, 2, text), static_cast<std::uint32_t>(rate(5, 25)));
    EXPECT_STREQ(text, ".200");
    EXPECT_EQ(pitching_situation_value(pitcher, 8, 2, text), static_cast<std::uint32_t>(rate(6, 25)));
    EXPECT_EQ(pitching_situation_value(pitcher, 9, 2, text), static_cast<std::uint32_t>(rate(10, 30)));
    pitcher.sit_faced[6] = 41;
    EXPECT_GE(pitching_situation_value(pitcher, 0, 2, text), LEADER_QUALIFY_RAISE);
    // LEAST puts the qualifying players first by raising the others.
    leader_direction = LEADER_LEAST;
    EXPECT_EQ(pitching_situation_value(pitcher, 0, 2, text), 41u);
    pitcher.sit_faced[6] = 40;
    EXPECT_EQ(pitching_situation_value(pitcher, 0, 2, text), 40u + LEADER_QUALIFY_RAISE);
}

} // namespace
} // namespace vellamore
