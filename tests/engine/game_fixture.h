// A stand-in universe for the engine's game tests: the data kit's installation in a temporary
// directory, loaded as the program loads it (system record, universe, team cache), and the
// set-up of a simulated game between two cached teams.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore::gamekit {

namespace fs = std::filesystem;

inline fs::path make_temp_dir(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// The kit's universe, made once per suite (seed 7) and loaded again before every test, so a
// test may change teams, standings and files freely.
class KitGame : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-game");
        KitOptions options{(root_ / "work").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
        fs::copy(root_ / "work", root_ / "pristine", fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(root_ / "work");
        fs::copy(root_ / "pristine", root_ / "work", fs::copy_options::recursive);
        old_dir_ = fs::current_path();
        fs::current_path(root_ / "work");
        set_data_path((root_ / "data").string());
        load_system_record();
        load_universe();
        load_all_teams();
    }
    void TearDown() override {
        free_game_record();
        home_team = nullptr;
        visiting_team = nullptr;
        free_all_teams();
        set_current_universe(nullptr);
        fs::current_path(old_dir_);
    }

    // The cache slots that hold a team (team index + 30 for the second league); the kit's
    // divisions of 5, 5 and 4 use indexes 0..4, 10..14 and 20..23.
    static std::vector<int> team_slots() {
        std::vector<int> slots;
        for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
            if (cached_team(slot) != nullptr) slots.push_back(slot);
        return slots;
    }

    // A game between the cached teams of two slots,
    // with the kind, codes and night flag set as the season driver sets them.
    static void set_up_game(int home_slot, int visitor_slot, std::uint8_t kind = GAME_KIND_REGULAR,
                            std::uint8_t night = 1) {
        home_team = cached_team(home_slot);
        visiting_team = cached_team(visitor_slot);
        allocate_game_record();
        game_record->kind = kind;
        game_record->home_code = home_team->team_code;
        game_record->visiting_code = visiting_team->team_code;
        game_record->night_game = night;
        set_game_leagues();
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }

    static fs::path root_;
    static bool made_;
    static std::string messages_;
    fs::path old_dir_;
};

inline fs::path KitGame::root_;
inline bool KitGame::made_ = false;
inline std::string KitGame::messages_;

} // namespace vellamore::gamekit

// The fixture's first name, still used by some suites. Prefer gamekit: a namespace called
// `testing` next to `using namespace vellamore` makes a plain `testing::` ambiguous.
namespace vellamore::testing {
using gamekit::KitGame;
} // namespace vellamore::testing
