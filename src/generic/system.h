// The toolkit's contact with the machine: the configuration file "gnek35.cfg", the platform
// start-up and shut-down, the fatal errors, and the millisecond timers.
//
// Sound, the mouse and the cursor are started and released here in a fixed order, but their
// modules come later in the build: they are reached through platform_hooks, and a hook that is
// not set does nothing.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

struct SystemRecord;

constexpr std::size_t CONFIG_RECORD_SIZE = 303;
constexpr std::size_t CONFIG_PATH_BYTES = 84;
constexpr const char* CONFIG_FILE = "gnek35.cfg";

// A joystick's calibration as the installation program measured it.
struct __attribute__((packed)) JoystickCalibration {
    std::uint8_t present; // nonzero = calibrated
    std::int32_t first_x; // at the first extreme
    std::int32_t first_y;
    std::int32_t opposite_x; // at the opposite extreme
    std::int32_t opposite_y;
    std::int32_t rest_x; // at rest
    std::int32_t rest_y;
};
static_assert(sizeof(JoystickCalibration) == 25);
static_assert(offsetof(JoystickCalibration, first_x) == 1);
static_assert(offsetof(JoystickCalibration, first_y) == 5);
static_assert(offsetof(JoystickCalibration, opposite_x) == 9);
static_assert(offsetof(JoystickCalibration, opposite_y) == 13);
static_assert(offsetof(JoystickCalibration, rest_x) == 17);
static_assert(offsetof(JoystickCalibration, rest_y) == 21);

// "gnek35.cfg", written by the installation program and only read here.
struct __attribute__((packed)) ConfigRecord {
    char video_driver_path[CONFIG_PATH_BYTES];
    char sound_path_1[CONFIG_PATH_BYTES]; // handed to the sound start-up
    char sound_path_2[CONFIG_PATH_BYTES];
    JoystickCalibration joystick_1;
    JoystickCalibration joystick_2;
    std::uint8_t spare_302;
};
static_assert(sizeof(ConfigRecord) == CONFIG_RECORD_SIZE);
static_assert(offsetof(ConfigRecord, video_driver_path) == 0);
static_assert(offsetof(ConfigRecord, sound_path_1) == 84);
static_assert(offsetof(ConfigRecord, sound_path_2) == 168);
static_assert(offsetof(ConfigRecord, joystick_1) == 252);
static_assert(offsetof(ConfigRecord, joystick_2) == 277);
static_assert(offsetof(ConfigRecord, spare_302) == 302);

// The configuration as read (all zero until load_config reads it).
extern ConfigRecord config_record;

// The services of later modules that start-up, shut-down and the fatal paths call.
struct PlatformHooks {
    // Starts the sound with the configuration's two sound paths.
    void (*sound_startup)(const char* first_path, const char* second_path) = nullptr;
    void (*sound_shutdown)() = nullptr;
    // Releases the mouse: resets the driver (removing the handler), unlocks the handler and the
    // cursor image and frees the cursor's save-under buffer, in that order.
    void (*release_mouse)() = nullptr;
    // Lines the fatal error adds after the name of a file it could not access (where the
    // program looked for it, how it is started); none when not set.
    std::string (*describe_missing_file)(const char* path) = nullptr;
};
extern PlatformHooks platform_hooks;
// Whether load_config started the sound (and the shut-down must stop it).
bool sound_was_started();

// Reads the configuration file, loads the video driver it names and starts the sound. 0 when
// the file is missing (nothing else happens) or the driver named in it is present but not a
// usable driver (the sound is then not started either); otherwise 1. A driver path that is
// empty or names no file is accepted: the host adapter needs no driver.
// A file shorter than the record fills only its first bytes; the rest keeps what it held.
int load_config(const char* name);
// Copies the joystick calibration into the system record's thresholds.
void copy_joystick_calibration(const ConfigRecord& config, SystemRecord& record);
// The platform start-up, once the system record is read: configuration, screens, CD-ROM
// request buffers, the CD-ROM drive letter and the joystick thresholds.
void system_startup();
// Frees the screens and releases the mouse. The video mode is left as it is.
void release_display();
// Unloads the video driver and stops the sound.
void system_shutdown();
// Mode 3 (80-column text) leaves the graphics display; other modes are ignored.
void set_video_mode(int mode);

// Ends the program: "SYSTEM ERROR" with "Unable to access file '<path>'", or "Not Enough
// Memory Available" when memory_flag is nonzero, on the standard error stream, the file
// followed by what platform_hooks.describe_missing_file says of it (the SDL backend
// also shows it in a message box and waits for it to be closed; headless does not wait); then
// releases the display, the driver and the sound and exits with code 8.
[[noreturn]] void fatal_error(const char* path, int memory_flag);
// Ends the program because no mouse driver answers; exit code 8.
[[noreturn]] void no_mouse_exit();
// A test hook, unset in the program: when set, the fatal paths call it with their message
// before anything else. The fuzz programs set one that throws, so that a file the program
// refuses with its fatal message ends that one input instead of the whole run.
void set_fatal_exit_hook(void (*hook)(const std::string& text));

// Waits until n milliseconds have passed since the previous call (the first never waits),
// then remembers now.
void pace_ms(std::uint32_t n);
// One start moment serves both timers, so only one of them may be in use at a time. Asked
// under the headless backend's virtual clock whether a span has passed, they wait it out (the
// clock moves on at once), so every timed wait finishes at once there.
void start_seconds_timer();
int seconds_elapsed(std::uint32_t n);
void start_ms_timer();
int ms_elapsed(std::uint32_t n);
// Waits n milliseconds, ending early when a key is read; returns the last key read (an
// extended key's scan code), 0 when none.
int wait_ms_or_key(std::uint32_t n);
// Waits n milliseconds, reading and dropping keys meanwhile; returns the last key read.
int wait_ms(std::uint32_t n);
// The printer is always ready (the port is not probed).
int printer_ready();
void ignore_argument(int value);

} // namespace vellamore
