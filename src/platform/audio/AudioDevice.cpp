#include "platform/audio/AudioDevice.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/core.h>

#include "platform/audio/PeakLimiter.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;

// The mixer adds its channels in float without clipping, so the sum of a crowded battle reaches
// the limiter whole and leaves it below full scale. One mixer, so one limiter; audio thread only
// once installed.
std::optional<PeakLimiter>& Limiter() {
    static std::optional<PeakLimiter> limiter;
    return limiter;
}

void LimitMix(void*, Uint8* stream, int bytes) {
    Limiter()->Process(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

#ifndef __EMSCRIPTEN__
// ALSA prints every failed probe of a machine without a sound card straight to standard error,
// several lines before SDL reports the one failure that matters; they go to the debug log.
void AlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug().info("audio: ALSA {}:{} ({}): {}{}", file ? file : "?", line, function ? function : "?", text,
                      error != 0 ? fmt::format(" ({})", error) : std::string());
}

// SDL loads ALSA itself when it tries that driver; loaded first here, it is the same library SDL
// gets, with its messages already redirected. Without ALSA there is nothing to quieten.
void QuietenAlsa() {
    static const bool done = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return false;
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(AlsaMessage) == 0;
    }();
    (void)done;
}
#else
// A browser page plays through the browser, never ALSA.
void QuietenAlsa() {}
#endif

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format change allowed: SDL converts the float mix to whatever the device plays.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, kChannels, kChunkSize, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    const int openings = Mix_QuerySpec(&frequency, &format, &channels);
    if (openings == 1 && format == AUDIO_F32SYS) {
        Limiter().emplace(PeakLimiter::Settings{.sampleRate = frequency, .channels = channels});
        Mix_SetPostMix(LimitMix, nullptr);
    }
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return std::shared_ptr<AudioDevice>(new AudioDevice(frequency, channels, bytesPerFrame));
}

AudioDevice::AudioDevice(int frequency, int channels, int bytesPerFrame)
    : frequency_(frequency), channels_(channels), bytesPerFrame_(bytesPerFrame) {}

AudioDevice::~AudioDevice() {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 1) {
        Mix_SetPostMix(nullptr, nullptr);
        Limiter().reset();
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
