// The kit as a whole: both trees in order, and the command line.
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>

#include "datakit.h"
#include "kitschedules.h"
#include "kitassets.h"
#include "kithelp.h"
#include "kitmedia.h"

namespace vellamore {

// Creates the two root directories, then runs a table of writers in order and stops at the first
// that returns false. The trees are written in place with no rollback, so a failed run leaves
// behind whatever the earlier steps wrote.
bool make_installation(const KitOptions& options, std::ostream& err) {
    if (!make_directories(options.work_dir) || !make_directories(options.data_dir)) {
        err << "vellamore-data: cannot create the directories\n";
        return false;
    }
    // One row of the table: the text that completes the "could not write" message, and the writer
    // to call. The lambdas capture nothing, so they convert to plain function pointers and the
    // table can be constexpr. Each one picks from the options the directory and, where needed, the
    // seed that its writer takes.
    struct Step {
        const char* what;
        bool (*run)(const KitOptions&);
    };
    // The name lists come first: the universe's players draw their names from them.
    static constexpr Step steps[] = {
        {"the name lists",
         [](const KitOptions& o) { return write_name_lists(o.data_dir, o.seed); }},
        {"the stadium configurations",
         [](const KitOptions& o) { return write_stadium_configs(o.data_dir); }},
        {"the stadium panoramas", [](const KitOptions& o) { return write_panoramas(o.data_dir); }},
        {"records.set",
         [](const KitOptions& o) { return write_record_template(o.work_dir, o.seed); }},
        {"stats35\\hhstats.dat",
         [](const KitOptions& o) { return write_head_to_head_file(o.work_dir, o.seed); }},
        {"system.35",
         [](const KitOptions& o) {
             return write_system_record(o.work_dir, KIT_UNIVERSE_DIRECTORY);
         }},
        {"the universe", [](const KitOptions& o) { return write_universe(o); }},
        {"the one-division universe",
         [](const KitOptions& o) { return write_one_division_universe(o); }},
        {"the stored schedules",
         [](const KitOptions& o) { return write_stored_schedules(o.work_dir, o.seed); }},
        {"the bitmap fonts", [](const KitOptions& o) { return write_bitmap_fonts(o.work_dir); }},
        {"the palettes", [](const KitOptions& o) { return write_palettes(o.work_dir); }},
        {"gnek35.cfg", [](const KitOptions& o) { return write_config_file(o.work_dir); }},
        {"extras35\\help.txt", [](const KitOptions& o) { return write_help_text(o.work_dir); }},
        {"the sprite sets", [](const KitOptions& o) { return write_sprite_sets(o.data_dir); }},
        {"the sprite fonts", [](const KitOptions& o) { return write_sprite_fonts(o.data_dir); }},
        {"the pictures", [](const KitOptions& o) { return write_pictures(o.data_dir); }},
        {"port35\\portrait.ani", [](const KitOptions& o) { return write_portraits(o.data_dir); }},
        {"music35\\", [](const KitOptions& o) { return write_music_tracks(o.data_dir, o.seed); }},
        {"video35\\", [](const KitOptions& o) { return write_movies(o.data_dir, o.seed); }},
    };
    // A new step must stand after every step whose files it reads, since table order is the only
    // ordering there is.
    for (const Step& step : steps)
        if (!step.run(options)) {
            err << "vellamore-data: could not write " << step.what << '\n';
            return false;
        }
    return true;
}

namespace {

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-data --work DIR --data DIR [--seed N] [--force]\n"
              "       vellamore-data --sibling DIR   (a stand-in of the sibling product's disc)\n";
}

// Accepts the text only if from_chars consumes all of it. "12x" stops at the x and fails the end
// test, "-1" fails because the type is unsigned, and "4294967296" is out of range. Seed may
// already have been changed when this returns false, as with "12x", so the caller must not go on
// with it.
bool parse_seed(std::string_view text, std::uint32_t& seed) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A bad argument: what is wrong with it, then the usage.
int refuse_argument(std::ostream& err, const std::string& what) {
    err << "vellamore-data: " << what << "\n";
    write_usage(err);
    return 2;
}

} // namespace

// The error_code overloads keep exists from throwing. A path that cannot be examined counts as
// absent.
bool installation_present(const std::string& work_dir) {
    std::error_code error;
    return std::filesystem::exists(kit_path(work_dir, "system.35"), error) ||
           std::filesystem::exists(kit_path(work_dir, "teams35"), error);
}

int run_data_kit(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    KitOptions options;
    bool have_work = false, have_data = false, force = false;
    std::string sibling;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        // Help ends the run at once with code 0, whatever follows it, but a bad argument standing
        // before it has already been refused.
        if (option == "--help" || option == "-h") {
            write_usage(out);
            return 0;
        }
        if (option == "--force") {
            force = true;
            continue;
        }
        // Unknown names are refused before the value test, so a mistyped last argument is reported
        // as unknown and not as lacking a value.
        if (option != "--work" && option != "--data" && option != "--seed" && option != "--sibling")
            return refuse_argument(err, "unknown argument '" + std::string(option) + "'");
        if (i + 1 >= args.size())
            return refuse_argument(err, std::string(option) + " needs a value");
        // Steps over the value so the loop does not read it as an option. Whatever follows is
        // taken as it stands: "--work --force" names a directory "--force" and does not set force.
        std::string_view value = args[++i];
        if (option == "--sibling") {
            sibling = std::string(value);
        } else if (option == "--work") {
            options.work_dir = std::string(value);
            // An empty value counts as not given. When an option is repeated the last one wins, so
            // a later empty value also cancels an earlier directory.
            have_work = !value.empty();
        } else if (option == "--data") {
            options.data_dir = std::string(value);
            have_data = !value.empty();
        } else if (!parse_seed(value, options.seed)) {
            return refuse_argument(err, "--seed takes a whole number from 0 to 4294967295, not '" +
                                            std::string(value) + "'");
        }
    }
    if (!sibling.empty()) {
        if (!write_sibling_disc(sibling)) {
            err << "vellamore-data: the sibling disc could not be written to " << sibling << "\n";
            return 1;
        }
        // The sibling disc may be asked for alone. Naming either of the other directories asks for
        // the installation too, and then both are required.
        if (!have_work && !have_data) return 0;
    }
    if (!have_work) return refuse_argument(err, "--work DIR is missing");
    if (!have_data) return refuse_argument(err, "--data DIR is missing");
    // This test has to come before make_installation, which itself writes system.35 and would make
    // any working tree look occupied.
    if (!force && installation_present(options.work_dir)) {
        err << "vellamore-data: " << options.work_dir
            << " already holds an installation (system.35 or teams35); writing the stand-in over\n"
               "it resets its universe and any season played there. Give --force to write it"
               " anyway.\n";
        return 2;
    }
    return make_installation(options, err) ? 0 : 1;
}

} // namespace vellamore
