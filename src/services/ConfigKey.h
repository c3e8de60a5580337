#pragma once

#include <array>
#include <string_view>

namespace game {

// The keys of the configuration documents.
class ConfigKey final {
public:
    ConfigKey() = delete;

    static constexpr std::string_view GeneralConfig = "general_config";
    static constexpr std::string_view AdsConfig = "ads_config";
    static constexpr std::string_view EnemyControl = "enemy_control";
    static constexpr std::string_view EntityCreator = "entity_creator";
    static constexpr std::string_view EntitySkills = "entity_skills";
    static constexpr std::string_view EntityBooster = "entity_booster";
    static constexpr std::string_view EnemyStratergy = "enemy_strategy";
    static constexpr std::string_view LevelMode = "level_mode";
    static constexpr std::string_view IapConfig = "iap_config";
    // The rating form's links: the game's store page and the feedback mail address.
    static constexpr std::string_view RateConfig = "rate_config";

    // The documents shipped as text resources "Configs/" + key, in the order they are loaded.
    static constexpr std::array<std::string_view, 7> ResourceDocuments{
        EntityCreator, EntitySkills, EntityBooster, EnemyStratergy, LevelMode, IapConfig, RateConfig};
};

}  // namespace game
