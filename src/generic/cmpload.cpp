// Reading the compressed pictures and the compressed record store.
#include "generic/cmpload.h"

#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "generic/system.h"
#include "generic/vga.h"
#include "platform/compress.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

// Turns image numbers into file paths, reads and checks the compressed files, and expands them
// into the work screen or onto a caller's buffer; an image's number is its position in this table.
// Both picture loaders go through read_cmp_file and treat its false as fatal, while
// write_cmp_image produces the layout it reads. The second half keeps single records in memory,
// plain or imploded, with a header that fetch_record checks before it copies anything out. The
// record file functions move that header and data to and from disk unchanged.
const std::array<const char*, IMAGE_COUNT> image_names = {
    // 0-84
    "backgrd.cmp", "stand3.cmp", "leaguesc.cmp", "choose3.cmp", "teamschd.cmp", "ground2.cmp",
    "exchange.cmp", "lineup.cmp", "starter.cmp", "defense.cmp", "getdate.cmp", "yesno.cmp",
    "yesno2.cmp", "startnew.cmp", "oldscore.cmp", "cutminor.cmp", "setbox.cmp", "getbox.cmp",
    "batbox.cmp", "pitbox.cmp", "linescor.cmp", "assign2.cmp", "mainmenu.cmp", "loadgame.cmp",
    "trophy.cmp", "filenam2.cmp", "text.cmp", "allstar.cmp", "cred1.cmp", "cred2.cmp",
    "cred3.cmp", "cred4.cmp", "copyrigh.cmp", "cork.cmp", "watchlg.cmp", "watchtm.cmp",
    "watchpl.cmp", "tree2.cmp", "tree4.cmp", "statlead.cmp", "getpos.cmp", "createm.cmp",
    "align3.cmp", "setplay.cmp", "selectm.cmp", "addteams.cmp", "setgms.cmp", "namegm.cmp",
    "callupb.cmp", "callupp.cmp", "scouting.cmp", "yearin.cmp", "gmreview.cmp", "batorder.cmp",
    "defensno.cmp", "defensdh.cmp", "broster.cmp", "proster.cmp", "rotation.cmp", "profile.cmp",
    "trades.cmp", "createb.cmp", "createp.cmp", "namepop.cmp", "editname.cmp", "assignst.cmp",
    "edstats.cmp", "pickplay.cmp", "import.cmp", "editcolo.cmp", "awards.cmp", "configur.cmp",
    "batpop1.cmp", "pitpop1.cmp", "fieldpop.cmp", "help.cmp", "printpop.cmp", "editmaj.cmp",
    "editcol2.cmp", "maindim.cmp", "ravok.cmp", "smacker.cmp", "credits6.cmp", "GMCHOPT1.cmp",
    "GMCHOPT2.cmp",
    // 85-97: not used
    "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 98-110
    "addbat.cmp", "addpit.cmp", "credits1.cmp", "credits2.cmp", "credits3.cmp", "credits4.cmp",
    "credits5.cmp", "align3a.cmp", "stand3a.cmp", "choose3a.cmp", "timemach.cmp", "abouttm.cmp",
    "title.cmp",
    // 111-158: the parks' history pictures, three a park
    "shbf1.cmp", "shbf2.cmp", "shbf3.cmp", "shcp1.cmp", "shcp2.cmp", "shcp3.cmp", "shhb1.cmp",
    "shhb2.cmp", "shhb3.cmp", "shls1.cmp", "shls2.cmp", "shls3.cmp", "shnf1.cmp", "shnf2.cmp",
    "shnf3.cmp", "shsf1.cmp", "shsf2.cmp", "shsf3.cmp", "shsm1.cmp", "shsm2.cmp", "shsm3.cmp",
    "shrv1.cmp", "shrv2.cmp", "shrv3.cmp", "shgv1.cmp", "shgv2.cmp", "shgv3.cmp", "shht1.cmp",
    "shht2.cmp", "shht3.cmp", "shmd1.cmp", "shmd2.cmp", "shmd3.cmp", "shpk1.cmp", "shpk2.cmp",
    "shpk3.cmp", "shwf1.cmp", "shwf2.cmp", "shwf3.cmp", "shed1.cmp", "shed2.cmp", "shed3.cmp",
    "shoc1.cmp", "shoc2.cmp", "shoc3.cmp", "shvl1.cmp", "shvl2.cmp", "shvl3.cmp",
    // 159-190: two more pictures a park
    "clbf1.cmp", "clbf2.cmp", "clcp1.cmp", "clcp2.cmp", "clhb1.cmp", "clhb2.cmp", "clls1.cmp",
    "clls2.cmp", "clnf1.cmp", "clnf2.cmp", "clsf1.cmp", "clsf2.cmp", "clsm1.cmp", "clsm2.cmp",
    "clrv1.cmp", "clrv2.cmp", "clgv1.cmp", "clgv2.cmp", "clht1.cmp", "clht2.cmp", "clmd1.cmp",
    "clmd2.cmp", "clpk1.cmp", "clpk2.cmp", "clwf1.cmp", "clwf2.cmp", "cled1.cmp", "cled2.cmp",
    "cloc1.cmp", "cloc2.cmp", "clvl1.cmp", "clvl2.cmp",
    // 191-216
    "author.cmp", "selectst.cmp", "rotatio1.cmp", "rotatio2.cmp", "rotatio3.cmp", "starter1.cmp",
    "starter2.cmp", "starter3.cmp", "photos.cmp", "editbat1.cmp", "editbat2.cmp", "editbat3.cmp",
    "editpit1.cmp", "editpit2.cmp", "editpit3.cmp", "editfld.cmp", "sitstats.cmp", "hhstats.cmp",
    "batpop1.cmp", "batpop2.cmp", "batpop3.cmp", "pitpop1.cmp", "pitpop2.cmp", "pitpop3.cmp",
    "selectst.cmp", "savefile.cmp",
};

// The parks of the history pictures. The codes are the data set's own; these are the stand-in
// installation's.
const std::array<const char*, 16> history_park_codes = {
    "bf", "cp", "hb", "ls", "nf", "sf", "sm", "rv", "gv", "ht", "md", "pk", "wf", "ed", "oc", "vl",
};

namespace {

constexpr const char* SCREEN_IMAGE_DIRECTORY = "scrns35\\";
constexpr const char* OVERLAY_IMAGE_DIRECTORY = "ovrlys35\\";
// 4,194,304 bytes, the size of the trial allocation in memory_is_plentiful.
constexpr std::size_t PLENTY_OF_MEMORY = 0x400000;

// The image's path below the data directory; a number without a name gives the directory
// alone, which no file read accepts, so the fatal error names where the picture was looked for.
std::string image_path(const char* directory, int image) {
    std::string path = data_path() + directory;
    // The range is tested before the cast, because a negative number turned into size_t would
    // index far past the table.
    if (image >= 0 && image < IMAGE_COUNT) {
        path += image_names[static_cast<std::size_t>(image)];
    }
    return path;
}

} // namespace

std::string screen_image_path(int image) { return image_path(SCREEN_IMAGE_DIRECTORY, image); }

std::string overlay_image_path(int image) { return image_path(OVERLAY_IMAGE_DIRECTORY, image); }

bool read_cmp_file(const std::string& path, CmpHeader& header,
                   std::vector<std::uint8_t>& compressed) {
    std::memset(&header, 0, sizeof header);
    compressed.clear();
    std::optional<std::uint64_t> size = host::file_size(path);
    // This test also protects the subtraction further down: for a 10-byte file, 10 - 18 in
    // unsigned arithmetic would be a huge number and any compressed size would pass.
    if (!size || *size < sizeof(CmpHeader)) {
        return false;
    }
    host::File file(path, "rb");
    if (!file.is_open() || !file.read_exact(&header, sizeof header)) {
        return false;
    }
    // The size from the header is checked before it is used to allocate. A 1,000-byte file leaves
    // 982 bytes for the stream, so 983 is refused; a smaller value is accepted and the bytes after
    // the stream are ignored.
    if (header.compressed_size > *size - sizeof(CmpHeader)) {
        return false;
    }
    compressed.resize(header.compressed_size);
    return compressed.empty() || file.read_exact(compressed.data(), compressed.size());
}

void load_screen_image(int image) {
    std::string path = screen_image_path(image);
    CmpHeader header;
    std::vector<std::uint8_t> compressed;
    if (!read_cmp_file(path, header, compressed)) {
        fatal_error(path.c_str(), 0);
    }
    // The file has been read and checked by now, so a bad picture is fatal even when there is no
    // work screen to fill.
    if (work_screen == nullptr) {
        return;
    }
    // Straight into the work screen; a longer stream is cut at its end.
    host::explode_into(compressed.data(), compressed.size(), work_screen, SCREEN_BYTES);
    // The copy takes the whole work screen, not just the part that was expanded, so both buffers
    // are equal afterwards even when the stream was short.
    if (background_screen != nullptr) {
        copy_bytes(background_screen, work_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    }
}

void draw_overlay_image(int image, int y, int x, std::uint8_t* destination) {
    std::string path = overlay_image_path(image);
    CmpHeader header;
    std::vector<std::uint8_t> compressed;
    if (!read_cmp_file(path, header, compressed)) {
        fatal_error(path.c_str(), 0);
    }
    // Both fields are 16 bits wide. The product below is taken in uint32 because 65,535 x 65,535 =
    // 4,294,836,225 fits there but would overflow an int.
    const int height = header.height;
    const int width = header.width;
    // The picture is drawn as height rows of width bytes: a header that says otherwise about
    // the expanded size describes some other picture.
    if (header.expanded_size != static_cast<std::uint32_t>(height) * static_cast<std::uint32_t>(width)) {
        fatal_error(path.c_str(), 0);
    }
    // The buffer has exactly height x width bytes, which is what put_image_keyed reads. Pixels
    // that a short stream does not reach keep index 0 and are drawn like others unless 0 is the
    // transparent colour.
    std::vector<std::uint8_t> pixels(header.expanded_size, 0);
    host::explode_into(compressed.data(), compressed.size(), pixels.data(), pixels.size());
    // A kind of 0xFF01 gives 0xFF as the transparent colour; the low byte is dropped by the shift.
    const std::uint8_t transparent = static_cast<std::uint8_t>(header.kind >> 8);
    // The position changes order here: this function takes y before x, the call passes x before y.
    put_image_keyed(destination, pixels.data(), SCREEN_WIDTH, height, width, x, y, transparent);
}

bool write_cmp_image(const std::string& path, const std::uint8_t* pixels, int width, int height,
                     std::uint16_t kind) {
    // The header stores each side in 16 bits, so a larger side would be cut by the casts below. A
    // null pixel pointer is accepted only when a side is 0 and there is nothing to read.
    if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF ||
        (pixels == nullptr && width != 0 && height != 0)) {
        return false;
    }
    const std::size_t expanded = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> compressed;
    if (!host::implode(pixels, expanded, compressed)) {
        return false;
    }
    CmpHeader header{};
    header.kind = kind;
    header.height = static_cast<std::uint16_t>(height);
    header.width = static_cast<std::uint16_t>(width);
    header.compressed_size = static_cast<std::uint32_t>(compressed.size());
    header.expanded_size = static_cast<std::uint32_t>(expanded);
    // Header and stream are joined in one buffer so that a single atomic write covers both.
    std::vector<std::uint8_t> bytes(sizeof(CmpHeader) + compressed.size());
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, compressed.data(), compressed.size());
    return host::write_file_atomic(path, bytes.data(), bytes.size());
}

// ---- Compressed record store ----

bool memory_is_plentiful() {
    // The nothrow form gives null where plain new would throw. The block is freed on return, so
    // the answer describes this moment only and reserves nothing for the caller.
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[PLENTY_OF_MEMORY]);
    return block != nullptr;
}

void store_record_plain(StoredRecord& stored, const void* record, std::size_t size) {
    // The old contents are dropped before the record is read, so record must not point into
    // stored.data. The same holds for store_record_imploded.
    stored = StoredRecord{};
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    stored.data.assign(bytes, bytes + size);
    stored.header.compressed = 0;
    stored.header.stored_size = static_cast<std::uint32_t>(size);
    stored.header.uncompressed_size = static_cast<std::uint32_t>(size);
}

int store_record_imploded(StoredRecord& stored, const void* record, std::size_t size) {
    stored = StoredRecord{};
    if (!host::implode(static_cast<const std::uint8_t*>(record), size, stored.data)) {
        // Whatever implode may have left in the vector is removed. The header is still all zeros
        // from the reset, so the store reads as an empty plain record.
        stored.data.clear();
        return 0;
    }
    stored.header.compressed = 1;
    stored.header.stored_size = static_cast<std::uint32_t>(stored.data.size());
    stored.header.uncompressed_size = static_cast<std::uint32_t>(size);
    return 1;
}

int store_record(StoredRecord& stored, const void* record, std::size_t size) {
    if (memory_is_plentiful()) {
        store_record_plain(stored, record, size);
        return 1;
    }
    return store_record_imploded(stored, record, size);
}

int fetch_record(const StoredRecord& stored, void* record, std::size_t size) {
    std::memset(record, 0, size);
    // The caller's size must match the recorded one exactly, and the header must agree with the
    // data really held. On a mismatch the record stays zeroed.
    if (stored.header.uncompressed_size != size || stored.header.stored_size != stored.data.size()) {
        return 0;
    }
    auto* bytes = static_cast<std::uint8_t*>(record);
    if (stored.header.compressed != 0) {
        std::size_t written = host::explode_into(stored.data.data(), stored.data.size(), bytes, size);
        // A stream that ends early returns 0, but the bytes it did expand stay in record; callers
        // must not use the contents after a 0.
        return written == size ? 1 : 0;
    }
    // For plain data both sizes have to be equal. A header with 80 stored and 100 full bytes
    // passes the first check, and copying 100 bytes would then read past the vector.
    if (stored.data.size() != size) {
        return 0;
    }
    std::memcpy(bytes, stored.data.data(), size);
    return 1;
}

int write_record_file(const char* path, const StoredRecord& stored) {
    std::vector<std::uint8_t> bytes(sizeof(StoredRecordHeader) + stored.data.size());
    std::memcpy(bytes.data(), &stored.header, sizeof(StoredRecordHeader));
    if (!stored.data.empty()) {
        std::memcpy(bytes.data() + sizeof(StoredRecordHeader), stored.data.data(), stored.data.size());
    }
    return host::write_file_atomic(path, bytes.data(), bytes.size()) ? 1 : 0;
}

void read_record_file(const char* path, StoredRecord& stored) {
    stored = StoredRecord{};
    std::optional<std::uint64_t> size = host::file_size(path);
    host::File file(path, "rb");
    // The order of the tests matters: once the header has been read the file is known to hold 19
    // bytes, so the subtraction cannot wrap. A 119-byte file may claim up to 100 stored bytes.
    if (!size || !file.is_open() || !file.read_exact(&stored.header, sizeof(StoredRecordHeader)) ||
        stored.header.stored_size > *size - sizeof(StoredRecordHeader)) {
        fatal_error(path, 0);
    }
    stored.data.resize(stored.header.stored_size);
    if (!stored.data.empty() && !file.read_exact(stored.data.data(), stored.data.size())) {
        fatal_error(path, 0);
    }
}

} // namespace vellamore
