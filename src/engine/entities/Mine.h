#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/Entity.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace engine {

class Miner;

// A gold mine on the field. It belongs to no side, holds a finite amount of gold that is never
// refilled, and admits a limited number of miners in the order they chose it. Its gold heap
// shows the share of gold left: with heap pictures, the heap's sprite shows the picture for that
// share (full first) and nothing once the mine is empty; without them the heap is scaled to it.
//
// With an Updater on its object, the heap shows the gold left when the mine joins the world,
// and the mine forgets its miners when it leaves.
class Mine final : public Entity {
    ENGINE_ENTITY_CLASS(Mine, Entity)

public:
    Mine();

    std::int32_t MaxGold() const { return maxGold_; }
    // Also fills the mine to the new maximum.
    void SetMaxGold(std::int32_t gold);
    std::int32_t MaxMiner() const { return maxMiner_; }
    void SetMaxMiner(std::int32_t miners) { maxMiner_ = miners; }
    // The visual heap; null when none was set or it was destroyed.
    platform::Transform* Gold() const { return gold_.Get(); }
    void SetGold(platform::Ref<platform::Transform> heap);
    // Pictures of the heap from full to nearly empty; picture i of n stands for a share of gold
    // left above 1 - (i + 1) / n, up to 1 - i / n.
    const std::vector<std::string>& HeapPictures() const { return heapPictures_; }
    void SetHeapPictures(std::vector<std::string> pictures);

    std::int32_t GetCurrentGold() const { return currentGold_; }
    bool IsEmptyOfGold() const { return currentGold_ <= 0; }
    // Never leaves less than 0.
    void TakeGold(std::int32_t value);

    // Miners that were destroyed meanwhile no longer count in any of these.
    bool IsTheFirstMiner(const Miner& miner);
    bool IsHadChoiceBy(const Miner& miner);
    std::int32_t MinerCount();
    bool IsFullOfMiner();
    void AddMiner(Miner& miner);
    void RemoveMiner(const Miner& miner);

    void Awake() override;

private:
    void Rescale();
    void ForgetDestroyedMiners();

    std::int32_t maxGold_ = 0;
    std::int32_t maxMiner_ = 0;
    platform::Ref<platform::Transform> gold_{};
    std::vector<std::string> heapPictures_;
    std::int32_t currentGold_ = 0;
    std::vector<platform::Ref<Miner>> miners_;
};

}  // namespace engine
