/*
 * Finds a picture's pixel size by turning the path into a file, then looking in a process-wide
 * cache before opening that file. A PNG is answered from its header alone, and other formats are
 * decoded once through SDL_image and thrown away. Failed reads are cached like good ones, and a
 * changed modification time makes an entry stale.
 */
#include "platform/render/PictureSizes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include <SDL_image.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// An empty size is a remembered failure, which keeps a bad file from being read and logged again
// until its time changes.
struct CachedSize {
    std::filesystem::file_time_type modified{};
    std::optional<Vector2> size;
};

std::unordered_map<std::string, CachedSize>& Cache() {
    static std::unordered_map<std::string, CachedSize> cache;
    return cache;
}

// Widening each byte before shifting keeps a top byte of 0x80 or more out of the sign bit. Bytes
// 00 00 01 40 give 320.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// PNG keeps its size in the first chunk, so the 24 leading bytes are enough.
std::optional<Vector2> ReadPngHeader(const std::filesystem::path& file, bool& isPng) {
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto got = static_cast<size_t>(in.gcount());
    // Set before the other checks, so the caller can tell a damaged PNG from another format.
    isPng = got >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), head.begin());
    if (!isPng || got < head.size() || std::string_view(reinterpret_cast<const char*>(head.data() + 12), 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t w = BigEndian32(head.data() + 16);
    const std::uint32_t h = BigEndian32(head.data() + 20);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return std::nullopt;
    return Vector2{static_cast<float>(w), static_cast<float>(h)};
}

std::optional<Vector2> ReadSize(const std::filesystem::path& file) {
    bool isPng = false;
    // A damaged PNG ends here with no size instead of going on to the decoder.
    if (auto size = ReadPngHeader(file, isPng); size || isPng) return size;
    // Other formats are rare enough that decoding them once is fine.
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) return std::nullopt;
    const Vector2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

}  // namespace

std::optional<Vector2> PictureSizes::PixelSize(std::string_view path) {
    if (path.empty() || !Engine::HasCurrent()) return std::nullopt;
    std::string lookup(path);
    // "UI/bar" becomes "UI/bar.png", while "UI/bar.v2" already counts as having an extension and
    // stays as it is.
    if (!std::filesystem::path(lookup).has_extension()) lookup += ".png";
    const auto file = Engine::Current().resources().Resolve(lookup);
    if (!file) return std::nullopt;

    std::error_code ec;
    // The error_code overload does not throw on failure; the time it returns then is compared and
    // stored like any other.
    const auto modified = std::filesystem::last_write_time(*file, ec);
    const std::string key = file->string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end() && it->second.modified == modified) return it->second.size;

    std::optional<Vector2> size = ReadSize(*file);
    if (!size) Log::Error().error("picture \"{}\" ({}) is not a picture that can be read", path, key);
    cache[key] = CachedSize{modified, size};
    return size;
}

void PictureSizes::ClearCache() { Cache().clear(); }

}  // namespace platform
