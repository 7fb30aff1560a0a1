// The kit's music tracks and movies.
#include "kitmedia.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include "generic/music.h"
#include "generic/video.h"
#include "kitcommon.h"

namespace vellamore {

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr int INTRO_WIDTH = 640;
constexpr int INTRO_HEIGHT = 480;
constexpr int TIP_WIDTH = 64;
constexpr int TIP_HEIGHT = 48;
// The trophy movie covers the area of the background screen the trophy screen shows.
constexpr int TROPHY_WIDTH = 460;
constexpr int TROPHY_HEIGHT = 412;
// The background movie's rectangle, its offset plus its size, must lie inside the trophy frame in
// both directions. If it grew past 460 by 412, the build would stop here.
static_assert(TROPHY_WIDTH >= BACKGROUND_MOVIE_X + BACKGROUND_MOVIE_WIDTH);
static_assert(TROPHY_HEIGHT >= BACKGROUND_MOVIE_Y + BACKGROUND_MOVIE_HEIGHT);

// ---- Music ----

// A track: a few notes of a simple organ tone (a fundamental and its octave), 1.5 s each.
std::vector<std::uint8_t> synthesise_track(int track, std::uint32_t seed) {
    static constexpr double scale[] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88};
    constexpr int notes = 3;
    // One note is 22050 * 3 / 2 = 33075 samples, so a track of three notes is 99225 bytes, one
    // byte per sample.
    constexpr int note_samples = SAMPLE_RATE * 3 / 2;
    std::vector<std::uint8_t> samples;
    samples.reserve(static_cast<std::size_t>(notes) * note_samples);
    for (int n = 0; n < notes; ++n) {
        // The remainder by 7 keeps the index inside the seven-entry scale. With seed 0, track 1
        // picks 5, then 8 % 7 = 1, then 11 % 7 = 4.
        std::uint32_t pick = (seed + static_cast<std::uint32_t>(track) * 5u +
                              static_cast<std::uint32_t>(n) * 3u) % 7u;
        double frequency = scale[pick];
        for (int i = 0; i < note_samples; ++i) {
            double t = static_cast<double>(i) / SAMPLE_RATE;
            // The loudness climbs in a straight line over a note's first 400 samples, about 18 ms,
            // and falls the same way over its last 400. Sample 0 has factor 0 and sample 200 has
            // 0.5, so the wave does not jump where two notes meet, which would be heard as a
            // click.
            double envelope = std::min(1.0, std::min(i, note_samples - i) / 400.0);
            double wave = 0.6 * std::sin(2 * M_PI * frequency * t) +
                          0.3 * std::sin(4 * M_PI * frequency * t);
            // Unsigned 8-bit sound rests at 128. The two sines add up to at most 0.9, so the swing
            // is at most 81 and the values stay within 47 to 209; the clamp matters only if the
            // weights or the factor 90 are raised.
            int value = 128 + static_cast<int>(std::lround(90.0 * envelope * wave));
            samples.push_back(static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
        }
    }
    return samples;
}

// ---- Movies ----

// An AVI file built in memory: the muxer seeks back to fill in sizes, so the buffer must
// support seeking.
struct MemoryOutput {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

// Write callback of the AVIO context; opaque is the MemoryOutput. Bytes at the current position
// are overwritten and the buffer grows only when the write ends beyond it, so patching a size
// field near the start leaves what follows intact. A gap left by seeking past the end is filled
// with zeros by resize.
int memory_write(void* opaque, std::uint8_t* data, int size) {
    auto* out = static_cast<MemoryOutput*>(opaque);
    std::size_t end = out->position + static_cast<std::size_t>(size);
    if (out->bytes.size() < end) {
        out->bytes.resize(end);
    }
    std::memcpy(out->bytes.data() + out->position, data, static_cast<std::size_t>(size));
    out->position = end;
    return size;
}

std::int64_t memory_seek(void* opaque, std::int64_t offset, int whence) {
    auto* out = static_cast<MemoryOutput*>(opaque);
    // With AVSEEK_SIZE libavformat asks for the total size, so the position must stay where it is.
    if (whence == AVSEEK_SIZE) {
        return static_cast<std::int64_t>(out->bytes.size());
    }
    std::int64_t base = 0;
    // AVSEEK_FORCE is a flag that may be combined with the origin, so it is masked off before the
    // origin is compared.
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = static_cast<std::int64_t>(out->position); break;
    case SEEK_END: base = static_cast<std::int64_t>(out->bytes.size()); break;
    default: return -1;
    }
    // A target before the start is refused and leaves the position unchanged; one beyond the end
    // is accepted.
    if (base + offset < 0) {
        return -1;
    }
    out->position = static_cast<std::size_t>(base + offset);
    return static_cast<std::int64_t>(out->position);
}

// Hangs the palette on the packet as side data, which the packet owns and releases when it is
// unreferenced. Entries are 32-bit words in the machine's byte order with alpha 255 on top, then
// red, green and blue.
bool attach_palette(AVPacket* packet, const std::array<std::uint8_t, 768>& palette) {
    std::uint8_t* data = av_packet_new_side_data(packet, AV_PKT_DATA_PALETTE, AVPALETTE_SIZE);
    if (data == nullptr) {
        return false;
    }
    for (int i = 0; i < 256; ++i) {
        // Repeating the top two bits at the bottom stretches 0..63 over the full 0..255: 63
        // becomes 252 | 3 = 255 and 32 becomes 128 | 2 = 130. A plain shift would leave white at
        // 252.
        auto widen = [](std::uint8_t c) {
            c &= 0x3F;
            return static_cast<std::uint32_t>((c << 2) | (c >> 4));
        };
        std::uint32_t argb = 0xFF000000u | widen(palette[3 * i]) << 16 |
                             widen(palette[3 * i + 1]) << 8 | widen(palette[3 * i + 2]);
        std::memcpy(data + 4 * i, &argb, 4);
    }
    return true;
}

// Owns the libavformat objects of one movie, so that mux_frames can return at any step without
// cleaning up. It must not be copied, because both copies would free the same pointers; it is
// passed by reference.
struct Muxer {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVPacket* packet = nullptr;
    ~Muxer() {
        av_packet_free(&packet);
        // The buffer is freed through io->buffer because libavformat may have replaced the one
        // first handed over, and avio_context_free does not free it. Freeing the format context
        // does not release a caller's own io either.
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        avformat_free_context(format);
    }
};

// The frame's share of the sound (the last frame takes the rest).
bool write_sound_for_frame(Muxer& m, AVStream* audio, const std::vector<std::uint8_t>& sound,
                           std::size_t frame, std::size_t frames) {
    // Each share starts where the one before ended, so rounding loses and repeats nothing: 100
    // bytes over three frames split into 0..33, 33..66 and 66..100, upper ends excluded.
    std::size_t first = sound.size() * frame / frames;
    std::size_t end = sound.size() * (frame + 1) / frames;
    // With fewer samples than frames some shares are empty; such a frame gets no sound packet, and
    // that is no failure.
    if (end <= first) {
        return true;
    }
    if (av_new_packet(m.packet, static_cast<int>(end - first)) < 0) {
        return false;
    }
    std::memcpy(m.packet->data, sound.data() + first, end - first);
    m.packet->stream_index = audio->index;
    // A sample is one byte, so the byte offset is also the time stamp in units of 1/22050 s.
    m.packet->pts = m.packet->dts = static_cast<std::int64_t>(first);
    m.packet->duration = static_cast<std::int64_t>(end - first);
    m.packet->flags |= AV_PKT_FLAG_KEY;
    av_packet_rescale_ts(m.packet, AVRational{1, SAMPLE_RATE}, audio->time_base);
    bool written = av_write_frame(m.format, m.packet) >= 0;
    // av_write_frame leaves the packet with its caller, so it is released whether or not the write
    // worked, ready for the next video frame.
    av_packet_unref(m.packet);
    return written;
}

// Runs the muxer's fixed sequence: context, output, streams, header, packets, trailer. Any failure
// returns false at once, and the caller's Muxer frees what was already made.
bool mux_frames(Muxer& m, MemoryOutput& out, const std::vector<KitMovieFrame>& frames,
                int width, int height, int frames_per_second,
                const std::vector<std::uint8_t>* sound) {
    if (avformat_alloc_output_context2(&m.format, nullptr, "avi", nullptr) < 0) {
        return false;
    }
    constexpr int io_size = 65536;
    auto* io_buffer = static_cast<unsigned char*>(av_malloc(io_size));
    if (io_buffer == nullptr) {
        return false;
    }
    m.io = avio_alloc_context(io_buffer, io_size, 1, &out, nullptr, memory_write, memory_seek);
    if (m.io == nullptr) {
        // Until the context exists the buffer still belongs to this function, and ~Muxer cannot
        // reach it.
        av_free(io_buffer);
        return false;
    }
    m.format->pb = m.io;
    // Keeps library version strings out of the file, so that equal frames give equal bytes.
    m.format->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* stream = avformat_new_stream(m.format, nullptr);
    if (stream == nullptr) {
        return false;
    }
    stream->time_base = AVRational{1, frames_per_second};
    AVCodecParameters* par = stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = AV_CODEC_ID_RAWVIDEO;
    par->codec_tag = 0;
    par->format = AV_PIX_FMT_PAL8;
    par->bits_per_coded_sample = 8;
    par->width = width;
    par->height = height;
    stream->avg_frame_rate = AVRational{frames_per_second, 1};
    AVStream* audio = nullptr;
    // The sound stream has to be declared before the header is written, since the AVI header
    // describes the streams.
    if (sound != nullptr) {
        audio = avformat_new_stream(m.format, nullptr);
        if (audio == nullptr) {
            return false;
        }
        audio->time_base = AVRational{1, SAMPLE_RATE};
        AVCodecParameters* apar = audio->codecpar;
        apar->codec_type = AVMEDIA_TYPE_AUDIO;
        apar->codec_id = AV_CODEC_ID_PCM_U8;
        apar->sample_rate = SAMPLE_RATE;
        apar->ch_layout = AV_CHANNEL_LAYOUT_MONO;
        apar->bits_per_coded_sample = 8;
        apar->block_align = 1;
        apar->bit_rate = SAMPLE_RATE * 8;
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "fflags", "bitexact", 0);
    int result = avformat_write_header(m.format, &options);
    av_dict_free(&options);
    if (result < 0) {
        return false;
    }
    m.packet = av_packet_alloc();
    if (m.packet == nullptr) {
        return false;
    }
    const std::size_t frame_bytes = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const KitMovieFrame& frame = frames[i];
        // The copy below reads exactly width * height bytes, 3072 for a 64 by 48 clip, so a frame
        // of another size ends the whole encoding.
        if (frame.pixels.size() != frame_bytes || av_new_packet(m.packet, static_cast<int>(frame_bytes)) < 0) {
            return false;
        }
        std::memcpy(m.packet->data, frame.pixels.data(), frame_bytes);
        // The first frame always carries its palette; a later one does so only when it differs
        // from its predecessor's.
        if ((i == 0 || frame.palette != frames[i - 1].palette) &&
            !attach_palette(m.packet, frame.palette)) {
            return false;
        }
        m.packet->stream_index = stream->index;
        m.packet->pts = m.packet->dts = static_cast<std::int64_t>(i);
        m.packet->duration = 1;
        m.packet->flags |= AV_PKT_FLAG_KEY;
        // Writing the header may have changed the stream's time base, so the frame number is
        // converted from 1/frames_per_second to whatever is set now.
        av_packet_rescale_ts(m.packet, AVRational{1, frames_per_second}, stream->time_base);
        if (av_write_frame(m.format, m.packet) < 0) {
            return false;
        }
        av_packet_unref(m.packet);
        // av_write_frame does not reorder packets, so picture and sound are interleaved here by
        // hand, frame by frame.
        if (audio != nullptr && !write_sound_for_frame(m, audio, *sound, i, frames.size())) {
            return false;
        }
    }
    if (av_write_trailer(m.format) < 0) {
        return false;
    }
    // Pushes what is still in the 64 KB io buffer into out, which the caller reads next.
    avio_flush(m.io);
    return true;
}

// A palette of smooth ramps; the variant shifts the hues, so that two variants differ in every
// entry.
std::array<std::uint8_t, 768> ramp_palette(int variant) {
    std::array<std::uint8_t, 768> palette{};
    for (int i = 0; i < 256; ++i) {
        // Four neighbouring indices share a level, hence a colour. Index 40 has level 10, giving
        // (10, 31, 53) in variant 0 and (53, 52, 10) in variant 1.
        int level = i / 4; // 0..63
        int r = variant == 0 ? level : 63 - level;
        int g = (level + 21 * (variant + 1)) % 64;
        int b = variant == 0 ? 63 - level : level;
        palette[3 * i] = static_cast<std::uint8_t>(r);
        palette[3 * i + 1] = static_cast<std::uint8_t>(g);
        palette[3 * i + 2] = static_cast<std::uint8_t>(b);
    }
    return palette;
}

// A frame of a plain field with a block at (x, y).
KitMovieFrame block_frame(int width, int height, std::uint8_t field, std::uint8_t block,
                          int x, int y, int size, const std::array<std::uint8_t, 768>& palette) {
    KitMovieFrame frame;
    frame.pixels.assign(static_cast<std::size_t>(width) * height, field);
    // The bounds clip the block to the frame, so a position partly or wholly outside writes no
    // stray pixel.
    for (int row = std::max(0, y); row < std::min(height, y + size); ++row) {
        for (int column = std::max(0, x); column < std::min(width, x + size); ++column) {
            frame.pixels[static_cast<std::size_t>(row) * width + column] = block;
        }
    }
    frame.palette = palette;
    return frame;
}

// A short clip of a block moving across a field.
std::vector<KitMovieFrame> moving_block(int width, int height, int count, std::uint8_t field,
                                        std::uint8_t block, int size,
                                        const std::array<std::uint8_t, 768>& palette) {
    std::vector<KitMovieFrame> frames;
    for (int i = 0; i < count; ++i) {
        // The block goes from the left edge to the right one: width 64, size 12 and three frames
        // give x = 0, 26 and 52. The max avoids a division by zero for a single frame.
        int x = (width - size) * i / std::max(1, count - 1);
        frames.push_back(block_frame(width, height, field, block, x, (height - size) / 2, size,
                                     palette));
    }
    return frames;
}

} // namespace

const std::vector<int>& kit_tip_clips() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. It holds 31 numbers.
    static const std::vector<int> clips = [] {
        std::vector<int> list;
        for (int clip = 1; clip <= 34; ++clip) {
            if (clip != 5 && clip != 6 && clip != 23) {
                list.push_back(clip);
            }
        }
        return list;
    }();
    return clips;
}

std::vector<std::uint8_t> encode_kit_movie(const std::vector<KitMovieFrame>& frames, int width,
                                           int height, int frames_per_second,
                                           const std::vector<std::uint8_t>* sound) {
    // AVI pads rows of pixels to four bytes; with a width that is a multiple of four the packed
    // rows need no padding.
    if (frames.empty() || width <= 0 || height <= 0 || width % 4 != 0 || frames_per_second <= 0) {
        return {};
    }
    MemoryOutput out;
    {
        // The muxer's io holds a pointer to out, so out is declared first and the block ends the
        // muxer's life before the bytes are returned.
        Muxer muxer;
        if (!mux_frames(muxer, out, frames, width, height, frames_per_second, sound)) {
            return {};
        }
    }
    return out.bytes;
}

bool write_kit_movie(const std::string& directory, const std::string& relative,
                     const std::vector<KitMovieFrame>& frames, int width, int height,
                     int frames_per_second, const std::vector<std::uint8_t>* sound) {
    std::vector<std::uint8_t> bytes =
        encode_kit_movie(frames, width, height, frames_per_second, sound);
    // An empty result means the encoding failed, and then no file is written.
    return !bytes.empty() && write_kit_file(directory, relative, bytes.data(), bytes.size());
}

std::vector<KitMovieFrame> kit_intro_frames(std::uint32_t seed) {
    const auto first = ramp_palette(0);
    const auto second = ramp_palette(1);
    // The block's side is 96 to 127 pixels, depending on the seed; seed 33 gives 97.
    const int size = 96 + static_cast<int>(seed % 32);
    std::vector<KitMovieFrame> frames = moving_block(INTRO_WIDTH, INTRO_HEIGHT, 3, 40, 200, size,
                                                     first);
    frames.back().palette = second; // the last frame changes the palette
    return frames;
}

bool write_music_tracks(const std::string& data_dir, std::uint32_t seed) {
    for (int track = 0; track < MUSIC_TRACKS; ++track) {
        std::vector<std::uint8_t> samples = synthesise_track(track, seed);
        std::string relative = std::string("music35\\") + MUSIC_TRACK_NAMES[static_cast<std::size_t>(track)];
        if (!write_kit_file(data_dir, relative, samples.data(), samples.size())) {
            return false;
        }
    }
    return true;
}

bool write_movies(const std::string& data_dir, std::uint32_t seed) {
    if (!write_kit_movie(data_dir, "video35\\intro1.smk", kit_intro_frames(seed), INTRO_WIDTH,
                         INTRO_HEIGHT, 10)) {
        return false;
    }
    const auto palette = ramp_palette(0);
    for (int clip : kit_tip_clips()) {
        // Both indices fit a byte, as clip 34 gives 238 and 221, and they are never equal for a
        // whole clip number, so the block stays distinct from its field.
        auto frames = moving_block(TIP_WIDTH, TIP_HEIGHT, 3, static_cast<std::uint8_t>(clip * 7),
                                   static_cast<std::uint8_t>(255 - clip), 12, palette);
        if (!write_kit_movie(data_dir, "video35\\" + tip_movie_name(clip), frames, TIP_WIDTH,
                             TIP_HEIGHT, 10)) {
            return false;
        }
    }
    auto trophy = moving_block(TROPHY_WIDTH, TROPHY_HEIGHT, 3, 30, 220, 60, palette);
    return write_kit_movie(data_dir, "video35\\trophy.smk", trophy, TROPHY_WIDTH, TROPHY_HEIGHT,
                           10);
}

} // namespace vellamore
