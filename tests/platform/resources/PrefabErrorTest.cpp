/*
 * Feeds broken templates to the prefab code and checks that the error tells an author where to
 * look and that the scene stays empty. The first half is a table of JSON texts, each parsed and
 * instantiated under the same made-up file name, with the fragments its message must contain. The
 * second half loads template files from the test data folder, which brings in nesting, paths
 * outside the root and caching. Both register the test components first, since templates name them
 * by type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateError.h"
#include "platform/resources/TestComponents.h"
#include "platform/scene/Scene.h"

using namespace platform;
using namespace prefab_test;

namespace {

// One row of the table: the text to parse and the fragments to look for. The label also becomes
// part of the test's name.
struct BadTemplate {
    const char* label;
    const char* text;
    std::vector<std::string> mentions;  // beyond the file name, which every message carries
};

// GoogleTest finds this by argument lookup and prints the label in its messages instead of the raw
// bytes of the struct.
void PrintTo(const BadTemplate& c, std::ostream* os) { *os << c.label; }

class PrefabErrorTest : public ::testing::TestWithParam<BadTemplate> {
protected:
    // The event list outlives a single test, so it is emptied here; otherwise entries from an
    // earlier test would fail the check at the end of this one.
    void SetUp() override {
        RegisterTestComponents();
        Events().clear();
    }
    Engine engine;
};

// Parsing and instantiating share one try block because some rows fail while the text is read and
// others only when objects are built or references resolved. Either way the error must be a
// TemplateError; another exception type fails the test.
TEST_P(PrefabErrorTest, NamesFileAndFieldAndLeavesNothingBehind) {
    const BadTemplate& c = GetParam();
    try {
        Instantiate(*Prefab::Parse(c.text, "Prefabs/Units/Bad.json"));
        FAIL() << "no error for " << c.label;
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Prefabs/Units/Bad.json"), std::string::npos) << message;
        for (const auto& part : c.mentions) EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
    }
    // Checked after the throw: objects built before the error was met must be gone from the scene,
    // and the test components must not have recorded any event.
    EXPECT_TRUE(engine.activeScene().roots().empty());
    EXPECT_TRUE(Events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PrefabErrorTest,
    ::testing::Values(
        BadTemplate{"malformed", "{\"name\": \"A\",\n  \"components\": [ {\"type\": \"Probe\"} }", {"Prefabs/Units/Bad.json is not valid JSON", "line 2, column 37"}},
        BadTemplate{"not an object", "[1, 2]", {"expected an object"}},
        BadTemplate{"unknown key", R"({"name": "A", "childs": []})", {"childs", "unknown key"}},
        BadTemplate{"bad position", R"({"children": [ {"name": "B", "position": [1, "2"]} ]})", {"children[0].position"}},
        BadTemplate{"entry without type", R"({"components": [ {"count": 1} ]})", {"components[0]", "\"type\""}},
        BadTemplate{"unknown type", R"({"children": [ {"name": "B", "components": [ {"type": "Probee"} ]} ]})",
                    {"Bad/B", "unknown component type \"Probee\""}},
        BadTemplate{"unknown field", R"({"components": [ {"type": "Probe", "cout": 1} ]})", {"Probe.cout", "unknown field", "count", "(line 1, column 44)"}},
        BadTemplate{"int given text", R"({"components": [ {"type": "Probe", "count": "7"}]})", {"Probe.count", "integer", "(line 1, column 45)"}},
        BadTemplate{"int given fraction", R"({"components": [ {"type": "Probe", "count": 1.5}]})", {"Probe.count", "integer"}},
        BadTemplate{"bool given number", R"({"components": [ {"type": "Probe", "flag": 1}]})", {"Probe.flag"}},
        BadTemplate{"float given text", R"({"components": [ {"type": "Probe", "speed": "fast"}]})", {"Probe.speed", "number"}},
        BadTemplate{"vector too short", R"({"components": [ {"type": "Probe", "offset": [1]}]})", {"Probe.offset", "[x, y]"}},
        BadTemplate{"color of text", R"({"components": [ {"type": "Probe", "tint": "red"}]})", {"Probe.tint"}},
        BadTemplate{"unknown enum name", R"({"components": [ {"type": "Probe", "mood": "Grumpy"}]})", {"Probe.mood", "Grumpy", "Calm, Angry, Sleepy"}},
        BadTemplate{"bad list element", R"({"components": [ {"type": "Probe", "numbers": [1, "two", 3]}]})", {"Probe.numbers[1]", "got the string \"two\" (line 1, column 51)"}},
        BadTemplate{"bad enum list element", R"({"components": [ {"type": "Probe", "moods": ["Calm", 2]}]})", {"Probe.moods[1]", "(line 1, column 54)"}},
        BadTemplate{"path finds nothing", R"({"components": [ {"type": "Probe", "target": "Body/Sprit"}], "children": [ {"name": "Body"} ]})",
                    {"Probe.target", "Body/Sprit"}},
        BadTemplate{"object lacks component", R"({"components": [ {"type": "Probe", "partner": "Body"}], "children": [ {"name": "Body"} ]})",
                    {"Probe.partner", "Bad/Body", "has no Probe"}},
        BadTemplate{"list reference lacks component", R"({"components": [ {"type": "Probe", "mines": ["", "Body"]}], "children": [ {"name": "Body", "components": [ {"type": "TestMine"} ]} ]})",
                    {"Probe.mines[0]", "has no TestMine", "(line 1, column 46)"}},
        BadTemplate{"reference given number", R"({"components": [ {"type": "Probe", "anchor": 3}]})", {"Probe.anchor"}},
        BadTemplate{"missing template field", R"({"components": [ {"type": "Probe", "spawn": "Prefabs/Nowhere"}]})", {"Probe.spawn", "Prefabs/Nowhere"}},
        BadTemplate{"field on a later line", "{\"components\": [\n  {\"type\": \"Probe\",\n   \"speed\": \"fast\"}]}",
                    {"Probe.speed", "expected a number, got the string \"fast\" (line 3, column 13)"}},
        BadTemplate{"custom field refuses", R"({"components": [ {"type": "Probe", "note": 12}]})", {"Probe.note", "expected a note"}},
        // A custom reader may read through the value itself; its errors still name file, field and place.
        BadTemplate{"custom field reads a wrong kind", R"({"components": [ {"type": "Probe", "note": {"from": 3}}]})",
                    {"Probe.note.from is not a text (line 1, column 53)"}},
        BadTemplate{"nested given components", R"({"children": [ {"prefab": "Prefabs/Mine", "components": []} ]})", {"children[0].components", "overrides"}},
        BadTemplate{"missing nested template", R"({"children": [ {"prefab": "Prefabs/NoSuchMine"} ]})", {"Prefabs/NoSuchMine", "not found"}}),
    [](const ::testing::TestParamInfo<BadTemplate>& info) {
        // Test names may hold only letters, digits and underscores, so "int given text" becomes
        // "int_given_text". Labels must therefore still differ after the replacement, as
        // GoogleTest refuses duplicate names.
        std::string name = info.param.label;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

// For errors that need real files: templates are loaded through the engine's resources, with the
// root set to the test data folder.
class TemplateFileErrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        engine.resources().SetRoot(DataRoot());
    }

    // Returns the message whether loading or instantiating threw, and checks on the way that the
    // scene is empty. If nothing throws, the failure is recorded and an empty text comes back, so
    // the caller's searches fail too.
    std::string ErrorOf(const char* path) {
        try {
            Instantiate(*engine.resources().LoadPrefab(path));
        } catch (const TemplateError& e) {
            EXPECT_TRUE(engine.activeScene().roots().empty());
            return e.what();
        }
        ADD_FAILURE() << "no error for " << path;
        return {};
    }

    Engine engine;
};

// A template that cannot be found is a ResourceError when asked for directly, whereas a missing
// nested template in the table above has to surface as a TemplateError.
TEST_F(TemplateFileErrorTest, MissingTemplateIsAResourceErrorWithItsPath) {
    try {
        engine.resources().LoadPrefab("Prefabs/Nowhere");
        FAIL();
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/Nowhere"), std::string::npos) << e.what();
    }
    EXPECT_THROW(engine.resources().LoadTemplate("Prefabs/Nowhere"), ResourceError);
    // The path climbs out of the root with "..", and that must be refused as a resource error too.
    EXPECT_THROW(engine.resources().LoadPrefab("../resources/data/Prefabs/Mine"), ResourceError);
}

TEST_F(TemplateFileErrorTest, NestedTemplateErrorsNameBothFiles) {
    const std::string missing = ErrorOf("Prefabs/MissingNested");
    EXPECT_NE(missing.find("Prefabs/MissingNested.json"), std::string::npos) << missing;
    EXPECT_NE(missing.find("MissingNested/Holder"), std::string::npos) << missing;
    EXPECT_NE(missing.find("Prefabs/NoSuchMine"), std::string::npos) << missing;

    // Here the fault lies in the inner file, so the message must name that file and field and also
    // the outer file with the object that nests it.
    const std::string inner = ErrorOf("Prefabs/HolesInside");
    EXPECT_NE(inner.find("Prefabs/BadMine.json"), std::string::npos) << inner;
    EXPECT_NE(inner.find("TestMine.damage"), std::string::npos) << inner;
    EXPECT_NE(inner.find("nested in Prefabs/HolesInside.json as \"HolesInside/Bad1\""), std::string::npos) << inner;

    // A template that nests itself has to end in an error instead of endless recursion.
    const std::string loop = ErrorOf("Prefabs/Loop");
    EXPECT_NE(loop.find("contains itself"), std::string::npos) << loop;
}

// The second load must throw again: had the first attempt left a half-built object in the cache,
// that object would be returned instead. The template scene is checked in between for leftovers.
TEST_F(TemplateFileErrorTest, FailedTemplateObjectIsNotCached) {
    EXPECT_THROW(engine.resources().LoadTemplate("Prefabs/BadMine"), TemplateError);
    EXPECT_TRUE(engine.templateScene().roots().empty());
    EXPECT_THROW(engine.resources().LoadTemplate("Prefabs/BadMine"), TemplateError);
}

}  // namespace
