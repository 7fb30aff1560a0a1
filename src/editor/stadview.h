// The stadium view: a park's panorama, far larger than the screen, seen through a window that
// moves where the user clicks; and the stadium chooser that NEW STADIUM opens over it.
//
// A panorama is "sdms35\hires\<key>.sdm" (under the data prefix, else the current directory):
// PANORAMA_HEIGHT rows of PANORAMA_WIDTH palette indexes, top row first, no header; its
// palette is "extras35\<key>.pal".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vellamore {

constexpr int PANORAMA_WIDTH = 2216;
constexpr int PANORAMA_HEIGHT = 936;
constexpr std::size_t PANORAMA_SIZE = static_cast<std::size_t>(PANORAMA_WIDTH) * PANORAMA_HEIGHT;
constexpr int VIEW_TOP_ROW = 27;     // the window's first screen row
constexpr int VIEW_WIDTH = 640;
constexpr int VIEW_HEIGHT = 424;
constexpr int VIEW_MAX_TOP = PANORAMA_HEIGHT - VIEW_HEIGHT; // 512
constexpr int VIEW_MAX_LEFT = PANORAMA_WIDTH - VIEW_WIDTH;  // 1576
constexpr int STADIUM_VIEW_PICTURE = 77;
constexpr int STADIUM_VIEW_DONE = 0;
constexpr int STADIUM_VIEW_NEW_STADIUM = 1;

// The window's place in the panorama.
struct ViewOrigin {
    int top = 0;
    int left = 0;
};
extern ViewOrigin view_origin;
// The window after a click at a screen point: the point comes towards the middle, within the
// panorama.
ViewOrigin view_origin_after_click(ViewOrigin origin, int x, int y);

// The panorama file of a key, its palette file.
std::string panorama_path(const std::string& key, bool under_data_prefix);
std::string panorama_palette_path(const std::string& key);
// Reads a key's panorama whole (data prefix first, then the current directory) when its
// palette is there too; false (and nothing read) otherwise.
bool read_panorama(const std::string& key, std::vector<std::uint8_t>& pixels);

// Shows the park of the key. RESULT_STAY (0x4000) when left with DONE, otherwise the menu code
// that ended the screen. A park without a readable panorama or palette shows "THERE IS NO VIEW
// OF" / "THIS STADIUM." instead; after NEW STADIUM the park seen before stays.
int view_stadium(const char* key);

// ---- the stadium chooser ----

constexpr int CHOOSER_ROWS = 10;
constexpr int CHOOSER_MAX_STADIUMS = 28;
constexpr int SELECT_STADIUM_OVERLAY = 192;
struct ChooserStadium {
    std::string name; // the configuration's name
    std::string key;  // the file name without ".cfg"
};
// The configurations "sdms35\*.cfg" under the data prefix whose file stem is a valid key and
// whose record reads whole, in name order, at most CHOOSER_MAX_STADIUMS.
std::vector<ChooserStadium> list_chooser_stadiums();
// Runs the chooser: RESULT_ACCEPT with the picked key in `key`, otherwise the menu code (the
// key untouched).
int choose_stadium(std::string& key);

// The same popup as screen 89 over the given entries (the ballparks of the sibling product):
// RESULT_ACCEPT with the chosen entry's key in `key`, otherwise the menu code. Entries without
// a key are shown but cannot be chosen.
int choose_import_stadium(const std::vector<ChooserStadium>& entries, std::string& key);

void register_stadium_view_screens();

} // namespace vellamore
