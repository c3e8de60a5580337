/*
 * Feeds hand-made battle records to the balance sheet and checks its parsing, statistics, targets
 * and written report. Records come from a line of JSON or from a helper that fills in a plausible
 * battle, are added to a sheet, and are then summarised by band, upgrades and mode. The target
 * tests start from a generated sweep of 120 levels that meets what it measures, then alter or add
 * records so that a chosen target fails. Targets are looked up by the start of their name, so
 * rewording one in the sheet can break these tests.
 */
#include "game/battle/BalanceSheet.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using game::BalanceRecord;
using game::BalanceRecordError;
using game::BalanceSheet;

BalanceRecord Battle(std::int32_t level, std::string upgrades, bool won, double seconds,
                     std::string mode = "Dual", std::uint32_t seed = 0) {
    BalanceRecord record;
    record.level = level;
    record.seed = seed;
    record.mode = std::move(mode);
    record.upgrades = std::move(upgrades);
    record.result = won ? "win" : "loss";
    // The end matches an ordinary battle over the statues; tests of other endings overwrite this
    // field afterwards.
    record.end = won ? "statue_destroyed" : "statue_lost";
    record.battleSeconds = seconds;
    // Eight units in all, with no kind above 2 of 8, or 25 %, so the default purchases stay well
    // under the 60 % limit for one kind.
    record.bought = {{"Miner", 2}, {"Sword", 2}, {"Archer", 1}, {"Spear", 1}, {"Wizard", 1}, {"Giant", 1}};
    // Both enemy figures grow by 10 a level, so the enemy's army at minute 3 rises steadily
    // through a sweep: bought strength is 1010 at level 1 and 2200 at level 120.
    record.enemyFielded3 = 2000 + 10 * level;
    record.enemyBought3 = 1000 + 10 * level;
    return record;
}

// The result refers into the given vector, which must outlive it. A prefix that matches nothing
// throws, so a renamed target shows up as an error and not as a silent pass.
const BalanceSheet::Target& Find(const std::vector<BalanceSheet::Target>& targets, std::string_view start) {
    for (const BalanceSheet::Target& target : targets) {
        if (target.name.starts_with(start)) return target;
    }
    throw std::logic_error(fmt::format("no target starting '{}'", start));
}

TEST(BalanceSheet, ReadsTheSimulatorsRecordAndNamesTheFaultOfABadOne) {
    const std::string line =
        R"({"level":20,"mode":"Boss","seed":3,"autopilot":"balanced","upgrades":"model","result":"win",)"
        R"("end":"boss_beaten","battle_seconds":256.5,"steps":15390,"bought":{"Miner":5,"Sword":9},)"
        R"("made_enemy":{"Boss":1,"SwordEnemy":4},"minute3":{"fighters":{"ally":20,"enemy":3},)"
        R"("points":{"ally":3440,"enemy":4652},"fielded":{"ally":4654,"enemy":6521},"bought":{"ally":4600,"enemy":4480}}})";
    const BalanceRecord record = BalanceSheet::ParseRecord(line, "sweep:1");
    EXPECT_EQ(record.level, 20);
    EXPECT_EQ(record.mode, "Boss");
    EXPECT_EQ(record.seed, 3u);
    EXPECT_TRUE(record.Won());
    EXPECT_DOUBLE_EQ(record.battleSeconds, 256.5);
    EXPECT_EQ(record.bought.at("Sword"), 9);
    EXPECT_EQ(record.madeEnemy.at("Boss"), 1);
    EXPECT_EQ(record.enemyFighters3, 3);
    EXPECT_EQ(record.enemyFielded3, 6521);
    EXPECT_EQ(record.enemyBought3, 4480);

    // A battle over before minute 3 has no sample.
    std::string early = line;
    // Erasing to the end of the line also takes the record's closing brace, which the next
    // statement puts back.
    early.erase(early.find(R"(,"minute3")"), std::string::npos);
    early += "}";
    EXPECT_FALSE(BalanceSheet::ParseRecord(early, "sweep:2").enemyFielded3.has_value());

    // Pairs of a bad line and a part of the expected message. The last two cut the good line just
    // before a field and write that field anew with a bad value, so the fields ahead of it are
    // still valid. The first is 11 characters long, which is why the fault is reported at column
    // 12.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"{\"level\":20", "sweep:9: the record is not valid JSON at line 1, column 12: Missing a comma"},
        {"[1]", "sweep:9: a record is one JSON object"},
        {R"({"mode":"Dual"})", "sweep:9: the record has no \"level\""},
        {R"({"level":121})", "\"level\" 121 is not 1 to 120"},
        {line.substr(0, line.find(R"("result")")) + R"("result":"draw"})", "\"result\" \"draw\" is not"},
        {line.substr(0, line.find(R"("bought")")) + R"("bought":{"Sword":-1}})", "\"bought.Sword\" must be a count"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        try {
            BalanceSheet::ParseRecord(text, "sweep:9");
            ADD_FAILURE() << "accepted";
        } catch (const BalanceRecordError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(BalanceSheet, BandsOfFiveLevelsWithMediansAndTheReasonsOfLosses) {
    // Bands count from 1 and hold five levels each, so the edges matter: 5 is the last level of
    // band 1, 6 the first of band 2, and 120 closes band 24.
    EXPECT_EQ(BalanceSheet::BandOf(1), 1);
    EXPECT_EQ(BalanceSheet::BandOf(5), 1);
    EXPECT_EQ(BalanceSheet::BandOf(6), 2);
    EXPECT_EQ(BalanceSheet::BandOf(120), 24);
    EXPECT_EQ(BalanceSheet::BandName(2), "6–10");
    EXPECT_DOUBLE_EQ(BalanceSheet::Median({}), 0.0);
    EXPECT_DOUBLE_EQ(BalanceSheet::Median({5.0, 1.0, 3.0}), 3.0);
    // With an even count the two middle values are averaged: sorted, these are 1, 3, 4, 10, giving
    // (3 + 4) / 2 = 3.5.
    EXPECT_DOUBLE_EQ(BalanceSheet::Median({4.0, 1.0, 3.0, 10.0}), 3.5);

    BalanceSheet sheet;
    sheet.Add(Battle(1, "model", true, 100.0));
    sheet.Add(Battle(5, "model", true, 300.0));
    BalanceRecord timedOut = Battle(4, "model", false, 600.0, "Time");
    timedOut.end = "time_out";
    sheet.Add(timedOut);
    sheet.Add(Battle(6, "model", false, 200.0));
    sheet.Add(Battle(2, "none", false, 50.0));

    // Band 1 of the model holds levels 1, 5 and 4 with 100, 300 and 600 seconds. The median is
    // 300, while the two wins alone give (100 + 300) / 2 = 200. Level 6 belongs to the next band
    // and the level 2 battle to other upgrades.
    const BalanceSheet::Summary first = sheet.BandSummary("model", 1);
    EXPECT_EQ(first.runs, 3);
    EXPECT_EQ(first.wins, 2);
    EXPECT_NEAR(first.WinRate(), 66.67, 0.01);
    EXPECT_DOUBLE_EQ(first.medianSeconds, 300.0);
    EXPECT_DOUBLE_EQ(first.medianWinSeconds, 200.0);
    EXPECT_EQ(first.lossReasons, (std::map<std::string, std::int32_t>{{"time_out", 1}}));
    EXPECT_DOUBLE_EQ(first.boughtPerBattle, 8.0);
    EXPECT_EQ(sheet.Bands("model"), (std::vector<std::int32_t>{1, 2}));
    // The optional mode narrows the range to the single Time battle at level 4.
    EXPECT_EQ(sheet.RangeSummary("model", 1, 10, "Time").runs, 1);
    EXPECT_EQ(sheet.BandSummary("none", 1).runs, 1);
    // Four model battles with two miners each; the battle without upgrades is not counted.
    EXPECT_EQ(sheet.Purchases("model").at("Miner"), 8);
}

// A report written again from kept records names the sweep the records came from.
TEST(BalanceSheet, TheRecordsTellWhichSweepMadeThem) {
    EXPECT_THROW(BalanceSheet().RecordedSweep(), std::runtime_error);
    // Neighbouring numbers join into a range, even when there are just two of them, as with 20 and
    // 21.
    EXPECT_EQ(BalanceSheet::CompactList({1, 2, 3, 5, 20, 21}), "1-3,5,20-21");
    EXPECT_EQ(BalanceSheet::CompactList({7}), "7");

    BalanceSheet sheet;
    // Levels and seeds are added out of order and repeat across the upgrades, so the expected
    // lists show that the sweep is sorted and free of duplicates.
    for (std::int32_t level : {9, 1, 2, 3}) {
        for (std::uint32_t seed : {4u, 1u, 2u, 3u}) {
            sheet.Add(Battle(level, "max", true, 100.0, "Dual", seed));
            sheet.Add(Battle(level, "model:40", true, 100.0, "Dual", seed));
            sheet.Add(Battle(level, "model", true, 100.0, "Dual", seed));
        }
    }
    const BalanceSheet::Sweep sweep = sheet.RecordedSweep();
    EXPECT_EQ(sweep.levels, "1-3,9");
    EXPECT_EQ(sweep.seeds, "1-4");
    // The order is neither that of adding, which began with max, nor alphabetical: model leads,
    // then max, then the model with a number.
    EXPECT_EQ(sweep.upgrades, "model,max,model:40");
}

// A sweep that meets every target, then one fault at a time.
class BalanceTargets : public ::testing::Test {
protected:
    // Two seeds a level. The progress model wins every battle of levels 1 to 10, 70 % of each
    // band to level 60 (seed 1 loses the first three levels of a band) and 50 % after (seed 1
    // loses); every upgrade at its maximum wins everything.
    static BalanceSheet Good() {
        BalanceSheet sheet;
        for (std::int32_t level = 1; level <= 120; ++level) {
            for (std::uint32_t seed = 0; seed < 2; ++seed) {
                // The remainder is the level's place in its band, 0 to 4. Level 11 has 0 and is
                // lost with seed 1, level 14 has 3 and is won, so a band of ten battles loses
                // three.
                const bool lost = seed == 1 && level > 10 && (level > 60 || (level - 1) % 5 < 3);
                sheet.Add(Battle(level, "model", !lost, 200.0, "Dual", seed));
                sheet.Add(Battle(level, "max", true, 150.0, "Dual", seed));
            }
        }
        return sheet;
    }

    static void ExpectMet(const BalanceSheet& sheet, std::string_view target, bool met) {
        // The targets are kept in a local because the target found next is a reference into them.
        const std::vector<BalanceSheet::Target> targets = sheet.CheckTargets();
        const BalanceSheet::Target& found = Find(targets, target);
        EXPECT_EQ(found.met, met) << found.name << ": " << found.measured;
    }
};

TEST_F(BalanceTargets, AGoodSweepMeetsThemAll) {
    const BalanceSheet sheet = Good();
    for (const BalanceSheet::Target& target : sheet.CheckTargets()) {
        // Modes the sweep did not play are not measured.
        if (target.measured == "not measured") continue;
        EXPECT_TRUE(target.met) << target.name << ": " << target.measured;
    }
    const std::string report = sheet.Markdown({"make balance", {1, 2}, 900.0, 0}, "## Tuning notes\n\n- none\n");
    EXPECT_NE(report.find("- Command: `make balance`"), std::string::npos);
    // These seeds come from the run description passed in, not from the records, whose seeds are 0
    // and 1.
    EXPECT_NE(report.find("Seeds 1, 2"), std::string::npos);
    // Five levels with two seeds make ten model battles, of which seed 1 loses five. The battles
    // at maximum upgrades are not part of this row's count.
    EXPECT_NE(report.find("| 116–120 | 5×Dual | 10 | 50 % |"), std::string::npos) << report;
    EXPECT_NE(report.find("| 120 | Dual | 1/2 | 2/2 |"), std::string::npos);
    EXPECT_NE(report.find("| 11–15 | 5×Dual | 10 | 70 % |"), std::string::npos);
    EXPECT_TRUE(report.ends_with("## Tuning notes\n\n- none\n"));
}

TEST_F(BalanceTargets, EachFaultFailsItsOwnTarget) {
    struct Case {
        const char* target;
        std::function<void(BalanceRecord&)> change;
    };
    // Each change is applied to every record of the good sweep and picks its own. Seed 1 already
    // loses levels 56 to 58, so losing them with seed 0 too leaves 4 wins of 10. Forty swords
    // beside six other units are 87 % of purchases.
    const std::vector<Case> cases = {
        // One loss among the first ten levels' twenty battles is 95 %; three are 85 %.
        {"levels 1–10", [](BalanceRecord& r) { if (r.upgrades == "model" && r.level <= 3 && r.seed == 0) r.result = "loss"; }},
        {"every band up to level 60", [](BalanceRecord& r) { if (r.upgrades == "model" && r.level >= 56 && r.level <= 58) r.result = "loss"; }},
        {"no level below 15 %", [](BalanceRecord& r) { if (r.upgrades == "model" && r.level == 77) r.result = "loss"; }},
        {"every band with every upgrade", [](BalanceRecord& r) { if (r.upgrades == "max" && r.level > 100 && r.level <= 103) r.result = "loss"; }},
        {"the progress model's win rate rises", [](BalanceRecord& r) { if (r.upgrades == "model" && r.level >= 51 && r.level <= 53) r.result = "loss"; }},
        {"the enemy's army at minute 3", [](BalanceRecord& r) { if (r.level >= 60 && r.level <= 64) r.enemyBought3 = 500; }},
        {"Dual levels: median battle time", [](BalanceRecord& r) { if (r.level <= 5) r.battleSeconds = 90.0; }},
        {"every kind the player can unlock", [](BalanceRecord& r) { r.bought.erase("Giant"); }},
        {"no kind is more than 60 %", [](BalanceRecord& r) { r.bought["Sword"] = 40; }},
        {"upgrades change outcomes", [](BalanceRecord& r) { if (r.upgrades == "max" && r.level > 60) r.result = "loss"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        BalanceSheet sheet;
        const BalanceSheet good = Good();
        for (BalanceRecord record : good.Records()) {
            c.change(record);
            sheet.Add(std::move(record));
        }
        // Just the named target is looked at, since a change may fail others too: losing levels 51
        // to 53 also takes that band down to 40 %.
        ExpectMet(sheet, c.target, false);
    }
}

TEST_F(BalanceTargets, SpecialModesAreJudgedByHowTheyEnd) {
    // The good sweep holds Dual battles only, so the targets for the other modes are decided by
    // the records added here.
    BalanceSheet sheet = Good();
    BalanceRecord defended = Battle(5, "model", true, 400.0, "Defense");
    defended.end = "waves_survived";
    sheet.Add(defended);
    BalanceRecord boss = Battle(20, "model", true, 300.0, "Boss");
    boss.end = "boss_beaten";
    boss.madeEnemy = {{"Boss", 1}};
    sheet.Add(boss);
    BalanceRecord quick = Battle(8, "model", true, 500.0, "Time");
    sheet.Add(quick);
    ExpectMet(sheet, "Defense levels end", true);
    ExpectMet(sheet, "Boss levels need the boss", true);
    ExpectMet(sheet, "Time levels are won", true);

    BalanceRecord stalled = Battle(15, "model", false, 900.0, "Defense");
    stalled.end = "cap_reached";
    sheet.Add(stalled);
    // Still a win with the same ending as before; the missing boss among the enemy's units is the
    // one difference, so winning alone does not satisfy the target.
    BalanceRecord noBoss = boss;
    noBoss.madeEnemy.clear();
    sheet.Add(noBoss);
    // Also a win, yet it must fail the target: a Time win after 500 seconds is accepted and one
    // after 620 is not.
    BalanceRecord late = Battle(18, "model", true, 620.0, "Time");
    sheet.Add(late);
    ExpectMet(sheet, "Defense levels end", false);
    ExpectMet(sheet, "Boss levels need the boss", false);
    ExpectMet(sheet, "Time levels are won", false);
}

}  // namespace
