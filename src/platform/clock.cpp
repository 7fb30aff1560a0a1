// The platform clock, kept by the backend (real time, or the headless virtual clock).
#include "platform/clock.h"

#include "platform/backend.h"

namespace vellamore::host {

std::uint32_t now_ms() { return backend().now_ms(); }

void sleep_ms(std::uint32_t ms) {
    if (ms > 0) {
        backend().sleep_ms(ms);
    }
}

void sleep_until_ms(std::uint32_t target) {
    auto remaining = static_cast<std::int32_t>(target - now_ms());
    if (remaining > 0) {
        sleep_ms(static_cast<std::uint32_t>(remaining));
    }
}

bool clock_is_virtual() { return backend().clock_is_virtual(); }

} // namespace vellamore::host
