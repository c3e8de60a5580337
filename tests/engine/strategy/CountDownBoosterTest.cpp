/*
 * Drives a single timed booster by hand and compares the exact sequence of reports it makes.
 * BeginBoost switches the effect on, Update advances the countdown and reports the elapsed share,
 * and the end report follows the last progress report once the time is up. The log joins the three
 * callbacks into one list of lines, so the tests check the order between different kinds of report
 * as well as their contents.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/strategy/AutoCountDown.h"
#include "engine/strategy/CountDownBooster.h"

namespace engine {
namespace {

// Records every report as one line, in order.
struct BoosterLog {
    // The callbacks keep a pointer to this log, so it must stay at the same address for as long as
    // the booster may report.
    explicit BoosterLog(CountDownBooster& booster) {
        booster.SetBoostCallback([this](BoosterType kind, IDBooster effect, EntityType target, std::int32_t amount) {
            lines.push_back(fmt::format("boost {} {} {} {}", ToString(kind), ToString(effect), ToString(target), amount));
        });
        booster.SetTimeEndCallback([this](BoosterType kind, IDBooster effect, EntityType target) {
            lines.push_back(fmt::format("end {} {} {}", ToString(kind), ToString(effect), ToString(target)));
        });
        booster.SetProcessCallbackk([this](BoosterType kind, float value) {
            lines.push_back(fmt::format("process {} {:.2f}", ToString(kind), value));
        });
    }
    std::vector<std::string> lines;
};

// With a time of 1.0 and steps of 0.5, the two counted updates report 0.50 and 1.00, and the
// second also ends the boost. The refused second BeginBoost adds no line. Steps of 0.5 add up
// exactly in binary, so the end falls on a known update.
TEST(CountDownBoosterTest, SwitchesOnOnceReportsProgressAndEndsWhenTheTimeIsUp) {
    CountDownBooster booster(BoosterType::SwordRage, IDBooster::Damage, std::make_unique<AutoCountDown>(1.0f),
                             EntityType::Sword, 2);
    BoosterLog log(booster);

    booster.Update(0.5f);  // not counting yet
    EXPECT_TRUE(booster.BeginBoost());
    EXPECT_FALSE(booster.BeginBoost());
    booster.Update(0.5f);
    booster.Update(0.5f);
    booster.Update(0.5f);  // ended: silent again

    EXPECT_FALSE(booster.IsCounting());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"boost SwordRage Damage Sword 2", "process SwordRage 0.50",
                                                   "process SwordRage 1.00", "end SwordRage Damage Sword"}));
}

// After 1.5 of 2.0 seconds the progress is 0.75. The restart reports 1.0 / 2.0 = 0.50; had the
// earlier 1.5 been kept, the sum of 2.5 would have ended the boost.
TEST(CountDownBoosterTest, EndBoostStopsSilentlyAndARestartCountsFromZero) {
    CountDownBooster booster(BoosterType::MinerHarder, IDBooster::SpeedDig, std::make_unique<AutoCountDown>(2.0f),
                             EntityType::Miner, 2);
    BoosterLog log(booster);

    EXPECT_FALSE(booster.EndBoost());
    booster.BeginBoost();
    booster.Update(1.5f);
    EXPECT_TRUE(booster.EndBoost());
    EXPECT_FALSE(booster.EndBoost());
    // This would carry a running countdown to 2.5, past its time, so the absence of a line shows
    // that it was stopped.
    booster.Update(1.0f);

    booster.BeginBoost();
    booster.Update(1.0f);
    EXPECT_TRUE(booster.IsCounting());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"boost MinerHarder SpeedDig Miner 2", "process MinerHarder 0.75",
                                                   "boost MinerHarder SpeedDig Miner 2", "process MinerHarder 0.50"}));
}

}  // namespace
}  // namespace engine
