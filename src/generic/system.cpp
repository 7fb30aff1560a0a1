// Configuration, start-up and shut-down, fatal errors and timers.
#include "generic/system.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generic/svgac.h"
#include "generic/vga.h"
#include "model/cdrom.h"
#include "model/stload.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"

namespace vellamore {

// Reads the configuration, starts and stops the platform, ends the program on fatal errors and
// measures time. Start-up fills config_record first, because the video driver, the sound and the
// joystick thresholds are taken from it. Both fatal paths meet in one function that shows the
// message, releases what was started and exits with code 8. The seconds timer, the millisecond
// timer and the key-reading waits share one start moment, while pace_ms keeps its own.
ConfigRecord config_record{};
PlatformHooks platform_hooks;

namespace {

bool sound_started = false;
bool in_fatal_path = false;
void (*fatal_exit_hook)(const std::string& text) = nullptr;

std::uint32_t timer_start = 0;
bool pace_moment_known = false;
std::uint32_t pace_moment = 0;

// The field text of a configuration path; the record keeps each terminated inside its bytes.
std::string config_path(const char* field) {
    return std::string(field, strnlen(field, CONFIG_PATH_BYTES));
}

// The record comes raw from a file, so a path may fill all 84 bytes. Forcing the last byte to zero
// leaves at most 83 characters and a proper C string.
void terminate_paths(ConfigRecord& config) {
    config.video_driver_path[CONFIG_PATH_BYTES - 1] = '\0';
    config.sound_path_1[CONFIG_PATH_BYTES - 1] = '\0';
    config.sound_path_2[CONFIG_PATH_BYTES - 1] = '\0';
}

// (a + b) / 2 rounded down, kept to 16 bits as the record stores it. The sum is formed in 64
// bits so that no reading can overflow it.
std::int16_t half_sum(std::int32_t a, std::int32_t b) {
    // The shift rounds towards minus infinity where a division would round towards zero: -3 and 0
    // give -2, not -1.
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int16_t>(sum >> 1);
}

// Writes six values in a fixed order: rest x, rest y, the two y midpoints, the two x midpoints. A
// midpoint lies halfway between an extreme and rest: first_y 10 with rest_y 60 gives 35.
void copy_thresholds(const JoystickCalibration& stick, std::int16_t* thresholds) {
    thresholds[0] = static_cast<std::int16_t>(stick.rest_x);
    thresholds[1] = static_cast<std::int16_t>(stick.rest_y);
    thresholds[2] = half_sum(stick.first_y, stick.rest_y);
    thresholds[3] = half_sum(stick.opposite_y, stick.rest_y);
    thresholds[4] = half_sum(stick.first_x, stick.rest_x);
    thresholds[5] = half_sum(stick.opposite_x, stick.rest_x);
}

void stop_sound() {
    if (sound_started) {
        // Cleared before the hook is called, so that a fatal error raised inside the hook does not
        // call it a second time.
        sound_started = false;
        if (platform_hooks.sound_shutdown != nullptr) {
            platform_hooks.sound_shutdown();
        }
    }
}

// The common end of the fatal paths: tell the user, release everything, exit 8.
[[noreturn]] void fatal_exit(const std::string& text, bool release_screens) {
    // The hook runs before this function changes any state, so one that throws leaves
    // in_fatal_path false.
    if (fatal_exit_hook != nullptr) {
        fatal_exit_hook(text);
    }
    std::fputs(text.c_str(), stderr);
    std::fflush(nullptr);
    if (!in_fatal_path) {
        in_fatal_path = true; // a failure while releasing must not come back here
        host::backend().show_fatal_message(text.c_str());
        if (release_screens) {
            release_display();
        }
        unload_video_driver();
        stop_sound();
    }
    std::fflush(nullptr);
    std::exit(8);
}

// Restarts the shared timer, so a seconds timer in progress is lost. Under the virtual clock the
// first ms_elapsed test waits out the whole span, so the loop body never runs and the result is 0.
int read_keys_until(std::uint32_t n, bool stop_at_key) {
    int last = 0;
    start_ms_timer();
    while (!(stop_at_key && last != 0) && ms_elapsed(n) == 0) {
        host::pump_events();
        bool read = false;
        while (host::key_waiting()) {
            last = host::read_key();
            read = true;
        }
        if (!read) {
            host::sleep_ms(1);
        }
    }
    return last;
}

// Whether n ms have passed since `since`; under the virtual clock the rest of the span is
// waited out first, so the answer is always yes.
bool span_passed(std::uint32_t since, std::uint64_t n) {
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10
    // gives 32.
    std::uint32_t elapsed = host::now_ms() - since;
    if (elapsed >= n) {
        return true;
    }
    if (host::clock_is_virtual()) {
        std::uint64_t rest = std::min<std::uint64_t>(n - elapsed, UINT32_MAX);
        host::sleep_ms(static_cast<std::uint32_t>(rest));
        return true;
    }
    return false;
}

} // namespace

bool sound_was_started() { return sound_started; }

int load_config(const char* name) {
    host::File file(name != nullptr ? name : "", "rb");
    if (!file.is_open()) {
        return 0;
    }
    std::uint8_t bytes[CONFIG_RECORD_SIZE] = {};
    std::size_t got = std::fread(bytes, 1, sizeof bytes, file.get());
    file.close();
    std::memcpy(&config_record, bytes, got);
    terminate_paths(config_record);

    std::string driver = config_path(config_record.video_driver_path);
    int result = load_video_driver(driver.c_str());
    if (result != VIDEO_DRIVER_OK && result != VIDEO_DRIVER_CANNOT_OPEN) {
        std::fprintf(stderr, "vellamore: the video driver '%s' is not usable (%d)\n",
                     driver.c_str(), result);
        return 0;
    }
    if (platform_hooks.sound_startup != nullptr) {
        std::string first = config_path(config_record.sound_path_1);
        std::string second = config_path(config_record.sound_path_2);
        platform_hooks.sound_startup(first.c_str(), second.c_str());
        sound_started = true;
    }
    return 1;
}

// An absent stick only has its flag cleared; its old thresholds stay, so joystick_present must be
// checked before using them.
void copy_joystick_calibration(const ConfigRecord& config, SystemRecord& record) {
    const JoystickCalibration sticks[2] = {config.joystick_1, config.joystick_2};
    for (int i = 0; i < 2; ++i) {
        bool present = sticks[i].present != 0;
        record.joystick_present[i] = present ? 1 : 0;
        if (!present) {
            continue;
        }
        std::int16_t thresholds[6];
        copy_thresholds(sticks[i], thresholds);
        for (int k = 0; k < 6; ++k) {
            if (i == 0) {
                record.joystick1_thresholds[k] = thresholds[k];
            } else {
                record.joystick2_thresholds[k] = thresholds[k];
            }
        }
    }
}

// A failed load_config does not stop the start-up: with no file the record stays as it was,
// initially all zero, which marks both sticks absent. Without a system_record the drive letter and
// thresholds are skipped.
void system_startup() {
    load_config(CONFIG_FILE);
    allocate_screens();
    cd_requests_init();
    if (system_record != nullptr) {
        system_record->cd_drive_letter = cd_drive_letter();
        copy_joystick_calibration(config_record, *system_record);
    }
}

void release_display() {
    free_screens();
    if (platform_hooks.release_mouse != nullptr) {
        platform_hooks.release_mouse();
    }
}

void system_shutdown() {
    unload_video_driver();
    stop_sound();
}

void set_video_mode(int mode) {
    if (mode == 3) {
        host::set_text_mode();
    }
}

void fatal_error(const char* path, int memory_flag) {
    // The graphics display is left before the message is built and shown.
    set_video_mode(3);
    std::string text = "\nSYSTEM ERROR";
    if (memory_flag != 0) {
        text += "\n\nNot Enough Memory Available\n";
    } else {
        text += "\n\n Unable to access file '";
        text += path != nullptr ? path : "";
        text += "'\n";
        if (platform_hooks.describe_missing_file != nullptr)
            text += platform_hooks.describe_missing_file(path != nullptr ? path : "");
    }
    fatal_exit(text, true);
}

void set_fatal_exit_hook(void (*hook)(const std::string& text)) { fatal_exit_hook = hook; }

// Passing false skips release_display, and with it the release_mouse hook; the video driver and
// the sound are still released.
void no_mouse_exit() {
    fatal_exit("\nSYSTEM ERROR: A mouse driver is not present.\n"
               "Check your autoexec.bat file for mouse driver installation.\n"
               "For example: C:\\MOUSE\\MOUSE.EXE\n",
               false);
}

// With n 50, a call 20 ms after the previous one ended sleeps 30 ms, and one 80 ms after returns
// at once. Lateness is not made up later, because the moment is reset to now each time.
void pace_ms(std::uint32_t n) {
    if (pace_moment_known) {
        std::uint32_t elapsed = host::now_ms() - pace_moment;
        if (elapsed < n) {
            host::sleep_ms(n - elapsed);
        }
    }
    pace_moment = host::now_ms();
    pace_moment_known = true;
}

void start_seconds_timer() { timer_start = host::now_ms(); }

int seconds_elapsed(std::uint32_t n) {
    // Widened before the multiplication: 5,000,000 seconds are 5,000,000,000 ms, which would wrap
    // to 705,032,704 in 32 bits.
    return span_passed(timer_start, static_cast<std::uint64_t>(n) * 1000) ? 1 : 0;
}

void start_ms_timer() { timer_start = host::now_ms(); }

int ms_elapsed(std::uint32_t n) { return span_passed(timer_start, n) ? 1 : 0; }

int wait_ms_or_key(std::uint32_t n) { return read_keys_until(n, true); }

int wait_ms(std::uint32_t n) { return read_keys_until(n, false); }

int printer_ready() { return 1; }

void ignore_argument(int) {}

} // namespace vellamore
