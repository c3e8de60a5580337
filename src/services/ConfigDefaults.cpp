/*
 * Fills a ConfigManager with the shipped configuration as unparsed text. The three literals go in
 * first, then each key in ConfigKey::ResourceDocuments is turned into a resource path and its text
 * is stored under that same key. Nothing is checked as JSON here; a malformed text shows up only
 * when a ConfigDocument is built from it.
 */
#include "services/ConfigDefaults.h"

#include <string>

#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace game {

// constinit makes the compiler set up these views before any code runs, so other static
// initialisers can read them. The indentation inside the quotes is part of the value.
constinit const std::string_view ConfigDefaults::GeneralConfig =
    "{\r\n"
    "                    \"begin_coins\" : 5000,\r\n"
    "                    \"begin_gems\" : 0,\r\n"
    "                    \"play_cost\": 100,\r\n"
    "                    \"win_rewarded\": 1000,\r\n"
    "                    \"win_bonus_min_10\": 200,\r\n"
    "                    \"win_bonus_min_5\": 400,\r\n"
    "                }";

// The identifiers are the ad service's public test units, which never serve paid ads;
// a release build supplies its own.
constinit const std::string_view ConfigDefaults::AdsConfig =
    "{\r\n"
    "                    \"interstitial_on\" : 1,\r\n"
    "                    \"banner_on\" : 1,\r\n"
    "                    \"app_id_android\" : \"ca-app-pub-3940256099942544~3347511713\",\r\n"
    "                    \"app_id_ios\" : \"ca-app-pub-3940256099942544~1458002511\",\r\n"
    "                    \"video_id_android\" : \"ca-app-pub-3940256099942544/5224354917\",\r\n"
    "                    \"video_id_ios\" : \"ca-app-pub-3940256099942544/1712485313\",\r\n"
    "                    \"interstitial_id_android\" : \"ca-app-pub-3940256099942544/1033173712\",\r\n"
    "                    \"interstitial_id_ios\" : \"ca-app-pub-3940256099942544/4411468910\",\r\n"
    "                    \"rectangle_banner_id_android\" : \"ca-app-pub-3940256099942544/6300978111\",\r\n"
    "                    \"rectangle_banner_id_ios\" : \"ca-app-pub-3940256099942544/2934735716\"\r\n"
    "                }";

// Unlike the general document, this text must not end its last member with a comma: ConfigDocument
// accepts that under the "general_config" key alone.
constinit const std::string_view ConfigDefaults::EnemyControl =
    "{\r\n"
    "                    \"stronger_for_attack\" : 0.3,\r\n"
    "                    \"weaker_for_retreat\" : 0.5,\r\n"
    "                    \"weaker_for_defense\" : 0.5,\r\n"
    "                    \"statue_weaker_for_defense\" : 0.3\r\n"
    "                }";

// Replaces whatever the manager holds under these ten keys, so values meant to override the
// defaults must be stored after this call.
void ConfigDefaults::Fill(ConfigManager& config, const platform::Resources& resources) {
    config.SetDefaultString(ConfigKey::GeneralConfig, GeneralConfig);
    config.SetDefaultString(ConfigKey::AdsConfig, AdsConfig);
    config.SetDefaultString(ConfigKey::EnemyControl, EnemyControl);
    for (std::string_view key : ConfigKey::ResourceDocuments) {
        // The key is both the file name and the storage key: "level_mode" is read from
        // "Configs/level_mode". It is copied to a std::string because a string_view cannot be
        // joined to a literal with +.
        config.SetDefaultString(key, resources.LoadText("Configs/" + std::string(key)));
    }
}

void ConfigDefaults::Fill(ConfigManager& config) { Fill(config, platform::Engine::Current().resources()); }

}  // namespace game
