/*
 * A spawner asks the level for a minion on the summoner's side and plays the summoning sound at
 * the minion. When the level gives none, it returns null and stays silent. With no level manager
 * at all it throws.
 */
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/combat/MagicSpawner.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

using MagicSpawnerTest = WeaponTest;

TEST_F(MagicSpawnerTest, AsksTheLevelForAMinionOfItsSideAtTheShootPosition) {
    Sword& wizard = Spawn<Sword>("Wizard", FactionType::Enemy, {7.0f, 0.0f, 0.0f});
    Shootable& shootable = Arm(wizard);
    // Set apart from the wizard's own x of 7, so the request shows which of the two positions was
    // used. Unlike a ray's, this position reaches the level as it is, with no parent involved.
    shootable.SetShootPosition([] { return platform::Vector3{6.1f, 0.0f, 0.0f}; });
    Sword& minion = Make<Sword>("Minion", FactionType::Enemy);
    level.create = [&](EntityType, FactionType, std::optional<platform::Vector3>) -> Entity* { return &minion; };

    MagicSpawner spawner;
    EXPECT_EQ(spawner.Spawn(shootable), &minion);
    ASSERT_EQ(level.requests.size(), 1u);
    EXPECT_EQ(level.requests[0].type, EntityType::Minion);
    EXPECT_EQ(level.requests[0].faction, FactionType::Enemy);
    EXPECT_EQ(level.requests[0].position, platform::Vector3(6.1f, 0.0f, 0.0f));
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].audio, game::Audio::SummonMinion);
    EXPECT_EQ(sounds->played[0].position, &minion.transform());

    level.create = nullptr;
    EXPECT_EQ(spawner.Spawn(shootable), nullptr) << "a full army gets no minion";
    EXPECT_EQ(sounds->played.size(), 1u);

    world.Managers().level = nullptr;
    EXPECT_THROW(spawner.Spawn(shootable), std::logic_error);
}

}  // namespace
}  // namespace engine::weapontest
