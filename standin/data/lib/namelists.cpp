// The kit's name lists: invented first and last names made from syllables, written as the
// fixed NUL-padded records the name generator reads from "NAMES35\".
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "generic/random.h"
#include "kitcommon.h"

namespace vellamore {

namespace {

constexpr std::array<std::string_view, 7> LIST_FILES = {
    "NAMES35\\firstm.txt", "NAMES35\\firstf.txt", "NAMES35\\last1.txt", "NAMES35\\last2.txt",
    "NAMES35\\last3.txt",  "NAMES35\\last4.txt",  "NAMES35\\last5.txt"};
constexpr std::array<int, 7> LIST_SIZES = {700, 500, 1400, 1400, 1400, 1400, 1400};

constexpr std::size_t FIRST_NAME_MAX = NAME_RECORD_FIRST - 1; // 8
constexpr std::size_t LAST_NAME_MAX = NAME_RECORD_LAST - 1;   // 13
constexpr std::size_t LONG_NAME_MIN = 12; // the generator cuts names from 12 characters on

// Word-initial consonants, the consonants inside a word, vowels and codas.
constexpr std::array<std::string_view, 28> ONSETS = {
    "B", "C", "D", "F",  "G",  "H",  "J",  "K",  "L",  "M",  "N",  "P",  "R",  "S",
    "T", "V", "W", "BR", "DR", "GR", "TR", "ST", "CH", "TH", "SH", "FR", "KL", "PR"};
constexpr std::array<std::string_view, 13> INNER_ONSETS = {"B", "D", "G", "K", "L", "M", "N",
                                                           "P", "R", "S", "T", "V", "W"};
constexpr std::array<std::string_view, 18> VOWELS = {
    "A", "E", "I", "O", "U", "A", "E", "O", "I", "A", "E", "O", "U", "A", "E", "EA", "OU", "AI"};
constexpr std::array<std::string_view, 16> CODAS = {"",   "",   "",   "N",  "R", "L",  "S",  "T",
                                                    "ND", "RN", "LT", "NK", "M", "RK", "LD", "RT"};
constexpr std::array<std::string_view, 15> FIRST_NAME_MIDDLES = {
    "L", "N", "R", "M", "D", "V", "S", "T", "RL", "ND", "NT", "RT", "LD", "NN", "LL"};
constexpr std::array<std::string_view, 20> LAST_ENDINGS = {
    "TON", "LEY", "WICK", "FIELD", "MORE", "BURN", "STEAD", "WORTH", "DALE", "HOLM",
    "ER",  "AN",  "SEN",  "OWE",   "ETT",  "BY",   "HURST", "ARD",   "INGS", "LOW"};
constexpr std::array<std::string_view, 14> MALE_ENDINGS = {
    "O", "AN", "EL", "ON", "US", "ER", "EN", "IN", "AR", "ICK", "AS", "IO", "ERT", "ID"};
constexpr std::array<std::string_view, 12> FEMALE_ENDINGS = {
    "A", "IA", "ELLE", "INE", "Y", "ETTE", "ANA", "IS", "ORA", "ESSA", "INA", "ELL"};

// Syllable chains that could spell a word nobody wants on a roster.
constexpr std::array<std::string_view, 24> UNWANTED = {
    "FUC",  "SHIT", "CUNT", "DICK", "COCK", "FAG",  "NIG",   "SEX",  "ASS", "PISS", "TIT",  "CUM",
    "RAPE", "SLUT", "WHOR", "KKK",  "NAZI", "HITL", "PENIS", "PORN", "POO", "FART", "DAMN", "HELL"};

template <std::size_t N> std::string_view pick(const std::array<std::string_view, N>& table) {
    int index = random_below(N);
    return table[index];
}

constexpr std::array<std::string_view, 6> LIGHT_CODAS = {"", "", "N", "R", "L", "S"};

// A syllable: a consonant (a word-initial one or a softer inner one), a vowel and a coda
// (a light one where more letters follow).
std::string syllable(bool inner, bool light) {
    std::string text(inner ? pick(INNER_ONSETS) : pick(ONSETS));
    text += pick(VOWELS);
    text += light ? pick(LIGHT_CODAS) : pick(CODAS);
    return text;
}

bool acceptable(const std::string& name) {
    for (std::string_view word : UNWANTED)
        if (name.find(word) != std::string::npos) return false;
    return true;
}

// A last name, or "" when the draw came out too short or too long. A long one is grown to 12
// or 13 characters, so that the generator's cut of long names has names to work on.
std::string last_name(bool make_long) {
    std::string name;
    int prefix = random_below(100);
    if (prefix < 5)
        name = "MC";
    else if (prefix < 9)
        name = "MAC";
    else if (prefix < 13)
        name = "O'";
    int shape = make_long ? 99 : random_below(100);
    if (shape < 25) {
        name += syllable(false, false); // KLAND
    } else if (shape < 65) {
        name += syllable(false, true); // BEN + WICK
        name += pick(LAST_ENDINGS);
    } else if (shape < 90) {
        name += syllable(false, true); // MA + RDEN
        name += syllable(true, false);
    } else {
        name += syllable(false, true); // TA + LI + WORTH
        name += syllable(true, true);
        name += pick(LAST_ENDINGS);
    }
    std::size_t shortest = make_long ? LONG_NAME_MIN : 4;
    if (name.size() < shortest || name.size() > LAST_NAME_MAX) return "";
    return name;
}

// A first name: a consonant, a vowel, an inner consonant and an ending, or now and then a
// single syllable.
std::string first_name(bool female) {
    std::string name(pick(ONSETS));
    name += pick(VOWELS);
    int short_name = random_below(100);
    if (short_name < 15 && !female) {
        name += pick(CODAS);
    } else {
        name += pick(FIRST_NAME_MIDDLES);
        name += female ? pick(FEMALE_ENDINGS) : pick(MALE_ENDINGS);
    }
    if (name.size() < 3 || name.size() > FIRST_NAME_MAX) return "";
    return name;
}

// Fills a list with `count` names new to `taken`.
std::vector<std::string> fill_list(int list, int count, std::set<std::string>& taken) {
    std::vector<std::string> names;
    while (static_cast<int>(names.size()) < count) {
        std::string name;
        if (list == 0 || list == 1)
            name = first_name(list == 1);
        else
            name = last_name(names.size() % 20 == 7);
        if (name.empty() || !acceptable(name) || !taken.insert(name).second) continue;
        names.push_back(name);
    }
    return names;
}

} // namespace

std::vector<std::vector<std::string>> synthesise_name_lists(std::uint32_t seed) {
    set_random_seed(kit_stage_seed(seed, KitStage::names));
    std::vector<std::vector<std::string>> lists;
    std::set<std::string> first_names_taken, last_names_taken;
    for (int list = 0; list < static_cast<int>(LIST_FILES.size()); ++list) {
        std::set<std::string>& taken = list < 2 ? first_names_taken : last_names_taken;
        lists.push_back(fill_list(list, LIST_SIZES[list], taken));
    }
    return lists;
}

std::vector<std::uint8_t> name_list_image(const std::vector<std::string>& names,
                                          std::size_t record_size) {
    std::vector<std::uint8_t> image(names.size() * record_size, 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::size_t length = names[i].size() < record_size ? names[i].size() : record_size - 1;
        for (std::size_t c = 0; c < length; ++c)
            image[i * record_size + c] = static_cast<std::uint8_t>(names[i][c]);
    }
    return image;
}

bool write_name_lists(const std::string& data_dir, std::uint32_t seed) {
    std::vector<std::vector<std::string>> lists = synthesise_name_lists(seed);
    for (std::size_t list = 0; list < lists.size(); ++list) {
        std::size_t record = list < 2 ? NAME_RECORD_FIRST : NAME_RECORD_LAST;
        std::vector<std::uint8_t> image = name_list_image(lists[list], record);
        if (image.size() >= NAME_LIST_LIMIT) return false;
        if (!write_kit_file(data_dir, LIST_FILES[list], image.data(), image.size())) return false;
    }
    return true;
}

} // namespace vellamore
