/*
 * Creates clips and owns the mixer data behind them: either decoded samples with the file's bytes
 * they came from, or a music stream. A load is posted to the dispatcher, where the path is
 * resolved to a file and handed to the audio backend, which comes back through the factory for
 * decoded or streamed clips. Decoded samples may be dropped and made again during a clip's life,
 * because the encoded bytes stay with it. Clips made without a backend have a name and a length
 * but nothing to play.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include <SDL_mixer.h>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/Task.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::filesystem::path file, double length, bool lengthKnown)
    : name_(std::move(name)), file_(std::move(file)), length_(length), lengthKnown_(lengthKnown) {}

// Runs before the members are destroyed, so the clip still holds its device, and the mixer is
// still open, while the samples or the stream are freed.
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float lengthSeconds) {
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0.0f) {
        throw std::invalid_argument("AudioClip::CreateSilent: the length of \"" + name +
                                    "\" must be a finite number of seconds, at least 0");
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), {}, lengthSeconds, true));
}

std::shared_ptr<AudioClip> AudioClip::FromDecoded(std::string name, std::filesystem::path file,
                                                  std::shared_ptr<AudioDevice> device,
                                                  std::vector<std::uint8_t> encoded, Mix_Chunk* chunk,
                                                  double lengthSeconds) {
    // Checked before a clip exists: when this throws, the chunk has not been taken over and still
    // belongs to the caller.
    if (chunk == nullptr || encoded.empty()) {
        throw std::invalid_argument("AudioClip::FromDecoded: \"" + name + "\" needs its file's bytes and their samples");
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), std::move(file), lengthSeconds, true));
    clip->device_ = std::move(device);
    clip->encoded_ = std::move(encoded);
    clip->chunk_ = chunk;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromStream(std::string name, std::filesystem::path file,
                                                 std::shared_ptr<AudioDevice> device, _Mix_Music* music,
                                                 double lengthSeconds) {
    if (music == nullptr) {
        throw std::invalid_argument("AudioClip::FromStream: \"" + name + "\" needs a music stream");
    }
    // A decoder that cannot tell the duration reports a negative number: -1.0 gives known = false
    // and a stored length of 0.
    const bool known = std::isfinite(lengthSeconds) && lengthSeconds >= 0.0;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), std::move(file), known ? lengthSeconds : 0.0, known));
    clip->device_ = std::move(device);
    clip->music_ = music;
    return clip;
}

std::size_t AudioClip::decodedBytes() const { return chunk_ ? chunk_->alen : 0; }

Mix_Chunk* AudioClip::Decode() {
    // Returns the kept samples, or null for silent and streamed clips, which have no encoded
    // bytes.
    if (chunk_ || encoded_.empty()) return chunk_;
    // The reader works directly on encoded_ without copying it; the final 1 makes the mixer close
    // the reader, also when decoding fails.
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded_.data(), static_cast<int>(encoded_.size())), 1);
    if (!chunk_) Log::Error().error("audio clip {}: cannot be decoded again ({})", file_.string(), Mix_GetError());
    return chunk_;
}

void AudioClip::DropDecoded() {
    if (chunk_) Mix_FreeChunk(chunk_);
    // Null is what lets Decode build the samples again and keeps the destructor from freeing them
    // twice.
    chunk_ = nullptr;
}

std::filesystem::path AudioClip::FindFile(std::string_view resourcePath) {
    // Every kind of clip in the assets folder wins over any generated one.
    auto file = Engine::Current().resources().ResolveWithExtension(resourcePath, kExtensions);
    return file ? std::move(*file) : std::filesystem::path{};
}

std::shared_ptr<AudioClip> AudioClip::LoadNow(const std::string& resourcePath, AudioClipLoadType loadType) {
    const std::filesystem::path file = FindFile(resourcePath);
    if (file.empty()) return nullptr;
    std::string name = file.stem().string();
    // Overrides the caller's choice, since a MIDI file cannot be loaded as a chunk of samples.
    if (file.extension() == ".mid") loadType = AudioClipLoadType::Streaming;
    if (IAudioBackend* backend = Engine::Current().audioBackend()) {
        return backend->LoadClip(file, std::move(name), loadType);
    }
    // The length is a known 0, not an unknown one, which is kept for streams that end on their
    // own.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), file, 0.0, true));
}

Task<std::shared_ptr<AudioClip>> AudioClip::LoadAsync(std::string resourcePath, AudioClipLoadType loadType,
                                                      std::source_location where) {
    TaskCompletionSource<std::shared_ptr<AudioClip>> loaded(TaskTrace::Make("AudioClip::LoadAsync", where));
    // The lookup and the decoding both run inside this dispatcher step, so a large file holds up
    // the main thread for that long.
    Engine::Current().dispatcher().Post([loaded, resourcePath = std::move(resourcePath), loadType] {
        try {
            loaded.TrySetResult(LoadNow(resourcePath, loadType));
        } catch (...) {
            // A failure reaches whoever awaits the task instead of escaping into the dispatcher.
            loaded.TrySetException(std::current_exception());
        }
    });
    return loaded.task();
}

}  // namespace platform
