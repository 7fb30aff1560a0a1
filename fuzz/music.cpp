// A music track of "music35\": started as the music stream and played to its end (the
// stream refilled until it runs dry or a bound is reached).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/music.h"
#include "generic/sound.h"
#include "model/stload.h"
#include "platform/audio.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    static SystemRecord record{};
    record.music_on = 1;
    system_record = &record;
    host::set_audio_capture(true);
    sound_startup("", "");
    fuzz::put_file("../data/music35/fuzz.mus", data, size);
    fuzz::guarded([] {
        play_music_file("fuzz.mus");
        for (int k = 0; k < 64 && stream_sounding(); ++k) refill_stream();
        stop_music();
    });
    sound_shutdown();
    host::clear_captured_audio(); // the capture keeps every byte played: one input's worth
    system_record = nullptr;
    return 0;
}
