// The kit's stand-in of the sibling product's disc: the ballparks it offers for import, each
// with its configuration naming its two screen images, wall, panorama and view files, the older
// ".lzw" pictures made by the program's own LZW writer, and its palette.
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/cmpconv.h"
#include "interchange/stadimport.h"
#include "kitassets.h"
#include "kitcommon.h"
#include "model/fixed_text.h"

namespace vellamore {

namespace {

constexpr std::size_t SIDE_FILE_BYTES = 512;

// A picture of bands in the colours of the interface ramps, shifted per park.
std::vector<std::uint8_t> banded_picture(std::size_t width, std::size_t height, int park) {
    std::vector<std::uint8_t> pixels(width * height);
    for (std::size_t y = 0; y < height; ++y)
        for (std::size_t x = 0; x < width; ++x)
            pixels[y * width + x] = static_cast<std::uint8_t>(128 + (y / 24 + x / 64 + static_cast<std::size_t>(park)) % 64);
    return pixels;
}

bool write_lzw(const std::string& disc, const std::string& relative, const std::vector<std::uint8_t>& pixels) {
    const std::string path = kit_path(disc, relative);
    const std::size_t cut = path.find_last_of('/');
    return make_directories(path.substr(0, cut)) && write_lzw_image(path, pixels.data(), pixels.size());
}

bool write_side_file(const std::string& disc, const std::string& relative, int park) {
    std::vector<std::uint8_t> bytes(SIDE_FILE_BYTES);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + static_cast<std::size_t>(park));
    return write_kit_file(disc, relative, bytes.data(), bytes.size());
}

bool write_sibling_park(const std::string& disc, int park, const ImportableStadium& stadium) {
    const std::string key = stadium.key;
    const std::string bp = "PA" + std::to_string(park) + "BP";
    const std::string pb = "PA" + std::to_string(park) + "PB";
    StadiumConfigRecord config = kit_park_record(park);
    set_field_text(config.name, stadium.name);
    set_field_text(config.image_bp, bp);
    set_field_text(config.image_pb, pb);
    std::vector<std::uint8_t> panorama;
    paint_kit_panorama(park, panorama);
    const KitPalette palette = kit_palette(key + ".pal");
    const std::vector<std::uint8_t> view = banded_picture(WIDE_IMAGE_WIDTH, WIDE_IMAGE_HEIGHT, park);
    bool written = write_kit_file(disc, "sdms30\\" + key + ".cfg", &config, sizeof config) &&
                   write_side_file(disc, "sdms30\\" + key + ".wal", park) &&
                   write_kit_file(disc, "sdms30\\hires\\" + key + ".sdm", panorama.data(), panorama.size()) &&
                   write_side_file(disc, "sdms30\\hires\\" + key + ".anb", park) &&
                   write_side_file(disc, "sdms30\\lores\\" + key + ".anb", park) &&
                   write_kit_file(disc, "pastera\\extras30\\" + key + ".pal", palette.data(), palette.size()) &&
                   write_lzw(disc, "scrns30\\" + bp + ".lzw", banded_picture(640, 480, park)) &&
                   write_lzw(disc, "scrns30\\" + pb + ".lzw", banded_picture(640, 480, park + 7));
    // Every other park keeps its view already converted, as the disc holds some of them.
    const std::string lores = "sdms30\\lores\\" + key + ".lzw";
    written = written && write_lzw(disc, lores, view);
    if (written && park % 2 == 1) written = convert_image_to_cmp(kit_path(disc, lores).c_str(), 1) == 1;
    return written;
}

} // namespace

bool write_sibling_disc(const std::string& disc) {
    int park = 0;
    for (const ImportableStadium& stadium : importable_stadiums) {
        if (stadium.key[0] == 0) continue;
        if (!write_sibling_park(disc, park++, stadium)) return false;
    }
    return true;
}

} // namespace vellamore
