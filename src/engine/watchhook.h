// The engine's hook to the watch screens of the season day loop: after every simulated plate
// appearance the half-inning loop lets the watch screen refresh and poll for the user's choice.
// The hook does nothing (keeps answering RESULT_STAY) until the season screens install their
// refresh; tests install their own to count calls or to stop a game's polling.
#pragma once

#include <cstdint>

namespace vellamore {

// "Nothing chosen, go on": the screen loop's keep-going result.
constexpr int RESULT_STAY = 0x4000;

// refresh (&league, &selection, &screen, flags) -> result. The three bytes are the watch state
// owned by the season day loop (league shown, team or series chosen, watch screen number).
using WatchRefreshFunction = int (*)(std::uint8_t* league, std::uint8_t* selection,
                                     std::uint8_t* screen, int flags);

// Installs the watch screens' refresh; null restores the built-in one that answers RESULT_STAY.
void set_watch_refresh_hook(WatchRefreshFunction function);

// Calls the installed refresh (RESULT_STAY without one). The watch screens' own
// refresh_watch_screen is installed with set_watch_refresh_hook (refresh_watch_screen).
int call_watch_refresh(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                       int flags);

} // namespace vellamore
