#include "game/battle/PlayerBot.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "engine/manager/MatchPoint.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/ControlCommand.h"
#include "vocabulary/EntityKind.h"
#include "engine/world/Entity.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "engine/entities/Mine.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/strategy/ConfigNode.h"
#include "game/battle/BattleSession.h"
#include "game/battle/LevelView.h"
#include "services/ConfigDocument.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "services/ConfigRanges.h"

namespace game {

using engine::ControlCommand;
using engine::EntityType;
using engine::FactionType;

namespace {

// The fighters' create buttons: every button after the miner's.
constexpr std::span<const EntityType> kFighters = std::span(engine::BuyableKinds).subspan<1>();
static_assert(kFighters.size() == PlayerBot::kFighterKinds);

constexpr engine::BoosterType kBoosters[] = {engine::BoosterType::MinerHarder,  engine::BoosterType::SwordRage,
                                             engine::BoosterType::Healer,       engine::BoosterType::RainArrow,
                                             engine::BoosterType::SpearMadness, engine::BoosterType::GoldenSpear,
                                             engine::BoosterType::StatueTurret, engine::BoosterType::Griffon};

// A retreat lasts at least this long, so the army reaches its base before it turns again.
constexpr double kShortestRetreat = 4.0;
// A retreat that has not restored the odds by then ends anyway: sheltering forever loses too.
constexpr double kLongestRetreat = 15.0;
// At most one booster in this many seconds, so a stock is not burnt in one moment.
constexpr double kBoosterSpacing = 3.0;
// A defence held this long has shown that neither side will move first.
constexpr double kLongestWait = 60.0;
// An enemy statue below this share of its health is worth a push at worse odds.
constexpr float kNearlyFallen = 0.3f;

// Own strength over the enemy's; an enemy with no fighters is beaten by any army.
float Odds(const engine::MatchPoint& points) {
    if (points.EnemyPoints <= 0.0f) return points.AllyPoints > 0.0f ? std::numeric_limits<float>::infinity() : 1.0f;
    return points.AllyPoints / points.EnemyPoints;
}

bool IsFighter(EntityType kind) { return kind != EntityType::Miner && kind != EntityType::ArcherTower; }

constexpr std::string_view kPlanFields[] = {"miners",          "mix",        "attack_army",   "attack_ratio",
                                            "full_army_ratio", "hold_ratio", "retreat_ratio", "max_queue",
                                            "last_call_time"};

// A misspelt member would otherwise be ignored while the plan runs on without it.
void RequireOnly(const engine::ConfigNode& node, std::span<const std::string_view> members) {
    for (const auto& [name, value] : node.Members()) {
        if (std::find(members.begin(), members.end(), name) == members.end()) {
            node.Fail(fmt::format("has an unknown member \"{}\"", name));
        }
    }
}

std::int32_t Count(const engine::ConfigNode& node) { return node.AsInt(0, ConfigRanges::MaxCount); }

// A ratio of strengths.
float Ratio(const engine::ConfigNode& node) { return node.AsFloat(0.0f, 1000.0f); }

// Read in double precision, as battle time is kept; at most a day.
double Seconds(const engine::ConfigNode& node) { return node.AsDouble(0.0, 86400.0); }

}  // namespace

std::optional<PlayerBot::Autopilot> PlayerBot::ParseAutopilot(std::string_view text) {
    if (text == "idle") return Autopilot::Idle;
    if (text == "balanced") return Autopilot::Balanced;
    if (text == "rush") return Autopilot::Rush;
    if (text == "turtle") return Autopilot::Turtle;
    return std::nullopt;
}

std::string_view PlayerBot::ToString(Autopilot autopilot) {
    switch (autopilot) {
        case Autopilot::Idle: return "idle";
        case Autopilot::Balanced: return "balanced";
        case Autopilot::Rush: return "rush";
        case Autopilot::Turtle: return "turtle";
    }
    throw std::invalid_argument("PlayerBot: unknown autopilot");
}

PlayerBot::Plan PlayerBot::LoadPlan(Autopilot autopilot, const platform::Resources& resources) {
    // Throws first when the document is missing, naming where it was looked for.
    const std::string text = resources.LoadText(PlansPath);
    const std::optional<std::filesystem::path> file = resources.Resolve(PlansPath);
    const ConfigDocument document(file ? file->string() : std::string(PlansPath), text);
    const engine::ConfigNode node = document.Root().Member(ToString(autopilot));

    Plan plan;
    if (autopilot == Autopilot::Idle) {
        // Idle plays nothing, so a number there would only look as if it mattered.
        RequireOnly(node, {});
        return plan;
    }
    RequireOnly(node, kPlanFields);
    plan.miners = Count(node.Member("miners"));
    const engine::ConfigNode mix = node.Member("mix");
    std::array<std::string_view, kFighterKinds> kinds{};
    for (std::size_t i = 0; i < kFighterKinds; ++i) kinds[i] = engine::ToString(kFighters[i]);
    RequireOnly(mix, kinds);
    for (std::size_t i = 0; i < kFighterKinds; ++i) plan.mix[i] = Count(mix.Member(kinds[i]));
    plan.attackArmy = Count(node.Member("attack_army"));
    plan.attackRatio = Ratio(node.Member("attack_ratio"));
    plan.fullArmyRatio = Ratio(node.Member("full_army_ratio"));
    plan.holdRatio = Ratio(node.Member("hold_ratio"));
    plan.retreatRatio = Ratio(node.Member("retreat_ratio"));
    plan.maxQueue = static_cast<std::size_t>(Count(node.Member("max_queue")));
    plan.lastCallTime = Seconds(node.Member("last_call_time"));
    return plan;
}

PlayerBot::PlayerBot(BattleSession& session, Autopilot autopilot)
    : session_(session),
      autopilot_(autopilot),
      plan_(LoadPlan(autopilot, platform::Engine::Current().resources())) {}

void PlayerBot::Update() {
    if (autopilot_ == Autopilot::Idle || session_.Finished()) return;
    if (session_.BattleTime() < nextDecision_) return;
    nextDecision_ += DecisionInterval;
    ++decisions_;
    Decide();
}

void PlayerBot::Decide() {
    if (Buy()) ++purchases_;
    Command();
    if (session_.AllyCommand() == ControlCommand::Attack) FireBoosters();
}

bool PlayerBot::Buy() {
    if (session_.IsArmyFull()) return false;
    const std::vector<EntityType>& queue = session_.View().CreateQueue(FactionType::Ally);
    if (queue.size() >= plan_.maxQueue) return false;

    // What the army has and has ordered, by kind.
    std::int32_t miners = 0;
    std::array<std::int32_t, kFighterKinds> fighters{};
    auto count = [&](EntityType kind) {
        if (kind == EntityType::Miner) ++miners;
        for (std::size_t i = 0; i < kFighterKinds; ++i) {
            if (kFighters[i] == kind) ++fighters[i];
        }
    };
    for (const engine::Entity* unit : session_.Units(FactionType::Ally)) count(unit->Type());
    for (EntityType kind : queue) count(kind);

    const std::int32_t gold = session_.Gold(FactionType::Ally);
    // A stronger enemy is a threat once it marches; one that waits at its end of the field leaves
    // time to save for the unit the army needs.
    const bool threatened =
        Odds(session_.MatchPoints()) < 1.0f && (session_.EnemyCommand() == ControlCommand::Attack || EnemyClose());
    auto affordable = [&](EntityType kind) {
        return session_.IsCreateButtonShown(kind) && gold >= session_.Cost(kind);
    };

    // Miners first unless the enemy is at the door: gold now is units later.
    const bool noDefenders = std::all_of(fighters.begin(), fighters.end(), [](std::int32_t n) { return n == 0; });
    // Once the mines on the player's side are dug out, a new miner only walks to the enemy's.
    if (miners < plan_.miners && !(threatened && noDefenders) && OwnMinesHoldGold()) {
        if (affordable(EntityType::Miner)) return Click(EntityType::Miner);
        if (!threatened) return false;
    }

    // The fighter kind furthest behind its share of the mix; ties go to the cheaper kind.
    std::optional<std::size_t> wanted;
    for (std::size_t i = 0; i < kFighterKinds; ++i) {
        if (plan_.mix[i] == 0 || !session_.IsCreateButtonShown(kFighters[i])) continue;
        if (!wanted) {
            wanted = i;
            continue;
        }
        // Compare fighters[i] / mix[i] with fighters[w] / mix[w] without division.
        const std::size_t w = *wanted;
        if (fighters[i] * plan_.mix[w] < fighters[w] * plan_.mix[i]) wanted = i;
    }
    if (!wanted) return false;
    if (affordable(kFighters[*wanted])) return Click(kFighters[*wanted]);
    // Saving up for a dear unit is a luxury of a side that is not being pushed back.
    if (!threatened) return false;
    for (EntityType kind : kFighters) {
        if (affordable(kind)) return Click(kind);
    }
    return false;
}

bool PlayerBot::EnemyClose() const {
    const float centre = session_.View().World()->CenterPoint()->localPosition().x;
    for (const engine::Entity* unit : session_.Units(FactionType::Enemy)) {
        if (IsFighter(unit->Type()) && unit->Type() != EntityType::MinerEnemy &&
            unit->transform().localPosition().x < centre) {
            return true;
        }
    }
    return false;
}

bool PlayerBot::OwnMinesHoldGold() const {
    const float centre = session_.View().World()->CenterPoint()->localPosition().x;
    for (const engine::Entity* entity : session_.View().World()->Entities()) {
        const auto* mine = dynamic_cast<const engine::Mine*>(entity);
        if (mine && mine->transform().localPosition().x < centre && !mine->IsEmptyOfGold()) return true;
    }
    return false;
}

bool PlayerBot::Click(EntityType kind) {
    if (!session_.OnCreateButtonClicked(kind)) return false;
    ++purchasesByKind_[kind];
    return true;
}

void PlayerBot::Command() {
    const float odds = Odds(session_.MatchPoints());
    const double now = session_.BattleTime();
    std::int32_t fighters = 0;
    for (const engine::Entity* unit : session_.Units(FactionType::Ally)) {
        if (IsFighter(unit->Type())) ++fighters;
    }
    const bool survive = session_.Mode() == engine::LevelMode::Defense;
    const bool lastCall = session_.TimeRemaining().has_value() && now >= plan_.lastCallTime && fighters > 0;
    // A full army cannot grow, so waiting for better odds only gives the enemy time.
    const bool armyFull = session_.ArmyCount() >= session_.MaxSoldier() - 1;
    const bool noEnemy = session_.MatchPoints().EnemyPoints <= 0.0f;

    // Past its statue the enemy has little left to defend (in a boss level, nothing but the boss).
    const bool finishing = session_.StatueHealth(FactionType::Enemy) < kNearlyFallen;

    switch (session_.AllyCommand()) {
        case ControlCommand::Attack:
            if (lastCall) return;
            if (odds < plan_.retreatRatio) {
                retreatSince_ = now;
                pushing_ = false;
                Give(&BattleSession::OnRetreatButtonClicked);
            } else if (odds < plan_.holdRatio && !armyFull && !pushing_) {
                Give(&BattleSession::OnDefenseButtonClicked);
            }
            return;
        case ControlCommand::Defense: {
            // Retreating from a defence would only stop the miners; the base holds better.
            if (survive || fighters == 0) return;
            const bool strong = fighters >= plan_.attackArmy && odds >= plan_.attackRatio;
            const bool crowded = armyFull && odds >= plan_.fullArmyRatio;
            const bool open = noEnemy && fighters * 2 >= plan_.attackArmy;
            // A long quiet wait at even odds, or an enemy statue about to fall: the attack goes on
            // until the odds turn bad, not at the first dip.
            const bool patient = now - commandSince_ >= kLongestWait && odds >= plan_.holdRatio;
            const bool push = finishing && fighters >= plan_.attackArmy / 2 && odds >= plan_.fullArmyRatio;
            if (lastCall || strong || crowded || open || patient || push) {
                pushing_ = patient || push;
                Give(&BattleSession::OnAttackButtonClicked);
            }
            return;
        }
        case ControlCommand::Retreat: {
            const double retreating = now - retreatSince_;
            if (retreating >= kLongestRetreat || (retreating >= kShortestRetreat && odds >= plan_.holdRatio)) {
                Give(&BattleSession::OnDefenseButtonClicked);
            }
            return;
        }
    }
}

void PlayerBot::Give(void (BattleSession::*button)()) {
    (session_.*button)();
    ++commands_;
    commandSince_ = session_.BattleTime();
}

void PlayerBot::FireBoosters() {
    const double now = session_.BattleTime();
    if (now - lastBoosterTime_ < kBoosterSpacing) return;
    for (engine::BoosterType booster : kBoosters) {
        if (session_.BoostersOwned(booster) < 1) continue;
        // A booster whose effect still runs would only lengthen it; a fresh one does more.
        const std::optional<float> progress = session_.BoosterProgress(booster);
        if (progress && *progress < 1.0f) continue;
        if (session_.OnBoosterClicked(booster)) {
            ++boostersFired_;
            lastBoosterTime_ = now;
            return;
        }
    }
}

}  // namespace game
