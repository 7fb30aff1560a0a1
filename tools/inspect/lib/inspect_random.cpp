/*
 * Prints a repeatable series of draws from the program's generator: the arguments are parsed in
 * full before it is seeded, so bad ones leave its state untouched. The seed stays in effect after
 * the command returns.
 */
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "generic/random.h"
#include "inspect.h"

namespace vellamore {

namespace {

// Optional values tell "not given" from 0, which is accepted for the seed and the count.
struct RandomOptions {
    std::optional<uint32_t> seed;
    std::optional<uint32_t> count;
    std::optional<uint32_t> below;
};

// A sign, trailing characters and values above 32 bits, such as 4294967296, are refused.
bool parse_unsigned(std::string_view text, uint32_t& value) {
    if (text.empty()) return false;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size();
}

// Reads the options into `options`; on a fault writes a one-line message and returns false.
bool parse_random_options(InspectArgs args, RandomOptions& options, std::ostream& err) {
    // Arguments are read as pairs of name and value. A last name without a value, as in "--seed 5
    // --count", is caught by the bounds test below.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        std::string_view name = args[i];
        std::optional<uint32_t>* slot = nullptr;
        if (name == "--seed") slot = &options.seed;
        else if (name == "--count") slot = &options.count;
        else if (name == "--below") slot = &options.below;
        if (slot == nullptr) {
            err << "vellamore-inspect random: unknown argument '" << name << "'\n";
            return false;
        }
        if (slot->has_value()) {
            err << "vellamore-inspect random: " << name << " given twice\n";
            return false;
        }
        uint32_t value = 0;
        if (i + 1 >= args.size() || !parse_unsigned(args[i + 1], value)) {
            err << "vellamore-inspect random: " << name
                << " needs a whole number from 0 to 4294967295\n";
            return false;
        }
        *slot = value;
    }
    if (!options.seed || !options.count) {
        err << "vellamore-inspect random: --seed S and --count N are required\n";
        return false;
    }
    return true;
}

} // namespace

int inspect_random(InspectArgs args, std::ostream& out, std::ostream& err) {
    RandomOptions options;
    if (!parse_random_options(args, options, err)) return INSPECT_BAD_ARGUMENTS;
    set_random_seed(*options.seed);
    // A count of 0 prints nothing and still succeeds.
    for (uint32_t i = 0; i < *options.count; ++i) {
        int value = options.below ? random_below(*options.below) : random_raw();
        out << value << '\n';
    }
    return INSPECT_OK;
}

} // namespace vellamore
