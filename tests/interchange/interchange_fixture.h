// A stand-in installation for the suite, a fresh copy of its working tree as the current
// directory of each test, and its universe loaded as the current one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/team.h"
#include "model/universe.h"
#include "../test_files.h"

namespace vellamore::testing {

// One installation is built for the whole suite and its pristine tree is only copied from; each
// test gets a new copy, work, as its current directory and may change files there freely. SetUp
// reads the universe record from that copy and makes it the current one, and TearDown withdraws it
// before universe_ frees the record. The file helpers use paths relative to the current directory,
// so they see a test's own changes and belong between SetUp and TearDown.
class InterchangeTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-interchange");
        std::ostringstream err;
        // The check comes first because an empty root_ would make both paths relative and build
        // the installation in the current directory.
        made_ = !root_.empty() && make_installation({(root_ / "pristine").string(),
                                                     (root_ / "data").string(), 7},
                                                    err);
    }
    static void TearDownTestSuite() {
        // With an error code the removal reports failure instead of throwing.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_);
        old_directory_ = std::filesystem::current_path();
        // The last test's tree must go first: copy() has no overwrite option here and would fail
        // on files that exist.
        std::filesystem::remove_all(root_ / "work");
        std::filesystem::copy(root_ / "pristine", root_ / "work",
                              std::filesystem::copy_options::recursive);
        std::filesystem::current_path(root_ / "work");
        universe_ = read<UniverseRecord>(universe_path(std::string(KIT_UNIVERSE_DIRECTORY)));
        ASSERT_NE(universe_, nullptr);
        set_current_universe(universe_.get());
    }
    void TearDown() override {
        set_current_universe(nullptr);
        std::filesystem::current_path(old_directory_);
    }

    template <typename Record> static std::unique_ptr<Record> read(const std::filesystem::path& path) {
        const std::string bytes = read_bytes(path);
        // Only an exact size is accepted, so a short or long file gives null and never a partly
        // filled record. The bytes are then copied as they are, so Record must have the file's
        // layout.
        if (bytes.size() != sizeof(Record)) return nullptr;
        auto record = std::make_unique<Record>();
        std::memcpy(record.get(), bytes.data(), sizeof(Record));
        return record;
    }
    static std::filesystem::path universe_path(const std::string& directory) {
        // A directory X gives teams35/X/X.m35.
        return std::filesystem::path("teams35") / directory / (directory + ".m35");
    }
    static std::unique_ptr<TeamRecord> team(const std::string& directory, std::string_view stem) {
        return read<TeamRecord>(std::filesystem::path("teams35") / directory /
                                (std::string(stem) + ".t35"));
    }
    // The kit's team of a league index.
    std::unique_ptr<TeamRecord> kit_team(int league, int index) const {
        // The stem comes from the universe in memory, the team's bytes from disk at the time of
        // the call.
        return team(std::string(KIT_UNIVERSE_DIRECTORY),
                    field_text(universe_->leagues[league].team_stems[index]));
    }
    // Every file of the working tree and its bytes.
    static std::map<std::string, std::string> tree_files() {
        // Ordered by path, so two snapshots compare directly. Directories are not recorded, so an
        // empty one that appears goes unnoticed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
            if (entry.is_regular_file()) files[entry.path().string()] = read_bytes(entry.path());
        return files;
    }

    static inline std::filesystem::path root_;
    static inline bool made_ = false;
    std::filesystem::path old_directory_;
    std::unique_ptr<UniverseRecord> universe_;
};

} // namespace vellamore::testing
