/*
 * Runs the reloader on every update and, between BeginSpawn and EndSpawn, turns each full reload
 * into one callback with an empty shot.
 */
#include "engine/combat/GoldSpawner.h"

#include <stdexcept>
#include <utility>

namespace engine {

GoldSpawner::GoldSpawner(WeaponType type, std::unique_ptr<IReloader> reloader)
    : type_(type), reloader_(std::move(reloader)) {
    if (!reloader_) throw std::invalid_argument("GoldSpawner: a reloader is needed");
}

GoldSpawner& GoldSpawner::SetSpawnCallback(AttackCallback callback) {
    spawnCallback_ = std::move(callback);
    return *this;
}

bool GoldSpawner::BeginSpawn() {
    if (isSpawning_) return false;
    isSpawning_ = true;
    return true;
}

bool GoldSpawner::EndSpawn() {
    if (!isSpawning_) return false;
    isSpawning_ = false;
    return true;
}

void GoldSpawner::Update(float delta) {
    // Runs even while not spawning, so a reloader that filled up meanwhile pays on the first
    // update after BeginSpawn.
    reloader_->Update(delta);
    if (!isSpawning_ || !reloader_->IsReady()) return;
    reloader_->Reload();
    if (spawnCallback_) spawnCallback_(Fire{});
}

}  // namespace engine
