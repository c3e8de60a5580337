/*
 * Checks that the component registry knows which fields hold resource paths and of what kind. A
 * small test component declares fields with and without a kind; the tests ask the registry for the
 * kind by type and field name, and also read a template to see that marked fields are still
 * filled. The registry is one shared instance, so a mark made in one test stays until the
 * component is registered again.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/ResourceKind.h"
#include "platform/resources/TestComponents.h"

namespace prefab_test {
namespace {

// Covers the ways a field can be declared: a single path, a list of paths, plain text without a
// kind, and a field filled by a custom reader.
class Poster final : public Component {
public:
    std::string picture;
    std::vector<std::string> trees;
    std::string caption;
    std::string controller;
};

// May be called repeatedly; a new registration replaces the earlier one along with any marks added
// to it. For the custom field the kind is passed after the reader, since a function gives no hint
// of what its text refers to.
void RegisterPoster() {
    ComponentRegistry::Instance()
        .Register<Poster>("Poster")
        .Field("picture", &Poster::picture, ResourceKind::Picture)
        .Field("trees", &Poster::trees, ResourceKind::Tree)
        .Field("caption", &Poster::caption)
        .Custom(
            "controller",
            [](Poster& poster, const JsonValue& value, const FieldContext&) { poster.controller = value.AsString(); },
            ResourceKind::Animator);
}

// An unregistered type throws, so a misspelt type in a table cannot pass as ResourceKind::None. An
// unknown field gets no such treatment and simply yields None, as the "noSuchField" row expects.
ResourceKind KindOf(const char* type, const char* field) {
    const ComponentType* found = ComponentRegistry::Instance().Find(type);
    if (!found) throw std::logic_error(std::string("not registered: ") + type);
    return found->ResourceOf(field);
}

TEST(ResourceFieldsTest, KindFollowsTheDeclarationAndTheFieldStillReads) {
    Engine engine;
    RegisterTestComponents();
    RegisterPoster();
    struct Case {
        const char* type;
        const char* field;
        ResourceKind kind;
    };
    // "target" and "note" show that a field taking text or a reference to another object is not a
    // resource unless it is declared as one.
    for (const Case& c : std::vector<Case>{{"Probe", "spawn", ResourceKind::Template},
                                           {"Probe", "spawnTemplate", ResourceKind::Template},
                                           {"Probe", "label", ResourceKind::None},
                                           {"Probe", "target", ResourceKind::None},
                                           {"Probe", "note", ResourceKind::None},
                                           {"Probe", "noSuchField", ResourceKind::None},
                                           {"Poster", "picture", ResourceKind::Picture},
                                           {"Poster", "trees", ResourceKind::Tree},
                                           {"Poster", "caption", ResourceKind::None},
                                           {"Poster", "controller", ResourceKind::Animator}}) {
        EXPECT_EQ(KindOf(c.type, c.field), c.kind) << c.type << "." << c.field;
    }

    const auto prefab = Prefab::Parse(R"({ "components": [ {"type": "Poster", "picture": "Textures/Sign",
        "trees": ["Trees/A", "Trees/B"], "caption": "Hi", "controller": "Animators/Sign"} ] })",
                                      "Sign.json");
    // The marks must not change how values are read: the single path, the list in its order and
    // the custom field all have to arrive unchanged.
    const Poster* poster = Instantiate(*prefab)->GetComponent<Poster>();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->picture, "Textures/Sign");
    EXPECT_EQ(poster->trees, (std::vector<std::string>{"Trees/A", "Trees/B"}));
    EXPECT_EQ(poster->controller, "Animators/Sign");
}

// Marking is strict where asking is lenient: an unknown field or component throws logic_error, so
// a mark cannot silently go nowhere.
TEST(ResourceFieldsTest, MarkingNeedsARegisteredFieldAndRegisteringAgainStartsAfresh) {
    RegisterPoster();
    auto& registry = ComponentRegistry::Instance();
    EXPECT_THROW(registry.MarkResourceField("Poster", "nope", ResourceKind::Picture), std::logic_error);
    EXPECT_THROW(registry.MarkResourceField("NoSuchComponent", "picture", ResourceKind::Picture), std::logic_error);

    registry.MarkResourceField("Poster", "caption", ResourceKind::Font);
    EXPECT_EQ(KindOf("Poster", "caption"), ResourceKind::Font);
    // Registering again has to take "caption" back from Font to None, because its declaration
    // carries no kind.
    RegisterPoster();
    EXPECT_EQ(KindOf("Poster", "caption"), ResourceKind::None);
}

// Pins the kinds of the platform's own components. Two rows expect None, for a colour and for the
// particle effect, so marking either of them as a resource would fail here.
TEST(ResourceFieldsTest, EngineLayerMarksItsResourcePathFields) {
    RegisterPlatformComponents();
    struct Case {
        const char* type;
        const char* field;
        ResourceKind kind;
    };
    for (const Case& c : std::vector<Case>{{"BehaviorTree", "tree", ResourceKind::Tree},
                                           {"Animator", "controller", ResourceKind::Animator},
                                           {"SpriteRenderer", "sprite", ResourceKind::Picture},
                                           {"Image", "sprite", ResourceKind::Picture},
                                           {"Text", "font", ResourceKind::Font},
                                           {"TextMesh", "font", ResourceKind::Font},
                                           {"SpriteRenderer", "color", ResourceKind::None},
                                           {"ParticleSystem", "effect", ResourceKind::None}}) {
        EXPECT_EQ(KindOf(c.type, c.field), c.kind) << c.type << "." << c.field;
    }
}

}  // namespace
}  // namespace prefab_test
