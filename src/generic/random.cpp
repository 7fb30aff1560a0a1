/*
 * Keeps one 32-bit state that seeding replaces and each generator draw advances. random_below
 * scales a raw draw to its range. An installed hook answers both kinds of draw and leaves the
 * state untouched.
 */
#include "generic/random.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vellamore {

namespace {

uint32_t random_seed = 1;
RandomHook random_hook = nullptr;
void* random_hook_context = nullptr;

constexpr uint32_t RANDOM_MULTIPLIER = 1103515245u;
constexpr uint32_t RANDOM_INCREMENT = 12345u;
constexpr uint32_t CLOCK_SEED_MODULUS = 32000u;

// VELLAMORE_SEED as a whole decimal number; false when it is unset or not a number.
bool seed_from_environment(uint32_t& seed) {
    const char* text = std::getenv("VELLAMORE_SEED");
    if (text == nullptr || *text == 0) return false;
    const char* end = text + std::strlen(text);
    // A sign, a blank, trailing characters or a value beyond 32 bits makes this fail. "12x" does
    // store 12, but seed_random then overwrites it with the clock.
    auto [stop, error] = std::from_chars(text, end, seed);
    return error == std::errc() && stop == end;
}

} // namespace

void seed_random() {
    uint32_t seed = 0;
    if (!seed_from_environment(seed))
        seed = static_cast<uint32_t>(std::time(nullptr) % CLOCK_SEED_MODULUS);
    set_random_seed(seed);
}

void set_random_seed(uint32_t seed) { random_seed = seed; }

uint32_t random_state() { return random_seed; }

void set_random_hook(RandomHook hook, void* context) {
    random_hook = hook;
    random_hook_context = context;
}

int random_raw() {
    if (random_hook != nullptr) return random_hook(0x8000u, random_hook_context);
    random_seed = random_seed * RANDOM_MULTIPLIER + RANDOM_INCREMENT;
    return static_cast<int>((random_seed >> 16) & 0x7FFFu);
}

int random_below(uint32_t n) {
    if (n == 0) return 0;
    if (random_hook != nullptr) return random_hook(n, random_hook_context);
    uint32_t r = static_cast<uint32_t>(random_raw());
    // For n = 6 the largest draw gives 6 x 32767 = 196602, shifted to 5. Up to n = 131072 the
    // product fits 32 bits.
    return static_cast<int>((n * r) >> 15);
}

} // namespace vellamore
