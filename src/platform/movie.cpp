// The host movie player over libavformat and libavcodec.
#include "platform/movie.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <malloc.h>
#include <sys/sysinfo.h>

#include <cstdio>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/files.h"

namespace vellamore::host {

// Holds one open movie, always one frame ahead of the screen: read_upcoming decodes the current
// frame into upcoming and takes its palette, decode_movie_frame swaps it into pixels and draws it,
// and advance_movie steps on and reads the next. The caller therefore decodes, waits while
// movie_waiting is true, and advances, in a loop. One packet and one frame object are shared by
// video and sound, so each use must release its data before the next.
struct Movie {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr; // only when sound was asked for
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int video_stream = -1;
    int audio_stream = -1;
    int frames = 0;
    int width = 0;
    int height = 0;
    // Stays at 100 when the stream gives no usable frame rate.
    std::uint32_t frame_ms = 100;

    std::uint8_t* destination = nullptr;
    int dest_x = 0;
    int dest_y = 0;
    int dest_pitch = 640;
    int dest_lines = 480;

    // Runs from 0 to frames; at frames the movie is over and nothing more is read ahead.
    int current = 0;      // the frame the next decode shows
    // Equal to current once the current frame has been drawn, which makes a second decode a plain
    // redraw.
    int decoded = -1;     // the frame last decoded (drawn)
    // Set when no further packet can be read; from then on the video decoder only gives out frames
    // it still holds.
    bool input_ended = false;
    // Rows are packed without padding, so row y starts at y * width.
    std::vector<std::uint8_t> pixels;   // the frame last decoded, width x height
    std::vector<std::uint8_t> upcoming; // the current frame, read ahead
    bool upcoming_ready = false;
    MovieRect changed{};
    bool palette_changed = false;
    bool have_palette = false;
    std::array<std::uint8_t, 768> palette{};
    // Milliseconds on the backend's clock, which may wrap around.
    std::uint32_t next_due = 0;

    // Also runs for a movie that was only partly opened: the library's free functions accept
    // pointers that are still null.
    ~Movie() {
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avformat_close_input(&format);
    }
};

void MovieDeleter::operator()(Movie* movie) const { delete movie; }

namespace {

bool open_input(const std::string& path, AVFormatContext*& format) {
    format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        return false;
    }
    if (avformat_find_stream_info(format, nullptr) < 0) {
        // The input is already open here, so it must be closed; a failed avformat_open_input frees
        // its context itself.
        avformat_close_input(&format);
        return false;
    }
    return true;
}

// The caller owns the returned context. Null when there is no decoder for the codec or it cannot
// be opened.
AVCodecContext* open_decoder(const AVStream* stream) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (codec == nullptr) {
        return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (context == nullptr) {
        return nullptr;
    }
    if (avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
        avcodec_open2(context, codec, nullptr) < 0) {
        avcodec_free_context(&context);
        return nullptr;
    }
    return context;
}

// The number of video packets: the container's count when it has one, else a pass over them.
int count_frames(const std::string& path, int stream_index) {
    // The packets are read through a second context, so the player's own one stays at its read
    // position. The result is 0 when the file cannot be opened.
    AVFormatContext* format = nullptr;
    if (!open_input(path, format)) {
        return 0;
    }
    int frames = 0;
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream_index) {
            ++frames;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return frames;
}

// Queues decoded sound that is unsigned 8-bit or signed 16-bit mono at the stream's rate.
void queue_movie_sound(Movie& movie) {
    // Borrows movie.frame, which is empty at this point: the video decoder has just asked for more
    // input, or the video is over.
    while (avcodec_receive_frame(movie.audio, movie.frame) == 0) {
        const AVFrame& f = *movie.frame;
        // Sound at another rate or with more channels is still taken out of the decoder, but
        // dropped.
        if (f.sample_rate == AUDIO_SAMPLE_RATE && f.ch_layout.nb_channels == 1 &&
            audio_stream_open()) {
            std::vector<std::uint8_t> samples(static_cast<std::size_t>(f.nb_samples));
            for (int i = 0; i < f.nb_samples; ++i) {
                if (f.format == AV_SAMPLE_FMT_U8 || f.format == AV_SAMPLE_FMT_U8P) {
                    samples[i] = f.data[0][i];
                } else if (f.format == AV_SAMPLE_FMT_S16 || f.format == AV_SAMPLE_FMT_S16P) {
                    std::int16_t s;
                    std::memcpy(&s, f.data[0] + 2 * i, 2);
                    // Keeps the high byte and moves the centre from 0 to 128: -32768 becomes 0, 0
                    // becomes 128 and 32767 becomes 255.
                    samples[i] = static_cast<std::uint8_t>((s >> 8) + 128);
                } else {
                    // An emptied buffer marks a sample format that is not handled, so nothing is
                    // queued below.
                    samples.clear();
                    break;
                }
            }
            if (!samples.empty()) {
                backend().queue_audio(samples.data(), samples.size());
            }
        }
        av_frame_unref(movie.frame);
    }
}

// Reads packets until the video decoder hands out a frame.
bool receive_video_frame(Movie& movie) {
    for (;;) {
        // The decoder is asked first and fed only when it wants more, as one packet need not give
        // exactly one frame.
        int result = avcodec_receive_frame(movie.video, movie.frame);
        if (result == 0) {
            return true;
        }
        // Ends on a decoding error, on the decoder's end of stream, or when it wants input and
        // none is left.
        if (result != AVERROR(EAGAIN) || movie.input_ended) {
            return false;
        }
        if (av_read_frame(movie.format, movie.packet) < 0) {
            movie.input_ended = true;
            // An empty packet starts draining, so the frames the decoder still holds come out on
            // the next rounds.
            avcodec_send_packet(movie.video, nullptr);
            continue;
        }
        if (movie.packet->stream_index == movie.video_stream) {
            avcodec_send_packet(movie.video, movie.packet);
        } else if (movie.audio != nullptr && movie.packet->stream_index == movie.audio_stream) {
            if (avcodec_send_packet(movie.audio, movie.packet) == 0) {
                queue_movie_sound(movie);
            }
        }
        // Each packet read must be released, those of other streams included, before the packet
        // object is used again.
        av_packet_unref(movie.packet);
    }
}

// After the last frame: the sound stored behind it.
void queue_remaining_sound(Movie& movie) {
    // Packets of other streams are read and dropped. Without an audio decoder nothing is read at
    // all.
    while (movie.audio != nullptr && !movie.input_ended) {
        if (av_read_frame(movie.format, movie.packet) < 0) {
            movie.input_ended = true;
            break;
        }
        if (movie.packet->stream_index == movie.audio_stream &&
            avcodec_send_packet(movie.audio, movie.packet) == 0) {
            queue_movie_sound(movie);
        }
        av_packet_unref(movie.packet);
    }
}

MovieRect difference(const std::vector<std::uint8_t>& before, const std::uint8_t* after,
                     int width, int height) {
    // Starts as an inside-out rectangle that the first differing pixel sets right. Differences at
    // (10, 5) and (20, 8) give x 10, y 5, width 11, height 4.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* a = before.data() + static_cast<std::size_t>(y) * width;
        const std::uint8_t* b = after + static_cast<std::size_t>(y) * width;
        // Equal rows are skipped whole, so only changed rows are searched pixel by pixel.
        if (std::memcmp(a, b, static_cast<std::size_t>(width)) == 0) {
            continue;
        }
        top = std::min(top, y);
        bottom = y;
        for (int x = 0; x < width; ++x) {
            if (a[x] != b[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (bottom < 0) {
        // All zeros: decode_movie_frame knows an unchanged frame by its width of 0.
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

void take_palette(Movie& movie, const AVFrame& f) {
    std::array<std::uint8_t, 768> palette{};
    for (int i = 0; i < 256; ++i) {
        std::uint8_t r, g, b;
        if (f.format == AV_PIX_FMT_PAL8) {
            std::uint32_t argb;
            // A PAL8 frame keeps its 256 colours in the second plane as 32-bit ARGB values in the
            // machine's byte order; copying the bytes avoids an unaligned read.
            std::memcpy(&argb, f.data[1] + 4 * i, 4);
            r = static_cast<std::uint8_t>(argb >> 16);
            g = static_cast<std::uint8_t>(argb >> 8);
            b = static_cast<std::uint8_t>(argb);
        } else {
            // A grey frame has no palette of its own, so index i gets grey level i.
            r = g = b = static_cast<std::uint8_t>(i);
        }
        // Cuts 8 bits to 6: 255 becomes 63. Colours that differ only in their low two bits come
        // out equal and count as no palette change.
        palette[3 * i] = static_cast<std::uint8_t>(r >> 2);
        palette[3 * i + 1] = static_cast<std::uint8_t>(g >> 2);
        palette[3 * i + 2] = static_cast<std::uint8_t>(b >> 2);
    }
    // Compared before the old palette is overwritten.
    movie.palette_changed = !movie.have_palette || palette != movie.palette;
    movie.palette = palette;
    movie.have_palette = true;
}

void draw_frame(Movie& movie) {
    // Without a destination nothing is drawn, yet the decode still counts as done.
    if (movie.destination == nullptr) {
        return;
    }
    for (int y = 0; y < movie.height; ++y) {
        int row = movie.dest_y + y;
        if (row < 0 || row >= movie.dest_lines) {
            continue;
        }
        // The visible columns of the movie, first up to but not including last. With dest_x -10
        // and a width of 320 they are 10 to 319, and column 10 lands at the buffer's left edge;
        // with dest_x 500 and a pitch of 640 they are 0 to 139.
        int first = std::max(0, -movie.dest_x);
        int last = std::min(movie.width, movie.dest_pitch - movie.dest_x);
        if (first >= last) {
            // The columns are the same for each row, so when none is visible no later row can be
            // drawn either.
            return;
        }
        std::memcpy(movie.destination + static_cast<std::size_t>(row) * movie.dest_pitch +
                        movie.dest_x + first,
                    movie.pixels.data() + static_cast<std::size_t>(y) * movie.width + first,
                    static_cast<std::size_t>(last - first));
    }
}

// Reads the current frame ahead of its decode, so that its palette is known before it is
// shown (a palette is uploaded before the frame that carries it is drawn).
void read_upcoming(Movie& movie) {
    // Cleared first, so after the last frame or a failed read no old frame is shown again and no
    // palette change is reported. The palette itself is kept.
    movie.upcoming_ready = false;
    movie.palette_changed = false;
    if (movie.current >= movie.frames) {
        queue_remaining_sound(movie);
        return;
    }
    if (!receive_video_frame(movie)) {
        return;
    }
    const AVFrame& f = *movie.frame;
    // The size is checked for each frame, because the buffers are laid out for the size found at
    // opening.
    bool usable = (f.format == AV_PIX_FMT_PAL8 || f.format == AV_PIX_FMT_GRAY8) &&
                  f.width == movie.width && f.height == movie.height;
    if (usable) {
        movie.upcoming.resize(movie.pixels.size());
        for (int y = 0; y < movie.height; ++y) {
            // The decoder's rows may be longer than the picture, or stored bottom up with a
            // negative line size, so they are copied one by one.
            std::memcpy(movie.upcoming.data() + static_cast<std::size_t>(y) * movie.width,
                        f.data[0] + static_cast<std::ptrdiff_t>(y) * f.linesize[0],
                        static_cast<std::size_t>(movie.width));
        }
        take_palette(movie, f);
        movie.upcoming_ready = true;
    }
    av_frame_unref(movie.frame);
}

} // namespace

MovieHandle open_movie_file(std::string_view path, bool with_sound) {
    std::string host = host_path(path);
    // The handle owns the movie from here on, so each early return below also frees what was
    // opened so far.
    MovieHandle movie(new Movie);
    if (!open_input(host, movie->format)) {
        return nullptr;
    }
    movie->video_stream =
        av_find_best_stream(movie->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (movie->video_stream < 0) {
        return nullptr;
    }
    const AVStream* stream = movie->format->streams[movie->video_stream];
    movie->video = open_decoder(stream);
    movie->packet = av_packet_alloc();
    movie->frame = av_frame_alloc();
    if (movie->video == nullptr || movie->packet == nullptr || movie->frame == nullptr) {
        return nullptr;
    }
    movie->width = stream->codecpar->width;
    movie->height = stream->codecpar->height;
    if (movie->width <= 0 || movie->height <= 0) {
        return nullptr;
    }
    // The average rate is preferred; the stream's base rate stands in when there is none.
    AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0) {
        // Whole milliseconds, rounded down but at least 1: 15 frames a second give 66, and
        // 30000/1001 gives 33.
        movie->frame_ms = static_cast<std::uint32_t>(
            std::max<std::int64_t>(1, static_cast<std::int64_t>(rate.den) * 1000 / rate.num));
    }
    movie->frames = count_frames(host, movie->video_stream);
    if (with_sound) {
        movie->audio_stream =
            av_find_best_stream(movie->format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        // A missing sound track, or one without a decoder, is no error: audio stays null and the
        // movie plays silently.
        if (movie->audio_stream >= 0) {
            movie->audio = open_decoder(movie->format->streams[movie->audio_stream]);
        }
    }
    // Must come before read_upcoming, which takes the size of its own buffer from this one.
    movie->pixels.assign(static_cast<std::size_t>(movie->width) * movie->height, 0);
    movie->next_due = backend().now_ms();
    read_upcoming(*movie);
    if (!movie->upcoming_ready) {
        return nullptr; // not 8-bit video, or no frame at all
    }
    return movie;
}

int movie_frame_count(const Movie& movie) { return movie.frames; }
int movie_width(const Movie& movie) { return movie.width; }
int movie_height(const Movie& movie) { return movie.height; }

void set_movie_destination(Movie& movie, std::uint8_t* buffer, int x, int y, int pitch,
                           int lines) {
    movie.destination = buffer;
    movie.dest_x = x;
    movie.dest_y = y;
    movie.dest_pitch = pitch;
    movie.dest_lines = lines;
}

bool decode_movie_frame(Movie& movie) {
    // Draws the same pixels again, for example after the destination was changed; the due time and
    // the changed rectangle stay as they are.
    if (movie.decoded == movie.current) {
        draw_frame(movie);
        return true;
    }
    if (!movie.upcoming_ready) {
        return false;
    }
    // Must be worked out before the swap, while pixels still holds the frame drawn before.
    MovieRect rect = movie.decoded < 0 ? MovieRect{0, 0, movie.width, movie.height}
                                       : difference(movie.pixels, movie.upcoming.data(),
                                                    movie.width, movie.height);
    // Moved to the destination's coordinates but not cut to the buffer. An empty rectangle stays
    // at zero.
    if (rect.width > 0) {
        rect.x += movie.dest_x;
        rect.y += movie.dest_y;
    }
    movie.changed = rect;
    // Exchanges the two buffers without copying; the old frame's memory takes the next frame read
    // ahead.
    movie.pixels.swap(movie.upcoming);
    movie.upcoming_ready = false;
    movie.decoded = movie.current;
    // Counted from this decode and not from the previous due time, so a late frame moves the later
    // ones back instead of making them hurry.
    movie.next_due = backend().now_ms() + movie.frame_ms;
    draw_frame(movie);
    return true;
}

void advance_movie(Movie& movie) {
    // Past the end this does nothing. The step from the last frame to the end also queues the
    // sound stored behind it.
    if (movie.current < movie.frames) {
        ++movie.current;
        read_upcoming(movie);
    }
}

bool movie_waiting(Movie& movie) {
    Backend& host = backend();
    std::uint32_t now = host.now_ms();
    // The signed difference stays right when the clock wraps: due at 5 with the clock at
    // 0xFFFFFFF0 leaves 21 ms. It needs the two times to be less than 2^31 ms apart.
    if (static_cast<std::int32_t>(movie.next_due - now) <= 0) {
        return false;
    }
    if (host.clock_is_virtual()) {
        host.sleep_ms(movie.next_due - now);
        return false;
    }
    return true;
}

MovieRect movie_changed_rect(const Movie& movie) { return movie.changed; }
bool movie_palette_changed(const Movie& movie) { return movie.palette_changed; }
const std::array<std::uint8_t, 768>& movie_palette(const Movie& movie) { return movie.palette; }

void* movie_alloc(std::uint32_t size) {
    if (size == 0) return nullptr;
    // The largest size counts as a failed request without asking the allocator. A block from here
    // must go back through movie_free, not free or delete.
    void* block = size == UINT32_MAX ? nullptr : av_malloc(size);
    if (block == nullptr) {
        std::fputs("  Not enough memory.\n", stderr);
        std::fflush(nullptr);
        std::exit(MOVIE_NO_MEMORY_EXIT);
    }
    return block;
}

void movie_free(void* block) {
    av_free(block);
}

std::uint64_t largest_free_memory() {
    std::uint64_t system_free = 0;
    // The system's counts are in units of mem_unit bytes, so their sum is multiplied by it. If the
    // call fails, only the heap's free bytes count.
    struct sysinfo info {};
    if (sysinfo(&info) == 0)
        system_free = (static_cast<std::uint64_t>(info.freeram) + info.bufferram) * info.mem_unit;
    const std::uint64_t heap_free = mallinfo2().fordblks;
    return std::max(system_free, heap_free);
}

} // namespace vellamore::host
