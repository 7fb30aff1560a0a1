// The host file layer: DOS names mapped onto the host file system, exact record reads and
// atomic whole-file rewrites. Nothing here throws: std::filesystem is used through its
// error_code overloads and every failure comes back as false, nothing or zero.
#include "platform/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

namespace vellamore::host {

namespace fs = std::filesystem;

namespace {

// The plan behind fail_file_step and observe_file_steps: one set of counters shared by every
// function and File object in this file. With fail_at at 0 and no observer, take_step only counts.
struct FileStepPlan {
    std::uint64_t taken = 0;
    std::uint64_t fail_at = 0; // 0: nothing fails
    bool disk_full = false;
    FileStepObserver observer = nullptr;
};
FileStepPlan step_plan;

// Counts one step that changes the disk; false (errno set) when the plan makes it fail.
bool take_step(FileStep kind) {
    ++step_plan.taken;
    if (step_plan.observer != nullptr) {
        step_plan.observer(step_plan.taken, kind);
    }
    // Steps before the planned one go ahead, as do all steps when nothing is planned. The count
    // has already been raised, so fail_at 1 means the very next step after a reset.
    if (step_plan.fail_at == 0 || step_plan.taken < step_plan.fail_at) {
        return true;
    }
    // A full disk lasts: with fail_at 3, step 3 and every later write or sync fail, while
    // creating, renaming and removing still succeed. The other kind of plan fails step 3 alone and
    // lets step 4 through.
    if (step_plan.disk_full) {
        if (kind == FileStep::Write || kind == FileStep::Sync) {
            errno = ENOSPC;
            return false;
        }
        return true;
    }
    if (step_plan.taken == step_plan.fail_at) {
        errno = EIO;
        return false;
    }
    return true;
}

// True for "wb", "ab" and "rb+", false for "rb". The File constructor uses it to count only those
// opens that may change the disk.
bool writing_mode(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
}

// Folds only A-Z, whatever the locale, so bytes above 127 in a name have to match exactly.
char fold_case(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold_case(a[i]) != fold_case(b[i])) {
            return false;
        }
    }
    return true;
}

// The DOS path with its drive letter dropped and every "\" turned into "/".
std::string to_host_separators(std::string_view dos_path) {
    // The letter test keeps a name such as "1:x" whole; only a real drive prefix is cut.
    if (dos_path.size() >= 2 && dos_path[1] == ':' &&
        ((dos_path[0] >= 'A' && dos_path[0] <= 'Z') ||
         (dos_path[0] >= 'a' && dos_path[0] <= 'z'))) {
        dos_path.remove_prefix(2);
    }
    std::string path(dos_path);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    return path;
}

// The spelling on disk of `name` inside `directory`: the name itself when it exists as
// written, else the first entry in byte order that equals it without regard to case.
std::optional<std::string> find_on_disk(const std::string& directory, std::string_view name) {
    std::error_code ec;
    fs::path exact = fs::path(directory) / std::string(name);
    // symlink_status looks at the entry itself, so a symbolic link whose target is missing still
    // counts as present under its own name.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return std::string(name);
    }
    fs::directory_iterator it(directory, ec);
    if (ec) {
        return std::nullopt;
    }
    std::optional<std::string> best;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        std::string entry = it->path().filename().string();
        // Directory order is unspecified, so the smallest match is kept to make the choice
        // repeatable. With "Game.t35" and "GAME.T35" on disk, "game.t35" gives "GAME.T35", since
        // 'A' sorts before 'a'.
        if (equal_ignoring_case(entry, name) && (!best || entry < *best)) {
            best = std::move(entry);
        }
    }
    return best;
}

// Maps a path that already uses "/" component by component onto the on-disk spelling.
std::string resolve_case(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::string result = path.front() == '/' ? "/" : "";
    bool resolving = true; // false once a component is missing: nothing below it exists
    std::size_t start = 0;
    // start may equal the size once, after a trailing "/"; that yields an empty part, and start
    // then moves past the size and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        std::string_view part(path.data() + start, end - start);
        start = end + 1;
        if (part.empty()) {
            continue;
        }
        std::string name(part);
        // "." and ".." are copied without a lookup, since they are not names to be matched by
        // case.
        if (resolving && part != "." && part != "..") {
            std::optional<std::string> found = find_on_disk(result.empty() ? "." : result, part);
            if (found) {
                name = std::move(*found);
            } else {
                // From here on the remaining components are appended as written, which lets a
                // caller create new files and directories under the spelling it gave.
                resolving = false;
            }
        }
        if (!result.empty() && result.back() != '/') {
            result += '/';
        }
        result += name;
    }
    // The loop drops a trailing "/", so it is put back. result cannot be empty here: a path ending
    // in "/" either starts with "/" or has at least one component.
    if (path.back() == '/' && result.back() != '/') {
        result += '/';
    }
    return result;
}

// Matches a name against a glob of "*" and "?" without regard to case.
bool glob_match(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, star_name = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || fold_case(pattern[p]) == fold_case(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_name = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch, go back to just after the last "*" and let it cover one more
            // character of the name.
            p = star + 1;
            n = ++star_name;
        } else {
            return false;
        }
    }
    // The name is used up, so only "*" may remain in the pattern, each standing for nothing.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

// DOS pattern rules on top of the glob: a pattern ending in "." matches only names without
// an extension, and one ending in ".*" also matches names without an extension ("*.*" thus
// matches every name).
bool dos_pattern_match(std::string_view pattern, std::string_view name) {
    bool has_extension = name.find('.') != std::string_view::npos;
    // A pattern made only of dots skips this rule and is compared by the plain glob. Otherwise the
    // final dot is cut: "*." becomes "*" and accepts "README" but not "a.t35".
    if (pattern.size() >= 2 && pattern.back() == '.' &&
        pattern.find_first_not_of('.') != std::string_view::npos) {
        return !has_extension && glob_match(pattern.substr(0, pattern.size() - 1), name);
    }
    if (glob_match(pattern, name)) {
        return true;
    }
    // The glob has failed, perhaps only for want of a dot in the name, so the stem is tried alone:
    // "GAME.*" accepts "GAME" through the pattern "GAME".
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
        return !has_extension && glob_match(pattern.substr(0, pattern.size() - 2), name);
    }
    return false;
}

// The directory part of a host path ("." when there is none) and its last component.
void split_host_path(const std::string& path, std::string& directory, std::string& name) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        directory = ".";
        name = path;
    } else {
        directory = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

// Flush and close run even after a failed write, so the stream is closed on every path. fwrite may
// only fill the stdio buffer, so an error can first show up in the flush or the close.
bool write_and_close(std::FILE* file, const void* data, std::size_t size) {
    bool written = take_step(FileStep::Write) && (size == 0 || std::fwrite(data, 1, size, file) == size);
    bool flushed = std::fflush(file) == 0;
    bool closed = std::fclose(file) == 0;
    return written && flushed && closed;
}

// Creates a new file beside the target under a name no other writer uses. The mode is the
// one fopen would give (0666 less the umask); the caller copies the old file's mode over it.
int create_temporary(const std::string& directory, const std::string& name,
                     std::string& temporary) {
    // The process id separates processes and the counter separates calls within one process, so
    // concurrent writers of the same target get different names.
    static std::atomic<unsigned> counter{0};
    // Counted once, before the loop, so retries over taken names do not shift the step numbers.
    if (!take_step(FileStep::Create)) {
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = (directory == "/" ? std::string("/") : directory + "/") + "." + name + "." +
                    std::to_string(static_cast<long>(getpid())) + "." + std::to_string(counter++) +
                    ".tmp";
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes open fail with EEXIST when the name is taken, and only then is the next
        // number tried. Any other error ends the search and returns -1.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Makes a finished rename durable.
bool sync_host_directory(const std::string& directory) {
    // Syncing a file covers its contents but not necessarily the directory entry that names it, so
    // the directory needs an fsync of its own.
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The old file's permissions onto a new file that replaces it.
void keep_permissions(int fd, const std::string& target) {
    struct stat old_file;
    // Without an old regular file the new one keeps the mode given by the umask. fchmod is not
    // subject to the umask, so the old bits carry over in full.
    if (::stat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
        ::fchmod(fd, old_file.st_mode & 07777);
    }
}

// Writes, flushes, syncs and closes an open file; false when any of it failed.
bool write_sync_close(std::FILE* file, const void* data, std::size_t size) {
    bool written = take_step(FileStep::Write) && (size == 0 || std::fwrite(data, 1, size, file) == size);
    // fflush stands on the left of && so that it runs even when the write failed; the same holds
    // for fclose below.
    written = std::fflush(file) == 0 && written;
    // The flush has to come first: fsync reaches only what the kernel already has, not bytes still
    // in the stdio buffer. After an earlier failure no Sync step is counted.
    written = written && take_step(FileStep::Sync) && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    // A larger value would turn negative when cast to the signed off_t.
    if (offset > static_cast<std::uint64_t>(INT64_MAX)) {
        return false;
    }
    return ::fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

} // namespace

// Restarts the count but keeps the observer, so a plan and an observer can be active together.
void fail_file_step(std::uint64_t n, bool disk_full) {
    step_plan.taken = 0;
    step_plan.fail_at = n;
    step_plan.disk_full = disk_full;
}

// Restarts the count too, so a failure planned earlier is now numbered from this call.
void observe_file_steps(FileStepObserver observer) {
    step_plan.taken = 0;
    step_plan.observer = observer;
}

void clear_file_step_plan() {
    step_plan = FileStepPlan{};
}

std::uint64_t file_steps_taken() {
    return step_plan.taken;
}

std::string host_path(std::string_view dos_path) {
    // Separators have to be converted first, because resolve_case splits only at "/".
    return resolve_case(to_host_separators(dos_path));
}

bool file_exists(std::string_view dos_path) {
    std::error_code ec;
    return fs::is_regular_file(host_path(dos_path), ec);
}

bool directory_exists(std::string_view dos_path) {
    std::error_code ec;
    return fs::is_directory(host_path(dos_path), ec);
}

std::optional<std::uint64_t> file_size(std::string_view dos_path) {
    std::error_code ec;
    std::string path = host_path(dos_path);
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size);
}

bool read_exact(std::string_view dos_path, void* buffer, std::size_t size) {
    return read_exact_at(dos_path, 0, buffer, size);
}

bool read_exact_at(std::string_view dos_path, std::uint64_t offset, void* buffer,
                   std::size_t size) {
    // Zeroed here as well as in File::read_exact, so the buffer is also clear when the open or the
    // seek fails. An offset past the end passes the seek and then fails as a short read.
    if (size > 0) {
        std::memset(buffer, 0, size);
    }
    File file(dos_path, "rb");
    if (!file.is_open() || !file.seek(offset)) {
        return false;
    }
    return file.read_exact(buffer, size);
}

// A full run takes four steps in this order: Create, Write, Sync, Rename. Until the rename the
// target is untouched, so each earlier failure only has to drop the temporary file.
bool write_file_atomic(std::string_view dos_path, const void* data, std::size_t size) {
    // Resolving the target first means an existing file in another case is replaced under its
    // on-disk spelling instead of gaining a twin.
    std::string target = host_path(dos_path);
    std::string directory, name;
    split_host_path(target, directory, name);
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    std::string temporary;
    int fd = create_temporary(directory, name, temporary);
    if (fd < 0) {
        return false;
    }
    keep_permissions(fd, target);
    // From a successful fdopen on, the stream owns fd and write_sync_close closes both; only the
    // failure branch closes fd itself.
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    bool written = write_sync_close(file, data, size);
    // The data is synced before the rename, so after a crash the target's name cannot point at a
    // file whose bytes never reached the disk.
    if (!written || !take_step(FileStep::Rename) ||
        std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_host_directory(directory); // the file is written either way: a failure here is ignored
    return true;
}

// Takes the steps Create, Write and Sync. O_TRUNC empties an existing file at the open, so a later
// failure leaves it empty or partly written.
bool write_file_synced(std::string_view dos_path, const void* data, std::size_t size) {
    std::string path = host_path(dos_path);
    if (!take_step(FileStep::Create)) {
        return false;
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        return false;
    }
    return write_sync_close(file, data, size);
}

// Unlike rename_file, does not check for an existing target. The rename itself is not synced here;
// sync_directory on the parent makes it durable.
bool replace_file(std::string_view from_dos_path, std::string_view to_dos_path) {
    std::string from = host_path(from_dos_path);
    std::string to = host_path(to_dos_path);
    return take_step(FileStep::Rename) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool sync_directory(std::string_view dos_path) {
    return sync_host_directory(host_path(dos_path));
}

// Counts a Create step even when the file already exists. It does not sync, so true means the
// bytes were handed to the system, not that they are on the disk.
bool append_file(std::string_view dos_path, const void* data, std::size_t size) {
    if (!take_step(FileStep::Create)) {
        return false;
    }
    std::FILE* file = std::fopen(host_path(dos_path).c_str(), "ab");
    if (file == nullptr) {
        return false;
    }
    return write_and_close(file, data, size);
}

bool remove_file(std::string_view dos_path) {
    // The step comes first, so a planned failure leaves the file in place.
    return take_step(FileStep::Remove) && ::unlink(host_path(dos_path).c_str()) == 0;
}

bool rename_file(std::string_view from_dos_path, std::string_view to_dos_path) {
    std::string from = host_path(from_dos_path);
    std::string to = host_path(to_dos_path);
    std::error_code ec;
    // A target that is the source itself, for example the same name in another case, passes this
    // check. symlink_status makes a dangling link count as an existing target too.
    if (fs::exists(fs::symlink_status(to, ec)) && !fs::equivalent(from, to, ec)) {
        return false;
    }
    return take_step(FileStep::Rename) && std::rename(from.c_str(), to.c_str()) == 0;
}

bool make_directory(std::string_view dos_path) {
    // The parent directory has to exist already, as mkdir creates a single level; the mode is cut
    // by the umask.
    return take_step(FileStep::Create) && ::mkdir(host_path(dos_path).c_str(), 0777) == 0;
}

bool remove_directory(std::string_view dos_path) {
    return take_step(FileStep::Remove) && ::rmdir(host_path(dos_path).c_str()) == 0;
}

std::vector<std::string> list_matching(std::string_view dos_pattern, bool directories) {
    std::vector<std::string> names;
    std::string path = to_host_separators(dos_pattern);
    std::string directory, pattern;
    split_host_path(path, directory, pattern);
    if (pattern.empty()) {
        return names;
    }
    // Only the directory is matched to its on-disk case. The last component stays a pattern and is
    // compared with each entry below.
    directory = resolve_case(directory);
    std::error_code ec;
    fs::directory_iterator it(directory, ec);
    if (ec) {
        return names;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) {
            break;
        }
        std::string name = it->path().filename().string();
        if (!dos_pattern_match(pattern, name)) {
            continue;
        }
        std::error_code type_ec;
        bool wanted = directories ? it->is_directory(type_ec) : it->is_regular_file(type_ec);
        if (wanted && !type_ec) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::uint64_t free_disk_space(std::string_view dos_path) {
    std::string host = host_path(dos_path);
    fs::path path = host.empty() ? fs::path(".") : fs::path(host);
    std::error_code ec;
    // Climbs to the nearest existing parent, so the space can be asked for before a file is
    // created: a missing "a/b/c" tries "a/b", then "a", then ".".
    while (!fs::exists(path, ec)) {
        if (path == "." || path == "/") {
            return 0; // not even the current directory or the root is there
        }
        fs::path parent = path.parent_path();
        path = parent.empty() ? fs::path(".") : parent;
    }
    struct statvfs info;
    if (::statvfs(path.c_str(), &info) != 0) {
        return 0;
    }
    std::uint64_t bytes = 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. A product too large
    // for 64 bits is reported as the largest value rather than wrapping to a small one.
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(info.f_bavail),
                               static_cast<std::uint64_t>(info.f_frsize), &bytes)) {
        return UINT64_MAX;
    }
    return bytes;
}

bool is_valid_file_stem(std::string_view name) {
    if (name.empty() || name.size() > 8) {
        return false;
    }
    for (char c : name) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool is_safe_path_component(std::string_view name) {
    // ".." is refused anywhere in the name, so "a..b" fails as well.
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) {
        return false;
    }
    // The explicit length 4 brings the NUL into the set; built from the plain literal, the view
    // would end before it and test only three characters.
    return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

File::File(std::string_view dos_path, const char* mode) {
    // Opening for reading counts no step. A null mode or a refused step leaves handle_ null, just
    // as a failed fopen does, so callers learn of it through is_open.
    if (mode != nullptr && (!writing_mode(mode) || take_step(FileStep::Create))) {
        handle_ = std::fopen(host_path(dos_path).c_str(), mode);
    }
}

File::~File() {
    close();
}

File::File(File&& other) noexcept : handle_(other.handle_) {
    other.handle_ = nullptr;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The file held so far is closed before its handle is overwritten, and the result of that
        // close is dropped; call close() first where it matters.
        close();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

bool File::read_exact(void* buffer, std::size_t size) {
    // Reading nothing succeeds on any open file and leaves buffer untouched, so it may be null.
    if (size == 0) {
        return handle_ != nullptr;
    }
    std::memset(buffer, 0, size);
    if (handle_ == nullptr || std::fread(buffer, 1, size, handle_) != size) {
        std::memset(buffer, 0, size); // no half record is left behind for a caller to use
        return false;
    }
    return true;
}

// True means stdio accepted the bytes. A full disk may show up only in sync() or close(), so their
// results matter too.
bool File::write_all(const void* data, std::size_t size) {
    if (handle_ == nullptr) {
        return false;
    }
    return take_step(FileStep::Write) && (size == 0 || std::fwrite(data, 1, size, handle_) == size);
}

bool File::seek(std::uint64_t offset) {
    return handle_ != nullptr && seek_to(handle_, offset);
}

bool File::sync() {
    if (handle_ == nullptr) {
        return false;
    }
    // The flush result is kept until the end, so the Sync step is counted and tried even when the
    // flush failed.
    bool flushed = std::fflush(handle_) == 0;
    return take_step(FileStep::Sync) && ::fsync(::fileno(handle_)) == 0 && flushed;
}

bool File::close() {
    // Closing twice, or closing a moved-from object, is a success; the destructor relies on this.
    if (handle_ == nullptr) {
        return true;
    }
    bool closed = std::fclose(handle_) == 0;
    // Cleared even when fclose fails, because the stream is gone either way and must not be used
    // or closed again.
    handle_ = nullptr;
    return closed;
}

} // namespace vellamore::host
