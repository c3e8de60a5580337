// Walks the six data documents shipped under assets/Configs the way the battle, the shops
// and the stores read them, and checks that they agree with each other.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "platform/resources/Resources.h"

namespace {

// Thrown for an unreadable file, broken JSON or a value of the wrong shape. Apart from the test of
// the messages and one EXPECT_NO_THROW, the tests do not catch it, so GoogleTest ends the running
// test and reports the text.
class DocumentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a parsed document together with its place in it, so that every fault names
// the document and the member instead of tripping an assertion inside the JSON library.
class Node final {
public:
    static Node Root(std::shared_ptr<const rapidjson::Document> document, std::string name) {
        // The pointer is taken before the call because `document` is moved into an argument there,
        // and the order in which arguments are evaluated is not fixed.
        const rapidjson::Value* root = document.get();
        return Node(std::move(document), std::move(name), "", root);
    }

    // Throws if this value is not an object or lacks the member, so chained lookups need no checks
    // between them. The child takes its own share of the document, which keeps a node valid after
    // the temporaries it came from are gone, as in Load("level_mode")["level_mode"]. Paths grow
    // with dots: "sword" and then "cost" give "sword.cost".
    Node operator[](const std::string& member) const {
        const rapidjson::Value& object = Object();
        const std::string path = path_.empty() ? member : path_ + "." + member;
        const auto found = object.FindMember(member.c_str());
        if (found == object.MemberEnd()) Fail(path, "is missing");
        return Node(document_, name_, path, &found->value);
    }

    // RapidJSON keeps a member that is written twice, so its name comes out twice here. A caller
    // can find repeats by comparing the count with that of a set.
    std::vector<std::string> MemberNames() const {
        std::vector<std::string> names;
        for (const auto& member : Object().GetObject()) names.emplace_back(member.name.GetString());
        return names;
    }

    // Each element's path gets its index, so the second entry of "sword.damage" is
    // "sword.damage[1]". An empty array gives an empty vector and is no fault; callers that need
    // entries check for them.
    std::vector<Node> Elements() const {
        if (!value_->IsArray()) Fail(path_, "is not an array");
        std::vector<Node> elements;
        for (rapidjson::SizeType i = 0; i < value_->Size(); ++i) {
            elements.push_back(Node(document_, name_, fmt::format("{}[{}]", path_, i), &(*value_)[i]));
        }
        return elements;
    }

    // Stricter than a conversion: 1.5, 1.0 and "125" are all refused, as is a whole number that
    // does not fit an int.
    int Int() const {
        if (!value_->IsInt()) Fail(path_, "is not an integer");
        return value_->GetInt();
    }

    // Takes whole numbers as well as fractions, so a delay may be written as 2 or 2.0.
    double Number() const {
        if (!value_->IsNumber()) Fail(path_, "is not a number");
        return value_->GetDouble();
    }

    std::string Text() const {
        if (!value_->IsString()) Fail(path_, "is not a text");
        // Built with the stored length, so a null character inside the text does not cut it short.
        return std::string(value_->GetString(), value_->GetStringLength());
    }

    std::vector<int> Ints() const {
        std::vector<int> values;
        // The check is made on each element, so the message names the one entry at fault and not
        // just the array.
        for (const Node& element : Elements()) values.push_back(element.Int());
        return values;
    }

    // For messages of checks on the value itself.
    std::string Where() const { return fmt::format("{}: \"{}\"", name_, Shown(path_)); }

private:
    // Private, so a node comes from Root or from another node, and `value_` points into the
    // document that `document_` holds.
    Node(std::shared_ptr<const rapidjson::Document> document, std::string name, std::string path,
         const rapidjson::Value* value)
        : document_(std::move(document)), name_(std::move(name)), path_(std::move(path)), value_(value) {}

    const rapidjson::Value& Object() const {
        if (!value_->IsObject()) Fail(path_, "is not an object");
        return *value_;
    }

    static std::string Shown(const std::string& path) { return path.empty() ? "(document)" : path; }

    // Takes the path as a parameter because operator[] reports a member for which no node exists
    // yet. As it does not return, the callers can use the value straight after their check.
    [[noreturn]] void Fail(const std::string& path, const char* what) const {
        throw DocumentError(fmt::format("{}: \"{}\" {}", name_, Shown(path), what));
    }

    // Shared by all nodes of one document. The last of them to go frees the parsed tree.
    std::shared_ptr<const rapidjson::Document> document_;
    std::string name_;
    std::string path_;
    // Not owned: it points into the tree held by `document_` and must not be kept apart from it.
    const rapidjson::Value* value_ = nullptr;
};

// Strict JSON on purpose: only the built-in "general_config" needs the trailing-comma leniency.
Node Parse(const std::string& name, const std::string& text) {
    auto document = std::make_shared<rapidjson::Document>();
    // The length is passed, so parsing stops at the end of `text` and not at a null character.
    // Full precision makes RapidJSON round decimals correctly, which its faster default does not
    // promise.
    document->Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (document->HasParseError()) {
        // The limit keeps the iterator below within the text even if the fault is reported at its
        // very end.
        const std::size_t offset = std::min(document->GetErrorOffset(), text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
        throw DocumentError(
            fmt::format("{}: line {}: {}", name, line, rapidjson::GetParseError_En(document->GetParseError())));
    }
    return Node::Root(std::move(document), name);
}

// A non-empty environment variable wins over the source tree, so the same checks can run on
// another copy of the assets. The path is used as given, and a wrong one shows up in Load as a
// file that cannot be read.
std::filesystem::path AssetsRoot() {
    if (const char* root = std::getenv("WONDERWAR_ASSETS"); root != nullptr && *root != '\0') return root;
    return platform::Resources::SourceAssets();
}

// The text resource "Configs/<key>", as start-up stores it under the key.
Node Load(const std::string& key) {
    const std::filesystem::path file = AssetsRoot() / "Configs" / (key + ".json");
    // Binary mode leaves line ends as they are in the file, so the parser gets the same bytes on
    // each platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DocumentError(fmt::format("{}: cannot read {}", key, file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(key, text.str());
}

// Levels count from 1 to this number. The strategy document must hold exactly this many entries,
// and the mode lists may name no level beyond it.
constexpr int kLevels = 120;
// Above this level the enemy commander draws its purchases by lot and sends a tenth of each
// defence wave's counts.
constexpr int kLowLevel = 25;

// Every kind the battle builds a provider for, with the "entity_creator" member that
// configures it; twins share their ally kind's record.
const std::vector<std::pair<std::string, std::string>> kCreatorOfKind = {
    {"Miner", "miner"},   {"MinerEnemy", "miner"}, {"Sword", "sword"},   {"SwordEnemy", "sword"},
    {"Archer", "archer"}, {"ArcherEnemy", "archer"}, {"Spear", "spear"}, {"SpearEnemy", "spear"},
    {"Wizard", "wizard"}, {"WizardEnemy", "wizard"}, {"Giant", "giant"}, {"GiantEnemy", "giant"},
    {"ArcherTower", "archer_tower"}, {"ArcherTowerEnemy", "archer_tower"}, {"Minion", "minion"},
    {"Boss", "boss"},     {"Healer", "healer"},     {"SpearLegend", "spear_legend"}, {"Statue", "statue"},
};

// The text that each creator record must carry as its "type". The keys serve a second purpose:
// with "mine" and "magic_minion" they are the full set of members "entity_creator" may have, so a
// new record needs an entry here.
const std::map<std::string, std::string> kCreatorType = {
    {"statue", "Statue"}, {"miner", "Miner"},   {"sword", "Sword"},   {"archer", "Archer"},
    {"archer_tower", "ArcherTower"}, {"spear", "Spear"}, {"wizard", "Wizard"}, {"giant", "Giant"},
    {"minion", "Minion"}, {"boss", "Boss"},     {"healer", "Healer"}, {"spear_legend", "SpearLegend"},
};

// Names are compared whole and with their case, so a caller passes the kind, as in "ArcherTower",
// and gets back the member, "archer_tower".
std::string CreatorMember(const std::string& kind) {
    for (const auto& [k, member] : kCreatorOfKind) {
        if (k == kind) return member;
    }
    return "";
}

// The enemy commander's kind index of the "soldiers" and "reinforcements" arrays.
const std::vector<std::string> kCommanderKinds = {"Miner", "Sword", "Archer", "Spear", "Wizard", "Giant", "Minion"};
// The kind that receives the enemy's skill points of each index.
const std::vector<std::string> kSkillPointKinds = {"Miner", "Sword", "Archer", "Spear", "Wizard", "Giant", "Statue"};

// The lists are searched in a fixed order and the first match wins: a level in both "defense" and
// "time" counts as Defense. A level that none of them names is Dual, and finding that out reads
// all three, so each must be present even if empty.
std::string ModeOf(const Node& levelMode, int level) {
    const std::pair<const char*, const char*> lists[] = {{"defense", "Defense"}, {"boss", "Boss"}, {"time", "Time"}};
    for (const auto& [list, mode] : lists) {
        const auto levels = levelMode[list].Ints();
        if (std::find(levels.begin(), levels.end(), level) != levels.end()) return mode;
    }
    return "Dual";
}

// Tests the helpers above on small faulty texts, because the other tests lean on their messages to
// say where a document is wrong.
TEST(ConfigDocuments, NameTheDocumentAndMemberOfAFault) {
    struct Case {
        std::string text;
        // Run on the parsed root. It does nothing in the cases whose text already fails in Parse.
        std::function<void(const Node&)> read;
        // Pieces that must each occur somewhere in the message; their order does not matter.
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"{\n  \"sword\": {\"cost\": 125 \"time\": 4}\n}", [](const Node&) {}, {"entity_creator", "line 2"}},
        {"{\"sword\": {\"cost\": 125,}}", [](const Node&) {}, {"entity_creator", "line 1"}},
        {"{\"sword\": {}}", [](const Node& root) { root["sword"]["cost"].Int(); },
         {"entity_creator", "\"sword.cost\"", "missing"}},
        {"{\"sword\": {\"cost\": \"125\"}}", [](const Node& root) { root["sword"]["cost"].Int(); },
         {"entity_creator", "\"sword.cost\"", "integer"}},
        {"{\"sword\": {\"damage\": [9, 1.5]}}", [](const Node& root) { root["sword"]["damage"].Ints(); },
         {"\"sword.damage[1]\"", "integer"}},
        {"[]", [](const Node& root) { root["sword"]; }, {"\"(document)\"", "object"}},
    };
    for (const Case& c : cases) {
        try {
            c.read(Parse("entity_creator", c.text));
            // Reached only if neither parsing nor reading threw. It records a failure without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DocumentError& error) {
            for (const std::string& part : c.named) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
            }
        }
    }
}

TEST(ConfigDocuments, EveryCreatableKindHasACreator) {
    const Node creators = Load("entity_creator");

    // These two are not units and lack the usual unit fields, so they are missing from the type
    // table and get checks of their own further down.
    std::set<std::string> expected = {"mine", "magic_minion"};
    for (const auto& [member, type] : kCreatorType) expected.insert(member);
    const auto names = creators.MemberNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected) << "entity_creator: top-level members";
    // The set comparison above cannot see a repeated name, but the count can: a second "sword"
    // makes 15 names against 14 expected.
    EXPECT_EQ(names.size(), expected.size()) << "entity_creator: a member is written twice";

    // Goes by kind and not by record, so a shared record is checked once for each kind that uses
    // it, and the trace says which kind a failure concerns.
    for (const auto& [kind, member] : kCreatorOfKind) {
        SCOPED_TRACE(kind);
        const Node creator = creators[member];
        EXPECT_EQ(creator["type"].Text(), kCreatorType.at(member)) << creator["type"].Where();
        EXPECT_GT(creator["health"].Int(), 0) << creator["health"].Where();
        const auto damage = creator["damage"].Ints();
        // Stops the test here because the next line reads both entries.
        ASSERT_GE(damage.size(), 2u) << creator["damage"].Where();
        // The order holds for negative amounts too: a healer's [-20, -10] passes, while [-10, -20]
        // fails.
        EXPECT_LE(damage[0], damage[1]) << creator["damage"].Where();
        EXPECT_GE(creator["damage_charge"].Int(), 0) << creator["damage_charge"].Where();
        // Zero is allowed here because the statue shares these checks. EveryUnitKindHasARole asks
        // for a speed above zero from the others, and for a cost and time above zero from the
        // kinds that can be ordered.
        EXPECT_GE(creator["speed_move"].Number(), 0.0) << creator["speed_move"].Where();
        EXPECT_GT(creator["speed_attack"].Number(), 0.0) << creator["speed_attack"].Where();
        EXPECT_GT(creator["range"].Int(), 0) << creator["range"].Where();
        EXPECT_GE(creator["cost"].Int(), 0) << creator["cost"].Where();
        EXPECT_GE(creator["time"].Int(), 0) << creator["time"].Where();
    }

    const Node mine = creators["mine"];
    EXPECT_GT(mine["max_gold"].Int(), 0) << mine["max_gold"].Where();
    EXPECT_GE(mine["max_miner"].Int(), 1) << mine["max_miner"].Where();
    EXPECT_GT(mine["gold_dig"].Int(), 0) << mine["gold_dig"].Where();
    // The bag must hold at least what one dig yields: with 10 gold a dig, a bag of 5 fails and a
    // bag of 10 passes.
    EXPECT_GE(mine["bag_gold"].Int(), mine["gold_dig"].Int()) << mine["bag_gold"].Where();
    EXPECT_GT(mine["time_dig"].Number(), 0.0) << mine["time_dig"].Where();

    const Node magic = creators["magic_minion"];
    EXPECT_GE(magic["minion"].Int(), 1) << magic["minion"].Where();
    EXPECT_GT(magic["delay"].Int(), 0) << magic["delay"].Where();
}

TEST(ConfigDocuments, EveryUnitKindHasARole) {
    const Node creators = Load("entity_creator");
    auto value = [&](const std::string& member, const std::string& field) { return creators[member][field].Int(); };

    // The six create buttons, and the minion, which the enemy commander may order too.
    for (const char* member : {"miner", "sword", "archer", "spear", "wizard", "giant", "minion"}) {
        EXPECT_GT(value(member, "cost"), 0) << creators[member]["cost"].Where();
        EXPECT_GT(value(member, "time"), 0) << creators[member]["time"].Where();
    }
    for (const auto& [member, type] : kCreatorType) {
        if (member != "statue") {
            EXPECT_GT(creators[member]["speed_move"].Number(), 0.0) << creators[member].Where();
        }
    }

    std::vector<std::string> byCost = {"miner", "sword", "archer", "spear", "wizard", "giant"};
    std::sort(byCost.begin(), byCost.end(),
              [&](const std::string& a, const std::string& b) { return value(a, "cost") < value(b, "cost"); });
    // Comparing neighbours is enough, as an order that holds for each pair in turn holds for the
    // whole list. Equal build times pass.
    for (std::size_t i = 1; i < byCost.size(); ++i) {
        EXPECT_LE(value(byCost[i - 1], "time"), value(byCost[i], "time"))
            << byCost[i] << " costs more than " << byCost[i - 1] << " but builds faster";
    }

    // The miner is left out on purpose: it may cost less than the sword without breaking the rule
    // that the sword is the cheapest soldier.
    const std::vector<std::string> soldiers = {"sword", "archer", "spear", "wizard", "giant"};
    for (const std::string& other : soldiers) {
        // Each rule skips its own kind, since a strict comparison of a value with itself would
        // fail.
        if (other != "sword") {
            EXPECT_LT(value("sword", "cost"), value(other, "cost")) << "sword is the cheap soldier";
        }
        if (other != "archer") {
            EXPECT_GT(value("archer", "range"), value(other, "range")) << "archer outranges " << other;
        }
        if (other != "giant") {
            EXPECT_GT(value("giant", "cost"), value(other, "cost")) << "giant is the dear soldier";
            EXPECT_GT(value("giant", "health"), value(other, "health")) << "giant outlasts " << other;
        }
        // The giant is skipped because it must outlast the spear. Together the two health rules
        // put the giant first, the spear second and the other three below, in no fixed order.
        if (other != "spear" && other != "giant") {
            EXPECT_GT(value("spear", "health"), value(other, "health")) << "spear outlasts " << other;
        }
        const auto damage = creators[other]["damage"].Ints();
        // Testing the lower bound is enough here, because EveryCreatableKindHasACreator already
        // holds the upper one to at least the same amount.
        EXPECT_TRUE(!damage.empty() && damage[0] > 0) << creators[other]["damage"].Where();
    }
    // The healing bolt's dealer gives health and is handed the negated amount.
    for (int heal : creators["healer"]["damage"].Ints()) EXPECT_LT(heal, 0) << creators["healer"]["damage"].Where();
}

// Which kinds each upgrade effect changes; anywhere else it does nothing and the player
// pays for no difference. Arrows and the statue's laser hit with their own numbers, so
// damage upgrades stay with strikers and blasts, and only the ally miner kind turns attack
// speed into digging speed. "ArcherTowerEnemy" is left out on purpose: enemy towers take
// the player's upgrades aimed at them.
const std::map<std::string, std::set<std::string>> kSkillEffectKinds = {
    {"health", {"Statue", "Miner", "MinerEnemy", "Sword", "SwordEnemy", "Archer", "ArcherEnemy", "Spear", "SpearEnemy",
                "Wizard", "WizardEnemy", "Giant", "GiantEnemy"}},
    {"gold", {"Statue"}},
    {"damage", {"Sword", "SwordEnemy", "Spear", "SpearEnemy", "Wizard", "WizardEnemy", "Giant", "GiantEnemy"}},
    {"defense", {"Statue", "Sword", "SwordEnemy", "Archer", "ArcherEnemy", "Spear", "SpearEnemy", "Wizard",
                 "WizardEnemy", "Giant", "GiantEnemy"}},
    {"bag", {"Miner", "MinerEnemy"}},
    {"speed_attack", {"Miner", "Sword", "SwordEnemy", "Archer", "ArcherEnemy", "ArcherTower", "Spear", "SpearEnemy",
                      "Wizard", "WizardEnemy", "Giant", "GiantEnemy"}},
    {"speed_move", {"Miner", "MinerEnemy", "Sword", "SwordEnemy", "Archer", "ArcherEnemy", "ArcherTower", "Spear",
                    "SpearEnemy", "Wizard", "WizardEnemy", "Giant", "GiantEnemy"}},
    {"minion", {"Wizard", "WizardEnemy"}},
};

// The upgrade dialog's entries, their slot counts and the kinds their skills may reach.
struct UpgradeEntry {
    std::string kind;
    // The exact number of skills the entry must have; one too many fails just as one too few does.
    std::size_t slots;
    // A skill element must pass two tables, this one and kSkillEffectKinds. For the Statue entry,
    // "speed_attack" may therefore reach ArcherTower, which is in both, but not Statue, which that
    // effect does not list.
    std::set<std::string> targets;
};
const std::vector<UpgradeEntry> kUpgradeEntries = {
    {"Statue", 4, {"Statue", "ArcherTower"}}, {"Miner", 3, {"Miner", "MinerEnemy"}},
    {"Sword", 2, {"Sword", "SwordEnemy"}},    {"Archer", 1, {"Archer", "ArcherEnemy"}},
    {"Spear", 3, {"Spear", "SpearEnemy"}},    {"Wizard", 2, {"Wizard", "WizardEnemy"}},
    {"Giant", 2, {"Giant", "GiantEnemy"}},
};

// Indexes the entries by kind for the two tests that need them. A repeated kind is reported as a
// failure, but the caller still gets a usable map.
std::map<std::string, Node> SkillEntries(const Node& document) {
    std::map<std::string, Node> entries;
    for (const Node& entry : document["entities"].Elements()) {
        // emplace leaves an existing entry in place and returns false, so later checks go on with
        // the first of two. Node has no default constructor, so the map cannot be filled or read
        // with operator[].
        const bool added = entries.emplace(entry["type"].Text(), entry).second;
        EXPECT_TRUE(added) << entry["type"].Where() << " repeats a kind, which replaces the earlier entry";
    }
    return entries;
}

TEST(ConfigDocuments, EveryUpgradeSlotHasItsSkill) {
    const auto entries = SkillEntries(Load("entity_skills"));
    // With the lookup of each kind below, equal sizes mean that the document has these kinds and
    // no others.
    EXPECT_EQ(entries.size(), kUpgradeEntries.size());

    for (const UpgradeEntry& expected : kUpgradeEntries) {
        SCOPED_TRACE(expected.kind);
        const auto found = entries.find(expected.kind);
        // Must stop the test, because the iterator is followed right after.
        ASSERT_NE(found, entries.end()) << "entity_skills: no entry of type " << expected.kind;
        const auto skills = found->second["skills"].Elements();
        EXPECT_EQ(skills.size(), expected.slots) << found->second["skills"].Where();
        for (const Node& skill : skills) {
            EXPECT_FALSE(skill["name"].Text().empty()) << skill["name"].Where();
            EXPECT_FALSE(skill["description"].Text().empty()) << skill["description"].Where();
            EXPECT_GT(skill["price"].Int(), 0) << skill["price"].Where();
            EXPECT_GE(skill["max"].Int(), 1) << skill["max"].Where();
            const auto elements = skill["elements"].Elements();
            EXPECT_FALSE(elements.empty()) << skill["elements"].Where();
            // A unit's skin follows the sum of its list's levels, so one element per kind
            // keeps the battle's look in step with the levels the dialog shows.
            std::set<std::string> reached;
            for (const Node& element : elements) {
                const std::string id = element["id"].Text();
                const std::string target = element["target"].Text();
                const auto effect = kSkillEffectKinds.find(id);
                // An assertion again because `effect` is followed next. The price of it is that
                // the skills after an unknown effect are not checked in that run.
                ASSERT_NE(effect, kSkillEffectKinds.end()) << element["id"].Where() << " is no upgrade effect";
                EXPECT_TRUE(effect->second.count(target)) << element["target"].Where() << ": " << id
                                                          << " does nothing to " << target;
                EXPECT_TRUE(expected.targets.count(target)) << element["target"].Where() << " is not a "
                                                            << expected.kind << " upgrade";
                EXPECT_TRUE(reached.insert(target).second) << element["target"].Where() << " is reached twice";
                EXPECT_GT(element["amount"].Int(), 0) << element["amount"].Where();
            }
        }
    }
}

// Which ally kinds each booster effect reaches: timed switches are read only by ally units
// of the named kind, and arrows ignore the archer's damage switch.
const std::map<std::string, std::set<std::string>> kBoosterEffectKinds = {
    {"speed_dig", {"Miner"}},
    {"speed_attack", {"Sword", "Archer", "ArcherTower", "Spear", "Wizard", "Giant", "Healer", "SpearLegend", "Boss"}},
    {"damage", {"Sword", "Spear", "Wizard", "Giant", "Healer", "SpearLegend", "Boss"}},
    {"defense", {"Statue", "Sword", "Archer", "Spear", "Wizard", "Giant", "Healer", "SpearLegend", "Boss"}},
    {"laser_attack", {"Statue"}},
    {"provider", {"Miner", "Sword", "Archer", "Spear", "Wizard", "Giant", "Healer", "SpearLegend", "Boss"}},
    {"health", {"Statue"}},
};
// These effects act once and run no timer. Their elements need a positive amount, and their time
// is not judged.
const std::set<std::string> kOnceOnlyEffects = {"provider", "health"};

TEST(ConfigDocuments, EveryBoosterKindHasAnEffectThePlayerSees) {
    const Node creators = Load("entity_creator");
    const Node document = Load("entity_booster");
    const std::vector<std::string> kinds = {"MinerHarder", "SwordRage",    "Healer",       "RainArrow",
                                            "SpearMadness", "GoldenSpear", "StatueTurret", "Griffon"};

    std::map<std::string, int> seen;
    // Lives across all boosters, unlike `timed` below, which starts empty for each one.
    std::set<std::pair<std::string, std::string>> switches;
    for (const Node& booster : document["boosters"].Elements()) {
        const std::string type = booster["type"].Text();
        SCOPED_TRACE(type);
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), type), kinds.end()) << booster["type"].Where();
        // Counted even for an unknown type, which the line above has already reported.
        ++seen[type];
        EXPECT_FALSE(booster["name"].Text().empty()) << booster["name"].Where();
        EXPECT_FALSE(booster["description"].Text().empty()) << booster["description"].Where();
        EXPECT_GT(booster["price"].Int(), 0) << booster["price"].Where();
        const auto elements = booster["elements"].Elements();
        EXPECT_FALSE(elements.empty()) << booster["elements"].Where();

        std::set<std::string> timed;
        for (const Node& element : elements) {
            const std::string id = element["id"].Text();
            const std::string target = element["target"].Text();
            const int amount = element["amount"].Int();
            // Read for each element, so even a "provider" or "health" one must carry a whole
            // number here.
            const int seconds = element["time_effect"].Int();
            const auto effect = kBoosterEffectKinds.find(id);
            ASSERT_NE(effect, kBoosterEffectKinds.end()) << element["id"].Where() << " is no booster effect";
            EXPECT_TRUE(effect->second.count(target)) << element["target"].Where() << ": " << id << " does nothing to "
                                                      << target;
            if (id == "provider") {
                // A missing record makes the lookup throw. Catching that here turns it into a
                // failure of this one element, and the loop goes on.
                EXPECT_NO_THROW(creators[CreatorMember(target)]) << element["target"].Where() << " has no creator";
            }
            if (kOnceOnlyEffects.count(id)) {
                EXPECT_GT(amount, 0) << element["amount"].Where();
                // Leaves before the timer checks, so several once-only elements may share an
                // effect: one booster can provide both a Healer and a Sword.
                continue;
            }
            EXPECT_GT(seconds, 0) << element["time_effect"].Where();
            if (id == "speed_dig" || id == "speed_attack" || id == "damage") {
                // The amount is a factor, so 1 would change nothing. "defense" is only asked for
                // more than zero, and "laser_attack" gets no check of its amount beyond being a
                // whole number.
                EXPECT_GE(amount, 2) << element["amount"].Where() << " multiplies by too little to show";
            } else if (id == "defense") {
                EXPECT_GT(amount, 0) << element["amount"].Where();
            }
            // Timers are kept per booster and effect: a second element with the same effect
            // would only lengthen the first one's time.
            EXPECT_TRUE(timed.insert(id).second) << element["id"].Where() << " is timed twice in one booster";
            // Switches are shared by all boosters: the first timer to end would switch the other off.
            EXPECT_TRUE(switches.insert({id, target}).second) << element.Where() << " shares the " << id << " switch of "
                                                              << target << " with another booster";
        }
    }
    // Looking up a kind that never occurred creates it with a count of 0, so a missing booster
    // fails here just as a repeated one does.
    for (const std::string& kind : kinds) EXPECT_EQ(seen[kind], 1) << "entity_booster: " << kind;
}

TEST(ConfigDocuments, LevelModesNameEachLevelOnce) {
    const Node levelMode = Load("level_mode")["level_mode"];
    // Shared by the three lists, so it finds a level written twice in one list as well as a level
    // that stands in two.
    std::set<int> seen;
    for (const char* list : {"defense", "boss", "time"}) {
        for (const Node& entry : levelMode[list].Elements()) {
            const int level = entry.Int();
            EXPECT_TRUE(level >= 1 && level <= kLevels) << entry.Where() << " is no level";
            // A level in two lists plays only the first of them.
            EXPECT_TRUE(seen.insert(level).second) << entry.Where() << " names level " << level << " again";
        }
    }
}

TEST(ConfigDocuments, EveryLevelHasItsStrategy) {
    const Node levelMode = Load("level_mode")["level_mode"];
    const auto strategies = Load("enemy_strategy")["levels"].Elements();
    // Guards the indexing below, where level 1 is element 0 and level 120 is element 119.
    ASSERT_EQ(strategies.size(), static_cast<std::size_t>(kLevels));

    for (int level = 1; level <= kLevels; ++level) {
        const Node& strategy = strategies[level - 1];
        SCOPED_TRACE(level);
        // Ties the written level to the position, so entries that were swapped or left out show up
        // even when the count is right.
        EXPECT_EQ(strategy["level"].Int(), level) << strategy["level"].Where();
        const std::string mode = strategy["mode"].Text();
        // The mode is stored twice, here and through the lists of "level_mode". Moving a level to
        // another mode means changing both documents.
        EXPECT_EQ(mode, ModeOf(levelMode, level)) << strategy["mode"].Where();

        const auto soldiers = strategy["soldiers"].Ints();
        // The commander counts the enemy's miners as MinerEnemy (index 7) in an array one
        // entry longer than this one.
        ASSERT_EQ(soldiers.size(), kCommanderKinds.size()) << strategy["soldiers"].Where();
        const auto reinforcements = strategy["reinforcements"].Ints();
        // May be shorter than the list of kinds, unlike "soldiers", which must name a count for
        // each.
        EXPECT_LE(reinforcements.size(), kCommanderKinds.size()) << strategy["reinforcements"].Where();
        for (int count : soldiers) EXPECT_GE(count, 0) << strategy["soldiers"].Where();
        for (int count : reinforcements) EXPECT_GE(count, 0) << strategy["reinforcements"].Where();
        // The result is dropped. The call is there to throw if the member is missing or holds
        // anything but whole numbers; the values are judged in the next tests.
        strategy["skills"].Ints();
        // Both attack values are read for each level, so they must be present in every mode, but
        // only Defense levels have limits set on them.
        const int attackTime = strategy["attack_time"].Int();
        const double attackDelay = strategy["attack_delay"].Number();

        int army = 0;
        // Starts at 1 to leave out the miners, so a level that sends nothing but miners fails.
        for (std::size_t i = 1; i < soldiers.size(); ++i) {
            // Whole division is done per kind, before adding: on Defense level 30, counts of 9, 9
            // and 25 field 0, 0 and 2 units, not 4. Level 25 itself still gets its full counts.
            army += (mode == "Defense" && level > kLowLevel) ? soldiers[i] / 10 : soldiers[i];
        }
        EXPECT_GT(army, 0) << strategy["soldiers"].Where() << " gives the enemy nothing to field";
        if (mode == "Defense") {
            // Summoned minions are counted down but never up, so a wave with wizards would
            // never count as beaten.
            EXPECT_EQ(soldiers[4], 0) << strategy["soldiers"].Where() << " sends wizards in a wave";
            EXPECT_GE(attackTime, 1) << strategy["attack_time"].Where();
            EXPECT_GT(attackDelay, 0.0) << strategy["attack_delay"].Where();
        }
    }
}

TEST(ConfigDocuments, EnemyUpgradesStayWithinWhatThePlayerCanBuy) {
    const auto entries = SkillEntries(Load("entity_skills"));
    // The highest level of each skill, by kind and in document order, so that position j below is
    // the same skill in both.
    std::map<std::string, std::vector<int>> maxima;
    for (const auto& [kind, entry] : entries) {
        for (const Node& skill : entry["skills"].Elements()) maxima[kind].push_back(skill["max"].Int());
    }

    // Only the vector from Elements() lives on through the loop. The nodes in it hold the
    // document, so the other temporaries of this line may go.
    for (const Node& strategy : Load("enemy_strategy")["levels"].Elements()) {
        const auto points = strategy["skills"].Ints();
        // The statue's gold upgrade pays the player whichever statue carries it, and any
        // entry at the statue's index starts the enemy statue's payouts.
        EXPECT_LT(points.size(), kSkillPointKinds.size()) << strategy["skills"].Where() << " reaches the statue";
        // The check above does not stop the test, so the loop has its own bound to keep from
        // reading past the table of kinds.
        for (std::size_t i = 0; i < points.size() && i < kSkillPointKinds.size(); ++i) {
            const std::vector<int>& max = maxima[kSkillPointKinds[i]];
            // Looking up a kind without skills creates an empty list, which would make the
            // division below one by zero.
            ASSERT_FALSE(max.empty()) << strategy["skills"].Where() << ": no skills for " << kSkillPointKinds[i];
            EXPECT_GE(points[i], 0) << strategy["skills"].Where();
            const int n = static_cast<int>(max.size());
            const int even = points[i] / n;
            for (int j = 0; j < n; ++j) {
                // Points are shared evenly, and what is left goes one each to the first skills: 8
                // points over 3 skills give 3, 3 and 2. Each share must fit its own skill's
                // maximum, so a total within the sum of the maxima can still fail.
                const int spread = even + (j < points[i] - even * n ? 1 : 0);
                EXPECT_LE(spread, max[j]) << strategy["skills"].Where() << ": " << kSkillPointKinds[i] << " skill " << j
                                          << " at level " << spread << " beyond the player's " << max[j];
            }
        }
    }
}

// Compares each level with an earlier one: skills with the level just before, and soldiers with
// the last Dual level, since the other modes field armies of another kind.
TEST(ConfigDocuments, EnemyGrowsSteadily) {
    std::vector<int> lastSkills;
    std::vector<int> lastDual;
    for (const Node& strategy : Load("enemy_strategy")["levels"].Elements()) {
        const auto skills = strategy["skills"].Ints();
        if (!lastSkills.empty()) {
            ASSERT_EQ(skills.size(), lastSkills.size()) << strategy["skills"].Where();
            for (std::size_t i = 0; i < skills.size(); ++i) {
                EXPECT_GE(skills[i], lastSkills[i]) << strategy["skills"].Where() << " drops at index " << i;
            }
        }
        // Stored before the mode is looked at, so that skills are followed through levels of all
        // modes.
        lastSkills = skills;
        if (strategy["mode"].Text() != "Dual") continue;
        const auto soldiers = strategy["soldiers"].Ints();
        if (!lastDual.empty()) {
            // Stops at the shorter of the two lists, because their lengths are checked in
            // EveryLevelHasItsStrategy and not here.
            for (std::size_t i = 0; i < soldiers.size() && i < lastDual.size(); ++i) {
                EXPECT_GE(soldiers[i], lastDual[i]) << strategy["soldiers"].Where() << " drops " << kCommanderKinds[i];
            }
        }
        lastDual = soldiers;
    }
}

TEST(ConfigDocuments, EveryShopPackageExists) {
    std::map<std::string, Node> shops;
    for (const Node& shop : Load("iap_config")["shops"].Elements()) {
        const std::string type = shop["type"].Text();
        EXPECT_TRUE(type == "gems" || type == "coins") << shop["type"].Where();
        EXPECT_TRUE(shops.emplace(type, shop).second) << shop["type"].Where() << " repeats a shop";
    }
    // Needed before the calls of at() below, which throw for a shop that is not there.
    ASSERT_TRUE(shops.count("gems") && shops.count("coins")) << "iap_config: both shops";

    // The gem shop's buttons are the purchase items 0 to 6 (no ads, free gems, five packs);
    // the coin shop's are the store items 0 to 5 (free coins, five packs).
    const auto gems = shops.at("gems")["elements"].Elements();
    const auto coins = shops.at("coins")["elements"].Elements();
    // The count is exact because a package's position is its item number, so an extra or missing
    // entry would shift the ones after it.
    ASSERT_EQ(gems.size(), 7u) << shops.at("gems")["elements"].Where();
    ASSERT_EQ(coins.size(), 6u) << shops.at("coins")["elements"].Where();
    for (const auto* packages : {&gems, &coins}) {
        // For all packages the amount is only read as a whole number. The gem shop's item 0
        // removes ads, so no positive amount is asked of it.
        for (const Node& package : *packages) {
            EXPECT_FALSE(package["package"].Text().empty()) << package["package"].Where();
            package["amount"].Int();
            EXPECT_GE(package["price"].Number(), 0.0) << package["price"].Where();
        }
    }

    for (std::size_t i = 1; i < gems.size(); ++i) {
        EXPECT_GT(gems[i]["amount"].Int(), 0) << gems[i]["amount"].Where();
        // Growth is asked from the second pack on: item 3 is compared with item 2, the first pack,
        // which need not beat the free gems.
        if (i > 2) {
            EXPECT_GT(gems[i]["amount"].Int(), gems[i - 1]["amount"].Int()) << gems[i]["amount"].Where();
        }
    }
    EXPECT_GT(coins[0]["amount"].Int(), 0) << coins[0]["amount"].Where();
    for (std::size_t i = 1; i < coins.size(); ++i) {
        // The shop takes the price cut to whole gems.
        EXPECT_GE(coins[i]["price"].Number(), 1.0) << coins[i]["price"].Where();
        EXPECT_GT(coins[i]["amount"].Int(), coins[i - 1]["amount"].Int()) << coins[i]["amount"].Where();
        // The free coins at index 0 are left out, since a price of zero cannot be divided by. From
        // there on value may not fall: 500 coins for 5 gems are 100 a gem, so a pack for 10 gems
        // needs at least 1000.
        if (i > 1) {
            const double value = coins[i]["amount"].Int() / coins[i]["price"].Number();
            const double before = coins[i - 1]["amount"].Int() / coins[i - 1]["price"].Number();
            EXPECT_GE(value, before) << coins[i].Where() << " gives fewer coins per gem than the smaller pack";
        }
    }
}

}  // namespace
