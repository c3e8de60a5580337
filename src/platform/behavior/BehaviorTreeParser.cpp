/*
 * Builds a BehaviorTreeAsset from indented text in one pass over the lines, followed by checks
 * over the whole node list. Parse splits the text and hands each line to ParseLine, which uses
 * stack_ to find the parent from the indentation, and Tokenize plus ParseNode to turn the rest
 * into nodes. Nodes live in the flat list nodes_ and point to each other by index, since AddNode
 * may reallocate the list and leave references dangling. References between trees stay plain names
 * until ResolveReferences, so a tree may be used above its definition. Every fault goes through
 * Fail, which throws and ends the parse.
 */
#include "platform/behavior/BehaviorTreeParser.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "platform/behavior/BehaviorTreeError.h"

namespace platform {

using Kind = BehaviorTreeAsset::Kind;
using Token = BehaviorTreeParser::Token;

namespace {

constexpr int MaxArguments = 3;

// The cast matters in all three helpers: the <cctype> functions have undefined behaviour for a
// negative char, such as a UTF-8 byte where char is signed.
bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Keyword {
    std::string_view word;
    Kind kind;
};

// Nodes written as a bare word. They take children from the indented lines below and not inline,
// so "sequence Foo" fails on the leftover Foo in ParseLine.
constexpr Keyword Composites[] = {
    {"sequence", Kind::Sequence}, {"fallback", Kind::Fallback}, {"parallel", Kind::Parallel},
    {"race", Kind::Race},         {"random", Kind::Random},
};

std::string_view KindWord(Kind kind) {
    switch (kind) {
        case Kind::Tree: return "tree";
        case Kind::TreeRef: return "tree reference";
        case Kind::Sequence: return "sequence";
        case Kind::Fallback: return "fallback";
        case Kind::Parallel: return "parallel";
        case Kind::Race: return "race";
        case Kind::Random: return "random";
        case Kind::While: return "while";
        case Kind::Repeat: return "repeat";
        case Kind::Not: return "not";
        case Kind::Mute: return "mute";
        case Kind::Task: return "task";
    }
    return "?";
}

std::string Describe(const Token& t) {
    switch (t.type) {
        case Token::Type::Open: return "\"(\"";
        case Token::Type::Close: return "\")\"";
        case Token::Type::Comma: return "\",\"";
        default: return fmt::format("\"{}\"", t.text);
    }
}

}  // namespace

// Of the text only a view is kept, so the caller's buffer must stay alive until Parse returns.
BehaviorTreeParser::BehaviorTreeParser(std::string_view text, std::string source)
    : text_(text), source_(std::move(source)) {}

void BehaviorTreeParser::Fail(int lineNo, const std::string& what) const {
    throw BehaviorTreeError(source_, lineNo, what);
}

std::shared_ptr<const BehaviorTreeAsset> BehaviorTreeParser::Parse() {
    int lineNo = 0;
    size_t start = 0;
    // With <= the piece after the last newline is handled too, even when empty; an empty text
    // counts as one blank line.
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string_view::npos) end = text_.size();
        ++lineNo;
        std::string_view line = text_.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ParseLine(line, lineNo);
        start = end + 1;
    }
    CheckChildCounts();
    // Resolving comes before the cycle check, which uses each reference's target as an index.
    ResolveReferences();
    CheckCycles();
    // The lists are moved into the asset, so a parser is good for one Parse call.
    return std::shared_ptr<const BehaviorTreeAsset>(
        new BehaviorTreeAsset(source_, std::move(nodes_), std::move(trees_)));
}

void BehaviorTreeParser::ParseLine(std::string_view line, int lineNo) {
    size_t indent = 0;
    while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) {
        if (line[indent] == '\t') {
            // A tab's width is a matter of editor settings, so it cannot tell nesting reliably.
            Fail(lineNo, "tab in indentation; indent with spaces");
        }
        ++indent;
    }
    const std::vector<Token> toks = Tokenize(line.substr(indent), lineNo);
    // Blank and comment-only lines end here, before their indentation is compared with stack_, so
    // they may sit at any column.
    if (toks.empty()) return;

    if (indent == 0) {
        if (toks[0].type != Token::Type::Word || toks[0].text != "tree") {
            Fail(lineNo, fmt::format("only tree(\"Name\") definitions start at column 0, not {}; indent this line "
                                     "under a definition",
                                     Describe(toks[0])));
        }
        size_t pos = 1;
        std::string name = ParseTreeName(toks, pos, lineNo);
        if (pos < toks.size()) Fail(lineNo, fmt::format("unexpected {} after tree(\"{}\")", Describe(toks[pos]), name));
        for (int t : trees_) {
            if (nodes_[static_cast<size_t>(t)].name == name) {
                Fail(lineNo, fmt::format("tree \"{}\" is defined twice (first on line {})", name,
                                         nodes_[static_cast<size_t>(t)].line));
            }
        }
        currentTree_ = AddNode(Kind::Tree, lineNo, std::move(name));
        trees_.push_back(currentTree_);
        // Drops the frames of the previous definition. The new tree sits at indent 0, below the
        // width of any indented line, so the pop loop further down cannot empty the stack.
        stack_.assign(1, Frame{0, currentTree_});
        return;
    }

    if (stack_.empty()) Fail(lineNo, "indented line before any tree(\"Name\") definition");

    const int width = static_cast<int>(indent);
    // A line no deeper than the last one closes frames until its own column is found, then removes
    // that sibling so the parent is on top. With frames at 0, 4 and 8, a line at 4 drops 8 and 4
    // and lands under 0, while a line at 6 drops 8, finds 4 and fails.
    if (width <= stack_.back().indent) {
        while (stack_.back().indent > width) stack_.pop_back();
        if (stack_.back().indent != width) {
            Fail(lineNo, fmt::format("bad indentation: {} spaces line up with no enclosing line (expected {} or more "
                                     "than that)",
                                     width, stack_.back().indent));
        }
        stack_.pop_back();
    }
    const int parent = stack_.back().node;
    // This reference is valid only until ParseNode below, which can grow nodes_.
    const auto& p = nodes_[static_cast<size_t>(parent)];
    if (p.kind == Kind::Task) {
        Fail(lineNo, fmt::format("task \"{}\" on line {} cannot have children", p.name, p.line));
    }
    if (p.kind == Kind::TreeRef) {
        Fail(lineNo, fmt::format("the reference to tree \"{}\" on line {} cannot have children", p.name, p.line));
    }
    if (static_cast<int>(stack_.size()) >= BehaviorTreeAsset::MaxDepth) {
        Fail(lineNo, fmt::format("nesting deeper than {} levels", BehaviorTreeAsset::MaxDepth));
    }

    size_t pos = 0;
    int receiver = -1;
    const int node = ParseNode(toks, pos, lineNo, static_cast<int>(stack_.size()), receiver);
    if (pos < toks.size()) Fail(lineNo, fmt::format("unexpected {}", Describe(toks[pos])));
    // The line's outermost node joins the parent, but the frame holds its receiver, the innermost
    // node. For "repeat 3 not" the repeat becomes the parent's child and deeper lines become
    // children of the not.
    nodes_[static_cast<size_t>(parent)].children.push_back(node);
    stack_.push_back(Frame{width, receiver});
}

// Strings are consumed whole, so a // or a bracket between quotes is plain content; outside them
// // ends the line.
std::vector<Token> BehaviorTreeParser::Tokenize(std::string_view s, int lineNo) const {
    std::vector<Token> out;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            break;
        } else if (c == '(' || c == ')' || c == ',') {
            out.push_back({c == '(' ? Token::Type::Open : c == ')' ? Token::Type::Close : Token::Type::Comma,
                           std::string(1, c), {}});
            ++i;
        } else if (c == '"') {
            std::string value;
            size_t j = i + 1;
            bool closed = false;
            while (j < s.size()) {
                const char d = s[j];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (j + 1 >= s.size()) break;
                    const char e = s[j + 1];
                    switch (e) {
                        case '"': value += '"'; break;
                        case '\\': value += '\\'; break;
                        case 'n': value += '\n'; break;
                        case 't': value += '\t'; break;
                        default: Fail(lineNo, fmt::format("unknown escape \"\\{}\" in a string", e));
                    }
                    j += 2;
                    continue;
                }
                value += d;
                ++j;
            }
            if (!closed) Fail(lineNo, "string is not closed with a quote");
            // Here i and j sit on the opening and closing quote, so text keeps both quotes and the
            // raw escapes, while value holds the resolved contents.
            out.push_back({Token::Type::String, std::string(s.substr(i, j + 1 - i)), std::move(value)});
            i = j + 1;
        } else if (IsDigit(c) || ((c == '-' || c == '+' || c == '.') && i + 1 < s.size() &&
                                  (IsDigit(s[i + 1]) || s[i + 1] == '.'))) {
            // Collects the characters loosely and leaves strict checking to the code that reads
            // the token: 1.2.3 becomes one Float token that ParseTask rejects because the
            // conversion stops after 1.2. A dot or an exponent makes a Float, so 1e3 is one even
            // though its value is whole.
            size_t j = i + 1;
            bool fraction = c == '.';
            while (j < s.size()) {
                const char d = s[j];
                if (IsDigit(d)) {
                    ++j;
                } else if (d == '.' || d == 'e' || d == 'E') {
                    fraction = true;
                    ++j;
                    if ((d == 'e' || d == 'E') && j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
                } else {
                    break;
                }
            }
            if (j < s.size() && IsWordChar(s[j])) {
                Fail(lineNo, fmt::format("malformed number \"{}\"", s.substr(i, j + 1 - i)));
            }
            out.push_back({fraction ? Token::Type::Float : Token::Type::Int, std::string(s.substr(i, j - i)), {}});
            i = j;
        } else if (IsWordStart(c)) {
            size_t j = i + 1;
            while (j < s.size() && IsWordChar(s[j])) ++j;
            out.push_back({Token::Type::Word, std::string(s.substr(i, j - i)), {}});
            i = j;
        } else {
            Fail(lineNo, fmt::format("unexpected character '{}'", c));
        }
    }
    return out;
}

int BehaviorTreeParser::AddNode(Kind kind, int lineNo, std::string name) {
    BehaviorTreeAsset::Node n;
    n.kind = kind;
    n.line = lineNo;
    n.name = std::move(name);
    // A Tree node belongs to itself: its index is the list size before the push, and currentTree_
    // still names the previous definition at this point.
    n.tree = kind == Kind::Tree ? static_cast<int>(nodes_.size()) : currentTree_;
    nodes_.push_back(std::move(n));
    return static_cast<int>(nodes_.size()) - 1;
}

// Expects pos just past the word tree and moves it past the closing bracket, three tokens on.
// Serves both definitions and references.
std::string BehaviorTreeParser::ParseTreeName(const std::vector<Token>& toks, size_t& pos, int lineNo) {
    if (pos + 2 >= toks.size() || toks[pos].type != Token::Type::Open || toks[pos + 1].type != Token::Type::String ||
        toks[pos + 2].type != Token::Type::Close) {
        Fail(lineNo, "tree needs a quoted name: tree(\"Name\")");
    }
    std::string name = toks[pos + 1].value;
    if (name.empty()) Fail(lineNo, "tree name is empty");
    pos += 3;
    return name;
}

// Recursive descent over one line; pos must be in range on entry and ends after the last token
// used. Only repeat, not and mute recurse, for a child on the same line, and depth bounds that
// recursion.
int BehaviorTreeParser::ParseNode(const std::vector<Token>& toks, size_t& pos, int lineNo, int depth, int& receiver) {
    if (depth >= BehaviorTreeAsset::MaxDepth) {
        Fail(lineNo, fmt::format("nesting deeper than {} levels", BehaviorTreeAsset::MaxDepth));
    }
    const Token& t = toks[pos];
    if (t.type != Token::Type::Word) Fail(lineNo, fmt::format("unknown node {}", Describe(t)));
    const std::string& word = t.text;

    if (word == "tree") {
        ++pos;
        std::string name = ParseTreeName(toks, pos, lineNo);
        receiver = AddNode(Kind::TreeRef, lineNo, std::move(name));
        return receiver;
    }
    for (const auto& k : Composites) {
        if (word == k.word) {
            ++pos;
            receiver = AddNode(k.kind, lineNo);
            return receiver;
        }
    }
    if (word == "while") {
        ++pos;
        if (pos >= toks.size()) Fail(lineNo, "while needs a condition: while IsSomething");
        // The While node is added first, so it comes before its condition in the list. The
        // condition is kept out of children, so the exactly-one-child check counts just the body.
        const int node = AddNode(Kind::While, lineNo);
        const int condition = ParseCondition(toks, pos, lineNo);
        nodes_[static_cast<size_t>(node)].condition = condition;
        if (pos < toks.size()) {
            Fail(lineNo, fmt::format("unexpected {} after the condition of while; put the body on the next line, "
                                     "indented",
                                     Describe(toks[pos])));
        }
        receiver = node;
        return node;
    }
    if (word == "repeat" || word == "not" || word == "mute") {
        ++pos;
        const Kind kind = word == "repeat" ? Kind::Repeat : word == "not" ? Kind::Not : Kind::Mute;
        const int node = AddNode(kind, lineNo);
        // Without a number after repeat, count keeps the default from Node. A number must fit an
        // int and be above zero: 0, 2.5 and 99999999999 are all rejected.
        if (kind == Kind::Repeat && pos < toks.size() &&
            (toks[pos].type == Token::Type::Int || toks[pos].type == Token::Type::Float)) {
            int count = 0;
            const std::string& text = toks[pos].text;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
            if (toks[pos].type == Token::Type::Float || ec != std::errc() || end != text.data() + text.size() ||
                count <= 0) {
                Fail(lineNo, fmt::format("repeat count must be a positive whole number, not \"{}\"", text));
            }
            nodes_[static_cast<size_t>(node)].count = count;
            ++pos;
        }
        receiver = node;
        if (pos < toks.size()) {
            // The child is parsed into a local first: the call adds to nodes_, so an element
            // reached before it could be left dangling.
            const int child = ParseNode(toks, pos, lineNo, depth + 1, receiver);
            nodes_[static_cast<size_t>(node)].children.push_back(child);
        }
        return node;
    }
    // The first letter tells tasks from keywords: Wait becomes a Task node, while wait falls
    // through to the error below. Whether such a task exists is not checked here.
    if (std::isupper(static_cast<unsigned char>(word[0]))) {
        receiver = ParseTask(toks, pos, lineNo);
        return receiver;
    }
    Fail(lineNo, fmt::format("unknown node \"{}\"", word));
}

// Reads the nots first, then wraps the task from the inside out: "not not IsReady" gives a Task,
// then a Not over it, then a second Not over that, whose index is returned. Without a not the task
// itself is returned.
int BehaviorTreeParser::ParseCondition(const std::vector<Token>& toks, size_t& pos, int lineNo) {
    int nots = 0;
    while (pos < toks.size() && toks[pos].type == Token::Type::Word && toks[pos].text == "not") {
        ++nots;
        ++pos;
    }
    if (pos >= toks.size() || toks[pos].type != Token::Type::Word ||
        !std::isupper(static_cast<unsigned char>(toks[pos].text[0]))) {
        Fail(lineNo, fmt::format("the condition of while must be a task (\"while IsSomething\" or \"while not "
                                 "IsSomething\"), not {}",
                                 pos < toks.size() ? Describe(toks[pos]) : std::string("nothing")));
    }
    int top = ParseTask(toks, pos, lineNo);
    for (int i = 0; i < nots; ++i) {
        const int n = AddNode(Kind::Not, lineNo);
        nodes_[static_cast<size_t>(n)].children.push_back(top);
        top = n;
    }
    return top;
}

// Brackets are optional, so Foo and Foo() both give a node with no arguments. After each argument
// a comma or closing bracket must follow, and a comma must lead to another argument, so Foo(1,)
// fails.
int BehaviorTreeParser::ParseTask(const std::vector<Token>& toks, size_t& pos, int lineNo) {
    const int node = AddNode(Kind::Task, lineNo, toks[pos].text);
    ++pos;
    if (pos >= toks.size() || toks[pos].type != Token::Type::Open) return node;
    ++pos;
    std::vector<bt::Literal> args;
    const std::string taskName = nodes_[static_cast<size_t>(node)].name;
    if (pos < toks.size() && toks[pos].type == Token::Type::Close) {
        ++pos;
        return node;
    }
    for (;;) {
        if (pos >= toks.size()) Fail(lineNo, fmt::format("task \"{}\": missing \")\"", taskName));
        const Token& a = toks[pos];
        const int index = static_cast<int>(args.size()) + 1;
        if (a.type == Token::Type::Int) {
            // Parsing into a long long lets the range test catch 3000000000, which fits 64 bits
            // but not an int. std::from_chars accepts no leading plus, so the start pointer skips
            // it; the literal's text keeps it.
            long long v = 0;
            const auto [end, ec] = std::from_chars(a.text.data() + (a.text[0] == '+'), a.text.data() + a.text.size(), v);
            if (ec != std::errc() || end != a.text.data() + a.text.size() || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max()) {
                Fail(lineNo, fmt::format("argument {} of task \"{}\": number \"{}\" is out of range", index, taskName,
                                         a.text));
            }
            args.push_back(bt::Literal::Int(static_cast<int>(v), a.text));
        } else if (a.type == Token::Type::Float) {
            double v = 0;
            const auto [end, ec] = std::from_chars(a.text.data() + (a.text[0] == '+'), a.text.data() + a.text.size(), v);
            if (ec != std::errc() || end != a.text.data() + a.text.size()) {
                Fail(lineNo, fmt::format("argument {} of task \"{}\": malformed number \"{}\"", index, taskName,
                                         a.text));
            }
            args.push_back(bt::Literal::Float(v, a.text));
        } else if (a.type == Token::Type::String) {
            args.push_back(bt::Literal::String(a.value, a.text));
        } else if (a.type == Token::Type::Word && (a.text == "true" || a.text == "false")) {
            args.push_back(bt::Literal::Bool(a.text == "true"));
        } else {
            Fail(lineNo, fmt::format("argument {} of task \"{}\" must be a number, true/false or a quoted string, not {}",
                                     index, taskName, Describe(a)));
        }
        ++pos;
        if (pos < toks.size() && toks[pos].type == Token::Type::Comma) {
            ++pos;
            continue;
        }
        if (pos < toks.size() && toks[pos].type == Token::Type::Close) {
            ++pos;
            break;
        }
        Fail(lineNo, fmt::format("task \"{}\": expected \",\" or \")\" after argument {}", taskName, index));
    }
    if (static_cast<int>(args.size()) > MaxArguments) {
        Fail(lineNo, fmt::format("task \"{}\" has {} arguments; a task takes at most {}", taskName, args.size(),
                                 MaxArguments));
    }
    nodes_[static_cast<size_t>(node)].args = std::move(args);
    return node;
}

// Runs after the last line, since children can arrive on later lines than their parent. References
// and tasks need no test because ParseLine refuses children under them.
void BehaviorTreeParser::CheckChildCounts() const {
    for (const auto& n : nodes_) {
        const size_t count = n.children.size();
        switch (n.kind) {
            case Kind::Tree:
                if (count != 1) {
                    Fail(n.line, fmt::format("tree \"{}\" needs exactly one child, has {}", n.name, count));
                }
                break;
            case Kind::Sequence:
            case Kind::Fallback:
            case Kind::Parallel:
            case Kind::Race:
            case Kind::Random:
                if (count == 0) Fail(n.line, fmt::format("{} needs at least one child", KindWord(n.kind)));
                break;
            case Kind::While:
            case Kind::Repeat:
            case Kind::Not:
            case Kind::Mute:
                if (count != 1) {
                    Fail(n.line, fmt::format("{} needs exactly one child, has {}", KindWord(n.kind), count));
                }
                break;
            case Kind::TreeRef:
            case Kind::Task: break;
        }
    }
}

// Turns reference names into node indices once all definitions are known. ParseLine rejects
// duplicate names, so at most one tree matches.
void BehaviorTreeParser::ResolveReferences() {
    for (auto& n : nodes_) {
        if (n.kind != Kind::TreeRef) continue;
        for (int t : trees_) {
            if (nodes_[static_cast<size_t>(t)].name == n.name) n.target = t;
        }
        if (n.target < 0) Fail(n.line, fmt::format("tree \"{}\" is not defined", n.name));
    }
    bool hasRoot = false;
    for (int t : trees_) hasRoot = hasRoot || nodes_[static_cast<size_t>(t)].name == "Root";
    if (!hasRoot) Fail(0, "no tree(\"Root\") is defined");
}

// Depth-first search over definitions with an explicit path instead of recursion. A tree is
// Unseen, then Open while it is on the path, then Done once all its references are followed.
// ResolveReferences must have run, since each target is used as an index.
void BehaviorTreeParser::CheckCycles() const {
    // Edges between definitions, each with the reference node that makes it.
    std::vector<std::vector<std::pair<int, int>>> edges(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const auto& n = nodes_[i];
        if (n.kind == Kind::TreeRef) edges[static_cast<size_t>(n.tree)].push_back({n.target, static_cast<int>(i)});
    }
    enum : char { Unseen, Open, Done };
    std::vector<char> state(nodes_.size(), Unseen);
    struct Step {
        int tree;
        size_t next;
    };
    for (int root : trees_) {
        if (state[static_cast<size_t>(root)] != Unseen) continue;
        std::vector<Step> path{{root, 0}};
        state[static_cast<size_t>(root)] = Open;
        while (!path.empty()) {
            // Must not be used after the push_back below, which can move the steps.
            Step& top = path.back();
            const auto& out = edges[static_cast<size_t>(top.tree)];
            if (top.next == out.size()) {
                state[static_cast<size_t>(top.tree)] = Done;
                path.pop_back();
                continue;
            }
            // The counter advances before the target is entered, so the search resumes at the
            // following reference when it returns here.
            const auto [target, ref] = out[top.next++];
            // Meeting an Open tree closes a loop. For the path Root, A, B and a reference from B
            // to A, Root is skipped and the chain reads A -> B -> A.
            if (state[static_cast<size_t>(target)] == Open) {
                std::string chain;
                bool inCycle = false;
                for (const Step& s : path) {
                    inCycle = inCycle || s.tree == target;
                    if (inCycle) chain += nodes_[static_cast<size_t>(s.tree)].name + " -> ";
                }
                chain += nodes_[static_cast<size_t>(target)].name;
                Fail(nodes_[static_cast<size_t>(ref)].line,
                     fmt::format("tree \"{}\" refers back to itself ({})", nodes_[static_cast<size_t>(target)].name,
                                 chain));
            }
            // A Done tree is skipped, so two references to the same tree are allowed and its own
            // references are followed once.
            if (state[static_cast<size_t>(target)] == Unseen) {
                state[static_cast<size_t>(target)] = Open;
                path.push_back({target, 0});
            }
        }
    }
}

}  // namespace platform
