/*
 * Turns the game's table of audio cues into WAV files, one for each clip name. Clips() flattens
 * and checks the table, Render() picks the music or the effects synthesiser, and WriteAll() shares
 * the clips out among threads. The clip and path lists are complete before the threads start and
 * are only read afterwards, so just the counter, the failure flag and the error text need
 * guarding.
 */
#include "ClipGenerator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "MusicComposer.h"
#include "SoundEffects.h"
#include "WavFile.h"
#include "services/AudioClipNames.h"

namespace sfxgen {

namespace {

bool IsFileName(const std::string& name) {
    // No dots or slashes, so a name can neither leave the folder nor bring its own extension.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

}  // namespace

std::vector<Clip> ClipGenerator::Clips() {
    std::vector<Clip> clips;
    for (const game::AudioClipNames::Cue& cue : game::AudioClipNames::All()) {
        for (std::size_t i = 0; i < cue.names.size(); ++i) {
            if (!IsFileName(cue.names[i])) {
                // The message counts variants from 1, while Clip keeps them from 0.
                throw std::invalid_argument(fmt::format("clip \"{}\" (cue {}, variant {}) cannot be a file name",
                                                        cue.names[i], game::ToString(cue.audio), i + 1));
            }
            clips.push_back({cue.names[i], cue.audio, i, cue.music});
        }
    }
    return clips;
}

Track ClipGenerator::Render(const Clip& clip) {
    return clip.music ? MusicComposer::Compose(clip.cue, clip.name) : SoundEffects::Render(clip.cue, clip.variant, clip.name);
}

std::vector<std::filesystem::path> ClipGenerator::WriteAll(const std::filesystem::path& folder, unsigned workers) {
    const std::vector<Clip> clips = Clips();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error(fmt::format("cannot make the folder {}: {}", folder.string(), ec.message()));

    std::vector<std::filesystem::path> files;
    for (const Clip& clip : clips) files.push_back(folder / (clip.name + ".wav"));

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::string error;
    auto work = [&] {
        // The atomic counter gives each index to one thread. After a failure the others finish
        // their current clip and stop.
        for (std::size_t i = next++; i < clips.size() && !failed; i = next++) {
            try {
                WavFile::Write(files[i], Render(clips[i]));
            } catch (const std::exception& e) {
                // Only the first failure keeps its text. Catching here matters, as an exception
                // escaping a thread would end the program.
                const std::lock_guard lock(errorLock);
                if (!failed.exchange(true)) error = fmt::format("clip \"{}\": {}", clips[i].name, e.what());
            }
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::clamp(workers, 1u, static_cast<unsigned>(clips.size()));
    // Starts at 1 because the calling thread works too: a count of 4 starts three threads.
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    if (failed) throw std::runtime_error(error);
    return files;
}

}  // namespace sfxgen
