/*
 * Keeps a mine's remaining gold and the queue of miners that chose it. Changes to the gold, the
 * heap or its pictures end in Rescale, which turns the share of gold left into a picture or a
 * scale. Queries about miners first drop references to destroyed ones, so the front of the queue
 * is the earliest choice that still exists.
 */
#include "engine/entities/Mine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/entities/Miner.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

Mine::Mine() { SetType(EntityType::Mine); }

void Mine::Awake() {
    Updater& updater = RequireComponent<Updater>();
    const platform::Ref<Mine> self(this);
    updater.OnBegin([self] {
        if (self) self->Rescale();
    });
    updater.OnEnd([self] {
        if (self) self->miners_.clear();
    });
}

void Mine::SetMaxGold(std::int32_t gold) {
    maxGold_ = gold;
    currentGold_ = gold;
    Rescale();
}

void Mine::SetGold(platform::Ref<platform::Transform> heap) {
    gold_ = std::move(heap);
    Rescale();
}

void Mine::TakeGold(std::int32_t value) {
    currentGold_ = std::max(0, currentGold_ - value);
    Rescale();
}

void Mine::SetHeapPictures(std::vector<std::string> pictures) {
    heapPictures_ = std::move(pictures);
    Rescale();
}

void Mine::Rescale() {
    platform::Transform* heap = Gold();
    if (!heap) return;
    // A mine without a maximum has nothing to show.
    const float r = maxGold_ > 0 ? static_cast<float>(currentGold_) / static_cast<float>(maxGold_) : 0.0f;
    auto* sprite = heap->gameObject().GetComponent<platform::SpriteRenderer>();
    if (heapPictures_.empty() || !sprite) {
        heap->SetLocalScale({r, r, r});
        return;
    }
    sprite->SetEnabled(r > 0.0f);
    if (!(r > 0.0f)) return;
    const auto count = static_cast<float>(heapPictures_.size());
    // Equal slices of the share, full first: with 4 pictures and 60 of 100 gold, (1 - 0.6) * 4 =
    // 1.6 gives picture 1. The clamp keeps a nearly empty mine on the last picture if rounding
    // brings the product up to 4.
    const auto index = std::clamp(static_cast<std::size_t>(std::floor((1.0f - r) * count)), std::size_t{0},
                                  heapPictures_.size() - 1);
    sprite->SetSprite(heapPictures_[index]);
}

void Mine::ForgetDestroyedMiners() {
    std::erase_if(miners_, [](const platform::Ref<Miner>& m) { return !m; });
}

bool Mine::IsTheFirstMiner(const Miner& miner) {
    ForgetDestroyedMiners();
    return !miners_.empty() && miners_.front().Get() == &miner;
}

bool Mine::IsHadChoiceBy(const Miner& miner) {
    ForgetDestroyedMiners();
    return std::any_of(miners_.begin(), miners_.end(), [&](const platform::Ref<Miner>& m) { return m.Get() == &miner; });
}

std::int32_t Mine::MinerCount() {
    ForgetDestroyedMiners();
    return static_cast<std::int32_t>(miners_.size());
}

// Until SetMaxMiner is called the limit is 0, so the mine counts as full even with no miners.
bool Mine::IsFullOfMiner() { return MinerCount() >= maxMiner_; }

void Mine::AddMiner(Miner& miner) { miners_.emplace_back(&miner); }

// Removes the first matching entry only, and does nothing for a miner that is not listed.
void Mine::RemoveMiner(const Miner& miner) {
    auto found = std::find_if(miners_.begin(), miners_.end(), [&](const platform::Ref<Miner>& m) { return m.Get() == &miner; });
    if (found != miners_.end()) miners_.erase(found);
}

}  // namespace engine
