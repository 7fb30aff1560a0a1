// Utilities "Import Stadiums": the popup of the sibling product's ballparks, its disc, and the
// import of the chosen one under the next free stadium number.
#pragma once

#include <string_view>

namespace vellamore {

// Shows the lines of a message (separated by '\n', at most three) in a message box that waits.
void show_message_lines(std::string_view lines);

// The menu item: the popup (screen 89); after a choice the sibling's disc is asked for and the
// stadium imported (a failure told in a message box). The next menu code: the popup's own when
// it was left through the menu bar, else the title screen.
int import_stadium();

} // namespace vellamore
