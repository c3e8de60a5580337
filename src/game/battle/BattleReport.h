#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class BattleSession;

// The plain-text account of a battle that the headless runners print: a progress line while it
// runs and a summary at the end.
class BattleReport final {
public:
    BattleReport() = delete;

    // One line: battle time, gold, army, enemy units, points, statues, the ally's command and,
    // in the time mode, the seconds left.
    static std::string ProgressLine(const BattleSession& session);
    // "win", "loss", or "timeout" for a battle stopped before it had a result.
    static const char* ResultText(const BattleSession& session);
    // Three lines, each ending in a line break; `wallSeconds` is the real time the battle took.
    static std::string Summary(const BattleSession& session, std::uint32_t seed, std::string_view autopilot,
                               double wallSeconds);
};

}  // namespace game
