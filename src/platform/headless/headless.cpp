// The headless backend: no window, a virtual clock, input from the script named by
// VELLAMORE_SCRIPT (or only what tests push), and screenshots as PNG files.
#include <cstdio>
#include <cstdlib>
#include <string>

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

  private:
    std::uint32_t clock_ = 0;
    Script script_;
    bool scripted_ = false;
};

} // namespace

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }

} // namespace vellamore::host
