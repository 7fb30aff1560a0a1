// The headless backend's input script: parsed whole as a file, then parsed line by line and
// played into the input queue as the event pump would. Screenshot steps are left out of the
// play, so that no input names a file to be written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/headless/script.h"
#include "platform/input.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    fuzz::put_file("script.txt", data, size);
    host::Script script;
    std::string error;
    script.load("script.txt", error);

    std::vector<host::ScriptStep> steps;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto step = host::parse_script_line(text.substr(start, end - start), error);
        if (step && step->kind != host::StepKind::shot) steps.push_back(*step);
        start = end + 1;
    }
    host::Script played;
    played.set_steps(std::move(steps));
    std::string message;
    for (int poll = 0; poll < 200 && played.on_poll(message) == 0; ++poll) {
        while (host::key_waiting()) host::read_key();
    }
    host::reset_input();
    return 0;
}
