/*
 * Places one side's soldiers in ranks and sends every living unit its place again after each
 * change. AddNewSoldier turns the unit's type into a priority that picks one of six groups,
 * RemoveSoldier looks for the unit by address, and both finish in RePosition. That pass walks the
 * groups in order and carries startX along, so where a group stands depends on how many columns
 * the groups before it fill.
 */
#include "engine/manager/DefaultPositionManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/world/Entity.h"

namespace engine {

namespace {

// Throws before AddNewSoldier touches a group, so a rejected unit leaves the formation as it was.
std::int32_t RequirePriority(EntityType type) {
    const auto priority = DefaultPositionManager::PriorityOf(type);
    if (!priority) {
        throw std::invalid_argument("DefaultPositionManager::AddNewSoldier: a " + std::string(ToString(type)) +
                                    " has no place in a soldier formation");
    }
    return *priority;
}

}  // namespace

DefaultPositionManager::DefaultPositionManager(FactionType factionType, platform::Vector3 positionBase)
    : positionBase_(positionBase), factionType_(factionType) {}

std::optional<std::int32_t> DefaultPositionManager::PriorityOf(EntityType type) {
    // The tens digit selects the group and the ones digit the order inside it. A new value must
    // stay within 10 to 69, or the index in AddNewSoldier leaves the array.
    switch (type) {
        case EntityType::Minion: return 10;
        case EntityType::Wizard: return 20;
        case EntityType::Healer: return 21;
        case EntityType::WizardEnemy: return 22;
        case EntityType::SpearLegend: return 30;
        case EntityType::Spear: return 31;
        case EntityType::Sword: return 32;
        case EntityType::SwordEnemy: return 33;
        case EntityType::SpearEnemy: return 34;
        case EntityType::Archer: return 40;
        case EntityType::ArcherEnemy: return 41;
        case EntityType::Giant: return 50;
        case EntityType::GiantEnemy: return 51;
        case EntityType::Boss: return 60;
        default: return std::nullopt;
    }
}

void DefaultPositionManager::AddNewSoldier(Entity& entity) {
    const std::int32_t priority = RequirePriority(entity.Type());
    // A Spear has priority 31, and 31 / 10 - 1 gives index 2, the third group.
    auto& group = soldiers_[static_cast<std::size_t>(priority / 10 - 1)];
    group.emplace_back(&entity);
    // Only the two mixed groups have an inner order: wizards before healers, the legend
    // before spearmen before swordsmen.
    if (priority >= 20 && priority <= 39) {
        // Stability keeps units of equal priority in order of arrival. Destroyed units count as 0
        // and gather at the front until RePosition drops them.
        std::stable_sort(group.begin(), group.end(), [](const platform::Ref<Entity>& a, const platform::Ref<Entity>& b) {
            const auto pa = a ? PriorityOf(a->Type()).value_or(0) : 0;
            const auto pb = b ? PriorityOf(b->Type()).value_or(0) : 0;
            return pa < pb;
        });
    }
    RePosition();
}

void DefaultPositionManager::RemoveSoldier(Entity& entity) {
    for (auto& group : soldiers_) {
        auto found = std::find_if(group.begin(), group.end(), [&](const platform::Ref<Entity>& e) { return e.Get() == &entity; });
        if (found != group.end()) {
            group.erase(found);
            break;
        }
    }
    RePosition();
}

void DefaultPositionManager::RePosition() {
    const float d = factionType_ == FactionType::Enemy ? -1.0f : 1.0f;
    float startX = positionBase_.x;
    for (auto& group : soldiers_) {
        // Destroyed units go before the count is taken, so they leave no gaps.
        std::erase_if(group, [](const platform::Ref<Entity>& e) { return !e; });
        // The units are told their places from a copy, so a unit that changes the formation
        // from inside MoveToDefensePosition cannot upset this pass.
        const std::vector<platform::Ref<Entity>> units = group;
        const auto n = static_cast<std::int32_t>(units.size());
        float x = startX;
        for (std::int32_t j = 0; j < n; ++j) {
            const std::int32_t b = j / maxNumInRow;
            const std::int32_t k = j - maxNumInRow * b;
            // Here over is the number of free slots in column b and m the number of units standing
            // in it. With six units, column 1 has over = 2 and m = 2, so its units stand 0.5 above
            // and 0.5 below the base height.
            const std::int32_t over = maxNumInRow * (b + 1) - n;
            const std::int32_t m = over <= 0 ? maxNumInRow : maxNumInRow - over;
            x = startX - d * dx * static_cast<float>(b);
            const float y = positionBase_.y + (static_cast<float>(m - 1) * 0.5f - static_cast<float>(k)) * dy;
            if (Entity* unit = units[static_cast<std::size_t>(j)].Get()) unit->MoveToDefensePosition({x, y, 0.0f});
        }
        // Six Ally units starting at x 0 end with a column at -1, so the next group starts at -2.
        // An empty group takes no room.
        if (n > 0) startX = x - d * dx;
    }
}

}  // namespace engine
