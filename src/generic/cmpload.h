// Compressed pictures (".cmp"): the full-screen images under "scrns35\" and the transparent
// overlay images under "ovrlys35\" of the data directory, and the compressed record store.
//
// A ".cmp" file is an 18-byte header and one implode stream (platform/compress.h) that
// expands to height x width palette indexes, row after row.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vellamore {

static_assert(std::endian::native == std::endian::little);

// Low byte of the kind: the data are compressed (every file this program writes says so).
// High byte: the transparent colour of an overlay image.
constexpr std::uint16_t CMP_KIND_COMPRESSED = 0x0001;

struct __attribute__((packed)) CmpHeader {
    std::uint16_t kind;
    std::uint16_t height;
    std::uint16_t width;
    std::uint16_t reserved_6; // 0, not read
    std::uint16_t reserved_8; // 0, not read
    std::uint32_t compressed_size;
    std::uint32_t expanded_size; // height x width
};
static_assert(sizeof(CmpHeader) == 18);
static_assert(offsetof(CmpHeader, kind) == 0);
static_assert(offsetof(CmpHeader, height) == 2);
static_assert(offsetof(CmpHeader, width) == 4);
static_assert(offsetof(CmpHeader, reserved_6) == 6);
static_assert(offsetof(CmpHeader, reserved_8) == 8);
static_assert(offsetof(CmpHeader, compressed_size) == 10);
static_assert(offsetof(CmpHeader, expanded_size) == 14);

constexpr int IMAGE_COUNT = 217;
// File names by image number ("" for the unused numbers 85-97). Full-screen images are read
// from "scrns35\", overlays from "ovrlys35\".
extern const std::array<const char*, IMAGE_COUNT> image_names;
// The two-letter codes of the 16 parks whose history pictures are images 111-158
// ("sh" + code + "1".."3") and 159-190 ("cl" + code + "1".."2").
extern const std::array<const char*, 16> history_park_codes;

// The data-directory paths of image n ("scrns35\<name>" or "ovrlys35\<name>" behind
// data_path()); "" for a number without a name.
std::string screen_image_path(int image);
std::string overlay_image_path(int image);

// Reads the header and the compressed data of a ".cmp" file. False when the file is missing,
// shorter than its header, or its compressed size runs past the end of the file.
bool read_cmp_file(const std::string& path, CmpHeader& header,
                   std::vector<std::uint8_t>& compressed);

// Expands full-screen image n into the work screen (at most its 307,200 bytes; a shorter or
// damaged stream leaves the rest as it was) and copies the work screen into the background
// screen. No dirty rectangle is recorded. A missing or malformed file is the fatal error
// naming it.
void load_screen_image(int image);

// Expands overlay image n and draws it into the destination (a 640 x 480 buffer) at (x, y),
// cut to the buffer, skipping the image's transparent colour. No dirty rectangle is recorded.
// A missing file, or one whose expanded size is not height x width or whose compressed data
// do not fit the file, is the fatal error naming it.
void draw_overlay_image(int image, int y, int x, std::uint8_t* destination);

// Writes a ".cmp" file of height rows of width pixels with the given kind (CMP_KIND_COMPRESSED,
// plus the transparent colour << 8 for an overlay). The file is rewritten whole or not at all;
// false when compressing or writing fails. The stand-in data are made with it.
bool write_cmp_image(const std::string& path, const std::uint8_t* pixels, int width, int height,
                     std::uint16_t kind);

// ---- Compressed record store ----
//
// A record kept either plain or imploded: 19 header bytes (flag, stored and full sizes)
// followed in memory by the data. A record file holds the header and the stored data.

struct __attribute__((packed)) StoredRecordHeader {
    std::uint16_t compressed; // 1: the data are an implode stream
    std::uint8_t unused_2[9];
    std::uint32_t stored_size;
    std::uint32_t uncompressed_size;
};
static_assert(sizeof(StoredRecordHeader) == 19);
static_assert(offsetof(StoredRecordHeader, compressed) == 0);
static_assert(offsetof(StoredRecordHeader, unused_2) == 2);
static_assert(offsetof(StoredRecordHeader, stored_size) == 11);
static_assert(offsetof(StoredRecordHeader, uncompressed_size) == 15);

struct StoredRecord {
    StoredRecordHeader header{};
    std::vector<std::uint8_t> data;
};

// Keeps `size` bytes in the store: plain while 4 MB of memory can be had, else imploded.
// Returns 1, or 0 when compressing failed (the store is then empty).
int store_record(StoredRecord& stored, const void* record, std::size_t size);
// The two forms store_record chooses between.
void store_record_plain(StoredRecord& stored, const void* record, std::size_t size);
int store_record_imploded(StoredRecord& stored, const void* record, std::size_t size);
// Whether 4 MB of memory can be allocated at the moment (allocated and freed again).
bool memory_is_plentiful();
// Copies or expands the stored record into `record` (`size` bytes, zeroed first). Returns 1
// when exactly the recorded size came back, else 0.
int fetch_record(const StoredRecord& stored, void* record, std::size_t size);
// Writes the header and the stored data (atomic rewrite); 0 when that fails.
int write_record_file(const char* path, const StoredRecord& stored);
// Reads a record file; a missing or short file is the fatal error naming it.
void read_record_file(const char* path, StoredRecord& stored);

} // namespace vellamore
