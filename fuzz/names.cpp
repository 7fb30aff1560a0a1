// The name lists of "NAMES35\": the male first names (the input) and the five last-name
// lists (the input too), opened as the generator opens them and drawn from.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/random.h"
#include "model/names.h"
#include "model/player.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    fuzz::put_file("../data/NAMES35/firstm.txt", data, size);
    for (const char* last : {"last1.txt", "last2.txt", "last3.txt", "last4.txt", "last5.txt"})
        fuzz::put_file(std::string("../data/NAMES35/") + last, data, size);
    set_random_seed(static_cast<std::uint32_t>(size));
    fuzz::guarded([] {
        open_name_files();
        for (int n = 0; n < 8; ++n) {
            PlayerRecord player{};
            draw_player_name(player);
            draw_first_name(0);
            draw_first_name(1);
            draw_last_name();
        }
        close_name_files();
    });
    return 0;
}
