/*
 * Registers the shooting component and the projectile classes by name, pairing each template field
 * with the setter that receives it and, for numbers, with the allowed range. The names are what
 * templates refer to, so changing one here means changing the templates too.
 */
#include "engine/combat/WeaponComponents.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/combat/Arrow.h"
#include "engine/combat/ArrowMove.h"
#include "engine/combat/Magic.h"
#include "engine/combat/Ray.h"
#include "engine/combat/Shootable.h"
#include "platform/resources/ComponentRegistry.h"

namespace engine {

void RegisterWeaponComponents() {
    auto& registry = platform::ComponentRegistry::Instance();
    registry.Register<Shootable>("Shootable")
        .Field("speed", &Shootable::SetSpeed, 0.0f, 1000.0f)
        .Custom("amount",
                [](Shootable& shootable, const platform::JsonValue& value, const platform::FieldContext& ctx) {
                    std::vector<float> amount = platform::FieldValue<std::vector<float>>::Read(value, ctx);
                    // Checked here as well as in SetAmount so that the error is reported through
                    // the field's context; a list with one value fails with "got 1 value(s)".
                    if (amount.size() < 2) {
                        ctx.Fail(fmt::format("expected the lowest and the highest damage, got {} value(s)", amount.size()));
                    }
                    shootable.SetAmount(std::move(amount));
                })
        .Field("chargeAmount", &Shootable::SetChargeAmount, 0.0f, 1e7f)
        .Field("defensePercent", &Shootable::SetDefensePercent, 0, 100);
    // These three are registered without any fields to set.
    registry.Register<ArrowMove>("ArrowMove");
    registry.Register<Arrow>("Arrow");
    registry.Register<Magic>("Magic");
    registry.Register<Ray>("Ray")
        .Field("head", &Ray::SetHead)
        .Field("body", &Ray::SetBody)
        .Field("maxLength", &Ray::SetMaxLength, 0.0f, 10000.0f);
}

}  // namespace engine
