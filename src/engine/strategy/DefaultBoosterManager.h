#pragma once

#include <cstdint>
#include <functional>

#include "engine/strategy/BoosterConfig.h"
#include "engine/strategy/IBoosterManager.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/IDBooster.h"
#include "platform/core/Ref.h"

namespace engine {

class BoosterControl;
class IEntityManager;

class DefaultBoosterManager final : public IBoosterManager {
public:
    using ProcessCallback = std::function<void(BoosterType, float progress)>;

    // The shop's manager: it only reads the booster document from `config`
    // (game::ConfigError when it is malformed). It cannot fire boosters.
    explicit DefaultBoosterManager(const game::ConfigManager& config);
    // The battle's manager over the first BoosterControl registered in `entityManager`; running
    // boosters report their progress to `callback`. Throws std::logic_error when the world has
    // no BoosterControl or the control lacks its Updater or Boostable, and game::ConfigError
    // for a malformed document in the world's configuration.
    DefaultBoosterManager(IEntityManager& entityManager, ProcessCallback callback);
    ~DefaultBoosterManager() override;
    DefaultBoosterManager(const DefaultBoosterManager&) = delete;
    DefaultBoosterManager& operator=(const DefaultBoosterManager&) = delete;

    const EntityBooster& GetBooster(BoosterType boosterType) const override;
    // Throws std::logic_error on the shop's manager, game::ConfigError for a kind missing from
    // the document and for an element without "id" or "target" (the elements before it have
    // been applied by then).
    void ApplyBooster(BoosterType boosterType) override;

    const BoosterConfig& Config() const { return boosterConfig_; }

private:
    void ApplyBoosterElement(BoosterType boosterType, IDBooster idBooster, EntityType entityType, std::int32_t amount,
                             std::int32_t timeEffect);
    void Process(BoosterType boosterType, float value);

    platform::Ref<BoosterControl> boosterControl_{};
    ProcessCallback processCallback_{};
    BoosterConfig boosterConfig_;
};

}  // namespace engine
