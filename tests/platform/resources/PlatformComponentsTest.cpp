/*
 * Builds objects from JSON templates and checks that the fields of the physics components arrive
 * with their values, and that a wrong enum name is reported usefully. The component types have to
 * be registered before a template that uses them is instantiated.
 */
#include <gtest/gtest.h>

#include "platform/behavior/BehaviorTree.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

using namespace platform;

namespace {

TEST(PlatformComponentsTest, UnitTemplateSetsBodyColliderAndTree) {
    Engine engine;
    RegisterPlatformComponents();
    const auto prefab = Prefab::Parse(R"({ "name": "Unit", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "fixedRotation": true},
        {"type": "BoxCollider2D", "size": [0.6, 1.6], "offset": [0, 0.8], "isTrigger": true} ] })",
                                      "Unit.json");
    GameObject* unit = Instantiate(*prefab);
    auto* body = unit->GetComponent<Rigidbody2D>();
    auto* box = unit->GetComponent<BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(body->gravityScale(), 0.0f);
    EXPECT_TRUE(body->fixedRotation());
    // The JSON arrays are read as x, then y.
    EXPECT_EQ(box->size(), (Vector2{0.6f, 1.6f}));
    EXPECT_EQ(box->offset(), (Vector2{0.0f, 0.8f}));
    EXPECT_TRUE(box->isTrigger());
}

TEST(PlatformComponentsTest, UnknownBodyTypeNamesTheFieldAndTheFile) {
    Engine engine;
    RegisterPlatformComponents();
    // Parsing stands outside the try block, so it has to accept the wrong name. The value is
    // refused when the component is built, and the message must still know the file name given
    // here.
    const auto prefab = Prefab::Parse(
        R"({ "name": "Unit", "components": [ {"type": "Rigidbody2D", "bodyType": "Floating"} ] })", "Bad.json");
    try {
        Instantiate(*prefab);
        // Reached only if nothing was thrown; without it a template that is wrongly accepted would
        // let the test pass.
        FAIL() << "expected a template error";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("bodyType"), std::string::npos) << message;
    }
}

}  // namespace
