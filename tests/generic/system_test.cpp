// The configuration file, start-up, the fatal paths and the timers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "generic/svgac.h"
#include "generic/system.h"
#include "model/stload.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "screen_fixture.h"

namespace vellamore {
namespace {

using testing::ScreenTest;

// Covers reading the configuration file, start-up, the exits on fatal errors and the timed waits.
// A test writes a configuration and perhaps a driver to disk, and load_config reads them into the
// global config_record. ConfigTest puts record_sound_startup into platform_hooks, so sound_starts
// and sound_paths tell whether the sound was started and with which paths. The hooks and the
// record are shared by all tests, so they are reset both before and after each one.
std::string sound_paths;
int sound_starts = 0;
void record_sound_startup(const char* first, const char* second) {
    ++sound_starts;
    // The bar between the paths lets one comparison check both texts and their order.
    sound_paths = std::string(first) + "|" + second;
}

class ConfigTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        config_record = {};
        unload_video_driver();
        sound_starts = 0;
        sound_paths.clear();
        platform_hooks = {};
        // Set after the hooks are emptied, or the assignment above would wipe it.
        platform_hooks.sound_startup = record_sound_startup;
    }
    void TearDown() override {
        // Emptied before system_shutdown, so that it cannot call a hook that a test has installed.
        platform_hooks = {};
        system_shutdown();
        config_record = {};
        ScreenTest::TearDown();
    }

    static ConfigRecord config(const char* driver) {
        ConfigRecord c{};
        std::snprintf(c.video_driver_path, sizeof c.video_driver_path, "%s", driver);
        std::snprintf(c.sound_path_1, sizeof c.sound_path_1, "%s", "C:\\SOUND\\A.DIG");
        std::snprintf(c.sound_path_2, sizeof c.sound_path_2, "%s", "C:\\SOUND\\B.MDI");
        return c;
    }
    // A smaller size produces a file that is cut off; a size beyond the record would read past c.
    static void write_config(const ConfigRecord& c, std::size_t size = CONFIG_RECORD_SIZE) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&c);
        write_file(CONFIG_FILE, std::vector<std::uint8_t>(bytes, bytes + size));
    }
    static void write_driver(const char* name) {
        std::vector<std::uint8_t> file(32, 0);
        file[8] = 16;
        // The length is given because the literal contains zero bytes. After the signature come
        // version 0x0100 and granularity 0x40, or 64, low byte first.
        std::memcpy(file.data() + 16, "MTM\x00\x01\x40\x00", 7);
        write_file(name, file);
    }
};

TEST_F(ConfigTest, DriverNamedAndPresentIsLoadedAndSoundStarts) {
    write_driver("drivers/vesa.drv");
    // The capitals and the backslash must still find the lower-case file written above.
    write_config(config("drivers\\VESA.DRV"));
    EXPECT_EQ(load_config(CONFIG_FILE), 1);
    EXPECT_TRUE(video_driver_loaded());
    EXPECT_EQ(sound_starts, 1);
    EXPECT_EQ(sound_paths, "C:\\SOUND\\A.DIG|C:\\SOUND\\B.MDI");
    EXPECT_TRUE(sound_was_started());
}

TEST_F(ConfigTest, NoDriverIsNeededByTheHostAdapter) {
    for (const char* driver : {"", "C:\\VELL35\\NONE.DRV"}) {
        SCOPED_TRACE(driver);
        sound_starts = 0;
        write_config(config(driver));
        EXPECT_EQ(load_config(CONFIG_FILE), 1);
        EXPECT_FALSE(video_driver_loaded());
        EXPECT_EQ(sound_starts, 1);
    }
}

TEST_F(ConfigTest, UnusableDriverOrMissingFileStartsNoSound) {
    // A driver that exists but has no valid signature makes loading fail, whereas a missing one is
    // accepted.
    write_file("bad.drv", std::vector<std::uint8_t>(32, 0));
    write_config(config("bad.drv"));
    EXPECT_EQ(load_config(CONFIG_FILE), 0);
    EXPECT_EQ(load_config("missing.cfg"), 0);
    EXPECT_EQ(sound_starts, 0);
    EXPECT_FALSE(sound_was_started());
}

TEST_F(ConfigTest, PathsAreTerminatedInsideTheirFields) {
    ConfigRecord c{};
    // Filled to the last byte, the fields have no terminator in the file. Loading must put a zero
    // at index 83, which leaves 83 letters.
    std::memset(c.video_driver_path, 'A', sizeof c.video_driver_path);
    std::memset(c.sound_path_1, 'B', sizeof c.sound_path_1);
    std::memset(c.sound_path_2, 'C', sizeof c.sound_path_2);
    write_config(c);
    EXPECT_EQ(load_config(CONFIG_FILE), 1); // an 83-letter driver name that is no file
    EXPECT_EQ(config_record.video_driver_path[83], '\0');
    EXPECT_EQ(config_record.sound_path_2[83], '\0');
    EXPECT_EQ(sound_paths, std::string(83, 'B') + "|" + std::string(83, 'C'));
}

TEST_F(ConfigTest, ShortFileLeavesTheRestOfTheRecord) {
    // The file's record holds zeros in these places, so 7 and 9 survive only if nothing beyond the
    // bytes read is touched.
    config_record.joystick_2.present = 7;
    config_record.spare_302 = 9;
    ConfigRecord c = config("");
    c.joystick_1.present = 1;
    // 260 bytes reach the first joystick's present value but end before the second joystick.
    write_config(c, 260);
    EXPECT_EQ(load_config(CONFIG_FILE), 1);
    EXPECT_EQ(config_record.joystick_1.present, 1);
    EXPECT_EQ(config_record.joystick_2.present, 7);
    EXPECT_EQ(config_record.spare_302, 9);
}

TEST(JoystickCalibration, ThresholdsAreHalfwayRoundedDown) {
    ConfigRecord c{};
    c.joystick_1 = {1, -11, 20, 31, -4, 10, 5}; // first x, y; opposite x, y; rest x, y
    c.joystick_2 = {0, 1, 2, 3, 4, 5, 6};
    SystemRecord record{};
    record.joystick_present[1] = 1;
    record.joystick2_thresholds[0] = 1234;
    copy_joystick_calibration(c, record);
    EXPECT_EQ(record.joystick_present[0], 1);
    // The order is rest x, rest y, then the midpoints between rest and first y, opposite y, first
    // x and opposite x: (20 + 5) / 2 = 12, (-4 + 5) / 2 = 0 and (31 + 10) / 2 = 20. Plain integer
    // division would turn -0.5 into 0.
    const std::int16_t expected[6] = {10, 5, 12, 0, -1, 20}; // (-11 + 10) / 2 = -0.5 -> -1
    for (int i = 0; i < 6; ++i) EXPECT_EQ(record.joystick1_thresholds[i], expected[i]) << i;
    // A joystick that is not calibrated only clears its present byte.
    EXPECT_EQ(record.joystick_present[1], 0);
    EXPECT_EQ(record.joystick2_thresholds[0], 1234);
}

TEST_F(ConfigTest, StartupFillsTheSystemRecord) {
    ConfigRecord c = config("");
    c.joystick_2 = {1, 0, 0, 100, 100, 50, 50};
    write_config(c);
    // Released first, so the non-null checks below prove that start-up allocates the screens.
    free_screens();
    SystemRecord record{};
    SystemRecord* saved = system_record;
    system_record = &record;
    system_startup();
    // Restored at once, because record is local to this test.
    system_record = saved;
    EXPECT_NE(work_screen, nullptr);
    EXPECT_NE(overlay_screen, nullptr);
    EXPECT_NE(background_screen, nullptr);
    EXPECT_EQ(record.cd_drive_letter, 'D');
    EXPECT_EQ(record.joystick_present[1], 1);
    // Halfway between the opposite x of 100 and the rest x of 50.
    EXPECT_EQ(record.joystick2_thresholds[5], 75);
    EXPECT_EQ(sound_starts, 1);
}

// ---- Fatal paths ----

void say_sound_stopped() { std::fputs("[sound stopped]", stderr); }
// Writes to stderr, where the exit tests look for their pattern, so the order of the hooks becomes
// part of the match.
void say_mouse_released() { std::fputs("[mouse released]", stderr); }

TEST_F(ConfigTest, FatalErrorReportsReleasesAndExits8WithoutWaiting) {
    platform_hooks.sound_shutdown = say_sound_stopped;
    platform_hooks.release_mouse = say_mouse_released;
    write_config(config(""));
    ASSERT_EQ(load_config(CONFIG_FILE), 1);
    // The anchors at both ends allow no other output, and they require the message first, then the
    // mouse release, then the sound stop.
    EXPECT_EXIT(fatal_error("extras35\\font1.fnt", 0), ::testing::ExitedWithCode(8),
                "^\nSYSTEM ERROR\n\n Unable to access file 'extras35\\\\font1.fnt'\n"
                "\\[mouse released\\]\\[sound stopped\\]$");
    // With 1 as the second argument the memory message is printed and no file name is needed.
    EXPECT_EXIT(fatal_error(nullptr, 1), ::testing::ExitedWithCode(8),
                "^\nSYSTEM ERROR\n\nNot Enough Memory Available\n");
    // The sound hook follows the message directly, so the mouse hook must not run on this path.
    EXPECT_EXIT(no_mouse_exit(), ::testing::ExitedWithCode(8),
                "A mouse driver is not present.\nCheck your autoexec.bat file for mouse driver "
                "installation.\nFor example: C:\\\\MOUSE\\\\MOUSE.EXE\n\\[sound stopped\\]$");
}

// ---- Timers on the virtual clock ----

TEST_F(ConfigTest, TimedWaitsFinishAtOnceAndExactly) {
    std::uint32_t t0 = host::now_ms();
    start_ms_timer();
    EXPECT_EQ(ms_elapsed(0), 1);
    EXPECT_EQ(host::now_ms(), t0);
    // Spans count from start_ms_timer and not from the previous call, so this ends at t0 + 250.
    EXPECT_EQ(ms_elapsed(250), 1);
    EXPECT_EQ(host::now_ms(), t0 + 250);
    EXPECT_EQ(ms_elapsed(100), 1); // already passed: the clock stays
    EXPECT_EQ(host::now_ms(), t0 + 250);

    start_seconds_timer();
    EXPECT_EQ(seconds_elapsed(2), 1);
    // The seconds timer was started at t0 + 250, and 2000 ms are added to that.
    EXPECT_EQ(host::now_ms(), t0 + 2250);

    t0 = host::now_ms();
    EXPECT_EQ(wait_ms(1000), 0);
    // With no key pressed, the wait runs its full length and returns 0.
    EXPECT_EQ(wait_ms_or_key(500), 0);
    EXPECT_EQ(host::now_ms(), t0 + 1500);
}

TEST_F(ConfigTest, PaceWaitsForTheRestOfTheSpanSinceTheLastCall) {
    pace_ms(1000); // may wait for an earlier call's span; remembers now
    std::uint32_t t0 = host::now_ms();
    pace_ms(0);
    EXPECT_EQ(host::now_ms(), t0);
    host::sleep_ms(30);
    // 30 ms have already passed since the last call, so only 70 more are waited.
    pace_ms(100);
    EXPECT_EQ(host::now_ms(), t0 + 100);
    host::sleep_ms(150);
    pace_ms(100); // already longer ago: no wait
    // The previous call ended at t0 + 100, and the sleep added 150.
    EXPECT_EQ(host::now_ms(), t0 + 250);
}

} // namespace
} // namespace vellamore
