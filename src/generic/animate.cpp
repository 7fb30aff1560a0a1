// Loading and drawing the sprite sets.
#include "generic/animate.h"

#include <algorithm>
#include <optional>

#include "generic/sctrans.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

// Reads and writes sprite set files and keeps the loaded frames of both sets in one shared table.
// Loading a set appends its frames and records where they begin and how many there are. Drawing
// finds a frame by set and number through that record and hands its pixels to the blitter. Until a
// set is loaded its count is zero, so lookups give null and draws do nothing.
SpriteTable sprite_frames;
std::size_t sprite_frame_count = 0;

const std::array<const char*, ASSET_COUNT> asset_names = {
    "misc.ani",    "misc2.ani",    "main.fnt",     "thin.fnt",     "fat.fnt",      "smaller.fnt",
    "button.ani",  "buttonhi.ani", "menu.ani",     "menuhi.ani",   "title.ani",    "flashy.ani",
    "portfont.ani", "dropgray.ani", "trophy.ani",  "big.ani",      "colfont.ani",  "timefont.ani",
};

bool read_sprite_file(const std::string& path, std::size_t max_frames,
                      std::vector<SpriteFrame>& frames) {
    frames.clear();
    std::optional<std::uint64_t> size = host::file_size(path);
    host::File file(path, "rb");
    std::uint16_t count = 0;
    if (!size || !file.is_open() || !file.read_exact(&count, sizeof count)) {
        return false;
    }
    // Counts down the bytes not yet claimed. A 20-byte file with one 2 x 3 frame leaves 18 here, 6
    // after the header and 0 after the pixels.
    std::uint64_t remaining = *size - sizeof count;
    const std::size_t wanted = std::min<std::size_t>(count, max_frames);
    // The count is 16 bits wide, so a bad one reserves at most 65,535 entries.
    frames.reserve(wanted);
    for (std::size_t i = 0; i < wanted; ++i) {
        SpriteFrame frame;
        if (remaining < sizeof(SpriteFrameHeader) ||
            !file.read_exact(&frame.header, sizeof(SpriteFrameHeader))) {
            frames.clear();
            return false;
        }
        remaining -= sizeof(SpriteFrameHeader);
        // Checked against what the file still holds before anything is allocated.
        const std::uint64_t pixels =
            static_cast<std::uint64_t>(frame.header.height) * frame.header.width;
        if (pixels > remaining) {
            frames.clear();
            return false;
        }
        remaining -= pixels;
        frame.pixels.resize(static_cast<std::size_t>(pixels));
        // A frame with zero height or width has no pixels to read but is still kept, so the frames
        // after it keep their numbers.
        if (pixels != 0 && !file.read_exact(frame.pixels.data(), frame.pixels.size())) {
            frames.clear();
            return false;
        }
        frames.push_back(std::move(frame));
    }
    return true;
}

bool write_sprite_set(const std::string& path, const std::vector<SpriteFrame>& frames) {
    // The count field holds 16 bits; 65,536 frames would be stored as 0.
    if (frames.size() > 0xFFFF) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    const auto count = static_cast<std::uint16_t>(frames.size());
    const auto* count_bytes = reinterpret_cast<const std::uint8_t*>(&count);
    bytes.insert(bytes.end(), count_bytes, count_bytes + sizeof count);
    for (const SpriteFrame& frame : frames) {
        // The reader works out the pixel length from the header, so a mismatch would shift every
        // later frame in the file.
        if (frame.pixels.size() != static_cast<std::size_t>(frame.height()) * frame.width()) {
            return false;
        }
        const auto* header = reinterpret_cast<const std::uint8_t*>(&frame.header);
        bytes.insert(bytes.end(), header, header + sizeof(SpriteFrameHeader));
        bytes.insert(bytes.end(), frame.pixels.begin(), frame.pixels.end());
    }
    return host::write_file_atomic(path, bytes.data(), bytes.size());
}

void load_sprite_sets() {
    load_sprite_set(0, SPRITE_SET_MISC);
    load_sprite_set(1, SPRITE_SET_MISC2);
}

void load_sprite_set(int asset, int set) {
    if (asset < 0 || asset >= ASSET_COUNT || set < 0 || set >= SPRITE_SET_COUNT) {
        return;
    }
    const std::string path =
        data_path() + "anms35\\" + asset_names[static_cast<std::size_t>(asset)];
    std::vector<SpriteFrame> frames;
    if (!read_sprite_file(path, SIZE_MAX, frames)) {
        fatal_error(path.c_str(), 0);
    }
    const auto s = static_cast<std::size_t>(set);
    // Must be taken before the frames are appended: with 40 frames already in the table, the new
    // set starts at index 40.
    sprite_frames.first[s] = sprite_frame_count;
    sprite_frames.count[s] = frames.size();
    for (SpriteFrame& frame : frames) {
        // Each frame has its own allocation, so pointers from sprite_frame survive growth of the
        // table; free_sprite_sets ends them.
        sprite_frames.frames.push_back(std::make_unique<SpriteFrame>(std::move(frame)));
    }
    sprite_frame_count = sprite_frames.frames.size();
}

void free_sprite_sets() {
    sprite_frames = SpriteTable{};
    sprite_frame_count = 0;
}

const SpriteFrame* sprite_frame(int set, int frame) {
    if (set < 0 || set >= SPRITE_SET_COUNT || frame < 0) {
        return nullptr;
    }
    const auto s = static_cast<std::size_t>(set);
    const auto f = static_cast<std::size_t>(frame);
    // Checked against the set's own count, since a number past the end of set 0 could otherwise
    // land on a frame of set 1.
    if (f >= sprite_frames.count[s]) {
        return nullptr;
    }
    const std::size_t index = sprite_frames.first[s] + f;
    if (index >= sprite_frames.frames.size()) {
        return nullptr;
    }
    return sprite_frames.frames[index].get();
}

void draw_sprite_frame(int set, int frame, int y, int x, std::uint8_t* destination) {
    const SpriteFrame* sprite = sprite_frame(set, frame);
    if (sprite == nullptr || sprite->pixels.empty()) {
        return;
    }
    // Position is passed as x, y here, while this function takes y first.
    blit_sprite(destination, sprite->pixels.data(), SCREEN_WIDTH, sprite->height(),
                sprite->width(), x, y, sprite->transparent());
}

} // namespace vellamore
