/*
 * Plays one battle without a display and reports how it went. The entry point turns the command
 * line into settings and hands them to a runner, which prepares a data folder, starts the services
 * over an in-memory copy-on-top storage, tells the level store what to play and then steps the
 * battle at a fixed rate with a bot acting after each step. The services live in a global locator,
 * so order matters: upgrades are written to the storage before the services load it, and the level
 * is set before the battle is built. The result goes to standard output as a summary or one JSON
 * line.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "engine/manager/MatchPoint.h"
#include "engine/strategy/SkillConfig.h"
#include "engine/world/Entity.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/BattleReport.h"
#include "game/battle/BattleScreenshots.h"
#include "game/battle/BattleSession.h"
#include "game/battle/PlayerBot.h"
#include "game/battle/ProgressModel.h"
#include "game/battle/UpgradePlan.h"
#include "services/ConfigDefaults.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "services/LevelStoreManager.h"
#include "services/LocalDataStorage.h"
#include "services/LocalServices.h"
#include "services/ScratchDataStorage.h"
#include "services/NullConfigManager.h"
#include "services/ServiceLocator.h"
#include "services/UpgradeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/StopSignal.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TemporaryDataFolder.h"

namespace {

using engine::FactionType;
using game::BattleSession;
using game::PlayerBot;

using app::CommandLine;

// The fixed step of the battle. Run converts seconds to frames with the same rate of 60, so a
// change here must be made there too.
constexpr float kFrame = 1.0f / 60.0f;
// Battle seconds no option may exceed: a week of battle, far beyond any level, and a bound that
// keeps the frame counts exact.
constexpr double kLongestBattle = 7.0 * 24.0 * 3600.0;

// The initial values double as the command line's defaults: main binds its options to these
// fields, and a field whose option is not given keeps what stands here.
struct Settings {
    std::int32_t level = 1;
    std::uint32_t seed = 1;
    std::string autopilot = "balanced";
    std::string upgrades = "none";
    double maxSeconds = 900.0;
    double progressEvery = 0.0;
    bool json = false;
    // Empty selects a fresh temporary folder.
    std::string dataDir;
    // Zero means no pictures. The option itself accepts 1 and up, so zero is only ever the
    // default.
    std::int32_t screenshotEvery = 0;
    std::string screenshotDir = "screenshots";
};

// The data folder as the battle sees it: what it holds is read, what the battle writes (the level
// asked for, the upgrades chosen, the result) stays in memory, so a player's own folder keeps
// its progress.
std::unique_ptr<game::IDataStorage> ScratchStorage() {
    // The scratch storage takes ownership of the local one it wraps. Each call makes a separate
    // pair, so what is written to one is not seen through another.
    return std::make_unique<game::ScratchDataStorage>(std::make_unique<game::LocalDataStorage>());
}

// Turns the upgrades text into a skill list, checked against the built-in default configuration.
// It may clear the service locator, so call it before the battle's own services are registered.
game::UpgradePlan::SkillList ChooseUpgrades(const Settings& settings) {
    game::NullConfigManager config;
    game::ConfigDefaults::Fill(config);
    game::ProgressModel::Economy economy;
    // For texts that need no economy, the default-constructed one is passed on and no services are
    // started.
    if (game::UpgradePlan::NeedsEconomy(settings.upgrades)) {
        // The economy is the services' own; they are started again once the upgrades are saved,
        // so that the upgrade store loads them.
        game::ServiceLocator::Clear();
        game::LocalServices::Register(ScratchStorage());
        economy = game::ProgressModel::Economy::FromServices();
        game::ServiceLocator::Clear();
    }
    return game::UpgradePlan::Choose(settings.upgrades, settings.level, engine::SkillConfig::Load(config), economy);
}

// The armies at the third minute, the point where a level's opening is over.
struct ArmySample {
    // SampleArmies fills these fields by position, so their order is part of its contract: two
    // swapped neighbours of the same type would still compile and would trade the sides' numbers.
    std::int32_t allyUnits = 0;
    std::int32_t enemyUnits = 0;
    float allyPoints = 0.0f;
    float enemyPoints = 0.0f;
    // The strength made so far, fallen units included.
    std::int64_t allyFielded = 0;
    std::int64_t enemyFielded = 0;
    // The part of it that came off the production lines.
    std::int64_t allyBought = 0;
    std::int64_t enemyBought = 0;
};
constexpr double kArmySampleTime = 180.0;

// Counts the side's units that are not miners. Each side has its own miner type, so both are
// tested whichever side is asked for.
std::int32_t Fighters(const BattleSession& session, FactionType side) {
    std::int32_t fighters = 0;
    for (const engine::Entity* unit : session.Units(side)) {
        if (unit->Type() != engine::EntityType::Miner && unit->Type() != engine::EntityType::MinerEnemy) ++fighters;
    }
    return fighters;
}

ArmySample SampleArmies(const BattleSession& session) {
    const engine::MatchPoint points = session.MatchPoints();
    return {Fighters(session, FactionType::Ally), Fighters(session, FactionType::Enemy), points.AllyPoints,
            points.EnemyPoints, session.PointsMade(FactionType::Ally), session.PointsMade(FactionType::Enemy),
            session.PointsBought(FactionType::Ally), session.PointsBought(FactionType::Enemy)};
}

// Why the battle ended, in the player's words.
const char* EndReason(const BattleSession& session) {
    // A result decides first, then the mode refines it. A win in any mode but defense and boss,
    // the time mode included, counts as the statue destroyed.
    switch (session.GetResult()) {
        case BattleSession::Result::Win:
            switch (session.Mode()) {
                case engine::LevelMode::Defense: return "waves_survived";
                case engine::LevelMode::Boss: return "boss_beaten";
                default: return "statue_destroyed";
            }
        case BattleSession::Result::Loss:
            // In the time mode a loss has two causes, told apart by the statue: still standing
            // means the clock ran out, no health left means it fell. In other modes a loss is
            // always reported as the statue lost.
            return session.StatueHealth(FactionType::Ally) > 0.0f && session.Mode() == engine::LevelMode::Time
                       ? "time_out"
                       : "statue_lost";
        case BattleSession::Result::None: break;
    }
    // No result yet: Run stopped stepping at the frame limit. A stop by signal never gets here,
    // since Run returns before it writes a record.
    return "cap_reached";
}

void WriteKinds(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key,
                const std::map<engine::EntityType, std::int32_t>& counts) {
    // Kinds appear in the map's order, that of the enum's values, so equal battles give equal
    // text. A kind missing from the map is left out rather than written as 0, and an empty map
    // gives {}.
    writer.Key(key);
    writer.StartObject();
    for (const auto& [kind, count] : counts) {
        // The key is read up to its terminating null, hence the std::string, which lives until the
        // call has returned.
        writer.Key(std::string(engine::ToString(kind)).c_str());
        writer.Int(count);
    }
    writer.EndObject();
}

// Writes the upgrade store's record before the store loads it, so the battle's upgrades are
// exactly the file's whatever the data folder held.
void WriteUpgrades(game::IDataStorage& storage, const game::UpgradePlan::SkillList& upgrades) {
    storage.SetString(game::DefaultUpgradeManager::Key, game::DefaultUpgradeManager::Record(upgrades));
}

// Reads the skills back from the running store and compares the whole list, so an entry dropped or
// altered on loading stops the run before the battle. The last parameter is the text of the
// upgrades option, which may also be "max" or "model:5", and serves the message only.
void CheckUpgrades(const game::UpgradePlan::SkillList& upgrades, const std::string& file) {
    if (game::ServiceLocator::Resolve<game::UpgradeManager>().GetSkills() != upgrades) {
        throw std::runtime_error(fmt::format("the upgrade store did not take the upgrades of {}", file));
    }
}

void SetLevel(std::int32_t level) {
    // Setting the level needs the concrete store. Casting the pointer gives null for another
    // implementation, which becomes a readable error instead of a bad_cast.
    auto* store =
        dynamic_cast<game::DefaultLevelStoreManager*>(&game::ServiceLocator::Resolve<game::LevelStoreManager>());
    if (!store) throw std::runtime_error("the level store cannot be told which level to play");
    store->SetLastLevel(level);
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

// Builds the whole record in memory and prints it at the end as a single line, so standard output
// never holds half a record.
void PrintJson(const Settings& settings, const BattleSession& session, const PlayerBot& bot,
               const std::optional<ArmySample>& minute3, double wallSeconds) {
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
    writer.Key("upgrades");
    writer.String(settings.upgrades.c_str());
    writer.Key("result");
    writer.String(game::BattleReport::ResultText(session));
    writer.Key("end");
    writer.String(EndReason(session));
    writer.Key("battle_seconds");
    // Rounded to thousandths: 12.34567 becomes 12345.67, then 12346, then 12.346.
    writer.Double(std::round(session.BattleTime() * 1000.0) / 1000.0);
    writer.Key("steps");
    writer.Int64(session.Frames());
    writer.Key("wall_seconds");
    writer.Double(std::round(wallSeconds * 1000.0) / 1000.0);
    WriteSides(writer, "units_made", session.UnitsMade(FactionType::Ally), session.UnitsMade(FactionType::Enemy));
    WriteSides(writer, "units_lost", session.UnitsLost(FactionType::Ally), session.UnitsLost(FactionType::Enemy));
    WriteSides(writer, "gold_mined", session.GoldMined(FactionType::Ally), session.GoldMined(FactionType::Enemy));
    writer.Key("statue_health");
    // Written by hand because WriteSides takes whole numbers and would cut off the fraction.
    writer.StartObject();
    writer.Key("ally");
    writer.Double(std::round(session.StatueHealth(FactionType::Ally) * 1000.0) / 1000.0);
    writer.Key("enemy");
    writer.Double(std::round(session.StatueHealth(FactionType::Enemy) * 1000.0) / 1000.0);
    writer.EndObject();
    // Units the bot bought, counted by kind; the minute3 entry of the same name holds strength
    // points for both sides instead.
    WriteKinds(writer, "bought", bot.PurchasesByKind());
    WriteKinds(writer, "made_ally", session.UnitsMadeByKind(FactionType::Ally));
    WriteKinds(writer, "made_enemy", session.UnitsMadeByKind(FactionType::Enemy));
    // Absent when the battle ended before the third minute.
    if (minute3) {
        writer.Key("minute3");
        writer.StartObject();
        WriteSides(writer, "fighters", minute3->allyUnits, minute3->enemyUnits);
        // Points are fractional in the sample and rounded to the nearest whole number here, halves
        // away from zero: 12.5 is written as 13.
        WriteSides(writer, "points", std::lround(minute3->allyPoints), std::lround(minute3->enemyPoints));
        WriteSides(writer, "fielded", minute3->allyFielded, minute3->enemyFielded);
        WriteSides(writer, "bought", minute3->allyBought, minute3->enemyBought);
        writer.EndObject();
    }
    writer.EndObject();
    fmt::print("{}\n", buffer.GetString());
}

int Run(const Settings& settings, const CommandLine& cli) {
    // Names the step in progress for the error message of the outer catch, so set it before the
    // work it describes.
    std::string stage = "preparing the data folder";
    try {
        const std::filesystem::path dataDir =
            settings.dataDir.empty() ? platform::TemporaryDataFolder::Make("wonderwar-sim") : std::filesystem::path(settings.dataDir);
        std::filesystem::create_directories(dataDir);
        // Hands the folder on through the environment, replacing any value already set, and so has
        // to come before the saved progress is first opened below.
        setenv("WONDERWAR_DATA_DIR", dataDir.c_str(), 1);
        // Opened here so that a damaged file is reported as itself, not as a store that failed.
        stage = "opening the saved progress";
        platform::Preferences::Shared();

        // Anything the battle writes to the error log fails the run, as an exception would.
        platform::ScopedLogCapture logs;
        platform::Engine engine;
        std::unique_ptr<game::IDataStorage> storage = ScratchStorage();
        // Unset means the folder's own upgrades stay. That differs from a chosen list with no
        // entries, which is still written over them.
        std::optional<game::UpgradePlan::SkillList> upgrades;
        if (settings.upgrades != "none") {
            stage = "reading the upgrades";
            upgrades = ChooseUpgrades(settings);
            WriteUpgrades(*storage, *upgrades);
        }
        stage = "starting the services";
        game::ServiceLocator::Clear();
        // The services take over the storage, and the pointer is null from here on; anything the
        // stores should find on loading must have been written above.
        game::LocalServices::Register(std::move(storage));
        if (upgrades) CheckUpgrades(*upgrades, settings.upgrades);
        SetLevel(settings.level);

        stage = fmt::format("building level {}", settings.level);
        // Seeded right before the battle is built, so random numbers drawn during the setup above
        // cannot shift the battle's sequence.
        platform::Random::InitState(settings.seed);
        BattleSession session(engine);
        // Dereferenced without a test because main accepts only four autopilot names; a name added
        // there must be known to ParseAutopilot too.
        PlayerBot bot(session, *PlayerBot::ParseAutopilot(settings.autopilot));
        std::optional<game::BattleScreenshots> screenshots;
        if (settings.screenshotEvery > 0) {
            stage = "preparing the screenshots";
            screenshots.emplace(session, settings.screenshotDir, settings.screenshotEvery);
        }

        const auto started = std::chrono::steady_clock::now();
        // Rounds up to whole frames: 900 s gives 54000, and the smallest limit, 0.001 s, gives
        // 0.06 and so 1. The small subtraction keeps a product a hair above a whole number from
        // costing an extra frame.
        const auto maxFrames = static_cast<std::int64_t>(std::ceil(settings.maxSeconds * 60.0 - 1e-6));
        // Zero switches progress lines off. A tiny interval such as 0.001 s rounds to 0 frames and
        // is raised to 1, so it means every frame and not none.
        const auto progressFrames =
            settings.progressEvery > 0.0 ? std::max<std::int64_t>(1, std::llround(settings.progressEvery * 60.0)) : 0;
        stage = fmt::format("running level {}", settings.level);
        std::optional<ArmySample> minute3;
        double wallSeconds = 0.0;
        try {
            // The signal is polled once per frame, so a stop takes effect between two steps, never
            // within one.
            while (!session.Finished() && session.Frames() < maxFrames && platform::StopSignal::Received() == 0) {
                session.Step(kFrame);
                bot.Update();
                // Taken once, on the first frame at or past the mark and after the bot has acted
                // on that frame.
                if (!minute3 && session.BattleTime() >= kArmySampleTime) minute3 = SampleArmies(session);
                if (screenshots) screenshots->Update();
                // With an interval of 10 s this holds at frames 600, 1200 and so on. The lines go
                // to standard error, which leaves the JSON on standard output intact.
                if (progressFrames > 0 && session.Frames() % progressFrames == 0) {
                    CommandLine::ErrorLine(game::BattleReport::ProgressLine(session));
                }
            }
            // Read before the last picture and the log check, so neither counts; pictures taken
            // during the loop do.
            wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // A stopped run prints no record and takes no closing picture. Its exit code follows
            // the shell's custom: an interrupt, signal 2, gives 130.
            if (const int stoppedBy = platform::StopSignal::Received(); stoppedBy != 0) {
                cli.Error(fmt::format("stopped by signal {} at {:.2f} s of battle", stoppedBy, session.BattleTime()));
                game::ServiceLocator::Clear();
                return 128 + stoppedBy;
            }
            if (screenshots) screenshots->Finish();

            // Looked at only after the loop, so a logged error does not cut the battle short, but
            // it does replace the record with a failure.
            const std::vector<std::string> errors = logs.sink().texts("error");
            if (!errors.empty()) {
                throw std::runtime_error(
                    fmt::format("the battle logged {} error(s), the first: {}", errors.size(), errors.front()));
            }
        } catch (const std::exception&) {
            // Said here, while the battle that failed still exists.
            stage += fmt::format(" at {:.2f} s of battle", session.BattleTime());
            // Passes the same exception on to the outer catch, which prints the extended stage,
            // such as "running level 12 at 34.50 s of battle".
            throw;
        }
        stage = "writing the battle's record";
        if (settings.json) {
            PrintJson(settings, session, bot, minute3, wallSeconds);
        } else {
            fmt::print("{}", game::BattleReport::Summary(session, settings.seed, settings.autopilot, wallSeconds));
        }
        stage = "closing the battle";
        game::ServiceLocator::Clear();
        // A lost battle, or one cut off at the limit, also counts as done; the outcome is told by
        // the record, not by the exit code.
        return CommandLine::kDone;
    } catch (const std::exception& e) {
        cli.Error(fmt::format("error while {}: {}", stage, e.what()));
        game::ServiceLocator::Clear();
        return CommandLine::kFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything is made that a stop must remove.
    platform::StopSignal::Catch();
    CLI::App app{
        fmt::format("wonderwar-sim {}: plays one whole Wonder War battle headless, the player's side run by "
                    "an autopilot",
                    platform::Application::version())};
    CommandLine cli(app, "wonderwar-sim", "128 + N when stopped by signal N");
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
                   "'none' to keep the upgrades the data folder holds (a fresh one holds none); 'max' for every "
                   "upgrade at its maximum; 'model' for what a steady player has bought on reaching the level played "
                   "(every level before it won once, the coins spent evenly), 'model:L' for the same on reaching level "
                   "L; or a JSON file of the upgrade levels per unit kind and slot, e.g. "
                   "{\"Sword\": [2, 1], \"Miner\": [3, 0, 1]}")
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
    // Kept so that the folder option below can require this one: naming a folder without asking
    // for pictures is refused.
    CLI::Option* every = app.add_option(
        "--screenshot-every", settings.screenshotEvery,
        "Write a 1280x720 picture of the battle every this many battle seconds, and one of its end, drawn offscreen "
        "with the camera following the front line (no display needed)")->check(CLI::Range(1, 100000));
    app.add_option("--screenshot-dir", settings.screenshotDir,
                   "Folder for the pictures, made when missing; they are named frame_<battle seconds, 5 digits>.png")
        ->needs(every)
        ->capture_default_str();
    app.add_option("--data-dir", settings.dataDir,
                   "Folder of the player's saved progress, read but never written (the battle's level, upgrades "
                   "and result stay in memory); without it a fresh temporary folder is used and removed");
    // A value here means there is no battle to run, and it is the exit code to return.
    if (const std::optional<int> done = cli.Parse(argc, argv)) return *done;
    // The range checks let "nan" through, as it compares false with either bound.
    if (!std::isfinite(settings.maxSeconds) || !std::isfinite(settings.progressEvery)) {
        cli.Error("--max-seconds and --progress-every take finite numbers of seconds");
        return CommandLine::kBadArguments;
    }
    return cli.Finish(Run(settings, cli));
}
