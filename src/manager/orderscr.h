// The batting order of the current team (screen 51).
#pragma once

namespace vellamore {

constexpr int BATTING_ORDER_PICTURE = 53; // "batorder.cmp", shared with the game day's batting order

void register_batting_order_screen();

} // namespace vellamore
