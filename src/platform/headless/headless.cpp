// The headless backend: no window, a virtual clock, input from the script named by
// VELLAMORE_SCRIPT (or only what tests push), and screenshots as PNG files.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/headless/script.h"

namespace vellamore::host {

namespace {

class HeadlessBackend final : public Backend {
  public:
    HeadlessBackend() {
        const char* path = std::getenv("VELLAMORE_SCRIPT");
        if (path != nullptr && *path != '\0') {
            std::string error;
            if (!script_.load(path, error)) {
                std::fprintf(stderr, "vellamore: %s\n", error.c_str());
                std::fflush(nullptr);
                std::exit(SCRIPT_EXIT_BAD_SCRIPT);
            }
            scripted_ = true;
        }
    }

    BackendKind kind() const override { return BackendKind::headless; }

    std::uint32_t now_ms() override { return clock_; }
    void sleep_ms(std::uint32_t ms) override { clock_ += ms; }
    bool clock_is_virtual() const override { return true; }

    void open_display() override {}
    void present(const std::uint8_t*, const std::uint8_t*) override {}
    void close_display() override {}

    void pump() override {
        if (!scripted_) {
            return;
        }
        std::string message;
        int code = script_.on_poll(message);
        if (code != 0) {
            std::fprintf(stderr, "vellamore: %s\n", message.c_str());
            std::fflush(nullptr);
            std::exit(code);
        }
    }

    void show_fatal_message(const char*) override {}

    // Audio: what is queued is recorded (when capture is on) and played out on the virtual
    // clock, 22,050 samples a second.
    bool open_audio() override {
        audio_open_ = audio_capture_enabled();
        played_until_ = clock_;
        queued_ = 0;
        return audio_open_;
    }
    void close_audio() override {
        audio_open_ = false;
        queued_ = 0;
    }
    void queue_audio(const std::uint8_t* samples, std::size_t count) override {
        if (!audio_open_) {
            return;
        }
        drain_audio();
        if (queued_ == 0) {
            played_until_ = clock_;
        }
        queued_ += count;
        record_captured_audio(samples, count);
    }
    std::size_t queued_audio() override {
        drain_audio();
        return queued_;
    }
    void clear_audio() override { queued_ = 0; }

  private:
    void drain_audio() {
        std::uint64_t elapsed = clock_ - played_until_;
        std::uint64_t played = elapsed * AUDIO_SAMPLE_RATE / 1000;
        if (played >= queued_) {
            queued_ = 0;
            played_until_ = clock_;
            return;
        }
        queued_ -= static_cast<std::size_t>(played);
        played_until_ += static_cast<std::uint32_t>(played * 1000 / AUDIO_SAMPLE_RATE);
    }

    std::uint32_t clock_ = 0;
    bool audio_open_ = false;
    std::size_t queued_ = 0;
    std::uint32_t played_until_ = 0; // the moment up to which the queue has been played
    Script script_;
    bool scripted_ = false;
};

} // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

} // namespace vellamore::host
