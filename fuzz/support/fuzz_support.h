// What every fuzz program shares: the headless backend, a private working directory that is
// the current directory while the program runs, the input written there as a file so that the
// program's own readers take it through the host file layer, and a fatal-exit hook that turns
// the program's fatal message into the end of one input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellamore::fuzz {

// Thrown by the fatal-exit hook where the program would print "SYSTEM ERROR" and end.
struct FatalExit {};

// Once per process. Makes the working directory (removed again at exit) and, with
// `with_installation`, the stand-in installation in it: the working tree in the directory
// itself, the read-only tree in its "data" subdirectory (the data path points there). The
// installation is copied from VELLAMORE_FUZZ_INSTALLATION ("work" and "data" below it) when
// that names one, else made afresh.
void start(bool with_installation = false);

// The working directory's host path, and that of the untouched copy of the installation's
// working tree.
const std::string& work_dir();
const std::string& pristine_dir();

// Writes the bytes as a file below the working directory (a relative host path, parents
// made as needed), replacing what was there. A missing input (size 0) still makes the file.
void put_file(std::string_view relative, const std::uint8_t* data, std::size_t size);

// Runs the reader and its users; a fatal exit inside ends only this input. True when it ran
// to the end.
template <typename F> bool guarded(F&& run) {
    try {
        run();
        return true;
    } catch (const FatalExit&) {
        return false;
    }
}

// A little-endian value from the input at an offset, 0 past its end (for inputs that carry
// a few choices in front of the file's bytes).
std::uint32_t input_u32(const std::uint8_t* data, std::size_t size, std::size_t offset);

} // namespace vellamore::fuzz
