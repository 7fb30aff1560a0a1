// The importer of each kind of file, for the import screen's IMPORT button.
#pragma once

#include <cstdint>
#include <string_view>

#include "interchange/textimp.h"

namespace vellamore {

// Runs the importer of the kind on the file. A kind without an importer (none found) answers
// "THIS FUNCTION IS NOT AVAILABLE." and writes nothing.
ImportOutcome run_importer(std::uint8_t kind, std::string_view path);

} // namespace vellamore
