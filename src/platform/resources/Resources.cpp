#include "platform/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

namespace platform {

namespace {

std::filesystem::path DefaultRoot() {
    if (const char* env = std::getenv("WONDERWAR_ASSETS"); env && *env) return env;
    return WONDERWAR_SOURCE_ASSETS;
}

bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

Resources::Resources() : root_(DefaultRoot()) {}
Resources::~Resources() = default;

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    const std::filesystem::path base = root_ / std::filesystem::path(path);
    std::error_code ec;
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* ext : {".json", ".bt", ".txt"}) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::TryLoadText(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Resources::LoadText(std::string_view path) const {
    auto text = TryLoadText(path);
    if (!text) {
        throw ResourceError(fmt::format("resource \"{}\" not found under {}", path, root_.string()));
    }
    return std::move(*text);
}

}  // namespace platform
