// "gnek35.cfg" and the video driver it names. The input's first byte splits it: the
// configuration record, then the bytes of "video.drv". The driver path in the record may
// name that file, a directory or anything else.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "model/stload.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    const std::size_t split = size == 0 ? 0 : std::min<std::size_t>(size - 1, data[0] * 2u);
    const std::uint8_t* config = size == 0 ? data : data + 1;
    fuzz::put_file("gnek35.cfg", config, split);
    fuzz::put_file("video.drv", config + split, size == 0 ? 0 : size - 1 - split);
    fuzz::guarded([] {
        load_config(CONFIG_FILE);
        SystemRecord record{};
        copy_joystick_calibration(config_record, record);
        unload_video_driver();
    });
    return 0;
}
