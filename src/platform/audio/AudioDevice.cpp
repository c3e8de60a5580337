/*
 * Opens SDL's audio subsystem and then the mixer on top of it, and closes them in the reverse
 * order when the last holder drops the device. The object records the format the mixer reports,
 * which is what decoded chunks are measured in.
 */
#include "platform/audio/AudioDevice.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
// Debian's mixer ignores SDL_SOUNDFONTS, so MIDI music needs the soundfont named here.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    if (Mix_OpenAudioDevice(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize, nullptr, 0) != 0) {
        error = Mix_GetError();
        // Balances the successful SDL_InitSubSystem above, since no AudioDevice exists whose
        // destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(kSoundFont, ec)) Mix_SetSoundFonts(kSoundFont);

    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // For example, 2 channels of 16-bit samples give 2 * 16 / 8 = 4 bytes per frame.
    const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    return std::shared_ptr<AudioDevice>(new AudioDevice(frequency, channels, bytesPerFrame));
}

AudioDevice::AudioDevice(int frequency, int channels, int bytesPerFrame)
    : frequency_(frequency), channels_(channels), bytesPerFrame_(bytesPerFrame) {}

AudioDevice::~AudioDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
