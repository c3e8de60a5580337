/*
 * Supplies the prefab tests with two components, the registration that binds template field names
 * to them, and the folder of template files. Registration ties each name to a member, a setter, an
 * enum table or a lambda; Probe's Awake then copies what was already filled in, so a test can tell
 * values set before waking from later ones. The lifecycle hooks append to one list shared by the
 * whole process, and nothing here empties it, so a test that compares the list has to clear it
 * first.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/json/JsonValue.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"

namespace prefab_test {

using namespace platform;

// Hands out a mutable reference to a function-local static, so every source file that includes
// this header sees the same list and can clear it.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

enum class Mood { Calm, Angry, Sleepy };

// Declared early because Probe holds references to it before its definition.
class TestMine;

// Has a field of every kind a template can set, and remembers what it saw when it woke up.
class Probe final : public Component {
public:
    bool flag = false;
    int count = 0;
    std::string label;
    Vector2 offset;
    Vector3 spot;
    Color tint;
    Mood mood = Mood::Calm;
    std::vector<Mood> moods;
    std::vector<int> numbers;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Probe> partner;
    std::vector<Ref<TestMine>> mines;
    std::shared_ptr<const Prefab> spawn;
    Ref<GameObject> spawnTemplate;
    std::string note;

    float speed() const { return speed_; }
    // Doubling makes the route visible: a template speed of 1.5 reads back as 3, while a write
    // straight to the member would leave 1.5.
    void SetSpeed(float value) { speed_ = value * 2.0f; }

    bool awakeSawPartner = false;
    size_t awakeSawMines = 0;
    // Stays -1 until Awake runs, which tells "never woke" apart from "woke with the default count
    // of 0".
    int awakeSawCount = -1;

    void Awake() override {
        awakeSawPartner = static_cast<bool>(partner);
        awakeSawMines = mines.size();
        awakeSawCount = count;
        Events().push_back(gameObject().name() + ".Awake");
    }
    void OnEnable() override { Events().push_back(gameObject().name() + ".OnEnable"); }
    void OnDestroy() override { Events().push_back(gameObject().name() + ".OnDestroy"); }

private:
    float speed_ = 0.0f;
};

class TestMine final : public Component {
public:
    int damage = 0;
    Ref<GameObject> fuse;
};

inline void RegisterTestComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Probe>("Probe")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("speed", &Probe::SetSpeed)
        .Field("label", &Probe::label)
        .Field("offset", &Probe::offset)
        .Field("spot", &Probe::spot)
        .Field("tint", &Probe::tint)
        .Enum("mood", &Probe::mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy}})
        .Enum("moods", &Probe::moods, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}, {"Sleepy", Mood::Sleepy}})
        .Field("numbers", &Probe::numbers)
        .Field("target", &Probe::target)
        .Field("anchor", &Probe::anchor)
        .Field("partner", &Probe::partner)
        .Field("mines", &Probe::mines)
        .Field("spawn", &Probe::spawn)
        .TemplateObject("spawnTemplate", &Probe::spawnTemplate)
        .Custom("note", [](Probe& probe, const JsonValue& value, const FieldContext& ctx) {
            // The member is looked up only on an object, so a plain string or number leaves this
            // empty.
            const std::optional<JsonValue> from = value.raw().IsObject() ? value.TryMember("from") : std::nullopt;
            if (value.raw().IsString()) {
                probe.note = value.AsString();
            } else if (from) {
                // Stores the name of the object found, not the path: a path leading to an object
                // named Door gives "from Door".
                probe.note = "from " + ctx.FindObject(from->AsString()).name();
            } else {
                // Reached by numbers, arrays and the like, and by an object that has no "from"
                // member.
                ctx.Fail("expected a note text or {\"from\": path}");
            }
        });
    registry.Register<TestMine>("TestMine").Field("damage", &TestMine::damage).Field("fuse", &TestMine::fuse);
}

// Template files used by these tests live next to them.
inline std::filesystem::path DataRoot() {
    return platform::Resources::SourceAssets().parent_path() / "tests/platform/resources/data";
}

}  // namespace prefab_test
