// The message box. Until the screen layer draws it, a message is only remembered.
#include "generic/msgbox.h"

namespace vellamore {

ShownMessage last_message;

void show_message(const char* line1, const char* line2, const char* line3, int mode) {
    last_message.lines[0] = line1 != nullptr ? line1 : "";
    last_message.lines[1] = line2 != nullptr ? line2 : "";
    last_message.lines[2] = line3 != nullptr ? line3 : "";
    last_message.mode = mode;
    ++last_message.count;
}

} // namespace vellamore
