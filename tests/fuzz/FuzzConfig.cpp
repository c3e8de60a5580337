// Configuration documents, as Configs/*.json hold them, read by the readers the battle and the
// shops use; the first byte picks the document. Anything but a ConfigError is a fault.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "FuzzQuiet.h"
#include "platform/core/Engine.h"
#include "engine/strategy/BoosterConfig.h"
#include "engine/strategy/CreatorConfig.h"
#include "engine/strategy/SkillConfig.h"
#include "services/ConfigDefaults.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/IAPConfig.h"
#include "services/NullConfigManager.h"
#include "services/RateConfig.h"

namespace {

// Filled once from the shipped documents; each run replaces one and puts it back after.
game::NullConfigManager* config = nullptr;

// Runs one reader over a document whose text has been swapped for the fuzz input. The shipped text
// is copied first and put back afterwards, so a run does not depend on the inputs before it. Only
// a ConfigError is absorbed. Any other exception leaves before the restoring line and goes on to
// the fuzzer, which ends the process.
template <class Read>
void ReadReplaced(std::string_view key, std::string_view text, Read read) {
    const std::string shipped = config->GetString(key);
    config->SetDefaultString(key, text);
    try {
        read();
    } catch (const game::ConfigError&) {
    }
    config->SetDefaultString(key, shipped);
}

// Parses the text as a document in its own right, leaving the shared configuration alone, then
// asks for members by name and type. A parse failure ends in the outer catch and skips the loop.
void ReadMembers(std::string_view text) {
    try {
        const game::ConfigDocument document(std::string(game::ConfigKey::GeneralConfig), text);
        // Each getter has its own try block, so a refused integer does not keep the float and text
        // getters from running on the same member.
        for (const char* member : {"a", "level", "gold", ""}) {
            try {
                // The bounds are the whole range of the type, so they exclude no value that a
                // 32-bit integer can hold.
                document.GetInt(member, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
            } catch (const game::ConfigError&) {
            }
            try {
                document.GetFloat(member, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
            } catch (const game::ConfigError&) {
            }
            try {
                document.GetString(member);
            } catch (const game::ConfigError&) {
            }
        }
    } catch (const game::ConfigError&) {
    }
}

}  // namespace

// The engine is a function static and the configuration is never deleted, so both last for the
// whole process and serve every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    static platform::Engine engine;
    config = new game::NullConfigManager();
    game::ConfigDefaults::Fill(*config);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without this check an empty input would read data[0] out of bounds and size - 1 would wrap
    // around.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 8 gives 8 % 6 = 2, so the remaining bytes are read as the booster document.
    switch (data[0] % 6) {
        case 0: ReadReplaced(game::ConfigKey::EntityCreator, text, [] { engine::CreatorConfig::Load(*config); }); break;
        case 1: ReadReplaced(game::ConfigKey::EntitySkills, text, [] { engine::SkillConfig::Load(*config); }); break;
        case 2: ReadReplaced(game::ConfigKey::EntityBooster, text, [] { engine::BoosterConfig::Load(*config); }); break;
        case 3:
            ReadReplaced(game::ConfigKey::IapConfig, text, [] {
                game::IAPConfig::Parse(game::ConfigDocument::Load(*config, game::ConfigKey::IapConfig));
            });
            break;
        case 4:
            ReadReplaced(game::ConfigKey::RateConfig, text, [] { game::RateConfig::Load(*config); });
            break;
        // Only remainder 5 arrives here.
        default: ReadMembers(text); break;
    }
    return 0;
}
