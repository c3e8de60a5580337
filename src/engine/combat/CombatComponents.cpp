/*
 * Ties the names used in templates to the combat component classes and their setters. Each
 * registration gives a class its name, then its editable fields, with numeric limits or a list of
 * enum names where they apply. Two helpers keep the repeated parts in one place: one builds enum
 * name lists, the other registers a dealer kind with its range.
 */
#include "engine/combat/CombatComponents.h"

#include "engine/combat/CastDamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/HealerDamageDealer.h"
#include "engine/combat/Health.h"
#include "engine/combat/HealthBar.h"
#include "engine/combat/InstantDamageDealer.h"
#include "engine/combat/MagicDamageDealer.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/PointComponent.h"
#include "engine/combat/RangeDamageDealer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

namespace {

// Pairs each member with its ToString text, in the order given, so the spelling in templates
// follows ToString. A member left out of the list gets no name here, so a new enum value has to be
// added at the call as well.
template <class E>
platform::EnumNames<E> NamesOf(std::initializer_list<E> members) {
    platform::EnumNames<E> names;
    for (E member : members) names.emplace_back(std::string(ToString(member)), member);
    return names;
}

// The range setter belongs to the DamageDealer base, so each kind offers the same field with the
// bounds 0 and 1000. These are plain field units, not the squared distances used in range checks.
template <class Dealer>
void RegisterDealer(platform::ComponentRegistry& registry, const char* name) {
    registry.Register<Dealer>(name).Field("range", &DamageDealer::SetRange, 0.0f, 1000.0f);
}

}  // namespace

void RegisterCombatComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<HealthBar>("HealthBar")
        .Field("background", &HealthBar::SetBackground)
        .Field("bar", &HealthBar::SetBar);
    // Both health classes have a field called "bar", but each goes to its own class's setter.
    registry.Register<Health>("Health").Field("bar", &Health::SetBar).Field("maxHealth", &Health::SetMaxHealth, 0.0f, 1e7f);
    // Registered by name alone, with no editor values; PointComponent below is the same.
    registry.Register<DamageReceiver>("DamageReceiver");
    RegisterDealer<MeleeDamageDealer>(registry, "MeleeDamageDealer");
    RegisterDealer<RangeDamageDealer>(registry, "RangeDamageDealer");
    RegisterDealer<InstantDamageDealer>(registry, "InstantDamageDealer");
    RegisterDealer<CastDamageDealer>(registry, "CastDamageDealer");
    RegisterDealer<MagicDamageDealer>(registry, "MagicDamageDealer");
    RegisterDealer<HealerDamageDealer>(registry, "HealerDamageDealer");
    // Both fields take a member's name rather than a number, so reordering the enums does not
    // change what a template means.
    registry.Register<FactionComponent>("FactionComponent")
        .Enum("faction", &FactionComponent::SetFaction,
              NamesOf({FactionType::Unknown, FactionType::Ally, FactionType::Enemy}))
        .Enum("receiver", &FactionComponent::SetReceiver,
              NamesOf({ReceiverType::NotReceiver, ReceiverType::Soldier, ReceiverType::Statue, ReceiverType::Other}));
    registry.Register<HasBody>("HasBody").Field("body", &HasBody::SetBody);
    registry.Register<PointComponent>("PointComponent");
}

}  // namespace engine
