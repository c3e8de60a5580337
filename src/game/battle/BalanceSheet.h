#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A simulator record that cannot be read; the message names the source and the member.
class BalanceRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One battle of a balance sweep, as wonderwar-sim --json reports it.
struct BalanceRecord {
    std::int32_t level = 0;
    // "Dual", "Defense", "Boss" or "Time".
    std::string mode;
    std::uint32_t seed = 0;
    // The upgrade choice the player took in: "model", "none", "max", ...
    std::string upgrades;
    // "win", "loss" or "timeout".
    std::string result;
    // "statue_destroyed", "boss_beaten", "waves_survived", "statue_lost", "time_out", "cap_reached".
    std::string end;
    double battleSeconds = 0.0;
    // The player's purchases and the enemy's units (bought, sent, summoned) by kind.
    std::map<std::string, std::int32_t> bought;
    std::map<std::string, std::int32_t> madeEnemy;
    // At the third minute, the enemy's fighters and strength points on the field, the strength it
    // had fielded so far and the part of it its commander bought (reinforcements, waves and the
    // boss apart); empty when the battle ended sooner.
    std::optional<std::int32_t> enemyFighters3;
    std::optional<std::int32_t> enemyPoints3;
    std::optional<std::int32_t> enemyFielded3;
    std::optional<std::int32_t> enemyBought3;

    bool Won() const { return result == "win"; }
};

// The sweep's arithmetic: groups battles into bands of five levels per upgrade choice, takes
// win rates and medians, checks the balance targets and writes the report.
class BalanceSheet final {
public:
    static constexpr std::int32_t kBandSize = 5;
    static constexpr std::int32_t kLevels = 120;

    // What a group of battles came to.
    struct Summary {
        std::int32_t runs = 0;
        std::int32_t wins = 0;
        // Median battle seconds of every battle and of the won ones; 0 without any.
        double medianSeconds = 0.0;
        double medianWinSeconds = 0.0;
        // Mean purchases of the player and mean units of the enemy per battle.
        double boughtPerBattle = 0.0;
        double enemyMadePerBattle = 0.0;
        // Medians at the third minute over the battles that lasted that long; empty when none did.
        std::optional<double> enemyFighters3;
        std::optional<double> enemyPoints3;
        std::optional<double> enemyFielded3;
        std::optional<double> enemyBought3;
        // How the battles that were not won ended, by reason.
        std::map<std::string, std::int32_t> lossReasons;

        // Percent, 0 without runs.
        double WinRate() const { return runs == 0 ? 0.0 : 100.0 * wins / runs; }
    };

    struct Target {
        std::string name;
        bool met = false;
        // The numbers behind the verdict.
        std::string measured;
    };

    // How the report names the run that produced it.
    struct Header {
        std::string command;
        std::vector<std::uint32_t> seeds;
        double maxSeconds = 0.0;
        std::int32_t failedRuns = 0;
    };

    // The levels, seeds and upgrade choices of the battles held, as the sweep's options write
    // them ("1-120", "1-8", "model,none,max").
    struct Sweep {
        std::string levels;
        std::string seeds;
        std::string upgrades;
    };

    // One JSON record; `source` (file and line) names the text in errors.
    static BalanceRecord ParseRecord(std::string_view line, std::string_view source);

    // 1 for levels 1 to 5, 2 for 6 to 10, ...
    static std::int32_t BandOf(std::int32_t level) { return (level - 1) / kBandSize + 1; }
    static std::string BandName(std::int32_t band);
    // The median of `values` (the mean of the middle two for an even count); 0 when empty.
    static double Median(std::vector<double> values);
    // Sorted, distinct values as ranges: "1-8", "1,5,20-25".
    static std::string CompactList(const std::vector<std::int64_t>& values);

    void Add(BalanceRecord record);
    const std::vector<BalanceRecord>& Records() const { return records_; }
    // Throws std::runtime_error without records.
    Sweep RecordedSweep() const;

    // The bands that hold battles of `upgrades`, in level order.
    std::vector<std::int32_t> Bands(std::string_view upgrades) const;
    Summary BandSummary(std::string_view upgrades, std::int32_t band) const;
    // Levels `first` to `last`; an empty `mode` takes every level mode.
    Summary RangeSummary(std::string_view upgrades, std::int32_t first, std::int32_t last,
                         std::string_view mode = {}) const;
    // The player's purchases over every battle of `upgrades`, by kind.
    std::map<std::string, std::int32_t> Purchases(std::string_view upgrades) const;

    // The balance targets, measured on the "model", "none" and "max" battles held.
    std::vector<Target> CheckTargets() const;

    // The whole report in Markdown; `notes` is appended as it is.
    std::string Markdown(const Header& header, std::string_view notes) const;

private:
    // What the progress model's battles bought of the buyable kinds.
    struct KindPurchases {
        std::int32_t total = 0;
        std::vector<std::string> unbought;
        std::string largest;
        double largestShare = 0.0;
    };

    template <typename Keep>
    Summary Summarise(Keep keep) const;
    std::vector<std::string> UpgradeChoices() const;

    // One function a target, in the order of the report.
    static Target NotMeasured(std::string name);
    Target FirstLevelsTarget() const;
    // Every band of `upgrades` that starts at or before `lastLevel` wins at least `floor` percent.
    Target BandFloorTarget(std::string name, std::string_view upgrades, std::int32_t lastLevel, double floor) const;
    Target LowLevelsTarget() const;
    Target RiseTarget() const;
    Target EnemyArmyTarget() const;
    Target DualLengthTarget() const;
    Target TimeLevelsTarget() const;
    Target DefenseLevelsTarget() const;
    Target BossLevelsTarget() const;
    KindPurchases ModelPurchases() const;
    Target KindsBoughtTarget() const;
    Target KindShareTarget() const;
    Target UpgradesTarget() const;

    std::vector<BalanceRecord> records_;
};

}  // namespace game
