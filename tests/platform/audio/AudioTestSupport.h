#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace platform::testing {

// Writes a 16-bit mono PCM WAV file of `samples` at `rate` samples per second.
inline void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int rate) {
    std::filesystem::create_directories(file.parent_path());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

// Writes a silent 16-bit mono PCM WAV file of `seconds` at `rate` samples per second.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds, int rate = 8000) {
    WriteWav(file, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate)), rate);
}

// A fresh assets folder for one test, removed afterwards.
class TempAssets final {
public:
    const std::filesystem::path& root() const { return folder_.path(); }
    // "Audio/<name>.wav" of `seconds`.
    void AddWav(const std::string& name, double seconds) const { WriteSilentWav(root() / "Audio" / (name + ".wav"), seconds); }

private:
    testsupport::TempFolder folder_{"wonderwar-audio"};
};

// Sets an environment variable for the lifetime of this object.
class ScopedEnv final {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace platform::testing
