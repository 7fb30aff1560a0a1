// The host movie player: a video file decoded with libavformat and libavcodec to 8-bit frames
// with their palettes. The container is recognised by the file's content, whatever its name.
//
// Each decoded frame is compared with the previous one: the changed rectangle is the smallest
// one holding every pixel that differs (the whole frame for the first; empty when nothing
// changed), and a frame carries a new palette when its palette differs from the previous
// frame's (the first frame always does). The current frame (the one the next decode draws) is
// read ahead, so its palette is known before it is drawn. Frames are drawn into a 640-pitch buffer of the
// caller's at a given position and paced on the platform clock (at once on a virtual clock).
// Sound tracks are decoded, and queued to the audio stream, only when asked for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vellamore::host {

struct MovieRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Movie; // the open movie (its layout is the player's own)

struct MovieDeleter {
    void operator()(Movie* movie) const;
};
using MovieHandle = std::unique_ptr<Movie, MovieDeleter>;

// Opens a movie (a DOS or host path); null when the file is missing or its first frame is not
// 8-bit video that can be decoded.
MovieHandle open_movie_file(std::string_view path, bool with_sound);

int movie_frame_count(const Movie& movie);
int movie_width(const Movie& movie);
int movie_height(const Movie& movie);
// Where the frames go: a buffer of pitch x lines bytes with the movie's top-left at (x, y);
// what falls outside is cut.
void set_movie_destination(Movie& movie, std::uint8_t* buffer, int x, int y, int pitch,
                           int lines);
// Decodes the current frame into the destination (once; again only after the next advance).
// False when it cannot be decoded (past the last frame, a broken file).
bool decode_movie_frame(Movie& movie);
// Moves on to the next frame; its time is due one frame's duration after the decoded one.
void advance_movie(Movie& movie);
// True while the next frame is not yet due. On a virtual clock the clock is moved on to the
// moment instead, and the frame is due at once.
bool movie_waiting(Movie& movie);
// The changed rectangle of the last decoded frame, in destination coordinates.
MovieRect movie_changed_rect(const Movie& movie);
// Whether the current frame carries a new palette, and the palette of the current frame (of
// the last one after the end): 256 x 3 components of 6 bits.
bool movie_palette_changed(const Movie& movie);
const std::array<std::uint8_t, 768>& movie_palette(const Movie& movie);

// Memory for the movie player, from the same allocator the movie library uses, so a block
// can be handed to it or taken from it. movie_alloc: null for a size of 0; a size of
// 0xFFFFFFFF, or one that cannot be had, prints "  Not enough memory." and ends the process
// with MOVIE_NO_MEMORY_EXIT. movie_free: frees a block (null is ignored).
constexpr int MOVIE_NO_MEMORY_EXIT = 16;
void* movie_alloc(std::uint32_t size);
void movie_free(void* block);
// The memory a large request could get: the larger of what the system reports available and
// what the heap holds free (the whole free heap, an upper bound of its largest free block).
std::uint64_t largest_free_memory();

} // namespace vellamore::host
