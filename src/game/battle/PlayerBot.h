#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "vocabulary/EntityType.h"

namespace platform {
class Resources;
}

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

    static constexpr std::array<Autopilot, 4> Autopilots = {Autopilot::Idle, Autopilot::Balanced, Autopilot::Rush,
                                                            Autopilot::Turtle};

    static constexpr float DecisionInterval = 0.5f;

    // The fighters in their button order: sword, archer, spear, wizard, giant.
    static constexpr std::size_t kFighterKinds = 5;

    // How an autopilot plays. The resource document PlansPath holds one per autopilot, under its
    // name, with these fields in snake_case ("attack_army"); the idle autopilot's is empty.
    struct Plan {
        // Miners to have. They come before fighters unless the enemy is at a door nobody guards,
        // and stop once the mines on the player's side are dug out.
        std::int32_t miners = 0;
        // The army's mix: how many of each fighter kind per round of purchases, by kind name
        // ("Sword", "Archer", "Spear", "Wizard", "Giant"); a kind at 0 is never bought.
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
        // In a time-limited battle, the battle time in seconds from which the army attacks
        // whatever the odds.
        double lastCallTime = 0.0;

        bool operator==(const Plan&) const = default;
    };

    static constexpr std::string_view PlansPath = "Autopilot/plans";

    // The plan of `autopilot` from the PlansPath document of `resources`. Throws
    // platform::ResourceError when the document is missing, ConfigError naming the document's
    // file and the member when it is malformed, lacks the autopilot or a field, has a field of
    // the wrong type, an unknown member or a negative number.
    static Plan LoadPlan(Autopilot autopilot, const platform::Resources& resources);

    // "idle", "balanced", "rush" or "turtle"; empty for any other text.
    static std::optional<Autopilot> ParseAutopilot(std::string_view text);
    static std::string_view ToString(Autopilot autopilot);

    // `session` must outlive the bot. Reads the autopilot's plan from the running engine's
    // resources and throws as LoadPlan does.
    PlayerBot(BattleSession& session, Autopilot autopilot);

    // Call after every step of the session; decides when the next decision time has come.
    void Update();

    Autopilot GetAutopilot() const { return autopilot_; }
    const Plan& GetPlan() const { return plan_; }
    std::int32_t Decisions() const { return decisions_; }
    std::int32_t Purchases() const { return purchases_; }
    // The purchases by kind; kinds never bought are absent.
    const std::map<engine::EntityType, std::int32_t>& PurchasesByKind() const { return purchasesByKind_; }
    std::int32_t CommandsGiven() const { return commands_; }
    std::int32_t BoostersFired() const { return boostersFired_; }

private:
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
