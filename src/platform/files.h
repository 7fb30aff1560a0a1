// The host file layer. The program names files the DOS way ("teams35\\ALPHA\\alpha.m35",
// drive letters, any case); this layer maps such names onto the host file system, reads
// records exactly and rewrites whole files atomically.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore::host {

// Maps a DOS path to a host path: "\\" becomes "/", a leading drive letter ("C:") is dropped,
// and each component that exists on disk in another case is replaced by its on-disk spelling.
// Components that do not exist (yet) are kept as written. Only the drive letter goes: the
// rest keeps its form, so "C:\\VELL35\\x.cfg" becomes "/VELL35/x.cfg", "C:teams35\\a.t35" and
// "teams35\\a.t35" stay relative, and a host path ("/opt/data/sdms35\\a.cfg") keeps working.
// When several entries match a component without regard to case and none exactly, the first
// in byte order is taken.
std::string host_path(std::string_view dos_path);

// Whether the path names a regular file, or a directory (symbolic links followed).
bool file_exists(std::string_view dos_path);
bool directory_exists(std::string_view dos_path);
// The size of a regular file, or nothing when it does not exist.
std::optional<std::uint64_t> file_size(std::string_view dos_path);

// Reads exactly `size` bytes from the start of the file (or from `offset`) into `buffer`.
// The buffer is zeroed first; the read fails (false) unless the whole size arrives, and a
// failed read leaves the buffer all zero (never a part of the record).
bool read_exact(std::string_view dos_path, void* buffer, std::size_t size);
bool read_exact_at(std::string_view dos_path, std::uint64_t offset, void* buffer, std::size_t size);

// Replaces the whole file with `size` bytes: written to a temporary file in the same
// directory, flushed and closed, then renamed over the old file. On any failure the old
// file is left as it was and false is returned. The temporary file is ".<name>.<pid>.<n>.tmp"
// beside the target; it keeps the old file's permissions.
bool write_file_atomic(std::string_view dos_path, const void* data, std::size_t size);

// Writes the whole file in place (created or cut to nothing first), flushed and synced to the
// disk before it is closed. Not atomic: for files under names no reader takes for the real
// thing, such as the staged files of a commit (platform/files_commit.h).
bool write_file_synced(std::string_view dos_path, const void* data, std::size_t size);
// Renames a file over another one, which it replaces in one step (a reader sees the old or
// the new file, never neither).
bool replace_file(std::string_view from_dos_path, std::string_view to_dos_path);
// Makes the entries of a directory (files made, renamed or removed in it) durable.
bool sync_directory(std::string_view dos_path);

// Appends bytes to a file, creating it when missing. False when any byte was not written.
bool append_file(std::string_view dos_path, const void* data, std::size_t size);

// Removes a file (not a directory); false when it does not exist or cannot be removed.
bool remove_file(std::string_view dos_path);
// Renames a file or directory. As on DOS, an existing different target is not replaced:
// the rename fails instead (the program removes the old file first where it means to).
bool rename_file(std::string_view from_dos_path, std::string_view to_dos_path);
// Creates one directory; false when it cannot be created, also when it already exists.
bool make_directory(std::string_view dos_path);
// Removes an empty directory.
bool remove_directory(std::string_view dos_path);

// Lists the entries of a directory whose names match a DOS pattern ("*.t35", "*.*", "*.",
// "GAME.?"), matched without regard to case. `directories` chooses directories instead of
// regular files. A pattern ending in "." matches only names without an extension; one ending
// in ".*" matches names without an extension too. Names are returned as spelled on disk,
// sorted in byte order.
std::vector<std::string> list_matching(std::string_view dos_pattern, bool directories = false);

// Free bytes on the file system holding the path (or its nearest existing parent).
std::uint64_t free_disk_space(std::string_view dos_path);

// A name taken from a file that is to become part of a path (file stems, universe and stadium
// keys): 1 to 8 characters of A-Z, a-z, 0-9, '_' and '-'.
bool is_valid_file_stem(std::string_view name);

// A name taken from a file that is to become one component of a path (a file name with its
// extension, a directory name): not empty, not ".", and free of "..", "/", "\\", ":" and NUL,
// so it can only name an entry of the directory it is joined to.
bool is_safe_path_component(std::string_view name);

// ---- Write failures, for tests ------------------------------------------------------------------
// Every step this layer takes to change the disk counts, numbered from 1 after the plan is set:
// creating a file or directory, writing bytes, syncing them, renaming and removing. A plan
// makes its n-th step fail as the host would (EIO), or, for a full disk, every write and sync
// from the n-th step on (ENOSPC). A test walks n over every step of a save; an observer sees
// each step before it is taken (a kill test ends the process there). Nothing is planned in
// the program: every step then goes ahead.
enum class FileStep : std::uint8_t { Create, Write, Sync, Rename, Remove };
using FileStepObserver = void (*)(std::uint64_t step, FileStep kind);

void fail_file_step(std::uint64_t n, bool disk_full = false);
void observe_file_steps(FileStepObserver observer);
// Drops the plan and the observer and counts from 0 again.
void clear_file_step_plan();
// The steps counted since the plan was last set or cleared.
std::uint64_t file_steps_taken();

// An open file that closes itself. Opened through the DOS path mapping.
class File {
  public:
    File() = default;
    File(std::string_view dos_path, const char* mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    bool is_open() const { return handle_ != nullptr; }
    std::FILE* get() const { return handle_; }
    // Reads exactly size bytes (buffer zeroed first); false on a short read, which leaves the
    // buffer all zero. The file position has moved past what was read either way.
    bool read_exact(void* buffer, std::size_t size);
    bool write_all(const void* data, std::size_t size);
    bool seek(std::uint64_t offset);
    // Flushes what was written and syncs it to the disk; false when either failed.
    bool sync();
    // Closes the file; false when the close (the final flush) failed.
    bool close();

  private:
    std::FILE* handle_ = nullptr;
};

} // namespace vellamore::host
