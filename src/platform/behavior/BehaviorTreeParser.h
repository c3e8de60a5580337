#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/behavior/BehaviorTreeAsset.h"

namespace platform {

// Turns tree text into a BehaviorTreeAsset; see BehaviorTreeAsset.h for the language.
class BehaviorTreeParser final {
public:
    BehaviorTreeParser(std::string_view text, std::string source);

    // Throws BehaviorTreeError at the first fault.
    std::shared_ptr<const BehaviorTreeAsset> Parse();

    struct Token {
        enum class Type { Word, Int, Float, String, Open, Close, Comma };
        Type type = Type::Word;
        std::string text;
        std::string value;  // a string literal's contents, escapes resolved
    };

private:
    struct Frame {
        int indent = 0;
        int node = -1;
    };

    void ParseLine(std::string_view line, int lineNo);
    std::vector<Token> Tokenize(std::string_view text, int lineNo) const;
    // Parses one node and any inline child at toks[pos]; `receiver` gets the node that takes
    // the indented children of this line.
    int ParseNode(const std::vector<Token>& toks, size_t& pos, int lineNo, int depth, int& receiver);
    int ParseCondition(const std::vector<Token>& toks, size_t& pos, int lineNo);
    int ParseTask(const std::vector<Token>& toks, size_t& pos, int lineNo);
    std::string ParseTreeName(const std::vector<Token>& toks, size_t& pos, int lineNo);
    int AddNode(BehaviorTreeAsset::Kind kind, int lineNo, std::string name = {});
    void CheckChildCounts() const;
    void ResolveReferences();
    void CheckCycles() const;
    [[noreturn]] void Fail(int lineNo, const std::string& what) const;

    std::string_view text_;
    std::string source_;
    std::vector<BehaviorTreeAsset::Node> nodes_;
    std::vector<int> trees_;
    std::vector<Frame> stack_;
    int currentTree_ = -1;
};

}  // namespace platform
