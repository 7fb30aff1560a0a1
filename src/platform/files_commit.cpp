// All-or-nothing saves of several files: staged files, a synced commit record, renames.
#include "platform/files_commit.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <sstream>

#include "platform/files.h"

namespace vellamore::host {

namespace {

// parse_record compares the first line with this text exactly, so changing it makes
// complete_commit answer Failed for any record already on disk.
constexpr std::string_view RECORD_HEADER = "vellamore commit 1";
constexpr std::string_view RECORD_END = "end";
// 65536 bytes; read_record_text refuses a larger file before it allocates a buffer for it.
constexpr std::uint64_t RECORD_MAX_SIZE = 1 << 16;
constexpr std::string_view STAGED_SUFFIX = ".staged";

// "a/b.dat" gives "a", "b.dat" gives "." and "/b.dat" gives "/", so the result always names a
// directory that can be synced.
std::string directory_of(const std::string& host) {
    const std::size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

// "a/b.dat" becomes "a/.b.dat.staged". Staying in the target's directory lets one directory sync
// cover both names. parse_record derives the name again and remove_commit_leftovers looks for its
// dot and suffix, so the three must change together.
std::string staged_path_of_host(const std::string& host) {
    const std::size_t slash = host.rfind('/');
    const std::string name = slash == std::string::npos ? host : host.substr(slash + 1);
    const std::string prefix = slash == std::string::npos ? "" : host.substr(0, slash + 1);
    return prefix + "." + name + std::string(STAGED_SUFFIX);
}

// A path a record may name: relative, below the current directory, made of plain components.
bool safe_relative_path(std::string_view path) {
    // Tab and newline separate the fields and lines of a record, so a path holding either could
    // not be read back.
    if (path.empty() || path.front() == '/' || path.find_first_of("\t\n") != std::string::npos)
        return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is checked too: for "a/" the second round
    // starts at 2, the size, and tests an empty component.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (!is_safe_path_component(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

// The leftover of an atomic rewrite that did not finish: ".<name>.<pid>.<n>.tmp".
bool atomic_rewrite_leftover(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    // The length is tested first because the subtraction below it would wrap around for a name
    // shorter than the suffix.
    if (name.size() < 1 + suffix.size() || name.front() != '.' ||
        name.substr(name.size() - suffix.size()) != suffix)
        return false;
    name.remove_suffix(suffix.size());
    // Strips the two numbers from the right: ".a.dat.12.3" becomes ".a.dat.12", then ".a.dat". An
    // empty number is refused separately, since all_of is true for an empty range.
    for (int number = 0; number < 2; ++number) {
        const std::size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot + 1 == name.size()) return false;
        const std::string_view digits = name.substr(dot + 1);
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        name = name.substr(0, dot);
    }
    return name.size() > 1; // the dot and at least one character of the name
}

// parse_record fills this line by line, so after it returns false the lists may hold part of a
// record and must not be used.
struct CommitRecord {
    std::vector<std::pair<std::string, std::string>> renames; // staged, target
    std::vector<std::string> removals;
};

// Writes one tab-separated line per file between the header and the end line. The end line is what
// lets parse_record tell a whole record from one cut short.
std::string record_text(const std::vector<std::pair<std::string, std::string>>& renames,
                        const std::vector<std::string>& removals) {
    std::string text(RECORD_HEADER);
    text += '\n';
    for (const auto& [staged, target] : renames)
        text += "rename\t" + staged + "\t" + target + "\n";
    for (const std::string& path : removals)
        text += "remove\t" + path + "\n";
    text += std::string(RECORD_END) + "\n";
    return text;
}

// Parses a whole record; false for anything but a record this code wrote.
bool parse_record(const std::string& text, CommitRecord& record) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != RECORD_HEADER) return false;
    while (std::getline(lines, line)) {
        // The end line must also be the last: one more line after it makes the record invalid.
        if (line == RECORD_END) return !std::getline(lines, line);
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            // Empty fields are kept, so "remove" followed by a bare tab gives two fields and is
            // refused for its empty path, while an empty line gives one field and is refused too.
            fields.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // The staged field has to equal the name derived from the target, so a record can only
        // rename a staged file over its own target.
        if (fields.size() == 3 && fields[0] == "rename" && safe_relative_path(fields[2]) &&
            fields[1] == staged_path_of_host(fields[2])) {
            record.renames.emplace_back(fields[1], fields[2]);
        } else if (fields.size() == 2 && fields[0] == "remove" && safe_relative_path(fields[1])) {
            record.removals.push_back(fields[1]);
        } else {
            return false;
        }
    }
    return false; // no end line: not a whole record
}

bool read_record_text(std::string_view record_dos_path, std::string& text) {
    const auto size = file_size(record_dos_path);
    if (!size || *size > RECORD_MAX_SIZE) return false;
    text.assign(static_cast<std::size_t>(*size), '\0');
    return read_exact(record_dos_path, text.data(), text.size());
}

// The renames and removals of a made commit; a staged file already renamed is gone.
bool complete(const std::vector<std::pair<std::string, std::string>>& renames,
              const std::vector<std::string>& removals, std::string& failed) {
    // A set, so a directory holding several of the files is synced once.
    std::set<std::string> directories;
    for (const auto& [staged, target] : renames) {
        // This skip makes the function repeatable: if a run stopped after the first of three
        // renames, the next one passes over that file and does the other two.
        if (!file_exists(staged)) continue;
        if (!replace_file(staged, target)) {
            failed = target;
            return false;
        }
        directories.insert(directory_of(target));
    }
    for (const std::string& path : removals) {
        if (!file_exists(path)) continue;
        if (!remove_file(path)) {
            failed = path;
            return false;
        }
        directories.insert(directory_of(path));
    }
    // Done before returning, because both callers remove the record next, and the renames should
    // be on disk before the only list of them goes.
    for (const std::string& directory : directories)
        sync_directory(directory);
    return true;
}

} // namespace

std::string staged_path(std::string_view dos_path) {
    return staged_path_of_host(host_path(dos_path));
}

FileCommit::FileCommit(std::string_view record_dos_path) : record_path_(host_path(record_dos_path)) {}

FileCommit::~FileCommit() {
    if (recorded_) return; // the record stays for the next start when the commit failed
    // A write that failed may have left no staged file, hence the test before removing.
    for (const Rename& r : renames_)
        if (file_exists(r.staged)) remove_file(r.staged);
}

// Returns false in every case, so that a caller can note the path and leave in one statement.
bool FileCommit::fail(const std::string& path) {
    failed_path_ = path;
    return false;
}

bool FileCommit::stage(std::string_view dos_path, const void* data, std::size_t size) {
    Rename r;
    r.target = host_path(dos_path);
    r.staged = staged_path_of_host(r.target);
    if (done_ || !safe_relative_path(r.target)) return fail(r.target);
    const bool written = write_file_synced(r.staged, data, size);
    renames_.push_back(r); // removed again by the destructor when the commit is not made
    // Remembered apart from the return value: one failed write makes commit() refuse, even if the
    // caller ignored the result of stage().
    if (!written) staging_failed_ = true;
    return written || fail(r.target);
}

void FileCommit::remove_with_commit(std::string_view dos_path) {
    // The path is not checked here, as there is no result to report it with; commit() checks it
    // before writing the record.
    removals_.push_back(host_path(dos_path));
}

bool FileCommit::commit() {
    // A second call fails whatever the first one returned. The record's path is named when no
    // other path has failed.
    if (done_ || staging_failed_) return fail(failed_path_.empty() ? record_path_ : failed_path_);
    done_ = true;
    std::vector<std::pair<std::string, std::string>> renames;
    std::set<std::string> directories;
    for (const Rename& r : renames_) {
        renames.emplace_back(r.staged, r.target);
        directories.insert(directory_of(r.target));
    }
    // One path that parse_record would refuse makes the whole record unusable at the next start,
    // so removals are checked before it is written. The rename targets were checked by stage().
    for (const std::string& path : removals_)
        if (!safe_relative_path(path)) return fail(path);
    // The staged files' names reach the disk before the record that names them.
    for (const std::string& directory : directories)
        sync_directory(directory);
    const std::string text = record_text(renames, removals_);
    if (!write_file_atomic(record_path_, text.data(), text.size())) return fail(record_path_);
    // Set before the renames begin: if complete() fails halfway, the destructor must leave the
    // remaining staged files for the next start.
    recorded_ = true;
    std::string failed;
    if (!complete(renames, removals_, failed)) return fail(failed);
    // The record goes last. Removed earlier, an interruption could leave some targets new and
    // others old, with nothing to say which renames remain.
    if (!remove_file(record_path_)) return fail(record_path_);
    sync_directory(directory_of(record_path_));
    return true;
}

CommitRecovery complete_commit(std::string_view record_dos_path) {
    const std::string record_path = host_path(record_dos_path);
    if (!file_exists(record_path)) return CommitRecovery::Nothing;
    std::string text;
    CommitRecord record;
    // The whole record is parsed before any file is touched, so a bad last line stops the first
    // rename as well.
    if (!read_record_text(record_path, text) || !parse_record(text, record))
        return CommitRecovery::Failed;
    std::string failed;
    // The record is removed only when complete() succeeded; otherwise it stays and the next start
    // tries again.
    if (!complete(record.renames, record.removals, failed) || !remove_file(record_path))
        return CommitRecovery::Failed;
    sync_directory(directory_of(record_path));
    return CommitRecovery::RolledForward;
}

// Must not run while a record is pending: it would delete staged files the record names, and
// complete() would then take them for already renamed and leave the old targets in place.
int remove_commit_leftovers(std::string_view directory) {
    const std::string folder = host_path(directory);
    const std::string prefix = folder.empty() || folder == "." ? "" : folder + "/";
    int removed = 0;
    for (const std::string& name : list_matching(prefix + ".*")) {
        // Strictly longer than the suffix, so a file called just ".staged" is not taken for a
        // staged one.
        const bool staged = name.size() > STAGED_SUFFIX.size() &&
                            name.substr(name.size() - STAGED_SUFFIX.size()) == STAGED_SUFFIX;
        if ((staged || atomic_rewrite_leftover(name)) && remove_file(prefix + name)) ++removed;
    }
    return removed;
}

} // namespace vellamore::host
