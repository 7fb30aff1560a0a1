/*
 * Builds a throwaway directory tree for a fuzz program and writes its inputs there as files. The
 * first start makes the tree, moves the process into "work" and points the data path at "data"
 * beside it; later calls return at once, so the first call decides whether an installation is
 * present. The paths it sets are shared by the other functions, so start must come before
 * put_file.
 */
#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "datakit.h"
#include "generic/system.h"
#include "model/datapath.h"
#include "platform/audio.h"
#include "platform/backend.h"

namespace vellamore::fuzz {
namespace {

namespace fs = std::filesystem;

// Also the mark that start has run: empty until the directory exists.
std::string root;      // the temporary directory holding everything
std::string work;      // the working tree (current directory)
std::string pristine;  // an untouched copy of the working tree

// Leaves by exception, so the fatal exit unwinds to a handler instead of ending the process.
[[noreturn]] void throw_fatal(const std::string&) { throw FatalExit{}; }

// Runs at exit, where an escaping exception would terminate the process; hence the error code.
void remove_root() {
    std::error_code ignored;
    if (!root.empty()) fs::remove_all(root, ignored);
}

[[noreturn]] void give_up(const std::string& why) {
    std::cerr << "fuzz set-up: " << why << "\n";
    std::abort();
}

} // namespace

void start(bool with_installation) {
    if (!root.empty()) return;
    host::select_backend(host::BackendKind::headless);
    host::set_audio_capture(false);
    set_fatal_exit_hook(throw_fatal);
    std::string pattern = (fs::temp_directory_path() / "vellamore-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) give_up("no temporary directory");
    root = pattern;
    std::atexit(remove_root);
    work = (fs::path(root) / "work").string();
    pristine = (fs::path(root) / "pristine").string();
    const std::string data = (fs::path(root) / "data").string();
    fs::create_directories(work);
    fs::create_directories(data);
    if (with_installation) {
        // scripts/fuzz makes one installation for the seeds and names it here: a copy is much
        // quicker than writing every file again (each one flushed to disk).
        const char* prepared = std::getenv("VELLAMORE_FUZZ_INSTALLATION");
        std::error_code failed;
        if (prepared != nullptr && *prepared != '\0') {
            const auto recursive =
                fs::copy_options::recursive | fs::copy_options::overwrite_existing;
            fs::copy(fs::path(prepared) / "work", work, recursive, failed);
            // Skipped after a failure, since a successful copy would clear the error.
            if (!failed) fs::copy(fs::path(prepared) / "data", data, recursive, failed);
            if (failed)
                give_up("the installation in " + std::string(prepared) + " could not be copied");
        } else {
            std::ostringstream err;
            if (!make_installation(KitOptions{work, data, KIT_DEFAULT_SEED}, err))
                give_up("the stand-in installation could not be made: " + err.str());
        }
        fs::copy(work, pristine, fs::copy_options::recursive);
    }
    set_data_path(data + "/");
    // Comes last because a relative installation path is resolved against the starting directory.
    fs::current_path(work);
}

const std::string& work_dir() { return work; }
const std::string& pristine_dir() { return pristine; }

void put_file(std::string_view relative, const std::uint8_t* data, std::size_t size) {
    const fs::path path = fs::path(work) / std::string(relative);
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // A directory left in the file's place by an earlier input would keep the file away.
    if (fs::is_directory(path, ignored)) fs::remove_all(path, ignored);
    // Truncating keeps a longer earlier input's tail out of this one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // With size 0 data may be null; the file is still created, empty.
    if (size > 0)
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) give_up("cannot write " + path.string());
}

// Reads little-endian, with bytes past the end as zero: 01 02 alone gives 0x0201, or 513.
std::uint32_t input_u32(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        if (offset + i < size) value |= static_cast<std::uint32_t>(data[offset + i]) << (8 * i);
    return value;
}

} // namespace vellamore::fuzz
