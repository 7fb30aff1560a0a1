// A scratch directory as the current directory, the headless backend, and fresh screens, for
// the screen toolkit's tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "generic/vga.h"
#include "platform/backend.h"
#include "platform/input.h"

namespace vellamore::testing {

// Gives each test a scratch directory of its own under the system's temporary path, named from the
// process id and the test's name, and makes it the current one. SetUp selects the headless backend
// and resets input before allocating the screens. TearDown frees the screens and goes back to the
// saved directory before it deletes the scratch one. A derived fixture that overrides either has
// to call it too.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::select_backend(host::BackendKind::headless);
        host::reset_input();
        old_directory_ = std::filesystem::current_path();
        directory_ = std::filesystem::temp_directory_path() /
                     ("vellamore-screen-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        std::filesystem::current_path(directory_);
        allocate_screens();
    }
    void TearDown() override {
        free_screens();
        std::filesystem::current_path(old_directory_);
        // The error_code overload keeps a failed delete from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    static void write_file(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // A bare name such as "a.pal" has an empty parent path, so "." takes its place.
        std::filesystem::create_directories(std::filesystem::path(name).parent_path().empty()
                                                ? "."
                                                : std::filesystem::path(name).parent_path());
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    static std::vector<std::uint8_t> read_file(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path directory_;
    std::filesystem::path old_directory_;
};

} // namespace vellamore::testing
