// The engine's hook to the watch screens.
#include "engine/watchhook.h"

namespace vellamore {

namespace {
WatchRefreshFunction watch_refresh = nullptr;
} // namespace

void set_watch_refresh_hook(WatchRefreshFunction function) {
    watch_refresh = function;
}

int call_watch_refresh(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen,
                       int flags) {
    if (watch_refresh == nullptr) return RESULT_STAY;
    return watch_refresh(league, selection, screen, flags);
}

} // namespace vellamore
