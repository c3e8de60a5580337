#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "engine/world/EntityType.h"

namespace game {

class BattleSession;

// Plays the Ally side of a battle with nothing but the battle screen's controls: it buys the
// units whose buttons are shown when it can pay and the army has room, gives the army its
// commands and fires the boosters it owns. It decides every DecisionInterval seconds of battle
// time and draws no random numbers, so a seeded battle stays the same battle.
class PlayerBot final {
public:
    enum class Autopilot {
        // Touches nothing.
        Idle,
        // A steady economy and a mixed army; defends until clearly stronger, then attacks.
        Balanced,
        // Few miners, cheap fighters, an early attack.
        Rush,
        // Many miners, a defended base, a late attack with a large army.
        Turtle,
    };

    static constexpr float DecisionInterval = 0.5f;

    // "idle", "balanced", "rush" or "turtle"; empty for any other text.
    static std::optional<Autopilot> ParseAutopilot(std::string_view text);
    static std::string_view ToString(Autopilot autopilot);

    // `session` must outlive the bot.
    PlayerBot(BattleSession& session, Autopilot autopilot);

    // Call after every step of the session; decides when the next decision time has come.
    void Update();

    Autopilot GetAutopilot() const { return autopilot_; }
    std::int32_t Decisions() const { return decisions_; }
    std::int32_t Purchases() const { return purchases_; }
    // The purchases by kind; kinds never bought are absent.
    const std::map<engine::EntityType, std::int32_t>& PurchasesByKind() const { return purchasesByKind_; }
    std::int32_t CommandsGiven() const { return commands_; }
    std::int32_t BoostersFired() const { return boostersFired_; }

private:
    // The fighters in their button order: sword, archer, spear, wizard, giant.
    static constexpr std::size_t kFighterKinds = 5;

    struct Plan {
        std::int32_t miners = 0;
        // The army's mix: how many of each fighter kind per round of purchases.
        std::array<std::int32_t, kFighterKinds> mix{};
        // Fighters on the field before an attack, at least.
        std::int32_t attackArmy = 0;
        // Own strength over the enemy's: attack at or above the attack ratio (the full-army
        // ratio once the army has no room to grow), fall back to defence below the hold ratio
        // (unless the army is full), pull an attack back home below the retreat ratio.
        float attackRatio = 0.0f;
        float fullArmyRatio = 0.0f;
        float holdRatio = 0.0f;
        float retreatRatio = 0.0f;
        // Units bought and not yet made, at most: gold in the queue fights nobody.
        std::size_t maxQueue = 0;
        // In a time-limited battle, the battle time from which the army attacks whatever the odds.
        double lastCallTime = 0.0;
    };

    static Plan PlanOf(Autopilot autopilot);

    void Decide();
    bool Buy();
    bool Click(engine::EntityType kind);
    // Whether an enemy fighter stands in the player's half of the field.
    bool EnemyClose() const;
    bool OwnMinesHoldGold() const;
    void Command();
    void FireBoosters();
    void Give(void (BattleSession::*button)());

    BattleSession& session_;
    Autopilot autopilot_;
    Plan plan_;
    double nextDecision_ = 0.0;
    double retreatSince_ = 0.0;
    // When the last command was given, and whether the attack under way is a push that holds on
    // through worse odds than a plain attack.
    double commandSince_ = 0.0;
    bool pushing_ = false;
    double lastBoosterTime_ = -1000.0;
    std::int32_t decisions_ = 0;
    std::int32_t purchases_ = 0;
    std::map<engine::EntityType, std::int32_t> purchasesByKind_{};
    std::int32_t commands_ = 0;
    std::int32_t boostersFired_ = 0;
};

}  // namespace game
