/*
 * Builds a swordsman from JSON text and checks that the values written there arrive in its combat
 * components, or that bad ones are refused with a useful message. Template pastes three component
 * entries into a fixed frame, and Build parses and instantiates the result under the file name
 * Sword.json. The first test gives valid entries and reads them back through the components. The
 * second spoils one entry at a time and expects a TemplateError that mentions both the file and
 * the field.
 */
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/combat/CombatComponents.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/PointComponent.h"
#include "engine/world/WorldComponents.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

namespace engine::combattest {
namespace {

class CombatTemplates : public CombatTest {
protected:
    CombatTemplates() {
        // Instantiation finds components by their registered names, so this has to be done before
        // the first Build. TestSword ties the test's own Sword class to a name that the template
        // can use.
        RegisterWorldComponents();
        RegisterCombatComponents();
        platform::ComponentRegistry::Instance().Register<Sword>("TestSword");
    }

    // A swordsman template with the given faction component, health and dealer entries.
    static std::string Template(const std::string& faction, const std::string& health, const std::string& dealer) {
        // Doubled braces are how fmt writes a literal brace; the single ones are the places filled
        // in. The children Body and HealthBar are there to be named by the "body" and "bar"
        // fields, and Body carries no components.
        return fmt::format(R"({{ "name": "Sword",
  "components": [ {{"type": "TestSword"}}, {{"type": "Updater"}}, {faction}, {health},
                  {{"type": "DamageReceiver"}}, {dealer}, {{"type": "HasBody", "body": "Body"}},
                  {{"type": "PointComponent"}} ],
  "children": [ {{"name": "Body"}}, {{"name": "HealthBar", "components": [{{"type": "HealthBar"}}]}} ] }})",
                           fmt::arg("faction", faction), fmt::arg("health", health), fmt::arg("dealer", dealer));
    }

    static platform::GameObject* Build(const std::string& text) {
        return platform::Instantiate(*platform::Prefab::Parse(text, "Sword.json"));
    }
};

TEST_F(CombatTemplates, EditorValuesAreReadFromTemplates) {
    platform::GameObject* sword =
        Build(Template(R"({"type": "FactionComponent", "faction": "Enemy", "receiver": "Soldier"})",
                       R"({"type": "Health", "bar": "HealthBar", "maxHealth": 250})",
                       R"({"type": "MeleeDamageDealer", "range": 1.5})"));
    const auto* faction = sword->GetComponent<FactionComponent>();
    EXPECT_EQ(faction->Faction(), FactionType::Enemy);
    EXPECT_EQ(faction->Receiver(), ReceiverType::Soldier);
    const auto* health = sword->GetComponent<Health>();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 250.0f);
    // The template holds just the name of a child, and it must have been resolved to the HealthBar
    // component on that very child.
    EXPECT_EQ(health->Bar(), sword->transform().Find("HealthBar")->gameObject().GetComponent<HealthBar>());
    EXPECT_FLOAT_EQ(sword->GetComponent<MeleeDamageDealer>()->Range(), 1.5f);
    EXPECT_EQ(sword->GetComponent<HasBody>()->Body(), sword->transform().Find("Body"));
    EXPECT_EQ(sword->GetComponent<PointComponent>()->GetFactionType(), FactionType::Enemy);
    EXPECT_EQ(sword->GetComponent<DamageReceiver>()->GetFaction(), faction);
}

TEST_F(CombatTemplates, BadValuesAreErrorsNamingTheFileAndField) {
    struct Case {
        const char* field;
        std::string text;
    };
    // Every case spoils one field and keeps the other entries valid, so the error can come from
    // nowhere else. They cover an unknown word for faction, a number where receiver wants a name,
    // a bar that names an existing child without a HealthBar, and text where range wants a number.
    const Case cases[] = {
        {"faction", Template(R"({"type": "FactionComponent", "faction": "Neutral"})", R"({"type": "Health"})",
                             R"({"type": "MeleeDamageDealer"})")},
        {"receiver", Template(R"({"type": "FactionComponent", "receiver": 2})", R"({"type": "Health"})",
                              R"({"type": "MeleeDamageDealer"})")},
        {"bar", Template(R"({"type": "FactionComponent"})", R"({"type": "Health", "bar": "Body"})",
                         R"({"type": "MeleeDamageDealer"})")},
        {"range", Template(R"({"type": "FactionComponent"})", R"({"type": "Health"})",
                           R"({"type": "MeleeDamageDealer", "range": "far"})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            Build(c.text);
            // Reached when Build returned without throwing. The failure doesn't end the test, so
            // the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::TemplateError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Sword.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace engine::combattest
