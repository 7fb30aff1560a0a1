// Helpers shared by the kit's files (not part of its public interface).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/stload.h"

namespace vellamore {

// Each part of the kit draws from its own seed, so a change in one part never moves the
// draws of another.
enum class KitStage : std::uint32_t { names = 1, records = 2, universe = 3, head_to_head = 4,
                                    one_division = 5 };

inline std::uint32_t kit_stage_seed(std::uint32_t seed, KitStage stage) {
    return seed * 7919u + static_cast<std::uint32_t>(stage) * 104729u;
}

// Writes a whole file below a directory (relative path in DOS form), creating the missing
// directories on the way; true when every byte was written.
bool write_kit_file(std::string_view directory, std::string_view relative, const void* data,
                    std::size_t size);

// The configuration of built-in park 0..27 (stadiums.cpp) and its panorama, PANORAMA_WIDTH x
// PANORAMA_HEIGHT palette indexes (kitpanoramas.cpp).
StadiumConfigRecord kit_park_record(int index);
void paint_kit_panorama(int park, std::vector<std::uint8_t>& picture);

} // namespace vellamore
