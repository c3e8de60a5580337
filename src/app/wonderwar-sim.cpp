#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <CLI/CLI.hpp>

#include "engine/manager/MatchPoint.h"
#include "engine/strategy/SkillConfig.h"
#include "engine/world/ControlCommand.h"
#include "engine/world/FactionType.h"
#include "engine/world/LevelMode.h"
#include "game/battle/BattleSession.h"
#include "game/battle/PlayerBot.h"
#include "game/battle/UpgradePlan.h"
#include "game/services/ConfigDefaults.h"
#include "game/services/DefaultLevelStoreManager.h"
#include "game/services/DefaultUpgradeManager.h"
#include "game/services/LevelStoreManager.h"
#include "game/services/LocalDataStorage.h"
#include "game/services/LocalServices.h"
#include "game/services/NullConfigManager.h"
#include "game/services/ServiceLocator.h"
#include "game/services/UpgradeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/storage/Preferences.h"

namespace {

using engine::FactionType;
using game::BattleSession;
using game::PlayerBot;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBadArguments = 2;
constexpr int kFailed = 1;
// Battle seconds no option may exceed: a week of battle, far beyond any level, and a bound that
// keeps the frame counts exact.
constexpr double kLongestBattle = 7.0 * 24.0 * 3600.0;

struct Settings {
    std::int32_t level = 1;
    std::uint32_t seed = 1;
    std::string autopilot = "balanced";
    std::string upgrades = "none";
    double maxSeconds = 900.0;
    double progressEvery = 0.0;
    bool json = false;
    std::string dataDir;
};

// The temporary data folder of a run without --data-dir. It is removed at exit, after the
// preferences file has been closed: the removal is registered before the file is first opened,
// and exit handlers run in the reverse order of registration.
std::filesystem::path& TemporaryDataDir() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveTemporaryDataDir() {
    std::error_code ignored;
    if (!TemporaryDataDir().empty()) std::filesystem::remove_all(TemporaryDataDir(), ignored);
}

std::filesystem::path MakeTemporaryDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wonderwar-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error(fmt::format("cannot create a temporary data folder from {}", pattern));
    }
    TemporaryDataDir() = pattern;
    std::atexit(RemoveTemporaryDataDir);
    return pattern;
}

game::UpgradePlan::SkillList ReadUpgrades(const std::string& file) {
    game::NullConfigManager config;
    game::ConfigDefaults::Fill(config);
    return game::UpgradePlan::Load(file, engine::SkillConfig::Load(config));
}

// Writes the upgrade store's record before the store loads it, so the battle's upgrades are
// exactly the file's whatever the data folder held.
void WriteUpgrades(const game::UpgradePlan::SkillList& upgrades) {
    game::LocalDataStorage().SetString(game::DefaultUpgradeManager::Key, game::UpgradePlan::Record(upgrades));
}

void CheckUpgrades(const game::UpgradePlan::SkillList& upgrades, const std::string& file) {
    if (game::ServiceLocator::Resolve<game::UpgradeManager>().GetSkills() != upgrades) {
        throw std::runtime_error(fmt::format("the upgrade store did not take the upgrades of {}", file));
    }
}

void SetLevel(std::int32_t level) {
    auto* store =
        dynamic_cast<game::DefaultLevelStoreManager*>(&game::ServiceLocator::Resolve<game::LevelStoreManager>());
    if (!store) throw std::runtime_error("the level store cannot be told which level to play");
    store->SetLastLevel(level);
}

std::string Percent(float fraction) { return fmt::format("{:.0f}%", fraction * 100.0f); }

void PrintProgress(const BattleSession& session) {
    const engine::MatchPoint points = session.MatchPoints();
    std::string line = fmt::format(
        "[{:7.1f} s] gold {:5d} | army {:2d}/{:2d} | enemy units {:3d} | points {:.0f} vs {:.0f} | statues {} vs {} | "
        "{}",
        session.BattleTime(), session.Gold(FactionType::Ally), session.ArmyCount(), session.MaxSoldier(),
        session.UnitCount(FactionType::Enemy), points.AllyPoints, points.EnemyPoints,
        Percent(session.StatueHealth(FactionType::Ally)), Percent(session.StatueHealth(FactionType::Enemy)),
        engine::ToString(session.AllyCommand()));
    if (const std::optional<float> left = session.TimeRemaining()) line += fmt::format(" | {:.0f} s left", *left);
    fmt::print(stderr, "{}\n", line);
}

const char* ResultText(const BattleSession& session) {
    switch (session.GetResult()) {
        case BattleSession::Result::Win: return "win";
        case BattleSession::Result::Loss: return "loss";
        case BattleSession::Result::None: break;
    }
    return "timeout";
}

void WriteSides(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key, std::int64_t ally,
                std::int64_t enemy) {
    writer.Key(key);
    writer.StartObject();
    writer.Key("ally");
    writer.Int64(ally);
    writer.Key("enemy");
    writer.Int64(enemy);
    writer.EndObject();
}

void PrintJson(const Settings& settings, const BattleSession& session, double wallSeconds) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("level");
    writer.Int(session.Level());
    writer.Key("mode");
    writer.String(std::string(engine::ToString(session.Mode())).c_str());
    writer.Key("seed");
    writer.Uint(settings.seed);
    writer.Key("autopilot");
    writer.String(settings.autopilot.c_str());
    writer.Key("result");
    writer.String(ResultText(session));
    writer.Key("battle_seconds");
    writer.Double(std::round(session.BattleTime() * 1000.0) / 1000.0);
    writer.Key("steps");
    writer.Int64(session.Frames());
    writer.Key("wall_seconds");
    writer.Double(std::round(wallSeconds * 1000.0) / 1000.0);
    WriteSides(writer, "units_made", session.UnitsMade(FactionType::Ally), session.UnitsMade(FactionType::Enemy));
    WriteSides(writer, "units_lost", session.UnitsLost(FactionType::Ally), session.UnitsLost(FactionType::Enemy));
    WriteSides(writer, "gold_mined", session.GoldMined(FactionType::Ally), session.GoldMined(FactionType::Enemy));
    writer.Key("statue_health");
    writer.StartObject();
    writer.Key("ally");
    writer.Double(std::round(session.StatueHealth(FactionType::Ally) * 1000.0) / 1000.0);
    writer.Key("enemy");
    writer.Double(std::round(session.StatueHealth(FactionType::Enemy) * 1000.0) / 1000.0);
    writer.EndObject();
    writer.EndObject();
    fmt::print("{}\n", buffer.GetString());
}

void PrintSummary(const Settings& settings, const BattleSession& session, double wallSeconds) {
    const double speed = wallSeconds > 0.0 ? session.BattleTime() / wallSeconds : 0.0;
    fmt::print("Level {} ({}), seed {}, {}: {} after {:.1f} s of battle ({} steps, {:.2f} s wall, {:.0f}x)\n",
               session.Level(), engine::ToString(session.Mode()), settings.seed, settings.autopilot,
               ResultText(session), session.BattleTime(), session.Frames(), wallSeconds, speed);
    fmt::print("  units made/lost: ally {}/{}, enemy {}/{}\n", session.UnitsMade(FactionType::Ally),
               session.UnitsLost(FactionType::Ally), session.UnitsMade(FactionType::Enemy),
               session.UnitsLost(FactionType::Enemy));
    fmt::print("  gold mined: ally {}, enemy {}; statues {} vs {}\n", session.GoldMined(FactionType::Ally),
               session.GoldMined(FactionType::Enemy), Percent(session.StatueHealth(FactionType::Ally)),
               Percent(session.StatueHealth(FactionType::Enemy)));
}

int Run(const Settings& settings) {
    std::string stage = "preparing the data folder";
    const BattleSession* running = nullptr;
    try {
        const std::filesystem::path dataDir =
            settings.dataDir.empty() ? MakeTemporaryDataDir() : std::filesystem::path(settings.dataDir);
        std::filesystem::create_directories(dataDir);
        setenv("WONDERWAR_DATA_DIR", dataDir.c_str(), 1);
        // Opened here so that a damaged file is reported as itself, not as a store that failed.
        stage = "opening the saved progress";
        platform::Preferences::Shared();

        // Anything the battle writes to the error log fails the run, as an exception would.
        platform::ScopedLogCapture logs;
        platform::Engine engine;
        std::optional<game::UpgradePlan::SkillList> upgrades;
        if (settings.upgrades != "none") {
            stage = "reading the upgrades";
            upgrades = ReadUpgrades(settings.upgrades);
            WriteUpgrades(*upgrades);
        }
        stage = "starting the services";
        game::ServiceLocator::Clear();
        game::LocalServices::Register();
        if (upgrades) CheckUpgrades(*upgrades, settings.upgrades);
        SetLevel(settings.level);

        stage = fmt::format("building level {}", settings.level);
        platform::Random::InitState(settings.seed);
        BattleSession session(engine);
        PlayerBot bot(session, *PlayerBot::ParseAutopilot(settings.autopilot));

        const auto started = std::chrono::steady_clock::now();
        const auto maxFrames = static_cast<std::int64_t>(std::ceil(settings.maxSeconds * 60.0 - 1e-6));
        const auto progressFrames =
            settings.progressEvery > 0.0 ? std::max<std::int64_t>(1, std::llround(settings.progressEvery * 60.0)) : 0;
        stage = fmt::format("running level {}", settings.level);
        running = &session;
        while (!session.Finished() && session.Frames() < maxFrames) {
            session.Step(kFrame);
            bot.Update();
            if (progressFrames > 0 && session.Frames() % progressFrames == 0) PrintProgress(session);
        }
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        const std::vector<std::string> errors = logs.sink().texts("error");
        if (!errors.empty()) {
            throw std::runtime_error(
                fmt::format("the battle logged {} error(s), the first: {}", errors.size(), errors.front()));
        }
        if (settings.json) {
            PrintJson(settings, session, wallSeconds);
        } else {
            PrintSummary(settings, session, wallSeconds);
        }
        running = nullptr;
        stage = "closing the battle";
        game::ServiceLocator::Clear();
        return 0;
    } catch (const std::exception& e) {
        if (running) stage += fmt::format(" at {:.2f} s of battle", running->BattleTime());
        fmt::print(stderr, "wonderwar-sim: error while {}: {}\n", stage, e.what());
        game::ServiceLocator::Clear();
        return kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        fmt::format("wonderwar-sim {}: plays one whole Wonder War battle headless, the player's side run by "
                    "an autopilot",
                    platform::Application::version())};
    Settings settings;
    app.add_option("--level", settings.level, "The level to play, 1 to 120")
        ->check(CLI::Range(1, 120))
        ->capture_default_str();
    app.add_option("--seed", settings.seed, "Seed of the battle's random numbers; the same seed plays the same battle")
        ->capture_default_str();
    app.add_option("--autopilot", settings.autopilot, "Who plays the player's side")
        ->check(CLI::IsMember({"idle", "balanced", "rush", "turtle"}))
        ->capture_default_str();
    app.add_option("--upgrades", settings.upgrades,
                   "'none' to keep the upgrades the data folder holds (a fresh one holds none), or a JSON file of the "
                   "upgrade levels per unit kind and slot, e.g. {\"Sword\": [2, 1], \"Miner\": [3, 0, 1]}")
        ->capture_default_str();
    app.add_option("--max-seconds", settings.maxSeconds,
                   "Battle seconds after which an unfinished battle ends as a timeout (the time mode's 600 s limit "
                   "ends it as a loss before)")
        ->check(CLI::Range(0.001, kLongestBattle))
        ->capture_default_str();
    app.add_option("--progress-every", settings.progressEvery,
                   "Print a progress line on standard error every this many battle seconds (0: none)")
        ->check(CLI::Range(0.0, kLongestBattle));
    app.add_flag("--json", settings.json,
                 "Print one JSON record of the battle on standard output instead of a summary");
    app.add_option("--data-dir", settings.dataDir,
                   "Folder of the player's saved progress; without it a fresh temporary folder is used and removed");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kBadArguments;
    }
    // The range checks let "nan" through, as it compares false with either bound.
    if (!std::isfinite(settings.maxSeconds) || !std::isfinite(settings.progressEvery)) {
        fmt::print(stderr, "--max-seconds and --progress-every take finite numbers of seconds\n");
        return kBadArguments;
    }
    return Run(settings);
}
