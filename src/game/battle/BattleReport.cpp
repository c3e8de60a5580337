/*
 * Turns the state of a BattleSession into plain text for logs and consoles. The functions keep
 * nothing between calls and print nothing: they read the session's getters and return the text, so
 * they can be called at any point of a battle. Summary takes its outcome word from ResultText.
 */
#include "game/battle/BattleReport.h"

#include <optional>

#include <fmt/core.h>

#include "engine/manager/MatchPoint.h"
#include "vocabulary/ControlCommand.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/BattleSession.h"

namespace game {

using engine::FactionType;

namespace {

// Exact ties go to the even number here: 0.125 reads 12%, where the overlay's own Percent gives
// 13%.
std::string Percent(float fraction) { return fmt::format("{:.0f}%", fraction * 100.0f); }

}  // namespace

// Fixed widths keep successive lines in columns: 12.34 s prints as "[   12.3 s]". A value too wide
// for its column pushes the rest along and is not cut.
std::string BattleReport::ProgressLine(const BattleSession& session) {
    const engine::MatchPoint points = session.MatchPoints();
    std::string line = fmt::format(
        "[{:7.1f} s] gold {:5d} vs {:5d} | army {:2d}/{:2d} | enemy units {:3d} | points {:.0f} vs {:.0f} | statues {} vs {} "
        "| {}",
        session.BattleTime(), session.Gold(FactionType::Ally), session.Gold(FactionType::Enemy), session.ArmyCount(),
        session.MaxSoldier(),
        session.UnitCount(FactionType::Enemy), points.AllyPoints, points.EnemyPoints,
        Percent(session.StatueHealth(FactionType::Ally)), Percent(session.StatueHealth(FactionType::Enemy)),
        engine::ToString(session.AllyCommand()));
    // Rounded to nearest, so 0.4 s reads "0 s left".
    if (const std::optional<float> left = session.TimeRemaining()) line += fmt::format(" | {:.0f} s left", *left);
    return line;
}

// Returns string literals, so the pointer stays valid. A time mode countdown that ran out is a
// Loss in the session and reads "loss", not "timeout".
const char* BattleReport::ResultText(const BattleSession& session) {
    switch (session.GetResult()) {
        case BattleSession::Result::Win: return "win";
        case BattleSession::Result::Loss: return "loss";
        case BattleSession::Result::None: break;
    }
    return "timeout";
}

std::string BattleReport::Summary(const BattleSession& session, std::uint32_t seed, std::string_view autopilot,
                                  double wallSeconds) {
    // Battle seconds per real second: 120 s fought in 2 s gives 60x. A wall time of zero gives 0x
    // and avoids the division.
    const double speed = wallSeconds > 0.0 ? session.BattleTime() / wallSeconds : 0.0;
    std::string text = fmt::format("Level {} ({}), seed {}, {}: {} after {:.1f} s of battle ({} steps, {:.2f} s wall, {:.0f}x)\n",
                                   session.Level(), engine::ToString(session.Mode()), seed, autopilot,
                                   ResultText(session), session.BattleTime(), session.Frames(), wallSeconds, speed);
    text += fmt::format("  units made/lost: ally {}/{}, enemy {}/{}\n", session.UnitsMade(FactionType::Ally),
                        session.UnitsLost(FactionType::Ally), session.UnitsMade(FactionType::Enemy),
                        session.UnitsLost(FactionType::Enemy));
    text += fmt::format("  gold mined: ally {}, enemy {}; statues {} vs {}\n", session.GoldMined(FactionType::Ally),
                        session.GoldMined(FactionType::Enemy), Percent(session.StatueHealth(FactionType::Ally)),
                        Percent(session.StatueHealth(FactionType::Enemy)));
    return text;
}

}  // namespace game
