/*
 * Pins the names, numbers and conversions of the enumerations that the game and its configuration
 * texts share. Tests run mostly from tables of expected pairs, or from loops over the numeric
 * values that turn a member into text and back. Parsing comes in two styles: names of entity and
 * booster types throw when unknown, while booster effect and skill texts fall back to Unknown.
 * Several numeric values are fixed too, so reordering members can fail a test even when the names
 * still match.
 */
#include <stdexcept>
#include <string_view>
#include <tuple>

#include <gtest/gtest.h>

#include "vocabulary/ActionAnimation.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/IDBooster.h"
#include "vocabulary/IDSkill.h"
#include "vocabulary/SoldierState.h"
#include "vocabulary/TowerState.h"

namespace engine {
namespace {

TEST(EntityTypeTwins, EveryTwinPairMapsBothWays) {
    // The enemy range is not in the ally order, so a fixed offset gets Spear and Giant wrong.
    const std::tuple<EntityType, EntityType> pairs[] = {
        {EntityType::Miner, EntityType::MinerEnemy},   {EntityType::Sword, EntityType::SwordEnemy},
        {EntityType::Archer, EntityType::ArcherEnemy}, {EntityType::Spear, EntityType::SpearEnemy},
        {EntityType::Wizard, EntityType::WizardEnemy}, {EntityType::Giant, EntityType::GiantEnemy},
        {EntityType::ArcherTower, EntityType::ArcherTowerEnemy},
    };
    for (const auto& [ally, enemy] : pairs) {
        SCOPED_TRACE(ToString(ally));
        EXPECT_EQ(TwinOf(ally), enemy);
        EXPECT_EQ(TwinOf(enemy), ally);
        EXPECT_EQ(ToAllyType(enemy), ally);
        // Converting a kind already on the wanted side must leave it alone, so callers need not
        // check the side first.
        EXPECT_EQ(ToAllyType(ally), ally);
        EXPECT_EQ(ToEnemyType(ally), enemy);
        EXPECT_EQ(ToEnemyType(enemy), enemy);
    }
    EXPECT_EQ(ToAllyType(EntityType::SpearEnemy), EntityType::Spear);
    // The number is checked as well as the member, so renumbering the allies fails here even
    // though the mapping still holds.
    EXPECT_EQ(static_cast<int>(ToAllyType(EntityType::SpearEnemy)), 4);
    EXPECT_EQ(ToAllyType(EntityType::GiantEnemy), EntityType::Giant);
    EXPECT_EQ(static_cast<int>(ToAllyType(EntityType::GiantEnemy)), 6);
}

TEST(EntityTypeTwins, KindsOfBothSidesHaveNoTwin) {
    for (EntityType kind : {EntityType::Unknown, EntityType::Mine, EntityType::Statue, EntityType::Minion,
                            EntityType::Boss, EntityType::SpearLegend, EntityType::Healer}) {
        SCOPED_TRACE(ToString(kind));
        // TwinOf answers with nothing for these kinds, whereas the two conversions below hand the
        // kind back unchanged.
        EXPECT_FALSE(TwinOf(kind).has_value());
        EXPECT_EQ(ToAllyType(kind), kind);
        EXPECT_EQ(ToEnemyType(kind), kind);
    }
}

TEST(EntityTypeReceivers, ProductionTable) {
    // NotReceiver and an empty result are different answers: the towers have an entry that says
    // NotReceiver, while Mine and Unknown have no entry to give.
    const std::tuple<EntityType, std::optional<ReceiverType>> rows[] = {
        {EntityType::Miner, ReceiverType::Other},          {EntityType::MinerEnemy, ReceiverType::Other},
        {EntityType::Sword, ReceiverType::Soldier},        {EntityType::GiantEnemy, ReceiverType::Soldier},
        {EntityType::Healer, ReceiverType::Soldier},       {EntityType::Boss, ReceiverType::Soldier},
        {EntityType::Statue, ReceiverType::Statue},        {EntityType::ArcherTower, ReceiverType::NotReceiver},
        {EntityType::ArcherTowerEnemy, ReceiverType::NotReceiver}, {EntityType::Mine, std::nullopt},
        {EntityType::Unknown, std::nullopt},
    };
    for (const auto& [kind, receiver] : rows) {
        SCOPED_TRACE(ToString(kind));
        EXPECT_EQ(ReceiverTypeOf(kind), receiver);
    }
}

TEST(EntityTypeNames, RoundTripEveryMemberAndRejectOthers) {
    // The bound is written out, so a member added as 21 needs this loop extended and the throwing
    // check on 21 below moved on.
    for (int value = 0; value <= 20; ++value) {
        const auto kind = static_cast<EntityType>(value);
        EXPECT_EQ(ParseEntityType(ToString(kind)), kind) << value;
    }
    EXPECT_EQ(ToString(EntityType::ArcherTowerEnemy), "ArcherTowerEnemy");
    EXPECT_FALSE(TryParseEntityType("sword").has_value()) << "names are case-sensitive";
    EXPECT_THROW(ToString(static_cast<EntityType>(21)), std::invalid_argument);
    try {
        ParseEntityType("Dragon");
        // FAIL returns from the test without throwing, so the handler below only sees the parser's
        // own error.
        FAIL() << "an unknown kind must be an error";
    } catch (const std::invalid_argument& e) {
        // The message must quote the rejected name, not merely say that parsing failed.
        EXPECT_NE(std::string_view(e.what()).find("Dragon"), std::string_view::npos) << e.what();
    }
}

TEST(ConfigurationTexts, SpeedAttackMeansDifferentValuesInBoosterAndSkillDocuments) {
    EXPECT_EQ(ParseIDBooster("speed_attack"), IDBooster::SpeedAttack);
    // One text stands for 2 among the boosters and 6 among the skills, so a document has to be
    // read with its own parser and the raw numbers must not be mixed.
    EXPECT_EQ(static_cast<int>(ParseIDBooster("speed_attack")), 2);
    EXPECT_EQ(ParseIDSkill("speed_attack"), IDSkill::SpeedAttack);
    EXPECT_EQ(static_cast<int>(ParseIDSkill("speed_attack")), 6);
}

TEST(ConfigurationTexts, BoosterEffectTable) {
    // "SpeedDig" is the member's name, not its configuration text, so it reads as Unknown just
    // like the empty text.
    const std::tuple<std::string_view, IDBooster> rows[] = {
        {"speed_dig", IDBooster::SpeedDig}, {"speed_attack", IDBooster::SpeedAttack},
        {"provider", IDBooster::Provider},  {"defense", IDBooster::Defense},
        {"damage", IDBooster::Damage},      {"health", IDBooster::Health},
        {"laser_attack", IDBooster::LaserAttack},
        // Anything else reads as Unknown rather than failing.
        {"SpeedDig", IDBooster::Unknown},   {"", IDBooster::Unknown}, {"gold", IDBooster::Unknown},
    };
    for (const auto& [text, id] : rows) {
        EXPECT_EQ(ParseIDBooster(text), id) << text;
        // Many texts read as Unknown, so it has no single text to go back to; the check after the
        // loop expects ToConfigText to throw for it.
        if (id != IDBooster::Unknown) {
            EXPECT_EQ(ToConfigText(id), text);
        }
    }
    EXPECT_THROW(ToConfigText(IDBooster::Unknown), std::invalid_argument);
}

TEST(ConfigurationTexts, SkillTable) {
    // "speed_dig" is a booster effect only and "Health" differs in case, so both read as Unknown
    // here.
    const std::tuple<std::string_view, IDSkill> rows[] = {
        {"health", IDSkill::Health},       {"gold", IDSkill::Gold},
        {"damage", IDSkill::Damage},       {"defense", IDSkill::Defense},
        {"bag", IDSkill::Bag},             {"speed_attack", IDSkill::SpeedAttack},
        {"speed_move", IDSkill::SpeedMove}, {"minion", IDSkill::Minion},
        {"speed_dig", IDSkill::Unknown},   {"Health", IDSkill::Unknown},
    };
    for (const auto& [text, id] : rows) {
        EXPECT_EQ(ParseIDSkill(text), id) << text;
        if (id != IDSkill::Unknown) {
            EXPECT_EQ(ToConfigText(id), text);
        }
    }
}

TEST(ConfigurationTexts, BoosterTypesAreWrittenAsMemberNames) {
    // Covers the values 0 to 7; each must have a name that parses back to the same member.
    for (int value = 0; value <= 7; ++value) {
        const auto booster = static_cast<BoosterType>(value);
        EXPECT_EQ(ParseBoosterType(ToString(booster)), booster);
    }
    EXPECT_EQ(ParseBoosterType("StatueTurret"), BoosterType::StatueTurret);
    // Booster types use the exact member name, and the snake_case form throws, unlike the effect
    // texts above that fall back to Unknown.
    EXPECT_THROW(ParseBoosterType("statue_turret"), std::invalid_argument);
}

// Both spelling and position are held: renaming Prepair, or inserting a state before it so that it
// is no longer 4, fails here.
TEST(EnumerationNames, MisspelledMembersAreKeptAsWritten) {
    EXPECT_EQ(ToString(SoldierState::Prepair), "Prepair");
    EXPECT_EQ(static_cast<int>(SoldierState::Prepair), 4);
    EXPECT_EQ(ToString(ActionAnimation::Move_slowly), "Move_slowly");
    EXPECT_EQ(ToString(ActionAnimation::Jump_slash), "Jump_slash");
    EXPECT_EQ(static_cast<int>(ActionAnimation::Push_up), 18);
    EXPECT_EQ(static_cast<int>(ActionAnimation::Healing), 27);
    EXPECT_EQ(ToString(TowerState::Fight), "Fight");
}

}  // namespace
}  // namespace engine
