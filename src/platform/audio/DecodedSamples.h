#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

class AudioClip;

// Which clips keep their decoded samples. A sound decoded for the mixer takes sixteen times its
// file's bytes (a 22 kHz mono 16-bit file becomes 44.1 kHz stereo float), so only the clips that
// are playing and, beyond them, those played last up to a budget of bytes keep theirs; any other
// is decoded again from its file's bytes when it next plays, to the same samples. Main thread only.
class DecodedSamples final {
public:
    explicit DecodedSamples(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

    // The clip's samples for one more voice, decoded now when they are not kept; null when the
    // clip has none or they cannot be decoded (then no voice is counted).
    Mix_Chunk* Acquire(const std::shared_ptr<AudioClip>& clip);
    // One voice of the clip has stopped.
    void Release(const AudioClip& clip);
    // Counts a just-loaded clip's samples as played last.
    void Keep(const std::shared_ptr<AudioClip>& clip);
    // Frees the samples of clips that no voice plays, the longest unplayed first, until the
    // rest fit the budget.
    void Trim();

    // Bytes of decoded samples kept by the clips known here.
    std::size_t bytes() const;
    std::size_t budgetBytes() const { return budgetBytes_; }

private:
    struct Entry {
        std::weak_ptr<AudioClip> clip;
        const AudioClip* key = nullptr;
        int voices = 0;
        std::uint64_t lastUse = 0;
    };

    Entry& EntryOf(const std::shared_ptr<AudioClip>& clip);

    std::size_t budgetBytes_;
    std::uint64_t uses_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace platform
