#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/TaskFwd.h"
#include "platform/audio/AudioClipLoadType.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class AudioDevice;

// A sound or a music track. Clips are shared: every source that plays one holds it.
// A clip loaded by the audio backend keeps its file's bytes and, while the backend wants them,
// its samples decoded for the mixer (decoded samples are many times the size of the file, so
// the backend keeps only those it is playing or played last); a streamed clip owns its music
// stream. A clip made without a backend (headless runs, tests) carries no samples and plays
// silently for its length.
class AudioClip final {
public:
    // Resource extensions tried for a clip, in this order; MIDI is always streamed.
    static constexpr const char* kExtensions[] = {".ogg", ".wav", ".mid"};

    // Loads "Audio/<name>" (a resource path without extension) and completes on the main
    // thread at the next dispatcher step. The task's value is null when no file exists for
    // the path or the file cannot be decoded (the latter is written to the error log with the
    // file and the decoder's reason). Without an audio backend nothing is decoded: an existing
    // file gives a clip with no samples and length 0. Needs a running engine.
    static Task<std::shared_ptr<AudioClip>> LoadAsync(
        std::string resourcePath, AudioClipLoadType loadType = AudioClipLoadType::DecompressOnLoad,
        std::source_location where = std::source_location::current());

    // A clip without samples that plays for `lengthSeconds` (throws std::invalid_argument for
    // a negative or non-finite length).
    static std::shared_ptr<AudioClip> CreateSilent(std::string name, float lengthSeconds);

    // The backend's ways in. A decoded clip keeps `encoded` (the file's bytes, which
    // Decode turns into samples again) and takes ownership of `chunk`, its samples decoded
    // from them; a streamed clip takes ownership of `music`.
    static std::shared_ptr<AudioClip> FromDecoded(std::string name, std::filesystem::path file,
                                                  std::shared_ptr<AudioDevice> device,
                                                  std::vector<std::uint8_t> encoded, Mix_Chunk* chunk,
                                                  double lengthSeconds);
    static std::shared_ptr<AudioClip> FromStream(std::string name, std::filesystem::path file,
                                                 std::shared_ptr<AudioDevice> device, _Mix_Music* music,
                                                 double lengthSeconds);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource's file name without extension ("SFX_Buy_6").
    const std::string& name() const { return name_; }
    // Empty for a clip that was not loaded from a file.
    const std::filesystem::path& file() const { return file_; }
    // Seconds; 0 when unknown (see lengthKnown).
    float length() const { return lengthKnown_ ? static_cast<float>(length_) : 0.0f; }
    // False only for streamed music whose decoder cannot tell its duration (some MIDI files):
    // such a clip plays until it is stopped or the stream ends.
    bool lengthKnown() const { return lengthKnown_; }
    bool streamed() const { return music_ != nullptr; }
    bool hasSamples() const { return !encoded_.empty() || music_ != nullptr; }

    // The decoded samples, null while they are not kept (see Decode).
    Mix_Chunk* chunk() const { return chunk_; }
    _Mix_Music* music() const { return music_; }
    // Bytes of the decoded samples kept now.
    std::size_t decodedBytes() const;

    // Decodes the file's bytes for the mixer again when the samples are not kept, exactly as
    // the first time; null for a clip without them or when the mixer refuses (it logs why).
    Mix_Chunk* Decode();
    // Frees the decoded samples; no channel may be playing them.
    void DropDecoded();

private:
    AudioClip(std::string name, std::filesystem::path file, double length, bool lengthKnown);

    // Where a resource path's clip lives: the first existing file among kExtensions, in the
    // assets folder first and then in the generated ones.
    static std::filesystem::path FindFile(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> LoadNow(const std::string& resourcePath, AudioClipLoadType loadType);

    std::string name_;
    std::filesystem::path file_;
    double length_ = 0.0;
    bool lengthKnown_ = true;
    // Declared before the mixer data so that the device outlives it.
    std::shared_ptr<AudioDevice> device_;
    std::vector<std::uint8_t> encoded_;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
};

}  // namespace platform
