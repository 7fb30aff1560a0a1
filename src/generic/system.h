// Fatal errors: the end of the program when an essential file cannot be reached or memory
// runs out. Every caller passes the path it could not open.
#pragma once

namespace vellamore {

// Reports "SYSTEM ERROR" with "Unable to access file '<path>'" (or "Not Enough Memory
// Available" when memory_flag is nonzero) and ends the process with exit code 8.
[[noreturn]] void fatal_error(const char* path, int memory_flag);

} // namespace vellamore
