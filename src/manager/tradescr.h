// The trades screen (57): the two teams of the system record's trade pair side by side, each
// offering up to three players from its list; when both sides accept, the roster limits are
// checked and the trade is carried out on both teams (rules in manager/trades.h).
#pragma once

namespace vellamore {

constexpr int TRADES_PICTURE = 60; // "trades.cmp"

// Places shared with the stand-in picture. Team A's side starts at x 20, team B's at x 330.
constexpr int TRADE_SIDE_LEFT[2] = {20, 330};
constexpr int TRADE_OFFER_TOP = 80;
constexpr int TRADE_OFFER_WIDTH = 290;
constexpr int TRADE_ROW_PITCH = 14;
constexpr int TRADE_ROW_HEIGHT = 13;
constexpr int TRADE_HEADING_TOP = 132;
constexpr int TRADE_LIST_TOP = 150;
constexpr int TRADE_LIST_WIDTH = 260;
constexpr int TRADE_LIST_ROWS = 10;
// Where a list's columns start, from the side's left edge: name, position or hand, average or
// ERA, home runs or endurance.
constexpr int TRADE_LIST_BREAKS[3] = {150, 180, 225};
constexpr int TRADE_OFFER_BREAK = 230;
// ACCEPT A, REJECT, ACCEPT B.
constexpr int TRADE_BUTTON_TOP = 310;
constexpr int TRADE_BUTTON_LEFT[3] = {60, 260, 460};
constexpr int TRADE_BUTTON_WIDTH = 120;
constexpr int TRADE_BUTTON_HEIGHT = 27;
// The team names above the offers.
constexpr int TRADE_NAME_TOP = 42;
constexpr int TRADE_NAME_HEIGHT = 32;

void register_trades_screen();

} // namespace vellamore
