/*
 * Plays music, one-shot effects and loops through audio sources on the player's own object and on
 * child objects. Awake settles which player is the instance and fills the two fixed channels; the
 * looping and positional lists start empty and grow when no free channel is left. Whether a
 * channel is free is read from its state: a looping one is free when its clip is null, a
 * positional one when its object is inactive. PlayMusic, StopMusic and ChangeMusic kill the fade
 * held in musicFade_ before they store a new one, so a single fade drives the music volume.
 */
#include "services/AudioPlayer.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "services/AudioChannelFollower.h"
#include "platform/async/MainThreadDispatcher.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

namespace game {

using platform::AudioClip;
using platform::AudioSource;
using platform::Ref;

AudioPlayer* AudioPlayer::instance_ = nullptr;

AudioPlayer* AudioPlayer::Instance() { return instance_; }

void AudioPlayer::Awake() {
    if (instance_ && instance_ != this) {
        // A scene that brings its own player again keeps the one that is already running.
        platform::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    platform::Engine::Current().DontDestroyOnLoad(&gameObject());

    // With no source on the object both steps below run: the first adds the looping one, which
    // makes the size 1, and the second then adds the plain one. With one source only the second
    // runs, and the existing source keeps its own loop setting.
    auto sources = gameObject().GetComponents<AudioSource>();
    if (sources.empty()) {
        AudioSource* music = gameObject().AddComponent<AudioSource>();
        music->SetLoop(true);
        sources.push_back(music);
    }
    if (sources.size() < 2) sources.push_back(gameObject().AddComponent<AudioSource>());
    bgmSource_ = sources[0];
    oneShotSfxSource_ = sources[1];
}

void AudioPlayer::OnDestroy() {
    // A duplicate removed by Awake ends here too and must not clear the pointer to the player
    // still running.
    if (instance_ == this) instance_ = nullptr;
}

void AudioPlayer::SetMusicEnabled(bool enabled) {
    musicEnabled_ = enabled;
    // Muting leaves the volume alone, so a running fade is not disturbed.
    if (AudioSource* bgm = bgmSource_.Get()) bgm->SetMute(!enabled);
}

void AudioPlayer::SetSoundEnabled(bool enabled) {
    soundEnabled_ = enabled;
    if (enabled) return;
    for (const auto& loop : loopSfxSources_) {
        if (!loop) continue;
        loop->Stop();
        // The null clip is what marks the channel as free for PlayLoopSound.
        loop->SetClip(nullptr);
    }
    for (int c = 0; c < static_cast<int>(spatialSfxSources_.size()); ++c) ReleaseSpatialChannel(c);
}

// Uses bgmSource_ without a check, as StartMusic does, so callers test it first.
platform::Tween AudioPlayer::FadeMusic(float volume) {
    return platform::Engine::Current()
        .tweens()
        .To(*bgmSource_, &AudioSource::volume, &AudioSource::SetVolume, volume, kFadeSeconds)
        .SetEase(platform::Ease::InOutSine)
        .SetUpdate(true);
}

void AudioPlayer::KillMusicFade() { musicFade_.Kill(); }

void AudioPlayer::StartMusic(const std::shared_ptr<AudioClip>& clip) {
    AudioSource& bgm = *bgmSource_;
    bgm.SetClip(clip);
    bgm.SetVolume(0.0f);
    bgm.Play();
}

void AudioPlayer::PlayMusic(std::shared_ptr<AudioClip> clip, float volume) {
    if (!bgmSource_) return;
    // Left alive, an older fade would keep writing the volume, and one from StopMusic would stop
    // the new clip when it completed.
    KillMusicFade();
    StartMusic(clip);
    musicFade_ = FadeMusic(volume);
}

void AudioPlayer::StopMusic() {
    if (!bgmSource_) return;
    KillMusicFade();
    // The callback holds its own reference to the source instead of the player, and checks it
    // because the source may be gone by then.
    musicFade_ = FadeMusic(0.0f).OnComplete([bgm = bgmSource_] {
        if (bgm) bgm->Stop();
    });
}

void AudioPlayer::ChangeMusic(std::shared_ptr<AudioClip> clip, float volume) {
    if (!bgmSource_) return;
    KillMusicFade();
    // Timeline with kFadeSeconds at 1: the old clip fades until second 1, the clips are swapped at
    // volume 0, and the new one reaches `volume` at second 2.
    platform::Sequence change = platform::Engine::Current().tweens().CreateSequence();
    change.Append(FadeMusic(0.0f))
        .AppendCallback([this, clip = std::move(clip)] {
            bgmSource_->Stop();
            StartMusic(clip);
        })
        .Append(FadeMusic(volume));
    // The callback uses members of this player, so the sequence is linked to the player's
    // lifetime.
    change.SetUpdate(true).SetLink(Ref<platform::Object>(this));
    musicFade_ = change;
}

void AudioPlayer::PauseMusic() {
    pause_ = true;
    if (soundEnabled_ && bgmSource_) bgmSource_->Pause();
}

void AudioPlayer::ResumeMusic() {
    pause_ = false;
    if (soundEnabled_ && bgmSource_) bgmSource_->UnPause();
}

void AudioPlayer::PlaySound(std::shared_ptr<AudioClip> clip, float volume, platform::Transform* position) {
    if (pause_ || !soundEnabled_ || !clip) return;
    if (!position) {
        // The volume goes with the call rather than onto the source, which all plain sounds share.
        if (oneShotSfxSource_) oneShotSfxSource_->PlayOneShot(std::move(clip), volume);
        return;
    }
    const int c = TakeSpatialChannel(position);
    AudioSource& channel = *spatialSfxSources_[c];
    // Read the length before the clip is moved away below. Rounding up keeps the timer from
    // cutting off the end: 0.7503 s gives 751 ms, not 750.
    const auto milliseconds = static_cast<int>(std::ceil(static_cast<double>(clip->length()) * 1000.0));
    channel.SetLoop(false);
    channel.SetClip(std::move(clip));
    channel.SetVolume(volume);
    channel.Play();
    // If this sound is use 4 and the channel has since been taken again, the count is 5 and the
    // timer leaves it alone.
    platform::Engine::Current().dispatcher().RunAfter(
        milliseconds, [self = Ref<AudioPlayer>(this), c, use = spatialUses_[c]] {
            if (self && self->spatialUses_[c] == use) self->ReleaseSpatialChannel(c);
        });
}

std::int32_t AudioPlayer::PlayLoopSound(std::shared_ptr<AudioClip> clip, float volume, platform::Transform* position) {
    if (!soundEnabled_ || !clip) return -1;
    AudioSource* channel = nullptr;
    std::int32_t id = -1;
    if (!position) {
        // A slot whose source is gone is skipped, not erased, so channel numbers in identifiers
        // already handed out stay right.
        int c = 0;
        while (c < static_cast<int>(loopSfxSources_.size()) && !(loopSfxSources_[c] && !loopSfxSources_[c]->clip())) ++c;
        if (c == static_cast<int>(loopSfxSources_.size())) loopSfxSources_.emplace_back(gameObject().AddComponent<AudioSource>());
        channel = loopSfxSources_[c].Get();
        id = 2 * c;
    } else {
        const int c = TakeSpatialChannel(position);
        channel = spatialSfxSources_[c].Get();
        // No timer is set for a loop; its channel stays taken until StopLoopSound or
        // SetSoundEnabled(false) releases it.
        id = 2 * c + 1;
    }
    channel->SetLoop(true);
    channel->SetClip(std::move(clip));
    channel->SetVolume(volume);
    channel->Play();
    return id;
}

void AudioPlayer::StopLoopSound(std::int32_t id) {
    if (id < 0) return;
    // Undoes the encoding: 6 and 7 both give channel 3, the even one looping and the odd one
    // positional.
    const auto c = static_cast<std::size_t>(id / 2);
    if (id % 2 == 1) {
        if (c < spatialSfxSources_.size()) ReleaseSpatialChannel(static_cast<int>(c));
        return;
    }
    if (c < loopSfxSources_.size() && loopSfxSources_[c]) {
        loopSfxSources_[c]->Stop();
        loopSfxSources_[c]->SetClip(nullptr);
    }
}

int AudioPlayer::TakeSpatialChannel(platform::Transform* position) {
    int c = 0;
    while (c < static_cast<int>(spatialSfxSources_.size()) &&
           !(spatialSfxSources_[c] && !spatialSfxSources_[c]->gameObject().activeSelf())) {
        ++c;
    }
    if (c == static_cast<int>(spatialSfxSources_.size())) {
        platform::GameObject* object =
            platform::GameObject::Create(fmt::format("Channel {}", spatialSfxSources_.size()), &transform());
        AudioSource* source = object->AddComponent<AudioSource>();
        source->SetSpatialBlend(1.0f);
        source->SetMinDistance(kChannelMinDistance);
        source->SetMaxDistance(kChannelMaxDistance);
        object->AddComponent<AudioChannelFollower>();
        spatialSfxSources_.emplace_back(source);
        // Grows together with spatialSfxSources_, so one index serves both lists.
        spatialUses_.push_back(0);
    }
    platform::GameObject& object = spatialSfxSources_[c]->gameObject();
    object.SetActive(true);
    object.GetComponent<AudioChannelFollower>()->SetTarget(position);
    // Counted when the channel is taken, so PlaySound has to read the count after this call.
    ++spatialUses_[c];
    return c;
}

void AudioPlayer::ReleaseSpatialChannel(int index) {
    AudioSource* source = spatialSfxSources_[index].Get();
    if (!source) return;
    source->Stop();
    // Inactivity is what offers the channel to TakeSpatialChannel again.
    source->gameObject().SetActive(false);
}

}  // namespace game
