// Name lists for tests: a temporary data root with a "NAMES35" directory whose lists are
// written record by record, and a universe whose season year the name draw reads.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/names.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore::testing_names {

// The bytes of a list: each name in a record of `size` bytes, NUL-padded; a name as long as
// the record fills it without a NUL.
inline std::string list_bytes(const std::vector<std::string>& names, std::size_t size) {
    std::string bytes;
    for (const std::string& name : names) {
        std::string record = name.substr(0, size);
        record.resize(size, '\0');
        bytes += record;
    }
    return bytes;
}

class NameListsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vellamore-names-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(root_ / "NAMES35");
        set_data_path(root_.string());
        universe_ = std::make_unique<UniverseRecord>();
        std::memset(universe_.get(), 0, sizeof(UniverseRecord));
        universe_->season_year = 2000;
        set_current_universe(universe_.get());
    }

    void TearDown() override {
        close_name_files();
        set_current_universe(nullptr);
        set_data_path("");
        std::filesystem::remove_all(root_);
    }

    void write_list(const std::string& file, const std::string& bytes) {
        std::ofstream out(root_ / "NAMES35" / file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void write_first_names(const std::string& file, const std::vector<std::string>& names) {
        write_list(file, list_bytes(names, FIRST_NAME_RECORD));
    }
    // The same last names in all five last-name files, whichever is chosen.
    void write_last_names(const std::vector<std::string>& names) {
        for (int i = 1; i <= LAST_NAME_LIST_FILES; ++i)
            write_list("last" + std::to_string(i) + ".txt", list_bytes(names, LAST_NAME_RECORD));
    }
    // A small set of plain lists.
    void write_standard_lists() {
        write_first_names("firstm.txt", {"JOHN", "PETE", "MIKE", "TOM"});
        write_first_names("firstf.txt", {"ANNA", "MARY"});
        write_last_names({"SMITH", "JONES", "WASHINGTONIAN", "LEE"});
    }

    std::filesystem::path root_;
    std::unique_ptr<UniverseRecord> universe_;
};

} // namespace vellamore::testing_names
