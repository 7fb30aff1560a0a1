// A base for whole-program tests: one stand-in installation for the suite, a fresh copy of its
// working tree for each test, and a run of the real program headless on a script there.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "../test_files.h"

namespace vellamore::testing {

inline std::filesystem::path program_binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// A record read whole from a file, or null when the file has another size.
template <typename Record> std::unique_ptr<Record> read_whole_record(const std::filesystem::path& path) {
    const std::string bytes = read_bytes(path);
    if (bytes.size() != sizeof(Record)) return nullptr;
    auto record = std::make_unique<Record>();
    std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

// Each suite deriving from it (Tag: the suite itself) gets its own installation.
template <typename Tag> class ProgramTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-program-tree");
        std::ostringstream err;
        made_ = !root_.empty() &&
                make_installation({(root_ / "pristine").string(), data().string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        std::filesystem::remove_all(work());
        std::filesystem::copy(root_ / "pristine", work(), std::filesystem::copy_options::recursive);
    }

    static std::filesystem::path work() { return root_ / "work"; }
    static std::filesystem::path data() { return root_ / "data"; }
    static std::filesystem::path shot(const std::string& name) { return root_ / name; }

    // Runs the program on the script; its exit code (the error output in *err).
    static int run(const std::vector<std::string>& script, std::string* err = nullptr) {
        {
            std::ofstream out(root_ / "script.txt", std::ios::trunc);
            for (const std::string& line : script) out << line << "\n";
        }
        const std::string command = "cd '" + work().string() +
                                    "' && VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
                                    (root_ / "script.txt").string() + "' VELLAMORE_SEED=3 '" +
                                    (program_binary_dir() / "vellamore").string() + "' '" +
                                    data().string() + "' >/dev/null 2>'" +
                                    (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        if (err != nullptr) *err = read_bytes(root_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static inline std::filesystem::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

} // namespace vellamore::testing
