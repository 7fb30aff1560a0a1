// Choosing the backend: VELLAMORE_BACKEND names it ("sdl", the default, or "headless").
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vellamore::host {

namespace {

// Never destroyed at exit: the process may end from inside a backend call (the script's end,
// a fatal error), and the window goes with the process anyway.
Backend* active = nullptr;

std::unique_ptr<Backend> make_backend(BackendKind kind) {
    return kind == BackendKind::headless ? make_headless_backend() : make_sdl_backend();
}

BackendKind kind_from_environment() {
    const char* name = std::getenv("VELLAMORE_BACKEND");
    if (name == nullptr || *name == '\0' || std::string_view(name) == "sdl") {
        return BackendKind::sdl;
    }
    if (std::string_view(name) == "headless") {
        return BackendKind::headless;
    }
    std::fprintf(stderr, "vellamore: unknown VELLAMORE_BACKEND '%s', using sdl\n", name);
    return BackendKind::sdl;
}

} // namespace

Backend& backend() {
    if (active == nullptr) {
        active = make_backend(kind_from_environment()).release();
    }
    return *active;
}

BackendKind backend_kind() { return backend().kind(); }

void select_backend(BackendKind kind) {
    std::unique_ptr<Backend> old(active);
    active = nullptr;
    old.reset();
    active = make_backend(kind).release();
}

} // namespace vellamore::host
