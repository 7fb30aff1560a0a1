// The SDL backend: a window showing the 640 x 480 picture integer-scaled with nearest-neighbour
// sampling, SDL's keyboard and mouse mapped to DOS key codes and the mouse driver's events,
// and real time. Presenting is limited to 60 frames a second: a frame that comes too soon is
// kept and shown by the next present or pump that is due, so screens that present very often
// never wait for the display.
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"

namespace vellamore::host {

namespace {

// Integer division: at the 60 frames a second named above this gives 16666 microseconds, just
// under a true sixtieth.
constexpr std::uint32_t FRAME_INTERVAL_US = 1000000 / RETRACES_PER_SECOND;

// A palette entry is three bytes, red first, each holding a 6-bit level. The result is an opaque
// ARGB value, matching the format of the streaming texture that render fills.
std::uint32_t to_rgb(const std::uint8_t* palette, std::uint8_t index) {
    auto widen = [](std::uint8_t c) -> std::uint32_t {
        // Only the low six bits count. Without the mask a larger byte would spill into the
        // neighbouring colour when shifted.
        c &= 0x3F;
        // Repeating the top bits at the bottom stretches 0..63 over the full 0..255: 63 becomes
        // 252 | 3 = 255, 32 becomes 128 | 2 = 130, and 0 stays 0. A plain shift would stop at 252,
        // so white would never be full white.
        return static_cast<std::uint32_t>((c << 2) | (c >> 4));
    };
    const std::uint8_t* p = palette + static_cast<std::size_t>(index) * 3;
    return 0xFF000000u | widen(p[0]) << 16 | widen(p[1]) << 8 | widen(p[2]);
}

// The DOS scan code of an extended key, or 0.
int scan_code_of(SDL_Keycode key) {
    switch (key) {
    case SDLK_F1: case SDLK_F2: case SDLK_F3: case SDLK_F4: case SDLK_F5:
    case SDLK_F6: case SDLK_F7: case SDLK_F8: case SDLK_F9: case SDLK_F10:
        // SDL numbers F1 to F10 in sequence, so F5 gives SCAN_F1 + 4. F11 and F12 have their own
        // cases because DOS numbers them apart from the first ten.
        return SCAN_F1 + static_cast<int>(key - SDLK_F1);
    case SDLK_F11: return SCAN_F11;
    case SDLK_F12: return SCAN_F12;
    case SDLK_HOME: case SDLK_KP_7: return SCAN_HOME;
    case SDLK_UP: case SDLK_KP_8: return SCAN_UP;
    case SDLK_PAGEUP: case SDLK_KP_9: return SCAN_PAGE_UP;
    case SDLK_LEFT: case SDLK_KP_4: return SCAN_LEFT;
    case SDLK_RIGHT: case SDLK_KP_6: return SCAN_RIGHT;
    case SDLK_END: case SDLK_KP_1: return SCAN_END;
    case SDLK_DOWN: case SDLK_KP_2: return SCAN_DOWN;
    case SDLK_PAGEDOWN: case SDLK_KP_3: return SCAN_PAGE_DOWN;
    case SDLK_INSERT: case SDLK_KP_0: return SCAN_INSERT;
    case SDLK_DELETE: case SDLK_KP_PERIOD: return SCAN_DELETE;
    default: return 0;
    }
}

// The character a key gives that text input does not deliver (control keys), or 0.
int control_character_of(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
    }
    // SDL names a letter key by its lower-case code whatever Shift does, so this range covers both
    // cases. Without Ctrl a letter gives 0 here and is left to the text input event.
    if ((keysym.mod & KMOD_CTRL) && keysym.sym >= SDLK_a && keysym.sym <= SDLK_z) {
        return 1 + static_cast<int>(keysym.sym - SDLK_a); // Ctrl+A = 1 ... Ctrl+Z = 26
    }
    return 0;
}

// Compares without regard to ASCII case. The casts to unsigned char matter because std::tolower is
// undefined for negative values, which a plain char may hold.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Walks the comma-separated list one entry at a time: "x11,dummy" is tried as "x11", then as
// "dummy". Entries are compared as they stand, so a space beside a comma is part of the name. An
// empty list requests nothing.
bool driver_requested(std::string_view driver, std::string_view requested) {
    while (!requested.empty()) {
        const std::size_t comma = requested.find(',');
        if (same_name(requested.substr(0, comma), driver)) return true;
        // The last entry has no comma after it. Without this exit, npos + 1 would wrap to 0,
        // nothing would be removed and the loop would never end.
        if (comma == std::string_view::npos) break;
        requested.remove_prefix(comma + 1);
    }
    return false;
}

// Owns the window, renderer, texture and audio device, but only borrows the picture and palette it
// draws. Drawing goes from present through show_if_due to render; input goes from pump or
// wait_for_input through handle to the shared key and mouse queues. The video subsystem starts on
// first need and stays up when the window closes, so a window can be opened again.
class SdlBackend final : public Backend {
  public:
    SdlBackend() : start_(std::chrono::steady_clock::now()) {}
    // The device and the window go before the subsystem they belong to. close_display leaves
    // video_started_ set, so the flag still tells whether there is a video subsystem to shut down.
    ~SdlBackend() override {
        close_audio();
        close_display();
        if (video_started_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    BackendKind kind() const override { return BackendKind::sdl; }

    // Counts from the construction of the backend on a clock that never steps backwards. The
    // 32-bit result wraps after about 49.7 days, so intervals are best taken by unsigned
    // subtraction.
    std::uint32_t now_ms() override {
        auto elapsed = std::chrono::steady_clock::now() - start_;
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    }
    void sleep_ms(std::uint32_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    bool clock_is_virtual() const override { return false; }

    // Does nothing when a window is already open. Each step runs only if the one before it
    // succeeded, so the single test of texture_ at the end catches a failure of the window, the
    // renderer or the texture, and fail does not return.
    void open_display() override {
        start_video();
        if (window_ != nullptr) {
            return;
        }
        scale_ = choose_scale();
        window_ = SDL_CreateWindow("VELLAMORE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   VIDEO_WIDTH * scale_, VIDEO_HEIGHT * scale_, 0);
        if (window_ != nullptr) {
            // SDL reads this hint when a texture is created, so it has to be set before
            // SDL_CreateTexture; set later, it would not affect this texture.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
            renderer_ = SDL_CreateRenderer(window_, -1, 0);
            if (renderer_ == nullptr) {
                renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            }
        }
        if (renderer_ != nullptr) {
            // With a logical size set, SDL also converts mouse event positions to picture
            // coordinates. That is why handle passes them on undivided, while warp_pointer has to
            // multiply by the scale itself.
            SDL_RenderSetLogicalSize(renderer_, VIDEO_WIDTH, VIDEO_HEIGHT);
            SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, VIDEO_WIDTH, VIDEO_HEIGHT);
        }
        if (texture_ == nullptr) {
            fail("cannot open the window");
        }
        SDL_ShowCursor(SDL_DISABLE); // the program draws its own pointer
        // Printable characters reach handle only as SDL_TEXTINPUT events, which SDL sends while
        // text input is on.
        SDL_StartTextInput();
    }

    // Takes picture coordinates: (320, 200) at scale 2 becomes window position (640, 400). Without
    // input focus nothing happens, so the pointer is not pulled away from another program.
    void warp_pointer(int x, int y) override {
        if (window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0) {
            SDL_WarpMouseInWindow(window_, x * scale_, y * scale_);
        }
    }

    // Keeps the two pointers and copies nothing, so both buffers must stay valid after the call. A
    // frame held back is drawn from whatever they contain when it is finally shown, and of several
    // presents within one interval only the latest state appears.
    void present(const std::uint8_t* video, const std::uint8_t* palette) override {
        if (window_ == nullptr) {
            open_display();
        }
        video_ = video;
        palette_ = palette;
        frame_pending_ = true;
        show_if_due();
    }

    // Destroys in the reverse order of creation. Clearing the pointers makes a second call, such
    // as the destructor's, do nothing, and lets open_display build a new window.
    void close_display() override {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
    }

    // Starts SDL's video even before a window exists, because events come through it. The queue is
    // emptied first, so an expose event handled here can have its redraw shown in the same call.
    void pump() override {
        start_video();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        show_if_due();
    }

    // Sleeps in SDL until an event comes (handled at once, as the pump would) or the time is
    // up; a frame kept back by the 60-a-second limit cuts the sleep short so it is shown.
    void wait_for_input(std::uint32_t ms) override {
        // Until the video subsystem is up there are no SDL events to wait for, so this is a plain
        // sleep.
        if (!video_started_) {
            sleep_ms(ms);
            return;
        }
        show_if_due();
        auto timeout = std::chrono::milliseconds(ms);
        // If the last frame was shown 10 ms ago, 6.666 ms remain and the sleep is cut to 7 ms.
        // Rounding down would wake just before the frame is due, and show_if_due would refuse it.
        // Without a renderer the frame cannot be shown, so it must not shorten the wait.
        if (frame_pending_ && renderer_ != nullptr) {
            const auto due = last_frame_ + std::chrono::microseconds(FRAME_INTERVAL_US) -
                             std::chrono::steady_clock::now();
            timeout = std::min(timeout, std::chrono::ceil<std::chrono::milliseconds>(due));
        }
        SDL_Event event;
        // The remaining time can reach zero or less between the two clock readings. SDL takes a
        // timeout of -1 as waiting for ever, hence the test. One event is handled here; others
        // stay queued for the next pump or wait.
        if (timeout.count() > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) {
            handle(event);
        }
        show_if_due();
    }

    void show_fatal_message(const char* text) override {
        // Only a program that had its display open tells the user there; the text mode the
        // fatal path switches to has already closed the window.
        if (video_started_) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "VELLAMORE", text, window_);
        }
    }

    // Audio through the SDL audio queue; no device means no sound (not an error).
    bool open_audio() override {
        if (audio_device_ != 0) {
            return true;
        }
        // SDL counts subsystem starts, so this one is matched by exactly one quit: below when no
        // device opens, otherwise in close_audio.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = AUDIO_SAMPLE_RATE;
        wanted.format = AUDIO_U8;
        wanted.channels = 1;
        wanted.samples = 2048;
        // The null name selects the default device and the null callback selects queued playback,
        // which queue_audio depends on. With no changes allowed, SDL converts from 8-bit mono
        // itself if the hardware wants another format.
        audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (audio_device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // SDL opens a device paused; without this call queued samples would never play.
        SDL_PauseAudioDevice(audio_device_, 0);
        return true;
    }
    void close_audio() override {
        if (audio_device_ != 0) {
            SDL_CloseAudioDevice(audio_device_);
            audio_device_ = 0;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    void queue_audio(const std::uint8_t* samples, std::size_t count) override {
        if (audio_device_ != 0 && count > 0) {
            // SDL wants a length in bytes. With 8-bit mono a sample is one byte, so the count
            // serves as it is, and queued_audio's byte count is likewise a sample count.
            SDL_QueueAudio(audio_device_, samples, static_cast<Uint32>(count));
        }
    }
    std::size_t queued_audio() override {
        return audio_device_ != 0 ? SDL_GetQueuedAudioSize(audio_device_) : 0;
    }
    void clear_audio() override {
        if (audio_device_ != 0) {
            SDL_ClearQueuedAudio(audio_device_);
        }
    }

    // Draws regardless of the frame limit and leaves frame_pending_ and last_frame_ alone, so the
    // normal pacing goes on undisturbed. Returns false before anything has been presented, since
    // there is no picture to draw.
    bool read_window(std::vector<std::uint32_t>& pixels, int& width, int& height) {
        if (renderer_ == nullptr || video_ == nullptr) {
            return false;
        }
        if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
            return false;
        }
        pixels.assign(static_cast<std::size_t>(width) * height, 0);
        // The pixels must be read between drawing and presenting, because the back buffer's
        // contents are undefined once it has been presented.
        render();
        int result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          pixels.data(), width * 4);
        SDL_RenderPresent(renderer_);
        // Drops the alpha byte, leaving plain 0xRRGGBB values.
        for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        return result == 0;
    }

    int scale() const { return window_ != nullptr ? scale_ : 1; }
    std::uint32_t window_id() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

  private:
    // SDL never gives 0 as the id of an opened device, so 0 stands for no device.
    SDL_AudioDeviceID audio_device_ = 0;

    [[noreturn]] static void fail(const std::string& what) {
        std::fprintf(stderr,
                     "vellamore: %s\n"
                     "To run without a display, run it headless with an input script:\n"
                     "  VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT=FILE\n"
                     "(see src/platform/headless/script.h for the steps of a script)\n",
                     what.c_str());
        std::fflush(nullptr);
        std::exit(SDL_NO_DISPLAY_EXIT);
    }

    // Does its work once and either succeeds or ends the program. The driver is checked after the
    // start because only then is it known which one SDL picked.
    void start_video() {
        if (video_started_) {
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            fail(std::string("cannot start the display: ") + SDL_GetError());
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* requested = std::getenv("SDL_VIDEODRIVER");
        if (video_driver_refused(driver != nullptr ? driver : "",
                                 requested != nullptr ? requested : "")) {
            // video_started_ is still false here, so the destructor would not undo this start.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            // driver cannot be null at this point: a null one was passed as an empty name, which
            // is not refused.
            fail(std::string("there is no display to open the window on (SDL found only its \"") +
                 driver + "\" video driver, which shows nothing)");
        }
        video_started_ = true;
    }

    // The largest whole scale that fits the usable desktop (VELLAMORE_SCALE overrides it).
    static int choose_scale() {
        if (const char* text = std::getenv("VELLAMORE_SCALE")) {
            int wanted = std::atoi(text);
            // Text that is not a number reads as 0 and, like anything outside 1 to 8, falls
            // through to the automatic choice.
            if (wanted >= 1 && wanted <= 8) return wanted;
        }
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) {
            return 1;
        }
        // The 32 and 64 pixels leave room around the picture. A usable area of 1920 x 1040 gives
        // min(1888 / 640, 976 / 480) = 2. One too small for a single picture gives 0, which the
        // clamp raises to 1.
        int fit = std::min((bounds.w - 32) / VIDEO_WIDTH, (bounds.h - 64) / VIDEO_HEIGHT);
        return std::clamp(fit, 1, 4);
    }

    void show_if_due() {
        if (!frame_pending_ || renderer_ == nullptr) {
            return;
        }
        auto now = std::chrono::steady_clock::now();
        // A frame that comes too soon stays pending, for a later present, pump or wait to show.
        if (now - last_frame_ < std::chrono::microseconds(FRAME_INTERVAL_US)) {
            return;
        }
        last_frame_ = now;
        frame_pending_ = false;
        render();
        SDL_RenderPresent(renderer_);
    }

    void render() {
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) != 0) {
            return;
        }
        for (int y = 0; y < VIDEO_HEIGHT; ++y) {
            // SDL may pad the rows of a locked texture, so a row starts at y times the pitch in
            // bytes, not at y times the width.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) +
                                                         static_cast<std::ptrdiff_t>(y) * pitch);
            const std::uint8_t* source = video_ + static_cast<std::size_t>(y) * VIDEO_WIDTH;
            for (int x = 0; x < VIDEO_WIDTH; ++x) {
                row[x] = to_rgb(palette_, source[x]);
            }
        }
        SDL_UnlockTexture(texture_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            request_quit();
            break;
        case SDL_WINDOWEVENT:
            // The uncovered area has to be drawn again even if the program presents nothing new.
            // Before the first present there is no picture, and render would read through a null
            // pointer.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) frame_pending_ = video_ != nullptr;
            break;
        case SDL_KEYDOWN:
            // Keys for which both helpers give 0 are left to SDL_TEXTINPUT. SDL's repeats of a
            // held key are not filtered out, so holding an arrow keeps pushing it.
            if (int scan = scan_code_of(event.key.keysym.sym)) {
                push_key(EXTENDED_KEY + scan);
            } else if (int character = control_character_of(event.key.keysym)) {
                push_key(character);
            }
            break;
        case SDL_TEXTINPUT:
            // Text input gives the characters as typed; only single-byte (ASCII) ones exist
            // on the DOS keyboard the program expects.
            for (const char* c = event.text.text; *c != '\0'; ++c) {
                auto byte = static_cast<unsigned char>(*c);
                // The bytes of a multi-byte UTF-8 character are all 128 or more, so an accented
                // letter is dropped whole and leaves no stray bytes.
                if (byte >= 32 && byte < 127) push_key(byte);
            }
            break;
        case SDL_MOUSEMOTION:
            push_mouse(event.motion.x, event.motion.y, buttons_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons give an empty bit: the button state stays as it was, though the
            // pointer position is still reported.
            std::uint16_t bit = event.button.button == SDL_BUTTON_LEFT    ? MOUSE_LEFT
                                : event.button.button == SDL_BUTTON_RIGHT ? MOUSE_RIGHT
                                                                          : 0;
            if (event.type == SDL_MOUSEBUTTONDOWN) buttons_ |= bit;
            else buttons_ &= static_cast<std::uint16_t>(~bit);
            push_mouse(event.button.x, event.button.y, buttons_);
            break;
        }
        default:
            break;
        }
    }

    std::chrono::steady_clock::time_point start_;
    // Starts at the clock's epoch, so the first frame normally counts as due at once.
    std::chrono::steady_clock::time_point last_frame_{};
    bool video_started_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int scale_ = 1;
    // Borrowed from the last present, null until the first one. It survives close_display, so
    // read_window tests the renderer as well.
    const std::uint8_t* video_ = nullptr;
    const std::uint8_t* palette_ = nullptr;
    bool frame_pending_ = false;
    // The buttons now held, kept between events so that a motion event can report them too.
    std::uint16_t buttons_ = 0;
};

// The test of the kind is what makes the downcast valid. On another backend the result is null and
// the functions below return their fallback values.
SdlBackend* active_sdl() {
    return backend_kind() == BackendKind::sdl ? static_cast<SdlBackend*>(&backend()) : nullptr;
}

} // namespace

// "dummy" is refused when the request is empty or "x11", and accepted for "x11,dummy". A driver
// with any other name is not refused, whatever was requested.
bool video_driver_refused(std::string_view driver, std::string_view requested) {
    const bool invisible = same_name(driver, "offscreen") || same_name(driver, "dummy");
    return invisible && !driver_requested(driver, requested);
}

std::unique_ptr<Backend> make_sdl_backend() { return std::make_unique<SdlBackend>(); }

bool sdl_read_window(std::vector<std::uint32_t>& pixels, int& width, int& height) {
    SdlBackend* sdl = active_sdl();
    return sdl != nullptr && sdl->read_window(pixels, width, height);
}

int sdl_window_scale() {
    SdlBackend* sdl = active_sdl();
    return sdl != nullptr ? sdl->scale() : 1;
}

std::uint32_t sdl_window_id() {
    SdlBackend* sdl = active_sdl();
    return sdl != nullptr ? sdl->window_id() : 0;
}

} // namespace vellamore::host
