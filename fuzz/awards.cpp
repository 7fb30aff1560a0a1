// "awards.sea": every entry read, one entry written back (the input's first byte chooses it)
// and the file read again.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "model/fixed_text.h"
#include "season/awards.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int index = size > 0 ? data[0] % (AWARD_FILE_ENTRIES + 2) - 1 : 0;
    fuzz::put_file(fuzz::universe_dir() + "awards.sea", data, size);
    fuzz::guarded([index] {
        AwardEntry entry{};
        for (int n = -1; n <= AWARD_FILE_ENTRIES; ++n) read_award(entry, n);
        AwardEntry written{};
        written.value = 321;
        set_field_text(written.abbreviation, "FUZ");
        set_field_text(written.name, "FUZZ WINNER");
        write_award(written, index);
        read_award(entry, index);
    });
    return 0;
}
