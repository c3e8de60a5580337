/*
 * Answers range queries over one side's units by two paths that give the same results. Window
 * picks one per query: while units keep moving, the world's whole list is visited in order; once
 * two queries in a row see no position set, this side's entries are sorted by x into places_ and
 * only a window of them is visited. Sorted visits come out of list order, so each carries the
 * entry's slot, by which the queries settle ties and order. A query may therefore change this
 * cached state, though it leaves the units alone.
 */
#include "engine/combat/DefaultFactionManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/combat/DistanceXY.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/IFightManager.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// The world lists faction components under their own class name, so every entry is one.
FactionComponent& AsFaction(EntityComponent* component) { return *static_cast<FactionComponent*>(component); }

float SquaredDistance(FactionComponent& candidate, platform::Vector3 position) {
    return DistanceXY::DistancePower2(candidate.transform().localPosition(), position);
}

// Widens a window of x so that rounding in the distance can never put a unit within reach
// that lies outside it.
float Slack(float x, float range) { return 1e-3f * (std::abs(x) + range) + 1e-3f; }

}  // namespace

DefaultFactionManager::DefaultFactionManager(IEntityManager& entityManager, FactionType factionType)
    : entityManager_(entityManager), factionType_(factionType) {}

bool DefaultFactionManager::IsOnThisSide(const FactionComponent& candidate) const {
    return candidate.Faction() == factionType_ && candidate.Receiver() != ReceiverType::NotReceiver &&
           !candidate.InRearArea();
}

bool DefaultFactionManager::IsEligible(FactionComponent& candidate) const {
    return IsOnThisSide(candidate) && candidate.IsAlive();
}

// An equal x counts as in front for both sides. With ally candidates and a seeker at x 10, a unit
// at 12 is behind, while those at 8 and 10 are in front.
bool DefaultFactionManager::IsBehind(float candidateX, float seekerX) const {
    // Allies advance towards +x and enemies towards -x, so behind is the seeker's home side.
    return factionType_ == FactionType::Enemy ? candidateX < seekerX : candidateX > seekerX;
}

// The places hold copied x values and slots into the world's list, so they serve only while no
// position or faction was set since the sort and the list has the same entries in the same order.
// The sizes are compared first because the byte comparison below needs both arrays equally long.
bool DefaultFactionManager::PlacesCurrent(const std::vector<EntityComponent*>& all) const {
    if (!placesSorted_ || placesWrites_ != platform::Transform::positionWrites() ||
        placesFactionWrites_ != FactionComponent::factionWrites() || placesOf_.size() != all.size()) {
        return false;
    }
    // A matching nonzero change count for the same list object settles it without looking at the
    // entries; a count of 0 proves nothing, so the pointers are then compared.
    const std::uint64_t changes = entityManager_.ListChanges();
    if (changes != 0 && changes == placesListChanges_ && &all == placesList_) return true;
    return all.empty() || std::memcmp(placesOf_.data(), all.data(), all.size() * sizeof(EntityComponent*)) == 0;
}

void DefaultFactionManager::SortPlaces(const std::vector<EntityComponent*>& all) {
    placesOf_ = all;
    placesList_ = &all;
    placesListChanges_ = entityManager_.ListChanges();
    places_.clear();
    // Cleared before the scan, so that leaving it early keeps the half-filled places from being
    // used.
    placesSorted_ = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Every query looks at this side only.
        FactionComponent& candidate = AsFaction(all[i]);
        if (candidate.Faction() != factionType_) continue;
        const float x = candidate.transform().localPosition().x;
        // A NaN breaks the ordering that std::sort and std::lower_bound depend on, so one unit of
        // this side with such an x sends queries back to the full visit.
        if (std::isnan(x)) return;
        places_.push_back({x, static_cast<std::uint32_t>(i)});
    }
    std::sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) { return a.x < b.x; });
    placesWrites_ = platform::Transform::positionWrites();
    placesFactionWrites_ = FactionComponent::factionWrites();
    placesSorted_ = true;
}

std::optional<DefaultFactionManager::XWindow> DefaultFactionManager::Window(const std::vector<EntityComponent*>& all,
                                                                           platform::Vector3 position, float range) {
    const std::uint64_t writes = platform::Transform::positionWrites();
    // Compared with the count seen by the previous query, whatever that query's outcome, so a
    // manager's first query never sorts. For example, write counts of 7, 9 and 9 at three queries
    // let the third one sort.
    const bool quiet = queried_ && lastQueryWrites_ == writes;
    queried_ = true;
    lastQueryWrites_ = writes;
    if (!std::isfinite(position.x) || !std::isfinite(range)) return std::nullopt;
    if (!PlacesCurrent(all)) {
        if (!quiet) return std::nullopt;
        SortPlaces(all);
        if (!placesSorted_) return std::nullopt;
    }
    // Reach is the square of the range, whatever its sign.
    const float reach = std::abs(range);
    // With position.x 10 and range -5, reach is 5 and the slack 0.001 * 15 + 0.001 = 0.016, so the
    // window runs from 4.984 to 15.016.
    const float slack = Slack(position.x, reach);
    return XWindow{position.x - reach - slack, position.x + reach + slack};
}

template <class Visit>
std::optional<DefaultFactionManager::XWindow> DefaultFactionManager::WindowOrVisitAll(
    const std::vector<EntityComponent*>& all, platform::Vector3 position, float range, Visit& visit) {
    std::optional<XWindow> window = Window(all, position, range);
    if (!window) {
        // This path also passes units of the other side, which the sorted places leave out, so
        // every visitor has to test the faction itself.
        for (std::size_t i = 0; i < all.size(); ++i) visit(AsFaction(all[i]), static_cast<std::uint32_t>(i));
    }
    return window;
}

template <class Visit>
void DefaultFactionManager::ForEachCandidate(platform::Vector3 position, float range, Visit&& visit) {
    const std::vector<EntityComponent*>& all = entityManager_.FindComponents<FactionComponent>();
    const std::optional<XWindow> window = WindowOrVisitAll(all, position, range, visit);
    if (!window) return;
    const auto [low, high] = *window;
    auto it = std::lower_bound(places_.begin(), places_.end(), low, [](const Place& p, float x) { return p.x < x; });
    for (; it != places_.end() && it->x <= high; ++it) visit(AsFaction(all[it->slot]), it->slot);
}

template <class Visit>
void DefaultFactionManager::ForEachNearCandidate(platform::Vector3 position, float range, float lowPenalty,
                                                 float highPenalty, const Nearest& best, Visit&& visit) {
    const std::vector<EntityComponent*>& all = entityManager_.FindComponents<FactionComponent>();
    const std::optional<XWindow> window = WindowOrVisitAll(all, position, range, visit);
    if (!window) return;
    const auto [low, high] = *window;
    // Walks out from the seeker's x on both sides, the nearer x first. A unit's score is at
    // least its x distance squared plus its side's least penalty (rounding is monotonic), so a
    // side ends once that bound passes the best score: no later unit there could beat or tie it.
    const auto start =
        std::lower_bound(places_.begin(), places_.end(), position.x, [](const Place& p, float x) { return p.x < x; });
    // The next place upwards is *up, but downwards it is the one before down. A unit at exactly
    // the seeker's x falls on the upper side.
    auto up = start;
    auto down = start;
    const auto bound = [&](const Place& p, float penalty) {
        const float dx = p.x - position.x;
        return dx * dx + penalty;
    };
    bool upOpen = up != places_.end() && up->x <= high;
    bool downOpen = down != places_.begin() && std::prev(down)->x >= low;
    while (upOpen || downOpen) {
        // With the seeker at 10 and places at 7, 9 and 12, the order is 9, 12, 7; equal gaps go to
        // the upper side.
        const bool takeUp = upOpen && (!downOpen || up->x - position.x <= position.x - std::prev(down)->x);
        if (takeUp) {
            // The caller's best changes as visit offers to it, so the bound tightens during the
            // walk. With a best score of 9, a place 3 away in x on a side without penalty is still
            // visited, since it may tie, and one 4 away closes that side while the other goes on.
            if (best.entity && bound(*up, highPenalty) > best.score) {
                upOpen = false;
                continue;
            }
            visit(AsFaction(all[up->slot]), up->slot);
            ++up;
            upOpen = up != places_.end() && up->x <= high;
        } else {
            const Place& p = *std::prev(down);
            if (best.entity && bound(p, lowPenalty) > best.score) {
                downOpen = false;
                continue;
            }
            visit(AsFaction(all[p.slot]), p.slot);
            --down;
            downOpen = down != places_.begin() && std::prev(down)->x >= low;
        }
    }
}

std::vector<DamageReceiver*> DefaultFactionManager::GetEnemiesInRange(platform::Vector3 position, float range) {
    std::vector<std::pair<std::uint32_t, DamageReceiver*>> inRange;
    const float reach = range * range;
    ForEachCandidate(position, range, [&](FactionComponent& candidate, std::uint32_t slot) {
        if (!IsEligible(candidate) || SquaredDistance(candidate, position) >= reach) return;
        if (DamageReceiver* receiver = candidate.GetDamageReceiver()) inRange.emplace_back(slot, receiver);
    });
    std::sort(inRange.begin(), inRange.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<DamageReceiver*> found;
    found.reserve(inRange.size());
    for (const auto& [slot, receiver] : inRange) found.push_back(receiver);
    return found;
}

Entity* DefaultFactionManager::GetNearestEnemyInRange(platform::Vector3 position, float range) {
    const float reach = range * range;
    const IFightManager* fights = entityManager_.Managers().fight;
    // Ties go to the earliest in the world's list and the crowded fallback to the latest, as a
    // walk through the list in order would choose. Units on the seeker's far side all pay the
    // in-front penalty, which bounds their scores from below.
    const bool farSideBelow = factionType_ == FactionType::Ally;
    Nearest best;
    Entity* crowded = nullptr;
    std::uint32_t crowdedSlot = 0;
    ForEachNearCandidate(position, range, farSideBelow ? InFrontPenalty : 0.0f, farSideBelow ? 0.0f : InFrontPenalty, best,
                         [&](FactionComponent& candidate, std::uint32_t slot) {
                             // The entity is visited last: most candidates are ruled out by the component's own fields.
                             if (!IsOnThisSide(candidate)) return;
                             const platform::Vector3 at = candidate.transform().localPosition();
                             const float distance = DistanceXY::DistancePower2(at, position);
                             if (distance >= reach || !candidate.IsAlive()) return;
                             const DamageReceiver* receiver = candidate.GetDamageReceiver();
                             // A receiver that already has two dealers is kept out of best and
                             // serves only as the fallback when no other unit qualifies. While
                             // best is empty neither side of the walk closes early, so the whole
                             // window is seen and the latest crowded unit is found.
                             if (fights && receiver && fights->GetNumOfDealer(*receiver) >= 2) {
                                 if (!crowded || slot > crowdedSlot) {
                                     crowded = candidate.GetEntity();
                                     crowdedSlot = slot;
                                 }
                                 return;
                             }
                             float score = distance;
                             if (candidate.Receiver() == ReceiverType::Statue) score += StatuePenalty;
                             if (candidate.Receiver() == ReceiverType::Other) score += MinerPenalty;
                             // Penalties add up and outweigh distance: a soldier 3 away behind the
                             // seeker scores 9, one 2 away in front 1000004, and an Other 1 away
                             // behind 2000001.
                             if (!IsBehind(at.x, position.x)) score += InFrontPenalty;
                             best.Offer(score, slot, candidate);
                         });
    return best.entity ? best.entity : crowded;
}

// Finds the nearest soldier or Other of this side that lacks health, or null. Distance alone ranks
// them, so both sides of the walk close on x distance without a penalty.
Entity* DefaultFactionManager::GetNearestInRange(platform::Vector3 position, float range) {
    const float reach = range * range;
    Nearest best;
    ForEachNearCandidate(position, range, 0.0f, 0.0f, best, [&](FactionComponent& candidate, std::uint32_t slot) {
        const ReceiverType kind = candidate.Receiver();
        if (!candidate.IsAlive() || (kind != ReceiverType::Soldier && kind != ReceiverType::Other) ||
            candidate.Faction() != factionType_ || candidate.InRearArea()) {
            return;
        }
        const Health* health = candidate.GetHealth();
        if (!health || health->HealthIsFull()) return;
        const float distance = SquaredDistance(candidate, position);
        if (distance < reach) best.Offer(distance, slot, candidate);
    });
    return best.entity;
}

void DefaultFactionManager::Nearest::Offer(float candidateScore, std::uint32_t candidateSlot, FactionComponent& candidate) {
    // Among equal scores the lower slot wins, whichever was offered first; the entity test keeps
    // this tie rule from applying to the initial score, which no unit set.
    if (candidateScore < score || (entity && candidateScore == score && candidateSlot < slot)) {
        score = candidateScore;
        slot = candidateSlot;
        entity = candidate.GetEntity();
    }
}

}  // namespace engine
