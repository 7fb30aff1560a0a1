// Sprite sets (".ani" under "anms35\" of the data directory): cursor shapes, buttons,
// scroll-bar parts, the message box, and the glyphs of the sprite fonts.
//
// A sprite set file is a uint16 frame count and that many frames, each a 12-byte header
// (kind with the transparent colour in its high byte, height, width, rise, four unused bytes)
// followed by height x width pixels, row after row.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vellamore {

static_assert(std::endian::native == std::endian::little);

struct __attribute__((packed)) SpriteFrameHeader {
    std::uint16_t kind; // high byte: the transparent colour
    std::uint16_t height;
    std::uint16_t width;
    std::uint16_t rise; // sprite-font glyphs are drawn this many rows above the text position
    std::uint8_t unused_8[4];
};
static_assert(sizeof(SpriteFrameHeader) == 12);
static_assert(offsetof(SpriteFrameHeader, kind) == 0);
static_assert(offsetof(SpriteFrameHeader, height) == 2);
static_assert(offsetof(SpriteFrameHeader, width) == 4);
static_assert(offsetof(SpriteFrameHeader, rise) == 6);
static_assert(offsetof(SpriteFrameHeader, unused_8) == 8);

// One frame: its header and height x width pixels.
struct SpriteFrame {
    SpriteFrameHeader header{};
    std::vector<std::uint8_t> pixels;

    int height() const { return header.height; }
    int width() const { return header.width; }
    int rise() const { return header.rise; }
    std::uint8_t transparent() const { return static_cast<std::uint8_t>(header.kind >> 8); }
};

// The frame table: first[s] is the index of the first frame of set s (entries 0 and 1 of the
// table), count[s] the number of frames in it, frames every loaded frame in load order.
constexpr int SPRITE_SET_COUNT = 2;
struct SpriteTable {
    std::array<std::size_t, SPRITE_SET_COUNT> first{};
    std::array<std::size_t, SPRITE_SET_COUNT> count{};
    std::vector<std::unique_ptr<SpriteFrame>> frames;
};
extern SpriteTable sprite_frames;
// The number of frames loaded.
extern std::size_t sprite_frame_count;

constexpr int ASSET_COUNT = 18;
// 0 "misc.ani", 1 "misc2.ani", 2-5 the bitmap fonts, 6-17 the sprite fonts.
extern const std::array<const char*, ASSET_COUNT> asset_names;

// Frames the toolkit itself uses.
constexpr int SPRITE_SET_MISC = 0;
constexpr int SPRITE_SET_MISC2 = 1;
constexpr int FRAME_ARROW_CURSOR = 6;           // set 0
constexpr int FRAME_SMALL_BUTTON_HIGHLIGHT = 34; // set 0
constexpr int FRAME_WIDE_BUTTON_HIGHLIGHT = 35;  // set 0
constexpr int FRAME_SMALL_BUTTON = 36;           // set 0
constexpr int FRAME_WIDE_BUTTON = 37;            // set 0
constexpr int FRAME_MESSAGE_BOX = 9;             // set 1

// Reads a sprite set file: at most max_frames frames (the rest of a longer file are not
// read). False, and `frames` empty, when the file is missing or ends before its frames do.
bool read_sprite_file(const std::string& path, std::size_t max_frames,
                      std::vector<SpriteFrame>& frames);

// Writes a sprite set file of the frames (each holding height x width pixels; at most 65,535
// frames). The file is rewritten whole or not at all; false when a frame does not match its
// header or writing fails. The stand-in data are made with it.
bool write_sprite_set(const std::string& path, const std::vector<SpriteFrame>& frames);

// load_sprite_set (0, 0) and (1, 1).
void load_sprite_sets();
// Appends the frames of "anms35\<asset_names[asset]>" as the given set. A missing or short
// file is the fatal error naming it; an asset or set number outside the tables loads nothing.
void load_sprite_set(int asset, int set);
void free_sprite_sets();

// Frame f of set s, or null when the set has no such frame.
const SpriteFrame* sprite_frame(int set, int frame);
// Draws the frame with its transparent colour into the destination (a 640 x 480 buffer),
// cut to it, and records the dirty rectangle; a frame out of range draws nothing.
void draw_sprite_frame(int set, int frame, int y, int x, std::uint8_t* destination);

} // namespace vellamore
