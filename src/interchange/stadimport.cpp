/*
 * Copies one ballpark from the sibling product's disc into the working directory under a free
 * number, in two phases. import_stadium_files checks the key, the disk space and the
 * configuration, then the add_ helpers gather the other source files in memory, each as a
 * StadiumFile with its destination. The write loop starts once all of them are read; it stores
 * each file, converts the older pictures and keeps a list of what it wrote, which serves as the
 * undo list if a later step fails. The configuration is written at the end, because its presence
 * is what makes a number count as used.
 */
#include "interchange/stadimport.h"

#include <cstring>
#include <optional>
#include <vector>

#include "generic/cmpconv.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

// Empty rows hold their places so that the later entries keep their indexes; "POLO", for example,
// stays at 12.
const std::array<ImportableStadium, IMPORTABLE_STADIUMS> importable_stadiums = {{
    {"Boston Stadium", "BRAVES"},
    {"Boston Stadium (A) 1948", "FENWAY"},
    {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
    {"L.A. Colesium", "COLISEUM"},
    {"Milwaukee County Stadium 1957", "MILWAUKE"},
    {"New York (A) 1937", "YANKEE"},
    {"", ""},
    {"Polo Grounds", "POLO"},
    {"Seals Stadium", "SEALS"},
    {"", ""},
    {"Sportsman's Park", "SPORTMAN"},
}};

namespace {

// Three bytes a colour make 128 * 3 = 384, so a full palette is 768 bytes, the least add_palette
// accepts from the disc.
constexpr std::size_t HALF_PALETTE = 384; // the first 128 of 256 colours
inline constexpr const char* GAME_PALETTE = "extras35\\season.pal";

// An unknown size and a failed read both give nullopt, so callers report a missing file and a
// damaged one with the same message.
std::optional<std::vector<std::uint8_t>> read_whole(const std::string& path) {
    const auto size = host::file_size(path);
    if (!size) return std::nullopt;
    std::vector<std::uint8_t> bytes(*size);
    if (!host::read_exact(path, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

// One file of the import: its bytes and where they go; an older picture is converted there.
struct StadiumFile {
    // A picture to be converted carries its ".lzw" name here; the name it ends up with comes from
    // cmp_name_for after the write.
    std::string destination;
    std::vector<std::uint8_t> bytes;
    int convert_wide = -1; // -1 as it is; else a ".lzw" picture converted (1 wide, 0 screen)
};

std::string missing_message(const std::string& path) {
    return "THE FILE " + path + "\nCOULD NOT BE READ FROM\nTHE PASTERA CD.";
}

// A picture on the disc: "<stem>.lzw", converted, or else "<stem>.cmp" as it is.
bool add_picture(const std::string& disc, const std::string& source_stem,
                 const std::string& destination_stem, int wide, std::vector<StadiumFile>& files,
                 std::string& message) {
    if (auto lzw = read_whole(disc + source_stem + ".lzw")) {
        files.push_back({destination_stem + ".lzw", std::move(*lzw), wide});
        return true;
    }
    if (auto cmp = read_whole(disc + source_stem + ".cmp")) {
        files.push_back({destination_stem + ".cmp", std::move(*cmp)});
        return true;
    }
    // Both forms have failed by now; the message names the ".cmp" one.
    message = missing_message(source_stem + ".cmp");
    return false;
}

bool add_copy(const std::string& disc, const std::string& source, const std::string& destination,
              std::vector<StadiumFile>& files, std::string& message) {
    auto bytes = read_whole(disc + source);
    if (!bytes) {
        message = missing_message(source);
        return false;
    }
    files.push_back({destination, std::move(*bytes)});
    return true;
}

// The sibling's palette with its first half from the game's own.
bool add_palette(const std::string& disc, const std::string& key, const std::string& number,
                 std::vector<StadiumFile>& files, std::string& message) {
    const std::string source = "pastera\\extras30\\" + key + ".pal";
    auto palette = read_whole(disc + source);
    auto game = read_whole(GAME_PALETTE);
    if (!palette || palette->size() < 2 * HALF_PALETTE) {
        message = missing_message(source);
        return false;
    }
    if (!game || game->size() < HALF_PALETTE) {
        message = "THE FILE " + std::string(GAME_PALETTE) + "\nCOULD NOT BE READ.";
        return false;
    }
    // Colours 0 to 127 become the game's and the rest stay the ballpark's own. A palette longer
    // than 768 bytes keeps its tail.
    std::memcpy(palette->data(), game->data(), HALF_PALETTE);
    files.push_back({"extras35\\" + number + ".pal", std::move(*palette)});
    return true;
}

// Gives the lowest number from 0 to 254 without a ".cfg", or an empty string when all are taken:
// with 0, 1 and 3 present the result is "2". Nothing reserves the number; it counts as free until
// the configuration is written.
std::string free_stadium_number() {
    for (int n = 0; n < STADIUM_NUMBER_TRIES; ++n) {
        const std::string text = std::to_string(n);
        if (stadium_number_exists(text) == 0) return text;
    }
    return std::string();
}

void remove_written(const std::vector<std::string>& written) {
    for (const std::string& path : written) host::remove_file(path);
}

} // namespace

int stadium_number_exists(std::string_view text) {
    return host::file_exists("sdms35\\" + std::string(text) + ".cfg") ? 1 : 0;
}

// "extras35" is not made here: the import reads the game's palette from that directory before
// writing into it, so it already exists by then.
void make_stadium_dirs() {
    for (const char* directory : {"sdms35", "sdms35\\hires", "sdms35\\lores", "scrns35"}) {
        if (path_exists(directory) == 0) host::make_directory(directory);
    }
}

bool import_stadium_files(std::string_view key_text, std::string& message, std::string* number_out) {
    const std::string key(key_text);
    if (!host::is_valid_file_stem(key)) {
        message = "THIS STADIUM CANNOT BE IMPORTED.";
        return false;
    }
    if (enough_disk_space(STADIUM_CONFIG_SIZE) != 1) {
        message = "YOU DO NOT HAVE ENOUGH HARD DISK\nSPACE TO DO THIS.";
        return false;
    }
    const std::string disc = sibling_disc_path();
    StadiumConfigRecord config;
    const std::string config_source = "sdms30\\" + key + ".cfg";
    if (!host::read_exact(disc + config_source, &config, sizeof config)) {
        message = missing_message(config_source);
        return false;
    }
    // These copies are taken before the fields are overwritten below, since the old names are
    // still needed to find the two pictures on the disc.
    const std::string bp_name(field_text(config.image_bp));
    const std::string pb_name(field_text(config.image_pb));
    // Both names come from the disc's data and become parts of paths, so they have to pass the
    // same test as the key.
    for (const std::string& name : {bp_name, pb_name}) {
        if (!host::is_valid_file_stem(name)) {
            message = "THE STADIUM'S CONFIGURATION NAMES\nA SCREEN IMAGE THAT CANNOT BE USED.";
            return false;
        }
    }
    make_stadium_dirs();
    const std::string number = free_stadium_number();
    if (number.empty()) {
        message = "THERE IS NO FREE STADIUM NUMBER.";
        return false;
    }
    set_field_text(config.image_bp, number + "BP");
    set_field_text(config.image_pb, number + "PB");

    std::vector<StadiumFile> files;
    // The chain stops at the first failure, so the message describes that file and nothing has
    // been stored yet.
    const bool read =
        add_copy(disc, "sdms30\\" + key + ".wal", "sdms35\\" + number + ".wal", files, message) &&
        add_copy(disc, "sdms30\\hires\\" + key + ".sdm", "sdms35\\hires\\" + number + ".sdm", files,
                 message) &&
        add_copy(disc, "sdms30\\hires\\" + key + ".anb", "sdms35\\hires\\" + number + ".anb", files,
                 message) &&
        add_picture(disc, "sdms30\\lores\\" + key, "sdms35\\lores\\" + number, 1, files, message) &&
        add_copy(disc, "sdms30\\lores\\" + key + ".anb", "sdms35\\lores\\" + number + ".anb", files,
                 message) &&
        add_palette(disc, key, number, files, message) &&
        add_picture(disc, "scrns30\\" + pb_name, "scrns35\\" + number + "pb", 0, files, message) &&
        add_picture(disc, "scrns30\\" + bp_name, "scrns35\\" + number + "bp", 0, files, message);
    if (!read) return false;

    // The configuration goes last: until it is there no list shows the stadium.
    std::vector<std::string> written;
    for (const StadiumFile& file : files) {
        std::string final_path = file.destination;
        const bool stored = host::write_file_atomic(file.destination, file.bytes.data(), file.bytes.size());
        if (stored && file.convert_wide >= 0) {
            final_path = cmp_name_for(file.destination);
            if (convert_image_to_cmp(file.destination.c_str(), file.convert_wide) != 1) {
                // This file is not on the written list yet, so remove_written would leave it
                // behind.
                host::remove_file(file.destination);
                remove_written(written);
                message = "A PICTURE OF THE STADIUM\nCOULD NOT BE CONVERTED.";
                return false;
            }
        }
        if (!stored) {
            remove_written(written);
            message = "THE FILE " + file.destination + "\nCOULD NOT BE WRITTEN.";
            return false;
        }
        // Added after the conversion, so that an undo removes a converted picture under its ".cmp"
        // name.
        written.push_back(final_path);
    }
    const std::string config_path = "sdms35\\" + number + ".cfg";
    if (!host::write_file_atomic(config_path, &config, sizeof config)) {
        remove_written(written);
        message = "THE FILE " + config_path + "\nCOULD NOT BE WRITTEN.";
        return false;
    }
    if (number_out != nullptr) *number_out = number;
    message.clear();
    return true;
}

} // namespace vellamore
