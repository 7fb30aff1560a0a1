// A general-manager universe in a scratch working tree ("teams35/GMTEST/") with hand-made
// teams in the team cache, for the record book, the awards and the Hall of Fame.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore::testing_support {

namespace fs = std::filesystem;

// Gives each test its own new temporary directory and makes it the working directory, so relative
// paths under "teams35/" resolve inside it. SetUp publishes a zeroed universe record through the
// global pointer; add_team then fills the global team cache and that record's league tables, and
// add_player fills a team that add_team returned. TearDown releases the cached teams and withdraws
// the global pointer before the fixture's own record is destroyed.
class GmFixture : public ::testing::Test {
  protected:
    static constexpr const char* DIRECTORY = "GMTEST";
    static constexpr int SEASON_YEAR = 2030;

    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/gm-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        saved_cwd_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories(std::string("teams35/") + DIRECTORY);
        universe_ = std::make_unique<UniverseRecord>();
        // Zeroing matters beyond tidiness: add_team increments the division counts and relies on
        // their starting at 0.
        std::memset(universe_.get(), 0, sizeof(UniverseRecord));
        set_field_text(universe_->directory, DIRECTORY);
        universe_->gm_mode = 1;
        universe_->season_year = SEASON_YEAR;
        universe_->games_per_team = 162;
        // Only a raw pointer is handed over; universe_ stays the owner, which is why TearDown has
        // to clear it.
        set_current_universe(universe_.get());
    }

    void TearDown() override {
        free_all_teams();
        set_current_universe(nullptr);
        // Step out of the scratch tree first, so that the process is not left in a deleted
        // directory.
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
    }

    UniverseRecord& universe() { return *universe_; }

    // A cached team of a league at an index, named and in the league's team table.
    TeamRecord& add_team(int league, int index, const std::string& name,
                         const std::string& abbreviation, int wins = 81, int losses = 81) {
        const int slot = league * LEAGUE_TEAMS + index;
        // Filling a slot twice destroys the earlier team, so references to it from a previous call
        // dangle.
        team_cache[slot] = std::make_unique<TeamRecord>();
        TeamRecord& team = *team_cache[slot];
        std::memset(&team, 0, sizeof team);
        set_field_text(team.name, name);
        set_field_text(team.abbreviation, abbreviation);
        set_field_text(team.gm.name, "GM " + abbreviation);
        team.team_code = make_team_code(league, index);
        // The odd game goes to the away count: 81 wins become 40 at home and 41 away, so the two
        // always add up to the total asked for.
        team.home_wins = static_cast<std::uint8_t>(wins / 2);
        team.away_wins = static_cast<std::uint8_t>(wins - wins / 2);
        team.home_losses = static_cast<std::uint8_t>(losses / 2);
        team.away_losses = static_cast<std::uint8_t>(losses - losses / 2);
        LeagueRecord& l = universe_->leagues[league];
        set_field_text(l.team_names[index], name);
        set_field_text(l.team_stems[index], abbreviation);
        // Ten indexes make a division, so index 12 counts towards division 1. A repeated index
        // would be counted twice.
        ++l.division_teams[index / 10];
        return team;
    }

    // The same named player in every block of the slot; returns his simulated-season record.
    static PlayerRecord& add_player(TeamRecord& team, int slot, const std::string& first,
                                    const std::string& last, int position) {
        for (int b = 0; b < PLAYER_BLOCKS; ++b) {
            PlayerRecord& p = team.players[b][slot];
            std::memset(&p, 0, sizeof p);
            set_field_text(p.first_name, first);
            set_field_text(p.last_name, last);
            p.position = static_cast<std::uint8_t>(position);
            p.team_code = team.team_code;
            p.experience = 3;
        }
        return team.players[PLAYER_BLOCK_SIMULATED][slot];
    }

    std::string universe_path(const std::string& file) const {
        return std::string("teams35/") + DIRECTORY + "/" + file;
    }

    std::vector<char> file_bytes(const std::string& file) const {
        std::ifstream in(universe_path(file), std::ios::binary);
        // A file that can't be opened yields an empty vector, the same as an empty file.
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    }

    void write_bytes(const std::string& file, const void* data, std::size_t size) const {
        std::ofstream out(universe_path(file), std::ios::binary);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

  private:
    fs::path root_;
    fs::path saved_cwd_;
    std::unique_ptr<UniverseRecord> universe_;
};

} // namespace vellamore::testing_support
