/*
 * Mirrors the voices of the enabled audio sources onto SDL_mixer's channels and its single music
 * stream. Each update starts voices it has not met, passes on changes of volume, pan and pause,
 * then releases the playbacks whose voice was not seen this time. Sources own the playback state;
 * the only thing reported back is that a stream of unknown length has run out. Playbacks are keyed
 * by voice id, and a channel is either in the free list or held by one playback. Without a device,
 * loading gives null and updating does nothing.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_mixer.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int kInitialChannels = 16;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside the range are clamped
// first.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Pan in 1/255 steps, so that small moves of the listener do not re-register the effect.
int PanStep(float pan) { return static_cast<int>(std::lround(std::clamp(pan, -1.0f, 1.0f) * 255.0f)); }

// Only the side away from the sound is turned down. A pan of 0.5 is step 128, which gives left 127
// and right 255; step 0 leaves both at 255.
void ApplyPan(int channel, int pan) {
    const auto left = static_cast<Uint8>(pan > 0 ? 255 - pan : 255);
    const auto right = static_cast<Uint8>(pan < 0 ? 255 + pan : 255);
    Mix_SetPanning(channel, left, right);
}

}  // namespace

SdlAudioBackend::SdlAudioBackend(std::size_t keptSampleBytes) : decoded_(keptSampleBytes) {
    std::string error;
    device_ = AudioDevice::Open(error);
    if (!device_) {
        // A machine without sound is no fault of the game: the program says so in its own words.
        Log::Debug().info("audio: no output device could be opened ({}); the game runs without sound", error);
        return;
    }
#if defined(__GLIBC__)
    // Decoded samples come and go in blocks of hundreds of kilobytes. glibc would raise its
    // mmap threshold after the first one is freed and take the later ones from the heap, which
    // keeps every freed block resident; a fixed threshold gives each freed block back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    allocatedChannels_ = Mix_AllocateChannels(kInitialChannels);
    // Pushed from the highest down because channels are taken from the back, so channel 0 is used
    // first.
    for (int channel = allocatedChannels_ - 1; channel >= 0; --channel) freeChannels_.push_back(channel);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!device_) return;
    // Clips still held elsewhere keep the device open after the backend is gone, so their sounds
    // would play on if they were not halted here; -1 means all channels.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadClip(const std::filesystem::path& file, std::string name,
                                                     AudioClipLoadType loadType) {
    if (!device_) return nullptr;
    const std::string path = file.string();
    if (loadType == AudioClipLoadType::Streaming) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) {
            Log::Error().error("audio clip {}: cannot be decoded ({})", path, Mix_GetError());
            return nullptr;
        }
        // A duration the decoder cannot tell arrives as a negative number, which FromStream turns
        // into an unknown length.
        return AudioClip::FromStream(std::move(name), file, device_, music, Mix_MusicDuration(music));
    }
    std::vector<std::uint8_t> encoded;
    if (SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb")) {
        const Sint64 size = SDL_RWsize(in);
        // The size is negative when it cannot be found. That case, an empty file and a short read
        // all leave the bytes empty, which is reported below as an unreadable file.
        if (size > 0) {
            encoded.resize(static_cast<std::size_t>(size));
            if (SDL_RWread(in, encoded.data(), 1, encoded.size()) != encoded.size()) encoded.clear();
        }
        SDL_RWclose(in);
    }
    // The same decoding as every later one, from the bytes kept.
    Mix_Chunk* chunk =
        encoded.empty() ? nullptr
                        : Mix_LoadWAV_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), 1);
    if (!chunk) {
        Log::Error().error("audio clip {}: cannot be decoded ({})", path,
                           encoded.empty() ? "the file cannot be read" : Mix_GetError());
        return nullptr;
    }
    // At 44100 Hz with 8 bytes per stereo float frame, a second takes 352800 bytes, so a chunk of
    // 705600 bytes lasts 2 seconds.
    const double seconds = static_cast<double>(chunk->alen) / (device_->frequency() * device_->bytesPerFrame());
    auto clip = AudioClip::FromDecoded(std::move(name), file, device_, std::move(encoded), chunk, seconds);
    decoded_.Keep(clip);
    return clip;
}

void SdlAudioBackend::Update(Engine& /*engine*/) {
    if (!device_) return;
    // Serves as a stamp: Sync writes it into each playback it visits, and one with an older stamp
    // belongs to a voice that has stopped or whose source is no longer enabled.
    ++updateCount_;
    const AudioListener* listener = AudioListener::Main();
    // Collected first and ended after the loops, because ending a voice changes the source's own
    // voices while they are being walked.
    std::vector<std::pair<AudioSource*, std::uint64_t>> ended;
    for (AudioSource* source : AudioSource::EnabledSources()) {
        if (const auto& voice = source->clipVoice()) Sync(*source, *voice, listener, ended);
        for (const AudioVoice& voice : source->oneShots()) Sync(*source, voice, listener, ended);
    }
    for (auto it = playbacks_.begin(); it != playbacks_.end();) {
        if (it->second.seenInUpdate != updateCount_) {
            Release(it->first, it->second);
            it = playbacks_.erase(it);
        } else {
            ++it;
        }
    }
    // Ended streams are noticed here and stop at the next update, like any stopped voice.
    for (auto [source, voiceId] : ended) source->EndVoice(voiceId);
    // Comes after the releases, so the samples of voices that stopped in this update already count
    // as idle.
    decoded_.Trim();
}

void SdlAudioBackend::Sync(AudioSource& source, const AudioVoice& voice, const AudioListener* listener,
                           std::vector<std::pair<AudioSource*, std::uint64_t>>& ended) {
    const int volume = MixerVolume(source.VolumeOf(voice, listener));
    // A voice is started only when its id is new. One that failed to start, or has no samples,
    // keeps its entry without an output and is not tried again every frame.
    auto [it, isNew] = playbacks_.try_emplace(voice.id);
    Playback& playback = it->second;
    playback.seenInUpdate = updateCount_;
    if (isNew) Start(playback, voice, volume);

    const bool paused = source.isPaused();
    if (playback.output == Output::Channel) {
        if (volume != playback.volume) Mix_Volume(playback.channel, volume);
        if (const int pan = PanStep(source.StereoPan(listener)); pan != playback.pan) {
            ApplyPan(playback.channel, pan);
            playback.pan = pan;
        }
        if (paused != playback.paused) paused ? Mix_Pause(playback.channel) : Mix_Resume(playback.channel);
    } else if (playback.output == Output::Music) {
        // The mixer's music calls act on whichever track is current, so a voice that lost the
        // stream must stop issuing them or it would change its successor's volume and pause.
        if (musicVoice_ != voice.id) {
            // Another voice has taken the stream over.
            playback.output = Output::None;
            return;
        }
        if (volume != playback.volume) Mix_VolumeMusic(volume);
        if (paused != playback.paused) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        // Only streams of unknown length are watched here; the source's own clock ends the others.
        // A paused voice is not examined.
        if (!paused && !voice.clip->lengthKnown() && !Mix_PlayingMusic()) ended.emplace_back(&source, voice.id);
    }
    playback.volume = volume;
    playback.paused = paused;
}

void SdlAudioBackend::Start(Playback& playback, const AudioVoice& voice, int volume) {
    const AudioClip& clip = *voice.clip;
    // The mixer counts repeats after the first play: 0 plays once, -1 repeats until halted.
    const int loops = voice.loop ? -1 : 0;
    if (!clip.streamed() && clip.hasSamples()) {
        Mix_Chunk* chunk = decoded_.Acquire(voice.clip);
        if (!chunk) return;
        const int channel = TakeChannel();
        // The volume goes first so that the first mixed buffer is not at full volume.
        Mix_Volume(channel, volume);
        if (Mix_PlayChannel(channel, chunk, loops) < 0) {
            Log::Error().error("audio: clip {} could not start ({})", clip.name(), Mix_GetError());
            // Undoes both steps taken above, the channel and the counted voice, since the playback
            // is left without an output and Release will do nothing for it.
            freeChannels_.push_back(channel);
            decoded_.Release(clip);
            return;
        }
        playback.output = Output::Channel;
        playback.channel = channel;
        // Holds the clip until the channel is halted, even if the source lets go of it sooner.
        playback.samplesOf = voice.clip;
    } else if (clip.music()) {
        Mix_VolumeMusic(volume);
        // Starting a track replaces the one that is playing. Recording the new voice id below is
        // how the previous owner finds out.
        if (Mix_PlayMusic(clip.music(), loops) < 0) {
            Log::Error().error("audio: music {} could not start ({})", clip.name(), Mix_GetError());
            return;
        }
        playback.output = Output::Music;
        musicVoice_ = voice.id;
    }
    playback.volume = volume;
}

void SdlAudioBackend::Release(std::uint64_t voiceId, Playback& playback) {
    if (playback.output == Output::Channel) {
        // Halting comes before the samples are released, because they may be freed as soon as no
        // voice counts them.
        Mix_HaltChannel(playback.channel);
        // Full level on both sides removes the panning effect. Start does not set a pan, so the
        // next voice on this channel would otherwise depend on the old one.
        if (playback.pan != 0) Mix_SetPanning(playback.channel, 255, 255);
        freeChannels_.push_back(playback.channel);
        if (playback.samplesOf) decoded_.Release(*playback.samplesOf);
    } else if (playback.output == Output::Music && musicVoice_ == voiceId) {
        // Reached only while this voice still owns the stream. New voices start before old ones
        // are released, so without that check a change of track would silence the new one.
        Mix_HaltMusic();
        musicVoice_ = 0;
    }
}

int SdlAudioBackend::TakeChannel() {
    if (freeChannels_.empty()) {
        // Doubles the channels rather than refusing a sound: from 16 to 32, channels 31 down to 16
        // are added and 16 is handed out next.
        const int before = allocatedChannels_;
        allocatedChannels_ = Mix_AllocateChannels(before * 2);
        for (int channel = allocatedChannels_ - 1; channel >= before; --channel) freeChannels_.push_back(channel);
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

int SdlAudioBackend::ChannelOf(std::uint64_t voiceId) const {
    const auto it = playbacks_.find(voiceId);
    // -1 stands for a voice that is unknown, streamed or without output.
    return it != playbacks_.end() && it->second.output == Output::Channel ? it->second.channel : -1;
}

bool SdlAudioBackend::StreamsMusic(std::uint64_t voiceId) const {
    const auto it = playbacks_.find(voiceId);
    // The output alone is not enough: a voice that lost the stream is still marked as music until
    // its next Sync.
    return it != playbacks_.end() && it->second.output == Output::Music && musicVoice_ == voiceId;
}

}  // namespace platform
