#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/combat/IFactionManager.h"
#include "vocabulary/FactionType.h"

namespace engine {

class EntityComponent;
class FactionComponent;
class IEntityManager;

// Answers range queries over the units of one side from the world's faction components.
// A query visits only the components of this side whose x is near enough; the components sorted
// by x are kept while no position or faction is set and the world's list stays the same.
class DefaultFactionManager final : public IFactionManager {
public:
    // Penalties that rank candidates of GetNearestEnemyInRange in tiers; squared distances
    // stay below them as long as ranges are below 1000 units.
    static constexpr float StatuePenalty = 3000000.0f;
    static constexpr float MinerPenalty = 2000000.0f;
    static constexpr float InFrontPenalty = 1000000.0f;

    // `entityManager` must outlive the manager.
    DefaultFactionManager(IEntityManager& entityManager, FactionType factionType);

    std::vector<DamageReceiver*> GetEnemiesInRange(platform::Vector3 position, float range) override;
    Entity* GetNearestEnemyInRange(platform::Vector3 position, float range) override;
    Entity* GetNearestInRange(platform::Vector3 position, float range) override;

    FactionType Faction() const { return factionType_; }

private:
    // Takes damage, on this side and not in its rear area.
    bool IsOnThisSide(const FactionComponent& candidate) const;
    // And alive.
    bool IsEligible(FactionComponent& candidate) const;
    // Behind a seeker at `seekerX`, that is towards the seeker's own base.
    bool IsBehind(float candidateX, float seekerX) const;

    // Calls `visit(component, place in the world's list)` for every faction component whose
    // x could be within `range` of `position` (all of them when the places are not sorted),
    // in no particular order.
    template <class Visit>
    void ForEachCandidate(platform::Vector3 position, float range, Visit&& visit);
    struct Nearest;
    // The same, nearest x first, leaving out the units that cannot beat or tie `best` given the
    // least penalty of their side of the seeker (`lowPenalty` below its x, `highPenalty` at or
    // above it); `visit` offers to `best`.
    template <class Visit>
    void ForEachNearCandidate(platform::Vector3 position, float range, float lowPenalty, float highPenalty,
                              const Nearest& best, Visit&& visit);
    // The x that a query may look at places by (sorting them first when that pays off);
    // nothing when it must visit every component.
    struct XWindow {
        float low;
        float high;
    };
    std::optional<XWindow> Window(const std::vector<EntityComponent*>& all, platform::Vector3 position, float range);
    // The window, or nothing after visiting every component in the world's order.
    template <class Visit>
    std::optional<XWindow> WindowOrVisitAll(const std::vector<EntityComponent*>& all, platform::Vector3 position,
                                            float range, Visit& visit);
    bool PlacesCurrent(const std::vector<EntityComponent*>& all) const;
    void SortPlaces(const std::vector<EntityComponent*>& all);

    struct Place {
        float x;
        std::uint32_t slot;
    };
    // The lowest score so far, the earliest in the world's list among equals.
    struct Nearest {
        float score = std::numeric_limits<float>::max();
        std::uint32_t slot = 0;
        Entity* entity = nullptr;
        void Offer(float candidateScore, std::uint32_t candidateSlot, FactionComponent& candidate);
    };

    IEntityManager& entityManager_;
    FactionType factionType_;
    // The world's list as it was sorted, and the places by x of its components on this side.
    std::vector<EntityComponent*> placesOf_;
    // The world's list it was copied from and the world's count of list changes then: while
    // both hold, the list is the copy and need not be compared.
    const std::vector<EntityComponent*>* placesList_ = nullptr;
    std::uint64_t placesListChanges_ = 0;
    std::vector<Place> places_;
    bool placesSorted_ = false;
    std::uint64_t placesWrites_ = 0;
    std::uint64_t placesFactionWrites_ = 0;
    // Sorting pays off only when queries come faster than positions change: it is done
    // when two queries in a row find nothing moved.
    std::uint64_t lastQueryWrites_ = 0;
    bool queried_ = false;
};

}  // namespace engine
