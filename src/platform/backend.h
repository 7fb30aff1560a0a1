// The two host backends behind the display, the input and the clock:
//  - "sdl" (the default): a real window, SDL input mapped to DOS key codes, real time;
//  - "headless" (VELLAMORE_BACKEND=headless): no window, a virtual clock and the input script
//    named by VELLAMORE_SCRIPT; also what in-process tests use.
// The backend is chosen on first use from VELLAMORE_BACKEND; tests may choose it directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vellamore::host {

enum class BackendKind { sdl, headless };

class Backend {
  public:
    virtual ~Backend() = default;
    virtual BackendKind kind() const = 0;

    // The clock.
    virtual std::uint32_t now_ms() = 0;
    virtual void sleep_ms(std::uint32_t ms) = 0;
    virtual bool clock_is_virtual() const = 0;

    // The display: open the 640 x 480 picture, show the adapter's memory and palette, leave
    // the graphics mode.
    virtual void open_display() = 0;
    virtual void present(const std::uint8_t* video, const std::uint8_t* palette) = 0;
    virtual void close_display() = 0;

    // Gathers input into the input layer (platform/input.h).
    virtual void pump() = 0;
    // Lets the process sleep until input arrives or ms milliseconds pass, so that a loop
    // waiting for the user costs next to nothing. Input that arrives is gathered as pump()
    // does. Without a real clock (headless) it returns at once.
    virtual void wait_for_input(std::uint32_t /*ms*/) {}
    // Moves the window's pointer to (x, y) of the 640 x 480 picture (nothing without a window).
    virtual void warp_pointer(int /*x*/, int /*y*/) {}

    // Shows a fatal message to the user and waits until it is acknowledged, when the backend
    // can (the text has already gone to the standard error stream).
    virtual void show_fatal_message(const char* text) = 0;

    // Audio: a queue of unsigned 8-bit mono samples at 22,050 Hz (platform/audio.h).
    // open_audio is false when there is no device (headless: when capture is off).
    virtual bool open_audio() = 0;
    virtual void close_audio() = 0;
    virtual void queue_audio(const std::uint8_t* samples, std::size_t count) = 0;
    // The bytes queued and not yet played.
    virtual std::size_t queued_audio() = 0;
    // Drops what is queued.
    virtual void clear_audio() = 0;
};

// The active backend, created on first use.
Backend& backend();
BackendKind backend_kind();
// Replaces the active backend by a new one of the given kind (for tests and tools).
void select_backend(BackendKind kind);

// Makers of the two backends (in platform/sdl and platform/headless).
std::unique_ptr<Backend> make_sdl_backend();
std::unique_ptr<Backend> make_headless_backend();

} // namespace vellamore::host
