/*
 * Turns a track into the bytes of a WAV file in memory, then puts them on disk. Encode lays out a
 * 44-byte header followed by two bytes for each sample, low byte first whatever the machine's own
 * order. Write encodes before it opens anything, and throws when opening, writing or renaming
 * fails.
 */
#include "WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "Track.h"

namespace sfxgen {

namespace {

void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void PutU32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

std::string WavFile::Encode(const Track& track) {
    const auto frames = static_cast<std::uint32_t>(track.size());
    const std::uint32_t dataBytes = frames * 2;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out the 8 bytes of the tag and the size itself, hence 36 rather than
    // 44.
    PutU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, Track::kRate);
    PutU32(out, Track::kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataBytes);
    for (float s : track.samples()) {
        // NaN would pass through clamp unchanged, so it becomes silence here, as do infinities.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

void WavFile::Write(const std::filesystem::path& file, const Track& track) {
    const std::string bytes = Encode(track);
    std::filesystem::path partial = file;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(fmt::format("cannot write {}: {}", partial.string(), std::strerror(errno)));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a late write error shows in the stream state
        // before the rename.
        out.close();
        if (!out) throw std::runtime_error(fmt::format("cannot write {}: the disk refused the data", partial.string()));
    }
    std::error_code ec;
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // The reason is copied first because remove overwrites ec.
        const std::string reason = ec.message();
        std::filesystem::remove(partial, ec);
        throw std::runtime_error(fmt::format("cannot move {} into place: {}", file.string(), reason));
    }
}

}  // namespace sfxgen
