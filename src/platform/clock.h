// The platform clock: milliseconds since the program started. With the headless backend the
// clock is virtual: it stands still until the program waits, and every wait moves it forward
// at once by exactly the time waited, so runs are fast and repeat exactly.
#pragma once

#include <cstdint>

namespace vellamore::host {

// A wait must go through sleep_ms / sleep_until_ms (or the timers of generic/system.h), never
// spin on now_ms: the virtual clock does not move while the program only reads it.

// Milliseconds since start (wraps after about 49 days; only differences are meaningful).
std::uint32_t now_ms();
// Waits ms milliseconds (the virtual clock just advances).
void sleep_ms(std::uint32_t ms);
// Waits until now_ms() reaches target (as a difference, so a wrap is handled); returns at once
// when it has.
void sleep_until_ms(std::uint32_t target);
// Whether the clock is virtual (the headless backend).
bool clock_is_virtual();

} // namespace vellamore::host
