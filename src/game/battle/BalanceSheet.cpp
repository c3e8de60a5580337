#include "game/battle/BalanceSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>

#include <fmt/core.h>
#include <rapidjson/document.h>

#include "platform/json/JsonDocument.h"

namespace game {

namespace {

// The enemy's samples at minute 3: the record's key, where the record keeps the value and where a
// summary keeps their median.
struct Minute3Sample {
    const char* key;
    std::optional<std::int32_t> BalanceRecord::*value;
    std::optional<double> BalanceSheet::Summary::*median;
};
constexpr Minute3Sample kMinute3[] = {
    {"fighters", &BalanceRecord::enemyFighters3, &BalanceSheet::Summary::enemyFighters3},
    {"points", &BalanceRecord::enemyPoints3, &BalanceSheet::Summary::enemyPoints3},
    {"fielded", &BalanceRecord::enemyFielded3, &BalanceSheet::Summary::enemyFielded3},
    {"bought", &BalanceRecord::enemyBought3, &BalanceSheet::Summary::enemyBought3},
};

// The kinds of the create buttons, in their on-screen order.
constexpr std::string_view kBuyable[] = {"Miner", "Sword", "Archer", "Spear", "Wizard", "Giant"};

// What each upgrade choice is called in the report.
std::string ChoiceTitle(std::string_view choice) {
    if (choice == "model") return "Progress model (`--upgrades model`)";
    if (choice == "none") return "No upgrades (`--upgrades none`)";
    if (choice == "max") return "Every upgrade at its maximum (`--upgrades max`)";
    return fmt::format("Upgrades `{}`", choice);
}

const rapidjson::Value& Member(const rapidjson::Value& object, const char* name, std::string_view source) {
    const auto found = object.FindMember(name);
    if (found == object.MemberEnd()) {
        throw BalanceRecordError(fmt::format("{}: the record has no \"{}\"", source, name));
    }
    return found->value;
}

std::string Text(const rapidjson::Value& object, const char* name, std::string_view source) {
    const rapidjson::Value& value = Member(object, name, source);
    if (!value.IsString()) throw BalanceRecordError(fmt::format("{}: \"{}\" must be a text", source, name));
    return std::string(value.GetString(), value.GetStringLength());
}

std::int64_t Whole(const rapidjson::Value& object, const char* name, std::string_view source) {
    const rapidjson::Value& value = Member(object, name, source);
    if (!value.IsInt64()) throw BalanceRecordError(fmt::format("{}: \"{}\" must be a whole number", source, name));
    return value.GetInt64();
}

std::map<std::string, std::int32_t> Counts(const rapidjson::Value& object, const char* name, std::string_view source) {
    const rapidjson::Value& value = Member(object, name, source);
    if (!value.IsObject()) throw BalanceRecordError(fmt::format("{}: \"{}\" must be an object of counts", source, name));
    std::map<std::string, std::int32_t> counts;
    for (const auto& member : value.GetObject()) {
        if (!member.value.IsInt() || member.value.GetInt() < 0) {
            throw BalanceRecordError(fmt::format("{}: \"{}.{}\" must be a count", source, name,
                                                 member.name.GetString()));
        }
        counts[std::string(member.name.GetString(), member.name.GetStringLength())] = member.value.GetInt();
    }
    return counts;
}

std::string Percent(double value) { return fmt::format("{:.0f} %", value); }

std::string Optional(const std::optional<double>& value) {
    return value ? fmt::format("{:.0f}", *value) : std::string("–");
}

std::string Reasons(const std::map<std::string, std::int32_t>& reasons) {
    if (reasons.empty()) return "–";
    std::string text;
    for (const auto& [reason, count] : reasons) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{} {}", reason, count);
    }
    return text;
}

std::string Modes(const std::vector<BalanceRecord>& records, std::int32_t band) {
    std::map<std::int32_t, std::string> byLevel;
    for (const BalanceRecord& record : records) {
        if (BalanceSheet::BandOf(record.level) == band) byLevel[record.level] = record.mode;
    }
    std::map<std::string, std::int32_t> modes;
    for (const auto& [level, mode] : byLevel) ++modes[mode];
    std::string text;
    for (const auto& [mode, count] : modes) {
        if (!text.empty()) text += " ";
        text += fmt::format("{}×{}", count, mode);
    }
    return text;
}

bool IsDualLike(const std::string& mode) { return mode == "Dual" || mode == "Time"; }

}  // namespace

BalanceRecord BalanceSheet::ParseRecord(std::string_view line, std::string_view source) {
    const platform::JsonDocument parsed(
        fmt::format("{}: the record", source), line, {.fail = [](const std::string& message) { throw BalanceRecordError(message); }});
    const rapidjson::Value& document = parsed.root();
    if (!document.IsObject()) throw BalanceRecordError(fmt::format("{}: a record is one JSON object", source));

    BalanceRecord record;
    const std::int64_t level = Whole(document, "level", source);
    if (level < 1 || level > kLevels) {
        throw BalanceRecordError(fmt::format("{}: \"level\" {} is not 1 to {}", source, level, kLevels));
    }
    record.level = static_cast<std::int32_t>(level);
    record.mode = Text(document, "mode", source);
    const std::int64_t seed = Whole(document, "seed", source);
    if (seed < 0 || seed > UINT32_MAX) throw BalanceRecordError(fmt::format("{}: \"seed\" {} is out of range", source, seed));
    record.seed = static_cast<std::uint32_t>(seed);
    record.upgrades = Text(document, "upgrades", source);
    record.result = Text(document, "result", source);
    if (record.result != "win" && record.result != "loss" && record.result != "timeout") {
        throw BalanceRecordError(fmt::format("{}: \"result\" \"{}\" is not win, loss or timeout", source, record.result));
    }
    record.end = Text(document, "end", source);
    const rapidjson::Value& seconds = Member(document, "battle_seconds", source);
    if (!seconds.IsNumber() || seconds.GetDouble() < 0.0) {
        throw BalanceRecordError(fmt::format("{}: \"battle_seconds\" must be a number of seconds", source));
    }
    record.battleSeconds = seconds.GetDouble();
    record.bought = Counts(document, "bought", source);
    record.madeEnemy = Counts(document, "made_enemy", source);
    if (const auto minute3 = document.FindMember("minute3"); minute3 != document.MemberEnd()) {
        if (!minute3->value.IsObject()) throw BalanceRecordError(fmt::format("{}: \"minute3\" must be an object", source));
        const std::string where = fmt::format("{} (minute3)", source);
        for (const Minute3Sample& sample : kMinute3) {
            const rapidjson::Value& sides = Member(minute3->value, sample.key, where);
            if (!sides.IsObject()) {
                throw BalanceRecordError(fmt::format("{}: \"{}\" must be an object of the two sides", where, sample.key));
            }
            record.*sample.value = static_cast<std::int32_t>(Whole(sides, "enemy", where));
        }
    }
    return record;
}

std::string BalanceSheet::BandName(std::int32_t band) {
    return fmt::format("{}–{}", (band - 1) * kBandSize + 1, band * kBandSize);
}

double BalanceSheet::Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void BalanceSheet::Add(BalanceRecord record) { records_.push_back(std::move(record)); }

std::string BalanceSheet::CompactList(const std::vector<std::int64_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t last = i;
        while (last + 1 < values.size() && values[last + 1] == values[last] + 1) ++last;
        if (!text.empty()) text += ',';
        text += last == i ? fmt::format("{}", values[i]) : fmt::format("{}-{}", values[i], values[last]);
        i = last + 1;
    }
    return text;
}

BalanceSheet::Sweep BalanceSheet::RecordedSweep() const {
    if (records_.empty()) throw std::runtime_error("the balance sheet holds no battle records");
    std::set<std::int64_t> levels;
    std::set<std::int64_t> seeds;
    for (const BalanceRecord& record : records_) {
        levels.insert(record.level);
        seeds.insert(record.seed);
    }
    std::string upgrades;
    for (const std::string& choice : UpgradeChoices()) upgrades += (upgrades.empty() ? "" : ",") + choice;
    return {CompactList({levels.begin(), levels.end()}), CompactList({seeds.begin(), seeds.end()}), upgrades};
}

std::vector<std::string> BalanceSheet::UpgradeChoices() const {
    // The three standard choices first, in the order the report discusses them.
    std::vector<std::string> choices;
    for (std::string_view standard : {"model", "none", "max"}) {
        if (std::any_of(records_.begin(), records_.end(), [&](const BalanceRecord& r) { return r.upgrades == standard; }))
            choices.emplace_back(standard);
    }
    std::set<std::string> others;
    for (const BalanceRecord& record : records_) {
        if (std::find(choices.begin(), choices.end(), record.upgrades) == choices.end()) others.insert(record.upgrades);
    }
    choices.insert(choices.end(), others.begin(), others.end());
    return choices;
}

std::vector<std::int32_t> BalanceSheet::Bands(std::string_view upgrades) const {
    std::set<std::int32_t> bands;
    for (const BalanceRecord& record : records_) {
        if (record.upgrades == upgrades) bands.insert(BandOf(record.level));
    }
    return {bands.begin(), bands.end()};
}

template <typename Keep>
BalanceSheet::Summary BalanceSheet::Summarise(Keep keep) const {
    Summary summary;
    std::vector<double> seconds;
    std::vector<double> winSeconds;
    std::array<std::vector<double>, std::size(kMinute3)> minute3;
    double bought = 0.0;
    double enemyMade = 0.0;
    for (const BalanceRecord& record : records_) {
        if (!keep(record)) continue;
        ++summary.runs;
        seconds.push_back(record.battleSeconds);
        if (record.Won()) {
            ++summary.wins;
            winSeconds.push_back(record.battleSeconds);
        } else {
            ++summary.lossReasons[record.end];
        }
        for (const auto& [kind, count] : record.bought) bought += count;
        for (const auto& [kind, count] : record.madeEnemy) enemyMade += count;
        for (std::size_t i = 0; i < minute3.size(); ++i) {
            if (const auto& sample = record.*kMinute3[i].value) minute3[i].push_back(*sample);
        }
    }
    summary.medianSeconds = Median(seconds);
    summary.medianWinSeconds = Median(winSeconds);
    if (summary.runs > 0) {
        summary.boughtPerBattle = bought / summary.runs;
        summary.enemyMadePerBattle = enemyMade / summary.runs;
    }
    for (std::size_t i = 0; i < minute3.size(); ++i) {
        if (!minute3[i].empty()) summary.*kMinute3[i].median = Median(minute3[i]);
    }
    return summary;
}

BalanceSheet::Summary BalanceSheet::BandSummary(std::string_view upgrades, std::int32_t band) const {
    return Summarise([&](const BalanceRecord& r) { return r.upgrades == upgrades && BandOf(r.level) == band; });
}

BalanceSheet::Summary BalanceSheet::RangeSummary(std::string_view upgrades, std::int32_t first, std::int32_t last,
                                                 std::string_view mode) const {
    return Summarise([&](const BalanceRecord& r) {
        return r.upgrades == upgrades && r.level >= first && r.level <= last && (mode.empty() || r.mode == mode);
    });
}

std::map<std::string, std::int32_t> BalanceSheet::Purchases(std::string_view upgrades) const {
    std::map<std::string, std::int32_t> purchases;
    for (const BalanceRecord& record : records_) {
        if (record.upgrades != upgrades) continue;
        for (const auto& [kind, count] : record.bought) purchases[kind] += count;
    }
    return purchases;
}

std::vector<BalanceSheet::Target> BalanceSheet::CheckTargets() const {
    return {
        // Win rates of the progress model.
        FirstLevelsTarget(),
        BandFloorTarget("every band up to level 60 with the progress model wins at least 60 %", "model", 60, 60.0),
        BandFloorTarget("every band up to level 120 with the progress model wins at least 30 %", "model", 120, 30.0),
        LowLevelsTarget(),
        BandFloorTarget("every band with every upgrade at its maximum wins at least 60 %", "max", kLevels, 60.0),
        // Difficulty rises.
        RiseTarget(),
        EnemyArmyTarget(),
        // How battles last and end.
        DualLengthTarget(),
        TimeLevelsTarget(),
        DefenseLevelsTarget(),
        BossLevelsTarget(),
        // Every kind earns its place.
        KindsBoughtTarget(),
        KindShareTarget(),
        UpgradesTarget(),
    };
}

BalanceSheet::Target BalanceSheet::NotMeasured(std::string name) { return {std::move(name), false, "not measured"}; }

BalanceSheet::Target BalanceSheet::FirstLevelsTarget() const {
    std::string name = "levels 1–10 with the progress model win at least 90 %";
    if (Bands("model").empty()) return NotMeasured(std::move(name));
    const Summary first = RangeSummary("model", 1, 10);
    return {std::move(name), first.runs > 0 && first.WinRate() >= 90.0,
            fmt::format("{} ({} of {})", Percent(first.WinRate()), first.wins, first.runs)};
}

BalanceSheet::Target BalanceSheet::BandFloorTarget(std::string name, std::string_view upgrades,
                                                   std::int32_t lastLevel, double floor) const {
    const std::vector<std::int32_t> bands = Bands(upgrades);
    if (bands.empty()) return NotMeasured(std::move(name));
    bool met = true;
    std::string worst;
    double lowest = 101.0;
    for (std::int32_t band : bands) {
        if ((band - 1) * kBandSize + 1 > lastLevel) continue;
        const double rate = BandSummary(upgrades, band).WinRate();
        if (rate < floor) met = false;
        if (rate < lowest) {
            lowest = rate;
            worst = BandName(band);
        }
    }
    return {std::move(name), met, fmt::format("lowest: band {} at {}", worst, Percent(lowest))};
}

BalanceSheet::Target BalanceSheet::LowLevelsTarget() const {
    std::string name = "no level below 15 % with the progress model";
    if (Bands("model").empty()) return NotMeasured(std::move(name));
    std::vector<std::string> low;
    for (std::int32_t level = 1; level <= kLevels; ++level) {
        const Summary one = RangeSummary("model", level, level);
        if (one.runs > 0 && one.WinRate() < 15.0) low.push_back(fmt::format("{} ({})", level, Percent(one.WinRate())));
    }
    std::string measured = low.empty() ? "none below" : fmt::format("{} below:", low.size());
    for (const std::string& level : low) measured += " " + level;
    return {std::move(name), low.empty(), measured};
}

BalanceSheet::Target BalanceSheet::RiseTarget() const {
    std::string name = "the progress model's win rate rises by at most 15 points from a band to the next";
    const std::vector<std::int32_t> modelBands = Bands("model");
    if (modelBands.size() < 2) return NotMeasured(std::move(name));
    double steepest = -100.0;
    std::string where;
    for (std::size_t i = 1; i < modelBands.size(); ++i) {
        const double rise =
            BandSummary("model", modelBands[i]).WinRate() - BandSummary("model", modelBands[i - 1]).WinRate();
        if (rise > steepest) {
            steepest = rise;
            where = fmt::format("{} to {}", BandName(modelBands[i - 1]), BandName(modelBands[i]));
        }
    }
    return {std::move(name), steepest <= 15.0, fmt::format("largest rise: {:+.0f} points, {}", steepest, where)};
}

BalanceSheet::Target BalanceSheet::EnemyArmyTarget() const {
    // Dual and Time battles only: a defence wave or a boss level's opening is a different army.
    // The commander's purchases, not what it fielded: its reinforcements come when its statue
    // is in danger, so they measure how well the player did, not how strong the level is.
    std::vector<std::pair<std::int32_t, double>> armies;
    for (std::int32_t band : Bands("model")) {
        const Summary s = Summarise([&](const BalanceRecord& r) {
            return r.upgrades == "model" && BandOf(r.level) == band && IsDualLike(r.mode);
        });
        if (s.enemyBought3) armies.emplace_back(band, *s.enemyBought3);
    }
    std::string name =
        "the enemy's army at minute 3 grows with the level (Dual and Time, median strength its commander "
        "bought; no band 10 % below an earlier one)";
    if (armies.size() < 2) return NotMeasured(std::move(name));
    bool met = armies.back().second > armies.front().second;
    double best = armies.front().second;
    std::string dips;
    for (const auto& [band, points] : armies) {
        if (points < 0.9 * best) {
            met = false;
            dips += fmt::format(" {} ({:.0f} after {:.0f})", BandName(band), points, best);
        }
        best = std::max(best, points);
    }
    return {std::move(name), met,
            fmt::format("band {} {:.0f} points, band {} {:.0f}{}", BandName(armies.front().first),
                        armies.front().second, BandName(armies.back().first), armies.back().second,
                        dips.empty() ? std::string() : "; dips:" + dips)};
}

BalanceSheet::Target BalanceSheet::DualLengthTarget() const {
    std::string name = "Dual levels: median battle time 2 to 8 minutes in every band (progress model)";
    bool any = false;
    bool met = true;
    double shortest = 1e9;
    double longest = 0.0;
    for (std::int32_t band : Bands("model")) {
        const Summary s = Summarise([&](const BalanceRecord& r) {
            return r.upgrades == "model" && BandOf(r.level) == band && r.mode == "Dual";
        });
        if (s.runs == 0) continue;
        any = true;
        shortest = std::min(shortest, s.medianSeconds);
        longest = std::max(longest, s.medianSeconds);
        if (s.medianSeconds < 120.0 || s.medianSeconds > 480.0) met = false;
    }
    if (!any) return NotMeasured(std::move(name));
    return {std::move(name), met, fmt::format("band medians {:.0f} s to {:.0f} s", shortest, longest)};
}

BalanceSheet::Target BalanceSheet::TimeLevelsTarget() const {
    std::string name = "Time levels are won within 600 s at the band rates (60 % to level 60, 30 % after)";
    const Summary early = RangeSummary("model", 1, 60, "Time");
    const Summary late = RangeSummary("model", 61, kLevels, "Time");
    if (early.runs + late.runs == 0) return NotMeasured(std::move(name));
    double latestWin = 0.0;
    for (const BalanceRecord& r : records_) {
        if (r.upgrades == "model" && r.mode == "Time" && r.Won()) latestWin = std::max(latestWin, r.battleSeconds);
    }
    const bool inTime = latestWin <= 600.0;
    return {std::move(name),
            inTime && (early.runs == 0 || early.WinRate() >= 60.0) && (late.runs == 0 || late.WinRate() >= 30.0),
            fmt::format("levels 1–60 {}, 61–120 {}, latest win at {:.0f} s", Percent(early.WinRate()),
                        Percent(late.WinRate()), latestWin)};
}

BalanceSheet::Target BalanceSheet::DefenseLevelsTarget() const {
    std::string name = "Defense levels end by surviving the waves (every win, and no battle left at the cap)";
    std::int32_t runs = 0;
    std::int32_t wins = 0;
    std::int32_t bad = 0;
    for (const BalanceRecord& r : records_) {
        if (r.mode != "Defense") continue;
        ++runs;
        if (r.Won()) ++wins;
        if ((r.Won() && r.end != "waves_survived") || r.end == "cap_reached") ++bad;
    }
    if (runs == 0) return NotMeasured(std::move(name));
    return {std::move(name), bad == 0, fmt::format("{} battles, {} won, {} ended otherwise", runs, wins, bad)};
}

BalanceSheet::Target BalanceSheet::BossLevelsTarget() const {
    std::string name = "Boss levels need the boss beaten (every win brought the boss on and killed it)";
    std::int32_t wins = 0;
    std::int32_t bad = 0;
    std::int32_t runs = 0;
    for (const BalanceRecord& r : records_) {
        if (r.mode != "Boss") continue;
        ++runs;
        if (!r.Won()) continue;
        ++wins;
        const auto boss = r.madeEnemy.find("Boss");
        if (r.end != "boss_beaten" || boss == r.madeEnemy.end() || boss->second < 1) ++bad;
    }
    if (runs == 0) return NotMeasured(std::move(name));
    return {std::move(name), bad == 0, fmt::format("{} battles, {} won, {} without a boss", runs, wins, bad)};
}

BalanceSheet::KindPurchases BalanceSheet::ModelPurchases() const {
    const std::map<std::string, std::int32_t> purchases = Purchases("model");
    KindPurchases kinds;
    for (const auto& [kind, count] : purchases) kinds.total += count;
    for (std::string_view kind : kBuyable) {
        const auto found = purchases.find(std::string(kind));
        const std::int32_t count = found == purchases.end() ? 0 : found->second;
        if (count == 0) kinds.unbought.emplace_back(kind);
        const double share = kinds.total == 0 ? 0.0 : 100.0 * count / kinds.total;
        if (share > kinds.largestShare) {
            kinds.largestShare = share;
            kinds.largest = kind;
        }
    }
    return kinds;
}

BalanceSheet::Target BalanceSheet::KindsBoughtTarget() const {
    std::string name = "every kind the player can unlock is bought (progress model)";
    const KindPurchases kinds = ModelPurchases();
    if (kinds.total == 0) return NotMeasured(std::move(name));
    std::string missing;
    for (const std::string& kind : kinds.unbought) missing += (missing.empty() ? "" : ", ") + kind;
    return {std::move(name), kinds.unbought.empty(),
            kinds.unbought.empty() ? "all six bought" : "never bought: " + missing};
}

BalanceSheet::Target BalanceSheet::KindShareTarget() const {
    std::string name = "no kind is more than 60 % of the purchases (progress model)";
    const KindPurchases kinds = ModelPurchases();
    if (kinds.total == 0) return NotMeasured(std::move(name));
    return {std::move(name), kinds.largestShare <= 60.0,
            fmt::format("largest: {} {:.0f} % of {}", kinds.largest, kinds.largestShare, kinds.total)};
}

BalanceSheet::Target BalanceSheet::UpgradesTarget() const {
    std::string name = "upgrades change outcomes: the max-upgrade win rate is at least 10 points above the "
                       "progress model's";
    const Summary model = RangeSummary("model", 1, kLevels);
    const Summary max = RangeSummary("max", 1, kLevels);
    if (model.runs == 0 || max.runs == 0) return NotMeasured(std::move(name));
    return {std::move(name), max.WinRate() >= model.WinRate() + 10.0,
            fmt::format("max {} against model {}", Percent(max.WinRate()), Percent(model.WinRate()))};
}

std::string BalanceSheet::Markdown(const Header& header, std::string_view notes) const {
    std::string out;
    out += "# Wonder War balance\n\n";
    out += "Written by `wonderwar-balance`; do not edit it by hand. The tuning notes at the end come from "
           "`docs/balance-notes.md`.\n\n";
    std::string seeds;
    for (std::uint32_t seed : header.seeds) seeds += (seeds.empty() ? "" : ", ") + std::to_string(seed);
    out += fmt::format("- Command: `{}`\n", header.command);
    out += fmt::format("- Seeds {} for every level and upgrade choice; the balanced autopilot plays; a battle "
                       "unfinished after {:.0f} battle seconds ends as `cap_reached`.\n",
                       seeds, header.maxSeconds);
    out += "- Upgrade choices: `model` is what a player holds on reaching the level (every level before won once, "
           "the win reward less the entry price spent evenly on upgrades, no boosters); `none` holds nothing; "
           "`max` holds every upgrade at its maximum.\n";
    out += fmt::format("- Battles: {}", records_.size());
    if (header.failedRuns > 0) out += fmt::format("; {} runs failed and are not counted", header.failedRuns);
    out += ".\n\n";

    out += "## Targets\n\n| target | measured | met |\n|---|---|---|\n";
    std::int32_t met = 0;
    const std::vector<Target> targets = CheckTargets();
    for (const Target& target : targets) {
        if (target.met) ++met;
        out += fmt::format("| {} | {} | {} |\n", target.name, target.measured, target.met ? "yes" : "**no**");
    }
    out += fmt::format("\n{} of {} targets met.\n\n", met, targets.size());

    out += "## By level band\n\n";
    out += "Win rate, median battle time (all battles and won ones), the player's purchases and the enemy's units "
           "(bought, sent and summoned) per battle; at minute 3 the enemy's fighters and strength points on the "
           "field, the strength it had fielded by then and the part of it its commander bought (medians of the "
           "battles that lasted that long); and how the other battles ended.\n\n";
    const std::vector<std::string> choices = UpgradeChoices();
    for (const std::string& choice : choices) {
        out += fmt::format("### {}\n\n", ChoiceTitle(choice));
        out += "| band | modes | runs | win | median s | median win s | bought | enemy units | enemy fighters @3 min "
               "| enemy points @3 min | enemy fielded @3 min | enemy bought @3 min | not won |\n";
        out += "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
        for (std::int32_t band : Bands(choice)) {
            const Summary s = BandSummary(choice, band);
            out += fmt::format("| {} | {} | {} | {} | {:.0f} | {:.0f} | {:.1f} | {:.1f} | {} | {} | {} | {} | {} |\n",
                               BandName(band), Modes(records_, band), s.runs, Percent(s.WinRate()), s.medianSeconds,
                               s.medianWinSeconds, s.boughtPerBattle, s.enemyMadePerBattle, Optional(s.enemyFighters3),
                               Optional(s.enemyPoints3), Optional(s.enemyFielded3), Optional(s.enemyBought3),
                               Reasons(s.lossReasons));
        }
        out += "\n";
    }

    out += "## By level mode\n\n| mode |";
    for (const std::string& choice : choices) out += fmt::format(" {} win | {} median s |", choice, choice);
    out += " not won (model) |\n|---|";
    for (std::size_t i = 0; i < choices.size(); ++i) out += "---|---|";
    out += "---|\n";
    for (std::string_view mode : {"Dual", "Defense", "Boss", "Time"}) {
        const Summary model = RangeSummary("model", 1, kLevels, mode);
        bool any = model.runs > 0;
        std::string row = fmt::format("| {} |", mode);
        for (const std::string& choice : choices) {
            const Summary s = RangeSummary(choice, 1, kLevels, mode);
            any = any || s.runs > 0;
            row += fmt::format(" {} | {:.0f} |", Percent(s.WinRate()), s.medianSeconds);
        }
        if (any) out += row + fmt::format(" {} |\n", Reasons(model.lossReasons));
    }
    out += "\n";

    out += "## Purchases by kind\n\nThe balanced autopilot's purchases over the whole sweep, and each kind's share.\n\n";
    out += "| kind |";
    for (const std::string& choice : choices) out += fmt::format(" {} |", choice);
    out += "\n|---|";
    for (std::size_t i = 0; i < choices.size(); ++i) out += "---|";
    out += "\n";
    std::map<std::string, std::map<std::string, std::int32_t>> purchases;
    std::map<std::string, std::int32_t> totals;
    for (const std::string& choice : choices) {
        purchases[choice] = Purchases(choice);
        for (const auto& [kind, count] : purchases[choice]) totals[choice] += count;
    }
    for (std::string_view kind : kBuyable) {
        out += fmt::format("| {} |", kind);
        for (const std::string& choice : choices) {
            const auto found = purchases[choice].find(std::string(kind));
            const std::int32_t count = found == purchases[choice].end() ? 0 : found->second;
            out += fmt::format(" {} ({:.0f} %) |", count, totals[choice] == 0 ? 0.0 : 100.0 * count / totals[choice]);
        }
        out += "\n";
    }
    out += "\n";

    out += "## By level\n\nWins of the seeds played, per upgrade choice; the progress model's median battle time, "
           "enemy strength fielded and bought by minute 3 and losses.\n\n| level | mode |";
    for (const std::string& choice : choices) out += fmt::format(" {} |", choice);
    out += " median s | enemy fielded @3 min | enemy bought @3 min | not won (model) |\n|---|---|";
    for (std::size_t i = 0; i < choices.size(); ++i) out += "---|";
    out += "---|---|---|---|\n";
    std::map<std::int32_t, std::string> levels;
    for (const BalanceRecord& record : records_) levels[record.level] = record.mode;
    for (const auto& [level, mode] : levels) {
        out += fmt::format("| {} | {} |", level, mode);
        for (const std::string& choice : choices) {
            const Summary s = RangeSummary(choice, level, level);
            out += s.runs == 0 ? std::string(" – |") : fmt::format(" {}/{} |", s.wins, s.runs);
        }
        const Summary model = RangeSummary("model", level, level);
        out += fmt::format(" {:.0f} | {} | {} | {} |\n", model.medianSeconds, Optional(model.enemyFielded3),
                           Optional(model.enemyBought3), Reasons(model.lossReasons));
    }
    out += "\n";

    if (!notes.empty()) {
        out += notes;
        if (out.back() != '\n') out += '\n';
    }
    return out;
}

}  // namespace game
