// A whole stand-in universe in a temporary directory, loaded as the program loads it: the
// system record, the universe, the team cache and the name lists. Made once per suite and
// copied fresh for every test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/random.h"
#include "model/names.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/seasonui.h"
#include "model/datapath.h"

namespace vellamore {

// Builds one installation per suite in static storage, then gives each test a private copy of it
// as the working directory. SetUp switches to that copy and sets the data path before it loads
// anything into the program's global state. TearDown closes and frees what was loaded, resets the
// globals and deletes the copy, so the next test starts again from the untouched tree.
class KitUniverseTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vellamore-yearend-XXXXXX").string();
        // mkdtemp writes the real name into pattern; an empty root_ records that it failed.
        root_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
        KitOptions options{(fs::path(root_) / "pristine").string(),
                           (fs::path(root_) / "data").string(), 11};
        std::ostringstream err;
        // The short circuit keeps the kit from being written to relative paths when there is no
        // root. The result is kept for SetUp to assert on, with the kit's messages.
        made_ = !root_.empty() && make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    void SetUp() override {
        namespace fs = std::filesystem;
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(work());
        // This copy doesn't overwrite existing files, so a leftover work tree has to be gone
        // first.
        fs::copy(fs::path(root_) / "pristine", work(), fs::copy_options::recursive);
        saved_cwd_ = fs::current_path();
        fs::current_path(work());
        // The data directory is not copied: every test of the suite reads the same one.
        set_data_path((fs::path(root_) / "data").string());
        load_system_record();
        load_universe();
        load_all_teams();
        open_name_files();
        reset_season_ui();
        // A fixed seed makes the random draws repeat from run to run.
        set_random_seed(5);
    }
    void TearDown() override {
        reset_season_ui();
        close_name_files();
        free_all_teams();
        // These are cleared, not freed, so that no pointer to a released team survives into the
        // next test.
        home_team = visiting_team = nullptr;
        set_current_universe(nullptr);
        set_data_path("");
        std::filesystem::current_path(saved_cwd_);
        std::filesystem::remove_all(work());
    }

    static std::filesystem::path work() { return std::filesystem::path(root_) / "work"; }
    static std::filesystem::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }
    static std::vector<char> file_bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    template <typename Entry> static std::vector<Entry> read_entries(const std::filesystem::path& path) {
        const std::vector<char> bytes = file_bytes(path);
        // Integer division drops an incomplete last entry: 25 bytes of 10-byte entries give 2.
        // Entry must be trivially copyable, since its bytes are copied straight in.
        std::vector<Entry> entries(bytes.size() / sizeof(Entry));
        if (!entries.empty()) std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(Entry));
        return entries;
    }

    // Static because the suite-level functions run without a fixture object.
    static inline std::string root_;
    static inline bool made_ = false;
    static inline std::string messages_;
    std::filesystem::path saved_cwd_;
};

} // namespace vellamore
