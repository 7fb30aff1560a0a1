// The configuration screen: before a game goes to the play program the user confirms three
// settings the play program reads from the system record. Two of them decide how much memory
// the play program needs, so a choice is compared with the memory amounts stored in the system
// record: a choice the memory cannot carry is refused (and the defaults for the memory are set
// instead), one that would strain it is accepted with a warning. The labels and pictures of
// the choices are painted in the background picture; the screen draws the marks and DONE.
//
// The screen is run by number (SCREEN_CONFIGURATION) and returns RESULT_ACCEPT for DONE or a
// menu code.
#pragma once

#include <cstdint>

namespace vellamore {

struct SystemRecord;

constexpr int CONFIGURATION_PICTURE = 71;

// The fields. The first choice is system record byte 104 (0, 1, 2), the second byte 100 (1 or
// 0, 0 the more demanding), the third byte 106 (0, 1, 2).
constexpr int CONFIG_FIRST_LABEL_FIELDS = 0;   // 0-2: labels of byte 104 = 0, 1, 2
constexpr int CONFIG_SECOND_LABEL_FIELDS = 3;  // 3, 4: labels of byte 100 = 1, 0
constexpr int CONFIG_FIRST_MARK_FIELDS = 5;    // 5-7: mark boxes of byte 104
constexpr int CONFIG_SECOND_MARK_FIELDS = 8;   // 8, 9: mark boxes of byte 100
constexpr int CONFIG_THIRD_MARK_FIELDS = 10;   // 10-12: mark boxes of byte 106
constexpr int CONFIG_THIRD_PICTURE_FIELDS = 13; // 13-15: pictures of byte 106 = 0, 1, 2
constexpr int CONFIG_DONE_FIELD = 16;

// The most demanding value of the three-way choice (system record byte 104); only it is
// checked against the memory.
constexpr std::uint8_t CONFIG_MOST_DEMANDING = 2;

// The memory thresholds, in bytes.
constexpr std::int64_t CONFIG_TOTAL_NEEDED_FAST = 10000000; // byte 100 = 1
constexpr std::int64_t CONFIG_TOTAL_NEEDED_SLOW = 11000000; // byte 100 = 0
constexpr std::int64_t CONFIG_STRAIN_BELOW_FAST = 7000000;
constexpr std::int64_t CONFIG_STRAIN_BELOW_SLOW = 8000000;

// Sets the choices (bytes 104 and 100) and their defaults (101, 105) from the memory amount at
// byte 111: below 4,000,000 bytes 1/1, below 5,000,000 1/0, below 7,000,000 2/1, below
// 12,000,000 2/0, else 2/0 with byte 101 0. Byte 106 is not touched.
void set_configuration_defaults(SystemRecord& record);

// The third line of the refusal when the stored choices need more memory than bytes 111 and
// 115 hold together ("LEAST 6000K OF FREE RAM." or "LEAST 7000K OF FREE RAM."), else null.
const char* configuration_memory_refusal(const SystemRecord& record);
// Whether the stored choices, though not refused, would strain the memory at byte 111.
bool configuration_strains_memory(const SystemRecord& record);

// Puts the screen under SCREEN_CONFIGURATION.
void register_configuration_screen();

} // namespace vellamore
