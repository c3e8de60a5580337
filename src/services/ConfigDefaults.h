#pragma once

#include <string_view>

namespace platform {
class Resources;
}

namespace game {

class ConfigManager;

// The configuration the game ships with: three documents built in as text and the rest loaded
// from the text resources "Configs/" + key.
class ConfigDefaults final {
public:
    ConfigDefaults() = delete;

    // Built-in texts, byte for byte as readers and saved data expect them (CR LF line breaks;
    // "general_config" keeps its trailing comma, which its reader accepts).
    static const std::string_view GeneralConfig;
    static const std::string_view AdsConfig;
    static const std::string_view EnemyControl;

    // Stores every document into `config`: "general_config", "ads_config" and "enemy_control",
    // then the resource documents in ConfigKey::ResourceDocuments order.
    // A missing resource throws platform::ResourceError naming its path; what was stored
    // before it stays stored.
    static void Fill(ConfigManager& config, const platform::Resources& resources);
    // As above with the current engine's resources.
    static void Fill(ConfigManager& config);
};

}  // namespace game
