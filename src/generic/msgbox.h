// The message box: up to three centred lines in a framed box over the current picture. Mode 1
// shows the box, waits for a key or a click, takes it (it is not seen by the next poll) and
// removes the box; mode 0 shows it and returns at once, leaving it up until the next
// presentation of the work screen.
#pragma once

#include <string_view>

#include <cstdint>
#include <string>

namespace vellamore {

constexpr int MESSAGE_BOX_X = 150;
constexpr int MESSAGE_BOX_Y = 100;
constexpr int MESSAGE_CENTRE_X = 320;
constexpr int MESSAGE_LINE_Y[3] = {140, 160, 180};
constexpr int MESSAGE_TEXT_INK = 6;
// How long the waiting mode waits before it gives up and removes the box: at most this many
// checks, and on a real clock at most this many milliseconds (the checks sleep in between).
constexpr int MESSAGE_WAIT_CHECKS = 100000;
constexpr std::uint32_t MESSAGE_WAIT_MS = 100000;

void show_message(const char* line1, const char* line2, const char* line3, int mode);
// Shows the lines of a message (separated by '\n', at most three) in a message box that waits.
void show_message_lines(std::string_view lines);

// The last message shown and how many were shown, so that code without a screen (and its
// tests) can see what the user would have been told.
struct ShownMessage {
    std::string lines[3];
    int mode = 0;
    int count = 0;
};
extern ShownMessage last_message;

} // namespace vellamore
