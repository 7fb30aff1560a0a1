// The printer device: a command through a pipe, or the file "prn.txt".
#include "platform/printer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

#include "platform/files.h"

namespace vellamore::host {

namespace {

std::string last_text;
int text_count = 0;
bool online = true;

// A command that stops reading early must not end the program: while the text is written the
// broken-pipe signal is ignored, so the write fails instead.
class IgnoreBrokenPipe {
  public:
    IgnoreBrokenPipe() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        saved_ok_ = sigaction(SIGPIPE, &ignore, &saved_) == 0;
    }
    ~IgnoreBrokenPipe() {
        if (saved_ok_) sigaction(SIGPIPE, &saved_, nullptr);
    }
    IgnoreBrokenPipe(const IgnoreBrokenPipe&) = delete;
    IgnoreBrokenPipe& operator=(const IgnoreBrokenPipe&) = delete;

  private:
    struct sigaction saved_ {};
    bool saved_ok_ = false;
};

bool print_through_command(const char* command, std::string_view text) {
    std::fflush(nullptr); // what the program has buffered must not reach the child twice
    std::FILE* pipe = ::popen(command, "w");
    if (pipe == nullptr) return false;
    // Only after the command has started: an ignored signal stays ignored in the child, and the
    // command (a pipeline of its own, say) must get the broken-pipe signal as usual.
    IgnoreBrokenPipe guard;
    const bool written =
        std::fwrite(text.data(), 1, text.size(), pipe) == text.size() && std::fflush(pipe) == 0;
    const int status = ::pclose(pipe);
    return written && status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool print_text(std::string_view text) {
    last_text.assign(text);
    ++text_count;
    const char* command = std::getenv(PRINTER_COMMAND_VARIABLE);
    if (command != nullptr && *command != '\0') return print_through_command(command, text);
    return append_file(PRINTER_FILE, text.data(), text.size());
}

bool printer_online() {
    return online;
}
void set_printer_online(bool on) {
    online = on;
}

const std::string& last_printed_text() {
    return last_text;
}
int printed_text_count() {
    return text_count;
}
void clear_printed_text() {
    last_text.clear();
    text_count = 0;
}

} // namespace vellamore::host
