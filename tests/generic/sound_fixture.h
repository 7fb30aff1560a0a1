// The headless backend with its audio capture, the sound started, a data directory holding the
// kit's music tracks, and a system record with the music switch on.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "generic/music.h"
#include "generic/sound.h"
#include "kitmedia.h"
#include "model/stload.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "model/datapath.h"

namespace vellamore::testing {

// Gives each test its own sound environment: the headless backend, a temporary directory with
// music tracks, a SystemRecord with music on, and captured audio to compare. The data path and
// system_record are global, so SetUp redirects them before starting the sound. TearDown stops
// music and sound first and only then withdraws the record and deletes the directory.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::select_backend(host::BackendKind::headless);
        host::reset_input();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vellamore-sound-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and the
        // path is taken only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(write_music_tracks(root_.string(), 35));
        previous_data_ = data_path();
        set_data_path(root_.string());
        record_ = SystemRecord{};
        record_.music_on = 1;
        // Points into this fixture, so TearDown must clear it before the object is destroyed.
        system_record = &record_;
        host::set_audio_capture(true);
        host::clear_captured_audio();
        reset_music();
        sound_startup("", "");
    }
    void TearDown() override {
        reset_music();
        sound_shutdown();
        host::set_audio_capture(true);
        host::clear_captured_audio();
        system_record = nullptr;
        set_data_path(previous_data_);
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::vector<std::uint8_t> track_bytes(int track) const {
        std::ifstream in(root_ / "music35" / MUSIC_TRACK_NAMES[static_cast<std::size_t>(track)],
                         std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static void advance_clock(std::uint32_t ms) { host::backend().sleep_ms(ms); }

    std::filesystem::path root_;
    std::string previous_data_;
    SystemRecord record_{};
};

} // namespace vellamore::testing
