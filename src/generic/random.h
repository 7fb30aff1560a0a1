// The program's one source of chance: a 15-bit linear congruential generator.
// Every chance in the program is drawn through random_below, one draw per statement, so that a
// given seed always replays the same universe, season and game.
#pragma once

#include <cstdint>

namespace vellamore {

// Seeds the generator once at start-up: with VELLAMORE_SEED=n from the environment when it
// holds a decimal number (reproducible runs and tests), else with the time in whole seconds
// modulo 32000.
void seed_random();

// Sets the generator state directly (tests and tools). The state before any seeding is 1.
void set_random_seed(uint32_t seed);

// The current generator state, for tests and tools that must save and restore it.
uint32_t random_state();

// Advances the generator and returns the next raw 15-bit value, 0..32767.
int random_raw();

// An integer 0..n-1 from one draw: (n x r) >> 15, the product taken as an unsigned 32-bit
// number. n = 0 gives 0 and draws nothing.
int random_below(uint32_t n);

// Tests only: while a hook is set, every draw goes to it instead of the generator. It gets the
// n of each random_below call (32768 for a raw draw) and returns the result to give, 0..n-1, so a
// test can script the draws and check the order in which they are asked for. Null removes it.
using RandomHook = int (*)(uint32_t n, void* context);
void set_random_hook(RandomHook hook, void* context);

} // namespace vellamore
