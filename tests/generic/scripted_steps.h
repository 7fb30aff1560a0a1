// Scripted input for the popup tests: one step for each event pump. Once the steps are used up
// and 40 more polls have passed, the fallback clicks (one every 20 polls, over and over) end
// whatever popup is still open, so a fault fails the test instead of hanging it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "generic/mouse.h"
#include "platform/input.h"

namespace vellamore::testing {

struct ScriptedSteps {
    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    int spare_polls = 0;
    bool fallback_used = false;
    // At most two points (40 polls hold two clicks).
    std::vector<std::pair<int, int>> fallback_clicks;

    void reset(std::vector<std::pair<int, int>> clicks) {
        steps.clear();
        next = 0;
        spare_polls = 0;
        fallback_used = false;
        fallback_clicks = std::move(clicks);
    }
};
inline ScriptedSteps scripted;

// The pointer put on (x, y) and a mouse event there with the buttons given.
inline void mouse_to(int x, int y, std::uint16_t buttons) {
    set_mouse_position(x, y);
    host::push_mouse(host::mouse_x(), host::mouse_y(), buttons);
}

// The poll hook that plays the steps.
inline void run_scripted_step() {
    ScriptedSteps& s = scripted;
    if (s.next < s.steps.size()) {
        const std::function<void()> step = s.steps[s.next++];
        step();
        return;
    }
    const int phase = s.spare_polls++ % 40;
    if (s.spare_polls < 40) return;
    s.fallback_used = true;
    for (std::size_t k = 0; k < s.fallback_clicks.size(); ++k) {
        const auto [x, y] = s.fallback_clicks[k];
        if (phase == static_cast<int>(20 * k)) mouse_to(x, y, host::MOUSE_LEFT);
        if (phase == static_cast<int>(20 * k + 1)) mouse_to(x, y, 0);
    }
}

} // namespace vellamore::testing
