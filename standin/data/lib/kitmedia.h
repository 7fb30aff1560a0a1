// The kit's sound and movies: the eight music tracks under "music35\" (synthesised organ-like
// tones, headerless unsigned 8-bit mono at 22,050 Hz) and the movies under "video35\" (the
// introduction, the tip clips and the trophy animation), stored as uncompressed 8-bit
// paletted video in an AVI container, which the player recognises by its content whatever the
// file is called. Same seed, same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vellamore {

// One frame of a kit movie: width x height palette indices, top row first, and its palette of
// 6-bit components.
struct KitMovieFrame {
    std::vector<std::uint8_t> pixels;
    std::array<std::uint8_t, 768> palette{};
};

// The clip numbers the manager tips play.
const std::vector<int>& kit_tip_clips();

// Encodes the frames (all of the given size; width a multiple of 4) at the frame rate into
// bytes of an AVI file; a frame whose palette differs from the previous one carries it. With
// sound (unsigned 8-bit mono at 22,050 Hz) the movie gets a sound track, shared out over the
// frames. Empty on failure.
std::vector<std::uint8_t> encode_kit_movie(const std::vector<KitMovieFrame>& frames, int width,
                                           int height, int frames_per_second,
                                           const std::vector<std::uint8_t>* sound = nullptr);
// Writes such a movie as a file below a directory (relative path in DOS form).
bool write_kit_movie(const std::string& directory, const std::string& relative,
                     const std::vector<KitMovieFrame>& frames, int width, int height,
                     int frames_per_second, const std::vector<std::uint8_t>* sound = nullptr);

// The three frames of "intro1.smk" (640 x 480): the last one changes the palette.
std::vector<KitMovieFrame> kit_intro_frames(std::uint32_t seed);

bool write_music_tracks(const std::string& data_dir, std::uint32_t seed);
bool write_movies(const std::string& data_dir, std::uint32_t seed);

} // namespace vellamore
