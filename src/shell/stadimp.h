// Utilities "Import Stadiums": the popup of the sibling product's ballparks, its disc, and the
// import of the chosen one under the next free stadium number.
#pragma once

namespace vellamore {

// The menu item: the popup (screen 89); after a choice the sibling's disc is asked for and the
// stadium imported (a failure told in a message box). The next menu code: the popup's own when
// it was left through the menu bar, else the title screen.
int import_stadium();

} // namespace vellamore
