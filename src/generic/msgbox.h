// The message box: up to three lines of text shown to the user. Mode 1 shows the box, waits
// for a key and removes it; mode 0 shows it and returns at once.
#pragma once

#include <string>

namespace vellamore {

void show_message(const char* line1, const char* line2, const char* line3, int mode);

// The last message shown and how many were shown, so that code without a screen (and its
// tests) can see what the user would have been told.
struct ShownMessage {
    std::string lines[3];
    int mode = 0;
    int count = 0;
};
extern ShownMessage last_message;

} // namespace vellamore
