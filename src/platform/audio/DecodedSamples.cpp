/*
 * Tracks, per clip, how many voices play it and when it was last used, and frees idle samples once
 * the total exceeds the budget. Acquire and Release must be paired for each voice that starts;
 * Trim relies on that count to leave playing samples alone. Clips are held weakly, so an entry
 * never keeps one alive.
 */
#include "platform/audio/DecodedSamples.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace platform {

DecodedSamples::Entry& DecodedSamples::EntryOf(const std::shared_ptr<AudioClip>& clip) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.key == clip.get() && !entry.clip.expired(); });
    if (it != entries_.end()) return *it;
    // A gone clip's address may be taken by a new one; its entry goes first.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == clip.get(); });
    // Adding an entry may move the others, so a reference from an earlier call must not be used
    // after this one.
    return entries_.emplace_back(Entry{.clip = clip, .key = clip.get()});
}

Mix_Chunk* DecodedSamples::Acquire(const std::shared_ptr<AudioClip>& clip) {
    Entry& entry = EntryOf(clip);
    Mix_Chunk* chunk = clip->Decode();
    if (!chunk) return nullptr;
    ++entry.voices;
    entry.lastUse = ++uses_;
    return chunk;
}

void DecodedSamples::Release(const AudioClip& clip) {
    for (Entry& entry : entries_) {
        if (entry.key == &clip && entry.voices > 0 && !entry.clip.expired()) {
            --entry.voices;
            return;
        }
    }
}

void DecodedSamples::Keep(const std::shared_ptr<AudioClip>& clip) {
    // If playing clips already fill the budget, the trim may drop this clip's samples at once; its
    // next voice decodes them again.
    EntryOf(clip).lastUse = ++uses_;
    Trim();
}

void DecodedSamples::Trim() {
    // With the expired entries gone, the lock() calls below cannot give null.
    std::erase_if(entries_, [](const Entry& entry) { return entry.clip.expired(); });
    std::size_t kept = bytes();
    if (kept <= budgetBytes_) return;
    std::vector<Entry*> idle;
    for (Entry& entry : entries_) {
        if (entry.voices == 0 && entry.clip.lock()->decodedBytes() > 0) idle.push_back(&entry);
    }
    std::sort(idle.begin(), idle.end(), [](const Entry* a, const Entry* b) { return a->lastUse < b->lastUse; });
    // With a budget of 10 MB and 13 MB kept, idle clips of 2, 4 and 1 MB, oldest first, lose the
    // first two: 13 to 11 to 7. Playing clips are not in the list, so the total may stay above the
    // budget.
    for (Entry* entry : idle) {
        if (kept <= budgetBytes_) break;
        const std::shared_ptr<AudioClip> clip = entry->clip.lock();
        kept -= clip->decodedBytes();
        clip->DropDecoded();
    }
}

std::size_t DecodedSamples::bytes() const {
    std::size_t total = 0;
    for (const Entry& entry : entries_) {
        if (const auto clip = entry.clip.lock()) total += clip->decodedBytes();
    }
    return total;
}

}  // namespace platform
