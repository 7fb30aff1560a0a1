// The data prefix, set from the command line at start-up.
#include "model/datapath.h"

namespace vellamore {

namespace {
std::string data_prefix;
}

const std::string& data_path() {
    return data_prefix;
}

void set_data_path(std::string_view path) {
    data_prefix = std::string(path);
    // An empty prefix has to stay empty: with a separator added it would name the root directory,
    // not the current one.
    if (!data_prefix.empty() && data_prefix.back() != '\\' && data_prefix.back() != '/') {
        data_prefix += '\\';
    }
}

DataPathScope::DataPathScope() : saved_data_(data_path()) {
    std::error_code error;
    saved_directory_ = std::filesystem::current_path(error);
}

DataPathScope::~DataPathScope() {
    set_data_path(saved_data_);
    std::error_code error;
    // The error_code overload keeps a failed change from throwing out of the destructor.
    if (!saved_directory_.empty()) std::filesystem::current_path(saved_directory_, error);
}

} // namespace vellamore
