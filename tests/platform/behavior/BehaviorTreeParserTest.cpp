/*
 * Feeds small behavior tree texts to the parser and checks either the asset it builds or the error
 * it raises, with source, line and fault. An asset has two layers: the nodes as written, and a
 * plan in which tree references are expanded. The structural checks therefore walk plan indices
 * and look up the node behind each. The loading tests write real files under a temporary root and
 * go through a cache that outlives the fixture, so it is emptied after each of them.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/BehaviorTreeError.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

using Kind = BehaviorTreeAsset::Kind;

// The source name is fixed because the parameterized error test compares e.source() with it and
// expects messages to begin with it.
std::shared_ptr<const BehaviorTreeAsset> Parse(const std::string& text) {
    return BehaviorTreeAsset::Parse(text, "Trees/Test");
}

// Goes from a plan position to the node behind it: plan()[planIndex].node is an index into
// nodes(). The two index spaces are separate, so a plan index must not be used on nodes()
// directly.
const BehaviorTreeAsset::Node& PlanNode(const BehaviorTreeAsset& a, int planIndex) {
    return a.nodes()[static_cast<size_t>(a.plan()[static_cast<size_t>(planIndex)].node)];
}

TEST(BehaviorTreeParser, BuildsNestedTreesAndExpandsReferences) {
    const auto asset = Parse(R"(// a soldier's outline
tree("Root")
    fallback
        tree("Retreat")   // first branch
        tree("Fight")

tree("Retreat")
    while IsRetreatCommand
        sequence
            not IsRetreat
            StopCurrentAction
            Retreat
tree("Fight")
    repeat 3
        parallel
            WaitTime(1.0, 3)
            Say("hi \"you\"", -2, true)
)");
    // Names keep the order of definition; sorted, "Fight" would come first.
    EXPECT_EQ(asset->treeNames(), (std::vector<std::string>{"Root", "Retreat", "Fight"}));

    // Root > fallback > [ref Retreat > while > sequence > ..., ref Fight > repeat > parallel > ...]
    const auto& plan = asset->plan();
    ASSERT_EQ(PlanNode(*asset, 0).kind, Kind::Tree);
    const int fallback = plan[0].children.at(0);
    EXPECT_EQ(PlanNode(*asset, fallback).kind, Kind::Fallback);
    EXPECT_EQ(PlanNode(*asset, fallback).line, 3);
    // ASSERT is used where later lines index into what is checked, so a wrong shape ends the test
    // instead of reading past the children.
    ASSERT_EQ(plan[static_cast<size_t>(fallback)].children.size(), 2u);
    const int retreat = plan[static_cast<size_t>(fallback)].children[0];
    EXPECT_EQ(asset->Label(plan[static_cast<size_t>(retreat)].node), "tree(\"Retreat\")");
    // A reference has the body of the tree it names as its child, with no second tree entry in
    // between.
    const int loop = plan[static_cast<size_t>(retreat)].children.at(0);
    EXPECT_EQ(asset->Label(plan[static_cast<size_t>(loop)].node), "while IsRetreatCommand");
    // Child 0 of a while is its body. The condition is not found there, although it is written
    // first.
    const int sequence = plan[static_cast<size_t>(loop)].children.at(0);
    ASSERT_EQ(plan[static_cast<size_t>(sequence)].children.size(), 3u);
    // "not IsRetreat" on one line is a not with the task as its child, both on line 10.
    const int inverted = plan[static_cast<size_t>(sequence)].children[0];
    EXPECT_EQ(PlanNode(*asset, inverted).kind, Kind::Not);
    EXPECT_EQ(PlanNode(*asset, plan[static_cast<size_t>(inverted)].children.at(0)).name, "IsRetreat");
    EXPECT_EQ(PlanNode(*asset, plan[static_cast<size_t>(inverted)].children.at(0)).line, 10);

    const int fight = plan[static_cast<size_t>(fallback)].children[1];
    const int repeat = plan[static_cast<size_t>(fight)].children.at(0);
    EXPECT_EQ(PlanNode(*asset, repeat).count, 3);
    const int parallel = plan[static_cast<size_t>(repeat)].children.at(0);
    const auto& wait = PlanNode(*asset, plan[static_cast<size_t>(parallel)].children.at(0));
    ASSERT_EQ(wait.args.size(), 2u);
    // The decimal point decides the type: 1.0 is a Float although its value is whole, and 3 is an
    // Int. The label checked below keeps that form as well.
    EXPECT_EQ(wait.args[0].type(), bt::Literal::Type::Float);
    EXPECT_DOUBLE_EQ(wait.args[0].asNumber(), 1.0);
    EXPECT_EQ(wait.args[1].type(), bt::Literal::Type::Int);
    EXPECT_EQ(asset->Label(plan[static_cast<size_t>(plan[static_cast<size_t>(parallel)].children[0])].node),
              "WaitTime(1.0, 3)");
    const auto& say = PlanNode(*asset, plan[static_cast<size_t>(parallel)].children.at(1));
    ASSERT_EQ(say.args.size(), 3u);
    // In the raw string the backslashes belong to the tree text, so it is the parser that turns
    // them and the quotes into plain quotes.
    EXPECT_EQ(say.args[0].asString(), "hi \"you\"");
    EXPECT_EQ(say.args[1].asInt(), -2);
    EXPECT_TRUE(say.args[2].asBool());
    // Four tasks come from "Retreat" and two from "Fight". The condition IsRetreatCommand counts
    // like any other task.
    EXPECT_EQ(asset->taskInstanceCount(), 6);
}

TEST(BehaviorTreeParser, TreeUsedTwiceGetsTwoInstances) {
    const auto asset = Parse(R"(tree("Root")
    parallel
        tree("Wait")
        tree("Wait")
tree("Wait")
    while not IsDone(2)
        WaitTime(0.5)
)");
    // Root, parallel, 2 x (reference, while, not, condition task, wait task).
    EXPECT_EQ(asset->plan().size(), 12u);
    // Two expansions with two tasks each, IsDone and WaitTime, make 4: instances count per use,
    // not per definition.
    EXPECT_EQ(asset->taskInstanceCount(), 4);
    // Entry 2 is the first reference, after Root at 0 and parallel at 1.
    const int loop = asset->plan()[2].children.at(0);
    EXPECT_EQ(asset->Label(asset->plan()[static_cast<size_t>(loop)].node), "while not IsDone(2)");
}

struct ParseErrorCase {
    // Becomes part of the test's name, so gtest needs it to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* text;
    int line;
    const char* fault;
};

class BehaviorTreeParseErrors : public testing::TestWithParam<ParseErrorCase> {};

TEST_P(BehaviorTreeParseErrors, NameSourceLineAndFault) {
    const auto& c = GetParam();
    try {
        Parse(c.text);
        FAIL() << "parsed without error";
    } catch (const BehaviorTreeError& e) {
        EXPECT_EQ(e.source(), "Trees/Test");
        EXPECT_EQ(e.line(), c.line) << e.what();
        const std::string what = e.what();
        EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        if (c.line > 0) {
            // rfind with position 0 can match only at the start, which makes this a prefix test,
            // for example for "Trees/Test:2: ".
            EXPECT_EQ(what.rfind("Trees/Test:" + std::to_string(c.line) + ": ", 0), 0u) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BehaviorTreeParseErrors,
    testing::Values(
        ParseErrorCase{"Tab", "tree(\"Root\")\n\tA\n", 2, "tab in indentation"},
        ParseErrorCase{"Misaligned", "tree(\"Root\")\n    sequence\n        A\n      B\n", 4, "bad indentation"},
        ParseErrorCase{"IndentBeforeTree", "    A\ntree(\"Root\")\n    A\n", 1, "before any tree"},
        ParseErrorCase{"NodeAtColumnZero", "tree(\"Root\")\n    A\nsequence\n", 3, "column 0"},
        ParseErrorCase{"UnknownNode", "tree(\"Root\")\n    sequense\n        A\n", 2, "unknown node \"sequense\""},
        ParseErrorCase{"NumberAsNode", "tree(\"Root\")\n    42\n", 2, "unknown node \"42\""},
        ParseErrorCase{"DecoratorWithoutChild", "tree(\"Root\")\n    sequence\n        not\n        A\n", 3,
                       "not needs exactly one child, has 0"},
        ParseErrorCase{"DecoratorWithTwoChildren", "tree(\"Root\")\n    mute\n        A\n        B\n", 2,
                       "mute needs exactly one child, has 2"},
        ParseErrorCase{"WhileWithoutBody", "tree(\"Root\")\n    while IsX\n", 2, "while needs exactly one child"},
        ParseErrorCase{"WhileWithoutCondition", "tree(\"Root\")\n    while\n        A\n", 2, "needs a condition"},
        ParseErrorCase{"WhileOnComposite", "tree(\"Root\")\n    while sequence\n        A\n", 2,
                       "condition of while must be a task"},
        ParseErrorCase{"TreeWithTwoChildren", "tree(\"Root\")\n    A\n    B\n", 1, "exactly one child, has 2"},
        ParseErrorCase{"EmptyComposite", "tree(\"Root\")\n    sequence\n", 2, "at least one child"},
        ParseErrorCase{"TaskWithChildren", "tree(\"Root\")\n    not A\n        B\n", 3, "task \"A\" on line 2"},
        ParseErrorCase{"UndefinedReference", "tree(\"Root\")\n    fallback\n        tree(\"Fight\")\n", 3,
                       "tree \"Fight\" is not defined"},
        ParseErrorCase{"NoRoot", "tree(\"Main\")\n    A\n", 0, "no tree(\"Root\")"},
        ParseErrorCase{"Empty", "// nothing here\n\n", 0, "no tree(\"Root\")"},
        ParseErrorCase{"DefinedTwice", "tree(\"Root\")\n    A\ntree(\"Root\")\n    B\n", 3, "defined twice (first on line 1)"},
        ParseErrorCase{"Cycle", "tree(\"Root\")\n    tree(\"A\")\ntree(\"A\")\n    sequence\n        tree(\"B\")\ntree(\"B\")\n    tree(\"A\")\n",
                       7, "A -> B -> A"},
        ParseErrorCase{"RepeatFraction", "tree(\"Root\")\n    repeat 2.5 A\n", 2, "positive whole number"},
        ParseErrorCase{"RepeatZero", "tree(\"Root\")\n    repeat 0\n        A\n", 2, "positive whole number"},
        ParseErrorCase{"FourArguments", "tree(\"Root\")\n    A(1, 2, 3, 4)\n", 2, "at most 3"},
        ParseErrorCase{"BareWordArgument", "tree(\"Root\")\n    A(fast)\n", 2, "argument 1 of task \"A\""},
        ParseErrorCase{"UnclosedArguments", "tree(\"Root\")\n    A(1, 2\n", 2, "expected \",\" or \")\""},
        ParseErrorCase{"UnclosedString", "tree(\"Root\")\n    A(\"x)\n", 2, "not closed"},
        ParseErrorCase{"TrailingWords", "tree(\"Root\")\n    sequence A\n", 2, "unexpected \"A\""},
        ParseErrorCase{"UnquotedTreeName", "tree(Root)\n    A\n", 1, "quoted name"},
        ParseErrorCase{"MalformedNumber", "tree(\"Root\")\n    A(1.2.3)\n", 2, "malformed number"}),
    [](const testing::TestParamInfo<ParseErrorCase>& info) { return std::string(info.param.name); });

// Slashes inside quotes must not begin a comment, and the carriage returns must not become part of
// a line's content. Plan entry 1 is the task under Root.
TEST(BehaviorTreeParser, AcceptsWindowsLineEndingsAndTrailingComments) {
    const auto asset = Parse("tree(\"Root\")\r\n    A(\"// not a comment\") // a comment\r\n");
    EXPECT_EQ(PlanNode(*asset, 1).args.at(0).asString(), "// not a comment");
}

// Builds Root -> T0 -> ... -> T(MaxDepth + 1) -> A. The chain has no cycle and no undefined name,
// so its depth is the only thing left to reject.
TEST(BehaviorTreeParser, DeepReferenceChainsAreRejected) {
    std::string text = "tree(\"Root\")\n    tree(\"T0\")\n";
    for (int i = 0; i < BehaviorTreeAsset::MaxDepth + 1; ++i) {
        text += "tree(\"T" + std::to_string(i) + "\")\n    tree(\"T" + std::to_string(i + 1) + "\")\n";
    }
    text += "tree(\"T" + std::to_string(BehaviorTreeAsset::MaxDepth + 1) + "\")\n    A\n";
    EXPECT_THROW(Parse(text), BehaviorTreeError);
}

class BehaviorTreeLoading : public testing::Test {
protected:
    void SetUp() override {
        // The fixture's address keeps apart the directories of fixtures that are alive together in
        // one process.
        root_ = std::filesystem::path(testing::TempDir()) /
                ("bt_assets_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(root_ / "Trees");
        engine_.resources().SetRoot(root_);
    }
    void TearDown() override {
        // Without this, a later test that loads the same path would get this test's asset.
        BehaviorTreeAsset::ClearCache();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a Load follows. A file of the same name is overwritten.
        std::ofstream(root_ / "Trees" / (name + ".bt")) << text;
    }

    Engine engine_;
    std::filesystem::path root_;
};

TEST_F(BehaviorTreeLoading, CachesByPathAndNamesTheFileInErrors) {
    Write("Soldier", "tree(\"Root\")\n    Idle\n");
    const auto first = BehaviorTreeAsset::Load("Trees/Soldier");
    EXPECT_EQ(first->source(), "Trees/Soldier");
    Write("Soldier", "tree(\"Root\")\n    Other\n");
    // Comparing pointers shows that the second Load neither picks up the changed file nor builds
    // an equal copy.
    EXPECT_EQ(BehaviorTreeAsset::Load("Trees/Soldier"), first);

    Write("Broken", "tree(\"Root\")\n    sequence\n");
    try {
        BehaviorTreeAsset::Load("Trees/Broken");
        FAIL();
    } catch (const BehaviorTreeError& e) {
        EXPECT_STREQ(e.what(), "Trees/Broken:2: sequence needs at least one child");
    }
    // A fixed file loads once the fault is gone: failures are not cached.
    Write("Broken", "tree(\"Root\")\n    Idle\n");
    EXPECT_NO_THROW(BehaviorTreeAsset::Load("Trees/Broken"));

    EXPECT_THROW(BehaviorTreeAsset::Load("Trees/Missing"), ResourceError);
}

}  // namespace
}  // namespace platform
